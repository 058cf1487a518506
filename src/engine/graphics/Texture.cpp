/*
 * Keeps a texture's texels in memory only as long as they are needed, and tracks which writes can
 * make an earlier drawing stale. A packed page is decoded on the first read and dropped once
 * uploaded, so a later read decodes it again. A writable texture copies rows in, judges each write
 * against the areas written before, and after an upload gives its memory pages back while the
 * buffer keeps its size.
 */
#include "engine/graphics/Texture.h"

#include "engine/services/Files.h"

#include <sys/mman.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <stdexcept>

namespace lk {

namespace {

/// Gives the whole memory pages within `bytes` back to the system, which hands them out again zeroed
/// when they are next touched. The bytes' values are lost; the buffer stays usable.
void letGoOf(std::span<std::uint8_t> bytes) {
    static const auto kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Only whole pages may go, since the partial ones at either end can hold other data. With
    // pages of 4096 bytes, 10000 bytes that start 96 past a boundary skip 4000 and release 4096.
    const std::size_t skipped = (kPage - reinterpret_cast<std::uintptr_t>(bytes.data()) % kPage) % kPage;
    const std::size_t length = bytes.size() > skipped ? (bytes.size() - skipped) / kPage * kPage : 0;
    if (length > 0)
        madvise(bytes.data() + skipped, length, MADV_DONTNEED);
}

/// Whether every texel is white, whatever its alpha.
[[maybe_unused]] bool isWhite(std::span<const std::uint8_t> rgba) {
    for (std::size_t i = 0; i < rgba.size(); ++i)
        if (i % 4 != 3 && rgba[i] != 0xFF)
            return false;
    return true;
}

} // namespace

std::uint32_t Texture::nextSerial() {
    static std::atomic<std::uint32_t> made = 0;
    return ++made;
}

std::span<const std::uint8_t> Texture::pixels() const {
    // An empty `_pixels` marks a page as not decoded. It is filled only after a full decode, so a
    // failure leaves it empty and the next call tries again.
    if (isPacked() && _pixels.empty()) {
        std::vector<std::uint8_t> decoded(byteCount());
        if (ZSTD_decompress(decoded.data(), decoded.size(), _packed.data(), _packed.size()) != decoded.size())
            throw std::runtime_error("a page does not decode");
        _pixels = std::move(decoded);
        if (_file)
            _file->letGo(_packed);
    }
    return _pixels;
}

void Texture::write(const RectInt& area, std::span<const std::uint8_t> rgba) {
    assert(!isPacked());
    assert(!_isCoverage || isWhite(rgba));
    if (area.width <= 0 || area.height <= 0)
        return;
    const auto rowBytes = static_cast<std::size_t>(area.width) * 4;
    for (int row = 0; row < area.height; ++row) {
        const auto target = (static_cast<std::ptrdiff_t>(area.y + row) * _size.x + area.x) * 4;
        std::ranges::copy(rgba.subspan(row * rowBytes, rowBytes), _pixels.begin() + target);
    }
    countWrite(area, rgba);
    // Each on its own: what lies between two of them may no longer be held.
    if (_upload)
        _changedAreas.push_back(area);
}

std::vector<std::uint8_t> Texture::alphaOf(const RectInt& area) const {
    const std::span<const std::uint8_t> rgba = pixels();
    std::vector<std::uint8_t> alpha;
    alpha.reserve(static_cast<std::size_t>(area.width) * area.height);
    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto row = static_cast<std::ptrdiff_t>(y) * _size.x;
        for (int x = area.x; x < area.x + area.width; ++x)
            alpha.push_back(rgba[(row + x) * 4 + 3]);
    }
    return alpha;
}

void Texture::countWrite(const RectInt& area, std::span<const std::uint8_t> rgba) {
    if (!_isCoverage) {
        ++_revision;
        return;
    }
    // The area is tested before it joins `_written`; otherwise it would overlap itself and never
    // be fresh.
    const bool hasClearEdge = isEdgeClear(area, rgba);
    if (!isFresh(area, hasClearEdge))
        ++_revision;
    constexpr std::size_t kMostWritten = 4096;
    if (_written.size() == kMostWritten) {
        RectInt all = _written.front().area;
        for (const Written& written : _written)
            all = all.united(written.area);
        // The box may span texels never written, and its edge counts as not clear, so merging can
        // only raise the revision too often, never too seldom.
        _written.assign(1, {all, false});
    }
    _written.push_back({area, hasClearEdge});
}

bool Texture::isFresh(const RectInt& area, bool hasClearEdge) const {
    // One texel wider on each side: a 4 by 4 area at 10, 10 becomes 6 by 6 at 9, 9. Neighbours may
    // touch only if both edges are clear.
    const RectInt beside{area.x - 1, area.y - 1, area.width + 2, area.height + 2};
    return hasClearEdge && std::ranges::none_of(_written, [&](const Written& written) {
               return written.area.overlaps(written.isEdgeClear ? area : beside);
           });
}

bool Texture::isEdgeClear(const RectInt& area, std::span<const std::uint8_t> rgba) {
    const auto isClear = [&](int x, int y) {
        return rgba[(static_cast<std::size_t>(y) * area.width + x) * 4 + 3] == 0;
    };
    for (int x = 0; x < area.width; ++x)
        if (!isClear(x, 0) || !isClear(x, area.height - 1))
            return false;
    for (int y = 0; y < area.height; ++y)
        if (!isClear(0, y) || !isClear(area.width - 1, y))
            return false;
    return true;
}

void Texture::markUploaded() const {
    _changedAreas.clear();
    // Assigning a new vector frees the storage, which clear() would keep.
    if (isPacked())
        _pixels = std::vector<std::uint8_t>();
    else // the back end reads only what is written from now on
        letGoOf(_pixels);
}

} // namespace lk
