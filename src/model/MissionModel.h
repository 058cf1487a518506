#pragma once

#include "engine/core/Object.h"
#include "model/ChatVO.h"

#include <map>

namespace lk {

class Columns;
struct TXCsvMission;

/// The wins of a mission that has been won at least once.
struct MissionVO {
    int id = 0;
    int csvId = 0;
    int numSuccTimes = 0;

    static constexpr const char* kTable = "MissionVO";
    void columns(Columns& c);
};

/// The missions that visitors offer: which one and when, the dialogue around its mini-game, its
/// rewards, and the count of wins that unlocks discounts and staff. The dialogue outlives its visitor.
class MissionModel : public Object {
public:
    // The answers of the dialogue.
    static constexpr int CHOICE_NEXT = 1;
    static constexpr int CHOICE_ACCEPT = 2;
    static constexpr int CHOICE_ACCEPTED_NEXT = 21;
    static constexpr int CHOICE_REJECT = 3;
    static constexpr int CHOICE_REJECTED_NEXT = 31;
    static constexpr int CHOICE_REJECT_LEAVE = 32;
    static constexpr int CHOICE_BEGIN = 4;
    static constexpr int CHOICE_RESULT_NEXT = 5;
    static constexpr int CHOICE_RESULT_FINISH = 51;

    MissionModel();

    void loadMissionData();
    [[nodiscard]] int getNumSuccTimes(int missionId) const;
    /// Counts a win.
    void finishMission(int missionId);

    /// The mission for a new visitor to offer; null while one is on offer, too soon after it, or if none fits.
    const TXCsvMission* tryStartMission();
    /// The visitor has left the floor.
    void npcRemoved() { clearHappeningMission(); }
    /// Ends the offer, if there is one, and starts the wait for the next.
    void clearHappeningMission();

    /// Opens the dialogue. `mission` is a row of the sheet.
    void playerClickOnMission(const TXCsvMission& mission);
    /// Pays for a win, and goes on with the dialogue.
    void onMinigameEnd(bool isSuccess);

private:
    [[nodiscard]] bool canOffer(const TXCsvMission& mission) const;
    [[nodiscard]] std::vector<const TXCsvMission*> drawCandidates() const;
    void startMission(const TXCsvMission& mission);
    void startNextMissionCd();

    void onUIJuqingChosen(int choiceId);
    void pickDramaWorlds(const std::vector<int>& pack);
    void playDramaNext();
    void playAcceptNext();
    void playRejectNext();
    void playResultNext();
    void makeDrama(int nextChoiceId, std::vector<ChatChoice> lastChoices);
    void playerRejectMission();
    void playerLaunchMinigame();
    void closeResult();
    void checkIsUnlockSomethingWhenMissionSucc(int missionId) const;

    std::map<int, MissionVO> _missionDic;
    /// On offer by the visitor now on the floor.
    const TXCsvMission* curHappeningMission = nullptr;
    /// Engine time; not saved.
    double _nextMissionAvailableTime = 0;
    /// Whose dialogue runs, or ran last.
    const TXCsvMission* curMission = nullptr;
    bool _isMissionSuccess = false;
    std::vector<std::string> curDramaWords;
    std::size_t curDramaWordsIndex = 0;
};

} // namespace lk
