#pragma once

#include <QWidget>

class QLabel;

// The page the program opens with: the game's name, its version and the way
// out. The screen manager lets it delete itself when it is closed.
class StartScreen : public QWidget
{
    Q_OBJECT
public:
    explicit StartScreen(QWidget* parent);

    QLabel* VersionLabel() const { return m_pVersion; }

signals:
    void CloseGame();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void closeDialog();

public slots:
    // Rebuilds the page after the preferences changed.
    void UpdateScreen();

private:
    QLabel* m_pVersion = nullptr;
};
