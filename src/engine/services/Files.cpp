/*
 * Reads whole files, maps them into memory, replaces them in one step and finds the program's own
 * folder. Failures to read, map or write become a FatalError with the path and the system's
 * reason. A MappedFile owns its mapping, so views into it hold only until it, or the one it was
 * moved to, is destroyed.
 */
#include "engine/services/Files.h"

#include "engine/core/Errors.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

namespace lk {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

} // namespace

bool fileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string readFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw FatalError("Cannot read " + path + ": " + error.message());
    std::string bytes(size, '\0');
    // The "e" in the mode closes the file in programs that are started meanwhile.
    const File file = open(path, "rbe");
    // A file that has shrunk since it was measured gives a short read and is refused.
    if (!file || std::fread(bytes.data(), 1, size, file.get()) != size)
        throw FatalError("Cannot read " + path + ": " + std::strerror(errno));
    return bytes;
}

MappedFile::MappedFile(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0) {
        // Copied before close, which may change errno.
        const std::string reason = std::strerror(errno);
        if (file >= 0)
            close(file);
        throw FatalError("Cannot read " + path + ": " + reason);
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // mmap refuses a length of zero, so an empty file becomes an empty view, which the destructor
    // leaves alone.
    void* mapped = size == 0 ? nullptr : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    const std::string reason = std::strerror(errno);
    // The mapping outlasts the descriptor.
    close(file);
    if (mapped == MAP_FAILED)
        throw FatalError("Cannot read " + path + ": " + reason);
    _bytes = {static_cast<const char*>(mapped), size};
}

// The other is left empty, so that the bytes are unmapped only once.
MappedFile::MappedFile(MappedFile&& other) noexcept : _bytes(std::exchange(other._bytes, {})) {}

MappedFile::~MappedFile() {
    if (!_bytes.empty())
        munmap(const_cast<char*>(_bytes.data()), _bytes.size());
}

// The mapping is never written to, so dropping its pages loses nothing: they are read in again on demand.
void MappedFile::letGo(std::string_view part) const {
    static const auto kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // madvise needs a start on a page boundary. With pages of 4096 bytes, a part at address 5000
    // has 904 bytes before it, so the call starts at 4096 and covers 904 bytes more.
    const std::size_t before = reinterpret_cast<std::uintptr_t>(part.data()) % kPage;
    if (!part.empty())
        madvise(const_cast<char*>(part.data() - before), part.size() + before, MADV_DONTNEED);
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    // Beside the target, because rename cannot cross file systems.
    const std::string draft = path + ".new";
    const File file = open(draft, "wbe");
    // Each step runs only if the one before it succeeded. The bytes are on the disk before the
    // rename, so a crash leaves either the old file or the whole new one under the path.
    const bool isWritten = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                           std::rename(draft.c_str(), path.c_str()) == 0;
    if (!isWritten) {
        const std::string reason = std::strerror(errno);
        std::remove(draft.c_str());
        throw FatalError("Cannot write " + path + ": " + reason);
    }
}

std::string programFolder() {
    // Follows the link to the running program, so the working directory does not matter. Throws a
    // filesystem_error if the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace lk
