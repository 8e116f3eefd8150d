#pragma once

#include <QPointer>
#include <QWidget>

class ProgressDialog;
class QLabel;
class UpperArea;

// The screen manager: the main window's central widget. It shows one screen at
// a time, hosts the dialogs and receives every request to open one. Its
// construction prepares everything the program needs before the first screen:
// the hints, the folder table with a first start's installation, the list of
// saved games, the default pictures, the skin's button styles and the top bar;
// it ends with the start screen shown.
class BaseScreen : public QWidget
{
    Q_OBJECT
public:
    explicit BaseScreen(QWidget* parent);

    // Shows or hides the top bar and gives the screens the area below it.
    void SetUpperAreaVisible(bool visible);
    // The screen area below the top bar, before a screen is built.
    void UpdateScreenArea();

    UpperArea* GetUpperArea() const { return m_pUpperArea; }
    QWidget* CurrentScreen() const { return m_pCurrentScreen; }
    QWidget* CurrentDialog() const { return m_pCurrentDialog; }
    ProgressDialog* GetProgressDialog() const { return m_pProgressDialog; }

signals:
    void ReloadUpperArea();
    void updateUpperArea(int nation, int league, int team, int player, int personal);
    void updateUpperAreaButtons();
    void BackSlotClicked();
    void NextSlotClicked();
    void ReloadStartScreen();

public slots:
    void openStartScreen();

    void openMessageDialog(QString title, QString display_text, QString ok_button, QString cancel_button,
                           QString help_button);
    void openCloseGameDialog();
    void openProgressDialog(int max);
    void updateProgressDialog(int step, QString desc);
    void closeProgressDialog();
    void closeDialog();
    void UpdateUpperArea();
    // A clicked link of a label: "league#3", "game_result#12", "page#5"...
    // The screens it leads to are not built yet: it is written to the log.
    void openLabelLink(QString link);

private:
    void Init();
    // The folder table, a first start's installation and the trace log.
    void SetUpFolders();
    void LoadDefaultPictures();
    // Makes the dialog the current one, over whatever is open.
    void ShowDialog(QWidget* dialog);

    QPointer<UpperArea> m_pUpperArea;
    QPointer<QWidget> m_pCurrentScreen;
    QPointer<QWidget> m_pGameScreen;
    QPointer<QWidget> m_pCurrentDialog;
    QPointer<ProgressDialog> m_pProgressDialog;
    QLabel* m_pBackground = nullptr;
};
