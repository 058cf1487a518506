#pragma once

#include "engine/gui/Binding.h"

namespace lk::gui {

/// Rows of one item, in one column or a grid, clipped and scrolled up and down by dragging, flinging
/// and the wheel. Rows that are taken out wait in a pool, without a parent, to be used again.
class List final : public Component {
public:
    List();

    /// A row from the pool, or a new one, at the end.
    template <class Row = Component>
    Row& addRow() {
        return detail::as<Row>(appendRow());
    }
    /// Returns every row to the pool. The scroll position is kept as far as the next rows allow.
    void clearRows();
    int rowCount() const { return static_cast<int>(_rows.size()); }
    template <class Row = Component>
    Row& row(int index) const {
        return detail::as<Row>(*_rows.at(index));
    }

    float scrollY() const { return _scrollY; }
    float maxScrollY() const { return std::max(0.0F, _contentHeight - height()); }
    void setScrollY(float y);
    /// Scrolls no further than it takes to show the whole row.
    void scrollToRow(int index);

    Event onScrolled;

private:
    friend class TouchRouter;

    void applyPart(const layout::Part& part) override;
    void onResized(Vec2 growth) override;
    void onChildResized(Widget& child) override;
    void paint(const Canvas& canvas) override;
    void disposeContents() override;

    Component& appendRow();
    float columnWidth() const;
    void arrange();
    void moveTo(float scrollY);
    float clamped(float scrollY) const { return std::clamp(scrollY, 0.0F, maxScrollY()); }
    void paintThumb(const Canvas& canvas) const;

    bool isFlying() const;
    void grab();
    void dragBy(float distance);
    void letGo();
    void turnWheel(float notches);
    void glide();

    const layout::Part* _part = nullptr;
    std::vector<Ref<Component>> _rows;
    std::vector<Ref<Component>> _pool;
    float _contentHeight = 0;
    float _scrollY = 0;
    float _velocity = 0; ///< design pixels a second
    bool _isHeld = false;
    bool _haveRowsChanged = false;
};

} // namespace lk::gui
