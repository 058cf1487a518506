/*
 * Loads the interface packages one after another and then sets up the interface. Each package's
 * description is fetched first, then its atlas if it has one, and only then does advance start the
 * next. After the last, prepareUI applies the language and design settings and runs the caller's
 * binding function, and onCorepacksLoaded is dispatched.
 */
#include "foundation/loaders/FguiResModel.h"

#include "engine/core/Engine.h"
#include "engine/gui/Root.h"
#include "engine/services/Assets.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"

#include <array>

namespace lk {
namespace {

struct UiPack {
    const char* name;
    // When false, no atlas is requested and loading moves on straight after the description.
    bool hasTexture;
};

/// The core package comes first, since the others use its items.
constexpr std::array<UiPack, 6> uiPackRawDic{{
    {"corepack", true},
    {"connect3pack", true},
    {"killmolepack", true},
    {"fanfanlepack", true},
    {"tappyplanepack", true},
    {"BlockShiftPack", false},
}};
constexpr const char* fguiPathPrefix = "Assets/UI/fguiPacks/";
constexpr const char* descDataPostfix = "_fui.bytes";
constexpr const char* kTexturePostfix = "_atlas0.atlas";

constexpr Vec2 kDesignSize{640, 960};
constexpr Color kModalColor{0, 0, 0, 0.5F};

} // namespace

FguiResModel& FguiResModel::loadUIPacks(std::function<void()> bindPackages) {
    // Kept until the last package has arrived. It must hold a callable, since calling an empty
    // std::function throws.
    _bindPackages = std::move(bindPackages);
    loadFrom(0);
    return *this;
}

void FguiResModel::loadFrom(std::size_t nextI) {
    const std::string address = std::string(fguiPathPrefix) + uiPackRawDic[nextI].name;
    engine().assets().loadBytes(this, address + descDataPostfix, [this, nextI, address](std::string_view bytes) {
        // The atlas callback below keeps this reference, so the package must stay at its address
        // until then.
        gui::Package& package = engine().ui().addPackage(bytes);
        if (!uiPackRawDic[nextI].hasTexture) {
            advance(nextI);
            return;
        }
        // A mini-game's package is drawn only while that game is played.
        const auto drawn = nextI == 0 ? Assets::Drawn::soon : Assets::Drawn::later;
        engine().assets().loadAtlas(
            this, address + kTexturePostfix,
            [this, nextI, &package](const Atlas& atlas) {
                package.setAtlas(atlas);
                advance(nextI);
            },
            drawn);
    });
}

// Starts at 1 to keep the core package's pictures, whose items the other packages use.
void FguiResModel::releaseMinigamePictures() {
    for (std::size_t i = 1; i < uiPackRawDic.size(); ++i)
        if (uiPackRawDic[i].hasTexture)
            engine().assets().releasePictures(std::string(fguiPathPrefix) + uiPackRawDic[i].name + kTexturePostfix);
}

void FguiResModel::advance(std::size_t loadedI) {
    if (loadedI + 1 < uiPackRawDic.size()) {
        loadFrom(loadedI + 1);
        return;
    }
    // Comes before the signal so that listeners find the font, branch and bindings ready.
    prepareUI();
    onCorepacksLoaded.dispatch();
}

void FguiResModel::prepareUI() {
    gui::Root& root = engine().ui();
    // GameFacade::mConfig must be set, with its language chosen, before the last package finishes
    // loading.
    const ChosenLanguage language = GameFacade::mConfig->language();
    root.setDefaultFont(language == ChosenLanguage::japanese ? "ja" : "qelm");
    root.setBranch(codeOf(language));
    root.setModalColor(kModalColor);
    root.setDesignSize(kDesignSize);
    // Runs last, when every package is loaded and the root's settings are in place.
    _bindPackages();
}

} // namespace lk
