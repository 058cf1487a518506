/*
 * Loads the game's sheets and answers lookups in them. After init() has set the file references
 * and the language, loading picks the file for that language, unpacks it, parses it into lists and
 * dictionaries, refuses empty lists and then signals OnCsvLoaded. The getters read those
 * dictionaries, so they are of use only after that signal. Some fall back to another row when a
 * key is missing.
 */
#include "foundation/config/ConfigModel.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/Assets.h"
#include "foundation/GameFacade.h"
#include "foundation/config/LzmaImage.h"
#include "foundation/time/TXTrace.h"

namespace lk {
namespace {

constexpr int kTrainTiers = 9;

// Turns each backslash followed by n into a real line break. The search resumes at the replaced
// spot, which is now a line break and cannot match again.
void unescapeLineBreaks(std::string& text) {
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
}

} // namespace

ConfigModel& ConfigModel::init(GameConfigVO gameConfigVO, ChosenLanguage language) {
    _gameConfig = std::move(gameConfigVO);
    _language = language;
    return *this;
}

namespace {

/// The game draws from every sheet, and falls back to the first level row, so none may be empty.
void refuseEmptyLists(const TXCsvData& data) {
    TXCsvData::forEachSheet(data, [](const std::string& name, const auto& list, const auto&, auto) {
        if (list.empty())
            throw std::runtime_error("its list " + name + " is empty");
    });
}

} // namespace

const std::string& ConfigModel::chosenConfigRef() const {
    switch (_language) {
    case ChosenLanguage::chinese: return _gameConfig.jsonBinRef;
    case ChosenLanguage::japanese: return _gameConfig.jsonBinJaRef;
    // Korean lands here too, and so reads the English sheets.
    default: return _gameConfig.jsonBinEnRef;
    }
}

ConfigModel& ConfigModel::LoadCsvConfigFromAAS() {
    TXTrace::traceFormat("ConfigModel/LoadCsvConfigFromAAS {0}", chosenConfigRef());
    engine().assets().loadBytes(this, chosenConfigRef(), [this](std::string_view bytes) {
        SetCsvConfig(extract(bytes));
        // An empty list throws before the dispatch, so listeners are not told of sheets that
        // cannot be used.
        refuseEmptyLists(_csvConfig);
        OnCsvLoaded.dispatch();
    });
    return *this;
}

std::string ConfigModel::extract(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark is not part of the JSON, so it is cut off before parsing.
    std::string text = decodeLzmaImage(bytes);
    if (text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    return text;
}

void ConfigModel::SetCsvConfig(std::string_view json) {
    _csvConfig = TXCsvData::CreateFromJSON(json);
    _csvConfig.MakeDic();
    for (TXCsvUilanguage& row : _csvConfig.uilanguageList)
        unescapeLineBreaks(row.lang);
}

const TXCsvCoef& ConfigModel::GetCoef(std::string_view coefId) const {
    // A missing id is only logged; the lookup below still runs and decides what the caller gets.
    if (!_csvConfig.coefDic.contains(coefId))
        logWarning("ConfigService/配置缺少coef:" + std::string(coefId));
    return _csvConfig.coefDic[coefId];
}

// A level without a row, be it too low or too high, gets the first row.
const TXCsvLevel& ConfigModel::getLevelSafe(int level) const {
    if (!_csvConfig.levelDic.contains(level) && !_csvConfig.levelList.empty())
        return _csvConfig.levelList.front();
    return _csvConfig.levelDic[level];
}

// Each tier's param1 is its highest attribute, inclusive, and the first tier that fits wins, so
// the bounds must rise with the tier. With bounds of 50 and 80, 50 gets tier 0 and 51 gets tier 1.
// Above all nine tiers the Else row applies.
const TXCsvCoef& ConfigModel::getRcscTrainEffect(int empMaxAttr) const {
    for (int tier = 0; tier < kTrainTiers; ++tier) {
        const TXCsvCoef& effect = _csvConfig.coefDic["rcscTrainEffect" + std::to_string(tier)];
        if (effect.param1 >= empMaxAttr)
            return effect;
    }
    return _csvConfig.coefDic["rcscTrainEffectElse"];
}

int ConfigModel::randomHeadResId(bool isMale) const {
    const TXCsvCoef& looks = looksOf(isMale);
    return engine().random().range(looks.param1, looks.param2 + 1);
}

int ConfigModel::randomBodyResId(bool isMale) const {
    const TXCsvCoef& looks = looksOf(isMale);
    return engine().random().range(looks.param3, looks.param4 + 1);
}

// One row per sex holds both ranges: param1 and param2 bound the heads, param3 and param4 the
// bodies.
const TXCsvCoef& ConfigModel::looksOf(bool isMale) const {
    return _csvConfig.coefDic[isMale ? "npcMRange" : "npcFRange"];
}

std::string ConfigModel::GetStarString(int star) {
    switch (star) {
    case 1: return "优秀";
    case 2: return "精良";
    case 3: return "史诗";
    case 4: return "传说";
    default: return "普通";
    }
}

// Covers the same stars as GetStarString; any number outside 1 to 4 is white, as it is the plain
// grade there.
Color ConfigModel::GetStarColor(int star) {
    switch (star) {
    case 1: return {0, 1, 0, 1};
    case 2: return {0, 0, 1, 1};
    case 3: return {1, 0, 1, 1};
    case 4: return {1, 0.92156863F, 0.015686275F, 1};
    default: return {1, 1, 1, 1};
    }
}

// Needs a living Foundation: the slot is null before and after it, and is not checked here.
const TXCsvData& sheets() {
    return GameFacade::mConfig->CsvConfig();
}

} // namespace lk
