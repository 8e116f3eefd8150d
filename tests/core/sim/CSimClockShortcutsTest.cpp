#include "core/database/CPlayerTemplate.h"
#include "core/people/CPersonnel.h"
#include "core/sim/GameInPlayFixture.h"

#include <algorithm>
#include <functional>
#include <vector>

// The short ways the clock and the line changes take in the common case (the
// ice time run down a list of the men on the ice, the units of the men on the
// ice looked up in a table of the game, the men's player types read once a
// game, a bench that changed nothing not looked at twice in a step) must play a game exactly as the long ways do. Seeded games with penalties (power plays, men in the
// box and back, misconducts), men who must play out of their own position and a coach who swaps men between
// his units during play are played both ways, and after every step the books of every dressed man must agree.
namespace
{
class ShortcutRink : public GameInPlayFixture
{
public:
    void TestBody() override {}

    // Player types the coaches weigh when they rebuild their units (an
    // offensive type, an enforcer, a defenceman's type, none) and coaches
    // with a taste in players.
    void UsePlayerTypes()
    {
        const CPlayerTemplate* types[] = {m_World.AddPlayerTemplate("Offensive Forward"),
                                          m_World.AddPlayerTemplate("Enforcer"),
                                          m_World.AddPlayerTemplate("Offensive Defenceman")};
        for (CTeam* team : {m_pHome, m_pAway})
        {
            CPersonnel* coach = m_World.AddPersonnel();
            coach->m_iPlayerPreference = 1;
            team->m_iHeadCoachId = coach->m_iId;
            for (int id : team->m_vPlayingIds)
                if (CPlayer* p = DATABASE::GetPlayer(id))
                {
                    // Men close together, so that a type tips the coach's choice.
                    for (int a = 0; a < CPlayer::AttrConsistency; ++a)
                        p->m_aAttributes[a] = 10;
                    if (id % 4 != 3)
                        p->m_iTemplateId = types[id % 4]->m_iId;
                }
        }
    }

    ShortcutRink()
    {
        SetUpWholeGame();
        UseMinorAndMajor();
        // Only the own position played well: the stand-ins play out of theirs.
        for (CTeam* team : {m_pHome, m_pAway})
            for (int id : team->m_vPlayingIds)
                if (CPlayer* p = DATABASE::GetPlayer(id))
                    for (int pos = CPlayer::PosLeftDefence; pos < CPlayer::kPositions; ++pos)
                        p->SetPositionValue(pos, 0,
                                            static_cast<int16_t>(pos == p->m_iPosition ? 20 : 5 + id % 11));
    }

    ~ShortcutRink() override { g_Random.ClearScript(); }

    // One number for what a step left in the books, folded man by man.
    uint64_t Books()
    {
        const CGameInPlay& g = Sim().Play();
        uint64_t h = 1469598103934665603ull;
        const auto fold = [&h](int64_t v) { h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
        for (int side = 0; side < 2; ++side)
        {
            for (const CPlayer* p : g.onIce[side])
                fold(p ? p->m_iId : -1);
            fold(g.forwardLine[side]);
            fold(g.defencePair[side]);
        }
        fold(g.situation);
        for (int i = 0; i < m_Game.m_lDressedPlayers.size(); ++i)
        {
            const CPlayer* p = m_Game.m_lDressedPlayers.at(i);
            fold(p->m_Game.m_iShiftEnergy);
            fold(p->m_Game.m_iGameTimeBudget);
            fold(static_cast<int64_t>(p->m_dRankingScore * 1000));
            if (const CSkaterGameEntry* e = p->m_pGameSkaterEntry)
            {
                fold(e->m_iTimeEven);
                fold(e->m_iTimePowerPlay);
                fold(e->m_iTimeShortHanded);
                fold(e->m_iShifts);
            }
            fold(i < g.iceSeconds.size() ? Sim().IceSecondsOf(i) : -1);
            for (int kind : Sim().ShiftSecondsOf(i))
                fold(kind);
            for (uint16_t seconds : Sim().OutOfPositionSecondsOf(i))
                fold(seconds);
        }
        return h;
    }

    // What every dressed man has played, booked or waiting for the horn, after
    // a step: the same whenever his shifts go into his books.
    uint64_t Played()
    {
        uint64_t h = 1469598103934665603ull;
        const auto fold = [&h](int64_t v) { h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
        for (int i = 0; i < m_Game.m_lDressedPlayers.size(); ++i)
        {
            const CPlayer* p = m_Game.m_lDressedPlayers.at(i);
            const std::array<int, CGameInPlay::ShiftTimeKinds> waiting = Sim().ShiftSecondsOf(i);
            const CSkaterGameEntry* e = p->m_pGameSkaterEntry;
            const CGoalieGameEntry* inNet = p->m_pGameGoalieEntry;
            fold((e ? e->m_iTimeEven : 0) + waiting[CGameInPlay::ShiftEven]);
            fold((e ? e->m_iTimePowerPlay : 0) + waiting[CGameInPlay::ShiftPowerPlay]);
            fold((e ? e->m_iTimeShortHanded : 0) + waiting[CGameInPlay::ShiftShortHanded]);
            fold((inNet ? inNet->m_iTimeOnIce : 0) + waiting[CGameInPlay::ShiftInNet]);
            fold(Sim().GameEvenSeconds(p));
            fold(p->m_Game.m_iShiftEnergy);
        }
        return h;
    }

    // A forward of another line stands in for a man of the home side's line on
    // the ice, his own line on the bench, as when a man must be replaced: the
    // group on the ice is then mixed from two units.
    void SendOutAStandIn(CGameInPlay& g, int step)
    {
        const auto& ice = g.onIce[CGameInPlay::Home];
        const QVector<CPlayer*>& forwards = g.lines[CGameInPlay::Home][CGameInPlay::LineForwards];
        const int slot = step % 3;
        for (CPlayer* p : forwards)
            if (p && std::find(ice.begin(), ice.end(), p) == ice.end() && p->m_Game.m_iPenaltyTimeLeft == -1 &&
                p->m_Game.m_iMisconductTimeLeft == -1 && p != forwards.value(slot + 3 * (step % 4), nullptr))
            {
                g.onIce.Write(CGameInPlay::Home)[slot] = p;
                return;
            }
    }

    // Between two rebuilds of the units the last forwards of both sides come
    // into their own, as if they were other men: the coach who rebuilds next
    // must see them as they are now.
    void RaiseTheLastForwards(CGameInPlay& g)
    {
        for (int side : {CGameInPlay::Away, CGameInPlay::Home})
            for (int i = 9; i < 12; ++i)
                if (CPlayer* p = std::as_const(g.lines)[side][CGameInPlay::LineForwards].value(i, nullptr))
                {
                    p->m_dAbility += 40;
                    p->m_dPotential += 40;
                }
    }

    // A seeded game played to the horn, with a penalty called now and then;
    // the books after each step, then where the generator stands.
    std::vector<uint64_t> Play(uint32_t seed, const std::function<void(CGameInPlay&)>& longWay,
                               bool standIns = false, bool abilityMoves = false,
                               uint64_t (ShortcutRink::*after)() = &ShortcutRink::Books)
    {
        StartSeededGame(seed);
        CGameInPlay& g = Sim().Play();
        if (longWay)
            longWay(g);
        std::vector<uint64_t> books;
        int called = 0;
        for (int step = 0; g.gameClock >= 0 && step < 20000; ++step)
        {
            if (step % 41 == 40 && g.phase == CGameInPlay::PhasePuckInPlay &&
                g.period < CGameInPlay::PeriodOvertime)
            {
                // Now and then a major, and a misconduct after the minor.
                const CPlayer* follower =
                    called % 4 == 3 ? g.lines[1 - g.puckSide][CGameInPlay::LineForwards].value(10, nullptr)
                                    : nullptr;
                if (follower && follower->m_Game.m_iMisconductTimeLeft != -1)
                    follower = nullptr;
                if (CallPenaltyOnDefence(called % 6 == 5 ? 1 : 0, follower ? follower->m_iId : -1))
                    ++called;
            }
            if (step % 97 == 96)
            {
                // The coach swaps two wingers between his lines, and two
                // defencemen between his pairs, in place.
                QVector<CPlayer*>& forwards = g.lines[CGameInPlay::Home][CGameInPlay::LineForwards];
                QVector<CPlayer*>& defence = g.lines[CGameInPlay::Away][CGameInPlay::LineDefence];
                if (forwards.size() > 3)
                    std::swap(forwards[0], forwards[3]);
                if (defence.size() > 2)
                    std::swap(defence[0], defence[2]);
                // And a place or two left empty: the stand-ins fill them.
                if (step == 484 && forwards.size() > 11 && defence.size() > 5)
                    forwards[11] = defence[5] = nullptr;
            }
            if (standIns && step % 29 == 28)
                SendOutAStandIn(g, step);
            if (abilityMoves && step == 600)
                RaiseTheLastForwards(g);
            PlayStep();
            books.push_back((this->*after)());
        }
        books.push_back(g_Random.NextInt32());
        // The game went through what the books are about.
        int powerPlay = 0;
        int outOfPosition = 0;
        for (const CPlayer* p : std::as_const(m_Game.m_lDressedPlayers))
            powerPlay += p->m_pGameSkaterEntry ? p->m_pGameSkaterEntry->m_iTimePowerPlay : 0;
        for (int i = 0; i < g.outOfPositionSeconds.size(); ++i)
            for (uint16_t s : Sim().OutOfPositionSecondsOf(i))
                outOfPosition += s;
        EXPECT_GT(books.size(), 1000u);
        EXPECT_GT(powerPlay, 0);
        EXPECT_GT(outOfPosition, 0);
        return books;
    }
};

void ExpectSameBooks(const std::function<void(CGameInPlay&)>& longWay, bool playerTypes = false,
                     bool standIns = false, bool abilityMoves = false)
{
    for (uint32_t seed : {9301u, 9302u, 9303u})
    {
        SCOPED_TRACE(seed);
        std::vector<uint64_t> shortWay;
        {
            ShortcutRink rink;
            if (playerTypes)
                rink.UsePlayerTypes();
            shortWay = rink.Play(seed, {}, standIns, abilityMoves);
        }
        ShortcutRink rink;
        if (playerTypes)
            rink.UsePlayerTypes();
        const std::vector<uint64_t> longWays = rink.Play(seed, longWay, standIns, abilityMoves);
        ASSERT_EQ(shortWay.size(), longWays.size());
        for (size_t step = 0; step < shortWay.size(); ++step)
            ASSERT_EQ(shortWay[step], longWays[step]) << "step " << step;
    }
}

TEST(CSimClockShortcuts, IceTimeRunDownTheListOfTheMenOnTheIceBooksAsSlotBySlot)
{
    ExpectSameBooks([](CGameInPlay& g) { g.clockByMen = false; });
}

TEST(CSimClockShortcuts, IceTimeKeptBackForTheStintBooksAsTimeWrittenAtEveryStep)
{
    ExpectSameBooks([](CGameInPlay& g) { g.iceByStint = false; });
}

TEST(CSimClockShortcuts, ShiftsBookedAtTheHornPlayAndBookTheGameAsShiftsBookedAsTheyEnd)
{
    // Step by step every man has played as much either way; from the final
    // horn on his books are the same.
    for (uint32_t seed : {9301u, 9302u})
    {
        SCOPED_TRACE(seed);
        std::vector<uint64_t> played;
        {
            ShortcutRink atHorn;
            played = atHorn.Play(seed, {}, true, false, &ShortcutRink::Played);
            played.push_back(atHorn.Books());
        }
        ShortcutRink eachShift;
        std::vector<uint64_t> playedEach = eachShift.Play(
            seed, [](CGameInPlay& g) { g.shiftsBookedAtHorn = false; }, true, false, &ShortcutRink::Played);
        playedEach.push_back(eachShift.Books());
        ASSERT_EQ(played.size(), playedEach.size());
        for (size_t step = 0; step < played.size(); ++step)
            ASSERT_EQ(played[step], playedEach[step]) << "step " << step;
    }
}

TEST(CSimClockShortcuts, TheTableOfTheUnitsOnTheIceChangesLinesAsTheScanOfTheLists)
{
    ExpectSameBooks([](CGameInPlay& g) { g.unitsByTable = false; });
}

TEST(CSimClockShortcuts, ABenchThatChangedNothingIsNotLookedAtAgainInTheSameStep)
{
    ExpectSameBooks([](CGameInPlay& g) { g.idleBenchSkipped = false; });
}

TEST(CSimClockShortcuts, ALookAtABenchWhoseGroupsPassAndAreNotMixedChangesNothingAsTheFullLook)
{
    // The swaps between the lines, the empty places and the stand-ins leave
    // groups of several units on the ice, which the full look forms anew
    // around their freshest man.
    ExpectSameBooks([](CGameInPlay& g) { g.idleLookShort = false; }, false, true);
}

TEST(CSimClockShortcuts, TheCoachsRankingsInPlaceRebuildTheUnitsAsThePlayersSortByWorkScore)
{
    // Men close together, many of them level on their scores: the last
    // names and the order they stood in decide.
    ExpectSameBooks([](CGameInPlay& g) { g.ranksInPlace = false; }, true);
}

TEST(CSimClockShortcuts, PlayerTypesReadOnceAGameRebuildTheUnitsAsTypesReadAtEveryRebuild)
{
    ExpectSameBooks([](CGameInPlay& g) { g.templateKindsKept = false; }, true);
}

TEST(CSimClockShortcuts, ProjectionsKeptForTheGameRebuildTheUnitsAsMenProjectedAtEveryRebuild)
{
    // Men who come into their own between two rebuilds are projected anew.
    ExpectSameBooks([](CGameInPlay& g) { g.projectionsKept = false; }, false, false, true);
}
} // namespace
