#pragma once

#include "Sheet.h"

namespace lk::content {

/// The sheets in one language as the JSON that the game reads: an array SHEETList for each sheet.
std::string makeDocument(const Sheets& sheets, std::string_view language);

/// An LZMA stream behind its 13-byte header: five bytes of properties, then the length of `text`.
std::string compress(std::string_view text);

/// The bytes of the SQLite database that `sql` builds.
std::string makeDatabase(const std::string& sql);

} // namespace lk::content
