/*
 * Fills the shared part of a row from _vo, which the derived row must set first.
 */
#include "ui/staff/PersonRow.h"

#include "model/RenCaiModel.h"

namespace lk {

void PersonRow::showPerson(gui::Graph& head) {
    _caption.show(head, *_vo);
    _descTf->setText(RenCaiModel::calcAttrDesc(*_vo));
}

} // namespace lk
