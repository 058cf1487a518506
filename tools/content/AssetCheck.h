#pragma once

#include "Sheet.h"

#include <set>

/// Checks of the sheets against the other assets. They take sheets that have passed `checkSheets`.
namespace lk::content {

/// The names of the sprites, by atlas.
using Pictures = std::map<std::string, std::set<std::string>>;

/// Reads the sprite lists ATLAS.json of a folder.
Pictures loadPictures(const std::string& directory);

/// Every dish, item, piece of furniture and person has its pictures.
Problems checkPictures(const Sheets& sheets, const Pictures& pictures);

/// Every picture that the code asks for by a name of its own, rather than by a number of the sheets.
Problems checkNamedPictures(const Pictures& pictures);

/// Every level has a built map in the folder, with a room of the level's size.
Problems checkMaps(const Sheets& sheets, const std::string& directory);

/// The characters that a set of fonts, falling back on each other, can draw.
class FontCoverage {
public:
    explicit FontCoverage(const std::vector<std::string>& fontFiles);
    /// The characters of a UTF-8 text that no font has; ASCII control characters need none.
    [[nodiscard]] std::string missingFrom(std::string_view text) const;

private:
    std::set<char32_t> _characters;
};

/// The fonts can draw every translated text.
Problems checkGlyphs(const Sheets& sheets, const FontCoverage& fonts);

/// The fonts can draw every character of a source file, such as the one with the customers' names.
Problems checkGlyphs(const std::string& file, const FontCoverage& fonts);

} // namespace lk::content
