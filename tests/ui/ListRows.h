/*
 * Collects one value from the same named child of each row of a list, in row order, so that a test
 * can compare a whole column at once.
 */
#pragma once

#include "engine/gui/Widgets.h"
#include "support/engine/EngineDriver.h"

namespace lk {

/// What `read` makes of the child `name` in each row of a list.
template <class Child, class Read>
auto readRows(const EngineDriver& game, std::string_view list, std::string_view name, Read read) {
    const auto* rows = dynamic_cast<const gui::List*>(game.find(list));
    // A widget of another type fails the cast and throws too, so it cannot pass for an empty list.
    if (!rows)
        throw std::runtime_error("no list " + std::string(list));
    // The decayed type stores copies: a reader that returns a reference to a string still fills a
    // vector of strings.
    std::vector<std::decay_t<std::invoke_result_t<Read, const Child&>>> values;
    values.reserve(rows->rowCount());
    for (int i = 0; i < rows->rowCount(); ++i)
        values.push_back(std::invoke(read, rows->row(i).child<Child>(name)));
    return values;
}

inline std::vector<std::string> rowTexts(const EngineDriver& game, std::string_view list, std::string_view name) {
    return readRows<gui::Text>(game, list, name, &gui::Text::text);
}

} // namespace lk
