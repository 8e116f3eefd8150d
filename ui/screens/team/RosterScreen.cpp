/*
 * Lists a club's players by roster, contracts, rights, injuries, waivers and similar groups, or
 * the roster of one of its two affiliates, with a footer on numbers and money. One number,
 * m_iListCode, steers it all: a negative value names a kind of list, while zero or more is the id
 * of an affiliate club. The tab slots set it through SetList, and updateScreen then corrects it
 * where needed, builds and sorts the list, writes the footer and marks the tab. That order
 * matters, because the footer reads the filled table and the tab marks follow the corrected code.
 * The destructor stores the state from which the history constructor rebuilds the page.
 */
#include "ui/screens/team/RosterScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/team/ClubMoney.h"
#include "core/team/OrganisationCapHits.h"
#include "ui/screens/ListFilter.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/ClubMoneyTips.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/widgets/ContextMenu.h"
#include "ui/widgets/ElidedName.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace RosterScreenLocal
{
// The one set used for checking a saved content number, filling the content box and reading a
// choice from it, so that a number means the same columns in all three places.
constexpr auto kRosterContentSet = PlayerListContent::Set::Roster;

// Fills the placeholders one argument at a time, each into the lowest one
// still in the text, as the roster figures' texts expect.
QString FillInOrder(QString text, const QStringList& arguments)
{
    // Gaps in the numbering do no harm: with %1 to %5 and %7 in the text, the sixth argument goes
    // into %7. An argument that itself held a placeholder would be filled by the next one.
    for (const QString& argument : arguments)
        text = text.arg(argument);
    return text;
}

// Counts the players who are to be measured against a contract or rights limit. Null entries and
// players on a try-out are left out, so 30 entries with 2 try-outs give 28.
int CountWithoutTryouts(const QList<CPlayer*>& players)
{
    int count = 0;
    for (const CPlayer* p : players)
        if (p && !p->GetTryoutContract())
            ++count;
    return count;
}
} // namespace RosterScreenLocal

using namespace RosterScreenLocal;

RosterScreen::RosterScreen(QWidget* parent, ClubRef club, int listCode)
    : ScreenBase(parent, kScreenType), m_iTeamId(club.club), m_iListCode(listCode)
{
    m_Sort.column = 1;
    m_Sort.ascending = true;
    // A page opened anew lists every player of the club.
    ListFilter().Reset();
    // Comes after the filter reset, since BuildLayout ends in updateScreen, which already builds
    // the list through that filter.
    BuildLayout();
}

// Reads the values by the positions SaveHistoryEntry writes them to; 2 and 6 are not read back.
// Unlike the other constructor it does not reset the filter, so the list returns under the filter
// as it stands now.
RosterScreen::RosterScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iTeamId(entry.GetValue(0).toInt()),
      m_iMoveTarget(entry.GetValue(1).toInt()), m_iListCode(entry.GetValue(3).toInt()),
      m_usContent(static_cast<uint16_t>(entry.GetValue(4).toInt())),
      m_usSplit(static_cast<uint16_t>(entry.GetValue(7).toInt())), m_iRow(entry.GetValue(9).toInt())
{
    // The page shows the club it was left with, not whichever is selected now.
    // A detailed rating group saved before blind mode was chosen has no entry
    // any more: the list shows its first set instead of ratings it must hide.
    if (!PlayerListContent::HasEntry(kRosterContentSet, m_usContent, PlayerListContent::Blind()))
        m_usContent = 0;
    // Just 1 and 5 are accepted as splits. A stored 0, for example, becomes 1.
    if (m_usSplit != 1 && m_usSplit != 5)
        m_usSplit = 1;
    m_Sort.column = static_cast<uint16_t>(entry.GetValue(5).toInt());
    m_Sort.ascending = entry.GetValue(8).toBool();
    BuildLayout();
}

RosterScreen::~RosterScreen()
{
    // Runs while the members are still intact; the base class destructors come after it.
    SaveHistoryEntry();
}

void RosterScreen::SaveHistoryEntry()
{
    // The order is a contract with the history constructor: club, move target, reserved, list
    // code, content, sort column, reserved, split, sort direction, row. Inserting a value in the
    // middle would shift what that constructor reads.
    PushHistoryEntry(kScreenType, {m_iTeamId, m_iMoveTarget, int(m_usReserved), m_iListCode, int(m_usContent),
                                   m_Sort.column, m_iReserved, int(m_usSplit), m_Sort.ascending, m_iRow});
}

// Creates a tab button and files it in m_apTabs under its SubTab value. SetTabStates goes through
// that array without a null check, so each value below SubTabCount needs its button before the
// first updateScreen. The button is returned so that the caller can hide it at once.
QPushButton* RosterScreen::BuildTab(SubTab tab, const QString& text, const QRect& rect,
                                    void (RosterScreen::*slot)())
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("sub_first"));
    button->setGeometry(rect);
    connect(button, &QPushButton::clicked, this, slot);
    m_apTabs[tab] = button;
    return button;
}

void RosterScreen::BuildLayout()
{
    LeagueScreenFrame::SetUpScreen(this, true);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 0, W, 28));
    auto* own = new QPushButton(tr("ROSTER"), this);
    own->setObjectName(QStringLiteral("tab_first_selected"));
    own->setGeometry(0, 0, 78, 28);
    // This page is already open, so its own tab takes no clicks.
    own->setEnabled(false);
    auto* lineup = new QPushButton(tr("LINEUP"), this);
    lineup->setObjectName(QStringLiteral("tab_first"));
    lineup->setGeometry(78, 0, 90, 28);
    connect(lineup, &QPushButton::clicked, this, &RosterScreen::openLineupSlot);
    auto* tactics = new QPushButton(tr("TACTICS"), this);
    tactics->setObjectName(QStringLiteral("tab_first"));
    tactics->setGeometry(168, 0, 90, 28);
    connect(tactics, &QPushButton::clicked, this, &RosterScreen::openTacticSlot);
    LeagueScreenFrame::BuildSubBar(this);

    BuildTab(TabActiveRoster, tr("ACTIVE ROSTER"), QRect(0, 29, 107, 24), &RosterScreen::setActiveRoster);
    BuildTab(TabContractMax, tr("CONTRACT MAX"), QRect(107, 29, 108, 24), &RosterScreen::setContractMax);
    BuildTab(TabProtectedList, tr("PROTECTED LIST"), QRect(215, 29, 120, 24),
             &RosterScreen::setPlayerProtectedList);
    BuildTab(TabInjuryList, tr("INJURY LIST"), QRect(335, 29, 90, 24), &RosterScreen::setInjuryReserve);
    BuildTab(TabWaiver, tr("WAIVER"), QRect(425, 29, 65, 24), &RosterScreen::setWaiver);
    // Hidden and at the same place as the trade block tab, yet still built, because SetTabStates
    // addresses the button by its index.
    BuildTab(TabFreeAgents, tr("FREE AGENTS"), QRect(490, 29, 95, 24), &RosterScreen::setFreeAgents)->hide();
    BuildTab(TabTradeBlock, tr("TRADE BLOCK"), QRect(490, 29, 85, 24), &RosterScreen::setTradeList);
    BuildTab(TabShortList, tr("SHORT LIST"), QRect(575, 29, 85, 24), &RosterScreen::setShortList);
    // The two affiliate tabs start hidden and without text. ShowMinorTabs names and shows them
    // once the club's affiliates are known.
    BuildTab(TabFirstMinor, QString(), QRect(660, 29, 135, 24), &RosterScreen::setMinorAffiliation)->hide();
    BuildTab(TabSecondMinor, QString(), QRect(795, 29, 135, 24), &RosterScreen::setMinorAffiliationTwo)
        ->hide();

    LeagueScreenFrame::BuildBottomBar(this);
    m_pSetupButton = new QPushButton(tr("SETUP ORGANIZATION"), this);
    m_pSetupButton->setObjectName(QStringLiteral("action"));
    m_pSetupButton->setGeometry(W - 178, H - 25, 175, 24);
    // Off until updateScreen has worked out whether the manager may use it for this club.
    m_pSetupButton->setEnabled(false);
    connect(m_pSetupButton, &QPushButton::clicked, this, &RosterScreen::SetupOrg);
    m_pNumberLabel =
        OfficeScreenFrame::MakeLabel(this, QStringLiteral("NumberLabel"), QRect(W - 1000, H - 23, 810, 18));
    m_pNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_pContextMenu = new ContextMenu(this);

    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pTable = new PlayerTable(this);
    m_pTable->setObjectName(QStringLiteral("RosterTable"));
    m_pTable->setHeader(header);
    m_pTable->setGeometry(2, 77, W - 4, H - 105);
    m_pTable->setIconSize(QSize(70, 16));
    m_pTable->EnableCustomSort();
    // The table must know the split before the updateScreen below fills it for the first time.
    m_pTable->m_iStatsSplit = m_usSplit;
    connect(header, &Header::changeEnter, m_pTable, &PlayerTable::prepareTooltip);
    connect(m_pTable, &QTreeWidget::itemClicked, this, &RosterScreen::OpenPlayerSlot);
    connect(m_pTable, &PlayerTable::BackSlotClicked, this, &RosterScreen::BackSlotClicked);
    connect(m_pTable, &PlayerTable::NextSlotClicked, this, &RosterScreen::NextSlotClicked);

    // Made before the boxes and the filter button that lie on it, since Qt puts later siblings on
    // top; created after them, the band would cover them.
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 53, W, 24));
    m_pContentBox = new QComboBox(this);
    m_pContentBox->setGeometry(W - 162, 54, 160, 22);
    m_pContentBox->view()->setMinimumHeight(270);
    // activated is emitted for a choice by the user, not when code changes the index, so refilling
    // the box in updateScreen does not come back here as a new choice.
    connect(m_pContentBox, &QComboBox::activated, this, &RosterScreen::TableContentSlot);
    m_pSplitBox = PlayerListContent::BuildSplitBox(this);
    m_pSplitBox->setGeometry(W - 322, 54, 160, 22);
    connect(m_pSplitBox, &QComboBox::activated, this, &RosterScreen::TableSplitSlot);
    auto* filter = new QPushButton(tr("FILTER"), this);
    filter->setObjectName(QStringLiteral("sub_first"));
    filter->setGeometry(2, 54, 160, 22);
    connect(filter, &QPushButton::clicked, this, &RosterScreen::openFilterDialog);
    // Stays at the end: it uses the table, tabs, boxes and labels made above without checking
    // them.
    updateScreen();
}

// Brings the whole page into line with m_iTeamId and m_iListCode; the slots that change the list,
// the content or the split end here. The club is looked up anew each time, and a missing club,
// league or rule set is allowed for: the list is then empty or the limits drop out.
void RosterScreen::updateScreen()
{
    m_pTeam = DATABASE::GetTeam(m_iTeamId);
    const CPersonnel* manager = ActingManager();
    const CLeague* league = m_pTeam ? DATABASE::GetLeague(m_pTeam->GetLeagueId()) : nullptr;
    const CRules* rules = league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    const bool ownClub = manager && m_pTeam && manager->m_iTeamId == m_iTeamId;

    m_apTabs[TabShortList]->setEnabled(ownClub);
    // The short list is open to the manager of this very club. If the page is on it for another
    // club, for instance after a return through the history, it changes to the active roster
    // instead.
    if (!ownClub && m_iListCode == ListShortList)
        m_iListCode = ListActiveRoster;
    emit UpdateUpperAreaInfo(-1, -1, m_iTeamId, -1, -1);
    OfficeScreenFrame::ApplyTeamColours(this, m_pTeam);
    OfficeScreenFrame::ColourBandLabel(m_pNumberLabel, m_pTeam);
    m_usReserved = 0;

    // Has to come before BuildList, as it may replace the list code.
    FollowMinorTab();
    m_pTable->hide();
    m_pTable->clear();
    BuildList();
    // The column holding the player's id depends on the content shown. It is kept so that
    // OpenPlayerSlot reads the id from the right column of the rows filled below.
    m_usIdColumn = PlayerListContent::IdColumnOf(m_usContent);
    // "Skater Stats 1" reads best by points, whatever order was kept.
    if (m_usContent == 10)
        m_Sort.ascending = true;
    PlayerListContent::SortAndFill(m_pTable, m_BrowsePlayers, m_usContent, m_iListCode == ListInjured ? 2 : 0,
                                   league ? league->GetId() : -1);
    // Counted over the filtered list, so a dressed player hidden by the filter is not included.
    // HeaderLine reads the result, which is why the count comes first.
    m_iDressed = 0;
    for (const CPlayer* p : m_BrowsePlayers)
        if (p && p->m_bDressed)
            ++m_iDressed;
    m_pNumberLabel->setText(HeaderLine());
    m_pNumberLabel->setToolTip(HeaderTip());
    m_pTable->show();

    ShowMinorTabs();
    SetTabStates();
    // Trades and purchases may be switched on or off while the page lives.
    m_apTabs[TabTradeBlock]->setEnabled(!rules || rules->m_bTrading || rules->m_bBuyPlayers);
    PlayerListContent::FillBox(m_pContentBox, kRosterContentSet, m_usContent, PlayerListContent::Blind());
    // The manager's own club always qualifies. For another club he must be in commissioner mode
    // and the game must have been made with that option; one of the two is not enough.
    m_pSetupButton->setEnabled(
        ownClub || (m_pTeam && manager && manager->IsCommissionerMode() && CommissionerAllowed()));
    PlayerListContent::ShowSplit(m_pSplitBox, m_usSplit, m_usContent);
    // topLevelItem returns null for a row out of range, so a list that has become shorter than the
    // remembered row is simply not scrolled.
    if (QTreeWidgetItem* item = m_pTable->topLevelItem(m_iRow))
        m_pTable->scrollToItem(item);
}

bool RosterScreen::CommissionerAllowed()
{
    // Chosen when the game was made; without it a manager in commissioner mode
    // acts for his own club only.
    return g_pSim && g_pSim->World().m_bCommissionerOption;
}

// Keeps an affiliate's list pointing at a club that is still an affiliate. With affiliates 12 and
// 30 and the first tab down, code 30 stays 30, while code 7 of a former affiliate becomes 12. If
// the tab's own affiliate is gone, the page goes to the active roster. Negative codes name a kind
// of list and are left alone.
void RosterScreen::FollowMinorTab()
{
    if (m_iListCode < 0 || !m_pTeam || !m_bTabDown)
        return;
    const int first = m_pTeam->GetAffiliate(1);
    const int second = m_pTeam->GetAffiliate(2);
    if (m_eDownTab == TabFirstMinor)
        m_iListCode = first < 0 ? ListActiveRoster : (m_iListCode == second ? second : first);
    else if (m_eDownTab == TabSecondMinor)
        m_iListCode = second < 0 ? ListActiveRoster : (m_iListCode == first ? first : second);
}

void RosterScreen::BuildList()
{
    // Cleared before the checks, so that a page without a helper or a club shows an empty list and
    // not the previous one.
    m_BrowsePlayers.clear();
    if (!g_pHelper || !m_pTeam)
        return;
    // The code is a club id here, so it goes in as the club, and the list asked for is that club's
    // active roster.
    if (m_iListCode >= 0)
        m_BrowsePlayers =
            g_pHelper->BuildPlayerList(ListActiveRoster, m_iListCode, 0, &ListFilter(), ActingManager());
    else if (m_iListCode == ListWaivers)
    {
        // The waiver list belongs to the league, so it can hold players of other clubs. It is read
        // entry by entry and not through BuildPlayerList, which is why the filter has to be
        // applied by hand below.
        const CLeague* league = DATABASE::GetLeague(m_pTeam->GetLeagueId());
        for (uint16_t i = 0; league && i < league->GetWaiverEntryCount(); ++i)
        {
            const int id = league->GetWaiverValue(i, 0);
            // Negative ids are not looked up, and an id without a player is passed over.
            CPlayer* player = id >= 0 ? DATABASE::GetPlayer(id) : nullptr;
            if (player && g_pHelper->PassesPlayerFilter(player, ListFilter(), ActingManager()))
                m_BrowsePlayers.append(player);
        }
    }
    else
        m_BrowsePlayers =
            g_pHelper->BuildPlayerList(m_iListCode, m_iTeamId, 0, &ListFilter(), ActingManager());
}

// Writes the footer for the list on show and must run after the table is filled, since it counts
// m_PlayerList. Contracts and rights are set against their limit, an active roster gets size and
// money, and other lists get a dash in place of a limit. On an affiliate's tab the club, league
// and rules are those of the affiliate.
QString RosterScreen::HeaderLine() const
{
    const int players = m_pTable->m_PlayerList.size();
    const QString dressed = QString::number(m_iDressed);
    const CTeam* headerClub = m_iListCode >= 0 ? DATABASE::GetTeam(m_iListCode) : m_pTeam;
    const CLeague* league = headerClub ? DATABASE::GetLeague(headerClub->GetLeagueId()) : nullptr;
    const CRules* rules = league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    if (m_iListCode == ListContracts || m_iListCode == ListRights)
    {
        // Without rules the limit is shown as 0.
        const int limit = !rules                         ? 0
                          : m_iListCode == ListContracts ? rules->m_iContractMaximum
                                                         : rules->m_iPlayerProtectedList;
        // Try-outs are left out of the first number but not out of the dressed one, so the second
        // can be the larger.
        return tr("Number of players: %1 / %2 (Dressed: %3)")
            .arg(CountWithoutTryouts(m_pTable->m_PlayerList))
            .arg(limit)
            .arg(dressed);
    }
    if ((m_iListCode != ListActiveRoster && m_iListCode < 0) || !headerClub)
        return tr("Number of players: %1 / - (Dressed: %2)").arg(players).arg(dressed);

    // The club's money as every page reads it.
    const ClubMoney figures = GetClubMoney(*headerClub);
    const bool capped = figures.capped;
    const QString none = tr("None");
    const QString cap = capped ? OfficeScreenFrame::Money(figures.cap) : none;
    QString floor = none;
    // The two kinds of page decide differently. An affiliate's tab shows the floor when the club
    // is capped, the club's own roster when the floor is above zero. With no cap and a floor set,
    // the own page gives the amount and the affiliate's tab "None".
    if (m_iListCode >= 0 ? capped : figures.floor > 0)
        floor = OfficeScreenFrame::Money(figures.floor);
    const QString size = QString::number(rules ? rules->m_iActiveRoster : 0);
    const QString money = OfficeScreenFrame::Money(figures.footerSalary);
    const bool exemption = rules && rules->m_bRosterLimitRule;
    // A farm club's tab has footers of its own, in the player's language too.
    const bool farm = m_iListCode >= 0;
    // Under this rule the footer keeps two counts apart: the players in the filtered list and the
    // roster players the club itself counts against the roster size. With a filter on, it may read
    // 5 listed and 23 / 23 on the roster.
    if (exemption)
        return FillInOrder(farm ? tr("Number of players: %1 - Active Roster: %2 / %3 (Dressed: %6)  -   "
                                     "Salary: %4  ( Salary Cap: %5 / Floor: %7 )")
                                : tr("Number of players: %1 - Active Roster: %2 / %3 (Dressed: %6)  -   "
                                     "Salary: %4  ( Salary Cap: %5 / Floor: %7)"),
                           {QString::number(players), QString::number(headerClub->CountRosterPlayers()), size,
                            money, cap, dressed, floor});
    // The arguments are in placeholder order, with the dressed count fifth and the floor last. The
    // last placeholder is %6 in one text and %7 in the other, which FillInOrder treats alike.
    return FillInOrder(farm ? tr("Number of players: %1 / %2 (Dressed: %5)  -   Salary: %3  ( "
                                 "Salary Cap: %4 / Floor: %6 )")
                            : tr("Number of players: %1 / %2 (Dressed: %5)  -   Salary: %3  ( Salary Cap: "
                                 "%4 / Floor: %7 )"),
                       {QString::number(players), size, money, cap, dressed, floor});
}

QString RosterScreen::HeaderTip() const
{
    // The money figures of the active rosters, explained: what the salary adds
    // up beyond the list, and why the cap in force is not the league's.
    if (m_iListCode != ListActiveRoster && m_iListCode < 0)
        return {};
    const CTeam* headerClub = m_iListCode >= 0 ? DATABASE::GetTeam(m_iListCode) : m_pTeam;
    if (!headerClub)
        return {};
    // The footer counts the whole roster; the filter may hide some of it.
    qint64 hidden = 0;
    int hiddenPlayers = 0;
    // Adds up the listed cap hits whose player is not in the table. Two hidden players at 900000
    // and 750000 give 1650000 and a count of 2, which the tool tip can set against a salary that
    // covers them too. Fractions are dropped player by player.
    OrganisationCapHits::Walk(*headerClub,
                              [&](const CPlayer* p, double amount, OrganisationCapHits::Place place)
                              {
                                  if (place == OrganisationCapHits::Place::Listed &&
                                      !m_pTable->m_PlayerList.contains(const_cast<CPlayer*>(p)))
                                  {
                                      hidden += qint64(amount);
                                      ++hiddenPlayers;
                                  }
                              });
    return ClubMoneyTips::FooterSalary(GetClubMoney(*headerClub), hidden, hiddenPlayers);
}

void RosterScreen::ShowMinorTabs()
{
    QPushButton* tabs[2] = {m_apTabs[TabFirstMinor], m_apTabs[TabSecondMinor]};
    for (int n = 1; n <= 2; ++n)
    {
        // Affiliates are numbered from 1, the array of tabs from 0.
        const CTeam* affiliate = m_pTeam ? DATABASE::GetTeam(m_pTeam->GetAffiliate(n)) : nullptr;
        if (!affiliate)
        {
            tabs[n - 1]->hide();
            continue;
        }
        const CLeague* league = DATABASE::GetLeague(affiliate->GetLeagueId());
        QString name = affiliate->GetDisplayName(false);
        // A club without a display name is shown by its nickname.
        if (name.isEmpty())
            name = affiliate->GetNickname();
        // A long name is cut before its league, the whole caption in the tool tip.
        const QString tail =
            QStringLiteral(" (%1)").arg(league ? league->GetAbbreviation() : QString()).toUpper();
        QPushButton& tab = *tabs[n - 1];
        // Applies the style sheet now, so that the font and its metrics are the final ones when
        // the text is measured below.
        tab.ensurePolished();
        // The league's part is kept whole and the name gets what is left. On a tab 135 wide with a
        // tail of 45, the name has 135 - 45 - 4 = 86 pixels.
        const QString shown = ElidedName::Fit(tab, name.toUpper(), tab.font(),
                                              tab.width() - tab.fontMetrics().horizontalAdvance(tail) - 4);
        tab.setText(shown + tail);
        tab.setToolTip(tab.toolTip().isEmpty() ? QString() : name.toUpper() + tail);
        tabs[n - 1]->show();
    }
    // A club with no affiliates uses the first tab for its reserve list. The loop has just hidden
    // that tab, so it must be shown again. setMinorAffiliation and SetTabStates pair the same tab
    // with ListReserve.
    if (!m_pTeam || (m_pTeam->GetAffiliate(1) < 0 && m_pTeam->GetAffiliate(2) < 0))
    {
        tabs[0]->setText(tr("RESERVE LIST"));
        tabs[0]->show();
    }
}

// Derives the pressed tab from the list code, so the marks are also right when the list was
// changed by setActiveView, the history or a correction and not by a click.
void RosterScreen::SetTabStates()
{
    bool known = true;
    SubTab down = m_eDownTab;
    switch (m_iListCode)
    {
    case ListActiveRoster:
        down = TabActiveRoster;
        break;
    case ListContracts:
        down = TabContractMax;
        break;
    case ListInjured:
        down = TabInjuryList;
        break;
    case ListWaivers:
        down = TabWaiver;
        break;
    case ListFreeAgents:
        down = TabFreeAgents;
        break;
    case ListTradingBlock:
        down = TabTradeBlock;
        break;
    case ListReserve:
        down = TabFirstMinor;
        break;
    case ListRights:
        down = TabProtectedList;
        break;
    case ListShortList:
        down = TabShortList;
        break;
    case ListDesignated:
        // This list has no tab, so none is shown as pressed. m_eDownTab keeps its value but has no
        // effect while m_bTabDown is false.
        m_bTabDown = false;
        break;
    default:
        // A club id belongs to the first tab if it is the first affiliate, otherwise to the
        // second.
        if (m_iListCode >= 0)
            down = m_pTeam && m_iListCode == m_pTeam->GetAffiliate(1) ? TabFirstMinor : TabSecondMinor;
        else
            known = false;
        // A negative code without a case of its own leaves the tab marks as they were.
        break;
    }
    if (m_iListCode != ListDesignated && known)
    {
        m_eDownTab = down;
        m_bTabDown = true;
    }
    for (int i = 0; i < SubTabCount; ++i)
        m_apTabs[i]->setDown(m_bTabDown && i == m_eDownTab);
}

// The common way for the tab slots and setActiveView to change the list. The code is stored first,
// because updateScreen reads it and may still replace it.
void RosterScreen::SetList(int listCode)
{
    m_iListCode = listCode;
    updateScreen();
}

void RosterScreen::setActiveView(int listCode)
{
    SetList(listCode);
}

// The slots from here to openNewsSlot change nothing on this page; they emit a signal, and whoever
// is connected to it opens the other page.
void RosterScreen::openLineupSlot()
{
    emit openLineupScreen(false);
}

void RosterScreen::openTacticSlot()
{
    emit openTacticScreen(false);
}

void RosterScreen::openTrainingSlot()
{
    emit openTrainingScreen(false);
}

void RosterScreen::openScoutingSlot()
{
    emit openScoutingScreen(false);
}

void RosterScreen::openFinanceSlot()
{
    emit openFinanceScreen(false);
}

void RosterScreen::openStaffSlot()
{
    emit openTeamStaffScreen(false);
}

void RosterScreen::openNewsSlot()
{
    emit openTeamNewsScreen(false);
}

void RosterScreen::setActiveRoster()
{
    SetList(ListActiveRoster);
}

void RosterScreen::setContractMax()
{
    SetList(ListContracts);
}

void RosterScreen::setPlayerProtectedList()
{
    SetList(ListRights);
}

void RosterScreen::setInjuryReserve()
{
    SetList(ListInjured);
}

void RosterScreen::setWaiver()
{
    SetList(ListWaivers);
}

void RosterScreen::setOfferSheetsEligibleList()
{
    SetList(ListOfferSheets);
}

void RosterScreen::setFreeAgents()
{
    SetList(ListFreeAgents);
}

// No tab stands for this list, so SetTabStates releases them all.
void RosterScreen::setDfa()
{
    SetList(ListDesignated);
}

void RosterScreen::setTradeList()
{
    SetList(ListTradingBlock);
}

void RosterScreen::setMinorAffiliation()
{
    const int first = m_pTeam ? m_pTeam->GetAffiliate(1) : -1;
    // Set before SetList, because FollowMinorTab goes by this tab. If the second tab were still
    // noted and the club had no second affiliate, it would turn the list to the active roster.
    m_eDownTab = TabFirstMinor;
    // An id of 0 is a valid club, hence the test for zero or more. Without a first affiliate the
    // tab opens the reserve list, as its caption then says.
    SetList(first >= 0 ? first : ListReserve);
}

void RosterScreen::setMinorAffiliationTwo()
{
    m_eDownTab = TabSecondMinor;
    SetList(m_pTeam ? m_pTeam->GetAffiliate(2) : ListActiveRoster);
}

void RosterScreen::setShortList()
{
    SetList(ListShortList);
}

void RosterScreen::TableContentSlot(int number)
{
    // The choice is settled before the refresh, which needs the new content for the id column and
    // the rows.
    PlayerListContent::ChooseContent(kRosterContentSet, number, m_usContent, m_Sort);
    updateScreen();
}

void RosterScreen::TableSplitSlot(int number)
{
    // The page is rebuilt only when ChooseSplit reports true; otherwise the list stands as it is.
    if (PlayerListContent::ChooseSplit(m_pSplitBox, number, m_pTable, m_usSplit))
        updateScreen();
}

void RosterScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // Remembered for two uses: updateScreen scrolls back to this row after a refill, and the
    // history entry stores it. With no current row it is -1, which finds no item and leaves the
    // list unscrolled.
    m_iRow = m_pTable->currentIndex().row();
    // The id comes from the clicked item through the column updateScreen noted, so it holds for
    // the rows now in the table.
    ClickRow({PlayerListContent::RowPlayerId(item, m_usIdColumn)}, column, m_pTable,
             [this] { openContextMenu(); });
}
