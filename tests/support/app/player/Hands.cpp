/*
 * Turns a player's intentions into presses, drags and waits on the GameDriver, with pauses as long
 * as a person would need. tap(), tapBeside(), dial() and carry() insist, and throw Stuck when they
 * fail, while the tryTap() functions give up quietly with false. Taps end in touch() and lift(),
 * which runs the afterTouch hook if one is set. Widgets are tapped at their middle on the screen;
 * world objects first have to be brought into view and probed for a point that can be pressed.
 */
#include "support/app/player/Hands.h"

#include "engine/gui/Root.h"
#include "engine/gui/Widgets.h"
#include "engine/world/World.h"
#include "foundation/math/TXMath.h"
#include "scene/VWWorldObj.h"

#include <fmt/core.h>

namespace lk {
namespace {

/// To find a button and move the finger there; half as long for what the eye is already following.
constexpr double kAimSeconds = 1;
constexpr double kReactionSeconds = 0.5;
constexpr int kSwipeFrames = 20;
constexpr int kMostSwipes = 12;
/// Tries, a tenth of a second apart, at a widget that is out of reach.
constexpr int kMostTries = 100;

Vec2 toScreen(Vec2 worldPoint) {
    return engine().world().camera().worldToScreen(worldPoint);
}

/// The part of the screen that no bar or menu reaches.
Rect clearView() {
    // On a screen of 1000 by 2000 this is x from 150 to 850 and y from 500 to 1240.
    const Vec2 screen = engine().screen().size;
    return Rect::between(screen * Vec2{0.15F, 0.25F}, screen * Vec2{0.85F, 0.62F});
}

Vec2 clampTo(const Rect& area, Vec2 point) {
    return {std::clamp(point.x, area.xMin(), area.xMax()), std::clamp(point.y, area.yMin(), area.yMax())};
}

/// A point at which a press reaches the object, as near to its middle as can be.
std::optional<Vec2> pointOn(VWWorldObj& object) {
    const Rect box = object.getGuideBBox();
    // Tries up to 25 points of the box, the middle first. A point counts only if no widget covers
    // it and the object itself is what the world finds there, so a piece half hidden by another
    // can still be gripped.
    for (const float y : {0.5F, 0.7F, 0.3F, 0.9F, 0.1F}) {
        for (const float x : {0.5F, 0.3F, 0.7F, 0.1F, 0.9F}) {
            const Vec2 point = toScreen(box.min() + box.size() * Vec2{x, y});
            if (!engine().ui().covers(point) && engine().world().nodeAt(point) == &object)
                return point;
        }
    }
    return std::nullopt;
}

gui::Widget* rowReading(gui::Widget* list, std::string_view label, std::string_view words) {
    // The cast gives null both for a missing list and for a widget of another kind, and then no
    // row is found. With equal texts the first row wins.
    const auto* rows = dynamic_cast<gui::List*>(list);
    for (int i = 0; rows && i < rows->rowCount(); ++i)
        if (rows->row(i).child<gui::Text>(label).text() == words)
            return &rows->row(i);
    return nullptr;
}

} // namespace

Hands& Hands::tap(std::string_view path) {
    reach([&] { return _game.find(path); }, std::string(path));
    return *this;
}

Hands& Hands::tapBeside(std::string_view words, std::string_view path, std::string_view list, std::string_view label) {
    // Passed on as a function so that the row is looked up afresh at each try, since the list may
    // be missing at first or be filled later.
    const auto find = [&] {
        gui::Widget* row = rowReading(_game.find(list), label, words);
        return row ? EngineDriver::findIn(*row, path) : nullptr;
    };
    reach(find, fmt::format("{} beside {}", path, words));
    return *this;
}

void Hands::reach(const std::function<gui::Widget*()>& find, const std::string& description) {
    think(kAimSeconds);
    std::string obstacle;
    // Waits a tenth of a second between tries, so 100 tries give a widget about ten seconds to
    // appear, come free or be scrolled into reach. The last obstacle goes into the message.
    for (int tries = 0; tries < kMostTries; ++tries, think(0.1)) {
        gui::Widget* widget = find();
        obstacle = widget ? EngineDriver::obstacleTo(*widget) : "is missing";
        if (obstacle.empty())
            return touch(widget->globalBounds().center());
        if (widget)
            scrollTowards(*widget);
    }
    throw Stuck(description + " " + obstacle);
}

void Hands::scrollTowards(gui::Widget& widget) {
    // Scrolls the nearest list that holds the widget, one way if the widget lies below the middle
    // in y and the other way if not. A widget outside any list is left for the next try.
    for (const gui::Widget* holder = widget.parent(); holder; holder = holder->parent()) {
        if (dynamic_cast<const gui::List*>(holder)) {
            const Vec2 middle = holder->globalBounds().center();
            return _game.scroll(middle, widget.globalBounds().center().y < middle.y ? 1 : -1);
        }
    }
}

bool Hands::tryTap(gui::Widget& widget) {
    const Ref<gui::Widget> target = &widget;
    if (!EngineDriver::obstacleTo(widget).empty())
        return false;
    think(kReactionSeconds);
    // The game goes on during the pause, so the widget may have been destroyed or covered. The
    // reference is tested first, because the widget may not be used once it is empty.
    if (!target || !EngineDriver::obstacleTo(widget).empty())
        return false;
    touch(widget.globalBounds().center());
    return true;
}

Hands& Hands::dial(int number, int slack) {
    const auto shown = [this] { return std::stoi(_game.textOf("numStepper/numTf")); };
    think(kAimSeconds);
    // Holds a button until the number is in range, then looks again, as it may have run past
    // before the finger lifted. For 40 without slack, a stop at 43 leads to a press on minus; with
    // a slack of 30 anything from 40 to 70 will do.
    for (int tries = 0; shown() < number || shown() > number + slack; ++tries) {
        if (tries == kMostSwipes)
            throw Stuck(fmt::format("the stepper never shows {}", number));
        const bool isRising = shown() < number;
        _game.press(_game.find(isRising ? "addBtn" : "minusBtn")->globalBounds().center());
        waitUntil([&] { return isRising ? shown() >= number : shown() <= number + slack; }, "the number", 60);
        lift();
        think(kReactionSeconds);
    }
    return *this;
}

void Hands::lookAt(Vec2 worldPoint) {
    // Each swipe drags the ground under the finger towards the middle of the clear view, so a
    // distant point takes several. A point already in view moves nothing.
    for (int swipes = 0; swipes < kMostSwipes && !clearView().contains(toScreen(worldPoint)); ++swipes) {
        const Vec2 before = toScreen(worldPoint);
        // Starting at the edge keeps the finger off a selected piece in the middle.
        _game.drag(clampTo(clearView(), before), clearView().center(), kSwipeFrames);
        // The camera has reached its limit, and more swipes would not help.
        if (toScreen(worldPoint) == before)
            return;
    }
}

bool Hands::tryTap(VWWorldObj& object) {
    const Ref<VWWorldObj> target = &object;
    lookAt(object.getGuideBBox().center());
    think(kReactionSeconds);
    // The object may have left during the pause, so it is probed only while the reference still
    // holds it.
    const std::optional<Vec2> point = target ? pointOn(object) : std::nullopt;
    if (point)
        touch(*point);
    return point.has_value();
}

void Hands::carry(VWWorldObj& piece, Vec2i tile) {
    const Vec2 destination = TXMath::calcPxPosCenter(static_cast<float>(tile.x), static_cast<float>(tile.y));
    // The piece's own tile decides when it has arrived, so a piece that is already there is not
    // touched. Otherwise each round grips it anew, because both the piece and the camera may have
    // moved.
    for (int swipes = 0; piece.tilePos() != tile; ++swipes) {
        think(kAimSeconds);
        lookAt(piece.getGuideBBox().center());
        const std::optional<Vec2> grip = pointOn(piece);
        if (!grip || swipes == kMostSwipes)
            throw Stuck(fmt::format("the piece cannot be carried to {}, {}", tile.x, tile.y));

        // The destination may lie under the grip, and a drag needs some travel to begin.
        _game.press(*grip);
        _game.moveTo(*grip + Vec2{0, 2 * PointerRouter::kDragThreshold});
        think(kReactionSeconds);
        const Vec2 screen = engine().screen().size;
        // The finger stays within the screen's usable part. A destination beyond it is approached
        // in several carries, each starting where the last one ended.
        _game.moveTo(
            clampTo(Rect::between(screen * Vec2{0.02F, 0.15F}, screen * Vec2{0.98F, 0.78F}), toScreen(destination)));
        lift();
    }
}

void Hands::waitUntil(const std::function<bool()>& condition, std::string_view awaited, double seconds) {
    if (!_game.runUntil(condition, seconds))
        throw Stuck("waited in vain for " + std::string(awaited));
}

void Hands::touch(Vec2 screenPoint) {
    _game.press(screenPoint);
    lift();
}

void Hands::lift() {
    // The finger is up before the hook runs, so the hook sees the result of the finished touch.
    // Drags and scrolls made directly on the driver do not call it.
    _game.release();
    if (afterTouch)
        afterTouch();
}

} // namespace lk
