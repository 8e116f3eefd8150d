/*
 * Lays out the result of one game from its stored record. The constructor collects the goals once
 * and hands the same list to the scoring box and to the three stars, so the running score and the
 * stars' goals and assists rest on one source. The big scoreboard takes the final from the game
 * itself and not from that list. Labels stand at fixed pixel positions, and a game, club, arena or
 * player that is not found is shown as a dash.
 */
#include "ui/game/GameFinalScreen.h"

#include "core/database/CArena.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/people/PlayerGameLines.h"
#include "core/team/CTeam.h"

#include <QLabel>
#include <QPixmap>

namespace GameFinalScreenLocal
{
// Minutes of a period of the game's rules; 20 when they are not found.
int PeriodMinutes(const CGame& game)
{
    // A playing league of 0 or more decides whose rules count; a negative one leaves the choice to
    // m_iLeagueId.
    const int league = game.m_iPlayingLeagueId >= 0 ? game.m_iPlayingLeagueId : game.m_iLeagueId;
    const CLeague* owner = DATABASE::GetLeague(league);
    const CRules* rules = owner ? DATABASE::GetRules(owner->GetRulesId()) : nullptr;
    // A period length of zero or less is treated like missing rules, so callers can count on a
    // positive number.
    return rules && rules->GetPeriodLength() > 0 ? rules->GetPeriodLength() : 20;
}

QImage DefaultPicture()
{
    return HelperOrDefault().GetDefaultSkaterPicture();
}
} // namespace GameFinalScreenLocal

using namespace GameFinalScreenLocal;

QList<GameFinalScreen::Goal> GameFinalScreen::Goals(const CGame& game)
{
    QList<Goal> goals;
    const int periodSeconds = PeriodMinutes(game) * 60;
    for (const CGameEvent& e : game.m_vEvents)
    {
        // Goals outside periods 1 to 4 are left out. Nothing is sorted here: the list keeps the
        // order of m_vEvents, and the running score depends on that order.
        if (e.m_iKind != CGameEvent::Goal || e.m_iPeriod < 1 || e.m_iPeriod > 4)
            continue;
        Goal goal;
        goal.away = e.m_iTeam == game.GetAwayTeamId();
        // The event's time counts up within its period, so the full periods before it are added.
        // With 20-minute periods a goal 130 seconds into the third gives (2 * 1200 + 130) / 60 =
        // 42. The division drops the seconds, so a goal in the opening minute has minute 0.
        goal.minute = ((e.m_iPeriod - 1) * periodSeconds + e.m_iTime) / 60;
        goal.scorer = e.m_iPlayer1;
        goal.firstAssist = e.m_iPlayer2;
        goal.secondAssist = e.m_iPlayer3;
        goals << goal;
    }
    // The table is read only when the events gave no goal at all; the two sources are never mixed,
    // so no goal can be listed twice.
    if (!goals.isEmpty() || game.m_aTables[CGame::GoalTable].rows == 0)
        return goals;
    // An old saved game keeps its goals in a table: the side (nonzero for the
    // away club), the clock counting down from 3600, the scorer and two assists.
    for (int row = 0; row < game.m_aTables[CGame::GoalTable].rows; ++row)
    {
        const auto value = [&](int column)
        { return game.GetTableValue(CGame::GoalTable, row, column, CGame::kGoalRowWidth); };
        Goal goal;
        goal.away = value(0) != 0;
        // 2000 seconds left on the clock means 1600 played, which is minute 26. A clock above 3600
        // would turn negative and is held at 0. This path reckons with 3600 seconds whatever the
        // league's period length is.
        goal.minute = std::max(0, 3600 - value(1)) / 60;
        goal.scorer = value(2);
        goal.firstAssist = value(3);
        goal.secondAssist = value(4);
        goals << goal;
    }
    return goals;
}

GameFinalScreen::StarFigures GameFinalScreen::FiguresOf(const QList<Goal>& goals, int player)
{
    StarFigures figures;
    // An assist field that names nobody can hold -1 too, so without this return a missing star
    // would collect an assist for each such goal.
    if (player < 0)
        return figures;
    for (const Goal& goal : goals)
    {
        if (goal.scorer == player)
            ++figures.goals;
        // One test covers both fields, so a goal adds at most one assist to a player.
        if (goal.firstAssist == player || goal.secondAssist == player)
            ++figures.assists;
    }
    return figures;
}

GameFinalScreen::GameFinalScreen(QWidget* parent, GameRef game) : PostGamePopup(parent, game, 665, 691, 300)
{
    AddLabel("header", QRect(706, 63, 200, 20), tr("Stars"));
    BuildTeamLine();
    const QList<Goal> goals = HasGame() ? Goals(*Game()) : QList<Goal>();
    BuildScoring(goals);
    // A star without a game gets -1, which BuildStar turns into dashes, zeros and the default
    // picture.
    const int stars[] = {Game() ? Game()->m_iFirstStar : -1, Game() ? Game()->m_iSecondStar : -1,
                         Game() ? Game()->m_iThirdStar : -1};
    // The tops lie 146 pixels apart and a star's box is 140 high, which leaves a gap of 6 between
    // the boxes.
    const int tops[] = {107, 253, 399};
    for (int i = 0; i < 3; ++i)
        BuildStar(tops[i], stars[i], goals);
    BuildTabStrip(NoOwnTab);
}

void GameFinalScreen::BuildTeamLine()
{
    const CTeam* away = HasGame() ? Away() : nullptr;
    const CTeam* home = HasGame() ? Home() : nullptr;
    const CArena* arena = home ? DATABASE::GetArena(home->GetArenaId()) : nullptr;
    AddLabel("boxPlain", QRect(30, 107, 655, 40));
    AddLabel("headerBlack", QRect(35, 110, 150, 30), away ? away->GetDisplayName() : QStringLiteral("-"),
             Qt::AlignCenter);
    AddLabel("headerBlack", QRect(525, 110, 150, 30), home ? home->GetDisplayName() : QStringLiteral("-"),
             Qt::AlignCenter);
    // Both values go into one arg call, which fills the two places in a single pass, so a percent
    // sign and digit in an arena's name is not taken for a place. A negative attendance is shown
    // as 0.
    AddLabel("headerBlack", QRect(190, 110, 325, 30),
             tr("%1 - Attendance: %2")
                 .arg(arena ? arena->GetName() : QStringLiteral("-"),
                      HasGame() ? HelperOrDefault().GetGroupedNumberText(std::max(0, Game()->m_iAttendance))
                                : QStringLiteral("-")),
             Qt::AlignCenter);
    for (const CTeam* team : {away, home})
    {
        // The label is made even for a club that is not found; it then simply stays without a
        // picture.
        QLabel* logo = AddLabel("logo2", QRect(team == home ? 535 : 45, 160, 130, 130));
        logo->setScaledContents(true);
        if (team)
            logo->setPixmap(QPixmap::fromImage(team->GetLogo()));
    }
    // The score is one centred text, so these blanks alone hold the numbers and the colon apart.
    const QString blanks(10, QLatin1Char(' '));
    AddLabel("scoreboardBig", QRect(215, 195, 275, 50),
             HasGame() ? blanks + QString::number(Game()->GetAwayScore()) + blanks + QLatin1Char(':') +
                             blanks + QString::number(Game()->GetHomeScore()) + blanks
                       : blanks + QStringLiteral("-") + blanks + QLatin1Char(':') + blanks +
                             QStringLiteral("-") + blanks,
             Qt::AlignCenter);
}

void GameFinalScreen::BuildScoring(const QList<Goal>& goals)
{
    AddLabel("boxPlain", QRect(190, 300, 335, 230));
    int away = 0;
    int home = 0;
    int y = 310;
    for (const Goal& goal : goals)
    {
        // Counted before the label is written, so the row shows the score after the goal: an away
        // goal at 1 - 1 reads 2 - 1, the away club first.
        ++(goal.away ? away : home);
        AddLabel("headerBlack", QRect(200, y, 60, 25), QStringLiteral("%1 - %2").arg(away).arg(home),
                 Qt::AlignLeft | Qt::AlignVCenter);
        // A scorer who is not found still gets his row, with a dash for the name, so the running
        // score shows no jump.
        const CPlayer* scorer = DATABASE::GetPlayer(goal.scorer);
        AddLabel("headerBlack", QRect(265, y, 230, 25),
                 QStringLiteral("%1     (%2.)")
                     .arg(scorer ? scorer->GetFullName() : QStringLiteral("-"))
                     .arg(goal.minute),
                 Qt::AlignLeft | Qt::AlignVCenter);
        y += 25;
    }
}

void GameFinalScreen::BuildStar(int y0, int playerId, const QList<Goal>& goals)
{
    CPlayer* player = playerId >= 0 ? DATABASE::GetPlayer(playerId) : nullptr;
    // Plus/minus cannot be worked out from the goal list, so it comes from the player's own line
    // for this game, looked up by league and game number. With no such line the row shows a dash.
    const CSkaterGameEntry* line =
        player && Game()
            ? PlayerGameLines::FindSkaterLine(*player, Game()->m_iLeagueId, -1, Game()->m_iGameNumber)
            : nullptr;
    // An id without a player is passed on as -1, so goals and assists stay 0 beside the dash for
    // the name.
    const StarFigures figures = FiguresOf(goals, player ? playerId : -1);

    AddLabel("boxPlain", QRect(696, y0, 290, 140));
    // The default picture lies under the photo in the same rectangle. A child widget made later
    // stacks above its siblings, so this one has to come first; it shows wherever the photo leaves
    // pixels uncovered.
    QLabel* fallback = AddLabel(nullptr, QRect(706, y0 + 10, 79, 115));
    fallback->setScaledContents(true);
    fallback->setPixmap(QPixmap::fromImage(DefaultPicture()));
    QLabel* photo = AddLabel("starPhoto", QRect(706, y0 + 10, 79, 115));
    photo->setScaledContents(true);
    // The player's own picture, or the default one when he has none.
    photo->setPixmap(QPixmap::fromImage(player ? player->GetPicture() : DefaultPicture()));

    // A stripeY of -1 leaves out the grey stripe, which gives every other row a background. The
    // stripe is added before the caption and the value so that they lie on top of it.
    const auto row = [&](int stripeY, int captionY, int valueY, const char* caption, const QString& value)
    {
        if (stripeY >= 0)
            AddLabel("greyBG", QRect(792, y0 + stripeY, 175, 21), QString(), Qt::AlignLeft);
        AddLabel("standartBlueBold", QRect(794, y0 + captionY, 45, 20), tr(caption), Qt::AlignLeft);
        AddLabel("starValue", QRect(832, y0 + valueY, 130, 20), value, Qt::AlignRight | Qt::AlignVCenter);
    };
    // QT_TR_NOOP marks the caption for the translation tools, while the lookup itself happens at
    // the tr call inside row.
    row(10, 12, 12, QT_TR_NOOP("Name"), player ? player->GetShortName() : QStringLiteral("-"));
    row(-1, 32, 32, QT_TR_NOOP("Goals"), QString::number(figures.goals));
    row(50, 52, 54, QT_TR_NOOP("Assists"), QString::number(figures.assists));
    row(-1, 74, 74, QT_TR_NOOP("Points"), QString::number(figures.goals + figures.assists));
    row(92, 94, 96, QT_TR_NOOP("+/-"), line ? QString::number(line->m_iPlusMinus) : QStringLiteral("-"));
}
