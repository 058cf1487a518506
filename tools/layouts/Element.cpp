/*
 * Reads layout XML into plain Element trees and merges a derived tree into its base.
 * readLayoutFile parses a file, and convert copies each node along with its source line, so that
 * later errors can point to it. For merging, extendWith lays attributes over with overlay and
 * hands named children to changeInherited; these two call each other, so the merge reaches nested
 * children too.
 */
#include "Element.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace lk::layouts {
namespace {

Source sourceAt(Source file, const std::string& text, std::ptrdiff_t offset) {
    file.line = 1 + static_cast<int>(std::count(
                        text.begin(), text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text)), '\n'));
    return file;
}

Element convert(const pugi::xml_node& node, const Source& file, const std::string& text) {
    Element element{node.name(), sourceAt(file, text, node.offset_debug())};
    if (node.type() != pugi::node_element)
        element.source.fail("stray text");
    for (const pugi::xml_attribute& attribute : node.attributes())
        if (!element.attributes.try_emplace(attribute.name(), Attribute{attribute.value(), element.source}).second)
            element.source.fail(fmt::format("\"{}\" is given twice", attribute.name()));
    for (const pugi::xml_node& child : node.children())
        element.children.push_back(convert(child, file, text));
    return element;
}

/// Changes the inherited child that has the name of `change`, in a group or not; false when there is none.
bool changeInherited(Element& parent, const Element& change) {
    for (auto child = parent.children.begin(); child != parent.children.end(); ++child) {
        // Parts share one set of names whatever their tags, so an image can replace a loader of
        // the same name. Controllers and transitions match only their own tag.
        const bool isSameSort = child->isPart() ? change.isPart() : child->tag == change.tag;
        if (isSameSort && child->text("name") == change.text("name")) {
            // A part of the same tag is merged. A part of another tag, a controller or a
            // transition is replaced whole, but keeps its position among the children.
            if (change.text("remove") == "true")
                parent.children.erase(child);
            else if (child->tag == change.tag && child->isPart())
                child->extendWith(change);
            else
                *child = change;
            return true;
        }
        if (child->tag == "group" && changeInherited(*child, change))
            return true;
    }
    return false;
}

} // namespace

void Source::fail(const std::string& message) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", file, line, message));
}

std::string Element::text(const std::string& attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? "" : found->second.text;
}

void Element::overlay(const Element& other) {
    static const std::multimap<std::string, std::string> kStandsInFor = {
        {"fill", "at"}, {"fill", "size"}, {"text", "zh"}, {"text", "en"}, {"text", "ja"}, {"en", "text"}};
    // Erasing comes before copying, so what the other element gives itself survives: its "fill"
    // drops an inherited "size", but a "size" given beside that "fill" is kept.
    for (const auto& [given, replaced] : kStandsInFor)
        if (other.attributes.contains(given))
            attributes.erase(replaced);
    for (const auto& [name, attribute] : other.attributes)
        attributes[name] = attribute;
}

void Element::extendWith(const Element& derived) {
    tag = derived.tag;
    source = derived.source;
    overlay(derived);
    // Held back until the loop ends, so that a derived child is matched against inherited children
    // only, not against one added just before it.
    std::vector<Element> added;
    for (const Element& child : derived.children)
        if (child.text("name").empty() || !changeInherited(*this, child))
            added.push_back(child);
    children.insert(children.end(), added.begin(), added.end());
}

Element readLayoutFile(const std::filesystem::path& file, const std::string& package) {
    const std::string text = readWholeFile(file);
    const Source source{package, file.string()};
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        sourceAt(source, text, result.offset).fail(result.description());
    return convert(document.document_element(), source, text);
}

std::string readWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    return (std::ostringstream() << stream.rdbuf()).str();
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // White space before a piece is skipped, so doubled spaces make no empty pieces, and "a, b"
    // split at the comma gives "a" and "b".
    for (std::string piece; std::getline(stream >> std::ws, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

} // namespace lk::layouts
