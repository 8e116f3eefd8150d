/*
 * Shows one error text in a box that stands where the confirmation would, and closes at a mouse
 * press.
 */
#include "ui/dialogs/ErrorDialog.h"

#include "core/database/GlobalState.h"
#include "ui/dialogs/DoneDialog.h"

#include "ui/screens/ShellState.h"
#include "ui/widgets/StyledBackground.h"

#include <QLabel>

ErrorDialog::ErrorDialog(QWidget* parent, const QString& text) : QWidget(parent)
{
    auto* panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("boxPlain"));
    panel->setGeometry(30, 105, 540, 75);
    auto* header = new QLabel(tr("Error"), this);
    header->setObjectName(QStringLiteral("header"));
    header->setGeometry(60, 17, 130, 33);
    m_pLine = new QLabel(text, this);
    m_pLine->setObjectName(QStringLiteral("standartBlue"));
    m_pLine->setAlignment(Qt::AlignCenter);
    m_pLine->setWordWrap(true);
    // Ends at y 168, inside the panel behind it, which reaches down to 180.
    m_pLine->setGeometry(60, 118, 480, 50);
    setObjectName(QStringLiteral("Popup"));
    setGeometry(QRect(DoneDialog::Place(g_usWindowWidth, g_usWindowHeight), QSize(600, 300)));
}

QString ErrorDialog::Text() const
{
    return m_pLine->text();
}

void ErrorDialog::mousePressEvent(QMouseEvent*)
{
    // Labels with plain text leave a press unhandled, so Qt passes it to this parent and a click
    // on the message closes the box too.
    close();
}

void ErrorDialog::paintEvent(QPaintEvent*)
{
    PaintStyledBackground(this);
}
