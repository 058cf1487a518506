/*
 * Gives names to the type numbers that the sheet checks compare against, along with fixed lists of
 * attribute names and row names.
 */
#pragma once

#include <array>

/// The numbers by which the sheets name kinds of things.
namespace lk::content {

enum ItemType { kEquipmentItem = 2, kIngredientItem = 3 };
// Counts up without gaps from 1 to 7, so a range check from kTable to kFloor covers each type.
enum FurnitureType { kTable = 1, kStool, kStove, kCounter, kDecoration, kWall, kFloor };

inline constexpr int kJobCount = 4;
inline constexpr std::array<const char*, 4> kAttributes{"minjie", "jisuan", "chuyi", "meili"};
inline constexpr std::array<const char*, 10> kTrainingTiers{
    "rcscTrainEffect0", "rcscTrainEffect1", "rcscTrainEffect2", "rcscTrainEffect3", "rcscTrainEffect4",
    "rcscTrainEffect5", "rcscTrainEffect6", "rcscTrainEffect7", "rcscTrainEffect8", "rcscTrainEffectElse"};

} // namespace lk::content
