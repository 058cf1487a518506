/*
 * Runs the card game from the deal to the result window. Closing the welcome window starts the
 * preview, whose ticks lead to gameFormalStart(), where the clock starts and the cards turn over
 * and begin to take taps. From then on the cards report through FLIPED_TRY, and tryFlipCard()
 * pairs them in the order in which they finish turning. The last pair or the end of the time
 * settles the play, which calls gameStop() and then opens the result window.
 */
#include "minigames/fanfanle/UIFanFanLeMain.h"

#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "minigames/fanfanle/FFDeal.h"
#include "minigames/fanfanle/FFPanels.h"
#include "minigames/fanfanle/FanFanLeMainController.h"
#include "minigames/fanfanle/FanFanLeNotifyConst.h"

namespace lk {

void UIFFTop::init(int pairCount) {
    _titleTf->setText(localized("ffl_title"));
    _descTf->setText(localized("ffl_desc"));
    _progressBar->setMax(pairCount);
    showPairs(0);
    _timeTf->setText(MinigameCountdown::format(0));
    // Hidden until the preview pops it up.
    _timeTf->setScale(0);
}

void UIFFTop::showPairs(int matchedCount) {
    _progressBar->setValue(matchedCount);
}

void UIFFTop::showTimeWithAnim(int seconds) {
    _timeTf->setText(MinigameCountdown::format(seconds));
    popAndShrink(*_timeTf);
}

void UIFanFanLeMain::init() {
    // First, so that the player can still leave should the deal fail.
    initFrame();
    prepareGame();
    FanFanLeNotifyConst::FLIPED_TRY.addListener(this, &UIFanFanLeMain::tryFlipCard);
    UIFFWelcomePanel::create(this, [this] { gameStart(); });
}

void UIFanFanLeMain::prepareGame() {
    _top->init(MAX_CARDS);
    // Ten pairs fill the twenty slots, so the deal has to yield an id for each slot.
    const std::vector<int> ids = dealPairs(sheets().equipmentList, MAX_CARDS);
    for (int i = 0; i < UIFFSlots::kCount; ++i) {
        _slots->cards()[i]->init();
        _slots->cards()[i]->setCard(ids[i]);
    }
}

void UIFanFanLeMain::gameStart() {
    _scheduleItvReadySeconds = TXTimer::schedule(
        this, [this] { onReadyTick(); }, 1, _scheduleItvReadySeconds);
    // Shows 5 at once; the ticks then show 4, 3, 2, 1 and 0, and the game proper starts on the
    // fifth.
    _top->showTimeWithAnim(_readyTick);
}

void UIFanFanLeMain::onReadyTick() {
    if (--_readyTick == 0) {
        gameFormalStart();
        TXTimer::unschedule(_scheduleItvReadySeconds);
    }
    _top->showTimeWithAnim(_readyTick);
}

void UIFanFanLeMain::gameFormalStart() {
    startCountdown(FanFanLeMainController::current()->timeSeconds(), _top->timeTf());
    for (const auto& card : _slots->cards())
        card->gameStart();
    SfxService::playSfx(SfxService::SFX_START);
}

void UIFanFanLeMain::tryFlipCard(UIFFCardLi& card) {
    if (!_tryingCard1) {
        // The second card cannot be this one again, since a face-up card ignores taps.
        _tryingCard1 = &card;
        return;
    }
    // Emptied before the comparison, so the next card to turn up starts a new pair whatever the
    // outcome.
    UIFFCardLi& first = *std::exchange(_tryingCard1, nullptr);
    if (first.cardId() == card.cardId()) {
        first.disappear();
        card.disappear();
        onPairFound();
    } else {
        first.flipBack();
        card.flipBack();
        SfxService::playSfx(SfxService::SFX_WRONG);
    }
}

void UIFanFanLeMain::onPairFound() {
    _top->showPairs(++_matchedCount);
    // The tenth pair plays no sound here, because the result window brings its own jingle.
    if (_matchedCount == MAX_CARDS)
        showWinPanel();
    else
        SfxService::playSfx(SfxService::SFX_CORRECT);
}

void UIFanFanLeMain::gameStop() {
    TimedMinigameHud::gameStop();
    // The play can be settled during the preview, by quitting or paying, and the cards must not
    // start after that.
    TXTimer::unschedule(_scheduleItvReadySeconds);
    // A card that is still turning comes too late.
    FanFanLeNotifyConst::FLIPED_TRY.removeListener(this);
}

void UIFanFanLeMain::openResultPanel(bool isWinner, int secondsUsed) {
    UIFFResultPanel::create(isWinner, secondsUsed);
}

} // namespace lk
