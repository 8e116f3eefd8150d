/*
 * Lays out the main menu and turns its buttons into signals, with web pages and quick-start games
 * handled here. The constructor places the fixed parts, has BuildBox() make the central box, and
 * calls UpdateScreen(), which on later calls replaces the box and moves the link row under it.
 * Starts and loads pass through LeaveOpenGameThen(), so their signals go out only once an open
 * game may be left. Object names connect the pieces: the skin draws by them and findChild() finds
 * widgets by them. The box height depends on whether a database is installed, and positions that
 * hang on it are recomputed with each rebuild.
 */
#include "ui/newgame/StartScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/ShellServices.h"
#include "core/database/SystemBrowser.h"
#include "core/sim/HistoricalGame.h"
#include "core/sim/QuickstartGame.h"
#include "ui/dialogs/LeaveGameDialog.h"
#include "ui/newgame/StartGameDialog.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/StartScreenSmallButton.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace StartScreenLocal
{
// The four pairs of the link row: the small button with its text and the
// skin's icon place over its left end.
struct StartLinkPair
{
    // button and icon are object names, used by the constructor to create the widgets and by
    // UpdateScreen() to find them again. text is the untranslated key, passed to tr() whenever the
    // caption is set.
    const char* button;
    const char* icon;
    const char* text;
};
// QT_TRANSLATE_NOOP only marks the strings for extraction and leaves them in English, so a
// language change can look them up again. The loops that place the row count to 4 and must follow
// the size of this table.
const StartLinkPair kStartLinks[] = {
    {"button_website", "start_screen_website_button", QT_TRANSLATE_NOOP("StartScreen", "WEBSITE")},
    {"button_forum", "start_screen_forum_button", QT_TRANSLATE_NOOP("StartScreen", "FORUMS")},
    {"button_credits", "start_screen_credits_button", QT_TRANSLATE_NOOP("StartScreen", "CREDITS")},
    {"button_manual", "start_screen_manual_button", QT_TRANSLATE_NOOP("StartScreen", "MANUAL")},
};
// The main buttons' captions as the skin writes them, for the translations.
[[maybe_unused]] const char* const kMainCaptions[] = {
    QT_TRANSLATE_NOOP("StartScreen", "CONTINUE"),         QT_TRANSLATE_NOOP("StartScreen", "LOAD GAME"),
    QT_TRANSLATE_NOOP("StartScreen", "NEW GAME"),         QT_TRANSLATE_NOOP("StartScreen", "HISTORICAL SEASON"),
    QT_TRANSLATE_NOOP("StartScreen", "CUSTOM LEAGUE"),    QT_TRANSLATE_NOOP("StartScreen", "QUICK-START SET"),
    QT_TRANSLATE_NOOP("StartScreen", "PREFERENCES"),      QT_TRANSLATE_NOOP("StartScreen", "NEW GAME FROM DATABASE"),
};
constexpr int kStartSmallWidth = 106;
constexpr int kStartSmallHeight = 31;
constexpr int kStartIconWidth = 32;

const QString kStartOwnerLine = QStringLiteral("Tallowmere Dodivozaziru");

int StartBoxX()
{
    // Whole-number division: on a screen 1280 wide, (1280 - 367) / 2 gives 456.
    return (g_iScreenWidth - StartScreen::kBoxWidth) / 2;
}

int StartBoxY(int height)
{
    // The box sits 50 pixels above the middle. On a screen 1024 high, a box of 585 starts at 169
    // and one of 635 at 144, so the taller box grows both upwards and downwards.
    return (g_iScreenHeight - height) / 2 - 50;
}

bool HasLastGameName()
{
    // The null test comes first because the settings may not exist; ContinueGameSlot() relies on
    // it before it reads the name.
    return g_pSettings && !g_pSettings->m_sLastGameName.isEmpty();
}

// The start from a database is offered when the installation holds one; its
// button lies below the preferences, and the box grows to hold it.
constexpr int kDatabaseButtonY = 558;
// The database button ends at 558 + 43 = 601, below the plain box height of 585. The extra 50
// makes the box 635 high and keeps the button inside it.
constexpr int kDatabaseRowHeight = 50;

bool DatabaseInstalled()
{
    // Nothing is remembered here: the question is put again for the box height and for the
    // button's visibility, so each rebuild goes by the current answer.
    return !StartGameDialog::FindDatabases(StartGameDialog::DatabaseRoot()).isEmpty();
}

int BoxHeightFor(int height)
{
    return DatabaseInstalled() ? height + kDatabaseRowHeight : height;
}
} // namespace StartScreenLocal

using namespace StartScreenLocal;

StartScreen::StartScreen(QWidget* parent) : QWidget(parent)
{
    LogLine(QStringLiteral("Startup - Startscreen begin!"));
    DebugLogLine(QStringLiteral("Startup - working folder %1").arg(QDir::currentPath()));
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("StartScreen"));
    setGeometry(g_iScreenLeft, g_iScreenTop, g_iScreenWidth, g_iScreenHeight);
    const int w = g_iScreenWidth;
    const int h = g_iScreenHeight;
    const int boxHeight = BoxHeightFor(kBoxHeight);
    const int x = StartBoxX();
    const int y = StartBoxY(boxHeight);

    auto* exit = new QPushButton(tr("EXIT"), this);
    exit->setObjectName(QLatin1String(kExit));
    exit->setGeometry(w - 97, 0, 97, 33);
    connect(exit, &QPushButton::clicked, this, &StartScreen::openCloseGameDialog);

    // This has to come before the MainButton() call below, which parents its button to m_pBox.
    // rebuilt is false because the screen is not shown yet, and the box will appear together with
    // it.
    BuildBox(boxHeight, false);

    auto* logo = new QLabel(this);
    logo->setObjectName(QLatin1String(kGameLogo));
    logo->setGeometry(x + 144, y + 30, 323, 157);

    auto* browse = MainButton("start_screen_online_browse", 608);
    browse->hide();
    browse->setEnabled(false);

    auto* maker = new QLabel(this);
    maker->setObjectName(QLatin1String(kMakerLogo));
    maker->setGeometry(w - 110, h - 112, 60, 62);

    for (int i = 0; i < 4; ++i)
    {
        const StartLinkPair& pair = kStartLinks[i];
        auto* button = new StartScreenSmallButton(this);
        button->setObjectName(QLatin1String(pair.button));
        button->setText(tr(pair.text));
        // The row is wider than the box: four buttons of 106 make 424 against 367. Starting 25 to
        // the left, it reaches 32 past the right edge.
        button->setGeometry(x - 25 + i * kStartSmallWidth, y + boxHeight, kStartSmallWidth,
                            kStartSmallHeight);
        auto* icon = new QPushButton(this);
        icon->setObjectName(QLatin1String(pair.icon));
        // The icon place covers the first 32 pixels of its button. Being created later, it is
        // stacked above the button, and disabled it does not react to clicks itself.
        icon->setGeometry(button->x(), button->y(), kStartIconWidth, kStartSmallHeight);
        icon->setEnabled(false);
    }
    // These lookups work only after the loop above, and the names must match kStartLinks exactly;
    // otherwise findChild() returns null and the link stays unconnected.
    connect(findChild<QPushButton*>(QStringLiteral("button_website")), &QPushButton::clicked, this,
            &StartScreen::openWebpage);
    connect(findChild<QPushButton*>(QStringLiteral("button_forum")), &QPushButton::clicked, this,
            &StartScreen::openForum);
    connect(findChild<QPushButton*>(QStringLiteral("button_credits")), &QPushButton::clicked, this,
            &StartScreen::openCreditsScreen);
    connect(findChild<QPushButton*>(QStringLiteral("button_manual")), &QPushButton::clicked, this,
            &StartScreen::openManual);

    m_pVersion = new QLabel(this);
    m_pVersion->setObjectName(QLatin1String(kVersion));
    m_pVersion->setAlignment(Qt::AlignCenter);
    m_pVersion->setGeometry(w / 2 - 300, h - 16, 600, 16);
    m_pVersion->setText(tr("Version %1, %2").arg(GetVersionText(), kStartOwnerLine));

    // m_bBuilt is still false, so this call skips the rebuild, sets the small buttons' captions
    // and raises the flag for later calls.
    UpdateScreen();
    LogLine(QStringLiteral("Startup - Start process successfull!"));
}

QPushButton* StartScreen::MainButton(const char* name, int y)
{
    // No text: the skin draws each main button by its name.
    auto* button = new QPushButton(m_pBox);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(0, y, kBoxWidth, 43);
    button->setCursor(Qt::PointingHandCursor);
    // The skin writes each main button's English caption; the player's
    // language is put over it.
    button->ensurePolished();
    // A style sheet is normally applied when a widget is first shown. ensurePolished() brings that
    // forward, so text() already holds the skin's caption. As that text is known only at run time,
    // the extraction tool cannot see it here; kMainCaptions lists the strings for it. A button
    // without a caption is left as it is.
    if (!button->text().isEmpty())
        button->setText(tr(button->text().toUtf8().constData()));
    return button;
}

void StartScreen::BuildBox(int height, bool rebuilt)
{
    // m_pBox is replaced at once, so the MainButton() calls below put their buttons into the new
    // box. The caller must have dealt with the old one.
    m_pBox = new QLabel(this);
    m_pBox->setObjectName(QLatin1String(kBox));
    m_pBox->setGeometry(StartBoxX(), StartBoxY(height), kBoxWidth, height);
    for (const int y : {172, 200})
    {
        auto* headline = new QLabel(m_pBox);
        headline->setObjectName(QStringLiteral("start_screen_headline"));
        headline->setGeometry(0, y, 348, 25);
        headline->hide();
    }

    auto* resume = MainButton(kContinue, 200);
    // The state is taken when the box is built; a change of the last game's name shows after the
    // next UpdateScreen().
    resume->setEnabled(HasLastGameName());
    connect(resume, &QPushButton::clicked, this, &StartScreen::ContinueGameSlot);
    connect(MainButton(kLoad, 250), &QPushButton::clicked, this, &StartScreen::LoadGame);
    connect(MainButton(kModern, 300), &QPushButton::clicked, this, &StartScreen::StartModernGame);
    // A rebuilt box closes an open game before these starts too: their
    // dialogs fill the world's lists from nothing.
    auto* historical = MainButton(kHistorical, 350);
    historical->setVisible(HistoricalSetAvailable());
    connect(historical, &QPushButton::clicked, this, &StartScreen::StartHistGame);
    connect(MainButton(kCustom, 400), &QPushButton::clicked, this, &StartScreen::StartFictionalGame);
    // The outer lambda runs on the click, the inner one only when LeaveOpenGameThen() lets the
    // player go on.
    connect(MainButton(kQuickstart, 450), &QPushButton::clicked, this,
            [this]
            { LeaveOpenGameThen(tr("start a new game"), [this] { emit openLoadQuickstartDialog(); }); });
    connect(MainButton(kPreferences, 508), &QPushButton::clicked, this, &StartScreen::openSettingsScreen);
    auto* database = MainButton(kDatabase, kDatabaseButtonY);
    database->setVisible(DatabaseInstalled());
    connect(database, &QPushButton::clicked, this, &StartScreen::StartNewGame);
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    // show() brings up the box with its buttons, but leaves alone those hidden explicitly, such as
    // the headlines or a start that is not available.
    if (rebuilt)
        m_pBox->show();
    // The product logo lies over the box's head.
    if (auto* logo = findChild<QLabel*>(QLatin1String(kGameLogo), Qt::FindDirectChildrenOnly))
        logo->raise();
}

void StartScreen::UpdateScreen()
{
    if (m_bBuilt)
    {
        // The old box is deleted only when control returns to the event loop, so a slot called
        // from one of its own buttons can still finish. Until then it is hidden and loses its
        // name, or a search for kBox could find it instead of the new one.
        if (m_pBox)
        {
            m_pBox->hide();
            m_pBox->setObjectName(QString());
            m_pBox->deleteLater();
        }
        const int boxHeight = BoxHeightFor(kBoxHeight);
        BuildBox(boxHeight, true);
        const int x = StartBoxX();
        // The bottom edge of the new box. The link row has to follow it, because the box height
        // changes when a database appears or goes.
        const int y = StartBoxY(boxHeight) + boxHeight;
        for (int i = 0; i < 4; ++i)
        {
            const int left = x - 25 + i * kStartSmallWidth;
            if (auto* button = findChild<QPushButton*>(QLatin1String(kStartLinks[i].button)))
                button->move(left, y);
            if (auto* icon = findChild<QPushButton*>(QLatin1String(kStartLinks[i].icon)))
            {
                icon->move(left, y);
                // Raising the icon keeps it above its button, as in the order of creation.
                icon->raise();
            }
        }
    }
    for (const StartLinkPair& pair : kStartLinks)
        if (auto* button = findChild<QPushButton*>(QLatin1String(pair.button)))
            button->setText(tr(pair.text));
    m_bBuilt = true;
}

void StartScreen::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    // A QWidget subclass does not draw a style sheet background by itself. Handing the style a
    // PE_Widget primitive with this widget's state makes the skin's background appear.
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void StartScreen::LeaveOpenGameThen(const QString& leaving, std::function<void()> then)
{
    // The question is placed over the parent window when there is one, otherwise over this screen.
    QWidget* host = parentWidget() ? parentWidget() : this;
    // A null result means there is no question dialog whose signals need passing on. The
    // continuations given to this method capture the screen, so it must still exist when the
    // player answers.
    if (LeaveGameDialog* question = LeaveGameDialog::AskThen(host, leaving, std::move(then)))
    {
        connect(question, &LeaveGameDialog::OpenProgressBar, this, &StartScreen::openProgressDialog);
        connect(question, &LeaveGameDialog::CloseProgressBar, this, &StartScreen::closeProgressDialog);
        connect(question, &LeaveGameDialog::openMessageDialog, this, &StartScreen::openMessageDialog);
    }
}

void StartScreen::StartNewGame()
{
    // The continuation only asks for the dialog; unlike the historical and custom starts, it does
    // not call CloseGameOfWindow() first.
    LeaveOpenGameThen(tr("start a new game"), [this] { emit openNewGameDialog(false); });
}

void StartScreen::StartModernGame()
{
    LeaveOpenGameThen(tr("start a new game"),
                      [this]
                      {
                          emit openEnterGameNameDialog(tr("Enter a name for the game ..."), tr("Name:"),
                                                       QStringLiteral("OK"), QStringLiteral("CANCEL"),
                                                       QString());
                      });
}

void StartScreen::LoadGame()
{
    LeaveOpenGameThen(tr("load a game"),
                      [this]
                      {
                          emit openLoadGameDialog(tr("Load Game"), QString(), QStringLiteral("OK"),
                                                  QStringLiteral("CANCEL"), QString());
                      });
}

void StartScreen::StartHistGame()
{
    LeaveOpenGameThen(tr("start a new game"),
                      [this]
                      {
                          // Closing belongs inside the continuation: a player who decides to stay
                          // keeps his game open. It comes before the signal because the historical
                          // dialog reads its set into the world's lists.
                          CloseGameOfWindow();
                          emit openStartHistoricalDialog();
                      });
}

void StartScreen::StartFictionalGame()
{
    LeaveOpenGameThen(tr("start a new game"),
                      [this]
                      {
                          // The same order as in StartHistGame(), as this dialog too fills the
                          // lists from nothing.
                          CloseGameOfWindow();
                          emit openStartFictionalDialog();
                      });
}

void StartScreen::ContinueGameSlot()
{
    // With a game open, Continue just leaves the menu and goes back to it. The stored name counts
    // only when no game is open, so the current one is never loaded over itself.
    if (g_pDatabase)
        emit closeStartScreenFromGamme();
    else if (HasLastGameName())
        emit loadGame(g_pSettings->m_sLastGameName);
}

namespace StartScreenPagesLocal
{
// Opens one of the game's pages; when no browser takes it the player is told
// where the page is.
void OpenPage(StartScreen* screen, SystemBrowser::Page page)
{
    const QUrl url = SystemBrowser::PageUrl(page);
    // The address goes into the message in full, so the player can type it into a browser himself.
    // tr() is called through StartScreen because a free function has no translation context of its
    // own.
    if (!SystemBrowser::Open(url))
        emit screen->openMessageDialog(
            StartScreen::tr("No Browser"),
            StartScreen::tr("No browser could be started: %1").arg(url.toString()),
            QStringLiteral("OK"), QString(), QString());
}
} // namespace StartScreenPagesLocal

void StartScreen::openWebpage()
{
    StartScreenPagesLocal::OpenPage(this, SystemBrowser::Page::Website);
}

void StartScreen::openForum()
{
    StartScreenPagesLocal::OpenPage(this, SystemBrowser::Page::Forum);
}

void StartScreen::openManual()
{
    StartScreenPagesLocal::OpenPage(this, SystemBrowser::Page::Manual);
}

void StartScreen::LoadModernGame(QString dest, QString game, USHORT dbId)
{
    emit closeDialog();
    RunProgressHook();
    // An open game is closed before the set is started, so the new world does not mix with the old
    // one. This step is not undone if the start fails.
    CloseGameOfWindow();

    const QString set = QuickstartGame::SetName(game, dbId);
    // The callbacks turn progress into this screen's signals. They capture this, so the screen has
    // to stay alive throughout Start().
    NewGameProgress progress;
    progress.open = [this](int max) { emit openProgressDialog(max); };
    progress.update = [this](int step, const QString& text) { emit updateProgressDialog(step, text); };
    progress.close = [this] { emit closeProgressDialog(); };
    const QuickstartGame::Outcome outcome =
        QuickstartGame::Start(QuickstartGame::SetFolder(set), dest, progress);
    if (!outcome.ok)
    {
        // The progress dialog is closed first so that it does not stand in the way of the message.
        // Returning here keeps a failed start from reaching league selection.
        emit closeProgressDialog();
        emit openMessageDialog(outcome.title, outcome.text, QStringLiteral("OK"), QString(), QString());
        return;
    }
    // The acting manager is taken from the world just loaded, so this can run only after a
    // successful start, and it is done before league selection opens.
    TakeActingManagerFromWorld();
    LogLine(QStringLiteral("New game - %1 started from %2; on to the choice of leagues")
                .arg(g_pDatabase ? g_pDatabase->GetFolderName() : QString(), set));
    emit openSelectLeaguesDialog();
}
