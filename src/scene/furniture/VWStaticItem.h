#pragma once

#include "foundation/time/TXTimer.h"
#include "model/StaticItemVO.h"
#include "scene/VWWorldObj.h"

#include <deque>

namespace lk {

class VWBaiXing;
class VWCaiYao;
class VWPeople;
class VWStaticItemHighLight;

/// One piece of furniture on the floor. A chair, stove or counter can have an occupant; the player
/// works a stove or counter that has none by tapping it. In decoration mode a tap selects the piece
/// and a drag moves it, and the view may then stand where its row does not.
class VWStaticItem final : public VWWorldObj {
public:
    static VWStaticItem& create(std::shared_ptr<StaticItemVO> vo);
    explicit VWStaticItem(std::shared_ptr<StaticItemVO> vo);

    const std::shared_ptr<StaticItemVO>& vo() const { return _vo; }
    /// One of Defines::STATICITEM_TYPE_*.
    int type() const { return _type; }
    /// Turns the view and writes the facing into the row, in memory: decoration mode saves a row, or
    /// gives it back its last valid facing.
    void setDirection(TXDirection direction);

    /// The customer on a chair, the chef at a stove, the cashier at a counter; or null.
    VWPeople* sitPeople() const { return _sitPeople.get(); }
    bool isLocked() const { return sitPeople() != nullptr; }
    void hereICome(VWPeople& people);
    void peopleLeave() { _sitPeople = nullptr; }

    // Decoration mode

    /// Every piece takes taps while it can be edited; at other times only stoves and counters do.
    void setEditMode(bool isEditMode);
    bool isEditMode() const { return _isEditMode; }
    void setHightLightOn(bool isOn);
    bool isHighLightOn() const { return highlight() != nullptr; }
    void setHighLightColor(bool isGreen);
    VWStaticItemHighLight* highlight() const { return _highlight.get(); }

    // The player's own work: VWStaticItemWork.cpp

    /// The dish that the player has put on this stove; or null.
    VWCaiYao* playerHoldCai() const { return _playerHoldCai.get(); }
    /// That dish is done, and neither a chef nor a waiter is seeing to it.
    bool needDeliver() const;
    /// Lets that dish go, which frees the stove. Null if the dish has gone meanwhile.
    VWCaiYao* deliver();

    /// A customer joins the queue at this counter.
    void callPlayerJieZhang(VWBaiXing& client);
    bool hasClientForPlayerToJieZhang() const { return !jieZhangClientQueue.empty(); }
    /// The player is counting a bill here.
    bool isPlayerJieZhangLock() const { return jieZhangClient.get() != nullptr; }
    /// Gives up the queue, headed by any customer whom the player was serving.
    std::deque<Ref<VWBaiXing>> handOverJieZhangClientQueue();
    /// Ends the player's cooking or checkout here, and forgets the dish and the queue.
    void clearPlayerOptions();

    /// A waiter has been sent for the player's dish.
    bool xiaoerNoticed = false;

protected:
    void validateOrder() override;
    void onPointerClick(const PointerEvent&) override;
    void onBeginDrag(const PointerEvent&) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override;

private:
    bool isWorkplace() const;
    /// The piece's picture, for the way it faces: a stove or counter has one for each.
    void decorateView();

    void onPlayerClickMe();
    void onStoveClicked();
    void playerCook();
    void onPlayerCookFinish();
    void onCounterClicked();
    void playerJieZhang();
    void onPlayerJieZhangFinish();
    /// Fills a progress bar over the piece, then calls `onFinish`.
    void beginPlayerWork(float seconds, TXTimer::Callback onFinish);

    std::shared_ptr<StaticItemVO> _vo;
    int _type;
    SpriteNode& itemSpr;
    Ref<VWPeople> _sitPeople;

    Ref<VWStaticItemHighLight> _highlight;
    bool _isEditMode = false;

    TaskId _playerWorkTask = 0;
    Ref<VWCaiYao> _playerHoldCai;
    std::deque<Ref<VWBaiXing>> jieZhangClientQueue;
    /// Whose bill the player is counting.
    Ref<VWBaiXing> jieZhangClient;
};

} // namespace lk
