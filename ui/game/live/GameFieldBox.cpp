/*
 * Draws the rink of the live game. The engine's lines move one of three zone overlays over a grid
 * of 24 zones, and picked-up events add numbered markers that stay in m_Markers. A marker keeps
 * its position in the engine's ShownEvents list, which in turn holds indexes into the game's event
 * list, so each filter check goes through both. Clubs, phase and puck side are read from the
 * engine's current state, so the engine must hold the game before the box is built.
 */
#include "ui/game/live/GameFieldBox.h"

#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/sim/CGameInPlay.h"
#include "core/team/CTeam.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/widgets/GameFlagLabel.h"
#include "ui/widgets/LogoLabel.h"
#include "ui/widgets/ReadableColour.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPixmap>

namespace GameFieldBoxLocal
{
constexpr int kMarkerSize = 20;
constexpr int kBreakawayZone = 20;

QLabel* MakeOverlay(QWidget* parent, const CTeam* club)
{
    auto* overlay = new QLabel(parent);
    overlay->setScaledContents(true);
    // A null club is how the constructor asks for the neutral overlay's image. The scaled contents
    // stretch it to the zone's size once PlaceOverlay sets the geometry.
    overlay->setPixmap(QPixmap::fromImage(HelperOrDefault().GetActiveZoneImage(club)));
    // The ice shows through: the lines and circles under the puck stay readable.
    auto* seeThrough = new QGraphicsOpacityEffect(overlay);
    seeThrough->setOpacity(0.72);
    overlay->setGraphicsEffect(seeThrough);
    overlay->hide();
    return overlay;
}

void AddLogo(QWidget* parent, const CTeam* club, int x)
{
    auto* logo = new LogoLabel(parent);
    logo->setGeometry(x, 83, 150, 150);
    logo->SetFadedPixmap(club ? QPixmap::fromImage(club->GetLogo()) : QPixmap());
}

// Takes a position in the list of shown events and returns the game's event, or null when there is
// no game or either index is out of range. The pointer leads into the game's own list, so use it
// at once and do not keep it.
const CGameEvent* ShownEvent(int index)
{
    LiveGameEngine& engine = LiveGameEngine::Current();
    const CGame* game = engine.State().game;
    const QList<int>& shown = engine.ShownEvents();
    if (!game || index < 0 || index >= shown.size())
        return nullptr;
    const int event = shown.at(index);
    return event >= 0 && event < game->m_vEvents.size() ? &game->m_vEvents.at(event) : nullptr;
}
} // namespace GameFieldBoxLocal

using namespace GameFieldBoxLocal;

GameFieldBox::GameFieldBox(QWidget* parent) : Module(parent)
{
    setObjectName(QStringLiteral("GameRink"));
    const CGameInPlay& g = LiveGameEngine::Current().State();
    // The clubs are read once, here: the overlays and logos do not follow a later change of teams
    // in the engine.
    m_pHomeZone = MakeOverlay(this, g.homeTeam);
    m_pAwayZone = MakeOverlay(this, g.awayTeam);
    m_pNeutralZone = MakeOverlay(this, nullptr);
    AddLogo(this, g.awayTeam, 79);
    AddLogo(this, g.homeTeam, 413);
}

// Zones run down the columns, three to a column, from the left. Zone 14 gives row 13 % 3 = 1 and
// column 13 / 3 = 4, so the corner is (331, 125).
QPoint GameFieldBox::GridCorner(int zone)
{
    static const int kColumns[] = {20, 75, 160, 245, 331, 413, 499, 556};
    if (zone < 1 || zone > 24)
        return QPoint(0, 224);
    const int row = (zone - 1) % 3;
    return QPoint(kColumns[(zone - 1) / 3], row == 0 ? 25 : row == 1 ? 125 : 224);
}

// The spots are mirrored through the centre like the grid: zones 4 and 21 are opposite corners,
// and 11 and 14 share the centre spot. A zone without a spot takes the top left corner.
QPoint GameFieldBox::FaceoffCorner(int zone)
{
    switch (zone)
    {
    case 4:
        return {87, 54};
    case 6:
        return {87, 194};
    case 10:
        return {214, 54};
    case 11:
    case 14:
        return {287, 124};
    case 12:
        return {214, 194};
    case 13:
        return {362, 54};
    case 15:
        return {362, 194};
    case 19:
        return {488, 54};
    case 21:
        return {488, 194};
    default:
        return {0, 0};
    }
}

// isHidden() tells whether the overlay itself was hidden, so the answer holds even while the whole
// rink is hidden by another view; isVisible() would say no there.
QLabel* GameFieldBox::VisibleZone() const
{
    for (QLabel* overlay : {m_pHomeZone, m_pAwayZone, m_pNeutralZone})
        if (!overlay->isHidden())
            return overlay;
    return nullptr;
}

void GameFieldBox::PlaceOverlay(QLabel* overlay, const QPoint& corner)
{
    overlay->setGeometry(corner.x(), corner.y(), kZoneSize, kZoneSize);
    overlay->raise();
    overlay->show();
}

// Colour and place are chosen apart. On a line that hands the puck over before the step's end, the
// overlay has the new possessor's colour but still lies where the old one played. A breakaway uses
// the side before the step for both.
void GameFieldBox::show_active_zone(USHORT zone, bool neutral, bool end, bool breakaway)
{
    hide_active_zone();
    const CGameInPlay& g = LiveGameEngine::Current().State();
    const bool faceoff = end && !breakaway && g.phase == CGameInPlay::PhaseFaceoff;
    // The lines of a giveaway, a takeaway or a restart take the new possessor's colour.
    const bool now = !breakaway && (end || LiveStep::HandsPuckOver(g));
    const int colourSide = now ? g.puckSide : g.puckSideBeforeStep;
    int drawn = breakaway ? kBreakawayZone : zone;
    const int placeSide = end && !breakaway ? g.puckSide : g.puckSideBeforeStep;
    // The zone is counted from the attacking side and the away club attacks to the right, so the
    // home club's zone is turned by half a rink: 3, bottom left, becomes 22, top right. The
    // breakaway zone 20 becomes 5.
    if (placeSide == CGameInPlay::Home)
        drawn = 25 - drawn;
    QLabel* overlay = neutral || faceoff                ? m_pNeutralZone
                      : colourSide != CGameInPlay::Away ? m_pHomeZone
                                                        : m_pAwayZone;
    PlaceOverlay(overlay, faceoff ? FaceoffCorner(drawn) : GridCorner(drawn));
}

// Unlike the overload above, this one takes the zone as drawn, so it must not be turned again for
// the home club.
void GameFieldBox::show_active_zone(USHORT zone, qint32 possession, bool end)
{
    hide_active_zone();
    const bool faceoff = end && LiveGameEngine::Current().State().phase == CGameInPlay::PhaseFaceoff;
    QLabel* overlay = possession == 2 || faceoff ? m_pNeutralZone
                      : possession == 0          ? m_pAwayZone
                                                 : m_pHomeZone;
    PlaceOverlay(overlay, faceoff ? FaceoffCorner(zone) : GridCorner(zone));
}

void GameFieldBox::hide_active_zone()
{
    for (QLabel* overlay : {m_pHomeZone, m_pAwayZone, m_pNeutralZone})
        if (!overlay->isHidden())
            overlay->hide();
}

void GameFieldBox::show_shot()
{
    const QList<int>& shown = LiveGameEngine::Current().ShownEvents();
    if (shown.isEmpty())
        return;
    // The newest event is the last one in the list, so this has to run once for each event picked
    // up, after the engine has added it.
    const int playIndex = shown.size() - 1;
    const CGameEvent* event = ShownEvent(playIndex);
    if (!event)
        return;
    using namespace LiveViewStyle;
    QString markerStyle;
    QString numberStyle;
    if (event->m_iKind == CGameEvent::ShotOnGoal)
        markerStyle = SkinStyle(CSettings::kStyleShotMarker);
    else if (event->m_iKind == CGameEvent::Goal)
    {
        markerStyle = SkinStyle(CSettings::kStyleGoalMarker);
        numberStyle = SkinStyle(CSettings::kStyleGoalMarkerText);
    }
    const CTeam* club = DATABASE::GetTeam(event->m_iTeam);
    const bool shot = event->m_iKind == CGameEvent::ShotOnGoal;
    // Without a club a shot is black with white text and a goal white with black text, so the two
    // still differ.
    const QColor primary = club ? club->GetPrimaryColor() : shot ? QColor(Qt::black) : QColor(Qt::white);
    QColor text = club ? club->GetTextColor() : shot ? QColor(Qt::white) : QColor(Qt::black);
    // A goal's number in the club's text colour where it reads on the club's
    // colour, else in white or black, whichever reads better.
    if (ReadableColour::Contrast(text, primary) < 4.5)
        text = ReadableColour::Contrast(Qt::white, primary) >= ReadableColour::Contrast(Qt::black, primary)
                   ? QColor(Qt::white)
                   : QColor(Qt::black);
    const auto fill = [&](const QString& style)
    {
        return FillPlaceholders(
            style, {{"[PRIMARY_COLOR]", ColourName(primary)}, {"[TEXTCOLOR]", ColourName(text)}});
    };

    auto* marker = new GameFlagLabel(this);
    marker->setGeometry(event->m_iX, event->m_iY, kMarkerSize, kMarkerSize);
    marker->setAlignment(Qt::AlignCenter);
    // The position in the shown list, not in the game's event list; show_flags passes it back to
    // check_flag. The number on the marker is one higher.
    marker->m_iPlayIndex = playIndex;
    marker->setStyleSheet(fill(markerStyle));
    auto* number = new QLabel(marker);
    number->setGeometry(0, 0, kMarkerSize, kMarkerSize);
    number->setAlignment(Qt::AlignCenter);
    number->setText(QString::number(playIndex + 1));
    if (shot)
    {
        number->setObjectName(QStringLiteral("GameFlagText"));
        // The skin writes the numbers white; on a light club colour they are
        // written black, whichever reads better.
        if (ReadableColour::Contrast(Qt::white, primary) < ReadableColour::Contrast(Qt::black, primary))
            number->setStyleSheet(QStringLiteral("QLabel { color: #000000; }"));
    }
    else
        number->setStyleSheet(fill(numberStyle));
    m_Markers.append(marker);
    // A child added to a parent already on show stays hidden until it is told otherwise, so the
    // filter's answer is set explicitly. The number appears with its marker.
    marker->setVisible(check_flag(playIndex));
}

bool GameFieldBox::check_flag(int play_index)
{
    return PassesFilter(ShownEvent(play_index));
}

// An event must pass both its period filter and its strength filter. With period 2 and detail 2 it
// needs filter[1] and filter[5 + 2 - 1] = filter[6], the power play. Penalties skip the strength
// test.
bool GameFieldBox::PassesFilter(const CGameEvent* event)
{
    if (!event)
        return false;
    const CSettings& settings = LiveViewStyle::Settings();
    const bool* filter = settings.m_abHighlightFilter;
    // The filters in the order of the settings record.
    enum
    {
        // These values index m_abHighlightFilter directly, and the sums below need the three
        // periods and the three strengths to stay consecutive.
        Period1,
        Period2,
        Period3,
        Overtime,
        PenaltyShots,
        EvenStrength,
        PowerPlay,
        ShortHanded
    };
    const int period = event->m_iPeriod;
    if (period >= 1 && period <= 3)
    {
        if (!filter[Period1 + period - 1])
            return false;
    }
    // The game's event log keeps overtime as period 4 without the overtime's number.
    else if (event->m_iOvertimeNumber > 0 || period == 4)
    {
        if (!filter[Overtime])
            return false;
    }
    else if (event->m_iDetail == 4 && !filter[PenaltyShots])
        return false;
    if (event->m_iKind != CGameEvent::Penalty && event->m_iDetail >= 1 && event->m_iDetail <= 3 &&
        !filter[EvenStrength + event->m_iDetail - 1])
        return false;
    return true;
}

void GameFieldBox::show_flags()
{
    for (GameFlagLabel* marker : m_Markers)
    {
        marker->show();
        if (!check_flag(marker->m_iPlayIndex))
            marker->hide();
    }
}
