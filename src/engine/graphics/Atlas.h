#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/services/Files.h"

#include <map>
#include <optional>
#include <string>

namespace lk {

/// Named sprites packed onto a few textures.
class Atlas {
public:
    /// Throws when the bytes are not a whole atlas. No page is decoded yet.
    explicit Atlas(std::string bytes);
    /// The same for an atlas file, whose bytes are read again from it for each decoding of a page.
    explicit Atlas(MappedFile file);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Null when there is none of that name.
    const Sprite* find(std::string_view name) const;
    const std::map<std::string, Sprite, std::less<>>& sprites() const { return _sprites; }
    std::span<const Texture> pages() const { return _pages; }

private:
    void parse(std::string_view bytes);

    std::string _bytes;
    std::optional<MappedFile> _file;
    std::vector<Texture> _pages;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

} // namespace lk
