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
        void takeIn(Vec2 corner) { takeIn(corner, corner); }
        /// Grows the box to hold the box from `boxLow` to `boxHigh`, as if each of its corners.
        void takeIn(Vec2 boxLow, Vec2 boxHigh) {
            low = glm::min(low, boxLow);
            high = glm::max(high, boxHigh);
        }
    };

    /// Which of a list's runs a part is taken from.
    enum class Layers { kAll, kGround, kAboveGround };
    /// How a part keeps its triangles inside its areas.
    enum class Cut {
        /// Each triangle is cut to each area that it reaches and to its clip, so that the part needs no
        /// clip of its own and a run of one texture is one batch, whatever areas it paints in. A
        /// rectangle square on the screen, as a quad of a sprite, a widget or a glyph is, stays a pair of
        /// triangles in the same order.
        kClipped,
        /// Triangles are kept whole, and each batch is clipped to its area: for a renderer that fills a
        /// rectangle by rules of its own, by which a cut one would not show the same texels.
        kScissored,
    };

    /// Empties the list, keeping its storage.
    void begin(Vec2 screenSize, Color background);
    /// Begins the list again as the part of `whole`'s `layers` that can paint inside `areas`, which must
    /// not overlap: the same pixels there, and nothing outside them, from fewer triangles, and in fewer
    /// batches where what paints other pixels can be drawn in another order. Its own ground layer is
    /// empty.
    void beginPart(const DrawList& whole, std::span<const RectInt> areas, Layers layers = Layers::kAll,
                   Cut cut = Cut::kClipped);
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
    /// What a batch paints inside one area of a part: its vertices in `_vertices`, three a triangle.
    struct Group {
        int first;
        int count;
        std::size_t area;
        Vec2 low; ///< of the box around its corners
        Vec2 high;
        Rect reach; ///< where in the area it can paint
        int next;   ///< the next group of the same run, or -1
    };
    /// Groups of one texture and clip that a part draws together.
    struct Run {
        const Texture* texture;
        Rect clip;
        Rect reach; ///< around all of its groups' reaches, whatever their areas
        int firstGroup;
        int lastGroup;
    };

    using Quad = std::array<Vertex, 4>;

    /// Adds the group of what `batch` of `whole` paints inside `clip`, its clip within the `area`th of
    /// the part's areas.
    void addGroup(const DrawList& whole, const Batch& batch, const Rect& clip, std::size_t area, Cut cut);
    /// The last run of `group`'s texture and clip, if each run after it paints other pixels.
    Run* runToJoin(const Texture* texture, const Rect& clip, const Group& group);
    /// Whether something of `run` can paint where `group` can.
    bool meets(const Run& run, const Group& group) const;
    /// Adds what of `quad`, the triangles of its corners 0, 1, 2 and 0, 2, 3, lies inside `clip`: where it
    /// reaches across an edge of the clip, the same two triangles of the rectangle cut to it. False, and
    /// nothing added, where it does so and is no rectangle square on the screen.
    bool addQuadPart(const Quad& quad, const Rect& clip);
    /// Adds what of `triangle` lies inside `clip`, as triangles in a fan.
    void addCutTriangle(const std::array<Vertex, 3>& triangle, const Rect& clip);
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
    std::vector<Group> _groups;
    std::vector<Run> _runs;
};

} // namespace lk
