/*
 * Turns each piece of panel business into taps on named buttons and list rows. Most errands open a
 * panel with goTo() or manage(), tap through it with Hands and finish with goHome(), which leaves
 * the screen clear for the next one. Rows are found by the name that the sheets give an item, so
 * callers pass ids.
 */
#include "support/app/player/Errands.h"

#include "foundation/config/ConfigModel.h"
#include "model/EmployeeVO.h"
#include "ui/staff/StaffDisplay.h"

namespace lk {
namespace {

constexpr double kBrowsingSeconds = 5;

const std::string& nameOf(int itemId) {
    return sheets().itemDic[itemId].name;
}

} // namespace

void Errands::goTo(std::string_view button) {
    // The menu is opened only if the button is not in sight already.
    if (!_hands.game().sees(button))
        _hands.tap("mapBtn");
    _hands.tap(button);
}

void Errands::goHome() {
    // Windows go first, then the menu if it is still open.
    _reader.answerAllWindows();
    if (_hands.game().sees("xiaozhenMenu"))
        _hands.tap("xiaozhenMenu/closeButton");
}

void Errands::hire(const std::vector<std::string>& names) {
    goTo("recruitBtn");
    for (const std::string& name : names)
        _hands.tapBeside(name, "roleBtn").tap("yesBtn");
    goHome();
}

void Errands::askForNewCandidates() {
    goTo("recruitBtn");
    _hands.tap("refreshBtn");
    goHome();
}

void Errands::manage(const EmployeeVO& employee) {
    const std::string name = employee.name;
    // The position of the job in kJobs is the number of its tab: the third job is on tabBtn2. The
    // tabs are tapped only if the panel shows them.
    const auto tab = std::ranges::find(StaffDisplay::kJobs, employee.type) - StaffDisplay::kJobs.begin();
    _hands.tap("ygBtn");
    if (_hands.game().sees("tabBtn0"))
        _hands.tap("tabBtn" + std::to_string(tab));
    _hands.tapBeside(name, "manageBtn");
}

void Errands::equip(const EmployeeVO& employee, int equipmentId) {
    manage(employee);
    // The button depends on whether the employee already wears something; an id of 0 means nothing
    // is worn.
    _hands.tap(employee.equipCsvId == 0 ? "equipBtn" : "equipChangeBtn").tapBeside(nameOf(equipmentId), "useBtn");
    goHome();
}

void Errands::setWage(const EmployeeVO& employee, int wage) {
    manage(employee);
    _hands.tap("tiaoXinBtn").dial(wage).tap("okBtn");
    goHome();
}

// Does not go home, unlike the other errands, because the mini-game comes next.
void Errands::startTraining(const EmployeeVO& employee) {
    manage(employee);
    _hands.tap("trainBtn").tap("yesBtn");
}

void Errands::buyIngredients(const std::vector<Order>& orders) {
    goTo("lhBtn");
    for (const auto& [id, count] : orders) {
        _hands.tapBeside(nameOf(id), "buyBtn");
        // Without a count the stepper is left at the number it shows. An order for 40 may end up
        // anywhere from 40 to 70.
        if (count)
            _hands.dial(*count, kQuantitySlack);
        _hands.tap("okBtn");
    }
    goHome();
}

void Errands::buyPremiumIngredient() {
    goTo("lhBtn");
    _hands.tap("qualityBuyBtn");
    goHome();
}

void Errands::browseGear() {
    goTo("djsdBtn");
    _hands.think(kBrowsingSeconds);
    goHome();
}

void Errands::buyGear(int equipmentId) {
    goTo("djsdBtn");
    _hands.tapBeside(nameOf(equipmentId), "priceBtn");
    goHome();
}

void Errands::developDish(int dishId) {
    const TXCsvCaiyao& dish = sheets().caiyaoDic[dishId];
    goTo("yfBtn");
    _hands.tapBeside(nameOf(dish.shicai), "btn").tapBeside(dish.name, "btn", "list2").tap("buyBtn").tap("yesBtn");
    goHome();
}

} // namespace lk
