#pragma once

#include "ui/screens/GameRef.h"
#include "ui/screens/PlayerRef.h"
#include "ui/screens/ScreenBase.h"

class BoxscorePage;
class HistoryEntry;
class QScrollArea;

// The box score of one played game of a league or a competition, picked
// through a game link: a frame around a scrolling box score page. Going back
// to it brings the same game back, scrolled where it was left.
class BoxscoreScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 50;
    using Ref = GameRef;

    // The box score of the game it is opened for.
    BoxscoreScreen(QWidget* parent, GameRef game);
    BoxscoreScreen(const HistoryEntry& entry, QWidget* parent);
    ~BoxscoreScreen() override;

    void SaveHistoryEntry() override;

    BoxscorePage* Page() const { return m_pPage; }
    QScrollArea* ScrollArea() const { return m_pScrollArea; }
    int LeagueIndex() const { return m_iLeagueId; }
    int CompetitionIndex() const { return m_iCompetitionId; }
    int GameIndex() const { return m_iGameIndex; }
    GameRef Shown() const { return {m_iLeagueId, m_iCompetitionId, m_iGameIndex}; }
    QVariant ShownRef() const override { return QVariant::fromValue(Shown()); }

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openLabelLink(QString link);

public slots:
    // Both show the page's game anew.
    void updateScreen() override;
    void updateBoxscoreScreen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void ScrollToKeptPosition();

    int m_iLeagueId = -1;
    int m_iCompetitionId = -1;
    int m_iGameIndex = -1;
    int m_iScrollPosition = 0;
    int m_iBodyHeight = 0;
    BoxscorePage* m_pPage = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
};
