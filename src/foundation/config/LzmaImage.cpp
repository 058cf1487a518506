/*
 * Unpacks an LZMA image held in memory. The header is checked first, then a copy with a lowered
 * dictionary size goes to liblzma, which decodes it chunk by chunk until the stated length is
 * reached. A bad header or stream becomes a runtime_error.
 */
#include "foundation/config/LzmaImage.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace lk {
namespace {

constexpr std::size_t kDictionaryAt = 1;
constexpr std::size_t kLengthAt = 5;
constexpr std::size_t kStreamAt = 13;
/// Far more than any document needs.
constexpr std::uint32_t kLongestText = 16 << 20;

// Folds the bytes from last to first, so hex 10 27 gives 0x2710, which is 10000.
std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<std::uint8_t>(*byte);
    return value;
}

/// The decoder would reserve whatever dictionary the header asks for, up to 4 GB; no text can refer
/// back further than its own length.
std::string withBoundedDictionary(std::string_view image, std::uint64_t length) {
    const std::string_view field = image.substr(kDictionaryAt, kLengthAt - kDictionaryAt);
    // The floor is liblzma's own minimum: a 100-byte text whose header asks for 8 MB gets 4096
    // bytes.
    const std::uint64_t size =
        std::min<std::uint64_t>(littleEndian(field), std::max<std::uint64_t>(length, LZMA_DICT_SIZE_MIN));
    std::string bounded(image);
    for (std::size_t i = 0; i < field.size(); ++i)
        bounded[kDictionaryAt + i] = static_cast<char>(size >> (8 * i));
    return bounded;
}

} // namespace

std::string decodeLzmaImage(std::string_view image) {
    if (image.size() < kStreamAt)
        throw std::runtime_error("its header is cut short");
    const std::uint64_t length = littleEndian(image.substr(kLengthAt, kStreamAt - kLengthAt));
    // An all-ones length, the format's mark for an unknown size, is refused here too.
    if (length > kLongestText)
        throw std::runtime_error("its stated length is absurd");

    const std::string input = withBoundedDictionary(image, length);
    lzma_stream stream = LZMA_STREAM_INIT;
    const std::unique_ptr<lzma_stream, decltype(&lzma_end)> cleanUp(&stream, &lzma_end);
    // The limit can stay off because the header now asks for at most 16 MB of dictionary.
    lzma_ret status = lzma_alone_decoder(&stream, UINT64_MAX);
    stream.next_in = reinterpret_cast<const std::uint8_t*>(input.data());
    stream.avail_in = input.size();

    std::string text;
    std::array<char, 1 << 16> chunk;
    while (status == LZMA_OK && text.size() < length) {
        stream.next_out = reinterpret_cast<std::uint8_t*>(chunk.data());
        stream.avail_out = chunk.size();
        // The whole input is supplied up front, hence LZMA_FINISH. When it runs out early, the
        // status becomes LZMA_BUF_ERROR and ends the loop.
        status = lzma_code(&stream, LZMA_FINISH);
        text.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    if (text.size() < length)
        throw std::runtime_error(status == LZMA_BUF_ERROR ? "its stream is cut short" : "its stream is corrupt");
    return text;
}

} // namespace lk
