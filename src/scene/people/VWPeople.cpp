/*
 * Gives people their looks, their walk and their ticks. moveTo() stores a track, then
 * moveOneStep() and stepTo() take turns through a tween for each tile until the track is used up
 * and onArrive() is called. Apart from this, update() calls tick() whenever the tick duration has
 * passed. _tilePos is already the next tile while the drawn position still slides towards it.
 */
#include "scene/people/VWPeople.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/loaders/SpriteResModel.h"
#include "foundation/math/TXMath.h"
#include "foundation/time/IdService.h"
#include "model/MapModel.h"
#include "scene/Pace.h"
#include "scene/people/Bubbles.h"
#include "scene/people/TXSpriteFrameAnimator.h"

namespace lk {
namespace {
constexpr float kBodyFrameRate = 8;
// Puts the arrival after the return of moveTo(), so that callers can finish setting their status
// first.
constexpr double kNextFrameSeconds = 1e-5;
} // namespace

VWPeople::VWPeople(int headId, int bodyId, TXDirection direction, Vec2i tile)
    : VWWorldObj(Defines::PEOPLE_SCALE), _body(addSprite<TXSpriteFrameAnimator>()),
      _head(addSprite<TXSpriteFrameAnimator>()), _headId(headId), _bodyId(bodyId) {
    _body.frameRate = kBodyFrameRate;
    // The head is a single picture set directly by setDirAct(), so its frame loop is off.
    _head.setEnabled(false);
    setDirAct(direction, TXPeopleAct::stop);
    VWWorldObj::setTilePos(tile);
    spawnEffect();
    enableUpdate();
    GameFacade::nTurboMode.addListener(this, &VWPeople::onTurboMode);
}

void VWPeople::onDestroy() {
    GameFacade::nPeopleEmojiHide.dispatch(*this);
    hideChat();
}

// Looks

void VWPeople::setDirAct(TXDirection direction, TXPeopleAct act) {
    if (direction == _direction && act == _act)
        return;
    _direction = direction;
    _act = act;

    _body.setFrames(GameFacade::mSpriteRes->getBodyAnim(_bodyId, act, direction));
    _head.sprite = GameFacade::mSpriteRes->getHeadFrame(_headId, direction);
    // Directions to the left use mirrored pictures.
    _body.isMirrored = _head.isMirrored = direction == TXDirection::TL || direction == TXDirection::BL;
    _body.setY(isSeated() ? Defines::PEOPLE_BODY_POS_SIT : Defines::PEOPLE_BODY_POS);
    _head.setY(isSeated() ? Defines::PEOPLE_HEAD_POS_SIT : Defines::PEOPLE_HEAD_POS);
    VWPeople::validateOrder();
}

TXDirection VWPeople::calcDirectionFaceTo(Vec2i tile) const {
    // A difference in x decides first: from (2, 2) to (4, 0) gives TR. The tile one stands on
    // gives BR.
    if (_tilePos.x != tile.x)
        return _tilePos.x < tile.x ? TXDirection::TR : TXDirection::BL;
    return _tilePos.y < tile.y ? TXDirection::TL : TXDirection::BR;
}

void VWPeople::validateOrder() {
    // One step above the plain depth draws a sitter over a seat of equal depth.
    setOrder(isSeated() ? depth() + 1 : depth());
}

void VWPeople::headChat(std::string text, bool isKeep) {
    GameFacade::nPeopleHeadchatShow.dispatch({this, std::move(text), isKeep});
}

void VWPeople::hideChat() {
    GameFacade::nPeopleHeadchatHide.dispatch(*this);
}

void VWPeople::showEmoji(const char* frameName, bool isKeep) {
    GameFacade::nPeopleEmojiShow.dispatch({frameName, this, isKeep});
}

// Walking

void VWPeople::setTilePos(Vec2i tile) {
    VWWorldObj::setTilePos(tile);
    stopMove();
}

bool VWPeople::moveTo(Vec2i target, int distance) {
    // Drops an arrival still pending from an earlier call, which would otherwise be reported under
    // the new walk's status.
    TXTimer::unschedule(peopleMoveAlreadyThereItv);
    if (std::abs(_tilePos.x - target.x) + std::abs(_tilePos.y - target.y) <= distance) {
        // An empty track lets a step under way end without calling onArrive(), so the timer alone
        // reports the arrival.
        followTrack({});
        peopleMoveAlreadyThereItv = TXTimer::scheduleOnce(
            this, [this] { onArrive(); }, kNextFrameSeconds);
        return true;
    }
    Path path = GameFacade::mMap->findNear(_tilePos.x, _tilePos.y, target.x, target.y, distance);
    const bool isReachable = !path.empty();
    followTrack(std::move(path));
    // On false there is no path and onArrive() will not follow, so the caller has to deal with it.
    return isReachable;
}

void VWPeople::followTrack(Path track) {
    _track = std::move(track);
    _nextTrackIndex = 0;
    // A step under way is not cut short: its end picks up the new track from index 0. This fits
    // because the path was searched from _tilePos, the tile that step leads to.
    if (!_isMovingOneStep)
        moveOneStep();
}

void VWPeople::stopMove() {
    _track.clear();
    _nextTrackIndex = 0;
    // Killing the tween keeps its completion from calling moveOneStep() after the stop.
    if (std::exchange(_isMovingOneStep, false))
        killTween(_moveTweenId);
    setAct(TXPeopleAct::stop);
}

void VWPeople::moveOneStep() {
    _isMovingOneStep = false;
    if (_nextTrackIndex < _track.size()) {
        stepTo(_track[_nextTrackIndex++]);
        return;
    }
    // Read before stopMove() clears the track. onArrive() comes last because it may start another
    // walk or sit down, which stopMove() would undo.
    const bool hasArrived = !_track.empty();
    stopMove();
    if (hasArrived)
        onArrive();
}

void VWPeople::stepTo(Vec2i tile) {
    // The facing is worked out from the old tile, so this has to precede the change of _tilePos.
    setDirAct(calcDirectionFaceTo(tile), _curMoveAct);
    _tilePos = tile;
    _isMovingOneStep = true;
    _moveTweenId = IdService::GetNextTweenId();

    // Sorted all along the way, or a walker would cut through the furniture that it passes.
    const auto slide = [this, from = position(), to = TXMath::tilePosToWorldPoint(tile)](float progress) {
        setPosition(TXMath::getPointInLine(from, to, progress));
        validateOrder();
    };
    tween(this).id(_moveTweenId).value(0, 1, moveDuration(), slide, Ease::Linear).then([this] { moveOneStep(); });
    // A step begun during a pause must wait too, since setTimePaused() acted on the tween before
    // it.
    if (_timePaused)
        pauseTween(_moveTweenId, true);
}

float VWPeople::moveDuration() const {
    return atCurrentPace(Defines::PEOPLE_MOVE_DURATION);
}

// Ticking

void VWPeople::startDrive() {
    tickEnabled = true;
    // The pace is stored here and not read again on each tick, which is why onTurboMode() calls
    // this method once more.
    _tickDuration = atCurrentPace(Defines::TICK_TIME);
    _tickedTime = engine().time();
}

void VWPeople::onTurboMode() {
    if (tickEnabled)
        startDrive();
}

void VWPeople::update() {
    checkTick();
}

void VWPeople::checkTick() {
    if (_timePaused || !tickEnabled || !hasElapsed(_tickedTime, _tickDuration))
        return;
    // Counts from now, so a long frame yields one tick and missed ones are not made up.
    _tickedTime = engine().time();
    tick();
}

void VWPeople::setTimePaused(bool isPaused) {
    // Repeating the same state does nothing, and someone who has not yet taken a step has no tween
    // to pause. Ticks stop in either case, as checkTick() reads _timePaused.
    if (std::exchange(_timePaused, isPaused) == isPaused || _moveTweenId == 0)
        return;
    pauseTween(_moveTweenId, isPaused);
    _body.setEnabled(!isPaused);
}

} // namespace lk
