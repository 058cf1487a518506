#pragma once

namespace lk {

/// What a person's body is doing; each act has its own frames.
enum class TXPeopleAct { stop, moving, eating, delivering, cooking, sitting, pay };

} // namespace lk
