/*
 * Builds a fixed 600 x 400 pop-up whose id alone decides its contents: the sign of the id picks
 * caption, picture and check box, and HelpText turns it into rich text. The check box writes its
 * state straight to the global settings through one of two slots, and both leave the pop-up open.
 * Placement depends on the global window size, not on the parent's, and is worked out once in the
 * constructor.
 */
#include "ui/dialogs/HelpDialog.h"

#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/TextEdit.h"
#include "ui/widgets/StyledBackground.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace HelpDialogLocal
{
// The text goes in unescaped, so a "<" or "&" in a translation is read as HTML.
QString Bold(const QString& text)
{
    return QStringLiteral("<b>") + text + QStringLiteral("</b>");
}
} // namespace HelpDialogLocal

using namespace HelpDialogLocal;

HelpDialog::HelpDialog(QWidget* parent, int id) : QWidget(parent), m_iId(id)
{
    setObjectName(QStringLiteral("Popup"));
    setAutoFillBackground(true);
    setGeometry(QRect(Place(g_usWindowWidth, g_usWindowHeight), QSize(600, 400)));
    // Every negative id gets the assistant's look, but HelpText has a greeting for -1 only; -2
    // would show the assistant with an empty text.
    const bool assistant = id < 0;

    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("popupSmall2"));
    background->setGeometry(0, 0, 600, 400);
    auto* header = new QLabel(assistant ? tr("Assistant GM") : tr("Page Help"), this);
    header->setObjectName(QStringLiteral("header"));
    header->setGeometry(10, 7, 120, 33);

    auto* picture = new QLabel(this);
    picture->setAlignment(Qt::AlignCenter);
    picture->setScaledContents(true);
    picture->setGeometry(455, 20, 139, 182);
    picture->setPixmap(QPixmap(assistant ? QStringLiteral("./data/skins/default/assistantGmPic.png")
                                         : QStringLiteral("./data/skins/default/pageHelpPic.png")));

    auto* text = new TextEdit(this);
    text->setObjectName(QStringLiteral("news"));
    text->setGeometry(10, 50, 400, 350);
    text->setReadOnly(true);
    text->setContextMenuPolicy(Qt::NoContextMenu);
    text->viewport()->setCursor(Qt::WhatsThisCursor);
    text->setHtml(HelpText(id));

    m_pSwitch = new QCheckBox(assistant ? tr("Show Assistant GM") : tr("Show Page Help"), this);
    m_pSwitch->setGeometry(475, 370, 130, 20);
    // The box starts ticked whatever the settings hold. This call cannot reach the slots, since
    // clicked is emitted for user clicks and not for setChecked.
    m_pSwitch->setChecked(true);
    if (assistant)
        connect(m_pSwitch, &QCheckBox::clicked, this, &HelpDialog::DisableAssistantGmSlot);
    else
        connect(m_pSwitch, &QCheckBox::clicked, this, &HelpDialog::DisablePageHelpSlot);

    // Created after the picture so that it stacks above it. The two overlap: the picture spans x
    // 455 to 594 from y 20 down, the button x 560 to 586 and y 10 to 36.
    auto* closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("close"));
    closeButton->setGeometry(560, 10, 26, 26);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// The pop-up is centred across from a width of 1024 on: 1024 gives 512 - 300 = 212. Narrower
// windows use 400 / 1.5, about 266.7, so 800 gives 133. Down the window that same offset is always
// used, which puts the pop-up above the middle: a height of 768 gives 384 - 266.7, cut to 117,
// where centring would give 184.
QPoint HelpDialog::Place(int windowWidth, int windowHeight)
{
    const int x = windowWidth >= 1024 ? windowWidth / 2 - 300 : static_cast<int>(windowWidth / 2 - 400 / 1.5);
    return {x, static_cast<int>(windowHeight / 2 - 400 / 1.5)};
}

// The texts are HTML put together from translated pieces, with the tags kept outside tr(). Ids
// without a case, such as 3, 6, 10 and 15, end in the default and give an empty string; the
// constructor still builds the whole pop-up around it.
QString HelpDialog::HelpText(int id)
{
    const QString p = QStringLiteral("<p>");
    switch (id)
    {
    case -1:
        return Bold(tr("Hello,")) + p + p +
               tr("I'm your assistant manager and I will assist you if you wish.") + p +
               QStringLiteral("<i>") +
               tr("If you do not seek assistance please disable the assistant manager at the bottom of this "
                  "popup!") +
               QStringLiteral("</i><br>");
    case 0:
        return Bold(tr("Office Screen")) + p +
               tr("This is the main screen, which gives you access to all areas of the game. At the top of "
                  "the "
                  "screen you will find a calendar showing the actual day, the past day and the next few "
                  "days "
                  "(depending on your screen resolution).") +
               p +
               tr("On the right side of the screen you will find a sidebar (again depending on your screen "
                  "resolution) which contains several widgets. These widgets are free selectable and can be "
                  "changed on the preferences screen.") +
               p + tr("The main area of the screen shows your office.....");
    case 1:
        return Bold(tr("Roster Screen")) + p +
               tr("Every player of your organisation, with his position, age, ratings and contract. Click a "
                  "column's header to sort, a name to open the player's page.");
    case 2:
        return Bold(tr("Tactic Screen")) + p +
               tr("How your lines play: their style, their forecheck and how hard they go after the puck.");
    case 4:
        return Bold(tr("Finance Screen")) + p +
               tr("Your club's income and expenses of the season so far, the payroll and the budgets that "
                  "the "
                  "owners gave you.");
    case 5:
        return Bold(tr("Lineup Screen")) + p +
               tr("Drag players onto the lines to set who plays. A line with an empty place or an injured "
                  "player is marked.");
    case 7:
        return Bold(tr("Standings Screen")) + p +
               tr("The table of the league and its groups: games played, points and goals.");
    case 8:
        return Bold(tr("Schedule Screen")) + p +
               tr("Every game of the season with its date and result. Click a result to read its box score.");
    case 9:
        return Bold(tr("News Screen")) + p +
               tr("The messages that reach you: offers, injuries, trades and the news of the league.");
    case 11:
        return Bold(tr("Player Info")) + p +
               tr("The player's profile: his ratings as your scouts see them, his contract and his health.");
    case 12:
        return Bold(tr("Player Seasonstats")) + p + tr("What the player did in each game of this season.");
    case 13:
        return Bold(tr("Player Careerstats")) + p +
               tr("The player's seasons, club by club and league by league.");
    case 14:
        return Bold(tr("Player Scouting")) + p +
               tr("The reports your scouts wrote on the player. The more reports, the surer their "
                  "judgement.");
    case 16:
        return Bold(tr("Player Contract")) + p +
               tr("The player's contract, what it costs each season and when it ends.");
    default:
        return QString();
    }
}

void HelpDialog::DisablePageHelpSlot()
{
    // Qt toggles the box before it emits clicked, so isChecked() is already the new state: a
    // second click switches the help on again.
    if (g_pSettings)
        g_pSettings->SetAllPageHelp(m_pSwitch->isChecked());
}

void HelpDialog::DisableAssistantGmSlot()
{
    // Without settings the click changes the box and nothing else.
    if (g_pSettings)
        g_pSettings->m_bAssistantGm = m_pSwitch->isChecked();
}

// A QWidget subclass does not draw a style sheet's background by itself, so it is painted here.
void HelpDialog::paintEvent(QPaintEvent*)
{
    PaintStyledBackground(this);
}
