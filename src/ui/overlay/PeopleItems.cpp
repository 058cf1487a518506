/*
 * Runs the bubbles and bars that hang over a person's head. Setting a text or an icon may schedule
 * a removal, which does not dispose the item itself but dispatches a hide signal for the person,
 * on which the scene overlay drops it. The patience bar has no such timer: it reads its customer
 * afresh every frame and redraws only on a change.
 */
#include "ui/overlay/PeopleItems.h"

#include "engine/core/Engine.h"
#include "foundation/GameFacade.h"
#include "foundation/time/TXTimer.h"
#include "model/MissionModel.h"
#include "scene/people/VWBaiXing.h"
#include "scene/people/VWMissionNpc.h"

namespace lk {
namespace {

constexpr float kPatienceTweenSeconds = 0.2F;
constexpr double kCalmPercent = 50;
constexpr double kRestlessPercent = 25;

/// A removal belongs to what was shown when it was scheduled: showing something else in the same item
/// replaces it, and something kept cancels it.
void scheduleRemoval(const Object& item, TaskId& removal, double duration, TXTimer::Callback remove) {
    if (duration > 0) {
        // A bubble shown again after 1.5 of its 2 seconds thus lasts 3.5 in all.
        removal = TXTimer::scheduleOnce(&item, std::move(remove), duration, removal);
    } else {
        TXTimer::unschedule(removal);
        removal = 0;
    }
}

} // namespace

void UIHeadChat::setText(std::string_view text, double duration) {
    _tf->setText(text);
    scheduleRemoval(*this, _removal, duration, [this] { notifyRemoveSelf(); });
}

void UIHeadChat::notifyRemoveSelf() {
    // The person may be gone when the task fires. There is then nobody to name in the signal, and
    // the helper disposes the item by itself.
    if (VWPeople* people = _helper.followPeople())
        GameFacade::nPeopleHeadchatHide.dispatch(*people);
}

void UIEmoji::setIcon(std::string_view url, double duration) {
    _icon->setUrl(url);
    scheduleRemoval(*this, _removal, duration, [this] { notifyRemoveSelf(); });
}

void UIEmoji::notifyRemoveSelf() {
    if (VWPeople* people = _helper.followPeople())
        GameFacade::nPeopleEmojiHide.dispatch(*people);
}

void UIMissionBubble::init(VWMissionNpc& npc) {
    _npc = &npc;
    _helper.follow(npc);
    onClick(this, &UIMissionBubble::talk);
}

void UIMissionBubble::talk() {
    const TXCsvMission& mission = _npc->csvMission();
    _npc->onMissionClicked();
    GameFacade::mMission->playerClickOnMission(mission);
}

void UINaiXinBar::onConstruct() {
    everyFrame([this] {
        if (_customer)
            setBar(_customer->getNaixinPercent100());
    });
}

void UINaiXinBar::followPeople(VWBaiXing& customer) {
    _customer = &customer;
    _helper.follow(customer);
    setBar(customer.getNaixinPercent100());
}

void UINaiXinBar::setBar(double percent) {
    if (percent == _percent)
        return;
    // The mark of -1 makes the first value jump into place; later ones glide there.
    if (_percent < 0)
        setValue(percent);
    else
        tweenValue(percent, kPatienceTweenSeconds);
    // The clamp keeps a negative percent from passing for the unset mark.
    _percent = std::max(percent, 0.0);
    // Both bounds are strict: exactly 50 is already restless, and exactly 25 already angry.
    _mood->setSelectedPage(percent > kCalmPercent ? "calm" : percent > kRestlessPercent ? "restless" : "angry");
}

} // namespace lk
