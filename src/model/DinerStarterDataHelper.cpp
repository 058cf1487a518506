/*
 * Writes prepared states into a save. The makeDbGuide functions form a chain: each later one runs
 * the one before it, then moves the clock on and may mark more guide rows, so a change to an early
 * one reaches those after it. They need a save that already has its DayVO row.
 */
#include "model/DinerStarterDataHelper.h"

#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/time/TXTrace.h"
#include "model/DayModel.h"
#include "model/DinerVO.h"
#include "model/EmployeeVO.h"
#include "model/OwnItemVO.h"
#include "model/SaveRows.h"
#include "model/StaticItemVO.h"
#include "model/tutorial/NewbeGuideModel.h"

namespace lk::DinerStarterDataHelper {
namespace {

void markGuideRows(int firstId, int lastId) {
    // Both ends count: 8 to 9 writes two rows.
    for (int id = firstId; id <= lastId; ++id)
        saveDb().insert(NewbeGuideVO{id, NewbeGuideVO::kFinishedMarker});
}

void setClock(int day, int minute) {
    // value() throws if there is no row to change.
    DayVO row = saveDb().first<DayVO>().value();
    row.day = day;
    row.minute = minute;
    saveDb().update(row);
}

} // namespace

void addManyEquipments() {
    for (const TXCsvItem& item : sheets().itemList) {
        if (item.type == Defines::ITEM_TYPE_EQUIPMENT || item.type == Defines::ITEM_TYPE_COMBINE_MATERIAL)
            saveDb().insertAndGetRowId(OwnItemVO{.csvId = item.id, .ownCount = 2});
    }
}

void addEmployee4() {
    for (const int id : {1, 2, 3, 4})
        insertWithNewId(*EmployeeVO::create(sheets().rencaiDic[id]));
}

void makeDbGuide4Job() {
    setClock(1, 298);
    markGuideRows(1, 2);
}

void makeDbGuideMinJie() {
    makeDbGuide4Job();
    setClock(1, 538);
}

void makeDbGuideChangeType() {
    makeDbGuideMinJie();
    setClock(1, 628);
    markGuideRows(7, 7);
}

void makeDbGuideRecruit() {
    makeDbGuideChangeType();
    setClock(2, 58);
    markGuideRows(8, 9);
}

void makeDbGuideYanFa() {
    makeDbGuideRecruit();
    setClock(2, 298);
    markGuideRows(10, 12);
}

void makeGuideFinished() {
    // Clears the old rows first, since markGuideRows inserts and some of the ids 1 to 13 may
    // already be there.
    saveDb().execute("DELETE FROM NewbeGuideVO");
    markGuideRows(1, 13);
    addEmployee4();
}

void makeDecorations() {
    constexpr Vec2i kFirstTile{14, 13};
    constexpr int kColumns = 20;
    constexpr int kPiecesInColumn = 10;

    saveDb().update(DinerVO{.name = DinerVO::kStarterName, .level = 25, .cash = 2000});
    saveDb().execute("DELETE FROM StaticItemVO");
    const std::vector<TXCsvStaticitem>& rows = sheets().staticitemList;
    for (int i = 0; i < std::min(static_cast<int>(rows.size()), kColumns * kPiecesInColumn); ++i) {
        // Fills columns of ten with a free tile between pieces: i = 0 gives (14,13), 9 gives
        // (14,31), 10 gives (15,13) and the last possible, 199, gives (33,31).
        const Vec2i tile = kFirstTile + Vec2i(i / kPiecesInColumn, 2 * (i % kPiecesInColumn));
        insertWithNewId(*StaticItemVO::createFromWall(tile, TXDirection::BR, rows[i].id, StaticItemInPlace::InScene));
    }
    makeGuideFinished();
}

void makeNoMoney() {
    // Cash below zero is what makes startDayCelue dispatch nGameOver.
    saveDb().update(DinerVO{.name = DinerVO::kStarterName, .cash = -1000});
}

void makeUnitTestData() {
    TXTrace::trace("DinerStarterDataHelper/makeUnitTestData: the save is left as a new game");
}

} // namespace lk::DinerStarterDataHelper
