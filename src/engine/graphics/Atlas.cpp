/*
 * Turns the bytes of an atlas into pages and named sprites. Each constructor stores its bytes in a
 * member first and then parses views of that member, which the pages go on using. Parsing cuts
 * records off the front of one shrinking view, and a failed check throws out of the constructor.
 */
#include "engine/graphics/Atlas.h"

#include "engine/graphics/AtlasFormat.h"

#include <zlib.h>
#include <zstd.h>

#include <cstring>
#include <stdexcept>

namespace lk {
namespace {

using namespace atlas_format;

void require(bool condition, const char* complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

std::string_view take(std::string_view& rest, std::size_t count) {
    require(count <= rest.size(), "it is cut short");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

template <class Record>
Record take(std::string_view& rest) {
    Record record;
    // Copied out, since names of any length come between records and so a record may start at an
    // unaligned address.
    std::memcpy(&record, take(rest, sizeof record).data(), sizeof record);
    return record;
}

Texture takePage(std::string_view& rest, bool isDrawnAtOwnSize, const MappedFile* file) {
    const auto page = take<PageRecord>(rest);
    const std::string_view packed = take(rest, page.packedBytes);
    // Only the size that the zstd frame declares is read here; nothing is unpacked. Four bytes a
    // texel make 16777216 for a page of 2048 by 2048, and zstd's values for an unknown size or an
    // error match no page.
    require(std::min(page.width, page.height) > 0 && std::max(page.width, page.height) <= kLargestPage &&
                ZSTD_getFrameContentSize(packed.data(), packed.size()) == 4ULL * page.width * page.height,
            "a page has the wrong size");
    return {{page.width, page.height}, packed, isDrawnAtOwnSize, file};
}

Sprite toSprite(const SpriteRecord& record, std::span<const Texture> pages) {
    require(record.page < pages.size(), "a sprite has no page");
    const Texture& page = pages[record.page];
    const auto [x, y, width, height] = record.texels;
    // The 16-bit values are added as int, so 65535 + 1 is 65536 and does not wrap to 0.
    require(x + width <= page.size().x && y + height <= page.size().y, "a sprite lies outside its page");
    require(record.pixelsPerUnit > 0, "a sprite has no scale");

    const Vec2 pageSize = page.size();
    return {.texture = &page,
            .uv = {x / pageSize.x, y / pageSize.y, width / pageSize.x, height / pageSize.y},
            .size = {record.size[0], record.size[1]},
            .drawn = {record.drawn[0], record.drawn[1], record.drawn[2], record.drawn[3]},
            .pivot = {record.pivot[0], record.pivot[1]},
            .pixelsPerUnit = record.pixelsPerUnit,
            .slices = {record.slices[0], record.slices[1], record.slices[2], record.slices[3]}};
}

} // namespace

Atlas::Atlas(std::string bytes) : _bytes(std::move(bytes)) {
    parse(_bytes);
}

Atlas::Atlas(MappedFile file) : _file(std::move(file)) {
    parse(_file->bytes());
    // The sprites have what they need; each page reads its own bytes again when it is decoded.
    _file->letGo(_file->bytes());
}

void Atlas::parse(std::string_view bytes) {
    std::string_view rest = bytes;
    const auto header = take<Header>(rest);
    require(header.magic == kMagic, "it is not an atlas");
    // Starts at byte 12, after 8 of magic and 4 of checksum; the whole header was taken, so the
    // bytes reach that far.
    const std::string_view checked = bytes.substr(kCheckedFrom);
    require(header.checksum == crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size()),
            "its checksum is wrong");

    // Held back because sprites come before the pages they refer to. A count too large for the
    // bytes ends in a throw from take.
    std::vector<std::pair<std::string_view, SpriteRecord>> records;
    while (records.size() < header.spriteCount) {
        const auto record = take<SpriteRecord>(rest);
        records.emplace_back(take(rest, record.nameBytes), record);
    }
    while (_pages.size() < header.pageCount)
        _pages.push_back(takePage(rest, (header.flags & kDrawnAtOwnSize) != 0, _file ? &*_file : nullptr));
    require(rest.empty(), "it is too long");

    // Sprites point into _pages, which must not grow from here on. Of two equal names the first
    // stays.
    for (const auto& [name, record] : records)
        _sprites.emplace(name, toSprite(record, _pages));
}

const Sprite* Atlas::find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

} // namespace lk
