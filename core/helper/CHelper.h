#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

class CInjuryType;
class QDir;
class QVariant;
class CLeague;
class CPerson;
class CPersonnel;
class CPlayer;
class CTeam;
struct PlayerListFilter;

// The display helper: texts of money, dates and ratings, the player lists of the
// roster-like screens, and the small game rules that both the core and the
// interface call (injury draw, chance test, world queries, random picks). One
// instance for the program's run, reached through g_pHelper.
//
// The helper keeps no game state: every operation works from its arguments and
// the process-wide records (settings, open game, world state, generator, folder
// table). Its members are the per-language cache of the column tooltips and
// the default pictures of the open game.
//
// Other subsystems add their own operations here; group them by topic, one
// source per topic (CHelper_<Topic>.cpp).
class CHelper
{
    // The helper's words pass through the translation under one context.
    Q_DECLARE_TR_FUNCTIONS(CHelper)

public:
    CHelper() = default;

    // --- Money (CHelper_Money.cpp) ---------------------------------------
    // The prefix of entry fields: "US$ ", "C$ " or the euro sign and a blank.
    QString GetCurrencyPrefix() const;
    // What one stored dollar is worth in the currency of the settings (the
    // money texts and the money boxes convert with it).
    double GetCurrencyRate() const;
    // A stored amount of dollars at a rate, as the money texts show it (cut
    // toward zero at the rate in hundredths), and the stored amount nearest
    // zero that shows as the given one: an amount typed in the currency comes
    // back as typed.
    static qint64 ShownAtRate(qint64 amount, double rate);
    static qint64 StoredAtRate(qint64 shown, double rate);
    // The digit group separator of the chosen currency's money texts: ","
    // for the dollars, "." for the euro.
    QChar GetCurrencySeparator() const;
    // The number's digits in groups of three from the right, with the
    // separator between them; a minus sign stays in front.
    static QString GroupDigits(qint64 number, QChar separator);
    // The next multiple of the money step in the chosen direction; a multiple
    // comes back unchanged. The step: 100 below 10,000 (and for negative
    // amounts), 1,000 below 100,000, 5,000 below 1,000,000, else 10,000.
    int RoundMoney(int amount, bool up) const;
    // Digit groups of three with ","; ten or more digits stay ungrouped.
    QString GetGroupedNumberText(int number) const;
    // The amount (US dollars) in the currency of the settings: "$1,234",
    // or "1.234" and the euro sign.
    QString GetMoneyText(int amount) const;
    // The trading block's line for the player ("Rights: " in front for rights
    // only) (CHelper_TradeBlock.cpp).
    QString GetTradeBlockText(const CPlayer& player, bool rights) const;

    // --- Dates, times and durations (CHelper_Dates.cpp) ------------------
    QString GetDateTextLong(const QDate& date) const;
    // The person's birthday as a long date: "March 3rd, 1990" or "3. March,
    // 1990" by the settings, with the helper's month names and ordinals.
    QString GetBirthDateText(const CPerson& person) const;
    QString GetDateTextShort(const QDate& date) const;
    QString GetDateTextNumeric(const QDate& date) const;
    QString GetDayMonthText(const QDate& date) const;
    QString GetDateTextWithWeekday(const QDate& date) const;
    QString GetMonthName(int month) const;
    QString GetShortMonthName(int month) const;
    QString GetOrdinalText(int number) const;
    // A club's place in a ranking: "3", or "t-3" when another club shares it
    // ("3.*" and "3e*" in German and French, the shared mark of the budget ranks).
    QString GetRankText(int rank, bool tied) const;
    QString GetSeasonText(int year) const;
    // Game clock "12:34", or the minutes alone; a negative time gives "00:00".
    QString GetTimeText(int seconds, bool minutesOnly) const;
    QString GetIceTimeText(int seconds) const;
    QString GetDaysText(uint16_t days) const;
    // Days up to 13, weeks up to 64 days, months beyond.
    QString GetDurationText(uint16_t days) const;

    // --- Rating, word and number texts (CHelper_Texts.cpp) ---------------
    QString GetMarketSizeText(int code) const;
    QString GetLoyaltyText(int code) const;
    QString GetPlayerRoleText(int code) const;
    QString GetTrainingFocusText(int code) const;
    QString GetPositionText(int position) const;
    QString GetExperienceText(uint16_t experience) const;
    QString GetRatingWord(uint16_t rating) const;
    // The place of the rating's word in the scale from "Very Poor" (0) to
    // "Excellent" (9); 10 for a rating above the scale. Ratings that share a word
    // share the place.
    static int GetRatingWordIndex(uint16_t rating);
    uint16_t GetRatingBucket(uint16_t rating) const;
    QString GetRatingColor(int rating) const;
    QString GetRatingBarImageName(uint16_t rating) const;
    uint16_t CapRatingValue(uint16_t rating) const;
    QString GetDecimalText(double value, int decimals) const;
    QString GetSavePercentageText(double fraction) const;
    // "12.5b": the rating to the nearest half and the accuracy letter of the
    // viewer's club's scout report on the player (e none, d to a; no letter
    // without a club); defined beside the report, in
    // core/development/CHelper_ScoutedRatings.cpp.
    QString GetScoutedRatingText(double rating, const CPlayer* player, const CTeam* viewerClub) const;
    // The record "W-L-X" with the third column holding the results that earn
    // a point under the league's rules.
    QString ConvertHomeAwayRecordToString(CLeague* league, uint16_t wins, uint16_t losses, uint16_t otLosses,
                                          uint16_t ties) const;
    // The same with the overtime and the shootout losses apart, each counted
    // by its own points.
    QString ConvertHomeAwayRecordToString(CLeague* league, uint16_t wins, uint16_t losses, uint16_t otLosses,
                                          uint16_t soLosses, uint16_t ties) const;
    QString GetPairText(int a, int b) const;
    QString GetScoreboardNumberText(uint16_t number) const;
    int GetNationFromFileValue(uint16_t value) const;
    QString CapitalizeWords(const QString& text) const;

    // --- Player lists and the player filter (core/team/CHelper_Players.cpp) ---
    // True when the player passes the list's filter (PlayerListFilter.h), as
    // the viewer's club sees him (the manager at the keys, whom the screen
    // names; null for none).
    bool PassesPlayerFilter(CPlayer* player, const PlayerListFilter& filter, const CPersonnel* viewer) const;
    // The players of a list code of the team, for the caller to keep: through
    // the filter when one is given (a list a screen shows), all of them
    // otherwise (the computer managers' roster work, checks); the viewer's
    // shortlist (-15) and league's pending restricted free agents (-12).
    QList<CPlayer*> BuildPlayerList(int code, int team, int unused, const PlayerListFilter* filter,
                                    const CPersonnel* viewer) const;
    // The same for a league's lists (-12, -8, -5, -3), always through the filter.
    QList<CPlayer*> BuildLeaguePlayerList(int code, int league, const PlayerListFilter& filter,
                                          const CPersonnel* viewer) const;
    // The team list codes -1 to -13 as player ids, without the filter and
    // without touching the two lists; no manager's lists, so -12 is empty.
    std::vector<int> GetTeamPlayerIndexList(int code, int team) const;
    // Players whose full name contains the text, any case: active players
    // first (search mark 0), then, when asked, the retired (mark 1).
    QList<CPlayer*> FindPlayersByName(const QString& text, bool includeRetired) const;

    // --- Column headings (CHelper_Tooltips.cpp) --------------------------
    // The long name of a list column's heading; empty when the heading has
    // none. Exact, case-sensitive comparison with the translated headings.
    QString GetColumnTooltip(const QString& heading) const;

    // --- Injury draw, chance test and stop tests (CHelper_Injuries.cpp; the
    // draft day in core/transactions/CHelper_Draft.cpp) ---
    // An injury's name as the player pages show it: the player's language's
    // word for a shipped injury, else the file's name with capital initials.
    QString GetInjuryNameText(const CInjuryType& injury) const;
    // A weighted draw among the injury types that fit; null (and no draw)
    // when none fits. skater and goalie say which kind of player is hurt;
    // offIce is set by the clubs' daily draw.
    CInjuryType* PickInjuryType(bool kind1, bool kind2, bool kind3, bool skater, bool goalie, int severity,
                                bool severe, bool offIce) const;
    // True when round(weight x percent / 100) >= u x scale; no draw for a
    // weight of 0 or less.
    bool RollChance(int scale, int weight, int percent) const;
    // The steps the in-game and the clubs' daily injury draw share.
    // The chance weight from the player's proneness figures, at most 300.
    static int GetInjuryBaseWeight(const CPlayer& player);
    // What an older player's age adds to the weight.
    static int GetInjuryAgeWeight(int age);
    // A player of little proneness gets hurt far less: weight 10 at proneness
    // 10 or less, a quarter of it up to 50.
    static int DampInjuryWeight(int weight, int proneness);
    // Where the length draw u falls: no injury below noneBelow, a short one
    // below mediumFrom, a long one from longFrom (or above it when not
    // longInclusive), a medium one between.
    struct InjuryBands
    {
        double noneBelow;
        double mediumFrom;
        double longFrom;
        bool longInclusive;
    };
    // An injury length in days: u picks the band, then t the row and v the
    // day inside it (t and v only outside the no-injury band).
    int DrawInjuryLength(const InjuryBands& bands) const;
    // Whether the manager's break options stop his run of days for the
    // player's injury (or day-to-day injury), and whether today is a draft day
    // of his club's league. The interface names the manager whose club it checks.
    bool IsInjuryStopForManager(const CPersonnel& manager, int playerId) const;
    bool IsDayToDayStopForManager(const CPersonnel& manager, int playerId) const;
    bool IsDraftDayForManager(const CPersonnel& manager) const;

    // --- The computer clubs' free-agent rounds and the November placement
    // (core/transactions/CHelper_FreeAgents.cpp) ---
    // The month's order of the computer clubs that sign free agents, strongest
    // league and best negotiators first, and how many of them go each day.
    void KiPrepareFreeAgentRounds() const;
    // The day's round: the next clubs of the order sign at most one player
    // each; `manager` is the human manager at the keys.
    void KiSignFreeAgents(const CPersonnel* manager) const;
    // One club's turn: a player whose rights it holds, else a free player, else
    // one of another league's club, within its money and the league's basis.
    void KiSignFreeAgent(CTeam* team, const CPersonnel* manager) const;
    // 1 November: players without a club go to clubs of the background leagues.
    void KiPlaceUnemployedPlayers() const;

    // --- World queries, random picks and upkeep (CHelper_World.cpp; the
    // counts in core/team/CHelper_Clubs.cpp) ---
    uint16_t CountPlayableTeams() const;
    uint16_t CountPlayersInPlayableLeagues() const;
    uint16_t CountPlayableLeagues() const;
    uint16_t CountOtherLeagues() const;
    bool HasLeagueInNation(int nation, bool playableOnly) const;
    // The league with the smallest strength sum below 9,999; the first of equals.
    CLeague* GetWeakestLeague() const;
    // Great-circle distance in kilometres between two places given in degrees.
    double GetDistance(double lat1, double lon1, double lat2, double lon2) const;
    int FindNationByName(const QString& name) const;
    // The first template whose name contains the text; 0 when none does.
    int FindPlayerTemplateByName(const QString& text) const;
    // A city of the state, drawn by population; -1 when the state has no people.
    int PickRandomCityOfState(int state) const;
    int PickRandomStateOfNation(int nation) const;
    QString PickRandomNickName() const;
    // Voids every pending trade offer that names the player on either side
    // (core/transactions/CHelper_Trades.cpp).
    void VoidTradeOffersWithPlayer(const CPlayer* player) const;
    // Adds to every club's offered-salary total the first years of the open
    // offers that hold its money (CPlayer::OfferHoldsClubMoney), from every
    // player's contract list: for teams files before kTeamsV11OfferTotal,
    // which lack the totals (core/team/CHelper_Clubs.cpp).
    void RebuildOfferedSalaryTotals() const;
    // The same totals from the players the index of offer holders names, for
    // the count each day starts from.
    void RebuildOfferedSalaryTotalsOfOfferHolders() const;

    // The index min(trunc(u x n), n - 1) of a uniform pick among n entries:
    // every entry has an equal share of the draws. Inline: the match engine
    // makes this pick at nearly every step.
    static int PickIndex(double u, int n)
    {
        if (n <= 0)
            return -1;
        // trunc(u x n) gives every entry the same share of [0, 1]; u = 1 (the
        // generator's largest word) would step past the end, so it joins the last.
        const int index = static_cast<int>(u * n);
        return index < 0 ? 0 : index > n - 1 ? n - 1 : index;
    }

    // --- The turn of the season (core/transactions/CHelper_NextSeason.cpp,
    // CHelper_StaffPool.cpp) ---
    // Every player into the next season: per-season marks cleared, the aging
    // rating of regulars, contracts moved on a year, slid, ended or passed to
    // the signed next contract, unattached youngsters placed with a junior
    // club near home, retirements, the season's game logs dropped. Runs
    // before the season year moves on.
    void SetPlayerNextSeason() const;
    // Tops the unemployed general managers, head coaches, assistant coaches
    // and scouts up to 100 each with newly generated staff.
    void KiRefillStaffPool() const;

    // --- Platform settings store (CHelper_Settings.cpp) -------------------
    // Writes the value under the key into the desktop's settings store of the
    // game; an empty key or a value without text writes nothing.
    void WriteSettingsValue(const QString& key, const QVariant& value) const;

    // --- Skin paths, pictures and screen object names (CHelper_Skin.cpp) ---
    // The current skin's folder, ending in "/": "<data>/skins/<skin>/". A skin
    // name that is not a plain folder name gives the default skin's folder.
    QString GetSkinPath() const;
    // The skin's full star, gold for ability and silver for potential; null
    // when the file is missing. Pictures leave the core as images: the
    // interface turns them into pixmaps.
    QImage GetStarPixmap(bool gold) const;
    // The mark of a dressed player; null when the file is missing.
    QImage GetDressedIconPixmap() const;
    // The object name by which the style sheet styles a screen for the width
    // the interface is laid out for: "HomeScreen", "HomeScreen1280" or
    // "HomeScreen1900".
    static QString GetScreenObjectNameForWidth(int width);
    QString GetGameScreenObjectName() const;
    // The rink's active-zone picture in the club's primary colour (grey without
    // a club); the black of the picture becomes transparent. Null when the
    // default skin lacks the picture. It reads the club, so it is defined
    // beside it, in core/team/CHelper_Clubs.cpp.
    QImage GetActiveZoneImage(const CTeam* team) const;
    // The same picture in the given colour.
    QImage GetActiveZoneImageInColour(const QColor& colour) const;
    static void RecolourActiveZone(QImage& image, const QColor& colour);

    // --- Skin colours (CHelper_Colors.cpp) ---------------------------------
    // The colour of a club's texts drawn in its colours: black when both
    // colours are light, white when both are dark, else the first colour.
    static QColor GetContrastTextColor(const QColor& first, const QColor& second);

    // --- CSV export of the league data (export/CHelper_Csv.cpp) ---
    // Each writes one comma-separated file into the folder: a header line, then
    // one line per row, every line ended by a line feed; a field holding a
    // comma, a quote or a line break is quoted. A file that cannot be written
    // is left out.
    void WritePlayerBioCsv(QDir folder) const;
    void WritePlayerRatingsCsv(QDir folder) const;
    // The players' current regular-season numbers in their club's league.
    void WriteSkaterStatsCsv(QDir folder) const;
    void WriteGoalieStatsCsv(QDir folder) const;
    void WritePlayerInjuriesCsv(QDir folder) const;
    void WritePersonnelCsv(QDir folder) const;
    void WriteTeamsCsv(QDir folder) const;
    void WriteLeaguesCsv(QDir folder) const;
    void WriteSchedulesCsv(QDir folder) const;
    void WriteInjuryTypesCsv(QDir folder) const;
    // --- end of the CSV export ---

    // --- Default pictures (CHelper_Pictures.cpp) ---------------------------
    // Shown for a player or staff member without a picture of his own; null
    // until a game with its own picture folders is opened.
    const QImage& GetDefaultSkaterPicture() const { return m_DefaultSkater; }
    const QImage& GetDefaultGoaliePicture() const { return m_DefaultGoalie; }
    const QImage& GetDefaultStaffPicture() const { return m_DefaultStaff; }
    // Loads "default_player_skater.png" and "default_player_goalie.png" from the
    // player pictures folder and "default_personnel.png" from the staff pictures
    // folder; a missing folder leaves its pictures as they were.
    void LoadDefaultPictures(const QDir* playerFolder, const QDir* staffFolder);

private:
    QImage m_DefaultSkater;
    QImage m_DefaultGoalie;
    QImage m_DefaultStaff;
    mutable QHash<QString, QString> m_hTooltips;
    mutable int m_iTooltipLanguage = -1;
};

extern CHelper* g_pHelper;

// The display helper of the run, or a default one while none is installed
// (headless tools and tests): its text rules keep no state of their own.
const CHelper& HelperOrDefault();
