/*
 * Holds the state of a one-club player page as ids and codes that go into the screen history, and
 * turns them into widgets and rows for a derived page. That page builds the frame, tables and
 * boxes, lets a club be chosen, and starts a refresh with StartRefresh, before anything that reads
 * m_pClub or m_pLeague. FillClubList then sends the players through PlayerListContent into a
 * table, and a click finds its player through the id column noted there.
 */
#include "ui/screens/team/LeagueClubListScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "ui/screens/ListFilter.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/screens/team/PlayerListContent.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QPushButton>

namespace
{
constexpr auto kClubListContentSet = PlayerListContent::Set::Protection;
} // namespace

LeagueClubListScreen::LeagueClubListScreen(QWidget* parent, int screenType, LeagueRef league, int argument)
    : ScreenBase(parent, screenType), m_iLeagueId(league.league), m_iArgument(argument)
{
    m_Sort.column = 1;
    m_Sort.ascending = true;
}

LeagueClubListScreen::LeagueClubListScreen(const HistoryEntry& entry, QWidget* parent, int screenType)
    : ScreenBase(parent, screenType), m_iLeagueId(entry.GetValue(0).toInt()),
      m_iActiveClub(entry.GetValue(8).toInt()), m_iArgument(entry.GetValue(2).toInt()),
      m_iFilter(entry.GetValue(4).toInt()), m_usContent(static_cast<uint16_t>(entry.GetValue(3).toInt())),
      m_usSplit(static_cast<uint16_t>(entry.GetValue(5).toInt()))
{
    // The entry may hold a code that the box doesn't offer: 7 (Offensive Ratings) has no place in
    // blind mode and 15 (Training) has none in this set, so both fall back to 0, Info.
    if (!PlayerListContent::HasEntry(kClubListContentSet, m_usContent, PlayerListContent::Blind()))
        m_usContent = 0;
    if (m_usSplit != 1 && m_usSplit != 5)
        m_usSplit = 1;
    m_Sort.column = static_cast<uint16_t>(entry.GetValue(6).toInt());
    m_Sort.ascending = entry.GetValue(7).toBool();
}

void LeagueClubListScreen::SaveHistoryEntry()
{
    // The order is fixed, since the history constructor reads by number: 0 league, 2 argument, 3
    // content, 4 filter, 5 split, 6 and 7 the sort, 8 the club. A value put in the middle would
    // shift those after it.
    PushHistoryEntry(m_iScreenType, {m_iLeagueId, int(m_usReserved), m_iArgument, int(m_usContent), m_iFilter,
                                     int(m_usSplit), m_Sort.column, m_Sort.ascending, m_iActiveClub});
}

CPersonnel* LeagueClubListScreen::ActiveManager()
{
    return ActingManager();
}

void LeagueClubListScreen::BuildFrame()
{
    LeagueScreenFrame::SetUpScreen(this, true);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 0, W, 28));
    LeagueScreenFrame::BuildSubBar(this);
    LeagueScreenFrame::BuildBottomBar(this);
    m_pAskButton = new QPushButton(tr("ASK ASSISTANT"), this);
    m_pAskButton->setObjectName(QStringLiteral("action"));
    m_pAskButton->setGeometry(W - 178, H - 25, 175, 24);
    m_pAskButton->setEnabled(false);
    // Connected by name because this class doesn't declare AskAssistant, a slot of the derived
    // page; a misspelt slot shows up only as a warning at run time.
    connect(m_pAskButton, SIGNAL(clicked()), this, SLOT(AskAssistant()));
    m_pMenu = new QMenu(this);
}

PlayerTable* LeagueClubListScreen::BuildTable(const QRect& rect, const char* name, bool history)
{
    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    auto* table = new PlayerTable(this);
    table->setObjectName(QLatin1String(name));
    table->setHeader(header);
    table->setGeometry(rect);
    table->setIconSize(QSize(70, 15));
    table->EnableCustomSort();
    table->m_iStatsSplit = m_usSplit;
    connect(header, &Header::changeEnter, table, &PlayerTable::prepareTooltip);
    if (history)
    {
        connect(table, &PlayerTable::BackSlotClicked, this, &LeagueClubListScreen::BackSlotClicked);
        connect(table, &PlayerTable::NextSlotClicked, this, &LeagueClubListScreen::NextSlotClicked);
    }
    return table;
}

void LeagueClubListScreen::BuildContentBoxes(int x)
{
    m_pContentBox = new QComboBox(this);
    m_pContentBox->setGeometry(x, 55, 130, 22);
    m_pContentBox->view()->setMinimumHeight(252);
    connect(m_pContentBox, &QComboBox::activated, this, &LeagueClubListScreen::TableContentSlot);
    m_pSplitBox = PlayerListContent::BuildSplitBox(this);
    m_pSplitBox->setGeometry(x - 133, 55, 130, 22);
    // By name as well: the derived page's TableSplitSlot decides which of its tables follow the
    // choice.
    connect(m_pSplitBox, SIGNAL(activated(int)), this, SLOT(TableSplitSlot(int)));
}

void LeagueClubListScreen::ChooseDefaultClub()
{
    // A club from the history is kept; -1 alone stands for none, and it stays -1 when nothing
    // below matches.
    if (m_iActiveClub != -1)
        return;
    // The manager's club only while it plays in the league the page shows:
    // another league's club has nothing to protect or release here.
    const CPersonnel* manager = ActiveManager();
    const CTeam* own = manager ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
    if (own && own->GetLeagueId() == m_iLeagueId)
    {
        m_iActiveClub = own->GetId();
        return;
    }
    // The index serves as the club's id, so the match found is the league's active club with the
    // lowest id.
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        const CTeam* team = DATABASE::GetTeam(i);
        if (team && team->IsActive() && team->GetLeagueId() == m_iLeagueId)
        {
            m_iActiveClub = i;
            return;
        }
    }
}

void LeagueClubListScreen::StartRefresh()
{
    // The ids last from refresh to refresh; the pointers are fetched anew so that none from an
    // earlier state is used.
    m_pLeague = DATABASE::GetLeague(m_iLeagueId);
    m_pClub = DATABASE::GetTeam(m_iActiveClub);
    m_usReserved = 0;
}

bool LeagueClubListScreen::MayAct() const
{
    const CPersonnel* manager = ActiveManager();
    // Reads the club found by StartRefresh, so it has to run after it; without a club or a manager
    // the answer is false.
    return m_pClub && manager && (manager->m_iTeamId == m_iActiveClub || manager->IsCommissionerMode());
}

void LeagueClubListScreen::FillClubList(PlayerTable* table, int code, int filter)
{
    // Each call replaces m_BrowsePlayers, so after two fills it holds the second list. Without a
    // club the table is still filled, from an empty list.
    if (g_pHelper && m_pClub)
        m_BrowsePlayers =
            g_pHelper->BuildPlayerList(code, m_iActiveClub, filter, &ListFilter(), ActingManager());
    else
        m_BrowsePlayers.clear();
    m_usIdColumn = PlayerListContent::IdColumnOf(m_usContent);
    PlayerListContent::SortAndFill(table, m_BrowsePlayers, m_usContent, 0,
                                   m_pLeague ? m_pLeague->GetId() : -1);
}

void LeagueClubListScreen::ShowContentBoxes()
{
    PlayerListContent::FillBox(m_pContentBox, kClubListContentSet, m_usContent, PlayerListContent::Blind());
    PlayerListContent::ShowSplit(m_pSplitBox, m_usSplit, m_usContent);
}

void LeagueClubListScreen::TableContentSlot(int number)
{
    PlayerListContent::ChooseContent(kClubListContentSet, number, m_usContent, m_Sort);
    updateScreen();
}

void LeagueClubListScreen::SetSplit(int number, PlayerTable* table)
{
    if (PlayerListContent::ChooseSplit(m_pSplitBox, number, table, m_usSplit))
        updateScreen();
}

void LeagueClubListScreen::openContextMenu()
{
    BuildContextMenu()->exec(QCursor::pos());
}

void LeagueClubListScreen::OpenRow(PlayerTable* table, QTreeWidgetItem* item, int column, bool copyList)
{
    // With copyList the browse list is the one handed to this very table, which matters when
    // another table was filled later and m_BrowsePlayers holds that one's players.
    ClickRow({PlayerListContent::RowPlayerId(item, m_usIdColumn)}, column,
             copyList ? &table->m_PlayerList : &m_BrowsePlayers, [this] { openContextMenu(); });
}
