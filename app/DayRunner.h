#pragma once

#include "app/UpperArea.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <functional>

class CPersonnel;
class QAbstractButton;

// The run of simulated days: the only thing that moves the world forward. It
// belongs to the screen manager; the play menu and the sim-to-date dialog ask
// it for a run, and the sim page or the transfer centre shown during a run
// hands it the stop button that may still be clicked. The top bar is its
// face: the run disables the bar's buttons, shows each new day on it and
// opens the screens and messages of its stops through the bar's signals.
class DayRunner : public QObject
{
    Q_OBJECT
public:
    DayRunner(UpperArea& bar, QObject* parent = nullptr);

    // How one day is simulated (today's games, then the day's work with the
    // date step). A test may stand in a cheaper day; an empty one restores it.
    using DaySimulation = std::function<void()>;
    static void SetDaySimulation(DaySimulation simulate);
    // The date a run stops at for its code, from today and the date the
    // sim-to-date dialog stored; invalid for the codes without a date.
    static QDate RunTargetDate(int type, const QDate& today, const QDate& stored);

    bool IsRunning() const { return m_bRunning; }
    // The button whose clicks reach it while a run of several days holds the
    // window's input; the screen that shows it goes with it.
    void SetStopButton(QAbstractButton* button) { m_pStopButton = button; }
    QAbstractButton* StopButton() const { return m_pStopButton; }

public slots:
    // The run up to the target of the code (a negative code a date, a
    // positive one a season event of the manager's league).
    void Run(int type);
    // The same run, started from the event loop: the menu or dialog that
    // asked for it has closed by then and is not in the way of the run.
    void Queue(int type);

private:
    // A stop of the run with a message: the screen is the caller's.
    void StopWithMessage(UpperArea::RunPass& pass, const QString& title, const QString& text);
    // The stop of the run for a pending answer in the active manager's inbox.
    bool CheckUnansweredMessage(const CPersonnel& manager, UpperArea::RunPass& pass);

    UpperArea& m_Bar;
    QPointer<QAbstractButton> m_pStopButton;
    bool m_bRunning = false;
};
