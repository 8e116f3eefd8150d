// Whether the club's lineup is one it may send out: the dressed players
// within the rules, two goalies in goal and nobody else there, every unit made
// of dressed players who can play, nobody on two lines or pairs.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/team/LineupOpenSpots.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace CTeamLineupCheckLocal
{
struct LineupCheckText
{
    Q_DECLARE_TR_FUNCTIONS(CTeam)
};

QString NameOf(int id)
{
    const CPlayer* p = DATABASE::GetPlayer(id);
    return p ? p->GetFullName() : QStringLiteral("#%1").arg(id);
}

int PlayingLines(const std::array<uint16_t, 4>& shares)
{
    return static_cast<int>(std::count_if(shares.begin(), shares.end(), [](uint16_t s) { return s != 0; }));
}
} // namespace CTeamLineupCheckLocal

QStringList CTeam::GetLineupFaults() const
{
    using namespace CTeamLineupCheckLocal;
    QStringList faults;
    const CRules* rules = DATABASE::GetLeagueRules(GetLeague());

    QList<CPlayer*> playing;
    CollectPlayingPlayers(playing);
    QSet<int> dressed;
    int dressedGoalies = 0, fitGoalies = 0;
    for (const CPlayer* p : playing)
    {
        if (p->GetRosterStatus() != RosterActive)
            continue;
        const bool fit = p->IsFitToPlay();
        if (p->m_iPosition == CPlayer::PosGoalie && fit)
            ++fitGoalies;
        if (!p->m_bDressed)
            continue;
        dressed.insert(p->GetId());
        if (p->m_iPosition == CPlayer::PosGoalie)
            ++dressedGoalies;
    }
    if (rules && rules->m_iPlayersDressed > 0 && dressed.size() > rules->m_iPlayersDressed)
        faults << LineupCheckText::tr("%1 players dressed, %2 allowed")
                      .arg(dressed.size())
                      .arg(rules->m_iPlayersDressed);
    const int goaliesWanted = std::min(fitGoalies, rules && rules->GetEligibleGoalies() > 0
                                                       ? static_cast<int>(rules->GetEligibleGoalies())
                                                       : 2);
    if (dressedGoalies < goaliesWanted)
        faults << LineupCheckText::tr("%1 of %2 fit goalies dressed").arg(dressedGoalies).arg(goaliesWanted);

    const auto playable = [&](int id)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        return p && dressed.contains(id) && p->IsFitToPlay();
    };
    const auto isGoalie = [](int id)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        return p && p->m_iPosition == CPlayer::PosGoalie;
    };

    // In goal: the starter always, the backup whenever a second goalie is dressed.
    const int starter = GetLineSlot(LinesGoalies, 0);
    const int backup = GetLineSlot(LinesGoalies, 1);
    if (starter < 0)
        faults << LineupCheckText::tr("no starting goalie");
    if (backup < 0 && dressedGoalies >= 2)
        faults << LineupCheckText::tr("no backup goalie");
    if (starter >= 0 && starter == backup)
        faults << LineupCheckText::tr("%1 in both goalie slots").arg(NameOf(starter));
    for (int id : {starter, backup})
        if (id >= 0 && (!isGoalie(id) || !playable(id)))
            faults << (isGoalie(id) ? LineupCheckText::tr("%1 in goal is not dressed or cannot play")
                                    : LineupCheckText::tr("%1, a skater, in goal"))
                          .arg(NameOf(id));

    // The skaters' units: dressed skaters who can play; the lines and pairs
    // that get ice time and the special teams full.
    const int forwardSlots = 3 * PlayingLines(m_Tactics.IcetimeForwards);
    const int defenceSlots = 2 * PlayingLines(m_Tactics.IcetimeDefender);
    for (int unit = 0; unit < LineUnitCount; ++unit)
    {
        if (unit == LinesGoalies)
            continue;
        const QVector<int32_t>& unitSlots = m_aLines[unit];
        for (int k = 0; k < unitSlots.size(); ++k)
        {
            const int id = unitSlots[k];
            const bool needed = unit == LinesForwards   ? k < forwardSlots
                                : unit == LinesDefence ? k < defenceSlots
                                                       : unit != LinesExtraAttackers && unit != LinesShootout;
            if (id < 0)
            {
                const QString open = LineupCheckText::tr("an open spot in the %1").arg(LineUnitName(unit));
                if (needed && !faults.contains(open))
                    faults << open;
                continue;
            }
            QString fault;
            if (!playable(id))
                fault = LineupCheckText::tr("%1 in the %2 is not dressed or cannot play");
            // A goalie may take his turn in the shootout, nowhere else.
            else if (unit != LinesShootout && isGoalie(id))
                fault = LineupCheckText::tr("goalie %1 in the %2");
            if (!fault.isEmpty() && !faults.contains(fault.arg(NameOf(id), LineUnitName(unit))))
                faults << fault.arg(NameOf(id), LineUnitName(unit));
        }
    }

    // Nobody plays two even-strength turns: one line or one pair each.
    QSet<int> placed;
    const auto once = [&](LineUnit unit, int count)
    {
        for (int k = 0; k < count; ++k)
        {
            const int id = GetLineSlot(unit, k);
            if (id < 0)
                continue;
            if (placed.contains(id))
                faults << LineupCheckText::tr("%1 on two lines").arg(NameOf(id));
            placed.insert(id);
        }
    };
    once(LinesForwards, forwardSlots);
    once(LinesDefence, defenceSlots);
    return faults;
}

bool CTeam::AssistantMendLineup(const CPersonnel* manager)
{
    // A lineup that may go out is still mended when it leaves a fit player
    // out of a place the rules give, the best goalie on the bench, or a place
    // of the lines open (the backup goalie's, when one goalie is hurt): the
    // assistant who makes the roster moves calls up or signs the man for it.
    if (GetLineupFaults().isEmpty() && IsDressedInFull() && StartsTheBestGoalie() && !HasIncompleteLines(false))
        return true;
    if (IsAiInCharge(AiRosterMoves) && (!CheckRosterComposition() || !HasMinimumDressed()))
        KiCheckRoster(manager);
    AssistantDressAndLines();
    return GetLineupFaults().isEmpty();
}
