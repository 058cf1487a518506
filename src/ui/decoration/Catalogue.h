#pragma once

#include "ui/ModalPanel.h"

namespace lk {

/// Where the player left each of the three catalogues.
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
    /// For a game that starts anew in this process: every catalogue opens at its start again.
    static void forgetBookmarks() { _bookmarks = {}; }

protected:
    /// Shared by every opening of the catalogues for as long as the game runs; not saved.
    static CatalogueBookmarks& bookmarks() { return _bookmarks; }

    template <class... Args>
    void openCatalogue(std::string_view titleKey, float& lastScrollY, Signal<Args...>& onChosen) {
        onChosen.addOnce(this, &Catalogue::close);
        openAt(titleKey, lastScrollY);
    }

    virtual void addRows() = 0;

    gui::Child<gui::List> _list{this, "list"};

private:
    void openAt(std::string_view titleKey, float& lastScrollY);

    static inline CatalogueBookmarks _bookmarks;
    float* _lastScrollY = nullptr;
};

} // namespace lk
