#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <memory>
#include <string>

namespace lk {

class CaiYaoModel;
class CdModel;
class ConfigModel;
class Database;
class DayModel;
class DinerModel;
class DinerSceneView;
class EquipModel;
class FguiResModel;
class GameMainController;
class GameRuleModel;
class LimitedSaleModel;
class MapModel;
class MissionModel;
class NewbeGuideModel;
class OwnItemsModel;
class PlayerModel;
class PlayerSettingsModel;
class RenCaiModel;
class ShiCaiModel;
class SpriteResModel;
class StatsModel;
class TileResModel;
class TXNotificationService;
class UIViewController;
class UnionRewardedAdController;
class VWBaiXing;
class VWMissionNpc;
class VWPeople;
class VWStaticItem;
class VWWall;
class VWWorldObj;
struct ChatVO;
struct EmojiVO;
struct EmployeeVO;
struct HeadChatVO;
struct OwnItemVO;
struct PlayerProgressVO;
struct SaleItemVO;
struct SaleOrRestoreItemVO;
struct TXCsvMission;
enum class TownFunction;

/// The registry through which every model, view, service and global signal of the running game is
/// reached. It owns nothing: each slot is filled by a Registered member of whoever owns that part,
/// and is null before and after. Prefixes: m model, v view, s service, n signal.
///
/// A "global point" is in screen pixels, a "root point" in the UI's design space; both have y down.
struct GameFacade {
    GameFacade() = delete;

    static inline ConfigModel* mConfig = nullptr;
    static inline SpriteResModel* mSpriteRes = nullptr;
    static inline TileResModel* mTileRes = nullptr;
    static inline FguiResModel* mGuiRes = nullptr;
    static inline GameRuleModel* mRule = nullptr;
    static inline PlayerModel* mPlayer = nullptr;
    static inline DinerModel* mDiner = nullptr;
    static inline OwnItemsModel* mOwnItems = nullptr;
    static inline StatsModel* mStats = nullptr;
    static inline MapModel* mMap = nullptr;
    static inline DayModel* mDay = nullptr;
    static inline CaiYaoModel* mCaiYao = nullptr;
    static inline RenCaiModel* mRenCai = nullptr;
    static inline ShiCaiModel* mShiCai = nullptr;
    static inline MissionModel* mMission = nullptr;
    static inline EquipModel* mEquip = nullptr;
    static inline CdModel* mCd = nullptr;
    static inline LimitedSaleModel* mLimitedSale = nullptr;
    static inline NewbeGuideModel* mNewbeGuide = nullptr;
    static inline PlayerSettingsModel* mPlayerSettings = nullptr;
    static inline GameMainController* vGameMain = nullptr;
    static inline DinerSceneView* vDiner = nullptr;
    static inline UIViewController* vUI = nullptr;
    static inline UnionRewardedAdController* vAd = nullptr;
    static inline TXNotificationService* sOsNotification = nullptr;
    static inline Database* mDbManager = nullptr;

    // Messages to the player.
    static inline Signal<const std::string&> nRtOut;        ///< a line of the running log
    static inline Signal<const std::string&> nRtAlertLabel; ///< a toast
    static inline Signal<const std::string&> nRtAlertBox;   ///< a message box

    // What floats over people and furniture.
    static inline Signal<const EmojiVO&> nPeopleEmojiShow;
    static inline Signal<VWPeople&> nPeopleEmojiHide;
    static inline Signal<const PlayerProgressVO&> nPlayerProgressShow;
    static inline Signal<VWWorldObj&> nPlayerProgressHide;
    static inline Signal<VWBaiXing&> nBaiXingManYiDuShow; ///< a customer's satisfaction
    static inline Signal<VWBaiXing&> nBaiXingManYiDuHide;
    static inline Signal<const HeadChatVO&> nPeopleHeadchatShow;
    static inline Signal<VWPeople&> nPeopleHeadchatHide;
    static inline Signal<VWMissionNpc&> nMissionBubbleShow;
    static inline Signal<VWMissionNpc&> nMissionBubbleHide;
    static inline Signal<Vec2> nBaixingDropRenqi; ///< a popularity token drops at a world position

    // Icons that fly to their counter or button.
    static inline Signal<Vec2> nSceneCoinFly;    ///< world position
    static inline Signal<Vec2> nSceneRenqiFly;   ///< world position
    static inline Signal<Vec2, int> nUIRenqiFly; ///< global point, number of icons
    static inline Signal<Vec2> nUIGemFly;        ///< global point
    static inline Signal<Vec2> nUICoinFly;       ///< global point
    static inline Signal<Vec2, int> nUIFoodFly;  ///< root point, item id
    static inline Signal<Vec2, int> nUIEquipFly; ///< root point, item id

    // The restaurant and its day.
    static inline Signal<bool> nTurboMode;
    static inline Signal<int> nPeopleMoveArriveTarget; ///< the walk's purpose, when it has one
    static inline Signal<int> nBaixingLeave;           ///< the satisfaction of a customer who has paid
    static inline Signal<> nTodayStatsChanged;
    static inline Signal<> nGameOver;             ///< the cash is below 0 as the strategy phase starts
    static inline Signal<> nGamedataCelueStarted; ///< the strategy phase, between two days
    static inline Signal<> nGamedataCashChanged;
    static inline Signal<> nGamedataRenqiChanged;
    static inline Signal<> nGamedataLevelChanged;
    static inline Signal<> nGamedataNameChanged;
    static inline Signal<> nGamedataTodayChanged;
    static inline Signal<> nGamedataClockChanged;
    static inline Signal<int, int> nCdChanged; ///< cooldown kind, index

    // Staff.
    static inline Signal<int> nGamedataEmployeeDeleted; ///< row id
    static inline Signal<const std::shared_ptr<EmployeeVO>&> nGamedataEmployeeSalaryChanged;
    static inline Signal<const std::shared_ptr<EmployeeVO>&> nGamedataEmployeeFired;
    static inline Signal<const std::shared_ptr<EmployeeVO>&> nGamedataEmployeeAdded;
    static inline Signal<const std::shared_ptr<EmployeeVO>&> nGamedataEmployeeInstantAdded;
    static inline Signal<const std::shared_ptr<EmployeeVO>&> nEmployeeJobChanged;
    static inline Signal<const std::shared_ptr<EmployeeVO>&> nUIReqRefreshEmployee;
    static inline Signal<> nTotalMeiliChanged; ///< today's total charm

    // Dishes and items.
    static inline Signal<> nRefreshDev;  ///< the state of dish development
    static inline Signal<> nDevProgress; ///< a running development advanced one second
    static inline Signal<> nGamedataCaiyaolistChanged;
    static inline Signal<> nUIReqRefreshEquipWerehouse;
    static inline Signal<const std::shared_ptr<OwnItemVO>&, int> nOnItemNumChanged; ///< the row, the signed change
    static inline Signal<const std::shared_ptr<OwnItemVO>&> nOnItemNotEnough;

    // Decoration mode and the town.
    static inline Signal<> nGotoGongjiangpu;
    static inline Signal<> nLeaveGongjiangpu;
    static inline Signal<> nFloorTouchSingleClicked; ///< a tap on the scene that was not a drag
    static inline Signal<const SaleItemVO&> nUIBuyItem;
    static inline Signal<VWWall&, const SaleOrRestoreItemVO&> nUIBuyWall;
    static inline Signal<Vec2i, const SaleOrRestoreItemVO&, bool> nUIBuyFloor; ///< true for the whole floor
    static inline Signal<VWStaticItem&> nStaticItemSelected;
    static inline Signal<VWWall&> nReqWallChange;
    static inline Signal<Vec2i> nReqFloorChange;
    static inline Signal<TownFunction> nReqTownFunction;

    // Dialogue, missions and mini-games.
    static inline Signal<const ChatVO&> nPeopleChatPanel;
    static inline Signal<int> nUIJuqingChosen; ///< the answer's id
    static inline Signal<> nUIJuqingOk;        ///< a line without answers was closed
    static inline Signal<const TXCsvMission&> nMissionPostFinish;
    static inline Signal<const TXCsvMission&> nLaunchMinigame;
    static inline Signal<const std::shared_ptr<EmployeeVO>&> nLaunchMinigameForTraining;
    static inline Signal<bool> nMinigameFinish; ///< true when won

    // The tutorial.
    static inline Signal<int> nUnlocked; ///< one of Defines::UNLOCK_*
    static inline Signal<> nUnlockedList;
    static inline Signal<> nGuideActChanged;

    // Windows.
    static inline Signal<int> nOnceWinChanged; ///< how many are open now
    static inline Signal<bool> nReqToggleBanner;
    static inline Signal<> nTouchModalLayer;
    static inline Signal<> nReqDismissAllPanels;

    // Reserved: nobody dispatches these and nobody listens.
    static inline Signal<VWMissionNpc&> nMissionLaunch;
    static inline Signal<VWMissionNpc&, bool> nMissionFinish;
    static inline Signal<VWMissionNpc&> nMissionReject;
    static inline Signal<> nFloorTouchSingleMoved;
};

} // namespace lk
