#pragma once

#include "ui/decoration/Catalogue.h"
#include "ui/decoration/SkinRow.h"

namespace lk {

/// One look that a floor tile could have, priced for that tile or for all that look like it.
class UIZxFloorItem : public gui::Bound<UIZxFloorItem, SkinRow> {
public:
    static constexpr auto URL = "ui://yt01afw4hghgbc";

    void init(Vec2i tile, const SaleOrRestoreItemVO& entry, bool isCurrent, bool isBatchReplace);

private:
    void onClickBuy() override;

    Vec2i _floor{0, 0};
    bool _isBatchReplace = false;
};

/// Picks another look for the floor tile that was tapped.
class UIZxFloorPanel : public BoundPanel<UIZxFloorPanel, Catalogue> {
public:
    static constexpr auto URL = "ui://yt01afw4hghgbd";

    void init();
    void RefreshList(Vec2i tile);

private:
    void addRows() override;
    void onBatchToggled();

    Vec2i _targetFloor{0, 0};
    gui::Child<gui::Button> _batchCb{this, "batchCb"};
};

} // namespace lk
