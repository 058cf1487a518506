/*
 * Decodes a description once, on construction, and finds pictures by name in the atlas, or none
 * while no atlas is set.
 */
#include "engine/gui/Package.h"

#include "engine/graphics/Atlas.h"
#include "engine/gui/Layout.h"

namespace lk::gui {

Package::Package(std::string_view descriptionBytes)
    : _description(std::make_unique<layout::Package>(layout::decode(descriptionBytes))) {}

// Defined here because the unique_ptr needs layout::Package complete to delete it.
Package::~Package() = default;

const std::string& Package::name() const {
    return _description->name;
}

const Sprite* Package::findPicture(std::string_view name) const {
    return _atlas ? _atlas->find(name) : nullptr;
}

} // namespace lk::gui
