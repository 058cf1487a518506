#pragma once

#include "engine/core/Object.h"

#include <string>

namespace lk::gui {

class Component;
namespace layout {
struct Controller;
}

/// One of an item's switches: the page that it is on decides which parts show, and how. It starts on
/// its first page. Selecting a page that it lacks throws.
class Controller final : public Object {
public:
    Controller(Component& owner, const layout::Controller& layout) : _owner(owner), _layout(layout) {}

    const std::string& name() const;
    int pageCount() const;
    int selectedIndex() const { return _index; }
    const std::string& selectedPage() const;
    void setSelectedIndex(int index);
    void setSelectedPage(std::string_view page);

private:
    friend class Component;

    Component& _owner;
    const layout::Controller& _layout;
    int _index = 0;
};

} // namespace lk::gui
