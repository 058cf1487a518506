#pragma once

#include <string_view>

/// Marks in the game's course for a developer to follow. They write nothing in this build. A message
/// begins with the class and the method joined by a slash: "ConfigModel/LoadCsvConfigFromAAS".
namespace lk::TXTrace {

inline void trace(std::string_view /*message*/) {}
template <class... Args>
void traceFormat(std::string_view /*format*/, const Args&... /*args*/) {}
inline void traceError(std::string_view /*message*/) {}
inline void traceWarning(std::string_view /*message*/) {}

} // namespace lk::TXTrace
