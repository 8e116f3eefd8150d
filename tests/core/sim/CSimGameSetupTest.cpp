#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"
#include "core/sim/GameInPlayFixture.h"

namespace
{
class CSimGameSetup : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        FillRoster(m_pHome);
        FillRoster(m_pAway);
        SetUpGame();
    }
};

TEST_F(CSimGameSetup, ClockStartsAtThePeriodLength)
{
    for (uint16_t minutes : {20, 15})
    {
        m_pRules->SetPeriodLength(minutes);
        Sim().InitGame();
        EXPECT_EQ(Play().gameClock, minutes * 60);
        EXPECT_EQ(Play().shownClock, minutes * 60);
        EXPECT_EQ(Play().period, 0);
        EXPECT_EQ(Play().phase, CGameInPlay::PhasePeriodStart);
    }
}

TEST_F(CSimGameSetup, OvertimeSkatersFollowTheGameType)
{
    m_pRules->SetOvertimeSkaters(4);
    m_pRules->SetOvertimeSkatersPlayoffs(5);
    struct Case
    {
        const char* name;
        uint16_t type;
        int expected;
    };
    // Each case starts from the value the previous game left.
    const Case cases[] = {
        {"regular season", 0, 4}, {"pre-season keeps the last value", 2, 4},
        {"competition", 3, 5},    {"type 1 plays the regular rules", 1, 4},
        {"relegation", 5, 5},     {"pre-season again", 2, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Game.m_iType = c.type;
        Sim().InitGame();
        EXPECT_EQ(Play().overtimeSkaters, c.expected);
    }
}

TEST_F(CSimGameSetup, DressesOnlyActiveDressedPlayersOfBothClubs)
{
    CPlayer* benched = AddPlayer(m_pHome, CPlayer::PosCentre);
    benched->m_bDressed = false;
    CPlayer* injured = AddPlayer(m_pAway, CPlayer::PosCentre);
    injured->m_iRosterStatus = 1;
    CPlayer* retired = AddPlayer(m_pHome, CPlayer::PosCentre);
    retired->m_bRetired = true;
    CPlayer* stranger = AddPlayer(m_World.AddTeam(m_pLeague), CPlayer::PosCentre);

    Sim().InitGame();

    const QList<CPlayer*>& dressed = m_Game.m_lDressedPlayers;
    EXPECT_EQ(dressed.size(), 40);
    for (CPlayer* p : {benched, injured, retired, stranger})
        EXPECT_FALSE(dressed.contains(p));
    EXPECT_TRUE(Forward(m_pHome, 0)->m_Game.m_bGameHome);
    EXPECT_FALSE(Forward(m_pAway, 0)->m_Game.m_bGameHome);
    EXPECT_EQ(Play().snapshot.size(), 40);
    // A goalie's game is counted as started only for the one in the net.
    ASSERT_NE(Play().GoalieOnIce(CGameInPlay::Home), nullptr);
    EXPECT_EQ(Play().GoalieOnIce(CGameInPlay::Home)->m_pGameGoalieEntry->m_iGamesPlayed, 1);
    ASSERT_NE(Play().goalies[CGameInPlay::HomeBackup], nullptr);
    EXPECT_EQ(Play().goalies[CGameInPlay::HomeBackup]->m_pGameGoalieEntry->m_iGamesPlayed, 0);
}

struct GoalieCase
{
    const char* name;
    int side;
    uint16_t type;
    int season;
    bool humanLineups;
    double draw; // the side's draw of 1 to 100, as a real up to 100
    uint16_t fitness0, fitness1;
    bool slot0Empty;
    int expectedStarter; // goalie slot of the club, -1 none
    int expectedBackup;
};

void PrintTo(const GoalieCase& c, std::ostream* os)
{
    *os << c.name;
}

class CSimGameSetupGoalies : public CSimGameSetup, public ::testing::WithParamInterface<GoalieCase>
{
};

TEST_P(CSimGameSetupGoalies, StarterAndBackup)
{
    const GoalieCase& c = GetParam();
    CTeam* team = c.side == CGameInPlay::Home ? m_pHome : m_pAway;
    CPlayer* g0 = Goalie(team, 0);
    CPlayer* g1 = Goalie(team, 1);
    g0->m_iFitness = c.fitness0;
    g1->m_iFitness = c.fitness1;
    if (c.slot0Empty)
        team->m_aLines[CTeam::LinesGoalies][0] = -1;
    if (c.humanLineups)
    {
        CPersonnel* manager = m_World.AddActiveManager(team);
        team->m_iGeneralManagerId = manager->m_iId;
        manager->m_bOwnLineups = true;
    }
    m_Date.World().m_iSeasonYear = c.season;
    m_Game.m_iType = c.type;
    // The home draw comes first; the away side draws its own.
    const bool draws = !c.humanLineups && c.season >= 1963 && (c.type == 0 || c.type == 1);
    if (draws && c.side == CGameInPlay::Home)
        g_Random.ScriptReals({c.draw / 100.0, 0.0});
    else if (draws)
        g_Random.ScriptReals({0.0, c.draw / 100.0});

    Sim().InitGame();

    const int onIce = c.side == CGameInPlay::Home ? CGameInPlay::HomeGoalie : CGameInPlay::AwayGoalie;
    const int backup = c.side == CGameInPlay::Home ? CGameInPlay::HomeBackup : CGameInPlay::AwayBackup;
    auto slot = [&](const CPlayer* p) { return p == g0 ? 0 : p == g1 ? 1 : -1; };
    EXPECT_EQ(slot(Play().goalies[onIce]), c.expectedStarter);
    EXPECT_EQ(slot(Play().goalies[backup]), c.expectedBackup);
}

// A draw of d (1 to 100) is the real d - 1 up to 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, CSimGameSetupGoalies,
    ::testing::Values(
        GoalieCase{"HomeUsualStarter", 1, 0, 2013, false, 86.5, 100, 100, false, 0, 1},
        GoalieCase{"HomeBackupGetsTheNodAbove87", 1, 0, 2013, false, 87.0, 100, 100, false, 1, 0},
        GoalieCase{"TiredStarterGivesWayToFitBackup", 1, 0, 2013, false, 10.0, 90, 100, false, 1, 0},
        GoalieCase{"BothTiredTheFitterPlays", 1, 0, 2013, false, 10.0, 80, 95, false, 1, 0},
        GoalieCase{"BothTiredEqualTheFirstPlays", 1, 0, 2013, false, 10.0, 80, 80, false, 0, 1},
        GoalieCase{"EmptyFirstSlotBackupPlaysAlone", 1, 0, 2013, false, 10.0, 100, 100, true, 1, -1},
        GoalieCase{"AwayAbove96TakesTheSlotsAsTheyStand", 0, 0, 2013, false, 96.0, 50, 100, false, 0, 1},
        GoalieCase{"AwayAbove87BackupFirst", 0, 0, 2013, false, 90.0, 100, 100, false, 1, 0},
        GoalieCase{"PlayoffGameStartsTheListedGoalie", 1, 3, 2013, false, 99.0, 50, 100, false, 0, 1},
        GoalieCase{"Before1963TheListedGoalie", 1, 0, 1962, false, 99.0, 50, 100, false, 0, 1},
        GoalieCase{"HumanLineupTheListedGoalie", 1, 0, 2013, true, 99.0, 50, 100, false, 0, 1}),
    [](const ::testing::TestParamInfo<GoalieCase>& info) { return std::string(info.param.name); });

// A lineup the manager kept may name a man the day's dressing left out, one
// who went on the injury list or one who plays for the other club now: he
// stays out of the game, which would otherwise put him on the ice, in the
// shootout or in the net without a line of its own, and count the game on
// his season line with no game entry beside it.
TEST_F(CSimGameSetup, AManTheLinesNameWhoDidNotDressStaysOutOfTheGame)
{
    enum class Out
    {
        Benched,
        Injured,
        WithTheOtherClub,
    };
    struct Case
    {
        const char* name;
        bool goalie; // the starting goalie, else the first line's left wing and first shooter
        Out out;
    };
    const Case cases[] = {
        {"benched skater", false, Out::Benched},
        {"injured skater", false, Out::Injured},
        {"skater now with the other club", false, Out::WithTheOtherClub},
        {"benched goalie", true, Out::Benched},
        {"injured goalie", true, Out::Injured},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new man in the place, whom no game of the cases before has seen.
        CPlayer* man = AddPlayer(m_pHome, c.goalie ? CPlayer::PosGoalie : CPlayer::PosLeftWing);
        m_pHome->m_aLines[c.goalie ? CTeam::LinesGoalies : CTeam::LinesForwards][0] = man->m_iId;
        m_pHome->m_aLines[CTeam::LinesShootout].fill(-1);
        m_pHome->m_aLines[CTeam::LinesShootout][0] = man->m_iId;
        switch (c.out)
        {
        case Out::Benched:
            man->m_bDressed = false;
            break;
        case Out::Injured:
            man->m_iRosterStatus = 1;
            break;
        case Out::WithTheOtherClub:
            man->SetTeamId(m_pAway->m_iId);
            break;
        }

        Sim().InitGame();

        const int home = CGameInPlay::Home;
        for (const QVector<CPlayer*>& line : Play().lines[home])
            EXPECT_FALSE(line.contains(man));
        for (int slot = 0; slot < CGameInPlay::kSlots; ++slot)
            EXPECT_NE(Play().onIce[home][slot], man);
        for (const CPlayer* shooter : Play().shootoutShooters[home])
            EXPECT_NE(shooter, man);
        EXPECT_NE(Play().goalies[CGameInPlay::HomeGoalie], man);
        EXPECT_NE(Play().goalies[CGameInPlay::HomeBackup], man);
        if (c.goalie)
            EXPECT_EQ(Play().GoalieOnIce(home), Goalie(m_pHome, 1));
        else
            EXPECT_EQ(Play().onIce[home][0], nullptr);
        if (c.out != Out::WithTheOtherClub)
        {
            // Nothing of the game reached his records.
            EXPECT_EQ(man->m_pGameSkaterLine, nullptr);
            EXPECT_EQ(man->m_pGameGoalieLine, nullptr);
            QList<CSkaterSeasonLine> skaterLines;
            man->CollectSkaterStatLines(skaterLines, 0, -1, -1, 1, -1);
            EXPECT_TRUE(skaterLines.isEmpty());
            QList<CGoalieSeasonLine> goalieLines;
            man->CollectGoalieStatLines(goalieLines, 0, -1, -1, 1, -1);
            EXPECT_TRUE(goalieLines.isEmpty());
        }
    }
}

TEST_F(CSimGameSetup, RatingsAboveTwentyAreStretched)
{
    CPlayer* sniper = Forward(m_pHome, 0);
    CPlayer* plain = Forward(m_pHome, 1);
    sniper->m_aAttributes[CPlayer::AttrShootingAccuracy] = 25;
    plain->m_aAttributes[CPlayer::AttrShootingAccuracy] = 20;
    Goalie(m_pHome, 0)->m_aAttributes[CPlayer::AttrGlove] = 25; // goalies are not stretched

    Sim().InitGame();

    EXPECT_EQ(sniper->GetGameAttribute(CPlayer::AttrShootingAccuracy), 35);
    EXPECT_EQ(plain->GetGameAttribute(CPlayer::AttrShootingAccuracy), 20);
    EXPECT_EQ(Goalie(m_pHome, 0)->GetGameAttribute(CPlayer::AttrGlove), 25);
    // The snapshot holds the ratings as the set-up left them.
    for (const CGameInPlay::RatingsSnapshot& entry : Play().snapshot)
        if (entry.player == sniper->m_iId)
        {
            EXPECT_EQ(entry.ratings[CPlayer::AttrShootingAccuracy], 35);
        }
}

TEST_F(CSimGameSetup, OnlyTwoEnforcersASideKeepTheirFists)
{
    // With the league's fighting level 0 the enforcers keep up to 16 and the
    // others above 10 come down.
    CPlayer* first = Forward(m_pHome, 0);
    CPlayer* second = Forward(m_pHome, 1);
    CPlayer* third = Forward(m_pHome, 2);
    CPlayer* brawler = Forward(m_pHome, 3);
    CPlayer* scrapper = Forward(m_pHome, 4);
    first->m_aAttributes[CPlayer::AttrFighting] = 19;
    second->m_aAttributes[CPlayer::AttrFighting] = 18;
    third->m_aAttributes[CPlayer::AttrFighting] = 17;
    brawler->m_aAttributes[CPlayer::AttrFighting] = 12;
    scrapper->m_aAttributes[CPlayer::AttrFighting] = 20;
    // A settled room, so that no nerves cost a point of fighting.
    m_pHome->m_iCaptain = first->m_iId;
    first->m_aAttributes[CPlayer::AttrLeadership] = 20;
    m_pAway->m_iCaptain = Forward(m_pAway, 0)->m_iId;
    Forward(m_pAway, 0)->m_aAttributes[CPlayer::AttrLeadership] = 20;
    Play().league = m_pLeague;
    m_pLeague->m_iFightingLevel = 0;

    Sim().InitGame();

    EXPECT_EQ(first->GetGameAttribute(CPlayer::AttrFighting), 16);
    EXPECT_EQ(second->GetGameAttribute(CPlayer::AttrFighting), 16);
    EXPECT_EQ(third->GetGameAttribute(CPlayer::AttrFighting), 11);
    EXPECT_EQ(brawler->GetGameAttribute(CPlayer::AttrFighting), 10);
    // Capped first, so he cannot outbid the two already in place.
    EXPECT_EQ(scrapper->GetGameAttribute(CPlayer::AttrFighting), 11);
}

TEST_F(CSimGameSetup, AHighFightingLevelCapsFistsAtNoneAndNeverWrapsRound)
{
    // The level is the league's own figure, read from its file: past 1,120
    // the caps fall below nothing, and a fighter keeps none rather than a
    // rating of tens of thousands that starts a fight on every hit.
    struct Case
    {
        uint16_t level;
        int enforcer;
        int other;
    };
    for (const Case& c : {Case{400, 10, 4}, Case{1100, 0, 0}, Case{1400, 0, 0}, Case{65535, 0, 0}})
    {
        CPlayer* enforcer = Forward(m_pHome, 0);
        CPlayer* other = Forward(m_pHome, 3);
        for (int slot = 0; slot < 6; ++slot)
            Forward(m_pHome, slot)->m_aAttributes[CPlayer::AttrFighting] = slot < 2 ? 20 : 14;
        m_pHome->m_iCaptain = enforcer->m_iId;
        enforcer->m_aAttributes[CPlayer::AttrLeadership] = 20;
        m_pAway->m_iCaptain = Forward(m_pAway, 0)->m_iId;
        Forward(m_pAway, 0)->m_aAttributes[CPlayer::AttrLeadership] = 20;
        Play().league = m_pLeague;
        m_pLeague->m_iFightingLevel = c.level;

        Sim().InitGame();

        EXPECT_EQ(enforcer->GetGameAttribute(CPlayer::AttrFighting), c.enforcer) << "level " << c.level;
        EXPECT_EQ(other->GetGameAttribute(CPlayer::AttrFighting), c.other) << "level " << c.level;
    }
}

TEST_F(CSimGameSetup, ASideWithoutLeadersGoesOutNervous)
{
    CPlayer* p = Forward(m_pHome, 0);
    p->m_aAttributes[CPlayer::AttrBravery] = 10;
    p->m_aAttributes[CPlayer::AttrDetermination] = 10;
    // The away captain settles his room except on the top draw.
    CPlayer* captain = Forward(m_pAway, 0);
    m_pAway->m_iCaptain = captain->m_iId;
    captain->m_aAttributes[CPlayer::AttrLeadership] = 20;
    captain->m_aAttributes[CPlayer::AttrBravery] = 10;

    Sim().InitGame();

    EXPECT_EQ(p->GetGameAttribute(CPlayer::AttrBravery), 10); // 11 at home, less one
    EXPECT_EQ(p->GetGameAttribute(CPlayer::AttrDetermination), 9);
    EXPECT_EQ(captain->GetGameAttribute(CPlayer::AttrBravery), 10);
}

TEST_F(CSimGameSetup, TheFirstLineAndPairStart)
{
    Sim().InitGame();
    const auto& ice = Play().onIce[CGameInPlay::Away];
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(ice[slot], Forward(m_pAway, slot));
    EXPECT_EQ(ice[3], DATABASE::GetPlayer(m_pAway->GetDefenceLineSlot(0)));
    EXPECT_EQ(ice[4], DATABASE::GetPlayer(m_pAway->GetDefenceLineSlot(1)));
    EXPECT_EQ(ice[5], nullptr);
    EXPECT_EQ(Forward(m_pAway, 0)->m_pGameSkaterEntry->m_iShifts, 1);
    EXPECT_EQ(Forward(m_pAway, 3)->m_pGameSkaterEntry->m_iShifts, 0);
}

TEST_F(CSimGameSetup, PlayersDressInTheOrderOfThePlayerList)
{
    // Players who joined the clubs in turns: the dressed list follows the
    // player list, not the clubs, and a player who changed clubs counts once.
    CPlayer* a = AddPlayer(m_pAway, CPlayer::PosCentre);
    CPlayer* b = AddPlayer(m_pHome, CPlayer::PosCentre);
    CPlayer* c = AddPlayer(m_pAway, CPlayer::PosCentre);
    a->SetTeamId(m_pHome->m_iId);
    Sim().InitGame();

    QList<CPlayer*> walk;
    for (int i = 0; i < g_Players.size(); ++i)
    {
        CPlayer* p = g_Players.at(i);
        if (p->m_bDressed && (p->m_iTeamId == m_pHome->m_iId || p->m_iTeamId == m_pAway->m_iId))
            walk.append(p);
    }
    EXPECT_EQ(m_Game.m_lDressedPlayers, walk);
    EXPECT_TRUE(a->m_Game.m_bGameHome);
    EXPECT_TRUE(b->m_Game.m_bGameHome);
    EXPECT_FALSE(c->m_Game.m_bGameHome);
}

TEST_F(CSimGameSetup, ASideWithoutPlayersSetsUpWithEmptyIce)
{
    CGame empty;
    empty.m_iHomeTeam = m_World.AddTeam(m_pLeague)->m_iId;
    empty.m_iAwayTeam = m_World.AddTeam(m_pLeague)->m_iId;
    Play().game = &empty;
    Sim().InitGame();
    EXPECT_TRUE(empty.m_lDressedPlayers.isEmpty());
    EXPECT_EQ(Play().GoalieOnIce(CGameInPlay::Home), nullptr);
    EXPECT_EQ(Play().onIce[CGameInPlay::Home][1], nullptr);
}

TEST_F(CSimGameSetup, TheNextGameKeepsNothingOfTheLast)
{
    Sim().InitGame();
    CPlayer* benched = Forward(m_pHome, 11);
    ASSERT_GE(Play().GameIndexOf(benched), 0);
    // What the last game left behind.
    Play().period = 2;
    Play().iceSeconds.fill(99);
    Play().shiftSeconds.fill({1, 2, 3, 4});
    benched->m_bDressed = false;

    Sim().InitGame();
    const QList<CPlayer*>& dressed = m_Game.m_lDressedPlayers;
    EXPECT_EQ(dressed.size(), 39);
    EXPECT_EQ(Play().GameIndexOf(benched), -1);
    for (int i = 0; i < dressed.size(); ++i)
        EXPECT_EQ(Play().GameIndexOf(dressed.at(i)), i);
    EXPECT_EQ(Play().snapshot.size(), dressed.size());
    EXPECT_EQ(Play().period, 0);
    EXPECT_EQ(Play().iceSeconds, QVector<int>(dressed.size(), 0));
    for (const auto& shift : Play().shiftSeconds)
        EXPECT_EQ(shift, (std::array<int, CGameInPlay::ShiftTimeKinds>{}));

    // A game of two other clubs knows none of these men.
    const QList<CPlayer*> before = dressed;
    CGame other;
    other.m_iHomeTeam = m_World.AddTeam(m_pLeague)->m_iId;
    other.m_iAwayTeam = m_World.AddTeam(m_pLeague)->m_iId;
    Play().game = &other;
    Sim().InitGame();
    for (const CPlayer* p : before)
        EXPECT_EQ(Play().GameIndexOf(p), -1);
    EXPECT_TRUE(Play().snapshot.isEmpty());
}
} // namespace
