#pragma once

#include "core/league/CGame.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

class CLeague;
class CTeam;
class QDataStream;

// One competition beside the leagues' regular seasons: a league's playoffs or
// pre-playoffs, a relegation competition between a league and the league below
// it, or an interleague tournament. Its index in the world's competition list is
// its id; it owns its games and names clubs, leagues and other competitions by
// id (-1 none).
//
// Sources by topic: CTournament (construction, the small queries, membership and
// length in days), CTournament_File (the "tournaments.dat" entry),
// CTournament_Pairings (pairing table, games, round robin), CTournament_Tables
// (bracket and group tables), CTournament_Participants (first round of a
// playoffs and the dispatch), CTournament_LaterRounds, CTournament_Relegation,
// CTournament_Preplayoffs (pre-playoffs, tournament participants, qualifiers).
class CTournament
{
public:
    static constexpr int kFileVersion = 0;

    // Kinds of competition (the stored code).
    enum Kind : uint16_t
    {
        KindPlayoffs = 0,    // a league's playoffs; a pre-playoffs when the flag is set
        KindRelegation = 1,  // a league and the league below it play for the upper places
        KindInterleague = 2, // teams of several leagues, with an optional host and group stage
    };

    // Round codes (current and start round). A competition counts down from its
    // start round to the final; the round names are indexed 3 - code.
    static constexpr uint16_t RoundFinal = 0;
    static constexpr uint16_t RoundSemifinals = 1;
    static constexpr uint16_t RoundQuarterfinals = 2;
    static constexpr uint16_t RoundOfSixteen = 3;
    static constexpr uint16_t RoundGroupStage = 99; // an interleague tournament's group stage

    // How the first round's clubs are chosen and placed into slots.
    enum Mode : uint16_t
    {
        ModeCompleteLeague = 0,
        ModeConferences = 1,
        ModeDivisions = 2,
    };

    // Series length codes: the wins that take a series.
    static constexpr uint16_t SeriesSingleGame = 1;
    static constexpr uint16_t SeriesBestOfThree = 2; // or two legs with the goals added
    static constexpr uint16_t SeriesBestOfFive = 3;
    static constexpr uint16_t SeriesBestOfSeven = 4;

    // The standing position a club knocked out of a pre-playoffs gets, behind
    // every club of the league.
    static constexpr uint16_t kEliminatedPosition = 99;

    CTournament();

    // --- Identity and calendar ---
    int m_iId = -1;
    QString m_sName;
    int m_iLeagueId = -1; // the owner; for a hosted interleague tournament, the host's league
    int m_iSpareId = -1;  // carried in the file; no rule reads it
    QDate m_dStartDate;
    uint16_t m_iKind = KindPlayoffs;
    bool m_bPrePlayoffs = false;
    // A playoffs or a relegation starts only when set. For a qualifying stage (and
    // a relegation that feeds another) it says which end of the table it serves.
    bool m_bActive = true;
    bool m_bRunning = false;
    bool m_bRemoved = false; // taken out in the league editor (the record stays); it never starts

    // --- Rounds: index 0 round of sixteen .. 3 final ---
    QString m_asRoundNames[4];
    uint16_t m_aiSeriesLength[4] = {3, 3, 3, 3};
    bool m_abTwoLegs[4] = {false, false, false, false}; // a best-of-three played as two legs, goals added
    int m_aiFixedArena[4] = {-1, -1, -1, -1};           // -1 plays at the home club's arena
    // Days from the world date to the round's first game day; 0 or below a weekday code.
    int m_aiRestBeforeRound[4] = {3, 3, 3, 3};
    int m_aiDaysBetweenGames[4] = {2, 2, 2, 2};
    uint16_t m_iCurrentRound = RoundOfSixteen;
    uint16_t m_iStartRound = RoundOfSixteen;
    // Two entries a slot: club id (-1 empty) and its win counter. The round of
    // sixteen keeps 16 slots, the quarterfinals 8, the semifinals 4; the final 2,
    // except a relegation final without round robin, which holds one slot per
    // club taken.
    QVector<int> m_vRoundOfSixteen = QVector<int>(32, -1);
    QVector<int> m_vQuarterfinals = QVector<int>(16, -1);
    QVector<int> m_vSemifinals = QVector<int>(8, -1);
    QVector<int> m_vFinal = QVector<int>(4, -1);

    // --- Participants and shape ---
    // Club ids of a round robin, a group stage or an interleague tournament; an
    // id that names no club is passed over by every reader.
    QList<int> m_lParticipants;
    uint16_t m_iFirstRoundTeams = 0;
    uint16_t m_iPrePlayoffQualifiers = 0; // clubs a pre-playoffs sends into this playoffs
    int m_iPrePlayoffsId = -1;
    uint16_t m_iParticipantsMode = ModeConferences;
    uint16_t m_iFixturesMode = ModeConferences;
    // Seeding counts handed to the league's standing positions; with division
    // leaders and wildcards, the clubs taken from each division. The standings
    // table shows the league seeded by the participants' division seeding.
    uint16_t m_iParticipantsDivisionSeeding = 0;
    uint16_t m_iParticipantsConferenceSeeding = 0;
    uint16_t m_iFixturesDivisionSeeding = 0;
    uint16_t m_iFixturesConferenceSeeding = 0;
    bool m_bDivisionBracket = false; // two conferences of two divisions: a fixed division bracket
    bool m_bKeepBracket = false;     // later rounds keep the bracket instead of re-seeding
    bool m_bRoundRobin = false;
    bool m_bDoubleRoundRobin = false;

    // --- Relegation ---
    int m_iOtherLeagueId = -1; // the promotion league
    uint16_t m_iRelegationLeagueTeams = 0;
    uint16_t m_iPromotionLeagueTeams = 0;
    int m_iFeederId = -1; // a competition whose winner, finalists or table supply clubs
    uint16_t m_iFeederTeamsOwnLeague = 0;
    uint16_t m_iFeederTeamsOtherLeague = 0;
    // A league's pre-relegation: a slice of its table that plays first and feeds
    // another relegation competition.
    bool m_bQualifyingStage = false;

    // --- Interleague tournament ---
    QList<int> m_lMemberCompetitions; // competitions whose winners take part
    QList<int> m_lMemberLeagues;      // leagues whose clubs take part when no competition is named
    bool m_bHostMode = false;
    int m_iHostTeam = -1; // with the host mode set, -1 is a host still to be drawn
    bool m_bGroupStage = false;
    bool m_bFirstTeamSeeded = false;
    bool m_bTieBreaker = false; // a tie on points between third and fourth is played off
    bool m_bTieBreakerPlayed = false;
    bool m_bSpareFlag = false; // carried in the file; no rule reads it

    // --- Games ---
    QVector<CGame> m_vGames;

    // --- Accessors (CTournament.cpp) ---
    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    const QString& GetName() const { return m_sName; }
    void SetName(const QString& name) { m_sName = name; }
    int GetLeagueId() const { return m_iLeagueId; }
    void SetLeagueId(int league) { m_iLeagueId = league; }
    bool IsActive() const { return m_bActive; }
    void SetActive(bool active) { m_bActive = active; }
    bool IsRunning() const { return m_bRunning; }
    const QDate& GetStartDate() const { return m_dStartDate; }
    void SetStartDate(const QDate& date) { m_dStartDate = date; }
    void SetStartDateYmd(int year, int month, int day) { m_dStartDate = QDate(year, month, day); }
    uint16_t GetRounds() const { return m_iStartRound; }
    // A competition of n knockout rounds starts with round n - 1.
    void SetRounds(uint16_t startRound) { m_iStartRound = startRound; }
    uint16_t GetCurrentRound() const { return m_iCurrentRound; }
    void SetCurrentRound(uint16_t round) { m_iCurrentRound = round; }
    // The name of a round by its code; empty for another code.
    // The round's name in the player's language: the shipped names are
    // translated, a name a league gave its round stands as written.
    QString GetRoundName(uint16_t round) const;

    // Entry 2i + p (p 0 the club, 1 the win counter) of a round's slots; -1
    // outside the vector, where writes are ignored.
    int GetFinalSlot(int i, int p) const { return SlotValue(m_vFinal, i, p); }
    int GetSemifinalSlot(int i, int p) const { return SlotValue(m_vSemifinals, i, p); }
    int GetQuarterfinalSlot(int i, int p) const { return SlotValue(m_vQuarterfinals, i, p); }
    int GetRoundOfSixteenSlot(int i, int p) const { return SlotValue(m_vRoundOfSixteen, i, p); }
    void SetFinalSlot(int i, int p, int value) { SetSlotValue(m_vFinal, i, p, value); }
    void SetSemifinalSlot(int i, int p, int value) { SetSlotValue(m_vSemifinals, i, p, value); }
    void SetQuarterfinalSlot(int i, int p, int value) { SetSlotValue(m_vQuarterfinals, i, p, value); }
    void SetRoundOfSixteenSlot(int i, int p, int value) { SetSlotValue(m_vRoundOfSixteen, i, p, value); }
    // Clubs of a knockout round by its code (16, 8, 4, 2); 0 for another code.
    static int GetRoundSize(uint16_t round);
    // Clubs of the start round (16 for a start round outside 0..3), or with
    // series asked the number of its series.
    int GetFirstRoundSize(bool series) const;
    // The winner of the final, or its loser when asked; -1 while undecided.
    int GetWinnerId(bool loser) const;
    // The deepest round the club stands in: 1 final, 2 semifinal,
    // 3 quarterfinal, 4 round of sixteen; -1 when it stands in none.
    int GetBestRoundReached(int team) const;
    // Standings points of the club on the last place that reaches this playoffs
    // (in its conference when the places are shared by conference) minus its
    // own: positive when it stands behind the line.
    int GetPlayoffGap(const CTeam& team) const;
    // The first unplayed game of today with the club at home or away; null when none.
    CGame* GetTodaysGameOfTeam(int team);
    // Days from the date to the weekday of code c (-1 Monday .. -7 Sunday; 0
    // Sunday); the same weekday is a week away, but code 0 on a Sunday is today.
    static int DaysUntilWeekday(const QDate& date, int code);

    // --- Membership and length (CTournament.cpp) ---
    uint16_t GetGameCount() const { return static_cast<uint16_t>(m_vGames.size()); }
    // Null for an index outside the competition's games.
    CGame* GetGame(uint16_t i) { return i < m_vGames.size() ? &m_vGames[i] : nullptr; }
    const CGame* GetGame(uint16_t i) const { return i < m_vGames.size() ? &m_vGames[i] : nullptr; }
    // A club of the participant list, or a club in a slot of the start round.
    bool IsParticipant(int team) const;
    // Whether one of the member competitions belongs to the league, or the
    // league is a member; a member id that names no competition is passed over.
    bool IncludesLeague(int league) const;
    // Days from the start to the last possible game day, plus the days the
    // season's end needs.
    uint16_t GetLengthInDays() const;

    // --- Stored entry (CTournament_File.cpp) ---
    bool Save(QDataStream& out) const;
    // All or nothing: a damaged entry leaves the record as it was and gives false.
    bool Load(QDataStream& in);
    // An entry with empty names, slot vectors, games and lists.
    static constexpr qint64 kMinStoredBytes = 197;

    // --- Pairings, games and round robin (CTournament_Pairings.cpp) ---
    // The slot pairs that meet in a round, in schedule order: the plain table, or
    // the table of two or four conferences (or divisions) that the fixtures mode
    // and the league's shape choose. Empty for a code other than 0..3.
    QVector<QPair<int, int>> GetRoundPairs(uint16_t round) const;
    // Appends a game of the current round; nothing when a side names no club.
    // Arena -1 plays at the home club's arena.
    void AddGame(const QDate& date, int homeTeam, int awayTeam, int arena);
    // The round robin of the participants from tomorrow, one game day every
    // second day; every pair meets once (twice, home and away, with the double
    // flag). With an odd number of clubs one club sits out each round.
    void GenerateRoundRobinSchedule();
    void GenerateRoundRobin();

    // --- Bracket and group tables (CTournament_Tables.cpp) ---
    // For every slot of the round in bracket order: club id, then win counter;
    // empty for a code other than 0..3.
    QVector<int> GetBracketSlots(uint16_t round) const;
    // The club on side 0 or 1 of a pairing row, in bracket order: row 0 the final,
    // rows 1-2 the semifinals, 3-6 the quarterfinals, 7-14 the round of sixteen.
    // -1 for an empty side or a row the competition does not have.
    int GetPairing(int row, int side) const;
    // The participants in table order of this competition's records: points,
    // regulation wins, goal difference, goals for, then club id.
    void GetSortedStandings(QList<CTeam*>& out) const;
    QStringList GetGroupTableHeaders(int rulesId) const;
    // A relegation's participants; otherwise the clubs of the start round's
    // slots in slot order (null for an empty slot).
    QList<CTeam*> GetStartRoundTeams() const;
    // The club ids of the current round in slot order, empty slots left out; an
    // interleague tournament's participant list. The playoffs preview picks its
    // favourites among them.
    QList<int> GetRoundTeams() const;

    // --- Participants (CTournament_Participants.cpp and the files below) ---
    // Fills the round the competition is about to play: by kind, for a playoffs'
    // first round from the league's standings, for a later round from the
    // winners of the round before.
    void CalculateParticipants();
    // Whether the club would be among the first round's clubs by today's
    // standings. Rewrites standing positions and nothing else.
    bool IsTeamQualifying(const CTeam* team) const;
    // The relegation's clubs: the bottom of its league, the top of the league
    // below and what a feeder supplies (CTournament_Relegation.cpp).
    void CalcParticipants();
    // CTournament_Preplayoffs.cpp.
    void CalculatePreplayoffParticipants();
    void CalculateTournamentParticipants();
    // On a playoffs: the clubs through its pre-playoffs get the last seeding
    // numbers; the others of the pre-playoffs go behind every club.
    void SeedQualifiers() const;

    // --- Running a competition (CTournament_Running.cpp) ---
    // Sets the competition going on its start date: first round, participants,
    // opening games, then the computer's roster check of every club involved.
    void Start();
    // After a decided round: ends the competition after its final or round
    // robin, else prepares and schedules the next round.
    void AdvanceRound();
    // Draws the host of an interleague tournament among the active clubs of its
    // member competitions' leagues.
    void CalculateHostTeam();
    // Whether the game day runs this competition: not removed, and an
    // interleague tournament or one whose league exists, is active and is fully
    // managed.
    bool IsRunByGameDay() const;
    // The game day's start step: on the start date the competition starts (a
    // playoffs or relegation only when active) and its leagues enter the
    // playoffs phase.
    void StartIfDue();
    // The game day's step after today's games: once the last listed game is
    // played (or none is listed), a decided round moves the competition on.
    void CheckRoundAfterGameDay();
    // The day a league's regular season opens: every interleague tournament
    // with a host still to be drawn that includes the league draws it.
    static void DrawHostsForLeague(int league);

    // --- Results, rounds and series (CTournament_Results.cpp) ---
    // One more series win (in a two-leg round, one more goal) for the club in
    // every slot of the current round it stands in.
    void AddSeriesWin(int team);
    bool IsTwoLegRound() const;
    // A played game of this competition counts for its series: in a two-leg
    // round every goal, else one win for the side that scored more.
    void AddGameResult(const CGame& game);
    // Whether the current round is decided; adds the next game of every open
    // series and carries out the final's consequences.
    bool ProcessRoundResults();
    // The next game of the series between the better seed X and Y, at the host
    // the series' game count gives.
    void ScheduleNextSeriesGame(int teamX, int teamY);
    // The table of a relegation round robin decides who changes leagues.
    bool FinishRelegationRoundRobin();
    // Played games of the current round the club won.
    uint16_t CountRoundWins(int team) const;

    // --- Schedule and tournament rounds (CTournament_Schedule.cpp) ---
    // The opening games of the current round (after the round robin, where the
    // competition has one).
    void GenerateSchedule();
    // An interleague tournament's group stage, first knockout round from the
    // group table or the participants, or later round in bracket order.
    void ArrangeTournamentRound();
    // The first game day of a round: days ahead, or a weekday code.
    QDate GetFirstGameDay(uint16_t round) const;

    // --- Promotion, relegation and the season end (CTournament_SeasonEnd.cpp) ---
    // Moves the clubs a relegation has marked and resets the competition.
    void ProcessSeasonEnd();
    void DeleteGames();
    // The season's end for every competition in list order; then the trading
    // and transfer deadlines of every league that still lie in the season
    // gone by move on by a year.
    static void ProcessNextSeason();

private:
    static int SlotValue(const QVector<int>& round, int i, int p);
    static void SetSlotValue(QVector<int>& round, int i, int p, int value);
    QVector<int>* RoundSlots(uint16_t round);
    const QVector<int>* RoundSlots(uint16_t round) const;
    // The round's slots back to its fixed number, each (no club, 0 wins).
    void RebuildRound(uint16_t round);
    // The club that goes on from slots x and y of a round: x only with more wins.
    int SeriesWinner(uint16_t round, int x, int y) const;
    // The groups the pairing table splits a round into: 0 plain, else 2 or 4
    // conferences or divisions of the competition's league.
    int PairingGroups() const;
    // Whether the club stands in a slot of the round.
    bool StandsInRound(uint16_t round, int team) const;
    // The winners of a finished round's series, in bracket order (by the first
    // slot of each pair); -1 for an undecided pair of empty slots.
    QList<int> RoundWinners(uint16_t round) const;
    // Writes club ids into the round's slots from slot `first` on; ids of -1 and
    // slots beyond the round stay empty.
    void PlaceInRound(uint16_t round, int first, const QList<int>& teams);

    // CTournament_Participants.cpp.
    void CalculateFirstRound();
    QList<CTeam*> BuildSeedList(CLeague& league, int clubs, bool forQuery) const;
    void PlaceSeedList(CLeague& league, const QList<CTeam*>& seeds);
    // CTournament_LaterRounds.cpp.
    void CalculateLaterRound();
    // CTournament_Results.cpp.
    int SlotTeam(uint16_t round, int slot) const;
    int SlotWins(uint16_t round, int slot) const;
    void SetSlotWins(uint16_t round, int slot, int wins);
    // The champion news, the staff's rewards, the season phases, deadlines and
    // awards of a decided final.
    void CarryOutFinal(int winnerSlot, const QString& seriesText, bool twoLegFinal);
    void SetLeagueSwitchFlags(int winnerSlot);
    void EndSeasonOfLeague(int league) const;
};
