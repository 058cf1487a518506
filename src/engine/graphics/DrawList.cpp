#include "engine/graphics/DrawList.h"

#include <glm/common.hpp>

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
    _clips.assign(1, within);
    for (const Batch& batch : whole.batches(layers)) {
        const Rect clip = batch.clip.intersection(within);
        if (clip.width <= 0 || clip.height <= 0)
            continue;
        const auto indices = std::span(whole._indices).subspan(batch.firstIndex, batch.indexCount);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vertex& a = whole._vertices[indices[i]];
            const Vertex& b = whole._vertices[indices[i + 1]];
            const Vertex& c = whole._vertices[indices[i + 2]];
            const Rect bounds = Rect::between(glm::min(a.position, glm::min(b.position, c.position)),
                                              glm::max(a.position, glm::max(b.position, c.position)));
            // A pixel to spare, as the rasteriser rounds the corners.
            constexpr float kMargin = 1;
            if (!Rect{bounds.x - kMargin, bounds.y - kMargin, bounds.width + 2 * kMargin, bounds.height + 2 * kMargin}
                     .overlaps(clip))
                continue;
            const int first = static_cast<int>(_vertices.size());
            _vertices.insert(_vertices.end(), {a, b, c});
            _clips.back() = clip;
            addTriangle(batch.texture, first, first + 1, first + 2);
        }
    }
    _clips.assign(1, within);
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
    for (int i = 0; i < count; ++i) {
        _vertices.push_back({toScreen * corners[i], bytes, {0, 0}});
        addTriangle(nullptr, hub, hub + 1 + i, hub + 1 + (i + 1) % count);
    }
}

void DrawList::addBand(const Transform& toScreen, std::span<const Vec2> inner, Color innerColor,
                       std::span<const Vec2> outer, Color outerColor) {
    const int first = static_cast<int>(_vertices.size());
    const int count = static_cast<int>(inner.size());
    for (int i = 0; i < count; ++i) {
        _vertices.push_back({toScreen * inner[i], toBytes(innerColor), {0, 0}});
        _vertices.push_back({toScreen * outer[i], toBytes(outerColor), {0, 0}});
        const int here = first + 2 * i;
        const int next = first + 2 * ((i + 1) % count);
        addTriangle(nullptr, here, here + 1, next + 1);
        addTriangle(nullptr, here, next + 1, next);
    }
}

void DrawList::addTriangle(const Texture* texture, int a, int b, int c) {
    if (_batches.size() == _groundBatches || _batches.back().texture != texture || _batches.back().clip != clip())
        _batches.push_back({texture, clip(), static_cast<int>(_indices.size())});
    _batches.back().indexCount += 3;
    for (const int index : {a, b, c})
        _indices.push_back(index);
}

} // namespace lk
