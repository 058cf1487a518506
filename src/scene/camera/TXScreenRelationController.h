#pragma once

#include "engine/world/Node.h"

namespace lk {

enum class ScreenYAlign { None, Top, Bottom, CenterY };
enum class ScreenXAlign { None, Left, Right, CenterX };
/// Which side keeps its share of the screen; with both, whichever makes the picture larger.
enum class ScreenRelation { None, KeepWidth, KeepHeight, KeepWidthAndHeight };

/// How a picture of `size` art pixels, drawn for a screen of `designScreen`, is to fit the real one.
struct ScreenFit {
    ScreenRelation relation = ScreenRelation::None;
    ScreenXAlign alignX = ScreenXAlign::None;
    ScreenYAlign alignY = ScreenYAlign::None;
    Vec2 size{640, 266};
    Vec2 designScreen{640, 1136};
    /// A screen wider than this counts as this wide, except for KeepWidthAndHeight.
    float maxRatio = 0.5625F;
};

/// A node that scales and places itself in its first frame, so that the picture centred on it fits the
/// screen, and again whenever the window takes another size. It is for backdrops under a camera that
/// is at the origin and has the size below.
class TXScreenRelationController : public Node {
public:
    static constexpr float IMG_PX_PER_METER = 100;
    static constexpr float cameraOrthographicSize = 5;

    explicit TXScreenRelationController(const ScreenFit& fit);

    void validateImmediately();
    /// Fits again in the next frame.
    void needValidate() { _needValidate = true; }

protected:
    void update() override;

private:
    ScreenFit _fit;
    bool _needValidate = true;
    /// The screen of the last fit.
    Vec2 _fittedTo{};
};

} // namespace lk
