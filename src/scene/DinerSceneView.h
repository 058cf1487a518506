#pragma once

#include "foundation/time/TXTimer.h"
#include "model/PredictModel.h"
#include "model/tutorial/TutorialStage.h"

#include <map>
#include <memory>
#include <vector>

namespace lk {

class CamController;
class DecorationMode;
class LevelMapView;
class MinigameHandover;
class SceneUi;
class Spawners;
class VWBaiXing;
class VWCaiYao;
class VWEmployee;
class VWMissionNpc;
class VWStaticItem;
class VWWall;
class VWWorldObj;
class VWZhangGui;
class WaiterDispatch;
struct Cook;
struct CookItemVO;
struct EmployeeVO;
struct StaticItemVO;
struct TXCsvMinigame;

/// The restaurant as the player sees it: it builds the room from the save, keeps track of everything on
/// the floor and runs the business (yingye) from day to day. People and dishes exist only while the
/// business is open. Each group of operations below has a source file of its own.
class DinerSceneView final : public TutorialStage {
public:
    /// The models must be in the registry.
    DinerSceneView();
    ~DinerSceneView() override;

    // Entering, leaving and the parts: DinerSceneView.cpp

    /// Comes before startGame().
    void setUi(SceneUi& ui) { _ui = &ui; }
    /// Loads the save, builds the restaurant and resumes its day. Nothing below may be used before.
    void startGame();
    void goBackground();
    /// After a long absence, closes the business and reports what was earned meanwhile. `secondsAway` is
    /// taken at the moment of return, before a payment can stamp the day anew.
    void goForeground(std::int64_t secondsAway);
    /// Gives the screen up to a mini-game, or takes it back.
    void setOnScreen(bool isOnScreen);

    SceneUi& ui() const { return *_ui; }
    CamController& camController() const { return *_camController; }
    DecorationMode& decoration() const { return *_decoration; }
    WaiterDispatch& waiters() const { return *_waiters; }
    bool isInGongJiangPuMode() const;
    /// The running mini-game's row; null when none runs.
    const TXCsvMinigame* minigame() const;
    /// The mission's gameParam; 0 for a training.
    int minigameParam() const;
    /// Null for a mission.
    const std::shared_ptr<EmployeeVO>& minigameTrainEmployeeVO() const;

    // The tutorial's stage, with hideDiner(), createDiner() and setTimePaused() below.
    bool isCalmMoment() const override;
    void shuaFirstClient() override;
    void focusAtTile(Vec2i tile) override;
    /// Frames something with the guide square and the text of `tipKey`.
    void guideTo(const VWWorldObj& target, std::string_view tipKey);

    // The business day: DinerSceneViewDay.cpp

    /// Goes on with the saved day, starting it if need be, and with the flag opens the business.
    void recoveryDay(bool shouldAutoLaunchView);
    /// Opens the business, unless it is open, or decoration mode or a mini-game has the floor.
    void launchYingYe();
    /// Closes it, unless it is closed, and clears the floor. Whoever has been served pays.
    void quitYingYe();
    bool isOpen() const { return _isOpen; }

    /// Five times the pace, until the business next closes.
    void setTurboMode(bool isOn);
    /// Stops the clock, the arrivals and everyone on the floor, until this or the next opening resumes them.
    void setTimePaused(bool isPaused) override;
    bool isTimePaused() const { return _timePaused; }

    // The room: DinerSceneViewBuilding.cpp

    /// Rebuilds the restaurant one level larger. The business must be closed.
    void upgradeLevel();
    void hideDiner() override;
    void createDiner() override;

    /// Lays the floor that the model has for one tile, or for all.
    void makeFloor(Vec2i tile);
    void makeAllFloors();
    /// Adds a piece's view and marks its tile as an obstacle.
    VWStaticItem& addStaticItem(const std::shared_ptr<StaticItemVO>& row);
    /// Removes both.
    void delStaticItem(VWStaticItem& item);

    const LevelMapView& vLevelMap() const { return *_vLevelMap; }
    const std::vector<Ref<VWWall>>& wallsList() const { return _wallsList; }
    /// By row id.
    const std::map<int, Ref<VWStaticItem>>& staticItemDic() const { return _staticItemDic; }
    VWStaticItem& viewOf(const StaticItemVO& row) const;

    // Who and what is on the floor: DinerSceneViewFloor.cpp

    /// Customers and passers-by in the order of arrival, without the tutorial's first customer.
    const std::vector<Ref<VWBaiXing>>& baixingList() const { return _baixingList; }
    VWBaiXing* firstClient() const { return _firstClient.get(); }
    const std::vector<Ref<VWMissionNpc>>& npcList() const { return _npcList; }
    const std::vector<Ref<VWCaiYao>>& caiYaoList() const { return _caiYaoList; }
    /// In the order of the model's staff list.
    std::vector<VWEmployee*> staffOnFloor() const;

    void addBaixing(VWBaiXing& person);
    void removeBaixing(VWBaiXing& person);
    void addMissionNpc(VWMissionNpc& npc);
    void removeMissionNpc(VWMissionNpc& npc);
    VWCaiYao& addCaiYao(const CookItemVO& order, const Cook& cook);
    void removeCaiYao(VWCaiYao& dish);

    // The dearest free seat, the first stove without a chef, the first counter without a cashier; or null.
    VWStaticItem* getAvailableSeat() const;
    VWStaticItem* getAvailableChufang() const;
    VWStaticItem* getAvailableGuiTai() const;
    /// The cashier with the shortest queue; or null.
    VWZhangGui* getZhangGui() const;

    /// The player throws a finished dish to its table.
    void playerDeliverStart(VWCaiYao& dish);
    void playerDeliverFinish(VWCaiYao& dish);
    /// The tutorial's first customer waits at this counter.
    void playerNeedJieZhang(const VWStaticItem& counter);

    // What goes into the books.
    void onBaixingEnter();
    void onBaixingRunAway();
    /// A waiter has served a dish; the player's throws are not counted.
    void onDelivered();
    void onBaixingJieZhang(int xiaofei);
    void onBaixingAddRenqi() { onPickupAddRenqi(1); }
    void onPickupAddRenqi(int delta);

private:
    void initNotify();
    void onEmployeeChangeJob();
    /// Customers come at a rate that the greeters' charm sets.
    void onTotalMeiliChanged();

    void startDayCelue(bool shouldAutoLaunchView);
    void startDay(bool shouldAutoLaunchView);
    bool isTimeRunning() const { return _isOpen && !_timePaused; }
    void startOrRestartTicking();
    void stopTicking();
    void restartSpawners();
    void tickMinute();
    void beginDusk();
    void assignQuit();
    void endDay();
    void nextDay();
    void cancelDayChange();

    void setLevel(int level);
    void addStaticItems();
    void makeAllWalls();

    void placeStaff();
    void addEmployee(const std::shared_ptr<EmployeeVO>& row);
    void onGameDataInstantAddEmployee(const std::shared_ptr<EmployeeVO>& row);
    void onGameDataRemoveEmployeeVO(int id);
    void clearFloor();
    VWStaticItem* firstFree(const std::vector<std::shared_ptr<StaticItemVO>>& rows) const;
    VWBaiXing* clientOrDiscard(VWCaiYao& dish);

    SceneUi* _ui = nullptr;
    PredictModel _predictModel;
    std::unique_ptr<Spawners> _spawners;
    std::unique_ptr<WaiterDispatch> _waiters;
    std::unique_ptr<DecorationMode> _decoration;
    std::unique_ptr<MinigameHandover> _minigames;
    std::unique_ptr<CamController> _camController;

    bool _isOpen = false;
    bool _timePaused = false;
    TaskId tickItv = 0;
    /// Not 0 during the two seconds between one day and the next.
    TaskId _dayChangeTask = 0;

    Ref<LevelMapView> _vLevelMap;
    std::vector<Ref<VWWall>> _wallsList;
    std::map<int, Ref<VWStaticItem>> _staticItemDic;
    bool _isCreatingDiner = false;

    std::map<int, Ref<VWEmployee>> employeeDic;
    std::vector<Ref<VWBaiXing>> _baixingList;
    /// In no list, so that neither a waiter nor a pause nor a closing touches it.
    Ref<VWBaiXing> _firstClient;
    std::vector<Ref<VWMissionNpc>> _npcList;
    std::vector<Ref<VWCaiYao>> _caiYaoList;
};

} // namespace lk
