/*
 * Loads all layout packages and compiles their items, resolving the names that they use. The
 * constructor fills one shelf per package with unresolved elements and picture sizes; lookups
 * start only afterwards, so files may refer to each other in any order. item merges in bases and
 * styles through extended and styled, hands the result to compileItem and stores what comes back
 * under its full url. compileItem calls item again for nested items, so compiling goes depth
 * first.
 */
#include "Library.h"

#include "ItemCompiler.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace lk::layouts {
namespace {

namespace fs = std::filesystem;

/// Further than this, a chain of styles or bases can only be a circle.
constexpr int kDeepest = 32;

// A directory iterator has no fixed order; the set sorts the paths, so that the same files are
// always read in the same order.
std::set<fs::path> sortedEntries(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

std::map<std::string, Vec2> readPictureSizes(const fs::path& spriteList) {
    std::map<std::string, Vec2> sizes;
    // A package without a sprite list just has no pictures.
    if (fs::exists(spriteList))
        for (const auto& sprite : nlohmann::json::parse(readWholeFile(spriteList)))
            sizes[sprite.at("name")] = {sprite.at("size").at(0).get<float>(), sprite.at("size").at(1).get<float>()};
    return sizes;
}

// Takes six hex digits, or eight with the alpha last: "#FF000080" gives the colour 0xFF0000 and
// the alpha 128 / 255, about 0.5. Parsing has to reach the end of the text, so a wrong character
// anywhere is an error.
Color parseColor(const Attribute& attribute) {
    const std::string& text = attribute.text;
    const char* end = text.data() + text.size();
    std::uint32_t value = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        attribute.source.fail(fmt::format("\"{}\" is not a colour", text));
    return text.size() == 7 ? Color::rgb(value) : Color::rgb(value >> 8).faded(static_cast<float>(value & 0xFF) / 255);
}

} // namespace

Library::Library(const fs::path& layoutFolder, const fs::path& spriteListFolder) {
    for (const fs::path& folder : sortedEntries(layoutFolder)) {
        const std::string name = folder.filename();
        Shelf& shelf = _shelves[name];
        shelf.pictures = readPictureSizes(spriteListFolder / (name + ".json"));
        for (const fs::path& file : sortedEntries(folder))
            if (file.extension() == ".xml")
                readFile(shelf, readLayoutFile(file, name));
        if (shelf.id.empty())
            throw std::runtime_error(folder.string() + ": no file gives the package's id");
    }
}

void Library::readFile(Shelf& shelf, const Element& root) {
    if (root.tag != "package")
        root.source.fail("a layout file holds one <package>");
    // The files of a package share one shelf, so if several give "id" or "uses", the last one read
    // wins.
    for (const auto& [name, attribute] : root.attributes) {
        if (name != "id" && name != "uses")
            root.source.fail(fmt::format("unknown attribute \"{}\"", name));
        (name == "id" ? shelf.id : shelf.uses) = attribute.text;
    }
    for (const Element& child : root.children) {
        // Any tag but "color" and "style" counts as an item here; compileItem refuses the ones it
        // does not know.
        auto& table = child.tag == "color" ? shelf.colors : child.tag == "style" ? shelf.styles : shelf.items;
        if (child.text("name").empty())
            child.source.fail(fmt::format("<{}> needs \"name\"", child.tag));
        if (const auto [other, isNew] = table.try_emplace(child.text("name"), child); !isNew)
            child.source.fail(fmt::format("\"{}\" is already defined at {}:{}", other->first, other->second.source.file,
                                          other->second.source.line));
    }
}

std::vector<gui::layout::Package> Library::compile() {
    std::vector<gui::layout::Package> packages;
    for (const auto& [packageName, shelf] : _shelves) {
        gui::layout::Package package{packageName, shelf.id};
        // Ids have to differ within a package only, and items without one are exempt.
        std::set<std::string> ids;
        for (const auto& [name, element] : shelf.items) {
            const gui::layout::Item& compiled = package.items.emplace_back(item({name, element.source}).item);
            if (!compiled.id.empty() && !ids.insert(compiled.id).second)
                element.source.fail(fmt::format("another item has the id \"{}\"", compiled.id));
        }
        packages.push_back(std::move(package));
    }
    return packages;
}

template <class T>
std::pair<std::string, const T&> Library::find(std::map<std::string, T> Shelf::*table, const Attribute& name,
                                               const char* what) const {
    constexpr std::string_view kScheme = "ui://";
    std::vector<std::string> packages{name.source.package, _shelves.at(name.source.package).uses};
    std::string key = name.text;
    if (const std::size_t slash = key.rfind('/'); key.starts_with(kScheme) && slash > kScheme.size()) {
        packages = {key.substr(kScheme.size(), slash - kScheme.size())};
        key.erase(0, slash + 1);
    }
    for (const std::string& package : packages)
        if (const auto shelf = _shelves.find(package); shelf != _shelves.end() && (shelf->second.*table).contains(key))
            return {fmt::format("{}{}/{}", kScheme, package, key), (shelf->second.*table).at(key)};
    name.source.fail(fmt::format("unknown {} \"{}\"", what, name.text));
}

Color Library::color(const Attribute& name) const {
    if (name.text.starts_with('#'))
        return parseColor(name);
    // The value is parsed as it stands, so a named colour cannot refer to another name.
    const Element& definition = find(&Shelf::colors, name, "colour").second;
    return parseColor({definition.text("value"), definition.source});
}

Library::Picture Library::picture(const Attribute& name) const {
    const auto [url, size] = find(&Shelf::pictures, name, "picture");
    return {url, size};
}

Library::ItemUse Library::item(const Attribute& name) {
    const auto [url, element] = find(&Shelf::items, name, "element or item");
    if (!_compiled.contains(url)) {
        // An item that was begun but is not compiled yet is being compiled further up the call
        // stack, so it is used somewhere inside itself.
        if (!_begun.insert(url).second)
            name.source.fail(fmt::format("\"{}\" contains itself", name.text));
        // The right side is evaluated before _compiled[url] creates its entry. If the entry came
        // first, a nested use of the same item would find it and slip past the check above.
        _compiled[url] = compileItem(extended(element), *this);
    }
    return {url, _compiled.at(url)};
}

Element Library::styled(const Element& element, int depth) const {
    if (depth > kDeepest)
        element.source.fail("a style includes itself");
    Element result{element.tag, element.source};
    // Later styles override earlier ones, and the element's own attributes, laid over last,
    // override them all.
    for (const std::string& name : split(element.text("style"), ' '))
        result.overlay(styled(find(&Shelf::styles, {name, element.source}, "style").second, depth + 1));
    // At this point the name is that of a style, which must not pass to the element; the element's
    // own name, if any, comes with the next line.
    result.attributes.erase("name");
    result.overlay(element);
    result.attributes.erase("style");
    for (const Element& child : element.children)
        result.children.push_back(styled(child));
    return result;
}

Element Library::extended(const Element& item, int depth) const {
    if (!item.attributes.contains("extends"))
        return styled(item);
    if (depth > kDeepest)
        item.source.fail("an item extends itself");
    // The base is completed first, with its own bases and styles. The derived item's styles are
    // resolved before the merge, so they too override what the base says.
    Element result = extended(find(&Shelf::items, item.attributes.at("extends"), "item").second, depth + 1);
    // An id is not inherited, or a base and an item derived from it in the same package would
    // clash in compile. It is dropped before the merge so that the derived item's own id is kept.
    result.attributes.erase("id");
    result.extendWith(styled(item));
    result.attributes.erase("extends");
    return result;
}

} // namespace lk::layouts
