#pragma once

namespace lk {

/// The language of a run of the game. Korean has no texts yet: it is never chosen, and reads as English.
enum class ChosenLanguage { chinese, english, japanese, korean };

} // namespace lk
