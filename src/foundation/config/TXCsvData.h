#pragma once

#include "foundation/config/SheetDic.h"
#include "foundation/config/SheetRows.h"

namespace lk {

/// The twelve sheets, each as a list in the document's order and as a dictionary into that list.
struct TXCsvData {
    TXCsvData() = default;
    TXCsvData(TXCsvData&&) = default;
    TXCsvData& operator=(TXCsvData&&) = default;

    /// Reads the lists. Throws, naming sheet, row and column, when the text is not of their shape.
    static TXCsvData CreateFromJSON(std::string_view text);
    /// Fills the dictionaries; needed again whenever a list gains or loses a row.
    void MakeDic();

    std::vector<TXCsvCaiyao> caiyaoList;
    std::vector<TXCsvCoef> coefList;
    std::vector<TXCsvEquipment> equipmentList;
    std::vector<TXCsvItem> itemList;
    std::vector<TXCsvJqlanguage> jqlanguageList;
    std::vector<TXCsvLevel> levelList;
    std::vector<TXCsvMinigame> minigameList;
    std::vector<TXCsvMission> missionList;
    std::vector<TXCsvRencai> rencaiList;
    std::vector<TXCsvShicai> shicaiList;
    std::vector<TXCsvStaticitem> staticitemList;
    std::vector<TXCsvUilanguage> uilanguageList;

    SheetDic<int, TXCsvCaiyao> caiyaoDic{"caiyao"};
    SheetDic<std::string_view, TXCsvCoef> coefDic{"coef"};
    SheetDic<int, TXCsvEquipment> equipmentDic{"equipment"};
    SheetDic<int, TXCsvItem> itemDic{"item"};
    SheetDic<int, TXCsvJqlanguage> jqlanguageDic{"jqlanguage"};
    SheetDic<int, TXCsvLevel> levelDic{"level"};
    SheetDic<int, TXCsvMinigame> minigameDic{"minigame"};
    SheetDic<int, TXCsvMission> missionDic{"mission"};
    SheetDic<int, TXCsvRencai> rencaiDic{"rencai"};
    SheetDic<int, TXCsvShicai> shicaiDic{"shicai"};
    SheetDic<int, TXCsvStaticitem> staticitemDic{"staticitem"};
    SheetDic<std::string_view, TXCsvUilanguage> uilanguageDic{"uilanguage"};

    /// Calls `visit(listName, list, dic, keyColumn)` for each sheet, in the document's order. A list is
    /// named in the document after its sheet: "caiyaoList" for "caiyao".
    template <class Data, class Visit>
    static void forEachSheet(Data& data, Visit visit) {
        const auto sheet = [&visit](auto& list, auto& dic, auto keyColumn) {
            visit(std::string(dic.sheet()) + "List", list, dic, keyColumn);
        };
        sheet(data.caiyaoList, data.caiyaoDic, &TXCsvCaiyao::id);
        sheet(data.coefList, data.coefDic, &TXCsvCoef::coefId);
        sheet(data.equipmentList, data.equipmentDic, &TXCsvEquipment::id);
        sheet(data.itemList, data.itemDic, &TXCsvItem::id);
        sheet(data.jqlanguageList, data.jqlanguageDic, &TXCsvJqlanguage::id);
        sheet(data.levelList, data.levelDic, &TXCsvLevel::level);
        sheet(data.minigameList, data.minigameDic, &TXCsvMinigame::id);
        sheet(data.missionList, data.missionDic, &TXCsvMission::id);
        sheet(data.rencaiList, data.rencaiDic, &TXCsvRencai::id);
        sheet(data.shicaiList, data.shicaiDic, &TXCsvShicai::id);
        sheet(data.staticitemList, data.staticitemDic, &TXCsvStaticitem::id);
        sheet(data.uilanguageList, data.uilanguageDic, &TXCsvUilanguage::id);
    }
};

} // namespace lk
