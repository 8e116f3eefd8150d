// A staff member's job: the owner's side of a job negotiation and the season
// lines of coaches and managers (a manager taking over or leaving a club is in
// core/transactions/StaffJobs.cpp).
#include "core/people/CPersonnel.h"

#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnelSupport.h"

using namespace PersonnelSupport;

namespace
{
// The text must be marked under the context "CPersonnel", the one PersonnelText translates in, or
// no translation is found for it.
QString OfferText(const char* text, int salary, int years)
{
    return PersonnelText::tr(text).arg(Money(salary)).arg(years);
}

const char* const kDeal = QT_TRANSLATE_NOOP("CPersonnel", "Ok, let's make a deal!");
const char* const kOfferAgain = QT_TRANSLATE_NOOP(
    "CPersonnel", "Here is my offer again: A yearly salary of %1 and a contract length of %2 year(s).");
const char* const kCounterOffer =
    QT_TRANSLATE_NOOP("CPersonnel", "A yearly salary of %1 and a contract length of %2 year(s).");
} // namespace

// The owner (this) answers a manager's demand. The talk's state lives in both records: offer,
// rounds left and agreement here, the last demand in the manager. While the talk is open, repeat
// words the standing offer again without a draw or a lost round. A null manager still gets an
// answer, but his demand is neither compared nor remembered.
QString CPersonnel::GetJobNegotiationAnswer(CPersonnel* manager, int salary, uint16_t years, bool opening,
                                            bool repeat)
{
    LogIfNull(manager, "CPersonnel::GetJobNegotiationAnswer", "Manager");
    QString answer;

    // Asking for exactly the standing offer accepts it, and the flag stays set for later calls.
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
        // Asking for more than last time costs a round and leaves the offer as it was. The same
        // demand again, tested next, costs nothing.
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
            // Length comes first: in about 40 of 100 cases the owner moves one year towards the
            // demand, within 1 to 10 years. An offer of 2 years against a demand of 4 becomes 3 at
            // best, so yearsApart, measured after the move, stays true.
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
                // Money is added only if no year was conceded. The step is 3 to 7 percent: 500000
                // with step 5 gives 525000 before rounding.
                const int step = static_cast<int>(g_Random.NextReal() * 5 + 3);
                int offer = RoundMoneyUp(m_iOfferSalary + (m_iOfferSalary / 100) * step);
                // An offer below 100 gains nothing from the integer division; if rounding does not
                // lift it either, a fixed 10000 does.
                if (offer <= m_iOfferSalary)
                    offer = m_iOfferSalary + 10000;
                m_iOfferSalary = offer;
            }
            // Once the years match, the owner pays no more than was asked: against a demand of
            // 510000, an offer raised to 525000 drops to 510000 and the check below closes the
            // deal.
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
                // At least one of the two is apart here, as everything else was closed as a deal.
                // With both apart, no leading sentence is written.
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
                // A deal costs no round. The test for 0 at the top keeps this count from dropping
                // below it.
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
        // Stored whatever the answer was, for the comparison in the next call. An opening
        // overwrites the demand left from an earlier talk.
        manager->m_iLastDemandSalary = opening ? kNoDemand : salary;
        manager->m_iLastDemandYears = opening ? 9999 : years;
    }
    return answer;
}

// --- Season lines ---

CStaffSeasonLine* CPersonnel::FindSeasonLine(int league, int competition, int team, int kind,
                                             int season) const
{
    if (season == -1)
        season = CurrentSeason();
    // Searched from the back, so the line added last wins if several match.
    for (int i = m_lSeasonLines.size() - 1; i >= 0; --i)
    {
        CStaffSeasonLine* line = m_lSeasonLines.at(i);
        // One matching id is enough, because a line made by AddGameToSeasonLines holds a real id
        // for either its league or its competition, not for both.
        if (line->m_iSeason == season && (line->m_iLeague == league || line->m_iCompetition == competition) &&
            (team == -1 || line->m_iTeam == team) && line->m_iKind == kind)
            return line;
    }
    return nullptr;
}

// Numbers run on from the highest in use and gaps stay: 0 and 2 give 3, no line gives 0. The club
// is not asked for, so a second club in the same season gets the next number.
int CPersonnel::GetNextSeasonLineNumber(int league, int season, int kind) const
{
    int next = 0;
    for (const CStaffSeasonLine* line : m_lSeasonLines)
        if (line->m_iSeason == season && (league == -1 || line->m_iLeague == league) && line->m_iKind == kind)
            next = std::max(next, line->m_iNumber + 1);
    return next;
}

// The line is looked up by the current club, so after a change of club the next game starts a line
// of its own. Game types outside the switch are not counted.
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
        // Needs m_iLeague from above, and runs before the append so that the new line does not
        // count itself.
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

// The list receives pointers, newest line first, but the lines still belong to this staff member.
// Load can delete them, so the list must not be used after it.
void CPersonnel::CollectSeasonLines(QList<CStaffSeasonLine*>& list, int season, int league, int team,
                                    int kind, int competition) const
{
    list.clear();
    for (int i = m_lSeasonLines.size() - 1; i >= 0; --i)
    {
        CStaffSeasonLine* line = m_lSeasonLines.at(i);
        // The competition id counts for kind 5 alone; other kinds are chosen by league, or by -1
        // for all leagues.
        const bool leagueOk =
            league == -1 || line->m_iLeague == league || (kind == 5 && line->m_iCompetition == competition);
        // Here season 0 means every season, whereas FindSeasonLine takes -1 for the running one.
        if ((season == 0 || line->m_iSeason == season) && leagueOk && (team == -1 || line->m_iTeam == team) &&
            line->m_iKind == kind)
            list.append(line);
    }
}
