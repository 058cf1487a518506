/*
 * Counts hits against the desired number and drives the holes through one play. No mole moves
 * until the welcome panel calls back; gameStart then starts the countdown and gives the holes
 * their delays. Each hole reports a hit through HIT_MOLE, and the hit that reaches the number
 * opens the win panel. gameStop stops the holes.
 */
#include "minigames/killmole/UIKillMoleMain.h"

#include "foundation/config/TXLanguageService.h"
#include "foundation/utils/TXListHelper.h"
#include "minigames/killmole/KMPanels.h"
#include "minigames/killmole/KillMoleMainController.h"
#include "minigames/killmole/KillMoleNotifyConst.h"

namespace lk {

void UIKMTop::init(int desiredCount) {
    _titleTf->setText(localized("killmole_title"));
    _descTf->setText(localized("killmole_当鼹鼠冒头捣蛋时敲打它们"));
    _timeTf->setText(MinigameCountdown::format(0));
    _progressBar->setMax(desiredCount);
    showHits(0);
}

void UIKMTop::showHits(int hitCount) {
    _progressBar->setValue(hitCount);
    _numTf->setText(std::to_string(hitCount));
}

void UIKillMoleMain::init() {
    initFrame();
    _top->init(KillMoleMainController::current()->desiredCount());
    KillMoleNotifyConst::HIT_MOLE.addListener(this, &UIKillMoleMain::onMoleHit);
    for (const auto& hole : _moleSlot->holes())
        hole->init();
    UIKMWelcomePanel::create(this, [this] { gameStart(); });
}

void UIKillMoleMain::gameStart() {
    startCountdown(KillMoleMainController::current()->timeSeconds(), _top->timeTf());
    // Shuffling hands each hole a different whole second from 1 to 8, so the first moles come up
    // one a second in random order; the list needs one entry per hole.
    std::array<float, UImoles::kCount> delays{1, 2, 3, 4, 5, 6, 7, 8};
    TXListHelper::shuffle(delays);
    for (int i = 0; i < UImoles::kCount; ++i)
        _moleSlot->holes()[i]->beginWithDelay(delays.at(i));
}

void UIKillMoleMain::onMoleHit() {
    _top->showHits(++_hitCount);
    if (_hitCount >= KillMoleMainController::current()->desiredCount())
        showWinPanel();
}

void UIKillMoleMain::gameStop() {
    TimedMinigameHud::gameStop();
    for (const auto& hole : _moleSlot->holes())
        hole->stop();
}

void UIKillMoleMain::openResultPanel(bool isWinner, int secondsUsed) {
    UIKMResultPanel::create(isWinner, _hitCount, secondsUsed);
}

} // namespace lk
