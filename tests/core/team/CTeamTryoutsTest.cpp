/*
 * Follows players through GetTryoutPlayer, which gives a club a man on trial for one position, and
 * through the calls that end such trials. The tests set up unattached players and clubs in lending
 * leagues, ask for a player and check who was taken, what was logged and which clubs he then
 * belongs to. Free players, lent players and newly made ones are the three sources, and much of
 * the checking concerns the order between them. Most trials are begun by the real call, so ids,
 * roster lists and contract entries have to agree afterwards.
 */
#include "core/people/UnattachedPlayers.h"
#include "tests/core/team/RosterTestSupport.h"

namespace
{
// Adds a way to put a player into a line, so that tests can see a leaving player being taken out
// of the club's lines too.
class CTeamTryouts : public RosterWorld
{
protected:
    // The club's shootout order names him among its shooters.
    void PutInTheShootoutOrder(const CPlayer& p)
    {
        // The order may be shorter than five, so it is first filled up with -1, an empty place;
        // otherwise writing index 2 could run past its end. Places already filled are kept.
        QVector<int32_t>& shootout = m_pClub->m_aLines[CTeam::LinesShootout];
        if (shootout.size() < 5)
            shootout.resize(5, -1);
        shootout[2] = p.m_iId;
    }
};
} // namespace

TEST_F(CTeamTryouts, ATryoutBeginsEndsAndReusesItsEntry)
{
    CTeam* other = m_World.AddTeam(m_pLeague);
    m_pLeague->m_dLeagueValue = 0.5; // a tryout's ability may not pass 6
    // With the limit at 6, the 4.0 man qualifies and the stronger 7.0 man does not, so strength
    // alone does not win.
    CPlayer* free = Add(nullptr, nullptr, CPlayer::PosCentre, 4.0);
    Add(nullptr, nullptr, CPlayer::PosCentre, 7.0); // beyond the league's level: never a tryout

    m_pClub->GetTryoutPlayer(CPlayer::PosCentre, false);
    ASSERT_TRUE(free->HasTryoutContract());
    EXPECT_EQ(free->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(free->GetFranchiseTeamId(), m_pClub->m_iId);
    EXPECT_TRUE(m_pClub->m_lPlayers.contains(free));
    ASSERT_EQ(m_pLeague->m_vTransactions.size(), 1);
    EXPECT_EQ(m_pLeague->m_vTransactions.first().m_sText, QStringLiteral("Tryout Signing"));
    EXPECT_EQ(m_pLeague->m_vTransactions.first().m_iKind, 15);

    // The rosters are counted while he is at the club, which gives meaning to the later check that
    // he is off the forward roster.
    m_pClub->UpdateRosterCounts(false);
    PutInTheShootoutOrder(*free);
    m_pClub->RemoveTryoutPlayer(free, true);
    EXPECT_FALSE(m_pClub->IsInLineUnit(CTeam::LinesShootout, free->m_iId)) << "he left the club";
    EXPECT_FALSE(free->HasTryoutContract());
    // Ending a trial detaches the contract entry instead of deleting it. The next trial depends on
    // this, as it takes the entry over.
    EXPECT_NE(free->GetUnassignedTryoutContract(), nullptr) << "the ended entry stays";
    EXPECT_EQ(free->GetTeamId(), -1);
    EXPECT_EQ(free->GetFranchiseTeamId(), -1);
    EXPECT_FALSE(m_pClub->m_lForwardRoster.contains(free));
    EXPECT_EQ(m_pLeague->m_vTransactions.size(), 1) << "nothing is logged when a tryout ends";

    const int entries = free->GetContractCount();
    // A new date and another club make the reuse visible: the count of entries stays the same
    // while club and date in the entry change.
    m_Date.SetToday(QDate(2013, 11, 2));
    other->GetTryoutPlayer(CPlayer::PosCentre, false);
    EXPECT_EQ(free->GetContractCount(), entries) << "a later tryout reuses the ended entry";
    ASSERT_NE(free->GetTryoutContract(), nullptr);
    EXPECT_EQ(free->GetTryoutContract()->m_iContractTeamId, other->m_iId);
    EXPECT_EQ(free->GetTryoutContract()->m_dDate, QDate(2013, 11, 2));
    ExpectConsistentWorld();
}

TEST_F(CTeamTryouts, APlayerOfAnotherClubGoesBackThereWhenHisTryoutEnds)
{
    // A league lends its players when its tryout flag is set; its age limit comes from its own
    // rules.
    CLeague* juniorLeague = m_World.AddLeague();
    m_World.AddRules(juniorLeague)->m_iMaximumAge = 20;
    juniorLeague->m_bTryoutSource = true;
    CTeam* junior = m_World.AddTeam(juniorLeague);
    CPlayer* p = Add(junior, junior, CPlayer::PosLeftDefence, 3.0);

    m_pClub->GetTryoutPlayer(CPlayer::PosLeftDefence, false);
    ASSERT_EQ(p->GetTeamId(), m_pClub->m_iId);
    // Unlike a free agent, a lent player changes only his playing club. That link to his own club
    // is what the release uses to send him home instead of setting him free.
    EXPECT_TRUE(junior->m_lPlayers.contains(p)) << "he stays on his club's franchise roster";
    EXPECT_EQ(m_pLeague->m_vTransactions.first().m_iTeamFrom, junior->m_iId);

    PutInTheShootoutOrder(*p);
    m_pClub->ReleaseTryoutPlayers();
    EXPECT_FALSE(m_pClub->IsInLineUnit(CTeam::LinesShootout, p->m_iId)) << "he left the club";
    EXPECT_EQ(p->GetTeamId(), junior->m_iId);
    EXPECT_EQ(p->GetFranchiseTeamId(), junior->m_iId);
    EXPECT_FALSE(m_pClub->m_lPlayers.contains(p));
    ExpectConsistentWorld();
}

// With nobody free, clubs that lend players for tryouts are asked by their
// league's age limit: leagues without one first, then the oldest juniors;
// within one limit the best player goes.
TEST_F(CTeamTryouts, LendingClubsAreAskedByTheirLeaguesAgeLimit)
{
    // Each call makes a separate league, because the age limit belongs to the league's rules and
    // not to the club. The limit of 99 plays the part of no limit.
    const auto lendingClub = [this](int maximumAge)
    {
        CLeague* league = m_World.AddLeague();
        m_World.AddRules(league)->m_iMaximumAge = maximumAge;
        league->m_bTryoutSource = true;
        return m_World.AddTeam(league);
    };
    // The clubs are created in a different order from the one expected below, so the order of
    // creation cannot produce the right answer by chance.
    CTeam* under19 = lendingClub(19);
    CTeam* under20 = lendingClub(20);
    CTeam* open = lendingClub(99);
    CTeam* under18 = lendingClub(18);

    // Abilities run against the expected order: the under-18 man is best at 5.5 and the open
    // league's man weakest at 2.0. Choosing by ability alone would give 5.5 first; the rule gives
    // 2.0, 4.5, 3.5 and then 5.0.
    CPlayer* youngest = Add(under19, under19, CPlayer::PosCentre, 5.0);
    CPlayer* weakerOlder = Add(under20, under20, CPlayer::PosCentre, 3.5);
    CPlayer* older = Add(under20, under20, CPlayer::PosCentre, 4.5);
    CPlayer* weakerButOpen = Add(open, open, CPlayer::PosCentre, 2.0);
    Add(under18, under18, CPlayer::PosCentre, 5.5);

    m_pClub->GetTryoutPlayer(CPlayer::PosCentre, false);
    EXPECT_EQ(weakerButOpen->GetTeamId(), m_pClub->m_iId) << "a league without an age limit goes first";

    // Every further request comes from a new club while the earlier men stay on trial, so the pool
    // shrinks by one man each time.
    CTeam* second = m_World.AddTeam(m_pLeague);
    second->GetTryoutPlayer(CPlayer::PosCentre, false);
    EXPECT_EQ(older->GetTeamId(), second->m_iId) << "then the best of the oldest juniors";

    CTeam* third = m_World.AddTeam(m_pLeague);
    third->GetTryoutPlayer(CPlayer::PosCentre, false);
    EXPECT_EQ(weakerOlder->GetTeamId(), third->m_iId)
        << "a player of the under-20 league is still there before the under-19 league is asked";

    CTeam* fourth = m_World.AddTeam(m_pLeague);
    fourth->GetTryoutPlayer(CPlayer::PosCentre, false);
    EXPECT_EQ(youngest->GetTeamId(), fourth->m_iId) << "the under-18 league is asked last";
    ExpectConsistentWorld();
}

TEST_F(CTeamTryouts, NationalCandidatesBeatRegionalOnesWhoBeatTheRest)
{
    m_World.BuildStandardWorld();
    // The club's nation is looked up through its city, so the world has to be built and the city
    // set before GetNation is called.
    m_pClub->m_iCityId = 0;
    const auto home = static_cast<uint16_t>(m_pClub->GetNation()->GetListIndex());
    CPlayer* best = Add(nullptr, nullptr, CPlayer::PosRightWing, 5.0);
    // Picks a nationality that is never the home one: 2 normally, or 3 when home is 2. At 5.0 he
    // is better than the national candidate at 3.0, so only nationality can explain the choice.
    best->SetNationality(home == 2 ? 3 : 2);
    CPlayer* national = Add(nullptr, nullptr, CPlayer::PosRightWing, 3.0);
    national->SetNationality(home);
    m_pClub->GetTryoutPlayer(CPlayer::PosRightWing, false);
    EXPECT_EQ(national->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(best->GetTeamId(), -1);
}

TEST_F(CTeamTryouts, SurplusTryoutsEndByGroupAndSayWhetherAllWereCleared)
{
    // Builds a trial player directly instead of through the search. Add gets no franchise club, so
    // the franchise id and the roster entry are set here before the contract is offered.
    const auto tryout = [this](int position)
    {
        CPlayer* p = Add(nullptr, m_pClub, position, 3.0);
        p->SetFranchiseTeamId(m_pClub->m_iId);
        m_pClub->AddToFranchiseRoster(p);
        p->AddTryoutOffer(m_pClub);
        return p;
    };
    CPlayer* forward = tryout(CPlayer::PosCentre);
    m_pClub->UpdateRosterCounts(false);
    // A defenceman and a forward too many, but no tryout defenceman.
    EXPECT_FALSE(m_pClub->KiReleaseSurplusTryouts(0, -1, -1));
    // The three arguments are goalies, defencemen and forwards, with -1 for one too many. The
    // forward's trial ends even though the call reports false, because the surplus defenceman
    // could not be cleared.
    EXPECT_FALSE(forward->HasTryoutContract());

    CPlayer* goalie = tryout(CPlayer::PosGoalie);
    // The goalie joined after the last count, so the rosters are counted again before the surplus
    // is released.
    m_pClub->UpdateRosterCounts(false);
    EXPECT_TRUE(m_pClub->KiReleaseSurplusTryouts(-1, 0, 0));
    EXPECT_FALSE(goalie->HasTryoutContract());
    EXPECT_TRUE(m_pClub->m_lGoalieRoster.isEmpty());
}

TEST_F(CTeamTryouts, WithNobodyToTryANewPlayerIsMade)
{
    const int before = g_Players.size();
    m_pClub->GetTryoutPlayer(CPlayer::PosGoalie, false);
    // Has to stop the test on failure, since the lookup at index `before` would otherwise run past
    // the end of the list.
    ASSERT_EQ(g_Players.size(), before + 1);
    const CPlayer* made = g_Players.at(before);
    // New players are appended, and their id equals their index in the list.
    EXPECT_EQ(made->m_iId, before);
    EXPECT_TRUE(made->HasTryoutContract());
    EXPECT_EQ(made->GetTeamId(), m_pClub->m_iId);
    EXPECT_EQ(made->GetBestPosition(), CPlayer::PosGoalie);
    EXPECT_TRUE(m_pClub->m_lPlayers.contains(made));
    ASSERT_EQ(m_pLeague->m_vTransactions.size(), 1);
    // A made player is logged with kind 0 and no former club, whereas the signing of an existing
    // free agent above has kind 15.
    EXPECT_EQ(m_pLeague->m_vTransactions.first().m_iKind, 0);
    EXPECT_EQ(m_pLeague->m_vTransactions.first().m_iTeamFrom, -1);
    ExpectConsistentWorld();
}

// The search for a free tryout reads the day's list of unattached players:
// a player who left his club after the list was made is still found, and one
// who joined a club since is not taken.
TEST_F(CTeamTryouts, TheFreeSearchSeesWhoLeftOrJoinedAClubToday)
{
    m_pLeague->m_dLeagueValue = 0.5;
    CTeam* other = m_World.AddTeam(m_pLeague);
    // Moves a player to the other club by hand: both ids and the roster list, which must agree for
    // the consistency check at the end.
    const auto join = [other](CPlayer* p)
    {
        p->SetFranchiseTeamId(other->m_iId);
        p->SetTeamId(other->m_iId);
        other->AddToFranchiseRoster(p);
    };
    CPlayer* leaves = Add(nullptr, nullptr, CPlayer::PosCentre, 3.0);
    CPlayer* joins = Add(nullptr, nullptr, CPlayer::PosCentre, 5.0);
    CPlayer* stays = Add(nullptr, nullptr, CPlayer::PosCentre, 2.0);
    join(leaves);
    // This call also makes the day's list, so its place matters. At this moment the first player
    // is at a club and missing from the list, while the second is still unattached; both change
    // sides afterwards.
    ASSERT_FALSE(UnattachedPlayers::List().contains(leaves)) << "the day's list is made";

    join(joins);
    // The 5.0 man would be the best choice, but he has joined a club since, so the 2.0 man is
    // taken.
    m_pClub->GetTryoutPlayer(CPlayer::PosCentre, false);
    EXPECT_EQ(stays->GetTeamId(), m_pClub->m_iId) << "a player who joined a club is not free";
    EXPECT_EQ(joins->GetTeamId(), other->m_iId);

    // Undoes the join by hand, roster entry and both ids. The 2.0 man is on trial by now, which
    // leaves this player as the free centre for the second club.
    other->m_lPlayers.removeOne(leaves);
    leaves->SetFranchiseTeamId(-1);
    leaves->SetTeamId(-1);
    CTeam* second = m_World.AddTeam(m_pLeague);
    second->GetTryoutPlayer(CPlayer::PosCentre, false);
    EXPECT_EQ(leaves->GetTeamId(), second->m_iId) << "a player who left his club is free today";
    ExpectConsistentWorld();
}

// A free man as good as the league's good players is tried before a new man
// is made: the man made for the tryout is drawn about that strong. A player
// of a lending club is lent only when he is one of the league's weakest.
TEST_F(CTeamTryouts, AFreeManAsGoodAsAMadeOneIsTriedFirst)
{
    // The same rating gives different results by source: at 10 a free man is tried but a lent one
    // is not, while at 6 both are. At 12 even a free man is refused.
    struct Case
    {
        const char* what;
        bool free;           // else a player of a lending club
        uint16_t attributes; // every rating of the man, 1-20
        bool tried;
        int position; // one of his own, so that the cases leave each other be
    };
    const Case cases[] = {
        {"a free man among the league's weakest", true, 6, true, CPlayer::PosLeftDefence},
        {"a free man as good as the league's good players", true, 10, true, CPlayer::PosRightDefence},
        {"a free man far above the league", true, 12, false, CPlayer::PosLeftWing},
        {"a lent man among the league's weakest", false, 6, true, CPlayer::PosCentre},
        {"a lent man as good as the league's good players", false, 10, false, CPlayer::PosRightWing},
    };
    m_pLeague->m_dLeagueValue = 0.5;
    m_pLeague->m_aiValueLevels[CLeague::LevelMinimum] = 300;
    m_pLeague->m_aiValueLevels[CLeague::LevelAverage] = 420;
    m_pLeague->m_aiValueLevels[CLeague::LevelGood] = 500;
    m_pLeague->m_aiValueLevels[CLeague::LevelMaximum] = 560;
    CLeague* juniors = m_World.AddLeague();
    m_World.AddRules(juniors)->m_iMaximumAge = 20;
    juniors->m_bTryoutSource = true;
    CTeam* lending = m_World.AddTeam(juniors);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CPlayer* man =
            c.free ? Add(nullptr, nullptr, c.position, 3.0) : Add(lending, lending, c.position, 3.0);
        // Overwrites every rating, so that the cases differ by this number and not by the 3.0
        // given to Add.
        std::fill(std::begin(man->m_aAttributes), std::end(man->m_aAttributes), c.attributes);
        // Counted after the man himself was added, so growth by one means that the search made a
        // new player.
        const int before = g_Players.size();
        m_pClub->GetTryoutPlayer(static_cast<uint16_t>(c.position), false);
        EXPECT_EQ(man->GetTeamId() == m_pClub->m_iId, c.tried);
        EXPECT_EQ(g_Players.size(), before + (c.tried ? 0 : 1)) << "a man is made only when none is tried";
    }
    ExpectConsistentWorld();
}
