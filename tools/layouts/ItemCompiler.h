#pragma once

#include "Element.h"

#include "engine/gui/Layout.h"

namespace lk::layouts {

class Library;

/// Compiles an item whose styles and bases are already merged into it.
gui::layout::Item compileItem(const Element& element, Library& library);

} // namespace lk::layouts
