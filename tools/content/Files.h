#pragma once

#include <string>
#include <string_view>

namespace lk::content {

/// Both throw std::runtime_error on failure. Writing makes the folder if it is missing.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);

} // namespace lk::content
