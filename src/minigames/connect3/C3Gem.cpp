/*
 * Draws a gem as a base picture with an optional mark for its type, and animates it from its
 * appearance to its burst. Movement and scaling have a tween id each, so a new animation replaces
 * the last of its own kind and leaves the other running. The slides read their target from _gemVO,
 * so initWithGemVO() must come first and the model must have moved the gem before its sprite is
 * told to follow. Once the burst is scheduled, the sprite stops trembling and later destroys
 * itself.
 */
#include "minigames/connect3/C3Gem.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "foundation/services/SfxService.h"
#include "foundation/time/IdService.h"
#include "minigames/connect3/C3Defines.h"
#include "minigames/connect3/C3GameLayer.h"
#include "minigames/connect3/Connect3NotifyConsts.h"

namespace lk {
namespace {

using namespace C3Durations;

constexpr Vec2 SizeQ2{1.1F, 0.9F};
constexpr Vec2 SizeNormal{1, 1};
constexpr float kSelectedScale = 1.2F;
constexpr float kSelectSeconds = 0.1F;
constexpr float kUpgradeScale = 3;
constexpr float kBurstScale = 1.5F;
constexpr Color kDimmed{0.5F, 0.5F, 0.5F, 1};

constexpr float kDropInHeight = 3;
constexpr float kKnockDepth = 0.1F;
constexpr float kKnockSeconds = 0.2F;

// A chain trembles a step more with each gem beyond the calm length.
constexpr int kCalmChain = 4;
constexpr int kMostShakeSteps = 6;
constexpr float kShakeStep = 0.01F;
constexpr float kShakeRate = 800;

} // namespace

C3Gem::C3Gem(const C3GameLayer& layer)
    : _layer(layer), baseSpr(add<SpriteNode>(nullptr, C3Defines::kGemOrder)),
      typeSpr(add<SpriteNode>(nullptr, C3Defines::kMarkOrder)), _moveTweenId(IdService::GetNextTweenId()),
      _scaleTweenId(IdService::GetNextTweenId()) {
    enableUpdate();
}

void C3Gem::initWithGemVO(GemPtr vo) {
    _gemVO = std::move(vo);
    validateSprites();
    // Comes last, so that listeners receive a gem whose data and pictures are set.
    if (_gemVO->carriesItem())
        Connect3NotifyConsts::ITEM_SPAWNED.dispatch(*this);
}

void C3Gem::validateSprites() {
    baseSpr.sprite = C3Defines::sprite(_gemVO->imageFile());
    typeSpr.sprite = _gemVO->isSpecial() ? C3Defines::sprite(_gemVO->gemTypeFrameName()) : nullptr;
}

void C3Gem::setIsSelected(bool isSelected) {
    _isSelected = isSelected;
    // The player may be quicker than the bounce of the last fall.
    Tween& scaling = restart(_scaleTweenId);
    // Deselecting needs the restart as well: a growth still running would overwrite the normal
    // size set below.
    if (isSelected)
        scaling.scaleTo(kSelectedScale, kSelectSeconds);
    else
        setScale(SizeNormal);
}

void C3Gem::setIsHighLight(bool isHighLight) {
    baseSpr.tint = isHighLight ? Color{} : kDimmed;
}

void C3Gem::upgradeAppear() {
    setScale(kUpgradeScale);
    restart(_scaleTweenId).scaleTo(SizeNormal, GEM_BOUNCE_ANIMATION, Ease::BackOut);
}

void C3Gem::slideToCell() {
    restart(_moveTweenId).moveTo(C3Defines::getGemPos(*_gemVO), GEM_SPRITE_DROP_ANIMATION, Ease::SineInOut);
    // The wait is as long as the slide, so the gem squashes on landing.
    bounceOnce(GEM_SPRITE_DROP_ANIMATION);
}

void C3Gem::dropIn() {
    const Vec2 cell = C3Defines::getGemPos(*_gemVO);
    setPosition(cell + Vec2{0, kDropInHeight});
    restart(_moveTweenId).moveTo(cell, GEM_SPRITE_ADD_ANIMATION, Ease::SineInOut);
    // Half the time of the fall: 0.2 s in, the gem is fully opaque and starts to squash while
    // still moving.
    bounceOnce(GEM_SPRITE_ADD_ANIMATION / 2);
    // A tall screen shows the empty air in which it starts.
    setAlpha(0);
    // Has no id of its own, so restarting the movement or the scaling cannot leave the gem half
    // transparent.
    tween(this).fadeTo(1, GEM_SPRITE_ADD_ANIMATION / 2);
}

void C3Gem::knock(float power) {
    const Vec2 cell = C3Defines::getGemPos(*_gemVO);
    // Waits out the fall, so the gem gives way as the one above lands. Power 1 pushes it down 0.1
    // and returns it in 0.2 s, power 0.5 pushes it 0.05 and returns it in 0.1 s. This replaces a
    // slide still running, so it suits only gems that are not falling themselves.
    restart(_moveTweenId)
        .wait(GEM_SPRITE_DROP_ANIMATION)
        .moveTo(cell - Vec2{0, kKnockDepth * power}, kKnockSeconds, Ease::SineOut)
        .moveTo(cell, kKnockSeconds * power, Ease::SineOut);
    bounceOnce(GEM_SPRITE_DROP_ANIMATION);
}

void C3Gem::explodeAndRemoveSelfWithDelay(float delay) {
    // Ends slides, bounces and fades, so that none of them competes with the burst; the gem goes
    // off where it stands.
    killTweens(this);
    _isDelayRemovePhrase = true;
    tween(this)
        .wait(delay)
        .then([this] { burst(); })
        .scaleTo(kBurstScale, GEM_SPRITE_EXPLODE_ANIMATION, Ease::BackOut)
        .then([this] { destroy(); });
    // The pictures finish fading 0.01 s before the gem finishes growing, so nothing visible is
    // left when it is destroyed.
    for (SpriteNode* picture : {&baseSpr, &typeSpr})
        tween(picture).wait(delay).fadeTo(0, GEM_SPRITE_EXPLODE_ANIMATION - 0.01F);
    // Sent at once, not after the delay: the item counts as picked while its gem still waits to
    // burst.
    if (_gemVO->carriesItem())
        Connect3NotifyConsts::ITEM_PICKED.dispatch();
}

void C3Gem::update() {
    if (_isDelayRemovePhrase)
        return;
    if (!_isSelected) {
        // Brings the picture back to rest after a tremble, which may have stopped at any height.
        baseSpr.setY(0);
    } else if (const int excess = _layer.getNumSelectedGems() - kCalmChain; excess >= 0) {
        _shakeClock += engine().deltaTime();
        // A chain of 4 gives 0 and so no visible movement, one of 7 gives 0.03, and from 10 gems
        // on it stays at 0.06.
        const float amplitude = static_cast<float>(std::min(excess, kMostShakeSteps)) * kShakeStep;
        baseSpr.setY(std::sin(_shakeClock * kShakeRate) * amplitude);
    }
}

void C3Gem::bounceOnce(float delay) {
    // Replaces the appearance or a bounce still running: while it waits, the gem settles back to
    // its own size from wherever that one left it.
    restart(_scaleTweenId)
        .scaleTo(SizeNormal, delay)
        .scaleTo(SizeQ2, GEM_BOUNCE_ANIMATION, Ease::BackOut)
        .scaleTo(SizeNormal, GEM_BOUNCE_ANIMATION, Ease::BackOut);
}

// Ends the tween that holds this id before starting another, so two never drive the same property.
// The caller adds the steps to the one returned.
Tween& C3Gem::restart(int tweenId) {
    killTween(tweenId);
    return tween(this).id(tweenId);
}

void C3Gem::burst() {
    SfxService::playSfx(C3Defines::sfxConnected);
    // A child of the gem, so it also takes on the gem's growth: 1.1 times 1.5 makes 1.65 at the
    // end.
    auto& sparkles = add<SpriteNode>(C3Defines::sprite("sparkles"), C3Defines::kEffectOrder);
    sparkles.setScale(0.3F);
    tween(&sparkles).scaleTo(1.1F, GEM_SPRITE_EXPLODE_ANIMATION);
    tween(&sparkles).fadeTo(0, GEM_SPRITE_EXPLODE_ANIMATION, Ease::SineIn);
}

} // namespace lk
