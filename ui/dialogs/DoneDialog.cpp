/*
 * Builds a fixed 600 x 300 box whose wording is picked by a number, and asks the screen beneath to
 * refresh when OK is pressed. The constructor does the whole layout, taking the position from
 * Place and the wording from Lines. Both are static and need no dialog, so the error box can use
 * Place too.
 */
#include "ui/dialogs/DoneDialog.h"

#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/StyledBackground.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

DoneDialog::DoneDialog(QWidget* parent, int type) : QWidget(parent)
{
    setObjectName(QStringLiteral("Popup"));
    setGeometry(QRect(Place(g_usWindowWidth, g_usWindowHeight), QSize(600, 300)));

    auto* panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("boxPlain"));
    panel->setGeometry(30, 105, 540, 75);
    auto* icon = new QLabel(this);
    icon->setScaledContents(true);
    icon->setGeometry(16, 18, 35, 30);
    // Without a helper there is no skin path to load from; the icon label then stays blank and the
    // box still opens.
    if (g_pHelper)
        icon->setPixmap(QPixmap(g_pHelper->GetSkinPath() + QStringLiteral("icon_confirm.png")));
    auto* header = new QLabel(tr("Confirmation!"), this);
    header->setObjectName(QStringLiteral("header"));
    header->setGeometry(60, 17, 130, 33);

    // The at(0) and at(1) below need two entries, so each case of Lines must return a pair, even
    // when there is no second line to show.
    const QStringList lines = Lines(type);
    auto* first = new QLabel(lines.at(0), this);
    first->setObjectName(QStringLiteral("standartBlue"));
    first->setAlignment(Qt::AlignCenter);
    first->setGeometry(60, 118, 480, 20);
    auto* second = new QLabel(lines.at(1), this);
    second->setAlignment(Qt::AlignCenter);
    second->setGeometry(60, 142, 480, 20);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(480, 255, 90, 20);
    connect(ok, &QPushButton::clicked, this, &DoneDialog::closeSlot);
}

QPoint DoneDialog::Place(int windowWidth, int windowHeight)
{
    // From 1024 on the box is centred: 1280 gives 640 - 300 = 340. A narrower window subtracts 300
    // / 1.5 = 200, so 800 gives 200. The top uses that 200 at any size: a height of 720 gives 160.
    const int x = windowWidth >= 1024 ? windowWidth / 2 - 300 : static_cast<int>(windowWidth / 2 - 300 / 1.5);
    return {x, static_cast<int>(windowHeight / 2 - 300 / 1.5)};
}

QStringList DoneDialog::Lines(int type)
{
    const QString assignment =
        tr("Acquired players are on the designated for assignmet list (Roster Screen).");
    switch (type)
    {
    case 0:
        return {tr("Contract accepted!"), assignment};
    case 1:
        return {tr("Contract renewed!"), QString()};
    case 2:
        return {tr("Contract offer canceled!"), QString()};
    case 3:
        return {tr("Offersheet matched!"), tr("The player stays at your team.")};
    case 4:
        return {tr("Offersheet accepted!"), tr("The player will leave your team.")};
    case 5:
        return {tr("Trade accepted!"), assignment};
    case 6:
        return {tr("Trade canceled!"), QString()};
    case 7:
        return {tr("Report in process!"), QString()};
    case 8:
        return {tr("Not enough money!"), tr("You have exceeded your scouting budget.")};
    case 9:
        return {tr("Player claimed!"), tr("You will receive a pm with the result.")};
    default:
        return {tr("Done!"), QString()};
    }
}

void DoneDialog::closeSlot()
{
    // What was confirmed changed the records the screen beneath shows.
    emit updateMainScreen();
    close();
}

void DoneDialog::paintEvent(QPaintEvent*)
{
    // A QWidget subclass does not draw its style sheet background by itself.
    PaintStyledBackground(this);
}
