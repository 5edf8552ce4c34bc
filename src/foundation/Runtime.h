#pragma once

#include "foundation/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace dve {

/// Owns everything process-wide (managers, caches, platform services) in one slot for each type.
///
/// Exactly one runtime exists at a time: `main` makes one, and so does each test. Slots are filled on first
/// use and released in reverse order.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// The one `T`, made on first use. An abstract service names what to make as its `DefaultForm`.
    template <class T>
    static T& get()
    {
        if (_slot<T>) [[likely]]
            return *_slot<T>;
        if constexpr (std::is_abstract_v<T>)
            return install<T, typename T::DefaultForm>();
        else
            return install<T>();
    }

    /// The one `T` if it has been made, else null.
    template <class T>
    static T* find()
    {
        return _slot<T>;
    }

    /// Fills the slot of `T` with a new `Form`: how a program or a test chooses the form of a service.
    /// A form installed earlier lives on, unused, until the runtime ends.
    template <class T, class Form = T, class... Args>
    static Form& install(Args&&... args)
    {
        Runtime& runtime = current();
        auto owner = makeOwned<Form>(std::forward<Args>(args)...);
        Form& form = *owner;
        _slot<T> = &form;
        runtime._releases.emplace_back([owner = std::move(owner)] { _slot<T> = nullptr; });
        return form;
    }

    /// Runs `step` when the runtime ends, while every slot is still filled. Later steps run first.
    static void atShutdown(std::function<void()> step);

private:
    template <class Form, class... Args>
    static auto makeOwned(Args&&... args)
    {
        if constexpr (std::is_base_of_v<Object, Form>)
            return makeRef<Form>(std::forward<Args>(args)...);
        else
            return std::make_shared<Form>(std::forward<Args>(args)...);
    }

    static Runtime& current();

    template <class T>
    static inline T* _slot = nullptr;

    std::vector<std::function<void()>> _shutdownSteps;
    std::vector<std::function<void()>> _releases;
};

} // namespace dve
