#pragma once

#include <string>

namespace lk::BigNumberFormat {

/// "999", "12.3K", "1,000.0K", "2.1G", with the separators that all three of the game's languages use.
std::string format(int value);
/// "999.5", "12.345K", up to "1.000C" for 10^36: three decimals of the largest power of a thousand.
std::string format(float value);

} // namespace lk::BigNumberFormat
