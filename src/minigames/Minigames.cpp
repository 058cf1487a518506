/*
 * Registers a scene factory under a name for each mini-game, and runs the binders of the interface
 * packages. The two functions share no state; each is a plain list to which a further game adds
 * its line.
 */
#include "minigames/Minigames.h"

#include "engine/core/Engine.h"
#include "minigames/blockshift/BSMainController.h"
#include "minigames/blockshift/BlockShiftPackBinder.h"
#include "minigames/connect3/Connect3MainController.h"
#include "minigames/connect3/connect3packBinder.h"
#include "minigames/fanfanle/FanFanLeMainController.h"
#include "minigames/fanfanle/fanfanlepackBinder.h"
#include "minigames/killmole/KillMoleMainController.h"
#include "minigames/killmole/killmolepackBinder.h"
#include "minigames/qieqiele/QieQieLeMainController.h"
#include "minigames/tappyplane/TappyPlaneMainController.h"
#include "minigames/tappyplane/tappyplanepackBinder.h"

namespace lk::Minigames {
namespace {

// The lambda captures nothing and builds a new controller on each call, so `Controller` needs a
// constructor that takes no arguments.
template <class Controller>
void addScene(const char* name) {
    engine().world().registerScene(name, [] { return std::make_unique<Controller>(); });
}

} // namespace

void registerScenes() {
    addScene<Connect3MainController>("Connect3");
    addScene<BSMainController>("BlockShift");
    addScene<TappyPlaneMainController>("TappyPlane");
    addScene<KillMoleMainController>("KillMole");
    addScene<FanFanLeMainController>("FanFanLe");
    addScene<QieQieLeMainController>("QieQieLe");
}

// QieQieLe has a scene above but no binder in this list.
void bindPackages() {
    connect3packBinder::BindAll();
    killmolepackBinder::BindAll();
    fanfanlepackBinder::BindAll();
    tappyplanepackBinder::BindAll();
    BlockShiftPackBinder::BindAll();
}

} // namespace lk::Minigames
