#pragma once

#include "core/league/CGame.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>

class CTournament
{
public:
    // Kinds of competition.
    enum Kind : uint16_t
    {
        KindPlayoffs = 0,    // a league's playoffs; a pre-playoffs when the flag is set
        KindRelegation = 1,  // a league and the league below it play for the upper places
        KindInterleague = 2, // teams of several leagues
    };

    // Knockout round codes (current and start round); index of the round names
    // is 3 - code.
    static constexpr uint16_t RoundFinal = 0;
    static constexpr uint16_t RoundSemifinals = 1;
    static constexpr uint16_t RoundQuarterfinals = 2;
    static constexpr uint16_t RoundOfSixteen = 3;

    CTournament();

    int m_iId = -1;
    QString m_sName;
    QVector<CGame> m_vGames;

    // --- What the competition is and whom it concerns ---
    uint16_t m_iKind = KindPlayoffs;
    int m_iLeagueId = -1; // the league that owns it
    int m_iOtherLeagueId =
        -1; // the promotion league of a relegation; the partner of an interleague tournament
    bool m_bPrePlayoffs = false;
    bool m_bRemoved = false;          // taken out in the league editor (the record stays); it never starts
    bool m_bSecondStage = false;      // an interleague final that follows a first stage
    QList<int> m_lMemberCompetitions; // competitions whose winners take part
    QList<int> m_lMemberLeagues;      // leagues whose teams take part when no competition is named

    // Whether one of the member competitions belongs to the league, or the
    // league is a member; a member id that names no competition is passed over.
    bool IncludesLeague(int league) const;

    // --- Plain fields the world set-ups fill ---
    uint16_t m_iCurrentRound = RoundOfSixteen;
    bool m_bActive = true;
    // The seeding count the competition passes to the league's standings when
    // it chooses its participants (1 division leaders first, m the best m of
    // each division); the standings table shows the league seeded this way.
    uint16_t m_iParticipantsDivisionSeeding = 0;

    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    void SetName(const QString& name) { m_sName = name; }
    // A competition of n knockout rounds starts with round n - 1.
    void SetRounds(uint16_t startRound) { m_iStartRound = startRound; }
    void SetCurrentRound(uint16_t round) { m_iCurrentRound = round; }
    void SetActive(bool active) { m_bActive = active; }
    // --- end of plain fields ---

    uint16_t GetGameCount() const { return static_cast<uint16_t>(m_vGames.size()); }
    // Null for an index outside the competition's games.
    CGame* GetGame(uint16_t i)
    {
        if (i >= m_vGames.size())
            return nullptr;
        return &m_vGames[i];
    }

    // --- Knockout rounds, read by the news and the board's reviews ---
    uint16_t m_iStartRound = RoundOfSixteen;
    // Round of sixteen, quarterfinals, semifinals, finals.
    QString m_asRoundNames[4];
    // Wins that take a series, by round as above.
    uint16_t m_aiSeriesLength[4] = {3, 3, 3, 3};
    // Two entries a slot: team id (-1 empty) and its win counter. The round of
    // sixteen has 16 slots, the quarterfinals 8, the semifinals 4, the final 2.
    QVector<int> m_vRoundOfSixteen = QVector<int>(32, -1);
    QVector<int> m_vQuarterfinals = QVector<int>(16, -1);
    QVector<int> m_vSemifinals = QVector<int>(8, -1);
    QVector<int> m_vFinal = QVector<int>(4, -1);

    // --- Calendar and shape, read by the league's season dates ---
    QDate m_dStartDate;
    bool m_bRoundRobin = false;       // one round robin of the participants instead of knockout rounds
    bool m_bDoubleRoundRobin = false; // every pairing home and away
    uint16_t m_iFirstRoundTeams = 0;
    // Per round as the round names: a two-game series whose goals are added,
    // the days of rest before its first game (0 or less a weekday code), and
    // the days without a game between two games of a series.
    bool m_abTwoLegs[4] = {false, false, false, false};
    int m_aiRestBeforeRound[4] = {3, 3, 3, 3};
    int m_aiDaysBetweenGames[4] = {2, 2, 2, 2};
    const QDate& GetStartDate() const { return m_dStartDate; }
    // The days the competition takes from its start.
    uint16_t GetLengthInDays() const;
    // The team on side 0 or 1 of a pairing row; row 0 is the final. -1 for an
    // empty side or a row the competition does not have.
    int GetPairing(int row, int side) const;
    // --- end of the calendar ---

    const QString& GetName() const { return m_sName; }
    int GetLeagueId() const { return m_iLeagueId; }
    bool IsActive() const { return m_bActive; }
    // The name of a round by its code (3 round of sixteen .. 0 finals).
    QString GetRoundName(uint16_t round) const { return round <= 3 ? m_asRoundNames[3 - round] : QString(); }
    // The winner of the final, or its loser when asked; -1 while undecided.
    int GetWinnerId(bool loser) const;
    // The deepest round the team stands in: 1 final, 2 semifinal,
    // 3 quarterfinal, 4 round of sixteen; -1 when it takes no part.
    int GetBestRoundReached(int team) const;
    // --- end of the knockout rounds ---
};
