#include "engine/graphics/Atlas.h"

#include <stdexcept>

namespace lk {

Atlas::Atlas(std::string_view) {
    throw std::runtime_error("unknown atlas format");
}

const Sprite* Atlas::find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

} // namespace lk
