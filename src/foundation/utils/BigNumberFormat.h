#pragma once

#include <string>

namespace lk::BigNumberFormat {

/// "999", "12.3K", "1,000.0K", "2.1G", with the separators that all three of the game's languages use.
std::string format(int value);

} // namespace lk::BigNumberFormat
