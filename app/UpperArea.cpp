#include "app/UpperArea.h"

#include "core/database/GlobalState.h"

#include <QLabel>

UpperArea::UpperArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("upper_area"));
    setGeometry(0, 0, g_usWindowWidth, kHeight);
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("upper_area_bg"));
    background->setGeometry(0, 0, g_usWindowWidth, kHeight);
}

void UpperArea::UpdateUpperArea()
{
    update();
}
