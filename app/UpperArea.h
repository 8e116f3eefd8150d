#pragma once

#include <QWidget>

class Calendar;

// The top bar above every screen of an open game. It is made once at start-up
// and stays hidden until a game's first screen is built.
class UpperArea : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 154;

    explicit UpperArea(QWidget* parent);

    Calendar* GetCalendar() const { return m_pCalendar; }

signals:
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    // A link of the bar (the calendar strip's games) was clicked.
    void openLabelLink(QString link);

public slots:
    // Restyles the bar for the game's state.
    void UpdateUpperArea();

private:
    Calendar* m_pCalendar = nullptr; // a child of the bar
};
