#pragma once

#include "ui/screens/league/LeagueScreenFrame.h"

class CLeagueEvent;
class HistoryEntry;
class Table;

// The calendar of the shown league: its dated events, oldest first. The page
// only shows; a click on a row leads nowhere.
class LeagueEventsScreen : public LeagueTabScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 46;
    static constexpr auto kEventList = "alternate_row_color";

    using Ref = LeagueRef;

    // The page of the league it is opened for.
    LeagueEventsScreen(QWidget* parent, LeagueRef league);
    LeagueEventsScreen(const HistoryEntry& entry, QWidget* parent);
    ~LeagueEventsScreen() override;

    void SaveHistoryEntry() override;
    uint16_t GetLeague() const { return m_iLeague; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeague}); }
    // Every event of the league that still counts, done ones too, oldest
    // first: withdrawn events are left out, as the calendar reuses their places.
    static QList<const CLeagueEvent*> LeagueCalendar(int league);

public slots:
    void updateScreen() override;

private:
    void BuildLayout();

    uint16_t m_iLeague;
    Table* m_pList = nullptr;
};
