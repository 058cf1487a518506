#pragma once

#include "support/app/player/Reader.h"

namespace lk {

struct EmployeeVO;

/// The player's business in the panels. Each errand starts and ends with no window open.
class Errands {
public:
    /// A held stepper runs fast, so up to this many more than ordered may be bought.
    static constexpr int kQuantitySlack = 30;

    struct Order {
        int ingredientId = 0;
        /// Without it, what the shop suggests.
        std::optional<int> count;
    };

    Errands(Hands& hands, Reader& reader) : _hands(hands), _reader(reader) {}

    /// Taps one of the town menu's buttons, opening the menu if need be.
    void goTo(std::string_view button);
    /// Shuts every window, and the town menu.
    void goHome();

    /// Takes on today's candidates of these names.
    void hire(const std::vector<std::string>& names);
    void askForNewCandidates();
    void equip(const EmployeeVO& employee, int equipmentId);
    void setWage(const EmployeeVO& employee, int wage);
    /// Pays for a training, which leaves its mini-game to be played.
    void startTraining(const EmployeeVO& employee);

    void buyIngredients(const std::vector<Order>& orders);
    void buyPremiumIngredient();
    void browseGear();
    void buyGear(int equipmentId);
    void developDish(int dishId);

private:
    void manage(const EmployeeVO& employee);

    Hands& _hands;
    Reader& _reader;
};

} // namespace lk
