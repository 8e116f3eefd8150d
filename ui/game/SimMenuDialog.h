#pragma once

#include <QDate>
#include <QList>
#include <QWidget>

class CGame;
class CLeague;
class CLeagueEvent;
class CRules;
class CTournament;
class QLabel;
class QPushButton;
class QScrollArea;

// The play menu: the only place from which the manager moves the world
// forward. Finishing today, playing today's game of his club live, running
// until a horizon (his club's next game, a week, a month, a year, a chosen
// date) and running until one of the coming season events of his league.
// Each run entry only asks the top bar for the run of days; the run starts
// once the menu has closed (a one-day run leaves the menu open and refreshes
// it when the day is done). A pop-up of the menu host (ComplexMenuDialog).
class SimMenuDialog : public QWidget
{
    Q_OBJECT
public:
    explicit SimMenuDialog(QWidget* parent);

    // The events the menu offers for the league: not disabled, after today up
    // to the league's season end date, never offer sheets, the trading
    // deadline only where trading or transfers are allowed, the transfer
    // deadline only where the rules use one; earliest first.
    static QList<CLeagueEvent*> UpcomingEvents(const CLeague& league, const CRules* rules,
                                               const QDate& today);

    // The day after the league's season ends, when the turn of the season is
    // still to come in its off-season; invalid otherwise. The menu offers a
    // run to it once no event of the season is left.
    static QDate NewSeasonDay(const CLeague& league, const QDate& today);

    // The season event kinds that have a run of their own (the run's code is
    // the kind).
    static bool HasRunCode(int kind);

    QPushButton* GameEntry() const { return m_pGameEntry; }
    QPushButton* FinishTodayEntry() const { return m_pFinishToday; }
    QPushButton* NextGameEntry() const { return m_pNextGame; }
    QList<QPushButton*> HorizonEntries() const { return m_lHorizon; }
    QList<QPushButton*> EventEntries() const { return m_lEventEntries; }
    QLabel* UntilHeader() const { return m_pUntilHeader; }
    CGame* TodaysGame() const { return game; }
    CTournament* TodaysCompetition() const { return competition; }

signals:
    void ReloadUpperArea();
    void updateUpperArea(int nation, int league, int team, int player, int personal);
    void progressWorld(int type = -1);
    void closeComplexMenu();
    void updateMainScreen();
    void updateUpperAreaButtons();
    void openSimToDateDialog();
    void openGameScreen();
    void openGamePreviewScreen();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void createDialog();
    void updateDialog();
    void simDay();
    void simToDateSlot();
    void simToGameSlot();
    void simWeekSlot();
    void simMonthSlot();
    void simYearSlot();
    void simPreSeasonSlot();
    void simOpeningDaySlot();
    void simTradingDeadlineSlot();
    void simTransferDeadlineSlot();
    void simPlayoffsSlot();
    void simRelegationSlot();
    void simPreRelegationSlot();
    void simRelegationUpSlot();
    void simPrePlayoffsSlot();
    void simDraftSlot();
    void simDraftTwoSlot();
    void simFaFileSlot();
    void simInterleagueTournamentSlot();
    void simNewSeasonSlot();
    void startGame();

private:
    // A run of several days: the menu closes first, then the run starts.
    void RunUntil(int code);
    // Today's unplayed game of the club in its league or one of the league's
    // competitions (sets game and competition).
    void FindTodaysGame(int club);

    CLeague* league = nullptr;
    CRules* rules = nullptr;
    CGame* game = nullptr;
    CTournament* competition = nullptr;
    int firstVariableRow = 98;

    QPushButton* m_pFinishToday = nullptr;
    QPushButton* m_pGameEntry = nullptr;
    QPushButton* m_pNextGame = nullptr;
    QList<QPushButton*> m_lHorizon; // "Specific Date", "Next Week", "Next Month", "Next Year"
    QLabel* m_pUntilIcon = nullptr;
    QLabel* m_pUntilHeader = nullptr;
    QLabel* m_pEventIcon = nullptr;
    QLabel* m_pEventHeader = nullptr;
    QLabel* m_pNoManager = nullptr;
    // The event entries live in a scrolled area, so a long season never runs
    // off the panel.
    QScrollArea* m_pEventArea = nullptr;
    QList<QPushButton*> m_lEventEntries;
};
