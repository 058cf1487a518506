/*
 * Rolls the colours of new gems and builds picture names from a gem's colour and mark.
 */
#include "minigames/connect3/C3GemVO.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "foundation/time/IdService.h"

namespace lk {

GemPtr C3GemVO::randomGemByPos(int x, int y) {
    const int color = engine().random().range(1, kColorCount + 1);
    return std::make_shared<C3GemVO>(C3GemVO{.id = IdService::GetNextId(), .x = x, .y = y, .color = color});
}

// Takes the larger of the two distances, so (2,3) and (3,4) are neighbours, while a gem is not its
// own neighbour because its distance is 0.
bool C3GemVO::isNeighbour(const C3GemVO& gem) const {
    return std::max(std::abs(x - gem.x), std::abs(y - gem.y)) == 1;
}

std::string C3GemVO::imageFile() const {
    return "fuwenGem" + std::to_string(color);
}

std::string C3GemVO::gemTypeFrameName() const {
    return "gemType0" + std::to_string(static_cast<int>(effectType));
}

} // namespace lk
