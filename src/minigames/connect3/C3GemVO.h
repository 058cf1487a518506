#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lk {

/// What a gem destroys when a chain touches it. The numbers name the marks' pictures.
enum class GemEffectType { Normal = 0, Row = 1, Col = 2, Cross = 3, Square3 = 4, RandomBlow = 5, Square5 = 6 };

struct C3GemVO;
/// Shared, since a gem's sprite is still bursting long after the gem has left the board.
using GemPtr = std::shared_ptr<C3GemVO>;
using GemList = std::vector<GemPtr>;

/// One gem of the match-3. Columns count from the left and rows from the bottom.
struct C3GemVO {
    static constexpr int kColorCount = 6;

    static GemPtr randomGemByPos(int x, int y);

    /// Diagonals count.
    bool isNeighbour(const C3GemVO& gem) const;
    bool isSpecial() const { return effectType != GemEffectType::Normal; }
    bool carriesItem() const { return itemId > 0; }

    std::string imageFile() const;
    std::string gemTypeFrameName() const;

    std::uint32_t id = 0;
    GemEffectType effectType = GemEffectType::Normal;
    int x = 0;
    int y = 0;
    int color = 1; ///< 1 to kColorCount
    /// Layers of seal, which keep a gem out of chains. Nothing seals a gem yet.
    int seal = 0;
    /// Made by a refill.
    bool tryAutoConnect = false;
    int itemId = 0;
};

} // namespace lk
