#pragma once

#include "engine/core/Object.h"
#include "model/CookItemVO.h"
#include "model/DinerVO.h"
#include "model/EmployeeVO.h"
#include "model/SaleItemVO.h"
#include "model/StaticItemVO.h"

#include <deque>
#include <map>
#include <optional>

namespace lk {

struct StatsVO;
struct TXCsvCaiyao;
struct TXCsvStaticitem;

/// The restaurant itself: its coins, popularity and level, its kitchen, staff and furnishing, and the
/// start and end of its day. Every change is written to the save, then announced by a signal.
/// Each group of operations below has a source file of its own.
class DinerModel : public Object {
public:
    // Coins, popularity and level: DinerModel.cpp

    /// Refuses a save that cannot be played, and writes a new game into one that has no restaurant.
    void init();
    void loadDinerData();

    [[nodiscard]] const std::string& getName() const { return dinerVO.name; }
    void setName(std::string name);
    [[nodiscard]] int getLevel() const { return dinerVO.level; }
    void setLevel(int level);
    /// Popularity.
    [[nodiscard]] int getRenQi() const { return dinerVO.renqi; }
    void setRenQi(int value);
    void addRenQi(int change);
    [[nodiscard]] int getCash() const { return dinerVO.cash; }
    void setCash(int cash);
    /// Earns or spends, and books it in today's statistics.
    void addCashWithStats(int addCash);
    /// Whether the cash covers the price; tells the player if not.
    [[nodiscard]] bool preCheckoutPayment(int finalPrice) const;
    /// Pays, into debt if need be.
    void checkoutPayment(int finalPrice);

    /// Whether the next level is open; tells the player why not.
    [[nodiscard]] bool checkCanUpgrade() const;
    [[nodiscard]] bool isReqHappyEnoughForUpgrade() const;
    void reqBeginUpgrade();
    void reqFinishUpgrade();
    /// The builders are at work, or have finished and wait to be thanked.
    [[nodiscard]] bool hasUpgradeRecord() const;

    [[nodiscard]] bool isTurbo() const { return _isTurbo; }
    void setTurbo(bool isTurbo) { _isTurbo = isTurbo; }

    // The cook queue: DinerModelKitchen.cpp

    void addToCookQueue(CookItemVO cookItem);
    /// Takes the first order. Nothing if there is none, or if its customer has gone, which drops it.
    std::optional<CookItemVO> fetchACookItem();
    /// Takes the ingredients and notes their quality; tells the player if they are short.
    bool startCookItem(CookItemVO& cookItem);
    /// The text that says which ingredient a dish is short of.
    static std::string describeShortage(const TXCsvCaiyao& dish);

    // Staff: DinerModelStaff.cpp

    void loadEmployeeData();
    [[nodiscard]] const EmployeeList& employeeList() const { return _employeeList; }
    /// False for someone who has left, whom an open panel may still be showing.
    [[nodiscard]] bool isOnStaff(const std::shared_ptr<EmployeeVO>& vo) const;
    void addEmployee(const std::shared_ptr<EmployeeVO>& vo);
    /// From tomorrow.
    void changeEmployeeType(const std::shared_ptr<EmployeeVO>& vo, int newType);
    /// Moves the loyalty at once, and the employee may have something to say.
    void changeEmployeeXinzi(const std::shared_ptr<EmployeeVO>& vo, int newXinzi);
    /// The employee works out the day.
    void fireEmployee(const std::shared_ptr<EmployeeVO>& vo);
    /// Someone is disloyal, or a job has nobody.
    [[nodiscard]] bool isEmployeeWarning() const;
    static int calcEmployeeMaxAttrWithoutEquip(const EmployeeVO& vo);
    static void calcTrainEmployeePrice(const EmployeeVO& vo, int& price, int& addAttr);
    /// The reward of a training that has been paid for and won.
    void trainEmployee(const std::shared_ptr<EmployeeVO>& vo);

    /// Counts today's staff and gives them places to stand.
    void validateTodayEmployeeInfo();
    void validateTodayEmployeeAttr();
    /// Waiters, cashiers, chefs and greeters at work.
    [[nodiscard]] int xiaoerCountToday() const { return _today.xiaoerCount; }
    [[nodiscard]] int zhangguiCountToday() const { return _today.zhangguiCount; }
    [[nodiscard]] int chushiCountToday() const { return _today.chushiCount; }
    [[nodiscard]] int zayiCountToday() const { return _today.zayiCount; }
    [[nodiscard]] bool isEveryJobStaffedToday() const;
    /// The greeters' charm, the waiters' agility, the chefs' skill.
    [[nodiscard]] int totalMeiliToday() const { return _today.totalMeili; }
    [[nodiscard]] int avgMinJieToday() const;
    [[nodiscard]] int avgChuyiToday() const;
    /// The highest attribute of anyone on the staff.
    [[nodiscard]] int maxAttrToday() const { return _today.maxAttr; }

    /// Where the next waiter waits for work; the places come round again. The door when today's
    /// list is empty, as when nobody has that job or the room's tiles are not yet known.
    Vec2i nextXiaoErReadyPos();
    /// The same for a greeter.
    Vec2i nextYingBinReadyPos();

    // The day: DinerModelDay.cpp

    /// The start of a day: leavers go, wages are paid, candidates and menu are drawn. Never pays twice.
    void startDayCelue();
    /// Opens for business, or resumes it.
    void startDay();
    void endDay();
    /// Tells the player what today's wages came to, so far.
    static void announceWages();

    // Furniture: DinerModelFurniture.cpp

    void loadStaticItems();
    /// All furniture, walls and floors apart, and the same by kind.
    [[nodiscard]] const StaticItemList& staticItemList() const { return _staticItemList; }
    [[nodiscard]] const StaticItemList& deskList() const { return _deskList; }
    [[nodiscard]] const StaticItemList& chairList() const { return _chairList; }
    [[nodiscard]] const StaticItemList& cookerList() const { return _cookerList; }
    [[nodiscard]] const StaticItemList& checkoutList() const { return _checkoutList; }
    [[nodiscard]] const StaticItemList& decoList() const { return _decoList; }

    /// Makes seats of chairs and the desks beside them. Unpair first if any has moved.
    void pairTableSeats();
    void unpairTableSeats();
    /// The chairs that have a desk, dearest seat first.
    [[nodiscard]] const StaticItemList& sortedSeatList() const { return _sortedSeatList; }
    [[nodiscard]] int pairCount() const { return _pairCount; }

    /// The shop's list for one kind, or with 0 for all furniture.
    [[nodiscard]] std::vector<SaleItemVO> calcSaleStaticItems(int filterType) const;
    static bool calcHasDiscountStaticItem(const TXCsvStaticitem& row);
    /// A piece to try out, which is in the lists but neither stored nor paid for.
    std::shared_ptr<StaticItemVO> addStaticItemSample(const SaleItemVO& saleVO);
    void delStaticItemSample();
    std::shared_ptr<StaticItemVO> addStaticItem(std::shared_ptr<StaticItemVO> vo);
    /// Stores and pays for a piece that was the sample until delStaticItemSample().
    void finishBuyStaticItem(std::shared_ptr<StaticItemVO> vo);
    /// Saves a piece that has been moved or turned.
    void modifyStaticItem(StaticItemVO& vo);
    /// Refunds half the price.
    void sellStaticItem(std::shared_ptr<StaticItemVO> vo);

    /// Moves everything onto the next level's map, which must be prepared already, and raises the level.
    void upgradeLevelFrom(const RectInt& dinerRectBeforeUpgrading,
                          const std::vector<Vec2i>& wall1PosListBeforeUpgrading,
                          const std::vector<Vec2i>& wall2PosListBeforeUpgrading);

    // Walls and floors: DinerModelSurfaces.cpp

    /// The piece on the tile, or the default one.
    [[nodiscard]] int getCsvIdForWall(int x, int y) const;
    [[nodiscard]] int getCsvIdForFloor(int x, int y) const;
    /// Null where the default wall stands.
    [[nodiscard]] std::shared_ptr<StaticItemVO> getOwnedWall(int x, int y) const;
    /// How many tiles of the room show this floor.
    [[nodiscard]] int calcFloorPlacedTimes(int csvId) const;
    [[nodiscard]] std::vector<SaleOrRestoreItemVO> calcSaleOrRestoreWalls() const;
    /// With `batchReplaceOn`, priced for replacing every tile that shows `selectedCsvId`.
    [[nodiscard]] std::vector<SaleOrRestoreItemVO> calcSaleOrRestoreFloors(bool batchReplaceOn,
                                                                           int selectedCsvId) const;
    /// Uses a piece from the store, or buys one. The replaced piece goes to the store.
    void confirmBuyWall(Vec2i wallPos, TXDirection dir, const SaleItemVO& saleVO);
    /// With `isBatchReplace`, for every tile that shows the same floor as `floorPos`.
    void confirmBuyFloor(Vec2i floorPos, const SaleItemVO& saleVO, bool isBatchReplace);

private:
    struct StaffFigures {
        int xiaoerCount = 0;
        int zhangguiCount = 0;
        int chushiCount = 0;
        int zayiCount = 0;
        int totalMinJie = 0;
        int totalChuyi = 0;
        int totalMeili = 0;
        int maxAttr = 0;
    };

    /// Tiles that are handed out in turn.
    struct ReadyPositions {
        std::vector<Vec2i> tiles;
        std::size_t cursor = 0;

        /// None while the list is empty.
        std::optional<Vec2i> next();
    };

    /// The owned pieces of the walls, or of the floor: they are bought and swapped alike.
    struct Walllike {
        /// Placed pieces by (x, y).
        std::map<std::pair<int, int>, std::shared_ptr<StaticItemVO>> dic;
        /// Stored pieces by sheet id.
        std::map<int, StaticItemList> instoreDic;

        void load(const std::shared_ptr<StaticItemVO>& piece);
        [[nodiscard]] std::shared_ptr<StaticItemVO> at(Vec2i tile) const;
        [[nodiscard]] int numInStore(int csvId) const;
    };

    static void setupStarterData();

    void resetXiaoErReadyPos();
    void resetYingBinReadyPos();

    /// Books them in the day's new row.
    void payWages(StatsVO& books);
    void removeFiredEmployees();
    void removeEmployee(std::size_t index);
    void recoveryDay();

    StaticItemList& listOfKind(int type);
    void listStaticItem(const std::shared_ptr<StaticItemVO>& vo);
    void unlistStaticItem(const std::shared_ptr<StaticItemVO>& vo);
    void sortSeatListByPrice();

    void resetWallAndFloors();
    void loadOwnedWall(const std::shared_ptr<StaticItemVO>& piece) { _walls.load(piece); }
    void loadOwnedFloor(const std::shared_ptr<StaticItemVO>& piece) { _floors.load(piece); }
    static std::vector<SaleOrRestoreItemVO> calcSaleOrRestoreOfType(int type, const Walllike& target, int numNeed);
    void confirmBuyWalllike(Vec2i pos, TXDirection dir, int saleCsvId, Walllike& target, int defaultCsvId);
    static void shipWalllike(Vec2i pos, TXDirection dir, int saleCsvId, Walllike& target, int defaultCsvId);
    void moveWalls(const std::vector<Vec2i>& oldLine, const std::vector<Vec2i>& newLine);

    DinerVO dinerVO;
    bool _isTurbo = false;
    std::deque<CookItemVO> cookQueue;

    EmployeeList _employeeList;
    StaffFigures _today;
    ReadyPositions _xiaoErReadyPos;
    ReadyPositions _yingBinReadyPos;

    StaticItemList _staticItemList;
    StaticItemList _deskList;
    StaticItemList _chairList;
    StaticItemList _cookerList;
    StaticItemList _checkoutList;
    StaticItemList _decoList;
    StaticItemList _sortedSeatList;
    int _pairCount = 0;
    Walllike _walls;
    Walllike _floors;
};

} // namespace lk
