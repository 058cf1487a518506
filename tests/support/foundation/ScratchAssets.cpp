/*
 * Mirrors the built assets as a folder of links, so a test can change files without touching the
 * originals.
 */
#include "support/foundation/ScratchAssets.h"

#include "engine/services/Files.h"

#include <filesystem>

namespace lk {

namespace fs = std::filesystem;

ScratchAssets::ScratchAssets() {
    // Links, which write() replaces and never follows.
    const fs::path built = programFolder() + "/assets";
    // A directory is visited before its contents, so the copy's parent folder exists by then.
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
        const fs::path copy = folder() / entry.path().lexically_relative(built);
        if (entry.is_directory())
            fs::create_directory(copy);
        else
            fs::create_symlink(entry, copy);
    }
}

std::string ScratchAssets::read(const std::string& file) const {
    return readFile(pathOf(file));
}

void ScratchAssets::write(const std::string& file, std::string_view bytes) const {
    writeFileAtomically(pathOf(file), bytes);
}

void ScratchAssets::remove(const std::string& file) const {
    // Removes the link itself; the built file stays.
    fs::remove(pathOf(file));
}

} // namespace lk
