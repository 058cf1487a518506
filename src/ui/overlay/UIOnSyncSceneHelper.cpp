/*
 * Places its widget at a person's head late in every frame, and disposes the widget once that
 * person is gone.
 */
#include "ui/overlay/UIOnSyncSceneHelper.h"

#include "engine/gui/Widget.h"
#include "foundation/Defines.h"
#include "scene/people/VWPeople.h"
#include "ui/TXFGUIHelper.h"

namespace lk {

void UIOnSyncSceneHelper::follow(VWPeople& people) {
    // Switching to another person keeps the task already running instead of adding a second.
    if (!_followPeople)
        _ui.everyFrameLate([this] { syncPosition(); });
    _followPeople = &people;
    syncPosition();
}

void UIOnSyncSceneHelper::syncPosition() {
    if (!_followPeople) {
        _ui.dispose();
        return;
    }
    const Vec2 head = _followPeople->worldPosition() + Vec2{0, Defines::PEOPLE_TALL};
    _ui.setPosition(TXFGUIHelper::worldToFgui(_ui, head));
}

} // namespace lk
