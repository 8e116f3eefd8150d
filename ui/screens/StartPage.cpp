/*
 * Centres a bold 36-point title and a smaller subtitle in the window by placing equal stretches
 * above and below them. The labels are children of the page, so Qt deletes them along with it.
 */
#include "ui/screens/StartPage.h"

#include <QLabel>
#include <QVBoxLayout>

StartPage::StartPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StartScreen"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Rimeholt 2014"), this);
    title->setObjectName(QStringLiteral("StartTitle"));
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPointSize(36);
    font.setBold(true);
    title->setFont(font);
    auto* subtitle = new QLabel(tr("Ice hockey management"), this);
    subtitle->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addStretch();
}
