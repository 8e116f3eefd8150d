/*
 * Shows one line of play-by-play at a time on a strip coloured for a club or in neutral grey. Both
 * updateText() overloads only decide whose colours apply, one from the engine's current step and
 * the other from a stored possession value. Club lines go through ShowClub(), which picks the
 * colours, and every line ends in Show(), which sets style and text.
 */
#include "ui/game/live/GameTextBoxSmall.h"

#include "core/sim/CGameInPlay.h"
#include "core/team/CTeam.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/widgets/ReadableColour.h"

#include <QLabel>

GameTextBoxSmall::GameTextBoxSmall(QWidget* parent) : Module(parent)
{
    createBox();
}

void GameTextBoxSmall::createBox()
{
    setObjectName(QStringLiteral("GameBoxTransparent"));
    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setObjectName(QLatin1String(kTextLabel));
    m_pTextLabel->setGeometry(0, 0, kWidth, 45);
    m_pTextLabel->setAlignment(Qt::AlignCenter);
    // The engine's lines carry player and club names: never rich text.
    m_pTextLabel->setTextFormat(Qt::PlainText);
    // Gives the strip its grey look before the first line; the neutral branch returns without
    // reading the engine's state.
    updateText(QString(), true, true);
}

void GameTextBoxSmall::updateText(const QString& text, bool neutral, bool end)
{
    if (neutral)
    {
        Show(text, QColor(Qt::gray), QColor(Qt::black));
        return;
    }
    const CGameInPlay& g = LiveGameEngine::Current().State();
    // If the puck goes from the visitors to the home club within a step, the earlier lines keep
    // the visitors' colours and the last one takes the home club's. At a restart every line uses
    // the side that has the puck now.
    const bool now = end || LiveStep::IsRestart(g);
    ShowClub(text, now ? g.puckSide : g.puckSideBeforeStep);
}

void GameTextBoxSmall::updateText(const QString& text, qint32 possession)
{
    if (possession == 2)
        Show(text, QColor(Qt::gray), QColor(Qt::black));
    else
        ShowClub(text, possession == 0 ? CGameInPlay::Away : CGameInPlay::Home);
}

void GameTextBoxSmall::ShowClub(const QString& text, int side)
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    // Any side other than Away counts as home. Without a club both colours stay invalid and are
    // passed on as such.
    const CTeam* club = side != CGameInPlay::Away ? g.homeTeam : g.awayTeam;
    const QColor ground = club ? club->GetPrimaryColor() : QColor();
    // A club's text colour is its own choice; on its own ground it reads as the skin's texts must.
    Show(text, ground, club ? ReadableColour::On(club->GetTextColor(), ground) : QColor());
}

void GameTextBoxSmall::Show(const QString& text, const QColor& background, const QColor& foreground)
{
    using namespace LiveViewStyle;
    // The style sheet is built anew for each line, since the colours may change with it.
    m_pTextLabel->setStyleSheet(
        FillPlaceholders(SkinStyle(CSettings::kStylePlayByPlay),
                         {{"[BGCOLOR]", ColourName(background)}, {"[TEXTCOLOR]", ColourName(foreground)}}));
    m_pTextLabel->setText(text);
}
