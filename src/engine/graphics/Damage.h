#pragma once

#include "engine/graphics/DrawList.h"

#include <vector>

namespace lk {

/// Where the picture of one frame's draw list can differ from the last one's, found by comparing the
/// two lists triangle by triangle. A triangle that was drawn last time too, from the same texture
/// contents, with the same clip and corners, and in the same order among the others that stayed, paints
/// the same pixels again. Every other triangle, gone or new, damages the blocks of the screen that it
/// can touch. Outside the damaged blocks the new list paints exactly what the last one did.
///
/// The list's ground layer is compared apart from what lies above it, so that a back end that keeps
/// the ground's picture apart knows where to paint that again too.
class Damage {
public:
    /// The side of a block, in pixels. Small, since every pixel of a damaged block is painted again, from
    /// every triangle that reaches into it; a smaller block costs only a few more areas.
    static constexpr int kBlock = 4;
    /// Each area painted again costs the driver some state changes and the renderer its triangles, about
    /// what painting this many pixels more costs; so areas that lie closer are joined.
    static constexpr int kPixelsWorthAnArea = 1024;

    /// Compares `list`, for a screen of `size` pixels, with the list of the last call, and keeps what it
    /// needs of it for the next. All is damaged the first time, after forget(), and when the size or the
    /// background colour changes.
    void compare(const DrawList& list, Vec2i size);
    /// What was drawn has been lost: the next comparison finds all damaged.
    void forget();

    /// Rectangles of whole pixels on the screen that do not overlap; none when the picture is the same.
    std::span<const RectInt> areas() const { return _areas; }
    /// Likewise, where the ground layer alone paints differently; they lie within areas().
    std::span<const RectInt> groundAreas() const { return _groundAreas; }

    /// Joins rectangles that lie close, where each one fewer is worth `spare` pixels more: two of them, with
    /// every other that their bounding box reaches into, become that box, if it holds at most `spare`
    /// pixels per rectangle saved that none of them held. Rectangles that did not overlap still do not.
    static void join(std::vector<RectInt>& rects, int spare);

private:
    /// What decides a triangle's pixels. Packed, so that two can be compared and hashed as bytes.
    struct Shape {
        std::uint32_t texture; ///< the serial, or 0 for plain colour
        std::uint32_t revision;
        Rect clip;
        std::array<DrawList::Vertex, 3> corners;

        bool operator==(const Shape& other) const;
    };

    using Blocks = std::vector<std::uint8_t>; ///< whether each is damaged, row by row

    /// A run of shapes with their hashes, which are made when first needed.
    struct Run {
        std::span<const Shape> shapes;
        std::span<const std::uint64_t> hashes;

        Run first(std::size_t count) const { return {shapes.first(count), hashes.first(count)}; }
        Run after(std::size_t count) const { return {shapes.subspan(count), hashes.subspan(count)}; }
    };

    void gather(const DrawList& list);
    /// Hashes the shapes of this frame and, where the last frame did not, of the last.
    void hash();
    /// Marks where `shapes` paint otherwise than `last` did.
    void markChanges(Run last, Run shapes, Blocks& blocks);
    /// Leaves in `_kept`, for each new shape, the old one that it repeats in the same order, or -1.
    void match(Run last, Run shapes);
    /// Leaves in `_rise` the positions in `_oldOrder` of one of its longest strictly increasing runs.
    void findLongestRise();
    void mark(const Shape& shape, Blocks& blocks) const;
    void collectAreas(Vec2i size, const Blocks& blocks, std::vector<RectInt>& areas);

    Vec2i _size{};
    Color _background;
    std::vector<Shape> _last;
    std::vector<Shape> _shapes;
    std::vector<std::uint64_t> _lastHashes; ///< empty until needed
    std::vector<std::uint64_t> _hashes;
    /// How many of the first shapes of each form the ground layer.
    std::size_t _lastGround = 0;
    std::size_t _ground = 0;

    Vec2i _blocks{};
    Blocks _isDamaged;
    Blocks _isGroundDamaged;
    std::vector<RectInt> _areas;
    std::vector<RectInt> _groundAreas;

    // Kept from frame to frame only for their storage.
    std::vector<int> _buckets; ///< of a hash table of the old shapes: the first of each chain, or -1
    std::vector<int> _chained; ///< for each old shape, the next one in its chain, or -1
    std::vector<bool> _isTaken;
    std::vector<int> _foundAt;  ///< the new shapes that found an old one
    std::vector<int> _oldOrder; ///< the old shape that each of those found
    std::vector<int> _tails;
    std::vector<int> _before;
    std::vector<int> _rise;
    std::vector<int> _kept;
    std::vector<std::size_t> _reaching; ///< the areas that end where a row of blocks begins
    std::vector<std::size_t> _reachingNext;
};

} // namespace lk
