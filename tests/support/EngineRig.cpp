#include "support/EngineRig.h"

#include "engine/EngineTypes.h"
#include "engine/core/input/InputManager.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/debug/Logger.h"
#include "engine/debug/Profiler.h"
#include "foundation/reflection/ClassRegistry.h"
#include "platform/display/Sprite.h"

namespace dve::test {

namespace {

XmlNode withQualifiedTypes(const XmlNode& element)
{
    const ClassRegistry& registry = Runtime::get<ClassRegistry>();
    for (const char* attribute : {"type", "childType"}) {
        const std::string name = element.attribute(attribute);
        const auto found = std::ranges::find(registry.all(), name, &Class::shortName);
        if (found != registry.all().end() && !registry.find(name))
            element.setAttribute(attribute, (*found)->dottedName());
    }
    for (const XmlNode& child : element.children())
        withQualifiedTypes(child);
    return element;
}

} // namespace

class EngineRig::LogRecorder final : public Object, public ILogAppender {
public:
    void addLogMessage(const std::string& level, const std::string&, const std::string& message) override
    {
        (level == LogEntry::WARNING || level == LogEntry::ERROR ? problems : messages).push_back(message);
    }

    std::vector<std::string> problems;
    std::vector<std::string> messages;
};

EngineRig::EngineRig(Configuration configuration) : _log(makeRef<LogRecorder>())
{
    DVE::IS_SHIPPING_BUILD = configuration == Configuration::Shipping;
    Logger::registerListener(_log);
    registerEngineTypes();

    const auto mainClass = makeRef<Sprite>();
    stage.addChild(mainClass);
    DVE::startup(mainClass.get());
    _log->messages.clear();
    // The loop's first frame only takes the time.
    frame(0);
}

EngineRig::~EngineRig()
{
    DVE::IS_SHIPPING_BUILD = DVE::IN_EDITOR = false;
}

void EngineRig::ticks(int count)
{
    for (int done = 0; done < count; ++done) {
        // The clock counts whole milliseconds, so take the fewest that complete the next tick.
        const double speed = loop().timeScale() > 0 ? loop().timeScale() : 1;
        const double missingMs = (1 - loop().interpolationFactor()) * ProcessManager::TICK_RATE_MS / speed;
        frame(std::max(std::ceil(missingMs + 1e-6), 0.0));
    }
}

std::vector<std::string> EngineRig::sectionsRunIn(std::string_view parent, const std::function<void()>& run)
{
    // The profiler times what runs while P is held and reports it in the first section after P is let go. The
    // stepped clock stands still within a frame, so no section takes time, and the report, which puts the
    // longest first, keeps them in the order in which they first ran.
    takeMessages();
    Profiler::instance().nameFieldWidth = 1000;
    DVE::inputManager().simulateKeyDown(InputKey::P.keyCode());
    run();
    DVE::inputManager().simulateKeyUp(InputKey::P.keyCode());
    frame();

    const auto indent = static_cast<std::size_t>(Profiler::instance().indentAmount);
    std::vector<std::string> names;
    bool inParent = false;
    for (const std::string& line : takeMessages()) {
        // "   +Tick   3   0.00 …": the depth in spaces, then "+" or "-", the name, and figures in wide
        // columns.
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || start == 0 || start % indent != 0)
            continue;
        const std::string name = line.substr(start + 1, line.find(' ', start) - start - 1);
        if (start == indent)
            inParent = name == parent;
        else if (inParent && start == 2 * indent)
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> EngineRig::takeProblems()
{
    return std::exchange(_log->problems, {});
}

std::vector<std::string> EngineRig::takeMessages()
{
    return std::exchange(_log->messages, {});
}

Ref<IEntity> EngineRig::newEntity(Text name, Text alias)
{
    Ref<IEntity> entity = allocateEntity();
    entity->initialize(std::move(name), std::move(alias));
    return entity;
}

Ref<IEntity> EngineRig::build(std::string_view xml)
{
    return DVE::templateManager().instantiateEntityFromXML(withQualifiedTypes(XmlNode::parse(xml)));
}

void EngineRig::define(std::string_view xml)
{
    DVE::templateManager().addAllXML(
        withQualifiedTypes(XmlNode::parse(fmt::format("<things>{}</things>", xml))), "test");
}

Value EngineRig::get(const Ref<IEntity>& entity, Text path)
{
    return entity->getProperty(makeRef<PropertyReference>(std::move(path)));
}

void EngineRig::set(const Ref<IEntity>& entity, Text path, const Value& value)
{
    entity->setProperty(makeRef<PropertyReference>(std::move(path)), value);
}

} // namespace dve::test
