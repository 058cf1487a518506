#pragma once

namespace lk {

/// Tells the toolkit which class stands for each item of the block puzzle's package.
struct BlockShiftPackBinder {
    BlockShiftPackBinder() = delete;

    static void BindAll();
};

} // namespace lk
