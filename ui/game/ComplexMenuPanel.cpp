/*
 * Builds the pop-up menus' panels out of labels and buttons and answers the questions about
 * leagues and trading that decide what the menus show. Each widget is made as a child of the
 * panel, which therefore deletes it, and carries the object name the skin styles it by. A Column
 * keeps a running y that Header and Entry place their row at and then move down, so the order of
 * the calls is the order on the screen.
 */
#include "ui/game/ComplexMenuPanel.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/sim/CSim.h"
#include "ui/screens/ShellState.h"

#include <QLabel>
#include <QWidget>

namespace ComplexMenuPanel
{
QString MenuText(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

bool TradingOpen(const CRules* rules)
{
    if (!rules || !rules->m_bTrading)
        return false;
    // Without a simulation today is an invalid date, which sorts before any valid one, so a valid
    // deadline then counts as still ahead.
    const QDate today = g_pSim ? g_pSim->World().GetDate() : QDate();
    return !rules->HasTradingDeadline() || rules->GetTradingDeadlineDate() >= today;
}

CLeague* MenuLeague(int league)
{
    // A league named by its id is returned even when it is not active; activity is asked only of
    // the candidates in the loop below.
    if (CLeague* given = league >= 0 && league < 9999 ? DATABASE::GetLeague(league) : nullptr)
        return given;
    for (CLeague* candidate : g_Leagues)
        if (candidate && candidate->IsActive())
            return candidate;
    return nullptr;
}

void SetUpPanel(QWidget* panel, int xOffset, int width, int height)
{
    panel->setObjectName(QStringLiteral("menu_popup_bg"));
    // The skin gives the panel its background.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setAutoFillBackground(true);
    // The offset reaches to the panel's left edge: 703 with a width of 460 ends the panel 243
    // pixels short of the window's right edge.
    panel->setGeometry(g_usWindowWidth - xOffset, kTop, width, height);
}

QLabel* AddTitle(QWidget* panel, const QString& text, int width)
{
    auto* title = new QLabel(text, panel);
    title->setObjectName(QStringLiteral("complex_menu_title"));
    title->setGeometry(20, 10, width, 25);
    return title;
}

QLabel* AddRule(QWidget* panel, int x, int y, int width, int height)
{
    auto* rule = new QLabel(panel);
    rule->setObjectName(QStringLiteral("line"));
    rule->setGeometry(x, y, width, height);
    return rule;
}

QLabel* Column::Header(const char* icon, const QString& text)
{
    // Cleared first, so that a header without an icon does not leave LastIcon pointing at the icon
    // of an earlier section.
    m_pLastIcon = nullptr;
    if (icon)
    {
        auto* picture = new QLabel(m_pPanel);
        picture->setObjectName(QLatin1String(icon));
        picture->setGeometry(m_iX, m_iY, kRow, kRow);
        m_pLastIcon = picture;
    }
    auto* header = new QLabel(text, m_pPanel);
    header->setObjectName(QStringLiteral("complex_menu_header"));
    // The text starts 25 pixels in with or without an icon, which keeps the headers of a column
    // aligned.
    header->setGeometry(m_iX + 25, m_iY, m_iWidth - 25, kRow);
    m_iY += kRow;
    return header;
}

QPushButton* Column::Entry(const QString& text, bool shown, bool keepRow)
{
    auto* button = new QPushButton(text, m_pPanel);
    button->setObjectName(QStringLiteral("complex_menu_button"));
    button->setGeometry(m_iX, m_iY, m_iWidth, kRow);
    if (!shown)
        button->hide();
    // After a hidden entry without keepRow the next one gets the same place, so showing the hidden
    // button later would make the two overlap.
    if (shown || keepRow)
        m_iY += kRow;
    return button;
}
} // namespace ComplexMenuPanel
