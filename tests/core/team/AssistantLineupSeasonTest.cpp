// A human manager who leaves lineups and roster moves to his assistant: the
// "Opening Day" set started the way the new-game window starts it, one club
// taken, and weeks of days played headless with injuries. On every game day
// the lineup that goes into the game is one the club may send out.
#include "core/database/ActingManager.h"
#include "core/database/CInjuryType.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/NewGameFinish.h"
#include "core/sim/QuickstartGame.h"
#include "core/team/CTeam.h"
#include "core/world/CWorld.h"
#include "support/GameDate.h"
#include "support/QuickstartStartState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{
class AssistantLineupSeason : public ::testing::Test
{
protected:
    // The set started as the window starts it, the manager at the club with
    // his assistant setting the lineups and making the roster moves.
    CTeam* StartAt(const char* clubName, const char* set = "OpeningDay.quick")
    {
        const QuickstartGame::Outcome outcome =
            QuickstartGame::Start(QStringLiteral("./default_data/quickstart_games/") + QLatin1String(set),
                                  "Assistant Run", NewGameProgress());
        TakeActingManagerFromWorld();
        EXPECT_TRUE(outcome.ok) << outcome.text.toStdString();
        if (!outcome.ok)
            return nullptr;
        CTeam* club = nullptr;
        for (CTeam* team : g_Teams)
            if (team && team->GetFullName(-1).contains(QLatin1String(clubName)))
                club = team;
        EXPECT_NE(club, nullptr) << clubName;
        if (!club)
            return nullptr;
        CPersonnel* manager = NewGame::AppendHumanManager();
        manager->m_bHumanManager = true;
        manager->m_iRole = CPersonnel::RoleManagerCoach;
        NewGame::SetStartTeam(*manager, club->GetId());
        NewGame::FinishNewGame(manager->m_iId, NewGameProgress());
        TakeActingManagerFromWorld();
        manager->m_bOwnLineups = false;
        manager->m_bOwnRosterMoves = false;
        m_pManager = manager;
        return club;
    }

    static CPlayer* StartingGoalie(const CTeam& club)
    {
        return DATABASE::GetPlayer(club.GetLineSlot(CTeam::LinesGoalies, 0));
    }

    // An injury of the shipped list long enough to keep him out for weeks.
    static void Injure(CPlayer& player, CTeam& club, int days = 30)
    {
        for (const CInjuryType* type : g_InjuryTypes)
            // A knock he could play through would not keep him out.
            if (type && type->m_iMinDays >= 10 && (days >= 15 || type->m_iDayToDayBase == 0))
            {
                player.SufferInjury(*type, days, false);
                club.NoteInjuredPlayer(player);
                return;
            }
        ADD_FAILURE() << "no long injury in the shipped list";
    }

    // One day as the run of days plays it; on a game day the lines that go
    // into the game are checked first.
    void PlayDay(CTeam& club, int& gameDays)
    {
        if (club.HasGameToday(true))
        {
            CSim::RepairLinesForGame(&club, ActingManager());
            const QStringList faults = club.GetLineupFaults();
            EXPECT_TRUE(faults.isEmpty()) << CPerson::Today().toString(Qt::ISODate).toStdString() << ": "
                                          << faults.join(QStringLiteral("; ")).toStdString();
            ++gameDays;
        }
        g_pSim->SimDay(ActingManager());
        g_pSim->AdvanceWorldDate(ActingManager());
    }

    // Days played to the club's next game day, its lineup as it goes into
    // the game; false when none comes within three weeks.
    bool PlayToGameDay(CTeam& club, int& gameDays)
    {
        const QDate start = CPerson::Today();
        while (!club.HasGameToday(true) && CPerson::Today() < start.addDays(20))
            PlayDay(club, gameDays);
        if (!club.HasGameToday(true))
            return false;
        CSim::RepairLinesForGame(&club, ActingManager());
        return true;
    }

    // The club's best dressed forward by overall rating.
    static CPlayer* BestForward(const CTeam& club)
    {
        CPlayer* best = nullptr;
        for (CPlayer* p : club.m_lPlayers)
            if (p && p->IsForward() && p->m_bDressed && p->GetRosterStatus() == 0 &&
                (!best || p->m_iOverall > best->m_iOverall))
                best = p;
        return best;
    }

    GameDate m_Date{QDate(2013, 8, 15)};
    // The installation's data beside the tests: its injury list among them.
    QuickstartStartState m_State{QStringLiteral("./default_data")};
    CPersonnel* m_pManager = nullptr;
};

TEST_F(AssistantLineupSeason, EveryGameDayTheClubDressesALegalLineupThroughInjuries)
{
    CTeam* club = StartAt("Granite Heights");
    ASSERT_NE(club, nullptr);
    const QDate start = CPerson::Today();
    int gameDays = 0;
    bool goalieHurt = false, forwardHurt = false;
    while (CPerson::Today() < start.addDays(42))
    {
        // The starting goalie goes down after the first week, a forward of
        // the first line in the third.
        if (!goalieHurt && CPerson::Today() >= start.addDays(7))
            if (CPlayer* goalie = StartingGoalie(*club))
            {
                Injure(*goalie, *club);
                goalieHurt = true;
            }
        if (!forwardHurt && CPerson::Today() >= start.addDays(20))
            if (CPlayer* forward = DATABASE::GetPlayer(club->GetLineSlot(CTeam::LinesForwards, 1)))
            {
                Injure(*forward, *club);
                forwardHurt = true;
            }
        PlayDay(*club, gameDays);
    }
    EXPECT_TRUE(goalieHurt);
    EXPECT_TRUE(forwardHurt);
    EXPECT_GE(gameDays, 10);
}

// A star and the starting goalie miss some days: a short injury that keeps
// them on the roster, or a long one. Once they are fit again the next game
// has them back: the star dressed, the better goalie in goal, whether the
// computer sets the club's lineup or the manager's assistant.
struct Absence
{
    bool computerClub;
    int days;
};

void PrintTo(const Absence& absence, std::ostream* out)
{
    *out << (absence.computerClub ? "computer club, " : "assistant, ") << absence.days << " days";
}

class AssistantLineupSeasonHealed : public AssistantLineupSeason, public ::testing::WithParamInterface<Absence>
{
};

TEST_P(AssistantLineupSeasonHealed, TheNextGameAfterTheInjuryHasThemBack)
{
    const bool computerClub = GetParam().computerClub;
    g_Random.InitGenrand(20131003 + GetParam().days);
    CTeam* own = StartAt("Granite Heights");
    ASSERT_NE(own, nullptr);
    CTeam* club = own;
    if (computerClub)
        for (CTeam* team : g_Teams)
            if (team && team != own && team->IsActive() && team->GetLeagueId() == own->GetLeagueId())
            {
                club = team;
                break;
            }
    ASSERT_EQ(club != own, computerClub);
    // A game day to begin from, with the club's lineup as it goes into it.
    const QDate start = CPerson::Today();
    int gameDays = 0;
    ASSERT_TRUE(PlayToGameDay(*club, gameDays));
    CPlayer* goalie = StartingGoalie(*club);
    CPlayer* star = BestForward(*club);
    ASSERT_NE(goalie, nullptr);
    ASSERT_NE(star, nullptr);
    const CPlayer* backup = DATABASE::GetPlayer(club->GetLineSlot(CTeam::LinesGoalies, 1));
    ASSERT_NE(backup, nullptr);
    ASSERT_GT(goalie->GetGoalieRating(), backup->GetGoalieRating());

    Injure(*goalie, *club, GetParam().days);
    Injure(*star, *club, GetParam().days);
    // The run follows these two injuries: a fresh knock in practice on the day
    // one of them is fit again (one sent the star off for the season) would
    // leave nothing to check.
    ASSERT_NE(CurrentWorld(), nullptr);
    CurrentWorld()->m_dTrainingInjuryFrequency = 0;
    bool sawThemOut = false;
    while (!goalie->IsFitToPlay() || !star->IsFitToPlay() || !club->HasGameToday(true))
    {
        ASSERT_LT(CPerson::Today(), start.addDays(70)) << "no game after the injuries healed";
        if (club->HasGameToday(true) && !goalie->IsFitToPlay())
        {
            CSim::RepairLinesForGame(club, ActingManager());
            EXPECT_NE(StartingGoalie(*club), goalie) << "an injured goalie in goal";
            EXPECT_FALSE(star->m_bDressed && !star->IsFitToPlay()) << "an injured star dressed";
            sawThemOut = true;
        }
        PlayDay(*club, gameDays);
    }
    EXPECT_TRUE(sawThemOut);
    CSim::RepairLinesForGame(club, ActingManager());
    EXPECT_EQ(star->GetRosterStatus(), 0);
    EXPECT_TRUE(star->m_bDressed) << "the healed star sits out";
    EXPECT_EQ(StartingGoalie(*club), goalie) << "the weaker goalie keeps the net";
    EXPECT_TRUE(club->GetLineupFaults().isEmpty()) << club->GetLineupFaults().join(QStringLiteral("; ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Managers, AssistantLineupSeasonHealed,
                         ::testing::Values(Absence{true, 10}, Absence{true, 20}, Absence{false, 10},
                                           Absence{false, 20}),
                         [](const ::testing::TestParamInfo<Absence>& info)
                         {
                             return std::string(info.param.computerClub ? "ComputerClub" : "Assistant") +
                                    std::to_string(info.param.days) + "Days";
                         });

// A computer club's star misses a few days on its roster in March, while his
// league still plays: the night he is fit again the club dresses him.
TEST_F(AssistantLineupSeason, AComputerClubDressesItsStarTheNightHeIsFitAgain)
{
    g_Random.InitGenrand(20140304);
    CTeam* own = StartAt("Granite Heights", "Majors.quick");
    ASSERT_NE(own, nullptr);
    CTeam* club = nullptr;
    for (CTeam* team : g_Teams)
        if (!club && team && team != own && team->IsActive() && team->GetLeagueId() == own->GetLeagueId())
            club = team;
    ASSERT_NE(club, nullptr);
    ASSERT_NE(club->GetLeague()->GetSeasonPhase(), 2) << "the league's season is over";
    CPlayer* star = BestForward(*club);
    ASSERT_NE(star, nullptr);
    Injure(*star, *club, 10);
    int gameDays = 0;
    const QDate start = CPerson::Today();
    bool sawHimOut = false;
    while (!star->IsFitToPlay())
    {
        ASSERT_LT(CPerson::Today(), start.addDays(30));
        PlayDay(*club, gameDays);
        sawHimOut = sawHimOut || !star->m_bDressed;
    }
    EXPECT_TRUE(sawHimOut) << "the club dressed him while he was hurt";
    EXPECT_EQ(star->GetRosterStatus(), 0);
    EXPECT_TRUE(star->m_bDressed) << "fit again on " << CPerson::Today().toString(Qt::ISODate).toStdString()
                                  << " and still not dressed";
}
// A lineup the club may send out but short of the full one: a skater left
// undressed, or the weaker goalie put in net. On the next game day the
// assistant dresses the rules' full number, 2 goalies and 18 skaters, with
// the better goalie starting.
struct ShortLineup
{
    const char* name;
    void (*shorten)(CTeam&);
};

void PrintTo(const ShortLineup& c, std::ostream* out)
{
    *out << c.name;
}

class AssistantLineupSeasonShort : public AssistantLineupSeason,
                                   public ::testing::WithParamInterface<ShortLineup>
{
protected:
    static int Dressed(const CTeam& club, bool goalies)
    {
        int n = 0;
        for (const CPlayer* p : club.m_lPlayers)
            n += p && p->GetRosterStatus() == 0 && p->m_bDressed &&
                 (p->m_iPosition == CPlayer::PosGoalie) == goalies;
        return n;
    }
};

void UndressOneSkater(CTeam& club)
{
    for (CPlayer* p : club.m_lPlayers)
        if (p && p->GetRosterStatus() == 0 && p->m_bDressed && p->IsSkater())
        {
            p->m_bDressed = false;
            club.GenerateLines();
            return;
        }
}

void UndressTwoSkaters(CTeam& club)
{
    UndressOneSkater(club);
    UndressOneSkater(club);
}

void WeakerGoalieInNet(CTeam& club)
{
    QVector<int32_t>& goalies = club.m_aLines[CTeam::LinesGoalies];
    std::swap(goalies[0], goalies[1]);
}

TEST_P(AssistantLineupSeasonShort, TheNextGameDayHasTheFullLineup)
{
    g_Random.InitGenrand(20131005);
    CTeam* club = StartAt("Granite Heights");
    ASSERT_NE(club, nullptr);
    int gameDays = 0;
    ASSERT_TRUE(PlayToGameDay(*club, gameDays));
    ASSERT_EQ(Dressed(*club, true), 2);
    ASSERT_EQ(Dressed(*club, false), 18);
    const CPlayer* better = StartingGoalie(*club);
    ASSERT_NE(better, nullptr);
    const CPlayer* backup = DATABASE::GetPlayer(club->GetLineSlot(CTeam::LinesGoalies, 1));
    ASSERT_NE(backup, nullptr);
    ASSERT_GT(better->GetGoalieRating(), backup->GetGoalieRating());

    GetParam().shorten(*club);
    // Still a lineup the club may send out: only the assistant's care fills it.
    ASSERT_TRUE(club->GetLineupFaults().isEmpty()) << club->GetLineupFaults().join("; ").toStdString();
    CSim::RepairLinesForGame(club, ActingManager());
    EXPECT_EQ(Dressed(*club, true), 2);
    EXPECT_EQ(Dressed(*club, false), 18);
    EXPECT_EQ(StartingGoalie(*club), better);
    EXPECT_TRUE(club->GetDressingShortfalls().isEmpty())
        << club->GetDressingShortfalls().join("; ").toStdString();
    EXPECT_TRUE(club->GetLineupFaults().isEmpty()) << club->GetLineupFaults().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lineups, AssistantLineupSeasonShort,
                         ::testing::Values(ShortLineup{"OneSkaterOut", UndressOneSkater},
                                           ShortLineup{"TwoSkatersOut", UndressTwoSkaters},
                                           ShortLineup{"WeakerGoalieInNet", WeakerGoalieInNet}),
                         [](const ::testing::TestParamInfo<ShortLineup>& info)
                         { return std::string(info.param.name); });
} // namespace
