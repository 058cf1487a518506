#pragma once

// What the lower layers need from the upper ones. Only this layer knows both ends.

namespace lk {

struct ReminderFacts;

/// Binds the items of the UI packages to their classes: the core package's, then each mini-game's.
void bindPackages();

ReminderFacts gatherReminderFacts();

} // namespace lk
