/*
 * Runs the match-3's HUD, which reacts to signals and does not call the board. The top bar takes
 * its fixed content from the controller once, then follows the chain length and the explosion
 * count. The HUD itself shows praise pictures that remove themselves.
 */
#include "minigames/connect3/UIConnect3.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/gui/Root.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "minigames/connect3/C3Defines.h"
#include "minigames/connect3/C3MatrixModel.h"
#include "minigames/connect3/C3Panels.h"
#include "minigames/connect3/Connect3MainController.h"
#include "minigames/connect3/Connect3NotifyConsts.h"

namespace lk {
namespace {
/// As a share of the root's size.
constexpr Vec2 kPraisePlace{0.5F, 0.2F};
constexpr float kPraiseScale = 1.5F;
} // namespace

void UIC3Top::init() {
    const Connect3MainController& game = *Connect3MainController::current();
    _titleTf->setText(localized("connect3_title"));
    _descTf->setText(localized("connect3_desc"));
    _timeBar->setMax(game.desiredCount());
    _timeBar->setValue(0);
    _targetIcon->setUrl(game.targetIconUrl());
    _itemTf->setText(sheets().itemDic[game.targetItemId()].name);
    _connectNumTf->setVisible(false);
    Connect3NotifyConsts::SHOW_TOUCHING_NUM.addListener(this, &UIC3Top::onShowTouchingNum);
    Connect3NotifyConsts::EXPLODE_COUNT_CHANGED.addListener(this, &UIC3Top::onExplodeCountChanged);
}

void UIC3Top::onShowTouchingNum(int num) {
    // Stores the new length and compares it with the old one, so a repeated signal does not
    // restart the pop. The first 0 is ignored too, as the number starts out hidden.
    if (std::exchange(_touchingNum, num) == num)
        return;
    _connectNumTf->setVisible(num > 0);
    if (num > 0) {
        _connectNumTf->setText(std::to_string(num));
        popAndShrink(*_connectNumTf);
    }
}

void UIC3Top::onExplodeCountChanged() {
    // The signal carries no value, so the total is read from the model, which updates it before
    // dispatching.
    _timeBar->tweenValue(C3MatrixModel::getInstance().explodeGemCount(), C3Durations::DEFAULT_DURATION);
}

void UIConnect3::init() {
    initFrame();
    _top->init();
    Connect3NotifyConsts::SHOW_GOOD_ANIM.addListener(this, &UIConnect3::onShowGoodAnim);
    // Opened last, when both listeners are in place; closing this panel is what starts the game.
    UIC3WelcomePanel::create();
}

void UIConnect3::onShowGoodAnim(int num) {
    if (num < C3Defines::kPraisedChain)
        return;
    auto& praise = gui::make<gui::Loader>();
    praise.setName("praise");
    // Chains beyond the longest praised length share that length's picture.
    praise.setUrl("ui://connect3pack/goodText" + std::to_string(std::min(num, C3Defines::kMostPraisedChain)));
    praise.sizeToPicture();
    praise.setPivot({0.5F, 0.5F}, true);
    praise.setTouchable(false);
    addChild(praise);
    praise.setPosition(engine().ui().size() * kPraisePlace);
    praise.setScale(kPraiseScale);
    // The picture shrinks from 1.5 to 1, dipping slightly below 1 on the way because of the
    // easing. Each praise disposes of itself, so two in quick succession do not disturb each
    // other.
    tween(&praise).scaleTo(1, C3Durations::DEFAULT_DURATION, Ease::BackOut).then([&praise] { praise.dispose(); });
}

} // namespace lk
