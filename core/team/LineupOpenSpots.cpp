/*
 * Walks the line slots and turns each one without a valid player index into a translated phrase.
 * The tactics' ice-time shares decide how many forward and defence slots are looked at, while the
 * special teams, four on four and goalies are checked over their full slot count. The shootout
 * order is not checked.
 */
#include "core/team/LineupOpenSpots.h"

#include "core/database/RecordLists.h"
#include "core/team/CTeam.h"

#include <QCoreApplication>
#include <algorithm>

namespace LineupOpenSpotsLocal
{
// Gives tr() the context "CTeam", which must match the one in the QT_TRANSLATE_NOOP marks or the
// names stay untranslated.
struct OpenSpotText
{
    Q_DECLARE_TR_FUNCTIONS(CTeam)
};

// Shares of 40, 35, 25 and 0 count as three lines, which makes nine forward places.
int PlayingLines(const std::array<uint16_t, 4>& shares)
{
    return static_cast<int>(std::count_if(shares.begin(), shares.end(), [](uint16_t s) { return s != 0; }));
}
} // namespace LineupOpenSpotsLocal

QString LineUnitName(int unit)
{
    using namespace LineupOpenSpotsLocal;
    // The unit number is the index here, so the order must follow CTeam::LineUnit.
    static const char* const kNames[CTeam::LineUnitCount] = {
        QT_TRANSLATE_NOOP("CTeam", "forward lines"),     QT_TRANSLATE_NOOP("CTeam", "defence pairs"),
        QT_TRANSLATE_NOOP("CTeam", "5 on 4 power play"), QT_TRANSLATE_NOOP("CTeam", "5 on 3 power play"),
        QT_TRANSLATE_NOOP("CTeam", "4 on 5 penalty kill"), QT_TRANSLATE_NOOP("CTeam", "3 on 5 penalty kill"),
        QT_TRANSLATE_NOOP("CTeam", "four on four"),      QT_TRANSLATE_NOOP("CTeam", "extra attackers"),
        QT_TRANSLATE_NOOP("CTeam", "shootout order"),    QT_TRANSLATE_NOOP("CTeam", "goalies")};
    return unit >= 0 && unit < CTeam::LineUnitCount ? OpenSpotText::tr(kNames[unit]) : QString();
}

QStringList LineupOpenSpots(const CTeam& team)
{
    using namespace LineupOpenSpotsLocal;
    QStringList open;
    const auto unit = [&](CTeam::LineUnit u, int places)
    {
        for (int i = 0; i < places; ++i)
        {
            const int id = team.GetLineSlot(u, i);
            if (id >= 0 && id < g_Players.size())
                continue;
            if (u == CTeam::LinesGoalies)
                open << (i == 0 ? OpenSpotText::tr("starting goalie") : OpenSpotText::tr("backup goalie"));
            else
                open << OpenSpotText::tr("%1, place %2").arg(LineUnitName(u)).arg(i + 1);
        }
    };
    unit(CTeam::LinesForwards, 3 * PlayingLines(team.m_Tactics.IcetimeForwards));
    unit(CTeam::LinesDefence, 2 * PlayingLines(team.m_Tactics.IcetimeDefender));
    for (CTeam::LineUnit u : {CTeam::LinesPowerPlay54, CTeam::LinesPowerPlay53, CTeam::LinesPenaltyKill45,
                              CTeam::LinesPenaltyKill35, CTeam::LinesFourOnFour, CTeam::LinesGoalies})
        unit(u, team.GetLineSlotCount(u));
    return open;
}
