/*
 * Compiles one merged layout element into a gui Item with flat lists of controllers, parts and
 * transitions, and throws at the first mistake with its source position. ItemCompiler gathers the
 * result in _item in a fixed order: header, controllers, parts, transitions. Later stages store
 * positions in the lists that earlier ones filled, so neither the stages nor the entries may be
 * reordered. Colours, pictures and used items are looked up through the Library, which may compile
 * another item while this one is half done.
 */
#include "ItemCompiler.h"

#include "Library.h"
#include "Reader.h"

#include <fmt/core.h>

#include <bit>

namespace lk::layouts {
namespace {

using namespace gui::layout;

// Pages become bits of a 32-bit mask through 1U << page, so the highest position that fits is 31.
constexpr std::size_t kMostPages = 32;
// The mask for page 1 alone, which is "yes" in the controllers that readHeader gives to buttons.
constexpr std::uint32_t kYes = 0b10;

const std::map<std::string, Kind> kItemTags = {
    {"component", Kind::Component}, {"button", Kind::Button}, {"progress", Kind::ProgressBar}};
const std::map<std::string, Kind> kPartTags = {{"group", Kind::Group},   {"list", Kind::List},   {"image", Kind::Image},
                                               {"loader", Kind::Loader}, {"graph", Kind::Graph}, {"text", Kind::Text}};
const std::map<std::string, Property> kProperties = {{"x", Property::X},           {"y", Property::Y},
                                                     {"scale", Property::Scale},   {"scaleX", Property::ScaleX},
                                                     {"scaleY", Property::ScaleY}, {"rotation", Property::Rotation},
                                                     {"alpha", Property::Alpha}};
const std::map<std::string, Ease> kEases = {
    {"linear", Ease::Linear},   {"quadOut", Ease::QuadOut},     {"sineIn", Ease::SineIn},
    {"sineOut", Ease::SineOut}, {"sineInOut", Ease::SineInOut}, {"backIn", Ease::BackIn},
    {"backOut", Ease::BackOut}, {"backInOut", Ease::BackInOut}, {"bounceOut", Ease::BounceOut}};

[[noreturn]] void failUnknown(const Source& source, std::string_view what, std::string_view name) {
    source.fail(fmt::format("unknown {} \"{}\"", what, name));
}

/// The position of the controller or part of that name, or -1.
template <class T>
int positionOf(const std::vector<T>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &T::name);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

void requirePart(const Item& item, std::string_view name, const Source& source) {
    if (positionOf(item.parts, name) < 0)
        source.fail(fmt::format(R"("{}" has no part "{}")", item.name, name));
}

// A page goes by its name or by its position: with the pages "idle,busy", both "busy" and "1" give
// 1. The first page that matches either way wins, so with the pages "1,0" the text "0" gives
// position 0, not the page named "0".
int pageOf(const Controller& controller, const std::string& page, const Source& source) {
    for (int i = 0; i < std::ssize(controller.pages); ++i)
        if (controller.pages[i] == page || std::to_string(i) == page)
            return i;
    failUnknown(source, "page", controller.name + ":" + page);
}

// Each clause makes one condition with a mask of its pages: "tab:0,2" gives 0b101. Clauses are
// separated by spaces, so there may be none after a comma: "tab:0, 2" falls into two clauses, and
// the lone "2" is rejected.
std::vector<Condition> parseConditions(const Attribute& attribute, const Item& item) {
    std::vector<Condition> conditions;
    for (const std::string& clause : split(attribute.text, ' ')) {
        const std::vector<std::string> halves = split(clause, ':');
        if (halves.size() != 2)
            attribute.source.fail(fmt::format("\"{}\" is not controller:page", clause));
        Condition condition{positionOf(item.controllers, halves[0])};
        // An unknown name has the position -1, which must not be used as an index below.
        if (condition.controller < 0)
            failUnknown(attribute.source, "controller", halves[0]);
        for (const std::string& page : split(halves[1], ','))
            condition.pages |= 1U << pageOf(item.controllers[condition.controller], page, attribute.source);
        conditions.push_back(condition);
    }
    return conditions;
}

std::vector<Key> parseKeys(const Attribute& attribute) {
    std::vector<Key> keys;
    for (const std::string& text : split(attribute.text, ' ')) {
        const std::vector<std::string> halves = split(text, ':');
        if (halves.size() != 2)
            attribute.source.fail(fmt::format("\"{}\" is not seconds:value", text));
        keys.push_back({parseNumber(halves[0], attribute.source), parseNumber(halves[1], attribute.source)});
    }
    // Keys may share a time, since the order need not be strict: "0:0 1:5 1:8" is accepted, while
    // "1:0 0:5" is not.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time))
        attribute.source.fail("keys must follow one another in time");
    return keys;
}

// What the element does not give stays unset instead of getting a default here. "opaque" and
// "clip" are asked for only on components, and a pivot of "center" is short for 0.5 on both axes.
Traits readTraits(Reader& reader, bool isComponent) {
    return {
        .pivot = reader.text("pivot") == "center" ? Vec2{0.5F, 0.5F} : reader.pair("pivot"),
        .isPivotAnchor = reader.flag("pivotIsAnchor"),
        .scale = reader.pair("scale"),
        .rotation = reader.number("rotation"),
        .alpha = reader.number("alpha"),
        .isVisible = reader.flag("visible"),
        .isTouchable = reader.flag("touchable"),
        .isOpaque = isComponent ? reader.flag("opaque") : std::nullopt,
        .isClipping = isComponent ? reader.flag("clip") : std::nullopt,
        .minSize = reader.pair("minSize"),
        .maxSize = reader.pair("maxSize"),
    };
}

std::string withLineBreaks(std::string text) {
    // Layout files write a line break as a backslash followed by n; these two characters become
    // one newline.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

std::optional<Words> readWords(Reader& reader) {
    const auto words = [&](const char* name) { return withLineBreaks(reader.require(name).text); };
    // "text" serves for all three languages and is taken before the others are looked at. Without
    // it, giving any of "zh", "en" and "ja" makes all three required, so that no language is left
    // without words.
    if (reader.find("text"))
        return Words{words("text"), words("text"), words("text")};
    if (reader.find("zh") || reader.find("en") || reader.find("ja"))
        return Words{words("zh"), words("en"), words("ja")};
    return std::nullopt;
}

/// Puts first a look that always holds and restores whatever the others change.
void addRestingLook(Part& part) {
    if (part.looks.empty())
        return;
    Look resting;
    // Only what some look changes is filled in: if the looks change just the picture, the resting
    // look leaves placement and colour unset. The values are taken from the part, which therefore
    // has to be complete by now.
    for (const Look& look : part.looks) {
        if (look.placement)
            resting.placement = part.placement;
        if (look.picture)
            resting.picture = part.picture;
        if (look.color)
            resting.color = part.color;
    }
    part.looks.insert(part.looks.begin(), resting);
}

bool showsPicture(const Part& part) {
    return part.kind == Kind::Image || part.kind == Kind::Loader;
}

// Defined by exclusion, so groups and lists count as components along with the items that a part
// can use.
bool isComponent(const Part& part) {
    return !showsPicture(part) && part.kind != Kind::Graph && part.kind != Kind::Text;
}

class ItemCompiler {
public:
    explicit ItemCompiler(Library& library) : _library(library) {}

    // The children are gone through once per sort, so a controller may be written after the parts
    // that name it, and a transition before its targets. The finished item is moved out at the
    // end, so a compiler serves for one item only.
    Item compile(const Element& element) {
        readHeader(element);
        for (const Element& child : element.children)
            if (child.tag == "controller")
                addController(child);
        for (const Element& child : element.children)
            if (child.isPart())
                addPart(child, -1);
        for (const Element& child : element.children)
            if (child.tag == "transition")
                addTransition(child);

        // This can be checked only now that the parts have been added.
        if (_item.kind == Kind::ProgressBar)
            requirePart(_item, "bar", element.source);
        if (_item.label != BarLabel::None)
            requirePart(_item, "title", element.source);
        return std::move(_item);
    }

private:
    void readHeader(const Element& element) {
        if (!kItemTags.contains(element.tag))
            failUnknown(element.source, "element", element.tag);
        Reader reader(element);
        _item.kind = kItemTags.at(element.tag);
        _item.name = reader.text("name");
        _item.id = reader.text("id");
        // Has to come first, because the size is dereferenced below without a test.
        reader.require("size");
        _item.size = *reader.pair("size");
        _item.traits = readTraits(reader, true);
        if (_item.kind == Kind::Button) {
            _item.isToggle = reader.flag("toggle").value_or(false);
            // These take positions 0 to 2, ahead of the controllers written in the file, so
            // addController refuses one that reuses their names. The order of the pages matters:
            // kYes relies on "yes" being page 1.
            for (const std::string_view name : {kPressed, kSelected, kGrayed})
                _item.controllers.push_back({std::string(name), {"no", "yes"}});
        } else if (_item.kind == Kind::ProgressBar) {
            _item.label = reader.choice("label", {"none", "fraction", "percent"}, BarLabel::None);
        }
        reader.rejectUnknownAttributes();
    }

    void addController(const Element& element) {
        Reader reader(element);
        Controller controller{reader.require("name").text, split(reader.require("pages").text, ',')};
        reader.rejectUnknownAttributes();
        // Also catches a clash with the controllers that a button gets from readHeader.
        if (positionOf(_item.controllers, controller.name) >= 0)
            element.source.fail(fmt::format("there is already a controller \"{}\"", controller.name));
        if (controller.pages.empty() || controller.pages.size() > kMostPages)
            element.source.fail(fmt::format("a controller has from 1 to {} pages", kMostPages));
        _item.controllers.push_back(std::move(controller));
    }

    // Adds a part and, if it is a group, its children after it; `group` is the position of the
    // enclosing group, or -1 at the top. The steps depend on each other: the content sets the kind
    // and the natural size, the placement is read over that, and the looks start from the result.
    void addPart(const Element& element, int group) {
        Reader reader(element);
        Part part{.name = reader.text("name"), .group = group};
        // Names are unique across the whole item, inside groups and out, because conditions aside,
        // everything refers to a part by its name alone. Parts without a name may repeat.
        if (!part.name.empty() && positionOf(_item.parts, part.name) >= 0)
            element.source.fail(fmt::format("there is already a part \"{}\"", part.name));
        readContent(reader, part);
        // A picture or a used item brings its own size, so an image of 40 by 30 needs no "size". A
        // part still at 0 by 0 has to give "size" or "fill", except for a group, which is
        // stretched.
        const bool needsSize = part.placement.size == Vec2{0, 0} && part.kind != Kind::Group;
        if (needsSize && !reader.find("fill"))
            reader.require("size");
        reader.place(part.placement);
        part.traits = readTraits(reader, isComponent(part));
        if (const Attribute* show = reader.find("show"))
            part.shownWhen = parseConditions(*show, _item);
        readLooks(reader, part);
        reader.rejectUnknownAttributes();

        // Taken before the part and its children are appended, so it is the part's own position,
        // and a group stands before everything in it.
        const int position = static_cast<int>(_item.parts.size());
        _item.parts.push_back(part);
        for (const Element& child : element.children) {
            // readLooks has already turned these into looks.
            if (child.tag == "on")
                continue;
            if (part.kind != Kind::Group)
                failUnknown(child.source, "element", child.tag);
            addPart(child, position);
        }
    }

    /// Reads what only its kind of part has, and gives it its natural size if it has one.
    void readContent(Reader& reader, Part& part) {
        // Any other tag is taken for the name of an item, so a misspelt tag fails in the library's
        // lookup.
        const auto kind = kPartTags.find(reader.element().tag);
        if (kind == kPartTags.end())
            return readItemUse(reader, part);
        part.kind = kind->second;
        switch (part.kind) {
        case Kind::Group: part.placement.anchor = gui::Anchor::stretched(); break;
        case Kind::List: readList(reader, part); break;
        case Kind::Graph: readShape(reader, part); break;
        case Kind::Text: readText(reader, part); break;
        default: readPicture(reader, part); break;
        }
    }

    void readItemUse(Reader& reader, Part& part) {
        const Source& source = reader.element().source;
        // The tag serves as the item's name and is looked up from the package in which the element
        // was written. The library compiles the item now if it has not done so yet, so its kind,
        // size, parts and controllers can be relied on below.
        const auto [url, item] = _library.item({reader.element().tag, source});
        part.kind = item.kind;
        part.item = url;
        part.placement.size = item.size;
        if ((part.words = readWords(reader)))
            requirePart(item, "title", source);
        if (const Attribute* icon = reader.find("icon")) {
            requirePart(item, "icon", source);
            part.picture = _library.picture(*icon).url;
        }
        // These conditions name controllers of the used item, not of the item being compiled.
        // countr_zero turns the mask back into a page: "tab:2" gives 0b100 and then 2, while
        // "tab:1,2" gives 0b110 and then 1, the lowest.
        if (const Attribute* select = reader.find("select"))
            for (const Condition& condition : parseConditions(*select, item))
                part.choices.push_back({condition.controller, std::countr_zero(condition.pages)});
    }

    void readList(Reader& reader, Part& part) {
        part.item = _library.item(reader.require("item")).url;
        // The cast drops the fraction, so 2.9 columns become 2, and 0.5 becomes 0 and is refused
        // below.
        part.grid = {static_cast<int>(reader.number("columns").value_or(1)), reader.pair("gap").value_or(Vec2{0, 0}),
                     reader.pair("padding").value_or(Vec2{0, 0})};
        if (part.grid.columns < 1)
            reader.element().source.fail("a list has at least one column");
    }

    void readPicture(Reader& reader, Part& part) {
        // An image must have "src". A loader may go without one, but then gets no natural size
        // from a picture.
        if (const Attribute* name = part.kind == Kind::Image ? &reader.require("src") : reader.find("src")) {
            const Library::Picture picture = _library.picture(*name);
            part.picture = picture.url;
            part.placement.size = picture.size;
        }
        part.color = readColor(reader, "color").value_or(Color{});
        part.isMirrored = reader.flag("mirror").value_or(false);
    }

    void readShape(Reader& reader, Part& part) {
        Shape& shape = part.shape;
        // The part gets the fill colour as well, because addRestingLook restores the colour from
        // there.
        part.color = shape.fill = readColor(reader, "color").value_or(shape.fill);
        shape.outlineColor = readColor(reader, "outlineColor").value_or(Color::rgb(0));
        shape.outline = reader.number("outline").value_or(0);
        shape.radius = reader.number("radius").value_or(0);
        shape.sides = std::max(0, static_cast<int>(reader.number("sides").value_or(0)));
    }

    void readText(Reader& reader, Part& part) {
        gui::TextStyle& style = part.style;
        part.words = readWords(reader);
        part.color = style.color = readColor(reader, "color").value_or(style.color);
        // Each fallback is the value that the style already holds, so whatever the element leaves
        // out keeps the default of TextStyle.
        style.fontSize = reader.number("fontSize").value_or(style.fontSize);
        style.face = reader.choice("face", {"heavy", "bold", "brush"}, style.face);
        style.outline = reader.number("outline").value_or(style.outline);
        style.outlineColor = readColor(reader, "outlineColor").value_or(style.outlineColor);
        style.align = reader.choice("align", {"left", "center", "right"}, style.align);
        style.verticalAlign = reader.choice("valign", {"top", "middle", "bottom"}, style.verticalAlign);
        style.lineHeight = reader.number("lineHeight").value_or(style.lineHeight);
        style.fit = reader.choice("fit", {"shrink", "grow", "growParent"}, style.fit);
        style.wraps = reader.flag("wrap").value_or(style.wraps);
        style.hasMarkup = reader.flag("markup").value_or(style.hasMarkup);
        style.isStruck = reader.flag("strike").value_or(style.isStruck);
    }

    // Empty when the attribute is absent, so that a part can fall back on a default while a look
    // leaves the colour alone.
    std::optional<Color> readColor(Reader& reader, const std::string& name) const {
        const Attribute* attribute = reader.find(name);
        return attribute ? std::optional(_library.color(*attribute)) : std::nullopt;
    }

    // Has to run after the part is placed, since looks copy its placement. The looks of a button's
    // own attributes come before those of the "on" children, and the resting look goes in front of
    // them all.
    void readLooks(Reader& reader, Part& part) const {
        if (_item.kind == Kind::Button)
            readButtonLooks(reader, part);
        for (const Element& child : reader.element().children)
            if (child.tag == "on")
                part.looks.push_back(readLook(child, part));
        addRestingLook(part);
    }

    void readButtonLooks(Reader& reader, Part& part) const {
        const auto whenever = [this](std::string_view controller) {
            return std::vector<Condition>{{positionOf(_item.controllers, controller), kYes}};
        };
        // Only images and loaders are asked for these pictures, and each one given adds a look of
        // its own.
        for (const auto& [name, controller] :
             {std::pair{"selected", kSelected}, {"down", kPressed}, {"disabled", kGrayed}})
            if (const Attribute* picture = showsPicture(part) ? reader.find(name) : nullptr)
                part.looks.push_back({.when = whenever(controller), .picture = _library.picture(*picture).url});
        if (const auto depth = reader.number("sink")) {
            // A look holds a whole placement, so the part's is copied and only its y offset
            // changes: an offset of 10 with a "sink" of 4 becomes 14.
            Placement sunk = part.placement;
            sunk.offset.y += *depth;
            part.looks.push_back({.when = whenever(kPressed), .placement = sunk});
        }
    }

    Look readLook(const Element& element, const Part& part) const {
        Reader reader(element);
        Look look{parseConditions(reader.require("page"), _item)};
        // Reading starts from the part's placement, so an "on" element need give only what
        // differs. The copy is kept only if place returns true; otherwise the look leaves the
        // placement alone.
        if (Placement placement = part.placement; reader.place(placement))
            look.placement = placement;
        if (const Attribute* picture = showsPicture(part) ? reader.find("src") : nullptr)
            look.picture = _library.picture(*picture).url;
        if (!isComponent(part))
            look.color = readColor(reader, "color");
        reader.rejectUnknownAttributes();
        return look;
    }

    void addTransition(const Element& element) {
        Reader reader(element);
        Transition transition{reader.require("name").text, reader.flag("auto").value_or(false),
                              reader.flag("repeat").value_or(false)};
        reader.rejectUnknownAttributes();
        for (const Element& child : element.children)
            addTracks(child, transition);
        _item.transitions.push_back(std::move(transition));
    }

    void addTracks(const Element& element, Transition& transition) const {
        if (element.tag != "animate")
            failUnknown(element.source, "element", element.tag);
        Reader reader(element);
        // Stays -1 when the element names no target.
        int part = -1;
        if (const Attribute* target = reader.find("target")) {
            requirePart(_item, target->text, target->source);
            part = positionOf(_item.parts, target->text);
        }
        const std::string ease = reader.find("ease") ? reader.text("ease") : "sineInOut";
        if (!kEases.contains(ease))
            failUnknown(element.source, "ease", ease);
        // Each property given makes a track: an element with "x" and "alpha" adds two, which share
        // the target and the ease.
        for (const auto& [name, property] : kProperties)
            if (const Attribute* keys = reader.find(name))
                transition.tracks.push_back({part, property, kEases.at(ease), parseKeys(*keys)});
        reader.rejectUnknownAttributes();
    }

    Library& _library;
    Item _item;
};

} // namespace

// Each item gets a compiler of its own, because compiling one can lead back here through the
// library for another.
Item compileItem(const Element& element, Library& library) {
    return ItemCompiler(library).compile(element);
}

} // namespace lk::layouts
