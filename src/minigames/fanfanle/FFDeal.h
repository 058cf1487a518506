#pragma once

#include <span>
#include <vector>

namespace lk {

struct TXCsvEquipment;

/// The ids of `pairCount` different pieces of equipment, each twice, shuffled. Throws when the rows
/// have too few.
std::vector<int> dealPairs(std::span<const TXCsvEquipment> equipmentList, int pairCount);

} // namespace lk
