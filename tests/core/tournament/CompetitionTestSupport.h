#pragma once

#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "core/tournament/CCompetitionHooks.h"
#include "core/tournament/CTournament.h"
#include "core/tournament/CTournamentSupport.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

// A world on 20 April 2014 with one fully managed league, ready for clubs with
// season records and for competitions of that league.
class CompetitionWorld : public ::testing::Test
{
protected:
    void SetUp() override { m_pLeague = AddLeague(); }
    void TearDown() override { ResetCompetitionHooks(); }

    CLeague* AddLeague()
    {
        CLeague* league = m_World.AddLeague();
        league->m_bFullyManaged = true;
        return league;
    }

    // A club of the league (the first league when none is given) with its
    // season's points; the goal difference breaks ties between equal points.
    CTeam* AddClub(int points, int conference = -1, int division = -1, CLeague* league = nullptr,
                   int goalDifference = 0)
    {
        CTeam* club = m_World.AddTeam(league ? league : m_pLeague);
        club->m_iConferenceId = conference;
        club->m_iDivisionId = division;
        club->m_iArenaId = 100 + club->m_iId;
        club->m_currentSeason.m_iPoints = static_cast<uint16_t>(points);
        club->m_currentSeason.m_iCount[CStandingRecord::GoalsFor] =
            static_cast<uint16_t>(100 + goalDifference);
        club->m_currentSeason.m_iCount[CStandingRecord::GoalsAgainst] = 100;
        return club;
    }

    // Clubs with falling points: the first given has the most, and each later
    // call's clubs stand below the earlier ones.
    QList<CTeam*> AddClubs(int count, int conference = -1, int division = -1, CLeague* league = nullptr)
    {
        QList<CTeam*> clubs;
        for (int i = 0; i < count; ++i)
            clubs.append(AddClub(m_iNextPoints - 2 * i, conference, division, league));
        m_iNextPoints -= 2 * count;
        return clubs;
    }

    CTournament* AddCompetition(uint16_t kind, uint16_t startRound, CLeague* league = nullptr)
    {
        CTournament* t = m_World.AddTournament();
        t->m_iKind = kind;
        t->m_iLeagueId = (league ? league : m_pLeague)->m_iId;
        t->SetRounds(startRound);
        t->SetCurrentRound(startRound);
        return t;
    }

    // The clubs in the slots of a round, in slot order.
    static QList<int> SlotTeams(const CTournament& t, uint16_t round)
    {
        QList<int> teams;
        for (int s = 0; s < CTournament::GetRoundSize(round); ++s)
        {
            switch (round)
            {
            case CTournament::RoundFinal:
                teams.append(t.GetFinalSlot(s, 0));
                break;
            case CTournament::RoundSemifinals:
                teams.append(t.GetSemifinalSlot(s, 0));
                break;
            case CTournament::RoundQuarterfinals:
                teams.append(t.GetQuarterfinalSlot(s, 0));
                break;
            default:
                teams.append(t.GetRoundOfSixteenSlot(s, 0));
            }
        }
        return teams;
    }

    static QList<int> Ids(const QList<CTeam*>& clubs) { return CTournamentSupport::IdsOf(clubs); }

    // Books one game of the competition for the club: its points, regulation
    // wins and goals.
    static void Book(CTeam* club, const CTournament& t, int points, int regulationWins = 0, int goalsFor = 0,
                     int goalsAgainst = 0)
    {
        CStandingRecord r;
        r.m_iKind = 9;
        r.m_iCompetition = t.m_iId;
        r.m_iPoints = static_cast<uint16_t>(points);
        r.m_iRegulationWins = static_cast<uint16_t>(regulationWins);
        r.m_iCount[CStandingRecord::GoalsFor] = static_cast<uint16_t>(goalsFor);
        r.m_iCount[CStandingRecord::GoalsAgainst] = static_cast<uint16_t>(goalsAgainst);
        club->m_vCompetitionRecords.append(r);
    }

    static void SetNames(CLeague* league, const QList<int>& conferences, const QList<int>& divisions)
    {
        for (int c : conferences)
            league->SetConferenceName(static_cast<uint16_t>(c), QStringLiteral("Conference %1").arg(c));
        for (int d : divisions)
            league->SetDivisionName(static_cast<uint16_t>(d), QStringLiteral("Division %1").arg(d));
    }

    TestWorld m_World;
    GameDate m_Date{QDate(2014, 4, 20)};
    CLeague* m_pLeague = nullptr;
    int m_iNextPoints = 200;
};
