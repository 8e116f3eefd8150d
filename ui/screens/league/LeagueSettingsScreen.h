#pragma once

#include "core/league/LeagueRules.h"
#include "ui/screens/league/LeagueScreenFrame.h"

class HistoryEntry;
class QPushButton;

// The league's ability scale (read-only, 1-20) and the three scoring averages
// the match engine plays its games by, which SAVE CHANGES writes into the
// league's rules and into the league itself.
class LeagueSettingsScreen : public LeagueSetupScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 52;
    // The boxes keep the averages where the engine can play them: a game has
    // at least one goal on average and a goal at most two assists.
    static constexpr double kGoalsPerGameMin = LeagueRules::kGoalsPerGameMin;
    static constexpr double kGoalsPerGameMax = LeagueRules::kGoalsPerGameMax;
    static constexpr double kAssistsPerGoalMax = LeagueRules::kAssistsPerGoalMax;

    using Ref = LeagueRef;

    // The page of the league it is opened for.
    LeagueSettingsScreen(QWidget* parent, LeagueRef league);
    LeagueSettingsScreen(const HistoryEntry& entry, QWidget* parent);
    ~LeagueSettingsScreen() override;

signals:
    void openLeagueEditScreen(bool hist, LeagueRef league = kLeagueInView);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void updateScreen() override;
    void saveSlot();
    // A commissioner's way to the league's conferences, divisions and clubs.
    void editStructureSlot();

private:
    void BuildLayout();

    QPushButton* m_pStructure = nullptr;
};
