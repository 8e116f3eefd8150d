/*
 * Builds the screen that compares the two clubs before a live game and fills it from the game held
 * by g_pSim. BuildLayout runs once from the constructor: it fixes the two clubs and creates the
 * labels and lists, the labels under object names. updateScreen then finds the league and calls
 * the Show methods, which reach the labels again by those names rather than through members. A
 * name spelt differently in the two halves leaves its label blank without any error, so both have
 * to change together. The destructor records the screen in the history.
 */
#include "ui/game/preview/GamePreviewScreen.h"

#include "core/database/CArena.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/text/GameFacts.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"
#include "ui/widgets/ElidedName.h"
#include "ui/widgets/StandartLabel.h"

#include <QFontMetrics>
#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace GamePreviewScreenLocal
{
// What a row of a list keeps free of its width beside its text: the item's
// margins and room for the scroll bar a long list of facts brings.
constexpr int kFactMargins = 24;

// A fact broken at its blanks into lines no wider than `room`; a single word
// wider than that stands on a line of its own.
QStringList FactLines(const QString& fact, const QFontMetrics& metrics, int room)
{
    // Words are added one at a time while the joined line still fits. With room for five letters
    // of equal width, "aa bb cc" gives "aa bb" and "cc". Runs of blanks shrink to one, and an
    // empty fact gives no line.
    QStringList lines;
    QString line;
    for (const QString& word : fact.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The test for an empty line lets a word that is too wide stand alone; without it an empty
        // row would be put in front of such a word.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room)
        {
            lines << line;
            line = word;
        }
        else
            line = longer;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

const char* const kLineRows[] = {"One", "Two", "Three", "Four"};
// Each key is part of a label name: "gp" becomes goalie_away_gp for the caption and
// goalie_away_gp_val for the number. ShowGoalies and ShowStars write these names out themselves,
// so a key changed here must be changed there too.
const char* const kGoalieKeys[] = {"gp", "wins", "losses", "svpct"};
const char* const kStarKeys[] = {"gp", "goals", "assists", "points"};

// The rankings rows: heading cell, its title, the row's statistic.
struct RankRow
{
    // Object name of the heading cell; with _away or _home appended it names the two value cells,
    // as in goals_rnk_away.
    const char* name;
    const char* title;
    uint16_t category;
};
// BuildLayout lays out eight of these by a fixed count while ShowRankings walks the whole array,
// so a row added here also needs that count and the height of the rankings box raised.
const RankRow kRankRows[] = {
    {"goals_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "Goals"), CLeague::StatGoalsFor},
    {"goals_pp_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "Goals PP"), CLeague::StatPowerPlayGoals},
    {"goals_sh_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "Goals SH"), CLeague::StatShorthandedGoals},
    {"goals_against_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "Goals Against"), CLeague::StatGoalsAgainst},
    {"goals_against_pp_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "Goals Against PP"),
     CLeague::StatPowerPlayGoalsAgainst},
    {"goals_against_sh_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "Goals Against SH"),
     CLeague::StatShorthandedGoalsAgainst},
    {"pp_perc_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "PP%"), CLeague::StatPowerPlayPercentage},
    {"sh_perc_rnk", QT_TRANSLATE_NOOP("GamePreviewScreen", "PK%"), CLeague::StatPenaltyKillPercentage},
};

QString CountText(int n)
{
    return QString::number(n);
}

QString PreviewCaption(CPlayer* p)
{
    return QStringLiteral("%1 #%2").arg(p->GetFullName()).arg(p->m_iJerseyNumber);
}

// Gives the shared helper when there is one and a default-built one otherwise. g_pHelper is tested
// on each call, so a helper set later is picked up; the fallback is built once and kept.
const CHelper& PreviewHelper()
{
    static const CHelper fallback;
    return g_pHelper ? *g_pHelper : fallback;
}
} // namespace GamePreviewScreenLocal

using namespace GamePreviewScreenLocal;

GamePreviewScreen::GamePreviewScreen(QWidget* parent, ClubRef club)
    : ScreenBase(parent, kScreenType), m_iSelectedTeamId(club.club)
{
    // The layout comes first because updateScreen looks up the labels and uses the two clubs that
    // BuildLayout sets.
    BuildLayout();
    updateScreen();
}

GamePreviewScreen::~GamePreviewScreen()
{
    // During destruction a virtual call reaches this class's own version, and the club id it
    // stores is still alive at this point.
    SaveHistoryEntry();
}

void GamePreviewScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {m_iSelectedTeamId});
}

QString GamePreviewScreen::RankText(double value, int rank, bool tied)
{
    const QString place = PreviewHelper().GetRankText(rank, tied);
    return QStringLiteral("%1 (%2)").arg(PreviewHelper().GetDecimalText(value, 0), place);
}

QLabel* GamePreviewScreen::MakeLabel(const char* name, int x, int y, int w, int h, Qt::Alignment align,
                                     const QString& text)
{
    // The label is a child of the screen, which frees it and lets Find reach it by name. Names
    // such as info and title_label are given to several boxes, so they are no use for a lookup,
    // which returns a single match.
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, w, h);
    if (align)
        label->setAlignment(align);
    // Names and records come from the world's files: never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Lays out one box of the middle column with a player of each club, once for the goalies and once
// for the stars. The prefix keeps the label names of the two boxes apart: "goalie" gives
// goalie_away_pic, "captain" gives captain_away_pic. The away side is placed from the left edge of
// the column, near E, and the home side is measured back from its right edge, near 2 * E.
void GamePreviewScreen::BuildPlayerBox(int y0, const char* prefix, const QString& title,
                                       const char* const keys[4])
{
    const int E = ColumnWidth(width());
    const QString p = QString::fromLatin1(prefix);
    const auto name = [&](const QString& rest) { return (p + rest).toLatin1(); };
    MakeLabel("info", E + 4, y0, E, 266);
    MakeLabel("title_label", E + 4, y0, E, 23, Qt::AlignLeft, title);
    MakeLabel(name(QStringLiteral("_away_header")).constData(), E + 9, y0 + 24, 150, 23, Qt::AlignCenter);
    MakeLabel(name(QStringLiteral("_home_header")).constData(), 2 * E - 151, y0 + 24, 150, 23,
              Qt::AlignCenter);
    for (const char* side : {"_away_pic", "_home_pic"})
    {
        // side[1] is the letter after the underscore. The picture sits centred over the caption: E
        // + 37 plus half of 94 and E + 9 plus half of 150 both give E + 84.
        QLabel* pic = MakeLabel(name(QString::fromLatin1(side)).constData(),
                                side[1] == 'a' ? E + 37 : 2 * E - 123, y0 + 47, 94, 85, Qt::AlignCenter);
        pic->setScaledContents(true);
    }
    MakeLabel("versus", E + 159, y0 + 89, E - 300, 23, Qt::AlignCenter)->hide();
    MakeLabel(name(QStringLiteral("_away")).constData(), E + 9, y0 + 137, 150, 23, Qt::AlignCenter);
    MakeLabel(name(QStringLiteral("_home")).constData(), 2 * E - 151, y0 + 137, 150, 23, Qt::AlignCenter);
    for (int k = 0; k < 4; ++k)
    {
        const int y = y0 + 160 + 23 * k;
        const QString key = QString::fromLatin1(keys[k]);
        MakeLabel(name(QStringLiteral("_away_") + key).constData(), E + 4, y, 100, 23);
        MakeLabel(name(QStringLiteral("_away_") + key + QStringLiteral("_val")).constData(), E + 104, y, 50,
                  23);
        MakeLabel(name(QStringLiteral("_home_") + key).constData(), 2 * E - 151, y, 100, 23);
        MakeLabel(name(QStringLiteral("_home_") + key + QStringLiteral("_val")).constData(), 2 * E - 51, y,
                  50, 23);
    }
}

void GamePreviewScreen::BuildLayout()
{
    setObjectName(ScreenObjectName());
    setGeometry(g_iScreenLeft, g_iScreenTop, g_iScreenWidth, g_iScreenHeight);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    const CGameInPlay* g = g_pSim ? &g_pSim->Play() : nullptr;
    // The clubs are taken once, here; updateScreen works on these pointers and stops when either
    // is null, which is the case without a simulation.
    m_pHomeTeam = g ? g->homeTeam : nullptr;
    m_pAwayTeam = g ? g->awayTeam : nullptr;
    const int W = width();
    const int H = height();
    // A screen 1280 wide gives E = 453, from 1280 / 2.8 - 4 cut to a whole number, and T = 151.
    // The right column of line boxes then starts at 2 * E + 6 = 912.
    const int E = ColumnWidth(W);
    const int T = E / 3;

    MakeLabel("background_top", 0, 0, W, 28);
    auto* next = new QPushButton(tr("CONTINUE"), this);
    next->setObjectName(QStringLiteral("tab_first"));
    next->setGeometry(0, 0, 100, 28);
    // The click is passed on as the screen's own signal; the change of screen is left to whoever
    // is connected to it.
    connect(next, &QPushButton::clicked, this, &GamePreviewScreen::openGameScreen);
    MakeLabel("background_sub", 0, 28, W, 25);
    MakeLabel("background_sub_shadow", 0, 28, W, 25);
    MakeLabel("bottom_bar_bg", 0, H - 26, W, 26);

    // The game box.
    MakeLabel("info", 2, 55, E, 252);
    MakeLabel("title_label", 2, 55, E, 24, Qt::AlignLeft, tr("GAME PREVIEW"));
    MakeLabel("logo_away", 42, 80, 90, 90)->setScaledContents(true);
    MakeLabel("logo_home", E - 128, 80, 90, 90)->setScaledContents(true);
    MakeLabel("at", 167, 125, E - 320, 23, Qt::AlignCenter);
    MakeLabel("name_team_away", 7, 175, 160, 23, Qt::AlignCenter);
    MakeLabel("name_team_home", E - 163, 175, 160, 23, Qt::AlignCenter);
    MakeLabel("record_team_away", 7, 198, 160, 23, Qt::AlignCenter);
    MakeLabel("record_team_home", E - 163, 198, 160, 23, Qt::AlignCenter);
    MakeLabel("record_between_away", 7, 221, 160, 23, Qt::AlignCenter);
    MakeLabel("record_between_home", E - 163, 221, 160, 23, Qt::AlignCenter);
    MakeLabel("arena", 2, 244, E, 23, Qt::AlignCenter);
    MakeLabel("attendance", 2, 267, E, 23, Qt::AlignCenter);

    // The rankings box: a heading row and eight statistics.
    MakeLabel("info", 2, 309, E, 260);
    MakeLabel("title_label", 2, 309, E, 23, Qt::AlignLeft, tr("RANKINGS"));
    // One row of the rankings: the heading cell is a plain label, the two club cells are
    // StandartLabel objects, and ShowRankings looks them up by that type.
    const auto rankRow = [&](const char* first, const QString& away, const QString& home, int y)
    {
        MakeLabel(first, 2, y, T, 23);
        for (const auto& [cell, x] : {std::pair{away, T + 2}, std::pair{home, 2 * T + 2}})
        {
            auto* label = new StandartLabel(this);
            label->setObjectName(cell);
            label->setGeometry(x, y, T, 23);
            label->setTextFormat(Qt::PlainText);
        }
    };
    rankRow("stats", QStringLiteral("away_abb"), QStringLiteral("home_abb"), 332);
    // The rows follow the heading at 332 in steps of 23, so the eighth starts at 516 and ends at
    // 539, inside the box that ends at 569.
    for (int r = 0; r < 8; ++r)
    {
        const QString base = QString::fromLatin1(kRankRows[r].name);
        rankRow(kRankRows[r].name, base + QStringLiteral("_away"), base + QStringLiteral("_home"),
                355 + 23 * r);
    }

    BuildPlayerBox(55, "goalie", tr("STARTING GOALIES"), kGoalieKeys);
    BuildPlayerBox(323, "captain", tr("STAR PLAYERS"), kStarKeys);

    // Makes a list with its own header. Sorting stays off, so the rows stand in the order in which
    // they are added. The scroll bar starts switched off, and ShowGameFacts turns it back on for
    // its list.
    const auto makeList = [this](const QRect& rect)
    {
        auto* header = new Header(Qt::Horizontal, this);
        header->setObjectName(QStringLiteral("Header"));
        auto* table = new Table(this);
        table->setGeometry(rect);
        table->setHeader(header);
        table->setSortingEnabled(false);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
        return table;
    };
    // The height H - 599 ends the list at H - 28, two pixels above the bottom bar at H - 26; the
    // facts list ends there too, with 591 and H - 619.
    m_pLastGamesTable = makeList(QRect(2, 571, E, H - 599));

    // The line boxes of the right column.
    const auto lineBox = [&](int y0, const CTeam* club, const char* format, const char* side, bool forwards)
    {
        const QString nick = club ? club->GetNickname().toUpper() : QString();
        MakeLabel("info", 2 * E + 6, y0, 295, 132);
        MakeLabel("title_label", 2 * E + 6, y0, 295, 23, Qt::AlignLeft, tr(format).arg(nick));
        const int rows = forwards ? 4 : 3;
        for (int r = 0; r < rows; ++r)
        {
            const int y = y0 + 24 + 23 * r;
            const QString row =
                QString::fromLatin1(side) + QStringLiteral("Line") + QString::fromLatin1(kLineRows[r]);
            if (forwards)
            {
                MakeLabel((row + QStringLiteral("LW")).toLatin1().constData(), 2 * E + 11, y, 98, 23,
                          Qt::AlignCenter);
                MakeLabel((row + QStringLiteral("C")).toLatin1().constData(), 2 * E + 104, y, 98, 23,
                          Qt::AlignCenter);
                MakeLabel((row + QStringLiteral("RW")).toLatin1().constData(), 2 * E + 202, y, 98, 23,
                          Qt::AlignCenter);
            }
            else
            {
                MakeLabel((row + QStringLiteral("LD")).toLatin1().constData(), 2 * E + 11, y, 147, 23,
                          Qt::AlignCenter);
                MakeLabel((row + QStringLiteral("RD")).toLatin1().constData(), 2 * E + 153, y, 147, 23,
                          Qt::AlignCenter);
            }
        }
    };
    lineBox(55, m_pAwayTeam, QT_TR_NOOP("%1 FORWARDS"), "away", true);
    lineBox(189, m_pAwayTeam, QT_TR_NOOP("%1 DEFENDER"), "away", false);
    lineBox(323, m_pHomeTeam, "%1 FORWARDS", "home", true);
    lineBox(457, m_pHomeTeam, "%1 DEFENDER", "home", false);

    m_pGameFactsTable = makeList(QRect(E + 4, 591, E + 295, H - 619));
}

QLabel* GamePreviewScreen::Find(const QString& name) const
{
    // Limited to direct children so that a label inside one of the lists is never taken for one of
    // the screen's own.
    return findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
}

void GamePreviewScreen::SetText(const QString& name, const QString& text) const
{
    if (QLabel* label = Find(name))
        label->setText(text);
}

void GamePreviewScreen::updateScreen()
{
    const CGameInPlay* g = g_pSim ? &g_pSim->Play() : nullptr;
    // Nothing is filled in without a game and both clubs. The Show methods rely on this check and
    // use g_pSim, its game and the clubs without testing them again.
    if (!g || !g->game || !m_pHomeTeam || !m_pAwayTeam)
        return;
    // The game's own league comes first, then the home club's. Both may be missing: league can
    // stay null, and the Show methods that take it each handle that case.
    CLeague* league = DATABASE::GetLeague(g->game->m_iLeagueId);
    if (!league)
        league = DATABASE::GetLeague(m_pHomeTeam->GetLeagueId());

    if (LiveViewStyle::Settings().m_bTeamColors)
    {
        // A new effect replaces and frees the band's previous one.
        const auto colourize = [this](const char* band, const QColor& colour)
        {
            if (QLabel* label = Find(QString::fromLatin1(band)))
            {
                auto* effect = new QGraphicsColorizeEffect(this);
                effect->setColor(colour);
                label->setGraphicsEffect(effect);
            }
        };
        colourize("background_sub", m_pHomeTeam->GetSecondaryColor());
        colourize("bottom_bar_bg", m_pAwayTeam->GetSecondaryColor());
    }
    ShowGameBox(league);
    ShowRankings(league);
    ShowGoalies(league);
    ShowStars(league);
    ShowLastGames(league);
    ShowLines();
    ShowGameFacts(league);
}

void GamePreviewScreen::ShowGameBox(const CLeague* league)
{
    const CGame* game = g_pSim->Play().game;
    if (QLabel* logo = Find(QStringLiteral("logo_away")))
        logo->setPixmap(QPixmap::fromImage(m_pAwayTeam->GetLogo()));
    if (QLabel* logo = Find(QStringLiteral("logo_home")))
        logo->setPixmap(QPixmap::fromImage(m_pHomeTeam->GetLogo()));
    if (QLabel* away = Find(QStringLiteral("name_team_away")))
        ElidedName::Show(*away, m_pAwayTeam->GetFullName(-1).toUpper());
    if (QLabel* home = Find(QStringLiteral("name_team_home")))
        ElidedName::Show(*home, m_pHomeTeam->GetFullName(-1).toUpper());
    SetText(QStringLiteral("at"), tr("AT"));
    SetText(QStringLiteral("record_team_away"), m_pAwayTeam->GetStandingText().toUpper());
    SetText(QStringLiteral("record_team_home"), m_pHomeTeam->GetStandingText().toUpper());
    QString awayRecord;
    QString homeRecord;
    if (league)
        league->GetHeadToHeadTexts(m_pAwayTeam->GetId(), m_pHomeTeam->GetId(), awayRecord, homeRecord);
    SetText(QStringLiteral("record_between_away"), awayRecord);
    SetText(QStringLiteral("record_between_home"), homeRecord);
    // A game without an arena record plays in the home club's building.
    const CArena* arena = DATABASE::GetArena(game->m_iArenaId);
    if (!arena)
        arena = DATABASE::GetArena(m_pHomeTeam->m_iArenaId);
    SetText(QStringLiteral("arena"), arena ? arena->GetName() : QStringLiteral("-"));
    SetText(QStringLiteral("attendance"),
            tr("Attendance: %1").arg(PreviewHelper().GetGroupedNumberText(game->m_iAttendance)));
}

void GamePreviewScreen::ShowRankings(CLeague* league)
{
    const auto cell = [this](const QString& name, const QString& text)
    {
        if (auto* label = findChild<StandartLabel*>(name, Qt::FindDirectChildrenOnly))
            label->setText(text);
    };
    cell(QStringLiteral("away_abb"), m_pAwayTeam->GetAbbreviation());
    cell(QStringLiteral("home_abb"), m_pHomeTeam->GetAbbreviation());
    for (const RankRow& row : kRankRows)
    {
        const QString base = QString::fromLatin1(row.name);
        SetText(base, tr(row.title));
        // A fresh list for each statistic. Without a league it stays empty, the rank is 0 and both
        // cells show a dash.
        QList<CTeam*> ranked;
        if (league)
            league->RankTeamsByStat(ranked, row.category);
        for (const auto& [club, suffix] : {std::pair{m_pAwayTeam, "_away"}, std::pair{m_pHomeTeam, "_home"}})
        {
            bool tied = false;
            const int rank = league ? league->GetTeamRank(ranked, club->GetId(), &tied) : 0;
            // A club outside the league's list has no rank to show.
            cell(base + QString::fromLatin1(suffix),
                 rank > 0 ? RankText(club->m_dStatValue, rank, tied) : QStringLiteral("-"));
        }
    }
}

void GamePreviewScreen::ShowGoalies(const CLeague* league)
{
    const CGameInPlay& g = g_pSim->Play();
    if (QLabel* header = Find(QStringLiteral("goalie_away_header")))
        ElidedName::Show(*header, m_pAwayTeam->GetFullName(-1));
    if (QLabel* header = Find(QStringLiteral("goalie_home_header")))
        ElidedName::Show(*header, m_pHomeTeam->GetFullName(-1));
    SetText(QStringLiteral("versus"), tr("VS."));
    const int leagueId = league ? league->GetId() : -1;
    for (const auto& [goalie, side] : {std::pair{g.GoalieInNet(CGameInPlay::Away), "away"},
                                       std::pair{g.GoalieInNet(CGameInPlay::Home), "home"}})
    {
        const QString p = QStringLiteral("goalie_%1").arg(QLatin1String(side));
        SetText(p + QStringLiteral("_gp"), tr("GS"));
        SetText(p + QStringLiteral("_wins"), tr("Wins"));
        SetText(p + QStringLiteral("_losses"), tr("Losses"));
        SetText(p + QStringLiteral("_svpct"), tr("SV%"));
        // The captions are set before this test, so a side without a goalie keeps them while its
        // picture, name and numbers are left as they are.
        if (!goalie)
            continue;
        if (QLabel* pic = Find(p + QStringLiteral("_pic")))
            pic->setPixmap(QPixmap::fromImage(goalie->GetPicture()));
        SetText(p, PreviewCaption(goalie));
        // The totals read on the next line belong to this sum, so the two calls stay in this
        // order. With 12 games entered the label below shows 11; with none, max keeps it at 0.
        goalie->SumGoalieGameStats(leagueId, -1, -1, 1);
        const CGoalieTotals& t = goalie->GoalieTotals();
        // His starts, beside his wins and losses: the games he dressed as the
        // backup are none. Today's game is already entered as played: it is
        // not one of his starts yet.
        SetText(p + QStringLiteral("_gp_val"), CountText(std::max(0, t.m_iGamesPlayed - 1)));
        SetText(p + QStringLiteral("_wins_val"), CountText(t.m_iWins));
        SetText(p + QStringLiteral("_losses_val"), CountText(t.m_iLosses));
        SetText(p + QStringLiteral("_svpct_val"), PreviewHelper().GetSavePercentageText(t.m_dSavePercentage));
    }
}

// Picks a star for each club by ability, although the labels carry the captain prefix. One pass
// over the dressed players keeps the best skater of each side, then a second loop writes both
// columns. Index 0 is the away club and index 1 the home club throughout.
void GamePreviewScreen::ShowStars(const CLeague* league)
{
    const CGame* game = g_pSim->Play().game;
    CPlayer* star[2] = {};
    double best[2] = {0, 0};
    for (CPlayer* p : game->m_lDressedPlayers)
    {
        if (!p || !p->IsSkater())
            continue;
        const int side = p->GetTeamId() == m_pAwayTeam->GetId()   ? 0
                         : p->GetTeamId() == m_pHomeTeam->GetId() ? 1
                                                                  : -1;
        if (side < 0)
            continue;
        const CTeam* club = side == 0 ? m_pAwayTeam : m_pHomeTeam;
        const double ability = p->GetAbilityAsSeenBy(club, nullptr);
        // The strict comparison keeps the first of two equal skaters, and since best starts at 0,
        // a club whose skaters all rate 0 has no star.
        if (ability > best[side])
        {
            best[side] = ability;
            star[side] = p;
        }
    }
    if (QLabel* header = Find(QStringLiteral("captain_away_header")))
        ElidedName::Show(*header, m_pAwayTeam->GetFullName(-1));
    if (QLabel* header = Find(QStringLiteral("captain_home_header")))
        ElidedName::Show(*header, m_pHomeTeam->GetFullName(-1));
    const int leagueId = league ? league->GetId() : -1;
    for (int side = 0; side < 2; ++side)
    {
        const QString p = side == 0 ? QStringLiteral("captain_away") : QStringLiteral("captain_home");
        SetText(p + QStringLiteral("_gp"), tr("GP"));
        SetText(p + QStringLiteral("_goals"), tr("Goals"));
        SetText(p + QStringLiteral("_assists"), tr("Assists"));
        SetText(p + QStringLiteral("_points"), tr("Points"));
        CPlayer* s = star[side];
        if (!s)
            continue;
        if (QLabel* pic = Find(p + QStringLiteral("_pic")))
            pic->setPixmap(QPixmap::fromImage(s->GetPicture()));
        SetText(p, PreviewCaption(s));
        s->SumSkaterGameStats(leagueId, -1, -1, 1);
        const CSkaterTotals& t = s->SkaterTotals();
        SetText(p + QStringLiteral("_gp_val"), CountText(std::max(0, t.m_iGamesPlayed - 1)));
        SetText(p + QStringLiteral("_goals_val"), CountText(t.m_iGoals));
        SetText(p + QStringLiteral("_assists_val"), CountText(t.m_iAssists));
        SetText(p + QStringLiteral("_points_val"), CountText(t.m_iGoals + t.m_iAssists));
    }
}

void GamePreviewScreen::ShowLastGames(const CLeague* league)
{
    Table* table = m_pLastGamesTable;
    table->setColumnCount(3);
    table->SetColumns({120, 90, -90}, {tr("LAST GAMES"), QString(), QString()});
    table->headerItem()->setData(0, Qt::TextAlignmentRole, int(Qt::AlignLeft));
    table->clear();
    const int home = m_pHomeTeam->GetId();
    const int away = m_pAwayTeam->GetId();
    // The league test sits in the loop condition, so without a league the list just stays empty.
    // The games appear in the league's index order.
    for (int i = 0; league && i < league->GetGameCount(); ++i)
    {
        const int h = league->GetGameHomeTeam(i);
        const int a = league->GetGameAwayTeam(i);
        // Both pairings count, whichever club was at home, and games still to be played are left
        // out.
        if (!league->IsGamePlayed(i) || !((h == home && a == away) || (h == away && a == home)))
            continue;
        const CTeam* homeClub = DATABASE::GetTeam(h);
        const CTeam* awayClub = DATABASE::GetTeam(a);
        auto* item = new TableItem(table);
        item->setText(0, PreviewHelper().GetDateTextShort(league->GetGameDate(i)));
        // The away club stands first, as in the score beside it: "AAA @ BBB" with "2 - 5" means
        // that BBB won at home. A club that is not found leaves its place blank.
        item->setText(1, QStringLiteral("%1 @ %2").arg(awayClub ? awayClub->GetAbbreviation() : QString(),
                                                       homeClub ? homeClub->GetAbbreviation() : QString()));
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setText(
            2, QStringLiteral("%1 - %2").arg(league->GetGameAwayScore(i)).arg(league->GetGameHomeScore(i)));
        item->setTextAlignment(2, Qt::AlignCenter);
    }
    table->show();
}

void GamePreviewScreen::ShowLines()
{
    const CGameInPlay& g = g_pSim->Play();
    for (const auto& [sideOfGame, name] :
         {std::pair{CGameInPlay::Home, "home"}, std::pair{CGameInPlay::Away, "away"}})
    {
        // Turns the enum value into a plain index and into an ordinary variable, which the lambda
        // below may capture; C++17 does not allow that for a structured binding.
        const int side = sideOfGame;
        const auto show = [&](const QString& label, int list, int slot)
        {
            // A slot the list does not reach gives null, so a short line-up shows a dash just like
            // an empty place.
            const CPlayer* p = g.lines[side][list].value(slot, nullptr);
            SetText(label, p ? p->GetShortName() : QStringLiteral("-"));
        };
        static const char* const kForwards[] = {"LW", "C", "RW"};
        static const char* const kDefence[] = {"LD", "RD"};
        // The list holds the forward lines one after another: slot 3 * r + k puts the right wing
        // of the second line at 3 * 1 + 2 = 5.
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 3; ++k)
                show(QStringLiteral("%1Line%2%3")
                         .arg(QLatin1String(name), QLatin1String(kLineRows[r]), QLatin1String(kForwards[k])),
                     CGameInPlay::LineForwards, 3 * r + k);
        // Pairs take two slots each, so the right defender of the third pair is at 2 * 2 + 1 = 5.
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 2; ++k)
                show(QStringLiteral("%1Line%2%3")
                         .arg(QLatin1String(name), QLatin1String(kLineRows[r]), QLatin1String(kDefence[k])),
                     CGameInPlay::LineDefence, 2 * r + k);
    }
}

void GamePreviewScreen::ShowGameFacts(const CLeague* league)
{
    Table* table = m_pGameFactsTable;
    table->setColumnCount(1);
    table->SetColumns({-120}, {tr("GAME FACTS")});
    table->headerItem()->setData(0, Qt::TextAlignmentRole, int(Qt::AlignLeft));
    table->clear();
    // A fact longer than the list is wide goes on over as many rows as it
    // needs (a row of the list holds one line), so that no name is lost.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QFontMetrics metrics(table->font());
    // The list's own width: its viewport is laid out only once it shows.
    const int room = table->width() - 2 * table->frameWidth() - kFactMargins;
    const CGame* game = g_pSim->Play().game;
    for (const QString& fact : GameFacts::Collect(game->m_lDressedPlayers, league ? league->GetId() : -1))
        for (const QString& line : FactLines(fact, metrics, room))
        {
            auto* row = new TableItem(table);
            row->setText(0, line);
            // Each row of a broken fact carries the whole fact as its tooltip.
            row->setToolTip(0, fact);
        }
    table->show();
}
