#include "engine/graphics/DrawList.h"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <limits>

namespace lk {
namespace {

std::array<std::uint8_t, 4> toBytes(Color color) {
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0F, 1.0F) * 255); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

/// A pixel to spare around what a triangle kept whole can paint, as the rasteriser rounds its corners.
constexpr float kMargin = 1;

bool isNumber(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// A channel of a colour worked out between corners.
std::uint8_t nearestByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 255.0F)));
}

/// What a renderer's clip to `clip` lets through: it rounds each edge to the nearest pixel.
Rect wholePixels(const Rect& clip) {
    return Rect::between(glm::round(clip.min()), glm::round(clip.max()));
}

/// Whether the triangles of corners 0, 1, 2 and 0, 2, 3 form a rectangle square on the screen whose
/// colours and texture coordinates lie in one plane, as the quads of sprites, widgets and glyphs do.
bool isScreenSquare(const std::array<DrawList::Vertex, 4>& quad) {
    const auto& [a, b, c, d] = quad;
    const bool isUpright = a.position.x == b.position.x && b.position.y == c.position.y &&
                           c.position.x == d.position.x && d.position.y == a.position.y;
    const bool isLying = a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
                         d.position.x == a.position.x;
    if ((!isUpright && !isLying) || a.position.x == c.position.x || a.position.y == c.position.y)
        return false;
    if (a.uv + c.uv != b.uv + d.uv)
        return false;
    for (std::size_t channel = 0; channel < a.color.size(); ++channel)
        if (a.color[channel] + c.color[channel] != b.color[channel] + d.color[channel])
            return false;
    return true;
}

bool isInside(Vec2 low, Vec2 high, const Rect& clip) {
    return low.x >= clip.x && low.y >= clip.y && high.x <= clip.xMax() && high.y <= clip.yMax();
}

/// A corner of a polygon being cut, its colour not yet rounded.
struct Point {
    Vec2 position;
    glm::vec4 color;
    Vec2 uv;
};

Point toPoint(const DrawList::Vertex& vertex) {
    const auto& [r, g, b, a] = vertex.color;
    return {vertex.position, {r, g, b, a}, vertex.uv};
}

DrawList::Vertex toVertex(const Point& point) {
    const glm::vec4& color = point.color;
    return {point.position,
            {nearestByte(color.r), nearestByte(color.g), nearestByte(color.b), nearestByte(color.a)},
            point.uv};
}

/// A convex polygon cut from a triangle by lines, one at a time.
class Polygon {
public:
    /// Adds a corner. A triangle cut by four lines has at most seven; should rounding ever make more,
    /// the sliver is dropped.
    void push(const Point& corner) {
        if (_count == kMostCorners)
            _isLost = true;
        else
            _corners[_count++] = corner;
    }
    int count() const { return _isLost ? 0 : _count; }
    const Point& operator[](int i) const { return _corners[i]; }

    /// What lies on one side of the line where the `axis` coordinate is `bound`: the side of greater
    /// coordinates where `keepsGreater`. The corners made on the line lie on it exactly.
    Polygon cut(int axis, float bound, bool keepsGreater) const {
        Polygon kept;
        kept._isLost = _isLost;
        const auto isKept = [&](const Point& corner) {
            return keepsGreater ? corner.position[axis] >= bound : corner.position[axis] <= bound;
        };
        for (int i = 0; i < _count; ++i) {
            const Point& from = _corners[i];
            const Point& to = _corners[(i + 1) % _count];
            if (isKept(from))
                kept.push(from);
            if (isKept(from) == isKept(to))
                continue;
            const float along = (bound - from.position[axis]) / (to.position[axis] - from.position[axis]);
            const auto between = [along](auto low, auto high) { return low + (high - low) * along; };
            Point crossing{between(from.position, to.position), between(from.color, to.color), between(from.uv, to.uv)};
            crossing.position[axis] = bound;
            kept.push(crossing);
        }
        return kept;
    }

private:
    static constexpr int kMostCorners = 12;

    std::array<Point, kMostCorners> _corners;
    int _count = 0;
    bool _isLost = false;
};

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

void DrawList::beginPart(const DrawList& whole, std::span<const RectInt> areas, Layers layers, Cut cut) {
    begin(whole._clips.empty() ? Vec2{} : whole._clips.front().max(), whole._background);
    // What each batch paints inside each area forms a group. Each call to draw costs the driver a
    // change of its state, so a group joins an earlier run of its texture and clip, if every run after
    // that one paints other pixels: the order of what paints other pixels does not matter. Nor does the
    // order of the areas, which do not overlap.
    _groups.clear();
    _runs.clear();
    const bool isClipped = cut == Cut::kClipped;
    const float margin = isClipped ? 0 : kMargin;
    for (const Batch& batch : whole.batches(layers)) {
        // Cut to exactly the pixels that the renderer's clip would let through; kept whole, a pixel to
        // spare, as the rasteriser rounds the corners and the renderer the clip.
        const Rect clip = isClipped ? wholePixels(batch.clip) : batch.clip;
        const Vec2 low = glm::max(batch.low - margin, clip.min());
        const Vec2 high = glm::min(batch.high + margin, clip.max());
        if (low.x >= high.x || low.y >= high.y)
            continue;
        for (std::size_t at = 0; at < areas.size(); ++at) {
            // Most batches lie wholly beside most areas. A corner that is not a number is left out of the
            // box, and the test of each triangle never reaches beyond the box either.
            const RectInt& area = areas[at];
            if (low.x >= static_cast<float>(area.xMax()) || low.y >= static_cast<float>(area.yMax()) ||
                high.x <= static_cast<float>(area.x) || high.y <= static_cast<float>(area.y))
                continue;
            const Rect within{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                              static_cast<float>(area.height)};
            addGroup(whole, batch, clip.intersection(within), at, cut);
        }
    }
    // Each run is a batch of its own, as the one before it has another texture or clip.
    for (const Run& run : _runs) {
        Batch& batch = _batches.emplace_back(Batch{run.texture, run.clip, static_cast<int>(_indices.size())});
        for (int at = run.firstGroup; at >= 0; at = _groups[at].next) {
            const Group& group = _groups[at];
            for (int vertex = group.first; vertex < group.first + group.count; ++vertex)
                _indices.push_back(vertex);
            batch.takeIn(group.low, group.high);
        }
        batch.indexCount = static_cast<int>(_indices.size()) - batch.firstIndex;
    }
}

void DrawList::addGroup(const DrawList& whole, const Batch& batch, const Rect& clip, std::size_t area, Cut cut) {
    const bool isClipped = cut == Cut::kClipped;
    const int first = static_cast<int>(_vertices.size());
    const auto indices = std::span(whole._indices).subspan(batch.firstIndex, batch.indexCount);
    const auto corner = [&](std::size_t i) -> const Vertex& { return whole._vertices[indices[i]]; };
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex& a = corner(i);
        const Vertex& b = corner(i + 1);
        const Vertex& c = corner(i + 2);
        if (!isClipped) {
            const Vec2 min = glm::min(a.position, glm::min(b.position, c.position)) - kMargin;
            const Vec2 max = glm::max(a.position, glm::max(b.position, c.position)) + kMargin;
            if (Rect::between(min, max).overlaps(clip))
                _vertices.insert(_vertices.end(), {a, b, c});
            continue;
        }
        // A quad's second triangle shares its first corner and its diagonal.
        if (i + 6 <= indices.size() && indices[i + 3] == indices[i] && indices[i + 4] == indices[i + 2] &&
            addQuadPart({a, b, c, corner(i + 5)}, clip)) {
            i += 3;
            continue;
        }
        addCutTriangle({a, b, c}, clip);
    }
    const int count = static_cast<int>(_vertices.size()) - first;
    if (count == 0)
        return;
    Batch box; // only for its box
    for (const Vertex& vertex : std::span(_vertices).subspan(first))
        box.takeIn(vertex.position);
    // Where it can paint, with the rounding of the corners and of the clip to whole pixels.
    const Rect grown{clip.x - 1, clip.y - 1, clip.width + 2, clip.height + 2};
    const Rect reach = Rect::between(box.low - kMargin, box.high + kMargin).intersection(grown);
    const Rect runClip = isClipped ? _clips.front() : clip;
    const int groupAt = static_cast<int>(_groups.size());
    const Group& group = _groups.emplace_back(Group{first, count, area, box.low, box.high, reach, -1});
    Run* const into = runToJoin(batch.texture, runClip, group);
    if (!into) {
        _runs.push_back({batch.texture, runClip, reach, groupAt, groupAt});
        return;
    }
    _groups[into->lastGroup].next = groupAt;
    into->lastGroup = groupAt;
    into->reach = into->reach.united(reach);
}

DrawList::Run* DrawList::runToJoin(const Texture* texture, const Rect& clip, const Group& group) {
    // Looking far back would cost more than the calls it saves.
    constexpr std::size_t kFarthestBack = 16;
    for (std::size_t back = 1; back <= std::min(kFarthestBack, _runs.size()); ++back) {
        Run& run = _runs[_runs.size() - back];
        if (run.texture == texture && run.clip == clip)
            return &run;
        if (meets(run, group))
            return nullptr;
    }
    return nullptr;
}

bool DrawList::meets(const Run& run, const Group& group) const {
    if (!run.reach.overlaps(group.reach))
        return false;
    // What lies in another area paints other pixels, however close the boxes.
    for (int at = run.firstGroup; at >= 0; at = _groups[at].next)
        if (_groups[at].area == group.area && _groups[at].reach.overlaps(group.reach))
            return true;
    return false;
}

bool DrawList::addQuadPart(const Quad& quad, const Rect& clip) {
    if (!std::ranges::all_of(quad, [](const Vertex& corner) { return isNumber(corner.position); }))
        return false;
    const auto& [a, b, c, d] = quad;
    const Vec2 low = glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position));
    const Vec2 high = glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position));
    // Most quads lie wholly beside an area or wholly inside it.
    if (!Rect::between(low, high).overlaps(clip))
        return true;
    if (isInside(low, high, clip)) {
        _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
        return true;
    }
    if (!isScreenSquare(quad))
        return false;
    // Each corner moves into the clip along the quad's edges, and takes the colour and texture
    // coordinates found there; one that is inside already keeps its own.
    std::array<Vertex, 4> cut;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vertex& from = quad[i];
        const Vertex& next = quad[(i + 1) % quad.size()];
        const Vertex& last = quad[(i + 3) % quad.size()];
        const bool isNextAcross = next.position.y == from.position.y;
        const Vertex& across = isNextAcross ? next : last;
        const Vertex& down = isNextAcross ? last : next;
        const Vec2 to = glm::clamp(from.position, clip.min(), clip.max());
        const float alongX = (to.x - from.position.x) / (across.position.x - from.position.x);
        const float alongY = (to.y - from.position.y) / (down.position.y - from.position.y);
        cut[i] = {to, from.color, from.uv + (across.uv - from.uv) * alongX + (down.uv - from.uv) * alongY};
        if (from.color != across.color || from.color != down.color)
            for (std::size_t channel = 0; channel < from.color.size(); ++channel)
                cut[i].color[channel] =
                    nearestByte(from.color[channel] + (across.color[channel] - from.color[channel]) * alongX +
                                (down.color[channel] - from.color[channel]) * alongY);
    }
    _vertices.insert(_vertices.end(), {cut[0], cut[1], cut[2], cut[0], cut[2], cut[3]});
    return true;
}

void DrawList::addCutTriangle(const std::array<Vertex, 3>& triangle, const Rect& clip) {
    const auto& [a, b, c] = triangle;
    if (!isNumber(a.position) || !isNumber(b.position) || !isNumber(c.position))
        return;
    const Vec2 min = glm::min(a.position, glm::min(b.position, c.position));
    const Vec2 max = glm::max(a.position, glm::max(b.position, c.position));
    if (!Rect::between(min, max).overlaps(clip))
        return;
    if (isInside(min, max, clip)) {
        _vertices.insert(_vertices.end(), {a, b, c});
        return;
    }
    Polygon polygon;
    for (const Vertex& vertex : triangle)
        polygon.push(toPoint(vertex));
    for (int axis = 0; axis < 2; ++axis) {
        polygon = polygon.cut(axis, clip.min()[axis], true);
        polygon = polygon.cut(axis, clip.max()[axis], false);
    }
    // A fan from the first corner; the polygon is convex.
    for (int i = 1; i + 1 < polygon.count(); ++i)
        _vertices.insert(_vertices.end(), {toVertex(polygon[0]), toVertex(polygon[i]), toVertex(polygon[i + 1])});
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
