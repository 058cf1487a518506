#pragma once

#include "engine/core/Math.h"
#include "foundation/math/TXDirection.h"

/// The isometric grid: tile (x, y) lies at the world point ((x − y) / 2, (x + y) / 4), which is the
/// tile's near corner.
namespace lk::TXMath {

Vec2 calcPxPos(float tileX, float tileY);
Vec2 calcPxPosCenter(float tileX, float tileY);
Vec2 tilePosToWorldPoint(Vec2i tile);
Vec2i worldPointToTilePos(Vec2 worldPoint);
Vec2i touchPointToTilePos(Vec2 screenPoint);

/// Nearer things get higher orders; one step towards the viewer counts 2.
int calcSortOrder(float worldY);
int calcSortOrder(float tileX, float tileY);

// Each of the three gives BR for an undefined direction.
TXDirection getInverseDirection(TXDirection dir);
TXDirection getLeftDirection(TXDirection dir);
TXDirection getRightDirection(TXDirection dir);

int getXMultiplyByDirection(TXDirection dir);
int getYMultiplyByDirection(TXDirection dir);

Vec2i getPosInFrontOfMe(int x, int y, TXDirection dir, int distance);
Vec2i getPosBehindMe(int x, int y, TXDirection dir, int distance);
Vec2i getPosBesideLeftOfMe(int x, int y, TXDirection dir, int distance);
Vec2i getPosBesideRightOfMe(int x, int y, TXDirection dir, int distance);

float distanceOf2Point(Vec2 from, Vec2 to);
Vec2 getMiddlePoint(Vec2 from, Vec2 to);
/// In degrees.
float getAngleOf2Point(Vec2 from, Vec2 to);
Vec2 getPointInLine(Vec2 from, Vec2 to, float progress);

} // namespace lk::TXMath
