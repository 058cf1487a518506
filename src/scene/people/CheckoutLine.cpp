/*
 * Gives the customers at a counter their places, from the till backwards, each new place depending
 * on those already taken.
 */
#include "scene/people/CheckoutLine.h"

#include "foundation/GameFacade.h"
#include "model/MapModel.h"
#include "scene/people/VWBaiXing.h"

#include <algorithm>
#include <array>
#include <vector>

namespace lk {
namespace {

bool isFree(Vec2i tile, const std::vector<Vec2i>& taken) {
    return !GameFacade::mMap->isObs(tile) && std::ranges::find(taken, tile) == taken.end();
}

/// The tile behind `last`, straight on or else to one side.
Vec2i nextPlace(Vec2i last, Vec2i away, const std::vector<Vec2i>& taken) {
    // Swapping the parts of a straight step turns it sideways: {0, 1} becomes {1, 0}.
    const Vec2i side{away.y, away.x};
    for (const Vec2i step : std::array{away, side, -side})
        if (isFree(last + step, taken))
            return last + step;
    // With all three tiles blocked, the customer shares the last place.
    return last;
}

} // namespace

void lineUp(const Ref<VWBaiXing>& paying, const std::deque<Ref<VWBaiXing>>& waiting, Vec2i till, Vec2i away) {
    std::vector<Vec2i> taken;
    const auto place = [&](VWBaiXing* client) {
        // Customers who have gone leave no gap, and with nobody paying the first one waiting gets
        // the till.
        if (!client)
            return;
        taken.push_back(taken.empty() ? till : nextPlace(taken.back(), away, taken));
        client->standInLine(taken.back());
    };
    place(paying.get());
    for (const Ref<VWBaiXing>& client : waiting)
        place(client.get());
}

} // namespace lk
