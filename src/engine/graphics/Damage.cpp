#include "engine/graphics/Damage.h"

#include "engine/graphics/Texture.h"

#include <glm/common.hpp>

#include <bit>
#include <cstring>
#include <utility>

namespace lk {
namespace {

std::uint64_t hashOf(const void* bytes, std::size_t size) {
    std::uint64_t hash = 0x9E3779B97F4A7C15;
    const auto* words = static_cast<const unsigned char*>(bytes);
    const auto mix = [&](std::uint64_t word) {
        hash = (hash ^ word) * 0xFF51AFD7ED558CCD;
        hash ^= hash >> 32;
    };
    // Eight bytes at a time, as each step waits for the one before; then the last four, if any.
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, words + at, sizeof word);
        mix(word);
    }
    if (at < size) {
        std::uint32_t word;
        std::memcpy(&word, words + at, sizeof word);
        mix(word);
    }
    return hash;
}

long pixelsOf(const RectInt& rect) {
    return static_cast<long>(rect.width) * rect.height;
}

} // namespace

static_assert(sizeof(DrawList::Vertex) == 20, "a vertex must have no padding to be compared as bytes");

bool Damage::Shape::operator==(const Shape& other) const {
    // Bit for bit: a corner at -0 rather than 0 only costs a block drawn again.
    using Bits = std::array<std::uint32_t, sizeof(Shape) / sizeof(std::uint32_t)>;
    return std::bit_cast<Bits>(*this) == std::bit_cast<Bits>(other);
}

void Damage::compare(const DrawList& list, Vec2i size) {
    static_assert(sizeof(Shape) == 8 + sizeof(Rect) + 3 * sizeof(DrawList::Vertex));
    gather(list);
    _blocks = (size + kBlock - 1) / kBlock;
    const std::size_t blockCount = static_cast<std::size_t>(_blocks.x) * _blocks.y;

    const bool isSameScreen = size == _size && list.background() == _background;
    if (!isSameScreen) {
        _isDamaged.assign(blockCount, true);
        _isGroundDamaged.assign(blockCount, true);
    } else {
        _isDamaged.assign(blockCount, false);
        _isGroundDamaged.assign(blockCount, false);
        // The ground and what lies above it are compared apart: where neither changed, the ground's
        // picture is the same and the same triangles are drawn over it in the same order.
        if (_ground != _lastGround || !std::ranges::equal(_shapes, _last)) {
            hash();
            const Run last{_last, _lastHashes};
            const Run shapes{_shapes, _hashes};
            markChanges(last.first(_lastGround), shapes.first(_ground), _isGroundDamaged);
            markChanges(last.after(_lastGround), shapes.after(_ground), _isDamaged);
            for (std::size_t i = 0; i < blockCount; ++i)
                _isDamaged[i] |= _isGroundDamaged[i];
        }
    }
    collectAreas(size, _isDamaged, _areas);
    collectAreas(size, _isGroundDamaged, _groundAreas);
    join(_areas, kPixelsWorthAnArea);

    _size = size;
    _background = list.background();
    std::swap(_last, _shapes);
    std::swap(_lastHashes, _hashes);
    _hashes.clear();
    _lastGround = _ground;
}

void Damage::forget() {
    _size = {};
    _last.clear();
    _lastHashes.clear();
    _lastGround = 0;
}

void Damage::markChanges(Run last, Run shapes, Blocks& blocks) {
    if (std::ranges::equal(shapes.shapes, last.shapes))
        return;
    match(last, shapes);
    _isTaken.assign(last.shapes.size(), false);
    for (std::size_t i = 0; i < shapes.shapes.size(); ++i) {
        if (_kept[i] < 0)
            mark(shapes.shapes[i], blocks);
        else
            _isTaken[_kept[i]] = true;
    }
    for (std::size_t i = 0; i < last.shapes.size(); ++i)
        if (!_isTaken[i])
            mark(last.shapes[i], blocks);
}

void Damage::gather(const DrawList& list) {
    _shapes.clear();
    const auto vertices = list.vertices();
    _ground = 0;
    for (const DrawList::Batch& batch : list.batches(DrawList::Layers::kGround))
        _ground += static_cast<std::size_t>(batch.indexCount) / 3;
    for (const DrawList::Batch& batch : list.batches()) {
        const Shape base{.texture = batch.texture ? batch.texture->serial() : 0,
                         .revision = batch.texture ? batch.texture->revision() : 0,
                         .clip = batch.clip,
                         .corners = {}};
        const auto indices = list.indices().subspan(batch.firstIndex, batch.indexCount);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            Shape& shape = _shapes.emplace_back(base);
            for (int corner = 0; corner < 3; ++corner)
                shape.corners[corner] = vertices[indices[i + corner]];
        }
    }
}

void Damage::hash() {
    const auto hashAll = [](std::span<const Shape> shapes, std::vector<std::uint64_t>& hashes) {
        hashes.resize(shapes.size());
        std::ranges::transform(shapes, hashes.begin(), [](const Shape& shape) { return hashOf(&shape, sizeof shape); });
    };
    // Hashed only now, as most frames of a still picture end at comparing the bytes; this frame's
    // hashes then serve the next one too.
    if (_lastHashes.size() != _last.size())
        hashAll(_last, _lastHashes);
    hashAll(_shapes, _hashes);
}

void Damage::match(Run last, Run shapes) {
    // The old shapes in a hash table, each chain in their order, so that repeats pair off in order.
    const std::size_t bucketCount = std::bit_ceil(2 * last.shapes.size() + 1);
    const std::uint64_t toBucket = bucketCount - 1;
    _buckets.assign(bucketCount, -1);
    _chained.assign(last.shapes.size(), -1);
    for (int i = static_cast<int>(last.shapes.size()) - 1; i >= 0; --i) {
        int& first = _buckets[last.hashes[i] & toBucket];
        _chained[i] = std::exchange(first, i);
    }
    _isTaken.assign(last.shapes.size(), false);

    _kept.assign(shapes.shapes.size(), -1);
    _foundAt.clear();
    _oldOrder.clear();
    for (int i = 0; i < static_cast<int>(shapes.shapes.size()); ++i) {
        const std::uint64_t hash = shapes.hashes[i];
        for (int old = _buckets[hash & toBucket]; old >= 0; old = _chained[old]) {
            if (!_isTaken[old] && last.hashes[old] == hash && last.shapes[old] == shapes.shapes[i]) {
                _isTaken[old] = true;
                _foundAt.push_back(i);
                _oldOrder.push_back(old);
                break;
            }
        }
    }

    // Of those found, the most that keep their order stay; the others have moved in front of or
    // behind something, and must be drawn again.
    findLongestRise();
    for (const int at : _rise)
        _kept[_foundAt[at]] = _oldOrder[at];
}

void Damage::findLongestRise() {
    const std::span<const int> sequence = _oldOrder;
    _tails.clear(); // positions; the values there rise
    _before.assign(sequence.size(), -1);
    for (int at = 0; at < static_cast<int>(sequence.size()); ++at) {
        // Most shapes keep their order, and so lengthen the longest run found so far.
        if (!_tails.empty() && sequence[_tails.back()] < sequence[at]) {
            _before[at] = _tails.back();
            _tails.push_back(at);
            continue;
        }
        const auto place = std::ranges::lower_bound(_tails, sequence[at], {}, [&](int i) { return sequence[i]; });
        if (place != _tails.begin())
            _before[at] = *(place - 1);
        if (place == _tails.end())
            _tails.push_back(at);
        else
            *place = at;
    }
    _rise.resize(_tails.size());
    for (int at = _tails.empty() ? -1 : _tails.back(), i = static_cast<int>(_rise.size()); at >= 0; at = _before[at])
        _rise[--i] = at;
}

void Damage::join(std::vector<RectInt>& rects, int spare) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            RectInt box = rects[i].united(rects[j]);
            if (pixelsOf(box) - pixelsOf(rects[i]) - pixelsOf(rects[j]) > spare)
                continue;
            // What the box reaches into goes in too, which may grow the box, until it grows no more.
            long held = 0;
            long joined = 0;
            for (bool grew = true; grew;) {
                grew = false;
                held = 0;
                joined = -1;
                for (const RectInt& other : rects) {
                    if (!box.overlaps(other))
                        continue;
                    const RectInt larger = box.united(other);
                    grew = grew || larger != box;
                    box = larger;
                    held += pixelsOf(other);
                    ++joined;
                }
            }
            if (pixelsOf(box) - held > spare * joined)
                continue;
            std::erase_if(rects, [&](const RectInt& other) { return box.overlaps(other); });
            rects.push_back(box);
            // The box may now be worth joining with any of the others.
            i = static_cast<std::size_t>(-1);
            break;
        }
    }
}

void Damage::mark(const Shape& shape, Blocks& blocks) const {
    const auto& [a, b, c] = shape.corners;
    const Vec2 low = glm::max(glm::min(a.position, glm::min(b.position, c.position)), shape.clip.min());
    const Vec2 high = glm::min(glm::max(a.position, glm::max(b.position, c.position)), shape.clip.max());
    if (!(low.x < high.x && low.y < high.y))
        return; // wholly clipped, or NaN
    // The pixels that the box overlaps. Every rasteriser that draws here paints no other: an OpenGL one
    // paints the pixels whose centres lie inside the triangle, its corners snapped to a small fraction of
    // a pixel, and SDL's own software renderer those inside corners cut towards zero to whole pixels,
    // or of a rectangle cut so; each within the clip rounded to the nearest pixel, which the box's
    // rounding out takes in.
    constexpr float kFarthest = 1e6F;
    const Vec2i first = glm::max(Vec2i(glm::floor(glm::max(low, -kFarthest))), Vec2i(0));
    const Vec2i last = glm::min(Vec2i(glm::ceil(glm::min(high, kFarthest))), _blocks * kBlock) - 1;
    if (last.x < first.x || last.y < first.y)
        return;
    for (int y = first.y / kBlock; y <= last.y / kBlock; ++y) {
        const auto row = blocks.begin() + static_cast<std::ptrdiff_t>(y) * _blocks.x;
        std::fill(row + first.x / kBlock, row + last.x / kBlock + 1, true);
    }
}

void Damage::collectAreas(Vec2i size, const Blocks& blocks, std::vector<RectInt>& areas) {
    const RectInt screen{0, 0, size.x, size.y};
    areas.clear();
    std::vector<std::size_t>& reaching = _reaching; // the areas that end where this row of blocks begins
    std::vector<std::size_t>& next = _reachingNext;
    reaching.clear();
    for (int y = 0; y < _blocks.y; ++y) {
        const std::uint8_t* const row = blocks.data() + static_cast<std::size_t>(y) * _blocks.x;
        const std::uint8_t* const rowEnd = row + _blocks.x;
        next.clear();
        // Most blocks are not damaged, and the library finds the next one that is, or is not, many at a time.
        for (const std::uint8_t* at = row; at < rowEnd;) {
            const auto* start = static_cast<const std::uint8_t*>(std::memchr(at, true, rowEnd - at));
            if (!start)
                break;
            const auto* end = static_cast<const std::uint8_t*>(std::memchr(start, false, rowEnd - start));
            at = end ? end : rowEnd;
            const int first = static_cast<int>(start - row);
            const int width = static_cast<int>(at - start);
            const RectInt run = RectInt{first * kBlock, y * kBlock, width * kBlock, kBlock}.intersection(screen);
            // Where the row above damaged the same blocks, that area grows down instead.
            const auto above = std::ranges::find_if(
                reaching, [&](std::size_t i) { return areas[i].x == run.x && areas[i].width == run.width; });
            if (above != reaching.end()) {
                areas[*above].height += run.height;
                next.push_back(*above);
            } else {
                next.push_back(areas.size());
                areas.push_back(run);
            }
        }
        std::swap(reaching, next);
    }
}

} // namespace lk
