#pragma once

#include "ui/decoration/Catalogue.h"
#include "ui/decoration/SkinRow.h"

namespace lk {

class VWWall;

/// One look that a length of wall could have.
class UIZxWallItem : public gui::Bound<UIZxWallItem, SkinRow> {
public:
    static constexpr auto URL = "ui://yt01afw4hghgb9";

    void init(VWWall& wall, const SaleOrRestoreItemVO& entry, bool isCurrent);

private:
    void onClickBuy() override;

    Ref<VWWall> _wall;
};

/// Picks another look for the length of wall that was tapped.
class UIZxWallPanel : public BoundPanel<UIZxWallPanel, Catalogue> {
public:
    static constexpr auto URL = "ui://yt01afw4hghgb8";

    void init();
    void RefreshList(VWWall& wall);

private:
    void addRows() override;

    Ref<VWWall> _wall;
};

} // namespace lk
