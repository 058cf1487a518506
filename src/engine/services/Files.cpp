#include "engine/services/Files.h"

#include "engine/core/Errors.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>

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
    const File file = open(path, "rbe");
    if (!file || std::fread(bytes.data(), 1, size, file.get()) != size)
        throw FatalError("Cannot read " + path + ": " + std::strerror(errno));
    return bytes;
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    const File file = open(draft, "wbe");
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
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace lk
