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
    // The information line's context after a screen switch; -1 for a value
    // not given. The line itself is drawn from these values.
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal, int gameMenu = -1,
                             bool retired = false, bool zev = false);
    // A game's first screen: the bar takes the active manager's club and its
    // league as the selection.
    void SetUpperArea(int mode, int page);

public:
    struct Info
    {
        int nation = -1;
        int league = -1;
        int team = -1;
        int player = -1;
        int personal = -1;
        int gameMenu = -1;
        bool retired = false;
        bool zev = false;
        bool operator==(const Info&) const = default;
    };
    const Info& GetInfo() const { return m_Info; }

private:
    Info m_Info;
    Calendar* m_pCalendar = nullptr; // a child of the bar
};
