#include "minigames/Minigames.h"

#include "engine/core/Engine.h"
#include "minigames/blockshift/BSMainController.h"
#include "minigames/blockshift/BlockShiftPackBinder.h"
#include "minigames/connect3/Connect3MainController.h"
#include "minigames/connect3/connect3packBinder.h"
#include "minigames/qieqiele/QieQieLeMainController.h"

namespace lk::Minigames {
namespace {

template <class Controller>
void addScene(const char* name) {
    engine().world().registerScene(name, [] { return std::make_unique<Controller>(); });
}

} // namespace

void registerScenes() {
    addScene<Connect3MainController>("Connect3");
    addScene<BSMainController>("BlockShift");
    addScene<QieQieLeMainController>("QieQieLe");
}

void bindPackages() {
    connect3packBinder::BindAll();
    BlockShiftPackBinder::BindAll();
}

} // namespace lk::Minigames
