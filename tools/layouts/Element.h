#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lk::layouts {

/// Where something was written. Names in it are looked up from that package, wherever it is inherited to.
struct Source {
    std::string package;
    std::string file;
    int line = 0;

    /// Throws an error that starts with the file and line.
    [[noreturn]] void fail(const std::string& message) const;
};

struct Attribute {
    std::string text;
    Source source;
};

/// An element of a layout file, in a form that can be copied and merged.
struct Element {
    std::string tag;
    Source source;
    std::map<std::string, Attribute> attributes;
    std::vector<Element> children;

    /// Empty when it has no such attribute.
    std::string text(const std::string& attribute) const;
    bool isPart() const { return tag != "controller" && tag != "transition"; }

    /// Takes on another's attributes, dropping those of its own that they stand in for.
    void overlay(const Element& other);
    /// Becomes `derived`, of which it is the base: children of the same name are merged, others added.
    void extendWith(const Element& derived);
};

/// The file's root element.
Element readLayoutFile(const std::filesystem::path& file, const std::string& package);
std::string readWholeFile(const std::filesystem::path& file);
std::vector<std::string> split(const std::string& text, char separator);

} // namespace lk::layouts
