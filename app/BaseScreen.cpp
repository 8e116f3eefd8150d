#include "app/BaseScreen.h"

#include "app/FolderSetup.h"
#include "app/UpperArea.h"
#include "core/database/CSavedGameList.h"
#include "core/database/CSettings.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/PlatformFolders.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "ui/dialogs/CloseGameDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/newgame/StartScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <cstdlib>
#include <ctime>

BaseScreen::BaseScreen(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("StartScreen"));
    Init();
}

void BaseScreen::Init()
{
    m_pUpperArea = nullptr;
    m_pGameScreen = nullptr;
    m_pCurrentScreen = nullptr;
    m_pProgressDialog = nullptr;
    m_pCurrentDialog = nullptr;

    // Only the order of the hints comes from the runtime library's generator.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    LogLine(QStringLiteral("Startup - Start game-start process!"));
    g_FolderList = {QDir(QCoreApplication::applicationDirPath()).absolutePath()};
    LoadHints();

    setGeometry(0, 0, g_usWindowWidth, g_usWindowHeight);
    g_iScreenLeft = g_iScreenTop = g_iScreenWidth = g_iScreenHeight = 0;
    SetUpperAreaVisible(false);
    m_pBackground = new QLabel(this);
    m_pBackground->setObjectName(QStringLiteral("background"));
    m_pBackground->setGeometry(0, 0, g_usWindowWidth, g_usWindowHeight);

    SetUpFolders();

    g_pSavedGames = new CSavedGameList();
    g_pSavedGames->Read(g_FolderList.at(DMPT_SAVES));
    g_pSavedGames->Scan(g_FolderList.at(DMPT_SAVES));

    LoadDefaultPictures();
    if (g_pSettings)
        g_pSettings->ReadButtonStyles(FolderSetup::FindSkinFolder(QCoreApplication::applicationDirPath()));

    m_pUpperArea = new UpperArea(this);
    m_pUpperArea->setAttribute(Qt::WA_DeleteOnClose);
    m_pUpperArea->hide();
    connect(m_pUpperArea, &UpperArea::openMessageDialog, this, &BaseScreen::openMessageDialog);
    connect(m_pUpperArea, &UpperArea::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(m_pUpperArea, &UpperArea::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(m_pUpperArea, &UpperArea::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(m_pUpperArea, &UpperArea::openLabelLink, this, &BaseScreen::openLabelLink);
    connect(this, &BaseScreen::ReloadUpperArea, m_pUpperArea, &UpperArea::UpdateUpperArea);
    connect(this, &BaseScreen::updateUpperAreaButtons, m_pUpperArea, &UpperArea::UpdateUpperArea);

    LogLine(QStringLiteral("Startup - Start finished, load Startscreen!"));
    openStartScreen();
}

void BaseScreen::SetUpFolders()
{
    FolderSetup::Input input;
    input.programFolder = QCoreApplication::applicationDirPath();
    input.workingFolder = QDir::currentPath();
    input.configFolder = PlatformFolders::ConfigFolder();
    input.documentsFolder = PlatformFolders::DocumentsFolder();
    if (g_pSettings)
        input.markerTime = g_pSettings->m_dtInstallTime;
    const FolderSetup::Plan plan = FolderSetup::Make(input);
    g_FolderList = plan.entries;
    g_strStartupLog += plan.startupText;

    if (g_bDebugMode)
    {
        const QString debugFolder = g_FolderList.at(DMPT_CUST) + QStringLiteral("/debug");
        if (QFileInfo(debugFolder).isDir())
            OpenTraceLogFile(debugFolder + QStringLiteral("/debug.txt"));
    }

    if (plan.firstStart)
    {
        LogLine(QStringLiteral("Startup - First start!"));
        if (!plan.dataFound && g_pHelper)
        {
            for (const auto& key : FolderSetup::StoredFolderKeys(plan))
                g_pHelper->WriteSettingsValue(key.first, key.second);
        }
        // The kept marker time stops the same marker from installing again.
        if (g_pSettings)
        {
            g_pSettings->m_dtInstallTime = plan.markerTime;
            SaveGameFile(g_FolderList.at(DMPT_CONFIG) + QStringLiteral("/settings.dat"),
                         [](QDataStream& out) { return g_pSettings->Save(out); });
        }
        FolderSetup::Progress progress;
        progress.open = [this](int max)
        {
            openProgressDialog(max);
            QCoreApplication::processEvents();
        };
        progress.update = [this](int step, const QString& text)
        {
            updateProgressDialog(step, text);
            QCoreApplication::processEvents();
        };
        progress.close = [this] { closeProgressDialog(); };
        progress.message = [this](const QString& title, const QString& text)
        { openMessageDialog(title, text, QStringLiteral("OK"), QString(), QString()); };
        FolderSetup::Install(plan, progress, &g_strStartupLog);
    }
    DebugLogLine(g_strStartupLog);
}

void BaseScreen::LoadDefaultPictures()
{
    if (!g_pHelper)
        return;
    const QString graphics =
        g_FolderList.at(DMPT_USER) + QStringLiteral("/quickstart_games/Majors.quick/graphics/");
    const QDir players(graphics + QStringLiteral("player_pics"));
    const QDir staff(graphics + QStringLiteral("personnel_pics"));
    g_pHelper->LoadDefaultPictures(players.exists() ? &players : nullptr, staff.exists() ? &staff : nullptr);
}

void BaseScreen::SetUpperAreaVisible(bool visible)
{
    if (m_pUpperArea && visible != m_pUpperArea->isVisible())
        m_pUpperArea->setVisible(visible);
    g_iScreenTop = m_pUpperArea && m_pUpperArea->isVisible() ? m_pUpperArea->height() : 0;
    g_iScreenHeight = g_usWindowHeight - g_iScreenTop;
    g_iScreenWidth = g_usWindowWidth;
}

void BaseScreen::UpdateScreenArea()
{
    g_iScreenTop = m_pUpperArea && m_pUpperArea->isVisible() ? m_pUpperArea->height() : 0;
    g_iScreenLeft = 0;
    g_iScreenWidth = g_usWindowWidth;
    g_iScreenHeight = g_usWindowHeight - g_usUpperAreaHeight;
}

void BaseScreen::openStartScreen()
{
    if (m_pCurrentScreen)
        m_pCurrentScreen->close();
    auto* screen = new StartScreen(this);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    connect(screen, &StartScreen::CloseGame, this, &BaseScreen::openCloseGameDialog);
    connect(screen, &StartScreen::openMessageDialog, this, &BaseScreen::openMessageDialog);
    connect(screen, &StartScreen::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(screen, &StartScreen::CloseProgressBar, this, &BaseScreen::closeProgressDialog);
    connect(screen, &StartScreen::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
    connect(screen, &StartScreen::closeDialog, this, &BaseScreen::closeDialog);
    connect(this, &BaseScreen::ReloadStartScreen, screen, &StartScreen::UpdateScreen);
    m_pCurrentScreen = screen;
    screen->show();
}

void BaseScreen::ShowDialog(QWidget* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_pCurrentDialog = dialog;
    dialog->show();
    dialog->raise();
}

void BaseScreen::openMessageDialog(QString title, QString display_text, QString ok_button,
                                   QString cancel_button, QString help_button)
{
    auto* dialog =
        new MessageDialog(this, 500, 160, title, display_text, ok_button, cancel_button, help_button);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    ShowDialog(dialog);
}

void BaseScreen::openCloseGameDialog()
{
    // A game played live is never interrupted by the quit question.
    if (m_pGameScreen)
        return;
    auto* dialog = new CloseGameDialog(this, 500, 200, tr("Quit Program"),
                                       tr("Are you sure you want to quit the program?"), tr("Yes"), tr("No"));
    connect(dialog, &CloseGameDialog::OpenProgressBar, this, &BaseScreen::openProgressDialog);
    connect(dialog, &BaseDialog::closeDialog, this, &BaseScreen::closeDialog);
    ShowDialog(dialog);
}

void BaseScreen::openProgressDialog(int max)
{
    NextHint();
    // One progress dialog at a time: a second request replaces the first.
    if (m_pProgressDialog)
        m_pProgressDialog->close();
    m_pProgressDialog = new ProgressDialog(this, max, 580, 260);
    m_pProgressDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_pProgressDialog->show();
    m_pProgressDialog->raise();
}

void BaseScreen::updateProgressDialog(int step, QString desc)
{
    NextHint();
    if (m_pProgressDialog)
        m_pProgressDialog->Update(step, desc);
}

void BaseScreen::closeProgressDialog()
{
    if (m_pProgressDialog)
        m_pProgressDialog->close();
    m_pProgressDialog = nullptr;
}

void BaseScreen::closeDialog()
{
    if (m_pCurrentDialog)
        m_pCurrentDialog->close();
    m_pCurrentDialog = nullptr;
}

void BaseScreen::UpdateUpperArea()
{
    if (m_pUpperArea)
        m_pUpperArea->UpdateUpperArea();
}

void BaseScreen::openLabelLink(QString link)
{
    LogLine(QStringLiteral("openLabelLink: %1 -> no screen").arg(link));
}
