#pragma once

#include <array>
#include <string_view>

namespace lk {

class Columns;

/// The books of one business day.
struct StatsVO {
    /// Ingredients with the ids from 1 to this have a column each.
    static constexpr int kCountedShiCai = 10;

    /// The day number.
    int id = 0;
    /// Income.
    int shouru = 0;
    /// Spending, wages included.
    int zhichu = 0;
    /// Wages.
    int gongzi = 0;
    /// Net profit.
    int chunlirun = 0;
    /// The cash when the row was last written.
    int zijin = 0;
    int clientCount = 0;
    int deliveredClientCount = 0;
    int runAwayClientCount = 0;
    int employeeCount = 0;
    /// Units used of each ingredient: the columns useShiCai1 to useShiCai10.
    std::array<int, kCountedShiCai> useShiCai{};

    /// Books a change of cash as income or as spending.
    void bookCash(int change);
    /// Books one employee's wage.
    void bookWage(int xinzi);

    /// A charted column by its name; 0 for any other name.
    int operator[](std::string_view column) const;
    bool operator==(const StatsVO&) const = default;

    static constexpr const char* kTable = "StatsVO";
    void columns(Columns& c);
};

} // namespace lk
