/*
 * Builds a component from its item's layout, then keeps its children's order, looks, stage state,
 * painting and touches in step. build() makes controllers, transitions and parts, shows the pages,
 * fills the bound members and calls onConstruct() last. From then on a controller that changes
 * page calls showPages(), which goes over _parts and the item's parts by the same index. _children
 * owns the widgets and stays sorted by layer; _parts only refers to them, and so copes with parts
 * that were moved or have ended.
 */
#include "engine/gui/Component.h"

#include "engine/core/Engine.h"
#include "engine/graphics/DrawList.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Root.h"
#include "engine/gui/Widgets.h"

#include <fmt/core.h>

#include <ranges>
#include <stdexcept>

namespace lk::gui {
namespace {

std::unique_ptr<Widget> plainWidget(layout::Kind kind) {
    switch (kind) {
    case layout::Kind::Group: return std::make_unique<Group>();
    case layout::Kind::List: return std::make_unique<List>();
    case layout::Kind::Image: return std::make_unique<Image>();
    case layout::Kind::Loader: return std::make_unique<Loader>();
    case layout::Kind::Graph: return std::make_unique<Graph>();
    case layout::Kind::Text: return std::make_unique<Text>();
    default: return nullptr;
    }
}

template <class T>
T* named(const std::vector<std::unique_ptr<T>>& all, std::string_view name) {
    const auto found = std::ranges::find_if(all, [name](const auto& one) { return one->name() == name; });
    return found == all.end() ? nullptr : found->get();
}

} // namespace

// Defined here because the owning pointers need the whole types Controller and Transition, which
// the header only declares.
Component::Component() = default;
Component::~Component() = default;

void Component::addChild(Widget& child) {
    addChildAt(child, childCount());
}

void Component::addChildAt(Widget& child, int index) {
    if (!isAlive() || !child.isAlive())
        throwNullRef();
    // The child is taken before it is inserted, so the index counts without it when it was already
    // here: with A, B and C, moving A to 2 gives B, C, A. The count that addChild() passes is then
    // one too high, and insert() clamps it.
    insert(engine().ui().take(child), index);
    child.setOnStage(isOnStage());
}

// Clamps the wanted place to the run of the child's own layer: with layers 0, 0, 1, a child of
// layer 0 wanted at 3 lands at 2. Both searches are binary and rely on _children being sorted by
// layer.
void Component::insert(std::unique_ptr<Widget> child, int index) {
    const auto layerOf = [](const auto& widget) { return widget->_layer; };
    const auto first = std::ranges::lower_bound(_children, child->_layer, {}, layerOf);
    const auto last = std::ranges::upper_bound(_children, child->_layer, {}, layerOf);
    const auto wanted = _children.begin() + std::clamp(index, 0, childCount());
    child->_parent = this;
    _children.insert(std::clamp(wanted, first, last), std::move(child));
}

std::unique_ptr<Widget> Component::release(Widget& child) {
    const auto slot = _children.begin() + indexOf(child);
    // Moved out before the erase, which would otherwise destroy the widget.
    std::unique_ptr<Widget> owned = std::move(*slot);
    _children.erase(slot);
    child._parent = nullptr;
    return owned;
}

int Component::indexOf(const Widget& child) const {
    const auto found = std::ranges::find(_children, &child, &std::unique_ptr<Widget>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

std::vector<Ref<Widget>> Component::childrenNow() const {
    std::vector<Ref<Widget>> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.emplace_back(child.get());
    return children;
}

Widget* Component::findChild(std::string_view name) const {
    // A direct child wins over a group's member of the same name.
    if (Widget* child = named(_children, name))
        return child;
    for (const auto& child : _children)
        if (const auto* group = dynamic_cast<const Group*>(child.get()))
            if (Widget* member = group->findChild(name))
                return member;
    return nullptr;
}

Controller* Component::findController(std::string_view name) const {
    return named(_controllers, name);
}

std::vector<Controller*> Component::controllers() const {
    std::vector<Controller*> all;
    for (const auto& controller : _controllers)
        all.push_back(controller.get());
    return all;
}

Transition* Component::findTransition(std::string_view name) const {
    return named(_transitions, name);
}

void Component::throwMissing(std::string_view name) const {
    throw std::runtime_error(
        fmt::format(R"(The item "{}" has no "{}" of the kind that its class needs)", itemName(), name));
}

const std::string& Component::title() const {
    return child<Text>("title").text();
}

void Component::setTitle(std::string_view title) {
    child<Text>("title").setText(title);
}

void Component::setIcon(std::string_view url) {
    child<Image>("icon").setUrl(url);
}

std::string_view Component::itemName() const {
    return _item ? std::string_view(_item->name) : std::string_view();
}

// The item must outlive the component, which keeps a pointer to it and whose controllers keep
// references into it.
void Component::build(const layout::Item& item) {
    _item = &item;
    applyTraits(item.traits);
    _size = item.size;
    for (const layout::Controller& controller : item.controllers)
        _controllers.push_back(std::make_unique<Controller>(*this, controller));
    for (const layout::Transition& transition : item.transitions)
        _transitions.push_back(std::make_unique<Transition>(*this, transition));
    _parts.reserve(item.parts.size());
    for (const layout::Part& part : item.parts)
        buildPart(part);
    showPages();

    applyItem(item);
    // By now the parts exist for the bindings to find; a name that is missing throws.
    for (Binding* binding : std::exchange(_bindings, {}))
        binding->resolve(*this);
    onConstruct();
}

void Component::buildPart(const layout::Part& part) {
    std::unique_ptr<Widget> owned = plainWidget(part.kind);
    if (!owned)
        owned = engine().ui().instantiate(part.item);
    Widget& widget = *owned;
    // A group must be listed before its members, because its slot in _parts is looked up here.
    Component& holder = part.group < 0 ? *this : static_cast<Component&>(*_parts[part.group]);

    widget._name = part.name;
    widget._anchor = part.placement.anchor;
    widget.applyTraits(part.traits);
    widget.setBox(part.placement.within(holder.size()));
    holder.insert(std::move(owned), holder.childCount());
    // A group's member gets its slot here too, so that _parts keeps matching item.parts.
    _parts.emplace_back(&widget);
    widget.applyPart(part);
}

void Component::showPages() {
    // Bit n of the mask stands for page n: a mask of 5 holds on pages 0 and 2 but not on 1.
    const auto holds = [this](const layout::Condition& condition) {
        return (condition.pages >> _controllers[condition.controller]->selectedIndex() & 1) != 0;
    };
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        Widget* widget = _parts[i].get();
        if (!widget || !widget->_parent)
            continue;
        const layout::Part& part = _item->parts[i];
        widget->_isOnPage = std::ranges::all_of(part.shownWhen, holds);
        // Looks that hold are applied in order, so a later one can override an earlier one. A look
        // that no longer holds is not undone here.
        for (const layout::Look& look : part.looks)
            if (std::ranges::all_of(look.when, holds))
                widget->applyLook(look);
    }
}

// The controller needs two pages, since setSelectedIndex() throws on a page that is lacking.
void Component::showState(std::string_view controller, bool isOn) {
    if (Controller* found = findController(controller))
        found->setSelectedIndex(isOn ? 1 : 0);
}

void Component::applyPart(const layout::Part& part) {
    // The choices index this component's own controllers, though the part belongs to the item
    // around it.
    for (const layout::PageChoice& choice : part.choices)
        _controllers[choice.controller]->setSelectedIndex(choice.page);
    if (part.words)
        setTitle(engine().ui().inBranch(*part.words));
    if (!part.picture.empty())
        setIcon(part.picture);
}

void Component::applyTraits(const layout::Traits& traits) {
    Widget::applyTraits(traits);
    // An absent trait keeps what the class has set, such as the opacity from Button's constructor.
    _isOpaque = traits.isOpaque.value_or(_isOpaque);
    _isClipping = traits.isClipping.value_or(_isClipping);
}

void Component::onResized(Vec2 growth) {
    for (const auto& child : _children)
        child->followParent(growth);
}

void Component::onEnabledChanged() {
    showState(layout::kGrayed, !isEnabled());
}

void Component::setOnStage(bool isNowOnStage) {
    if (isNowOnStage == isOnStage())
        return;
    for (const auto& transition : _transitions) {
        if (!isNowOnStage)
            transition->stop();
        else if (transition->_layout.isAutomatic)
            transition->play();
    }
    Widget::setOnStage(isNowOnStage);
    // Handlers may move or end children meanwhile, hence the snapshot and the check of each child.
    // isOnStage() is read afresh in case one of them changed this component too.
    for (const Ref<Widget>& child : childrenNow())
        if (child && child->_parent == this)
            child->setOnStage(isOnStage());
}

void Component::disposeContents() {
    for (const Ref<Widget>& child : childrenNow())
        if (child && child->_parent == this)
            child->endInPlace();
    for (const auto& controller : _controllers)
        controller->expire();
    for (const auto& transition : _transitions)
        transition->expire();
}

void Component::paint(const Canvas& canvas) {
    if (_isClipping)
        canvas.list.pushClip(canvas.toScreen.bounds(area()));
    for (const auto& child : _children)
        child->paintWithin(canvas);
    if (_isClipping)
        canvas.list.popClip();
}

// Goes from the last child to the first, the reverse of painting, so that what is drawn on top is
// hit first. Without clipping, children can be hit outside the component's own area.
Widget* Component::widgetAt(Vec2 point) {
    const bool isInside = area().contains(point);
    if (_isClipping && !isInside)
        return nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (Widget* found = (*child)->widgetWithin(point))
            return found;
    return _isOpaque && isInside ? this : nullptr;
}

} // namespace lk::gui
