#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

// The state of the world: today's date, the season and the game-wide options.
// Held by the one simulation controller.
class CWorld
{
public:
    QDate m_dToday = QDate(2013, 8, 15);
    bool m_bNewGame = false;
    double m_dInjuryFrequency = 1.25;
    double m_dTrainingInjuryFrequency = 1.25;
    bool m_bInjuriesEnabled = true;
    uint16_t m_iPlayerPeakAge = 25;
    uint16_t m_iAgingSpeed = 40;
    uint16_t m_iPhysicalPeakAge = 24;
    uint16_t m_iAutosave = 1;
    bool m_bDevelopmentEnabled = true;
    int m_iSeasonYear = 2013;
    uint16_t m_iWorldKind = 0; // game mode: 0 database or quick start, 1 fictional, 2 historical
    // A historical world's development: 0 recalculates the ratings before each
    // season, 1 lets players train and decline month by month.
    uint16_t m_iHistoricalDevelopmentMode = 0;
    bool m_bDraftRookies = true;
    bool m_bBlindMode = false;
    bool m_bSeveralHumanManagers = false;
    uint16_t m_iQueueBatch = 0;
    QList<int> m_lQueue;

    // --- The shared filter of the player lists (not saved with the game) ---
    int m_iFilterMinAge = 13;
    int m_iFilterMaxAge = 99;
    bool m_abFilterPositions[6] = {true, true, true, true, true, true};
    double m_dFilterMinAbility = 1.0;
    double m_dFilterMaxAbility = 99.0;
    double m_dFilterMinPotential = 1.0;
    double m_dFilterMaxPotential = 99.0;
    bool m_bFilterSignableOnly = false;
    int m_iFilterNation = -1;
    // --- end of the player filter ---

    const QDate& GetDate() const { return m_dToday; }
    int GetCurrentYear() const { return m_iSeasonYear; }
    void SetCurrentDate(const QDate& date) { m_dToday = date; }

    // --- Preferred jersey numbers of a new game: goalies, defencemen, forwards ---
    QList<uint16_t> m_lGoalieNumbers;
    QList<uint16_t> m_lDefenceNumbers;
    QList<uint16_t> m_lForwardNumbers;
    // --- end of the jersey numbers ---

    // --- Options kept with the saved game (world.dat) ---
    // Historical start options; they outlive the close of a game.
    bool m_bRookiesAt17 = false;
    bool m_bRetireInActualYear = false;
    bool m_bHoldExpansionDraft = false;
    bool m_bExpandAutomatically = false;
    // The run of days opens the expansion dialog on 1 July 2015 while it is set.
    bool m_bExpandIn2015 = false;
    // The world takes part in an online league (team files over FTP).
    bool m_bOnlineLeague = false;
    // The team-file exchange of an online league. The password is a secret: it
    // lives here in memory only; world.dat holds its protected form.
    QString m_sFtpAddress;
    QString m_sFtpUser;
    QString m_sFtpPassword;
    // --- end of the saved options ---
};
