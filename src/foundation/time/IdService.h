#pragma once

#include <cstdint>

namespace lk {

/// Numbers that are unique within one run of the game, from 2 upwards.
class IdService {
public:
    IdService() = delete;

    static std::uint32_t GetNextId() { return ++nextId; }
    static int GetNextTweenId() { return ++nextTweenId; }

    static void reset() {
        nextId = 1;
        nextTweenId = 1;
    }

private:
    static inline std::uint32_t nextId = 1;
    static inline int nextTweenId = 1;
};

} // namespace lk
