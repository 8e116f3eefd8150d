#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/PlayerRef.h"
#include "ui/screens/ScreenBase.h"

#include <QList>
#include <QRect>

class CLeague;
class CPlayer;
class CTeam;
class HistoryEntry;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class Table;

// TEAM HOME of the club's two-tab group (TEAM HOME / SCHEDULE): the club at a
// glance in eight boxes: the standings of its conference, its next games, its
// scoring leaders, where it ranks in its league, who is injured, who is hot
// and who is not, its affiliated clubs and its best prospects. Names are
// links; a standings row opens that club's roster.
class TeamHomeScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 42;
    // The hidden cell of a standings row that holds its club.
    static constexpr int kClubColumn = 5;
    // Rows of the next-games list: one per this many pixels of its height.
    static constexpr double kGameRowHeight = 22.0;
    static constexpr int kInjuryRows = 6;
    static constexpr int kHotRows = 5;
    static constexpr int kProspects = 4;
    // The red of the shown club's name among the standings.
    static constexpr int kOwnClubRed = 147;
    static constexpr int kOwnClubGreenBlue = 15;

    // Object names of the two lists.
    static constexpr auto kStandingsList = "TeamHomeStandings";
    static constexpr auto kNextGamesList = "TeamHomeNextGames";

    using Ref = ClubRef;

    // The page of the club it is opened for.
    TeamHomeScreen(QWidget* parent, ClubRef club);
    // The page of the club the history entry names.
    TeamHomeScreen(const HistoryEntry& entry, QWidget* parent);
    ~TeamHomeScreen() override;

    void SaveHistoryEntry() override;
    QVariant ShownRef() const override { return QVariant::fromValue(ClubRef{m_iTeamId}); }

    int GetTeamId() const { return m_iTeamId; }
    CTeam* GetTeam() const { return m_pTeam; }
    Table* StandingsList() const { return m_pStandings; }
    Table* NextGamesList() const { return m_pNextGames; }
    QPushButton* ScheduleTab() const { return m_pScheduleTab; }
    // Who the WHO'S HOT? and WHO'S NOT? boxes name, best first; -1 empty slots.
    const QList<int>& HotPlayers() const { return m_lHot; }
    const QList<int>& NotPlayers() const { return m_lNot; }

    // The rank text of a ranking row: the place, "t-" in front when shared.
    static QString RankText(int rank, bool tied);

signals:
    void openTeamHomeScreen(bool hist = false);
    void openTeamScheduleScreen(bool hist = false);
    void openPlayerInfoScreen(PlayerRef player);
    void openLabelLink(QString link);
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);
    void openRosterScreen(bool hist = false, int roster = -1, ClubRef club = {});
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(int player);
    void OpenTeamSlot(QTreeWidgetItem* item, int column);

private:
    void BuildLayout();
    void BuildFrame();
    void BuildLeaders(const QRect& box);
    void BuildRankings(const QRect& box);
    void BuildInjuries(const QRect& box);
    void BuildHotBox(const QRect& box);
    void BuildAffiliations(const QRect& box);
    void BuildProspects(const QRect& box);
    QLabel* AddLabel(QLabel* label, const QString& name, const QRect& rect);
    QLabel* AddLink(const QString& name, const QRect& rect);
    QLabel* Find(const QString& name) const;

    void UpdateTeamColours();
    void FillLeaders();
    void FillRankings();
    void FillInjuries();
    void FillHotBox();
    void FillAffiliations();
    void FillProspects();
    void FillStandings();
    void FillNextGames();
    void ClearBoxes();
    // Who has scored in the club's last games and who has gone without.
    void PickHotAndNot();

    int m_iTeamId = -1;
    CTeam* m_pTeam = nullptr;
    CLeague* m_pLeague = nullptr;
    Table* m_pStandings = nullptr;
    Table* m_pNextGames = nullptr;
    QPushButton* m_pScheduleTab = nullptr;
    QLabel* m_pSubBar = nullptr;
    QLabel* m_pBottomBar = nullptr;
    QRect m_HotBox;
    QList<int> m_lHot;
    QList<int> m_lNot;
};
