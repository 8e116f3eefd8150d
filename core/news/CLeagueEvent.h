#pragma once

#include <QDataStream>
#include <QDate>
#include <QString>
#include <cstdint>

// One dated entry of the game's event calendar: a season date of a league
// (preseason and regular season start, deadlines, protection lists, drafts,
// offer sheets, the free-agent file, the stages of playoffs, relegation and
// competitions). The calendar list of DATABASE owns the events.
class CLeagueEvent
{
public:
    // Types below this one are the season events that a query for any type
    // (type -1) looks at.
    static constexpr int kSeasonEventTypes = 35;

    static constexpr int TypeDraft = 2;
    static constexpr int TypeTradingDeadline = 5;
    static constexpr int TypeTransferDeadline = 6;
    static constexpr int TypeProtectionLists = 7;
    static constexpr int TypeExpansionDraft = 8;
    static constexpr int TypeInitialDraft = 9;
    static constexpr int TypeOfferSheets = 10;
    static constexpr int TypePreseasonStart = 12;
    static constexpr int TypeRegularSeasonStart = 14;
    static constexpr int TypePlayoffsStart = 17;
    static constexpr int TypePrePlayoffsStart = 18;
    // A relegation's start on the calendar of the league that owns it, the same
    // start filed for its promotion league, and the start of the pre-relegation
    // stage that the relegation waits for.
    static constexpr int TypeRelegationStart = 19;
    static constexpr int TypeRelegationUpStart = 20;
    static constexpr int TypePreRelegationStart = 21;
    static constexpr int TypeInterleagueStart = 22;
    static constexpr int TypeSecondDraft = 23;
    static constexpr int TypeFreeAgentsFile = 25;
    // The day a league's clubs choose the players they let go.
    static constexpr int TypeReleaseDay = 39;

    int32_t m_iOwnerId = -1; // the league (or other record) the event belongs to
    QDate m_Date;
    int32_t m_iType = -1;
    bool m_bDone = false;
    bool m_bDisabled = false; // no longer counts; its place may take the next event
    QString m_sText;          // the label shown for the event
    int32_t m_iReserved = -1;
    bool m_bRepeats = false; // comes back each season
    int m_iSlot = -1;        // position in the calendar list; not stored

    // Types 1, 2, 4, 7 and 8 come back every season.
    static bool IsRepeatingType(int type);

    // The element of "league_event.dat": the date as year, month and day; a day
    // that does not exist reads back as a null date. Load refuses (false) a
    // stream that ran short.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);
};
