#pragma once

#include <memory>
#include <string>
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

/// What is told of an item, in its parts: a piece of equipment has a line of flavour and its bonuses,
/// each as "attribute+amount"; any other item has its name only.
struct ItemDescription {
    std::string name;
    std::string flavour;
    std::vector<std::string> bonuses;
};

} // namespace lk
