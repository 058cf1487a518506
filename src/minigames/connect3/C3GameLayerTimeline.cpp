/*
 * Plays back, as a series of timed steps, an explosion that the model has already settled. The
 * chain bursts, effects burst their targets, the upgraded gem appears, the remaining gems fall
 * while new ones drop in, and the board is checked for a move. Each step schedules the next
 * through after(), and _explosion carries the result between them, so it must stay unchanged until
 * dropAndRefill() has used it. Sprites leave the map as soon as their burst is scheduled, which
 * hides them from the later steps.
 */
#include "minigames/connect3/C3GameLayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "foundation/services/SfxService.h"
#include "foundation/time/TXTimer.h"
#include "minigames/connect3/C3Defines.h"
#include "minigames/connect3/C3Gem.h"
#include "minigames/connect3/C3MatrixModel.h"
#include "minigames/connect3/C3Missile.h"
#include "minigames/connect3/Connect3NotifyConsts.h"

namespace lk {
namespace {

using namespace C3Durations;

// Fireworks rise from an arc below the board.
constexpr float kLaunchRadius = 7;
// With y pointing up, 1.4 to 1.6 pi is 252 to 288 degrees, a narrow arc around straight down.
constexpr float kFirstLaunchAngle = 1.4F * kPi;
constexpr float kLastLaunchAngle = 1.6F * kPi;
constexpr float kSlowestMissile = 30;
constexpr float kFastestMissile = 40;
constexpr Vec2 kBoardShake{0, 0.1F};
constexpr int kBoardShakeVibrato = 15;

} // namespace

void C3GameLayer::runAsyncExplode(SXExplodeVO explodeResult, const GemList& explodeGems) {
    using namespace C3Defines;
    _explosion = std::move(explodeResult);
    // The cell of the gem drawn last, kept for addUpgradedGemSpriteAnimated().
    _explodePos = getGemPos(*explodeGems.back());

    const int length = static_cast<int>(explodeGems.size());
    // A chain of 5 takes the first sound, one of 8 the fourth; the cap keeps longer chains on the
    // fourth, within the array.
    if (length >= kPraisedChain)
        SfxService::playSfx(sfxConnectedGood[std::min(length, kMostPraisedChain) - kPraisedChain]);
    float delay = 0;
    for (const GemPtr& gem : explodeGems) {
        explodeGemSprite(*gem, delay);
        delay += GEM_SPRITE_EXPLODE_INTERVAL;
    }
    // The delay is already one interval past the last gem's start. For three gems the last starts
    // at 0.14 s and ends at 0.54 s, and the effects follow at 0.61 s.
    after(delay + GEM_SPRITE_EXPLODE_ANIMATION, &C3GameLayer::executeGemEffects);
}

void C3GameLayer::after(float seconds, void (C3GameLayer::*step)()) {
    TXTimer::scheduleOnce(
        this, [this, step] { (this->*step)(); }, seconds);
}

void C3GameLayer::explodeGemSprite(const C3GemVO& gemVO, float delay) {
    // Leaving the map first means that a gem named by several effects bursts once, with the delay
    // it was given first; later calls find no sprite.
    if (C3Gem* gem = getGemSpriteByGemVO(gemVO)) {
        removeGemSpriteDict(*gem);
        gem->explodeAndRemoveSelfWithDelay(delay);
    }
}

void C3GameLayer::executeGemEffects() {
    for (const SXEffectVO& effect : _explosion.effectList)
        executeGemEffect(effect);
    // All effects start together, so the length of one covers them all. With none, the next step
    // is scheduled without a delay.
    after(_explosion.effectList.empty() ? 0 : GEM_SPRITE_EFFECT_ANIMATION, &C3GameLayer::addUpgradedGemSpriteAnimated);
}

void C3GameLayer::executeGemEffect(const SXEffectVO& effect) {
    // Redraws the source from its gem's present state, unless its sprite has already left the map
    // to burst.
    if (C3Gem* source = getGemSpriteByGemVO(*effect.source))
        source->validateSprites();

    float delay = 0;
    if (effect.type == GemEffectType::RandomBlow) {
        launchFireworks(effect.explodeList);
        delay = GEM_FIREWORKS_ANIMATION;
    } else {
        _connectEffects.castEffect(*effect.source, effect.type);
        SfxService::playSfx(C3Defines::sfxGemMatchEffect);
    }

    // The targets burst one by one, the last as the effect ends.
    const float span = GEM_SPRITE_EFFECT_ANIMATION - delay;
    // Four targets burst at 0.15, 0.3, 0.45 and 0.6 s. After fireworks only 0.2 s are left, so
    // they burst at 0.45, 0.5, 0.55 and 0.6 s. An empty list never reaches the division.
    for (const GemPtr& target : effect.explodeList) {
        delay += span / static_cast<float>(effect.explodeList.size());
        explodeGemSprite(*target, delay);
    }
}

void C3GameLayer::launchFireworks(const GemList& affectedGems) {
    SfxService::playSfx(C3Defines::sfxFireworks);
    Random& random = engine().random();
    for (const GemPtr& target : affectedGems) {
        const float angle = random.range(kFirstLaunchAngle, kLastLaunchAngle);
        createMissile4Decoration(Vec2{std::cos(angle), std::sin(angle)} * kLaunchRadius, C3Defines::getGemPos(*target));
    }
    // Fireworks that land together share one shake: a second would take the first one's swing for rest.
    killTweens(this);
    // The wait equals the head start that executeGemEffect() gives the fireworks, so the shake
    // begins just before the first target bursts.
    tween(this).wait(GEM_FIREWORKS_ANIMATION).punch(kBoardShake, DEFAULT_DURATION, kBoardShakeVibrato);
}

void C3GameLayer::createMissile4Decoration(Vec2 fromPos, Vec2 toPos) {
    add<C3Missile>(engine().random().range(kSlowestMissile, kFastestMissile)).flyFromToPos(fromPos, toPos);
}

void C3GameLayer::addUpgradedGemSpriteAnimated() {
    C3Gem& gem = putGemSpriteAndAddChild(_explosion.upgradedGem);
    // Overrides the position taken from the gem's own cell, which may already be the one it is to
    // fall to.
    gem.setPosition(_explodePos);
    gem.upgradeAppear();
    after(GEM_SPRITE_UPGRADE_ANIMATION, &C3GameLayer::dropAndRefill);
}

void C3GameLayer::dropAndRefill() {
    updateGemSpritePositionAnimated(_explosion.dropGems);
    for (const GemPtr& gem : _explosion.addGems)
        addGemSpriteAnimated(gem);
    // Falling and new gems both slide for 0.4 s, so all have reached their cells by then. Their
    // closing bounce may still run; setIsSelected() copes with that.
    after(GEM_SPRITE_ADD_ANIMATION, &C3GameLayer::validateCoincidentNoMoves);
}

void C3GameLayer::updateGemSpritePositionAnimated(const GemList& dropGems) {
    // By column, the lowest row that a fallen gem reached.
    std::map<int, int> lowestLanding;
    for (const GemPtr& gem : dropGems) {
        if (C3Gem* sprite = getGemSpriteByGemVO(*gem))
            sprite->slideToCell();
        // A new column starts from its first gem's row, and min() lowers it from there: rows 4, 2,
        // 3 give 2. A default of 0 would win over every real row.
        int& lowest = lowestLanding.try_emplace(gem->x, gem->y).first->second;
        lowest = std::min(lowest, gem->y);
    }
    for (const auto& [x, y] : lowestLanding) {
        // The gem just below takes the full knock and the next one half. A landing on row 0 asks
        // for rows -1 and -2, for which getGemByPos() must return null.
        updateGemSpritePosBounceByDrop(x, y - 1, 1);
        updateGemSpritePosBounceByDrop(x, y - 2, 0.5F);
    }
}

void C3GameLayer::updateGemSpritePositionAnimated() {
    for (const auto& [id, gem] : gemSpriteDict)
        gem->slideToCell();
}

void C3GameLayer::addGemSpriteAnimated(const GemPtr& gemVO) {
    putGemSpriteAndAddChild(gemVO).dropIn();
}

void C3GameLayer::updateGemSpritePosBounceByDrop(int hitGemX, int hitGemY, float power) {
    const GemPtr gem = C3MatrixModel::getInstance().getGemByPos(hitGemX, hitGemY);
    if (C3Gem* sprite = gem ? getGemSpriteByGemVO(*gem) : nullptr)
        sprite->knock(power);
}

void C3GameLayer::validateCoincidentNoMoves() {
    C3MatrixModel& model = C3MatrixModel::getInstance();
    // Repeats after each shuffle until a move exists. Only then does the input return, and not at
    // all once stopGame() was called.
    if (model.checkHasMove()) {
        _isUserInteractionEnabled = _canGameContinue;
        return;
    }
    model.shuffleGemMatrix();
    Connect3NotifyConsts::GAME_NO_MOVE.dispatch();
    // The shuffle changes cells in the model only, so every sprite has to slide to its new one.
    updateGemSpritePositionAnimated();
    after(GEM_SPRITE_DROP_ANIMATION, &C3GameLayer::validateCoincidentNoMoves);
}

} // namespace lk
