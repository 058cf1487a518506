#pragma once

#include "engine/core/Ease.h"
#include "engine/gui/Anchor.h"
#include "engine/gui/TextStyle.h"

#include <optional>
#include <string>
#include <vector>

/// A package as the layout compiler writes it and the toolkit reads it; docs/layouts.md describes the
/// source. Every name is already resolved: pictures and items are URLs, pages and parts are positions.
namespace lk::gui::layout {

enum class Kind { Component, Button, ProgressBar, Group, List, Image, Loader, Graph, Text };

/// Where a widget lies in a parent of any size.
struct Placement {
    Anchor anchor;
    Vec2 offset{0, 0};
    /// Added to the share of the parent's size that the anchor stretches over.
    Vec2 size{0, 0};

    Rect within(Vec2 parentSize) const {
        const Vec2 own = size + anchor.stretch * parentSize;
        const Vec2 corner = offset + anchor.place * (parentSize - own);
        return {corner.x, corner.y, own.x, own.y};
    }
};

/// Holds while a controller is on one of some pages.
struct Condition {
    int controller = 0;
    std::uint32_t pages = 0; ///< one bit each
};

/// What changes about a part while all the conditions hold. Later looks override earlier ones.
struct Look {
    std::vector<Condition> when;
    std::optional<Placement> placement;
    std::optional<std::string> picture;
    std::optional<Color> color;
};

/// What an item sets for itself and a use of it may set again.
struct Traits {
    std::optional<Vec2> pivot;
    std::optional<bool> isPivotAnchor;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<float> alpha;
    std::optional<bool> isVisible;
    std::optional<bool> isTouchable;
    std::optional<bool> isOpaque;
    std::optional<bool> isClipping;
    std::optional<Vec2> minSize;
    std::optional<Vec2> maxSize;
};

struct Words {
    std::string zh;
    std::string en;
    std::string ja;
};

struct Shape {
    Color fill{0, 0, 0, 0};
    Color outlineColor{0, 0, 0, 0};
    float outline = 0;
    float radius = 0;
    int sides = 0; ///< 0 for a rectangle
};

struct Grid {
    int columns = 1;
    Vec2 gap{0, 0};
    Vec2 padding{0, 0};
};

struct PageChoice {
    int controller = 0;
    int page = 0;
};

/// One child of an item.
struct Part {
    Kind kind = Kind::Component;
    std::string name;
    int group = -1; ///< the earlier part that holds this one, if any
    Placement placement;
    Traits traits;
    std::vector<Condition> shownWhen;
    std::vector<Look> looks;

    std::string item; ///< the item that this is a use of, or a list's row
    std::vector<PageChoice> choices;
    std::string picture;
    Color color;
    bool isMirrored = false;
    std::optional<Words> words;
    TextStyle style;
    Shape shape;
    Grid grid;
};

struct Controller {
    std::string name;
    std::vector<std::string> pages;
};

enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

struct Key {
    float time = 0;
    float value = 0;
};

struct Track {
    int part = -1; ///< -1 for the item itself
    Property property = Property::Alpha;
    Ease ease = Ease::Linear;
    std::vector<Key> keys;
};

struct Transition {
    std::string name;
    bool isAutomatic = false;
    bool isRepeating = false;
    std::vector<Track> tracks;
};

enum class BarLabel { None, Fraction, Percent };

struct Item {
    Kind kind = Kind::Component;
    std::string name;
    std::string id;
    Vec2 size{0, 0};
    Traits traits;
    bool isToggle = false;
    BarLabel label = BarLabel::None;
    std::vector<Controller> controllers;
    std::vector<Part> parts;
    std::vector<Transition> transitions;
};

// Every button's controllers, each with a page for no and a page for yes.
inline constexpr std::string_view kPressed = "pressed";
inline constexpr std::string_view kSelected = "selected";
inline constexpr std::string_view kGrayed = "grayed";

struct Package {
    std::string name;
    std::string id;
    std::vector<Item> items;
};

std::string encode(Package package);
/// Throws when the bytes are not exactly what encode() gave.
Package decode(std::string_view bytes);

} // namespace lk::gui::layout
