#pragma once

namespace lk {

/// Tells the toolkit which class stands for each item of the card game's package.
struct fanfanlepackBinder {
    fanfanlepackBinder() = delete;

    static void BindAll();
};

} // namespace lk
