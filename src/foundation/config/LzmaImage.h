#pragma once

#include <string>

namespace lk {

/// Decodes five bytes of LZMA properties, a signed 64-bit little-endian length and the stream. Throws
/// when the length is absurd or the stream does not yield it; memory grows only with what is decoded.
std::string decodeLzmaImage(std::string_view image);

} // namespace lk
