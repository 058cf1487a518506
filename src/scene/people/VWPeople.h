#pragma once

#include "foundation/loaders/PeopleAct.h"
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

    PeopleAct act() const { return _act; }
    virtual std::string getPeopleName() const { return {}; }

    /// Freezes the walk, the animation and the tick.
    void setTimePaused(bool isPaused);

protected:
    VWPeople(int headId, int bodyId, TXDirection direction, Vec2i tile);

    void setDirAct(TXDirection direction, PeopleAct act);
    void setAct(PeopleAct act) { setDirAct(_direction, act); }
    TXDirection calcDirectionFaceTo(Vec2i tile) const;
    /// The act shown on the walks from now on.
    void setMoveAct(PeopleAct act) { _curMoveAct = act; }

    void headChat(std::string text, bool isKeep = false);
    void hideChat();
    void showEmoji(const char* frameName, bool isKeep = false);

    /// Starts the tick, at the pace of this moment.
    virtual void startDrive();
    virtual void stopDrive() { _tickEnabled = false; }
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
    bool isSeated() const { return _act == PeopleAct::sitting || _act == PeopleAct::eating; }
    void followTrack(Path track);
    void moveOneStep();
    void stepTo(Vec2i tile);

    TXSpriteFrameAnimator& _body;
    TXSpriteFrameAnimator& _head;
    int _headId;
    int _bodyId;
    PeopleAct _act = PeopleAct::stop;
    PeopleAct _curMoveAct = PeopleAct::moving;

    Path _track;
    std::size_t _nextTrackIndex = 0;
    int _moveTweenId = 0;
    TaskId _alreadyThereTask = 0;
    bool _isMovingOneStep = false;

    bool _tickEnabled = false;
    bool _timePaused = false;
    float _tickDuration = 0;
    double _tickedTime = 0;
};

} // namespace lk
