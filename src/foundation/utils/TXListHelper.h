/*
 * Shuffles a list in place, swapping each position in turn with a random one from itself onwards.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace lk::TXListHelper {

template <class List>
void shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i)
        std::swap(list[i], list[engine().random().range(i, count)]);
}

} // namespace lk::TXListHelper
