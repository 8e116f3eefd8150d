// A staff member's job: the owner's side of a job negotiation, taking over and
// leaving a team, and the season lines of coaches and managers.
#include "core/people/CPersonnel.h"

#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/news/BoardNews.h"
#include "core/news/StaffNews.h"
#include "core/people/CPersonnelHooks.h"
#include "core/people/CPersonnelSupport.h"
#include "core/team/CTeam.h"

using namespace PersonnelSupport;

namespace
{
QString OfferText(const char* text, int salary, int years)
{
    return PersonnelText::tr(text).arg(Money(salary)).arg(years);
}

const char* const kDeal = QT_TRANSLATE_NOOP("CPersonnel", "Ok, let's make a deal!");
const char* const kOfferAgain = QT_TRANSLATE_NOOP(
    "CPersonnel", "Here is my offer again: A yearly salary of %1 and a contract length of %2 year(s).");
const char* const kCounterOffer =
    QT_TRANSLATE_NOOP("CPersonnel", "A yearly salary of %1 and a contract length of %2 year(s).");

void ClearSlotsNaming(CTeam* team, int staffId)
{
    if (team->m_iGeneralManagerId == staffId)
        team->m_iGeneralManagerId = -1;
    if (team->m_iHeadCoachId == staffId)
        team->m_iHeadCoachId = -1;
}
} // namespace

QString CPersonnel::GetJobNegotiationAnswer(CPersonnel* manager, int salary, uint16_t years, bool opening,
                                            bool repeat)
{
    LogIfNull(manager, "CPersonnel::GetJobNegotiationAnswer", "Manager");
    QString answer;

    if (!opening && salary == m_iOfferSalary && years == m_iOfferYears)
        m_bDealAgreed = true;

    if (m_iNegotiationRounds == 0)
        answer = PersonnelText::tr("I'm not interested in further negotiations!");
    else if (m_bDealAgreed)
        answer = PersonnelText::tr(kDeal);
    else if (opening)
    {
        answer = manager && manager->m_iTeamId == m_iTeamId
                     ? PersonnelText::tr(
                           "I think we should continue the successful work. Let's negotiate a new contract.")
                     : PersonnelText::tr("Thank you very much for your interest in the job.");
        answer +=
            QLatin1Char('\n') +
            OfferText(QT_TRANSLATE_NOOP("CPersonnel",
                                        "I can offer a yearly salary of: %1 and a contract length of %2 "
                                        "year(s)."),
                      m_iOfferSalary, m_iOfferYears);
    }
    else if (!repeat)
    {
        if (manager && manager->m_iLastDemandSalary < salary)
        {
            answer = PersonnelText::tr("Your last demand was smaller!") + QLatin1Char('\n') +
                     OfferText(kOfferAgain, m_iOfferSalary, m_iOfferYears);
            --m_iNegotiationRounds;
        }
        else if (manager && salary == manager->m_iLastDemandSalary && years == manager->m_iLastDemandYears)
            answer = OfferText(kOfferAgain, m_iOfferSalary, m_iOfferYears);
        else
        {
            bool raised = false, reduced = false, yearsApart = false;
            if (m_iOfferYears < years)
            {
                if (g_Random.NextReal() < 0.4 && m_iOfferYears < 10)
                {
                    ++m_iOfferYears;
                    raised = true;
                }
                yearsApart = m_iOfferYears != years;
            }
            else if (m_iOfferYears > years)
            {
                if (g_Random.NextReal() < 0.4 && m_iOfferYears > 1)
                {
                    --m_iOfferYears;
                    reduced = true;
                }
                yearsApart = m_iOfferYears != years;
            }
            if (!raised && !reduced)
            {
                const int step = static_cast<int>(g_Random.NextReal() * 5 + 3);
                int offer = RoundMoneyUp(m_iOfferSalary + (m_iOfferSalary / 100) * step);
                if (offer <= m_iOfferSalary)
                    offer = m_iOfferSalary + 10000;
                m_iOfferSalary = offer;
            }
            if (salary < m_iOfferSalary && !yearsApart)
                m_iOfferSalary = salary;
            const bool salaryApart = m_iOfferSalary < salary;

            if (salary == m_iOfferSalary && years == m_iOfferYears)
            {
                answer = PersonnelText::tr(kDeal);
                m_bDealAgreed = true;
            }
            else
            {
                if (salaryApart && !yearsApart)
                    answer = PersonnelText::tr("Your salary demand is too high.<br>");
                else if (!salaryApart && yearsApart)
                    answer = years < m_iOfferYears
                                 ? PersonnelText::tr("The salary is ok, but I want a longer contract.<br>")
                                 : PersonnelText::tr(
                                       "The salary is ok, I prefer a shorter contract duration.<br>");
                if (reduced)
                    answer += PersonnelText::tr("<br>Ok, I will reduce the contract duration. ");
                else if (raised)
                    answer += PersonnelText::tr("<br>Ok, I will raise the contract duration. ");
                else if (years == m_iOfferYears)
                    answer += PersonnelText::tr("<br>Ok, I will add some money. ");
                else
                    answer += PersonnelText::tr(
                        "<br>Ok, I will add some money but I insist on the contract length. ");
                answer += PersonnelText::tr("Here is my counter offer:") + QStringLiteral("<br>") +
                          OfferText(kCounterOffer, m_iOfferSalary, m_iOfferYears);
                --m_iNegotiationRounds;
            }
        }
    }
    else if (salary == m_iOfferSalary && years == m_iOfferYears)
    {
        answer = PersonnelText::tr(kDeal);
        m_bDealAgreed = true;
    }
    else
        answer = PersonnelText::tr("Here is my counter offer:") + QLatin1Char('\n') +
                 OfferText(kCounterOffer, m_iOfferSalary, m_iOfferYears);

    if (manager)
    {
        manager->m_iLastDemandSalary = opening ? kNoDemand : salary;
        manager->m_iLastDemandYears = opening ? 9999 : years;
    }
    return answer;
}

void CPersonnel::TakeOverTeam(CTeam* team)
{
    if (!team)
        return;
    CLeague* league = team->GetLeague();
    SetTeamId(team->m_iId);
    team->m_iGeneralManagerId = m_iId;
    team->m_iHeadCoachId = m_iId;
    m_iSalary = GetSalaryDemand(league);
    m_iContractYears = static_cast<uint16_t>(2 + static_cast<int>(g_Random.NextReal() * 2));
    const QDate today = Today();
    AddHistoryEntry(team->m_iId, m_iSalary, today.year(), today.month(), today.day());
    team->m_bHumanManaged = true;
    PostNewJobNews(team, this, league);
    if (PersonnelHooks().countRosterPlayers(team) > 0)
        PostLeagueRulesNews(team, this, league);
}

void CPersonnel::TakeOverRunningTeam(CTeam* team)
{
    if (!team)
        return;
    CPersonnel* owner = DATABASE::GetPersonnel(team->GetOwnerIndex());
    // The club's manager and its head coach both make way for him.
    CPersonnel* leaving[2] = {DATABASE::GetPersonnel(team->GetManagerIndex()),
                              DATABASE::GetPersonnel(team->m_iHeadCoachId)};
    if (leaving[1] == leaving[0])
        leaving[1] = nullptr;
    for (CPersonnel* staff : leaving)
    {
        if (!staff || staff == this)
            continue;
        staff->SetTeamId(-1);
        ClearSlotsNaming(team, staff->m_iId);
        staff->m_iSalary = 0;
        staff->m_iContractYears = 0;
        if (CStaffSeasonLine* line = staff->FindSeasonLine(team->m_iLeagueId, -1, team->m_iId, 1, -1))
            line->m_bFlag1 = true;
        staff->CloseHistoryEntry();
    }

    // His career entry with the club he leaves ends today, also when he takes
    // over his own club anew: the new entry below starts the new contract.
    CTeam* old = DATABASE::GetTeam(m_iTeamId);
    if (old)
        CloseHistoryEntry();
    if (old && old != team)
    {
        ClearSlotsNaming(old, m_iId);
        SetTeamId(-1);
        CTeam::KiHireGeneralManagerChain(old, true);
        old->m_bHumanManaged = false;
        // He coached the club as well: its bench needs a man of its own.
        if (!DATABASE::GetPersonnel(old->m_iHeadCoachId))
            CTeam::KiHireHeadCoachChain(old);
    }

    SetTeamId(team->m_iId);
    team->m_iGeneralManagerId = m_iId;
    team->m_iHeadCoachId = m_iId;
    if (owner)
        owner->m_iConfidence = 70;
    team->m_bPendingManager = false;
    team->KiAssignScouts();
    m_iSalary = 100000;
    m_iContractYears = 5;
    const QDate today = Today();
    AddHistoryEntry(team->m_iId, m_iSalary, today.year(), today.month(), today.day());

    if (owner)
    {
        owner->m_iOfferSalary = 0;
        owner->m_iOfferYears = 0;
        owner->m_iNegotiationRounds = 0;
        owner->m_bDealAgreed = false;
    }
    m_iLastDemandSalary = 0;
    m_iLastDemandYears = 0;

    CLeague* league = team->GetLeague();
    PostNewJobNews(team, this, league);
    PostLeagueRulesNews(team, this, league);
    if (team->GetStaffBudgetLeft() < 0)
        team->m_iStaffBudget += team->m_iOtherStaffExpenses + 50000;
    team->m_bHumanManaged = true;
}

int CPersonnel::LeaveTeam()
{
    CTeam* team = DATABASE::GetTeam(m_iTeamId);
    if (!team)
        return 0;
    CPersonnelHooks& hooks = PersonnelHooks();
    PostManagerLeftNews(team, this);
    m_iSalary = 0;
    m_iContractYears = 0;
    SetTeamId(-1);
    ClearSlotsNaming(team, m_iId);
    team->m_bHumanManaged = false;
    team->RemoveScoutReports();
    CloseHistoryEntry();
    CTeam::KiHireGeneralManagerChain(team, true);
    // The new general manager's hiring may already have brought a head coach.
    if (m_iRole == RoleManagerCoach && team->m_iHeadCoachId < 0)
        CTeam::KiHireHeadCoachChain(team);
    if (m_iReputation > 35)
        m_iReputation -= 20;

    const CLeague* league = team->GetLeague();
    if (!league)
        return 0;
    if (league->GetSeasonPhase() == 2)
        return 2;
    hooks.checkRoster(team);
    return team->AutoLineup();
}

// --- Season lines ---

CStaffSeasonLine* CPersonnel::FindSeasonLine(int league, int competition, int team, int kind,
                                             int season) const
{
    if (season == -1)
        season = CurrentSeason();
    for (int i = m_lSeasonLines.size() - 1; i >= 0; --i)
    {
        CStaffSeasonLine* line = m_lSeasonLines.at(i);
        if (line->m_iSeason == season && (line->m_iLeague == league || line->m_iCompetition == competition) &&
            (team == -1 || line->m_iTeam == team) && line->m_iKind == kind)
            return line;
    }
    return nullptr;
}

int CPersonnel::GetNextSeasonLineNumber(int league, int season, int kind) const
{
    if (league == -1)
        if (const CTeam* team = DATABASE::GetTeam(m_iTeamId))
            league = team->m_iLeagueId;
    int next = 0;
    for (const CStaffSeasonLine* line : m_lSeasonLines)
        if (line->m_iSeason == season && (league == -1 || line->m_iLeague == league) && line->m_iKind == kind)
            next = std::max(next, line->m_iNumber + 1);
    return next;
}

void CPersonnel::AddGameToSeasonLines(const CStaffSeasonLine& gameLine, const CGame& game)
{
    int kind = 0;
    switch (game.m_iType)
    {
    case 0:
        kind = 1;
        break;
    case 3:
        kind = 5;
        break;
    case 5:
        kind = 8;
        break;
    default:
        return;
    }
    const int season = CurrentSeason();
    CStaffSeasonLine* line = FindSeasonLine(game.m_iLeagueId, game.m_iCompetitionId, m_iTeamId, kind, season);
    if (!line)
    {
        line = new CStaffSeasonLine();
        line->m_iSeason = static_cast<uint16_t>(season);
        line->m_iTeam = static_cast<uint16_t>(m_iTeamId);
        line->m_iKind = static_cast<uint16_t>(kind);
        line->m_iLeague = kind == 1 ? game.m_iLeagueId : CStaffSeasonLine::kNoLeague;
        line->m_iCompetition = kind == 1 ? -1 : game.m_iCompetitionId;
        line->m_iNumber = static_cast<uint16_t>(GetNextSeasonLineNumber(line->m_iLeague, season, kind));
        m_lSeasonLines.append(line);
    }
    // The game's line only carries counts: the season line keeps its own
    // identity, or a competition line would turn into a league line after its
    // first game and never be found again.
    const CStaffSeasonLine identity = *line;
    line->Accumulate(gameLine);
    line->m_iSeason = identity.m_iSeason;
    line->m_iTeam = identity.m_iTeam;
    line->m_iLeague = identity.m_iLeague;
    line->m_iKind = identity.m_iKind;
    line->m_iNumber = identity.m_iNumber;
    line->m_iCompetition = identity.m_iCompetition;
}

void CPersonnel::CollectSeasonLines(QList<CStaffSeasonLine*>& list, int season, int league, int team,
                                    int kind, int competition) const
{
    list.clear();
    for (int i = m_lSeasonLines.size() - 1; i >= 0; --i)
    {
        CStaffSeasonLine* line = m_lSeasonLines.at(i);
        const bool leagueOk =
            league == -1 || line->m_iLeague == league || (kind == 5 && line->m_iCompetition == competition);
        if ((season == 0 || line->m_iSeason == season) && leagueOk && (team == -1 || line->m_iTeam == team) &&
            line->m_iKind == kind)
            list.append(line);
    }
}
