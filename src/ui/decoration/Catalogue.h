#pragma once

#include "ui/ModalPanel.h"

namespace lk {

/// Where the player left each of the three catalogues. It lasts as long as the game runs, and is not saved.
struct CatalogueBookmarks {
    int furnitureType = 1;
    float furnitureScrollY = 0;
    float wallScrollY = 0;
    float floorScrollY = 0;
    bool isFloorBatchReplaceOn = false;
};

/// A list of furniture, walls or floors. It opens where it was left, and closes once something is chosen.
class Catalogue : public ModalPanel {
public:
    /// Adds the rows anew, and scrolls to the bookmark.
    void refreshList();

protected:
    static CatalogueBookmarks& bookmarks();

    template <class... Args>
    void openCatalogue(std::string_view titleKey, float& lastScrollY, Signal<Args...>& onChosen) {
        onChosen.addOnce(this, &Catalogue::close);
        openAt(titleKey, lastScrollY);
    }

    virtual void addRows() = 0;

    gui::Child<gui::List> _list{this, "list"};

private:
    void openAt(std::string_view titleKey, float& lastScrollY);

    float* _lastScrollY = nullptr;
};

} // namespace lk
