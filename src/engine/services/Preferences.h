#pragma once

#include <map>
#include <string>

namespace lk {

/// Small integer settings, written to their file as they change. A damaged file counts as empty.
class Preferences {
public:
    explicit Preferences(std::string path);

    int getInt(std::string_view key, int fallback) const;
    void setInt(std::string_view key, int value);

private:
    std::string _path;
    std::map<std::string, int, std::less<>> _values;
};

} // namespace lk
