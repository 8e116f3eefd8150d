/*
 * Shows a running simulation: standings, six leader lists and messages outside the playoffs, a
 * bracket of four boxes during them. The constructor builds the widgets once, and the bracket's
 * are found again by object name, so building and refreshing must go through the same name
 * helpers. An update moves the animation one frame and then refills the view that fits the
 * league's season phase. The leaders, the standings and the bracket are refilled only when the
 * caller asks for standings, while the messages follow at each update outside the playoffs. Rows
 * are reused from one refill to the next, and logos are kept in caches the tables and the bracket
 * share.
 */
#include "ui/screens/SimScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/RunControl.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/PlayoffLabel.h"
#include "ui/widgets/PlayoffLabelBlue.h"
#include "ui/widgets/StandartLabel.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace SimScreenLocal
{
// Indexed by the pairing counted from 0; eight words cover the largest box.
const char* const kPairingWords[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};

QString BoxName(int box)
{
    return QStringLiteral("Box%1").arg(box);
}

QString HeaderName(int box)
{
    // The first box's header is spelled in lower case, the others not.
    return box == 2 ? QStringLiteral("header_box2") : QStringLiteral("header_Box%1").arg(box);
}

// The prefix PicAway with pairing 0 and box 3 gives PicAwayOneBox3. BuildBox sets these names, and
// RefreshBox and SetBracketVisible search by them, so a changed spelling must change for all
// three. The pairing has to lie within 0 to 7, the range of the word list.
QString LabelName(const char* prefix, int pairing, int box)
{
    return QLatin1String(prefix) + QLatin1String(kPairingWords[pairing]) + BoxName(box);
}

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kRight = Qt::AlignRight;
constexpr Qt::Alignment kLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRightCentred = Qt::AlignRight | Qt::AlignVCenter;

// Stops at the shorter of the list and the table's columns; columns beyond the list keep the
// alignment they had.
void AlignHeader(QTreeWidget* table, const QList<Qt::Alignment>& alignments)
{
    QTreeWidgetItem* header = table->headerItem();
    for (int i = 0; i < alignments.size() && i < table->columnCount(); ++i)
        header->setTextAlignment(i, alignments[i]);
}

// The participants of a competition's first round.
int ParticipantCount(const CTournament& competition)
{
    return competition.GetFirstRoundSize(false);
}

// A missing league or missing rules count as 0, so callers need only test for a number above 0.
int RelegationTeams(const CLeague* league)
{
    const CRules* rules = league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    return rules ? rules->m_iRelegationTeams : 0;
}

// Beside a row's logo: the club whose logo the icon shows.
constexpr int kLogoRole = Qt::UserRole + 1;
} // namespace SimScreenLocal

using namespace SimScreenLocal;

// Lays the page out from the window's screen rectangle, which must be set before the screen is
// built. A league of -1 becomes 0 here; cast directly to the unsigned index it would turn into
// 65535.
SimScreen::SimScreen(QWidget* parent, LeagueRef league)
    : ScreenBase(parent, kScreenType), m_usLeagueId(static_cast<uint16_t>(std::max(0, league.league)))
{
    const int w = g_iScreenWidth;
    const int h = g_iScreenHeight;
    // The right column takes what the other two leave. A width of 1000 gives a left column of 200,
    // a middle one of 600 starting at 206, and a right one of 188 starting at 810.
    const int w20 = static_cast<int>(w * 0.2);
    const int w60 = static_cast<int>(w * 0.6);
    const int x0 = w20 + 6;
    const int xR = x0 + w60 + 4;
    const int wR = w - xR - 2;

    setObjectName(CHelper::GetScreenObjectNameForWidth(g_usWindowWidth));
    setGeometry(g_iScreenLeft, g_iScreenTop, w, h);

    auto label = [this](const QString& name, const QRect& geometry)
    {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setGeometry(geometry);
        return l;
    };
    // Sibling widgets stack in the order they are created, so the backgrounds come before what
    // lies on them.
    label(QStringLiteral("background_top"), QRect(0, 0, w, 28));
    label(QStringLiteral("background_sub"), QRect(0, 28, w, 24));
    // ShowAnimationFrame looks this label up by its object name; under another name no frame would
    // be shown.
    label(QStringLiteral("sim_animation"), QRect(5, 28, 550, 24));
    m_pStopButton = new QPushButton(tr("Press ESC or click to stop sim!"), this);
    m_pStopButton->setObjectName(QStringLiteral("sub_first"));
    m_pStopButton->setGeometry(w - 180, 28, 180, 24);
    connect(m_pStopButton, &QPushButton::clicked, this, &SimScreen::StopSim);
    label(QStringLiteral("bottom_bar_bg"), QRect(0, h - 26, w, 26));

    // The steps below and UpdateSimScreen allow for a null league: the page is then built with an
    // empty heading and without conferences, and only the animation moves.
    m_pLeague = DATABASE::GetLeague(m_usLeagueId);
    const CPersonnel* manager = ActingManager();
    if (manager && manager->m_iTeamId > -1)
        m_pTeam = DATABASE::GetTeam(manager->m_iTeamId);
    const CRules* rules = m_pLeague ? DATABASE::GetRules(m_pLeague->GetRulesId()) : nullptr;

    // Left column: the skater leaders.
    m_pSkatersPanel = label(QStringLiteral("info"), QRect(2, 55, w20, h - 86));
    m_pSkatersTitle = label(QStringLiteral("title_label"), QRect(2, 55, w20, 20));
    m_pSkatersTitle->setText(tr("TOP SKATERS"));
    // UpdateSimScreen shows the title and its panel outside the playoffs and hides them during
    // them.
    m_pSkatersTitle->hide();
    const QSize leaderIcon(26, 14);
    const QList<int> skaterWidths = {15, 25, 0, 30};
    const QList<Qt::Alignment> leaderAlign = {kLeft, kLeft, kLeft, Qt::AlignCenter};
    m_pGoalsTable = MakeTable(QRect(2, 55, w20, 167), leaderIcon, false, 4);
    m_pGoalsTable->SetColumns(skaterWidths, {tr(""), tr(""), tr("PLAYER"), tr("G")});
    m_pAssistsTable = MakeTable(QRect(2, 55 + 167 + 5, w20, 167), leaderIcon, false, 4);
    m_pAssistsTable->SetColumns(skaterWidths, {tr(""), tr(""), tr("PLAYER"), tr("A")});
    m_pPointsTable = MakeTable(QRect(2, 227 + 167 + 5, w20, 166), leaderIcon, false, 4);
    m_pPointsTable->SetColumns(skaterWidths, {tr(""), tr(""), tr("PLAYER"), tr("PTS")});
    for (Table* table : {m_pGoalsTable, m_pAssistsTable, m_pPointsTable})
        AlignHeader(table, leaderAlign);

    // Middle column: the standings and the messages.
    const int conferences = m_pLeague ? m_pLeague->GetConferenceCount() : 0;
    // From two conferences on, two tables share the middle column. With a column of 600 starting
    // at 206, each table is 298 wide, the first at 206 and the second at 508, which ends at 806
    // like the column itself.
    const int cw = conferences <= 1 ? w60 : w60 / 2;
    m_pStandingsTable = MakeTable(QRect(x0, 55, cw - 2, h - 230), QSize(25, 17), true, 0);
    m_pStandingsTableTwo =
        MakeTable(QRect(x0 + m_pStandingsTable->width() + 4, 55, cw - 2, h - 230), QSize(25, 17), true, 0);
    // Stays hidden until FillStandingsTable shows it, which RefreshStandings asks for only with
    // two or more conferences.
    m_pStandingsTableTwo->hide();
    // The heading has to agree with TiesOrOvertime, which fills the column below it.
    const QString ties = ShowsTies(rules) ? tr("T") : tr("OTL");
    if (conferences <= 1)
    {
        m_pStandingsTable->setColumnCount(10);
        m_pStandingsTable->SetColumns({25, 35, 0, 35, 35, 35, 35, 35, 35, 35},
                                      {tr(""), tr(""), m_pLeague ? m_pLeague->GetName().toUpper() : QString(),
                                       tr("GP"), tr("W"), tr("L"), ties, tr("G"), tr("GA"), tr("P")});
    }
    else
    {
        // The manager's own conference goes to the first table; RefreshStandings asks the same
        // method again, so headings and rows belong together.
        const auto [first, second] = ShownConferences(*m_pLeague, m_pTeam);
        const QList<int> widths = {20, 25, 0, 30, 30, 30, 30, 30};
        int i = 0;
        for (Table* table : {m_pStandingsTable, m_pStandingsTableTwo})
        {
            const int conference = i++ == 0 ? first : second;
            table->setColumnCount(8);
            table->SetColumns(widths, {tr(""), tr(""), m_pLeague->GetConferenceName(conference).toUpper(),
                                       tr("GP"), tr("W"), tr("L"), ties, tr("P")});
            TableWidgets::TipWholeHeading(table, 2);
        }
    }
    for (Table* table : {m_pStandingsTable, m_pStandingsTableTwo})
    {
        // Column 2 keeps the alignment its heading already has, so this must run after the columns
        // were set; the number columns from 3 on go to the right.
        QList<Qt::Alignment> align = {kLeft, kLeft, Qt::Alignment(table->headerItem()->textAlignment(2))};
        for (int c = 3; c < table->columnCount(); ++c)
            align << kRight;
        AlignHeader(table, align);
    }
    m_pMessageTable = MakeTable(QRect(x0, h - 172, w60, 141), leaderIcon, false, 3);
    m_pMessageTable->SetColumns({20, 0, 90}, {tr(""), tr("SUBJECT"), tr("DATE")});
    AlignHeader(m_pMessageTable, {kLeft, kLeft, kLeft});

    // Right column: the goalie leaders.
    m_pGoaliesPanel = label(QStringLiteral("info"), QRect(xR, 55, wR, h - 86));
    m_pGoaliesTitle = label(QStringLiteral("title_label"), QRect(xR, 55, wR, 20));
    m_pGoaliesTitle->setText(tr("TOP GOALIES"));
    m_pGoaliesTitle->hide();
    const QList<int> goalieWidths = {15, 25, 0, 40};
    m_pWinsTable = MakeTable(QRect(xR, 55, wR - 2, 167), leaderIcon, false, 4);
    m_pWinsTable->SetColumns(goalieWidths, {tr(""), tr(""), tr("PLAYER"), tr("W")});
    m_pSavePctTable = MakeTable(QRect(xR, 227, wR - 2, 167), leaderIcon, false, 4);
    m_pSavePctTable->SetColumns(goalieWidths, {tr(""), tr(""), tr("PLAYER"), tr("SV%")});
    m_pGaaTable = MakeTable(QRect(xR, 399, wR - 2, 166), leaderIcon, false, 4);
    m_pGaaTable->SetColumns(goalieWidths, {tr(""), tr(""), tr("PLAYER"), tr("GAA")});
    for (Table* table : {m_pWinsTable, m_pSavePctTable, m_pGaaTable})
        AlignHeader(table, leaderAlign);

    // The bracket boxes, one per round from the round of sixteen to the final.
    m_rBox2 = QRect(2, 55, w / 4 - 4, 340);
    m_rBox3 = QRect(m_rBox2.x() + m_rBox2.width() + 4, 55, m_rBox2.width(), 340);
    m_rBox4 = QRect(m_rBox3.x() + m_rBox3.width() + 4, 55, m_rBox2.width(), 340);
    const int box5Left = m_rBox4.x() + m_rBox4.width() + 4;
    // The last box takes what the division left over: at a width of 1000 the boxes start at 2,
    // 252, 502 and 752, the first three are 246 wide and this one 245.
    m_rBox5 = QRect(box5Left, 55, w - box5Left - 3, 340);
    // Pairings times two rows times the row height comes to 320 in each of the four calls (8 x 2 x
    // 20, 4 x 2 x 40, 2 x 2 x 80, 1 x 2 x 160). With the header's 20 that fills the box height of
    // 340, so a changed row height needs a changed rectangle.
    BuildBox(2, m_rBox2, 8, 20, QRect(5, 0, 25, 20));
    BuildBox(3, m_rBox3, 4, 40, QRect(0, 5, 30, 35));
    BuildBox(4, m_rBox4, 2, 80, QRect(2, 17, 30, 40));
    BuildBox(5, m_rBox5, 1, 160, QRect(3, 60, 30, 40));

    // The animation frames of the skin; a missing step leaves the folder where it was.
    m_dirAnimation = QDir(g_FolderList.size() > DMPT_DATA ? g_FolderList.at(DMPT_DATA) : QString());
    m_dirAnimation.cd(QStringLiteral("skins"));
    m_dirAnimation.cd(g_pSettings ? g_pSettings->m_sSkinName : QStringLiteral("default"));
    // The folder is accepted under two spellings. A failed cd returns false and stays in the
    // skin's folder, so the second spelling is tried from the same place.
    if (!m_dirAnimation.cd(QStringLiteral("sim animation")))
        m_dirAnimation.cd(QStringLiteral("sim_animation"));
    // The frame files are numbered from 1, not from 0.
    m_usFrame = 1;
    // Has to come last, as it uses the tables, the boxes and the animation folder set up above.
    // Without standings it leaves the leaders, the standings and the bracket unfilled until an
    // update asks for them.
    UpdateSimScreen(QString(), false);
}

SimScreen::~SimScreen()
{
    // Called here and not from the base destructor, because by then this class's part is gone and
    // the pure virtual method has no override left to run.
    SaveHistoryEntry();
}

// With ownHeader true the table keeps the header it came with; false gives it a new Header under
// the object name the skin can style.
Table* SimScreen::MakeTable(const QRect& geometry, const QSize& iconSize, bool ownHeader, int columns)
{
    auto* table = new Table(this);
    table->setObjectName(QStringLiteral("NoHover"));
    table->setColumnCount(columns);
    if (!ownHeader)
    {
        auto* header = new Header(Qt::Horizontal, this);
        header->setObjectName(QStringLiteral("Header"));
        table->setHeader(header);
    }
    // Every row is one line of text beside a fixed-size icon: the view takes
    // the first row's height for all, rather than measuring the text of each
    // row it was told had changed, five times a second during a run.
    table->setUniformRowHeights(true);
    // The refills write by position, rank 1 into row 0 and so on; a view that sorted its rows
    // itself would move them between two writes.
    table->setSortingEnabled(false);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFocusPolicy(Qt::NoFocus);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setIconSize(iconSize);
    table->setGeometry(geometry);
    return table;
}

// Stacks two rows per pairing below the header, away above home, each with a picture, a name and a
// count of wins. The picture rectangle is relative to the row's top left corner. In box 3, with
// its top at 55 and rows of 40, the rows start at 75, 115, 155 and 195 for the first two pairings.
void SimScreen::BuildBox(int box, const QRect& rect, int pairings, int rowHeight, const QRect& picture)
{
    auto* background = new StandartLabel(this);
    background->setObjectName(BoxName(box) + QStringLiteral("Bg"));
    background->setGeometry(rect);
    auto* header = new HeaderLabel(this);
    header->setObjectName(HeaderName(box));
    header->setGeometry(rect.x(), rect.y(), rect.width(), 20);
    const int x = rect.x();
    const int w = rect.width();
    int y = rect.y() + 20;
    for (int pairing = 0; pairing < pairings; ++pairing)
    {
        // Odd when counted from one: index 0 is the first pairing. The two label classes alternate
        // by pairing, so neighbouring pairings can be told apart.
        const bool odd = pairing % 2 == 0;
        for (const bool away : {true, false})
        {
            auto* pic = new QLabel(this);
            pic->setObjectName(LabelName(away ? "PicAway" : "PicHome", pairing, box));
            pic->setScaledContents(true);
            pic->setGeometry(x + picture.x(), y + picture.y(), picture.width(), picture.height());
            // The cast gives the conditional a common type, since pointers to the two label
            // classes do not convert into each other.
            QLabel* team = odd ? static_cast<QLabel*>(new PlayoffLabel(this)) : new PlayoffLabelBlue(this);
            team->setObjectName(LabelName(away ? "Team_Away" : "Team_Home", pairing, box));
            team->setGeometry(x + 35, y, w - 65, rowHeight);
            QLabel* wins = odd ? static_cast<QLabel*>(new PlayoffLabel(this)) : new PlayoffLabelBlue(this);
            wins->setObjectName(LabelName(away ? "Wins_Away" : "Wins_Home", pairing, box));
            wins->setGeometry(x + w - 30, y, 30, rowHeight);
            y += rowHeight;
        }
    }
}

// Picks the two conferences to show. Without a club the first is 0, otherwise it is the club's
// own; the second is 1 beside conference 0 and 0 beside another one, so a club in conference 2
// gives 2 and 0. When the league has no conference, or none matches the club's, the first is -1.
std::pair<int, int> SimScreen::ShownConferences(const CLeague& league, const CTeam* managersClub)
{
    int first = -1;
    for (int c = 0; c < league.GetConferenceCount(); ++c)
        if (!managersClub || managersClub->m_iConferenceId == c)
        {
            first = c;
            break;
        }
    return {first, first == 0 ? 1 : 0};
}

// True in just those cases in which TiesOrOvertime counts ties. A negative GetPointsLossOvertime
// makes it false even with m_bOvertimeDraw set.
bool SimScreen::ShowsTies(const CRules* rules)
{
    if (!rules)
        return true;
    return rules->GetOvertimeLength() == 0 || (rules->m_bOvertimeDraw && rules->GetPointsLossOvertime() >= 0);
}

// Chooses what the column between the losses and the next figures counts. Take a club with 3 ties,
// 4 overtime losses and 2 shootout losses: without rules or overtime it shows 3. With
// m_bOvertimeDraw set it shows 3 when GetPointsLossOvertime is 0 and 7 when that is above 0. In
// the remaining cases it shows 6, the two kinds of losses together.
int SimScreen::TiesOrOvertime(const CRules* rules, const CTeam& team)
{
    const CStandingRecord& r = team.m_currentSeason;
    if (!rules || rules->GetOvertimeLength() == 0)
        return r.m_iTies;
    if (rules->m_bOvertimeDraw && rules->GetPointsLossOvertime() == 0)
        return r.m_iTies;
    if (rules->GetPointsLossOvertime() > 0 && rules->m_bOvertimeDraw)
        return r.m_iTies + r.m_iOvertimeLosses;
    return r.m_iOvertimeLosses + r.m_iShootoutLosses;
}

// Turns the league's competitions and rules into ranks at which the whole-league table is marked;
// a rank that does not apply keeps its default.
SimScreen::Marks SimScreen::StandingsMarks(const CLeague& league, int clubs)
{
    Marks marks;
    const CTournament* playoffs = league.GetPlayoffs(false);
    const CTournament* prePlayoffs = league.GetPlayoffs(true);
    if (playoffs && playoffs->m_iParticipantsMode == CTournament::ModeCompleteLeague)
        marks.lastPlayoff = ParticipantCount(*playoffs);
    // Half of the pre-playoff field is taken off the direct places. With 16 playoff clubs and 8 in
    // the pre-playoffs, the last direct rank is 12.
    if (prePlayoffs)
        marks.lastPlayoff -= ParticipantCount(*prePlayoffs) / 2;
    // Builds on the reduced number, so it has to follow the step above: 8 clubs after rank 12 make
    // 20 the last pre-playoff rank.
    if (prePlayoffs && prePlayoffs->m_iParticipantsMode == CTournament::ModeCompleteLeague)
        marks.lastPrePlayoff = ParticipantCount(*prePlayoffs) + marks.lastPlayoff;
    // Looks for a competition that names this league as its other league and takes the relegation
    // number from the competition's own league. The first match ends the search, even when that
    // number is 0.
    for (const CTournament* competition : g_Tournaments)
    {
        if (!competition || competition->m_iOtherLeagueId != league.GetId())
            continue;
        if (const int r = RelegationTeams(DATABASE::GetLeague(competition->GetLeagueId())); r > 0)
            marks.upperRelegation = clubs - r;
        break;
    }
    // With 12 clubs and 2 relegated the mark is 10, the last rank that stays up.
    if (const int r = RelegationTeams(&league); r > 0)
        marks.lastSafe = clubs - r;
    return marks;
}

void SimScreen::StopSim()
{
    RunControl::Stop(ActingManager());
}

// A step reported alone moves the animation and, outside the playoffs, the messages; the costlier
// refills wait for an update with standings.
void SimScreen::UpdateSimScreen(QString step)
{
    UpdateSimScreen(std::move(step), false);
}

void SimScreen::ShowAnimationFrame()
{
    // The file names have two digits: frame 7 is 07.png, frame 12 is 12.png.
    m_sFrameFile =
        m_usFrame < 10 ? QStringLiteral("0%1.png").arg(m_usFrame) : QStringLiteral("%1.png").arg(m_usFrame);
    // The frames are read from the skin once, the label's look is set once:
    // the animation moves at every refresh of a long run.
    auto kept = m_Frames.constFind(m_usFrame);
    // A frame whose file cannot be loaded is kept as well, as an empty picture, so it is not tried
    // again at each round of the animation.
    if (kept == m_Frames.constEnd())
        kept = m_Frames.insert(m_usFrame, QPixmap(m_dirAnimation.filePath(m_sFrameFile)));
    m_pmFrame = *kept;
    // Runs from 1 to 15 and starts over, which also limits the cache to fifteen pictures.
    m_usFrame = m_usFrame >= 15 ? 1 : static_cast<uint16_t>(m_usFrame + 1);
    m_sAnimationStyle =
        QStringLiteral("QLabel { color: %1; font-family: Ubuntu; font-size: 12px; font-weight: bold; }")
            .arg(QStringLiteral("#ffffff"));
    // Searched for until found and kept from then on.
    if (!m_pAnimation)
        m_pAnimation = findChild<QLabel*>(QStringLiteral("sim_animation"));
    if (m_pAnimation)
    {
        m_pAnimation->setPixmap(m_pmFrame);
        // Setting a style sheet makes Qt style the widget again even when the text is the same.
        if (m_pAnimation->styleSheet() != m_sAnimationStyle)
            m_pAnimation->setStyleSheet(m_sAnimationStyle);
    }
}

// Runs the refill at once and books its time under the given part. Two refills of 2 and 5
// milliseconds leave a count of 2, a total of 7 million nanoseconds and a maximum of 5 million.
template <typename Refill> void SimScreen::Timed(Part part, Refill refill)
{
    QElapsedTimer clock;
    clock.start();
    refill();
    PartCost& cost = m_aCosts[part];
    const qint64 ns = clock.nsecsElapsed();
    ++cost.refills;
    cost.totalNs += ns;
    cost.maxNs = std::max(cost.maxNs, ns);
}

// Switches between the two views by the season phase; the step's text is accepted but not shown.
void SimScreen::UpdateSimScreen(QString step, bool standings)
{
    Q_UNUSED(step);
    // Comes before the test for a league, so the animation moves even without one.
    ShowAnimationFrame();
    if (!m_pLeague)
        return;
    const CRules* rules = DATABASE::GetRules(m_pLeague->GetRulesId());
    if (m_pLeague->GetSeasonPhase() == CLeague::PhasePlayoffs)
    {
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 m_pStandingsTable, m_pStandingsTableTwo, m_pMessageTable, m_pGoalsTable, m_pAssistsTable,
                 m_pPointsTable, m_pWinsTable, m_pSavePctTable, m_pGaaTable, m_pSkatersTitle, m_pSkatersPanel,
                 m_pGoaliesTitle, m_pGoaliesPanel})
            widget->hide();
        const CTournament* prePlayoffs = m_pLeague->GetPlayoffs(true);
        // A running pre-playoff competition takes the bracket's place; once it no longer runs, the
        // playoffs themselves are shown.
        RefreshBracket(prePlayoffs && prePlayoffs->IsRunning() ? prePlayoffs : m_pLeague->GetPlayoffs(false),
                       standings);
        return;
    }
    SetBracketVisible(false);
    // The tables are not in this list because their refills show them. After the playoffs the
    // leaders and standings thus come back with the first update that asks for standings, together
    // with fresh rows.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_pSkatersTitle, m_pSkatersPanel, m_pGoaliesTitle, m_pGoaliesPanel})
        widget->show();
    if (standings)
    {
        Timed(PartLeaders, [this] { RefreshLeaders(); });
        Timed(PartStandings, [this, rules] { RefreshStandings(rules); });
    }
    Timed(PartMessages, [this] { RefreshMessages(); });
}

// --- The playoff bracket ---

void SimScreen::SetBracketVisible(bool visible)
{
    // Used to clear the bracket away outside the playoffs; RefreshBox shows the labels it fills
    // itself.
    for (int box = 2; box <= 5; ++box)
    {
        // Boxes 2, 3, 4 and 5 hold 8, 4, 2 and 1 pairings, the same numbers the constructor gives
        // BuildBox.
        const int pairings = 1 << (5 - box);
        if (auto* header = findChild<HeaderLabel*>(HeaderName(box)))
            header->setVisible(visible);
        if (auto* background = findChild<StandartLabel*>(BoxName(box) + QStringLiteral("Bg")))
            background->setVisible(visible);
        for (int pairing = 0; pairing < pairings; ++pairing)
            for (const char* prefix :
                 {"PicAway", "PicHome", "Team_Away", "Team_Home", "Wins_Away", "Wins_Home"})
                if (auto* label = findChild<QLabel*>(LabelName(prefix, pairing, box)))
                    label->setVisible(visible);
    }
}

void SimScreen::RefreshBracket(const CTournament* competition, bool standings)
{
    // An update without standings leaves the boxes as they were last filled.
    if (!standings || !competition)
        return;
    for (int box = 2; box <= 5; ++box)
    {
        // Rounds count down to the final: box 2 is round 3 with eight pairings, box 5 is round 0
        // with one.
        const auto round = static_cast<uint16_t>(5 - box);
        RefreshBox(*competition, box, round, 1 << (5 - box));
    }
}

// The round must lie within 0 to 3, because the series lengths are read at 3 - round: round 3 uses
// entry 0 and the final entry 3. A length of 0 there means the box is left alone.
void SimScreen::RefreshBox(const CTournament& competition, int box, uint16_t round, int pairings)
{
    // A round before the competition's start round is not played.
    if (round > competition.GetRounds() || competition.m_aiSeriesLength[3 - round] == 0)
        return;
    const QVector<int> bracket = competition.GetBracketSlots(round);
    if (auto* header = findChild<HeaderLabel*>(HeaderName(box)))
    {
        header->setText(competition.GetRoundName(round));
        header->show();
    }
    if (auto* background = findChild<StandartLabel*>(BoxName(box) + QStringLiteral("Bg")))
        background->show();
    for (int j = 0; j < pairings; ++j)
    {
        // Four slots belong to a pairing: the away club, its wins, the home club, its wins.
        // Pairing 2 reads slots 8 to 11. A slot beyond the end of the list reads as -1, which is
        // shown as a dash.
        const int values[4] = {bracket.value(4 * j, -1), bracket.value(4 * j + 1, -1),
                               bracket.value(4 * j + 2, -1), bracket.value(4 * j + 3, -1)};
        for (const bool away : {true, false})
        {
            const int club = values[away ? 0 : 2];
            const int wins = values[away ? 1 : 3];
            const CTeam* team = club > -1 ? DATABASE::GetTeam(club) : nullptr;
            if (auto* pic = findChild<QLabel*>(LabelName(away ? "PicAway" : "PicHome", j, box)))
            {
                if (team)
                    pic->setPixmap(Logo(*team));
                pic->show();
            }
            if (auto* name = findChild<QLabel*>(LabelName(away ? "Team_Away" : "Team_Home", j, box)))
            {
                name->setText(team ? team->GetFullName(-1) : QStringLiteral("-"));
                name->show();
            }
            if (auto* count = findChild<QLabel*>(LabelName(away ? "Wins_Away" : "Wins_Home", j, box)))
            {
                count->setText(wins > -1 ? QString::number(wins) : QStringLiteral("-"));
                count->show();
            }
        }
    }
}

// --- The clubs' logos ---

const QPixmap& SimScreen::Logo(const CTeam& team)
{
    // A logo is made a picture once a page: the tables show the same clubs
    // at every refresh.
    auto kept = m_Logos.constFind(team.GetId());
    if (kept == m_Logos.constEnd())
        kept = m_Logos.insert(team.GetId(), QPixmap::fromImage(team.GetLogo()));
    // The reference points into the cache, where a later insert may move the picture, so callers
    // copy it at once and do not hold on to it.
    return *kept;
}

void SimScreen::SetLogoIcon(QTreeWidgetItem& row, const CTeam* club)
{
    // An icon set anew is drawn anew, even when it is the club's own again.
    const int id = club ? club->GetId() : -1;
    // The role records which club's icon the row holds. A new row has nothing there, hence the
    // test for a valid value: an empty one converts to 0, and the club with index 0 would pass as
    // already shown.
    const QVariant shown = row.data(1, kLogoRole);
    if (shown.isValid() && shown.toInt() == id)
        return;
    row.setData(1, kLogoRole, id);
    // A row without a club is recorded as -1 and loses the icon of the club it showed before.
    if (!club)
    {
        row.setIcon(1, QIcon());
        return;
    }
    auto kept = m_LogoIcons.constFind(id);
    if (kept == m_LogoIcons.constEnd())
        kept = m_LogoIcons.insert(id, QIcon(Logo(*club)));
    row.setIcon(1, *kept);
}

// --- The leaders ---

void SimScreen::FillLeaderTable(Table* table, const QList<CPlayer*>& players,
                                const std::function<QVariant(CPlayer*)>& value)
{
    // Exactly one row per leader, at most six: rows of a longer list of
    // earlier leaders go.
    const int n = std::min<int>(6, static_cast<int>(players.size()));
    // Taking a row out only detaches it from the table; the delete frees it. Going from the end
    // leaves the positions of the other rows unchanged.
    while (table->topLevelItemCount() > n)
        delete table->takeTopLevelItem(table->topLevelItemCount() - 1);
    while (table->topLevelItemCount() < n)
    {
        // The row joins the table through its constructor, which is what brings the loop to its
        // end.
        auto* row = new TableItem(table);
        for (int c = 0; c < 3; ++c)
            row->setTextAlignment(c, kLeftCentred);
        row->setTextAlignment(3, kRightCentred);
    }
    for (int i = 0; i < n; ++i)
    {
        CPlayer* player = players[i];
        QTreeWidgetItem* row = table->topLevelItem(i);
        row->setData(0, Qt::DisplayRole, i + 1);
        const CTeam* club = DATABASE::GetTeam(player->GetTeamId());
        SetLogoIcon(*row, club);
        // A player without a club gets this text where the logo would be; the empty text clears it
        // when the row passes to a player with one.
        row->setText(1, club ? QString() : tr("FA"));
        row->setText(2, QStringLiteral("%1 (%2)").arg(player->GetShortName(), player->GetPositionShort()));
        row->setData(3, Qt::DisplayRole, value(player));
        // Lies beyond the four headed columns, so the player's index is stored with the row but
        // not displayed.
        row->setData(4, Qt::DisplayRole, player->m_iId);
    }
    // Needed after the playoffs, during which UpdateSimScreen keeps the table hidden.
    table->show();
}

void SimScreen::RefreshLeaders()
{
    QList<CPlayer*> players;
    m_pLeague->GetLeaders(players, 518, false, 0, 0, 1);
    FillLeaderTable(m_pGoalsTable, players, [](CPlayer* p) { return QVariant(p->SkaterTotals().m_iGoals); });
    m_pLeague->GetLeaders(players, 519, false, 0, 0, 1);
    FillLeaderTable(m_pAssistsTable, players,
                    [](CPlayer* p) { return QVariant(p->SkaterTotals().m_iAssists); });
    m_pLeague->GetLeaders(players, 521, false, 0, 0, 1);
    FillLeaderTable(m_pPointsTable, players,
                    [](CPlayer* p) { return QVariant(p->SkaterTotals().m_iPoints); });
    m_pLeague->GetLeaders(players, 601, false, 0, 0, 1);
    FillLeaderTable(m_pWinsTable, players, [](CPlayer* p) { return QVariant(p->GoalieTotals().m_iWins); });
    const CHelper& helper = HelperOrDefault();
    // The two other goalie tables rank the players fetched for the wins table, so no further list
    // is requested. Sorting a copy keeps the fetched order for the next table, and the stable sort
    // keeps it among equal values.
    QList<CPlayer*> goalies = players;
    std::stable_sort(goalies.begin(), goalies.end(), ComparePlayerSavePercentageDesc);
    FillLeaderTable(m_pSavePctTable, goalies,
                    [&helper](CPlayer* p)
                    { return QVariant(helper.GetSavePercentageText(p->GoalieTotals().m_dSavePercentage)); });
    // Starts again from the fetched order; otherwise goalies with equal averages would stand in
    // the order of their save percentage.
    goalies = players;
    std::stable_sort(goalies.begin(), goalies.end(), ComparePlayerGoalsAgainstAverageAsc);
    FillLeaderTable(m_pGaaTable, goalies,
                    [&helper](CPlayer* p)
                    { return QVariant(helper.GetDecimalText(p->GoalieTotals().m_dGoalsAgainstAverage, 2)); });
}

// --- The standings ---

void SimScreen::FillStandingsTable(Table* table, const QList<CTeam*>& teams, const CRules* rules,
                                   bool conference, const Marks& marks)
{
    const CPersonnel* manager = ActingManager();
    const int managersClub = manager ? manager->GetTeamId() : -1;
    const int n = static_cast<int>(teams.size());
    // The rows are made at the first fill and reused afterwards; the loop below ends at the
    // shorter of clubs and rows.
    if (table->topLevelItemCount() == 0)
        for (int i = 0; i < n; ++i)
            new TableItem(table);
    QFont bold = table->font();
    bold.setBold(true);
    // The points stand in the last headed column: 7 in a conference table, 9 in the whole-league
    // table, which has goals for and against in 7 and 8.
    const int lastColumn = conference ? 7 : 9;
    for (int i = 0; i < n && i < table->topLevelItemCount(); ++i)
    {
        const CTeam* team = teams[i];
        const CStandingRecord& r = team->m_currentSeason;
        QTreeWidgetItem* row = table->topLevelItem(i);
        // Marked ranks are shown through the row's selected state. The marks count ranks across
        // the whole league, so a conference table, whose ranks start at 1 again, does not use
        // them.
        row->setSelected(!conference && marks.Marked(i + 1));
        row->setData(0, Qt::DisplayRole, i + 1);
        SetLogoIcon(*row, team);
        row->setText(2, conference ? team->GetDisplayName(false) : team->GetFullName(-1));
        // Both colours are set explicitly because a reused row may have held the manager's club at
        // the last refill.
        row->setForeground(2,
                           team->GetId() == managersClub ? QBrush(QColor(147, 15, 15)) : QBrush(Qt::black));
        row->setData(3, Qt::DisplayRole, team->GetGamesPlayed());
        row->setData(4, Qt::DisplayRole, r.GetStandingsLine().wins);
        row->setData(5, Qt::DisplayRole, r.m_iRegulationLosses);
        row->setData(6, Qt::DisplayRole, TiesOrOvertime(rules, *team));
        if (!conference)
        {
            row->setData(7, Qt::DisplayRole, r.m_iCount[CStandingRecord::GoalsFor]);
            row->setData(8, Qt::DisplayRole, r.m_iCount[CStandingRecord::GoalsAgainst]);
        }
        row->setData(lastColumn, Qt::DisplayRole, team->GetPoints());
        row->setFont(lastColumn, bold);
        // Beyond the headed columns of both kinds of table, so the club's index travels with the
        // row without being displayed.
        row->setData(10, Qt::DisplayRole, team->GetId());
        for (int c = 3; c <= lastColumn; ++c)
            row->setTextAlignment(c, kRightCentred);
    }
    table->show();
}

void SimScreen::RefreshStandings(const CRules* rules)
{
    // The tables stay on screen while their rows are refreshed in place: only
    // the cells that changed are drawn again.
    QList<CTeam*> teams;
    if (m_pLeague->GetConferenceCount() < 2)
    {
        // A league with fewer than two conferences uses the first table alone, with marks worked
        // out from the number of clubs in it.
        m_pStandingsTableTwo->hide();
        m_pLeague->GetStandings(teams, -1, -1);
        FillStandingsTable(m_pStandingsTable, teams, rules, false,
                           StandingsMarks(*m_pLeague, static_cast<int>(teams.size())));
        return;
    }
    const auto [first, second] = ShownConferences(*m_pLeague, m_pTeam);
    // The first conference is -1 when none matches the manager's club; the first table is then not
    // refilled.
    if (first >= 0)
    {
        m_pLeague->GetStandings(teams, first, -1);
        FillStandingsTable(m_pStandingsTable, teams, rules, true, Marks());
    }
    m_pStandingsTable->show();
    // Emptied so that the second table's list starts without the clubs of the first.
    teams.clear();
    m_pLeague->GetStandings(teams, second, -1);
    FillStandingsTable(m_pStandingsTableTwo, teams, rules, true, Marks());
}

// --- The messages ---

void SimScreen::RefreshMessages()
{
    // Cleared first, so that without a database the list is empty and does not repeat the messages
    // of the last refill.
    m_lMessages.clear();
    if (g_pDatabase)
        g_pDatabase->GetLeagueMessages(m_lMessages, m_pLeague->GetId(), 2010);
    // At most ten messages are shown; rows are added up to that number and then reused.
    const int m = std::min<int>(10, static_cast<int>(m_lMessages.size()));
    while (m_pMessageTable->topLevelItemCount() < m)
        new QTreeWidgetItem(m_pMessageTable);
    // Without the engine this is a null date, which a message with a real date does not equal, so
    // its date is written out.
    const QDate today = g_pSim ? g_pSim->World().GetDate() : QDate();
    for (int i = 0; i < m; ++i)
    {
        CMessage* message = m_lMessages[i];
        QTreeWidgetItem* row = m_pMessageTable->topLevelItem(i);
        row->setText(1, message->GetSubject());
        row->setText(2, message->m_Date == today ? tr("Today")
                                                 : HelperOrDefault().GetDateTextNumeric(message->m_Date));
    }
    m_pMessageTable->show();
}
