/*
 * Works out a contract's length, money and type from its salary table, and updates the state of
 * its negotiation. The year counts read the main-roster column and take -1 as no year, so a salary
 * of 0 still counts as one. Remaining figures start at m_iCurrentYear, totals at slot 0: with five
 * years filled and current year 2, GetRemainingYears gives 3 and GetTotalYears 5.
 */
#include "core/people/CContract.h"

#include "core/people/CPerson.h"

#include <QCoreApplication>

CContract::CContract() : m_vSalaries(SalaryTable::kCapacity, -1), m_dDate(CPerson::Today()) {}

void CContract::SetYearSalary(int slot, int column, int value)
{
    SetSalaryValue(2 * slot + column, value);
}

void CContract::SetSalaryValue(int index, int value)
{
    // An index outside the table is ignored: slot 14 would be index 28, one past the end.
    if (index >= 0 && index < m_vSalaries.size())
        m_vSalaries[index] = value;
}

uint16_t CContract::GetRemainingYears() const
{
    uint16_t years = 0;
    for (int slot = m_iCurrentYear; slot < m_iSlotCount; ++slot)
        if (GetYearSalary(slot, 0) >= 0)
            ++years;
    return years;
}

bool CContract::HasRemainingYears() const
{
    for (int slot = m_iCurrentYear; slot < m_iSlotCount; ++slot)
        if (GetYearSalary(slot, 0) >= 0)
            return true;
    return false;
}

QString CContract::GetLengthText() const
{
    return QCoreApplication::translate("CContract", "%n year(s)", nullptr, GetRemainingYears());
}

uint16_t CContract::GetTotalYears() const
{
    uint16_t years = 0;
    for (int slot = 0; slot < 10 && slot < m_iSlotCount; ++slot)
        if (GetYearSalary(slot, 0) >= 0)
            ++years;
    return years;
}

qint64 CContract::GetTotalSalary() const
{
    // Summed in 64 bits: fourteen years at 200,000,000 make 2,800,000,000, more than an int holds.
    qint64 total = 0;
    for (int slot = 0; slot < m_iSlotCount; ++slot)
        if (GetYearSalary(slot, 0) > 0)
            total += GetYearSalary(slot, 0);
    return total;
}

int CContract::GetAverageSalary(bool minors) const
{
    const int years = GetRemainingYears();
    if (years == 0)
        return 0;
    qint64 sum = 0;
    for (int slot = m_iCurrentYear; slot < m_iSlotCount; ++slot)
    {
        const int salary = GetYearSalary(slot, minors ? 1 : 0);
        if (salary >= 0)
            sum += salary;
    }
    // Either column is divided by the count of main-roster years, and the fraction is dropped: 900
    // and 1001 over two years give 950.
    return static_cast<int>(sum / years);
}

bool CContract::IsTwoWay() const
{
    for (int slot = 0; slot < m_iSlotCount; ++slot)
    {
        const int minors = GetYearSalary(slot, 1);
        // A minor-league salary of 0 or -1 does not make the contract two-way; 900 against 100
        // does.
        if (minors != GetYearSalary(slot, 0) && minors > 0)
            return true;
    }
    return false;
}

bool CContract::IsFrontLoaded() const
{
    const int n = GetRemainingYears();
    if (n < 2)
        return false;
    const int h = n / 2;
    qint64 early = 0;
    qint64 late = 0;
    for (int i = 1; i < h; ++i)
    {
        early += GetYearSalary(i, 0);
        late += GetYearSalary(n - 1 - i, 0);
    }
    return early > late * 1.05;
}

QString CContract::GetKindWord(int kind)
{
    switch (kind)
    {
    case KindStandard:
        return QCoreApplication::translate("CContract", "Standard");
    case KindEntryLevel:
        return QCoreApplication::translate("CContract", "Entry Level");
    case KindJunior:
        return QCoreApplication::translate("CContract", "Junior");
    case KindTryout:
        return QCoreApplication::translate("CContract", "Tryout");
    // KindUnassignedTryout ends up here too and gets an empty word.
    default:
        return QString();
    }
}

void CContract::SetJuniorContract(int team, int years)
{
    m_iStatus = StatusCurrent;
    m_iKind = KindJunior;
    m_iContractTeamId = team;
    m_dDate = CPerson::Today();
    m_iCurrentYear = 0;
    m_iTeamRole = 2;
    // Slots from years on keep their values, so the length comes out as years on a new entry,
    // whose table is all -1.
    for (int slot = 0; slot < years && slot < kYearSlots; ++slot)
    {
        SetYearSalary(slot, 0, 1000);
        SetYearSalary(slot, 1, 1000);
    }
}

void CContract::PushAnswer(int answer)
{
    // The last answer has to move back before it is overwritten.
    m_iPreviousAnswer = m_iLastAnswer;
    m_iLastAnswer = answer;
}

void CContract::LowerPatience(int severity)
{
    const int step = severity < 3 ? 1 : 2;
    // The subtraction is done in int and stopped at 0, so one round left less a step of 2 gives 0
    // and does not wrap round in the unsigned field.
    m_iRoundsLeft = static_cast<uint16_t>(std::max(0, m_iRoundsLeft - step));
}

void RenumberContracts(QVector<CContract>& contracts)
{
    for (int i = 0; i < contracts.size(); ++i)
        contracts[i].m_iNumber = i;
}
