/*
 * Runs the new-game name check on typed text and mirrors the outcome in a red label, hidden while
 * the name is accepted.
 */
#include "ui/dialogs/GameNameLine.h"

#include "core/sim/NewGameFolder.h"

#include <QLabel>

GameNameLine::GameNameLine(QWidget* box, const QRect& geometry)
{
    m_pLabel = new QLabel(box);
    m_pLabel->setObjectName(QLatin1String(kObjectName));
    // Left on automatic, the label could render markup in the message.
    m_pLabel->setTextFormat(Qt::PlainText);
    m_pLabel->setWordWrap(true);
    m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pLabel->setGeometry(geometry);
    m_pLabel->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    m_pLabel->hide();
}

bool GameNameLine::Accepts(const QString& typed)
{
    NewGameFolder check;
    const bool accepted = check.Check(typed);
    m_pLabel->setText(accepted ? QString() : check.Error());
    m_pLabel->setVisible(!accepted);
    return accepted;
}
