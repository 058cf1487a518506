#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace lk {

namespace detail {
/// Outlives its object for as long as any Ref holds it, so that an address used again is never mistaken.
struct Lifeline {
    int holders = 1;
    bool isAlive = true;
};
void release(Lifeline* lifeline);
} // namespace detail

/// The base of everything that can be weakly referred to or can own a callback. Listeners, timer
/// tasks, tweens and load completions all end with the Object that owns them. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False from the moment of destroying, which for nodes and widgets comes before they are freed.
    [[nodiscard]] bool isAlive() const { return _lifeline->isAlive; }

protected:
    /// Makes every Ref read as null and ends every owned callback.
    void expire() { _lifeline->isAlive = false; }

private:
    template <class>
    friend class Ref;

    detail::Lifeline* _lifeline;
};

[[noreturn]] void throwNullRef();

/// A weak reference: reads as null once its object is destroyed. Using a null one throws, which
/// abandons the running callback. T may be incomplete wherever no Ref is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _lifeline(object ? static_cast<const Object*>(object)->_lifeline : nullptr) {
        hold();
    }
    Ref(const Ref& other) : _object(other._object), _lifeline(other._lifeline) { hold(); }
    Ref(Ref&& other) noexcept
        : _object(std::exchange(other._object, nullptr)), _lifeline(std::exchange(other._lifeline, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        std::swap(_lifeline, other._lifeline);
        return *this;
    }
    ~Ref() {
        if (_lifeline)
            detail::release(_lifeline);
    }

    [[nodiscard]] T* get() const { return _lifeline && _lifeline->isAlive ? _object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!get())
            throwNullRef();
        return _object;
    }
    bool operator==(const T* object) const { return get() == object; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    void hold() {
        if (_lifeline)
            ++_lifeline->holders;
    }

    T* _object = nullptr;
    detail::Lifeline* _lifeline = nullptr;
};

} // namespace lk
