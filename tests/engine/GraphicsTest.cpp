#include "engine/core/Errors.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Halving.h"
#include "engine/services/Assets.h"
#include "engine/services/Files.h"
#include "support/engine/EngineDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

using Pixel = Picture::Pixel;
constexpr Color kBlack = Color::rgb(0x000000);
constexpr Rect kWholeTexture{0, 0, 1, 1};

/// An atlas made by the real packer.
class PackedAtlas : public testing::Test {
protected:
    void SetUp() override {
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
    EngineDriver driver{{.assetFolder = folder.path()}};
};

TEST_F(PackedAtlas, TrimsAllButSlicedPicturesAndStoresTwinsOnce) {
    const Sprite& left = *load().find("left");
    const Sprite& right = *load().find("right");
    const Sprite& sliced = *load().find("sliced");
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
    EXPECT_EQ(picture.at({25, 10}), (Pixel{255, 128, 0}));
    EXPECT_EQ(picture.at({34, 29}), (Pixel{255, 128, 0}));
    EXPECT_EQ(picture.at({24, 10}), Pixel{});
    EXPECT_EQ(picture.at({34, 30}), Pixel{});

    const Vec2i corner = sprite.uv.min() * Vec2(sprite.texture->size());
    const auto texel = sprite.texture->pixels().subspan((corner.y * sprite.texture->size().x + corner.x) * 4, 4);
    EXPECT_EQ(std::vector<int>(texel.begin(), texel.end()), (std::vector{255, 128, 0, 0}));
}

TEST_F(PackedAtlas, AnyDamageIsFoundAtLoadAndNamesTheFile) {
    const std::string path = folder.path() + "/test.atlas";
    const std::string whole = readFile(path);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string flipped = whole;
        flipped[i] ^= 1;
        EXPECT_THROW(Atlas{flipped}, std::runtime_error) << "byte " << i;
        EXPECT_THROW(Atlas{whole.substr(0, i)}, std::runtime_error) << "length " << i;
    }

    writeFileAtomically(path, whole + "x");
    try {
        load();
        FAIL();
    } catch (const FatalError& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with(path)) << error.what();
    }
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
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(picture.at({x, y})[0], x < 6 ? 127 : 0) << x << ", " << y;
}

TEST(Picture, MinifiedLinesAreAveragedRatherThanMissed) {
    Texture stripes({64, 1});
    for (int x = 0; x < 64; x += 4)
        stripes.write({x, 0, 1, 1}, std::array<std::uint8_t, 4>{255, 255, 255, 255});
    EXPECT_EQ(stripes.changedArea(), (RectInt{0, 0, 61, 1}));

    DrawList list;
    list.begin({16, 1}, kBlack);
    list.addQuad(&stripes, {}, {0, 0, 16, 1}, kWholeTexture, {});
    EXPECT_NEAR(Picture(list, {16, 1}).at({8, 0})[0], 64, 10);
}

TEST(Halving, EachTexelIsTheRoundedMeanOfTheFourItStandsFor) {
    using Rows = std::vector<std::uint8_t>;
    struct Case {
        Vec2i size;
        Rows rgba;
        Vec2i halfSize;
        Rows half;
    };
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
    EXPECT_EQ(copies[1].rgba, std::vector<std::uint8_t>(2 * 4, 128));
}

} // namespace
} // namespace lk
