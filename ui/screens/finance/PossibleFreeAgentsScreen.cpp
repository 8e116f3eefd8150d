#include "ui/screens/finance/PossibleFreeAgentsScreen.h"

#include "core/database/CRules.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/HistoryEntry.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace PossibleFreeAgentsScreenLocal
{
struct ContentEntry
{
    const char* text;
    int content;   // -1 a separator
    bool detailed; // left out in blind mode
};
const ContentEntry kFreeAgentContents[] = {
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Info"), 0, false},
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Contract"), 14, false},
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Health Status"), 2, false},
    {"", -1, false},
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Skater Ratings"), 3, false},
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Goalie Ratings"), 4, false},
    {"", -1, false},
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Mental Ratings"), 5, true},
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Physical Ratings"), 6, true},
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Offensive Ratings"), 7, true},
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Defensive Ratings"), 8, true},
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Goalie Ratings"), 9, true},
    {"", -1, true},
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Skater Stats 1"), 10, false},
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Skater Stats 2"), 11, false},
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Skater Stats 3"), 12, false},
    {QT_TRANSLATE_NOOP("PossibleFreeAgentsScreen", "Goalie Stats"), 13, false},
};

// The entries of the box, in order, as blind mode has them.
QList<const ContentEntry*> FreeAgentBoxEntries(bool blind)
{
    QList<const ContentEntry*> entries;
    for (const ContentEntry& entry : kFreeAgentContents)
        if (!blind || !entry.detailed)
            entries << &entry;
    return entries;
}
} // namespace PossibleFreeAgentsScreenLocal

using namespace PossibleFreeAgentsScreenLocal;

PossibleFreeAgentsScreen::PossibleFreeAgentsScreen(QWidget* parent, int mode)
    : FinanceTabScreen(parent, kScreenType, g_iCurrentTeamId), m_iMode(mode)
{
    g_iRememberedSortColumn = 1;
    g_bRememberedSortAscending = true;
    // A page opened anew lists every possible free agent.
    if (g_pSim)
        g_pSim->ResetPlayerFilter();
    BuildPage();
}

PossibleFreeAgentsScreen::PossibleFreeAgentsScreen(const HistoryEntry& entry, QWidget* parent)
    : FinanceTabScreen(parent, kScreenType, SelectRestoredTeam(entry.GetValue(0).toInt())),
      m_iRosterTeam(entry.GetValue(1).toInt()), m_iMode(entry.GetValue(3).toInt()),
      m_usContent(static_cast<uint16_t>(entry.GetValue(4).toInt())),
      m_usIdColumn(static_cast<uint16_t>(entry.GetValue(5).toInt())),
      m_usSplit(static_cast<uint16_t>(entry.GetValue(7).toInt())), m_iSpare(entry.GetValue(6).toInt()),
      m_usSpare(static_cast<uint16_t>(entry.GetValue(2).toInt())), m_iRow(entry.GetValue(9).toInt())
{
    // An entry naming no content set or split falls back to the first.
    if (PositionOf(m_usContent, false) == 0)
        m_usContent = 0;
    if (m_usSplit != 1 && m_usSplit != 5)
        m_usSplit = 1;
    m_usIdColumn = IdColumnOf(m_usContent);
    g_bRememberedSortAscending = entry.GetValue(8).toBool();
    BuildPage();
}

PossibleFreeAgentsScreen::~PossibleFreeAgentsScreen()
{
    SaveHistoryEntry();
}

void PossibleFreeAgentsScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType,
                     {m_iTeamId, m_iRosterTeam, int(m_usSpare), m_iMode, int(m_usContent), int(m_usIdColumn),
                      m_iSpare, int(m_usSplit), g_bRememberedSortAscending, m_iRow});
}

int PossibleFreeAgentsScreen::ContentAt(int position, bool blind)
{
    const QList<const ContentEntry*> entries = FreeAgentBoxEntries(blind);
    return position >= 0 && position < entries.size() ? entries[position]->content : -1;
}

int PossibleFreeAgentsScreen::PositionOf(int content, bool blind)
{
    const QList<const ContentEntry*> entries = FreeAgentBoxEntries(blind);
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i]->content == content)
            return i;
    return 0;
}

void PossibleFreeAgentsScreen::FillContentBox(QComboBox* box, bool blind)
{
    box->clear();
    for (const ContentEntry* entry : FreeAgentBoxEntries(blind))
    {
        if (entry->content < 0)
            box->insertSeparator(box->count());
        else
            box->addItem(tr(entry->text));
    }
}

void PossibleFreeAgentsScreen::ShowContentChoice(QComboBox* contentBox, QComboBox* splitBox, int content,
                                                 int split, bool blind)
{
    contentBox->blockSignals(true);
    FillContentBox(contentBox, blind);
    contentBox->setCurrentIndex(PositionOf(content, blind));
    contentBox->blockSignals(false);
    // The split box reads the split the list shows, also after going back.
    splitBox->blockSignals(true);
    splitBox->setCurrentIndex(split == 5 ? 1 : 0);
    splitBox->blockSignals(false);
    splitBox->setVisible(content >= 10 && content <= 13);
}

void PossibleFreeAgentsScreen::FillSorted(PlayerTable* table, const QList<CPlayer*>& players, int view,
                                          uint16_t idColumn)
{
    table->m_PlayerList = players;
    table->m_iViewType = view;
    table->m_iPage = -1;
    table->m_SortColumns = TableSortColumns::None();
    table->m_SortColumns.m_iIdColumn = idColumn;
    table->m_SortColumns.m_iPosition = 1;
    table->m_SortColumns.m_iLastName = 2;
    table->header()->setSortIndicator(g_iRememberedSortColumn,
                                      g_bRememberedSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    table->customSortByColumn(table->header()->sortIndicatorSection());
}

uint16_t PossibleFreeAgentsScreen::IdColumnOf(int content)
{
    switch (content)
    {
    case 0:
        return 17;
    case 14:
    case 9:
        return 16;
    case 2:
        return 9;
    case 3:
        return 14;
    case 4:
    case 5:
        return 12;
    case 6:
    case 7:
    case 8:
        return 10;
    case 10:
        return 19;
    case 11:
    case 12:
        return 17;
    case 13:
        return 18;
    default:
        return 17;
    }
}

bool PossibleFreeAgentsScreen::Blind() const
{
    return g_pSim && g_pSim->World().m_bBlindMode;
}

void PossibleFreeAgentsScreen::BuildPage()
{
    BuildFrame(TabPossibleFreeAgents);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 53, W, 24));
    auto* filter = new QPushButton(tr("FILTER"), this);
    filter->setObjectName(QStringLiteral("sub_first"));
    filter->setGeometry(0, 54, 160, 22);
    connect(filter, &QPushButton::clicked, this, &PossibleFreeAgentsScreen::openFilterDialog);
    m_pContentBox = new QComboBox(this);
    m_pContentBox->setGeometry(W - 162, 54, 160, 22);
    m_pContentBox->view()->setMinimumHeight(252);
    connect(m_pContentBox, &QComboBox::activated, this, &PossibleFreeAgentsScreen::TableContentSlot);
    m_pSplitBox = new QComboBox(this);
    m_pSplitBox->setGeometry(W - 324, 54, 160, 22);
    m_pSplitBox->addItem(tr("Regular Season"), 1);
    m_pSplitBox->addItem(tr("Playoffs"), 5);
    m_pSplitBox->view()->setMinimumHeight(34);
    connect(m_pSplitBox, &QComboBox::activated, this, &PossibleFreeAgentsScreen::TableSplitSlot);

    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pTable = new PlayerTable(this);
    m_pTable->setObjectName(QStringLiteral("FreeAgentList"));
    m_pTable->setHeader(header);
    m_pTable->setGeometry(2, 77, W - 4, H - 28 - 77);
    m_pTable->setIconSize(QSize(70, 15));
    m_pTable->EnableCustomSort();
    m_pTable->m_iStatsSplit = m_usSplit;
    connect(header, &Header::changeEnter, m_pTable, &PlayerTable::prepareTooltip);
    connect(m_pTable, &QTreeWidget::itemClicked, this, &PossibleFreeAgentsScreen::OpenPlayerSlot);
    connect(m_pTable, &PlayerTable::BackSlotClicked, this, &PossibleFreeAgentsScreen::BackSlotClicked);
    connect(m_pTable, &PlayerTable::NextSlotClicked, this, &PossibleFreeAgentsScreen::NextSlotClicked);

    m_pNumberLabel = new QLabel(this);
    m_pNumberLabel->setObjectName(QStringLiteral("NumberLabel"));
    m_pNumberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pNumberLabel->setGeometry(W - 800, H - 22, 795, 18);
    m_pContextMenu = new QMenu(this);
    updateScreen();
}

void PossibleFreeAgentsScreen::updateScreen()
{
    const CTeam* team = StartRefresh(true);
    if (team && g_pSettings && g_pSettings->m_bTeamColors)
        m_pNumberLabel->setStyleSheet(
            QStringLiteral("QLabel { color: %1; font-family: Ubuntu; font-size: 13px; }")
                .arg(CHelper::GetContrastTextColor(team->GetTextColor(), team->GetSecondaryColor()).name()));
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    m_pTable->hide();
    m_pTable->clear();

    if (team && g_pHelper)
        g_pHelper->BuildPlayerList(-13, m_iTeamId, -1, true);
    else
        g_BrowsePlayers.clear();
    m_usIdColumn = IdColumnOf(m_usContent);
    if (m_usContent >= 10 && m_usContent <= 13)
        m_pTable->m_iStatsLeagueId = league ? league->GetId() : -1;
    if (m_usContent == 0)
    {
        g_iRememberedSortColumn = 1;
        g_bRememberedSortAscending = true;
    }
    else if (m_usContent == 10)
    {
        g_iRememberedSortColumn = 6;
        g_bRememberedSortAscending = true;
    }
    FillSorted(m_pTable, g_BrowsePlayers, m_usContent, m_usIdColumn);
    m_pNumberLabel->setText(tr("Number of players: %1 / -").arg(m_pTable->m_PlayerList.size()));
    m_pTable->show();

    ShowContentChoice(m_pContentBox, m_pSplitBox, m_usContent, m_usSplit, Blind());
    if (QTreeWidgetItem* item = m_pTable->topLevelItem(m_iRow))
        m_pTable->scrollToItem(item);
}

void PossibleFreeAgentsScreen::TableContentSlot(int number)
{
    const int content = ContentAt(number, Blind());
    if (content >= 0)
        m_usContent = static_cast<uint16_t>(content);
    g_iRememberedSortColumn = 1;
    updateScreen();
}

void PossibleFreeAgentsScreen::TableSplitSlot(int number)
{
    const int split = m_pSplitBox->itemData(number).toInt();
    if (split != 1 && split != 5)
        return;
    m_usSplit = static_cast<uint16_t>(split);
    m_pTable->m_iStatsSplit = split;
    updateScreen();
}

void PossibleFreeAgentsScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    m_iRow = m_pTable->currentIndex().row();
    if (!item)
        return;
    bool ok = false;
    const int id = item->text(m_usIdColumn).toInt(&ok);
    if (!ok || !DATABASE::GetPlayer(id))
        return;
    g_iSelectedPlayer = id;
    if (column == 0)
    {
        g_BrowsePlayers = m_pTable->m_PlayerList;
        emit openPlayerInfoScreen(false, false);
    }
    else
        openContextMenu();
}

QMenu* PossibleFreeAgentsScreen::BuildContextMenu()
{
    m_pContextMenu->clear();
    const CPlayer* player = DATABASE::GetPlayer(g_iSelectedPlayer);
    const CPersonnel* manager = ActiveManager();
    if (!player || !manager)
        return m_pContextMenu;
    const CTeam* managerClub = manager->m_iTeamId >= 0 ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
    const CLeague* league = m_pTeam ? DATABASE::GetLeague(m_pTeam->GetLeagueId()) : nullptr;
    const CRules* rules = league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    if (managerClub && managerClub == m_pTeam &&
        (manager->m_iRole == CPersonnel::RoleManagerCoach ||
         manager->m_iRole == CPersonnel::RoleGeneralManager))
    {
        const QDate today = CPerson::Today();
        const QDate extensions = m_pTeam->GetOffsetSeasonEndDate();
        QAction* entry = nullptr;
        if (extensions.isValid() && today >= extensions)
            entry = m_pContextMenu->addAction(QIcon(QStringLiteral(" ")), tr("Offer New Contract"));
        else if (rules && league && rules->HasRestrictedFreeAgents() && rules->m_dOfferSheetsDate.isValid() &&
                 rules->m_dOfferSheetsDate < today && today < league->GetSeasonEndDate())
        {
            bool sheet = false;
            for (int i = 0; i < player->GetContractCount() && !sheet; ++i)
            {
                const CContract* contract = player->GetContractAt(static_cast<uint16_t>(i));
                sheet = contract && contract->GetStatus() == CContract::StatusOffer &&
                        contract->m_bOfferSheet && contract->m_iContractTeamId != managerClub->GetId();
            }
            if (sheet)
                entry = m_pContextMenu->addAction(QIcon(QStringLiteral(" ")), tr("Match Offer Sheet"));
        }
        if (entry)
            connect(entry, &QAction::triggered, this, [this] { emit openOfferContractScreen(false); });
    }
    if (manager->IsOnShortlist(player->GetId()))
        connect(m_pContextMenu->addAction(tr("Remove From Shortlist")), &QAction::triggered, this,
                &PossibleFreeAgentsScreen::removeFromShortListSlot);
    else
        connect(m_pContextMenu->addAction(tr("Add To Shortlist")), &QAction::triggered, this,
                &PossibleFreeAgentsScreen::addToShortListSlot);
    return m_pContextMenu;
}

void PossibleFreeAgentsScreen::openContextMenu()
{
    BuildContextMenu()->exec(QCursor::pos());
}

void PossibleFreeAgentsScreen::PlaceOnTradeList()
{
    emit openRosterLimitDialog(8, m_iRosterTeam);
}

void PossibleFreeAgentsScreen::RemoveFromTradeList()
{
    emit openRosterLimitDialog(9, m_iRosterTeam);
}

void PossibleFreeAgentsScreen::addToShortListSlot()
{
    if (CPersonnel* manager = ActiveManager())
        manager->AddToShortlist(g_iSelectedPlayer);
    updateScreen();
}

void PossibleFreeAgentsScreen::removeFromShortListSlot()
{
    if (CPersonnel* manager = ActiveManager())
        manager->RemoveFromShortlist(g_iSelectedPlayer);
    updateScreen();
}
