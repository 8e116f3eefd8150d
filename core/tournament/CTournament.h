#pragma once

#include "core/league/CGame.h"

#include <QString>
#include <QVector>
#include <cstdint>

class CTournament
{
public:
    // Kinds of competition.
    static constexpr uint16_t KindPlayoffs = 0; // a pre-playoffs when the flag is set
    static constexpr uint16_t KindRelegation = 1;
    static constexpr uint16_t KindInterleague = 2;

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

    // --- Plain fields the world set-ups fill ---
    uint16_t m_iCurrentRound = RoundOfSixteen;
    bool m_bActive = true;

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
    int m_iLeagueId = -1;
    uint16_t m_iKind = KindPlayoffs;
    bool m_bPrePlayoffs = false;
    bool m_bRemoved = false; // taken out in the league editor; the record stays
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
