/*
 * Turns the text of an element's attributes into numbers, flags, pairs and placements, and fails
 * at the attribute's own source when the text does not fit. Lookups go through find(), which
 * records the name even when the attribute is absent. rejectUnknownAttributes() compares the
 * element with that record, so it has to come after the last read. Placement text is taken apart
 * in two steps: valuesOf() fills the list up to the needed length, then parseLength() or
 * parseExtent() splits a value into share and pixels.
 */
#include "Reader.h"

#include <fmt/format.h>

#include <charconv>

namespace lk::layouts {
namespace {

using gui::layout::Placement;

/// A share of the parent's length and a number of pixels.
struct Length {
    float share = 0;
    float pixels = 0;
};

// With "center" standing for 0.5, "center-10" gives a share of 0.5 and -10 pixels, and "center"
// alone gives 0 pixels. Text that starts with none of the words is pixels only. The first word
// that fits wins, so no word may be the beginning of another.
Length parseLength(const std::string& text, const std::map<std::string, float>& shares, const Source& source) {
    for (const auto& [word, share] : shares)
        if (text.starts_with(word))
            return {share, text == word ? 0 : parseNumber(text.substr(word.size()), source)};
    return {0, parseNumber(text, source)};
}

// The part up to the percent sign becomes the only word for parseLength(), which then reads what
// follows as pixels: "50%-20" is a share of 0.5 and -20 pixels, and "full-40" is 1 and -40.
Length parseExtent(const std::string& text, const Source& source) {
    const std::size_t percent = text.find('%');
    if (percent == std::string::npos)
        return parseLength(text, {{"full", 1}}, source);
    return parseLength(text, {{text.substr(0, percent + 1), parseNumber(text.substr(0, percent), source) / 100}},
                       source);
}

/// Repeats one value, or two, until there are `count`.
std::vector<std::string> valuesOf(const Attribute& attribute, std::size_t count) {
    std::vector<std::string> values = split(attribute.text, ',');
    const std::size_t given = values.size();
    // For a count of 4, "5" and "5,10" pass but three values fail, as 4 % 3 is 1. More values than
    // `count` fail too, since the remainder is then `count` itself. The test for zero must come
    // first, or the remainder would divide by it.
    if (given == 0 || count % given != 0)
        attribute.source.fail(fmt::format("\"{}\" is not {} values", attribute.text, count));
    // Copying from `given` places back repeats the whole pattern: "5,10" becomes 5, 10, 5, 10.
    while (values.size() < count)
        values.push_back(values[values.size() - given]);
    return values;
}

Placement parseMargins(const Attribute& fill) {
    const std::vector<std::string> values = valuesOf(fill, 4);
    const auto margin = [&](int side) { return parseNumber(values[side], fill.source); };
    // The size is what remains to add to the stretched length, so both margins of an axis are
    // taken off: "10,20" gives an offset of 10, 20 and a size of -20, -40.
    return {gui::Anchor::stretched(), {margin(0), margin(1)}, {-margin(0) - margin(2), -margin(1) - margin(3)}};
}

} // namespace

float parseNumber(const std::string& text, const Source& source) {
    float value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    const auto result = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, value);
    // The end must be reached, or "12px" would pass as 12. from_chars also reads "inf" and "nan",
    // which the last test turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        source.fail(fmt::format("\"{}\" is not a number", text));
    return value;
}

const Attribute* Reader::find(const std::string& name) {
    _asked.insert(name);
    const auto found = _element.attributes.find(name);
    return found == _element.attributes.end() ? nullptr : &found->second;
}

const Attribute& Reader::require(const std::string& name) {
    const Attribute* attribute = find(name);
    // fail() must not return, as the pointer is dereferenced right after it.
    if (!attribute)
        _element.source.fail(fmt::format("<{}> needs \"{}\"", _element.tag, name));
    return *attribute;
}

std::string Reader::text(const std::string& name) {
    const Attribute* attribute = find(name);
    return attribute ? attribute->text : "";
}

std::optional<float> Reader::number(const std::string& name) {
    const Attribute* attribute = find(name);
    return attribute ? std::optional(parseNumber(attribute->text, attribute->source)) : std::nullopt;
}

std::optional<bool> Reader::flag(const std::string& name) {
    const Attribute* attribute = find(name);
    // A word other than the two fails in positionIn() instead of counting as false.
    return attribute ? std::optional(positionIn({"false", "true"}, *attribute) == 1) : std::nullopt;
}

std::optional<Vec2> Reader::pair(const std::string& name) {
    const Attribute* attribute = find(name);
    if (!attribute)
        return std::nullopt;
    const std::vector<std::string> values = valuesOf(*attribute, 2);
    return Vec2{parseNumber(values[0], attribute->source), parseNumber(values[1], attribute->source)};
}

bool Reader::place(Placement& placement) {
    const Attribute* fill = find("fill");
    const Attribute* at = find("at");
    const Attribute* size = find("size");
    // "fill" replaces the whole placement and so has to come before the other two, which then
    // overwrite their own fields. Without "fill", whatever "at" and "size" do not set keeps the
    // caller's values.
    if (fill)
        placement = parseMargins(*fill);
    for (const int axis : {0, 1}) {
        if (at) {
            const Length length = parseLength(valuesOf(*at, 2)[axis], {{"center", 0.5F}, {"end", 1}}, at->source);
            placement.anchor.place[axis] = length.share;
            placement.offset[axis] = length.pixels;
        }
        if (size) {
            const Length length = parseExtent(valuesOf(*size, 2)[axis], size->source);
            placement.anchor.stretch[axis] = length.share;
            placement.size[axis] = length.pixels;
        }
    }
    return fill || at || size;
}

void Reader::rejectUnknownAttributes() const {
    for (const auto& [name, attribute] : _element.attributes)
        if (!_asked.contains(name))
            attribute.source.fail(fmt::format("unknown attribute \"{}\" for <{}>", name, _element.tag));
}

int Reader::positionIn(const std::vector<std::string>& words, const Attribute& attribute) {
    const auto found = std::ranges::find(words, attribute.text);
    if (found == words.end())
        attribute.source.fail(fmt::format("\"{}\" is not one of {}", attribute.text, fmt::join(words, ", ")));
    // choice() casts this index to its enumerator, so the enumerators have to run from 0 without
    // gaps.
    return static_cast<int>(found - words.begin());
}

} // namespace lk::layouts
