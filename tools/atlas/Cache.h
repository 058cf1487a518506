#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace lk::packer {

std::string readBytes(const std::filesystem::path& path);
/// Makes the folder too. Several builds may write the same file at once.
void writeAtomically(const std::filesystem::path& path, std::string_view bytes);

/// One zstd frame with a checksum.
std::string compress(std::string_view bytes, int level);

/// What `make` returns, kept under $LANTERN_ASSET_CACHE by the hash of `source`, which must hold
/// everything that the result depends on. A damaged entry is made again.
std::string cached(std::string_view kind, std::string_view source, const std::function<std::string()>& make);

} // namespace lk::packer
