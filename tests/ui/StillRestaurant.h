/*
 * Starts a game for each test from a prepared save and pauses the diner's clock before the test
 * body runs. Tests act through `game`, then read the models through the statics of GameFacade or
 * look at the widgets on the stage.
 */
#pragma once

#include "engine/gui/Root.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/DinerModel.h"
#include "model/OwnItemsModel.h"
#include "scene/DinerSceneView.h"
#include "support/app/GameDriver.h"
#include "support/model/PreparedSaves.h"
#include "ui/UIOnceWin.h"
#include "ui/UIViewController.h"

#include <gtest/gtest.h>

namespace lk {

/// A game past its tutorial, with the floor standing still so that only the test changes anything.
class StillRestaurant : public testing::Test, public Object {
protected:
    // Enough for a rewarded video to play to its end; the tests that break one off run it for one
    // second.
    static constexpr double kVideoSeconds = 6;

    // Members are built before this body runs, so `game` has already started when the diner model
    // is reached.
    StillRestaurant() { GameFacade::vDiner->setTimePaused(true); }

    static const TXCsvCoef& coef(std::string_view id) { return GameFacade::mConfig->GetCoef(id); }
    static int gems() { return GameFacade::mOwnItems->getItemNum(Defines::ITEMID_GEM); }
    static void setGems(int count) { GameFacade::mOwnItems->setItem(Defines::ITEMID_GEM, 0, count); }

    static std::vector<gui::Widget*> childrenNamed(const gui::Component& parent, std::string_view name) {
        std::vector<gui::Widget*> found;
        for (int i = 0; i < parent.childCount(); ++i) {
            if (parent.childAt(i).name() == name)
                found.push_back(&parent.childAt(i));
        }
        return found;
    }

    void tapBackground() {
        // A window still opening or closing settles first, so the tap meets the final arrangement.
        game.waitForWindows();
        game.tapAt({320, 30});
    }

    GameDriver game{tutorialOver()};
};

} // namespace lk
