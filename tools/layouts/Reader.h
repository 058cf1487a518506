#pragma once

#include "Element.h"

#include "engine/gui/Layout.h"

#include <set>

namespace lk::layouts {

/// Reads an element's attributes as values, and knows at the end which ones nobody asked for.
class Reader {
public:
    explicit Reader(const Element& element) : _element(element) {}

    const Element& element() const { return _element; }
    /// Null when the element has none.
    const Attribute* find(const std::string& name);
    const Attribute& require(const std::string& name);

    std::string text(const std::string& name);
    std::optional<float> number(const std::string& name);
    std::optional<bool> flag(const std::string& name);
    /// "x,y", or one number for both.
    std::optional<Vec2> pair(const std::string& name);
    /// The enumerator whose word, in the order of declaration, the attribute holds.
    template <class Enum>
    Enum choice(const std::string& name, const std::vector<std::string>& words, Enum otherwise) {
        const Attribute* attribute = find(name);
        return attribute ? static_cast<Enum>(positionIn(words, *attribute)) : otherwise;
    }
    /// Changes a placement by "fill", "at" and "size"; false when none of them is there.
    bool place(gui::layout::Placement& placement);

    void rejectUnknownAttributes() const;

private:
    static int positionIn(const std::vector<std::string>& words, const Attribute& attribute);

    const Element& _element;
    std::set<std::string> _asked;
};

float parseNumber(const std::string& text, const Source& source);

} // namespace lk::layouts
