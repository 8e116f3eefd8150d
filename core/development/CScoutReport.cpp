// The scout report record: where a team's report on a player is found or made,
// the quick update from the team's regional scouting, and its last-updated line.

#include "core/people/CScoutReport.h"

#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/league/Rounding.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"

#include <QCoreApplication>

namespace CScoutReportFileLocal
{
// The batch open now, innermost first; null when none is.
CScoutReport::Batch* g_pOpenBatch = nullptr;
} // namespace CScoutReportFileLocal

// Batches nest as a stack through m_pOuter, so they must be destroyed in the reverse order of
// their creation. While one is open, ComparisonList reuses the teammates and abilities it stored
// for a team and position group, so a rating changed meanwhile does not show there.
CScoutReport::Batch::Batch() : m_pOuter(CScoutReportFileLocal::g_pOpenBatch)
{
    CScoutReportFileLocal::g_pOpenBatch = this;
}

CScoutReport::Batch::~Batch()
{
    CScoutReportFileLocal::g_pOpenBatch = m_pOuter;
}

CScoutReport::Batch* CScoutReport::Batch::Current()
{
    return CScoutReportFileLocal::g_pOpenBatch;
}

// A new report carries just its team and list position; m_iPlayerId stays -1 until SetSeenValues
// or Generate fills it.
CScoutReport* CScoutReport::FindOrCreate(CPlayer& player, const CTeam& team, bool* created)
{
    CScoutReport* found = nullptr;
    for (CScoutReport* report : player.m_lScoutReports)
        if (report->m_iTeamId == team.m_iId)
            found = report;
    if (created)
        *created = found == nullptr;
    if (found)
        return found;
    auto* report = new CScoutReport();
    report->m_iTeamId = team.m_iId;
    player.m_lScoutReports.append(report);
    // Taken after the append, so the first report gets 0.
    report->m_iReportIndex = player.m_lScoutReports.size() - 1;
    return report;
}

double CScoutReport::LeagueTerm(const CPlayer& player, const CLeague* league)
{
    return player.GetLeagueStrength(league) / 25 * 0.4;
}

// Rounds to the nearest half: 6.3 doubles to 12.6, rounds to 13 and gives 6.5. Halves are exact in
// binary, which lets the comparison scan test for equality and for gaps of 0.5 or 1 with ==.
double CScoutReport::HalfValue(double value)
{
    return RoundHalfUp(2 * value) / 2.0;
}

// Unlike Generate, this draws no random step and leaves the level, the stored errors and the texts
// alone. With a scouting error of 10 and ability scouting of 20, the ability error is 5 - 1 = 4
// percent, so ability 6 is seen as 6.24 plus the league term.
void CScoutReport::SetSeenValues(const CPlayer& player, const CTeam& team, double abilityScouting,
                                 double potentialScouting)
{
    m_iTeamId = team.m_iId;
    m_iPlayerId = player.m_iId;
    const CLeague* scouting = DATABASE::GetLeague(team.m_iLeagueId);
    const CTeam* club = DATABASE::GetTeam(player.m_iTeamId);
    const CLeague* own = club ? DATABASE::GetLeague(club->m_iLeagueId) : nullptr;
    const double term = LeagueTerm(player, scouting);
    // The null test keeps two missing leagues from counting as the same one.
    m_bComplete = abilityScouting > 25 || (scouting && own == scouting);

    // Better scouting moves the error toward zero, whichever side it lies on.
    const double e = player.m_iScoutingError / 2.0;
    const double abilityError = e - e / 100 * abilityScouting;
    const double ability = player.m_dAbility;
    m_dSeenAbility = term + ability + ability / 100 * abilityError;

    const double h = player.m_iScoutingError;
    const double potentialError = h - h / 100 * potentialScouting;
    const double potential = player.m_dPotential;
    m_dSeenPotential = term + potential + potential / 100 * potentialError;
    // Potential never shows below ability, and an aging rating of 15 makes the two equal from age
    // 30.
    if (m_dSeenAbility > m_dSeenPotential || player.GetAge() >= player.GetAttribute(CPlayer::AttrAging) + 15)
        m_dSeenPotential = m_dSeenAbility;
    m_dateUpdated = CPerson::Today();
}

QString CScoutReport::GetLastUpdatedText() const
{
    const QString date = HelperOrDefault().GetDateTextLong(m_dateUpdated);
    // Both values go into one arg call, so a percent sign in a name is not taken for a
    // placeholder.
    if (const CPersonnel* scout = DATABASE::GetPersonnel(m_iScoutId))
        return QCoreApplication::translate("CScoutReport", "This report was last updated on %1 by %2")
            .arg(date, scout->GetFullName());
    return QCoreApplication::translate("CScoutReport", "This report was last updated on %1").arg(date);
}

QByteArray CScoutReport::AskText(int category, const CPlayer* player, const CTeam* team,
                                 const CLeague* league)
{
    if (!g_pTextEngine)
        return QByteArray();
    using namespace TextKind;
    return g_pTextEngine
        ->GetText(category, player, Player, team, Team, league, League, {}, None, {}, None, -1)
        .toUtf8();
}

// The second player may be null, as when no teammate equals the scouted one.
QByteArray CScoutReport::AskText(int category, const CPlayer* player, const CPlayer* other, const CTeam* team,
                                 const CLeague* league)
{
    if (!g_pTextEngine)
        return QByteArray();
    using namespace TextKind;
    return g_pTextEngine
        ->GetText(category, player, Player, other, Player, team, Team, league, League, {}, None, -1)
        .toUtf8();
}
