/*
 * Finds interface texts by key in the loaded sheets and fills in their places. The shortcut
 * functions all look up through TXLanguageService::l, and formatting walks the text once, with
 * formatNext consuming at least one character per call so that the loop ends.
 */
#include "foundation/config/TXLanguageService.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "foundation/config/ConfigModel.h"

#include <charconv>

namespace lk {
namespace {

/// Moves the next piece of `format` to `text`: a place, a doubled brace or one plain character.
void formatNext(std::string_view& format, std::span<const TextArgument> arguments, std::string& text) {
    if (format.starts_with('{')) {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), index);
        const std::string_view rest = format.substr(end - format.data());
        // A number too large to parse, a missing closing brace or an index without an argument
        // falls through, and the brace is copied as plain text.
        if (error == std::errc() && rest.starts_with('}') && index < arguments.size()) {
            text += arguments[index].text;
            format = rest.substr(1);
            return;
        }
    }
    text += format.front();
    // The second brace of a pair is dropped, so "{{0}}" comes out as "{0}" and is not filled in.
    format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
}

} // namespace

// A row whose text is empty yields that empty text, not the key.
std::string TXLanguageService::l(std::string_view key) {
    const TXCsvUilanguage* row = sheets().uilanguageDic.find(key);
    return row ? row->lang : std::string(key);
}

std::string TXLanguageServiceShortCut::localized(std::string_view key) {
    return TXLanguageService::l(key);
}

std::string TXLanguageServiceShortCut::formatText(std::string_view format, std::span<const TextArgument> arguments) {
    std::string text;
    while (!format.empty())
        formatNext(format, arguments, text);
    return text;
}

std::string TXLanguageServiceShortCut::localizedFormat(std::string_view key, std::span<const TextArgument> arguments) {
    return formatText(localized(key), arguments);
}

// With randomMax 3 the call is range(1, 4), one past the last wanted variant.
std::string TXLanguageServiceShortCut::randomLocalized(std::string_view key, int randomMax) {
    return variantLocalized(key, engine().random().range(1, randomMax + 1));
}

// The number is appended without a separator: "tip" and 2 look up "tip2", which is also what shows
// when it has no row.
std::string TXLanguageServiceShortCut::variantLocalized(std::string_view key, int variant) {
    return localized(std::string(key) + std::to_string(variant));
}

} // namespace lk
