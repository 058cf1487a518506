/*
 * Opens a catalogue and keeps its scroll position in a bookmark that outlives the panel. openAt
 * has to run before refreshList, which reads the bookmark through the pointer set there.
 */
#include "ui/decoration/Catalogue.h"

#include "foundation/config/TXLanguageService.h"

namespace lk {

void Catalogue::openAt(std::string_view titleKey, float& lastScrollY) {
    _lastScrollY = &lastScrollY;
    openModal(Dismiss::OnBackgroundTap);
    _title->setText(localized(titleKey));
    _list->onScrolled(this, [this] { *_lastScrollY = _list->scrollY(); });
}

void Catalogue::refreshList() {
    // Copied before the rows are cleared, since any scroll event during the rebuild writes to the
    // bookmark itself.
    const float scrollY = *_lastScrollY;
    _list->clearRows();
    addRows();
    _list->setScrollY(scrollY);
}

} // namespace lk
