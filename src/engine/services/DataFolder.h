#pragma once

#include <string>

namespace lk {

/// A program's folder under $XDG_DATA_HOME, held against other processes for as long as this exists.
/// The lock is the kernel's, so a crash leaves nothing stale behind.
class DataFolder {
public:
    /// Makes the folder if need be. Throws a FatalError when it cannot be written or is held.
    explicit DataFolder(const std::string& name);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& path() const { return _path; }

private:
    std::string _path;
    int _lock = -1;
};

} // namespace lk
