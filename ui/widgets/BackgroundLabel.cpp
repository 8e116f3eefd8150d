/*
 * Puts a box's title in a child label and refits it on each resize: 200 pixels wide in a 200 pixel
 * box, 350 at most.
 */
#include "ui/widgets/BackgroundLabel.h"

#include <QResizeEvent>
#include <algorithm>

BackgroundLabel::BackgroundLabel(QWidget* parent, const QString& title) : QLabel(parent)
{
    m_pHeader = new QLabel(this);
    m_pHeader->setObjectName(QStringLiteral("BoxHeaderLabel"));
    m_pHeader->setGeometry(0, 5, 350, 20);
    m_pHeader->setText(title);
}

void BackgroundLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    m_pHeader->setGeometry(0, 5, std::min(350, event->size().width()), 20);
}
