#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

/// The layout of an atlas file, shared by the packer and the game: a Header; each SpriteRecord followed
/// by its name; each PageRecord followed by its texels, straight-alpha RGBA rows in one zstd frame.
namespace lk::atlas_format {

static_assert(std::endian::native == std::endian::little, "records are stored as they lie in memory");

inline constexpr std::array<char, 8> kMagic{'L', 'K', 'A', 'T', 'L', 'A', 'S', '2'};
inline constexpr int kLargestPage = 2048;
/// Pictures are aligned and padded so that a page can be halved this often before neighbours mix.
inline constexpr int kHalvings = 2;

/// Set in Header::flags for an atlas whose pictures are drawn at about their own size, and so need no
/// smaller copies: the user interface and the loading art, unlike the world that the camera zooms.
inline constexpr std::uint32_t kDrawnAtOwnSize = 1;

struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint32_t checksum = 0; ///< CRC-32 of everything after it
    std::uint32_t spriteCount = 0;
    std::uint32_t pageCount = 0;
    std::uint32_t flags = 0;
};

/// Where the checksum starts to count: the rest of the header, then the body.
inline constexpr std::size_t kCheckedFrom = offsetof(Header, checksum) + sizeof(Header::checksum);

/// Rectangles are x, y, width, height.
struct SpriteRecord {
    std::uint32_t page = 0;
    std::array<std::uint16_t, 4> texels{};
    std::array<float, 2> size{};
    std::array<float, 4> drawn{};
    std::array<float, 2> pivot{};
    float pixelsPerUnit = 0;
    std::array<float, 4> slices{}; ///< left, top, right, bottom
    std::uint32_t nameBytes = 0;
};

struct PageRecord {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint32_t packedBytes = 0;
};

} // namespace lk::atlas_format
