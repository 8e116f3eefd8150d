/*
 * Prepares, prices, checks and carries out one move on a club's staff. Move::Of gathers the
 * records, TermsOf prices them, Check compares a hire with the staff budget, and Execute changes
 * the club and the people. Execute does not call Check, so the caller has to ask first. The salary
 * is handed from TermsOf to Execute because a second call could draw another demand.
 */
#include "core/transactions/StaffMoves.h"

#include "core/database/DATABASE.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"

#include <QCoreApplication>

namespace StaffMovesLocal
{
// The club lets a staff member go and owes him a quarter of his salary.
void Release(CTeam& club, CPersonnel& staff)
{
    // Booked first, while the record still holds his salary and club; the last two lines wipe
    // both.
    club.AddStaffExpense(staff.m_iId);
    if (club.m_iHeadCoachId == staff.m_iId)
        club.m_iHeadCoachId = -1;
    staff.SetSalary(0);
    staff.SetTeamId(-1);
}

void Hire(CTeam& club, CPersonnel& staff, int salary)
{
    staff.SetTeamId(club.GetId());
    staff.SetSalary(salary);
}
} // namespace StaffMovesLocal

using namespace StaffMovesLocal;

namespace StaffMoves
{
Move Move::Of(Kind kind, CPersonnel* manager, int staffId)
{
    Move m;
    m.kind = kind;
    m.manager = manager;
    // A manager without a club leaves club, league and head coach null, and the later steps test
    // for that.
    if (manager && manager->m_iTeamId >= 0)
        m.club = DATABASE::GetTeam(manager->m_iTeamId);
    if (m.club)
    {
        m.league = DATABASE::GetLeague(m.club->GetLeagueId());
        m.headCoach = DATABASE::GetPersonnel(m.club->m_iHeadCoachId);
    }
    m.staff = DATABASE::GetPersonnel(staffId);
    return m;
}

bool Move::IsHire() const
{
    return kind == Kind::HireHeadCoach || kind == Kind::HireScout || kind == Kind::HireAssistant;
}

bool Move::ManagerCoaches() const
{
    return manager && manager->m_iRole == CPersonnel::RoleManagerCoach;
}

Terms TermsOf(const Move& m)
{
    Terms terms;
    if (!m.club || !m.staff)
        return terms;
    if (!m.IsHire())
    {
        terms.compensation = m.club->GetStaffCompensationValue(m.staff->m_iId);
        return terms;
    }
    terms.salary = m.staff->GetSalaryDemand(m.league);
    // When the manager coaches the club himself, nobody is released, so no compensation is added.
    if (m.kind == Kind::HireHeadCoach && !m.ManagerCoaches() && m.headCoach)
    {
        terms.replaced = m.headCoach;
        terms.compensation = m.club->GetStaffCompensationValue(m.headCoach->m_iId);
    }
    return terms;
}

QString Check(const Move& m, const Terms& terms)
{
    if (!m.club || !m.staff || !m.IsHire())
        return QString();
    // The head coach's place frees his salary for the one who takes it.
    const int freed = m.kind == Kind::HireHeadCoach && m.headCoach ? m.headCoach->GetSalary() : 0;
    // With 100,000 left, a salary of 90,000, compensation of 20,000 and 30,000 freed, the hire
    // needs 80,000 and passes. An exact match passes too.
    if (m.club->GetStaffBudgetLeft() < terms.salary + terms.compensation - freed)
        return QCoreApplication::translate("QuestionDialog", "Not enough money!");
    return QString();
}

bool Execute(const Move& m, int salary)
{
    if (!m.club || !m.staff)
        return false;
    CTeam& club = *m.club;
    CPersonnel& staff = *m.staff;
    switch (m.kind)
    {
    case Kind::HireHeadCoach:
        if (!m.ManagerCoaches())
        {
            // A coach hired again by his own club must not be released first, or he would be owed
            // compensation.
            if (m.headCoach && m.headCoach != m.staff)
                Release(club, *m.headCoach);
        }
        else
            m.manager->m_iRole = CPersonnel::RoleGeneralManager;
        Hire(club, staff, salary);
        staff.m_iRole = CPersonnel::RoleHeadCoach;
        club.m_iHeadCoachId = staff.m_iId;
        break;
    case Kind::HireScout:
    case Kind::HireAssistant:
        Hire(club, staff, salary);
        break;
    case Kind::ReleaseHeadCoach:
    case Kind::ReleaseScout:
    case Kind::ReleaseAssistant:
        Release(club, staff);
        // Without a head coach the manager coaches the club himself.
        if (m.kind == Kind::ReleaseHeadCoach && m.manager &&
            m.manager->m_iRole == CPersonnel::RoleGeneralManager)
        {
            m.manager->m_iRole = CPersonnel::RoleManagerCoach;
            // Release has emptied the slot only if it named the released man; a slot naming
            // someone else is kept.
            if (club.m_iHeadCoachId < 0)
                club.m_iHeadCoachId = m.manager->m_iId;
        }
        break;
    }
    return true;
}
} // namespace StaffMoves
