#pragma once

#include "engine/core/Object.h"

#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace lk {

/// The bookkeeping of every Signal, whatever its payload.
class SignalBase {
public:
    SignalBase();
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase();

    /// Takes off all of `owner`'s listeners, once-listeners included.
    void removeListener(const Object* owner);
    void removeAllListeners();

protected:
    struct Slot {
        virtual ~Slot() = default;
        virtual bool callsSameAs(const Slot& other) const = 0;

        Ref<const Object> owner;
        bool isOnce = false;
    };
    using Call = void (*)(Slot& slot, void* payload);

    void add(std::unique_ptr<Slot> slot, const Object* owner, bool isOnce);
    void callAll(Call call, void* payload);

private:
    void sweep();

    std::vector<std::unique_ptr<Slot>> _slots;
    int _dispatchDepth = 0;
};

/// An event with a payload. Dispatching calls the permanent listeners in the order of addition, then
/// the once-listeners. A listener belongs to an owner and ends with it, so nobody needs to unsubscribe
/// on the way out. One added during a dispatch first hears the next; one removed is not called again.
///
/// A listener is a method of the owner or any callable, and takes either the whole payload or nothing.
/// Adding a listener that the owner already has does nothing. A method is known by its pointer, and a
/// callable that holds only plain values (pointers and numbers copied in, no padding) by its code and
/// those values; one that holds more, such as a reference, a std::function or a string, cannot be
/// compared and is always added.
template <class... Args>
class Signal : public SignalBase {
public:
    template <class Owner, class Listener>
    void addListener(Owner* owner, Listener listener) {
        add(std::make_unique<BoundSlot<Owner, Listener>>(owner, std::move(listener)), owner, false);
    }

    template <class Owner, class Listener>
    void addOnce(Owner* owner, Listener listener) {
        add(std::make_unique<BoundSlot<Owner, Listener>>(owner, std::move(listener)), owner, true);
    }

    void dispatch(Args... args) {
        auto deliver = [&](Slot& slot) { static_cast<TypedSlot&>(slot).call(args...); };
        callAll([](Slot& slot, void* payload) { (*static_cast<decltype(deliver)*>(payload))(slot); }, &deliver);
    }

private:
    struct TypedSlot : Slot {
        virtual void call(Args... args) = 0;
    };

    template <class Owner, class Listener>
    struct BoundSlot final : TypedSlot {
        static constexpr bool kIsMethod = std::is_member_function_pointer_v<Listener>;

        BoundSlot(Owner* self, Listener listener) : self(self), listener(std::move(listener)) {}

        void call([[maybe_unused]] Args... args) override {
            if constexpr (kIsMethod && std::is_invocable_v<Listener, Owner*, Args...>)
                (self->*listener)(args...);
            else if constexpr (kIsMethod)
                (self->*listener)();
            else if constexpr (std::is_invocable_v<Listener&, Args...>)
                listener(args...);
            else
                listener();
        }

        bool callsSameAs([[maybe_unused]] const Slot& other) const override {
            if constexpr (kIsMethod || kIsPlainValue) {
                const auto* twin = dynamic_cast<const BoundSlot*>(&other);
                return twin && twin->self == self && isSameListener(twin->listener);
            }
            return false;
        }

        static constexpr bool kIsPlainValue =
            std::is_empty_v<Listener> ||
            (std::is_trivially_copyable_v<Listener> && std::is_standard_layout_v<Listener> &&
             std::has_unique_object_representations_v<Listener>);

        bool isSameListener([[maybe_unused]] const Listener& other) const {
            if constexpr (kIsMethod)
                return other == listener;
            else if constexpr (std::is_empty_v<Listener>)
                return true;
            else
                return std::memcmp(&other, &listener, sizeof(Listener)) == 0;
        }

        Owner* self;
        Listener listener;
    };
};

} // namespace lk
