// A human manager who leaves lineups and roster moves to his assistant: the
// "Opening Day" set started the way the new-game window starts it, one club
// taken, and weeks of days played headless with injuries. On every game day
// the lineup that goes into the game is one the club may send out.
#include "core/database/CInjuryType.h"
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
#include "support/GameDate.h"
#include "support/QuickstartStartState.h"

#include <gtest/gtest.h>

namespace
{
class AssistantLineupSeason : public ::testing::Test
{
protected:
    // The set started as the window starts it, the manager at the club with
    // his assistant setting the lineups and making the roster moves.
    CTeam* StartAt(const char* clubName)
    {
        const QuickstartGame::Outcome outcome = QuickstartGame::Start(
            QStringLiteral("./default_data/quickstart_games/OpeningDay.quick"), "Assistant Run", NewGameProgress());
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
    static void Injure(CPlayer& player, CTeam& club)
    {
        for (const CInjuryType* type : g_InjuryTypes)
            if (type && type->m_iMinDays >= 10)
            {
                player.SufferInjury(*type, 30, false);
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
            CSim::RepairLinesForGame(&club);
            const QStringList faults = club.GetLineupFaults();
            EXPECT_TRUE(faults.isEmpty()) << CPerson::Today().toString(Qt::ISODate).toStdString() << ": "
                                          << faults.join(QStringLiteral("; ")).toStdString();
            ++gameDays;
        }
        g_pSim->SimDay();
        g_pSim->AdvanceWorldDate();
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
} // namespace
