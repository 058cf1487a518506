#include "support/engine/TemporaryFolder.h"

#include <filesystem>

namespace lk {

// The space, the quote and the Chinese are there to trip up code that is careless with paths.
TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "lantern's 灯笼?XXXXXX") {
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace lk
