#pragma once

#include <string>

namespace lk {

bool fileExists(const std::string& path);
/// Throws a FatalError that names the file.
std::string readFile(const std::string& path);
/// Whenever the process or the machine stops, the file is either as it was or complete. Throws a
/// FatalError that names the file.
void writeFileAtomically(const std::string& path, std::string_view bytes);
/// The folder that holds the running program.
std::string programFolder();

} // namespace lk
