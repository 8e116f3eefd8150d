#pragma once

#include "core/league/CGame.h"

#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>

class CTournament
{
public:
    enum Kind : uint16_t
    {
        KindPlayoffs = 0,    // a league's playoffs, or its pre-playoffs
        KindRelegation = 1,  // a league and the league below it play for the upper places
        KindInterleague = 2, // teams of several leagues
    };

    int m_iId = -1;
    QString m_sName;
    QVector<CGame> m_vGames;

    // --- What the competition is and whom it concerns ---
    uint16_t m_iKind = KindPlayoffs;
    int m_iLeagueId = -1; // the league that owns it
    int m_iOtherLeagueId =
        -1; // the promotion league of a relegation; the partner of an interleague tournament
    bool m_bPrePlayoffs = false;
    bool m_bRemoved = false;          // switched off in the league editor; it never starts
    bool m_bSecondStage = false;      // an interleague final that follows a first stage
    QList<int> m_lMemberCompetitions; // competitions whose winners take part
    QList<int> m_lMemberLeagues;      // leagues whose teams take part when no competition is named

    // Whether one of the member competitions belongs to the league, or the
    // league is a member; a member id that names no competition is passed over.
    bool IncludesLeague(int league) const;

    // --- Plain fields the world set-ups fill ---
    uint16_t m_iRounds = 0; // knockout rounds
    uint16_t m_iCurrentRound = 0;
    bool m_bActive = false;

    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    void SetName(const QString& name) { m_sName = name; }
    void SetRounds(uint16_t rounds) { m_iRounds = rounds; }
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
};
