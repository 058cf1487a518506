#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lk {

/// What the content packer writes for a document: five bytes of LZMA properties, the text's length as a
/// signed 64-bit little-endian number, and the stream. Fails the running test if the encoder does.
std::string encodeLzmaImage(std::string_view text);

/// The same image, its stated length replaced.
std::string withStatedLength(std::string image, std::int64_t length);

} // namespace lk
