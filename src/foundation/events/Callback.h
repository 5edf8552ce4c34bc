#pragma once

#include "foundation/Ref.h"

#include <array>
#include <cstring>
#include <functional>

namespace dve {

/// Something to call later, which does not keep its receiver alive and does nothing once that is gone.
///
///     {this, &Spawner::onLoaded}     keyed: equal to any other made of the same receiver and method
///     {this, [this] { retry(); }}    lives as long as the receiver; equal to none
///     [] { ... }                     has no receiver
///
/// The target takes all of the arguments, or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target>
    Callback(Target target) requires(!std::is_base_of_v<Callback, Target> &&
                                     (std::invocable<Target&, Args...> || std::invocable<Target&>))
        : _target([target = std::move(target)](Args... args) mutable {
              pass(target, std::forward<Args>(args)...);
          })
    {
    }

    template <class Receiver, class Target>
    Callback(Receiver* receiver, Target target) : Callback(bind(receiver, target))
    {
        bindTo(receiver, target);
    }

    /// Calls `adapter`, but lives and compares as the receiver's `method` does.
    template <class Receiver, class Method, class Adapter>
    Callback(Receiver* receiver, Method method, Adapter adapter) : Callback(std::move(adapter))
    {
        bindTo(receiver, method);
    }

    /// False when there is no target, or its receiver is gone.
    explicit operator bool() const { return _target && (!_hasReceiver || _receiver); }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        // A rule may destroy its own entity, so the receiver has to outlive the call.
        const Ref<Object> keepAlive = _receiver.lock();
        _target(std::forward<Args>(args)...);
    }

    Object* receiver() const { return _receiver.get(); }

    bool operator==(const Callback& other) const
    {
        return _receiver == other._receiver && _method == other._method && _method != MethodKey();
    }

private:
    using MethodKey = std::array<char, sizeof(void (Object::*)())>;

    template <class Target>
    static void pass(Target& target, Args... args)
    {
        if constexpr (std::invocable<Target&, Args...>)
            target(std::forward<Args>(args)...);
        else
            target();
    }

    template <class Receiver, class Target>
    static auto bind(Receiver* receiver, Target target)
    {
        if constexpr (std::is_member_function_pointer_v<Target>)
            return std::bind_front(target, receiver);
        else
            return target;
    }

    template <class Receiver, class Target>
    void bindTo(Receiver* receiver, const Target& target)
    {
        static_assert(std::is_polymorphic_v<Receiver>, "A receiver is an Object, or an interface of one.");
        _receiver = objectOf(receiver);
        _hasReceiver = true;
        if constexpr (std::is_member_function_pointer_v<Target>)
            std::memcpy(_method.data(), &target, _method.size());
    }

    std::function<void(Args...)> _target;
    Weak<Object> _receiver;
    MethodKey _method{};
    bool _hasReceiver = false;
};

} // namespace dve
