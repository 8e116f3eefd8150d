/*
 * Fills the player table: it looks up the manager, clubs, leagues and rules once, picks the view
 * by its code and writes a row for each player of the current page. The info view shows the
 * sequence: declare the columns, then hand a callback to ForEachPageRow, which works out the page,
 * makes the rows and has the callback fill them. The callback ends by writing the hidden id, the
 * alignments and the colours. Column numbers are plain indexes that the labels, widths,
 * alignments, sort columns and cells must agree on.
 */
#include "core/database/ActingManager.h"
#include "core/database/CInjuryType.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/BuriedCapHit.h"
#include "core/team/CTeam.h"
#include "ui/tables/ListScope.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ReadableColour.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>

namespace PlayerTableFillLocal
{
constexpr int kPageRows = 100;
const QColor kGrey(95, 95, 95, 255);
const QColor kGreen(0, 150, 0, 255);
} // namespace PlayerTableFillLocal

// Every pointer may stay null, so the views have to test before use. The manager's club and the
// current club are separate: the first decides what is known of a player, the second whose list
// and cap rules are shown.
PlayerTable::FillContext PlayerTable::FillContext::Of(const ListScope& scope)
{
    FillContext context;
    context.m_pManager = ActingManager();
    // Without a manager both m_pManagerClub and, further down, m_pManagerLeague stay null.
    if (context.m_pManager)
        context.m_pManagerClub = DATABASE::GetTeam(context.m_pManager->GetTeamId());
    context.m_pCurrentClub = DATABASE::GetTeam(scope.club);
    // A list of a league without a club of its own reads that league's rules.
    context.m_pCurrentLeague =
        DATABASE::GetLeague(context.m_pCurrentClub ? context.m_pCurrentClub->GetLeagueId() : scope.league);
    context.m_pRules = DATABASE::GetLeagueRules(context.m_pCurrentLeague);
    if (context.m_pManagerClub)
        context.m_pManagerLeague = DATABASE::GetLeague(context.m_pManagerClub->GetLeagueId());
    return context;
}

// Rows are made afresh on each call, so pointers to earlier items are invalid afterwards. A view
// code that no branch takes, such as 1 or 17 to 21, leaves the table without rows.
void PlayerTable::FillTable(int unused, uint16_t firstColumnMode, int split)
{
    Q_UNUSED(unused);
    Q_UNUSED(split);
    // Stored before a view runs, because NewRow reads the member and not the argument.
    m_nFirstColumnMode = firstColumnMode;
    clear();
    // Hidden while the rows are added, so that the table is not repainted during the fill. The
    // show() at the end also reveals a table that was hidden before the call.
    hide();
    const FillContext context = FillContext::Of(ListScope::Of(this));
    if (m_iViewType == 0)
        FillInfoView(context);
    else if (m_iViewType >= 2 && m_iViewType <= 8)
        FillStatusAndRatingsView(context);
    else if (m_iViewType == 9)
        FillGoalieRatingsView(context);
    else if (m_iViewType >= 10 && m_iViewType <= 13)
        FillStatisticsView(context);
    else if (m_iViewType == 14)
        FillContractView(context);
    else if (m_iViewType == 15)
        FillTrainingView(context);
    else if (m_iViewType == 16)
        FillDraftInfoView(context);
    else if (m_iViewType == 22)
        FillDraftRoomView(context);
    else if (m_iViewType >= 23 && m_iViewType <= 26)
        FillHistoryView();
    else if (m_iViewType >= 27 && m_iViewType <= 29)
        FillDraftLogView(context);
    else if (m_iViewType >= 30 && m_iViewType <= 39)
        FillLineupView(context);
    show();
}

void PlayerTable::SetUpColumns(const QList<int>& widths, const QStringList& labels,
                               const QList<int>& headerAlign, int idColumn)
{
    // The number of widths sets the column count. It has to be set before the header alignments
    // below, since the header model refuses data for a section it does not have.
    setColumnCount(int(widths.size()));
    Table::SetColumns(this, widths, labels);
    for (int i = 0; i < headerAlign.size(); ++i)
        model()->setHeaderData(i, Qt::Horizontal, headerAlign[i], Qt::TextAlignmentRole);
    // Must be the same number the view later passes to FinishRow, which writes the id there.
    m_SortColumns.m_iIdColumn = idColumn;
}

// The end is exclusive. With 250 players page 2 gives 200 to 250, while page 3 would start at 300
// and falls back to 0 to 100. An empty list gives an empty window. The fallback changes m_iPage,
// so this is more than a query.
std::pair<int, int> PlayerTable::PageWindow()
{
    using namespace PlayerTableFillLocal;
    const int count = int(m_PlayerList.size());
    if (m_iPage < 0)
        return {0, count};
    // Worked out in 64 bits, so a very large page number cannot overflow before it is compared
    // with the count.
    qint64 first = qint64(m_iPage) * kPageRows;
    if (first >= count)
    {
        // The page tab that is then selected is the first: show its rows.
        m_iPage = 0;
        first = 0;
    }
    return {int(first), int(qMin<qint64>(count, first + kPageRows))};
}

// Where the view has no such first column, column 0 is left untouched for the view to fill.
TableItem* PlayerTable::NewRow(const CPlayer* player, int counter, bool useFirstColumnMode)
{
    auto* item = new TableItem(this);
    if (!useFirstColumnMode)
        return item;
    // The counter and the days are stored as numbers, not as text, so that they compare by value:
    // 9 before 10.
    if (m_nFirstColumnMode == 0)
    {
        const QImage dressed = player->GetDressedIcon();
        if (!dressed.isNull())
            item->setIcon(0, QIcon(QPixmap::fromImage(dressed)));
    }
    else if (m_nFirstColumnMode == 1)
        item->setData(0, Qt::DisplayRole, counter);
    else
        item->setData(0, Qt::DisplayRole, int(player->m_iIrlDaysLeft));
    return item;
}

// Null entries get no row and use up no number, though they still take a place in the page's
// hundred. The counter starts at 1 on every page. The callback runs before this returns, so it may
// capture the caller's locals by reference.
void PlayerTable::ForEachPageRow(bool firstColumn, const std::function<void(CPlayer*, TableItem*)>& fillRow)
{
    const auto [first, end] = PageWindow();
    int counter = 0;
    for (int i = first; i < end; ++i)
        if (CPlayer* player = m_PlayerList.at(i))
            fillRow(player, NewRow(player, ++counter, firstColumn));
}

// The name always lands right after the position. With position column 1 that is column 2, the
// default nameColumn of ColourRow.
void PlayerTable::SetPositionAndName(TableItem* item, const CPlayer* player, int positionColumn) const
{
    item->setText(positionColumn, player->GetPositionShort());
    item->setText(positionColumn + 1, player->GetShortNameWithMarks(m_bShowTeam));
}

// The retired flag goes right behind the id, so the column after idColumn must be free when
// retiredColumn is set. Only as many cells are aligned as cellAlign has entries.
void PlayerTable::FinishRow(TableItem* item, const CPlayer* player, int idColumn, bool retiredColumn,
                            const QList<int>& cellAlign)
{
    item->setData(idColumn, Qt::DisplayRole, player->GetId());
    if (retiredColumn)
        item->setData(idColumn + 1, Qt::DisplayRole, player->m_bRetired ? 1 : 0);
    for (int i = 0; i < cellAlign.size(); ++i)
        item->setTextAlignment(i, Qt::Alignment(cellAlign[i]));
}

// A null picture sets no icon, but the tooltip is written all the same.
void PlayerTable::SetPicture(TableItem* item, int column, const QImage& picture, const QString& tooltip)
{
    if (!picture.isNull())
        item->setIcon(column, QIcon(QPixmap::fromImage(picture)));
    item->setToolTip(column, tooltip);
}

void PlayerTable::SetStatusPicture(TableItem* item, int column, const CPlayer* player)
{
    const CHelper& helper = HelperOrDefault();
    QString injury;
    // A negative id means no injury. The tooltip is built only for an id with a known injury type;
    // the icon comes from the player either way.
    if (player->m_iInjuryId >= 0)
        if (const CInjuryType* type = DATABASE::GetInjuryType(player->m_iInjuryId))
            injury = tr("%1 (%2 left)")
                         .arg(helper.GetInjuryNameText(*type),
                              helper.GetDurationText(player->m_iInjuryDays));
    SetPicture(item, column, player->GetInjuryIcon(), injury);
}

void PlayerTable::SetNationPicture(TableItem* item, int column, const CPlayer* player)
{
    // A nation index past the nation list (9999: none) shows no flag.
    if (const CNation* nation = DATABASE::GetNation(player->GetNationId()))
        SetPicture(item, column, nation->GetFlag(), nation->ShownName());
}

// The row must already belong to the tree, because the colours are fitted to item->treeWidget().
// Grey is applied after green and covers the first columns, so a name just turned green becomes
// grey again if the club has no report on the player.
void PlayerTable::ColourRow(const FillContext& context, TableItem* item, const CPlayer* player, int columns,
                            int nameColumn)
{
    using namespace PlayerTableFillLocal;
    const CTeam* club = context.m_pManagerClub;
    if (club && player->GetTeamId() != club->GetId() &&
        player->GetRightsHolder(club->GetLeagueId()) == club->GetId())
        item->setForeground(nameColumn, QBrush(ReadableColour::OnRows(kGreen, item->treeWidget())));
    if (!club || !club->HasScoutReport(player))
    {
        // The grey of a player the club has not scouted.
        const QBrush grey(ReadableColour::OnRows(kGrey, item->treeWidget()));
        for (int i = 0; i < columns; ++i)
            item->setForeground(i, grey);
    }
}

void PlayerTable::FillInfoView(const FillContext& context)
{
    using namespace PlayerTableFillLocal;
    // Missing rules count as no salary cap. The flag decides both the label of column 12 and which
    // figure its cells show.
    const bool capped = context.m_pRules && context.m_pRules->GetSalaryCap() > 0;
    const QStringList labels = {FirstColumnLabel(),
                                tr("POS"),
                                tr("NAME"),
                                tr("ST."),
                                tr("NAT"),
                                tr("HAP"),
                                tr("AGE"),
                                tr("FIT."),
                                tr("NR"),
                                tr("TRAINING"),
                                tr("CON."),
                                tr("LENGTH"),
                                capped ? tr("CAPHIT") : tr("SALARY"),
                                tr("WAIV"),
                                tr("ABILITY"),
                                tr("POTENTIAL")};
    SetUpColumns({30, 35, -145, 30, 30, 30, 30, 50, 52, 150, 75, 75, 75, 55, 80, 80}, labels,
                 {1, 1, 1, 4, 4, 4, 4, 4, 4, 1, 4, 2, 2, 4, 4, 4}, 17);
    // These indexes repeat the positions of the labels above and of the cells written below.
    // Moving a column means changing the labels, the widths, both alignment lists, these entries
    // and the callback together.
    m_SortColumns.m_iContentment = 5;
    m_SortColumns.m_iNation = 4;
    m_SortColumns.m_iAbility = 14;
    m_SortColumns.m_iPotential = 15;
    m_SortColumns.m_iCapHit = 12;
    // The header's flags with vertical centring (0x80) added: 0x81 is left, 0x82 right and 0x84
    // centred.
    const QList<int> align = {0x81, 0x81, 0x81, 0x84, 0x84, 0x84, 0x84, 0x84,
                              0x84, 0x81, 0x84, 0x82, 0x82, 0x84, 0x84, 0x84};
    const CHelper& helper = HelperOrDefault();
    // With no current club this is -1, and the comparisons with it below are meant to find no
    // match.
    const int currentClubId = context.m_pCurrentClub ? context.m_pCurrentClub->GetId() : -1;

    ForEachPageRow(
        true,
        [&](CPlayer* player, TableItem* item)
        {
            SetPositionAndName(item, player, 1);

            SetStatusPicture(item, 3, player);
            SetNationPicture(item, 4, player);
            SetPicture(item, 5, player->GetHappinessIcon(), player->GetHappinessReasonText());
            item->setData(6, Qt::DisplayRole, int(player->GetAge()));
            // Uses the same test as the injury tooltip: a negative injury id means the player is
            // fit to be rated normally.
            item->setText(7, player->m_iInjuryId < 0 ? player->GetFitnessText()
                                                     : player->GetInjuredFitnessText());
            item->setData(8, Qt::DisplayRole, int(player->GetJerseyNumber()));
            item->setText(9, helper.GetTrainingFocusText(player->m_iTrainingFocus));
            // May be null; column 10 then shows a dash, and the cap check below tests it again
            // before use.
            const CTeam* franchise = DATABASE::GetTeam(player->GetFranchiseTeamId());
            item->setText(10, franchise ? franchise->m_sAbbreviation : QStringLiteral("-"));

            const CContract* contract = player->GetContract();
            if (!contract || player->HasTryoutContract())
            {
                item->setText(11, QStringLiteral("-"));
                item->setText(12, QStringLiteral("-"));
            }
            else
            {
                item->setText(11, contract->GetLengthText());
                // Mode 2 is used without a cap. With one, take a list for club 5: a player of
                // franchise 5 gets mode 1 wherever he plays, one of franchise 7 playing for 7 also
                // gets 1, and one of franchise 7 playing for 12 gets 0.
                int mode = 2;
                if (capped)
                    mode = player->GetFranchiseTeamId() != currentClubId &&
                                   player->GetFranchiseTeamId() != player->GetTeamId()
                               ? 0
                               : 1;
                item->setText(12, helper.GetMoneyText(player->GetCapHit(mode)));
                // A man of the club playing for its farm club counts little or
                // nothing while he is down there: the list shows what his
                // contract counts on the club's roster, the tip what it counts now.
                const CTeam* playsFor = DATABASE::GetTeam(player->GetTeamId());
                // Read only after BuriedCapHit::Of has returned true. That call stands last in the
                // condition, so it runs only for a player of the current club who plays for an
                // affiliate.
                BuriedCapHit::Figures figures;
                if (capped && mode == 1 && franchise && franchise->GetId() == currentClubId && playsFor &&
                    playsFor != franchise && playsFor->IsAffiliate(franchise->GetId()) &&
                    BuriedCapHit::Of(*player, figures))
                {
                    // Replaces the amount written just above, so this has to come after it.
                    item->setText(12, helper.GetMoneyText(static_cast<int>(figures.roster)));
                    item->setToolTip(12, tr("%1 against the cap while he plays for %2")
                                             .arg(helper.GetMoneyText(static_cast<int>(figures.minors)),
                                                  playsFor->GetFullName(-1)));
                }
            }
            item->setText(13, player->IsWaiverEligible() ? tr("Yes") : tr("No"));
            item->setText(14, helper.GetScoutedRatingText(
                                  player->GetAbilityAsSeenBy(context.m_pManagerClub, nullptr), player,
                                  context.m_pManagerClub));
            item->setText(15, helper.GetScoutedRatingText(
                                  player->GetPotentialAsSeenBy(context.m_pManagerClub, nullptr), player,
                                  context.m_pManagerClub));
            // The id goes to column 17 and the retired flag to 18, both past the sixteen labelled
            // columns 0 to 15.
            FinishRow(item, player, 17, true, align);

            // Comes after the cells are filled; the 20 reaches beyond the last labelled column, so
            // a grey row is grey across its whole width.
            ColourRow(context, item, player, 20);
        });
}
