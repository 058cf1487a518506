#pragma once

#include "engine/gui/Component.h"

#include <array>

namespace lk::gui {

/// A member of a component's class that is filled by name when the item is built.
class Binding {
public:
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    virtual void resolve(const Component& owner) = 0;

protected:
    explicit Binding(Component* owner) { owner->_bindings.push_back(this); }
    ~Binding() = default;
};

/// A named child, controller or transition: `gui::Child<gui::Text> _title{this, "title"};`
template <class T>
class Child final : private Binding {
public:
    Child(Component* owner, const char* name) : Binding(owner), _name(name) {}

    T* get() const { return _target.get(); }
    T* operator->() const { return &*_target; }
    T& operator*() const { return *_target; }

private:
    void resolve(const Component& owner) override { _target = &owner.child<T>(_name); }

    const char* _name;
    Ref<T> _target;
};

/// A numbered run of children: `gui::Children<gui::Button, 4> _tabBtns{this, "tabBtn"};` holds
/// "tabBtn0" to "tabBtn3". It is indexed from 0 whatever the first number.
template <class T, int Count>
class Children final : private Binding {
public:
    Children(Component* owner, const char* stem, int firstNumber = 0)
        : Binding(owner), _stem(stem), _firstNumber(firstNumber) {}

    static constexpr int size() { return Count; }
    const Ref<T>& operator[](int index) const { return _targets.at(index); }
    auto begin() const { return _targets.begin(); }
    auto end() const { return _targets.end(); }

private:
    void resolve(const Component& owner) override {
        for (int i = 0; i < Count; ++i)
            _targets[i] = &owner.child<T>(_stem + std::to_string(_firstNumber + i));
    }

    const char* _stem;
    int _firstNumber;
    std::array<Ref<T>, Count> _targets;
};

using Factory = std::unique_ptr<Component> (*)();

/// A new instance of an item, with no parent yet. The URL is "ui://" + package id + item id, or
/// "ui://PACKAGE/ITEM" by names. Throws when there is no such item.
Component& create(std::string_view url);

namespace detail {
void bind(std::string_view url, Factory factory);
[[noreturn]] void throwUnbound(const Component& instance);

template <class T>
T& as(Component& instance) {
    if (auto* typed = dynamic_cast<T*>(&instance))
        return *typed;
    throwUnbound(instance);
}
} // namespace detail

/// The base of a class that stands for the item at `Self::URL`.
template <class Self, std::derived_from<Component> Base = Component>
class Bound : public Base {
public:
    static Self& CreateInstance() { return detail::as<Self>(gui::create(Self::URL)); }
};

/// From now on the toolkit builds these classes wherever it builds their items.
template <class... Classes>
void bind() {
    (detail::bind(Classes::URL, []() -> std::unique_ptr<Component> { return std::make_unique<Classes>(); }), ...);
}

} // namespace lk::gui
