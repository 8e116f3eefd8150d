#pragma once

#include "ui/widgets/DragText.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

// The main menu: the first screen after start-up and the one the player comes
// back to from an open game. Continue the last game, load one, start a game
// (from a shipped set, a historical season, a league of one's own or a set
// saved earlier), the preferences, four small links and the way out. Every
// button only asks: the screen manager turns the signals into dialogs and
// screens, except the web links, which open in the browser, and the start of
// a game from a quick-start set, which LoadModernGame performs. A button that
// leaves an open game with days played since its last save first asks
// whether to save it.
class StartScreen : public QWidget
{
    Q_OBJECT
public:
    // Object names the skin and the tests use.
    static constexpr auto kBox = "startscreen_box";
    static constexpr auto kContinue = "start_screen_continue";
    static constexpr auto kLoad = "start_screen_load";
    static constexpr auto kModern = "start_screen_start_modern";
    static constexpr auto kHistorical = "start_screen_start_historical";
    static constexpr auto kCustom = "start_screen_start_custom";
    static constexpr auto kQuickstart = "start_screen_start_quickstart";
    static constexpr auto kPreferences = "start_screen_preferences";
    // The start from a database: shown when the installation holds one.
    static constexpr auto kDatabase = "start_screen_online_login";
    static constexpr auto kExit = "dialog_button_cancel";
    static constexpr auto kVersion = "start_screen_version";
    static constexpr auto kMakerLogo = "start_screen_makerlogo";
    static constexpr auto kGameLogo = "start_screen_gamelogo";
    static constexpr int kBoxWidth = 367;
    static constexpr int kBoxHeight = 585;

    explicit StartScreen(QWidget* parent);

    QLabel* VersionLabel() const { return m_pVersion; }
    QLabel* Box() const { return m_pBox; }

signals:
    void openEnterGameNameDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                                 QString help_button);
    void openEnterTextDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                             QString help_button);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void openNewGameDialog(bool historical);
    void openLoadGameDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                            QString help_button);
    void openCreditsScreen();
    void openSettingsScreen();
    void openProgressDialog(int max);
    void closeProgressDialog();
    void updateProgressDialog(int step, QString desc);
    void closeDialog();
    void openSelectLeaguesDialog();
    void openStartHistoricalDialog();
    void openStartFictionalDialog();
    void openLoadQuickstartDialog();
    void openAddManagerDialog();
    void createGame();
    void openCloseGameDialog();
    void loadGame(QString dest);
    void closeStartScreenFromGamme();

public slots:
    void StartNewGame();
    void StartModernGame();
    void LoadGame();
    void StartHistGame();
    void StartFictionalGame();
    void ContinueGameSlot();
    void openWebpage();
    void openForum();
    void openManual();
    // Builds the box again (after the language changed) and retranslates the
    // small buttons.
    void UpdateScreen();
    // Starts a game named dest from a quick-start set: the set folder game
    // when given, else a shipped set (dbId 0 the opening day, any other the
    // season as of 5 March). Ends in league selection or with a message.
    void LoadModernGame(QString dest, QString game, USHORT dbId);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Runs `then` once the player agreed to leave the open game (at once when
    // nothing would be lost); `leaving` names what he is about to do.
    void LeaveOpenGameThen(const QString& leaving, std::function<void()> then);
    // The box with its headlines and main buttons at the box height given.
    void BuildBox(int height, bool rebuilt);
    QPushButton* MainButton(const char* name, int y);

    QLabel* m_pBox = nullptr;
    QLabel* m_pVersion = nullptr;
    bool m_bBuilt = false;
};
