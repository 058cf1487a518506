#pragma once

#include <string>
#include <vector>

namespace lk {

/// One answer button under a line of dialogue.
struct ChatChoice {
    int id = 0;
    std::string label;
};

/// One line of dialogue, sent on nPeopleChatPanel with its texts ready to show. The answer comes back on
/// nUIJuqingChosen, or on nUIJuqingOk if the line has no choices.
struct ChatVO {
    int head = 0;
    std::string name;
    std::string words;
    std::vector<ChatChoice> choices;
};

} // namespace lk
