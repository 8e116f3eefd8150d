/*
 * Fills the page rows for the goalie attributes, the statistics views and the current contract.
 * All three fills follow one course: build headings, widths and alignments in parallel, set up the
 * columns with the index of a hidden id column, then write each row through a callback that ends
 * with FinishRow and ColourRow. The statistics views differ only in the column list chosen by view
 * number, so their cells come from functions stored in that list, while the attribute and contract
 * views address their cells by position. The helpers for the first heading and for cell alignment
 * also serve the other views.
 */
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/PlayerTableColumns.h"

#include <functional>
#include <iterator>

// The goalie attributes (view 9), the three statistics views of skaters (10 to
// 12), the goalie statistics (13) and the current contract (14).
namespace PlayerTableViews9to14Local
{
using PlayerTableColumns::Column;
using PlayerTableColumns::Goalie;
using PlayerTableColumns::Skater;

// Turns one time member of the skater totals into a cell function. The member is a template
// argument, so each column gets its own plain function and the column list needs no captured
// state.
template <auto Member> QVariant SkaterTime(const CPlayer* p)
{
    return HelperOrDefault().GetTimeText(int(p->SkaterTotals().*Member), false);
}

using S = CSkaterTotals;
using G = CGoalieTotals;

// Picks the column list of a statistics view. The lists are static because callers keep the
// returned reference, and the cell functions in them read the player anew on each call.
const QList<Column>& StatColumns(int view)
{
    // Counts use the shared Skater template; a value that needs formatting, such as the faceoff
    // percentage with one decimal, has its own lambda that returns finished text.
    static const QList<Column> skaters1 = {
        {QT_TRANSLATE_NOOP("PlayerTable", "GP"), 51, Skater<&S::m_iGamesPlayed>},
        {QT_TRANSLATE_NOOP("PlayerTable", "G"), 51, Skater<&S::m_iGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "A"), 51, Skater<&S::m_iAssists>},
        {QT_TRANSLATE_NOOP("PlayerTable", "P"), 51, Skater<&S::m_iPoints>},
        {QT_TRANSLATE_NOOP("PlayerTable", "+/-"), 51, Skater<&S::m_iPlusMinus>},
        {QT_TRANSLATE_NOOP("PlayerTable", "PIM"), 51, Skater<&S::m_iPenaltyMinutes>},
        {QT_TRANSLATE_NOOP("PlayerTable", "PPG"), 51, Skater<&S::m_iPowerPlayGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "PPA"), 51, Skater<&S::m_iPowerPlayAssists>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SHG"), 50, Skater<&S::m_iShortHandedGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SHA"), 50, Skater<&S::m_iShortHandedAssists>},
        {QT_TRANSLATE_NOOP("PlayerTable", "FO%"), 50,
         [](const CPlayer* p) -> QVariant
         { return HelperOrDefault().GetDecimalText(p->SkaterTotals().m_dFaceoffPercentage, 1); }},
    };
    static const QList<Column> skaters2 = {
        {QT_TRANSLATE_NOOP("PlayerTable", "S"), 51, Skater<&S::m_iShots>},
        {QT_TRANSLATE_NOOP("PlayerTable", "S%"), 51,
         [](const CPlayer* p) -> QVariant
         { return HelperOrDefault().GetDecimalText(p->SkaterTotals().m_dShootingPercentage, 1); }},
        {QT_TRANSLATE_NOOP("PlayerTable", "SB"), 51, Skater<&S::m_iShotsBlocked>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SHIFTS"), 51, Skater<&S::m_iShifts>},
        {QT_TRANSLATE_NOOP("PlayerTable", "HITS"), 51, Skater<&S::m_iHits>},
        {QT_TRANSLATE_NOOP("PlayerTable", "F"), 51, Skater<&S::m_iFights>},
        {QT_TRANSLATE_NOOP("PlayerTable", "FW"), 51, Skater<&S::m_iFightsWon>},
        {QT_TRANSLATE_NOOP("PlayerTable", "FG"), 50, Skater<&S::m_iFirstGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "GWG"), 50, Skater<&S::m_iGameWinningGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SOG"), 50, Skater<&S::m_iShootoutGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "GvA"), 50, Skater<&S::m_iGiveaways>},
        {QT_TRANSLATE_NOOP("PlayerTable", "TkA"), 50, Skater<&S::m_iTakeaways>},
        {QT_TRANSLATE_NOOP("PlayerTable", "FO"), 50, Skater<&S::m_iFaceoffsTaken>},
    };
    static const QList<Column> skaters3 = {
        {QT_TRANSLATE_NOOP("PlayerTable", "TOIES"), 51, SkaterTime<&S::m_iTimeEven>},
        {QT_TRANSLATE_NOOP("PlayerTable", "TOIPP"), 51, SkaterTime<&S::m_iTimePowerPlay>},
        {QT_TRANSLATE_NOOP("PlayerTable", "TOISH"), 51, SkaterTime<&S::m_iTimeShortHanded>},
        {QT_TRANSLATE_NOOP("PlayerTable", "ATOI"), 51,
         [](const CPlayer* p) -> QVariant
         { return HelperOrDefault().GetTimeText(int(p->SkaterTotals().m_dAverageTimeOnIce), false); }},
        {QT_TRANSLATE_NOOP("PlayerTable", "PIM"), 51, Skater<&S::m_iPenaltyMinutes>},
        {QT_TRANSLATE_NOOP("PlayerTable", "PMIN"), 51, Skater<&S::m_iMinorPenalties>},
        {QT_TRANSLATE_NOOP("PlayerTable", "PMAJ"), 51, Skater<&S::m_iMajorPenalties>},
        {QT_TRANSLATE_NOOP("PlayerTable", "PMIS"), 50, Skater<&S::m_iMisconducts>},
        {QT_TRANSLATE_NOOP("PlayerTable", "PGAM"), 50, Skater<&S::m_iGameMisconducts>},
    };
    // The average takes two decimals here, where the skater percentages take one. Time on ice
    // passes true to GetTimeText, unlike the skater times, which pass false. With 15 entries this
    // is the longest of the lists.
    static const QList<Column> goalies = {
        {QT_TRANSLATE_NOOP("PlayerTable", "GP"), 51, Goalie<&G::m_iGamesPlayed>},
        {QT_TRANSLATE_NOOP("PlayerTable", "W"), 51, Goalie<&G::m_iWins>},
        {QT_TRANSLATE_NOOP("PlayerTable", "L"), 51, Goalie<&G::m_iLosses>},
        {QT_TRANSLATE_NOOP("PlayerTable", "OT"), 51, Goalie<&G::m_iOvertimeLosses>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SA"), 51, Goalie<&G::m_iShotsAgainst>},
        {QT_TRANSLATE_NOOP("PlayerTable", "GA"), 51, Goalie<&G::m_iGoalsAgainst>},
        {QT_TRANSLATE_NOOP("PlayerTable", "EGA"), 50, Goalie<&G::m_iEmptyNetGoalsAgainst>},
        {QT_TRANSLATE_NOOP("PlayerTable", "GAA"), 50,
         [](const CPlayer* p) -> QVariant
         { return HelperOrDefault().GetDecimalText(p->GoalieTotals().m_dGoalsAgainstAverage, 2); }},
        {QT_TRANSLATE_NOOP("PlayerTable", "SO"), 50, Goalie<&G::m_iShutouts>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SV"), 50, Goalie<&G::m_iSaves>},
        {QT_TRANSLATE_NOOP("PlayerTable", "SV%"), 50,
         [](const CPlayer* p) -> QVariant
         { return HelperOrDefault().GetSavePercentageText(p->GoalieTotals().m_dSavePercentage); }},
        {QT_TRANSLATE_NOOP("PlayerTable", "G"), 50, Goalie<&G::m_iGoals>},
        {QT_TRANSLATE_NOOP("PlayerTable", "A"), 50, Goalie<&G::m_iAssists>},
        {QT_TRANSLATE_NOOP("PlayerTable", "PIM"), 50, Goalie<&G::m_iPenaltyMinutes>},
        {QT_TRANSLATE_NOOP("PlayerTable", "TOI"), 50,
         [](const CPlayer* p) -> QVariant
         { return HelperOrDefault().GetTimeText(p->GoalieTotals().m_iTimeOnIce, true); }},
    };
    // Gives the default case something lasting to refer to. An unlisted view number then yields a
    // table with just the three leading columns.
    static const QList<Column> none;
    switch (view)
    {
    case 10:
        return skaters1;
    case 11:
        return skaters2;
    case 12:
        return skaters3;
    case 13:
        return goalies;
    default:
        return none;
    }
}

// The eleven goalie attributes of view 9, in column order.
constexpr int kGoalieAttributes[] = {
    CPlayer::AttrGPositioning, CPlayer::AttrGPassing, CPlayer::AttrGPokecheck, CPlayer::AttrBlocker,
    CPlayer::AttrGlove,        CPlayer::AttrRebound,  CPlayer::AttrRecovery,   CPlayer::AttrGPuckhandling,
    CPlayer::AttrLowShots,     CPlayer::AttrGSkating, CPlayer::AttrReflexes};
// Runs parallel to kGoalieAttributes: the same index must name the same attribute in both arrays.
// Index 5, for example, is GREB here and AttrRebound there, and lands in column 3 + 5 = 8. The two
// arrays are declared apart, so a new attribute needs an entry at the same place in each.
const char* const kGoalieLabels[] = {
    QT_TRANSLATE_NOOP("PlayerTable", "GPOS"), QT_TRANSLATE_NOOP("PlayerTable", "GPAS"),
    QT_TRANSLATE_NOOP("PlayerTable", "GPOK"), QT_TRANSLATE_NOOP("PlayerTable", "GBLO"),
    QT_TRANSLATE_NOOP("PlayerTable", "GGLO"), QT_TRANSLATE_NOOP("PlayerTable", "GREB"),
    QT_TRANSLATE_NOOP("PlayerTable", "GREC"), QT_TRANSLATE_NOOP("PlayerTable", "GPUC"),
    QT_TRANSLATE_NOOP("PlayerTable", "GLSH"), QT_TRANSLATE_NOOP("PlayerTable", "GSKA"),
    QT_TRANSLATE_NOOP("PlayerTable", "GREF")};

// Borrows PlayerTable::tr because a free function has no translation context of its own.
QString YesNo(bool yes)
{
    return yes ? PlayerTable::tr("Yes") : PlayerTable::tr("No");
}

// Whether the contract's club plays under the minor-option rule.
bool MinorOptionRule(const CContract* contract)
{
    // Each lookup depends on the one before, and a miss anywhere in the chain of club, league and
    // rules counts as the rule not applying. The contract itself must not be null.
    const CTeam* team = DATABASE::GetTeam(contract->m_iContractTeamId);
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    const CRules* rules = league ? DATABASE::GetLeagueRules(league) : nullptr;
    return rules && rules->m_bMinorOption;
}
} // namespace PlayerTableViews9to14Local

QString PlayerTable::FirstColumnLabel() const
{
    // "CTR" stands over the injury-reserve counter, in every view.
    return m_nFirstColumnMode >= 2 ? tr("CTR") : QStringLiteral(" ");
}

// Header alignments give only the horizontal part; cells also need to be centred vertically. A
// right-aligned column with flag 2 becomes 2 | 128 = 130.
QList<int> PlayerTable::CellAlignments(const QList<int>& headerAlign)
{
    QList<int> cells;
    for (int flag : headerAlign)
        cells << (flag | Qt::AlignVCenter);
    return cells;
}

// Follows the same visibility rule as the detailed ratings views, and every column is capped.
void PlayerTable::FillGoalieRatingsView(const FillContext& context)
{
    using namespace PlayerTableViews9to14Local;
    QStringList labels = {FirstColumnLabel(), tr("POS"), tr("NAME")};
    QList<int> widths = {30, 35, -145};
    QList<int> align = {1, 1, 1};
    for (const char* label : kGoalieLabels)
    {
        labels << tr(label);
        widths << 50;
        align << 2;
    }
    // The headings fill columns 0 to 13 (3 leading and 11 attributes), and 16 is the hidden id
    // column. FinishRow below must be given the same index.
    SetUpColumns(widths, labels, align, 16);
    const QList<int> cellAlign = CellAlignments(align);
    const CHelper& helper = HelperOrDefault();
    const CTeam* club = context.m_pManagerClub;
    const bool commissioner = context.m_pManager && context.m_pManager->IsCommissionerMode();

    ForEachPageRow(true,
                   [&](CPlayer* player, TableItem* item)
                   {
                       SetPositionAndName(item, player, 1);
                       // Without commissioner mode a club that has scouted the player is required;
                       // a manager without a club sees dashes in all eleven columns.
                       const bool shown = commissioner || (club && club->HasScoutedPlayer(player));
                       for (int c = 0; c < int(std::size(kGoalieAttributes)); ++c)
                       {
                           // For a shown player the order is: own attribute, scouted value for the
                           // club, lower bound 0, cast, cap. The bound must precede the unsigned
                           // cast, which would turn -1 into 65535.
                           if (!shown)
                               item->setText(3 + c, QStringLiteral("-"));
                           else
                               item->setData(
                                   3 + c, Qt::DisplayRole,
                                   int(helper.CapRatingValue(uint16_t(
                                       qMax(0, player->GetScoutedRating(
                                                   club, player->GetAttribute(kGoalieAttributes[c])))))));
                       }
                       FinishRow(item, player, 16, true, cellAlign);
                       ColourRow(context, item, player, int(widths.size()));
                   });
}

// Headings and cells are both read from the same list in the same order, so a column added to the
// list appears in both without a change here.
void PlayerTable::FillStatisticsView(const FillContext& context)
{
    using namespace PlayerTableViews9to14Local;
    const QList<Column>& columns = StatColumns(m_iViewType);
    QStringList labels = {FirstColumnLabel(), tr("POS"), tr("NAME")};
    QList<int> widths = {30, 35, -135};
    QList<int> align = {1, 1, 1};
    for (const Column& column : columns)
    {
        labels << tr(column.m_pLabel);
        widths << column.m_iWidth;
        align << 2;
    }
    // The hidden id column of each statistics view.
    const int idColumn = m_iViewType == 10 ? 19 : m_iViewType == 13 ? 18 : 17;
    // The id column must lie beyond the last shown one. View 10 shows 3 + 11 = 14 columns with the
    // id at 19, view 11 shows 16 with the id at 17, view 12 shows 12 with the id at 17. View 13
    // shows 18, indices 0 to 17, and its id sits directly after them at 18, so one more goalie
    // column would need a higher id index.
    SetUpColumns(widths, labels, align, idColumn);
    const QList<int> cellAlign = CellAlignments(align);

    // The totals were summed by the sort; the fill only shows them.
    int emptyNetGoals = 0;
    ForEachPageRow(true,
                   [&](CPlayer* player, TableItem* item)
                   {
                       SetPositionAndName(item, player, 1);
                       for (int c = 0; c < columns.size(); ++c)
                           item->setData(3 + c, Qt::DisplayRole, columns[c].m_Cell(player));
                       // Added up in every statistics view, though only view 13 uses the sum.
                       emptyNetGoals += player->GoalieTotals().m_iEmptyNetGoalsAgainst;
                       FinishRow(item, player, idColumn, true, cellAlign);
                       ColourRow(context, item, player, int(widths.size()));
                   });
    // Has to wait until the rows are done. The sum covers just the players the loop visited.
    if (m_iViewType == 13)
        LogLine(QString::number(emptyNetGoals));
}

// Cells are written by fixed index, so the three lists below and the numbers in the callback must
// change together. The twelve shown columns are 0 to 11 and the hidden id column is 16.
void PlayerTable::FillContractView(const FillContext& context)
{
    using namespace PlayerTableViews9to14Local;
    const QStringList labels = {FirstColumnLabel(), tr("POS"),        tr("NAME"),      tr("CONTR. TO"),
                                tr("TYPE"),         tr("PR. ROLE"),   tr("TERM. CL."), tr("NTC"),
                                tr("NMC"),          tr("MINOR OPT."), tr("VALUE"),     tr("LENGTH")};
    const QList<int> widths = {30, 35, -145, 165, 140, 110, 70, 50, 50, 70, 80, 75};
    const QList<int> align = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2};
    SetUpColumns(widths, labels, align, 16);
    m_SortColumns.m_iCapHit = 5;
    const QList<int> cellAlign = CellAlignments(align);
    const CHelper& helper = HelperOrDefault();

    ForEachPageRow(true,
                   [&](CPlayer* player, TableItem* item)
                   {
                       SetPositionAndName(item, player, 1);
                       // Looked up apart from the contract: a player without a contract can still
                       // show a club in column 3, and a player without a club gets a dash there.
                       const CTeam* franchise = DATABASE::GetTeam(player->GetFranchiseTeamId());
                       item->setText(3, franchise ? franchise->GetFullName(-1) : QStringLiteral("-"));
                       // Without a contract, columns 4 to 11 all get dashes, so no cell of the row
                       // is left unset.
                       if (const CContract* contract = player->GetContract(false, false))
                       {
                           item->setText(4, contract->GetTypeText());
                           item->setText(5, helper.GetPlayerRoleText(contract->m_iTeamRole));
                           item->setText(6, contract->GetTerminationClauseText());
                           item->setText(7, YesNo(contract->m_bNoTradeClause));
                           item->setText(8, YesNo(contract->m_bNoMovementClause));
                           // Has three outcomes: a dash where the contract's league does not play
                           // by the rule, otherwise Yes or No from the contract.
                           item->setText(9, MinorOptionRule(contract) ? YesNo(contract->m_bMinorOption)
                                                                      : tr("-"));
                           // The amount comes from the player's salary, not from a field of the
                           // contract read here.
                           item->setText(10, helper.GetMoneyText(player->GetSalary()));
                           item->setText(11, contract->GetLengthText());
                       }
                       else
                           for (int c = 4; c <= 11; ++c)
                               item->setText(c, QStringLiteral("-"));
                       FinishRow(item, player, 16, true, cellAlign);
                       ColourRow(context, item, player, int(widths.size()));
                   });
}
