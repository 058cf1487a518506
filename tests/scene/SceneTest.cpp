/*
 * Starts, restarts and staffs the restaurant for the scene tests, and turns objects and tiles into
 * points on the screen. enter() builds everything in a fixed order from assets through the save to
 * the scene, and reenter() tears it down and goes through the same steps again. The tap helpers
 * depend on the camera's present position, so they focus first and convert afterwards.
 */
#include "SceneTest.h"

#include "engine/services/Assets.h"
#include "foundation/loaders/SpriteResModel.h"
#include "foundation/loaders/TileResModel.h"
#include "foundation/math/TXMath.h"
#include "model/RenCaiModel.h"
#include "model/SaveRows.h"
#include "scene/camera/CamController.h"

namespace lk {
namespace {

void await(Signal<>& onLoaded) {
    bool isLoaded = false;
    onLoaded.addOnce(GameFacade::mConfig, [&] { isLoaded = true; });
    // Loads finish only when they are pushed on here, so the listener added above is in place
    // before the signal can come. The loop has no other way out than that signal.
    while (!isLoaded)
        engine().assets().completeLoads();
}

} // namespace

SavePreparation staffedBy(std::vector<int> jobs) {
    // The list is moved into the closure because the preparation runs later, inside enter(). With
    // an empty list every job from ETYPE_XiaoEr to ETYPE_YingBin is deleted; with one job in it,
    // that job's rows stay.
    return [jobs = std::move(jobs)] {
        tutorialOver()();
        for (int job = Defines::ETYPE_XiaoEr; job <= Defines::ETYPE_YingBin; ++job)
            if (std::ranges::count(jobs, job) == 0)
                saveDb().execute("DELETE FROM EmployeeVO WHERE type = ?", job);
    };
}

void SceneTest::enter(const SavePreparation& prepare) {
    await(GameFacade::mSpriteRes->loadSpriteAtlas().onSpriteAtlasLoaded);
    await(GameFacade::mTileRes->loadTileAssets().onTilesLoaded);
    openSave();
    diner().init();
    // The save must be open before it can be changed, and the changes must be in it before the
    // scene is built from it.
    if (prepare)
        prepare();
    _scene.emplace(GameFacade::vDiner);
    // Attached before the start, so that nothing the opening asks of the interface is missed.
    scene().setUi(ui.emplace());
    scene().startGame();
}

void SceneTest::reenter(double secondsClosed) {
    // One more step runs before the scene goes. Entering again without a preparation then shows
    // just what was saved.
    step();
    _scene.reset();
    kill();
    platform().passTime(secondsClosed);
    enter();
}

std::vector<VWBaiXing*> SceneTest::clients() {
    std::vector<VWBaiXing*> found;
    for (const auto& person : scene().baixingList())
        if (!person->isGuoke())
            found.push_back(person.get());
    return found;
}

void SceneTest::hire(int job) {
    // Takes the first candidate for the job who is not yet hired; if there is none, nobody is
    // added.
    for (const TXCsvRencai& row : sheets().rencaiList)
        if (row.type == job && !GameFacade::mRenCai->hasHired(row))
            return GameFacade::mRenCai->recruitInstantEmployee(EmployeeVO::create(row));
}

VWBaiXing& SceneTest::seatClient(int naixin) {
    VWBaiXing& client = VWBaiXing::create(false);
    client.naixin = naixin;
    scene().addBaixing(client);
    // A seat must be free, since the result is dereferenced directly.
    client.respawnInSeat(*Ref(scene().getAvailableSeat()));
    return client;
}

Vec2 SceneTest::screenPointOf(const VWWorldObj& object) {
    return camera().worldToScreen(object.getGuideBBox().center());
}

Vec2 SceneTest::screenPointOf(Vec2i tile) {
    return camera().worldToScreen(TXMath::tilePosToWorldPoint(tile) + Vec2{0, Defines::TX_TILEMAP_Y_STEP});
}

void SceneTest::tapOn(const VWWorldObj& object) {
    scene().camController().focusAtTile(object.tilePos(), false);
    tapAt(screenPointOf(object));
}

bool SceneTest::reaches(const Ref<VWBaiXing>& client, TXCustomerStatus status, double seconds) {
    // The reference is tested first because the client may be gone before the time is up, which
    // then counts as not reached.
    return runUntil([&] { return client && client->roleStatus() == status; }, seconds);
}

} // namespace lk
