#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

#include <map>
#include <string>

namespace lk {

/// Named sprites packed onto a few textures.
class Atlas {
public:
    /// Throws when the bytes are not a whole atlas. No page is decoded yet.
    explicit Atlas(std::string bytes);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Null when there is none of that name.
    const Sprite* find(std::string_view name) const;
    const std::map<std::string, Sprite, std::less<>>& sprites() const { return _sprites; }
    std::span<const Texture> pages() const { return _pages; }

private:
    std::string _bytes;
    std::vector<Texture> _pages;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

} // namespace lk
