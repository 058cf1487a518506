/*
 * Checks the town view through real input: fingers and the wheel go in, and the camera, the tap
 * signal and the requests for town functions are read back. The TownView tests start the
 * restaurant with enterTown(), which hooks up listeners that write into taps and requests, so it
 * has to run before any input that is to be counted. The ScreenRelation tests need no restaurant;
 * they step a bare engine and compare a node's scale and position with worked numbers.
 */
#include "SceneTest.h"

#include "model/MapModel.h"
#include "scene/camera/CamController.h"
#include "scene/camera/TXScreenRelationController.h"
#include "scene/town/LevelMapView.h"
#include "scene/town/VWBuilding.h"

namespace lk {
namespace {

using enum TownFunction;

const Vec2 kMiddle{320, 480};

class TownView : public SceneTest {
protected:
    // By default every employee of the listed job types is removed first. The listeners belong to
    // the ui, which exists only once enter() has run.
    void enterTown(const SavePreparation& prepare = staffedBy({})) {
        enter(prepare);
        run(1);
        GameFacade::nFloorTouchSingleClicked.addListener(&*ui, [this] { ++taps; });
        GameFacade::nReqTownFunction.addListener(&*ui, [this](TownFunction asked) { requests.push_back(asked); });
    }

    // The fingers start 200 pixels apart, so 20 more makes a ratio of 220 to 200. Finger 0 lifts
    // first and finger 1 then travels back to the middle alone, which lets a caller check that the
    // finger left over does not pan. The closing half second gives the zoom time to settle.
    void pinchBy(float pixels) {
        press(kMiddle, 0);
        press(kMiddle + Vec2{200, 0}, 1);
        moveTo(kMiddle + Vec2{200 + pixels, 0}, 1);
        release(0);
        moveTo(kMiddle, 1);
        release(1);
        run(0.5);
    }

    /// Looks at a building and gives its middle on screen.
    static Vec2 lookAt(TownFunction function) {
        for (const auto& child : scene().vLevelMap().children()) {
            const auto* building = dynamic_cast<const VWBuilding*>(child.get());
            if (building && building->townFunction() == function) {
                const Vec2 middle = building->localToWorld(building->collider.bounds().center());
                scene().camController().focusAtPx(middle, false);
                // Converted after the focus, because the camera has just moved and an earlier
                // screen point would miss the building.
                return camera().worldToScreen(middle);
            }
        }
        throw std::runtime_error("there is no such building");
    }

    int taps = 0;
    std::vector<TownFunction> requests;
};

TEST_F(TownView, TheSceneFollowsTheFingerUpToTheEdgeOfTheMap) {
    enterTown();
    // The world point under the finger at the start must still be under it at the end, to within a
    // tenth of a pixel.
    const Vec2 held = camera().screenToWorld(kMiddle);
    drag(kMiddle, kMiddle + Vec2{80, -40});
    EXPECT_LT(length(camera().worldToScreen(held) - (kMiddle + Vec2{80, -40})), 0.1F);

    // Six long drags up and to the right push the view towards the lower left, further than the
    // map reaches. Screen y grows downwards, so {0, 960} is the lower left corner, and it must
    // come to rest on the content's minimum.
    for (int i = 0; i < 6; ++i)
        drag({20, 900}, {620, 20});
    const Rect content = GameFacade::mMap->contentRect();
    EXPECT_LT(length(camera().screenToWorld({0, 960}) - content.min()), 0.01F);
}

TEST_F(TownView, OnlyAPressThatStaysPutIsATap) {
    enterTown();
    // Ten pixels of travel still count as a tap and eleven do not. A pinch that changes no
    // distance is no tap either, so the count stays at 1.
    drag(kMiddle, kMiddle + Vec2{10, 0}, 1);
    EXPECT_EQ(taps, 1);
    drag(kMiddle, kMiddle + Vec2{11, 0}, 1);
    pinchBy(0);
    EXPECT_EQ(taps, 1);
}

TEST_F(TownView, PinchAndWheelZoomWithinLimitsAndTheOverlayFollows) {
    enterTown();
    const Vec2 view = camera().position();
    pinchBy(20);
    EXPECT_NEAR(camera().orthographicSize, 5, 0.01);
    EXPECT_EQ(camera().position(), view) << "the last finger does not pan";
    pinchBy(100);
    EXPECT_NEAR(camera().orthographicSize, CamController::DistanceMin, 0.01);
    EXPECT_NEAR(ui->overlayScale, 1.5, 0.01);
    scroll(kMiddle, -20);
    run(0.5);
    EXPECT_NEAR(camera().orthographicSize, CamController::DistanceMax, 0.01);
}

TEST_F(TownView, EveryBuildingAsksForItsFunctionAndTheFurnitureShopFirstForConsent) {
    enterTown();
    std::vector all{kTF_RenCaiShiChang, kTF_ShiCaiShangDian, kTF_DaoJuShangDian, kTF_ChuYiXueYuan, kTF_DianYingYuan};
    for (const TownFunction function : all)
        tapAt(lookAt(function));
    // This tap adds nothing to requests, which still equals the five earlier ones. The request
    // follows when the callback kept in ui->confirm is run.
    tapAt(lookAt(kTF_JiaJuShangDian));
    EXPECT_EQ(requests, all);
    ui->confirm();
    EXPECT_EQ(requests.back(), kTF_JiaJuShangDian);
    EXPECT_EQ(VWBuilding::recentTheater->townFunction(), kTF_DianYingYuan);
}

TEST_F(TownView, ABuildingStaysShutWhenLockedPannedOverOrDuringDecoration) {
    // An empty preparation is skipped by enter(), so the tutorial is not marked as over and the
    // shop answers with a toast.
    enterTown({});
    tapAt(lookAt(kTF_ShiCaiShangDian));
    EXPECT_EQ(ui->toasts.back(), localized("功能未解锁"));

    const Vec2 cinema = lookAt(kTF_DianYingYuan);
    press(cinema);
    // The finger strays 8 pixels and returns to its starting point, so comparing the two ends
    // alone would show no movement.
    moveTo(cinema + Vec2{8, 0});
    moveTo(cinema);
    release();
    GameFacade::nGotoGongjiangpu.dispatch();
    tapAt(lookAt(kTF_DianYingYuan));
    EXPECT_TRUE(requests.empty());
}

TEST(ScreenRelation, FitsAPictureToTheScreen) {
    using enum ScreenRelation;
    struct Case {
        ScreenFit fit;
        float scale;
        Vec2 position;
    };
    // The view is 6.67 by 10 units, and counts as 5.625 wide unless both sides are kept.
    const Case cases[]{
        {{None, ScreenXAlign::Left, ScreenYAlign::Top}, 1, {0, 0}},
        {{KeepWidth, ScreenXAlign::CenterX, ScreenYAlign::Bottom}, 0.879F, {0, -3.831F}},
        {{KeepHeight, ScreenXAlign::Left, ScreenYAlign::Top, {320, 568}}, 0.880F, {-1.404F, 2.5F}},
        {{KeepWidthAndHeight, ScreenXAlign::Right, ScreenYAlign::CenterY, {320, 568}}, 1.042F, {1.667F, 0}},
    };
    EngineDriver driver;
    for (const auto& [fit, scale, position] : cases) {
        const Node& node = engine().world().root().add<TXScreenRelationController>(fit);
        driver.step();
        EXPECT_NEAR(node.scale().x, scale, 0.001);
        EXPECT_LT(length(node.position() - position), 0.001F) << node.x() << ", " << node.y();
    }
}

TEST(ScreenRelation, FitsAgainWhenTheWindowTakesAnotherSize) {
    EngineDriver driver;
    Node& node = engine().world().root().add<TXScreenRelationController>(
        ScreenFit{ScreenRelation::KeepWidthAndHeight, ScreenXAlign::CenterX, ScreenYAlign::Top, {320, 568}});
    // Moved off centre on purpose: the next step has to put x back to 0.
    node.setX(1);
    driver.step();
    EXPECT_NEAR(node.scale().x, 1.042F, 0.001);
    EXPECT_EQ(node.x(), 0);
    driver.platform().settings.screen = {.size = {1920, 1080}, .safeArea = {0, 0, 1920, 1080}};
    driver.step();
    // The view is now 17.78 by 10 units, of whose width the picture keeps its half.
    EXPECT_NEAR(node.scale().x, 17.778F / 2 / 3.2F, 0.001);
    // The top edge stays at 5. The scale is 2.778, so y is 5 - 5.68 * 2.778 / 2, about -2.89.
    EXPECT_NEAR(node.y(), 5 - 5.68F * node.scale().y / 2, 0.001);
}

} // namespace
} // namespace lk
