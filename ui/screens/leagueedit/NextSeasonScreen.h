#pragma once

#include "ui/screens/ScreenBase.h"

class HistoryEntry;

// The season information page: an INFO tab with a SEASON INFO box, and for a
// commissioner the EDIT LEAGUE tab that leads to the league editor. It keeps
// no state, so it records nothing in the history and a refresh changes nothing.
class NextSeasonScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 32;

    explicit NextSeasonScreen(QWidget* parent);
    NextSeasonScreen(const HistoryEntry& entry, QWidget* parent);

    void SaveHistoryEntry() override {}

signals:
    void openLeagueEditScreen(bool hist = false);

public slots:
    void updateScreen() override {}

private:
    void BuildLayout();
};
