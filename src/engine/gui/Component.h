#pragma once

#include "engine/gui/Widget.h"

namespace lk::gui {

class Binding;
class Controller;
class Transition;
namespace layout {
struct Item;
}

/// A widget with children, drawn in order, and usually the instance of a package's item with its
/// controllers and transitions. Touches pass through its empty parts unless it is opaque.
class Component : public Widget {
public:
    Component();
    ~Component() override;

    /// On top of the others of its layer. A child is first taken from the parent that it had.
    void addChild(Widget& child);
    void addChildAt(Widget& child, int index);
    int childCount() const { return static_cast<int>(_children.size()); }
    Widget& childAt(int index) const { return *_children.at(index); }
    int indexOf(const Widget& child) const;

    /// Looks inside groups too. Null when there is none.
    Widget* findChild(std::string_view name) const;
    Controller* findController(std::string_view name) const;
    Transition* findTransition(std::string_view name) const;
    /// In the order that the item lists them.
    std::vector<Controller*> controllers() const;

    /// The child, controller or transition of that name and kind; throws when there is none.
    template <class T>
    T& child(std::string_view name) const {
        T* found = nullptr;
        if constexpr (std::same_as<T, Controller>)
            found = findController(name);
        else if constexpr (std::same_as<T, Transition>)
            found = findTransition(name);
        else
            found = dynamic_cast<T*>(findChild(name));
        if (!found)
            throwMissing(name);
        return *found;
    }

    /// The words of the text named "title" and the picture of the loader named "icon".
    const std::string& title() const;
    void setTitle(std::string_view title);
    void setIcon(std::string_view url);

    void setOpaque(bool isOpaque) { _isOpaque = isOpaque; }
    void setClipping(bool isClipping) { _isClipping = isClipping; }
    /// Empty for a component made in code.
    std::string_view itemName() const;

protected:
    /// Runs once the item is built and the bound members are filled.
    virtual void onConstruct() {}
    virtual void onChildResized(Widget& /*child*/) {}
    /// For the toolkit's own kinds of item; runs before onConstruct().
    virtual void applyItem(const layout::Item& /*item*/) {}

    void onResized(Vec2 growth) override;
    void onEnabledChanged() override;
    void paint(const Canvas& canvas) override;
    Widget* widgetAt(Vec2 point) override;
    void applyPart(const layout::Part& part) override;
    void applyTraits(const layout::Traits& traits) override;
    void setOnStage(bool isNowOnStage) override;
    void disposeContents() override;

    /// Puts a no-or-yes controller on its page, if the item has it.
    void showState(std::string_view controller, bool isOn);
    static void paintChild(Widget& child, const Canvas& canvas) { child.paintWithin(canvas); }

private:
    friend class Binding;
    friend class Controller;
    friend class Root;
    friend class Transition;
    friend class Widget;

    void build(const layout::Item& item);
    void buildPart(const layout::Part& part);
    void showPages();
    void insert(std::unique_ptr<Widget> child, int index);
    std::unique_ptr<Widget> release(Widget& child);
    /// For going through the children while their handlers may add and remove some.
    std::vector<Ref<Widget>> childrenNow() const;
    [[noreturn]] void throwMissing(std::string_view name) const;

    const layout::Item* _item = nullptr;
    std::vector<std::unique_ptr<Widget>> _children;
    std::vector<Ref<Widget>> _parts; ///< as the item lists them
    std::vector<std::unique_ptr<Controller>> _controllers;
    std::vector<std::unique_ptr<Transition>> _transitions;
    std::vector<Binding*> _bindings;
    bool _isOpaque = false;
    bool _isClipping = false;
};

/// Parts of an item that show, hide and move together. They are still found by name from the item.
class Group final : public Component {};

} // namespace lk::gui
