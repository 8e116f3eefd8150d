// What the standings screen, the news and the sim page show of a competition:
// the series of a knockout round in bracket order, the group table and its
// headers, and the clubs of the start round.
#include "core/tournament/CTournament.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"

#include <QCoreApplication>
#include <algorithm>

QVector<int> CTournament::GetBracketSlots(uint16_t round) const
{
    QVector<int> out;
    const QVector<int>* entries = RoundSlots(round);
    if (!entries)
        return out;
    // The bracket lists the schedule's series from the top: by their first slot.
    QVector<QPair<int, int>> pairs = GetRoundPairs(round);
    std::sort(pairs.begin(), pairs.end());
    for (const auto& [first, second] : pairs)
        for (int slot : {first, second})
            out << SlotValue(*entries, slot, 0) << SlotValue(*entries, slot, 1);
    return out;
}

int CTournament::GetPairing(int row, int side) const
{
    if (row < 0 || (side != 0 && side != 1))
        return -1;
    // Rows run from the final outwards: one for the final, two for the
    // semifinals, four for the quarterfinals, eight for the round of sixteen.
    for (uint16_t round = RoundFinal; round <= RoundOfSixteen; ++round)
    {
        const int rows = 1 << round;
        if (row < rows)
            return GetBracketSlots(round).value(4 * row + 2 * side, -1);
        row -= rows;
    }
    return -1;
}

void CTournament::GetSortedStandings(QList<CTeam*>& out) const
{
    out.clear();
    for (int id : m_lParticipants)
    {
        CTeam* team = DATABASE::GetTeam(id);
        if (!team)
            continue;
        // Records of every season of this competition count.
        team->SumStandingRecords(m_iId, 0);
        out.append(team);
    }
    std::stable_sort(out.begin(), out.end(), CompareTeamCompetitionStandings);
}

QStringList CTournament::GetGroupTableHeaders(int rulesId) const
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CTournament", text); };
    // Without a rules record the table shows no column for results that may not exist.
    const CRules* rules = DATABASE::GetRules(rulesId);
    // The competition's own name heads its column as the editor gave it.
    QStringList headers{tr("Pos"), tr(" "), m_sName, tr("Games"), tr("Wins"), tr("Losses")};
    if (rules && rules->GetPointsLossOvertime() >= 0)
        headers << tr("Loss OT");
    if (rules && rules->GetPointsLossPenalties() >= 0)
        headers << tr("Loss PS");
    headers << tr("Points") << tr("Goals F") << tr("Goals A") << tr("Diff") << tr("Home") << tr("Away")
            << tr("S/O") << tr("Streak");
    return headers;
}

QList<CTeam*> CTournament::GetStartRoundTeams() const
{
    QList<CTeam*> teams;
    if (m_iKind == KindRelegation)
    {
        for (int id : m_lParticipants)
            teams.append(DATABASE::GetTeam(id));
        return teams;
    }
    const QVector<int>* entries = RoundSlots(m_iStartRound);
    if (!entries)
        return teams;
    for (int s = 0; s < GetRoundSize(m_iStartRound); ++s)
        teams.append(DATABASE::GetTeam(SlotValue(*entries, s, 0)));
    return teams;
}
