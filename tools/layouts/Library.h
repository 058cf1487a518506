#pragma once

#include "Element.h"

#include "engine/gui/Layout.h"

#include <set>

namespace lk::layouts {

/// Everything that the packages define, and the look-up of one name from another's place.
class Library {
public:
    struct Picture {
        std::string url;
        Vec2 size{0, 0};
    };

    struct ItemUse {
        std::string url;
        const gui::layout::Item& item;
    };

    /// Reads each folder of `layoutFolder` as a package, with the list of its pictures if it has one.
    Library(const std::filesystem::path& layoutFolder, const std::filesystem::path& spriteListFolder);

    std::vector<gui::layout::Package> compile();

    Color color(const Attribute& name) const;
    Picture picture(const Attribute& name) const;
    ItemUse item(const Attribute& name);

private:
    struct Shelf {
        std::string id;
        std::string uses;
        std::map<std::string, Element> colors;
        std::map<std::string, Element> styles;
        std::map<std::string, Element> items;
        std::map<std::string, Vec2> pictures;
    };

    static void readFile(Shelf& shelf, const Element& root);
    /// The URL and the entry that a name stands for in that table.
    template <class T>
    std::pair<std::string, const T&> find(std::map<std::string, T> Shelf::*table, const Attribute& name,
                                          const char* what) const;
    Element styled(const Element& element, int depth = 0) const;
    Element extended(const Element& item, int depth = 0) const;

    std::map<std::string, Shelf> _shelves;
    std::map<std::string, gui::layout::Item> _compiled; ///< by URL
    std::set<std::string> _begun;
};

} // namespace lk::layouts
