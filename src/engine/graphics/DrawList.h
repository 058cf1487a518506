#pragma once

#include "engine/core/Math.h"

#include <glm/common.hpp>

#include <array>
#include <limits>
#include <vector>

namespace lk {

class Texture;

/// One frame's triangles in screen pixels, back to front, in runs that share a texture and a clip. The
/// first runs may form a ground layer, which lies under all the others and changes seldom, so that a
/// back end can keep its picture apart.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };

    struct Batch {
        const Texture* texture = nullptr; ///< null for plain colour
        Rect clip;
        int firstIndex = 0;
        int indexCount = 0;
        /// The box around its triangles' corners, of those that are numbers: a corner that is not is left
        /// out, since glm::min() and glm::max() keep the box's own value where a comparison fails.
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high{std::numeric_limits<float>::lowest()};

        /// Grows the box to hold `corner`.
        void takeIn(Vec2 corner) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    };

    /// Which of a list's runs a part is taken from.
    enum class Layers { kAll, kGround, kAboveGround };

    /// Empties the list, keeping its storage.
    void begin(Vec2 screenSize, Color background);
    /// Begins the list again as the part of `whole`'s `layers` that can paint inside `area`, clipped to
    /// it: the same pixels there, from fewer triangles, and in fewer batches where what paints other
    /// pixels can be drawn in another order. Its own ground layer is empty.
    void beginPart(const DrawList& whole, const RectInt& area, Layers layers = Layers::kAll);
    /// What has been added so far is the ground layer; what is added next lies above it. Without this
    /// call the ground layer is empty.
    void endGroundLayer();

    /// `area` goes through `toScreen`; its minimum corner shows `uv`'s. What the clip hides is dropped.
    void addQuad(const Texture* texture, const Transform& toScreen, const Rect& area, const Rect& uv, Color color);
    /// A plain polygon, every corner of which can be seen from `center`.
    void addFan(const Transform& toScreen, Vec2 center, std::span<const Vec2> corners, Color color);
    /// The strip between two closed outlines of as many corners, shading from one's colour to the other's.
    void addBand(const Transform& toScreen, std::span<const Vec2> inner, Color innerColor, std::span<const Vec2> outer,
                 Color outerColor);

    void pushClip(const Rect& screenArea) { _clips.push_back(screenArea.intersection(clip())); }
    void popClip() { _clips.pop_back(); }
    const Rect& clip() const { return _clips.back(); }

    Color background() const { return _background; }
    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const int> indices() const { return _indices; }
    std::span<const Batch> batches() const { return _batches; }
    std::span<const Batch> batches(Layers layers) const;

private:
    /// A batch's triangles that reach into a part, by their first indices in `_reaching`.
    struct Group {
        int first;
        int count;
        int next; ///< the next group of the same run, or -1
    };
    /// Groups of one texture and clip that a part draws together, and where they can paint.
    struct Run {
        const Texture* texture;
        Rect clip;
        Rect reach;
        int firstGroup;
        int lastGroup;
    };

    /// The last run of `texture` and `clip`, if each run after it paints outside `reach`.
    Run* runToJoin(const Texture* texture, const Rect& clip, const Rect& reach);
    /// Adds the triangle of the vertices `a`, `b` and `c`, which must all be there already.
    void addTriangle(const Texture* texture, int a, int b, int c);

    Color _background;
    std::vector<Rect> _clips;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    /// How many of the first batches form the ground layer; none of them reaches past its end.
    std::size_t _groundBatches = 0;
    // Kept only for their storage, while a part is cut.
    std::vector<int> _reaching;
    std::vector<Group> _groups;
    std::vector<Run> _runs;
};

} // namespace lk
