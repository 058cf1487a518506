/*
 * Saves pictures of the running game and searches the widget tree behind each one for faults.
 * shoot() lets the windows settle and hands over to snap(), which saves the picture and calls
 * inspect(). That collects the shown widgets from the root down, measures them in the root's units
 * and passes what it finds to note(), which drops repeats. shootPages() sends controllers through
 * their other pages with a shoot() for each. The findings gather in memory and reach their file
 * when the album is destroyed.
 */
#include "Album.h"

#include "engine/core/Engine.h"
#include "engine/gui/Controller.h"
#include "engine/gui/Root.h"
#include "engine/gui/Widgets.h"
#include "engine/gui/Window.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace lk {
namespace {

/// The least that a thumb can hit and an eye can read at arm's length, in design pixels.
constexpr float kLeastTarget = 64;
constexpr float kLeastLetters = 20;
/// Less than this is the antialiasing of two neighbours, not an overlap.
constexpr float kLeastOverlap = 6;
// Compared with the scale to the root: text drawn at a hundredth of its size or less is passed
// over.
constexpr float kUnseen = 0.01F;

/// The controllers that every button has, and that only a touch moves, and the frame's switch for its
/// close button, which the layouts set once.
bool isFixedOrTouched(const gui::Component& owner, const gui::Controller& controller) {
    const std::string& name = controller.name();
    return (dynamic_cast<const gui::Button*>(&owner) &&
            (name == "pressed" || name == "selected" || name == "grayed")) ||
           name == "closable";
}

// Names the widget by its ancestors, leaving out the root, which is the one parent without a
// parent. An unnamed ancestor gives its item's name, or nothing if it has none. Unnamed rows of
// the same item therefore share a path, and note() takes the same fault in them for one finding.
std::string pathOf(const gui::Widget& widget) {
    std::string path = widget.name().empty() ? std::string(typeid(widget).name()) : widget.name();
    for (const gui::Component* parent = widget.parent(); parent && parent->parent(); parent = parent->parent()) {
        if (!parent->name().empty())
            path.insert(0, parent->name() + "/");
        else if (!parent->itemName().empty())
            path.insert(0, std::string(parent->itemName()) + "/");
    }
    return path;
}

/// Its box in the root's units, so in design pixels.
Rect rootBox(const gui::Widget& widget, const Rect& local) {
    const Vec2 from = widget.localToRoot({local.x, local.y});
    const Vec2 to = widget.localToRoot({local.x + local.width, local.y + local.height});
    // The mapped corners may come out in reverse order under a negative scale, so the smaller one
    // is the origin and the lengths are made positive.
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

// Measures how long one local unit along x is in the root, so the scales of all ancestors are
// multiplied in: 0.5 inside 0.8 gives 0.4.
float scaleToRoot(const gui::Widget& widget) {
    return std::abs(widget.localToRoot({1, 0}).x - widget.localToRoot({0, 0}).x);
}

// `room` is negative when the text is larger than its widget. Centred text with a room of -20 then
// starts at -10 and sticks out evenly on both sides.
float offsetFor(gui::Align align, float room) {
    switch (align) {
    case gui::Align::Start: return 0;
    case gui::Align::Center: return room / 2;
    case gui::Align::End: return room;
    }
    return 0;
}

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    // Boxes that merely touch have no intersection, so a returned box has a positive width and
    // height.
    if (right <= left || bottom <= top)
        return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

/// Where its letters are drawn, within what the lists round it let show.
std::optional<Rect> lettersBox(const gui::Text& text) {
    const Vec2 size = text.textSize();
    const Vec2 room = text.size() - size;
    std::optional<Rect> box = rootBox(
        text, {offsetFor(text.style().align, room.x), offsetFor(text.style().verticalAlign, room.y), size.x, size.y});
    // Every list among the ancestors clips the box further. Once nothing is left the walk stops,
    // and a row scrolled out of view gives no box to compare.
    for (const gui::Component* parent = text.parent(); parent && box; parent = parent->parent()) {
        if (dynamic_cast<const gui::List*>(parent))
            box = intersection(*box, rootBox(*parent, {0, 0, parent->size().x, parent->size().y}));
    }
    return box;
}

// Lists a widget before its children, in child order. A hidden widget or a closing window ends the
// descent, so nothing inside it is listed either.
void collect(gui::Widget& widget, std::vector<gui::Widget*>& shown) {
    if (!widget.isShown())
        return;
    if (const auto* window = dynamic_cast<const gui::Window*>(&widget);
        window && window->state() == gui::Window::State::Closing)
        return;
    shown.push_back(&widget);
    if (auto* component = dynamic_cast<gui::Component*>(&widget)) {
        for (int i = 0; i < component->childCount(); ++i)
            collect(component->childAt(i), shown);
    }
}

/// The window, or else the root's child, that holds the widget: texts of different layers may overlap.
const gui::Widget* layerOf(const gui::Widget& widget) {
    const gui::Widget* layer = &widget;
    // Stops below the root, whose own parent is null; the root itself is returned as it is.
    while (layer->parent() && layer->parent()->parent())
        layer = layer->parent();
    return layer;
}

/// Whether the words are what some key stands for in the running language, as "完成" is in Japanese.
bool isSomeText(const std::string& words) {
    return std::ranges::any_of(sheets().uilanguageList, [&](const TXCsvUilanguage& row) { return row.lang == words; });
}

std::string describe(const gui::Text& text) {
    std::string words = text.text();
    if (words.size() > 60)
        words = words.substr(0, 60) + "...";
    return "\"" + words + "\"";
}

} // namespace

Album::Album(EngineDriver& game, std::filesystem::path folder) : _game(game), _folder(std::move(folder)) {
    // Made before the first picture, as opening a file for writing does not create its folder.
    std::filesystem::create_directories(_folder);
}

Album::~Album() {
    // The file is opened even without findings, so an empty one replaces what an earlier album
    // left in this folder.
    std::ofstream out(_folder / "findings.txt");
    for (const std::string& line : _lines)
        out << line << "\n";
}

gui::Component* Album::topPanel() const {
    gui::Root& root = engine().ui();
    // Later children lie above earlier ones, so the search runs from the end. Closing windows are
    // skipped, so a panel just closed no longer counts as the top one.
    for (int i = root.childCount() - 1; i >= 0; --i) {
        if (auto* window = dynamic_cast<gui::Window*>(&root.childAt(i));
            window && window->isShown() && window->state() != gui::Window::State::Closing)
            return window->content();
    }
    return nullptr;
}

void Album::shoot(const std::string& name) {
    _game.waitForWindows();
    _game.step();
    snap(name);
}

void Album::snap(const std::string& name) {
    _game.savePicture((_folder / (name + ".png")).string());
    inspect(name);
}

void Album::shootPages(const std::string& name, gui::Component* scope) {
    shoot(name);
    // Looked up after the first shoot(), when the windows have come to rest.
    gui::Component* const top = scope ? scope : topPanel();
    if (!top)
        return;
    // The list is made once, before any page is switched, so widgets that appear only on another
    // page are not searched for controllers of their own.
    std::vector<gui::Widget*> widgets;
    collect(*top, widgets);
    std::set<std::string> seenItems;
    for (gui::Widget* widget : widgets) {
        auto* component = dynamic_cast<gui::Component*>(widget);
        // A list's rows are alike: the first of each kind speaks for all.
        if (!component || (!component->itemName().empty() && component != top &&
                           !seenItems.insert(std::string(component->itemName())).second))
            continue;
        // Switching a page may take the component away, so this reference is tested before each
        // page and again before the component's own page is restored.
        const Ref<gui::Component> alive = component;
        for (gui::Controller* controller : component->controllers()) {
            if (controller->pageCount() < 2 || isFixedOrTouched(*component, *controller))
                continue;
            // The component's own page is already in the first picture. With three pages and `own`
            // at 1, pages 0 and 2 are shot and then 1 is set again, so the next controller starts
            // from the original state.
            const int own = controller->selectedIndex();
            for (int page = 0; page < controller->pageCount() && alive; ++page) {
                if (page == own)
                    continue;
                controller->setSelectedIndex(page);
                shoot(name + "." + controller->name() + "-" + controller->selectedPage());
            }
            if (alive)
                controller->setSelectedIndex(own);
        }
    }
}

void Album::note(const std::string& shot, const gui::Widget& widget, const std::string& fault) {
    const std::string where = pathOf(widget);
    // The key leaves out the shot, so a fault that shows in many pictures is listed once, under
    // the first. Words quoted in the fault are part of the key, so the same widget with other
    // words is a new finding.
    if (_findings.insert(where + " " + fault).second) {
        _lines.push_back(shot + ": " + where + ": " + fault);
        std::cout << _folder.filename().string() << "/" << _lines.back() << "\n";
    }
}

void Album::inspect(const std::string& shot) {
    std::vector<gui::Widget*> shown;
    // Starts at the root and not at the top panel, so what lies beneath an open window is
    // inspected as well.
    collect(engine().ui(), shown);

    // Boxes are gathered here and compared after the loop, when those of all shown texts are
    // known.
    std::vector<std::pair<const gui::Text*, Rect>> letters;
    for (const gui::Widget* widget : shown) {
        // Words shrunk to nothing are waiting to pop up, and are not seen.
        if (const auto* text = dynamic_cast<const gui::Text*>(widget);
            text && !text->text().empty() && scaleToRoot(*text) > kUnseen) {
            if (text->overflows())
                note(shot, *text, "cut off " + describe(*text));
            // The half pixel agrees with the rounding in the message: 19.6 would read as 20 and
            // passes, while a size of 24 at a scale of 0.8 is 19.2 and is reported as 19.
            if (const float size = text->shownFontSize() * scaleToRoot(*text); size < kLeastLetters - 0.5F)
                note(shot, *text, "letters of " + std::to_string(std::lround(size)) + " px " + describe(*text));
            // Words that the language service changes look like a key. They are excused when they
            // are also the translation of some row, since a word can be both.
            if (TXLanguageService::l(text->text()) != text->text() && !isSomeText(text->text()))
                note(shot, *text, "a key in place of its text " + describe(*text));
            // A text with several unfilled places gives the same message for each, and note()
            // keeps one.
            for (const char* place : {"{0}", "{1}", "{2}"}) {
                if (text->text().find(place) != std::string::npos)
                    note(shot, *text, "an unfilled place " + describe(*text));
            }
            if (const auto box = lettersBox(*text))
                letters.emplace_back(text, *box);
        }
        if (const auto* button = dynamic_cast<const gui::Button*>(widget);
            button && button->takesInput() && button->isTouchable()) {
            // The button's full size is measured after all scaling, and either side being too
            // short is enough: 100 x 50 is reported.
            const Rect box = rootBox(*button, {0, 0, button->size().x, button->size().y});
            if (box.width < kLeastTarget - 0.5F || box.height < kLeastTarget - 0.5F) {
                std::ostringstream size;
                size << "a target of " << std::lround(box.width) << " x " << std::lround(box.height) << " px";
                note(shot, *button, size.str());
            }
        }
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Starting past `i` looks at each pair once and never compares a text with itself.
        for (std::size_t j = i + 1; j < letters.size(); ++j) {
            if (layerOf(*letters[i].first) != layerOf(*letters[j].first))
                continue;
            // Both sides must exceed the limit: an overlap of 40 x 5 is let through, one of 40 x 7
            // is reported. The finding belongs to the earlier text and names the later one.
            if (const auto both = intersection(letters[i].second, letters[j].second);
                both && both->width > kLeastOverlap && both->height > kLeastOverlap)
                note(shot, *letters[i].first,
                     "overlaps " + pathOf(*letters[j].first) + " " + describe(*letters[i].first));
        }
    }
}

} // namespace lk
