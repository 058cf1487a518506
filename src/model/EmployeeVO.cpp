/*
 * Fills a staff record from a row of the staff sheet and keeps its loyalty and quitting flag in
 * step. A new record takes its attributes from the sheet and its wage from GameRuleModel, so
 * GameFacade::mRule must exist before a candidate is created. The columns() list ties the fields
 * to their names in the save.
 */
#include "model/EmployeeVO.h"

#include "engine/services/Database.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/SheetRows.h"
#include "foundation/config/TXLanguageService.h"
#include "model/GameRuleModel.h"

#include <fmt/core.h>

namespace lk {
namespace {

constexpr int kMaxXiangxinli = 200;

} // namespace

std::shared_ptr<EmployeeVO> EmployeeVO::create(const TXCsvRencai& csvRencai) {
    auto vo = std::make_shared<EmployeeVO>();
    vo->initWithCsvVO(csvRencai);
    return vo;
}

// Leaves id, typeToday, the worn equipment and the three flags as they were, so it suits a fresh
// object.
void EmployeeVO::initWithCsvVO(const TXCsvRencai& csvRencai) {
    csvId = csvRencai.id;
    name = csvRencai.name;
    head = csvRencai.head;
    body = csvRencai.body;
    type = csvRencai.type;
    minjie = csvRencai.minjie;
    jisuan = csvRencai.jisuan;
    chuyi = csvRencai.chuyi;
    meili = csvRencai.meili;
    xiangxinli = Defines::EMPLOYEE_HIRED_XIANGXINLI;
    // Comes after the attributes, because the wage is worked out from them. The arguments are all
    // ints in the order minjie, chuyi, meili, jisuan, so a swap would compile unnoticed.
    xinzi = GameFacade::mRule->calcQiWangXinZi(minjie, chuyi, meili, jisuan);
}

// The flag is worked out anew on each call, so loyalty that climbs back clears it. Loyalty exactly
// at the quitting limit stays; 250 is stored as 200.
void EmployeeVO::setXiangxinli(int value) {
    xiangxinli = std::min(value, kMaxXiangxinli);
    isQuiting = xiangxinli < Defines::EMPLOYEE_QUIT_XIANGXINLI;
}

std::string EmployeeVO::jobTypeToString(int type) {
    switch (type) {
    case Defines::ETYPE_XiaoEr: return localized("服务员");
    case Defines::ETYPE_ZhangGui: return localized("收银员");
    case Defines::ETYPE_ChuShi: return localized("厨师");
    case Defines::ETYPE_YingBin: return localized("迎宾");
    default: return localized("未知职业");
    }
}

std::string EmployeeVO::toString() const {
    return fmt::format("EmployeeVOid {},name {},minjie {},xinzi {},jisuan {},chuyi {},meili {},xiangxinli {}{}", id,
                       name, minjie, xinzi, jisuan, chuyi, meili, xiangxinli, isFired ? "开除了" : "在职");
}

// A field that is not listed here is not saved.
void EmployeeVO::columns(Columns& c) {
    c("id", id)("type", type)("typeToday", typeToday)("head", head)("body", body)("name", name)("xinzi", xinzi);
    c("minjie", minjie)("jisuan", jisuan)("chuyi", chuyi)("meili", meili);
    c("xiangxinli", xiangxinli)("xiangxinliPlusByTiaoXin", xiangxinliPlusByTiaoXin);
    c("isFired", isFired)("isQuiting", isQuiting)("isHired", isHired)("csvId", csvId)("equipCsvId", equipCsvId);
}

} // namespace lk
