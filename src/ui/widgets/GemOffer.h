#pragma once

#include <functional>
#include <string>

namespace lk {

class ModalPanel;
class Object;

/// Something to be had for gems: a skipped wait, a finished dish, a won mini-game.
struct GemOffer {
    /// As shown to the player, who is never charged more.
    int price = 0;
    /// The key of the question for a player who has the gems; {0} is the price.
    std::string confirmKey;
    /// The key of the video offer for one who has not; {0} and {1} are the video's reward, {2} is the price.
    std::string videoKey;
    /// Optional: the price at the moment of paying, and 0 once there is nothing left to buy.
    std::function<int()> priceNow = {};
    std::function<void()> onPaid = {};
    /// Optional: runs whenever the offer ends with nothing paid.
    std::function<void()> onDeclined = {};
};

/// Asks for the gems, or offers a video that pays some if they are short, and then takes them. Once
/// `owner` is gone nothing is taken and nothing is called. Returns the question.
ModalPanel& offerForGems(const Object* owner, const GemOffer& offer);

} // namespace lk
