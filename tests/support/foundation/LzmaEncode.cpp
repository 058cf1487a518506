/*
 * Packs text into an LZMA image in memory and writes the stated length into its header.
 */
#include "support/foundation/LzmaEncode.h"

#include <gtest/gtest.h>
#include <lzma.h>

#include <cstdint>

namespace lk {

namespace {
constexpr std::size_t kLengthAt = 5;
}

std::string withStatedLength(std::string image, std::int64_t length) {
    // Lowest byte first: 300 becomes 0x2C, 0x01 and six zeros. The image must hold at least 13
    // bytes.
    for (std::size_t i = 0; i < sizeof length; ++i)
        image[kLengthAt + i] = static_cast<char>(length >> (8 * i));
    return image;
}

std::string encodeLzmaImage(std::string_view text) {
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 0);
    lzma_stream stream = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_alone_encoder(&stream, &options), LZMA_OK);
    // The single lzma_code() call must finish the stream, so the buffer has room to spare even for
    // empty text; it is trimmed afterwards.
    std::string image(2 * text.size() + 100, '\0');
    stream.next_in = reinterpret_cast<const std::uint8_t*>(text.data());
    stream.avail_in = text.size();
    stream.next_out = reinterpret_cast<std::uint8_t*>(image.data());
    stream.avail_out = image.size();
    EXPECT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
    image.resize(stream.total_out);
    lzma_end(&stream);
    // The encoder writes the length as unknown; the game wants it stated.
    return withStatedLength(image, static_cast<std::int64_t>(text.size()));
}

} // namespace lk
