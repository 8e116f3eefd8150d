/*
 * Builds two column layouts of the player table and fills their cells one player at a time. Both
 * fills hand parallel lists of widths, labels and alignments to SetUpColumns, then give
 * ForEachPageRow a lambda that writes one player's cells and calls FinishRow. The training view
 * takes its progress headers and cells from one table of member function pointers, so the two
 * cannot drift apart. The draft information view searches a player's draft entries for the club
 * being viewed.
 */
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "ui/tables/PlayerTable.h"
#include "ui/widgets/ReadableColour.h"

#include <QBrush>
#include <QIcon>
#include <QPixmap>
#include <iterator>

// The training view (15): the three brakes on a player's development and the
// month's progress of each training area; the draft information of unsigned
// draftees (16).
namespace PlayerTableViews15and16Local
{
const QColor kDarkRed(153, 0, 0, 255);

using Progress = double (CPlayer::*)() const;
struct ProgressColumn
{
    // Untranslated text: QT_TRANSLATE_NOOP registers it under the PlayerTable context, and tr()
    // looks it up there when the header is built.
    const char* m_pLabel;
    Progress m_pProgress;
    bool m_bGoalie; // a goalie's training area; the others are a skater's
};

// The order here is the order on screen: entry c lands in column 7 + c, so OffMen is column 7 and
// GoaSki column 16. That ends just below the 17 passed to SetUpColumns and FinishRow, so check
// that number when adding an entry.
const ProgressColumn kProgressColumns[] = {
    {QT_TRANSLATE_NOOP("PlayerTable", "OffMen"), &CPlayer::GetOffMenProgress, false},
    {QT_TRANSLATE_NOOP("PlayerTable", "OffSki"), &CPlayer::GetOffSkiProgress, false},
    {QT_TRANSLATE_NOOP("PlayerTable", "DefMen"), &CPlayer::GetDefMenProgress, false},
    {QT_TRANSLATE_NOOP("PlayerTable", "DefSki"), &CPlayer::GetDefSkiProgress, false},
    {QT_TRANSLATE_NOOP("PlayerTable", "PhyNSka"), &CPlayer::GetPhyNSkaProgress, false},
    {QT_TRANSLATE_NOOP("PlayerTable", "PhySka"), &CPlayer::GetPhySkaProgress, false},
    {QT_TRANSLATE_NOOP("PlayerTable", "MenOn"), &CPlayer::GetMenOnProgress, false},
    {QT_TRANSLATE_NOOP("PlayerTable", "MenOff"), &CPlayer::GetMenOffProgress, false},
    {QT_TRANSLATE_NOOP("PlayerTable", "GoaMen"), &CPlayer::GetGoaMenProgress, true},
    {QT_TRANSLATE_NOOP("PlayerTable", "GoaSki"), &CPlayer::GetGoaSkiProgress, true},
};

} // namespace PlayerTableViews15and16Local

void PlayerTable::FillTrainingView(const FillContext& context)
{
    using namespace PlayerTableViews15and16Local;
    // These seven fixed columns must stay in step with the 7 + c used for the progress cells
    // below.
    QStringList labels = {FirstColumnLabel(), tr("POS"), tr("NAME"), tr("U"), tr("C"), tr("T"),
                          tr("Training")};
    QList<int> widths = {30, 35, -145, 30, 30, 30, 120};
    // The codes 1, 2 and 4 used in these lists have the values of Qt's left, right and horizontal
    // centre flags.
    QList<int> align = {1, 1, 1, 4, 4, 4, 1};
    for (const ProgressColumn& column : kProgressColumns)
    {
        labels << tr(column.m_pLabel);
        widths << 60;
        align << 1;
    }
    SetUpColumns(widths, labels, align, 17);
    // No column here orders by a record value the cells do not show.
    m_SortColumns.m_iContentment = -1;
    m_SortColumns.m_iNation = -1;
    m_SortColumns.m_iAbility = -1;
    m_SortColumns.m_iPotential = -1;
    m_SortColumns.m_iCapHit = -1;
    const QList<int> cellAlign = CellAlignments(align);
    const CHelper& helper = HelperOrDefault();
    const QString mark = QStringLiteral("X");

    // True goes with the FirstColumnLabel() column: the lambda leaves column 0 alone and writes
    // from column 1 on. The lambda captures locals by reference, so it must not outlive this call.
    ForEachPageRow(true,
                   [&](CPlayer* player, TableItem* item)
                   {
                       SetPositionAndName(item, player, 1);
                       const CPlayer::DevelopmentBrakes brakes =
                           player->GetDevelopmentBrakes(context.m_pCurrentLeague);
                       item->setText(3, brakes.m_bUnhappy ? mark : QString());
                       item->setText(4, brakes.m_bCompetition ? mark : QString());
                       item->setText(5, brakes.m_bCoaching ? mark : QString());
                       item->setText(6, helper.GetTrainingFocusText(player->m_iTrainingFocus));
                       const bool skater = player->IsSkater();
                       for (int c = 0; c < int(std::size(kProgressColumns)); ++c)
                       {
                           const ProgressColumn& column = kProgressColumns[c];
                           // Equal flags mean the column belongs to the other kind of player. For
                           // a skater (true) the GoaMen entry (true) is blanked; for a goalie
                           // (false) the OffMen entry (false) is.
                           if (column.m_bGoalie == skater)
                               item->setText(7 + c, QString());
                           else
                           {
                               const QImage icon = CPlayer::GetTrainingIcon((player->*column.m_pProgress)());
                               // A null image leaves the cell without an icon.
                               if (!icon.isNull())
                                   item->setIcon(7 + c, QIcon(QPixmap::fromImage(icon)));
                           }
                       }
                       FinishRow(item, player, 17, true, cellAlign);
                       // Runs before the brake cells are coloured, because the later setForeground
                       // is the one that holds for columns 3 to 5.
                       ColourRow(context, item, player, 20);
                       // The brakes stay readable in a grey row.
                       for (int c = 3; c <= 5; ++c)
                           item->setForeground(c, QBrush(ReadableColour::OnRows(kDarkRed, this)));
                   });
}

void PlayerTable::FillDraftInfoView(const FillContext& context)
{
    const QStringList labels = {
        tr("POS"), tr("NAME"), QString(), tr("AGE"), tr("TEAM"), tr("PREFERENCE"), tr("SIGNING DEADLINE"),
        tr("PICK")};
    const QList<int> widths = {35, -145, 40, 50, 170, 130, 170, 250};
    // The 9 must match the one given to FinishRow below; the eight labelled columns take 0 to 7.
    SetUpColumns(widths, labels, {1, 1, 1, 4 | Qt::AlignVCenter, 1, 1, 1, 1}, 9);
    const CTeam* club = context.m_pCurrentClub;

    ForEachPageRow(false,
                   [&](CPlayer* player, TableItem* item)
                   {
                       SetPositionAndName(item, player, 0);
                       SetNationPicture(item, 2, player);
                       item->setTextAlignment(2, Qt::AlignCenter);
                       item->setData(3, Qt::DisplayRole, int(player->GetAge()));
                       item->setTextAlignment(3, Qt::AlignCenter);
                       // A negative team id means no team, so the lookup is skipped; a lookup that
                       // finds nothing also reads as "Free Agent".
                       const CTeam* team =
                           player->GetTeamId() >= 0 ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
                       item->setText(4, team ? team->GetNameWithLeague() : tr("Free Agent"));
                       item->setText(5, player->GetJuniorTypeText());
                       // The deadline and the pick are the viewed club's; without one they stay "-".
                       item->setText(6, club ? player->GetSigningDeadlineText(club) : QStringLiteral("-"));
                       if (!club)
                           item->setText(7, QStringLiteral("-"));
                       else
                           for (int row = 0; row < player->GetDraftEntryCount(); ++row)
                               if (player->GetDraftEntryValue(row, 4) == club->GetId())
                               {
                                   // Entry values 2, 3 and 5 count from zero and are raised by one
                                   // for display, while value 1, the year, is shown as stored.
                                   // Stored 0, 4 and 4 read "Round 1, Pick 5, Overall: 5".
                                   item->setText(7, tr("Round %1, Pick %2, Overall: %3, Year: %4")
                                                        .arg(player->GetDraftEntryValue(row, 2) + 1)
                                                        .arg(player->GetDraftEntryValue(row, 3) + 1)
                                                        .arg(player->GetDraftEntryValue(row, 5) + 1)
                                                        .arg(player->GetDraftEntryValue(row, 1)));
                                   // The first entry of this club wins if the player has several.
                                   break;
                               }
                       FinishRow(item, player, 9, true, {});
                   });
}
