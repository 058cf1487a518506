/*
 * Holds the page that a controller is on and has its owner update the parts when that changes.
 * Selecting by name ends in setSelectedIndex(), the one place that checks the range and changes
 * _index.
 */
#include "engine/gui/Controller.h"

#include "engine/gui/Component.h"
#include "engine/gui/Layout.h"

#include <fmt/core.h>

#include <stdexcept>

namespace lk::gui {

const std::string& Controller::name() const {
    return _layout.name;
}

int Controller::pageCount() const {
    return static_cast<int>(_layout.pages.size());
}

const std::string& Controller::selectedPage() const {
    return _layout.pages[_index];
}

void Controller::setSelectedIndex(int index) {
    if (index < 0 || index >= pageCount())
        throw std::out_of_range(fmt::format(R"("{}" of "{}" has no page {})", name(), _owner.itemName(), index));
    // The new index is stored first because showPages() reads it; choosing the current page again
    // does nothing.
    if (std::exchange(_index, index) != index)
        _owner.showPages();
}

void Controller::setSelectedPage(std::string_view page) {
    const auto found = std::ranges::find(_layout.pages, page);
    if (found == _layout.pages.end())
        throw std::out_of_range(fmt::format(R"("{}" of "{}" has no page "{}")", name(), _owner.itemName(), page));
    setSelectedIndex(static_cast<int>(found - _layout.pages.begin()));
}

} // namespace lk::gui
