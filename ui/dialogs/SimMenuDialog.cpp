/*
 * Lays a widget over the whole window and puts a panel with one button per entry of kEntries on
 * it. A button closes the menu and sends its run code with progressWorld; a left press that
 * reaches the layer itself only closes the menu.
 */
#include "ui/dialogs/SimMenuDialog.h"

#include "core/database/GlobalState.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

// The macro only marks the labels for translation; tr in the constructor looks them up.
const SimMenuDialog::Entry SimMenuDialog::kEntries[5] = {
    {QT_TR_NOOP("Finish Today"), -1}, {QT_TR_NOOP("Next Game"), -6}, {QT_TR_NOOP("Next Week"), -2},
    {QT_TR_NOOP("Next Month"), -3},   {QT_TR_NOOP("Next Year"), -4},
};

SimMenuDialog::SimMenuDialog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ComplexMenu"));
    setGeometry(0, 0, g_usWindowWidth, g_usWindowHeight);
    constexpr int kWidth = 200;
    constexpr int kRow = 34;
    const int count = static_cast<int>(std::size(kEntries));
    // Below the play button at the right end of the top bar's menu strip.
    auto* panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("PopupBg"));
    // Five rows give a height of 5 * 34 + 10 = 180; the last button spans 141 to 171.
    panel->setGeometry(g_usWindowWidth - kWidth - 5, 75, kWidth, count * kRow + 10);
    for (int i = 0; i < count; ++i)
    {
        auto* button = new QPushButton(tr(kEntries[i].label), panel);
        button->setObjectName(QStringLiteral("complex_menu_button"));
        button->setGeometry(5, 5 + i * kRow, kWidth - 10, kRow - 4);
        const int code = kEntries[i].code;
        connect(button, &QPushButton::clicked, this,
                [this, code]
                {
                    emit closeDialog();
                    emit progressWorld(code);
                });
        m_lButtons.append(button);
    }
}

void SimMenuDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        emit ReloadUpperArea();
        emit closeDialog();
    }
}
