#pragma once

#include <string>

namespace lk {

class Columns;

/// The restaurant's one save row.
struct DinerVO {
    static constexpr const char* kStarterName = "店铺";

    int id = 1;
    std::string name;
    int level = 1;
    /// Coins; wages can take them below zero.
    int cash = 0;
    /// Popularity.
    int renqi = 0;

    /// For the log.
    [[nodiscard]] std::string toString() const;

    static constexpr const char* kTable = "DinerVO";
    void columns(Columns& c);
};

} // namespace lk
