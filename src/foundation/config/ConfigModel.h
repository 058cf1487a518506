#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "foundation/config/ChosenLanguage.h"
#include "foundation/config/GameConfigVO.h"
#include "foundation/config/TXCsvData.h"

namespace lk {

/// Loads the configuration document of the game's language and holds its sheets. Once loaded they
/// never change, so a reference to a row is good for as long as the game runs.
class ConfigModel : public Object {
public:
    ConfigModel& init(GameConfigVO gameConfigVO, ChosenLanguage language);
    /// OnCsvLoaded follows; a damaged document is a FatalError that names it.
    ConfigModel& LoadCsvConfigFromAAS();

    /// The text of a document image: LZMA properties, the text's length, the stream. Throws when damaged.
    static std::string extract(std::string_view bytes);
    void SetCsvConfig(std::string_view json);

    const TXCsvCoef& GetCoef(std::string_view coefId) const;
    /// The first level stands in for one that has no row.
    const TXCsvLevel& getLevelSafe(int level) const;
    /// The training tier of an employee whose best attribute is this.
    const TXCsvCoef& getRcscTrainEffect(int empMaxAttr) const;
    int randomHeadResId(bool isMale) const;
    int randomBodyResId(bool isMale) const;

    /// The name and colour of a grade of quality, which nothing shows yet. Star 1 to 4; any other is plain.
    static std::string GetStarString(int star);
    static Color GetStarColor(int star);
    /// Room for checks across the sheets once they are loaded; there are none.
    void AnalyConfig() const {}

    const GameConfigVO& gameConfig() const { return _gameConfig; }
    ChosenLanguage language() const { return _language; }
    const std::string& chosenConfigRef() const;

    /// Read-only: the dictionaries point into the lists, and only the loader may fill them.
    const TXCsvData& CsvConfig() const { return _csvConfig; }
    Signal<> OnCsvLoaded;

private:
    const TXCsvCoef& looksOf(bool isMale) const;

    TXCsvData _csvConfig;
    GameConfigVO _gameConfig;
    ChosenLanguage _language = ChosenLanguage::english;
};

/// The running game's sheets: `sheets().itemDic[id].name`.
const TXCsvData& sheets();

} // namespace lk
