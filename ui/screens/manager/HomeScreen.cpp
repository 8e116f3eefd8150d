/*
 * Computes the home page's column geometry from the screen size, creates its boxes and tables
 * column by column, and connects their clicks to the slots that act on them. Both constructors end
 * in BuildLayout, which stores the geometry in m_Layout first because the box builders read it,
 * and calls updateScreen last because the fill needs the finished widgets. Most labels are made
 * empty under a fixed object name, by which they can be found later. The selected news and waiver
 * rows come in through a history entry and go out through one when the screen is destroyed.
 */
#include "ui/screens/manager/HomeScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelClick.h"
#include "ui/widgets/StandartLabelHead.h"

#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

namespace HomeScreenLocal
{
// Takes a label already constructed, so callers can pass a subclass such as StandartLabelClick and
// still share this set-up. The parent takes ownership. The result is a plain QLabel pointer, which
// is enough for text, alignment and linkActivated.
QLabel* MakeLabel(QLabel* label, QWidget* parent, const QString& name, const QRect& rect)
{
    label->setParent(parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    return label;
}

// A box of its own: the "info" background and the "title_label" across its
// top; its children are placed relative to it.
QWidget* MakeBox(QWidget* screen, const QRect& rect, const QString& title)
{
    auto* box = new QWidget(screen);
    box->setGeometry(rect);
    // Made before the heading, since later siblings are painted over earlier ones.
    MakeLabel(new QLabel, box, QStringLiteral("info"), QRect(0, 0, rect.width(), rect.height()));
    QLabel* heading =
        MakeLabel(new QLabel, box, QStringLiteral("title_label"), QRect(0, 0, rect.width(), 20));
    heading->setText(title);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return box;
}

// A scrolled text area below a box title, as the affiliations and tasks use.
QScrollArea* MakeTextArea(QWidget* screen, const QRect& rect)
{
    auto* area = new QScrollArea(screen);
    area->setObjectName(QStringLiteral("zev_text_area"));
    area->setFrameShape(QFrame::NoFrame);
    // The area leaves its content at the content's own size, so whoever fills it must also resize
    // it; what exceeds that size is cut off and cannot be scrolled to.
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setGeometry(rect);
    return area;
}

// One line of the finance box: the English text to translate, then the object names of its head,
// rank and value labels. A null rank means that the line has no rank label.
struct FinanceRow
{
    const char* text;
    const char* head;
    const char* rank;
    const char* value;
};
// The translation context must stay "HomeScreen", the one tr() uses in this class, or the texts
// are not found in the translations. Three rows share the name CurrentPayrollHead, so a lookup by
// head name cannot tell them apart; the value names are unique.
const FinanceRow kFinanceRows[] = {
    {QT_TRANSLATE_NOOP("HomeScreen", "Budget"), "PayrollBudgetHead", "PayrollBudgetRnk", "PayrollBudget"},
    {QT_TRANSLATE_NOOP("HomeScreen", "Player Payroll"), "CurrentPayrollHead", "CurrentPayrollRnk",
     "CurrentPayroll"},
    {QT_TRANSLATE_NOOP("HomeScreen", "Available money for Free Agents"), "CurrentPayrollHead", nullptr,
     "AvailableMoneyFas"},
    {QT_TRANSLATE_NOOP("HomeScreen", "Available money for Extensions"), "CurrentPayrollHead", nullptr,
     "AvailableMoneyExtensions"},
    {QT_TRANSLATE_NOOP("HomeScreen", "Cap Hit"), "PayrollActiveRosterHead", nullptr, "PayrollActiveRoster"},
    {QT_TRANSLATE_NOOP("HomeScreen", "Salary Cap Spare"), "SalaryCapSpareHead", nullptr, "SalaryCapSpare"},
};

struct RankingRow
{
    const char* value;
    const char* text;
    const char* rank;
};
// The rank names are written out because they follow no single pattern: _TeamGoalsPPRank, but
// _TeamGoalsRankSH. Code that fills the labels must use these exact spellings.
const RankingRow kRankingRows[] = {
    {"_TeamGoals", QT_TRANSLATE_NOOP("HomeScreen", "Goals"), "_TeamGoalsRank"},
    {"_TeamGoalsPP", QT_TRANSLATE_NOOP("HomeScreen", "Goals PP"), "_TeamGoalsPPRank"},
    {"_TeamGoalsSH", QT_TRANSLATE_NOOP("HomeScreen", "Goals SH"), "_TeamGoalsRankSH"},
    {"_TeamGoalsAgainst", QT_TRANSLATE_NOOP("HomeScreen", "Goals Against"), "_TeamGoalsAgainstRank"},
    {"_TeamGoalsAgainstPP", QT_TRANSLATE_NOOP("HomeScreen", "Goals Against PP"), "_TeamGoalsAgainstPPRank"},
    {"_TeamGoalsAgainstSH", QT_TRANSLATE_NOOP("HomeScreen", "Goals Against SH"), "_TeamGoalsAgainstSHRank"},
    {"_TeamPowerplayCH", QT_TRANSLATE_NOOP("HomeScreen", "PP Chances"), "_TeamPowerplayCHRank"},
    {"_TeamShorthandedCH", QT_TRANSLATE_NOOP("HomeScreen", "SH Chances"), "_TeamShorthandedCHRank"},
};
} // namespace HomeScreenLocal

// The side columns take a fixed share off the width and the three standard columns divide the
// rest: 256 pixels go to the fourth column alone, 576 to the fourth and fifth together. The limits
// 1279 and 1599 used for base are the same as 1280 and 1600 below, so they must change together,
// or columns overlap or leave a hole.
HomeLayout HomeLayout::For(int width, int height)
{
    HomeLayout l;
    l.width = width;
    l.height = height;
    l.base = width > 1599 ? width - 576 : width > 1279 ? width - 256 : width;
    // For a width of 1600, base is 1024, column1 276 (276.5 cut off), column2 337 and column3 403.
    // The columns then start at 2, 280, 619, 1024 and 1312, with gaps of 2 pixels between them.
    // Widths of 1024 and 1280 give the same base and so the same three columns.
    l.column1 = static_cast<int>(l.base / 3.65 - 4);
    l.column2 = l.base / 3 - 4;
    l.x2 = l.column1 + 4;
    l.x3 = l.column1 + l.column2 + 6;
    // Takes what rounding left over, so the third column ends 2 pixels before base whatever the
    // width.
    l.column3 = l.base - l.column1 - l.column2 - 8;
    l.leaders = width >= 1280;
    l.x4 = l.base;
    l.column4 = width >= 1600 ? 286 : 254;
    l.rankings = width >= 1600;
    l.x5 = width - 288;
    l.column5 = 286;
    return l;
}

HomeScreen::HomeScreen(QWidget* parent) : ManagerTabScreen(parent, kScreenType)
{
    BuildLayout();
}

// The values are read in the order SaveHistoryEntry writes them. They must be set before
// BuildLayout runs, because that already fills the page through updateScreen.
HomeScreen::HomeScreen(const HistoryEntry& entry, QWidget* parent)
    : ManagerTabScreen(parent, kScreenType), m_iNewsRow(entry.GetValue(0).toInt()),
      m_iWaiverRow(entry.GetValue(1).toInt())
{
    BuildLayout();
}

// Leaving the page is what records it. The call reaches this class's own SaveHistoryEntry, as
// virtual calls in a destructor do, and needs only the two row numbers, not the child widgets.
HomeScreen::~HomeScreen()
{
    SaveHistoryEntry();
}

void HomeScreen::SaveHistoryEntry()
{
    // The positions are the format of the entry: 0 is the news row, 1 the waiver row. A change
    // here needs the same change in the constructor that reads them.
    PushHistoryEntry(kScreenType, {QVariant(m_iNewsRow), QVariant(m_iWaiverRow)});
}

// Makes a table set up for player rows. A table whose rows stand for something else has to replace
// m_SortColumns afterwards, as the standings do.
Table* HomeScreen::AddTable(const QRect& rect, const QString& name, const QSize& iconSize, bool sorted)
{
    Table* table = LeagueScreenFrame::BuildList(this, rect, name, iconSize, false);
    table->setSortingEnabled(sorted);
    // Rows with a player sort by his position in column 0 and his name in
    // column 1; the player's index stands in the hidden column.
    table->m_SortColumns.m_iIdColumn = kIdColumn;
    table->m_SortColumns.m_iPosition = 0;
    table->m_SortColumns.m_iLastName = 1;
    return table;
}

void HomeScreen::BuildLayout()
{
    m_Layout = HomeLayout::For(LeagueScreenFrame::ScreenWidth(), LeagueScreenFrame::ScreenHeight());
    const HomeLayout& l = m_Layout;
    const int h = l.height;
    ManagerScreenFrame::BuildManagerFrame(this, ManagerScreenFrame::TabHome);

    // Column 1: the next game above the standings.
    m_pNextGameBox = HomeScreenLocal::MakeBox(this, QRect(2, 55, l.column1, 198), QString());
    BuildNextGameBox();
    // The box above ends at 253, so the table starts at 255. Like the other tables at the foot of
    // a column it stops 28 pixels above the bottom: with a height of 768 it is 485 high and ends
    // at 740.
    m_pStandingsTable = AddTable(QRect(2, 255, l.column1, h - 255 - 28), QString(), QSize(26, 14), true);
    m_pStandingsTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Replaces the player columns set by AddTable, since a standings row stands for a club and
    // carries it in kTeamColumn.
    m_pStandingsTable->m_SortColumns = TableSortColumns::None();
    m_pStandingsTable->m_SortColumns.m_iIdColumn = kTeamColumn;
    m_pStandingsTable->m_SortColumns.m_aiNumeric[0] = 0;
    m_pStandingsTable->setSortingEnabled(false);
    connect(m_pStandingsTable, &Table::itemClicked, this, &HomeScreen::OpenTeamSlot);

    // Column 2: finances, injuries, affiliations and the day's tasks.
    m_iSideColumnWidth = l.column2;
    m_pFinanceBox = HomeScreenLocal::MakeBox(this, QRect(l.x2, 55, l.column2, 152), tr("FINANCIAL SUMMARY"));
    BuildFinanceBox();
    m_pPlayerMenu = new QMenu(this);
    m_pInjuryTable =
        AddTable(QRect(l.x2, 209, l.column2, 100), QStringLiteral("DBTable"), QSize(26, 14), true);
    connect(m_pInjuryTable, &Table::itemClicked, this, &HomeScreen::OpenPlayerSlot);
    BuildAffiliations();
    BuildTasksBox();

    // Column 3: the news, the offers (or open jobs) and the waiver wire.
    m_pNewsTable = AddTable(QRect(l.x3, 55, l.column3, 152), QStringLiteral("DBTable"), QSize(26, 14), false);
    connect(m_pNewsTable, &Table::itemClicked, this, &HomeScreen::changeNewsItem);
    // Scrolling brings rows into view whose subjects have not been read yet. The signal comes only
    // when the bar's value changes, so rows that are visible without scrolling depend on a direct
    // call.
    connect(m_pNewsTable->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &HomeScreen::FillVisibleNewsSubjects);
    m_pOffersMenu = new QMenu(this);
    m_pOffersTable = AddTable(QRect(l.x3, 209, l.column3, 143), QString(), QSize(70, 15), true);
    connect(m_pOffersTable, &Table::itemClicked, this, &HomeScreen::OpenPlayerOfferSlot);
    m_pWaiverMenu = new QMenu(this);
    m_pWaiverTable = AddTable(QRect(l.x3, 354, l.column3, h - 354 - 28), QString(), QSize(70, 15), true);
    connect(m_pWaiverTable, &Table::itemClicked, this, &HomeScreen::OpenPlayerWaiverSlot);

    // Column 4: the club's scoring leaders and the manager's shortlist.
    if (l.leaders)
    {
        // Below 1280 pixels this block is skipped and m_pLeadersBox and m_pShortlistTable stay
        // null, so code that uses them, or ShortlistTable(), must test for that.
        BuildLeadersBox();
        m_pShortlistTable = AddTable(QRect(l.x4, 357, l.column4, h - 357 - 28), QStringLiteral("DBTable"),
                                     QSize(26, 14), true);
        connect(m_pShortlistTable, &Table::itemClicked, this, &HomeScreen::OpenPlayerSlot);
    }
    // Column 5: the club's league rankings and its next games.
    if (l.rankings)
    {
        // The same holds for m_pRankingsBox and m_pNextGamesTable below 1600 pixels. A screen with
        // this column also has the fourth.
        BuildRankingsBox();
        m_pNextGamesTable =
            AddTable(QRect(l.x5, 357, l.column5, h - 357 - 28), QString(), QSize(26, 14), false);
        m_pNextGamesTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(m_pNextGamesTable, &Table::itemClicked, this, &HomeScreen::OpenTeamSlot);
    }

    // Without an acting manager there is nobody to fill the page for; the widgets exist but keep
    // their initial content.
    if (ActingManagerId() == kNoManager)
        return;
    updateScreen();
}

// Needs m_pNextGameBox and m_Layout to be set. The middle 60 pixels hold the label between the
// logos, and a logo is centred in what remains on either side. With a column of 276 the away logo
// runs from 9 to 99, the middle label from 108 to 168 and the home logo from 177 to 267.
void HomeScreen::BuildNextGameBox()
{
    using namespace HomeScreenLocal;
    QWidget* box = m_pNextGameBox;
    const int c1 = m_Layout.column1;
    QLabel* away =
        MakeLabel(new QLabel, box, QStringLiteral("_logo_away"), QRect((c1 / 2 - 30) / 2 - 45, 28, 90, 90));
    away->setScaledContents(true);
    QLabel* at =
        MakeLabel(new QLabel, box, QStringLiteral("_homescreen_bold"), QRect(c1 / 2 - 30, 28, 60, 90));
    at->setAlignment(Qt::AlignCenter);
    QLabel* home = MakeLabel(new QLabel, box, QStringLiteral("_logo_home"),
                             QRect(c1 / 2 + (c1 / 2 - 30) / 2 + 30 - 45, 28, 90, 90));
    home->setScaledContents(true);
    const char* heads[3] = {QT_TR_NOOP("Team Away"), QT_TR_NOOP("Team Home"), QT_TR_NOOP("Arena")};
    const char* names[3] = {"_team_away", "_team_home", "_Arena"};
    for (int row = 0; row < 3; ++row)
    {
        const int y = 128 + 20 * row;
        MakeLabel(new StandartLabelHead, box, QString(), QRect(0, y, c1 - 175, 20))->setText(tr(heads[row]));
        // The cast gives both branches the common type QLabel*. The two team rows are clickable,
        // the arena row is not.
        QLabel* value = row < 2 ? static_cast<QLabel*>(new StandartLabelClick) : new StandartLabel;
        MakeLabel(value, box, QLatin1String(names[row]), QRect(c1 - 175, y, 175, 20));
        if (row < 2)
            connect(value, &QLabel::linkActivated, this, &HomeScreen::openLabelLink);
        else
            value->setTextFormat(Qt::PlainText);
    }
}

void HomeScreen::BuildFinanceBox()
{
    using namespace HomeScreenLocal;
    const int c2 = m_Layout.column2;
    int y = 20;
    for (const FinanceRow& row : kFinanceRows)
    {
        // A row without a rank gives its long text the rank's room.
        MakeLabel(new StandartLabelHead, m_pFinanceBox, QLatin1String(row.head),
                  QRect(0, y, row.rank ? c2 - 174 : c2 - 98, 20))
            ->setText(tr(row.text));
        // Only Budget and Player Payroll have a rank; for the other rows no such child exists to
        // be looked up.
        if (row.rank)
            MakeLabel(new StandartLabel, m_pFinanceBox, QLatin1String(row.rank), QRect(120, y, c2 - 244, 20));
        // With a column of 337 the amount runs from 243 to 333, and the text of a row without a
        // rank ends at 239, just before it.
        QLabel* value =
            MakeLabel(new StandartLabel, m_pFinanceBox, QLatin1String(row.value), QRect(c2 - 94, y, 90, 20));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        y += 20;
    }
}

// Creates nine blocks in advance, 60 pixels high, named by a number from 1: the first has
// _Affiliation_1_Pic at the top, the ninth starts at 480. The area shows 120 pixels, so two blocks
// are in view at a time. Stats and league are plain text, so characters that look like markup
// appear as they are, while the name must be able to carry a link.
void HomeScreen::BuildAffiliations()
{
    using namespace HomeScreenLocal;
    const HomeLayout& l = m_Layout;
    LeagueScreenFrame::BuildPanel(this, QRect(l.x2, 311, l.column2, 143), tr("AFFILIATIONS"));
    m_pAffiliationsArea = MakeTextArea(this, QRect(l.x2, 311 + 23, l.column2, 143 - 23));
    m_pAffiliationsLabel = new QLabel;
    m_pAffiliationsLabel->setObjectName(QStringLiteral("entry_label"));
    for (int i = 1; i <= 9; ++i)
    {
        const int y = 60 * (i - 1);
        const QString stem = QStringLiteral("_Affiliation_%1_").arg(i);
        MakeLabel(new QLabel, m_pAffiliationsLabel, stem + QStringLiteral("Pic"), QRect(5, y, 50, 50))
            ->setScaledContents(true);
        QLabel* name = MakeLabel(new StandartLabelClick, m_pAffiliationsLabel, stem + QStringLiteral("Name"),
                                 QRect(60, y, l.column2 - 60, 20));
        connect(name, &QLabel::linkActivated, this, &HomeScreen::openLabelLink);
        MakeLabel(new StandartLabel, m_pAffiliationsLabel, stem + QStringLiteral("Stats"),
                  QRect(60, y + 20, l.column2 - 60, 20))
            ->setTextFormat(Qt::PlainText);
        MakeLabel(new StandartLabel, m_pAffiliationsLabel, stem + QStringLiteral("League"),
                  QRect(60, y + 40, l.column2 - 60, 20))
            ->setTextFormat(Qt::PlainText);
    }
    // The area now owns the label, which was made without a parent. Blocks placed by hand do not
    // count in a QLabel's size hint, so the label's height has to be set to suit the blocks in
    // use.
    m_pAffiliationsArea->setWidget(m_pAffiliationsLabel);
}

void HomeScreen::BuildTasksBox()
{
    const HomeLayout& l = m_Layout;
    // The box starts at 456 and ends 28 pixels above the bottom, hence 456 + 28 = 484. The height
    // is kept in a member so that it is still known after the layout is built.
    m_iTasksHeight = l.height - 484;
    LeagueScreenFrame::BuildPanel(this, QRect(l.x2, 456, l.column2, m_iTasksHeight), tr("TASKS"));
    m_pTasksArea = HomeScreenLocal::MakeTextArea(this, QRect(l.x2, 456 + 23, l.column2, m_iTasksHeight - 23));
    m_pTasksLabel = new QLabel;
    m_pTasksLabel->setObjectName(QStringLiteral("scroll_label"));
    m_pTasksLabel->setWordWrap(true);
    m_pTasksLabel->setTextFormat(Qt::RichText);
    // If QLabel opened links itself, it would not emit linkActivated, and openLabelLink would
    // never hear of a click.
    m_pTasksLabel->setOpenExternalLinks(false);
    m_pTasksLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_pTasksLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(m_pTasksLabel, &QLabel::linkActivated, this, &HomeScreen::openLabelLink);
    m_pTasksArea->setWidget(m_pTasksLabel);
}

// Builds three blocks, 80 pixels apart, with three places in each. Names are joined from stem and
// place: block 1, place 1 gives _AssistsTwo at y 140 and _AssistsTwoNumber beside it.
void HomeScreen::BuildLeadersBox()
{
    using namespace HomeScreenLocal;
    const HomeLayout& l = m_Layout;
    m_pLeadersBox = MakeBox(this, QRect(l.x4, 55, l.column4, 300), tr("SCORING LEADERS"));
    const char* titles[3] = {QT_TR_NOOP("Goals"), QT_TR_NOOP("Assists"), QT_TR_NOOP("Points")};
    const char* stems[3] = {"_Goals", "_Assists", "_Points"};
    const char* pictures[3] = {"_PlayerPicOne", "_PlayerPicTwo", "_PlayerPicThree"};
    const char* places[3] = {"One", "Two", "Three"};
    for (int block = 0; block < 3; ++block)
    {
        const int top = 20 + 80 * block;
        MakeLabel(new QLabel, m_pLeadersBox, QStringLiteral("title_label_no_bg"), QRect(70, top, 120, 20))
            ->setText(tr(titles[block]));
        for (int place = 0; place < 3; ++place)
        {
            const int y = top + 20 + 20 * place;
            const QString name = QLatin1String(stems[block]) + QLatin1String(places[place]);
            QLabel* leader = MakeLabel(new StandartLabelClick, m_pLeadersBox, name, QRect(70, y, 120, 20));
            connect(leader, &QLabel::linkActivated, this, &HomeScreen::openLabelLink);
            QLabel* number = MakeLabel(new StandartLabel, m_pLeadersBox, name + QStringLiteral("Number"),
                                       QRect(190, y, l.column4 - 192, 20));
            number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // There is one picture per block, and its name counts blocks, not places: _PlayerPicTwo
        // belongs to the assists, not to a second place.
        MakeLabel(new QLabel, m_pLeadersBox, QLatin1String(pictures[block]), QRect(10, top + 20, 50, 55))
            ->setScaledContents(true);
    }
}

// Does not use MakeBox because the heading here is a HeaderLabel with its own object name. A row
// is value, text and rank, from 3 to 45, 241 and 283, which leaves 3 pixels free on both sides of
// the 286. The eight rows end at 180.
void HomeScreen::BuildRankingsBox()
{
    using namespace HomeScreenLocal;
    const HomeLayout& l = m_Layout;
    m_pRankingsBox = new QWidget(this);
    m_pRankingsBox->setGeometry(l.x5, 55, l.column5, 300);
    MakeLabel(new QLabel, m_pRankingsBox, QStringLiteral("info"), QRect(0, 0, l.column5, 300));
    MakeLabel(new HeaderLabel, m_pRankingsBox, QStringLiteral("_HeaderLeagueRankings"),
              QRect(0, 0, l.column5, 20));
    int y = 20;
    for (const RankingRow& row : kRankingRows)
    {
        MakeLabel(new StandartLabel, m_pRankingsBox, QLatin1String(row.value), QRect(3, y, 42, 20))
            ->setAlignment(Qt::AlignCenter);
        QLabel* text = MakeLabel(new StandartLabelHead, m_pRankingsBox, QString(), QRect(45, y, 196, 20));
        text->setText(tr(row.text));
        text->setAlignment(Qt::AlignCenter);
        MakeLabel(new StandartLabel, m_pRankingsBox, QLatin1String(row.rank), QRect(241, y, 42, 20))
            ->setAlignment(Qt::AlignCenter);
        y += 20;
    }
}
