#pragma once

namespace lk {

/// Tells the toolkit which class stands for each item of the flying game's package.
struct tappyplanepackBinder {
    tappyplanepackBinder() = delete;

    static void BindAll();
};

} // namespace lk
