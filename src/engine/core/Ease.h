#pragma once

namespace lk {

enum class Ease { Linear, QuadOut, SineIn, SineOut, SineInOut, BackIn, BackOut, BackInOut, BounceOut };

inline constexpr Ease kDefaultEase = Ease::QuadOut;

/// The curve at `t` from 0 to 1. It ends at 1; the back eases leave that range on the way.
float eased(Ease ease, float t);

} // namespace lk
