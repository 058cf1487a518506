/*
 * Loads the content sheets, checks them, and then either writes the game's data files or checks
 * the sheets against the built assets. main passes its arguments to run, and failures, whether
 * returned or thrown as exceptions, end up as lines in one list, so an empty list means success.
 * Nothing is written until the sheets have loaded and passed checkSheets.
 */
#include "AssetCheck.h"
#include "Files.h"
#include "Pack.h"
#include "SheetCheck.h"

#include <fmt/core.h>

#include <cstdlib>

namespace lk::content {
namespace {

constexpr std::string_view kUsage = R"(usage:
  content-packer pack CONTENT ASSETS
      checks the sheets and writes the three documents and the template save
  content-packer check CONTENT ASSETS SPRITE_LISTS NAMES_SOURCE FONT...
      checks the sheets against the built maps, the pictures and the fonts
)";
// The command word counts as well, so "pack CONTENT ASSETS" makes 3.
constexpr std::size_t kPackArguments = 3;
// Positions 0 to 4 hold "check" and its four fixed arguments. run asks for more than 5 arguments,
// so there is at least one font.
constexpr std::size_t kFirstFontArgument = 5;

void pack(const Sheets& sheets, const std::string& content, const std::string& assets) {
    for (const auto language : kLanguages)
        writeFile(fmt::format("{}/config/{}.bin", assets, language), compress(makeDocument(sheets, language)));
    writeFile(assets + "/database/diner.bytes", makeDatabase(readFile(content + "/database/diner.sql")));
}

Problems checkAssets(const Sheets& sheets, const std::string& assets, const std::string& spriteLists,
                     const std::string& namesSource, const FontCoverage& fonts) {
    Problems all;
    const auto pictures = loadPictures(spriteLists);
    // All the checks run and their findings are joined, so one kind of fault does not hide
    // another.
    for (const auto& found :
         {checkPictures(sheets, pictures), checkNamedPictures(pictures), checkMaps(sheets, assets + "/LevelMap"),
          checkGlyphs(sheets, fonts), checkGlyphs(namesSource, fonts)})
        all.insert(all.end(), found.begin(), found.end());
    return all;
}

Problems run(const std::vector<std::string>& arguments) {
    const bool packing = arguments.size() == kPackArguments && arguments[0] == "pack";
    const bool checking = arguments.size() > kFirstFontArgument && arguments[0] == "check";
    if (!packing && !checking)
        return {std::string(kUsage)};

    Problems problems;
    const auto sheets = Sheets::load(arguments[1] + "/sheets", problems);
    // The result replaces the list, so this may run only while the list is empty; otherwise the
    // problems from loading would be lost.
    if (problems.empty())
        problems = checkSheets(sheets);
    if (!problems.empty())
        return problems;

    if (checking) {
        const FontCoverage fonts({arguments.begin() + kFirstFontArgument, arguments.end()});
        return checkAssets(sheets, arguments[2], arguments[3], arguments[4], fonts);
    }
    pack(sheets, arguments[1], arguments[2]);
    return {};
}

} // namespace
} // namespace lk::content

int main(int argc, char** argv) {
    lk::content::Problems problems;
    try {
        problems = lk::content::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        problems.emplace_back(error.what());
    }
    for (const auto& problem : problems)
        fmt::print(stderr, "{}\n", problem);
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
