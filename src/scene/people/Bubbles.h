#pragma once

#include "engine/core/Object.h"

#include <string>

namespace lk {

class VWPeople;

/// An emoji over someone's head.
struct EmojiVO {
    /// The picture's URL, one of Defines::RES_EMOJI_*.
    std::string frameName;
    Ref<VWPeople> people;
    /// Stays until it is hidden, instead of fading by itself.
    bool isKeep = false;
};

/// A speech bubble over someone's head.
struct HeadChatVO {
    Ref<VWPeople> people;
    /// Ready to show.
    std::string text;
    bool isKeep = false;
};

} // namespace lk
