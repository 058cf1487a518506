/*
 * Hands the panel's timer text, page controller and gem button to the cooldown helper. No
 * countdown starts here: setCdEndTime has to follow, and follow after, or the first onCdEnd would
 * be missed.
 */
#include "ui/widgets/RestockPanel.h"

#include "foundation/config/TXLanguageService.h"

namespace lk {

void RestockPanel::initRestock(std::string_view introKey, std::function<void()> onCdEnd,
                               std::function<void()> onCdCleared) {
    _restockCdIntro->setText(localized(introKey));
    _cdRefreshHelper.timeTf = _timerTf.get();
    _cdRefreshHelper.cdController = _cd.get();
    _cdRefreshHelper.onCdEnd = std::move(onCdEnd);
    _cdRefreshHelper.autoHandleGemBtn(*_gemBtn, std::move(onCdCleared), "p0立即补货", "确认p0立即补货吗",
                                      "确认p012立即补货吗");
}

} // namespace lk
