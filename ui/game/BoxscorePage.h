#pragma once

#include "ui/screens/PlayerRef.h"
#include <QWidget>
#include <cstdint>

struct CGameInPlay;

class CGame;
class CGoalieGameEntry;
class CLeague;
class CPlayer;
class CSkaterGameEntry;
class CTeam;
class CTournament;
class QLabel;
class QTreeWidgetItem;
class Table;

// The scrollable box score of one game, drawn top to bottom in one pass: the
// final with both clubs, the three stars, the line score, game information
// and team statistics, the goals and penalties period by period, the
// shootout, both clubs' skaters, the goaltenders, shots by period and the
// power play. The box score screen shows any played game this way and the
// game report screen the game in play; a Variant says where the two differ.
class BoxscorePage : public QWidget
{
    Q_OBJECT
public:
    struct Variant
    {
        // Translation context of the page's texts.
        const char* context = "ScrollBoxLabel";
        // The game in play: it comes from the match engine, the figures from
        // the players' lines of that game, players are listed under their
        // present club and every dressed goaltender shows, played or not.
        // Otherwise the game is looked up by league, competition and index,
        // and players are listed under the club of their game line.
        bool gameInPlay = false;
        // Room each extra column (OT, SO) takes from the line score's names.
        int extraColumnWidth = 25;
        // Widths of the goaltenders' save percentage and time on ice.
        int goalieFigureWidth = 40;
    };

    // Object names of the page's parts, for the style sheet and the tests.
    static constexpr auto kPanel = "info";
    static constexpr auto kTitle = "title_label";
    static constexpr auto kCell = "panel_profile_label";
    static constexpr auto kFinalLine = "headerBlack";
    static constexpr auto kHeader = "Header";
    // Column of a player row that carries the player's index (not shown).
    static constexpr int kIdColumn = 21;
    static constexpr int kRowHeight = 22;

    BoxscorePage(QWidget* parent, const Variant& variant);

    // What the screen hands over before SetBoxscore: the league (its rules
    // and penalty names), and on the box score screen the game's place.
    int m_iLeagueId = -1;
    int m_iGameIndex = -1;
    int m_iCompetitionId = -1;

    // Height of the built page; the screen sizes the page with it.
    int PageHeight() const { return m_iPageHeight; }

    // The goals and shots of a game by period and side, counted from its
    // events; the shootout's goals become 1 and 0 for the side with more.
    struct ScoringCounts
    {
        // [side][period]: side 0 away, 1 home; periods 1 to 4 (all overtime
        // in 4) and 5 the shootout.
        uint16_t goals[2][6] = {};
        uint16_t shots[2][5] = {};
        bool overtime = false;
        bool shootout = false;
    };
    static ScoringCounts CountEvents(const CGame& game, int awayTeamId);
    // The overtime an overtime event belongs to: a saved event carries no
    // overtime number, and then counts as the first.
    static int OvertimeOf(int storedNumber) { return storedNumber > 0 ? storedNumber : 1; }
    // A player's line of one game: the first entry with the game's number
    // and, for a competition game (competition 0 or more), that competition,
    // else that league; null when he has none.
    static const CSkaterGameEntry* FindSkaterGameLine(const CPlayer& player, int league, int competition,
                                                      int gameId);
    static const CGoalieGameEntry* FindGoalieGameLine(const CPlayer& player, int league, int competition,
                                                      int gameId);
    // The save percentage of a goaltender; ".000" without shots against.
    static QString SavePercentageText(int shotsAgainst, int goalsAgainst);
    // The untranslated title of the score panel: "FINAL" once the game is
    // over, else where the game in play stands ("2nd INTERMISSION",
    // "3rd PERIOD", "OVERTIME", "SHOOTOUT").
    static const char* ScoreTitle(const CGameInPlay* play);

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openLabelLink(QString link);

public slots:
    void SetBoxscore();
    // A left click on a player's row opens that player.
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);

private:
    // The page's grid: margins, the first two rows of panels, alignments.
    static constexpr int kLeft = 2;
    static constexpr int kTop = 3;
    static constexpr int kPanelRowHeight = 80;
    static constexpr int kSecondRowTop = kTop + kPanelRowHeight + 3;
    static constexpr int kGameInformationHeight = 75;
    static constexpr int kLeftFlag = 1;
    static constexpr int kRightFlag = 2;
    static constexpr int kRightCells = 3; // left and right flags together draw right-aligned
    static constexpr int kCentred = 0x84;
    // The skater and goaltender rows the tables make room for at least.
    static constexpr int kSkaterRows = 18;
    static constexpr int kGoalieRows = 2;

    // Looks up the game, its league and clubs; false (logged) when the page
    // has no game to show.
    bool FindGame();
    QString Tr(const char* text) const;
    // A plain label of the page; its text never reads as markup.
    QLabel* AddLabel(const char* name, const QRect& geometry, const QString& text = QString(),
                     Qt::Alignment alignment = {});
    QLabel* AddLinkLabel(const char* name, const QRect& geometry, const QString& link);
    QLabel* AddPicture(const QRect& geometry, const QImage& image);
    Table* AddTable(const QList<int>& widths, const QStringList& captions,
                    const QList<int>& captionAlignments);
    void PlaceTable(Table* table, int y, int width, int rows, int minimumRows = 0);
    QString Abbreviation(const CTeam* team) const;
    QString StarText(int playerId) const;

    const CSkaterGameEntry* SkaterLine(const CPlayer* player) const;
    const CGoalieGameEntry* GoalieLine(const CPlayer* player) const;
    bool ListsSkater(const CPlayer* player, const CTeam* team) const;
    bool ListsGoalie(const CPlayer* player, const CTeam* team) const;
    const CLeague* PenaltyLeague() const;

    void BuildFinal();
    void BuildStars();
    void BuildScoring();
    void BuildGameInformation();
    void BuildTeamStatistics();
    int BuildPeriods(int y);
    int BuildPeriod(int y, const QString& title, int period, int overtime, bool keepEmptyTitle);
    int BuildShootout(int y);
    int BuildPlayerSummary(int y);
    void FillPlayerRows(Table* table, const CTeam* team, int side);
    void FillTeamStatistics();
    int BuildGoaltending(int y);
    void FillGoalieRows(Table* table, const CTeam* team);
    void BuildShotsAndPowerPlay(int y, int width);

    Variant m_Variant;
    int m_iPageHeight = 0;
    int m_iWidth = 0;

    const CLeague* m_pLeague = nullptr;
    const CTournament* m_pCompetition = nullptr;
    const CGame* m_pGame = nullptr;
    const CTeam* m_pAway = nullptr;
    const CTeam* m_pHome = nullptr;
    // The keys of the players' lines of this game.
    int m_iLineLeague = -1;
    int m_iLineCompetition = -1;
    int m_iGameId = -1;

    ScoringCounts m_Counts;
    // Goals listed so far per side: the score after each goal row.
    int m_aiRunningScore[2] = {};
    // Totals of the listed skaters per side: shots, PIM, hits, giveaways,
    // takeaways, faceoffs won, power-play goals.
    enum Total
    {
        TotalShots,
        TotalPim,
        TotalHits,
        TotalGiveaways,
        TotalTakeaways,
        TotalFaceoffsWon,
        TotalPowerPlayGoals,
        TotalCount
    };
    uint16_t m_aTotals[2][TotalCount] = {};
};
