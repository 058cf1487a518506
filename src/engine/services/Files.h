#pragma once

#include <string>
#include <string_view>

namespace lk {

/// A file's bytes, mapped rather than read in. The system may take back the memory of a part that has
/// been let go of; it is read from the file again when next looked at.
class MappedFile {
public:
    /// Throws a FatalError that names the file.
    explicit MappedFile(const std::string& path);
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&&) = delete;
    ~MappedFile();

    std::string_view bytes() const { return _bytes; }
    /// For a part that will not be looked at again soon. Its bytes stay as they were.
    void letGo(std::string_view part) const;

private:
    std::string_view _bytes;
};

bool fileExists(const std::string& path);
/// Throws a FatalError that names the file.
std::string readFile(const std::string& path);
/// Whenever the process or the machine stops, the file is either as it was or complete. Throws a
/// FatalError that names the file.
void writeFileAtomically(const std::string& path, std::string_view bytes);
/// The folder that holds the running program.
std::string programFolder();

} // namespace lk
