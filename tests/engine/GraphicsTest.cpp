/*
 * Checks the path of a picture from packed atlas to pixels. Atlases come from the real packer and
 * are loaded through the engine's assets; quads and sprites gather in a DrawList, which Picture
 * paints in memory so that tests can read single pixels. Damage compares a list with the one it
 * saw before and names the areas to repaint, and a list can be cut down to given areas as a part.
 * The recurring proof is that repainting areas or drawing a part gives the pixels of drawing
 * everything. Textures are followed through writes, hand-overs to a back end and revisions.
 */
#include "engine/core/Errors.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Damage.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Halving.h"
#include "engine/headless/Picture.h"
#include "engine/services/Assets.h"
#include "engine/services/Files.h"
#include "engine/world/SpriteQueue.h"
#include "support/engine/EngineDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace lk {
namespace {

using Pixel = Picture::Pixel;
constexpr Color kBlack = Color::rgb(0x000000);
constexpr Rect kWholeTexture{0, 0, 1, 1};

/// An atlas made by the real packer.
class PackedAtlas : public testing::Test {
protected:
    // Writes a list of three pictures and runs the packer on it. If the packer fails, the
    // assertion ends the set-up and GoogleTest skips the test body, so no test meets a missing
    // atlas.
    void SetUp() override {
        // Each picture is 40 x 40 with one orange box, 10 wide and 20 high, at x and 10. The first
        // two differ only in name and x, so they are equal once trimmed; the third has the box of
        // the first but slices of its own.
        const auto entry = [](const std::string& name, int x, const std::string& slices) {
            return R"({"name": ")" + name + R"(", "size": [40, 40], "pivot": [20, 30], "pixelsPerUnit": 100,
                "density": 2, "slices": )" +
                   slices + R"(, "svg": "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'><rect x=')" +
                   std::to_string(x) + R"(' y='10' width='10' height='20' fill='#FF8000'/></svg>"})";
        };
        writeFileAtomically(folder.path() + "/list.json", "[" + entry("left", 5, "[0, 0, 0, 0]") + "," +
                                                              entry("right", 25, "[0, 0, 0, 0]") + "," +
                                                              entry("sliced", 5, "[1, 2, 3, 4]") + "]");
        setenv("PROGRAMS", programFolder().c_str(), 1);
        setenv("FOLDER", folder.path().c_str(), 1);
        ASSERT_EQ(std::system(R"(cd "$FOLDER" && "$PROGRAMS/pack-atlas" list.json atlas test.atlas)"), 0);
    }

    const Atlas& load() { return engine().assets().atlas("Assets/test.atlas"); }

    TemporaryFolder folder;
    // Takes the folder's path while being built, so the folder must be declared before it; as
    // members are destroyed in reverse order, the folder also outlives the driver.
    EngineDriver driver{{.assetFolder = folder.path()}};
};

TEST_F(PackedAtlas, TrimsAllButSlicedPicturesAndStoresTwinsOnce) {
    const Sprite& left = *load().find("left");
    const Sprite& right = *load().find("right");
    const Sprite& sliced = *load().find("sliced");
    // The box spans 5 to 15 across and 10 to 30 down; a margin of one on every side makes it start
    // at 4, 9 and measure 12 x 22.
    EXPECT_EQ(left.drawn, (Rect{4, 9, 12, 22}));
    EXPECT_EQ(right.drawn, (Rect{24, 9, 12, 22}));
    EXPECT_EQ(left.uv, right.uv);
    EXPECT_EQ(left.pivot, Vec2(20, 30));
    EXPECT_EQ(sliced.drawn, (Rect{0, 0, 40, 40}));
    EXPECT_EQ(sliced.slices.bottom, 4);
    EXPECT_EQ(load().find("other"), nullptr);
}

TEST_F(PackedAtlas, DrawsWhereTheArtistDrewAndBleedsItsColourOutwards) {
    const Sprite& sprite = *load().find("right");
    DrawList list;
    list.begin({40, 40}, kBlack);
    list.addQuad(sprite.texture, {}, sprite.drawn, sprite.uv, {});
    const Picture picture(list, {40, 40});
    // The box covers pixels 25 to 34 across and 10 to 29 down. Its first and last pixels are
    // checked, then one just to the left and one just below, so a shift of a single pixel fails.
    EXPECT_EQ(picture.at({25, 10}), (Pixel{255, 128, 0}));
    EXPECT_EQ(picture.at({34, 29}), (Pixel{255, 128, 0}));
    EXPECT_EQ(picture.at({24, 10}), Pixel{});
    EXPECT_EQ(picture.at({34, 30}), Pixel{});

    // The sprite's first texel lies in the transparent margin. Its alpha is 0, but it must carry
    // the box's orange, since filtering across the edge would otherwise mix in a foreign colour.
    const Vec2i corner = sprite.uv.min() * Vec2(sprite.texture->size());
    const auto texel = sprite.texture->pixels().subspan((corner.y * sprite.texture->size().x + corner.x) * 4, 4);
    EXPECT_EQ(std::vector<int>(texel.begin(), texel.end()), (std::vector{255, 128, 0, 0}));
}

TEST_F(PackedAtlas, AnyDamageIsFoundAtLoadAndNamesTheFile) {
    const std::string path = folder.path() + "/test.atlas";
    const std::string whole = readFile(path);
    // Each byte gets its lowest bit flipped, and each shorter length is tried, so nothing in the
    // format may go unchecked. Every round copies up to the whole file twice, so the time grows
    // with the square of its size.
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string flipped = whole;
        flipped[i] ^= 1;
        EXPECT_THROW(Atlas{flipped}, std::runtime_error) << "byte " << i;
        EXPECT_THROW(Atlas{whole.substr(0, i)}, std::runtime_error) << "length " << i;
    }

    // Atlas is given bytes and no path, so the name has to be added by whoever read the file. Here
    // the fault is one byte too many.
    writeFileAtomically(path, whole + "x");
    try {
        load();
        FAIL();
    } catch (const FatalError& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with(path)) << error.what();
    }
}

TEST_F(PackedAtlas, APageDecodesTheSameEachTimeThoughItsFileIsLetGoOfBetween) {
    const Texture& page = load().pages()[0];
    // A copy, because the span may point at texels that are let go of once the page is marked as
    // uploaded.
    const std::vector<std::uint8_t> first(page.pixels().begin(), page.pixels().end());
    page.markUploaded();
    EXPECT_TRUE(std::ranges::equal(page.pixels(), first));
    EXPECT_TRUE(std::ranges::any_of(first, [](std::uint8_t byte) { return byte != 0; }));
}

TEST_F(PackedAtlas, OnlyPicturesThatTheCameraShrinksWantSmallerCopies) {
    EXPECT_TRUE(load().pages()[0].wantsSmallerCopies());
    ASSERT_EQ(std::system(R"(cd "$FOLDER" && "$PROGRAMS/pack-atlas" list.json ui-atlas ui.atlas)"), 0);
    const Atlas& ui = engine().assets().atlas("Assets/ui.atlas");
    EXPECT_FALSE(ui.pages()[0].wantsSmallerCopies());
    EXPECT_EQ(ui.find("left")->uv, load().find("left")->uv);
}

TEST(Picture, BlendsEachPixelOnceAndOnlyInsideTheClip) {
    DrawList list;
    list.begin({8, 8}, kBlack);
    list.pushClip({0, 0, 6, 8});
    list.addQuad(nullptr, {}, {0.5F, 0.5F, 8, 8}, {}, {1, 0, 0, 0.5F}); // every edge runs through pixel centres
    const Picture picture(list, {8, 8});
    // Half-transparent red over black gives 127. A pixel painted by both triangles along their
    // shared diagonal would reach about 191, and one that each leaves to the other would stay 0.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(picture.at({x, y})[0], x < 6 ? 127 : 0) << x << ", " << y;
}

// Before the first hand-over no changes are listed, as all of the texture goes. After it, each
// write is listed in the order made until the next markUploaded clears the list, and its texels
// can still be read.
TEST(WrittenTexture, OnceABackEndHasItOnlyEachNewWriteIsKeptAndHandedOver) {
    constexpr Vec2i kSize{1024, 64}; // rows of a page's size, so that whole rows can be let go of
    const auto filled = [](const RectInt& area, std::uint8_t value) {
        return std::vector<std::uint8_t>(static_cast<std::size_t>(area.width) * area.height * 4, value);
    };
    const auto holds = [&](const Texture& texture, const RectInt& area, std::uint8_t value) {
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                if (texture.pixels()[(y * kSize.x + x) * 4] != value)
                    return false;
        return true;
    };
    Texture texture(kSize);
    const RectInt first{0, 0, 1024, 8};
    texture.write(first, filled(first, 7));
    EXPECT_TRUE(texture.changedAreas().empty()) << "the whole texture is handed over at first";

    // The test plays the back end here: it puts its own Upload in place and then reports the
    // texels as taken.
    texture.upload() = std::make_unique<Texture::Upload>();
    texture.markUploaded();
    // One area lies at the right end of its rows and the other at the left end of different rows,
    // so rows kept or addressed wrongly would show.
    const std::array<RectInt, 2> later{RectInt{1000, 8, 24, 8}, RectInt{0, 40, 16, 8}};
    for (const RectInt& area : later)
        texture.write(area, filled(area, 9));
    EXPECT_TRUE(std::ranges::equal(texture.changedAreas(), later));
    for (const RectInt& area : later)
        EXPECT_TRUE(holds(texture, area, 9));
    texture.markUploaded();
    EXPECT_TRUE(texture.changedAreas().empty());
}

TEST(WrittenTexture, TheAlphaOfAnAreaIsTakenOutOfItsOwnRowsBeforeAndAfterAHandOver) {
    constexpr Vec2i kSize{1024, 8};
    // Rows weigh 31 and columns 7, so a neighbouring row or column gives other values; sums above
    // 255 wrap in the cast.
    const auto alphaAt = [](int x, int y) { return static_cast<std::uint8_t>(x * 7 + y * 31); };
    // White throughout, the alpha telling every texel apart.
    const auto coverage = [&](const RectInt& area) {
        std::vector<std::uint8_t> rgba;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                rgba.insert(rgba.end(), {0xFF, 0xFF, 0xFF, alphaAt(x, y)});
        return rgba;
    };
    const auto expected = [&](const RectInt& area) {
        std::vector<std::uint8_t> alpha;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                alpha.push_back(alphaAt(x, y));
        return alpha;
    };
    Texture texture(kSize, Texture::Texels::kCoverage);
    for (const RectInt& area : {RectInt{3, 1, 5, 4}, RectInt{8, 1, 4, 6}})
        texture.write(area, coverage(area));
    // Takes columns 5 to 7 from the first write and 8 to 10 from the second, in rows 2 to 4, so
    // each row is pieced together from two writes.
    const RectInt across{5, 2, 6, 3}; // part of each
    EXPECT_EQ(texture.alphaOf(across), expected(across));
    EXPECT_EQ(texture.alphaOf({0, 0, 3, 1}), std::vector<std::uint8_t>(3, 0)) << "still transparent";

    texture.upload() = std::make_unique<Texture::Upload>();
    texture.markUploaded();
    const RectInt later{1000, 4, 24, 4};
    texture.write(later, coverage(later));
    EXPECT_EQ(texture.alphaOf(later), expected(later));
}

TEST(WrittenTexture, OnlyAWriteThatCanChangeWhatWasDrawnFromItCountsAsARevision) {
    // A glyph as the glyph cache writes it: opaque inside a transparent edge of one texel.
    const auto glyph = [](const RectInt& area, std::uint8_t edge = 0) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(area.width) * area.height * 4, 255);
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
                if (x == 0 || y == 0 || x == area.width - 1 || y == area.height - 1)
                    rgba[(static_cast<std::size_t>(y) * area.width + x) * 4 + 3] = edge;
        return rgba;
    };
    struct Write {
        RectInt area;
        std::uint8_t edge;
        bool isRevision;
        const char* what;
    };
    // The order matters, because all entries write into one texture and are judged by what is
    // already there. The area at 24, 4 touches the corner texel 23, 3 of the one whose edge shows;
    // the next starts at column 25, leaving column 24 free between them.
    const Write writes[] = {
        {{0, 0, 6, 8}, 0, false, "into fresh texels"},
        {{6, 0, 5, 8}, 0, false, "beside an earlier one, edge to edge"},
        {{0, 8, 6, 4}, 0, false, "below them"},
        {{20, 0, 4, 4}, 255, true, "with an edge that shows"},
        {{24, 4, 4, 4}, 0, true, "corner to corner with one whose edge shows"},
        {{25, 0, 4, 4}, 0, false, "a texel away from it"},
        {{3, 2, 4, 4}, 0, true, "over texels written before"},
    };
    Texture texture({64, 16}, Texture::Texels::kCoverage);
    std::uint32_t revision = texture.revision();
    for (const Write& write : writes) {
        texture.write(write.area, glyph(write.area, write.edge));
        EXPECT_EQ(texture.revision() != revision, write.isRevision) << write.what;
        revision = texture.revision();
    }

    Texture colour({64, 16}); // which may be drawn whole, fresh texels and all
    colour.write(writes[0].area, glyph(writes[0].area));
    EXPECT_EQ(colour.revision(), 1U);
}

TEST(Picture, MinifiedLinesAreAveragedRatherThanMissed) {
    Texture stripes({64, 1});
    // One texel in four is white, and each of the 16 pixels stands for four texels, so the mean is
    // 255 / 4, about 64. Picking a single texel would give 0 or 255.
    for (int x = 0; x < 64; x += 4)
        stripes.write({x, 0, 1, 1}, std::array<std::uint8_t, 4>{255, 255, 255, 255});
    EXPECT_EQ(stripes.revision(), 16U);

    DrawList list;
    list.begin({16, 1}, kBlack);
    list.addQuad(&stripes, {}, {0, 0, 16, 1}, kWholeTexture, {});
    EXPECT_NEAR(Picture(list, {16, 1}).at({8, 0})[0], 64, 10);
}

/// Two frames of plain squares on a 96 x 64 screen, for what changes between them.
class Damaged : public testing::Test {
protected:
    struct Square {
        Vec2 at;
        // Half transparent, so that painting a square twice, or two colours in another order,
        // changes the pixels.
        Color color = {0, 0, 1, 0.5F};
        const Texture* texture = nullptr;
    };

    /// The areas that the next frame damages, of which the first `ground` squares form the ground
    /// layer. The picture repainted there must equal one drawn in full.
    std::vector<RectInt> next(const std::vector<Square>& squares, Color background = kBlack,
                              std::optional<std::size_t> ground = {}) {
        list.begin(kSize, background);
        for (std::size_t i = 0; i < squares.size(); ++i) {
            // An empty ground equals no index, so no layer is ended at all. With 2, the layer ends
            // before square 2 is added; a count equal to the number of squares is not met in the
            // loop and is handled after it.
            if (ground == i)
                list.endGroundLayer();
            const Square& square = squares[i];
            list.addQuad(square.texture, {}, {square.at.x, square.at.y, kSide, kSide}, kWholeTexture, square.color);
        }
        if (ground == squares.size())
            list.endGroundLayer();
        // Compares with the list of the call before, which Damage remembers between calls; the
        // kept picture is then repainted in the areas named. An area missed leaves old pixels
        // behind and fails the comparison with a full picture.
        damage.compare(list, kSize);
        kept.repaint(list, damage.areas(), damage.groundAreas());
        EXPECT_TRUE(kept == Picture(list, kSize)) << "the repainted picture differs from the full one";
        return {damage.areas().begin(), damage.areas().end()};
    }
    std::vector<RectInt> groundAreas() const { return {damage.groundAreas().begin(), damage.groundAreas().end()}; }
    std::vector<RectInt> between(const std::vector<Square>& first, const std::vector<Square>& second) {
        next(first);
        return next(second);
    }

    static bool covers(const std::vector<RectInt>& areas, const RectInt& pixels) {
        for (int y = pixels.y; y < pixels.yMax(); ++y)
            for (int x = pixels.x; x < pixels.xMax(); ++x)
                if (std::ranges::none_of(areas, [&](const RectInt& area) { return area.contains({x, y}); }))
                    return false;
        return true;
    }
    static int areaOf(const std::vector<RectInt>& areas) {
        int sum = 0;
        for (const RectInt& area : areas)
            sum += area.width * area.height;
        return sum;
    }

    static constexpr Vec2i kSize{96, 64};
    static constexpr float kSide = 10;
    Damage damage;

private:
    DrawList list;
    Picture kept{DrawList(), kSize};
};

TEST_F(Damaged, OnlyWhatMovedIsDrawnAgain) {
    const Square still{{70, 40}};
    const std::vector<RectInt> areas = between({{{2, 2}}, still}, {{{12.5F, 3}}, still});
    // The square covers 2 to 12 before and 12.5 to 22.5 after, so together columns 2 to 22 and
    // rows 2 to 12 must be drawn again.
    EXPECT_TRUE(covers(areas, {2, 2, 21, 11}));
    EXPECT_FALSE(covers(areas, {70, 40, 1, 1}));

    EXPECT_TRUE(between({{{2, 2}}, still}, {{{2, 2}}, still}).empty()) << "the same picture";
}

TEST_F(Damaged, WhatChangedIsRoundedOutToItsBlocks) {
    static_assert(Damage::kBlock == 4, "the areas below are whole blocks of four pixels");
    const Color red{1, 0, 0, 0.5F};
    // As an example, a move from 22 to 23 touches columns 22 to 32 and rows 22 to 31; widened to
    // multiples of 4 that is 20 to 36 and 20 to 32, or 16 x 12. At 88, 58 the square reaches past
    // the screen, and the area stops at 96, 64.
    struct Case {
        const char* what;
        std::vector<Square> first;
        std::vector<Square> second;
        std::vector<RectInt> areas; ///< row by row
    };
    // A square paints the pixels that its box overlaps, and no more.
    const std::vector<Case> cases{
        {"moved by a pixel", {{{22, 22}}}, {{{23, 22}}}, {{20, 20, 16, 12}}},
        {"moved across and down", {{{2, 2}}}, {{{12.5F, 3}}}, {{0, 0, 24, 16}}},
        {"moved by a fraction within its pixels", {{{21.6F, 22}}}, {{{21.9F, 22}}}, {{20, 20, 12, 12}}},
        {"recoloured", {{{50, 40}}}, {{{50, 40}, red}}, {{48, 40, 12, 12}}},
        {"recoloured at the edge", {{{88, 58}}}, {{{88, 58}, red}}, {{88, 56, 8, 8}}},
        {"two far apart, not joined",
         {{{2, 2}}, {{70, 40}}},
         {{{3, 2}}, {{71, 40}}},
         {{0, 0, 16, 12}, {68, 40, 16, 12}}},
    };
    for (const Case& test : cases) {
        std::vector<RectInt> areas = between(test.first, test.second);
        // The order in which Damage lists its areas is not what is tested, so it is made fixed
        // before comparing.
        std::ranges::sort(areas, {}, [](const RectInt& area) { return std::pair(area.y, area.x); });
        EXPECT_EQ(areas, test.areas) << test.what;
    }
}

TEST_F(Damaged, OrderColourAndTextureContentsCountButUntouchedNeighboursDoNot) {
    const Square red{{20, 20}, {1, 0, 0, 0.5F}};
    const Square blue{{25, 25}, {0, 0, 1, 0.5F}};
    const Square far{{80, 2}};
    // Red covers 20 to 30 and blue 25 to 35; drawing them in the other order changes only the
    // overlap, 5 x 5 at 25, 25.
    EXPECT_TRUE(covers(between({red, blue, far}, {blue, red, far}), {25, 25, 5, 5})) << "swapped";
    EXPECT_FALSE(covers(between({red, blue, far}, {blue, red, far}), {80, 2, 1, 1}));
    EXPECT_TRUE(covers(between({far, red}, {far, blue, red}), {25, 25, 10, 10})) << "put in between";
    EXPECT_FALSE(covers(between({far, red}, {far, blue, red}), {80, 2, 1, 1}));
    EXPECT_TRUE(covers(between({red, far}, {far}), {20, 20, 10, 10})) << "gone";
    // Two equal squares paint more strongly than one, so knowing that such a square was there
    // before is not enough: their number counts too.
    EXPECT_TRUE(covers(between({red, red, far}, {red, far}), {20, 20, 10, 10})) << "one of two twins gone";

    Texture texture({2, 2});
    texture.write({0, 0, 2, 2}, std::vector<std::uint8_t>(16, 255));
    const Square textured{{40, 30}, {}, &texture};
    EXPECT_TRUE(between({textured}, {textured}).empty());
    // The quad stays the same; the change lies in the texture's contents alone, so comparing quads
    // by themselves would miss it.
    texture.write({0, 0, 1, 1}, std::array<std::uint8_t, 4>{9, 9, 9, 255});
    EXPECT_TRUE(covers(next({textured}), {40, 30, 10, 10})) << "rewritten";
}

TEST_F(Damaged, ANewScreenOrBackgroundAndAForgottenPictureAreDrawnWhole) {
    const RectInt screen{0, 0, kSize.x, kSize.y};
    EXPECT_TRUE(covers(next({}), screen)) << "the first";
    EXPECT_TRUE(next({}).empty());
    EXPECT_TRUE(covers(next({}, Color::rgb(0x102030)), screen));
    // The next list equals the last one, so without forgetting, nothing would be damaged.
    damage.forget();
    EXPECT_TRUE(covers(next({}, Color::rgb(0x102030)), screen)) << "the first after forgetting";

    Damage fresh;
    // 100 is 25 blocks, but 50 is twelve and a half, so the last row of blocks has to be cut.
    fresh.compare(DrawList(), {100, 50});
    const std::vector<RectInt> whole{{0, 0, 100, 50}};
    EXPECT_EQ(std::vector(fresh.areas().begin(), fresh.areas().end()), whole)
        << "whole blocks, cut at the edge of the screen";
}

TEST_F(Damaged, TheGroundLayerIsPaintedAgainOnlyWhereItChanged) {
    const Square tile{{2, 2}, {0, 1, 0, 1}};
    const Square farTile{{70, 40}, {0, 1, 0, 1}};
    const Square walker{{40, 20}};
    const RectInt screen{0, 0, kSize.x, kSize.y};
    next({tile, farTile, walker}, kBlack, 2);
    EXPECT_TRUE(covers(groundAreas(), screen)) << "the first";

    EXPECT_TRUE(covers(next({tile, farTile, {{44, 20}}}, kBlack, 2), {40, 20, 14, 10}));
    EXPECT_TRUE(groundAreas().empty()) << "only what lies above moved";

    // The tile moves from 2 to 6 and turns red, so its old and new place together span 14 x 10
    // pixels from 2, 2.
    const Square relaid{{6, 2}, {1, 0, 0, 1}};
    const Square walked{{44, 20}};
    const std::vector<RectInt> relaying = next({relaid, farTile, walked}, kBlack, 2);
    EXPECT_TRUE(covers(groundAreas(), {2, 2, 14, 10}));
    EXPECT_TRUE(covers(relaying, {2, 2, 14, 10})) << "what the ground shows shows through";
    EXPECT_FALSE(covers(groundAreas(), {70, 40, 1, 1}));
    EXPECT_FALSE(covers(groundAreas(), {44, 20, 1, 1}));

    // A tile that leaves the ground layer for the one above paints the same; where something then
    // moves over it, a ground picture still holding it would show it twice.
    next({relaid, farTile, walked}, kBlack, 1);
    EXPECT_TRUE(covers(groundAreas(), {70, 40, 10, 10}));
    // A square comes over the far tile and leaves again; each call compares its result with a full
    // picture, which is where a stale ground would show.
    next({relaid, farTile, walked, Square{{72, 40}}}, kBlack, 1);
    next({relaid, farTile, walked}, kBlack, 1);

    next({tile, walker}, kBlack);
    EXPECT_TRUE(covers(groundAreas(), {6, 2, 10, 10})) << "no ground layer is an empty one";
    EXPECT_TRUE(next({tile, walker}, kBlack).empty());
    EXPECT_TRUE(groundAreas().empty());
    EXPECT_TRUE(covers(next({tile, walker}, Color::rgb(0x102030), 1), screen));
    EXPECT_TRUE(covers(groundAreas(), screen)) << "a new background";
}

TEST(Parts, WhatPaintsOtherPixelsIsDrawnInFewerBatchesWithTheSamePixels) {
    Texture red({1, 1});
    red.write({0, 0, 1, 1}, std::array<std::uint8_t, 4>{255, 0, 0, 128});
    Texture green({1, 1});
    green.write({0, 0, 1, 1}, std::array<std::uint8_t, 4>{0, 255, 0, 128});
    struct Square {
        const Texture* texture;
        float x;
        bool isClipped = false;
    };
    struct Case {
        const char* what;
        std::vector<Square> squares;
        std::size_t batches;
        /// With triangles kept whole, where a clip of its own is a batch of its own.
        std::size_t scissoredBatches;
    };
    // A quad may join an earlier batch of its texture only if it overlaps nothing drawn in
    // between. In the last case red at 40 lies over the plain square at 42 and needs a batch of
    // its own, while green at 60 overlaps neither and joins the green at 20: four batches for five
    // squares.
    const std::vector<Case> cases{
        {"apart", {{&red, 0}, {&green, 20}, {&red, 40}}, 2, 2},
        {"each over the one before", {{&red, 0}, {&green, 5}, {&red, 10}}, 3, 3},
        {"the third apart from the second", {{&red, 0}, {&green, 5}, {&red, 40}}, 2, 2},
        {"plain colour between", {{&red, 0}, {nullptr, 20}, {&red, 40}, {nullptr, 60}}, 2, 2},
        {"another clip", {{&red, 0}, {&green, 20}, {&red, 40, true}}, 2, 3},
        {"not joined past what it lies over, but past what it does not",
         {{&red, 0}, {&green, 20}, {nullptr, 42}, {&red, 40}, {&green, 60}},
         4,
         4},
    };
    constexpr Vec2i kSize{80, 16};
    const RectInt all{0, 0, kSize.x, kSize.y};
    for (const Case& test : cases) {
        DrawList list;
        list.begin(kSize, kBlack);
        for (const Square& square : test.squares) {
            if (square.isClipped)
                list.pushClip({0, 0, 45, 16});
            list.addQuad(square.texture, {}, {square.x, 2, 10, 10}, kWholeTexture, {0.2F, 0.4F, 1, 0.5F});
            if (square.isClipped)
                list.popClip();
        }
        DrawList part;
        for (const auto cut : {DrawList::Cut::kClipped, DrawList::Cut::kScissored}) {
            part.beginPart(list, std::span(&all, 1), DrawList::Layers::kAll, cut);
            EXPECT_EQ(part.batches().size(), cut == DrawList::Cut::kClipped ? test.batches : test.scissoredBatches)
                << test.what;
            // Fewer batches can mean another drawing order, and as all squares are half
            // transparent, a wrong one would change the pixels.
            EXPECT_TRUE(Picture(part, kSize) == Picture(list, kSize)) << test.what;
        }
    }
}

/// The largest difference in a channel between two pictures inside `areas`, and whether `part` leaves
/// everything outside them black.
std::pair<int, bool> apartInside(const Picture& part, const Picture& full, std::span<const RectInt> areas) {
    int apart = 0;
    bool isOutsideUntouched = true;
    for (int y = 0; y < full.size().y; ++y)
        for (int x = 0; x < full.size().x; ++x) {
            if (std::ranges::none_of(areas, [&](const RectInt& area) { return area.contains({x, y}); })) {
                isOutsideUntouched = isOutsideUntouched && part.at({x, y}) == Pixel{};
                continue;
            }
            for (std::size_t channel = 0; channel < 3; ++channel)
                apart = std::max(apart, std::abs(part.at({x, y})[channel] - full.at({x, y})[channel]));
        }
    return {apart, isOutsideUntouched};
}

TEST(Parts, TrianglesCutToTheAreasPaintWhatTheyDidThereAndNothingElsewhere) {
    // Texels that all differ, so that a texture shifted at a cut shows.
    Texture checks({4, 4});
    std::vector<std::uint8_t> texels;
    for (int i = 0; i < 16; ++i)
        texels.insert(texels.end(), {static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i * 12),
                                     static_cast<std::uint8_t>(i % 2 * 200), 255});
    checks.write({0, 0, 4, 4}, texels);
    constexpr Color kTint{1, 0.8F, 0.6F, 0.75F};
    const std::array<Vec2, 5> pentagon{Vec2{0, -12}, {11, -4}, {7, 10}, {-7, 10}, {-11, -4}};
    struct Case {
        const char* what;
        std::function<void(DrawList&)> draw;
        /// The triangles of the part, where each quad must stay two of a rectangle.
        int quadPieces;
    };
    // The quad from 8, 4 to 58, 34 meets three of the four areas below and misses the one at 60,
    // 0, hence 3 pieces. The clip ends at 26.5, above the area that starts at row 28, which leaves
    // 2. The mirrored quad spans 16 to 66 across and starts at row 10, so it meets 3 as well. A
    // count of 0 skips the check of rectangles.
    const std::vector<Case> cases{
        {"a plain quad",
         [&](DrawList& list) {
             list.addQuad(nullptr, {}, {8, 4, 50, 30}, {}, kTint);
         },
         3},
        {"a quad of texels, magnified",
         [&](DrawList& list) {
             list.addQuad(&checks, {}, {8.3F, 4.6F, 49.2F, 29.7F}, kWholeTexture, kTint);
         },
         3},
        {"a quad turned the other way up and shrunk",
         [&](DrawList& list) {
             list.addQuad(&checks, Transform::from({60, 40}, {-0.5F, 1}), {-12, -30, 100, 60}, kWholeTexture, kTint);
         },
         3},
        {"a quad in a clip of fractions",
         [&](DrawList& list) {
             list.pushClip({20.3F, 0, 30.6F, 26.5F});
             list.addQuad(&checks, {}, {8, 4, 50, 30}, kWholeTexture, kTint);
             list.popClip();
         },
         2},
        {"a turned quad",
         [&](DrawList& list) {
             list.addQuad(&checks, Transform::from({32, 22}, {1, 1}, 30), {-20, -12, 40, 24}, kWholeTexture, kTint);
         },
         0},
        {"a fan",
         [&](DrawList& list) {
             list.addFan(Transform::from({30, 20}), {}, pentagon, kTint);
         },
         0},
        // Fading, as the graphs' edges do: the window's renderer works out each pixel's colour between
        // the corners' as they are, and the headless one between them multiplied by their alpha, which
        // agree while only the alpha changes.
        {"a band fading out",
         [&](DrawList& list) {
             const std::array<Vec2, 5> outer{Vec2{0, -18}, {17, -6}, {11, 15}, {-11, 15}, {-17, -6}};
             list.addBand(Transform::from({32, 22}), pentagon, kTint, outer, kTint.faded(0.2F));
         },
         0},
    };
    constexpr Vec2i kSize{64, 44};
    // Side by side, one beside the quad, and one past the first two with a gap between.
    const std::vector<RectInt> areas{{0, 0, 30, 20}, {30, 6, 20, 20}, {60, 0, 4, 4}, {12, 28, 40, 10}};
    for (const Case& test : cases) {
        DrawList list;
        list.begin(kSize, kBlack);
        test.draw(list);
        DrawList part;
        part.beginPart(list, areas);
        EXPECT_EQ(part.batches().size(), 1) << test.what << ": one draw for all the areas";
        const auto [apart, isOutsideUntouched] = apartInside(Picture(part, kSize), Picture(list, kSize), areas);
        EXPECT_LE(apart, 1) << test.what;
        EXPECT_TRUE(isOutsideUntouched) << test.what;
        if (test.quadPieces == 0)
            continue;
        const auto vertices = part.vertices();
        const auto indices = part.indices();
        // Two triangles of three indices for each piece. Being an assertion, it also keeps the
        // reads up to i + 5 below within the list.
        ASSERT_EQ(indices.size(), 6U * test.quadPieces) << test.what;
        for (std::size_t i = 0; i < indices.size(); i += 6) {
            const auto at = [&](std::size_t corner) { return vertices[indices[i + corner]].position; };
            // Corners 0, 1, 2 form the first triangle and 3, 4, 5 the second, with 0 and 2 shared;
            // going round the rectangle gives 0, 1, 2, 5, which the next check follows, starting
            // along either an upright or a level side.
            EXPECT_TRUE(at(3) == at(0) && at(4) == at(2)) << test.what << ": the diagonal is shared";
            EXPECT_TRUE((at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(5).x && at(5).y == at(0).y) ||
                        (at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(5).y && at(5).x == at(0).x))
                << test.what << ": the corners form a rectangle in their order";
        }
    }
}

TEST(JoinedAreas, CloseOnesBecomeTheirBoxWhereItHoldsLittleMoreAndStillDoNotOverlap) {
    struct Case {
        const char* what;
        std::vector<RectInt> rects;
        int spare;
        std::vector<RectInt> joined;
    };
    const RectInt left{0, 0, 16, 16};
    const RectInt right{32, 0, 16, 16};
    const RectInt between{16, 12, 16, 16}; // reaches into the box of the two
    // The spare limits how many pixels a box may hold beyond its areas. Uneven: 32 x 32 = 1024
    // against 256 + 512 = 768 needs 256. With the third, the box of left and right would overlap
    // it, so all three go together or none: 48 x 28 = 1344 against 768 is 576 more, which two
    // joins at 288 each allow and at 287, with 574, do not.
    const std::vector<Case> cases{
        {"side by side", {{0, 0, 16, 16}, {16, 0, 16, 16}}, 0, {{0, 0, 32, 16}}},
        {"side by side, uneven", {{0, 0, 16, 16}, {16, 0, 16, 32}}, 255, {{0, 0, 16, 16}, {16, 0, 16, 32}}},
        {"side by side, uneven, worth it", {{0, 0, 16, 16}, {16, 0, 16, 32}}, 256, {{0, 0, 32, 32}}},
        {"far apart", {{0, 0, 16, 16}, {200, 100, 16, 16}}, 4096, {{0, 0, 16, 16}, {200, 100, 16, 16}}},
        {"corner to corner", {{0, 0, 16, 16}, {16, 16, 16, 16}}, 511, {{0, 0, 16, 16}, {16, 16, 16, 16}}},
        {"corner to corner, worth it", {{0, 0, 16, 16}, {16, 16, 16, 16}}, 512, {{0, 0, 32, 32}}},
        {"a third in the box", {left, right, between}, 288, {{0, 0, 48, 28}}},
        {"a third in the box, growing it too much", {left, right, between}, 287, {left, right, between}},
        {"a chain, joined one after another", {{0, 0, 16, 16}, {16, 0, 16, 16}, {32, 0, 16, 16}}, 0, {{0, 0, 48, 16}}},
        {"none", {}, 100, {}},
    };
    for (const Case& test : cases) {
        std::vector<RectInt> rects = test.rects;
        Damage::join(rects, test.spare);
        EXPECT_TRUE(std::ranges::is_permutation(rects, test.joined)) << test.what;
    }
}

TEST(GroundLayer, HoldsTheSpritesBelowTheOrderGivenAndEndsABatchOfTheirs) {
    Texture texture({2, 2});
    const Sprite sprite{.texture = &texture,
                        .uv = kWholeTexture,
                        .size = {10, 10},
                        .drawn = {0, 0, 10, 10},
                        .pivot = {0, 10},
                        .pixelsPerUnit = 1};
    struct Case {
        std::optional<int> below;
        std::vector<int> orders;
        std::size_t groundQuads;
    };
    // The limit itself is not below: with 0, the orders 7, -5, -5, 0 put two sprites in the
    // ground, and 0, 7 put none. No limit means no ground, even for -5.
    const std::vector<Case> cases{
        {{}, {-5, 0, 7}, 0}, {0, {7, -5, -5, 0}, 2}, {0, {0, 7}, 0}, {8, {7, -5, 0}, 3}, {0, {}, 0},
    };
    SpriteQueue queue;
    DrawList list;
    for (const Case& test : cases) {
        list.begin({100, 100}, kBlack);
        queue.setGroundLayerBelow(test.below);
        // Queue and list serve every case, so begin has to drop the sprites of the case before, or
        // the counts would grow.
        queue.begin({0, 0, 100, 100});
        for (const int order : test.orders)
            queue.add(sprite, Transform{}, Color{}, order);
        queue.drawInto(list);
        int groundIndices = 0;
        for (const DrawList::Batch& batch : list.batches(DrawList::Layers::kGround))
            groundIndices += batch.indexCount;
        int aboveIndices = 0;
        for (const DrawList::Batch& batch : list.batches(DrawList::Layers::kAboveGround))
            aboveIndices += batch.indexCount;
        // A quad takes 6 indices. All sprites share a texture and could form one batch, so exact
        // counts show that the batch is ended at the limit.
        EXPECT_EQ(groundIndices, 6 * static_cast<int>(test.groundQuads)) << test.orders.size() << " sprites";
        EXPECT_EQ(aboveIndices, 6 * static_cast<int>(test.orders.size() - test.groundQuads));
        EXPECT_EQ(list.batches(DrawList::Layers::kAll).size(), list.batches().size());
    }
}

TEST(Halving, EachTexelIsTheRoundedMeanOfTheFourItStandsFor) {
    using Rows = std::vector<std::uint8_t>;
    struct Case {
        Vec2i size;
        Rows rgba;
        Vec2i halfSize;
        Rows half;
    };
    // First case, by channel: 0 + 1 + 2 + 3 = 6 gives 1.5, rounded up to 2; 765 / 4 = 191.25 gives
    // 191; 7 / 4 = 1.75 gives 2.
    const std::vector<Case> cases{
        {{2, 2}, {0, 10, 255, 1, 1, 10, 255, 2, 2, 10, 255, 2, 3, 10, 0, 2}, {1, 1}, {2, 10, 191, 2}},
        // An odd last column is dropped, as a graphics card does; a single row stays a row.
        {{3, 1}, {8, 0, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0}, {1, 1}, {4, 0, 0, 0}},
        {{1, 2}, {4, 4, 4, 4, 5, 5, 5, 5}, {1, 1}, {5, 5, 5, 5}},
    };
    for (const Case& test : cases) {
        const TexelRows half = halved(test.rgba, test.size);
        EXPECT_EQ(half.size, test.halfSize);
        EXPECT_EQ(half.rgba, test.half);
    }
}

TEST(Halving, MakesEachCopyFromTheOneBefore) {
    std::vector<std::uint8_t> rgba(8 * 4 * 4, 0);
    for (std::size_t i = 0; i < rgba.size(); i += 8) // every other texel white
        std::fill_n(rgba.begin() + static_cast<std::ptrdiff_t>(i), 4, 255);
    const std::vector<TexelRows> copies = halvings(rgba, {8, 4}, 2);
    ASSERT_EQ(copies.size(), 2U);
    EXPECT_EQ(copies[0].size, Vec2i(4, 2));
    EXPECT_EQ(copies[1].size, Vec2i(2, 1));
    // In the first copy each texel averages two white and two empty ones, 510 / 4 = 127.5, rounded
    // to 128; the second averages four of 128 and stays there.
    EXPECT_EQ(copies[1].rgba, std::vector<std::uint8_t>(2 * 4, 128));
}

} // namespace
} // namespace lk
