/*
 * Lays out and fills the draft log and the compact player lists used for lineups. The draft log
 * takes a draft entry index from each row's key and reads round, pick and teams from that entry;
 * its two statistics views add a column list for skaters or goalies. The lineup lists choose
 * between rating columns and statistics columns by view code, and drop some columns when the code
 * is odd. LineupViewCode turns a wide code into its narrow partner, so the even and odd pairing
 * has to hold throughout.
 */
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/PlayerTableColumns.h"
#include "ui/widgets/StarLabel.h"

#include <QIcon>
#include <QPixmap>
#include <functional>

// The draft log's views (27 to 29) and the short lists beside the line editors
// (30 to 39; the odd codes from 31 on are the narrow forms of the even ones).
namespace PlayerTableViews27to39Local
{
using PlayerTableColumns::Column;
using PlayerTableColumns::Goalie;
using PlayerTableColumns::Skater;

// Lets one GP column serve skaters and goalies alike by reading the totals that fit the player.
// The cast makes the variant hold an int whatever integer type the totals use.
QVariant GamesOfHisKind(const CPlayer* p)
{
    return int(p->IsSkater() ? p->SkaterTotals().m_iGamesPlayed : p->GoalieTotals().m_iGamesPlayed);
}

using S = CSkaterTotals;
using G = CGoalieTotals;

// Columns 6 on of views 28 and 29; column 5 is the games of his own kind.
const QList<Column> kDraftSkaterColumns = {
    {QT_TRANSLATE_NOOP("PlayerTable", "G"), 55, Skater<&S::m_iGoals>},
    {QT_TRANSLATE_NOOP("PlayerTable", "A"), 55, Skater<&S::m_iAssists>},
    {QT_TRANSLATE_NOOP("PlayerTable", "PTS"), 55, Skater<&S::m_iPoints>},
    {QT_TRANSLATE_NOOP("PlayerTable", "PIM"), 55, Skater<&S::m_iPenaltyMinutes>},
    {QT_TRANSLATE_NOOP("PlayerTable", "+/-"), 55, Skater<&S::m_iPlusMinus>},
    {QT_TRANSLATE_NOOP("PlayerTable", "PP G"), 55, Skater<&S::m_iPowerPlayGoals>},
    {QT_TRANSLATE_NOOP("PlayerTable", "PP A"), 55, Skater<&S::m_iPowerPlayAssists>},
    {QT_TRANSLATE_NOOP("PlayerTable", "SH G"), 55, Skater<&S::m_iShortHandedGoals>},
    {QT_TRANSLATE_NOOP("PlayerTable", "SH A"), 55, Skater<&S::m_iShortHandedAssists>},
};
// Ten entries, so view 29 reaches column 15, the last one below the 16 passed to SetUpColumns and
// FinishRow. The nine skater columns end at 14.
const QList<Column> kDraftGoalieColumns = {
    {QT_TRANSLATE_NOOP("PlayerTable", "MIN"), 65,
     [](const CPlayer* p) -> QVariant
     { return HelperOrDefault().GetTimeText(p->GoalieTotals().m_iTimeOnIce, false); }},
    {QT_TRANSLATE_NOOP("PlayerTable", "W"), 55, Goalie<&G::m_iWins>},
    {QT_TRANSLATE_NOOP("PlayerTable", "L"), 55, Goalie<&G::m_iLosses>},
    {QT_TRANSLATE_NOOP("PlayerTable", "T/OL"), 55, Goalie<&G::m_iOvertimeLosses>},
    {QT_TRANSLATE_NOOP("PlayerTable", "ENG"), 55, Goalie<&G::m_iEmptyNetGoalsAgainst>},
    {QT_TRANSLATE_NOOP("PlayerTable", "SO"), 55, Goalie<&G::m_iShutouts>},
    {QT_TRANSLATE_NOOP("PlayerTable", "GA"), 55, Goalie<&G::m_iGoalsAgainst>},
    {QT_TRANSLATE_NOOP("PlayerTable", "SA"), 55, Goalie<&G::m_iShotsAgainst>},
    {QT_TRANSLATE_NOOP("PlayerTable", "GAA"), 55,
     [](const CPlayer* p) -> QVariant
     { return HelperOrDefault().GetDecimalText(p->GoalieTotals().m_dGoalsAgainstAverage, 2); }},
    {QT_TRANSLATE_NOOP("PlayerTable", "SV%"), 55,
     [](const CPlayer* p) -> QVariant
     { return HelperOrDefault().GetSavePercentageText(p->GoalieTotals().m_dSavePercentage); }},
};

// The statistics between "POS" and the dressed icon of views 32 to 37. The
// narrow views keep the first statistics column of their wide view.
const QList<Column>& LineupStatColumns(int view)
{
    // These lists are static, so the references returned below stay valid after the call. The wide
    // lists must be initialised before the narrow ones, which are cut from them.
    static const QList<Column> offence = {
        {QT_TRANSLATE_NOOP("PlayerTable", "GP"), 50, Skater<&S::m_iGamesPlayed>},
        {QT_TRANSLATE_NOOP("PlayerTable", "G"), 50, Skater<&S::m_iGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "A"), 50, Skater<&S::m_iAssists>},
        {QT_TRANSLATE_NOOP("PlayerTable", "P"), 50, Skater<&S::m_iPoints>}};
    static const QList<Column> defence = {
        {QT_TRANSLATE_NOOP("PlayerTable", "GP"), 50, Skater<&S::m_iGamesPlayed>},
        {QT_TRANSLATE_NOOP("PlayerTable", "HITS"), 50, Skater<&S::m_iHits>},
        {QT_TRANSLATE_NOOP("PlayerTable", "TkA"), 50, Skater<&S::m_iTakeaways>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SB"), 50, Skater<&S::m_iShotsBlocked>}};
    static const QList<Column> goalies = {
        {QT_TRANSLATE_NOOP("PlayerTable", "GP"), 50, Goalie<&G::m_iGamesPlayed>},
        {QT_TRANSLATE_NOOP("PlayerTable", "W"), 50, Goalie<&G::m_iWins>},
        {QT_TRANSLATE_NOOP("PlayerTable", "L"), 50, Goalie<&G::m_iLosses>},
        {QT_TRANSLATE_NOOP("PlayerTable", "OT"), 50, Goalie<&G::m_iOvertimeLosses>}};
    // mid(0, 2) keeps the first two entries: GP and G here, GP and HITS for the defence, GP and W
    // for the goalies. Reordering a wide list therefore changes what its narrow view shows.
    static const QList<Column> offenceNarrow = offence.mid(0, 2);
    static const QList<Column> defenceNarrow = defence.mid(0, 2);
    static const QList<Column> goaliesNarrow = goalies.mid(0, 2);
    static const QList<Column> none;
    switch (view)
    {
    case 32:
        return offence;
    case 33:
        return offenceNarrow;
    case 34:
        return defence;
    case 35:
        return defenceNarrow;
    case 36:
        return goalies;
    case 37:
        return goaliesNarrow;
    // The rating views 30, 31, 38 and 39 end here and get an empty list; their columns are added
    // by FillLineupView itself.
    default:
        return none;
    }
}

QString TeamName(int team)
{
    // Ids below zero are not looked up; they and ids without a team record give "-".
    const CTeam* club = team >= 0 ? DATABASE::GetTeam(team) : nullptr;
    return club ? club->GetFullName(-1) : QStringLiteral("-");
}
// The fitness a player can play with: an injured player reads as the roster
// shows him, 0 or what a day-to-day injury leaves him.
int FitnessToPlay(const CPlayer& player)
{
    // An injury id of -1 means not injured, and the stored fitness counts as it is.
    if (player.m_iInjuryId == -1)
        return player.m_iFitness;
    // For a day-to-day injury the result comes from the injury value, not from m_iFitness: a value
    // of 30 leaves 70. Any other injury gives 0.
    return player.m_bDayToDay ? 100 - player.m_iInjuryValue : 0;
}
} // namespace PlayerTableViews27to39Local

// Expects an even, wide code. With 32, a window of 1279 gives 33 and one of 1280 stays at 32.
int PlayerTable::LineupViewCode(int wideView, int windowWidth)
{
    return windowWidth < 1280 ? wideView + 1 : wideView;
}

void PlayerTable::FillDraftLogView(const FillContext& /*context*/)
{
    using namespace PlayerTableViews27to39Local;
    QStringList labels = {tr("ROUND"), tr("PICK"), tr("POS"), tr("POTENTIAL"), tr("PLAYER")};
    QList<int> widths = {50, 50, 55, 95, -120};
    QList<int> align = {4, 4, 4, 4, 1};
    // Stays null in view 27, so it may be dereferenced only in the branches for the other two
    // views.
    const QList<Column>* stats = nullptr;
    if (m_iViewType == 27)
    {
        labels << tr("NATION") << tr("AGE") << tr("GP") << tr("TEAM") << tr("DRAFTED FROM");
        widths << 60 << 60 << 60 << 185 << 185;
        align << 4 << 2 << 4 << 1 << 1;
    }
    else
    {
        stats = m_iViewType == 28 ? &kDraftSkaterColumns : &kDraftGoalieColumns;
        labels << tr("GP");
        widths << 55;
        for (const Column& column : *stats)
        {
            labels << tr(column.m_pLabel);
            widths << column.m_iWidth;
        }
        // Replaces the five alignments set above, now that the number of columns is known: figures
        // right, the first four columns centred, the player's name left.
        align = QList<int>(widths.size(), 2);
        align[4] = 1;
        for (int c = 0; c < 4; ++c)
            align[c] = 4;
    }
    SetUpColumns(widths, labels, align, 16);
    const QList<int> cellAlign = CellAlignments(align);
    // May be null, when no draft is chosen or none is found. The round can still be shown then,
    // but the overall pick cannot, as it needs the draft's order count.
    const CDraft* draft = m_iDraftId >= 0 ? DATABASE::GetDraft(m_iDraftId) : nullptr;

    ForEachPageRow(
        false,
        [&](CPlayer* player, TableItem* item)
        {
            // The draft log holds the index of the row of his draft table it
            // shows as the row's key; a row or draft that is not there shows "-".
            const PlayerRowKey* key = m_RowKeys.Find(player);
            // Without a key the index becomes -1, which fails the range check below. That check
            // guards the reads of the draft entry in this row.
            const int row = key ? key->m_iFirst : -1;
            const bool hasRow = row >= 0 && row < player->GetDraftEntryCount();
            if (hasRow)
                item->setData(0, Qt::DisplayRole, player->GetDraftEntryValue(row, 2) + 1);
            else
                item->setText(0, QStringLiteral("-"));
            // The overall pick is worked out from the zero-based round and pick. With 30 places in
            // the order, round value 1 and pick value 4 give 1 * 30 + 4 + 1 = 35.
            if (hasRow && draft)
                item->setData(1, Qt::DisplayRole,
                              player->GetDraftEntryValue(row, 2) * draft->GetOrderCount() +
                                  player->GetDraftEntryValue(row, 3) + 1);
            else
                item->setText(1, QStringLiteral("-"));
            item->setText(2, player->GetPositionShort());
            // The potential as the manager's club sees it: its scouts' report
            // where it has one, its own eye on the draft class otherwise.
            setItemWidget(item, 3, new StarLabel(this, player, true, true));
            item->setText(4, player->GetFullName());
            if (m_iViewType == 27)
            {
                SetNationPicture(item, 5, player);
                item->setData(6, Qt::DisplayRole, int(player->GetAge()));
                item->setData(7, Qt::DisplayRole, GamesOfHisKind(player));
                // Entry value 4 is the club that drafted him, value 6 the team he was drafted
                // from; a negative id in either reads "-".
                item->setText(8, hasRow ? TeamName(player->GetDraftEntryValue(row, 4)) : QStringLiteral("-"));
                item->setText(9, hasRow ? TeamName(player->GetDraftEntryValue(row, 6)) : QStringLiteral("-"));
            }
            else
            {
                // Filled for both kinds of player, unlike the columns after it: a goalie listed in
                // view 28 still shows his games.
                item->setData(5, Qt::DisplayRole, GamesOfHisKind(player));
                // Only his own kind of totals was summed: the other kind's columns stay empty.
                const bool ownKind = player->IsSkater() == (m_iViewType == 28);
                for (int c = 0; c < stats->size(); ++c)
                    if (ownKind)
                        item->setData(6 + c, Qt::DisplayRole, (*stats)[c].m_Cell(player));
            }
            FinishRow(item, player, 16, true, cellAlign);
        });
}

// Handles codes 30 to 39. The optional columns are decided twice, for the headers and again for
// the cells, and the conditions must match or values slide under the wrong header.
void PlayerTable::FillLineupView(const FillContext& context)
{
    using namespace PlayerTableViews27to39Local;
    const int view = m_iViewType;
    const bool narrow = view % 2 == 1;
    // The other codes, 32 to 37, show statistics from LineupStatColumns.
    const bool ratings = view == 30 || view == 31 || view == 38 || view == 39;
    const bool inGame = view == 38 || view == 39;
    QStringList labels = {tr("NAME"), tr("POS")};
    QList<int> widths = {narrow ? -100 : -120, 70};
    const QList<Column>& stats = LineupStatColumns(view);
    if (ratings)
    {
        if (!narrow)
        {
            labels << tr("HAP");
            widths << 50;
        }
        labels << tr("FIT") << tr("ABI");
        widths << 50 << 50;
        if (!narrow)
        {
            labels << tr("POT");
            widths << 50;
        }
    }
    else
        for (const Column& column : stats)
        {
            labels << tr(column.m_pLabel);
            widths << column.m_iWidth;
        }
    // An unlabelled column for the dressed icon closes the list. Its index is taken from the width
    // count because it varies: 6 in wide views, 4 in narrow ones.
    labels << QString();
    widths << 1;
    const int iconColumn = int(widths.size()) - 1;
    QList<int> align(widths.size(), 2);
    align[0] = 1;
    align[1] = 1;
    // Centres HAP and FIT. In the narrow rating views column 2 is FIT and column 3 is ABI, and
    // they keep the right alignment.
    if (view == 30 || view == 38)
    {
        align[2] = 4;
        align[3] = 4;
    }
    SetUpColumns(widths, labels, align, 17);
    // The rating texts order by the ratings behind them.
    m_SortColumns.m_iAbility = ratings ? (narrow ? 3 : 4) : -1;
    // Wide rating views run NAME, POS, HAP, FIT, ABI, POT, which puts ability at 4 and potential
    // at 5. Narrow ones lack HAP and POT, so ability moves to 3 and potential has no column.
    m_SortColumns.m_iPotential = ratings && !narrow ? 5 : -1;
    m_SortColumns.m_iContentment = -1;
    m_SortColumns.m_iNation = -1;
    m_SortColumns.m_iCapHit = -1;
    QList<int> cellAlign = CellAlignments(align);
    // Zero carries no alignment flag; the change applies to view 38 alone, not to its narrow form
    // 39.
    if (view == 38)
        cellAlign[iconColumn] = 0;
    const CHelper& helper = HelperOrDefault();
    const CTeam* club = context.m_pManagerClub;

    ForEachPageRow(
        false,
        [&](CPlayer* player, TableItem* item)
        {
            item->setText(0, player->GetShortNameWithMarks(m_bShowTeam));
            item->setText(1, player->GetPlayablePositionsText());
            // Runs along the columns in header order. Leaving out HAP in a narrow view moves the
            // following cells left by one, as it does for the headers.
            int column = 2;
            if (ratings)
            {
                if (!narrow)
                    SetPicture(item, column++, player->GetHappinessIcon(), player->GetHappinessReasonText());
                // During a game the starting value is still FitnessToPlay, so an injury lowers it
                // before the game's own effect is applied by FitnessLeft.
                item->setData(column++, Qt::DisplayRole,
                              inGame ? player->m_Game.FitnessLeft(FitnessToPlay(*player)) : FitnessToPlay(*player));
                item->setText(column++,
                              helper.GetScoutedRatingText(player->GetAbilityAsSeenBy(club, nullptr), player, club));
                if (!narrow)
                    item->setText(column++, helper.GetScoutedRatingText(
                                                player->GetPotentialAsSeenBy(club, nullptr), player, club));
            }
            else
                for (const Column& stat : stats)
                    item->setData(column++, Qt::DisplayRole, stat.m_Cell(player));
            const QImage dressed = player->GetDressedIcon();
            // A null image leaves the last cell empty.
            if (!dressed.isNull())
                item->setIcon(iconColumn, QIcon(QPixmap::fromImage(dressed)));
            FinishRow(item, player, 17, false, cellAlign);
        });
}
