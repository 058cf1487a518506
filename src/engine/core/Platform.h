#pragma once

#include "engine/core/Math.h"

#include <string>

namespace lk {

class Atlas;
class Audio;
class Reminders;

/// The area that the game draws on, in pixels with y from the top.
struct Screen {
    Vec2 size{640, 960};
    /// The part that no notch or rounded corner covers.
    Rect safeArea{0, 0, 640, 960};

    float aspect() const { return size.x / size.y; }
    bool operator==(const Screen&) const = default;
};

/// Everything that the engine needs from the outside world. A back end implements it and drives the
/// Engine; with the same answers and the same input, the game plays out the same.
class Platform {
public:
    virtual ~Platform() = default;

    /// A steady clock from any starting point, which runs on while the game is paused.
    virtual double realSeconds() const = 0;
    /// The wall clock, which the player can set back.
    virtual std::int64_t unixSeconds() const = 0;
    virtual std::uint64_t randomSeed() const = 0;
    virtual Screen screen() const = 0;
    /// The system's language as a lower-case code without region: "zh", "ja", "de".
    virtual std::string language() const = 0;
    virtual std::string assetFolder() const = 0;
    /// Exists, can be written, and is this process's alone.
    virtual std::string dataFolder() const = 0;

    /// An atlas is asked for: a back end that will draw from it gets ready those pages that it has not.
    virtual void prepareToDraw(const Atlas&) {}

    virtual Audio& audio() = 0;
    virtual Reminders& reminders() = 0;
};

} // namespace lk
