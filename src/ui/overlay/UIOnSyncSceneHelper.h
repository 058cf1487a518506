#pragma once

#include "engine/core/Object.h"

namespace lk {

class VWPeople;
namespace gui {
class Widget;
}

/// Keeps an item of the overlay at a person's head, and ends the item once the person is gone. It is a
/// member of that item.
class UIOnSyncSceneHelper {
public:
    explicit UIOnSyncSceneHelper(gui::Widget& ui) : _ui(ui) {}

    void follow(VWPeople& people);
    void syncPosition();
    /// Null once the person is gone.
    [[nodiscard]] VWPeople* followPeople() const { return _followPeople.get(); }

private:
    gui::Widget& _ui;
    Ref<VWPeople> _followPeople;
};

} // namespace lk
