#pragma once

#include <string>
#include <vector>

namespace lk {

/// A dish.
struct TXCsvCaiyao {
    int id = 0;
    std::string name;
    std::string desc;
    int price = 0;
    int level = 0;           ///< the menu keeps the best level of each ingredient
    int shicai = 0;          ///< the ingredient's item id
    int cookingResId = 0;    ///< its picture on the stove
    int foodResId = 0;       ///< its picture when served
    int spend = 0;           ///< ingredient units for one dish
    int developDuration = 0; ///< seconds
    int developPrice = 0;
};

/// The tuning values of one rule; what they mean is up to that rule.
struct TXCsvCoef {
    std::string coefId;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
    std::vector<int> param5;
};

/// A piece of equipment and its bonuses.
struct TXCsvEquipment {
    int id = 0;
    int xiangxinli = 0; ///< loyalty
    int minjie = 0;     ///< agility
    int jisuan = 0;     ///< arithmetic
    int chuyi = 0;      ///< cooking
    int meili = 0;      ///< charm
    std::string desc;
    int special = 0; ///< Defines::EQUIP_SPECIAL_*
    int grade = 0;
    int price = 0;
    int price2 = 0;   ///< after the discount
    int reqHappy = 0; ///< locked below this popularity
    int discountMissionId = 0;
    int discountMissionTimes = 0;
    std::vector<int> combineFrom; ///< pairs of item id and count
    std::vector<int> tearTo;      ///< what melting yields
};

/// Anything that the inventory can hold.
struct TXCsvItem {
    int id = 0;
    std::string name;
    int type = 0; ///< Defines::ITEM_TYPE_*
};

/// Up to four successive lines of a dialogue; an empty one is skipped.
struct TXCsvJqlanguage {
    int id = 0;
    std::string lang1;
    std::string lang2;
    std::string lang3;
    std::string lang4;
};

/// A level of the restaurant.
struct TXCsvLevel {
    int level = 0;
    int reqHappy = 0;        ///< the popularity needed to upgrade from it
    int upgradeDuration = 0; ///< seconds
    int offlineEarnMaxDays = 0;
    int naixinByDifficult = 0; ///< the customers' base patience
    int areaX = 0;
    int areaY = 0;
    std::string resName; ///< its map
};

/// A mini-game at one difficulty.
struct TXCsvMinigame {
    int id = 0;
    std::string scenename; ///< empty when a video is offered instead
    std::vector<int> args;
};

/// A visitor's mission. Each chat list holds dialogue rows, chosen by the number of successes.
struct TXCsvMission {
    int id = 0;
    std::vector<int> chat;
    std::vector<int> chatAccept;
    std::vector<int> chatReject;
    std::vector<int> chatSucc;
    std::vector<int> chatFail;
    int maxTimes = 0;
    int group = 0;
    int randomWeights = 0;
    int reqLevel = 0;
    int reqPreMissionId = 0;
    int reqPreMissionTimes = 0;
    int gameId = 0;
    int gameParam = 0;
    std::vector<int> rewardItem;
    std::string npcName;
    int npcHead = 0;
    int npcBody = 0;
};

/// Someone who can be hired.
struct TXCsvRencai {
    int id = 0;
    std::string name;
    std::string intro;
    int type = 0; ///< Defines::ETYPE_*
    int head = 0;
    int body = 0;
    int minjie = 0;
    int jisuan = 0;
    int chuyi = 0;
    int meili = 0;
    int reqMissionId = 0;
    int reqMissionTimes = 0;
};

/// An ingredient; its item row has the same id.
struct TXCsvShicai {
    int id = 0;
    int price = 0;
    int price2 = 0;
    int discountMissionId = 0;
    int discountMissionTimes = 0;
    int qualityMissionId = 0;
};

/// A piece of furniture, a wall or a floor.
struct TXCsvStaticitem {
    int id = 0;
    std::string name;
    int resId = 0;
    int type = 0; ///< Defines::STATICITEM_TYPE_*
    int price = 0;
    int price2 = 0;
    int reqHappy = 0;
    int discountMissionId = 0;
    int discountMissionTimes = 0;
};

/// A text of the interface, in the document's language.
struct TXCsvUilanguage {
    std::string id;
    std::string lang;
};

} // namespace lk
