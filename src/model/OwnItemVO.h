#pragma once

#include <memory>
#include <vector>

namespace lk {

class Columns;

/// How many of one item, in one quality, the player owns.
struct OwnItemVO {
    int id = 0;
    int csvId = 0;
    /// 0 normal; 1 high quality, which only ingredients have.
    int level = 0;
    int ownCount = 0;

    static constexpr const char* kTable = "OwnItemVO";
    void columns(Columns& c);
};

using OwnItemList = std::vector<std::shared_ptr<OwnItemVO>>;

} // namespace lk
