#pragma once

#include "ui/screens/DraftRef.h"
#include "ui/screens/GameRef.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/league/ScheduleDay.h"

class CLeague;
class HistoryEntry;
class QLabel;
class QScrollArea;
class ScrollLabel;

// One day of the shown league: its own games and those of its competitions,
// each as a game label, with PREV and NEXT to step the day. A played game
// opens its box score; a game of today its preview and the live game.
class ScheduleScreen : public LeagueTabScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 8;
    static constexpr auto kDateLabel = "title_label_no_bg_white";
    static constexpr auto kDayButton = "action";

    using Ref = LeagueRef;

    // The page of the league it is opened for.
    ScheduleScreen(QWidget* parent, LeagueRef league);
    ScheduleScreen(const HistoryEntry& entry, QWidget* parent);
    ~ScheduleScreen() override;

    void SaveHistoryEntry() override;
    uint16_t GetLeague() const { return m_iLeague; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeague}); }
    int GetGameCount() const { return m_iGameCount; }
    // The day shown, and a day to show (an invalid one shows today).
    QDate Day() const { return m_Day.Day(); }
    void ShowDay(const QDate& day);
    ScrollLabel* GetScrollLabel() const;

signals:
    void openBoxscoreScreen(GameRef game);
    void openGameScreen();
    void openGamePreviewScreen();
    void openDraftScreen(DraftRef draft);
    void openHelpDialog(int id);
    void openLeagueInfoScreen(bool hist);
    void openLeagueZevScreen(bool hist);
    void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

public slots:
    void nextDaySlot();
    void prevDaySlot();
    void updateScreen() override;
    void openLeagueInfoSlot();
    void openLeagueStandingsSlot();
    void openLeagueDraftSlot();
    void openLeagueRosterSlot();

private:
    void BuildLayout();

    uint16_t m_iLeague;
    ScheduleDay m_Day;
    QScrollArea* m_pScrollArea = nullptr;
    QLabel* m_pDateLabel = nullptr;
    uint16_t m_iGameCount = 0;
    CLeague* m_pLeague = nullptr;
    int m_iContentBottom = 0;
};
