#include "ui/widgets/BackgroundLabel.h"

BackgroundLabel::BackgroundLabel(QWidget* parent, const QString& title) : QLabel(parent)
{
    auto* header = new QLabel(this);
    header->setObjectName(QStringLiteral("BoxHeaderLabel"));
    header->setGeometry(0, 5, 350, 20);
    header->setText(title);
}
