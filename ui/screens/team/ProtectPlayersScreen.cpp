/*
 * Shows a club's protected players above its unprotected ones for an expansion draft and lets the
 * manager move players between the lists. Choices in the boxes lead to updateScreen, which looks
 * up club and draft again, works out the phase and refills both lists. Before the first pick
 * players can be protected and unprotected; after it a club with a loss can only protect, once a
 * question is confirmed. The limits and the moves themselves come from ProtectedLists.
 */
#include "ui/screens/team/ProtectPlayersScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/ProtectedLists.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/PlayerTable.h"
#include "ui/widgets/PlayerFilter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

using namespace ProtectedLists;

ProtectPlayersScreen::ProtectPlayersScreen(QWidget* parent, LeagueRef league, int argument)
    : LeagueClubListScreen(parent, kScreenType, league, argument)
{
    // Called here and not in the base constructor, where a virtual call such as updateScreen would
    // not yet reach this class.
    BuildLayout();
}

ProtectPlayersScreen::ProtectPlayersScreen(const HistoryEntry& entry, QWidget* parent)
    : LeagueClubListScreen(entry, parent, kScreenType)
{
    BuildLayout();
}

ProtectPlayersScreen::~ProtectPlayersScreen()
{
    // Saved while the base class part with the values is still alive; in ~ScreenBase a virtual
    // call would no longer reach the override.
    SaveHistoryEntry();
}

QString ProtectPlayersScreen::Caption(Scheme scheme, const Counts& c, const Limits& l)
{
    switch (scheme)
    {
    case Scheme::Total:
        // Under this scheme l.skaters holds the limit for all players, goalies included: 1 goalie,
        // 3 defenders and 5 forwards against a limit of 9 read 9 / 9.
        return tr("PROTECTED PLAYER: %1 / %2").arg(c.goalies + c.defence + c.forwards).arg(l.skaters);
    case Scheme::GoaliesSkaters:
        return tr("PROTECTED GOALIES: %1 / %2  -  PROTECTED SKATER: %3 / %4 ")
            .arg(c.goalies)
            .arg(l.goalies)
            .arg(c.defence + c.forwards)
            .arg(l.skaters);
    case Scheme::GoaliesDefenceForwards:
        break;
    }
    return QStringLiteral(
               "PROTECTED GOALIES: %1 / %2  -  PROTECTED DEFENDER: %3 / %4  -  PROTECTED FORWARDS: %5 / %6")
        .arg(c.goalies)
        .arg(l.goalies)
        .arg(c.defence)
        .arg(l.defence)
        .arg(c.forwards)
        .arg(l.forwards);
}

void ProtectPlayersScreen::BuildLayout()
{
    BuildFrame();
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    // With H = 768, L is 662 and U is 220: the upper list spans 79 to 299, the caption bar
    // follows, and the lower list runs from 326 to 742, which is 26 pixels above the bottom edge.
    const int L = H - 106;
    const int U = L / 3;
    m_pUpper = BuildTable(QRect(0, 79, W, U), "ProtectedList", true);
    connect(m_pUpper, &QTreeWidget::itemClicked, this, &ProtectPlayersScreen::OpenPlayerSlotTwo);
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_sub"), QRect(0, 79 + U, W, 26));
    m_pCaption = OfficeScreenFrame::MakeLabel(this, QStringLiteral("title_label_no_bg_white"),
                                              QRect(0, 82 + U, W - 5, 24));
    m_pCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pLower = BuildTable(QRect(0, 106 + U, W, L - U - 26), "UnprotectedList", false);
    connect(m_pLower, &QTreeWidget::itemClicked, this, &ProtectPlayersScreen::OpenPlayerSlot);

    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 54, W, 25));
    m_pClubBox = new QComboBox(this);
    m_pClubBox->setGeometry(W - 230, 55, 230, 22);
    m_pClubBox->view()->setMinimumHeight(223);
    connect(m_pClubBox, &QComboBox::activated, this, &ProtectPlayersScreen::SetActiveTeam);
    m_pFilter = new PlayerFilter(this);
    m_pFilter->setGeometry(W - 363, 55, 130, 22);
    m_pFilter->FillItems(true);
    m_pFilter->view()->setMinimumHeight(155);
    // Has to follow FillItems, since the range comes from the entries: with 5 of them a stored 7
    // becomes 4. The clamp needs at least one entry.
    m_pFilter->SetFilter(std::clamp(m_iFilter, 0, m_pFilter->count() - 1));
    connect(m_pFilter, &QComboBox::activated, this, &ProtectPlayersScreen::SetActiveFilter);
    BuildContentBoxes(W - 496);

    // These two come last: updateScreen uses the lists, boxes, caption and button made above, and
    // StartRefresh needs the club chosen.
    ChooseDefaultClub();
    updateScreen();
}

CDraft* ProtectPlayersScreen::FindDraft() const
{
    const QDate today = CPerson::Today();
    for (int i = 0; i < g_Drafts.size(); ++i)
    {
        CDraft* draft = DATABASE::GetDraft(i);
        // A draft dated today still counts, so the page finds it while its picks are being made;
        // an earlier date rules it out. The first match by index wins.
        if (draft && draft->m_bExpansionDraft && draft->m_iExpansionLeagueId == m_iLeagueId &&
            draft->GetDate() >= today)
            return draft;
    }
    return nullptr;
}

void ProtectPlayersScreen::updateScreen()
{
    StartRefresh();
    m_pLower->hide();
    m_pLower->clear();
    m_pDraft = FindDraft();
    // The running number of the pick: with 30 in the order, round 0 and pick 0 give 0, round 1 and
    // pick 4 give 34. Anything but 0 means the second phase, in which the club can't be switched.
    if (m_pDraft && m_pDraft->GetCurrentPick() + m_pDraft->GetOrderCount() * m_pDraft->GetCurrentRound() != 0)
    {
        m_bReprotect = true;
        m_pClubBox->setEnabled(false);
    }
    if (m_pClub && m_pDraft)
    {
        const Scheme scheme = SchemeOf(*m_pDraft);
        const Counts counts = Count(*m_pClub);
        const Limits limits = m_bReprotect ? SecondSet(*m_pDraft) : FirstSet(*m_pDraft);
        QString caption = Caption(scheme, counts, limits);
        const Limits second = SecondSet(*m_pDraft);
        bool shortOfSecond = false;
        // Measures the club against the second set in the groups of its scheme: where 2 goalies
        // and 9 skaters are asked for, 2 goalies, 3 defenders and 5 forwards are one skater short.
        switch (scheme)
        {
        case Scheme::Total:
            shortOfSecond = counts.goalies + counts.defence + counts.forwards < second.skaters;
            break;
        case Scheme::GoaliesSkaters:
            shortOfSecond =
                counts.goalies < second.goalies || counts.defence + counts.forwards < second.skaters;
            break;
        case Scheme::GoaliesDefenceForwards:
            shortOfSecond = counts.goalies < second.goalies || counts.defence < second.defence ||
                            counts.forwards < second.forwards;
            break;
        }
        // A club without a loss gets no such hint, however few players it protects.
        if (m_bReprotect && m_pClub->m_bExpansionLoss && shortOfSecond)
            caption += tr("  -  Please protect one additional player!");
        m_pCaption->setText(caption);
    }

    m_pUpper->clear();
    FillClubList(m_pUpper, -14, m_iFilter);
    PlayerListContent::ApplyOwnSort(m_usContent, m_Sort);
    FillClubList(m_pLower, -17, m_iFilter);
    m_pLower->show();
    ShowContentBoxes();
    FillClubBox();
    const CPersonnel* manager = ActiveManager();
    m_pAskButton->setEnabled(!m_bReprotect && manager &&
                             (manager->m_iTeamId == m_iActiveClub || manager->IsCommissionerMode()));
}

void ProtectPlayersScreen::FillClubBox()
{
    QList<const CTeam*> clubs;
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        const CTeam* team = DATABASE::GetTeam(i);
        if (team && team->IsActive() && team->GetLeagueId() == m_iLeagueId)
            clubs.append(team);
    }
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const CTeam* a, const CTeam* b) { return a->GetFullName(-1) < b->GetFullName(-1); });
    m_pClubBox->blockSignals(true);
    m_pClubBox->clear();
    for (const CTeam* team : clubs)
    {
        // The box is ordered by name, so an index says nothing about the club; the id goes along
        // as item data for SetActiveTeam.
        m_pClubBox->addItem(team->GetFullName(-1), team->GetId());
        if (team->GetId() == m_iActiveClub)
            m_pClubBox->setCurrentIndex(m_pClubBox->count() - 1);
    }
    m_pClubBox->blockSignals(false);
}

QMenu* ProtectPlayersScreen::BuildContextMenu()
{
    // Clearing deletes the menu's old actions and their connections, so one choice can't trigger a
    // slot twice.
    m_pMenu->clear();
    const CPlayer* player = MenuPlayer();
    if (!player || !MayAct())
        return m_pMenu;
    // Before the first pick a player gets one of the two entries. Afterwards unprotecting is no
    // longer offered and protecting only to a club with a loss; otherwise the menu stays empty.
    const bool protectedNow = m_pClub->IsPlayerProtected(player);
    if (!protectedNow && (!m_bReprotect || m_pClub->m_bExpansionLoss))
        connect(m_pMenu->addAction(tr("Protect Player")), &QAction::triggered, this,
                &ProtectPlayersScreen::ProtectPlayerSlot);
    else if (protectedNow && !m_bReprotect)
        connect(m_pMenu->addAction(tr("Unprotect Player")), &QAction::triggered, this,
                &ProtectPlayersScreen::UnprotectPlayerSlot);
    return m_pMenu;
}

void ProtectPlayersScreen::ProtectPlayerSlot()
{
    const Move move{m_pClub, m_pDraft, MenuPlayer(), m_bReprotect};
    if (!move.player || !m_pClub || !m_pDraft)
    {
        updateScreen();
        return;
    }
    // Check gives the reason as text, empty when the move is allowed. In the second phase nothing
    // is carried out yet: the question goes out with the player's id, and a yes leads to
    // FinalizeProtection.
    if (const QString refusal = Check(move); !refusal.isEmpty())
        emit openMessageDialog(tr("Attention!"), refusal, QString(), tr("Cancel"), QString());
    else if (m_bReprotect)
        emit openQuestionDialog(10, move.player->m_iId);
    else
        Execute(move);
}

void ProtectPlayersScreen::UnprotectPlayerSlot()
{
    Unprotect({m_pClub, m_pDraft, MenuPlayer()});
}

void ProtectPlayersScreen::AskAssistant()
{
    // Qualified because this member function hides the namespace's function of the same name.
    if (m_pClub && m_pDraft)
        ProtectedLists::AskAssistant(*m_pClub, *m_pDraft);
}

// The question after a loss answered yes: the one more protection.
void ProtectPlayersScreen::FinalizeProtection()
{
    // The last value marks the second phase; Check ran before the question was sent.
    Execute({m_pClub, m_pDraft, MenuPlayer(), true});
}

void ProtectPlayersScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    OpenRow(m_pLower, item, column, true);
}

void ProtectPlayersScreen::OpenPlayerSlotTwo(QTreeWidgetItem* item, int column)
{
    OpenRow(m_pUpper, item, column, true);
}

void ProtectPlayersScreen::SetActiveFilter(int number)
{
    m_pFilter->SetFilter(number);
    // Read back from the box, so the page stores the filter value and not the index clicked.
    m_iFilter = m_pFilter->m_iFilter;
    updateScreen();
}

void ProtectPlayersScreen::TableSplitSlot(int number)
{
    // The protected players keep the season type they were listed with.
    SetSplit(number, m_pLower);
}

void ProtectPlayersScreen::SetActiveTeam(int number)
{
    const int club = m_pClubBox->itemData(number).toInt();
    // An id that names no club leaves the one shown in place.
    if (DATABASE::GetTeam(club))
        m_iActiveClub = club;
    updateScreen();
}
