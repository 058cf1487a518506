#pragma once

#include <memory>
#include <string>

namespace lk {
class Atlas;
struct Sprite;
} // namespace lk

namespace lk::gui {

namespace layout {
struct Package;
}

/// A set of items and the pictures that go with them.
class Package {
public:
    /// Throws when the bytes are damaged.
    explicit Package(std::string_view descriptionBytes);
    ~Package();

    const std::string& name() const;
    const layout::Package& description() const { return *_description; }

    /// The atlas must outlive the package.
    void setAtlas(const Atlas& atlas) { _atlas = &atlas; }
    const Sprite* findPicture(std::string_view name) const;

private:
    std::unique_ptr<const layout::Package> _description;
    const Atlas* _atlas = nullptr;
};

} // namespace lk::gui
