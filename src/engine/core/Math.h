#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace lk {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float kPi = 3.1415927F;

inline float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

/// The nearest integer, halves going to the even neighbour.
inline int roundHalfEven(double value) {
    return static_cast<int>(std::lrint(value));
}

/// One step of a critically damped spring towards `target`; `velocity` is its state between steps.
float smoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);

bool polygonContains(std::span<const Vec2> corners, Vec2 point);

/// An axis-aligned rectangle that holds its minimum edges but not its maximum ones.
template <class T>
struct BasicRect {
    using Point = glm::vec<2, T>;

    T x{};
    T y{};
    T width{};
    T height{};

    static BasicRect between(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    }

    T xMin() const { return x; }
    T yMin() const { return y; }
    T xMax() const { return x + width; }
    T yMax() const { return y + height; }
    Point min() const { return {x, y}; }
    Point max() const { return {xMax(), yMax()}; }
    Point size() const { return {width, height}; }
    Point center() const { return {x + width / 2, y + height / 2}; }

    bool contains(Point p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    bool overlaps(const BasicRect& other) const {
        return x < other.xMax() && other.x < xMax() && y < other.yMax() && other.y < yMax();
    }
    /// The smallest rectangle that holds both.
    BasicRect united(const BasicRect& other) const {
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(xMax(), other.xMax()), std::max(yMax(), other.yMax())});
    }
    BasicRect intersection(const BasicRect& other) const {
        const T left = std::max(x, other.x);
        const T top = std::max(y, other.y);
        return {left, top, std::max(T{}, std::min(xMax(), other.xMax()) - left),
                std::max(T{}, std::min(yMax(), other.yMax()) - top)};
    }
    bool operator==(const BasicRect&) const = default;
};

using Rect = BasicRect<float>;
using RectInt = BasicRect<int>;

/// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color rgb(std::uint32_t hex) {
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }
    constexpr Color faded(float alpha) const { return {r, g, b, a * alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An affine map of the plane: where the two axes and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns from the x axis towards the y axis, then moves.
    static Transform from(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0);

    Vec2 turn(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 operator*(Vec2 point) const { return turn(point) + origin; }
    Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), *this * inner.origin};
    }
    /// A map that flattens the plane has no inverse; it gives one that sends every point far away.
    Transform inverse() const;
    Rect bounds(const Rect& rect) const;
};

} // namespace lk
