#pragma once

#include "support/engine/TemporaryFolder.h"

namespace lk {

/// A copy of the built assets that a test may damage; give its folder() to the platform's settings.
/// Files are named from that folder: "config/en.bin".
class ScratchAssets {
public:
    ScratchAssets();

    const std::string& folder() const { return _folder.path(); }
    std::string pathOf(const std::string& file) const { return folder() + "/" + file; }
    std::string read(const std::string& file) const;
    void write(const std::string& file, std::string_view bytes) const;
    void remove(const std::string& file) const;

private:
    TemporaryFolder _folder;
};

} // namespace lk
