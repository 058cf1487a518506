/*
 * Converts between tiles, world points and draw orders, and turns directions into tile offsets.
 * The position helpers all end in getPosInFrontOfMe: the ones for behind, left and right first
 * turn the direction and then step forwards.
 */
#include "foundation/math/TXMath.h"

#include "engine/core/Engine.h"
#include "engine/world/World.h"

namespace lk::TXMath {
namespace {

TXDirection turnedClockwise(TXDirection dir, int quarters) {
    if (dir < TXDirection::TL || dir > TXDirection::BL)
        return TXDirection::BR;
    // The directions are numbered clockwise from 1, so the value is made zero-based for the
    // modulo. BL turned by one quarter is (4 - 1 + 1) % 4 + 1 = 1, which is TL. A left turn is
    // passed as three quarters, which keeps the sum from going negative.
    return static_cast<TXDirection>((static_cast<int>(dir) - 1 + quarters) % 4 + 1);
}

} // namespace

Vec2 calcPxPos(float tileX, float tileY) {
    return {(tileX - tileY) * 0.5F, (tileX + tileY) * 0.25F};
}

Vec2 calcPxPosCenter(float tileX, float tileY) {
    return calcPxPos(tileX, tileY);
}

Vec2 tilePosToWorldPoint(Vec2i tile) {
    return calcPxPos(static_cast<float>(tile.x), static_cast<float>(tile.y));
}

Vec2i worldPointToTilePos(Vec2 worldPoint) {
    // Solves calcPxPos for the tile: (0.5, 0.75) gives x = 0.5 + 1.5 = 2 and y = 1.5 - 0.5 = 1.
    // Rounding down, not towards zero, keeps points just below 0 out of tile 0.
    return Vec2i(std::floor(worldPoint.x + 2 * worldPoint.y), std::floor(2 * worldPoint.y - worldPoint.x));
}

Vec2i touchPointToTilePos(Vec2 screenPoint) {
    return worldPointToTilePos(engine().world().camera().screenToWorld(screenPoint));
}

int calcSortOrder(float worldY) {
    // Must agree with the overload for tiles: world y is (x + y) / 4, and 8 times that is 2 * (x +
    // y). Tile (2, 1) gets -6 from both.
    return -roundHalfEven(8 * worldY);
}

int calcSortOrder(float tileX, float tileY) {
    return -roundHalfEven(2 * (tileX + tileY));
}

TXDirection getInverseDirection(TXDirection dir) {
    return turnedClockwise(dir, 2);
}

TXDirection getLeftDirection(TXDirection dir) {
    return turnedClockwise(dir, 3);
}

TXDirection getRightDirection(TXDirection dir) {
    return turnedClockwise(dir, 1);
}

int getXMultiplyByDirection(TXDirection dir) {
    return int{dir == TXDirection::TR} - int{dir == TXDirection::BL};
}

int getYMultiplyByDirection(TXDirection dir) {
    return int{dir == TXDirection::TL} - int{dir == TXDirection::BR};
}

Vec2i getPosInFrontOfMe(int x, int y, TXDirection dir, int distance) {
    return {x + distance * getXMultiplyByDirection(dir), y + distance * getYMultiplyByDirection(dir)};
}

Vec2i getPosBehindMe(int x, int y, TXDirection dir, int distance) {
    // For an undefined direction the turn gives BR, so this moves along y, while getPosInFrontOfMe
    // returns the tile itself.
    return getPosInFrontOfMe(x, y, getInverseDirection(dir), distance);
}

Vec2i getPosBesideLeftOfMe(int x, int y, TXDirection dir, int distance) {
    return getPosInFrontOfMe(x, y, getLeftDirection(dir), distance);
}

Vec2i getPosBesideRightOfMe(int x, int y, TXDirection dir, int distance) {
    return getPosInFrontOfMe(x, y, getRightDirection(dir), distance);
}

float distanceOf2Point(Vec2 from, Vec2 to) {
    return length(to - from);
}

Vec2 getMiddlePoint(Vec2 from, Vec2 to) {
    return (from + to) / 2.0F;
}

float getAngleOf2Point(Vec2 from, Vec2 to) {
    // Counter-clockwise from the +x axis, between -180 and 180: straight up is 90.
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi;
}

Vec2 getPointInLine(Vec2 from, Vec2 to, float progress) {
    // Progress is not clamped, so values outside 0 to 1 give points beyond the ends.
    return from + (to - from) * progress;
}

} // namespace lk::TXMath
