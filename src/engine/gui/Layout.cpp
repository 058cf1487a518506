/*
 * Converts a package description to bytes and back. One set of fields() functions names each
 * struct's members in file order, and Archive walks them recursively down to single numbers.
 * encode() gives Archive a transfer that appends bytes and decode() one that consumes them, so
 * both follow the same path. The order of members in fields() is therefore the file format itself:
 * changing it makes existing files unreadable or misread.
 */
#include "engine/gui/Layout.h"

#include <cstring>
#include <stdexcept>

namespace lk::gui::layout {
namespace {

// The file is the signature, a checksum of the rest, and the package's fields in the order below.
constexpr std::string_view kSignature = "LKUI1";

// clang-format off
void fields(auto& io, Vec2& v) { io(v.x, v.y); }
void fields(auto& io, Color& v) { io(v.r, v.g, v.b, v.a); }
void fields(auto& io, Placement& v) { io(v.anchor.place, v.anchor.stretch, v.offset, v.size); }
void fields(auto& io, Condition& v) { io(v.controller, v.pages); }
void fields(auto& io, Look& v) { io(v.when, v.placement, v.picture, v.color); }
void fields(auto& io, Words& v) { io(v.zh, v.en, v.ja); }
void fields(auto& io, Shape& v) { io(v.fill, v.outlineColor, v.outline, v.radius, v.sides); }
void fields(auto& io, Grid& v) { io(v.columns, v.gap, v.padding); }
void fields(auto& io, PageChoice& v) { io(v.controller, v.page); }
void fields(auto& io, Controller& v) { io(v.name, v.pages); }
void fields(auto& io, Key& v) { io(v.time, v.value); }
void fields(auto& io, Track& v) { io(v.part, v.property, v.ease, v.keys); }
void fields(auto& io, Transition& v) { io(v.name, v.isAutomatic, v.isRepeating, v.tracks); }
void fields(auto& io, Package& v) { io(v.name, v.id, v.items); }
// clang-format on

void fields(auto& io, Traits& v) {
    io(v.pivot, v.isPivotAnchor, v.scale, v.rotation, v.alpha, v.isVisible, v.isTouchable, v.isOpaque, v.isClipping,
       v.minSize, v.maxSize);
}

void fields(auto& io, TextStyle& v) {
    io(v.fontSize, v.face, v.color, v.outline, v.outlineColor, v.align, v.verticalAlign, v.lineHeight, v.fit, v.wraps,
       v.hasMarkup, v.isStruck);
}

void fields(auto& io, Part& v) {
    io(v.kind, v.name, v.group, v.placement, v.traits, v.shownWhen, v.looks, v.item, v.choices, v.picture, v.color,
       v.isMirrored, v.words, v.style, v.shape, v.grid);
}

void fields(auto& io, Item& v) {
    io(v.kind, v.name, v.id, v.size, v.traits, v.isToggle, v.label, v.controllers, v.parts, v.transitions);
}

/// Walks values in file order. `Transfer` moves the bytes of each number, one way or the other, so
/// that writing and reading cannot disagree.
template <class Transfer>
class Archive {
public:
    explicit Archive(Transfer transfer) : _transfer(transfer) {}

    // The comma fold visits the values strictly from left to right, which keeps the file order.
    void operator()(auto&... values) { (visit(values), ...); }

private:
    template <class T>
    void visit(T& value) {
        // Enums and bools count as scalars too. Numbers keep the machine's own size and byte
        // order, so writer and reader must agree on both.
        if constexpr (std::is_scalar_v<T>) {
            _transfer(&value, sizeof value);
        } else if constexpr (requires { value.resize(0); }) {
            // Strings and vectors are a count followed by their elements. When writing, the count
            // is the value's own and the resize changes nothing; when reading, the transfer
            // overwrites the count and the resize makes room for what follows.
            auto count = static_cast<std::uint32_t>(value.size());
            visit(count);
            value.resize(count);
            for (auto& element : value)
                visit(element);
        } else {
            fields(*this, value);
        }
    }

    template <class T>
    void visit(std::optional<T>& value) {
        // A presence flag comes first, and the value only if it is set. Reading relies on the
        // optional starting out empty, as it does in a fresh Package, because a false flag does
        // not clear it.
        bool isPresent = value.has_value();
        visit(isPresent);
        if (isPresent)
            visit(value ? *value : value.emplace());
    }

    Transfer _transfer;
};

/// FNV-1a, as the bytes that stand in the file.
std::string checksum(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001B3;
    return {reinterpret_cast<const char*>(&hash), sizeof hash};
}

} // namespace

// Takes its own copy because Archive works through mutable references, even when it only writes.
std::string encode(Package package) {
    std::string body;
    Archive archive([&](const void* value, std::size_t size) { body.append(static_cast<const char*>(value), size); });
    archive(package);
    return std::string(kSignature) + checksum(body) + body;
}

Package decode(std::string_view bytes) {
    constexpr std::size_t kHeaderSize = kSignature.size() + sizeof(std::uint64_t);
    // The header is 13 bytes, 5 of signature and 8 of checksum. Input shorter than that gives an
    // empty body here instead of an exception from substr(), and then fails the comparison below.
    std::string_view body = bytes.substr(std::min(kHeaderSize, bytes.size()));
    if (!bytes.starts_with(std::string(kSignature) + checksum(body)))
        throw std::runtime_error("not a whole package description");

    Package package;
    Archive archive([&](void* value, std::size_t size) {
        // Checked before each number is copied, so a read cannot run past the end of the body.
        if (body.size() < size)
            throw std::runtime_error("the package description ends early");
        std::memcpy(value, body.data(), size);
        body.remove_prefix(size);
    });
    archive(package);
    return package;
}

} // namespace lk::gui::layout
