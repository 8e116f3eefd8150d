/*
 * Lists the players of one league whose last names start with a chosen letter, as skaters or as
 * goalies, with their career totals. The slots change the letter or the register and call
 * showTable, which walks the active and then the retired players. SumCareer writes the totals into
 * the player objects themselves, so the rows depend on shared state that another sum for the same
 * player replaces. updateScreen goes further: it throws away the combo box and the list and builds
 * both anew before it fills them. League, letter, register and sort state go into the history
 * entry when the page closes.
 */
#include "ui/screens/history/HistoryPlayerScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Header.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <algorithm>

namespace HistoryPlayerScreenLocal
{
// Passed to the collecting and to the summing calls alike, so that the games counted and the
// totals shown come from the same kind of line.
constexpr int kRegisterLineKind = 1;

// The regular-season lines of the league, oldest first, their order within a
// season kept.

// Sums the player's career in the league into his totals when he played there;
// the list holds his first and last season for its FROM-TO column.
template <class Line>
bool SumCareer(CPlayer* p, QList<Line>& lines, int league, bool goalie, PlayerRowKeys& spans)
{
    // The sort has to come first, because the span below is read from the two ends of the list.
    // Lines of 2003, 2001 and 2002 give 2001 and 2003.
    HistoryFrame::SortLinesBySeason(lines);
    int games = 0;
    for (const Line& line : lines)
        games += line.m_iGamesPlayed;
    // An empty list adds up to 0 games and leaves here, which is what makes first() and last()
    // below valid. The player's totals are not touched in that case.
    if (games <= 0)
        return false;
    if (goalie)
        p->SumGoalieStats(0, league, -1, kRegisterLineKind, -1);
    else
        p->SumSkaterStats(0, league, -1, kRegisterLineKind, -1);
    spans.Set(p, {lines.first().m_iSeason, lines.last().m_iSeason});
    return true;
}

bool StartsWith(const CPlayer& p, const QString& letter)
{
    // Case does not matter, so "de Vries" stands under D. An empty last name or an empty letter
    // matches nothing.
    const QString last = p.GetLastName();
    return !last.isEmpty() && !letter.isEmpty() && last.at(0).toUpper() == letter.at(0).toUpper();
}
} // namespace HistoryPlayerScreenLocal

using namespace HistoryPlayerScreenLocal;

HistoryPlayerScreen::HistoryPlayerScreen(QWidget* parent, LeagueRef league) : ScreenBase(parent, kScreenType)
{
    m_iLeagueId = league.league;
    BuildForm();
}

HistoryPlayerScreen::HistoryPlayerScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType)
{
    // The indexes follow the order in which SaveHistoryEntry writes the values; a change to one
    // list has to be made in the other. All of them must be in place before BuildForm, which
    // already fills and sorts the list.
    m_iLeagueId = entry.GetValue(0).toInt();
    m_usView = static_cast<uint16_t>(entry.GetValue(1).toInt());
    const QString letter = entry.GetValue(2).toString();
    // An entry without a letter leaves the default A standing.
    if (!letter.isEmpty())
        m_sLetter = letter.left(1).toUpper();
    m_Sort.ascending = entry.GetValue(3).toInt() != 0;
    m_bSkaters = entry.GetValue(4).toInt() != 0;
    m_Sort.column = entry.GetValue(5).toInt();
    BuildForm();
}

HistoryPlayerScreen::~HistoryPlayerScreen()
{
    // Closing the page is what records it. The call reaches this class's own SaveHistoryEntry,
    // since the object is still a HistoryPlayerScreen here.
    SaveHistoryEntry();
}

void HistoryPlayerScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iLeagueId, int(m_usView), m_sLetter, m_Sort.ascending ? 1 : 0,
                                   m_bSkaters ? 1 : 0, m_Sort.column});
}

void HistoryPlayerScreen::BuildForm()
{
    // The slots are named by text, which the compiler does not check: a renamed slot has to be
    // renamed here too.
    m_PageButtons = HistoryFrame::Build(
        this, HistoryFrame::Tab::Players,
        {{QT_TRANSLATE_NOOP("HistoryFrame", "CAREER SKATER REGISTER"), 200, "setSkater"},
         {QT_TRANSLATE_NOOP("HistoryFrame", "CAREER GOALIE REGISTER"), 200, "setGoalies"}},
        true);
    updateScreen();
}

void HistoryPlayerScreen::updateScreen()
{
    m_Guard.Run([this]() { Rebuild(); });
}

void HistoryPlayerScreen::Rebuild()
{
    m_pLeague = DATABASE::GetLeague(m_iLeagueId);
    // The combo box and the list are children of the content and die with it, so both pointers are
    // set again below. On the first run the pointer is null and the delete does nothing.
    delete m_pContent;
    m_pContent = HistoryFrame::MakeContent(this);

    m_pLetters = new QComboBox(m_pContent);
    m_pLetters->setGeometry(2, 2, 85, 22);
    m_pLetters->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    m_pLetters->view()->setMinimumHeight(400);
    for (char c = 'A'; c <= 'Z'; ++c)
        m_pLetters->addItem(QString(QLatin1Char(c)));
    // findText gives -1 for a letter that is not in the box, and the clamp turns that into the
    // first entry.
    m_pLetters->setCurrentIndex(std::max(0, m_pLetters->findText(m_sLetter)));
    // Qt sends activated on a user's choice only, so setting the index above does not fill the
    // table a second time.
    connect(m_pLetters, &QComboBox::activated, this, &HistoryPlayerScreen::TableContentSlot);

    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pList = new PlayerTable(m_pContent);
    m_pList->setHeader(header);
    m_pList->setGeometry(0, 25, m_pContent->width(), m_pContent->height() - 25);
    m_pList->setIconSize(QSize(70, 15));
    m_pList->EnableCustomSort();
    connect(header, &Header::changeEnter, m_pList, &PlayerTable::prepareTooltip);
    connect(m_pList, &QTreeWidget::itemClicked, this, &HistoryPlayerScreen::OpenPlayerSlot);
    connect(m_pList, &PlayerTable::BackSlotClicked, this, &HistoryPlayerScreen::BackSlotClicked);
    connect(m_pList, &PlayerTable::NextSlotClicked, this, &HistoryPlayerScreen::NextSlotClicked);
    connect(m_pList, &PlayerTable::openLabelLink, this, &HistoryPlayerScreen::openLabelLink);
    showTable();
    m_pContent->show();
}

void HistoryPlayerScreen::showTable()
{
    if (!m_pList)
        return;
    m_BrowsePlayers.clear();
    m_pList->clear();
    m_pList->m_RowKeys.Clear();
    // Without a league the id is -1 and the check in the lambda rejects every player, which leaves
    // an empty list.
    const int league = m_pLeague ? m_pLeague->GetId() : -1;
    auto consider = [&](CPlayer* p)
    {
        if (!p || !StartsWith(*p, m_sLetter) || league < 0)
            return;
        bool listed = false;
        if (m_bSkaters)
        {
            QList<CSkaterSeasonLine> lines;
            p->CollectSkaterStatLines(lines, 0, league, -1, kRegisterLineKind, -1);
            listed = SumCareer(p, lines, league, false, m_pList->m_RowKeys);
        }
        else
        {
            QList<CGoalieSeasonLine> lines;
            p->CollectGoalieStatLines(lines, 0, league, -1, kRegisterLineKind, -1);
            listed = SumCareer(p, lines, league, true, m_pList->m_RowKeys);
        }
        if (listed)
            m_BrowsePlayers.append(p);
    };
    for (int i = 0; i < g_Players.size(); ++i)
        consider(g_Players.at(i));
    for (int i = 0; i < g_RetiredPlayers.size(); ++i)
        consider(g_RetiredPlayers.at(i));

    // View, league, players and id column are all set before the sort at the end, which works on
    // the list as it is configured by then.
    m_pList->m_iViewType = m_bSkaters ? kSkaterView : kGoalieView;
    m_pList->m_iStatsLeagueId = league;
    m_pList->m_iPage = -1;
    m_pList->m_PlayerList = m_BrowsePlayers;
    m_pList->m_SortColumns = TableSortColumns::None();
    m_pList->m_SortColumns.m_iIdColumn = kIdColumn;
    HistoryFrame::SortAsRemembered(m_pList);
}

void HistoryPlayerScreen::setGoalies()
{
    m_bSkaters = false;
    showTable();
}

void HistoryPlayerScreen::setSkater()
{
    m_bSkaters = true;
    showTable();
}

void HistoryPlayerScreen::TableContentSlot(int letter)
{
    // The index counts from A: 0 gives A, 3 gives D and 25 gives Z.
    if (letter < 0 || letter >= 26)
        return;
    m_sLetter = QString(QLatin1Char(char('A' + letter)));
    showTable();
}

void HistoryPlayerScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button)
{
    // A second argument other than 0 is ignored, as is a click without a row.
    if (button != 0 || !item)
        return;
    // A key that names no player opens nothing.
    const CPlayer* player = RowPlayer(item);
    if (!player)
        return;
    // The profile steps through the register as it is sorted now.
    emit openPlayerInfoScreen(BrowseList::FromList({RowId(item), RowRetired(item)}, m_pList->m_PlayerList));
}
