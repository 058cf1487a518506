#pragma once

#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace lk {

/// Where the pictures go: the program's one argument.
inline std::filesystem::path gFolder;

struct Shape {
    std::string name;
    Screen screen;
};

/// A language on a shape of screen. Every tour is taken once on each.
struct Visit {
    std::string language;
    Shape shape;

    HeadlessPlatform::Settings settings() const { return {.screen = shape.screen, .language = language}; }
    /// Under gFolder.
    std::string folder() const { return language + "-" + shape.name; }
};

inline void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.folder();
}

inline std::vector<Visit> everyVisit() {
    const Shape shapes[]{
        {"640x960", {{640, 960}, {0, 0, 640, 960}}},
        // A tall phone whose notch takes 60 px at the top and whose gesture bar takes 90 at the bottom.
        {"1080x2340", {{1080, 2340}, {0, 90, 1080, 2190}}},
    };
    std::vector<Visit> visits;
    for (const char* language : {"zh", "en", "ja"})
        for (const Shape& shape : shapes)
            visits.push_back({language, shape});
    return visits;
}

/// "zh_640x960", which --gtest_filter='*/zh_*' picks.
inline std::string nameOf(const testing::TestParamInfo<Visit>& test) {
    return test.param.language + "_" + test.param.shape.name;
}

} // namespace lk
