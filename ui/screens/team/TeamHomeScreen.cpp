/*
 * Shows the home page of one club as eight boxes in four columns: standings, next games, scoring
 * leaders, league rankings, injuries, hot and cold skaters, affiliations and prospects. Both
 * constructors set the club id and then run BuildLayout, which creates the widgets once and ends
 * in updateScreen. Each refresh looks up the club and its league again and either empties the
 * boxes or runs the Fill methods, which rely on both pointers being set. Build and Fill methods
 * meet through object names: a label gets its name when built and is found again by that name when
 * filled, so the two sides must spell it alike. The destructor pushes the club id into the
 * history, from which the second constructor restores the page.
 */
#include "ui/screens/team/TeamHomeScreen.h"

#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelClick.h"
#include "ui/widgets/StandartLabelHead.h"
#include "ui/widgets/VerdanaBigBlackBoldLabel.h"
#include "ui/widgets/VerdanaBigBlackLabel.h"

#include <QFont>
#include <QGraphicsColorizeEffect>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace TeamHomeScreenLocal
{
const QString kHomeNone = QStringLiteral("-");
// Row words for object names, indexed from 0. HomeNumbered does not check its index, so a box that
// names its rows this way can have at most six of them.
const char* const kHomeCounts[] = {"One", "Two", "Three", "Four", "Five", "Six"};

// Joins stem, row word and suffix into an object name: ("_Injury", 0, "Info") gives
// "_InjuryOneInfo". Build and Fill methods both go through it, which keeps the names of a row
// identical on both sides.
QString HomeNumbered(const char* prefix, int i, const char* suffix = "")
{
    return QLatin1String(prefix) + QLatin1String(kHomeCounts[i]) + QLatin1String(suffix);
}

// The three blocks of SCORING LEADERS: caption, object-name stem and code.
struct HomeLeaderBlock
{
    const char* caption;
    // Row names grow from this stem: "_Goals" yields "_GoalsOne" for the player link and
    // "_GoalsOneNumber" for the value beside it.
    const char* stem;
    const char* picture;
    // Picks both the order of the players (PlayerLeaderComparator) and the number shown
    // (HomeLeaderValue), so the two always speak of the same statistic.
    int code;
};
const HomeLeaderBlock kHomeLeaderBlocks[3] = {
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Goals"), "_Goals", "_PlayerPicOne", 518},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Assists"), "_Assists", "_PlayerPicTwo", 519},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Points"), "_Points", "_PlayerPicThree", 521},
};

// Reads whatever totals the player carries at the moment, so they must have been gathered for the
// wanted span before the call. A code other than 518 and 519 gives points, which is how 521 gets
// its value.
int HomeLeaderValue(const CPlayer& player, int code)
{
    switch (code)
    {
    case 518:
        return player.SkaterTotals().m_iGoals;
    case 519:
        return player.SkaterTotals().m_iAssists;
    default:
        return player.SkaterTotals().m_iPoints;
    }
}

// The rows of the league rankings box, in the order of their ranking codes.
struct HomeRankingRow
{
    const char* caption;
    const char* value;
    const char* rank;
};
// The index of a row is the code FillRankings hands to RankTeamsByStat, so moving a row puts its
// caption over another statistic. The label names follow no single pattern, which does no harm
// because building and filling both read them from here.
const HomeRankingRow kHomeRankingRows[8] = {
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Goals"), "_TeamGoals", "_TeamGoalsRank"},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Goals PP"), "_TeamGoalsPP", "_TeamGoalsPPRank"},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Goals SH"), "_TeamGoalsSH", "_TeamGoalsRankSH"},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Goals Against"), "_TeamGoalsAgainst", "_TeamGoalsAgainstRank"},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Goals Against PP"), "_TeamGoalsAgainstPP",
     "_TeamGoalsAgainstPPRank"},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "Goals Against SH"), "_TeamGoalsAgainstSH",
     "_TeamGoalsAgainstSHRank"},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "PP Chances"), "_TeamPowerplayCH", "_TeamPowerplayCHRank"},
    {QT_TRANSLATE_NOOP("TeamHomeScreen", "SH Chances"), "_TeamShorthandedCH", "_TeamShorthandedCHRank"},
};

// The span of games the hot and not boxes look back over, and what it takes.
constexpr int kHomeFormDays = 14;
// Three points over the span make a skater hot. One or two points put him in neither list.
constexpr int kHomeHotPoints = 3;
// A skater without a point counts as cold from his fourth game in the span; with three such games
// he is left out.
constexpr int kHomeColdGames = 4;

// A null image clears the label, so the picture of an earlier club or player does not stay behind
// after a refresh.
void HomeShowPicture(QLabel* label, const QImage& image)
{
    if (image.isNull())
        label->clear();
    else
        label->setPixmap(QPixmap::fromImage(image));
}

// A club without a logo gets an empty icon, and its standings row simply shows none.
QIcon HomeLogoIcon(const CTeam& club)
{
    QIcon icon;
    if (!club.GetLogo().isNull())
        icon.addPixmap(QPixmap::fromImage(club.GetLogo()));
    return icon;
}

// The title takes the top 20 pixels of its box, which is why the contents of the boxes start at
// r.y() + 20.
QLabel* HomeTitle(QWidget* parent, const QRect& box, const QString& text)
{
    QLabel* title = OfficeScreenFrame::MakeLabel(parent, QStringLiteral("title_label"),
                                                 QRect(box.x(), box.y(), box.width(), 20));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    title->setText(text);
    return title;
}
} // namespace TeamHomeScreenLocal

using namespace TeamHomeScreenLocal;

TeamHomeScreen::TeamHomeScreen(QWidget* parent, ClubRef club)
    : ScreenBase(parent, kScreenType), m_iTeamId(club.club)
{
    // The club id has to be set by now, since BuildLayout already fills the page through
    // updateScreen.
    BuildLayout();
}

TeamHomeScreen::TeamHomeScreen(const HistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenType)
{
    // Going back shows the club the page showed.
    bool ok = false;
    // Value 0 is the club id that SaveHistoryEntry stored. A value that is no number, or a
    // negative one, becomes -1.
    const int team = entry.GetValue(0).toInt(&ok);
    m_iTeamId = ok && team >= 0 ? team : -1;
    BuildLayout();
}

TeamHomeScreen::~TeamHomeScreen()
{
    // During destruction a virtual call resolves to this class, so the entry written is the one of
    // this page and not of a derived one.
    SaveHistoryEntry();
}

void TeamHomeScreen::SaveHistoryEntry()
{
    // The position of the id in this list is a contract with the restoring constructor, which
    // reads it back as value 0.
    PushHistoryEntry(kScreenType, {QVariant(m_iTeamId)});
}

QString TeamHomeScreen::RankText(int rank, bool tied)
{
    return HelperOrDefault().GetRankText(rank, tied);
}

// --- The layout ---

QLabel* TeamHomeScreen::AddLabel(QLabel* label, const QString& name, const QRect& rect)
{
    // The name set here is the key for Find, and its first character decides whether ClearBoxes
    // empties the label: data labels start with an underscore.
    label->setObjectName(name);
    label->setGeometry(rect);
    return label;
}

QLabel* TeamHomeScreen::AddLink(const QString& name, const QRect& rect)
{
    // Rich text turns the anchors of GetLink into clickable links, which all arrive at
    // openLabelLink. Text without an anchor, such as the dash of an empty row, sends no
    // linkActivated.
    QLabel* link = AddLabel(new StandartLabelClick(this), name, rect);
    link->setTextFormat(Qt::RichText);
    connect(link, &QLabel::linkActivated, this, &TeamHomeScreen::openLabelLink);
    return link;
}

QLabel* TeamHomeScreen::Find(const QString& name) const
{
    // Searches the children by name and gives null if none matches. Callers use the result
    // unchecked, so a name asked for must have been created by a Build method. It suits unique
    // names only; several frames share names such as "info".
    return findChild<QLabel*>(name);
}

void TeamHomeScreen::BuildFrame()
{
    const int w = LeagueScreenFrame::ScreenWidth();
    const int h = LeagueScreenFrame::ScreenHeight();
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_top"), QRect(0, 0, w, 28));
    auto* home = new QPushButton(tr("TEAM HOME"), this);
    home->setObjectName(QStringLiteral("tab_first_selected"));
    home->setGeometry(0, 0, 100, 28);
    home->setEnabled(false);
    connect(home, &QPushButton::clicked, this, [this] { emit openTeamHomeScreen(); });
    m_pScheduleTab = new QPushButton(tr("SCHEDULE"), this);
    m_pScheduleTab->setObjectName(QStringLiteral("tab_first"));
    m_pScheduleTab->setGeometry(100, 0, 95, 28);
    connect(m_pScheduleTab, &QPushButton::clicked, this, [this] { emit openTeamScheduleScreen(); });
    // This bar and the bottom bar are kept in members because UpdateTeamColours tints them on each
    // refresh.
    m_pSubBar = OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_sub"), QRect(0, 28, w, 25));
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("background_sub_shadow"), QRect(0, 28, w, 25));
    m_pBottomBar =
        OfficeScreenFrame::MakeLabel(this, QStringLiteral("bottom_bar_bg"), QRect(0, h - 26, w, 26));
}

void TeamHomeScreen::BuildLayout()
{
    LeagueScreenFrame::SetUpScreen(this, true);
    const int w = LeagueScreenFrame::ScreenWidth();
    const int h = LeagueScreenFrame::ScreenHeight();
    // Must come before updateScreen, which uses the schedule tab and the two bars created here.
    BuildFrame();

    const int q = w / 4;
    const int c = q - 2;
    // The last column takes what the division leaves over, so the right margin stays 2 pixels.
    // With w = 1022, q is 255 and c is 253; the last box starts at 767, is 1022 - 765 - 4 = 253
    // wide and ends at 1020.
    const int lastWidth = w - 3 * q - 4;
    const auto box = [&](int column, bool upper)
    {
        const int x = 2 + column * q;
        const int width = column == 3 ? lastWidth : c;
        // The upper boxes start 2 pixels below the sub bar, which ends at 53, and end at 385. The
        // lower ones start at 387 and end at h - 28, 2 pixels above the bottom bar.
        return upper ? QRect(x, 55, width, 330) : QRect(x, 387, width, h - 415);
    };

    m_pStandings =
        LeagueScreenFrame::BuildList(this, box(0, true), QLatin1String(kStandingsList), QSize(25, 25), true);
    m_pStandings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // POS sorts as a number; no column stands for a player.
    m_pStandings->m_SortColumns = TableSortColumns::None();
    m_pStandings->m_SortColumns.m_aiNumeric[0] = 0;
    connect(m_pStandings, qOverload<QTreeWidgetItem*, int>(&QTreeWidget::itemClicked), this,
            &TeamHomeScreen::OpenTeamSlot);
    m_pNextGames =
        LeagueScreenFrame::BuildList(this, box(0, false), QLatin1String(kNextGamesList), QSize(25, 25), true);
    m_pNextGames->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pNextGames->m_SortColumns = TableSortColumns::None();

    BuildLeaders(box(1, true));
    BuildRankings(box(1, false));
    BuildInjuries(box(2, true));
    BuildHotBox(box(2, false));
    BuildAffiliations(box(3, true));
    BuildProspects(box(3, false));
    // Comes last because filling looks up labels and lists that the calls above have to create
    // first.
    updateScreen();
}

void TeamHomeScreen::BuildLeaders(const QRect& r)
{
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("info"), r);
    HomeTitle(this, r, tr("SCORING LEADERS"));
    for (int k = 0; k < 3; ++k)
    {
        const HomeLeaderBlock& block = kHomeLeaderBlocks[k];
        // Each block is 80 pixels high: a caption of 20 and three rows of 20. The second block
        // starts at r.y() + 100 and its rows at 120, 140 and 160 below the top of the box.
        const int b = r.y() + 20 + 80 * k;
        QLabel* caption = OfficeScreenFrame::MakeLabel(this, QStringLiteral("title_label_no_bg"),
                                                       QRect(r.x() + 70, b, r.width() - 95, 20));
        caption->setText(tr(block.caption));
        QLabel* picture = OfficeScreenFrame::MakeLabel(this, QLatin1String(block.picture),
                                                       QRect(r.x() + 10, b + 20, 50, 55));
        picture->setScaledContents(true);
        for (int row = 0; row < 3; ++row)
        {
            const QString name = HomeNumbered(block.stem, row);
            AddLink(name, QRect(r.x() + 70, b + 20 * (row + 1), r.width() - 95, 20));
            QLabel* number = AddLabel(new StandartLabel(this), name + QStringLiteral("Number"),
                                      QRect(r.x() + r.width() - 25, b + 20 * (row + 1), 22, 20));
            number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

void TeamHomeScreen::BuildRankings(const QRect& r)
{
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("info"), r);
    // The header gets no text here because it carries the abbreviation of the league, which
    // FillRankings knows. Its underscore name lets ClearBoxes empty it with the data.
    QLabel* header = AddLabel(new HeaderLabel(this), QStringLiteral("_HeaderLeagueRankings"),
                              QRect(r.x(), r.y(), r.width(), 20));
    header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < 8; ++i)
    {
        const int y = r.y() + 20 + 20 * i;
        QLabel* value = AddLabel(new VerdanaBigBlackBoldLabel(this), QLatin1String(kHomeRankingRows[i].value),
                                 QRect(r.x() + 3, y, 42, 20));
        auto* caption = new VerdanaBigBlackLabel(this);
        caption->setGeometry(r.x() + 45, y, r.width() - 90, 20);
        caption->setText(tr(kHomeRankingRows[i].caption));
        QLabel* rank = AddLabel(new VerdanaBigBlackBoldLabel(this), QLatin1String(kHomeRankingRows[i].rank),
                                QRect(r.x() + r.width() - 45, y, 42, 20));
        // The cast gives all three entries the type QLabel*, without which the type of the braced
        // list could not be deduced.
        for (QLabel* label : {value, static_cast<QLabel*>(caption), rank})
            label->setAlignment(Qt::AlignCenter);
    }
}

void TeamHomeScreen::BuildInjuries(const QRect& r)
{
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("info"), r);
    HomeTitle(this, r, tr("CURRENT INJURIES"));
    for (int i = 0; i < kInjuryRows; ++i)
    {
        // A row is 40 pixels high: the link in the upper half, the injury status right-aligned in
        // the lower half.
        const int e = r.y() + 20 + 40 * i;
        AddLink(HomeNumbered("_Injury", i), QRect(r.x() + 3, e, r.width() - 3, 20));
        QLabel* info = AddLabel(new StandartLabelHead(this), HomeNumbered("_Injury", i, "Info"),
                                QRect(r.x(), e + 20, r.width() - 3, 20));
        info->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TeamHomeScreen::BuildHotBox(const QRect& r)
{
    // Kept because FillHotBox divides this area anew on each refresh, according to how many names
    // both lists hold.
    m_HotBox = r;
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("info"), r);
    HomeTitle(this, r, tr("WHO'S HOT?"));
    // The hot and cold rows are created on top of each other. FillHotBox moves them apart and
    // hides the unused ones.
    for (const char* stem : {"_Hot", "_Not"})
        for (int i = 0; i < kHotRows; ++i)
        {
            const int e = r.y() + 20 + 40 * i;
            AddLink(HomeNumbered(stem, i), QRect(r.x() + 3, e, r.width() - 3, 20));
            QLabel* info = AddLabel(new StandartLabelHead(this), HomeNumbered(stem, i, "Info"),
                                    QRect(r.x(), e + 20, r.width() - 3, 20));
            info->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    QLabel* notHeader = AddLabel(new HeaderLabel(this), QStringLiteral("_HeaderWhosNot"),
                                 QRect(r.x(), r.y() + 40, r.width(), 20));
    // This text is set only once, so ClearBoxes has to leave this header out although its name
    // starts with an underscore.
    notHeader->setText(tr("WHO'S NOT?"));
    notHeader->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TeamHomeScreen::BuildAffiliations(const QRect& r)
{
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("info"), r);
    HomeTitle(this, r, tr("AFFILIATIONS"));
    for (int j = 0; j < 2; ++j)
    {
        // Each affiliate takes 60 pixels: a logo of 50 by 50 on the left and name, standing and
        // league in three rows of 20 beside it.
        const int s = r.y() + 20 + 60 * j;
        const QString stem = HomeNumbered("_Affiliation", j);
        QLabel* logo =
            OfficeScreenFrame::MakeLabel(this, stem + QStringLiteral("Pic"), QRect(r.x() + 5, s, 50, 50));
        logo->setScaledContents(true);
        AddLink(stem + QStringLiteral("Name"), QRect(r.x() + 60, s, r.width() - 60, 20));
        AddLabel(new StandartLabel(this), stem + QStringLiteral("Stats"),
                 QRect(r.x() + 60, s + 20, r.width() - 60, 20));
        AddLabel(new StandartLabel(this), stem + QStringLiteral("League"),
                 QRect(r.x() + 60, s + 40, r.width() - 60, 20));
    }
}

void TeamHomeScreen::BuildProspects(const QRect& r)
{
    OfficeScreenFrame::MakeLabel(this, QStringLiteral("info"), r);
    HomeTitle(this, r, tr("TOP PROSPECTS"));
    for (int i = 0; i < kProspects; ++i)
    {
        const int e = r.y() + 20 + 40 * i;
        const QString stem = HomeNumbered("_Prospects", i);
        AddLink(stem + QStringLiteral("Name"), QRect(r.x() + 35, e, r.width() - 65, 20));
        QLabel* club = AddLabel(new StandartLabel(this), stem + QStringLiteral("TeamAbb"),
                                QRect(r.x() + r.width() - 38, e, 30, 20));
        club->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AddLabel(new StandartLabel(this), stem + QStringLiteral("Stats"),
                 QRect(r.x() + 35, e + 20, r.width() - 35, 20));
    }
}

// --- The slots ---

void TeamHomeScreen::OpenPlayerSlot(int player)
{
    // Negative ids stand for no player and open nothing.
    if (player < 0)
        return;
    emit openPlayerInfoScreen({player});
}

void TeamHomeScreen::OpenTeamSlot(QTreeWidgetItem* item, int column)
{
    // Only a click on the first column, the position, opens the roster; the other columns do
    // nothing.
    if (column != 0 || !item)
        return;
    bool ok = false;
    // FillStandings stores the club id as display data in this column, so it comes back as text
    // here. A row without a valid id is ignored.
    const int team = item->text(kClubColumn).toInt(&ok);
    if (!ok || team < 0)
        return;
    emit openRosterScreen(false, -1, {team});
}

// --- The rebuild ---

void TeamHomeScreen::updateScreen()
{
    emit UpdateUpperAreaInfo(-1, -1, m_iTeamId, -1, -1);
    // Both pointers are fetched anew at each refresh; the page itself holds on to the id only.
    m_pTeam = DATABASE::GetTeam(m_iTeamId);
    m_pLeague = m_pTeam ? DATABASE::GetLeague(m_pTeam->GetLeagueId()) : nullptr;
    // The club's own schedule is offered where its league is played game by game.
    m_pScheduleTab->setEnabled(m_pLeague && m_pLeague->IsFullyManaged());
    UpdateTeamColours();
    // The Fill methods dereference the club and the league without testing them, so both must
    // exist before any of them runs.
    if (!m_pTeam || !m_pLeague)
    {
        if (!m_pTeam)
            LogLine(QStringLiteral("Team Home Screen - Team -> NULL "));
        ClearBoxes();
        return;
    }
    // The leaders read their season totals before FillHotBox sums the same players over the last
    // days. Both use SkaterTotals(), so a box has to read the totals right after asking for them.
    FillLeaders();
    FillRankings();
    FillInjuries();
    FillHotBox();
    FillAffiliations();
    FillProspects();
    FillStandings();
    FillNextGames();
}

void TeamHomeScreen::UpdateTeamColours()
{
    if (!g_pSettings || !g_pSettings->m_bTeamColors)
        return;
    for (QLabel* bar : {m_pSubBar, m_pBottomBar})
    {
        if (!m_pTeam)
        {
            bar->setGraphicsEffect(nullptr);
            continue;
        }
        // Each bar needs an effect of its own, since Qt lets an effect sit on one widget at a
        // time. Setting it makes the bar its owner and deletes the effect of the previous refresh.
        auto* effect = new QGraphicsColorizeEffect(this);
        effect->setColor(m_pTeam->GetSecondaryColor());
        bar->setGraphicsEffect(effect);
    }
}

void TeamHomeScreen::ClearBoxes()
{
    // No club: every box is empty, nothing of a former club stays.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1Char('_')) &&
            label->objectName() != QLatin1String("_HeaderWhosNot"))
            label->clear();
    // Ids picked for a former club must not outlive its labels.
    m_lHot.clear();
    m_lNot.clear();
    m_pStandings->clear();
    m_pNextGames->clear();
}

void TeamHomeScreen::FillLeaders()
{
    // The club's players with their season totals are gathered once and
    // ordered for each block.
    QList<CPlayer*> players;
    // The list does not depend on the block: it is gathered with the first code and only sorted
    // again for the others.
    m_pTeam->CollectStatLeaders(players, kHomeLeaderBlocks[0].code, 0, 0);
    for (const HomeLeaderBlock& block : kHomeLeaderBlocks)
    {
        // Without a comparator for the code the list keeps the order it had from the block before.
        if (PlayerComparator compare = PlayerLeaderComparator(block.code))
            SortPlayers(players, compare, ShownContext(m_iTeamId, m_pLeague ? m_pLeague->GetId() : -1));
        HomeShowPicture(Find(QLatin1String(block.picture)),
                        players.isEmpty() ? QImage() : players[0]->GetPicture());
        // All three rows are written even if the club has fewer players, so with two of them the
        // third row shows dashes instead of an old name.
        for (int row = 0; row < 3; ++row)
        {
            const QString name = HomeNumbered(block.stem, row);
            QLabel* link = Find(name);
            QLabel* number = Find(name + QStringLiteral("Number"));
            if (row < players.size())
            {
                link->setText(players[row]->GetLink(true, false));
                number->setNum(HomeLeaderValue(*players[row], block.code));
            }
            else
            {
                link->setText(kHomeNone);
                number->setText(kHomeNone);
            }
        }
    }
}

void TeamHomeScreen::FillRankings()
{
    Find(QStringLiteral("_HeaderLeagueRankings"))
        ->setText(tr("%1 RANKINGS").arg(m_pLeague->GetAbbreviation()).toUpper());
    for (int i = 0; i < 8; ++i)
    {
        QList<CTeam*> ranked;
        // The ranking also provides the club's own figure in m_dStatValue, which is read below. It
        // has to be shown before the next pass ranks the clubs by another statistic.
        m_pLeague->RankTeamsByStat(ranked, static_cast<uint16_t>(i));
        bool tied = false;
        const int rank = m_pLeague->GetTeamRank(ranked, m_iTeamId, &tied);
        QLabel* value = Find(QLatin1String(kHomeRankingRows[i].value));
        QLabel* place = Find(QLatin1String(kHomeRankingRows[i].rank));
        // A club outside its league's active clubs has no ranking.
        if (rank == 0)
        {
            value->setText(kHomeNone);
            place->setText(kHomeNone);
            continue;
        }
        // Without a global helper the value is printed as a whole number in plain form, so the row
        // is filled either way.
        value->setText(g_pHelper ? g_pHelper->GetDecimalText(m_pTeam->m_dStatValue, 0)
                                 : QString::number(m_pTeam->m_dStatValue, 'f', 0));
        place->setText(RankText(rank, tied));
    }
}

void TeamHomeScreen::FillInjuries()
{
    const QList<CPlayer*> injured = m_pTeam->GetInjuredPlayers();
    for (int i = 0; i < kInjuryRows; ++i)
    {
        QLabel* name = Find(HomeNumbered("_Injury", i));
        QLabel* info = Find(HomeNumbered("_Injury", i, "Info"));
        if (i < injured.size())
        {
            name->setText(injured[i]->GetLink(true, false));
            // A long status (the German and French ones with the injury list's
            // days) loses its end with an ellipsis, never its start; the whole
            // of it stands in the tip.
            const QString status = injured[i]->GetInjuryStatusText();
            const QString shown =
                info->fontMetrics().elidedText(status, Qt::ElideRight, info->contentsRect().width());
            info->setText(shown);
            info->setToolTip(shown == status ? QString() : status);
        }
        else
        {
            name->setText(kHomeNone);
            info->clear();
            info->setToolTip(QString());
        }
    }
}

void TeamHomeScreen::PickHotAndNot()
{
    m_lHot.clear();
    m_lNot.clear();
    // The span is counted from the game's current day, not the computer's clock: on day 20 it
    // reaches back to day 6.
    const QDate since = CPerson::Today().addDays(-kHomeFormDays);
    QList<CPlayer*> skaters;
    for (const int id : m_pTeam->m_vPlayingIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        // The list of playing ids is checked against the players themselves: missing, retired and
        // departed players are skipped, and so is anyone who is not a skater.
        if (!p || p->m_bRetired || p->GetTeamId() != m_iTeamId || !p->IsSkater())
            continue;
        // Sums the games since that day in the club's league. The thresholds and the sorting below
        // read the result from SkaterTotals().
        p->SumSkaterGameStatsSince(since, m_pTeam->GetLeagueId());
        if (p->SkaterTotals().m_iGamesPlayed > 0)
            skaters.append(p);
    }
    // Hot: the most points over the span, at least kHomeHotPoints of them; not: the
    // most games over it without a point.
    SortPlayers(skaters, PlayerLeaderComparator(521), ShownContext(m_iTeamId, m_pLeague ? m_pLeague->GetId() : -1));
    // The list is sorted by points, so the first that qualify are the best. Nobody can enter both
    // lists, since hot takes at least three points and cold exactly none.
    for (const CPlayer* p : std::as_const(skaters))
        if (m_lHot.size() < kHotRows && p->SkaterTotals().m_iPoints >= kHomeHotPoints)
            m_lHot.append(p->GetId());
    SortPlayers(skaters, PlayerLeaderComparator(520), ShownContext(m_iTeamId, m_pLeague ? m_pLeague->GetId() : -1));
    for (const CPlayer* p : std::as_const(skaters))
        if (m_lNot.size() < kHotRows && p->SkaterTotals().m_iPoints == 0 &&
            p->SkaterTotals().m_iGamesPlayed >= kHomeColdGames)
            m_lNot.append(p->GetId());
}

void TeamHomeScreen::FillHotBox()
{
    PickHotAndNot();
    // The box shares its rows of 40 pixels between the two lists (below its
    // title and the WHO'S NOT? header): the cold list keeps at least one, the
    // hot list takes what the cold one leaves.
    const int rows = std::max(2, (m_HotBox.height() - 40) / 40);
    // Reserves for the cold list at most half of the rows. With 4 rows and three names in each
    // list, notRows is 2, hotRows 2, and both lists show two names.
    const int notRows = std::max(1, std::min<int>(static_cast<int>(m_lNot.size()), rows / 2));
    const int hotRows = std::min(kHotRows, rows - notRows);
    const int shownHot = std::min<int>(static_cast<int>(m_lHot.size()), hotRows);
    // Rows the hot list does not need go back to the cold one: with 4 rows, one hot and three cold
    // names, shownNot is 4 - 1 = 3. An empty hot list still counts as one row, since it shows
    // "Nobody".
    const int shownNot = std::min({static_cast<int>(m_lNot.size()), kHotRows, rows - std::max(1, shownHot)});
    m_lHot = m_lHot.mid(0, shownHot);
    m_lNot = m_lNot.mid(0, shownNot);

    const QDate since = CPerson::Today().addDays(-kHomeFormDays);
    // Places and fills one list from the given top. It walks over all its rows, not just the ids,
    // so that rows left from an earlier refresh are hidden.
    const auto fill = [this, &since](const char* stem, const QList<int>& ids, int top, const QString& nobody)
    {
        for (int i = 0; i < kHotRows; ++i)
        {
            QLabel* name = Find(HomeNumbered(stem, i));
            QLabel* info = Find(HomeNumbered(stem, i, "Info"));
            const int y = top + 40 * i;
            name->move(m_HotBox.x() + 3, y);
            info->move(m_HotBox.x(), y + 20);
            // Past the end of the list the id is -1, which leads to the branch for an empty row.
            CPlayer* p = DATABASE::GetPlayer(ids.value(i, -1));
            if (!p)
            {
                // The first row says nobody; the others stay out of sight.
                name->setText(nobody);
                name->setVisible(i == 0 && ids.isEmpty());
                info->clear();
                info->hide();
                continue;
            }
            // Summed again just before the text is made, so the line shows the games of the span
            // whatever other totals the player has been given since the lists were picked.
            p->SumSkaterGameStatsSince(since, m_pTeam->GetLeagueId());
            const auto& t = p->SkaterTotals();
            name->setText(p->GetLink(true, false));
            info->setText(tr("%1 G, %2 A in %3 GP").arg(t.m_iGoals).arg(t.m_iAssists).arg(t.m_iGamesPlayed));
            name->show();
            info->show();
        }
    };
    const int top = m_HotBox.y() + 20;
    fill("_Hot", m_lHot, top, tr("Nobody"));
    // WHO'S NOT? follows right below the last hot row.
    const int notHeader = top + (m_lHot.isEmpty() ? 20 : 40 * static_cast<int>(m_lHot.size()));
    QLabel* header = Find(QStringLiteral("_HeaderWhosNot"));
    header->setGeometry(m_HotBox.x(), notHeader, m_HotBox.width(), 20);
    header->show();
    fill("_Not", m_lNot, notHeader + 20, tr("Nobody"));
}

void TeamHomeScreen::FillAffiliations()
{
    for (int j = 0; j < 2; ++j)
    {
        const QString stem = HomeNumbered("_Affiliation", j);
        QLabel* logo = Find(stem + QStringLiteral("Pic"));
        QLabel* name = Find(stem + QStringLiteral("Name"));
        QLabel* stats = Find(stem + QStringLiteral("Stats"));
        QLabel* league = Find(stem + QStringLiteral("League"));
        // Affiliates are asked for by the numbers 1 and 2, while the labels count from 0.
        const CTeam* affiliate = DATABASE::GetTeam(m_pTeam->GetAffiliate(j + 1));
        if (!affiliate)
        {
            logo->hide();
            name->setText(tr("No Affiliation"));
            stats->clear();
            league->clear();
            continue;
        }
        HomeShowPicture(logo, affiliate->GetLogo());
        // Undoes the hide of an earlier refresh in which this place had no affiliate.
        logo->show();
        name->setText(affiliate->GetLink(true, false));
        stats->setText(affiliate->GetStandingText());
        const CLeague* its = DATABASE::GetLeague(affiliate->GetLeagueId());
        league->setText(its ? its->GetName() : QString());
    }
}

void TeamHomeScreen::FillProspects()
{
    // May return fewer than kProspects ids; value(i, -1) below turns the missing ones into empty
    // rows.
    const QVector<int> prospects = m_pTeam->GetTopProspects(kProspects);
    for (int i = 0; i < kProspects; ++i)
    {
        const QString stem = HomeNumbered("_Prospects", i);
        QLabel* name = Find(stem + QStringLiteral("Name"));
        QLabel* club = Find(stem + QStringLiteral("TeamAbb"));
        QLabel* stats = Find(stem + QStringLiteral("Stats"));
        CPlayer* p = DATABASE::GetPlayer(prospects.value(i, -1));
        if (!p)
        {
            name->clear();
            club->clear();
            stats->clear();
            continue;
        }
        name->setText(p->GetLink(true, false));
        // A prospect's club is looked up by his own team id, as it need not be the club of this
        // page. Without one the abbreviation stays empty.
        const CTeam* his = DATABASE::GetTeam(p->GetTeamId());
        club->setText(his ? his->GetAbbreviation() : QString());
        stats->setText(p->GetSeasonStatSummaryText());
    }
}

void TeamHomeScreen::FillStandings()
{
    Table* list = m_pStandings;
    // The list stays hidden while it is rebuilt and is shown again once its rows are sorted.
    list->hide();
    list->clear();
    const bool conferences = m_pLeague->GetConferenceCount() > 0;
    const int conference = m_pTeam->m_iConferenceId;
    // Shown, never stored: the clubs' stored positions are the competitions' seeding.
    const QList<CLeague::StandingPlace> places =
        m_pLeague->ComputeStandingPositions(conferences ? conference : -1, -1, 1, false);
    const QString scope = conferences ? tr("CONFERENCE") : m_pLeague->GetAbbreviation().toUpper();
    list->setColumnCount(5);
    list->SetColumns({35, 35, -90, 35, 35}, {tr("POS"), tr(" "), scope, tr("GP"), tr("P")});
    for (int column = 0; column < 5; ++column)
        list->headerItem()->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    for (const CLeague::StandingPlace& place : places)
    {
        const CTeam* club = place.team;
        // Keeps the clubs whose conference id equals that of the shown club. The test also runs in
        // a league without conferences.
        if (club->m_iConferenceId != conference)
            continue;
        auto* row = new TableItem(list);
        // Position, games and points are stored as numbers, not as text. As text, position 10
        // would come before 2.
        row->setData(0, Qt::DisplayRole, place.position);
        row->setIcon(1, HomeLogoIcon(*club));
        row->setText(2, club->GetDisplayName());
        row->setData(3, Qt::DisplayRole, club->GetGamesPlayed());
        row->setData(4, Qt::DisplayRole, static_cast<int>(club->GetPoints()));
        row->setData(kClubColumn, Qt::DisplayRole, club->GetId());
        row->setTextAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
        row->setTextAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);
        if (club == m_pTeam)
        {
            // The club's own row: its name in the club red, on a light band so
            // the red reads on the dark list.
            row->setForeground(2, QColor(kOwnClubRed, kOwnClubGreenBlue, kOwnClubGreenBlue));
            QFont bold = row->font(2);
            bold.setBold(true);
            // The band and the bold font go over the whole row, but the dark text skips column 2,
            // where it would overwrite the red set above.
            for (int column = 0; column < 5; ++column)
            {
                row->setBackground(column, QColor(0xc9, 0xdc, 0xea));
                row->setFont(column, bold);
                if (column != 2)
                    row->setForeground(column, QColor(0x10, 0x21, 0x2f));
            }
        }
    }
    list->sortItems(0, Qt::AscendingOrder);
    list->show();
}

void TeamHomeScreen::FillNextGames()
{
    Table* list = m_pNextGames;
    list->hide();
    list->clear();
    list->setColumnCount(3);
    list->SetColumns({120, 35, -90}, {tr("DATE"), tr(" "), tr("NEXT GAMES")});
    list->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    const QDate today = CPerson::Today();
    // Number of rows that the height of the list allows, used below to end the search early.
    const double fits = list->height() / kGameRowHeight;
    // Rows appear in the order of the league's game index and are not sorted afterwards, so the
    // list is only as chronological as that index.
    for (int i = 0; i < m_pLeague->GetGameCount(); ++i)
    {
        const int home = m_pLeague->GetGameHomeTeam(i);
        const int away = m_pLeague->GetGameAwayTeam(i);
        // Skips games of other clubs and those already played. An unplayed game is listed whatever
        // its date.
        if ((home != m_iTeamId && away != m_iTeamId) || m_pLeague->IsGamePlayed(i))
            continue;
        const QDate date = m_pLeague->GetGameDate(i);
        QString day;
        if (date == today)
            day = tr("Today");
        else if (date == today.addDays(1))
            day = tr("Tomorrow");
        else
            day = g_pHelper ? g_pHelper->GetDateTextShort(date) : date.toString(Qt::ISODate);
        const bool atHome = home == m_iTeamId;
        // The opponent is the other side of the game: the away club if this one plays at home. If
        // it cannot be found, only "vs" or "@" is shown.
        const CTeam* opponent = DATABASE::GetTeam(atHome ? away : home);
        const QString abbreviation = opponent ? opponent->GetAbbreviation() : QString();
        auto* row = new TableItem(list);
        row->setText(0, day);
        row->setText(2, atHome ? QStringLiteral("vs %1").arg(abbreviation)
                               : QStringLiteral("@ %1").arg(abbreviation));
        row->setTextAlignment(1, Qt::AlignCenter);
        row->setTextAlignment(2, Qt::AlignCenter);
        // Tested after a row is added, so at least one game gets in. A limit of 12.5 would admit
        // 13 rows, the last one being cut off by the missing scroll bar's edge.
        if (list->topLevelItemCount() >= fits)
            break;
    }
    list->show();
}
