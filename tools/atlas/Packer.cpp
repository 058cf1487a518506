/*
 * Turns a list of vector drawings into the bytes of one atlas. Drawings are rasterised to padded
 * cells in parallel, cells with equal texels are merged, and the remaining images are laid out on
 * pages in whole blocks before the pages are encoded, again in parallel. The steps refer to each
 * other's results by index or pointer, so order and storage must stay fixed between them. The
 * result is a header, the sprite records in drawing order and then the pages.
 */
#include "Packer.h"

#include "Cache.h"
#include "Image.h"
#include "engine/graphics/AtlasFormat.h"

#include <glm/common.hpp>
#include <zlib.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <atomic>
#include <future>
#include <map>

namespace lk::packer {
namespace {

using namespace atlas_format;

/// What becomes one texel of the smallest copy. Cells lie on this grid and have this much padding.
constexpr int kBlock = 1 << kHalvings;
/// Transparent texels kept around a trimmed picture, so that its outline fades out inside its quad.
constexpr int kMargin = 2;
constexpr int kPageCompression = 9;

/// A drawing as it goes onto a page.
struct Cell {
    RectInt kept; ///< the texels of the whole canvas that are stored
    // Image has no default constructor, so this empty one lets a vector of cells be made before
    // the workers fill it.
    Image image{{0, 0}};
};

struct Place {
    int page = 0;
    Vec2i position{0, 0};
};

struct Layout {
    std::vector<Vec2i> pageSizes;
    // Parallel to the images given to layOut(), not to the drawings.
    std::vector<Place> places;
};

// Workers draw indices from a shared counter, so a slow item holds up only its own thread. The
// work runs concurrently and must write only to what belongs to its index.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may give 0. Being declared after the counter, the futures are
    // destroyed first, and their destructors wait for threads that still use it when get() throws.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < count; i = next++)
                work(i);
        });
    for (auto& worker : workers)
        worker.get();
}

// Copies the record's memory as it stands, in this machine's byte order, so it suits only plain
// types without pointers.
template <class Record>
std::string bytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// A size of 10 by 0.2 at density 2 gives 20 by 1 texels, as no side may round down to 0.
Vec2i canvasTexels(const Drawing& drawing) {
    return glm::max(glm::round(drawing.size * drawing.density), Vec2(1));
}

// Rounds up to whole blocks and adds a block on either side: one texel more than a block becomes
// two blocks, and four with the padding.
Vec2i cellSize(const RectInt& kept) {
    return (kept.size() + kBlock - 1) / kBlock * kBlock + 2 * kBlock;
}

/// The kept area followed by the cell's texels, which is the form that the cache stores.
std::string drawCell(const Drawing& drawing, bool isTrimmed) {
    const Image canvas = rasterise(drawing.svg, drawing.size, canvasTexels(drawing));
    RectInt kept = RectInt::between({0, 0}, canvas.size());
    if (isTrimmed) {
        const RectInt visible = canvas.visibleArea();
        kept = kept.intersection(RectInt::between(visible.min() - kMargin, visible.max() + kMargin));
    }
    const Vec2i size = cellSize(kept);
    // layOut() relies on this limit: a larger cell would fit no page and its loop would never end.
    if (std::max(size.x, size.y) > kLargestPage)
        throw std::runtime_error("too large for a page: lower its density or split it");
    Image cell = canvas.padded(kept, Vec2i(kBlock), size);
    cell.bleed(2 * kBlock);
    return bytesOf(kept).append(cell.bytes());
}

Cell makeCell(const Drawing& drawing) try {
    const bool isTrimmed = drawing.slices == std::array<float, 4>{};
    // The name, pivot and pixels per unit stay out of the key, so changing them leaves it the
    // same.
    const std::string source = bytesOf(canvasTexels(drawing)) + bytesOf(isTrimmed) + drawing.svg;
    const std::string bytes = cached("pictures", source, [&] { return drawCell(drawing, isTrimmed); });
    RectInt kept;
    bytes.copy(reinterpret_cast<char*>(&kept), sizeof kept);
    return {kept, Image(cellSize(kept), std::string_view(bytes).substr(sizeof kept))};
} catch (const std::exception& error) {
    throw std::runtime_error("sprite " + drawing.name + ": " + error.what());
}

/// Fills one page after another, in units of blocks.
Layout layOut(std::span<const Image* const> images) {
    std::vector<stbrp_rect> waiting;
    for (const Image* image : images)
        waiting.push_back(
            {.id = static_cast<int>(waiting.size()), .w = image->size().x / kBlock, .h = image->size().y / kBlock});

    Layout layout{.places = std::vector<Place>(images.size())};
    while (!waiting.empty()) {
        constexpr int kBlocks = kLargestPage / kBlock;
        std::array<stbrp_node, kBlocks> nodes;
        stbrp_context context;
        stbrp_init_target(&context, kBlocks, kBlocks, nodes.data(), kBlocks);
        stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

        Vec2i used{0, 0};
        for (const stbrp_rect& rect : waiting)
            if (rect.was_packed) {
                layout.places[rect.id] = {static_cast<int>(layout.pageSizes.size()), Vec2i(rect.x, rect.y) * kBlock};
                used = glm::max(used, Vec2i(rect.x + rect.w, rect.y + rect.h) * kBlock);
            }
        layout.pageSizes.push_back(used);
        // What did not fit goes to the next page. An empty page takes at least one cell, so each
        // round shortens the list.
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return layout;
}

std::string encodeSprite(const Drawing& drawing, const RectInt& kept, const Place& place) {
    // Art pixels per texel come from the rounded canvas, not from the density: 10 art pixels at
    // 1.33 give 13 texels of 10/13 each.
    const Vec2 texel = drawing.size / Vec2(canvasTexels(drawing));
    const Vec2 low = Vec2(kept.min()) * texel;
    const bool isWhole = kept.size() == canvasTexels(drawing);
    const Vec2 size = isWhole ? drawing.size : Vec2(kept.size()) * texel;
    // Skips the block of padding, so the record points at the kept texels.
    const glm::vec<2, std::uint16_t> corner = place.position + kBlock;
    const glm::vec<2, std::uint16_t> extent = kept.size();
    return bytesOf(SpriteRecord{.page = static_cast<std::uint32_t>(place.page),
                                .texels = {corner.x, corner.y, extent.x, extent.y},
                                .size = {drawing.size.x, drawing.size.y},
                                .drawn = {low.x, low.y, size.x, size.y},
                                .pivot = {drawing.pivot.x, drawing.pivot.y},
                                .pixelsPerUnit = drawing.pixelsPerUnit,
                                .slices = drawing.slices,
                                .nameBytes = static_cast<std::uint32_t>(drawing.name.size())}) +
           drawing.name;
}

std::string encodePage(int number, const Layout& layout, std::span<const Image* const> images) {
    Image page(layout.pageSizes[number]);
    for (std::size_t i = 0; i < images.size(); ++i)
        if (layout.places[i].page == number)
            page.paste(*images[i], layout.places[i].position);
    const std::string packed = compress(page.bytes(), kPageCompression);
    return bytesOf(PageRecord{static_cast<std::uint16_t>(page.size().x), static_cast<std::uint16_t>(page.size().y),
                              static_cast<std::uint32_t>(packed.size())}) +
           packed;
}

} // namespace

std::string packAtlas(std::span<const Drawing> drawings, bool isDrawnAtOwnSize) {
    std::vector<Cell> cells(drawings.size());
    forEachInParallel(cells.size(), [&](std::size_t i) { cells[i] = makeCell(drawings[i]); });

    // Identical pictures are stored once.
    std::vector<const Image*> images;
    std::vector<std::size_t> imageOfCell;
    // The width is part of the key because equal bytes may be rows of another length. The views
    // point into the cells.
    std::map<std::pair<int, std::string_view>, std::size_t> seen;
    for (const Cell& cell : cells) {
        const auto [entry, isNew] = seen.try_emplace({cell.image.size().x, cell.image.bytes()}, images.size());
        if (isNew)
            images.push_back(&cell.image);
        imageOfCell.push_back(entry->second);
    }

    const Layout layout = layOut(images);
    std::vector<std::string> pages(layout.pageSizes.size());
    forEachInParallel(pages.size(), [&](std::size_t i) { pages[i] = encodePage(static_cast<int>(i), layout, images); });

    std::string body;
    // Merged cells share a place, yet each drawing keeps its own record and kept area.
    for (std::size_t i = 0; i < cells.size(); ++i)
        body += encodeSprite(drawings[i], cells[i].kept, layout.places[imageOfCell[i]]);
    for (const std::string& page : pages)
        body += page;
    Header header{.spriteCount = static_cast<std::uint32_t>(drawings.size()),
                  .pageCount = static_cast<std::uint32_t>(pages.size()),
                  .flags = isDrawnAtOwnSize ? kDrawnAtOwnSize : 0};
    std::string bytes = bytesOf(header) + body;
    // The checksum needs the finished bytes, so the header is written twice: first to hold its
    // place, then over itself with the sum.
    const std::string_view checked = std::string_view(bytes).substr(kCheckedFrom);
    header.checksum =
        static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size()));
    return bytes.replace(0, sizeof header, bytesOf(header));
}

} // namespace lk::packer
