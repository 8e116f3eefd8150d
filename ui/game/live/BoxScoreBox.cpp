/*
 * Builds the live scoreboard from a fixed table of labels and fills it from the engine's current
 * game. The constructor creates the labels once and does a full fill; later updates look labels up
 * by object name and rewrite their texts. The names in the table and in the lookups must therefore
 * match letter for letter, including the spelling "Sccoreboard". Scores, shots, period and
 * penalties are read from the engine at each call, while the running time is handed in by the
 * caller.
 */
#include "ui/game/live/BoxScoreBox.h"

#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/sim/CGameInPlay.h"
#include "core/team/CTeam.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/widgets/ElidedName.h"
#include "ui/widgets/ReadableColour.h"
#include "ui/widgets/ScoreboardLabelScore.h"
#include "ui/widgets/ScoreboardLabelText.h"
#include "ui/widgets/ScoreboardLabelTextPenalty.h"

#include <QFontMetrics>
#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

namespace BoxScoreBoxLocal
{
// The board behind the club names (the skin's "Scoreboard_team_*" ground).
const QColor kBoardColour(0x07, 0x0d, 0x13);
// One label of the board, placed in fixed pixels. Labels that share a name, such as the small
// captions, cannot be told apart by a lookup, so only labels whose text changes need a name of
// their own.
struct Row
{
    const char* name; // null: no object name
    int kind;         // 0 QLabel, 1 caption, 2 score, 3 penalty clock
    int x, y, w, h;
    int align; // 0 none, 1 centre, 2 left
    const char* text;
};

// The widgets in the order they stack, the later above the earlier.
const Row kRows[] = {
    {"Scoreboard_logobox_away", 0, 2, 2, 146, 146, 0, nullptr},
    {"logo_away", 0, 15, 3, 120, 120, 0, nullptr},
    {"Scoreboard_team_away", 0, 2, 128, 146, 23, 1, nullptr},
    {nullptr, 1, 153, 2, 120, 35, 1, QT_TRANSLATE_NOOP("BoxScoreBox", "VISITOR")},
    {"Sccoreboard_score_away", 2, 153, 37, 120, 35, 1, nullptr},
    {"Scoreboard_text_small", 0, 158, 82, 75, 25, 2, QT_TRANSLATE_NOOP("BoxScoreBox", "PENALTY")},
    {"Sccoreboard_penalty_one_away", 3, 213, 82, 40, 25, 2, ""},
    {"Sccoreboard_penalty_two_away", 3, 248, 82, 40, 25, 2, ""},
    {"Scoreboard_text_small", 0, 173, 107, 45, 16, 1, QT_TRANSLATE_NOOP("BoxScoreBox", "SHOTS")},
    {"Scoreboard_text_small", 0, 173, 123, 45, 16, 1, QT_TRANSLATE_NOOP("BoxScoreBox", "ON GOAL")},
    {"Sccoreboard_shots_away", 2, 223, 110, 75, 30, 2, nullptr},
    {"Scoreboard_time", 0, 273, 2, 238, 70, 1, nullptr},
    {"white_border", 0, 293, 7, 198, 65, 1, nullptr},
    {"Sccoreboard_period", 2, 273, 72, 238, 70, 1, nullptr},
    {"Scoreboard_text_small", 0, 312, 102, 70, 70, 2, QT_TRANSLATE_NOOP("BoxScoreBox", "PERIOD")},
    {nullptr, 1, 507, 2, 120, 35, 1, QT_TRANSLATE_NOOP("BoxScoreBox", "HOME")},
    {"Sccoreboard_score_home", 2, 507, 37, 120, 35, 1, nullptr},
    {"Scoreboard_text_small", 0, 492, 82, 75, 25, 2, QT_TRANSLATE_NOOP("BoxScoreBox", "PENALTY")},
    {"Sccoreboard_penalty_one_home", 3, 547, 82, 40, 25, 2, ""},
    {"Sccoreboard_penalty_two_home", 3, 587, 82, 40, 25, 2, ""},
    {"Scoreboard_text_small", 0, 517, 107, 45, 16, 1, QT_TRANSLATE_NOOP("BoxScoreBox", "SHOTS")},
    {"Scoreboard_text_small", 0, 517, 123, 45, 16, 1, QT_TRANSLATE_NOOP("BoxScoreBox", "ON GOAL")},
    {"Sccoreboard_shots_home", 2, 567, 110, 75, 30, 2, nullptr},
    {"white_border", 0, 151, 2, 478, 146, 1, nullptr},
    {"Scoreboard_logobox_home", 0, 632, 2, 146, 146, 0, nullptr},
    {"logo_home", 0, 645, 3, 120, 120, 0, nullptr},
    {"Scoreboard_team_home", 0, 632, 128, 146, 20, 1, nullptr},
};

// A kind other than 1 to 3 gives a plain QLabel, so a new kind in the table needs its own case
// here. The parent owns the label.
QLabel* MakeLabel(int kind, QWidget* parent)
{
    switch (kind)
    {
    case 1:
        return new ScoreboardLabelText(parent);
    case 2:
        return new ScoreboardLabelScore(parent);
    case 3:
        return new ScoreboardLabelTextPenalty(parent);
    default:
        return new QLabel(parent);
    }
}

QString PeriodText()
{
    return LiveGameEngine::Current().PeriodText();
}

// The value is clamped before the cast because a plain cast would wrap: -1 would turn into 65535
// and 70000 into 4464. Clamped, they give 0 and 65535.
QString Number(int value, bool padded)
{
    const uint16_t v = static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF));
    return padded ? HelperOrDefault().GetScoreboardNumberText(v) : QString::number(v);
}
} // namespace BoxScoreBoxLocal

using namespace BoxScoreBoxLocal;

// Building the box also fills it, so the engine's state is already read during construction.
BoxScoreBox::BoxScoreBox(QWidget* parent) : Module(parent)
{
    createBox();
}

// Gives null for a name no direct child has. The callers here use the result straight away, so
// each name they pass must be in kRows.
QLabel* BoxScoreBox::Label(const char* name) const
{
    return findChild<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// Labels are created in table order, and Qt stacks later siblings above earlier ones, so moving a
// row can change what covers what.
void BoxScoreBox::createBox()
{
    setObjectName(QStringLiteral("Scoreboard_background_1024"));
    for (const Row& row : kRows)
    {
        QLabel* label = MakeLabel(row.kind, this);
        if (row.name)
            label->setObjectName(QLatin1String(row.name));
        label->setGeometry(row.x, row.y, row.w, row.h);
        if (row.align == 1)
            label->setAlignment(Qt::AlignCenter);
        else if (row.align == 2)
            label->setAlignment(Qt::AlignLeft);
        // The table holds source texts marked for the "BoxScoreBox" context, which is the one tr()
        // searches in this class. A null text leaves the label for SetBoxScore to fill or without
        // any text.
        if (row.text)
            label->setText(tr(row.text));
    }
    Label("Scoreboard_logobox_away")->setScaledContents(false);
    Label("Scoreboard_logobox_home")->setScaledContents(false);
    // The logo image is stretched to its 120 by 120 label whatever its own size.
    Label("logo_away")->setScaledContents(true);
    Label("logo_home")->setScaledContents(true);
    // Keeps Qt from reading a club name as rich text if it contains markup characters.
    for (const char* name : {"Scoreboard_team_away", "Scoreboard_team_home"})
        Label(name)->setTextFormat(Qt::PlainText);
    // Has to come last, since it looks up the labels made above.
    SetBoxScore();
}

// Full refresh, including what the smaller updates leave alone: logos, tints, club names and the
// clock. With no club on a side its logo and name are empty, and with no game the numbers are 0.
void BoxScoreBox::SetBoxScore()
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    const struct
    {
        const CTeam* team;
        const char* logo;
        const char* box;
        const char* name;
    } sides[] = {{g.awayTeam, "logo_away", "Scoreboard_logobox_away", "Scoreboard_team_away"},
                 {g.homeTeam, "logo_home", "Scoreboard_logobox_home", "Scoreboard_team_home"}};
    for (const auto& side : sides)
    {
        Label(side.logo)->setPixmap(side.team ? QPixmap::fromImage(side.team->GetLogo()) : QPixmap());
        // The label takes ownership of the effect and deletes the one it had, so repeated calls do
        // not pile up effects.
        auto* tint = new QGraphicsColorizeEffect(this);
        tint->setColor(side.team ? side.team->GetPrimaryColor() : QColor());
        Label(side.box)->setGraphicsEffect(tint);
        QLabel* name = Label(side.name);
        const QString text = side.team ? side.team->GetFullName(-1).toUpper() : QString();
        // A long club name is set smaller rather than cut at both ends.
        // The smallest size still too wide cuts the name, whole in the tool tip.
        int size = 11;
        QFont font(QStringLiteral("Arimo"));
        font.setBold(true);
        // Tries 11, 10 and 9 pixels and stops at the first that fits the label less 4 pixels, 142
        // for a label 146 wide. If even 9 is too wide, the loop ends with size at 8, which has not
        // been measured.
        for (; size > 8; --size)
        {
            font.setPixelSize(size);
            if (QFontMetrics(font).horizontalAdvance(text) <= name->width() - 4)
                break;
        }
        // Needed when no size fitted: the font is then still at 9 while size is already 8.
        font.setPixelSize(size);
        // Family, weight and size repeat those of the measured font; if they differed, the name
        // drawn would not have the width that was tested.
        name->setStyleSheet(
            QStringLiteral("QLabel { color: %1; font-family: Arimo; font-size: %2px; font-weight: bold; }")
                .arg(LiveViewStyle::ColourName(ReadableColour::On(
                    side.team ? side.team->GetSecondaryColor() : QColor(), kBoardColour)))
                .arg(size));
        name->setText(ElidedName::Fit(*name, text, font, name->width() - 4));
    }
    // A game clock of -1 is shown as 0:00 and never reaches the time formatter.
    Label("Scoreboard_time")
        ->setText(g.gameClock == -1 ? QStringLiteral("0:00")
                                    : HelperOrDefault().GetTimeText(g.gameClock, false));
    const CGame* game = g.game;
    // The full refresh writes the numbers in the helper's scoreboard format, whereas
    // UpdateBoxScore writes plain digits.
    Label("Sccoreboard_score_away")->setText(Number(game ? game->GetAwayScore() : 0, true));
    Label("Sccoreboard_score_home")->setText(Number(game ? game->GetHomeScore() : 0, true));
    Label("Sccoreboard_shots_away")->setText(Number(game ? game->CountShots(false) : 0, true));
    Label("Sccoreboard_shots_home")->setText(Number(game ? game->CountShots(true) : 0, true));
    Label("Sccoreboard_period")->setText(PeriodText());
    // The penalty clocks are only emptied here; the next UpdateBoxScoreTime fills them again.
    for (const char* name : {"Sccoreboard_penalty_one_away", "Sccoreboard_penalty_two_away",
                             "Sccoreboard_penalty_one_home", "Sccoreboard_penalty_two_home"})
        Label(name)->setText(QString());
}

void BoxScoreBox::UpdateBoxScore()
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    const CGame* game = g.game;
    Label("Sccoreboard_score_away")->setText(Number(game ? game->GetAwayScore() : 0, false));
    Label("Sccoreboard_score_home")->setText(Number(game ? game->GetHomeScore() : 0, false));
    Label("Sccoreboard_shots_away")->setText(Number(game ? game->CountShots(false) : 0, false));
    Label("Sccoreboard_shots_home")->setText(Number(game ? game->CountShots(true) : 0, false));
    Label("Sccoreboard_period")->setText(PeriodText());
}

void BoxScoreBox::UpdateBoxScoreTime(qint32 time)
{
    UpdateBoxScoreTime(time, -1);
}

// Penalty clocks are worked out again with each new time, so they move together with the game
// clock. The period argument is just a signal: any value but -1 refreshes the text, which comes
// from the engine.
void BoxScoreBox::UpdateBoxScoreTime(qint32 time, qint32 period)
{
    Label("Scoreboard_time")->setText(HelperOrDefault().GetTimeText(time, false));
    UpdatePenaltyClocks(true);
    UpdatePenaltyClocks(false);
    if (period != -1)
        Label("Sccoreboard_period")->setText(PeriodText());
}

// Shows the two longest running penalties of one side. The counts decide whether there is anything
// to show, and the times come from the dressed players.
void BoxScoreBox::UpdatePenaltyClocks(bool home)
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    QLabel* one = Label(home ? "Sccoreboard_penalty_one_home" : "Sccoreboard_penalty_one_away");
    QLabel* two = Label(home ? "Sccoreboard_penalty_two_home" : "Sccoreboard_penalty_two_away");
    // Strength penalties (home, away), then the other timed ones (home, away).
    const int strength = g.penaltyCounts[home ? 0 : 1];
    // Home uses entries 0 and 2 of penaltyCounts, the visitors 1 and 3. A penalty of either sort
    // keeps the clocks lit.
    const int other = g.penaltyCounts[home ? 2 : 3];
    if (strength <= 0 && other <= 0)
    {
        one->clear();
        two->clear();
        return;
    }
    QList<int> seconds;
    // The dressed list holds players of both sides, hence the test on m_bGameHome. A time left of
    // -1 means the player has no penalty running.
    if (g.game)
        for (const CPlayer* p : g.game->m_lDressedPlayers)
            if (p && p->m_Game.m_bGameHome == home && p->m_Game.m_iPenaltyTimeLeft != -1)
                seconds.append(p->m_Game.m_iPenaltyTimeLeft);
    // With a count but no player's time to show, both clocks keep their last text.
    if (seconds.isEmpty())
        return;
    // Longest first, so that the first two entries are the ones shown: 45, 120 and 80 become 120,
    // 80 and 45, and the 45 stays off the board.
    std::stable_sort(seconds.begin(), seconds.end(), std::greater<int>());
    // The penalty clocks run with the clock on the board, which trails the engine's.
    const int lag = g.shownClock - g.gameClock;
    const CHelper& helper = HelperOrDefault();
    // With three or more in the box the two longest are on the board.
    one->setText(helper.GetTimeText(seconds[0] + lag, false));
    // With a single penalty the second clock is blanked, which removes the time of one that has
    // ended.
    two->setText(seconds.size() > 1 ? helper.GetTimeText(seconds[1] + lag, false) : QString());
}
