/*
 * Moves whole files between disk and memory as raw bytes, turning stream failures into exceptions
 * that name the path.
 */
#include "Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lk::content {

std::string readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path + ": cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    // A bare name like a.txt has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out write errors that the destructor would swallow.
    if (!(file << bytes).flush())
        throw std::runtime_error(path + ": cannot be written");
}

} // namespace lk::content
