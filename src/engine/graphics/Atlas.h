#pragma once

#include "engine/graphics/Sprite.h"

#include <map>
#include <string>

namespace lk {

/// Named sprites packed onto a few textures.
class Atlas {
public:
    /// Throws when the bytes are not a whole atlas.
    explicit Atlas(std::string_view bytes);

    /// Null when there is none of that name.
    const Sprite* find(std::string_view name) const;
    const std::map<std::string, Sprite, std::less<>>& sprites() const { return _sprites; }

private:
    std::map<std::string, Sprite, std::less<>> _sprites;
};

} // namespace lk
