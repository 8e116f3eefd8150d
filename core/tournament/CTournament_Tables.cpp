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

namespace
{
// The group table's headings, translated under the competition's name.
struct TournamentTableTexts
{
    Q_DECLARE_TR_FUNCTIONS(CTournament)
};
} // namespace

QStringList CTournament::GetGroupTableHeaders(int rulesId) const
{
    // Without a rules record the table shows no column for results that may not exist.
    const CRules* rules = DATABASE::GetRules(rulesId);
    // The competition's own name heads its column as the editor gave it.
    QStringList headers{TournamentTableTexts::tr("Pos"),
                        TournamentTableTexts::tr(" "),
                        m_sName,
                        TournamentTableTexts::tr("Games"),
                        TournamentTableTexts::tr("Wins"),
                        TournamentTableTexts::tr("Losses")};
    if (rules && rules->GetPointsLossOvertime() >= 0)
        headers << TournamentTableTexts::tr("Loss OT");
    if (rules && rules->GetPointsLossPenalties() >= 0)
        headers << TournamentTableTexts::tr("Loss PS");
    headers << TournamentTableTexts::tr("Points") << TournamentTableTexts::tr("Goals F")
            << TournamentTableTexts::tr("Goals A") << TournamentTableTexts::tr("Diff")
            << TournamentTableTexts::tr("Home") << TournamentTableTexts::tr("Away")
            << TournamentTableTexts::tr("S/O") << TournamentTableTexts::tr("Streak");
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

QList<int> CTournament::GetRoundTeams() const
{
    if (m_iKind == KindInterleague)
        return m_lParticipants;
    QList<int> teams;
    const QVector<int>* entries = RoundSlots(m_iCurrentRound);
    if (!entries)
        return teams;
    for (int s = 0; s < GetRoundSize(m_iCurrentRound); ++s)
        if (const int team = SlotValue(*entries, s, 0); team >= 0)
            teams.append(team);
    return teams;
}
