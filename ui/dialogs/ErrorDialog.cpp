#include "ui/dialogs/ErrorDialog.h"

#include "ui/widgets/StyledBackground.h"

#include <QLabel>

ErrorDialog::ErrorDialog(QWidget* parent) : QWidget(parent)
{
    auto* panel = new QLabel(this);
    panel->setObjectName(QStringLiteral("boxPlain"));
    panel->setGeometry(30, 105, 540, 75);
    auto* header = new QLabel(tr("Error"), this);
    header->setObjectName(QStringLiteral("header"));
    header->setGeometry(60, 17, 130, 33);
    auto* line = new QLabel(this);
    line->setObjectName(QStringLiteral("standartBlue"));
    line->setAlignment(Qt::AlignCenter);
    line->setGeometry(60, 118, 480, 20);
}

void ErrorDialog::paintEvent(QPaintEvent*)
{
    PaintStyledBackground(this);
}
