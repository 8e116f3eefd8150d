/*
 * Builds the frame of a front-office page from child widgets at fixed positions, then lays a
 * club's colours over it. The colouring finds the bars by object name, so it has an effect only
 * once they exist on the screen. Band tint and figures line both start from BandColour, which
 * keeps the text matched to the ground it stands on.
 */
#include "ui/screens/office/OfficeScreenFrame.h"

#include "core/database/CSettings.h"
#include "core/helper/CHelper.h"
#include "core/team/CTeam.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/widgets/ReadableColour.h"

#include <QGraphicsColorizeEffect>
#include <QPushButton>

namespace OfficeScreenFrame
{
void BuildFrame(QWidget* screen, const QString& tab, int tabWidth)
{
    LeagueScreenFrame::SetUpScreen(screen, false);
    MakeLabel(screen, QStringLiteral("background_top"), QRect(0, 0, LeagueScreenFrame::ScreenWidth(), 28));
    auto* button = new QPushButton(tab, screen);
    button->setObjectName(QStringLiteral("tab_first_selected"));
    button->setGeometry(0, 0, tabWidth, 28);
    button->setEnabled(false);
    LeagueScreenFrame::BuildSubBar(screen);
    LeagueScreenFrame::BuildBottomBar(screen);
}

QPushButton* BuildAction(QWidget* screen, const QString& text, int rightEdge, int width)
{
    auto* button = new QPushButton(text, screen);
    button->setObjectName(QStringLiteral("action"));
    // Placed from its right edge: rightEdge 300 and width 100 give x 200. The button sits flush
    // with the bottom of the screen.
    button->setGeometry(rightEdge - width, LeagueScreenFrame::ScreenHeight() - 25, width, 25);
    return button;
}

QLabel* MakeLabel(QWidget* screen, const QString& name, const QRect& rect)
{
    auto* label = new QLabel(screen);
    label->setObjectName(name);
    label->setGeometry(rect);
    return label;
}

void ApplyTeamColours(QWidget* screen, const CTeam* team)
{
    if (!team || !g_pSettings || !g_pSettings->m_bTeamColors)
        return;
    for (const char* name : {"background_sub", "bottom_bar_bg"})
    {
        // A bar the screen does not have is skipped, and the other is still tinted.
        if (auto* bar = screen->findChild<QLabel*>(QLatin1String(name)))
        {
            // An effect can serve one widget only, hence a new one per bar. setGraphicsEffect
            // takes ownership and deletes the bar's former effect, so repeated calls do not pile
            // up.
            auto* effect = new QGraphicsColorizeEffect(bar);
            effect->setColor(BandColour(team));
            bar->setGraphicsEffect(effect);
        }
    }
}

QColor BandColour(const CTeam* team)
{
    // The tint lightens the band's own picture a little beyond the colour
    // given, hence more than the least contrast a text needs.
    constexpr double kTintMargin = 6.0;
    // The team must not be null here; both callers in this namespace check it first.
    return ReadableColour::GroundFor(team->GetSecondaryColor(), Qt::white, kTintMargin);
}

void ColourBandLabel(QLabel* label, const CTeam* team)
{
    if (!label || !team || !g_pSettings || !g_pSettings->m_bTeamColors)
        return;
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; font-family: Ubuntu; font-size: 13px; }")
                             .arg(ReadableColour::On(team->GetTextColor(), BandColour(team)).name()));
}

void ShowSignedMoney(QLabel* label, int amount, bool greenAtZero)
{
    if (!label)
        return;
    label->setText(Money(amount));
    // A figure that falls to 0 loses the colour of its last sign.
    if (amount > 0 || (amount == 0 && greenAtZero))
        label->setStyleSheet(QStringLiteral("QLabel { color : #6fdc6f; }"));
    else if (amount < 0)
        label->setStyleSheet(QStringLiteral("QLabel { color : #ff7a7a; }"));
    else
        label->setStyleSheet(QString());
}

QString Money(int amount)
{
    // Without the helper the bare digits are shown, 1500 as "1500".
    return g_pHelper ? g_pHelper->GetMoneyText(amount) : QString::number(amount);
}
} // namespace OfficeScreenFrame
