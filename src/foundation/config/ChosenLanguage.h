#pragma once

#include <string_view>

namespace lk {

/// The language of a run of the game. Korean has no texts: it is never chosen, and reads as English.
enum class ChosenLanguage { chinese, english, japanese, korean };

/// The game's language on a system whose language has this code.
constexpr ChosenLanguage determineLanguage(std::string_view systemLanguage) {
    if (systemLanguage == "zh")
        return ChosenLanguage::chinese;
    return systemLanguage == "ja" ? ChosenLanguage::japanese : ChosenLanguage::english;
}

constexpr std::string_view codeOf(ChosenLanguage language) {
    if (language == ChosenLanguage::chinese)
        return "zh";
    return language == ChosenLanguage::japanese ? "ja" : "en";
}

} // namespace lk
