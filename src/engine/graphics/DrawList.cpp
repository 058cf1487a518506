#include "engine/graphics/DrawList.h"

#include <glm/common.hpp>

#include <limits>

namespace lk {
namespace {

std::array<std::uint8_t, 4> toBytes(Color color) {
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0F, 1.0F) * 255); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

} // namespace

void DrawList::begin(Vec2 screenSize, Color background) {
    _background = background;
    _clips.assign(1, {0, 0, screenSize.x, screenSize.y});
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _groundBatches = 0;
}

void DrawList::endGroundLayer() {
    _groundBatches = _batches.size();
}

std::span<const DrawList::Batch> DrawList::batches(Layers layers) const {
    const std::span<const Batch> all = _batches;
    switch (layers) {
    case Layers::kGround: return all.first(_groundBatches);
    case Layers::kAboveGround: return all.subspan(_groundBatches);
    case Layers::kAll: break;
    }
    return all;
}

void DrawList::beginPart(const DrawList& whole, const RectInt& area, Layers layers) {
    const Rect within{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                      static_cast<float>(area.height)};
    begin(within.max(), whole._background);
    // The triangles of each batch that reach into the area form a group. Each call to draw costs the
    // driver a change of its state, so a group joins an earlier run of its texture and clip, if every
    // run after that one paints other pixels: the order of what paints other pixels does not matter.
    _groups.clear();
    _runs.clear();
    _reaching.clear();
    // A pixel to spare, as the rasteriser rounds the corners.
    constexpr float kMargin = 1;
    for (const Batch& batch : whole.batches(layers)) {
        const Rect clip = batch.clip.intersection(within);
        if (clip.width <= 0 || clip.height <= 0)
            continue;
        // Most batches lie wholly beside a small area. A corner that is not a number is left out of the
        // box, and the test of each triangle below never reaches beyond the box either.
        if (batch.low.x - kMargin >= clip.xMax() || batch.low.y - kMargin >= clip.yMax() ||
            batch.high.x + kMargin <= clip.x || batch.high.y + kMargin <= clip.y)
            continue;
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high{std::numeric_limits<float>::lowest()};
        const std::size_t first = _reaching.size();
        const auto indices = std::span(whole._indices).subspan(batch.firstIndex, batch.indexCount);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec2 a = whole._vertices[indices[i]].position;
            const Vec2 b = whole._vertices[indices[i + 1]].position;
            const Vec2 c = whole._vertices[indices[i + 2]].position;
            const Vec2 min = glm::min(a, glm::min(b, c)) - kMargin;
            const Vec2 max = glm::max(a, glm::max(b, c)) + kMargin;
            if (!Rect::between(min, max).overlaps(clip))
                continue;
            _reaching.push_back(batch.firstIndex + static_cast<int>(i));
            low = glm::min(low, min);
            high = glm::max(high, max);
        }
        if (_reaching.size() == first)
            continue;
        // Where it can paint, with the rounding of the clip to whole pixels.
        const Rect grown{clip.x - 1, clip.y - 1, clip.width + 2, clip.height + 2};
        const Rect reach = Rect::between(low, high).intersection(grown);
        const int groupAt = static_cast<int>(_groups.size());
        _groups.push_back({static_cast<int>(first), static_cast<int>(_reaching.size() - first), -1});
        Run* const into = runToJoin(batch.texture, clip, reach);
        if (!into) {
            _runs.push_back({batch.texture, clip, reach, groupAt, groupAt});
            continue;
        }
        _groups[into->lastGroup].next = groupAt;
        into->lastGroup = groupAt;
        into->reach = into->reach.united(reach);
    }
    // Each run is a batch of its own, as the one before it has another texture or clip; its triangles'
    // corners are copied one after another.
    for (const Run& run : _runs) {
        Batch& batch = _batches.emplace_back(Batch{run.texture, run.clip, static_cast<int>(_indices.size())});
        for (int at = run.firstGroup; at >= 0; at = _groups[at].next) {
            const Group& group = _groups[at];
            for (const int start : std::span(_reaching).subspan(group.first, group.count)) {
                for (int corner = 0; corner < 3; ++corner) {
                    const Vertex& vertex = whole._vertices[whole._indices[start + corner]];
                    _indices.push_back(static_cast<int>(_vertices.size()));
                    _vertices.push_back(vertex);
                    batch.takeIn(vertex.position);
                }
            }
        }
        batch.indexCount = static_cast<int>(_indices.size()) - batch.firstIndex;
    }
    _clips.assign(1, within);
}

DrawList::Run* DrawList::runToJoin(const Texture* texture, const Rect& clip, const Rect& reach) {
    // Looking far back would cost more than the calls it saves.
    constexpr std::size_t kFarthestBack = 16;
    for (std::size_t back = 1; back <= std::min(kFarthestBack, _runs.size()); ++back) {
        Run& run = _runs[_runs.size() - back];
        if (run.texture == texture && run.clip == clip)
            return &run;
        if (run.reach.overlaps(reach))
            return nullptr;
    }
    return nullptr;
}

void DrawList::addQuad(const Texture* texture, const Transform& toScreen, const Rect& area, const Rect& uv,
                       Color color) {
    if (color.a <= 0 || !toScreen.bounds(area).overlaps(clip()))
        return;
    const int first = static_cast<int>(_vertices.size());
    const auto bytes = toBytes(color);
    _vertices.push_back({toScreen * area.min(), bytes, uv.min()});
    _vertices.push_back({toScreen * Vec2{area.xMax(), area.y}, bytes, {uv.xMax(), uv.y}});
    _vertices.push_back({toScreen * area.max(), bytes, uv.max()});
    _vertices.push_back({toScreen * Vec2{area.x, area.yMax()}, bytes, {uv.x, uv.yMax()}});
    addTriangle(texture, first, first + 1, first + 2);
    addTriangle(texture, first, first + 2, first + 3);
}

void DrawList::addFan(const Transform& toScreen, Vec2 center, std::span<const Vec2> corners, Color color) {
    const int hub = static_cast<int>(_vertices.size());
    const int count = static_cast<int>(corners.size());
    const auto bytes = toBytes(color);
    _vertices.push_back({toScreen * center, bytes, {0, 0}});
    for (const Vec2 corner : corners)
        _vertices.push_back({toScreen * corner, bytes, {0, 0}});
    for (int i = 0; i < count; ++i)
        addTriangle(nullptr, hub, hub + 1 + i, hub + 1 + (i + 1) % count);
}

void DrawList::addBand(const Transform& toScreen, std::span<const Vec2> inner, Color innerColor,
                       std::span<const Vec2> outer, Color outerColor) {
    const int first = static_cast<int>(_vertices.size());
    const int count = static_cast<int>(inner.size());
    for (int i = 0; i < count; ++i) {
        _vertices.push_back({toScreen * inner[i], toBytes(innerColor), {0, 0}});
        _vertices.push_back({toScreen * outer[i], toBytes(outerColor), {0, 0}});
    }
    for (int i = 0; i < count; ++i) {
        const int here = first + 2 * i;
        const int next = first + 2 * ((i + 1) % count);
        addTriangle(nullptr, here, here + 1, next + 1);
        addTriangle(nullptr, here, next + 1, next);
    }
}

void DrawList::addTriangle(const Texture* texture, int a, int b, int c) {
    if (_batches.size() == _groundBatches || _batches.back().texture != texture || _batches.back().clip != clip())
        _batches.push_back({texture, clip(), static_cast<int>(_indices.size())});
    Batch& batch = _batches.back();
    batch.indexCount += 3;
    for (const int index : {a, b, c}) {
        _indices.push_back(index);
        batch.takeIn(_vertices[index].position);
    }
}

} // namespace lk
