#pragma once

#include "ui/ModalPanel.h"

namespace lk {

/// The developer's window, from which a player can send in their save.
class UIDebugPanel : public BoundPanel<UIDebugPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4o5uq17h";

    void init();

private:
    void onClickUpload();

    gui::Child<gui::Button> _importZxBtn{this, "importZxBtn"};
    gui::Child<gui::Button> _uploadSaveBtn{this, "uploadSaveBtn"};
};

} // namespace lk
