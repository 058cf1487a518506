#include "engine/graphics/Damage.h"
#include "engine/graphics/DrawList.h"
#include "engine/gui/Widget.h"
#include "engine/headless/Picture.h"
#include "engine/world/World.h"
#include "foundation/GameFacade.h"
#include "model/DinerModel.h"
#include "scene/DinerSceneView.h"
#include "scene/camera/CamController.h"
#include "scene/furniture/VWStaticItem.h"
#include "support/app/GameDriver.h"
#include "support/model/PreparedSaves.h"
#include "ui/UIViewController.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lk {
namespace {

/// Boards, for a floor.
constexpr int kBoards = 7003;
/// Small, since every frame is drawn twice by the slow rasteriser of the tests.
constexpr Vec2i kScreen{180, 270};
#ifdef __SANITIZE_ADDRESS__
/// Under the sanitizers the rasteriser is slower still, so the window draws fewer of the frames.
constexpr int kFramesPerDrawing = 2;
#else
constexpr int kFramesPerDrawing = 1;
#endif

/// How far a picture whose triangles were cut to the areas painted may lie from the full redraw. A
/// cut triangle has new corners, whose texture coordinates and colours are worked out between the old
/// ones, and the rasteriser works the pixels out from them: the same values, rounded otherwise, so that
/// a channel can come out 1 of 255 apart where a value lies near a half. The picture keeps what a frame
/// painted for the frames after it, and a translucent sprite painted over such a pixel can add its own
/// rounding: 2 apart, in a small share of the pixels. Anything drawn wrongly, such as a texture shifted
/// at a cut or a piece outside its area, is far more.
struct WithinRounding {
    static constexpr int kMostApart = 2;
    /// Of all the pixels, the share that may differ at all.
    static constexpr double kMostShare = 0.04;

    int apart = 0;
    int pixels = 0;
    std::string firstAt;

    WithinRounding(const Picture& cut, const Picture& full) {
        for (int y = 0; y < full.size().y; ++y)
            for (int x = 0; x < full.size().x; ++x) {
                const Picture::Pixel mine = cut.at({x, y});
                const Picture::Pixel theirs = full.at({x, y});
                if (mine == theirs)
                    continue;
                if (pixels++ == 0)
                    firstAt = fmt::format("{}, {}", x, y);
                for (std::size_t channel = 0; channel < mine.size(); ++channel)
                    apart = std::max(apart, std::abs(mine[channel] - theirs[channel]));
            }
    }
    bool holds(Vec2i size) const { return apart <= kMostApart && pixels <= kMostShare * size.x * size.y; }
};

/// Plays a busy restaurant frame by frame as the window does: each drawn frame is painted only where
/// it differs from the last one, over the picture kept from before and from the kept picture of the
/// ground and floors. Painted with whole triangles, each clipped to its area, it must equal the frame
/// drawn in full; painted with the triangles cut to the areas, as the window paints it, it must lie
/// within rounding of that.
class Redraw : public testing::Test, public Object {
protected:
    /// Steps `count` frames and draws each `every`th, as a window too slow to draw them all would.
    void play(int count, int every = 1) {
        for (int i = 1; i <= count; ++i) {
            game.step();
            if (i % every == 0)
                check();
        }
    }
    void press(Vec2 point) {
        game.press(point);
        check();
    }
    void drag(Vec2 from, Vec2 to, int steps = 8) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            game.moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            check();
        }
        game.release();
        check();
    }
    void tap(std::string_view path) {
        game.waitForWindows();
        press(game.find(path)->globalBounds().center());
        game.release();
        check();
    }

    void check() {
        if (++offered % kFramesPerDrawing != 0)
            return;
        engine().draw(list);
        damage.compare(list, kScreen);
        // Each pixel is painted again by one area only.
        if (const auto overlap = overlapping(damage.areas()))
            ADD_FAILURE() << "frame " << drawn + 1 << " has overlapping areas: " << *overlap;
        if (const auto overlap = overlapping(damage.groundAreas()))
            ADD_FAILURE() << "frame " << drawn + 1 << " has overlapping areas of the ground: " << *overlap;
        kept.repaint(list, damage.areas(), damage.groundAreas(), DrawList::Cut::kScissored);
        cut.repaint(list, damage.areas(), damage.groundAreas(), DrawList::Cut::kClipped);
        const Picture full(list, kScreen);
        ++drawn;
        cheapFrames += areaOf(damage.areas()) * 2 < kScreen.x * kScreen.y ? 1 : 0;
        groundRepainted += areaOf(damage.groundAreas());
        groundFrames += list.batches(DrawList::Layers::kGround).empty() ? 0 : 1;
        const WithinRounding apart(cut, full);
        if (!(kept == full))
            ADD_FAILURE() << "frame " << drawn << " differs from a full redraw at " << firstDifference(full);
        if (!apart.holds(kScreen))
            ADD_FAILURE() << "frame " << drawn << ", cut to its areas, differs from a full redraw by up to "
                          << apart.apart << " in " << apart.pixels << " pixels, the first at " << apart.firstAt;
        if (!(kept == full) || !apart.holds(kScreen)) {
            kept = full;
            cut = full;
            damage.forget();
        }
    }

    static std::optional<std::string> overlapping(std::span<const RectInt> areas) {
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                if (areas[i].overlaps(areas[j]))
                    return fmt::format("{}, {} {}x{} and {}, {} {}x{}", areas[i].x, areas[i].y, areas[i].width,
                                       areas[i].height, areas[j].x, areas[j].y, areas[j].width, areas[j].height);
        return std::nullopt;
    }

    static int areaOf(std::span<const RectInt> areas) {
        int sum = 0;
        for (const RectInt& area : areas)
            sum += area.width * area.height;
        return sum;
    }

    std::string firstDifference(const Picture& full) const {
        for (int y = 0; y < kScreen.y; ++y)
            for (int x = 0; x < kScreen.x; ++x)
                if (kept.at({x, y}) != full.at({x, y}))
                    return fmt::format("{}, {}", x, y);
        return "no pixel";
    }

    GameDriver game{{.screen = {kScreen, {0, 0, kScreen.x, kScreen.y}}}, furnishedRestaurant(10)};
    DrawList list;
    Damage damage;
    Picture kept{DrawList(), kScreen};
    Picture cut{DrawList(), kScreen};
    int offered = 0; ///< frames that could have been drawn
    int drawn = 0;
    /// Those that repainted less than half of the screen.
    int cheapFrames = 0;
    /// The pixels of the ground's picture painted again, over all frames.
    long groundRepainted = 0;
    /// Those whose ground layer held anything.
    int groundFrames = 0;
};

TEST_F(Redraw, EveryFrameOfTheCheaperPathEqualsAFullRedraw) {
    // Customers and staff walking, the clock ticking and the coins rolling up.
    play(10);
    GameFacade::mDiner->addCashWithStats(4321);
    play(40, 4);

    const Vec2 middle = Vec2(kScreen) / 2.0F;
    drag(middle, middle + Vec2{60, -40});
    game.scroll(middle, 2);
    check();
    play(10);
    game.scroll(middle, -3);
    check();

    // A panel opening, then standing over a floor held still, and closing.
    tap("ygBtn");
    play(24, 3);
    GameFacade::vDiner->setTimePaused(true);
    play(20, 5);
    GameFacade::vDiner->setTimePaused(false);
    tap("closeButton");
    play(24, 3);

    GameFacade::nRtAlertLabel.dispatch("A toast for the test");
    play(30, 5);
    GameFacade::vUI->playNextDayTrans(this, [] {});
    play(150, 10);

    // Decoration mode, still for a moment, then a piece dragged across the room.
    game.tap("mapBtn").tap("gjpBtn").run(2);
    GameFacade::vDiner->setTimePaused(true);
    play(4);
    VWStaticItem& piece = GameFacade::vDiner->viewOf(*GameFacade::mDiner->decoList().at(0));
    GameFacade::vDiner->camController().focusAtTile(piece.tilePos(), false);
    play(2);
    const Vec2 at = engine().world().camera().worldToScreen(piece.getGuideBBox().center());
    press(at);
    game.release();
    play(6, 2);
    drag(at, at + Vec2{-50, -25});
    play(6, 2);

    // A floor laid under the piece, then the whole room's floor at once.
    const Vec2i tile = piece.tilePos();
    GameFacade::nUIBuyFloor.dispatch(tile, {{.csvId = kBoards}}, false);
    play(2);
    GameFacade::nUIBuyFloor.dispatch(tile, {{.csvId = kBoards}}, true);
    play(2);

    // The camera, the panel sliding in and the fade change all of the screen, but little else does.
    EXPECT_GT(cheapFrames * 3, drawn) << cheapFrames << " of " << drawn;
    EXPECT_EQ(groundFrames, drawn) << "the ground and floors form a layer of their own";
    // The ground is painted again where the camera moved, the night fell and the floors changed, but not
    // in most frames.
    EXPECT_LT(groundRepainted, static_cast<long>(drawn) * kScreen.x * kScreen.y / 2);
}

} // namespace
} // namespace lk
