/*
 * Follows text from line breaking to the pixels on the screen. Breaking is tested on Paragraphs
 * directly; the other tests use fonts or text widgets, made by hand or loaded from a layout, and
 * read their measures, the draw list or the rendered picture. A letter or an inline picture is a
 * quad of four vertices, which is the sum behind the counts and indices below.
 */
#include "GuiFixture.h"

#include "engine/graphics/Atlas.h"
#include "engine/graphics/DrawList.h"
#include "engine/gui/Fonts.h"
#include "engine/gui/Paragraphs.h"

namespace lk {
namespace {

using Texts = GuiFixture;

// Rebuilds the lines from the letters that were laid out, so the space at which a line breaks
// would show up here if it were kept.
std::vector<std::u32string> linesOf(std::string_view text, float width) {
    const gui::Paragraphs paragraphs(text, {.fontSize = 20}, {width, 1000});
    std::vector<std::u32string> lines;
    for (const auto& line : paragraphs.lines()) {
        lines.emplace_back();
        for (const auto& letter : paragraphs.lettersOf(line))
            lines.back() += letter.character;
    }
    return lines;
}

TEST_F(Texts, LinesBreakWhereEachLanguageAllows) {
    using Lines = std::vector<std::u32string>;
    EXPECT_EQ(linesOf("Fine soup today\nyes", 110), (Lines{U"Fine soup", U"today", U"yes"}));
    // At 20 a character six fit into 125, but the full stop would then begin the next line, so the
    // character before it moves down as well.
    EXPECT_EQ(linesOf("今天客人很多。好", 125), (Lines{U"今天客人很", U"多。好"})) << "no line starts with a full stop";
    // Four characters fit into 85, yet the fourth is an opening bracket, so it goes to the next
    // line with its word.
    EXPECT_EQ(linesOf("これは「お茶」です", 85), (Lines{U"これは", U"「お茶」", U"です"}))
        << "none ends with a bracket";
    // Bytes that are not valid UTF-8 become one replacement character each, here a stray byte and
    // a sequence cut off after its first.
    EXPECT_EQ(linesOf("a\xFF\xE4", 200), (Lines{U"a\uFFFD\uFFFD"}));
}

TEST_F(Texts, EveryFontFallsBackForNamesAndKana) {
    for (const char* font : {"qelm", "ja"}) {
        ui().setDefaultFont(font);
        // Latin, a Chinese name, kana and a Japanese character must all be found whichever font is
        // the default. Glyph index 0 is a font's mark for a missing character.
        for (const char32_t character : {U'A', U'赵', U'ぬ', U'働'})
            EXPECT_NE(ui().fonts().glyph(character, gui::Face::Heavy).index, 0) << font;
    }
}

TEST_F(Texts, LettersShrinkToFitAndSayWhenTheyCannot) {
    auto& text = gui::make<gui::Text>();
    text.setSize({120, 30});
    text.setText("Hire");
    EXPECT_EQ(text.shownFontSize(), 24);
    text.setText("Development");
    // A word too wide for the box is made smaller and stays on one line.
    EXPECT_LT(text.shownFontSize(), 24);
    EXPECT_EQ(text.lineCount(), 1);
    EXPECT_LE(text.textSize().x, 120);
    EXPECT_FALSE(text.overflows());
    // Shrinking has its limit: a hundred wide letters still do not fit, and the widget must say
    // so.
    text.setText(std::string(100, 'W'));
    EXPECT_TRUE(text.overflows());
}

TEST_F(Texts, ABubbleGrowsWithItsWordsAboveItsPivot) {
    load(R"(<component name="Bubble" size="240,60" pivot="0.5,1" pivotIsAnchor="true">
          <image name="bg" src="speechBubble" fill="0"/><text name="tf" fill="20,10" fit="growParent"/>
        </component>)");
    gui::Component& bubble = show("Bubble");
    auto& words = bubble.child<gui::Text>("tf");
    bubble.setPosition({300, 400});
    // The long text comes first, so the second round shows that the bubble also shrinks again.
    for (const auto& [text, lines] : {std::pair{"What a feast, I shall come again", 2}, {"Hi", 1}}) {
        words.setText(text);
        EXPECT_EQ(words.lineCount(), lines);
        EXPECT_NEAR(words.width(), words.textSize().x, 1);
        // The text's margins of 20 and 10 count on both sides, hence 40 and 20.
        EXPECT_EQ(bubble.findChild("bg")->size(), (words.size() + Vec2{40, 20}));
        // The pivot is the middle of the bottom edge and also the anchor, so that point stays put
        // while the bubble grows upwards.
        EXPECT_EQ(bubble.localToGlobal({bubble.width() / 2, bubble.height()}), (Vec2{300, 400}));
    }
}

TEST_F(Texts, MarkupColoursLettersAndSetsPicturesOnlyWhenItIsOn) {
    load(R"(<component name="Label" size="640,40"><text name="title" fill="0" markup="true"/></component>)");
    gui::Component& label = show("Label");
    label.setTitle("4[color=#00ff00]5[/color]6[img]ui://corepack/1003[/img]");
    DrawList list;
    engine().draw(list);
    // Three letters and one picture make four quads; the tags themselves draw nothing.
    ASSERT_EQ(list.vertices().size(), 16U);
    // The second letter is pure green, so its red is 0. The third is back to the title's own
    // colour after the closing tag.
    for (const auto& [quad, red] : {std::pair{0, 255}, {1, 0}, {2, 255}})
        EXPECT_EQ(list.vertices()[quad * 4].color[0], red);
    EXPECT_EQ(list.batches().back().texture, ui().picture("ui://corepack/1003")->texture);
    // A back end may keep only the glyphs' alpha, but never a picture's.
    EXPECT_TRUE(list.batches().front().texture->isCoverage());
    EXPECT_FALSE(list.batches().back().texture->isCoverage());

    label.child<gui::Text>("title").setMarkup(false);
    engine().draw(list);
    // With markup off the tags are ordinary characters, a quad for each. The same list is used
    // again, so drawing must start it afresh.
    EXPECT_EQ(list.vertices().size(), label.title().size() * 4);
}

TEST_F(Texts, GlyphsAreDrawnPixelForPixelAndSurviveAFloodedCache) {
    auto& text = gui::make<gui::Text>();
    text.setSize({600, 200});
    text.setStyle({.fontSize = 90, .outline = 3});
    text.setText("灯笼厨房 Lantern");
    ui().addChild(text);
    DrawList list;
    const auto drawAtWidth = [&](float width) {
        driver.platform().settings.screen.size = {width, width * 2};
        driver.step();
        engine().draw(list);
        const auto corners = list.vertices();
        // The width of the first quad in texels, from its share of the texture. It must equal the
        // width on the screen, or the glyph would be drawn scaled and blurred.
        const float texels =
            (corners[1].uv.x - corners[0].uv.x) * static_cast<float>(list.batches()[0].texture->size().x);
        EXPECT_NEAR(corners[1].position.x - corners[0].position.x, texels, 0.01);
    };
    drawAtWidth(640);
    const Picture before = driver.picture();
    // New widths call for glyphs of new sizes until the cache overflows and its generation goes
    // from 0 to 1. The bound of 2000 ends the loop if that never happens, and the assertion after
    // it then fails.
    for (float width = 1000; ui().fonts().generation() == 0 && width < 2000; width += 10)
        drawAtWidth(width);
    ASSERT_EQ(ui().fonts().generation(), 1);

    // Back at the first width, the glyphs must look as they did before the flood, compared along
    // the row at y = 100.
    drawAtWidth(640);
    const Picture after = driver.picture();
    for (int x = 0; x < 640; ++x)
        ASSERT_EQ(after.at({x, 100}), before.at({x, 100})) << x;
}

} // namespace
} // namespace lk
