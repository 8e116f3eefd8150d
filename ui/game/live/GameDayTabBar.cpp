/*
 * Picks the colours of the game-day tabs and builds their buttons. The club found by
 * ChooseColourTeam can be passed to Build, which has MakeStyles prepare one pair of style sheets
 * for the whole row. Nothing is kept between calls, so a change of club or setting shows only in
 * buttons built afterwards.
 */
#include "ui/game/live/GameDayTabBar.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CGameInPlay.h"
#include "core/team/CTeam.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/widgets/ReadableColour.h"

#include <QPushButton>

namespace GameDayTabBar
{
// Without an acting manager own is -1, which matches no club, so the home club is used.
ColourChoice ChooseColourTeam()
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    const CPersonnel* manager = ActingManager();
    const int own = manager ? manager->GetTeamId() : -1;
    for (const CTeam* club : {g.homeTeam, g.awayTeam})
        if (club && own >= 0 && club->GetId() == own)
            return {DATABASE::GetTeam(own), true};
    return {g.homeTeam, false};
}

Styles MakeStyles(const CTeam* colourTeam)
{
    using namespace LiveViewStyle;
    if (!colourTeam || !Settings().m_bTeamColors)
        return {SkinStyle(CSettings::kStyleNormalNoTeam), SkinStyle(CSettings::kStyleActiveNoTeam)};
    const QColor ground = colourTeam->GetPrimaryColor();
    const QColor darker = ground.darker(120);
    const QString primary = ColourName(ground);
    const QString hover = ColourName(darker);
    // The club's text colour where it reads on the tab's ground (the club's
    // colour, darker under the pointer and on the open tab), else the nearest
    // colour that does.
    const QColor wanted = colourTeam->GetTextColor();
    // The text has to be readable on both shades, so the colour is first fitted to the ground and
    // the result then to the darker one.
    const QString text = ColourName(ReadableColour::On(ReadableColour::On(wanted, ground), darker));
    // The active style gets the darker shade for both placeholders, so the open tab keeps its
    // colour under the pointer.
    return {FillPlaceholders(
                SkinStyle(CSettings::kStyleNormal),
                {{"[PRIMARY_COLOR_HOVER]", hover}, {"[PRIMARY_COLOR]", primary}, {"[TEXTCOLOR]", text}}),
            FillPlaceholders(
                SkinStyle(CSettings::kStyleActive),
                {{"[PRIMARY_COLOR_HOVER]", hover}, {"[PRIMARY_COLOR]", hover}, {"[TEXTCOLOR]", text}})};
}

QList<QPushButton*> Build(QWidget* screen, const QList<Tab>& tabs, const CTeam* colourTeam)
{
    const Styles styles = MakeStyles(colourTeam);
    QList<QPushButton*> buttons;
    int x = 10;
    for (const Tab& tab : tabs)
    {
        auto* button = new QPushButton(tab.text, screen);
        button->setObjectName(QStringLiteral("tab_first"));
        button->setGeometry(x, 5, tab.width, 28);
        button->setStyleSheet(tab.active ? styles.active : styles.normal);
        button->setEnabled(!tab.disabled);
        button->setFocusPolicy(Qt::NoFocus);
        buttons.append(button);
        // Tabs 100 and 120 wide start at x 10 and 115, and a third would start at 240.
        x += tab.width + 5;
    }
    return buttons;
}
} // namespace GameDayTabBar
