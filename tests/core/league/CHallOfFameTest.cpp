/*
 * Runs the hall of fame through its year: careers are weighed against the criteria of their
 * position, the best are nominated, and a vote turns nominees into inductees and files news. The
 * fixture puts its own hall behind g_pHallOfFame and fills the retired list with players whose
 * whole career is one season line. SelectNominees has to come before HoldVote unless a test writes
 * the nominee list itself, and RunDay makes both steps by date. Committee votes draw random
 * numbers, which the ballot test scripts.
 */
#include "core/league/CHallOfFame.h"
#include "core/database/CRandom.h"
#include "core/database/RecordLists.h"
#include "core/news/NewsTestSupport.h"
#include "core/sim/HallOfFameVote.h"
#include "support/EntryStreams.h"
#include "support/ScriptedDraws.h"

namespace
{
class HallOfFameTest : public NewsTest
{
public:
    HallOfFameTest()
    {
        BuildLeague();
        hall.m_VoteDate = QDate(2015, 6, 26);
        // The hall that was there before is put back by the destructor, since the one installed
        // here dies with the fixture.
        m_pSavedHall = g_pHallOfFame;
        g_pHallOfFame = &hall;
    }
    ~HallOfFameTest() override
    {
        // Done here as well as in the ballot loop, so that a test that ends early leaves no
        // scripted draws behind for the next.
        g_Random.ClearScript();
        g_pHallOfFame = m_pSavedHall;
    }

    // For a goalie the same fields carry other figures: AddLine stores goals as wins and assists
    // as shutouts, and leaves plus/minus out. {600, 66, 0, 700} is 600 wins and 66 shutouts in 700
    // games.
    struct Numbers
    {
        int goals = 0;
        int assists = 0;
        int plusMinus = 0;
        int games = 0;
    };

    // A retired player with one league season holding his whole career; his
    // id is his place in the retired list.
    CPlayer* Retired(const char* last, int position, const Numbers& n, int daysRetired = 2000)
    {
        auto* p = new CPlayer();
        p->m_iId = g_RetiredPlayers.append(p);
        Name(p, QStringLiteral("Test"), QString::fromLatin1(last));
        // The position has to be in place before AddLine, which asks IsSkater to choose between a
        // skater's and a goalie's line.
        p->m_iPosition = position;
        p->SetPositionValue(position, 0, 20);
        p->m_bRetired = true;
        // The default of 2000 days is well past the wait of 3 x 365 = 1095 days, so players are
        // eligible by time unless a test says otherwise.
        p->m_dRetiredDate = CPerson::Today().addDays(-daysRetired);
        AddLine(p, m_pLeague->m_iId, 2000, n);
        return p;
    }

    static void AddLine(CPlayer* p, int league, int season, const Numbers& n)
    {
        if (p->IsSkater())
        {
            CSkaterSeasonLine line;
            line.m_iSeason = static_cast<uint16_t>(season);
            line.m_iLeagueId = static_cast<uint16_t>(league);
            line.m_iKind = 1;
            line.m_iCompetitionId = -1;
            line.m_iGoals = static_cast<uint16_t>(n.goals);
            line.m_iAssists = static_cast<uint16_t>(n.assists);
            // Signed, unlike the other figures: a plus/minus of -40 must stay negative in the
            // line.
            line.m_iPlusMinus = static_cast<int16_t>(n.plusMinus);
            line.m_iGamesPlayed = static_cast<uint16_t>(n.games);
            p->m_lSkaterSeasonLines.push_back(line);
            return;
        }
        CGoalieSeasonLine line;
        line.m_iSeason = static_cast<uint16_t>(season);
        line.m_iLeagueId = static_cast<uint16_t>(league);
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(n.games);
        line.m_iWins = static_cast<uint16_t>(n.goals);
        line.m_iShutouts = static_cast<uint16_t>(n.assists);
        p->m_lGoalieSeasonLines.push_back(line);
    }

    // Forwards by the committee's vote score.
    CPlayer* Forward29(const char* last) { return Retired(last, CPlayer::PosCentre, {1125, 1625, 375}); }
    CPlayer* Forward11(const char* last) { return Retired(last, CPlayer::PosCentre, {900, 750, 225}); }
    CPlayer* Forward8(const char* last) { return Retired(last, CPlayer::PosCentre, {675, 700, 225}); }
    // Meets three criteria, goals, points and plus/minus, which is enough for a nomination. That
    // makes him the weakest eligible forward here.
    CPlayer* Forward3(const char* last) { return Retired(last, CPlayer::PosCentre, {500, 710, 165}); }

    QList<int> InductedIds() const
    {
        QList<int> ids;
        // The inductee list holds pairs, an id followed by the year of induction, so the ids sit
        // at the even places.
        for (qsizetype i = 0; i < hall.m_lInductees.size(); i += 2)
            ids << hall.m_lInductees.at(i);
        return ids;
    }

    CHallOfFame hall;
    CHallOfFame* m_pSavedHall = nullptr;
};
} // namespace

using CHallOfFameYear = HallOfFameTest;
using CHallOfFameRules = HallOfFameTest;

TEST_F(CHallOfFameRules, CareersMeetTheCriteriaOfTheirPosition)
{
    struct Case
    {
        const char* name;
        int position;
        HallOfFameTest::Numbers numbers;
        int met;
        int nominationScore;
        int voteScore;
    };
    const Case cases[] = {
        // Goals 1 + 1 (ratio 1.11), assists 1 (1.07), points 1 + 1 (1.18); plus/minus short.
        {"forward meeting three criteria", CPlayer::PosLeftWing, {500, 800, 100}, 3, 5, 2},
        {"forward at two and a half times every minimum", CPlayer::PosCentre, {1125, 1625, 375}, 4, 22, 29},
        // A negative plus/minus is below every minimum, however it is stored.
        {"defenceman with a negative plus/minus", CPlayer::PosLeftDefence, {200, 125, -40, 1050}, 3, 3, 0},
        // Every ratio 2: 1 + 5 for each scoring criterion, 1 + 3 for the games.
        {"defenceman far above", CPlayer::PosRightDefence, {400, 250, 450, 2100}, 4, 22, 5 + 5 + 5 + 2},
        // Games 700 (1.0), wins 600 (2.0: 5), shutouts 66 (1.1: 1).
        {"goalie", CPlayer::PosGoalie, {600, 66, 0, 700}, 3, 1 + 1 + 5 + 1 + 1, 0 + 5 + 1},
        {"goalie short of games", CPlayer::PosGoalie, {600, 66, 0, 699}, 2, 1 + 5 + 1 + 1, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = Retired(c.name, c.position, c.numbers);
        const CHallOfFame::Career career = HallOfFameVote::WeighCareer(*p);
        // NominationScore hands back the number of criteria met through its last argument. The
        // goalie cases show that the minimum itself counts: 700 games meet it and 699 do not,
        // which takes one from both the count and the score but leaves the vote score at 6.
        int met = 0;
        EXPECT_EQ(HallOfFameVote::NominationScore(hall, *p, career, met), c.nominationScore);
        EXPECT_EQ(met, c.met);
        EXPECT_EQ(HallOfFameVote::VoteScore(hall, *p, career), c.voteScore);
    }
}

TEST_F(CHallOfFameRules, SeasonsWeighByTheirLeaguesPrestige)
{
    // The odd figures make halves once the second league weighs 0.5. 101 + 25.5 = 126.5 would
    // round to 127, and -11.5 would go down to -12, so the results tell cutting toward zero from
    // both.
    CPlayer* p = Retired("Traveller", CPlayer::PosCentre, {101, 0, -9, 10});
    CLeague* minor = m_World.AddLeague();
    minor->SetLeagueValue(0.5);
    AddLine(p, minor->m_iId, 2001, {51, 0, -5, 10});
    // A league that no longer exists adds nothing.
    AddLine(p, 999, 2002, {400, 400, 400, 400});
    const CHallOfFame::Career c = HallOfFameVote::WeighCareer(*p);
    EXPECT_EQ(c.goals, 126);     // 101, then whole part of 101 + 25.5
    EXPECT_EQ(c.plusMinus, -11); // -9, then whole part of -9 - 2.5 toward zero
    EXPECT_EQ(c.games, 15);
}

TEST_F(CHallOfFameYear, RetiredPlayersWaitTheirYearsBeforeANomination)
{
    // One day more than the wait. The next player has waited exactly 1095 days and is not
    // nominated, so the limit itself is still too early.
    CPlayer* waited = Retired("Waited", CPlayer::PosCentre, {500, 800, 100}, 3 * 365 + 1);
    Retired("Exactly", CPlayer::PosCentre, {500, 800, 100}, 3 * 365);
    // With 700 assists he falls below the minimum that 800 passes at a ratio of 1.07. Goals and
    // points alone are left, and two criteria are not enough.
    Retired("Short", CPlayer::PosCentre, {500, 700, 100});
    CPlayer* inducted = Retired("Inducted", CPlayer::PosCentre, {500, 800, 100});
    hall.AddInductee(inducted->m_iId);
    HallOfFameVote::SelectNominees(hall);
    EXPECT_EQ(hall.m_lNominees, QList<int>({waited->m_iId}));
    EXPECT_EQ(Filed(), 0); // automatic nominations are no news

    HallOfFameVote::HoldVote(hall);
    EXPECT_EQ(InductedIds(), QList<int>({inducted->m_iId, waited->m_iId}));
    EXPECT_EQ(hall.m_lInductees.last(), CPerson::CurrentYear());
    // Counts players, not list places: two inductees take four places in the list.
    EXPECT_EQ(hall.m_iInducteeCount, 2);
    EXPECT_TRUE(hall.m_lNominees.isEmpty());
    // The story belongs to the player voted in; AddInductee above filed none.
    EXPECT_EQ(Filed(), 1);

    // Once in, never nominated again.
    HallOfFameVote::SelectNominees(hall);
    EXPECT_TRUE(hall.m_lNominees.isEmpty());
}

TEST_F(CHallOfFameYear, AutomaticInductionSkipsNomineesWhoAreNoRetiredPlayer)
{
    CPlayer* a = Forward3("A");
    // Nobody stands at place 57 of the retired list. The vote has to pass over such an id without
    // a story and without stopping.
    hall.m_lNominees = {a->m_iId, 57};
    HallOfFameVote::HoldVote(hall);
    EXPECT_EQ(InductedIds(), QList<int>({a->m_iId}));
    EXPECT_EQ(Filed(), 1);
}

TEST_F(CHallOfFameYear, CommitteeNominatesTheBestAndTellsTheWorldOnce)
{
    hall.m_iInductionType = CHallOfFame::InductionCommittee;
    hall.m_iCommitteeSize = 2;
    // With a second active league in the world, a story filed per league would show as more than
    // one.
    m_World.AddLeague()->m_bActive = true;
    CPlayer* low = Forward3("Low");
    CPlayer* high = Retired("High", CPlayer::PosCentre, {900, 1500, 300});
    CPlayer* mid = Forward11("Mid");
    HallOfFameVote::SelectNominees(hall);
    // Three are eligible but the committee size is 2. The order matters too: the best score comes
    // first.
    EXPECT_EQ(hall.m_lNominees, QList<int>({high->m_iId, mid->m_iId}));
    EXPECT_FALSE(hall.m_lNominees.contains(low->m_iId));
    EXPECT_EQ(Filed(), 1);
}

TEST_F(CHallOfFameYear, CommitteeBallots)
{
    struct Case
    {
        const char* name;
        // A function rather than a list, because the players can be made only after the world has
        // been cleared for the case.
        std::function<QList<int>(HallOfFameTest&)> nominees; // in vote order
        std::vector<double> draws;
        QList<int> inducted; // places in the nominee list
    };
    const Case cases[] = {
        // 18 votes to the first; then the other takes 4 + 14 x 0 and the remainder.
        {"a vote score above 20 takes every vote, the next ballot holds the rest",
         [](HallOfFameTest& f) {
             return QList<int>{f.Forward29("Star")->m_iId, f.Forward8("Solid")->m_iId};
         },
         {0.0},
         {0, 1}},
        // 6 + 12 x 0.5 = 12, then 4 + 2 x 0.5 = 5, then the last vote: nobody
        // reaches 13, the two below 9 drop, and the first then takes all 18.
        {"a ballot without induction drops the nominees below half the votes",
         [](HallOfFameTest& f) {
             return QList<int>{f.Forward11("Eleven")->m_iId, f.Forward8("Eight")->m_iId,
                               f.Forward3("Three")->m_iId};
         },
         {0.5, 0.5, 1.0},
         {0}},
        // 4 + 14 x 0.3929 = 9 and 4 + 5 x 1 = 9: nobody in, nobody out.
        {"nobody at 13 and nobody below 9 ends the vote",
         [](HallOfFameTest& f) {
             return QList<int>{f.Forward8("A")->m_iId, f.Forward8("B")->m_iId};
         },
         {0.3929, 1.0},
         {}},
        {"never more than the inductees of a year",
         [](HallOfFameTest& f)
         {
             QList<int> ids;
             for (int i = 0; i < 6; ++i)
                 ids << f.Forward29("Great")->m_iId;
             return ids;
         },
         {},
         {0, 1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clearing comes first so that Filed counts the stories of this case alone. The hall is
        // then assigned in place, which keeps g_pHallOfFame pointing at it.
        ClearWorld();
        BuildLeague();
        hall = CHallOfFame();
        hall.m_iInductionType = CHallOfFame::InductionCommittee;
        // A copy of its own: the vote empties the hall's list, and the expected places are looked
        // up afterwards.
        const QList<int> nominees = c.nominees(*this);
        hall.m_lNominees = nominees;
        g_Random.ScriptReals(c.draws);
        HallOfFameVote::HoldVote(hall);
        // Fails if the vote took fewer draws than scripted. The case with six nominees scripts
        // none, since a vote score above 20 takes all votes without one.
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        QList<int> expected;
        for (int place : c.inducted)
            expected << nominees.at(place);
        EXPECT_EQ(InductedIds(), expected);
        EXPECT_EQ(Filed(), expected.size()); // one story an inductee
        EXPECT_TRUE(hall.m_lNominees.isEmpty());
        g_Random.ClearScript();
    }
}

TEST_F(CHallOfFameYear, CalendarNominatesAWeekAheadAndMovesTheVoteOn)
{
    for (uint16_t type : {CHallOfFame::InductionDisabled, CHallOfFame::InductionAutomatic})
    {
        SCOPED_TRACE(type);
        ClearWorld();
        BuildLeague();
        hall = CHallOfFame();
        hall.m_iInductionType = type;
        hall.m_VoteDate = QDate(2015, 6, 26);
        CPlayer* p = Forward3("Eligible");
        // The vote is on the 26th, so nominations belong to the 19th. The 18th, eight days ahead,
        // must do nothing.
        HallOfFameVote::RunDay(hall, QDate(2015, 6, 18));
        EXPECT_TRUE(hall.m_lNominees.isEmpty());
        HallOfFameVote::RunDay(hall, QDate(2015, 6, 19));
        EXPECT_EQ(hall.m_lNominees.size(), type == CHallOfFame::InductionAutomatic ? 1 : 0);
        HallOfFameVote::RunDay(hall, QDate(2015, 6, 26));
        EXPECT_EQ(HallOfFameVote::IsInducted(hall, p), type == CHallOfFame::InductionAutomatic);
        // The date moves on a year even when induction is disabled, so a hall switched on later
        // does not face an old date.
        EXPECT_EQ(hall.m_VoteDate, QDate(2016, 6, 26));
        EXPECT_TRUE(hall.m_lNominees.isEmpty());
    }
}

TEST_F(CHallOfFameYear, BlockRoundTripsAndADamagedBlockChangesNothing)
{
    hall.m_sName = QStringLiteral("Nordic Hall");
    hall.m_iInductionType = CHallOfFame::InductionCommittee;
    hall.m_iForwardGoals = 444;
    hall.m_dGoalieSavePercentage = 0.925;
    hall.AddInductee(3);
    hall.m_lNominees = {5, 6};
    hall.m_lReservedOne = {1};
    hall.m_iReservedCount = 1;
    const QByteArray bytes = SaveEntry(hall);

    CHallOfFame loaded;
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_EQ(SaveEntry(loaded), bytes);
    EXPECT_EQ(loaded.m_sName, hall.m_sName);
    EXPECT_EQ(loaded.m_VoteDate, hall.m_VoteDate);
    EXPECT_EQ(loaded.m_lInductees, hall.m_lInductees);
    EXPECT_EQ(loaded.m_lNominees, hall.m_lNominees);

    CHallOfFame untouched;
    // One cut near the start, one in the middle and one a single byte short. The same hall takes
    // all three and must still save like a new one, so nothing may be stored before the whole
    // block has been read.
    for (qsizetype cut : {qsizetype(4), bytes.size() / 2, bytes.size() - 1})
    {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(LoadEntry(bytes.left(cut), [&](QDataStream& in) { return untouched.Load(in); }));
        EXPECT_EQ(SaveEntry(untouched), SaveEntry(CHallOfFame()));
    }
}

TEST_F(CHallOfFameYear, AWorldStartedAfterTheVoteDayVotesTheNextYear)
{
    hall.m_VoteDate = QDate(2013, 6, 26);
    Forward3("Eligible");
    // The day is past the vote date without having hit it, so the date has to move on to the next
    // June.
    HallOfFameVote::RunDay(hall, QDate(2013, 8, 15));
    EXPECT_EQ(hall.m_VoteDate, QDate(2014, 6, 26));
    HallOfFameVote::RunDay(hall, QDate(2014, 6, 19));
    // He is still there to be nominated in 2014, which shows that the August call did not induct
    // him.
    EXPECT_EQ(hall.m_lNominees.size(), 1);
    HallOfFameVote::RunDay(hall, QDate(2014, 6, 26));
    EXPECT_EQ(hall.m_iInducteeCount, 1);
    EXPECT_EQ(hall.m_VoteDate, QDate(2015, 6, 26));
}
