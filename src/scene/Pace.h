#pragma once

namespace lk {

/// A duration that is starting now, shortened if the restaurant is in turbo mode.
float atCurrentPace(float seconds);

/// Whether `seconds` of frame time have gone by since `since`, a value of Engine::time().
bool hasElapsed(double since, float seconds);

} // namespace lk
