/*
 * Builds a scrollable page with one block per active club of the manager's league, showing players
 * gained and lost, next to a ranking of the clubs by net value. Both constructors run BuildLayout,
 * which creates the scroll area and the ranking and then calls updateScreen to fill them.
 * updateScreen reads the league's transactions through Added and Lost, and the same moves feed the
 * two lists of a block and the club's place in the ranking. A click stores the selected row and
 * scroll position through Remember before another screen is asked for, and the destructor writes
 * them to the history, from which the second constructor restores them.
 */
#include "ui/screens/market/TransferSummaryScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/market/MarketListScreen.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/tables/Table.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelBold.h"
#include "ui/widgets/StandartLabelHead.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <vector>

namespace TransferSummaryScreenLocal
{
constexpr int kBlockHeight = 180;
constexpr int kRecentDays = 90;
// The values of m_iKind this screen tells apart. An entry of any other kind appears in neither
// list.
constexpr uint8_t kSigning = 0;
constexpr uint8_t kTrade = 1;
constexpr uint8_t kContractEnded = 8;

// Puts a label widget into a tree cell, so the label class given as template argument decides the
// look of the text. The item must already belong to the tree, and the tree owns the label
// afterwards. The item's own text for that column stays empty, so code that needs a value back
// must read it from the item's data or a text set separately.
template <class Label>
QLabel* Cell(QTreeWidget* tree, QTreeWidgetItem* item, int column, const QString& text,
             Qt::Alignment alignment)
{
    auto* label = new Label(tree);
    label->setText(text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    tree->setItemWidget(item, column, label);
    return label;
}
} // namespace TransferSummaryScreenLocal

using namespace TransferSummaryScreenLocal;

TransferSummaryScreen::TransferSummaryScreen(QWidget* parent, ClubRef club)
    : ScreenBase(parent, kScreenType), m_iTeamId(club.club)
{
    BuildLayout();
}

// The indexes must match the order in which SaveHistoryEntry writes its values: team, ranking row,
// scroll position. The row and scroll value have to be set before BuildLayout, because the
// updateScreen call at its end already uses them.
TransferSummaryScreen::TransferSummaryScreen(const HistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenType), m_iTeamId(entry.GetValue(0).toInt()),
      m_iTeamRow(entry.GetValue(1).toInt()), m_iScrollValue(entry.GetValue(2).toInt())
{
    BuildLayout();
}

// The entry holds the row and scroll position of the last Remember call, not those at the moment
// of closing, since the widgets are not asked again here.
TransferSummaryScreen::~TransferSummaryScreen()
{
    SaveHistoryEntry();
}

void TransferSummaryScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iTeamId, m_iTeamRow, m_iScrollValue});
}

// The product is cut to a whole number before the integer division, so the result is a tenth of
// the ability, rounded toward zero. An ability of 757.9 becomes 7579 and then 75. An id without a
// player counts as 0, which lets the sums run on.
int TransferSummaryScreen::ValueOf(int player)
{
    const CPlayer* p = DATABASE::GetPlayer(player);
    return p ? static_cast<int>(p->m_dAbility * 10.0) / 100 : 0;
}

QList<TransferSummaryScreen::Move> TransferSummaryScreen::Added(const CLeague& league, const CTeam& club)
{
    QList<Move> moves;
    const QDate today = CPerson::Today();
    // Walks from the back because the latest entries stand at the end of the list. The signed
    // index lets the loop end at once when the list is empty.
    for (int i = league.m_vTransactions.size() - 1; i >= 0; --i)
    {
        const CTransaction& entry = league.m_vTransactions.at(i);
        const CPlayer* player = DATABASE::GetPlayer(entry.m_iPlayerId);
        // Counted for the club the entry took him to, so a signing then a trade
        // counts once at each club, and only while he is still there.
        if (!player || entry.m_iTeamTo != club.GetId() || player->GetFranchiseTeamId() != club.GetId())
            continue;
        if (entry.m_iKind == kSigning || entry.m_iKind == kTrade)
            moves << Move{player->GetId(), entry.m_iKind == kTrade, ValueOf(player->GetId())};
        // Tested after the append, so the entry that ends the walk is still listed. An entry
        // reaching this line at 90 days old lets the walk go on, one at 91 days ends it.
        if (entry.m_dDate.daysTo(today) > kRecentDays)
            break;
    }
    return moves;
}

// Unlike Added, this does not look at where the player is now, so one who left and came back can
// stand in both lists of the club. An id that no longer has a player is kept too, with value 0.
QList<TransferSummaryScreen::Move> TransferSummaryScreen::Lost(const CLeague& league, const CTeam& club)
{
    QList<Move> moves;
    const QDate today = CPerson::Today();
    for (int i = league.m_vTransactions.size() - 1; i >= 0; --i)
    {
        const CTransaction& entry = league.m_vTransactions.at(i);
        // The year test cuts the period short early in the year: on 15 February a contract that
        // ended on 20 December is only 57 days old but is passed over.
        if (entry.m_iTeamFrom != club.GetId() || entry.m_dDate.year() != today.year())
            continue;
        if (entry.m_iKind == kContractEnded || entry.m_iKind == kTrade)
            moves << Move{entry.m_iPlayerId, entry.m_iKind == kTrade, ValueOf(entry.m_iPlayerId)};
        if (entry.m_dDate.daysTo(today) > kRecentDays)
            break;
    }
    return moves;
}

void TransferSummaryScreen::BuildLayout()
{
    LeagueScreenFrame::SetUpScreen(this, false);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 0, W, 28));
    QPushButton* agents = MarketListScreen::BuildFreeAgencyTabs(this, true).first;
    connect(agents, &QPushButton::clicked, this, [this] { emit openTransferCenterScreen(false); });
    LeagueScreenFrame::BuildBottomBar(this);

    // The scroll area takes three quarters of the width and the ranking the rest, less small gaps.
    // With W at 1000, S is 750, R is 754 and the ranking is 244 wide.
    const int S = static_cast<int>(0.75 * W);
    m_pScroll = new QScrollArea(this);
    m_pScroll->setObjectName(QStringLiteral("news_text_area"));
    m_pScroll->setGeometry(2, 55, S, H - 83);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the inner label at the size updateScreen gives it. That height is what makes the page
    // scroll.
    m_pScroll->setWidgetResizable(false);
    const int R = S + 4;
    auto* head =
        OfficeScreenFrame::MakeLabel(this, QStringLiteral("title_label"), QRect(R, 55, W - R - 2, 22));
    head->setText(tr("TEAMS / VALUE GAINED"));
    m_pRanking = LeagueScreenFrame::BuildList(this, QRect(R, 78, W - R - 2, H - 106),
                                              QStringLiteral("DBTable"), QSize(26, 14), false);
    connect(m_pRanking, &QTreeWidget::itemClicked, this, &TransferSummaryScreen::OpenTeamSlot);
    // Has to come last, as it fills m_pScroll and m_pRanking without checking them.
    updateScreen();
}

// Fills a list with a heading row, one row per move and a total row. The list is a child of inner
// and is destroyed with it at the next refresh.
Table* TransferSummaryScreen::BuildMoveList(QWidget* inner, const QRect& rect, const QList<Move>& moves,
                                            bool added)
{
    auto* list = new Table(inner);
    list->setObjectName(QStringLiteral("DBTable"));
    list->setGeometry(rect);
    list->setIconSize(QSize(26, 14));
    list->setColumnCount(4);
    list->SetColumns({-1, 95, 50, 0}, {});
    // The hidden column carries the player id as text, which OpenPlayerTableSlot reads on a click.
    list->setColumnHidden(3, true);
    list->header()->hide();
    list->setRootIsDecorated(false);
    connect(list, &QTreeWidget::itemClicked, this, &TransferSummaryScreen::OpenPlayerTableSlot);
    auto row = [list](int player)
    {
        auto* item = new QTreeWidgetItem(list);
        for (int c = 0; c < 4; ++c)
            item->setData(c, Qt::UserRole, -1);
        item->setText(3, QString::number(player));
        return item;
    };
    // The heading and total rows carry the id -1, so a click on them opens nothing.
    QTreeWidgetItem* first = row(-1);
    Cell<StandartLabelBold>(list, first, 0, added ? tr(" Player Added") : tr(" Player Lost"), Qt::AlignLeft);
    Cell<StandartLabelBold>(list, first, 1, tr("Via"), Qt::AlignLeft);
    Cell<StandartLabelBold>(list, first, 2, tr("Val."), Qt::AlignHCenter);
    int sum = 0;
    for (const Move& move : moves)
    {
        const CPlayer* player = DATABASE::GetPlayer(move.player);
        QTreeWidgetItem* item = row(move.player);
        item->setData(3, Qt::UserRole, move.player);
        Cell<StandartLabelHead>(
            list, item, 0,
            player ? QStringLiteral("%1 %2").arg(player->GetPositionShort(), player->GetFullName())
                   : QString(),
            Qt::AlignLeft);
        Cell<StandartLabel>(list, item, 1, move.trade ? tr("Trade") : tr("Free agency"), Qt::AlignLeft);
        Cell<StandartLabel>(list, item, 2, QString::number(move.value), Qt::AlignHCenter);
        sum += move.value;
    }
    QTreeWidgetItem* total = row(-1);
    Cell<StandartLabel>(list, total, 0,
                        added ? tr("  Total: %1").arg(moves.size())
                              : tr("  Total: %1 Players").arg(moves.size()),
                        Qt::AlignLeft);
    Cell<StandartLabel>(list, total, 1, QString(), Qt::AlignLeft);
    Cell<StandartLabel>(list, total, 2, QString::number(sum), Qt::AlignHCenter);
    return list;
}

void TransferSummaryScreen::updateScreen()
{
    const CPersonnel* manager = MarketListScreen::ActiveManager();
    m_iTeamId = manager ? manager->m_iTeamId : -1;
    CTeam* own = m_iTeamId >= 0 ? DATABASE::GetTeam(m_iTeamId) : nullptr;
    const CLeague* league = own ? DATABASE::GetLeague(own->GetLeagueId()) : nullptr;
    OfficeScreenFrame::ApplyTeamColours(this, own);

    // Each club with the value it gained over the summer, kept here for the
    // ranking's order.
    struct Ranked
    {
        const CTeam* club;
        int gained;
    };
    QList<CTeam*> clubs;
    // Without a manager, team or league the list of clubs stays empty. The block loop below then
    // never runs, which is what makes its use of *league valid, and the ranking ends up empty.
    if (league)
        for (CTeam* club : g_Teams)
            if (club && club->IsActive() && club->GetLeagueId() == league->GetId())
                clubs << club;
    std::vector<Ranked> ranking;
    // Rebuilt from scratch: the blocks of the last fill go with their label.
    delete m_pScroll->takeWidget();
    m_pInner = new QLabel();
    const int S = m_pScroll->width();
    // Every club takes a strip of kBlockHeight, so 30 clubs make a label 5400 high. The blocks are
    // placed by hand at multiples of that height, and the two must change together.
    m_pInner->resize(S - 5, kBlockHeight * static_cast<int>(clubs.size()));
    const int w = S - 5;
    // Width of each of the two lists beside the logo. With S at 750, w is 745 and t is 312: the
    // first list runs from 105 to 417, the second from 427 to 739.
    const int t = (w - 100) / 2 - 10;
    for (int i = 0; i < clubs.size(); ++i)
    {
        CTeam* club = clubs[i];
        const int y = kBlockHeight * i;
        OfficeScreenFrame::MakeLabel(m_pInner, QStringLiteral("info"), QRect(0, y, w, 175));
        OfficeScreenFrame::MakeLabel(m_pInner, QStringLiteral("title_label"), QRect(0, y, w, 23))
            ->setText(club->GetFullName().toUpper());
        QLabel* logo = OfficeScreenFrame::MakeLabel(m_pInner, QString(), QRect(5, y + 28, 100, 100));
        logo->setPixmap(QPixmap::fromImage(club->GetLogo())
                            .scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        const QList<Move> added = Added(*league, *club);
        const QList<Move> lost = Lost(*league, *club);
        BuildMoveList(m_pInner, QRect(105, y + 23, t, 157), added, true);
        BuildMoveList(m_pInner, QRect(115 + t, y + 23, t, 157), lost, false);
        // Net value, which may be negative: gaining players worth 75 and 60 and losing one worth
        // 80 gives 55.
        int gained = 0;
        for (const Move& move : added)
            gained += move.value;
        for (const Move& move : lost)
            gained -= move.value;
        ranking.push_back({club, gained});
    }
    m_pScroll->setWidget(m_pInner);

    // Highest gain first. The stable sort keeps clubs with equal gains in the order of g_Teams, so
    // their ranks don't change between refreshes.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const Ranked& a, const Ranked& b) { return a.gained > b.gained; });
    m_pRanking->clear();
    m_pRanking->setColumnCount(4);
    m_pRanking->SetColumns({35, 23, -1, 50}, {});
    m_pRanking->header()->hide();
    for (int i = 0; i < static_cast<int>(ranking.size()); ++i)
    {
        const CTeam* club = ranking[i].club;
        auto* item = new QTreeWidgetItem(m_pRanking);
        item->setText(0, QString::number(i + 1));
        item->setTextAlignment(0, Qt::AlignCenter);
        item->setIcon(1, QIcon(QPixmap::fromImage(club->GetLogo())));
        item->setText(2, club->GetFullName());
        item->setToolTip(2, club->GetFullName());
        // OpenTeamSlot takes the club id from here, so the rows can be sorted or renumbered
        // without a lookup by position.
        item->setData(2, Qt::UserRole, club->GetId());
        item->setText(3, QString::number(ranking[i].gained));
        item->setTextAlignment(3, Qt::AlignCenter);
    }
    // Remember stores -1 when no row is current, and a refresh can leave fewer rows than before.
    // topLevelItem returns null for both, and the list then stays at the top.
    if (QTreeWidgetItem* item = m_pRanking->topLevelItem(m_iTeamRow))
        m_pRanking->scrollToItem(item);
    m_pScroll->ensureVisible(0, m_iScrollValue, 50, 50);
}

void TransferSummaryScreen::Remember()
{
    m_iTeamRow = m_pRanking->currentIndex().row();
    m_iScrollValue = m_pScroll->verticalScrollBar()->value();
}

// Remember runs before the checks, so a click that opens nothing still updates the stored
// position. It must also precede the signal, since the destructor saves only what was stored by
// then.
void TransferSummaryScreen::OpenTeamSlot(QTreeWidgetItem* item, int column)
{
    Remember();
    if (!item || column != 0)
        return;
    const int club = item->data(2, Qt::UserRole).toInt();
    if (club < 0 || !DATABASE::GetTeam(club))
        return;
    emit openRosterScreen(false, -1, {club});
}

void TransferSummaryScreen::OpenPlayerTableSlot(QTreeWidgetItem* item, int column)
{
    Remember();
    if (!item || column != 0)
        return;
    // Column 3 is the hidden id column. The -1 of heading and total rows stops at the test below,
    // as does an id without a player.
    const int player = item->text(3).toInt();
    if (player < 0 || !DATABASE::GetPlayer(player))
        return;
    emit openPlayerInfoScreen({player});
}
