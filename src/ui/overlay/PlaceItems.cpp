/*
 * Places the overlay items that belong to a spot rather than to a person: a work bar, the
 * tutorial's square and a dropped token. The bar and the square are placed again late in every
 * frame, from world points converted to interface coordinates. The token is placed once, and after
 * that its own tweens move it.
 */
#include "ui/overlay/PlaceItems.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "foundation/Defines.h"
#include "model/OwnItemsModel.h"
#include "scene/VWWorldObj.h"
#include "ui/TXFGUIHelper.h"

namespace lk {
namespace {

using TXFGUIHelper::worldToFgui;

/// The room that the hand takes below the square.
constexpr float kTipBelow = 66;
constexpr float kTipAbove = 26;
/// The share of the screen's height, from the top, that the log and the bottom bar leave clear.
constexpr float kClearShare = 0.77F;

constexpr float kScatter = 32;
constexpr float kHopHeight = 58;
constexpr float kHopScale = 1.5F;
constexpr float kHopSeconds = 0.3F;
constexpr float kBeatScale = 0.6F;
constexpr float kBeatSeconds = 0.6F;

} // namespace

void UIProgressBar::onConstruct() {
    everyFrameLate([this] { update(); });
}

void UIProgressBar::setProgressData(const PlayerProgressVO& vo) {
    _vo = vo;
    setMax(vo.max);
    setValue(vo.cur);
}

void UIProgressBar::update() {
    // Without an object there is no position to read, so the bar ends here and must not go on.
    if (!_vo.vObj) {
        dispose();
        return;
    }
    setPosition(worldToFgui(*this, _vo.vObj->worldPosition() + Vec2{0, Defines::PLAYER_COOK_PROGRESS_TALL}));
    // An auto-run bar counts the time itself in its own copy of the data; any other stands still
    // until setProgressData() is called again.
    if (_vo.isAutoRun) {
        _vo.cur += engine().deltaTime();
        setValue(_vo.cur);
    }
}

void UIGuideSquare::onConstruct() {
    everyFrameLate([this] { place(); });
}

void UIGuideSquare::showAtRect(const Rect& rect, std::string_view tip) {
    _rect = rect;
    _tf->setText(tip);
    _tip->setVisible(!tip.empty());
    place();
}

void UIGuideSquare::place() {
    const Rect box = Rect::between(worldToFgui(*this, _rect.min()), worldToFgui(*this, _rect.max()));
    // placeTip() works from the square's size and position, so both must be set before it runs.
    setSize(box.size());
    setPosition(box.center());
    placeTip();
}

void UIGuideSquare::placeTip() {
    const Rect screen = engine().screen().safeArea;
    const float leftmost = globalToLocal(screen.min()).x;
    const float rightmost = globalToLocal(screen.max()).x - _tip->width();
    // For a square 100 wide and a tip 160 wide this is -30, an overhang of 30 on each side.
    const float centred = (width() - _tip->width()) / 2;
    // A tip whose square has been panned out of sight goes with it.
    const float onScreen = std::max(leftmost, std::min(centred, rightmost));
    // With those widths the range is -160 to 100, so the tip can at most touch the square's side
    // from outside.
    _tip->setX(std::clamp(onScreen, -_tip->width(), width()));

    const float lowest = globalToLocal({0, screen.y + screen.height * kClearShare}).y - _tip->height();
    // Below if it fits, otherwise above. At scale 1 on a screen 1000 high, a square 100 high with
    // its top at 600 and a tip 50 high give a limit of 770 - 600 - 50 = 120; 166 exceeds it, so
    // the tip goes to -76.
    _tip->setY(height() + kTipBelow <= lowest ? height() + kTipBelow : -kTipAbove - _tip->height());
}

void UIDropItem::dropAt(Vec2 worldPos) {
    Random& random = engine().random();
    // Tokens dropped at the same point are spread by up to 32 on each axis, so that they don't
    // cover one another.
    const Vec2 scatter{random.range(-kScatter, kScatter), random.range(-kScatter, kScatter)};
    _icon->setUrl(OwnItemsModel::getIconUrl(Defines::ITEMID_HAPPY));
    setPosition(worldToFgui(*this, worldPos) + scatter);
    setScale(kHopScale);
    tween(this).scaleTo(1, kHopSeconds);
    // The target is taken from y(), so the position must be set first: from 300 the hop ends at
    // 242.
    tween(this).moveYTo(y() - kHopHeight, kHopSeconds);
    // The beat scales the icon and not the token, whose own scale is still being tweened by the
    // hop.
    tween(_icon.get()).scaleTo(kBeatScale, kBeatSeconds).scaleTo(1, kBeatSeconds).loop();
}

} // namespace lk
