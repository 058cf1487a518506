#pragma once

namespace lk {

/// Tells the toolkit which class stands for each item of the whack-a-mole's package.
struct killmolepackBinder {
    killmolepackBinder() = delete;

    static void BindAll();
};

} // namespace lk
