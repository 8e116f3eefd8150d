#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/DraftRef.h"
#include "ui/screens/league/LeagueScreenFrame.h"

#include <QRect>
#include <QStringList>
#include <array>

class CLeague;
class CRules;
class CStandingRecord;
class CTeam;
class CTournament;
class HistoryEntry;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class Table;

// The standings of the shown league: its tables by division, by conference or
// for the whole league, and the tables and brackets of its competitions
// (playoffs, pre-playoffs, relegation, the relegation of the league above,
// pre-relegation, the interleague tournament). A row of view buttons under the
// tab row chooses what is shown; a team row opens the club's roster.
class StandingsScreen : public LeagueTabScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 7;
    static constexpr auto kViewButton = "sub_first";
    static constexpr auto kStandingsTable = "StandingsTable";
    // The column that carries a row's club index (-1 on a header row); never drawn.
    static constexpr int kTeamColumn = 17;
    // A team row's mark that it is a cut-off row (column 0).
    static constexpr int kCutOffRole = Qt::UserRole + 1;

    // The views, by their stored code.
    enum View : uint16_t
    {
        ViewDivision = 0,
        ViewConference = 1,
        ViewLeague = 2,
        ViewPlayoffs = 3,
        ViewPrePlayoffs = 4,
        ViewRelegation = 5,
        ViewTournament = 6,
        ViewRelegationUp = 7,
        ViewPreRelegation = 8,
    };

    using Ref = LeagueRef;

    // The page of the league it is opened for.
    StandingsScreen(QWidget* parent, LeagueRef league);
    StandingsScreen(const HistoryEntry& entry, QWidget* parent);
    ~StandingsScreen() override;

    void SaveHistoryEntry() override;
    uint16_t GetView() const { return m_iView; }
    uint16_t GetLeague() const { return m_iLeague; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeague}); }
    Table* GetTable() const { return m_pTable; }
    QWidget* GetTableArea() const { return m_pTableArea; }
    QWidget* GetBracketArea() const { return m_pBracketArea; }
    // The view's button; null for a code beyond the views.
    QPushButton* GetViewButton(uint16_t view) const;

    // The competition a view shows for the league; null for the league views.
    static CTournament* ViewCompetition(const CLeague* league, uint16_t view);

signals:
    void openTeamHomeScreen(bool hist);
    void openLeagueInfoScreen(bool hist);
    void openLeagueZevScreen(bool hist);
    void openRosterScreen(bool hist, int roster, ClubRef club = {});
    void openDraftScreen(DraftRef draft);
    void openHelpDialog(int id);

public slots:
    void showStandings();
    void updateScreen() override;
    void setDivision();
    void setConference();
    void setLeague();
    void setPlayoffs();
    void setPrePlayoffs();
    void setRelegation();
    void setPreRelegation();
    void setRelegationUp();
    void setTournament();
    void openLeagueDraftSlot();
    void OpenTeamSlot(QTreeWidgetItem* item, int button);

private:
    // The labels of one bracket box: background, header and, per series slot,
    // the picture, name and wins labels of the away (0) and home (1) rows.
    struct BracketBox
    {
        QLabel* background = nullptr;
        QLabel* header = nullptr;
        int series = 0;
        std::array<std::array<QLabel*, 2>, 8> picture{};
        std::array<std::array<QLabel*, 2>, 8> name{};
        std::array<std::array<QLabel*, 2>, 8> wins{};
    };
    // What the tables of one call read.
    struct TableContext
    {
        CLeague* league = nullptr;
        const CRules* rules = nullptr;
        int managerTeam = -1;
        CTournament* playoffs = nullptr;
        CTournament* prePlayoffs = nullptr;
        CTournament* preRelegation = nullptr; // only one that is not active
        CTournament* relegation = nullptr;
        QStringList leagueHeaders;
    };

    void BuildLayout();
    void BuildViewButtons();
    void BuildContent();
    void BuildBracketBox(int box, const QRect& rect);
    void SetView(uint16_t view);
    void PlaceCompetitionButtons();

    // The league views (StandingsScreen_Tables.cpp).
    void ShowLeagueSections(const TableContext& context);
    void AddHeaderRow(const QStringList& headers);
    // The titled columns only, the cut-off rows selected, the table shown.
    void FinishTable(int columns);
    QTreeWidgetItem* AddTeamRow(const TableContext& context, const CTeam* team, int position, bool cutOff);
    // The columns from GAMES to S/O of a team row, from the record; a result
    // without its own column counts in LOSSES. Gives the next column.
    int FillResultColumns(QTreeWidgetItem* row, const CStandingRecord& record, bool otColumn, bool soColumn,
                          bool drawColumn) const;
    QList<int> ConferenceCutOffs(const TableContext& context, int teams) const;
    QList<int> LeagueCutOffs(const TableContext& context, int teams) const;

    // The competition views (StandingsScreen_Bracket.cpp).
    void ShowCompetition(const TableContext& context);
    void ShowCompetitionTable(const TableContext& context, const CTournament& competition, bool roundRobin);
    void FillBracket(const CTournament& competition);
    void HideBracket();

    uint16_t m_iView = ViewDivision;
    uint16_t m_iLeague = 0;
    CLeague* m_pLeague = nullptr;
    QWidget* m_pBracketArea = nullptr;
    QWidget* m_pTableArea = nullptr;
    Table* m_pTable = nullptr;
    QPushButton* m_pDivisionButton = nullptr;
    QPushButton* m_pConferenceButton = nullptr;
    QPushButton* m_pLeagueButton = nullptr;
    QPushButton* m_pPlayoffsButton = nullptr;
    QPushButton* m_pPrePlayoffsButton = nullptr;
    QPushButton* m_pRelegationButton = nullptr;
    QPushButton* m_pPreRelegationButton = nullptr;
    QPushButton* m_pRelegationUpButton = nullptr;
    QPushButton* m_pTournamentButton = nullptr;
    int m_iCompetitionX = 0;
    int m_iCompetitionY = 0;
    int m_iContentHeight = 0;
    int m_iContentY = 0;
    std::array<QRect, 4> m_aBoxRect;
    std::array<BracketBox, 4> m_aBoxes;
};
