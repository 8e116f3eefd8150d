/*
 * Builds one fixed world in its constructor for export tests to write out and compare with known
 * text. Ids follow the order of creation and appear in those texts, so a record added between
 * existing ones shifts the ids after it. Player and AddGame keep the repeated setup in one place,
 * and Read fetches a written file for comparison. Several records exist only to be left out by the
 * writers.
 */
#pragma once

#include "core/database/CInjuryType.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <QFile>

// The tiny world of the export tests, on 1 November 2014 (season 2014): the
// playable league "Test League" (TST) with the clubs Harbour Gulls, Ltd (0)
// and Ridge Owls (1), an inactive club (2); the inactive league "Old League"
// (OLD); players Anna Berg (centre of club 0, with a contract and a season
// line), Bo Lind (goalie of club 1, with a season line), a retired player and
// the injured free agent Cy Moe; a general manager and a retired scout; two
// injury types; two games of TST and one of OLD.
struct ExportWorld
{
    // Declared before world, so the date is set before the records are made. Ages in the files
    // depend on it: born on 5 March 1990, Anna is 24.
    GameDate date{QDate(2014, 11, 1)};
    TestWorld world;
    CLeague* league = nullptr;
    CLeague* oldLeague = nullptr;
    CTeam* club[3] = {};
    CPlayer* anna = nullptr;
    CPlayer* bo = nullptr;
    CPlayer* retired = nullptr;
    CPlayer* cy = nullptr;

    ExportWorld()
    {
        league = world.AddLeague();
        league->m_sName = QStringLiteral("Test League");
        league->m_sAbbreviation = QStringLiteral("TST");
        league->m_bFullyManaged = true;
        league->m_dLeagueValue = 3.5;
        world.AddRules(league);
        oldLeague = world.AddLeague();
        oldLeague->m_sName = QStringLiteral("Old League");
        oldLeague->m_sAbbreviation = QStringLiteral("OLD");
        oldLeague->m_bActive = false;

        // The comma in "Gulls, Ltd" is there on purpose: the teams file must put that nickname in
        // quotes.
        const char* names[3][3] = {
            {"Harbour", "Gulls, Ltd", "HAR"}, {"Ridge", "Owls", "RID"}, {"Gone", "Ghosts", "GON"}};
        for (int i = 0; i < 3; ++i)
        {
            club[i] = world.AddTeam(league);
            club[i]->m_sName = QString::fromLatin1(names[i][0]);
            club[i]->m_sNickname = QString::fromLatin1(names[i][1]);
            club[i]->m_sAbbreviation = QString::fromLatin1(names[i][2]);
            // Club 2 is inactive and gets no row among the teams, though a game of the old league
            // still names it.
            club[i]->m_bActive = i < 2;
        }
        club[0]->m_cPrimary = QColor(0x12, 0xAB, 0xEF);
        // Slot 3 counts from 0, so club 0 appears under "Parent Team 4" in the row of Ridge.
        club[1]->m_aiAffiliates[3] = 0;

        anna = Player("Anna", "Berg", 4, 0, QDate(1990, 3, 5));
        anna->m_iHeight = 70;
        anna->m_iWeight = 150;
        anna->m_iJerseyNumber = 19;
        anna->m_dAbility = 55.5;
        anna->m_dPotential = 60.25;
        // 25 lies above the cap of 21 for ratings; the same number in the position table below
        // shows that positions aren't capped.
        anna->SetAttribute(CPlayer::AttrAggression, 25);
        anna->SetPositionTableEntry(2 * 4, 25);
        CContract contract;
        contract.m_iContractTeamId = 0;
        contract.m_iFixedCapHit = 1250000;
        // Two salary years make the contract length of 2 in the player file.
        contract.SetYearSalary(0, 0, 1250000);
        contract.SetYearSalary(1, 0, 1250000);
        anna->m_vContracts.append(contract);
        CSkaterSeasonLine line;
        line.m_iSeason = 2014;
        line.m_iTeamId = 0;
        line.m_iLeagueId = 0;
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = 10;
        line.m_iGoals = 3;
        line.m_iAssists = 4;
        line.m_iPlusMinus = -2;
        line.m_iPenaltyMinutes = 6;
        line.m_iPowerPlayGoals = 1;
        line.m_iFights = 1;
        line.m_iHits = 12;
        line.m_iGiveaways = 2;
        line.m_iTakeaways = 5;
        line.m_iShotsBlocked = 3;
        anna->m_lSkaterSeasonLines.push_back(line);
        line.m_iSeason = 2013; // last season's numbers stay out
        // The copy keeps everything but season and goals, so adding both lines would give 33 goals
        // instead of 3.
        line.m_iGoals = 30;
        anna->m_lSkaterSeasonLines.push_back(line);

        bo = Player("Bo", "Lind", 0, 1, QDate(1985, 12, 24));
        CGoalieSeasonLine goalie;
        goalie.m_iSeason = 2014;
        goalie.m_iTeamId = 1;
        goalie.m_iLeagueId = 0;
        goalie.m_iKind = 1;
        goalie.m_iCompetitionId = -1;
        goalie.m_iGamesPlayed = 2;
        // In seconds: 7250 is 120 minutes and 50 seconds. The file shows 120 minutes, but the
        // average uses the full time: 4 * 3600 / 7250 = 1.986, written 1.99, where whole minutes
        // would give 2.00.
        goalie.m_iTimeOnIce = 7250;
        goalie.m_iWins = 1;
        goalie.m_iLosses = 1;
        goalie.m_iShotsAgainst = 50;
        goalie.m_iGoalsAgainst = 4;
        bo->m_lGoalieSeasonLines.push_back(goalie);

        retired = Player("Old", "Timer", 3, -1, QDate(1970, 1, 1));
        // Retired, he still takes id 2, which is why the player file goes from 1 to 3.
        retired->m_bRetired = true;
        cy = Player("Cy", "Moe", 5, -1, QDate(1995, 6, 30));
        // Injury 0 is the first type added below. Cy is the only player with recovery days and so
        // the only row in the injuries file.
        cy->m_iInjuryId = 0;
        cy->m_iInjuryDays = 5;

        CPersonnel* gm = world.AddStaff(CPersonnel::RoleGeneralManager, 0);
        world.SetName(gm, QStringLiteral("Carl"), QStringLiteral("Dahl"));
        gm->m_dBirthDate = QDate(1960, 1, 2);
        gm->m_iReputation = 70;
        CPersonnel* scout = world.AddStaff(CPersonnel::RoleScout, 1);
        // A retired member of staff, so the personnel file must hold the general manager alone.
        scout->m_bStaffRetired = true;

        // The lower case and the trailing blank are deliberate: the file has to show "Broken Arm".
        world.AddInjuryType(10, 20, 1)->m_sName = QStringLiteral("broken arm ");
        world.AddInjuryType(5, 7, 1)->m_sName = QStringLiteral("concussion");

        AddGame(league, QDate(2014, 10, 10), 0, 1, true, 3, 2);
        // Not played yet: the scores are stored as 0 but must be written as hyphens.
        AddGame(league, QDate(2014, 10, 12), 1, 0, false, 0, 0);
        AddGame(oldLeague, QDate(2001, 1, 5), 2, 0, false, 0, 0);
    }

    // A club of -1 makes a player without a team or franchise. Position 0 is the goalie and 4 the
    // centre.
    CPlayer* Player(const char* first, const char* last, int position, int club, const QDate& born)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QString::fromLatin1(first), QString::fromLatin1(last));
        p->AssignTextId();
        p->m_iPosition = position;
        p->m_dBirthDate = born;
        p->SetFranchiseTeamId(club);
        p->SetTeamId(club);
        return p;
    }

    static void AddGame(CLeague* l, const QDate& date, int home, int away, bool played, int homeGoals,
                        int awayGoals)
    {
        // Taken before the game is added, the count is the new game's index. Numbering therefore
        // starts at 0 in each league.
        const int i = l->GetGameCount();
        l->AddGame();
        CGame& g = *l->GetGame(i);
        g.m_iGameNumber = i;
        g.m_iLeagueId = l->m_iId;
        g.m_dDate = date;
        g.m_iHomeTeam = home;
        g.m_iAwayTeam = away;
        g.m_bPlayed = played;
        g.m_iHomeGoals = static_cast<uint16_t>(homeGoals);
        g.m_iAwayGoals = static_cast<uint16_t>(awayGoals);
    }

    // Opened without QIODevice::Text, so carriage returns stay visible to the tests. A file that
    // can't be opened gives a marker text instead of an empty result, which could pass for an
    // empty file.
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
};
