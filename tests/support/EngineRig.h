#pragma once

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"
#include "engine/entity/IEntity.h"
#include "support/PlatformRig.h"

namespace dve::test {

/// A started engine with every type registered, on a platform that is driven by hand.
class EngineRig : public PlatformRig {
public:
    enum class Configuration { Development, Shipping };

    explicit EngineRig(Configuration configuration = Configuration::Development);
    ~EngineRig();

    /// Runs so many ticks, each in a frame of its own that lasts one tick.
    void ticks(int count = 1);

    /// The names of the sections that ran directly inside the profiler's section `parent` during `run`, in
    /// the order in which they first ran: for the loop's own, the classes of the objects that it called.
    std::vector<std::string> sectionsRunIn(std::string_view parent, const std::function<void()>& run);

    /// The warnings and errors logged since the last call, each as "method - text".
    std::vector<std::string> takeProblems();
    /// Everything else logged since the last call.
    std::vector<std::string> takeMessages();

    /// An initialised entity without components.
    static Ref<IEntity> newEntity(Text name = {}, Text alias = {});

    /// Builds the entity of an <entity> element. Here a type may be given by its short name: "DataComponent".
    static Ref<IEntity> build(std::string_view xml);
    /// Registers the templates, entities and groups of the markup, which needs no root element.
    static void define(std::string_view xml);

    template <class Component>
    static Ref<Component> addComponent(const Ref<IEntity>& entity, Name name)
    {
        const auto component = makeRef<Component>();
        entity->addComponent(component, name);
        return component;
    }

    /// Reads and writes through a property path.
    static Value get(const Ref<IEntity>& entity, Text path);
    static void set(const Ref<IEntity>& entity, Text path, const Value& value);

    static ProcessManager& loop() { return DVE::processManager(); }

private:
    class LogRecorder;

    Ref<LogRecorder> _log;
};

} // namespace dve::test
