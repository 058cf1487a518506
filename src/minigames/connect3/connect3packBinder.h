#pragma once

namespace lk {

/// Tells the toolkit which class stands for each item of the match-3's package.
struct connect3packBinder {
    connect3packBinder() = delete;

    static void BindAll();
};

} // namespace lk
