/*
 * Runs a mission from offer to reward. tryStartMission draws one that the player qualifies for and
 * keeps it in curHappeningMission until the offer ends. A click on it sets curMission, and from
 * then on the dialogue is a loop: makeDrama sends out one line with its answers, and
 * onUIJuqingChosen takes the chosen id and moves on. The mini-game interrupts that loop, and
 * onMinigameEnd resumes it with the result. Offer and dialogue are held in separate pointers
 * because either can end before the other.
 */
#include "model/MissionModel.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/time/TXTimer.h"
#include "foundation/time/TXTrace.h"
#include "model/DinerModel.h"
#include "model/OwnItemsModel.h"
#include "model/Saturate.h"
#include "model/SaveRows.h"

#include <fmt/core.h>

#include <utility>

namespace lk {
namespace {

using Missions = std::vector<const TXCsvMission*>;

/// Leaves the rewards time to fly in before a message box covers them.
constexpr double kUnlockAlertDelaySeconds = 1;

std::vector<std::string> linesOf(const TXCsvJqlanguage& story) {
    std::vector<std::string> lines{story.lang1, story.lang2, story.lang3, story.lang4};
    std::erase(lines, "");
    return lines;
}

/// Every turn of the pack has something to say.
bool isPlayable(const std::vector<int>& pack) {
    return !pack.empty() && std::ranges::all_of(pack, [](int storyId) {
        const TXCsvJqlanguage* story = sheets().jqlanguageDic.find(storyId);
        return storyId != 0 && story && !linesOf(*story).empty();
    });
}

// canOffer relies on this check: pickDramaWorlds and makeDrama read with at(), which throws on an
// empty pack or a dialogue without lines. The even size keeps the id and amount pairs of
// rewardItem whole.
bool isPlayable(const TXCsvMission& mission) {
    return isPlayable(mission.chat) && isPlayable(mission.chatAccept) && isPlayable(mission.chatReject) &&
           isPlayable(mission.chatSucc) && isPlayable(mission.chatFail) && mission.rewardItem.size() % 2 == 0;
}

/// Null if the weights come to nothing.
const TXCsvMission* drawByWeight(const Missions& group) {
    int total = 0;
    for (const TXCsvMission* mission : group)
        addSaturating(total, mission->randomWeights);
    // The weights are laid end to end, and the draw falls into one of them. With weights 2 and 3,
    // a draw of 1 gives 1 - 2 = -1 and picks the first; a draw of 2 gives 0, then -3, and picks
    // the second. A weight of 0 can never turn the rest negative, so such a mission is not drawn.
    int rest = engine().random().range(0, total);
    for (const TXCsvMission* mission : group) {
        subtractSaturating(rest, mission->randomWeights);
        if (rest < 0)
            return mission;
    }
    return nullptr;
}

// The list alternates item id and amount. Popularity and coins belong to the restaurant, so their
// ids are sent there; anything else enters the inventory in normal quality.
void payRewards(const std::vector<int>& rewardItem) {
    for (std::size_t i = 0; i + 1 < rewardItem.size(); i += 2) {
        const int itemId = rewardItem[i];
        const int amount = rewardItem[i + 1];
        if (itemId == Defines::ITEMID_HAPPY)
            GameFacade::mDiner->addRenQi(amount);
        else if (itemId == Defines::ITEMID_COIN)
            GameFacade::mDiner->addCashWithStats(amount);
        else
            GameFacade::mOwnItems->addItem(itemId, 0, amount);
    }
}

void announce(const char* key, const std::string& name) {
    GameFacade::nRtAlertBox.dispatch(localizedFormat(key, name));
}

} // namespace

void MissionVO::columns(Columns& c) {
    c("id", id)("csvId", csvId)("numSuccTimes", numSuccTimes);
}

MissionModel::MissionModel() {
    GameFacade::nUIJuqingChosen.addListener(this, &MissionModel::onUIJuqingChosen);
}

void MissionModel::loadMissionData() {
    // Cleared first, so that wins from an earlier load do not survive into this one.
    _missionDic.clear();
    for (const MissionVO& row : saveDb().all<MissionVO>())
        _missionDic[row.csvId] = row;
}

int MissionModel::getNumSuccTimes(int missionId) const {
    const auto found = _missionDic.find(missionId);
    return found == _missionDic.end() ? 0 : found->second.numSuccTimes;
}

void MissionModel::finishMission(int missionId) {
    // A first win adds a row with a count of 0, which the next step raises to 1. The row is a
    // reference into the dictionary, so what is saved and what is kept in memory stay the same.
    const auto [entry, isNew] = _missionDic.try_emplace(missionId, MissionVO{.csvId = missionId});
    MissionVO& row = entry->second;
    addSaturating(row.numSuccTimes, 1);
    if (isNew)
        insertWithNewId(row);
    else
        saveDb().update(row);
}

// The wait is measured in engine time and starts at 0, so the first visitor after a launch need
// not wait. Without candidates nothing is started, and the null pointer is returned as it is.
const TXCsvMission* MissionModel::tryStartMission() {
    if (curHappeningMission || engine().time() < _nextMissionAvailableTime)
        return nullptr;
    if (const Missions candidates = drawCandidates(); !candidates.empty())
        startMission(*engine().random().pick(candidates));
    return curHappeningMission;
}

void MissionModel::startMission(const TXCsvMission& mission) {
    curHappeningMission = &mission;
    TXTrace::trace(fmt::format("MissionModel/startMission {}", mission.id));
}

// A requirement or limit of 0 does not apply: maxTimes 0 allows any number of wins, while maxTimes
// 2 ends the offers after the second.
bool MissionModel::canOffer(const TXCsvMission& mission) const {
    if (mission.reqPreMissionId > 0 && getNumSuccTimes(mission.reqPreMissionId) < mission.reqPreMissionTimes)
        return false;
    if (mission.maxTimes > 0 && getNumSuccTimes(mission.id) >= mission.maxTimes)
        return false;
    return GameFacade::mDiner->getLevel() >= mission.reqLevel && isPlayable(mission);
}

// Missions of group 0 all become candidates, while any other group sends at most one, drawn by
// weight. Two ungrouped missions and a group of three thus give up to three candidates. Missions
// that cannot be offered are left out before the draw, so their weights do not count.
Missions MissionModel::drawCandidates() const {
    Missions candidates;
    std::vector<Missions> groups;
    for (const TXCsvMission& mission : sheets().missionList) {
        if (!canOffer(mission))
            continue;
        // A group is created together with its first mission, so front() always has an element to
        // read.
        const auto group = std::ranges::find(groups, mission.group, [](const Missions& g) { return g.front()->group; });
        if (mission.group == 0)
            candidates.push_back(&mission);
        else if (group == groups.end())
            groups.push_back({&mission});
        else
            group->push_back(&mission);
    }
    for (const Missions& group : groups) {
        if (const TXCsvMission* winner = drawByWeight(group))
            candidates.push_back(winner);
    }
    return candidates;
}

void MissionModel::clearHappeningMission() {
    // Only an offer that ends starts the wait. Every closing of the business comes here, and if one
    // with nobody about started it again, each training and each day's end would put the next
    // visitor off anew: in fast mode, where a day is shorter than the wait, none would ever come.
    if (std::exchange(curHappeningMission, nullptr))
        startNextMissionCd();
}

void MissionModel::startNextMissionCd() {
    _nextMissionAvailableTime = engine().time() + sheets().coefDic["missionCd"].param1;
}

// Only the pointer is kept, and it is used until the dialogue, the mini-game and the result are
// over, so the mission must live that long.
void MissionModel::playerClickOnMission(const TXCsvMission& mission) {
    curMission = &mission;
    pickDramaWorlds(mission.chat);
    playDramaNext();
}

void MissionModel::onUIJuqingChosen(int choiceId) {
    // After a rejection no dialogue is open, and a late answer is ignored.
    if (!curMission)
        return;
    // The id of the answer also tells which part of the dialogue is running; no other state
    // records it. Each part therefore needs its own id for going on, and the ids that raise the
    // index are offered only while another line follows.
    switch (choiceId) {
    case CHOICE_NEXT: ++curDramaWordsIndex; return playDramaNext();
    case CHOICE_ACCEPT: pickDramaWorlds(curMission->chatAccept); return playAcceptNext();
    case CHOICE_ACCEPTED_NEXT: ++curDramaWordsIndex; return playAcceptNext();
    case CHOICE_REJECT: pickDramaWorlds(curMission->chatReject); return playRejectNext();
    case CHOICE_REJECTED_NEXT: ++curDramaWordsIndex; return playRejectNext();
    case CHOICE_RESULT_NEXT: ++curDramaWordsIndex; return playResultNext();
    case CHOICE_REJECT_LEAVE: return playerRejectMission();
    case CHOICE_BEGIN: return playerLaunchMinigame();
    case CHOICE_RESULT_FINISH: return closeResult();
    default: return;
    }
}

// Wins choose the dialogue: with 5 wins and a pack of 3, 5 % 3 = 2 picks the last one. The index
// returns to 0 because each part of the conversation starts at its first line.
void MissionModel::pickDramaWorlds(const std::vector<int>& pack) {
    // The dialogues of a pack take turns as the wins add up.
    const std::size_t curDramaIndex = pack.empty() ? 0 : getNumSuccTimes(curMission->id) % pack.size();
    curDramaWords = linesOf(sheets().jqlanguageDic[pack.at(curDramaIndex)]);
    curDramaWordsIndex = 0;
}

void MissionModel::playDramaNext() {
    makeDrama(CHOICE_NEXT, {{CHOICE_ACCEPT, localized("接受")}, {CHOICE_REJECT, localized("拒绝")}});
}

void MissionModel::playAcceptNext() {
    makeDrama(CHOICE_ACCEPTED_NEXT, {{CHOICE_BEGIN, localized("开始")}});
}

void MissionModel::playRejectNext() {
    makeDrama(CHOICE_REJECTED_NEXT, {{CHOICE_REJECT_LEAVE, localized("再见")}});
}

void MissionModel::playResultNext() {
    makeDrama(CHOICE_RESULT_NEXT, {{CHOICE_RESULT_FINISH, localized("再见")}});
}

// Only the last line carries the closing answers; the lines before it have a single answer that
// leads on. Of three lines, those at index 0 and 1 get nextChoiceId, and the one at index 2 gets
// lastChoices.
void MissionModel::makeDrama(int nextChoiceId, std::vector<ChatChoice> lastChoices) {
    ChatVO chat{curMission->npcHead, curMission->npcName, curDramaWords.at(curDramaWordsIndex)};
    if (curDramaWordsIndex + 1 == curDramaWords.size())
        chat.choices = std::move(lastChoices);
    else
        chat.choices.push_back({nextChoiceId, localized("继续")});
    GameFacade::nPeopleChatPanel.dispatch(chat);
}

void MissionModel::playerRejectMission() {
    // The offer is cleared by hand and the wait started regardless, because the visitor may have
    // left during the dialogue, and clearHappeningMission would then do nothing. If the visitor
    // leaves afterwards, the offer is already gone and the wait is not prolonged.
    curHappeningMission = nullptr;
    startNextMissionCd();
    curMission = nullptr;
}

void MissionModel::playerLaunchMinigame() {
    GameFacade::nLaunchMinigame.dispatch(*curMission);
}

void MissionModel::onMinigameEnd(bool isSuccess) {
    if (!curMission)
        return;
    if (isSuccess) {
        // The win is counted before the dialogue is picked, so chatSucc goes by the new count.
        finishMission(curMission->id);
        payRewards(curMission->rewardItem);
    }
    pickDramaWorlds(isSuccess ? curMission->chatSucc : curMission->chatFail);
    _isMissionSuccess = isSuccess;
    playResultNext();
    // The offer itself stays until the visitor leaves, and clearHappeningMission then starts the
    // wait again from that moment.
    startNextMissionCd();
}

void MissionModel::closeResult() {
    if (!_isMissionSuccess)
        return;
    // The id is copied, since another dialogue may have replaced curMission by the time the timer
    // fires.
    const auto alert = [this, missionId = curMission->id] { checkIsUnlockSomethingWhenMissionSucc(missionId); };
    TXTimer::scheduleOnce(this, alert, kUnlockAlertDelaySeconds);
    GameFacade::nMissionPostFinish.dispatch(*curMission);
}

void MissionModel::checkIsUnlockSomethingWhenMissionSucc(int missionId) const {
    // Keeps rows whose mission id is 0 from matching.
    if (missionId <= 0)
        return;
    const int wins = getNumSuccTimes(missionId);
    // Compares for equality and not for "at least", so that a discount due at 3 wins is announced
    // at the third and not again at the fourth.
    const auto isNewlyDiscounted = [&](const auto& row) {
        return row.discountMissionId == missionId && row.discountMissionTimes == wins;
    };

    for (const TXCsvStaticitem& row : sheets().staticitemList) {
        if (isNewlyDiscounted(row))
            announce("staticItemDiscountUnlocked", row.name);
    }
    for (const TXCsvShicai& row : sheets().shicaiList) {
        if (isNewlyDiscounted(row))
            announce("liangHangDiscountUnlocked", sheets().itemDic[row.id].name);
        if (row.qualityMissionId == missionId)
            announce("liangHangQualityUnlocked", sheets().itemDic[row.id].name);
    }
    for (const TXCsvRencai& row : sheets().rencaiList) {
        if (row.reqMissionId == missionId && row.reqMissionTimes == wins)
            announce("rencaiUnlocked", row.name);
    }
    for (const TXCsvEquipment& row : sheets().equipmentList) {
        if (isNewlyDiscounted(row))
            announce("equipmentDiscountUnlocked", sheets().itemDic[row.id].name);
    }
}

} // namespace lk
