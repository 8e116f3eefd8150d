#pragma once

#include "ui/screens/LeagueRef.h"
#include "ui/screens/ScreenBase.h"

#include <QDir>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <utility>

class CLeague;
class CMessage;
class CPlayer;
class CRules;
class CTeam;
class CTournament;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class Table;

// The page shown while the run plays several days in a row: how to stop it, a
// short animation and a live view of the league of the top bar (its leading
// skaters and goalies, its standings and latest messages and, during the
// playoffs, the bracket). The run feeds it through UpdateSimScreen; it keeps
// no history entry.
class SimScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 51;

    // The page of a run of days, opened on the league in view.
    SimScreen(QWidget* parent, LeagueRef league);
    ~SimScreen() override;

    void SaveHistoryEntry() override {}
    // "Press ESC or click to stop sim!": the run lets its clicks through.
    QPushButton* StopButton() const { return m_pStopButton; }

    // The marked places of a one-table standings of n clubs: the last playoff
    // place, the last pre-playoff place, the place above the relegation of the
    // league above and the last place above this league's relegation; values
    // below 1 mark nothing.
    struct Marks
    {
        int lastPlayoff = -1;
        int lastPrePlayoff = -1;
        int upperRelegation = -1;
        int lastSafe = -1;
        bool Marked(int position) const
        {
            return position >= 1 && (position == lastPlayoff || position == lastPrePlayoff ||
                                     position == upperRelegation || position == lastSafe);
        }
    };
    static Marks StandingsMarks(const CLeague& league, int clubs);
    // The value of the standings column after the losses, and whether it is
    // headed "T" (ties) rather than "OTL".
    static int TiesOrOvertime(const CRules* rules, const CTeam& team);
    static bool ShowsTies(const CRules* rules);
    // The two conferences the page shows: the manager's (or the first) and the
    // first other; -1 for a first one the league does not have.
    static std::pair<int, int> ShownConferences(const CLeague& league, const CTeam* managersClub);

    Table* StandingsTable() const { return m_pStandingsTable; }
    Table* StandingsTableTwo() const { return m_pStandingsTableTwo; }
    Table* MessageTable() const { return m_pMessageTable; }
    Table* GoalsTable() const { return m_pGoalsTable; }
    Table* SavePctTable() const { return m_pSavePctTable; }
    Table* GaaTable() const { return m_pGaaTable; }
    // The parts of the page a run refills, and what their refills cost so far
    // (the window benchmark prints them beside the pace's budget).
    enum Part
    {
        PartStandings,
        PartLeaders,
        PartMessages,
        PartCount
    };
    struct PartCost
    {
        int refills = 0;
        qint64 totalNs = 0;
        qint64 maxNs = 0;
    };
    const PartCost& Cost(Part part) const { return m_aCosts[part]; }
    uint16_t NextFrame() const { return m_usFrame; }
    const QString& FrameFile() const { return m_sFrameFile; }

public slots:
    void updateScreen() override {}
    void UpdateSimScreen(QString step, bool standings);
    void UpdateSimScreen(QString step);
    // Asks the run to stop after the day in progress.
    void StopSim();

private:
    Table* MakeTable(const QRect& geometry, const QSize& iconSize, bool ownHeader, int columns);
    void BuildBox(int box, const QRect& rect, int pairings, int rowHeight, const QRect& picture);
    void ShowAnimationFrame();
    void RefreshBracket(const CTournament* competition, bool standings);
    void RefreshBox(const CTournament& competition, int box, uint16_t round, int pairings);
    void SetBracketVisible(bool visible);
    void RefreshLeaders();
    void FillLeaderTable(Table* table, const QList<CPlayer*>& players,
                         const std::function<QVariant(CPlayer*)>& value);
    void RefreshStandings(const CRules* rules);
    void FillStandingsTable(Table* table, const QList<CTeam*>& teams, const CRules* rules, bool conference,
                            const Marks& marks);
    void RefreshMessages();
    template <typename Refill> void Timed(Part part, Refill refill);
    const QPixmap& Logo(const CTeam& team);
    // The row's icon in the logo column: the club's logo, none without a club.
    void SetLogoIcon(QTreeWidgetItem& row, const CTeam* club);

    QString m_sAnimationStyle;
    uint16_t m_usLeagueId = 0;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pTeam = nullptr;
    QPushButton* m_pStopButton = nullptr;
    Table* m_pStandingsTable = nullptr;
    Table* m_pStandingsTableTwo = nullptr;
    Table* m_pMessageTable = nullptr;
    Table* m_pGoalsTable = nullptr;
    Table* m_pAssistsTable = nullptr;
    Table* m_pPointsTable = nullptr;
    Table* m_pWinsTable = nullptr;
    Table* m_pGaaTable = nullptr;
    Table* m_pSavePctTable = nullptr;
    QRect m_rBox2;
    QRect m_rBox3;
    QRect m_rBox4;
    QRect m_rBox5;
    QList<CMessage*> m_lMessages;
    QLabel* m_pSkatersTitle = nullptr;
    QLabel* m_pSkatersPanel = nullptr;
    QLabel* m_pGoaliesTitle = nullptr;
    QLabel* m_pGoaliesPanel = nullptr;
    QPixmap m_pmFrame;
    QHash<uint16_t, QPixmap> m_Frames; // by frame number, as read
    QHash<int, QPixmap> m_Logos;       // by club index
    QHash<int, QIcon> m_LogoIcons;     // by club index
    QLabel* m_pAnimation = nullptr;
    QDir m_dirAnimation;
    QString m_sFrameFile;
    uint16_t m_usFrame = 1;
    std::array<PartCost, PartCount> m_aCosts{};
};
