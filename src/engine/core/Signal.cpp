/*
 * Keeps a signal's listeners and calls them. A slot has ended once its owner reads as null,
 * whether it was removed, used up or outlived its owner; sweep() frees such slots when no dispatch
 * is running.
 */
#include "engine/core/Signal.h"

#include "engine/core/Errors.h"

namespace lk {

SignalBase::SignalBase() = default;
SignalBase::~SignalBase() = default;

void SignalBase::removeListener(const Object* owner) {
    for (const auto& slot : _slots)
        if (slot->owner == owner)
            slot->owner = nullptr;
}

void SignalBase::removeAllListeners() {
    for (const auto& slot : _slots)
        slot->owner = nullptr;
}

void SignalBase::add(std::unique_ptr<Slot> slot, const Object* owner, bool isOnce) {
    sweep();
    // The same callable may be held once as a permanent listener and once as a once-listener.
    for (const auto& other : _slots)
        if (other->owner == owner && other->isOnce == isOnce && slot->callsSameAs(*other))
            return;
    slot->owner = owner;
    slot->isOnce = isOnce;
    _slots.push_back(std::move(slot));
}

void SignalBase::callAll(Call call, void* payload) {
    // Fixed beforehand, so listeners added during the calls are not reached. Slots are allocated
    // singly and stay put when the list grows.
    const std::size_t count = _slots.size();
    ++_dispatchDepth;
    for (const bool once : {false, true}) {
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = *_slots[i];
            if (slot.isOnce != once || !slot.owner)
                continue;
            // Ended before the call, so a nested dispatch from inside the listener cannot call it
            // again.
            if (once)
                slot.owner = nullptr;
            guarded([&] { call(slot, payload); });
        }
    }
    --_dispatchDepth;
    sweep();
}

void SignalBase::sweep() {
    // A running dispatch walks the list by position, and may be inside one of the ended listeners.
    if (_dispatchDepth == 0)
        std::erase_if(_slots, [](const auto& slot) { return !slot->owner; });
}

} // namespace lk
