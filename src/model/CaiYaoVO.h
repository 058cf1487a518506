#pragma once

#include <cstdint>

namespace lk {

class Columns;

enum class CaiYaoDevState { notStarted = 0, developing = 1, finished = 2 };

/// A dish of the sheet, and how far its development has come.
struct CaiYaoVO {
    int csvId = 0;
    /// From 0 to 1.
    float developProgress = 0;
    std::int64_t leftSecondsToFinish = 0;
    CaiYaoDevState devState = CaiYaoDevState::notStarted;
};

/// The save row of a dish whose development was ever started.
struct CaiYaoDevVO {
    /// The dish's id.
    int id = 0;
    std::int64_t realTimestampStartDev = 0;

    static constexpr const char* kTable = "CaiYaoDevVO";
    void columns(Columns& c);
};

/// The dishes of one ingredient, summed up.
struct CaiYaoGroupVO {
    int shiCaiId = 0;
    int totalDevCount = 0;
    int finishedDevCount = 0;
    /// The dish to develop next; 0 when all are developed.
    int waitDevCsvId = 0;
};

} // namespace lk
