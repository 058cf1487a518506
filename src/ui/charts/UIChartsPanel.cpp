/*
 * Shows one measure of the daily statistics as seven bars. Each measure has a plain button and a
 * green twin; a click swaps the two and redraws the bars from that measure's column. Opening ends
 * with a click on the first measure, so the bars are filled from the start.
 */
#include "ui/charts/UIChartsPanel.h"

#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "model/DayModel.h"
#include "model/StatsModel.h"

namespace lk {

void UIChartsPanel::init() {
    openModal(Dismiss::OnBackgroundTap);
    _title->setText(localized("titleBb"));
    for (int i = 0; i < _btns.size(); ++i) {
        const std::string name = localized(_chartFields.at(i));
        _btns[i]->setTitle(name);
        _greenBtns[i]->setTitle(name);
        _btns[i]->onClick(this, [this, i] { onClickChartBtn(i); });
    }
    onClickChartBtn(0);
}

void UIChartsPanel::onClickChartBtn(int index) {
    for (int i = 0; i < _btns.size(); ++i) {
        _greenBtns[i]->setVisible(i == index);
        _btns[i]->setVisible(i != index);
    }
    showChartFor(_chartFields.at(index));
}

void UIChartsPanel::showChartFor(std::string_view field) {
    std::vector<int> values;
    for (const StatsVO& row : GameFacade::mStats->getRecent7DaysStats())
        values.push_back(row[field]);
    // The last row counts as today: three rows on day 3 give 3 + 1 - 3 = 1 as the first day, and
    // days 4 to 7 are then filled with 0.
    const int firstDay = GameFacade::mDay->getToday() + 1 - static_cast<int>(values.size());
    // A young restaurant's week runs on into days not yet played.
    values.resize(kDays);

    const auto [lowest, highest] = std::ranges::minmax(values);
    // The base drops below zero only for losses: values from -50 to 150 give base -50 and span
    // 200, so a 0 stands at a quarter of the height. The minimum span of 1 avoids dividing by zero
    // when all values are 0.
    const double base = std::min(lowest, 0);
    const double span = std::max(highest - base, 1.0);
    for (int i = 0; i < kDays; ++i)
        _pillars[i]->reuse(static_cast<float>((values[i] - base) / span), firstDay + i, i, values[i]);
}

} // namespace lk
