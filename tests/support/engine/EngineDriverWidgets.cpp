/*
 * Finds widgets by path and taps them as a player would. find() searches the tree for a match on
 * show and falls back on a hidden one, so that tap() can say what is wrong instead of calling it
 * missing. tap() first lets windows settle, then scrolls, asks obstacleTo() and only then sends
 * the touch. Failures are reported to the running test without throwing, so the test goes on after
 * them.
 */
#include "support/engine/EngineDriver.h"

#include "engine/gui/List.h"
#include "engine/gui/Root.h"
#include "engine/gui/Text.h"
#include "engine/gui/Window.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

using gui::Widget;
using Test = std::function<bool(Widget&)>;

/// The first widget inside `parent` that passes, in the order that the driver promises.
Widget* search(Widget& parent, const Test& passes) {
    const auto* component = dynamic_cast<gui::Component*>(&parent);
    const int count = component ? component->childCount() : 0;
    const bool isList = dynamic_cast<gui::List*>(&parent) != nullptr;
    for (int i = 0; i < count; ++i) {
        // Children are visited from last to first, as later ones lie on top, but the rows of a
        // list from the first. A child is tested before its own descendants, and `parent` itself
        // is not tested.
        Widget& child = component->childAt(isList ? i : count - 1 - i);
        if (Widget* found = passes(child) ? &child : search(child, passes))
            return found;
    }
    return nullptr;
}

bool matches(const Widget& widget, std::string_view path) {
    // The last name must be the widget's own, and the rest must match some ancestor: for "a/b/c" a
    // "c" needs a "b" above it that has an "a" above it, with any widgets in between. The walk
    // goes up to the root, so a path may name ancestors outside the scope of the search.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return widget.name() == path;
    if (widget.name() == path.substr(slash + 1))
        for (const Widget* ancestor = widget.parent(); ancestor; ancestor = ancestor->parent())
            if (matches(*ancestor, path.substr(0, slash)))
                return true;
    return false;
}

bool isInState(const Widget& widget, gui::Window::State state) {
    const auto* window = dynamic_cast<const gui::Window*>(&widget);
    return window && window->state() == state;
}

bool isOnShow(const Widget& widget) {
    // A closing window may still be on the stage, so the whole chain of ancestors is checked for
    // one.
    for (const Widget* ancestor = &widget; ancestor; ancestor = ancestor->parent())
        if (isInState(*ancestor, gui::Window::State::Closing))
            return false;
    return widget.isShownOnStage();
}

std::string describe(const Widget& widget) {
    const auto* component = dynamic_cast<const gui::Component*>(&widget);
    const std::string name = widget.name().empty() && component ? std::string(component->itemName()) : widget.name();
    return widget.parent() ? describe(*widget.parent()) + "/" + name : name;
}

void scrollIntoView(Widget& widget) {
    // `row` climbs until its parent is a list, which makes it that list's own row. The climb then
    // goes on, so lists within lists are all scrolled, the innermost first.
    for (Widget* row = &widget; row->parent(); row = row->parent())
        if (auto* list = dynamic_cast<gui::List*>(row->parent()))
            list->scrollToRow(list->indexOf(*row));
}

Vec2 middleOf(const Widget& widget) {
    return widget.localToGlobal(widget.size() / 2.0F);
}

} // namespace

Widget* EngineDriver::find(std::string_view path) const {
    return findIn(engine().ui(), path);
}

Widget* EngineDriver::findIn(Widget& scope, std::string_view path) {
    Widget* shown = search(scope, [&](Widget& widget) { return matches(widget, path) && isOnShow(widget); });
    return shown ? shown : search(scope, [&](Widget& widget) { return matches(widget, path); });
}

std::string EngineDriver::obstacleTo(Widget& widget) {
    if (!isOnShow(widget))
        return "is hidden";
    if (!widget.takesInput())
        return "is disabled";
    const Vec2 screen = engine().screen().size;
    if (!Rect{0, 0, screen.x, screen.y}.contains(middleOf(widget)))
        return "is off the screen";
    const Widget* hit = engine().ui().widgetAtScreen(middleOf(widget));
    // The hit may be something inside the widget, such as the label of a button, and that counts
    // as reaching it. Anything else lies in front.
    for (const Widget* ancestor = hit; ancestor; ancestor = ancestor->parent())
        if (ancestor == &widget)
            return "";
    return hit ? "is covered by " + describe(*hit) : "takes no touches";
}

bool EngineDriver::sees(std::string_view path) const {
    const Widget* widget = find(path);
    return widget && isOnShow(*widget);
}

std::string EngineDriver::textOf(std::string_view path) const {
    Widget* widget = sees(path) ? find(path) : nullptr;
    // For a component the words are those of its "title" child; if it has none, the failure below
    // is reported.
    if (const auto* component = dynamic_cast<gui::Component*>(widget))
        widget = component->findChild("title");
    if (const auto* text = dynamic_cast<gui::Text*>(widget))
        return text->text();
    ADD_FAILURE() << "no text " << path << " is on show";
    return "";
}

void EngineDriver::waitForWindows() {
    const auto areStill = [] {
        // Only the direct children of the root are looked at, so a window nested deeper is not
        // waited for.
        for (int i = 0; i < engine().ui().childCount(); ++i)
            for (const auto state : {gui::Window::State::Opening, gui::Window::State::Closing})
                if (isInState(engine().ui().childAt(i), state))
                    return false;
        return true;
    };
    EXPECT_TRUE(runUntil(areStill)) << "a window never finished opening or closing";
}

EngineDriver& EngineDriver::tap(std::string_view path) {
    waitForWindows();
    if (Widget* widget = find(path))
        return tap(*widget);
    ADD_FAILURE() << "there is no " << path << " to tap";
    return *this;
}

EngineDriver& EngineDriver::tap(Widget& widget) {
    // Frames pass before the tap, and the widget's window may close in them, so a reference is
    // held until the end.
    const Ref<Widget> target = &widget;
    waitForWindows();
    scrollIntoView(*target);
    if (const std::string obstacle = obstacleTo(*target); !obstacle.empty())
        ADD_FAILURE() << describe(*target) << " " << obstacle;
    else
        tapAt(middleOf(*target));
    return *this;
}

EngineDriver& EngineDriver::tapInRow(int index, std::string_view path) {
    waitForWindows();
    const auto isListOnShow = [](Widget& widget) { return dynamic_cast<gui::List*>(&widget) && isOnShow(widget); };
    // The test admits nothing but lists, which makes the static cast valid; a null result stays
    // null and ends in the failure below.
    const auto* list = static_cast<gui::List*>(search(engine().ui(), isListOnShow));
    if (Widget* widget = list && index < list->rowCount() ? findIn(list->row(index), path) : nullptr)
        return tap(*widget);
    ADD_FAILURE() << "there is no " << path << " in row " << index << " to tap";
    return *this;
}

} // namespace lk
