/*
 * Builds the box score of one game from labels, pictures and tables placed at pixel positions
 * worked out from the screen width. SetBoxscore is the entry point: FindGame settles the game,
 * both clubs and the keys of the players' lines, CountEvents tallies goals and shots, and the
 * Build methods then add child widgets. The upper panels have fixed tops, while the sections below
 * hand each other the next free y. The Find, Lists and Line helpers decide which player figures
 * belong to this game, from the live game's entries or the saved ones. The team statistics are
 * made as empty named labels first and get their text later from m_aTotals.
 */
#include "ui/game/BoxscorePage.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/PlayerGameLines.h"
#include "core/sim/CGameInPlay.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"
#include "ui/widgets/StandartLabelClick.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

BoxscorePage::BoxscorePage(QWidget* parent, const Variant& variant) : QWidget(parent), m_Variant(variant) {}

// Both pages of the box score read the texts of the full page; the in-game
// page may give one a wording of its own.
QString BoxscorePage::Tr(const char* text) const
{
    // QCoreApplication::translate returns the source text when a context has no entry for it, so
    // an unchanged result means this page has no wording of its own and the shared context is
    // asked. A text found in neither comes out untranslated.
    const QString own = QCoreApplication::translate(m_Variant.context, text);
    return own != QLatin1String(text) ? own : QCoreApplication::translate("ScrollBoxLabel", text);
}

// One pass over the events, with no lookup of the stored score. Any event of a team other than
// awayTeamId is booked for the home side, so the caller must pass the away club of this very game.
BoxscorePage::ScoringCounts BoxscorePage::CountEvents(const CGame& game, int awayTeamId)
{
    ScoringCounts c;
    for (const CGameEvent& e : game.m_vEvents)
    {
        // Any event of the period raises the flag, not just a goal, so a scoreless overtime still
        // gets its column in the line score.
        if (e.m_iPeriod == 4)
            c.overtime = true;
        else if (e.m_iPeriod == 5)
            c.shootout = true;
        const int side = e.m_iTeam == awayTeamId ? 0 : 1;
        // The period is used as an array index below, so this range check also keeps the writes
        // inside the arrays: shots has slots 0 to 4, goals 0 to 5. Slot 0 stays unused.
        const bool inPlay = e.m_iPeriod >= 1 && e.m_iPeriod <= 4;
        if (e.m_iKind == CGameEvent::Goal && (inPlay || e.m_iPeriod == 5))
            ++c.goals[side][e.m_iPeriod];
        // A goal is also a shot on goal: a period with 9 ShotOnGoal events and 2 goals counts 11
        // shots. Shootout attempts are left out of the shots.
        if ((e.m_iKind == CGameEvent::Goal || e.m_iKind == CGameEvent::ShotOnGoal) && inPlay)
            ++c.shots[side][e.m_iPeriod];
    }
    // The shootout counts as one goal for the side that scored more in it.
    uint16_t& away = c.goals[0][5];
    uint16_t& home = c.goals[1][5];
    if (away != home)
    {
        // Both names are references into c.goals, so the winner has to be settled before either is
        // overwritten. A shootout of 2 to 3 gives awayWon false and becomes 0 and 1. Level counts,
        // including 0 to 0 in a game without a shootout, are left as counted.
        const bool awayWon = away > home;
        away = awayWon ? 1 : 0;
        home = awayWon ? 0 : 1;
    }
    return c;
}

const CSkaterGameEntry* BoxscorePage::FindSkaterGameLine(const CPlayer& player, int league, int competition,
                                                         int gameId)
{
    return PlayerGameLines::FindSkaterLine(player, league, competition, gameId);
}

const CGoalieGameEntry* BoxscorePage::FindGoalieGameLine(const CPlayer& player, int league, int competition,
                                                         int gameId)
{
    return PlayerGameLines::FindGoalieLine(player, league, competition, gameId);
}

QString BoxscorePage::SavePercentageText(int shotsAgainst, int goalsAgainst)
{
    if (shotsAgainst <= 0)
        return QStringLiteral(".000");
    // The cast makes this a floating-point division; with integers every goaltender who let in a
    // goal would come out as 0. 30 shots and 3 goals against give 27 / 30 = 0.9, which the helper
    // turns into text.
    return HelperOrDefault().GetSavePercentageText(static_cast<double>(shotsAgainst - goalsAgainst) /
                                                   shotsAgainst);
}

// --- Set-up ---

bool BoxscorePage::FindGame()
{
    // A missing league is logged but does not stop the page: a competition game is found without
    // it, and the live game comes from the engine.
    m_pLeague = DATABASE::GetLeague(m_iLeagueId);
    if (!m_pLeague)
        LogLine(QStringLiteral("BoxscoreScreen - League -> NULL "));
    if (m_Variant.gameInPlay)
    {
        m_pGame = LiveGameEngine::Current().State().game;
        if (m_pGame)
        {
            // The live game carries its own keys, so the ids handed over by the screen play no
            // part in finding its players' lines.
            m_iLineLeague = m_pGame->m_iLeagueId;
            m_iLineCompetition = m_pGame->m_iCompetitionId;
        }
    }
    else
    {
        // A competition id of 0 or more wins over the league: the game is then looked up with
        // league -1, and otherwise with competition -1. With neither a competition id nor a
        // league, m_pGame stays null and the page is refused below.
        m_pCompetition = m_iCompetitionId >= 0 ? DATABASE::GetTournament(m_iCompetitionId) : nullptr;
        if (m_iCompetitionId >= 0)
            m_pGame = DATABASE::GetGame(-1, m_iCompetitionId, m_iGameIndex);
        else if (m_pLeague)
            m_pGame = DATABASE::GetGame(m_pLeague->GetId(), -1, m_iGameIndex);
        m_iLineLeague = m_pLeague ? m_pLeague->GetId() : -1;
        m_iLineCompetition = m_pCompetition ? m_pCompetition->GetId() : -1;
    }
    if (!m_pGame)
    {
        LogLine(QStringLiteral("BoxscoreScreen - Game -> NULL "));
        return false;
    }
    m_iGameId = m_pGame->m_iGameNumber;
    m_pHome = DATABASE::GetTeam(m_pGame->GetHomeTeamId());
    m_pAway = DATABASE::GetTeam(m_pGame->GetAwayTeamId());
    if (!m_pHome || !m_pAway)
    {
        // Every section needs both clubs: the page stays empty.
        LogLine(QStringLiteral("BoxscoreScreen - Team -> NULL "));
        return false;
    }
    return true;
}

// The ids must be set before this runs. The builders rely on FindGame having returned true, since
// they use m_pGame, m_pHome and m_pAway without checking them.
void BoxscorePage::SetBoxscore()
{
    m_iWidth = g_iScreenWidth;
    // Set before the lookup, so that a page without a game reports a height of 3 and nothing more.
    m_iPageHeight = kTop;
    if (!FindGame())
        return;
    m_Counts = CountEvents(*m_pGame, m_pAway->GetId());
    BuildFinal();
    BuildStars();
    BuildScoring();
    BuildGameInformation();
    BuildTeamStatistics();
    // From here on each section starts at the y returned by the one before it, plus a gap of 3
    // where one is added, so a section's height may change without touching the others.
    int y = BuildPeriods(kSecondRowTop + kGameInformationHeight + 3);
    y = BuildShootout(y);
    y = BuildPlayerSummary(y + 3);
    // Must come after BuildTeamStatistics, which creates the labels it looks up, and it shows
    // whatever m_aTotals holds at this moment.
    FillTeamStatistics();
    BuildGoaltending(y + 3);
}

void BoxscorePage::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    // Only a click in the first column opens the player. His index is read as text from kIdColumn
    // of the same row.
    if (column != 0 || !item)
        return;
    emit openPlayerInfoScreen({item->data(kIdColumn, Qt::DisplayRole).toString().toInt()});
}

// --- Widgets ---

QLabel* BoxscorePage::AddLabel(const char* name, const QRect& geometry, const QString& text,
                               Qt::Alignment alignment)
{
    auto* label = new QLabel(this);
    if (name)
        label->setObjectName(QLatin1String(name));
    // Plain text keeps a "<" or "&" in a name from being read as markup. The "sign" property below
    // depends on the text given here; a later setText on the label does not update it.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setText(text);
    // A lone "-" (no arena, no city, no figure) is a thin stroke the skin draws bold.
    if (text == QLatin1String("-"))
        label->setProperty("sign", true);
    // An empty alignment leaves QLabel's default, left and vertically centred.
    if (alignment)
        label->setAlignment(alignment);
    return label;
}

QLabel* BoxscorePage::AddLinkLabel(const char* name, const QRect& geometry, const QString& link)
{
    auto* label = new StandartLabelClick(this);
    label->setObjectName(QLatin1String(name));
    // The link arrives as markup, so the label must be rich text for the anchor to be drawn and
    // for linkActivated to fire. The signal is passed straight on as the page's own openLabelLink.
    label->setTextFormat(Qt::RichText);
    label->setGeometry(geometry);
    label->setText(link);
    connect(label, &QLabel::linkActivated, this, &BoxscorePage::openLabelLink);
    return label;
}

QLabel* BoxscorePage::AddPicture(const QRect& geometry, const QImage& image)
{
    auto* label = new QLabel(this);
    label->setGeometry(geometry);
    // The picture is stretched to the given rectangle, so a logo that is not square loses its
    // proportions.
    label->setScaledContents(true);
    label->setPixmap(QPixmap::fromImage(image));
    return label;
}

Table* BoxscorePage::AddTable(const QList<int>& widths, const QStringList& captions,
                              const QList<int>& captionAlignments)
{
    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QLatin1String(kHeader));
    auto* table = new Table(this);
    table->setHeader(header);
    table->setSortingEnabled(false);
    // The table never scrolls by itself: PlaceTable makes it tall enough for its rows, and the
    // page around it does the scrolling.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setColumnCount(widths.size());
    table->SetColumns(widths, captions);
    for (int i = 0; i < captionAlignments.size(); ++i)
        table->model()->setHeaderData(i, Qt::Horizontal, captionAlignments.at(i), Qt::TextAlignmentRole);
    // The row order the player summary sorts by: position, then last name.
    table->m_SortColumns = TableSortColumns::None();
    table->m_SortColumns.m_iIdColumn = kIdColumn;
    table->m_SortColumns.m_iPosition = 0;
    table->m_SortColumns.m_iLastName = 1;
    connect(table, &QTreeWidget::itemClicked, this, &BoxscorePage::OpenPlayerSlot);
    return table;
}

// A table is as high as its header and rows (at least minimumRows of them);
// one without rows (and no minimum) takes no room.
void BoxscorePage::PlaceTable(Table* table, int y, int width, int rows, int minimumRows)
{
    // The extra row is the header. 12 rows with a minimum of 18 give (18 + 1) * 22 = 418 pixels; 0
    // rows without a minimum give 0, and the table is hidden.
    const int shown = std::max(rows, minimumRows);
    const int height = shown > 0 ? (shown + 1) * kRowHeight : 0;
    table->setGeometry(kLeft, y, width, height);
    table->setVisible(height > 0);
}

QString BoxscorePage::Abbreviation(const CTeam* team) const
{
    if (!team)
        return QString();
    // The abbreviation kept for the season goes first and the club's general one is the fallback.
    // A null team gives an empty text, so callers may pass the result of a lookup directly.
    return team->m_sSeasonAbbreviation.isEmpty() ? team->GetAbbreviation() : team->m_sSeasonAbbreviation;
}

// --- Whose figures ---

const CSkaterGameEntry* BoxscorePage::SkaterLine(const CPlayer* player) const
{
    if (!player)
        return nullptr;
    // The live entry is used on the page of the game in play only. For any other game it could
    // belong to a different match, so the lookup by key decides there.
    if (m_Variant.gameInPlay && player->m_pGameSkaterEntry)
        return player->m_pGameSkaterEntry;
    // After the final horn the engine lets go of the game's lines; they stay
    // in his list under the game's key.
    return FindSkaterGameLine(*player, m_iLineLeague, m_iLineCompetition, m_iGameId);
}

const CGoalieGameEntry* BoxscorePage::GoalieLine(const CPlayer* player) const
{
    if (!player)
        return nullptr;
    if (m_Variant.gameInPlay && player->m_pGameGoalieEntry)
        return player->m_pGameGoalieEntry;
    return FindGoalieGameLine(*player, m_iLineLeague, m_iLineCompetition, m_iGameId);
}

// A non-null line also proves that player is not null, which the code after the check relies on.
// On a saved game a player who has since changed clubs stays with the club he played for, because
// the line's team id is compared and not his present one.
bool BoxscorePage::ListsSkater(const CPlayer* player, const CTeam* team) const
{
    const CSkaterGameEntry* line = SkaterLine(player);
    if (!line)
        return false;
    if (m_Variant.gameInPlay)
        return player->GetTeamId() == team->GetId();
    return line->m_iTeamId == team->GetId() && player->GetBestPosition() != CPlayer::PosGoalie;
}

bool BoxscorePage::ListsGoalie(const CPlayer* player, const CTeam* team) const
{
    const CGoalieGameEntry* line = GoalieLine(player);
    if (!line || player->GetBestPosition() != CPlayer::PosGoalie)
        return false;
    if (m_Variant.gameInPlay)
        return player->GetTeamId() == team->GetId();
    // Exactly one game played on the line means he took part; a dressed backup who stayed on the
    // bench is left out of a saved game.
    return line->m_iGamesPlayed == 1 && line->m_iTeamId == team->GetId();
}

// The game's own league goes first. Failing that, the live page takes the home club's league and
// the other page the league found by FindGame. The result can be null, and FindGame must have
// succeeded before the call.
const CLeague* BoxscorePage::PenaltyLeague() const
{
    if (const CLeague* own = DATABASE::GetLeague(m_pGame->m_iLeagueId))
        return own;
    if (m_Variant.gameInPlay)
        return DATABASE::GetLeague(m_pHome->GetLeagueId());
    return m_pLeague;
}

// --- FINAL and STARS ---

const char* BoxscorePage::ScoreTitle(const CGameInPlay* play)
{
    // No game, or a clock below zero, counts as finished. BuildFinal passes null for a page that
    // is not live, so that page reads "FINAL" too.
    if (!play || !play->game || play->gameClock < 0)
        return QT_TRANSLATE_NOOP("ScrollBoxLabel", "FINAL");
    // The period number counts from 0 and has already moved on to the coming period during a
    // break. Period 2 in PhasePeriodStart is therefore "2nd INTERMISSION", and in any other phase
    // "3rd PERIOD". Before the opening period, overtime and the shootout the phase makes no
    // difference.
    const bool between = play->phase == CGameInPlay::PhasePeriodStart;
    switch (play->period)
    {
    case 0:
        return QT_TRANSLATE_NOOP("ScrollBoxLabel", "1st PERIOD");
    case 1:
        return between ? QT_TRANSLATE_NOOP("ScrollBoxLabel", "1st INTERMISSION")
                       : QT_TRANSLATE_NOOP("ScrollBoxLabel", "2nd PERIOD");
    case 2:
        return between ? QT_TRANSLATE_NOOP("ScrollBoxLabel", "2nd INTERMISSION")
                       : QT_TRANSLATE_NOOP("ScrollBoxLabel", "3rd PERIOD");
    case CGameInPlay::PeriodOvertime:
        return QT_TRANSLATE_NOOP("ScrollBoxLabel", "OVERTIME");
    default:
        return QT_TRANSLATE_NOOP("ScrollBoxLabel", "SHOOTOUT");
    }
}

void BoxscorePage::BuildFinal()
{
    // A club's block is 55 for the logo, N for the name and 20 for the score, so two blocks fill
    // F. At a width of 1200, F is 517 and N is 183: the away score ends at 2 + 55 + 183 + 20 =
    // 260, just where the home block begins. BuildStars and BuildScoring repeat the formula for F
    // to find their left edge, so the three must change together.
    const int F = static_cast<int>(m_iWidth / 2.3 - 4);
    const int N = static_cast<int>(F / 2.0 - 75);
    AddLabel(kPanel, QRect(kLeft, kTop, F, 80));
    // The live game's page is made in every break of the game as well.
    AddLabel(kTitle, QRect(kLeft, kTop, F, 20),
             Tr(ScoreTitle(m_Variant.gameInPlay ? &LiveGameEngine::Current().State() : nullptr)));
    for (const CTeam* team : {m_pAway, m_pHome})
    {
        const bool home = team == m_pHome;
        const int x = home ? kLeft + N + 75 : kLeft;
        AddPicture(QRect(x, 23, 50, 50), team->GetLogo());
        QLabel* name = AddLinkLabel(kFinalLine, QRect(x + 55, 23, N, 20), team->GetLink(true, false, false));
        // A name too long to stand before the score goes without the nickname.
        name->ensurePolished();
        // The style sheet's font applies only once the label is polished, so measuring earlier
        // would use the wrong font. The plain full name is measured because the label's own text
        // is markup.
        if (name->fontMetrics().horizontalAdvance(team->GetFullName(-1)) > N - 4)
            name->setText(team->GetLink(false, false, false));
        AddLabel(kFinalLine, QRect(x + 55 + N, 23, 20, 20),
                 QString::number(home ? m_pGame->GetHomeScore() : m_pGame->GetAwayScore()));
        AddLabel(kCell, QRect(x + 55, 43, N, 20), team->GetStandingText());
    }
}

QString BoxscorePage::StarText(int playerId) const
{
    const CPlayer* player = DATABASE::GetPlayer(playerId);
    if (!player)
        return QStringLiteral("-");
    const auto head = [&](int teamId)
    {
        // The three texts go into one arg call, which replaces the markers in a single pass;
        // chained calls would treat a "%2" inside a name as a marker. The club is that of the game
        // line, not the player's present one.
        return QStringLiteral("%1 (%2 - %3)")
            .arg(player->GetShortName(), Abbreviation(DATABASE::GetTeam(teamId)), player->GetPositionShort());
    };
    // The best position decides which kind of line is read. A star without a line of that kind for
    // this game is shown as "-", like an unknown player.
    if (player->GetBestPosition() != CPlayer::PosGoalie)
    {
        const CSkaterGameEntry* line = SkaterLine(player);
        if (!line)
            return QStringLiteral("-");
        return head(line->m_iTeamId) +
               QStringLiteral("  G: %1,  A: %2").arg(line->m_iGoals).arg(line->m_iAssists);
    }
    const CGoalieGameEntry* line = GoalieLine(player);
    if (!line)
        return QStringLiteral("-");
    // Saves are derived, not stored: 28 shots and 2 goals against give 26 saves, and 26 * 100.0 /
    // 28 = 92.857 is handed over to be shown with one decimal.
    const int saves = line->m_iShotsAgainst - line->m_iGoalsAgainst;
    // A goalie who faced no shot has no percentage: shown as the goaltending rows show it.
    const QString percentage =
        line->m_iShotsAgainst > 0 ? HelperOrDefault().GetDecimalText(saves * 100.0 / line->m_iShotsAgainst, 1)
                                  : QStringLiteral(".000");
    return head(line->m_iTeamId) + QStringLiteral(" SV: %1, SV%: %2").arg(saves).arg(percentage);
}

void BoxscorePage::BuildStars()
{
    const int F = static_cast<int>(m_iWidth / 2.3 - 4);
    // The panel starts 4 pixels after the final. Its first 60 pixels hold up to three icons of 20,
    // and L is what remains for the text.
    const int xs = kLeft + F + 4;
    const int S = static_cast<int>(m_iWidth / 3.2 - 4);
    const int L = static_cast<int>(S - 60.0);
    AddLabel(kPanel, QRect(xs, kTop, S, 80));
    AddLabel(kTitle, QRect(xs, kTop, S, 20), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "STARS")));
    const QImage star = HelperOrDefault().GetStarPixmap(true);
    const int stars[] = {m_pGame->m_iFirstStar, m_pGame->m_iSecondStar, m_pGame->m_iThirdStar};
    for (int i = 0; i < 3; ++i)
    {
        const int y = 23 + 20 * i;
        // The icons stand right-aligned against the line: one, two, three.
        for (int k = 0; k <= i; ++k)
            AddPicture(QRect(xs + 40 - 20 * k, y, 20, 20), star);
        AddLabel(kCell, QRect(xs + 60, y, L, 20), StarText(stars[i]));
    }
}

// --- SCORING, GAME INFORMATION, TEAM STATISTICS ---

void BoxscorePage::BuildScoring()
{
    const int F = static_cast<int>(m_iWidth / 2.3 - 4);
    const int S = static_cast<int>(m_iWidth / 3.2 - 4);
    const int xsc = kLeft + F + 4 + S + 4;
    const int wsc = m_iWidth - xsc - 15;
    // The 100 pixels are the four columns that always stand, 1, 2, 3 and T, at 25 each. Overtime
    // takes one extra width from the names and a shootout two: 287 pixels with the default width
    // leave 187, 162 or 137 for the names.
    int wn = static_cast<int>(wsc - 100.0);
    if (m_Counts.overtime || m_Counts.shootout)
        wn -= m_Variant.extraColumnWidth;
    if (m_Counts.shootout)
        wn -= m_Variant.extraColumnWidth;

    QStringList heads = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // The OT column stands whenever the SO column does.
    if (m_Counts.overtime || m_Counts.shootout)
        heads << QStringLiteral("OT");
    if (m_Counts.shootout)
        heads << QStringLiteral("SO");
    heads << QStringLiteral("T");

    AddLabel(kPanel, QRect(xsc, kTop, wsc, 80));
    AddLabel(kTitle, QRect(xsc, kTop, wn, 20), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "SCORING")));
    // The byte array made by toLatin1 lives until the end of the whole statement, so the pointer
    // from constData stays valid while Tr uses it. The pointer must not be kept beyond that.
    for (int k = 0; k < heads.size(); ++k)
        AddLabel(kTitle, QRect(xsc + wn + 25 * k, kTop, 25, 20), Tr(heads.at(k).toLatin1().constData()),
                 Qt::AlignCenter);
    AddLabel(kCell, QRect(xsc, 23, wn, 20), Abbreviation(m_pAway));
    AddLabel(kCell, QRect(xsc, 43, wn, 20), Abbreviation(m_pHome));
    for (int k = 0; k < heads.size(); ++k)
    {
        // The untranslated heading picks the figure, so a translated "OT" or "SO" on screen does
        // not affect which column is filled.
        const QString& head = heads.at(k);
        for (int side = 0; side < 2; ++side)
        {
            int value = 0;
            int width = 20;
            if (k < 3)
            {
                // The first three columns are periods 1 to 3, and the counts are indexed by period
                // number, hence k + 1.
                value = m_Counts.goals[side][k + 1];
                width = 25;
            }
            else if (head == QLatin1String("OT"))
                value = m_Counts.goals[side][4];
            else if (head == QLatin1String("SO"))
                value = m_Counts.goals[side][5];
            else
                // The stored result, which credits the shootout winner one goal.
                value = side == 0 ? m_pGame->GetAwayScore() : m_pGame->GetHomeScore();
            AddLabel(kCell, QRect(xsc + wn + 25 * k, 23 + 20 * side, width, 20), QString::number(value),
                     Qt::AlignCenter);
        }
    }
}

void BoxscorePage::BuildGameInformation()
{
    const int wg = m_iWidth / 2 - 4;
    const int y = kSecondRowTop;
    // The panel holds its heading and its three rows of 20, as the team
    // statistics beside it do.
    AddLabel(kPanel, QRect(kLeft, y, wg, 80));
    AddLabel(kTitle, QRect(kLeft, y, wg, 20), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "GAME INFORMATION")));

    // A game without a known arena falls back to the home club's. If that is unknown too, the name
    // reads "-" and the search for a city by arena is skipped.
    const CArena* arena = DATABASE::GetArena(m_pGame->m_iArenaId);
    if (!arena)
        arena = DATABASE::GetArena(m_pHome->GetArenaId());
    // The city of the first active club that plays in the arena, else the
    // home club's city.
    const CCity* city = nullptr;
    if (arena)
    {
        // When several active clubs share the arena, the first one in g_Teams decides the city.
        for (int i = 0; i < g_Teams.size(); ++i)
        {
            const CTeam* team = g_Teams.at(i);
            if (team && team->IsActive() && team->GetArenaId() >= 0 && team->GetArenaId() == arena->GetId())
            {
                city = DATABASE::GetCity(team->m_iCityId);
                break;
            }
        }
    }
    if (!city && m_pHome->m_iCityId >= 0)
        city = DATABASE::GetCity(m_pHome->m_iCityId);

    const QString values[] = {
        arena ? arena->GetName() : QStringLiteral("-"),
        city ? city->m_sName : QStringLiteral("-"),
        HelperOrDefault().GetGroupedNumberText(std::max(0, m_pGame->m_iAttendance)),
    };
    const char* captions[] = {QT_TRANSLATE_NOOP("ScrollBoxLabel", "Arena"),
                              QT_TRANSLATE_NOOP("ScrollBoxLabel", "Location"),
                              QT_TRANSLATE_NOOP("ScrollBoxLabel", "Attendance")};
    for (int r = 0; r < 3; ++r)
    {
        const int ry = y + 20 + 20 * r;
        AddLabel(kCell, QRect(kLeft, ry, 150, 20), Tr(captions[r]));
        AddLabel(kCell, QRect(kLeft + 150, ry, wg - 150, 20));
        // The value is a label without an object name, laid over an empty cell of the same size,
        // so rules for the cell's name reach the background but not the text.
        AddLabel(nullptr, QRect(kLeft + 150, ry, wg - 150, 20), values[r]);
    }
}

void BoxscorePage::BuildTeamStatistics()
{
    const int wg = m_iWidth / 2 - 4;
    const int xt = kLeft + wg + 4;
    const int wt = m_iWidth - xt - 15;
    const int wc = static_cast<int>(wt / 6.0);
    const int y = kSecondRowTop;
    AddLabel(kPanel, QRect(xt, y, wt, 80));
    AddLabel(kTitle, QRect(xt, y, wt, 20), Tr(QT_TRANSLATE_NOOP("ScrollBoxLabel", "TEAM STATISTICS")));
    struct Column
    {
        const char* title;
        const char* away;
        const char* home;
    };
    // The object names are the link to FillTeamStatistics, which finds the labels by them; a name
    // changed here alone leaves its figure blank without any error. Each figure has an empty cell
    // behind it, as in the game information.
    const Column columns[] = {{QT_TRANSLATE_NOOP("ScrollBoxLabel", "SHOTS"), "shots_away", "shots_home"},
                              {QT_TRANSLATE_NOOP("ScrollBoxLabel", "PIM"), "pim_away", "pim_home"},
                              {QT_TRANSLATE_NOOP("ScrollBoxLabel", "HITS"), "hits_away", "hits_home"},
                              {QT_TRANSLATE_NOOP("ScrollBoxLabel", "GA"), "ga_away", "ga_home"},
                              {QT_TRANSLATE_NOOP("ScrollBoxLabel", "TA"), "ta_away", "ta_home"},
                              {QT_TRANSLATE_NOOP("ScrollBoxLabel", "FOW"), "fow_away", "fow_home"}};
    for (int k = 0; k < 6; ++k)
    {
        const int cx = xt + k * wc;
        AddLabel(kCell, QRect(cx, y + 20, wc, 20), Tr(columns[k].title));
        AddLabel(kCell, QRect(cx + 7, y + 40, wc, 20));
        AddLabel(columns[k].away, QRect(cx + 7, y + 40, wc, 20));
        AddLabel(kCell, QRect(cx + 7, y + 60, wc, 20));
        AddLabel(columns[k].home, QRect(cx + 7, y + 60, wc, 20));
    }
}

void BoxscorePage::FillTeamStatistics()
{
    // The rows must stand in the order of the Total enum, because k indexes both this list and
    // m_aTotals: row 2, the hits, reads TotalHits. The enum's seventh total, power-play goals, has
    // no label here.
    const char* names[][2] = {{"shots_away", "shots_home"}, {"pim_away", "pim_home"},
                              {"hits_away", "hits_home"},   {"ga_away", "ga_home"},
                              {"ta_away", "ta_home"},       {"fow_away", "fow_home"}};
    // Away comes first, matching side 0 in m_aTotals and the first name of each pair.
    const CTeam* teams[] = {m_pAway, m_pHome};
    for (int k = 0; k < 6; ++k)
        for (int side = 0; side < 2; ++side)
            if (auto* label = findChild<QLabel*>(QLatin1String(names[k][side]), Qt::FindDirectChildrenOnly))
                label->setText(
                    QStringLiteral("%1: %2").arg(Abbreviation(teams[side])).arg(m_aTotals[side][k]));
}
