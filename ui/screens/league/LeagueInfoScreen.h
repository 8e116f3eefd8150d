#pragma once

#include "ui/screens/league/LeagueScreenFrame.h"

class HistoryEntry;

// The structure and the rules of a league, read-only: league facts, roster,
// contract, league and game rules and the playoffs' game rules, each a panel
// of label and value rows. Its league choice switches the shown league.
class LeagueInfoScreen : public LeagueSetupScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 29;

    using Ref = LeagueRef;

    // The page of the league it is opened for.
    LeagueInfoScreen(QWidget* parent, LeagueRef league);
    LeagueInfoScreen(const HistoryEntry& entry, QWidget* parent);
    ~LeagueInfoScreen() override;

public slots:
    void updateScreen() override;

private:
    void BuildLayout();
};
