#pragma once

#include "core/database/FileVersions.h"
#include "core/database/RecordLists.h"
#include "core/tactics/TacticBlock.h"
#include "core/team/CTeamHistoryEntry.h"
#include "core/team/CTeamSeason.h"
#include "core/team/ClubAffiliation.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>

class CContract;
class CDraft;
class CGame;
class CGoalieGameEntry;
class CLeague;
class CNation;
class CPerson;
class CPersonnel;
class CPlayer;
class CRegion;
class CRules;
class CContinent;
class CScoutReport;
class SigningMarket;
class CTradeOffer;
class CSkaterGameEntry;
class QDataStream;

// One club of the world. Its index in the world's team list is its id; every
// other record names a club by that id (-1 none). The club refers to its
// players, staff, league and home by index and owns only its season records.
//
// Sources by topic: CTeam (today's game, the accessors the world set-ups fill),
// CTeam_Affiliates (the parent slots and a club's withdrawal), CTeam_File (the
// "teams.dat" entry and the team-file import), CTeam_History (season and
// competition records), CTeam_Names (names, links, colours, logo file, unique
// abbreviations), TeamStandings.h (points, streak, attendance, fan loyalty),
// CTeam_Roster (home nation, best players, strength), CTeam_Staff, CTeam_Signing.
class CTeam
{
public:
    static constexpr int kFileVersion = kTeamsFileVersion;

    static constexpr int kAffiliateSlots = 8;
    static constexpr int kCompensationSeasons = 28;
    static constexpr int kWaiverClaimSlots = 10;
    static constexpr int kLastResults = 10;
    static constexpr int kDestinationPairs = 10;
    // The line units in stored order, with their slot counts.
    enum LineUnit
    {
        LinesForwards, // three a line, four lines
        LinesDefence,  // two a pair, four pairs
        LinesPowerPlay54,
        LinesPowerPlay53,
        LinesPenaltyKill45,
        LinesPenaltyKill35,
        LinesFourOnFour,
        LinesExtraAttackers,
        LinesShootout,
        LinesGoalies,
        LineUnitCount
    };
    static constexpr int kLineSlots[LineUnitCount] = {12, 8, 10, 10, 12, 6, 8, 2, 5, 2};
    // The four destination tables of background-league moves, in stored order.
    enum Destination
    {
        DestinationUp,
        DestinationDown,
        DestinationAgeOut,
        DestinationRandom,
        DestinationCount
    };
    // A destination table: (league index, weight) pairs, flat, with its slot count.
    struct DestinationTable
    {
        uint16_t slotCount = kDestinationPairs;
        QVector<int32_t> pairs = DefaultPairs();
        static QVector<int32_t> DefaultPairs();
        bool operator==(const DestinationTable&) const = default;
    };
    // An asking fee agreed with the player's club; it stands while days are left.
    struct TransferAgreement
    {
        int iPlayerId = -1;
        int iFee = 0;
        int iDaysLeft = 0;
        bool operator==(const TransferAgreement&) const = default;
    };

    CTeam();

    // --- Identity ---
    int m_iId = -1;
    int32_t m_iSourceDatabaseId = -1; // the club's id in the database the game was made from
    QString m_sName;
    QString m_sNickname;
    bool m_bNicknameFirst = false;  // the full name puts the nickname in front
    bool m_bAlwaysNickname = false; // the club is known by its nickname
    QString m_sAbbreviation;
    QString m_sAbbreviationKey;    // compared when unique abbreviations are made
    QString m_sSeasonAbbreviation; // the abbreviation it plays under; archived each season
    QStringList m_lFormerAbbreviations;
    // Former identities, name and nickname per entry; history entries index them.
    QStringList m_lFormerNames;
    uint16_t m_iFormerNameCount = 0;
    PlayingFlag m_bActive = true; // takes part in its league
    int32_t m_iLeagueId = -1;
    int32_t m_iConferenceId = -1;
    int32_t m_iDivisionId = -1;
    QColor m_cPrimary = QColor(0x00, 0x00, 0x00);
    QColor m_cSecondary = QColor(0xFF, 0xFF, 0xFF);
    QColor m_cText = QColor(0x00, 0x00, 0x00);
    QImage m_Logo; // read from the game folder's logo files; not saved

    // --- Home ---
    int32_t m_iCityId = -1; // -1 none
    int32_t m_iArenaId = -1;
    // The club's region: birth places of its fillers, its continent without a
    // city, and with the nation below the scouts' home-area test.
    int32_t m_iRegionId = -1;
    int32_t m_iLocalRegionId = -1; // the region of the computer manager's local checks
    uint16_t m_iNationRef = 9999;  // the nation of the club's home area, 9999 none
    std::array<uint16_t, 3> m_aiNationSlots = {9999, 9999, 9999}; // carried in the file; nothing reads them
    uint16_t m_iMarketSize = 0;                                   // 0 very small .. 5 huge
    uint16_t m_iFanLoyalty = 0;                                   // 0 disloyal .. 4 fanatic
    // Base of the home attendance; the yearly fan review moves it with the season's winning share.
    int32_t m_iBasisAttendance = 1000;
    // Parent teams, -1 empty; a farm club names the clubs whose players it takes.
    AffiliateSlot m_aiAffiliates[kAffiliateSlots] = {-1, -1, -1, -1, -1, -1, -1, -1};
    // The club keeps an affiliate family: contract texts name the family's leagues.
    bool m_bAffiliation = false;

    // --- Roster ---
    // The franchise roster: the players the club carries, in the order they
    // joined it (its own players, and players lent to it by another
    // organisation); each player at most once. Not owned.
    QList<CPlayer*> m_lPlayers;
    // The counted active roster by group; their sizes are the club's counts.
    QList<CPlayer*> m_lGoalieRoster;
    QList<CPlayer*> m_lDefenceRoster;
    QList<CPlayer*> m_lForwardRoster;
    // Index of the players whose current team is this club, in player-list order;
    // kept by CPlayer::SetTeamId, rebuilt after every load; not saved.
    QVector<int> m_vPlayingIds;
    // Index of the players whose organisation (franchise team) is this club, in
    // player-list order; kept by CPlayer::SetFranchiseTeamId, rebuilt after
    // every load; not saved.
    QVector<int> m_vOrganisationIds;
    // Ids of the players whose rights this club may hold in some league, in
    // player-list order: every player it holds rights of is here (kept by
    // CPlayer::SetRightsHolder, rebuilt after every load; not saved), and one
    // whose rights went elsewhere stays until a reader drops him.
    QVector<int> m_vRightsIds;
    QList<CPlayer*> m_lProtectedList;
    QList<CPlayer*> m_lDraftList; // draft candidates in order of preference
    int32_t m_iPayrollCapHit = 0;
    uint16_t m_iProspectsCount = 0;
    uint16_t m_iForeignersCount = 0;
    uint16_t m_iAverageOverall = 0;
    int32_t m_iFreeContractSlots = 0; // 999 when the rules set no maximum
    // Per position G, LD, RD, LW, C, RW: 0 needs players, 1 balanced, 2 surplus.
    uint16_t m_aiPositionNeeds[6] = {1, 1, 1, 1, 1, 1};
    int32_t m_iInjuredPlayerToReport = -1; // shown to the human manager once
    uint16_t m_iSeasonInjuryDays = 0;
    // The roster-check flag: set on a club that received a player; its next
    // roster check clears it. Not saved.
    uint8_t m_iRosterChanged = 0;
    // The last players the computer called up from and sent down to this
    // (human-run) club, for its manager; -1 none. Not saved.
    int32_t m_iLastCalledUpId = -1;
    int32_t m_iLastSentDownId = -1;
    // Players under contract with the club's affiliates may be called up as
    // its own. Not saved.
    bool m_bSharedAffiliates = false;
    // A player's time on the injury list is over: the day's work runs the
    // organisation set-up. Not saved.
    bool m_bInjuryReturnDue = false;
    bool m_bLineupRebuildPending = false; // the computer rebuilds the lines after the roster check
    // What the day's work tells the run of days about the active manager's
    // club, which the run tells him and clears (not saved): a healthy player
    // still on the injury list, ready to come back (his id, -1 none), the
    // extension window opened today, the offer-sheet day.
    int32_t m_iHealthyOnInjuryListId = -1;
    bool m_bExtensionWindowOpened = false;
    bool m_bOfferSheetsOpened = false;

    // --- Lines and tactics ---
    std::array<QVector<int32_t>, LineUnitCount> m_aLines = DefaultLines(); // player ids, -1 empty
    int32_t m_iCaptain = -1;
    int32_t m_iAlternateCaptain1 = -1;
    int32_t m_iAlternateCaptain2 = -1;
    TacticBlock m_Tactics; // how the club plays; a game starts from a copy

    // --- Finance ---
    int32_t m_iBudget = 0;
    int32_t m_iStaffBudget = 0;
    int32_t m_iOtherStaffExpenses = 0;
    int32_t m_iTransferFeesReceived = 0;
    int32_t m_iTransferFeesPaid = 0;
    uint16_t m_iTicketPrice = 0;
    int32_t m_iSalarySpending = 0;
    int32_t m_iSalaryPaidToday = 0; // not saved
    double m_dSalaryRemainder = 0;  // fractional daily salaries not yet booked
    int32_t m_iStaffSalarySpending = 0;
    double m_dStaffSalariesPaid = 0;     // fractional daily staff salaries not yet booked
    int32_t m_iOfferedSalaryTotal = 0;   // first-year salaries of the club's open offers
    int32_t m_iDailyMarker = -999999999; // not saved
    // Money owed to released players, one entry a season from this one on.
    QVector<int32_t> m_viCompensation = QVector<int32_t>(kCompensationSeasons, 0);
    int32_t m_iRunningSalaryCeiling = 0;
    int32_t m_iLocalTvMoney = 0;
    uint16_t m_iLocalTvYears = 1;
    double m_dNationalTvShare = 1.0; // the club's factor on its share of the league's TV money
    int32_t m_iScoutingBudget = -1;  // money a year; none below 0

    // --- Staff and board ---
    int m_iHeadCoachId = -1;      // personnel index, -1 empty
    int m_iGeneralManagerId = -1; // personnel index, -1 empty
    // The computer's manager hiring waits for a human manager's answer; steers
    // the manager fallback.
    bool m_bPendingManager = false;
    bool m_bHeadCoachWarned = false;
    bool m_bManagerWarned = false;
    bool m_bHumanManaged = false;
    // Set by the end of a relegation competition on a club that is to change
    // leagues; the season's end moves it and clears the flag.
    bool m_bLeagueSwitch = false;
    bool m_bNewsArrived = false;
    bool m_bInboxMessageArrived = false;
    uint16_t m_iBoardGoal = 2; // 0 the most demanding .. 4 the least
    uint16_t m_iBoardValue = 100;
    uint16_t m_iStrategy = 1; // 0..2
    uint16_t m_iNextStrategy = 1;
    // The manager's plus the best scout's evaluation rating, 0..40.
    uint16_t m_iAbilityScouting = 0;
    uint16_t m_iPotentialScouting = 0;
    // The club's staff index: staff ids in staff-list order, kept by
    // CPersonnel::SetTeamId; not saved (rebuilt after a load).
    QVector<int> m_vStaffIds;

    // --- Signing and the computer manager's market work ---
    QList<TransferAgreement> m_lTransferAgreements;
    // A computer club ready to make offer sheets to other clubs' restricted free agents.
    bool m_bOfferSheetReady = false;
    QList<int32_t> m_lResigningList; // player ids of expiring contracts to renew
    QVector<int32_t> m_viWaiverClaims = QVector<int32_t>(kWaiverClaimSlots, -1);
    // What the waiver wire tells a human manager's club (player ids, -1
    // none): a player it lost, one it won, one who cleared to it; and the
    // unclaimed players waiting for his release decision. Not saved.
    int32_t m_iWaiverLostNotice = -1;
    int32_t m_iWaiverWonNotice = -1;
    int32_t m_iWaiverClearedNotice = -1;
    QList<CPlayer*> m_lReleaseDecisions;
    // The club joined its league through an expansion: it protects nobody on
    // the expansion draft's protection day. Saved in the club entry's spare
    // flag byte after the pending-manager flag; the finished expansion draft
    // clears it.
    bool m_bExpansionClub = false;
    QList<int32_t> m_lRosterNeeds; // position codes with a quality mark
    uint16_t m_iRosterNeedCount = 0;
    QList<int32_t> m_lTriples; // three ints an entry, the third always 4
    uint16_t m_iTripleCount = 0;
    std::array<DestinationTable, DestinationCount> m_aDestinations;
    QList<CPlayer*> m_lKiPlayersA; // the computer manager's trading, draft and scouting lists
    QList<CPlayer*> m_lKiPlayersB;
    QList<CPlayer*> m_lKiRosterNeedPlayers;

    // --- Draft picks ---
    QVector<int16_t> m_viFirstPicks; // picks in the league's first draft
    uint16_t m_iFirstPickRows = 0;
    QVector<int16_t> m_viSecondPicks;
    uint16_t m_iSecondPickRows = 0;

    // --- History ---
    CStandingRecord m_currentSeason;                // the league season under way
    QVector<CTeamHistoryEntry> m_vHistory;          // one a past season, oldest first
    QVector<CStandingRecord> m_vCompetitionRecords; // one a competition game
    CStandingRecord m_CompetitionTotal;             // SumStandingRecords' scratch total; not saved
    QVector<uint16_t> m_viLastResults;              // the latest games' results, oldest first

    // --- Reserved: carried in the file, no rule of the club reads them ---
    bool m_bReservedFlag2 = false; // set by the day's work
    bool m_bReservedFlag9 = true; // set by the computer manager
    int32_t m_iReserved2 = -1;
    int32_t m_aiReserved4to8[5] = {-1, -1, -1, -1, -1};
    uint16_t m_iReserved9 = 0;
    uint16_t m_iReserved11 = 0;
    QVector<uint16_t> m_viReservedVector1;
    QVector<int32_t> m_viReservedVector3;
    QList<CPlayer*> m_lReservedPlayers1;

    // --- Working values: never saved ---
    int32_t m_iSortValue = 0;
    int32_t m_iWorkValue = 0;      // the seeding tier while standings positions are computed
    double m_dStatValue = 0;       // the last ranking by a statistic, or the strength a competition sorts by
    double m_dConferenceGames = 0; // the schedule generator's counts
    int32_t m_iHomeCount = 0;
    int32_t m_iAwayCount = 0;
    int32_t m_iExtraCount = 0;
    bool m_bExpansionLoss = false; // lost a player in the running expansion draft round
    // Filled by a caller just before it sorts clubs by them: a day's score, the
    // distance from a player's birthplace.
    double m_dWorkScore = 0;
    double m_dDistance = 0;
    // The league editor's working copy of the club (its pending division is
    // m_iSortValue): the conference it is shown under (-1 none), the name,
    // nickname and list abbreviation shown for it, and its mark (-1.0
    // unchanged, 0.0 added in the editor, -99999.0 removed in the editor,
    // -999999.0 taken back from the inactive clubs by the running save).
    int32_t m_iPendingConference = -1;
    QStringList m_lEditNames;
    double m_dEditMark = -1.0;
    // Nearest first by m_dDistance (the sort keys define it, core/sortkeys).
    static bool CompareDistanceAscending(const CTeam* a, const CTeam* b);

    // --- Accessors ---
    int GetId() const { return m_iId; }
    bool IsActive() const { return m_bActive; }
    // How strongly the club prefers players of its own nation (0 none): each
    // step takes 5 % off what it pays a foreigner. Stored as the ninth
    // unassigned value.
    uint16_t GetHomeNationPreference() const { return m_iReserved9; }
    int GetLeagueId() const { return m_iLeagueId; }
    const QString& GetAbbreviation() const { return m_sAbbreviation; }
    void SetAbbreviation(const QString& abbreviation) { m_sAbbreviation = abbreviation; }
    const QString& GetNickname() const { return m_sNickname; }
    void SetMarketSize(uint16_t size) { m_iMarketSize = size; }
    void SetFanLoyalty(uint16_t loyalty) { m_iFanLoyalty = loyalty; }
    void SetBudget(int budget) { m_iBudget = budget; }
    void SetStaffBudgetValue(int value) { m_iStaffBudget = value; }
    void SetStrategy(uint16_t strategy) { m_iStrategy = strategy; }
    // Standings points of the season under way.
    uint16_t GetPoints() const { return m_currentSeason.m_iPoints; }
    int GetSortValue() const { return m_iSortValue; }
    void SetSortValue(int value) { m_iSortValue = value; }
    int GetArenaId() const { return m_iArenaId; }
    uint16_t GetRegulationWins() const { return m_currentSeason.m_iRegulationWins; }
    int GetGamesPlayed() const { return m_currentSeason.GetGamesPlayed(); }
    void SetRosterChanged(bool changed) { m_iRosterChanged = changed ? 1 : 0; }
    int GetFirstAlternateCaptain() const { return m_iAlternateCaptain1; }
    int GetSecondAlternateCaptain() const { return m_iAlternateCaptain2; }
    bool IsPlayerProtected(const CPlayer* player) const
    {
        return player && m_lProtectedList.contains(player);
    }
    // The world set-ups fill the pick tables, the destination tables and the
    // compensation list through these; positions outside a table are ignored.
    void AddDraftPick(uint16_t pick) { m_viFirstPicks.append(static_cast<int16_t>(pick)); }
    uint16_t GetDraftPickTableSize() const { return m_iFirstPickRows; }
    void SetDraftPickTableSize(uint16_t rows) { m_iFirstPickRows = rows; }
    void AddDraftTwoPick(uint16_t pick) { m_viSecondPicks.append(static_cast<int16_t>(pick)); }
    uint16_t GetDraftTwoPickTableSize() const { return m_iSecondPickRows; }
    void SetDraftTwoPickTableSize(uint16_t rows) { m_iSecondPickRows = rows; }
    // One cell (column 0 year, 1 round, 2 owner) of a row of the first and of
    // the second pick table; 0, with a log line, outside the table
    // (core/transactions/CTeam_DraftPicks.cpp; the owners and how the tables
    // move with the drafts
    // are in TeamDraftPicks.h).
    uint16_t GetDraftPicks(int row, int column) const;
    uint16_t GetDaftPicks(int row, int column) const;
    // A pick of the club's table of the first draft (flag set) or the second:
    // "<draft>  -  <year>  -  <club>  -  Round: <round>" and
    // "<round> Round Draft Pick (<club>), <year> <draft>". Plain text.
    QString GetPickDescription(int row, bool firstDraft) const;
    QString GetPickName(int row, bool firstDraft) const;
    // Rebuilds the table of the first (second) draft: four seasons from the
    // draft's year (the next one with nextSeason), every round owned by the
    // club; empty when the league has no such draft.
    void ResetDraftPicks(bool nextSeason);
    void ResetDraftTwoPicks(bool nextSeason);
    // Writes one cell; outside the table a log line and no write.
    void SetDraftPicksDirect(int row, int column, uint16_t value);
    void SetDaftPicksDirect(int row, int column, uint16_t value);
    void SetTableEntry1(int row, int i, int value) { SetDestinationEntry(DestinationUp, row, i, value); }
    void SetTableEntry2(int row, int i, int value) { SetDestinationEntry(DestinationDown, row, i, value); }
    void SetTableEntry3(int row, int i, int value) { SetDestinationEntry(DestinationAgeOut, row, i, value); }
    void SetTableEntry4(int row, int i, int value) { SetDestinationEntry(DestinationRandom, row, i, value); }
    void SetDestinationEntry(Destination table, int row, int i, int value);
    void SetListEntry(int i, int value);
    // Part 0 (name) or 1 (nickname) of former identity i; empty outside the list.
    QString GetFormerNamePart(int i, int part) const;
    // Former abbreviation i; empty outside the list.
    QString GetTeamText(int i) const { return m_lFormerAbbreviations.value(i); }

    // --- Affiliates and withdrawal (CTeam_Affiliates.cpp) ---
    // Whether the team is one of this club's parents; false for a negative id.
    bool IsAffiliate(int team) const;
    // The club names a parent club: it is another club's affiliate.
    bool HasParentClub() const;
    // Whether any parent slot is in use.
    bool HasAffiliates() const;
    // The n-th team (from 1, team-list order) that names this club as a parent:
    // an active team in its first two slots, any team in the others; -1 none.
    int GetAffiliate(int n) const;
    // The parents of the slots in slot order; empty slots and slots naming no
    // club are left out.
    void GetAffiliateList(QList<CTeam*>& out) const;
    // The clubs that name this club as a parent, in the order of GetAffiliate.
    void GetAffiliatedTeamList(QList<CTeam*>& out) const;
    // Takes the club out of play: borrowed players go back to their clubs, the
    // club's own players become free agents closed to its league's draft, its
    // staff lose their jobs, and it leaves its league.
    void WithdrawFromLeague();

    // Whether the club plays today in its league or one of the league's
    // competitions; with onlyUnplayed a game already played does not count
    // (core/tournament/CTeam_Competitions.cpp).
    bool HasGameToday(bool onlyUnplayed) const;

    // --- Names, links, colours and logo file (CTeam_Names.cpp) ---
    // The nickname for a club known by it (unless the name is forced), else the name.
    QString GetDisplayName(bool forceName = false) const
    {
        return m_bAlwaysNickname && !forceName && !m_sNickname.isEmpty() ? m_sNickname : m_sName;
    }
    // Name and nickname ("%1 %2", nickname first when so set); the name alone
    // without a nickname. A season with a history entry uses that season's names.
    QString GetFullName(int season = -1) const;
    // "Name (ABB)" with the league's abbreviation; the name alone without a league.
    QString GetNameWithLeague() const;
    // A link to the club's page for rich text; the shown name is escaped. styled
    // draws it upper-cased in the club's colours (or black) for headers.
    QString GetLink(bool withNickname, bool shortName, bool styled = false) const;
    // The season's full name as the large white link of the top bar.
    QString GetTeamInfoLink(int season) const;
    // "W-L-X, 12 Points, ABB" and "W-L-X, 12 Pts"; both need the club's league.
    QString GetStandingText() const;
    QString GetShortStandingText() const;
    // The standing text as a white link to the league's standings.
    QString GetStandingsLink(bool headline) const;
    QColor GetPrimaryColor() const { return m_cPrimary; }
    QColor GetSecondaryColor() const { return m_cSecondary; }
    QColor GetTextColor() const { return m_cText; }
    const QImage& GetLogo() const { return m_Logo; }
    // The club's logo file in the game's "logo_teams" folder: today's full name
    // made safe for a file name, lower case. Writer and reader both use it.
    QString GetLogoFileName(bool withExtension) const;
    // The name the logo file had before names were made safe; empty when it is
    // the same or would not stay inside the folder. Readers try it second.
    QString GetOlderLogoFileName(bool withExtension) const;
    // Reads the club's logo from the open game's "logo_teams" folder: the
    // picture of this season or the newest earlier one ("<name>_<year>.png"),
    // else the one for all seasons; by its file name, the older name second.
    // A missing folder or picture gives false and an empty logo.
    bool LoadLogo();
    // At the turn of the season: the coming season's picture or the newest
    // earlier one; false and the logo kept when there is none.
    bool ReloadSeasonLogo();
    // Gives the club a three-character abbreviation no club of the world uses,
    // made from its name and nickname; leaves it unchanged when none is free.
    void GenerateAbbreviation();

    // Younger, on the first game day of the league, than the prospect age of its rules.
    bool IsProspect(const CPlayer* player) const;
    // The day a prospect's age is counted on: the league's first game day, or
    // today while the league has no games. A walk over a whole roster asks
    // for it once and then IsProspectOn for each player.
    QDate GetProspectAgeDay() const;
    bool IsProspectOn(const CPlayer* player, const QDate& day) const;

    // --- Home nation, best players and strength (CTeam_Roster.cpp) ---
    // The nation of the home city (through its state); null at the first missing link.
    const CNation* GetNation() const;
    // The organisation's player (with the players its farm clubs lend it) whom
    // this club rates highest, at a position (-1 any); null when none rates above 0.
    CPlayer* GetBestPlayer(int position) const;
    // The ids of the organisation's n best players under 24 by potential, best
    // first; -1 in places left empty.
    QVector<int> GetTopProspects(int n) const;
    // The first of the top prospects, or null.
    CPlayer* GetBestProspect() const;
    // The average true ability of the club's 15 best players (by the ability seen
    // without a club); 0 for a club without players.
    double GetStrength() const;

    // --- Staff (CTeam_Staff.cpp) ---
    int GetManagerIndex() const;
    // The first staff member of the club who is an assistant coach; -1 none.
    int GetAssistantCoachIndex() const;
    int GetOwnerIndex() const;
    // The first GM and head coach in one; -1 none.
    int GetGmHeadCoachIndex() const;
    // The first active general manager (or GM and head coach); -1 none, and -1
    // while the computer's manager hiring waits.
    int GetGeneralManagerIndex() const;
    // The club's scouting: its manager's evaluation plus its best scout's.
    void UpdateScoutingAbility();
    void UpdateScoutingPotential();
    // Every scout of the club drops his assignment.
    void ClearScoutJobs();
    // The club's scouts report on the player from where he plays (a free
    // agent: his home town): a scout counts with his assignment in that
    // scouting region and league (everywhere: with any assignment), twice
    // when the place lies in his home region. Without such work no report
    // (core/development/CTeam_ScoutReports.cpp, with the report lookups below).
    void GenerateScoutReport(CPlayer* player, bool everywhere);
    // The computer's training focus for one player (one draw), or for every
    // player of the club (keepFocus: a healthy player keeps the one he has);
    // nothing is drawn where the human manager runs the training himself.
    void PickTrainingFocus(CPlayer* player);
    void PickTrainingFocusForAll(bool keepFocus);
    CLeague* GetLeague() const;
    bool IsInHomeArea(const CRegion* region, const CLeague* league, const CTeam* team) const;
    // The first report of this team in the player's report list, or null
    // (core/development/CTeam_ScoutReports.cpp, as are HasScoutedPlayer and
    // RemoveScoutReports).
    CScoutReport* GetScoutReport(const CPlayer* player) const;
    // The player's reports hold one of this club; with the complete flag set.
    bool HasScoutReport(const CPlayer* player) const { return GetScoutReport(player) != nullptr; }
    bool HasScoutedPlayer(const CPlayer* player) const;
    // 1-based place of the player in the club's draft list; 0 when he is not on it.
    int GetDraftListPosition(int playerId) const;
    void RemoveScoutReports();
    // The staff member whose view the club uses for its coaching: its head coach,
    // else its best scout, else its assistant coach (the manager when it has
    // none of them).
    int GetCoachIndex() const;
    // The club's best scout by ability (or potential) evaluation who has not
    // retired, the first of equals; -1 without a scout.
    int GetBestScoutIndex(bool byAbility) const;
    // The sum of the abilities, as the club sees them, of the n best players
    // (by public ability) of its organisation and of the affiliates' players
    // who play for it; fewer when it has fewer.
    double GetTopAbilitySum(int n) const;
    // The staff member with the highest coaching of goalies (kind 0), defence (1)
    // or forwards (2), the first of equals; null when none rates above 0.
    CPersonnel* GetBestStaffByRating(int kind) const;
    CPersonnel* GetBestProspectCoach() const;
    // The club's manager is a human player.
    bool HasHumanManager() const;
    // Standings points of the last playoff place minus the team's own (positive:
    // behind the line); 0 without playoffs.
    int GetPlayoffGap() const;

    // --- Staff hiring (CTeam_Hiring.cpp) ---
    // The computer fills a job the club has lost. A hire may take a man away
    // from another club: the general-manager, head-coach and assistant-coach
    // hires then return that club (when it lost a man of the same job), and
    // the caller repeats the hire there; the Chain forms do that repetition,
    // passing true on every repetition. computerOnly leaves human managers
    // out; without it a human manager may be offered the job (the club then
    // waits for his answer and returns none). freeOnly takes only men
    // without a club.
    CTeam* KiHireGeneralManager(bool computerOnly);
    CTeam* KiHireHeadCoach();
    CTeam* KiHireAssistantCoach(bool freeOnly);
    // The weakest free man of the role the club can afford, else a new one.
    void KiHireStaff(int role);
    static void KiHireGeneralManagerChain(CTeam* team, bool computerOnly);
    static void KiHireHeadCoachChain(CTeam* team);
    static void KiHireAssistantCoachChain(CTeam* team, bool freeOnly);
    // A new staff member of the role, generated for the club and added to
    // the world's staff list.
    CPersonnel* KiCreateStaff(int role);
    // A hire that takes the club past its staff budget raises the budget by
    // the shortfall instead of refusing the hire.
    void BalanceStaffBudget();

    // --- Job security and dismissal (CTeam_JobSecurity.cpp) ---
    // The board's verdict on the manager and the head coach after a game.
    void UpdateJobSecurity(bool won);
    // The board's review of the season, a week after the league's season end.
    void ReviewStaffAfterSeason();
    // Dismisses the club's manager (severance, a higher board goal, the news;
    // a human manager loses his club) and hires a new general manager. A
    // human manager who cannot be fired keeps his job.
    void FireManager();
    // Dismisses the club's head coach and hires a new one; each assistant
    // coach then leaves with an even chance.
    void FireHeadCoach();
    // The board's threshold a pressure or dismissal score must beat: 1 + a
    // draw of 100 + twice the board goal.
    double DrawBoardThreshold() const;
    // Consecutive played league games of the club lost (won), newest first;
    // with since valid only games after that date count. Stops at limit.
    int CountResultRun(bool losses, const QDate& since = QDate(), int limit = 1 << 30) const;
    // Played league games of the club lost after the date (all with a null date).
    int CountLossesSince(const QDate& since) const;
    // The club would reach its league's active playoffs on today's standings
    // (core/tournament/CTeam_Competitions.cpp).
    bool HasPlayoffPlace() const;
    // Some staff member now in the role ended a job with the club this
    // calendar year or this season.
    bool HasRecentStintEnded(int role) const;

    // --- Scout assignments (CTeam_Scouts.cpp) ---
    // Gives every idle scout of the club an assignment: its own league, its
    // home region for ability and for prospects, its rivals' regions, its
    // continent, anywhere, and then a spread over every region.
    void KiAssignScouts(const QString& unused = QString());
    // A scout of the club works on the league for ability (or potential).
    bool HasScoutOnLeague(int league, bool forAbility) const;
    // At least n scouts of the club work on the region; with n of 1 only
    // those whose job matches forAbility count.
    bool HasScoutsOnRegion(int region, bool forAbility, int n) const;
    // The first active region holding the club's city (without a city: the
    // first overlapping the club's region); null without either.
    CRegion* GetHomeRegion() const;
    // The continent of the club's city, else of its region; null without either.
    CContinent* GetContinent() const;

    // --- Who decides (CTeam_Delegation.cpp) ---
    // The areas a human manager may leave to his assistant.
    enum AiArea : uint16_t
    {
        AiLineups = 0,
        AiRosterMoves = 1,
        AiTransactions = 2,
        AiTrades = 3,
        AiTactics = 4,
        AiDraft = 5,
        AiScouting = 6,
        AiTraining = 7
    };
    // The computer decides the area for this club: always for a club without a
    // human general manager, and for an unknown area.
    bool IsAiInCharge(uint16_t area) const;

    // --- Signing (CTeam_Signing.cpp) ---
    bool HasTransferAgreement(const CPlayer* player) const;
    // The asking fee agreed for the player, open for 14 days.
    void AddTransferFee(int playerId, int fee);
    bool HasTransferFee(int playerId) const;
    // The day's count-down of the agreed fees; an agreement that runs out is dropped.
    void CountDownTransferFees();
    // What the club pays for the player: its league's fixed fee for players of
    // his organisation's league, else an agreed fee; 0 for a player without a club.
    int GetTransferFee(int playerId) const;
    // May the club trade for the player: another club of its league, trading
    // allowed and the deadline not passed.
    bool CanTradeForPlayer(const CPlayer* player) const;
    // May the club buy the player from his club: both leagues allow the move
    // and neither deadline has passed, and the club may hold his league rights.
    bool CanTransferPlayer(const CPlayer* player) const;
    // The player's age this season fits the league's age range; the last year
    // below the maximum is open only to the over-age slots.
    bool KiCheckPlayerMinMaxAge(const CPlayer* player, bool allowOverAge) const;
    // May the club sign the player now; allowOfferSheet opens the offer-sheet
    // path to another club's restricted free agent.
    bool is_signing_possible(CPlayer* player, bool allowOfferSheet) const;
    // Why the player's age keeps the club from signing him (with the season
    // from which a player too young may be signed); empty when his age is
    // within the league's limits.
    QString AgeRefusal(const CPlayer* player) const;
    // Why is_signing_possible said no, as the player screens show it. Like the
    // test itself it may settle the player's willingness to move abroad.
    QString is_signing_possible_string(CPlayer* player, bool allowOfferSheet) const;
    // The club's claim on the player's rights lets it sign him: it holds them,
    // they are open, or its league drafts nobody.
    bool CheckPlayerRights(const CPlayer* player) const;
    // The club can afford to match the offer sheet's cap hit (null: no offer).
    bool CanMatchOfferSheet(const CPlayer* player, const CContract* offer) const;
    // Every nationality of the player lies on another continent than the club's
    // home; false for a club without a city.
    bool IsPlayerFromAnotherContinent(const CPlayer* player) const;

    // --- Offer sheets (core/transactions/CTeam_OfferSheets.cpp) ---
    // The rights holder takes over the terms of the offer sheet its restricted
    // free agent accepted and signs him itself. `manager` is the human manager
    // at the keys.
    void match_offer_sheet(CPlayer* player, CContract* offerSheet, const CPersonnel* manager);
    // The club owns the picks an offer sheet at that average salary would cost
    // it; false when nobody holds the player's rights in its league.
    bool HasOfferSheetCompensationPicks(const CPlayer* player, int salary) const;
    // Hands the picks owed for the player's offer sheet to the rights holder,
    // files the compensation notices (for `manager`, the human manager at the
    // keys) and ends the club's readiness for sheets.
    void TakeOfferSheetCompensation(int playerId, const CPersonnel* manager);

    // --- Rights, protected list, age and foreigner limits, captains (CTeam_Rights.cpp) ---
    // The captain and the two alternates: the skaters who play for the club,
    // by overall rating plus 50 x Leadership (2 less under 25); earlier players
    // keep their place on equal scores.
    void ChooseCaptains();
    // Drops the club's rights to players past the league's maximum age (today's
    // age, or the age in this or the next season): its own players are released
    // with compensation, the others become free for the league.
    void RemoveRightsMaxAge(bool byTodaysAge, bool nextSeason);
    // Cuts the club's rights list to the protected-list size, the weakest
    // first: other organisations' players lose the rights, then its own are
    // released with compensation.
    void KiClearPlayerProtectedList();
    bool HasMinimumProspects() const;
    // Foreigners of the active roster; 0 when the league sets no roster limit.
    uint16_t CountRosterForeigners() const;
    bool IsForeignerLimitKept() const;
    // Another foreigner may still be dressed.
    bool HasForeignerSlotFree() const;
    // The longest contract in years (0..10) the club may give the player, for a
    // contract that starts now or next season.
    short GetMaxContractLength(const CPlayer* player, bool useOverAgeCount, bool nextSeason) const;
    // Players at or above the maximum age under contract with the club (now or
    // next season) or holding its open offer.
    uint16_t CountOverAgeContracts(bool nextSeason) const;

    // --- The computer's roster check and organisation fit (CTeam_RosterCheck.cpp) ---
    // Fits the organisation to the league's rules: foreigners and players
    // outside the ages let go, short positions filled from the affiliate or
    // with new players, the active-roster excess moved out, contracts fitted
    // to the salary rules, cap and floor, and the contract maximum. rosterOnly:
    // only the active-roster excess.
    void KiFitOrganisationRoster(bool rosterOnly);
    // The computer's roster check of the club: surplus foreigners and goalies
    // leave the active roster, the cap is relieved, short positions are
    // filled by call-ups, signings and tryouts, a roster over its maximum
    // sends players down, a small one is filled to 23; then training, the
    // franchise roster of a club not fully managed, the lineup, and, when
    // anything changed, the checks of its affiliates. Every count and money
    // value it reads comes from the club's own indexes (RosterCheck.h).
    // `manager` is the human manager at the keys, null for none.
    void KiCheckRoster(const CPersonnel* manager);

    // Cuts the cap hits of the organisation's contracts, best players first and
    // never to or below the minimum salary, until the club has room under the
    // cap for two average salaries; next season's contracts then end.
    void KiFitPayrollToCap();

    // --- Roster needs and the signing shortlist (CTeam_RosterNeeds.cpp) ---
    // The needs are (position code, level) pairs in m_lRosterNeeds: positions
    // 0 goalie .. 5 right wing, -1 any skater; level 0 depth, 1 the first depth
    // need of an empty list, 2 quality; an open offer for a need adds 98.
    static constexpr int kNeedOfferMark = 98;
    int GetNeedCount() const { return static_cast<int>(m_lRosterNeeds.size() / 2); }
    // Column 0 the position, 1 the level of need i; -1 outside the list.
    int GetNeedValue(int need, int column) const { return m_lRosterNeeds.value(2 * need + column, -1); }
    void AddNeed(int position, int level);
    void ClearNeeds();
    // Promotes organisation players who are better than the weakest active
    // player at their position, within the cap (up to maxCandidates of them).
    void KiPromotePlayers(int maxCandidates);
    // Promotions first, then the needs from the league's numbers, the weak
    // spots, the first affiliate's shortages or depth targets, and the
    // shortlist of free agents the club could afford. A market kept over the
    // plans of many clubs lists the free agents without asking each one anew.
    void KiBuildRosterNeeds(SigningMarket* market = nullptr);

    // --- Signing within the budget (CTeam_BudgetSigning.cpp) ---
    // The watch list holds (player id, amount, countdown) triples in m_lTriples.
    static constexpr int kWatchDays = 4;
    // The first need without an open offer of at least the level that the
    // position fills (a defence need takes either side, an any-skater need any
    // skater); -1 none.
    int FindNeed(int position, int level) const;
    // One offer to the player for need `need`, within the money; demand gets
    // what the offer was measured against (-1: he will not sign in the league).
    bool KiOfferForNeed(CPlayer* player, int need, int& foreignRoom, int& money, int& capMoney, int& demand);
    // The day's signings: the watch list, then three passes over the
    // shortlist, while the club can still add `places` contracts.
    void KiSignPlayers(int places);
    // Renews or withdraws the club's open offers to free agents.
    void KiReviewContractOffers();
    void AddToWatchList(int playerId, int amount);
    void RemoveFromWatchList(int playerId);
    // The six position marks (G, LD, RD, LW, C, RW) from the active roster:
    // 1 normal, 2 strong, 0 weak or out of the normal group size.
    void UpdatePositionMarks();

    // --- Junior and loan returns, prospect moves (CTeam_ProspectMoves.cpp) ---
    // His overall rating reaches the league's blended minimum for his group.
    bool IsReadyForPromotion(const CPlayer* player) const;
    // At the season's turn: the club's players lent outside the organisation come home.
    void RecallLoanedPlayers(const CPersonnel* manager);
    // Ready young players from the first affiliate and the reserve list take
    // free places, or one replaces a clearly weaker roster player. `manager`
    // is the human manager at the keys, handed on to the roster checks.
    void KiPromoteYoungPlayers(const CPersonnel* manager);
    // Young players idle at the first affiliate go down to the second.
    void KiSendIdleProspectsDown(const CPersonnel* manager);

    // --- Trading block (CTeam_TradingBlock.cpp) ---
    // Rebuilds the club's part of its league's trading block: up to six
    // players it can spare.
    void KiUpdateTradingBlock();
    void ClearTradingBlock();
    void AddToTradingBlock(int playerId);
    // The position mark of the position (0..5) says strong.
    bool IsStrongAt(int position) const;

    // --- The computer's draft pick and the draft list (core/transactions/CTeam_DraftPick.cpp) ---
    // The computer's pick in the draft, by its kind; no pick when nothing fits.
    void KiMakeDraftPick(int draft);
    // Takes the first player of the club's draft list still in the pool.
    bool DraftFromList(CDraft* draft);
    bool IsOnDraftList(const CPlayer* player) const;
    // Moves (or puts) the player to the place, counted from 1.
    void MoveInDraftList(CPlayer* player, int position);
    // Takes the player off the draft list when the club drafts in the draft.
    void RemoveFromDraftList(const CPlayer* player, const CDraft* draft);
    // 1.0 down to 0.5 for every player of the position drafted this season.
    double GetDraftNeedFactor(int position) const;
    // A human-run club's best scout looks at a newly acquired player.
    void ScoutNewPlayer(CPlayer* player, int updates);
    // The human manager's own pick for this club in the draft room: only while
    // the draft runs today, with this club on the clock (as the league's room
    // sees it) and the player still in the class. The club takes him as its
    // kind of draft says (rights, a contract at his market salary, or a
    // player of another club with his contract, then protected), and the
    // clock moves on. False, and nothing changed, when a check fails.
    bool MakeOwnDraftPick(CDraft* draft, CPlayer* player, const CLeague* league);

    // --- Club picks and small roster operations (CTeam_ClubQueries.cpp) ---
    // The organisation pool: the franchise roster, then the players of its
    // parents' franchise rosters who play for this club.
    void CollectOrganisationPool(QList<CPlayer*>& out) const;
    // The day's growth of the regular season's salary ceiling by the share of
    // the room under the league's cap a season's day is worth.
    void AccrueCapSpace();
    // The first injured player of the club (injury list) marked for an
    // emergency replacement (link -2); -1 none.
    int GetEmergencyInjuredPlayer() const;
    // The organisation's best and second best goalie, best defenceman, and
    // its top prospect under 23, as the club's scouting sees them; tryouts
    // never count; null when none rates above 0.
    CPlayer* GetBestOrganisationGoalie() const;
    CPlayer* GetSecondOrganisationGoalie() const;
    CPlayer* GetBestOrganisationDefenceman() const;
    CPlayer* GetTopProspect() const;

    // --- Tryouts (CTeam_Tryouts.cpp) ---
    // Brings in a tryout player for the position: a fitting free player of the
    // club's nation, region or anywhere, else one from a tryout-source league's
    // club, else a new one.
    void GetTryoutPlayer(uint16_t position, bool asProspect);
    void CreateTryoutPlayer(uint16_t position, bool asProspect);
    // Ends the player's tryout: he goes back to the club of his current
    // contract, or becomes a free agent. fromLists also takes him off the
    // active-roster lists.
    void RemoveTryoutPlayer(CPlayer* player, bool fromLists);
    void ReleaseTryoutPlayers();
    // Ends tryouts of the groups with a surplus (a need below 0); true when
    // every group's surplus was cleared exactly.
    bool KiReleaseSurplusTryouts(int goalieNeed, int defenceNeed, int forwardNeed);

    // --- Moves off and onto the active roster (CTeam_RosterMoves.cpp) ---
    // The manager (the one at the keys; null for none) runs this club and
    // makes its transactions himself.
    bool IsHumanTransactionsClub(const CPersonnel* manager) const;
    // The league lets the club release players today: its offseason, or
    // releases allowed during the season.
    bool MayReleaseNow() const;
    // Onto the reserve list: not dressed, out of the lines, "Sent To Reserve".
    void SendToReserveList(CPlayer* player);
    // Sends the player to the affiliate: off the franchise roster and onto the
    // affiliate's unless the affiliate belongs to his organisation, a jersey
    // number and "Sent Down". informHuman: a human-run affiliate hears of it
    // and the player takes the sent-down change of happiness.
    void SendDownToAffiliate(CPlayer* player, CTeam* affiliate, bool informHuman);
    // Onto the waiver wire with the affiliate as destination when he must
    // clear waivers, else sent down to it; he leaves the lines either way.
    // True for the send-down.
    bool SendDownOrWaive(CPlayer* player, CTeam* affiliate, bool informHuman);
    // Sends a player without a minor option back to the club he was drafted
    // from (or to its league's holder of his rights); false without such a
    // draft record.
    bool ReturnToDraftClub(CPlayer* player);
    // Unconditional waivers with release as destination when the rules use
    // them, else a release with compensation; he leaves the lines undressed.
    void WaiveOrRelease(CPlayer* player);
    // Takes players off the active roster: tryouts first, the injured to the
    // injury list, then the chosen players to an affiliate, waivers, their
    // junior club, the reserve list or a release; in cap mode (cap room below
    // 0) until the club is under the cap. `manager` is the human manager at
    // the keys: the moves of a club whose transactions he makes are his.
    void KiSendDownPlayers(uint16_t count, int capRoom, bool byPosition, const CPersonnel* manager);

    // --- Call-ups (core/transactions/CTeam_CallUps.cpp) ---
    // Fills the needs (lowered as they are met) from the organisation, free
    // agents and tryouts; true when every need is met. `manager` is the human
    // manager at the keys.
    bool KiCallUpPlayers(int& goalieNeed, int& defenceNeed, int& forwardNeed, int& prospectNeed, int capRoom,
                         int floorGap, uint16_t count, bool waiverCheck, bool maySign, bool exemptOnly,
                         bool cheapFirst, const CPersonnel* manager);
    // Below the salary floor with room on the roster: one player more whose
    // cost lifts the payroll to the floor (CTeam_Floor.cpp); true when the
    // club then meets the floor. `manager` is the human manager at the keys.
    bool KiLiftPayrollToFloor(const CPersonnel* manager);
    // Signs a free agent for a need; the salary signed.
    int KiSignNeededFreeAgent(CPlayer* player, int capRoom, int floorAmount, bool asProspect,
                              bool cheapFirst, const CPersonnel* manager);

    // --- Cap relief (core/transactions/CTeam_CapRelief.cpp) ---
    // Frees cap room by send-downs, releases and fitting send-downs; raises
    // the cap room by what it freed. `manager` is the human manager at the keys.
    void KiReduceCapHit(int& capRoom, const CPersonnel* manager);
    // One player off the active roster; the overage falls by what it freed.
    bool KiSendDownPlayer(CPlayer* player, int& overage);
    // Offers the player with the club's pick of the row to the receiving club;
    // true when that club took him and the trade was carried out.
    bool KiDumpPlayerForPick(CPlayer* player, CTeam* receiver, int pickRow, const CPersonnel* manager);

    // --- Organisation set-up (CTeam_Organisation.cpp) ---
    // placeNewPlayers: the organisation's players who play nowhere yet go to
    // the club, an affiliate or their contract's return club; otherwise the
    // players back from the injury list return and their emergency
    // replacements go down. Ends with the roster check, for `manager`, the
    // human manager at the keys.
    void SetupOrganisation(bool placeNewPlayers, const CPersonnel* manager);

    // --- Roster tests (CTeam_Roster.cpp) ---
    // At least 2 goalies, 4 defencemen and 9 forwards of the active roster are
    // dressed and fit, whatever the league asks.
    bool HasMinimumDressed() const;

    // --- The turn of the season (CTeam_SeasonSetup.cpp) ---
    // The club's new season: in a fully managed league the board reviews the
    // strategy and sets the budgets first; the owed compensation moves on a season, open
    // offers are withdrawn (but a human manager's who handles them himself),
    // the local TV deal runs down or is renewed, the strategy and board value
    // start anew, the season's spending is reset, the salary ceiling follows
    // the cap, missing assistant coaches are hired, the scouting values are
    // recomputed with the re-signing list, the owner is content again and
    // over-age players beyond the allowance are released. `activeManager` is
    // the human manager at the keys (null for none).
    void SetupNewSeason(const CPersonnel* activeManager);
    // The league's season end moved by the rules' offset: back by months when
    // it is negative, else back by days; null without a league.
    QDate GetOffsetSeasonEndDate() const;
    // Standings points of the club on the last playoff place of its group (its
    // conference or division when the playoffs share their places so, else
    // the league) minus its own; 0 without playoffs
    // (core/tournament/CTeam_Competitions.cpp).
    int GetPointsBehindPlayoffs() const;
    // The players who played for the club in the season (0 the current one)
    // with their regular-season totals for it summed: skaters for a skater
    // code, goalies for a goalie code, rookies only with kind 1 (skaters) or
    // 2 (goalies). Codes 518, 519 and 521 are ordered by the statistic, the
    // others keep the world's order.
    void CollectStatLeaders(QList<CPlayer*>& out, int code, int kind, int season) const;
    // --- Budgets and strategy (CTeam_Budgets.cpp) ---
    // The staff budget of a new club: its staff payroll raised by a factor of
    // its market size, rounded up.
    void SetStaffBudget();
    // The payroll budget of a new club: its salary bill and a drawn raise by its
    // market size, at most 35 % above the bill (a fixed figure by market and
    // fans in a historical world). A club without salaries gets no budget.
    void SetupPayrollBudget();
    // Strategy 2 (spend) for the two highest board goals, 1 for the middle
    // ones, 0 (save) for the lowest.
    void SetStrategyFromBoardGoal();
    // At the season end: the next strategy by the club's fifth of the
    // standings; a step up or down moves the board goal with it.
    void ReviewStrategy();
    // At the season rollover, after ReviewStrategy: the payroll and staff
    // budgets of the coming season by the strategy change, the season's
    // balance (carried over by the owner's patience), the net revenue and the
    // salary bill; overspending lowers the owner's confidence in the manager.
    void UpdateBudgetsForNewSeason();

    // --- Team roles and the re-signing list (CTeam_Roles.cpp) ---
    // The roles of every player of the team (-1) by rank, stored without a
    // word to them; or of one player, who hears of a change of his role.
    void AssignTeamRoles(int playerId);
    // The role (Key Player .. Decent Young Player) the player would have on the
    // team: his rank among its players with him counted once.
    uint16_t GetExpectedTeamRole(int playerId) const;
    // The players whose contracts with the club end this season and who may be
    // extended, best first by the ability seen without a club.
    void BuildExpiringContractsList();
    // The positions the club is strong at (or, without strong, weak at) as a
    // list joined by "and"; "none." when there is none.
    QString GetPositionNeedsText(bool strong) const;

    // --- The computer's contract talks (CTeam_Extensions.cpp) ---
    // The day's extension step: the first player of the re-signing list is
    // offered his extension (or, in a junior league, simply kept) unless he
    // will not stay; he leaves the list whatever happens.
    void ProcessNextExtension();
    // The extension talk with a player whose contract ends this season: signed
    // at once as his next contract when the club can pay what he asks; else a
    // restricted free agent gets a qualifying offer that stands as an offer
    // sheet, and an unrestricted one is let go.
    void OfferExtension(CPlayer* player);
    // The computer's open offer to a player (salary -1: the club sets it), or a
    // raise of the one it has with him; true when an offer stands.
    bool MakeContractOffer(int playerId, int salary);
    // The yearly salary the club would pay the player, rounded half up.
    int GetWillingSalary(int playerId) const;
    // Appends the club's contracted players: not retired, its organisation,
    // not on a tryout.
    void CollectContractedPlayers(QList<CPlayer*>& out) const;
    // Players of the organisation who already hold their next contract.
    uint16_t CountSignedExtensions() const;

    // --- The computer's signings and reopened talks (CTeam_ComputerSignings.cpp) ---
    // Signs the player: an entry-level or standard offer in a professional
    // league, a direct junior contract in a junior league.
    void SignPlayerToContract(CPlayer* player);
    // The day's signing of at most one player whose league rights the club
    // holds, making room first when its contracts are full.
    void SignRightsPlayers();
    // A junior league's club in August: signs at most one player of another
    // junior club whose rights in its league nobody holds, and who is better
    // than the club's weakest at his position; a full club lets one go first.
    void SignOpenJuniorRights();
    // A full club makes room for a signing: the player goes on waivers where the
    // league's rules send released players there, else he is released.
    void MakeRoomBy(CLeague& league, const CRules* rules, CPlayer* weakest);
    // The lowest ability the club sees among its players of the position type
    // (-1 any, 0 goalies, 1-2 defence, 4 centres, 3-5 wingers); 99 for none.
    double GetWeakestSeenAbility(int type, bool wholeOrganisation) const;
    // A human manager's club: broken-off talks with its expiring players, and
    // with free agents who turned it down, are opened again.
    void ReopenExpiringTalks();
    void ReopenFreeAgentTalks();
    // Forgets the club's former names.
    void ClearHistoricalNames();

    // --- Board goal (CTeam_Board.cpp) ---
    // The words of the board goal ("Championship" .. "Stay In The League"),
    // chosen by what the league has (playoffs, relegation, conferences).
    QString GetBoardGoalText() const;

    // --- Payroll, cap room and money (CTeam_Payroll.cpp) ---
    // The cap queries give this when the league's rules set no salary cap.
    static constexpr int kNoCapRoom = 99000000;
    // (true, false): the season's salary bill, paid so far plus still to pay.
    // (true, true): the cap hits of the organisation and of players lent to the
    // club. (false, false): the salaries of the players who play for the club.
    // Players on the injured reserve list count towards the floor only.
    int GetPayroll(bool organisation, bool capHits) const;
    // Salary still to be paid this season: by today's payments, or by contract.
    int GetRemainingSalaryExpenses(bool byContract) const;
    // Money left for signings this season; may be negative.
    int GetAvailableMoney(bool byContract) const;
    // Money left for extensions: the budget after this season's bill, plus the
    // salaries of contracts that end this season and have no successor.
    int GetPayrollRoomNextSeason() const;
    int GetCapRoom() const;
    int GetCapSpaceNextSeason() const;
    // Cap hits of the agreed offers the club has made outside the regular season.
    int GetOfferedCapHits() const;
    // Compensation owed this season.
    int GetPlayerCompensation() const;
    // Compensation per season for releasing the player: 67 % of his remaining
    // salary spread over twice his remaining years.
    int GetPlayerCompensationValue(const CPlayer* player) const;
    // Books that compensation on this season and the seasons after it.
    void PayPlayerCompensation(const CPlayer* player);
    int GetStaffPayroll() const;
    // A quarter of the staff member's yearly salary; 0 for nobody.
    int GetStaffCompensationValue(int staff) const;
    void AddStaffExpense(int staff);
    int GetStaffBudgetLeft() const;
    int GetNationalTvRevenue() const;
    // "1st", "2nd" ... among the active clubs of the league, "*" on a tie.
    QString GetPayrollRankText() const;
    QString GetBudgetRankText() const;
    // Moves the day's salary payments at full precision into the expenses to date.
    void CommitAccumulatedExpenses();

    // --- Franchise roster and roster counts (CTeam_RosterCounts.cpp) ---
    // A player already on the franchise roster is not added twice (logged).
    void AddToFranchiseRoster(CPlayer* player);
    // Players on the active roster who count against its limit.
    uint16_t CountRosterPlayers() const;
    // Players whose rights in the league or whose contract the club holds,
    // tryouts left out.
    uint16_t CountProtectedListPlayers() const;
    bool IsCountedOnProtectedList(const CPlayer* player) const;
    // Players under contract with the club, tryouts left out; with waiverRule a
    // player the computer put on waivers to release him no longer counts.
    uint16_t CountContractedPlayers(bool waiverRule) const;
    // Agreed open offers of the club to players of other organisations (or none).
    uint16_t CountPendingContractOffers() const;
    // Recounts the club from its players: the goalie, defence and forward lists
    // of the counted active roster, the prospects, foreigners, payroll cap hit,
    // average overall and free contract slots. A player out for half the
    // injury-list time or more is not counted; with moveInjured the unfit
    // players leave the lines, and go to the injury list when they are out that
    // long or their group still has enough fit players.
    void UpdateRosterCounts(bool moveInjured);
    // Players who count toward the contract maximum (tryouts left out).
    uint16_t GetContractCount() const { return CountContractedPlayers(false); }
    // After a recount without moves: the league's minimum of fit goalies, and
    // at least 4 fit defencemen and 9 fit forwards.
    bool IsRosterComplete();
    // The dressed players of the active roster match the rules' number dressed
    // and the league's minimum of each group.
    bool CheckRosterComposition() const;
    // Players who play for the club and are injured, in player-list order.
    QList<CPlayer*> GetInjuredPlayers() const;
    // The player goes to the injury reserve list for the rules' time on it.
    void MoveToInjuryList(CPlayer* player);
    // Takes the player out of the goalie, defence and forward lists.
    void RemoveFromPositionLists(const CPlayer* player);

    // --- Contract, payroll and roster limits (CTeam_Limits.cpp) ---
    // May the club add n more contracts (no maximum: always).
    bool HasContractSlots(uint16_t n) const;
    // 99 without a maximum; may be negative.
    int GetFreeContractSlots() const;
    // Whether the payroll, with the player to add (an id, -1 none) and without
    // the player to drop, stays within the money, the cap and the floor asked for.
    bool CheckPayrollRoom(int addPlayer, int dropPlayer, bool testMoney, bool testCap, bool testFloor,
                          bool useAvailableMoney, int extraAmount) const;
    // May the player join the club now: league, age limits, foreigner limit.
    bool CanAddPlayer(const CPlayer* player) const;
    // The salary ceiling in force today; 0 without a cap.
    int GetSalaryCeiling(bool withTolerance) const;
    // Room for n more players on the league's protected list (0: the league keeps no list;
    // 99 or more: no limit).
    bool HasProtectedListRoom(uint16_t n) const;
    // Releases the players of least potential beyond the rules' contract maximum.
    void ReduceToContractMaximum();
    // The player whose league rights the club holds and whose potential it
    // rates highest (excludeOwn: not one it already has under contract).
    CPlayer* GetBestRightsPlayer(bool excludeOwn) const;
    // The rights player of lowest potential as the club sees him (otherOnly:
    // of other organisations); null when none.
    CPlayer* GetWeakestRightsPlayer(bool otherOnly) const;

    // --- Release (CTeam_Release.cpp) ---
    // The club lets the player go (CPlayer::Release): his contracts end, he
    // leaves the club's rosters, lines and lists and becomes a free agent
    // whose rights in the league are open; with payCompensation the club owes
    // him the release compensation (never for a junior contract).
    void ReleasePlayer(CPlayer* player, bool payCompensation);

    // --- Club queries and organisation rules (CTeam_Organisation.cpp) ---
    // The club's earliest unplayed game, league games before competition
    // games on the same date; null when none is left
    // (core/tournament/CTeam_Competitions.cpp).
    const CGame* GetNextGame() const;
    // No player of the club wears the number.
    bool IsJerseyNumberFree(uint16_t number) const;
    void SetLeaguePlace(int league, int conference, int division);
    // The new abbreviation; the old one joins the former abbreviations.
    void ChangeAbbreviation(const QString& abbreviation);
    // The rules' over-age allowance at the season set-up: of the players who
    // reach the maximum age in the coming season, the weakest beyond the
    // allowance are released.
    void ReleaseOverAgePlayers();
    // The same limit when a new game is set up, counted by the age in the
    // season under way.
    void ReleaseOveragePlayers();
    // Whether the computer may make offer sheets to other clubs' restricted
    // free agents: money room, its own first-round picks and the owner's
    // patience decide (one draw when it comes to the owner).
    void KiUpdateOfferSheetReadiness();
    // Whether the person comes from the club's home area: its home-area
    // region, else its league's region, else its league's nation. A person
    // without a nationality, or a club without any area, counts as local.
    bool IsFromHomeArea(const CPerson* person) const;

    // --- Expansion-draft protection (core/transactions/CTeam_Protection.cpp) ---
    void UnprotectPlayer(const CPlayer* player);
    // reprotect off: the computer's protection list for the draft, goalies
    // first, by ability and potential as the club sees them. reprotect on:
    // after certain rounds of the 1967 expansion draft one more player.
    void KiSetProtectedList(CDraft* draft, bool reprotect);

    // --- Contract offers of the club (CTeam_Offers.cpp) ---
    // Place in the player's contract list of the club's first open offer; -1 none.
    int GetContractOffer(int player) const;
    // The club's first offer he has closed, or that he no longer negotiates.
    CContract* GetRejectedOffer(CPlayer* player) const;
    bool GetIsContractOfferClosed(int player) const;
    void WithdrawAllContractOffers();
    // A manager who leaves transactions to his assistant: the offers the
    // players have not agreed to are closed.
    void CancelUnagreedOffers();
    bool HasOpenContractOffers() const;
    bool HasOpenOfferToForeigner() const;
    // An open offer of the club holds its first-year salary of the club's
    // reserved offer money while it holds any (CPlayer::OfferHoldsClubMoney).
    // An offer that closes, lapses or is withdrawn gives it back through
    // ReleaseOfferMoney before its status changes, and the page that rewrites
    // an offer gives it back before and takes it again after, so each standing
    // offer is booked once. An offer of another club is left alone.
    void ReserveOfferMoney(const CContract& offer);
    void ReleaseOfferMoney(const CContract& offer);
    // A human manager took over the club or left it: the money held becomes
    // what its open offers hold under the new hands.
    void RebookOfferMoney();
    // The club withdraws its open offer and gets its reserved money back.
    void WithdrawContractOffer(CContract& offer);

    // --- Injuries (CTeam_Injuries.cpp) ---
    // The day's training injury draw: one healthy player who plays for the
    // club (its own or a parent's) may be exposed.
    void ProcessDailyInjury();
    // Tries to hurt the player off the ice on behalf of this club (its league
    // and its news); true when an injury was applied.
    bool InjurePlayerInTraining(CPlayer* player);
    // Adds an injury's days that fall inside the league's season to the
    // club's season injury days.
    void AddSeasonInjuryDays(int length, const CLeague* league);
    // One of the club's players got hurt: a human manager hears of it (his
    // assistant checks the roster when he makes the moves), a computer club
    // checks its roster and rebuilds its lines.
    void NoteInjuredPlayer(const CPlayer& player);

    // --- Waiver claims (CTeam_Waivers.cpp) ---
    // Claims the player in the first free slot; a player already claimed
    // keeps his one slot. False when every slot is taken and nothing was stored.
    bool AddWaiverClaim(int player);
    void RemoveWaiverClaim(int player);
    bool CheckWaiverForPlayer(int player) const;
    // The computer's daily claim: at most one player a day.
    void KiClaimFromWaivers();

    // --- Season and competition records (CTeam_History.cpp) ---
    // The first competition record of the competition (-1 any) and kind (0 any).
    CStandingRecord* FindCompetitionRecord(int competition, uint16_t kind);
    // Books one finished competition game: a record of its own, added from the game's record.
    void AddCompetitionGame(const CStandingRecord& gameRecord, const CGame& game);
    // Writes the club's roster page of the league export into the folder,
    // "<name>_<nickname>_<league abbreviation>_roster.html"; a page that cannot be
    // written leaves the last one in place (CTeam_RosterPage.cpp). The ratings
    // carry the letters of the viewer's club's scout reports (none without one).
    void WriteRosterPage(const QString& folder, const CLeague* league, const CTeam* viewerClub) const;
    // The roster page's file name in that league's export; every link to the
    // page is made from it.
    QString RosterPageName(const CLeague& league) const;
    // Books a player's numbers of a finished competition game (type, competition)
    // into the club's first record of that competition, whatever its kind; a
    // new record of the game's type when the club has none
    // (CTeam_CompetitionBookings.cpp).
    void AddSkaterGameToCompetitionRecord(const CSkaterGameEntry& line, uint16_t type, int competition);
    void AddGoalieGameToCompetitionRecord(const CGoalieGameEntry& line, uint16_t type, int competition);
    // Fills the competition total from the records of the competition (-1 any) and kind (0 any).
    void SumStandingRecords(int competition, uint16_t kind);
    // The league of the season's history entry; 9999 without one.
    uint16_t GetSeasonLeagueId(int season) const;
    // Championships won in the club's current league.
    uint16_t CountChampionships() const;
    const CTeamHistoryEntry* FindHistoryEntry(int season) const;
    const CTeamHistoryEntry* GetLastHistoryEntry() const;
    // Adds a result to the latest games, dropping the oldest beyond ten.
    void AddLastResult(uint16_t result);

    // --- Line units (CTeam_Lines.cpp) ---
    // Player id in slot i of a line unit; -1 for an empty slot or one past the unit.
    int GetLineSlot(LineUnit unit, int i) const { return m_aLines[unit].value(i, -1); }
    int GetLineSlotCount(LineUnit unit) const { return m_aLines[unit].size(); }
    int GetOffenceLineSlot(uint16_t i) const { return GetLineSlot(LinesForwards, i); }
    int GetOffenceLineSlotCount() const { return GetLineSlotCount(LinesForwards); }
    int GetDefenceLineSlot(uint16_t i) const { return GetLineSlot(LinesDefence, i); }
    int GetDefenceLineSlotCount() const { return GetLineSlotCount(LinesDefence); }
    int GetPowerPlayOnePlayer(uint16_t i) const { return GetLineSlot(LinesPowerPlay54, i); }
    int GetPowerPlayOneSlotCount() const { return GetLineSlotCount(LinesPowerPlay54); }
    int GetPowerPlayTwoPlayer(uint16_t i) const { return GetLineSlot(LinesPowerPlay53, i); }
    int GetPowerPlayTwoSlotCount() const { return GetLineSlotCount(LinesPowerPlay53); }
    int GetPenaltyKillOnePlayer(uint16_t i) const { return GetLineSlot(LinesPenaltyKill45, i); }
    int GetPenaltyKillOneSlotCount() const { return GetLineSlotCount(LinesPenaltyKill45); }
    int GetPenaltyKillTwoPlayer(uint16_t i) const { return GetLineSlot(LinesPenaltyKill35, i); }
    int GetPenaltyKillTwoSlotCount() const { return GetLineSlotCount(LinesPenaltyKill35); }
    int GetFourOnFourPlayer(uint16_t i) const { return GetLineSlot(LinesFourOnFour, i); }
    int GetFourOnFourSlotCount() const { return GetLineSlotCount(LinesFourOnFour); }
    int GetExtraAttackerPlayer(uint16_t i) const { return GetLineSlot(LinesExtraAttackers, i); }
    int GetExtraAttackerSlotCount() const { return GetLineSlotCount(LinesExtraAttackers); }
    int GetShootoutPlayer(uint16_t i) const { return GetLineSlot(LinesShootout, i); }
    int GetShootoutSlotCount() const { return GetLineSlotCount(LinesShootout); }
    int GetGoaliePlayer(uint16_t i) const { return GetLineSlot(LinesGoalies, i); }
    int GetGoalieSlotCount() const { return GetLineSlotCount(LinesGoalies); }
    // Each setter puts a player into slot i of its unit. The slot's old occupant
    // takes every place of that unit the player leaves (so moving within a unit
    // swaps two players), and the player leaves the units that cannot hold him
    // at the same time: the forward lines and the defence pairs exclude each
    // other, and the goalie slots exclude every skating unit but the shootout
    // order. A negative id or a slot outside the unit changes nothing.
    void SetOffenceLineSlot(int player, uint16_t i);
    void SetDefenceLineSlot(int player, uint16_t i);
    void SetPowerPlayOnePlayer(int player, uint16_t i);
    void SetPowerPlayTwoPlayer(int player, uint16_t i);
    void SetPenaltyKillOnePlayer(int player, uint16_t i);
    void SetPenaltyKillTwoPlayer(int player, uint16_t i);
    void SetFourOnFourPlayer(int player, uint16_t i);
    void SetExtraAttackerPlayer(int player, uint16_t i);
    void SetShootoutPlayer(int player, uint16_t i);
    void SetGoaliePlayer(int player, uint16_t i);
    // Empties one slot and touches nothing else (the lineup screen's clear).
    void ClearLineSlot(LineUnit unit, int i);
    // The player leaves every unit but the shootout order, which names
    // shooters whoever is dressed.
    void RemoveFromLines(int player);
    // Empties every slot of every unit.
    void ClearLines();
    // Whether the lines cannot be played: the forward lines and pairs with
    // ice time, the special teams and the goalies. Without fitnessCheck an
    // empty slot or an unknown id fails; with it an empty slot passes and a
    // missing or unfit player fails.
    bool HasIncompleteLines(bool fitnessCheck) const;
    // Whether the player's id stands in the unit: in slots from..to, both
    // included (to -1: to the unit's end).
    bool IsInLineUnit(LineUnit unit, int player, int from = 0, int to = -1) const;
    // The default zone tables back into the club's tactics.
    void SetDefaultZones() { m_Tactics.SetDefaultZones(); }

    // The players who play for the club: those of its organisation list whose
    // current team it is, then those of its affiliates' organisation lists, in
    // list order. Callers filter by roster status, dressed flag and fitness.
    void CollectPlayingPlayers(QList<CPlayer*>& out) const;

    // --- Dressing (CTeam_Dressing.cpp) ---
    // Chooses who is dressed for the club's games: the rules' goalies and
    // skaters from the fit players of the active roster, best overall rating
    // first by position quotas, within the league's limit of dressed
    // foreigners. Players who cannot play lose their dressed flag.
    void AutoDressPlayers();
    // Clears the dressed flag of every active-roster player who cannot play.
    void UndressUnfitPlayers();

    // --- Automatic lines (CTeam_GenerateLines.cpp) ---
    // Dresses the players and builds every line unit from them. A human
    // manager's club short of dressed players keeps its lines; 1 when the lines
    // were built, 0 when they were kept.
    int AutoLineup();
    // Builds the forward lines, defence pairs, special teams, shootout order and
    // goalies from the dressed players who can play, and sets the ice times of
    // the lines and pairs to fit how many could be filled.
    void GenerateLines();

    // --- Whether the lineup may be sent out (CTeam_LineupCheck.cpp) ---
    // What keeps the club's lineup from being one it may send out, one line a
    // fault: the dressed count above the rules' number, fewer dressed goalies
    // than the club could dress, a goalie slot empty or held by a skater, a
    // slot of the units held by a player who is not dressed or cannot play, a
    // player on two lines or pairs, an open slot. Empty when it may go out.
    QStringList GetLineupFaults() const;
    // The assistant's care of a lineup left to him: when the lineup has a
    // fault, is not dressed in full or leaves the best goalie out of the net,
    // the roster check (when the roster moves are his too and the roster
    // cannot dress a team) and a new lineup. True when the lineup may go out
    // afterwards. `manager` is the human manager at the keys.
    bool AssistantMendLineup(const CPersonnel* manager);

    // --- The full lineup (CTeam_FullLineup.cpp) ---
    // What the dressed players lack against the full lineup the rules allow
    // from the club's fit players (within the foreigner limit), one line per
    // group short: goalies, skaters. Empty when the club dresses all it may.
    QStringList GetDressingShortfalls() const;
    // No shortfall, the best fit goalie dressed, and no more goalies,
    // skaters or players in all dressed than the rules allow.
    bool IsDressedInFull() const;
    // Whether the best fit goalie (by goalie rating) is dressed and the
    // starter is as good as he is.
    bool StartsTheBestGoalie() const;
    // The best fit goalie dressed in place of the weakest dressed goalie.
    void DressTheBestGoalie();
    // The assistant's dressing and lines: the full lineup, the best goalie
    // dressed, every unit built from them.
    void AssistantDressAndLines();

    // --- The assistant coach's proposal (CTeam_AssistantLines.cpp) ---
    // Rebuilds all ten units from the dressed players who can play, ranked by
    // the ability the club projects for them in the game (none: the lineup
    // screen's proposal), its coach's taste and the players' archetypes.
    void AskAssistantLines(const CGame* game = nullptr);

    // --- Stored entry and team-file import (CTeam_File.cpp) ---
    bool Save(QDataStream& out) const;
    // Reads an entry of the given "teams.dat" version (a TeamsFileVersion), all
    // or nothing: a damaged entry leaves the club as it was and gives false.
    // Player references resolve against the loaded player list; unknown ids are
    // dropped with a log line. The scout reports of a kTeamsV0Initial entry are in the
    // layout of the players file of the same game, read with `playersVersion`.
    bool Load(QDataStream& in, int version = kFileVersion, int playersVersion = kPlayersFileVersion);
    // Back to the state of a new club before a team file is read into it. Names,
    // the source id, the competition total, the sort value and the indexes kept
    // by other records stay.
    void ResetForImport();
    // Reads a team file's entry of this club: the club is reset and loaded aside
    // and takes the result only when the entry is whole and names this club.
    bool ImportEntry(QDataStream& in);
    // The same entry read into `staged` (a reset copy of this club) and checked;
    // this club is left as it is.
    bool StageImportEntry(QDataStream& in, CTeam& staged) const;

private:
    // Foreigners of the active roster, whatever the limits.
    uint16_t CountActiveRosterForeigners() const;
    // Takes over what no entry holds: the indexes other records keep, the
    // competition total and the working values.
    void KeepWorkingValuesOf(const CTeam& other);
    static std::array<QVector<int32_t>, LineUnitCount> DefaultLines();
};
