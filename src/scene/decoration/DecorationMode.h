#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace lk {

class DinerSceneView;
class VWStaticItem;
class VWWall;
struct SaleItemVO;
struct SaleOrRestoreItemVO;

/// The carpenter's shop (gongjiangpu): closed, editing furniture, or editing the floor.
enum class GongJiangPuMode { notInGjp, staticItem, floor };

/// Decoration (zx), during which the business is closed. A row only ever holds a placement that keeps
/// the layout's rules, and the map's obstacles are exactly the rows' tiles. The selected piece's view
/// may show an attempt that failed, in red, and goes back to its row when it is let go.
///
/// A piece that has been chosen in the shop but not paid for yet is the "sample"; its row id is 0.
class DecorationMode : public Object {
public:
    explicit DecorationMode(DinerSceneView& scene);

    GongJiangPuMode mode() const { return _gjpMode; }
    bool isInGongJiangPuMode() const { return _gjpMode != GongJiangPuMode::notInGjp; }

    /// Starts decorating, or comes back from the floor to the furniture.
    void onGotoGongJiangPu();
    void onGotoGongJiangPuFloor();

    /// Null when nothing is selected.
    VWStaticItem* selectedStaticItem() const { return _selectedStaticItem.get(); }
    void selectStaticItem(VWStaticItem& item);
    /// Saves a placed piece where it last stood validly; gives up a sample.
    void deselectStaticItems();
    void zxMoveItem(Vec2i tile);
    void rotateSelectedItem();
    void confirmBuyStaticItem();
    void sellSelectedItem();

    /// Has every piece of furniture look and answer as the mode demands.
    void makeStaticItemsEditMode();
    /// The next purchase is placed from the far corner again.
    void forgetLastItemPos() { zxLastItemPos = {0, 0}; }

private:
    void onLeaveGongJiangPu();
    void finishEditingFurniture(GongJiangPuMode nextMode);
    void onUIBuyItem(const SaleItemVO& sale);
    void onUIBuyFloor(Vec2i tile, const SaleOrRestoreItemVO& sale, bool isBatch);
    void onUIBuyWall(VWWall& wall, const SaleOrRestoreItemVO& sale);
    void onClick() const;
    void zxTryMoveItem();
    void delStaticItemSample(VWStaticItem& sample);

    DinerSceneView& _scene;
    GongJiangPuMode _gjpMode = GongJiangPuMode::notInGjp;
    Ref<VWStaticItem> _selectedStaticItem;
    /// Where the last piece was left; the next purchase is placed near it.
    Vec2i zxLastItemPos{0, 0};
};

} // namespace lk
