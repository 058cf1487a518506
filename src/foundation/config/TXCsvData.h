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
};

} // namespace lk
