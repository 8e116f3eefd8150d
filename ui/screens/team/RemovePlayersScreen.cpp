/*
 * Shows the players of one club in a league together with how many of them, and how many
 * foreigners, must go, and releases a player from the row's context menu. Both constructors end in
 * BuildLayout, which builds the widgets and then calls updateScreen for the first fill.
 * updateScreen works out the two excess numbers from the club and its league's rules, has Caption
 * put them into words, refills the table and writes the footer. A release changes those numbers,
 * so ReleasePlayerSlot runs updateScreen again.
 */
#include "ui/screens/team/RemovePlayersScreen.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/RosterMoves.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/PlayerTable.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

RemovePlayersScreen::RemovePlayersScreen(QWidget* parent, LeagueRef league, int argument)
    : LeagueClubListScreen(parent, kScreenType, league, argument)
{
    BuildLayout();
}

RemovePlayersScreen::RemovePlayersScreen(const HistoryEntry& entry, QWidget* parent)
    : LeagueClubListScreen(entry, parent, kScreenType)
{
    // The release page has no position filter: its fifth value stays 0.
    m_iFilter = 0;
    // Comes after the filter is set, because BuildLayout already fills the list.
    BuildLayout();
}

RemovePlayersScreen::~RemovePlayersScreen()
{
    // Saved here while this object's members and child widgets still exist; Qt deletes the
    // children later, in the QWidget destructor.
    SaveHistoryEntry();
}

QString RemovePlayersScreen::Caption(int foreignersOver, int playersOver)
{
    // Zero and negative numbers both mean that nothing is over. Caption(2, 0) gives "2 foreigners"
    // and Caption(-4, 3) gives "3 players".
    if (foreignersOver > 0 && playersOver <= 0)
        return tr("RELEASE: ") + tr("%1 foreigners").arg(foreignersOver);
    if (foreignersOver <= 0 && playersOver > 0)
        return tr("RELEASE: ") + tr("%1 players").arg(playersOver);
    // Both numbers are above zero here. Caption(3, 1) reads "3 players (3 foreigners)", since
    // releasing three foreigners also covers the one player too many.
    if (foreignersOver > 0)
        return tr("RELEASE: %1 players (%2 foreigners)")
            .arg(std::max(playersOver, foreignersOver))
            .arg(foreignersOver);
    return tr("Your roster is correct.");
}

void RemovePlayersScreen::BuildLayout()
{
    BuildFrame();
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    m_pNumberLabel =
        OfficeScreenFrame::MakeLabel(this, QStringLiteral("NumberLabel"), QRect(W - 1000, H - 23, 810, 18));
    m_pNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_sub"), QRect(0, 79, W, 26));
    // Created after the band it lies on, as Qt stacks later siblings on top.
    m_pCaption = OfficeScreenFrame::MakeLabel(this, QStringLiteral("title_label_no_bg_white"),
                                              QRect(2, 79, W - 5, 26));
    m_pTable = BuildTable(QRect(0, 105, W, H - 132), "ReleaseList", false);
    connect(m_pTable, &QTreeWidget::itemClicked, this, &RemovePlayersScreen::OpenPlayerSlot);
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 54, W, 25));
    BuildContentBoxes(W - 132);
    ChooseDefaultClub();
    // Must stay last: it writes to the table, the labels and the ask button without checking that
    // they exist.
    updateScreen();
}

void RemovePlayersScreen::updateScreen()
{
    StartRefresh();
    const CRules* rules = m_pLeague ? DATABASE::GetRules(m_pLeague->GetRulesId()) : nullptr;
    m_pTable->hide();
    m_pTable->clear();

    int foreignersOver = 0;
    int playersOver = 0;
    if (m_pClub && rules)
    {
        // A limit of 99 or more counts as no limit and leaves the number at 0.
        if (rules->m_iMaxForeignPlayersRoster < 99)
            foreignersOver = m_pClub->CountRosterForeigners() - rules->m_iMaxForeignPlayersRoster;
        // A maximum of 0 means none. With 48 contracts, 3 standing offers and a maximum of 50 the
        // result is 1; with 45 and 2 it is -3, which Caption takes as nothing to release.
        if (rules->m_iContractMaximum != 0)
            playersOver = m_pClub->CountContractedPlayers(false) + m_pClub->CountPendingContractOffers() -
                          rules->m_iContractMaximum;
    }
    m_pCaption->setText(Caption(foreignersOver, playersOver));

    PlayerListContent::ApplyOwnSort(m_usContent, m_Sort);
    FillClubList(m_pTable, -17, -1);
    m_pTable->show();
    ShowContentBoxes();

    // The footer gives the length of the list as filled, not the sum of contracts and offers
    // behind the caption.
    const int players = m_pTable->m_PlayerList.size();
    const bool capped = rules && rules->GetSalaryCap() > 0;
    int salary = m_pClub ? m_pClub->GetPayroll(true, capped) : 0;
    // first() may not be called on an empty list, hence the check before it.
    if (m_pClub && !m_pClub->m_viCompensation.isEmpty())
        salary += m_pClub->m_viCompensation.first();
    const QString cap =
        capped && m_pClub ? OfficeScreenFrame::Money(m_pClub->GetSalaryCeiling(true)) : tr("None");
    const QString floor =
        rules && rules->GetSalaryFloor() > 0 ? OfficeScreenFrame::Money(rules->GetSalaryFloor()) : tr("None");
    if (rules && rules->m_iContractMaximum != 0)
        m_pNumberLabel->setText(
            tr("Number of players: %1 / %2 -   Salary: %3  ( Salary Cap: %4 / Floor: %5 )")
                .arg(players)
                .arg(rules->m_iContractMaximum)
                .arg(OfficeScreenFrame::Money(salary), cap, floor));
    else
        m_pNumberLabel->setText(tr("Number of players: %1 -   Salary: %2  ( Salary Cap: %3 / Floor: %4)")
                                    .arg(players)
                                    .arg(OfficeScreenFrame::Money(salary), cap, floor));
    m_pAskButton->setEnabled(MayAct());
}

QMenu* RemovePlayersScreen::BuildContextMenu()
{
    // Clearing deletes the menu's own actions with their connections, so repeated openings don't
    // stack up release calls. Where the manager may not act, the menu stays empty.
    m_pMenu->clear();
    if (MayAct())
        connect(m_pMenu->addAction(tr("Release Player")), &QAction::triggered, this,
                &RemovePlayersScreen::ReleasePlayerSlot);
    return m_pMenu;
}

void RemovePlayersScreen::ReleasePlayerSlot()
{
    // Without a player under the menu or without a club nothing is released, and the page is just
    // refreshed.
    if (CPlayer* player = MenuPlayer(); player && m_pClub)
        RosterMoves::ReleaseOverLimit(ActiveManager(), *m_pClub, *player);
    updateScreen();
}

void RemovePlayersScreen::AskAssistant()
{
    // The assistant leaves the choice of whom to release to the manager.
    updateScreen();
}

void RemovePlayersScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // The player pages page through the list in the order it was built.
    OpenRow(m_pTable, item, column, false);
}

void RemovePlayersScreen::TableSplitSlot(int number)
{
    SetSplit(number, m_pTable);
}
