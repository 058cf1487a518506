/*
 * Loads the settings into a map once, answers reads from it, and rewrites the whole file when a
 * value changes.
 */
#include "engine/services/Preferences.h"

#include "engine/core/Log.h"
#include "engine/services/Files.h"

#include <nlohmann/json.hpp>

namespace lk {

Preferences::Preferences(std::string path) : _path(std::move(path)) {
    try {
        // A missing file is no damage: the map stays empty and nothing is logged.
        if (fileExists(_path))
            _values = nlohmann::json::parse(readFile(_path)).get<decltype(_values)>();
    } catch (const std::exception&) {
        logWarning(_path + " is damaged; using the default settings");
    }
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    return found == _values.end() ? fallback : found->second;
}

void Preferences::setInt(std::string_view key, int value) {
    // An existing entry is left alone by emplace, so the exchange below still sees the old value.
    // A new key already equals the value, hence isNew.
    const auto [entry, isNew] = _values.emplace(key, value);
    if (std::exchange(entry->second, value) != value || isNew)
        writeFileAtomically(_path, nlohmann::json(_values).dump(2));
}

} // namespace lk
