#pragma once

#include <string>

namespace lk {

/// An empty folder that is removed, with all that is in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

} // namespace lk
