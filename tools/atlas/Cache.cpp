/*
 * Keeps the results of slow asset work on disk and reads them back in later builds. `cached` turns
 * the source into a file name, tries to unpack the entry found there, and otherwise makes the
 * result and stores it compressed. Entries are written beside their final place and renamed, so a
 * reader meets a whole file or none.
 */
#include "Cache.h"

#include <librsvg/rsvg.h>
#include <unistd.h>
#include <zstd.h>

#include <fstream>
#include <memory>
#include <optional>

namespace lk::packer {
namespace {

std::string hashOf(std::string_view source) {
    // The recipe and the librsvg version are part of the key, so a change in either leads to new
    // entries instead of stale ones.
    const std::string salted = RECIPE_HASH LIBRSVG_VERSION + std::string(source);
    const std::unique_ptr<char, decltype(&g_free)> hash(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, salted.data(), std::ssize(salted)), &g_free);
    return hash.get();
}

std::optional<std::string> decompress(std::string_view frame) {
    constexpr unsigned long long kLargestEntry = 1 << 30;
    const auto size = ZSTD_getFrameContentSize(frame.data(), frame.size());
    // Zstd reports an unknown size or a bad header as values near the top of the range, so one
    // comparison rejects them along with entries over 1 GiB, before anything is allocated.
    if (size > kLargestEntry)
        return std::nullopt;
    std::string bytes(size, '\0');
    // Errors, a failed checksum among them, also come back as huge numbers and differ from `size`.
    if (ZSTD_decompress(bytes.data(), size, frame.data(), frame.size()) != size)
        return std::nullopt;
    return bytes;
}

} // namespace

std::string readBytes(const std::filesystem::path& path) {
    std::string bytes(file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void writeAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // A bare file name has an empty parent; absolute() gives it a real folder.
    create_directories(absolute(path).parent_path());
    // The thread id keeps parallel writers on one machine out of each other's drafts.
    const std::string draft = path.string() + "." + std::to_string(gettid());
    // Flushing brings a write error out here, before the rename can replace a good file.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + draft);
    std::filesystem::rename(draft, path);
}

std::string compress(std::string_view bytes, int level) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), &ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    // The bound is the worst case, so the frame always fits and is cut to its true length
    // afterwards.
    std::string frame(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size = ZSTD_compress2(context.get(), frame.data(), frame.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(size))
        throw std::runtime_error(ZSTD_getErrorName(size));
    frame.resize(size);
    return frame;
}

std::string cached(std::string_view kind, std::string_view source, const std::function<std::string()>& make) {
    const char* folder = std::getenv("LANTERN_ASSET_CACHE");
    if (!folder || !*folder)
        return make();

    const auto entry = std::filesystem::path(folder) / kind / hashOf(source);
    // An entry that fails to unpack falls through and is overwritten below.
    if (exists(entry))
        if (auto bytes = decompress(readBytes(entry)))
            return std::move(*bytes);
    std::string bytes = make();
    writeAtomically(entry, compress(bytes, 1));
    return bytes;
}

} // namespace lk::packer
