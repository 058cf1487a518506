#pragma once

#include <concepts>
#include <span>
#include <string>

namespace lk {

/// Looks up the interface's texts in the running game's sheets.
struct TXLanguageService {
    TXLanguageService() = delete;

    /// The key itself when it has no text.
    static std::string l(std::string_view key);
};

/// What the rest of the game calls.
inline namespace TXLanguageServiceShortCut {

/// A value to put into a text: a string or a whole number.
struct TextArgument {
    TextArgument(std::string value) : text(std::move(value)) {}
    TextArgument(std::string_view value) : text(value) {}
    TextArgument(const char* value) : text(value) {}
    TextArgument(std::integral auto value) : text(std::to_string(value)) {}

    std::string text;
};

std::string localized(std::string_view key);

/// Puts the arguments in place of {0}, {1}, … in one pass, so braces in an argument mean nothing.
/// A doubled brace stands for one; any other brace, and a place without an argument, stays as it is.
std::string formatText(std::string_view format, std::span<const TextArgument> arguments);
/// The same with the text of a key.
std::string localizedFormat(std::string_view key, std::span<const TextArgument> arguments);

template <std::convertible_to<TextArgument>... Args>
std::string localizedFormat(std::string_view key, const Args&... args) {
    const TextArgument arguments[]{TextArgument(args)...};
    return localizedFormat(key, std::span<const TextArgument>(arguments));
}

/// The text of the key followed by a random number from 1 to `randomMax`.
std::string randomLocalized(std::string_view key, int randomMax);
/// The text of the key followed by `variant`.
std::string variantLocalized(std::string_view key, int variant);

} // namespace TXLanguageServiceShortCut
} // namespace lk
