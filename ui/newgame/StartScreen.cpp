#include "ui/newgame/StartScreen.h"

#include "core/database/GlobalState.h"
#include "core/database/ShellServices.h"

#include <QLabel>
#include <QPushButton>

StartScreen::StartScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("start_screen"));
    setGeometry(g_iScreenLeft, g_iScreenTop, g_iScreenWidth, g_iScreenHeight);
    const int w = g_iScreenWidth;
    const int h = g_iScreenHeight;

    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("start_screen_bg"));
    background->setGeometry(0, 0, w, h);

    auto* title = new QLabel(QStringLiteral("RIMEHOLT 2014"), this);
    title->setObjectName(QStringLiteral("start_title"));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, h / 2 - 150, w, 110);

    auto* subtitle = new QLabel(tr("Ice Hockey Management"), this);
    subtitle->setObjectName(QStringLiteral("start_subtitle"));
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setGeometry(0, h / 2 - 40, w, 30);

    auto* quit = new QPushButton(tr("QUIT"), this);
    quit->setObjectName(QStringLiteral("start_button"));
    quit->setGeometry((w - 240) / 2, h / 2 + 40, 240, 44);
    connect(quit, &QPushButton::clicked, this, &StartScreen::CloseGame);

    m_pVersion = new QLabel(this);
    m_pVersion->setObjectName(QStringLiteral("start_version"));
    m_pVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pVersion->setGeometry(w - 320, h - 36, 300, 24);
    UpdateScreen();
}

void StartScreen::UpdateScreen()
{
    m_pVersion->setText(tr("Version %1").arg(GetVersionText()));
}
