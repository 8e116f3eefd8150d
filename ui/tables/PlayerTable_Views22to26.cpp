/*
 * Fills the draft room's prospect list and the four history lists of the player table. The history
 * lists share one method, which derives its layout from two questions about the view code: career
 * or single season, goalies or skaters. Headers, widths and cells of their statistics come from
 * one static column list per kind of player, where a column carries the function that reads its
 * value. The draft room instead writes fixed columns and shows ratings as the manager's club sees
 * them. In both, the column numbers written in the row lambda must agree with the order in which
 * the labels were added.
 */
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/PlayerTableColumns.h"
#include "ui/widgets/StandartLabelClick.h"

#include <functional>

// The draft room's prospects (view 22) and the history screens' lists: a club's
// skaters (23) and goalies (24) of one season, and the career totals of the
// skaters (25) and goalies (26) of a league.
namespace PlayerTableViews22to26Local
{
using PlayerTableColumns::Column;
using PlayerTableColumns::Goalie;
using PlayerTableColumns::Skater;

using S = CSkaterTotals;
using G = CGoalieTotals;

// The statistics columns after "POS", "PLAYER" and (career views) "FROM-TO".
const QList<Column>& SkaterColumns()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The 19 entries fill columns 2 to 20 in view 23 and, moved by "FROM-TO", 3 to 21 in
    // view 25; both end below column 26, which FinishRow is given.
    static const QList<Column> columns = {
        {QT_TRANSLATE_NOOP("PlayerTable", "GP"), 50, Skater<&S::m_iGamesPlayed>},
        {QT_TRANSLATE_NOOP("PlayerTable", "G"), 50, Skater<&S::m_iGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "A"), 45, Skater<&S::m_iAssists>},
        {QT_TRANSLATE_NOOP("PlayerTable", "PTS"), 45, Skater<&S::m_iPoints>},
        {QT_TRANSLATE_NOOP("PlayerTable", "PIM"), 45, Skater<&S::m_iPenaltyMinutes>},
        {QT_TRANSLATE_NOOP("PlayerTable", "+/-"), 45, Skater<&S::m_iPlusMinus>},
        {QT_TRANSLATE_NOOP("PlayerTable", "PP G"), 50, Skater<&S::m_iPowerPlayGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "PP A"), 40, Skater<&S::m_iPowerPlayAssists>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SH G"), 50, Skater<&S::m_iShortHandedGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SH A"), 40, Skater<&S::m_iShortHandedAssists>},
        {QT_TRANSLATE_NOOP("PlayerTable", "GWG"), 35, Skater<&S::m_iGameWinningGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SOG"), 35, Skater<&S::m_iShootoutGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "FO"), 35, Skater<&S::m_iFaceoffsTaken>},
        {QT_TRANSLATE_NOOP("PlayerTable", "FO W"), 35, Skater<&S::m_iFaceoffsWon>},
        {QT_TRANSLATE_NOOP("PlayerTable", "FG"), 35, Skater<&S::m_iFirstGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "H"), 35, Skater<&S::m_iHits>},
        {QT_TRANSLATE_NOOP("PlayerTable", "GvA"), 35, Skater<&S::m_iGiveaways>},
        {QT_TRANSLATE_NOOP("PlayerTable", "TkA"), 35, Skater<&S::m_iTakeaways>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SB"), 35, Skater<&S::m_iShotsBlocked>},
    };
    return columns;
}

const QList<Column>& GoalieColumns()
{
    // Ten entries. View 24 depends on that number: they fill columns 2 to 11, and the average is
    // written to the fixed column 12. Adding or removing an entry here means changing that 12 too.
    static const QList<Column> columns = {
        {QT_TRANSLATE_NOOP("PlayerTable", "GP"), 50, Goalie<&G::m_iGamesPlayed>},
        {QT_TRANSLATE_NOOP("PlayerTable", "MIN"), 50,
         [](const CPlayer* p) -> QVariant
         { return HelperOrDefault().GetTimeText(p->GoalieTotals().m_iTimeOnIce, true); }},
        {QT_TRANSLATE_NOOP("PlayerTable", "W"), 50, Goalie<&G::m_iWins>},
        {QT_TRANSLATE_NOOP("PlayerTable", "L"), 50, Goalie<&G::m_iLosses>},
        {QT_TRANSLATE_NOOP("PlayerTable", "T/OL"), 50, Goalie<&G::m_iOvertimeLosses>},
        {QT_TRANSLATE_NOOP("PlayerTable", "ENG"), 50, Goalie<&G::m_iEmptyNetGoalsAgainst>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SO"), 50, Goalie<&G::m_iShutouts>},
        {QT_TRANSLATE_NOOP("PlayerTable", "GA"), 50, Goalie<&G::m_iGoalsAgainst>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SA"), 50, Goalie<&G::m_iShotsAgainst>},
        {QT_TRANSLATE_NOOP("PlayerTable", "PIM"), 50, Goalie<&G::m_iPenaltyMinutes>},
    };
    return columns;
}
} // namespace PlayerTableViews22to26Local

// The list place, ability and potential depend on the manager's club; the other cells written here
// come from the player and his team.
void PlayerTable::FillDraftRoomView(const FillContext& context)
{
    const QStringList labels = {FirstColumnLabel(), tr("LIST"),    tr("POS"),      tr("NAME"),   tr("ST."),
                                tr("NAT"),          tr("AGE"),     tr("HEIGHT"),   tr("WEIGHT"), tr("TEAM"),
                                tr("LEAGUE"),       tr("ABILITY"), tr("POTENTIAL")};
    const QList<int> widths = {30, 35, 35, -145, 30, 30, 30, 75, 75, 180, 70, 80, 80};
    const QList<int> align = {1, 1, 1, 1, 4, 4, 4, 1, 1, 1, 1, 4, 4};
    // The 18 has to equal the one passed to FinishRow at the end of the row.
    SetUpColumns(widths, labels, align, 18);
    m_SortColumns.m_iContentment = -1;
    // These are positions in the label list above: NAT is 5, ABILITY 11 and POTENTIAL 12.
    // Inserting a label before them means moving these numbers and the cell numbers in the lambda
    // together.
    m_SortColumns.m_iNation = 5;
    m_SortColumns.m_iAbility = 11;
    m_SortColumns.m_iPotential = 12;
    m_SortColumns.m_iCapHit = -1;
    const QList<int> cellAlign = CellAlignments(align);
    const CHelper& helper = HelperOrDefault();
    const CTeam* club = context.m_pManagerClub;

    ForEachPageRow(
        true,
        [&](CPlayer* player, TableItem* item)
        {
            // Zero stands for "not on the list", and having no manager's club gives the same
            // result. A real place is stored as a number, which lets sorting put 9 before 10; as
            // text, "10" would come first.
            const int place = club ? club->GetDraftListPosition(player->GetId()) : 0;
            if (place != 0)
                item->setData(1, Qt::DisplayRole, place);
            else
                item->setText(1, QStringLiteral("-"));
            SetPositionAndName(item, player, 2);
            SetStatusPicture(item, 4, player);
            SetNationPicture(item, 5, player);
            item->setData(6, Qt::DisplayRole, int(player->GetAge()));
            item->setData(7, Qt::DisplayRole, player->GetHeightText());
            item->setData(8, Qt::DisplayRole, player->GetWeightText());
            // The defaults stand unless a record is found. The league is looked up through the
            // team, so a player without a team keeps "FA" and "-", and a team without a league
            // record shows its name beside "-".
            QString teamText = QStringLiteral("FA");
            QString leagueText = QStringLiteral("-");
            if (const CTeam* team = DATABASE::GetTeam(player->GetTeamId()))
            {
                teamText = team->GetDisplayName(true);
                if (const CLeague* league = DATABASE::GetLeague(team->GetLeagueId()))
                    leagueText = league->GetAbbreviation();
            }
            item->setText(9, teamText);
            item->setText(10, leagueText);
            item->setText(11, helper.GetScoutedRatingText(player->GetAbilityAsSeenBy(club, nullptr), player, club));
            item->setText(12,
                          helper.GetScoutedRatingText(player->GetPotentialAsSeenBy(club, nullptr), player, club));
            FinishRow(item, player, 18, true, cellAlign);
            // The name sits in column 3 here; the colours follow the rows of view 0.
            ColourRow(context, item, player, 20, 3);
        });
}

// Needs m_iViewType to be 23 to 26 and, for the career views, m_RowKeys to hold the season spans
// of the players shown.
void PlayerTable::FillHistoryView()
{
    using namespace PlayerTableViews22to26Local;
    const bool career = m_iViewType == 25 || m_iViewType == 26;
    const bool goalies = m_iViewType == 24 || m_iViewType == 26;
    QStringList labels = {tr("POS"), tr("PLAYER")};
    // The lists grow in step from here: whatever adds a label must add a width, since the
    // alignments are sized from the widths.
    QList<int> widths = {career ? 40 : 45, -120};
    if (career)
    {
        labels << tr("FROM-TO");
        widths << 75;
    }
    const QList<Column>& columns = goalies ? GoalieColumns() : SkaterColumns();
    for (const Column& column : columns)
    {
        labels << tr(column.m_pLabel);
        widths << column.m_iWidth;
    }
    // A season's goalies also show their goals-against average.
    if (m_iViewType == 24)
    {
        labels << tr("AVR");
        widths << 50;
    }
    // Sized once the last column has been added, so it covers the optional ones. Statistics are
    // right-aligned; position and name are then set to the left.
    QList<int> align(widths.size(), 2);
    align[0] = 1;
    align[1] = 1;
    SetUpColumns(widths, labels, align, 26);
    QList<int> cellAlign = CellAlignments(align);
    cellAlign[0] = Qt::AlignLeft | Qt::AlignVCenter;
    cellAlign[1] = Qt::AlignLeft | Qt::AlignVCenter;
    // The first statistics column: "FROM-TO" takes column 2 in the career views and pushes the
    // figures to 3.
    const int firstStat = career ? 3 : 2;

    ForEachPageRow(false,
                   [&](CPlayer* player, TableItem* item)
                   {
                       item->setText(0, player->GetPositionShort());
                       // The link names the list the player is in: a retired player and an
                       // active one may share an index. A player who has only announced
                       // his retirement still stands in the players' list.
                       const bool retired = g_RetiredPlayers.at(player->GetId()) == player;
                       // Created with the table as parent; setItemWidget then places it over the
                       // cell and the table owns it. The item has to be in the table already,
                       // because Qt ignores a widget set for an item it cannot find there.
                       auto* link = new StandartLabelClick(this);
                       link->setObjectName(QStringLiteral("TableClick"));
                       link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                       link->setText(player->GetLink(false, retired));
                       connect(link, &QLabel::linkActivated, this, &PlayerTable::openLabelLink);
                       setItemWidget(item, 1, link);
                       // The register holds each career's first and last season.
                       if (career)
                       {
                           // Here the row key carries two seasons: 1998 and 2010 read "1998-2010".
                           // The draft log uses the same key type for a row index, so its meaning
                           // depends on the view.
                           const PlayerRowKey* span = m_RowKeys.Find(player);
                           item->setText(
                               2, span ? QStringLiteral("%1-%2").arg(span->m_iFirst).arg(span->m_iSecond)
                                       : QStringLiteral("-"));
                       }
                       // The loop follows the list the headers were built from, so header and
                       // value stay paired. In view 25, GP (c = 0) goes to column 3 and SB (c =
                       // 18) to column 21.
                       for (int c = 0; c < columns.size(); ++c)
                           item->setData(firstStat + c, Qt::DisplayRole, columns[c].m_Cell(player));
                       if (m_iViewType == 24)
                           item->setData(12, Qt::DisplayRole,
                                         HelperOrDefault().GetDecimalText(
                                             player->GoalieTotals().m_dGoalsAgainstAverage, 2));
                       FinishRow(item, player, 26, true, cellAlign);
                       // Stores the flag the link was built with one column past the 26 given to
                       // FinishRow, so the row itself records which of the two lists its index
                       // refers to.
                       item->setData(27, Qt::DisplayRole, retired ? 1 : 0);
                   });
}
