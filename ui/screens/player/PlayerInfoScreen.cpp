/*
 * Builds a player's profile page once and refills it on every refresh. Both constructors end in
 * BuildLayout, which creates the boxes, labels and tables and finishes with updateScreen. That
 * method prepares the frame, then either has the Fill methods write the player's ratings and
 * statistics into the existing widgets or empties them when there is no player. The Fill methods
 * read m_pPlayer without a check of their own, so they rely on the test in updateScreen.
 */
#include "ui/screens/player/PlayerInfoScreen.h"
#include "ui/screens/BrowseList.h"

#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "core/sim/ZoneCounters.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/tables/Table.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelHead.h"

#include <QLabel>

namespace PlayerInfoScreenLocal
{
// Both name arrays are indexed by the Box enum, so their order must follow it.
const char* const kBoxNames[] = {"BoxPos", "Box3", "Box4", "Box5"};
const char* const kHeaderNames[] = {"_HeaderPos", "_HeaderBox3", "_HeaderBox4", "_HeaderBox5"};

// Cuts the fraction off: 1024 / 4.2 - 4 is 239.8 and gives 239. The last box takes whatever width
// is left, so the rounding does not widen the right margin.
int BoxWidth(int screenWidth)
{
    return static_cast<int>(screenWidth / 4.2 - 4.0);
}
} // namespace PlayerInfoScreenLocal

using namespace PlayerInfoScreenLocal;

PlayerInfoScreen::PlayerInfoScreen(QWidget* parent, PlayerRef player)
    : PlayerFrame(parent, kScreenType, TabProfile, player)
{
    BuildLayout();
}

PlayerInfoScreen::PlayerInfoScreen(const HistoryEntry& entry, QWidget* parent)
    : PlayerFrame(parent, kScreenType, TabProfile,
                  BrowseList::Restored(entry, RestoredPlayerId(entry), RestoredRetired(entry)))
{
    BuildLayout();
}

void PlayerInfoScreen::BuildBox(Box box, int x, int y, int width, int height, int rows)
{
    // Created before the header because Qt stacks later siblings on top; the other way round it
    // would lie over the header.
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("info"));
    background->setGeometry(x, y, width, height);
    auto* header = new HeaderLabel(this);
    header->setObjectName(QLatin1String(kHeaderNames[box]));
    header->setGeometry(x, y, width, 20);
    m_apHeaders[box] = header;
    for (int n = 1; n <= rows; ++n)
    {
        // Row n sits n steps of 20 pixels below the box's top, under the header, but is stored at
        // index n - 1.
        auto row = std::make_unique<RatingBarRow>(this, QLatin1String(kBoxNames[box]), n, m_Style);
        row->Place(x, y + 20 * n, width, 130, x);
        m_aRows[box].push_back(std::move(row));
    }
}

void PlayerInfoScreen::BuildLayout()
{
    BuildFrame();
    // FillLastSeasons stores the club's id in this column, past the last visible one of either of
    // its layouts.
    m_iTeamColumn = 13;
    const int w = g_iScreenWidth;
    const int h = g_iScreenHeight;
    const int b = BoxWidth(w);
    const int x2 = ContentLeft();
    const int x3 = x2 + b + 2;
    const int x4 = x3 + b + 2;
    const int b5 = w - x4 - 2;
    // Set before the BuildBox calls, which hand the style to each row they create.
    m_Style = RatingBarRow::Style::ForSkin(g_pHelper ? g_pHelper->GetSkinPath() : QString());

    BuildBox(BoxPos, x2, 54, b, 252, CPlayer::kPositions);
    m_apHeaders[BoxPos]->setText(tr("POSITION RATINGS"));
    BuildBox(Box3, x3, 54, b, 112, 4);
    BuildBox(Box4, x3, 168, b, 138, 4);
    BuildBox(Box5, x4, 54, b5, 252, 3);
    // The ability and potential lines continue Box5's grid by hand: its three rows sit at 74, 94
    // and 114, so these follow at 134 and 154.
    m_pAbilityHead = new StandartLabelHead(this);
    m_pAbilityHead->setObjectName(QStringLiteral("_Box5Label4"));
    m_pAbilityHead->setGeometry(x4, 134, 130, 20);
    m_pAbilityHead->setText(tr("Ability"));
    m_pAbility = new StandartLabel(this);
    m_pAbility->setObjectName(QStringLiteral("_Box5Label14Value"));
    m_pAbility->setGeometry(x4 + 130, 134, b5 - 135, 20);
    m_pPotentialHead = new StandartLabelHead(this);
    m_pPotentialHead->setObjectName(QStringLiteral("_Box5Label5"));
    m_pPotentialHead->setGeometry(x4, 154, 130, 20);
    m_pPotentialHead->setText(tr("Potential"));
    m_pPotential = new StandartLabel(this);
    m_pPotential->setObjectName(QStringLiteral("_Box5Label15Value"));
    m_pPotential->setGeometry(x4 + 130, 154, b5 - 135, 20);

    m_pSplitsTable = LeagueScreenFrame::BuildList(this, QRect(x2, 308, w - x2 - 2, 87),
                                                  QLatin1String(kSplitsTable), QSize(), false);
    m_pLastSeasonsTable = LeagueScreenFrame::BuildList(this, QRect(x2, 397, w - x2 - 2, h - 397 - 28),
                                                       QLatin1String(kLastSeasonsTable), QSize(), false);
    for (Table* table : {m_pSplitsTable, m_pLastSeasonsTable})
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pLastSeasonsTable, &QTreeWidget::itemClicked, this, &PlayerFrame::OpenTeamSlot);
    // Comes last, as it writes to the widgets made above.
    updateScreen();
}

void PlayerInfoScreen::LogZoneCounters() const
{
    // A tuning aid of the match engine, of no use to a player.
    if (!g_bDebugMode)
        return;
    for (int i = 0; i < kZoneCount; ++i)
        LogLine(QStringLiteral("Zone %1: %2").arg(i + 1).arg(g_ZoneCounters[i]));
}

void PlayerInfoScreen::updateScreen()
{
    // The page's tables sort by their own cells.
    m_pSplitsTable->m_SortColumns = TableSortColumns::None();
    m_pLastSeasonsTable->m_SortColumns = TableSortColumns::None();
    PrepareFrame();
    LogZoneCounters();
    if (m_pPlayer)
    {
        FillPositionBox();
        FillRatingBoxes();
        FillSplits();
        FillLastSeasons();
    }
    else
    {
        // Nobody to show: empty boxes and tables, no actions.
        for (auto& rows : m_aRows)
            for (auto& row : rows)
                row->Hide();
        // Starts at Box3: the position box's title is set just once, in BuildLayout, and has to
        // survive.
        for (int box = Box3; box < BoxCount; ++box)
            m_apHeaders[box]->clear();
        for (QLabel* label : {m_pAbilityHead, m_pAbility, m_pPotentialHead, m_pPotential})
            label->hide();
        m_pSplitsTable->clear();
        m_pLastSeasonsTable->clear();
    }
    BuildMenus();
}
