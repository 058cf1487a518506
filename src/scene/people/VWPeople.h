#pragma once

#include "foundation/loaders/TXPeopleAct.h"
#include "foundation/math/TXPathFinder.h"
#include "foundation/time/TXTimer.h"
#include "scene/VWWorldObj.h"

namespace lk {

class TXSpriteFrameAnimator;

/// Anyone who walks: a head on an animated body, moving one tile at a time. A subclass is a state
/// machine driven by tick(), twice a second of frame time, and by onArrive() at the end of each walk.
class VWPeople : public VWWorldObj {
public:
    /// Ends any walk.
    void setTilePos(Vec2i tile) override;

    /// Walks to within a Manhattan distance of a tile, after finishing the step under way. onArrive()
    /// follows in a later frame, even for someone who is there already. False when there is no way.
    bool moveTo(Vec2i target, int distance = 0);
    void stopMove();
    bool isMovingOneStep() const { return _isMovingOneStep; }

    TXPeopleAct act() const { return _act; }
    virtual std::string getPeopleName() const { return {}; }

    /// Freezes the walk, the animation and the tick.
    void setTimePaused(bool isPaused);

protected:
    VWPeople(int headId, int bodyId, TXDirection direction, Vec2i tile);

    void setDirAct(TXDirection direction, TXPeopleAct act);
    void setAct(TXPeopleAct act) { setDirAct(_direction, act); }
    TXDirection calcDirectionFaceTo(Vec2i tile) const;
    /// The act shown on the walks from now on.
    void setMoveAct(TXPeopleAct act) { _curMoveAct = act; }

    void headChat(std::string text, bool isKeep = false);
    void hideChat();
    void showEmoji(const char* frameName, bool isKeep = false);

    /// Starts the tick, at the pace of this moment.
    virtual void startDrive();
    virtual void stopDrive() { tickEnabled = false; }
    virtual void onTurboMode();
    virtual void tick() {}
    virtual void onArrive() {}
    /// Seconds for the step that is about to begin.
    virtual float moveDuration() const;

    void validateOrder() override;
    void update() override;
    void onDestroy() override;

    TXSpriteFrameAnimator& head() const { return _head; }
    int headId() const { return _headId; }

private:
    /// At most one tick a frame: a late frame does not catch up.
    void checkTick();
    bool isSeated() const { return _act == TXPeopleAct::sitting || _act == TXPeopleAct::eating; }
    void followTrack(Path track);
    void moveOneStep();
    void stepTo(Vec2i tile);

    TXSpriteFrameAnimator& _body;
    TXSpriteFrameAnimator& _head;
    int _headId;
    int _bodyId;
    TXPeopleAct _act = TXPeopleAct::stop;
    TXPeopleAct _curMoveAct = TXPeopleAct::moving;

    Path _track;
    std::size_t _nextTrackIndex = 0;
    int _moveTweenId = 0;
    TaskId peopleMoveAlreadyThereItv = 0;
    bool _isMovingOneStep = false;

    bool tickEnabled = false;
    bool _timePaused = false;
    float _tickDuration = 0;
    double _tickedTime = 0;
};

} // namespace lk
