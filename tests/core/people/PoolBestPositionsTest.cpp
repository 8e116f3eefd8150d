#include "core/people/KeptBestPositions.h"

#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/people/UnattachedPlayers.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using P = CPlayer;

// The kept best positions of a pool of four free agents: a goalie, a left defenceman who can play right, a centre
// and a winger with no position rated yet.
class PoolBestPositions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Players = {Rated({{P::PosGoalie, 20}}), Rated({{P::PosLeftDefence, 20}, {P::PosRightDefence, 18}}),
                     Rated({{P::PosCentre, 20}, {P::PosLeftWing, 15}}), Rated({})};
        m_Players[3]->m_iPosition = P::PosRightWing;
    }

    CPlayer* Rated(std::initializer_list<std::pair<int, int>> ratings)
    {
        CPlayer* p = m_World.AddPlayer();
        for (int position = 0; position < P::kPositions; ++position)
            p->SetPositionValue(position, 0, 0);
        for (const auto& [position, rating] : ratings)
            p->SetPositionValue(position, 0, static_cast<int16_t>(rating));
        p->m_iContinentMove = 0;
        return p;
    }

    // What the kept entries of `players` say against the players as they
    // stand: a free player's best position and open decision.
    static void ExpectTheyHold(KeptBestPositions& kept, const QList<CPlayer*>& players, const char* change)
    {
        const std::vector<KeptBestPositions::Entry>& entries = kept.For(players);
        ASSERT_EQ(entries.size(), static_cast<size_t>(players.size())) << change;
        for (qsizetype i = 0; i < players.size(); ++i)
        {
            const CPlayer* p = players.at(i);
            if (p->GetFranchiseTeamId() >= 0)
                continue;
            EXPECT_EQ(entries[static_cast<size_t>(i)].best, p->GetBestPosition()) << change << ": player " << i;
            EXPECT_EQ(entries[static_cast<size_t>(i)].undecidedMove, p->m_iContinentMove == 99)
                << change << ": player " << i;
            EXPECT_EQ(entries[static_cast<size_t>(i)].birthYear, p->GetBirthYear())
                << change << ": player " << i;
        }
    }
    void ExpectTheyHold(const char* change) { ExpectTheyHold(m_Kept, m_Players, change); }

    TestWorld m_World;
    QList<CPlayer*> m_Players;
    KeptBestPositions m_Kept;
};
} // namespace

// Through the changes of a day the entries answer as the players' own ratings
// do: every change of a rating that can make another position his best, a
// record made into a new player, a list that is not the one they were made for.
TEST_F(PoolBestPositions, TheEntriesFollowEveryChangeOfABestPosition)
{
    ExpectTheyHold("made");
    struct Case
    {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a rating raised past his best", [&] { m_Players[1]->SetPositionValue(P::PosRightDefence, 0, 20); }},
        {"his best rating lowered", [&] { m_Players[2]->SetPositionValue(P::PosCentre, 0, 10); }},
        {"a first position rated", [&] { m_Players[3]->SetPositionValue(P::PosRightWing, 0, 20); }},
        {"a position trained to his natural one", [&] { m_Players[2]->RaisePositionRating(P::PosLeftWing); }},
        {"a record made into a new player, who has yet to decide on another continent",
         [&] { m_Players[0]->Reset(); }},
        {"a new player's ratings", [&] { m_Players[0]->SetPositionValue(P::PosLeftWing, 0, 20); }},
        {"a list made afresh, the same length", [&] { std::swap(m_Players[0], m_Players[2]); }},
        // A loader writes the records it reads without a word to anyone: a
        // world loaded whose men lie where the old list's did is new all
        // the same.
        {"a world loaded over the records the list names",
         [&]
         {
             m_Players[0]->m_vPositionTable[2 * P::PosRightWing] = 30;
             m_Players[0]->m_dBirthDate = QDate(1990, 1, 1);
             RecordList<CPlayer> loaded;
             g_Players.swap(loaded);
             g_Players.swap(loaded);
         }},
        {"a player gone from the list", [&] { m_Players.removeAt(1); }},
        {"a player come to the list",
         [&] {
             m_Players.append(Rated({{P::PosLeftDefence, 20}}));
         }},
    };
    for (const Case& c : cases)
    {
        c.make();
        ExpectTheyHold(c.change);
    }
}

// A change that cannot move his best position, and a look at the same list,
// keep what was made.
TEST_F(PoolBestPositions, OnlyAChangeThatCanMoveABestPositionMakesThemAfresh)
{
    m_Kept.For(m_Players);
    const unsigned long long made = m_Kept.Makings();
    m_Players[1]->SetPositionValue(P::PosCentre, 1, 40); // experience at a position
    m_Players[1]->SetPositionValue(P::PosLeftDefence, 0, 20); // the rating it had
    const QList<CPlayer*> sameList = m_Players;
    m_Kept.For(sameList);
    EXPECT_EQ(m_Kept.Makings(), made);
    m_Players[1]->SetPositionValue(P::PosLeftDefence, 0, 19);
    m_Kept.For(m_Players);
    EXPECT_EQ(m_Kept.Makings(), made + 1);
}

// The day's list of unattached players keeps a player who signs with a club;
// the position he learns there is told when he comes free again the same day.
TEST_F(PoolBestPositions, APlayerWhoComesFreeAgainIsSeenAsHeIsNow)
{
    GameDate date(QDate(2013, 11, 4));
    UnattachedPlayers::Forget();
    const CTeam* club = m_World.AddTeam(m_World.AddLeague());
    KeptBestPositions kept;
    ExpectTheyHold(kept, UnattachedPlayers::List(), "made");

    CPlayer* p = m_Players[1];
    const qsizetype at = UnattachedPlayers::List().indexOf(p);
    ASSERT_GE(at, 0);
    p->SetFranchiseTeamId(club->m_iId);
    ExpectTheyHold(kept, UnattachedPlayers::List(), "signed");
    p->SetPositionValue(P::PosCentre, 0, 20);
    p->SetPositionValue(P::PosLeftDefence, 0, 19);
    p->SetFranchiseTeamId(-1);
    ASSERT_EQ(UnattachedPlayers::List().indexOf(p), at) << "he stays where he was";
    ExpectTheyHold(kept, UnattachedPlayers::List(), "released as a centre");
    EXPECT_EQ(kept.For(UnattachedPlayers::List())[static_cast<size_t>(at)].best, P::PosCentre);
}
