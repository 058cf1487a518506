/*
 * Builds saves for tests by rewriting the rows of a new game before the models load them. A
 * preparation is a function that runs between the diner's init() and the loading of the save. The
 * furnished one sizes a crew from the level, hires it, clears the furniture and lays out seats,
 * stoves and counters inside the room that the level's map gives. Sheets, save and map are reached
 * through globals, so these must be open and loaded when a preparation runs.
 */
#include "support/model/PreparedSaves.h"

#include "engine/services/Assets.h"
#include "engine/services/Files.h"
#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "model/DinerModel.h"
#include "model/DinerStarterDataHelper.h"
#include "model/MapModel.h"
#include "model/Models.h"
#include "model/SaveRows.h"
#include "support/foundation/FoundationDriver.h"

namespace lk {
namespace {

constexpr int kPlentyOfCoins = 500'000;
constexpr int kPlentyOfStock = 50'000;

/// How many work in each job.
struct Crew {
    // Waiters take what the other jobs leave, so their member must stay declared last: members are
    // initialized in the order of declaration. Level 25 gives 6 chefs, 3 cashiers, 4 greeters and
    // 12 waiters, 25 in all; level 1 gives one of each, four in all.
    explicit Crew(int level)
        : chefs(std::max(1, level / 4)), cashiers(std::max(1, level / 8)), greeters(std::max(1, level / 6)),
          waiters(std::max(1, level - chefs - cashiers - greeters)) {}

    int chefs;
    int cashiers;
    int greeters;
    int waiters;
};

// Reads the level's map straight from its file, and leaves the map model prepared for that level.
RectInt roomOf(const TXCsvLevel& level) {
    const std::string address = GameFacade::mConfig->gameConfig().levelMapAssetPrefix + level.resName + ".json";
    GameFacade::mMap->prepareMap(LevelMap::parse(readFile(engine().assets().pathOf(address))).info, level);
    return GameFacade::mMap->dinerRect();
}

/// Joins the tutorial's one employee of this job.
void hireMore(int job, int total) {
    // One fewer than the total is hired, since one already holds the job. The count falls only for
    // a fitting row not yet employed, and if the sheet runs out of such rows, fewer are hired.
    const std::vector<EmployeeVO> staff = saveDb().all<EmployeeVO>();
    int missing = total - 1;
    for (const TXCsvRencai& row : sheets().rencaiList) {
        if (row.type == job && std::ranges::count(staff, row.id, &EmployeeVO::csvId) == 0 && missing-- > 0)
            insertWithNewId(*EmployeeVO::create(row));
    }
}

/// Places the dearest furniture that the popularity allows; tiles count from the room's origin.
class Furnisher {
public:
    Furnisher(RectInt room, int renqi) : _room(room), _renqi(renqi) {}

    /// Pairs of rows between aisles, one of which leads in from the door.
    void placeSeats() const {
        // Rows 0 and 1 get seats, row 2 stays free, and so on. In a 10 by 10 room the rows are 0,
        // 1, 3, 4 and 6 and the chairs stand at x = 1 and 4, which makes 10 seats.
        for (int y = 0; y < _room.height - kServiceDepth; ++y) {
            for (int x = 1; y % 3 != 2 && x + 1 < _room.width - kServiceDepth; x += 3) {
                place(Defines::STATICITEM_TYPE_DESK, {x + 1, y}, TXDirection::TL);
                place(Defines::STATICITEM_TYPE_CHAIR, {x, y}, TXDirection::BR);
            }
        }
    }

    /// Stoves along one wall and counters along the other, each facing the tile where its worker stands.
    void placeService(const Crew& crew) const {
        for (int i = 0; i < crew.chefs; ++i)
            place(Defines::STATICITEM_TYPE_COOKER, {_room.width - 2, 2 * i + 1}, TXDirection::TR);
        for (int i = 0; i < crew.cashiers; ++i)
            place(Defines::STATICITEM_TYPE_CHECKOUT, {2 * i + 1, _room.height - 2}, TXDirection::TL);
        // Decorations run from the far corner towards the counters. With 3 cashiers the counters
        // stand at x = 1, 3 and 5, and a room 16 wide gets decorations at 15, 12 and 9.
        for (int x = _room.width - 1; x > 2 * crew.cashiers + 1; x -= 3)
            place(Defines::STATICITEM_TYPE_DECO, {x, _room.height - 1}, TXDirection::BR);
    }

private:
    /// An aisle, the stove or counter, and its worker.
    static constexpr int kServiceDepth = 3;

    void place(int type, Vec2i tile, TXDirection direction) const {
        // Of equally dear rows the first in the sheet wins.
        const TXCsvStaticitem* best = nullptr;
        for (const TXCsvStaticitem& row : sheets().staticitemList) {
            if (row.type == type && row.reqHappy <= _renqi && (!best || row.price > best->price))
                best = &row;
        }
        insertWithNewId(
            *StaticItemVO::createFromWall(_room.min() + tile, direction, best->id, StaticItemInPlace::InScene));
    }

    RectInt _room;
    int _renqi;
};

} // namespace

SavePreparation tutorialOver() {
    return DinerStarterDataHelper::makeGuideFinished;
}

SavePreparation furnishedRestaurant(int level) {
    return [level] {
        // The popularity comes from the row of the level before, so level 25 reads row 24; level 1
        // has no such row and gets 0.
        const int renqi = level > 1 ? sheets().levelDic[level - 1].reqHappy : 0;
        saveDb().update(DinerVO{.name = DinerVO::kStarterName, .level = level, .cash = kPlentyOfCoins, .renqi = renqi});
        saveDb().execute("UPDATE OwnItemVO SET ownCount = ?", kPlentyOfStock);

        const Crew crew(level);
        DinerStarterDataHelper::makeGuideFinished();
        hireMore(Defines::ETYPE_XiaoEr, crew.waiters);
        hireMore(Defines::ETYPE_ZhangGui, crew.cashiers);
        hireMore(Defines::ETYPE_ChuShi, crew.chefs);
        hireMore(Defines::ETYPE_YingBin, crew.greeters);

        saveDb().execute("DELETE FROM StaticItemVO");
        const Furnisher furnisher(roomOf(sheets().levelDic[level]), renqi);
        furnisher.placeSeats();
        furnisher.placeService(crew);
    };
}

// No frame runs here, so the rows are committed by hand before the foundation goes out of scope.
void writePreparedSave(const SavePreparation& prepare) {
    Foundation foundation;
    loadRealSheets();
    const Models models;
    foundation.openSave();
    GameFacade::mDiner->init();
    prepare();
    saveDb().commit();
}

} // namespace lk
