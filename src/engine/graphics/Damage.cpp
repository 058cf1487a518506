#include "engine/graphics/Damage.h"

#include "engine/graphics/Texture.h"

#include <glm/common.hpp>

#include <bit>
#include <cstring>

namespace lk {
namespace {

std::uint64_t hashOf(const void* bytes, std::size_t size) {
    std::uint64_t hash = 0x9E3779B97F4A7C15;
    const auto* words = static_cast<const unsigned char*>(bytes);
    for (std::size_t at = 0; at < size; at += sizeof(std::uint32_t)) {
        std::uint32_t word;
        std::memcpy(&word, words + at, sizeof word);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCD;
        hash ^= hash >> 32;
    }
    return hash;
}

/// The positions, in `sequence`, of one of its longest strictly increasing subsequences.
std::vector<int> longestRise(std::span<const int> sequence) {
    std::vector<int> tails; // positions; the values there rise
    std::vector<int> before(sequence.size(), -1);
    for (int at = 0; at < static_cast<int>(sequence.size()); ++at) {
        const auto place = std::ranges::lower_bound(tails, sequence[at], {}, [&](int i) { return sequence[i]; });
        if (place != tails.begin())
            before[at] = *(place - 1);
        if (place == tails.end())
            tails.push_back(at);
        else
            *place = at;
    }
    std::vector<int> rise(tails.size());
    for (int at = tails.empty() ? -1 : tails.back(), i = static_cast<int>(rise.size()); at >= 0; at = before[at])
        rise[--i] = at;
    return rise;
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
            const std::span<const Shape> last = _last;
            const std::span<const Shape> shapes = _shapes;
            markChanges(last.first(_lastGround), shapes.first(_ground), _isGroundDamaged);
            markChanges(last.subspan(_lastGround), shapes.subspan(_ground), _isDamaged);
            for (std::size_t i = 0; i < blockCount; ++i)
                if (_isGroundDamaged[i])
                    _isDamaged[i] = true;
        }
    }
    collectAreas(size, _isDamaged, _areas);
    collectAreas(size, _isGroundDamaged, _groundAreas);

    _size = size;
    _background = list.background();
    std::swap(_last, _shapes);
    _lastGround = _ground;
}

void Damage::forget() {
    _size = {};
    _last.clear();
    _lastGround = 0;
}

void Damage::markChanges(std::span<const Shape> last, std::span<const Shape> shapes, Blocks& blocks) const {
    if (std::ranges::equal(shapes, last))
        return;
    const std::vector<int> kept = match(last, shapes);
    std::vector<bool> isKept(last.size(), false);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (kept[i] < 0)
            mark(shapes[i], blocks);
        else
            isKept[kept[i]] = true;
    }
    for (std::size_t i = 0; i < last.size(); ++i)
        if (!isKept[i])
            mark(last[i], blocks);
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

std::vector<int> Damage::match(std::span<const Shape> last, std::span<const Shape> shapes) {
    // Hashed only now, as most frames of a still picture end at comparing the bytes.
    const auto hashAll = [](std::span<const Shape> all) {
        std::vector<std::uint64_t> hashes(all.size());
        std::ranges::transform(all, hashes.begin(), [](const Shape& shape) { return hashOf(&shape, sizeof shape); });
        return hashes;
    };
    const std::vector<std::uint64_t> lastHashes = hashAll(last);
    const std::vector<std::uint64_t> newHashes = hashAll(shapes);

    // The old shapes by hash, and within one hash in their order, so that repeats pair off in order.
    std::vector<int> byHash(last.size());
    for (int i = 0; i < static_cast<int>(byHash.size()); ++i)
        byHash[i] = i;
    std::ranges::sort(byHash, {}, [&](int i) { return std::pair(lastHashes[i], i); });
    std::vector<bool> isTaken(last.size(), false);

    std::vector<int> found(shapes.size(), -1);
    std::vector<int> foundAt; // the new shapes that found an old one
    std::vector<int> oldOrder;
    for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
        auto candidate = std::ranges::lower_bound(byHash, newHashes[i], {}, [&](int old) { return lastHashes[old]; });
        for (; candidate != byHash.end() && lastHashes[*candidate] == newHashes[i]; ++candidate) {
            if (!isTaken[*candidate] && last[*candidate] == shapes[i]) {
                isTaken[*candidate] = true;
                found[i] = *candidate;
                foundAt.push_back(i);
                oldOrder.push_back(*candidate);
                break;
            }
        }
    }

    // Of those found, the most that keep their order stay; the others have moved in front of or
    // behind something, and must be drawn again.
    std::vector<int> kept(shapes.size(), -1);
    for (const int at : longestRise(oldOrder))
        kept[foundAt[at]] = found[foundAt[at]];
    return kept;
}

void Damage::mark(const Shape& shape, Blocks& blocks) const {
    const auto& [a, b, c] = shape.corners;
    const Vec2 low = glm::max(glm::min(a.position, glm::min(b.position, c.position)), shape.clip.min());
    const Vec2 high = glm::min(glm::max(a.position, glm::max(b.position, c.position)), shape.clip.max());
    if (!(low.x < high.x && low.y < high.y))
        return; // wholly clipped, or NaN
    // A pixel beyond the corners on every side, for the rounding of the clip and of the rasteriser.
    constexpr float kFarthest = 1e6F;
    const Vec2i first = glm::max(Vec2i(glm::floor(glm::max(low, -kFarthest))) - 1, Vec2i(0));
    const Vec2i last = glm::min(Vec2i(glm::ceil(glm::min(high, kFarthest))) + 1, _blocks * kBlock) - 1;
    if (last.x < first.x || last.y < first.y)
        return;
    for (int y = first.y / kBlock; y <= last.y / kBlock; ++y)
        for (int x = first.x / kBlock; x <= last.x / kBlock; ++x)
            blocks[static_cast<std::size_t>(y) * _blocks.x + x] = true;
}

void Damage::collectAreas(Vec2i size, const Blocks& blocks, std::vector<RectInt>& areas) const {
    const RectInt screen{0, 0, size.x, size.y};
    areas.clear();
    std::vector<std::size_t> reaching; // the areas that end where this row of blocks begins
    std::vector<std::size_t> next;
    for (int y = 0; y < _blocks.y; ++y) {
        const auto isDamaged = [&](int x) { return blocks[static_cast<std::size_t>(y) * _blocks.x + x]; };
        next.clear();
        for (int x = 0; x < _blocks.x; ++x) {
            if (!isDamaged(x))
                continue;
            const int start = x;
            while (x + 1 < _blocks.x && isDamaged(x + 1))
                ++x;
            const RectInt run =
                RectInt{start * kBlock, y * kBlock, (x + 1 - start) * kBlock, kBlock}.intersection(screen);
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
