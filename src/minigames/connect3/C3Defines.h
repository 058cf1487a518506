#pragma once

#include "minigames/connect3/C3GemVO.h"
#include "minigames/frame/MinigameView.h"

#include <array>

namespace lk {

/// In seconds.
namespace C3Durations {
inline constexpr float DEFAULT_DURATION = 0.4F;
inline constexpr float GEM_SPRITE_ADD_ANIMATION = 0.4F;
inline constexpr float GEM_SPRITE_UPGRADE_ANIMATION = 0.2F;
inline constexpr float GEM_SPRITE_EXPLODE_INTERVAL = 0.07F;
inline constexpr float GEM_SPRITE_EXPLODE_ANIMATION = 0.4F;
inline constexpr float GEM_SPRITE_DROP_ANIMATION = 0.4F;
inline constexpr float GEM_SPRITE_EFFECT_ANIMATION = 0.6F;
inline constexpr float GEM_FIREWORKS_ANIMATION = 0.4F;
inline constexpr float GEM_BOUNCE_ANIMATION = 0.3F;
} // namespace C3Durations

/// The match-3's sounds and pictures, and where things lie on its board.
namespace C3Defines {

/// A rising scale, one note for each gem that joins the chain.
inline constexpr std::array sfxGemTouchArr{"连接音效1", "连接音效2", "连接音效3", "连接音效4", "连接音效5"};
/// For chains of kPraisedChain gems and longer.
inline constexpr std::array sfxConnectedGood{"消除音效5", "消除音效6", "消除音效7", "消除音效8"};
inline constexpr auto sfxConnected = "gem_connected";
inline constexpr auto sfxGemMatchEffect = "gem_effect";
inline constexpr auto sfxFireworks = "gem_yunshi";

/// Praise grows with the chain between these lengths.
inline constexpr int kPraisedChain = 5;
inline constexpr int kMostPraisedChain = 8;

inline constexpr auto connect3SpriteAtlas = "connect3";

/// Sorting orders, from the back.
enum Order { kStripOrder, kBoardOrder, kGemOrder, kLineOrder, kMarkOrder, kEffectOrder };

inline const Sprite* sprite(std::string_view name) {
    return MinigameView::sprite(connect3SpriteAtlas, name);
}

/// The corner of the board and the pitch of its cells, in the layer's space, in which the board is centred.
inline constexpr float gemMatrixBeginX = -3;
inline constexpr float gemMatrixBeginY = -3.5F;
inline constexpr float gemMatrixMarginX = 1;
inline constexpr float gemMatrixMarginY = 1;

/// The middle of a cell in the layer's space.
inline Vec2 getGemPos(int x, int y) {
    return {gemMatrixBeginX + (static_cast<float>(x) + 0.5F) * gemMatrixMarginX,
            gemMatrixBeginY + (static_cast<float>(y) + 0.5F) * gemMatrixMarginY};
}

inline Vec2 getGemPos(const C3GemVO& gem) {
    return getGemPos(gem.x, gem.y);
}

} // namespace C3Defines
} // namespace lk
