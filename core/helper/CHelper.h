#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

class CInjuryType;
class CLeague;
class CPlayer;

// The display helper: texts of money, dates and ratings, the player lists of the
// roster-like screens, and the small game rules that both the core and the
// interface call (injury draw, chance test, world queries, random picks). One
// instance for the program's run, reached through g_pHelper.
//
// The helper keeps no game state: every operation works from its arguments and
// the process-wide records (settings, open game, world state, generator, folder
// table). Its only member is the per-language cache of the column tooltips.
//
// Other subsystems add their own operations here; group them by topic, one
// source per topic (CHelper_<Topic>.cpp).
class CHelper
{
public:
    CHelper() = default;

    // --- Money (CHelper_Money.cpp) ---------------------------------------
    // The prefix of entry fields: "US$ ", "C$ " or the euro sign and a blank.
    QString GetCurrencyPrefix() const;
    // The next multiple of the money step in the chosen direction; a multiple
    // comes back unchanged. The step: 100 below 10,000 (and for negative
    // amounts), 1,000 below 100,000, 5,000 below 1,000,000, else 10,000.
    int RoundMoney(int amount, bool up) const;
    // Digit groups of three with ","; ten or more digits stay ungrouped.
    QString GetGroupedNumberText(int number) const;
    // The amount (US dollars) in the currency of the settings: "$1,234",
    // or "1.234" and the euro sign.
    QString GetMoneyText(int amount) const;

    // --- Dates, times and durations (CHelper_Dates.cpp) ------------------
    QString GetDateTextLong(const QDate& date) const;
    QString GetDateTextShort(const QDate& date) const;
    QString GetDateTextNumeric(const QDate& date) const;
    QString GetDayMonthText(const QDate& date) const;
    QString GetDateTextWithWeekday(const QDate& date) const;
    QString GetMonthName(int month) const;
    QString GetShortMonthName(int month) const;
    QString GetOrdinalText(int number) const;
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
    uint16_t GetRatingBucket(uint16_t rating) const;
    QString GetRatingColor(int rating) const;
    QString GetRatingBarImageName(uint16_t rating) const;
    uint16_t CapRatingValue(uint16_t rating) const;
    QString GetDecimalText(double value, int decimals) const;
    QString GetSavePercentageText(double fraction) const;
    // The record "W-L-X" with the third column holding the results that earn
    // a point under the league's rules.
    QString ConvertHomeAwayRecordToString(CLeague* league, uint16_t wins, uint16_t losses, uint16_t otLosses,
                                          uint16_t ties) const;
    QString GetPairText(int a, int b) const;
    QString GetScoreboardNumberText(uint16_t number) const;
    int GetNationFromFileValue(uint16_t value) const;
    QString CapitalizeWords(const QString& text) const;

    // --- Column headings (CHelper_Tooltips.cpp) --------------------------
    // The long name of a list column's heading; empty when the heading has
    // none. Exact, case-sensitive comparison with the translated headings.
    QString GetColumnTooltip(const QString& heading) const;

    // --- Injury draw, chance test and stop tests (CHelper_Injuries.cpp) --
    // A weighted draw among the injury types that fit; null (and no draw)
    // when none fits.
    CInjuryType* PickInjuryType(bool k1, bool k2, bool k3, bool p1, bool p2, int severity, bool severe,
                                bool daily) const;
    // True when round(weight x percent / 100) >= u x scale; no draw for a
    // weight of 0 or less.
    bool RollChance(int scale, int weight, int percent) const;
    bool IsInjuryStopForManager(int playerId) const;
    bool IsDayToDayStopForManager(int playerId) const;
    bool IsDraftDayForManager() const;

    // The index min(trunc(u x n), n - 1) of a uniform pick among n entries:
    // every entry has an equal share of the draws.
    static int PickIndex(double u, int n);

private:
    mutable QHash<QString, QString> m_hTooltips;
    mutable int m_iTooltipLanguage = -1;
};

extern CHelper* g_pHelper;
