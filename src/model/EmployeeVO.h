#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lk {

class Columns;
struct TXCsvRencai;

/// A member of staff, or a candidate in the staff market. The attributes and the loyalty include the
/// bonuses of the equipment worn.
struct EmployeeVO {
    int id = 0;
    /// The assigned job (ETYPE_...), which takes effect at the next day start.
    int type = 0;
    /// The job worked today; 0 until the first day of work.
    int typeToday = 0;
    int head = 0;
    int body = 0;
    std::string name = "还没起名";
    /// Daily wage.
    int xinzi = 0;
    /// Agility.
    int minjie = 0;
    /// Arithmetic.
    int jisuan = 0;
    /// Cooking skill.
    int chuyi = 0;
    /// Charm.
    int meili = 0;
    /// Loyalty.
    int xiangxinli = 0;
    /// What the wage did to the loyalty today: +1, 0 or -1.
    int xiangxinliPlusByTiaoXin = 0;
    bool isFired = false;
    bool isQuiting = false;
    /// Hired to start tomorrow, and not working yet.
    bool isHired = false;
    int csvId = 0;
    /// The equipment worn; 0 for none.
    int equipCsvId = 0;

    /// A candidate who asks for the expected wage. Nothing is stored.
    static std::shared_ptr<EmployeeVO> create(const TXCsvRencai& csvRencai);
    void initWithCsvVO(const TXCsvRencai& csvRencai);

    /// Caps the loyalty, and decides from it whether the employee is quitting.
    void setXiangxinli(int value);

    [[nodiscard]] std::string getJobString() const { return jobTypeToString(type); }
    [[nodiscard]] std::string getJobTodayString() const { return jobTypeToString(typeToday); }
    static std::string jobTypeToString(int type);

    /// For the log.
    [[nodiscard]] std::string toString() const;

    static constexpr const char* kTable = "EmployeeVO";
    void columns(Columns& c);
};

using EmployeeList = std::vector<std::shared_ptr<EmployeeVO>>;

} // namespace lk
