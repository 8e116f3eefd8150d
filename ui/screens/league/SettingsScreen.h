#pragma once

#include "ui/screens/ScreenBase.h"

class HistoryEntry;

// The game-wide options of the open game: the hall of fame's rules, injuries,
// development and aging, the auto-save and blind mode. Every widget writes its
// option the moment it changes; the options are saved with the world.
class SettingsScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 59;

    explicit SettingsScreen(QWidget* parent);
    SettingsScreen(const HistoryEntry& entry, QWidget* parent);
    ~SettingsScreen() override;

    void SaveHistoryEntry() override;

public slots:
    void changeAgingSpeed();
    void changePhysicalPeakAge();
    void changePlayerPeakAge();
    void changeAutosaveFrequency();
    void changeHofYearsRetired();
    void changeHofInductionType();
    void changeHofMinCriteria();
    void changeHofMinGamesGoalies();
    void changeHofMinWinsGoalies();
    void changeHofMinShutoutsGoalies();
    void changeHofMinSvPctGoalies();
    void changeHofMinGamesDef();
    void changeHofMinPointsDef();
    void changeHofMinGoalsDef();
    void changeHofMinPlusMinusDef();
    void changeHofMinPlusMinusOff();
    void changeHofMinPointsOff();
    void changeHofMinGoalsOff();
    void changeHofMinAssistsOff();
    void changeInjuryFreq();
    void changeInjuryFreqTraining();
    void changeEnableInjuries();
    void changeEnableDevelopment();
    void changeBlindMode();
    void updateScreen() override;

private:
    void BuildLayout();
    // Reads the widget of the row with that object name and writes its option.
    void WriteOption(const char* name);
};
