#pragma once

namespace lk {

/// The game's constants. The ids among them are stored in saves and sheets, and must never change.
struct Defines {
    Defines() = delete;

    static constexpr const char* BUILD_VER = "2.4.7";

    // People and what they carry: heights above an object's origin, in world units.
    static constexpr float PEOPLE_BODY_POS = 0.06695312F;
    static constexpr float PEOPLE_BODY_POS_SIT = 0.18414062F;
    static constexpr float PEOPLE_HEAD_POS = 0.59375F;
    static constexpr float PEOPLE_HEAD_POS_SIT = 0.6640625F;
    static constexpr float PEOPLE_TALL = 1.3046875F;
    static constexpr float PEOPLE_SCALE = 1.4F;
    static constexpr float DELIVER_TALL = 0.6015625F;
    static constexpr float COOKER_TALL = 0.703125F;
    static constexpr float DESK_TALL = 0.640625F;
    static constexpr float PLAYER_COOK_PROGRESS_TALL = 0.9609375F;
    static constexpr float DELIVER_CAI_OFFSET_X = 0.25F;
    static constexpr float DELIVER_CAI_OFFSET_Y = 0.125F;
    static constexpr float HIGHLIGHT_OFFSET_Y = 0.2F;

    // The player's own attributes, for work done by tapping.
    static constexpr int PLAYER_MINJIE = 70;
    static constexpr int PLAYER_JISUAN = 60;
    static constexpr int PLAYER_CHUYI = 60;
    static constexpr int PLAYER_MEILI = 60;
    static constexpr float PLAYER_WHOLE_DELIVER_SEC = 2.0F;

    // Tiles: one pixel in world units, a tile in pixels, the isometric steps, the door from the room's origin.
    static constexpr float PX_METER_RATIO = 0.0078125F;
    static constexpr float SR_TILEMAP_TILEW = 128.0F;
    static constexpr float SR_TILEMAP_TILEH = 64.0F;
    static constexpr float TX_TILEMAP_X_STEP = 0.5F;
    static constexpr float TX_TILEMAP_Y_STEP = 0.25F;
    static constexpr int MAP_DOOR_OFFSET_FROM_DINER_X = -2;
    static constexpr int MAP_DOOR_OFFSET_FROM_DINER_Y = 5;

    // Timing, in seconds unless counted in ticks.
    static constexpr float PEOPLE_MOVE_DURATION = 0.5F;
    static constexpr float TURBO_V_MULTIPLY = 5.0F;
    static constexpr float TURBO_TIME_MULTIPLY = 0.2F;
    static constexpr float TICK_TIME = 0.5F;
    static constexpr float CLOCK_TIME = 0.5F;
    static constexpr float SPAWN_GUOKE_RATE = 3.6F;
    static constexpr int BAIXING_NAIXIN_CUIDAN_TICK = 13;
    static constexpr int BAIXING_EATING_TICK = 16;
    static constexpr int REALTIME_ENABLE_FAST_PASS_TODAY = 360;

    // Thresholds of loyalty and stock.
    static constexpr int EMPLOYEE_QUIT_XIANGXINLI = 60;
    static constexpr int EMPLOYEE_HIRED_XIANGXINLI = 70;
    static constexpr int WARNING_EMPLOYEE_XIANGXINLI = 60;
    static constexpr int WARNING_SHICAI_COUNT = 50;

    // Emoji pictures.
    static constexpr const char* RES_EMOJI_NO_SHICAI = "ui://corepack/eNoShiCai";
    static constexpr const char* RES_EMOJI_ANGRY = "ui://corepack/eAngry1";
    static constexpr const char* RES_EMOJI_HUNGRY = "ui://corepack/eHungry";
    static constexpr const char* RES_EMOJI_NO_SEAT = "ui://corepack/eNoSeat";
    static constexpr const char* RES_EMOJI_HAPPY1 = "ui://corepack/eHappy1";
    static constexpr const char* RES_EMOJI_HAPPY2 = "ui://corepack/eHappy2";
    static constexpr const char* RES_EMOJI_HAPPY3 = "ui://corepack/eHappy3";

    // Item levels.
    static constexpr int SHICAI_DEFAULT_LEVEL = 0;
    static constexpr int SHICAI_QUALITY_LEVEL = 1;
    static constexpr int EQUIP_DEFAULT_LEVEL = 0;

    // Where the ids of dialogue answers begin.
    static constexpr int JUQING_CHAT_MISSION_BEGIN = 0;
    static constexpr int JUQING_CHAT_GUIDE_BEGIN = 10000;

    // Features that the tutorial unlocks.
    static constexpr int UNLOCK_XIAOZHEN = 1; ///< the town
    static constexpr int UNLOCK_EMP_MANAGE = 2;
    static constexpr int UNLOCK_EMP_CHANGETYPE = 3;
    static constexpr int UNLOCK_RENCAISHICHANG = 4; ///< the staff market
    static constexpr int UNLOCK_GONGJIANGPU = 5;    ///< decoration
    static constexpr int UNLOCK_LIANGHANG = 6;      ///< the ingredient shop
    static constexpr int UNLOCK_YANFA = 7;          ///< dish development
    static constexpr int UNLOCK_MISSION = 8;
    static constexpr int UNLOCK_GUAJI = 9; ///< the offline report
    static constexpr int UNLOCK_PROPSSTORE = 10;
    static constexpr int UNLOCK_TURBO = 11;
    static constexpr int UNLOCK_TRAIN = 12;

    // How a piece of equipment is sold.
    static constexpr int EQUIP_SPECIAL_UNSOLDABLE = 0;
    static constexpr int EQUIP_SPECIAL_BUYABLE = 1;
    static constexpr int EQUIP_SPECIAL_BUY_WITH_CD = 2;

    // Where each kind's sprite numbers begin.
    static constexpr int RES_SCENEOBJ_DESK = 11000;
    static constexpr int RES_SCENEOBJ_CHAIR = 12000;
    static constexpr int RES_SCENEOBJ_COOKER = 13000;
    static constexpr int RES_SCENEOBJ_CHECKOUT = 14000;
    static constexpr int RES_SCENEOBJ_FLOOR = 15000;
    static constexpr int RES_SCENEOBJ_WALL = 16000;
    static constexpr int RES_SCENEOBJ_FURNITURE = 17000;
    static constexpr int RES_SCENEOBJ_FOOD = 20000;
    static constexpr int RES_SCENEOBJ_COOKING = 30000;

    // The opening hour, and game minutes since then.
    static constexpr int TIME_MORNING = 9;
    static constexpr int MINUTES_ASSIGNQUIT = 2;
    static constexpr int MINUTES_10_00 = 60;
    static constexpr int MINUTES_NOON = 180;
    static constexpr int MINUTES_13_00 = 240;
    static constexpr int MINUTES_14_00 = 300;
    static constexpr int MINUTES_15_00 = 360;
    static constexpr int MINUTES_16_00 = 420;
    static constexpr int MINUTES_AFTERNOON = 440;
    static constexpr int MINUTES_17_00 = 480;
    static constexpr int MINUTES_18_00 = 540;
    static constexpr int MINUTES_NIGHTFALL_19_00 = 600;
    static constexpr int MINUTES_NIGHTFALL_19_30 = 630;
    static constexpr int MINUTES_20_00 = 660;
    static constexpr int MINUTES_21_00 = 720;
    static constexpr int MINUTES_DAYOFF = 780;

    // Kinds of furniture.
    static constexpr int STATICITEM_TYPE_DESK = 1;
    static constexpr int STATICITEM_TYPE_CHAIR = 2;
    static constexpr int STATICITEM_TYPE_COOKER = 3;
    static constexpr int STATICITEM_TYPE_CHECKOUT = 4;
    static constexpr int STATICITEM_TYPE_DECO = 5;
    static constexpr int STATICITEM_TYPE_WALL = 6;
    static constexpr int STATICITEM_TYPE_FLOOR = 7;

    // Jobs.
    static constexpr int ETYPE_XiaoEr = 1;   ///< waiter
    static constexpr int ETYPE_ZhangGui = 2; ///< cashier
    static constexpr int ETYPE_ChuShi = 3;   ///< chef
    static constexpr int ETYPE_YingBin = 4;  ///< greeter

    // Items and their kinds.
    static constexpr int ITEMID_COIN = 1001;
    static constexpr int ITEMID_HAPPY = 1002; ///< popularity
    static constexpr int ITEMID_GEM = 1003;
    static constexpr int ITEMID_JINGHUA1 = 4001; ///< the four essences
    static constexpr int ITEMID_JINGHUA2 = 4002;
    static constexpr int ITEMID_JINGHUA3 = 4003;
    static constexpr int ITEMID_JINGHUA4 = 4004;
    static constexpr int ITEM_TYPE_EQUIPMENT = 2;
    static constexpr int ITEM_TYPE_SHICAI = 3;
    static constexpr int ITEM_TYPE_COMBINE_MATERIAL = 4;

    // Keys of the preferences.
    static constexpr const char* PREFS_INPUTNUM_FOODCHECKOUT = "inputnum_foodcheckout";
    static constexpr const char* PREFS_MUSIC_ON = "musicOn";
    static constexpr const char* PREFS_SFX_ON = "sfxOn";

    // Steps of the tutorial.
    static constexpr int GUIDE_FirstMorning = 1;
    static constexpr int GUIDE_FirstClient = 2;
    static constexpr int GUIDE_Recruit = 3;
    static constexpr int GUIDE_WaiterSpeed = 4;
    static constexpr int GUIDE_BuyShiCai = 5;
    static constexpr int GUIDE_BuyDesk = 6;
    static constexpr int GUIDE_YanFa = 7;
    static constexpr int GUIDE_PropsStore = 8;
    static constexpr int GUIDE_Train = 10;
    static constexpr int GUIDE_END = 100;
};

} // namespace lk
