/*
 * Draws the team statistics page of a finished game. The constructor builds the rink, the choice
 * box and, through BuildGrid, a grid of labels that stays as built. The shot map alone changes
 * afterwards: showShots clears m_Marks and fills it anew from the game's events for the chosen
 * club and period. MarkPosition turns event coordinates into picture pixels, and PercentText
 * supplies the faceoff percentage. Without a game the grid shows dashes and the map stays empty.
 */
#include "ui/game/GameReportGamestatsScreen.h"

#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/sim/GameStatSums.h"
#include "core/team/CTeam.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPixmap>

namespace GameReportGamestatsLocal
{
constexpr int kMarkSize = 10;

// The season's own abbreviation wins over the club's general one when it is set; a null club gives
// a dash, which BuildGrid relies on when there is no game.
QString Abbreviation(const CTeam* team)
{
    if (!team)
        return QStringLiteral("-");
    return team->m_sSeasonAbbreviation.isEmpty() ? team->GetAbbreviation() : team->m_sSeasonAbbreviation;
}
} // namespace GameReportGamestatsLocal

using namespace GameReportGamestatsLocal;

QString GameReportGamestatsScreen::PercentText(int count, int divisor)
{
    if (divisor <= 0)
        return QStringLiteral("0");
    // 100.0 forces floating-point division. Format 'g' with 6 counts significant digits and drops
    // trailing zeros: 1 of 3 gives "33.3333", 1 of 2 gives "50".
    return QString::number(count * 100.0 / divisor, 'g', 6);
}

QPoint GameReportGamestatsScreen::MarkPosition(int x, int y)
{
    // Multiplying before dividing keeps the integer arithmetic from collapsing to 0. The centre
    // (320, 160) becomes x = 320 * 548 / 640 = 274 and y = 82 + 160 * 274 / 320 = 219.
    return QPoint(x * kRinkWidth / kEventRinkWidth, kRinkTop + y * kIceHeight / kEventRinkHeight);
}

GameReportGamestatsScreen::GameReportGamestatsScreen(QWidget* parent, GameRef game)
    : PostGamePopup(parent, game, 400, 430, 560)
{
    m_pRink = new QLabel(this);
    m_pRink->setGeometry(434, 110, kRinkWidth, kRinkHeight);
    // A missing picture leaves the rink empty; the marks still stand.
    m_pRink->setPixmap(QPixmap(HelperOrDefault().GetSkinPath() + QLatin1String(kRinkPicture)));

    m_pCombo = new QComboBox(this);
    m_pCombo->setGeometry(850, 62, 130, 23);
    m_pCombo->view()->setMinimumHeight(100);
    m_pCombo->addItems(
        {tr("Home 1st"), tr("Home 2nd"), tr("Home 3rd"), tr("Away 1st"), tr("Away 2nd"), tr("Away 3rd")});
    m_pCombo->setCurrentIndex(0);
    // activated fires only when the user picks an entry, not on setCurrentIndex, so the first map
    // needs the direct showShots(0) below.
    connect(m_pCombo, &QComboBox::activated, this, &GameReportGamestatsScreen::showShots);
    BuildGrid();
    showShots(0);
    BuildTabStrip(TabGameStats);
}

void GameReportGamestatsScreen::BuildGrid()
{
    // Five grey bands 40 pixels apart lie behind every second of the nine rows, which are 20
    // pixels apart. They are added first so that the later labels stack above them.
    for (int i = 0; i < 5; ++i)
        AddLabel("greyBG", QRect(40, 135 + 40 * i, 365, 21), QString(), Qt::AlignLeft);
    const char* titles[] = {QT_TR_NOOP("Shots"),
                            QT_TR_NOOP("Goals"),
                            QT_TR_NOOP("Power-Play Goals"),
                            QT_TR_NOOP("Power-Play Chances"),
                            QT_TR_NOOP("Penalty Minutes"),
                            QT_TR_NOOP("Hits"),
                            QT_TR_NOOP("Faceoffs Won"),
                            QT_TR_NOOP("Giveaways"),
                            QT_TR_NOOP("Takeaways")};
    // The away club stands left, the home club right.
    const CTeam* clubs[] = {HasGame() ? Away() : nullptr, HasGame() ? Home() : nullptr};
    const int xs[] = {35, 309};
    for (int column = 0; column < 2; ++column)
    {
        AddLabel("standartBlueBold", QRect(xs[column], 100, 103, 21), Abbreviation(clubs[column]),
                 Qt::AlignCenter);
        const int side = column == 0 ? 1 : 0;
        const TeamGameSums sums = HasGame() ? GetTeamGameSums(*Game(), side) : TeamGameSums();
        const QString values[] = {
            QString::number(sums.shots),
            QString::number(sums.goals),
            QString::number(sums.ppGoals),
            QString::number(sums.ppChances),
            QString::number(sums.pim),
            QString::number(sums.hits),
            QStringLiteral("%1 (%2%)")
                .arg(sums.faceoffsWon)
                .arg(PercentText(sums.faceoffsWon, sums.faceoffsTaken)),
            QString::number(sums.giveaways),
            QString::number(sums.takeaways),
        };
        for (int r = 0; r < 9; ++r)
            AddLabel(column == 0 ? "statAway" : "statHome", QRect(xs[column], 135 + 20 * r, 103, 21),
                     HasGame() ? values[r] : QStringLiteral("-"), Qt::AlignCenter);
    }
    // QT_TR_NOOP only marks the titles for translation; the lookup happens here through tr.
    for (int r = 0; r < 9; ++r)
        AddLabel("standartBlueBold", QRect(147, 135 + 20 * r, 153, 21), tr(titles[r]), Qt::AlignCenter);
}

void GameReportGamestatsScreen::showShots(int number)
{
    // The old marks are deleted before any early return, so an invalid choice leaves an empty
    // rink. qDeleteAll does not empty the list, hence the clear that follows.
    qDeleteAll(m_Marks);
    m_Marks.clear();
    if (!HasGame() || number < 0 || number > 5)
        return;
    const int team = number < 3 ? Game()->GetHomeTeamId() : Game()->GetAwayTeamId();
    // Choice 4 is not below 3, so it means the away club, and 4 % 3 + 1 gives the 2nd period.
    const int period = number % 3 + 1;
    for (const CGameEvent& e : Game()->m_vEvents)
    {
        if (e.m_iTeam != team || e.m_iPeriod != period ||
            (e.m_iKind != CGameEvent::ShotOnGoal && e.m_iKind != CGameEvent::Goal))
            continue;
        const QPoint at = MarkPosition(e.m_iX, e.m_iY);
        auto* mark = new QLabel(m_pRink);
        mark->setObjectName(QLatin1String(e.m_iKind == CGameEvent::Goal ? kGoalMark : kShotMark));
        // Half the mark size is taken off so that the mark is centred on the event: (274, 219)
        // gives a top left corner of (269, 214).
        mark->setGeometry(at.x() - kMarkSize / 2, at.y() - kMarkSize / 2, kMarkSize, kMarkSize);
        // A child created after its parent is already visible stays hidden until it is shown
        // explicitly.
        mark->show();
        m_Marks << mark;
    }
}
