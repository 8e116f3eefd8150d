#include "core/database/ActingManager.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/DATABASE.h"
#include "core/development/DevelopmentPasses.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/sim/CSim.h"
#include "support/ScriptedDraws.h"
#include "tests/core/development/DevelopmentTestSupport.h"

#include <functional>

using A = CPlayer::Attribute;

namespace
{
// The development work of the world's day: practice and the month end.
class DevelopmentDay : public DevelopmentTest
{
protected:
    DevelopmentDay() { g_pDatabase = &m_Store; }
    ~DevelopmentDay() override { g_pDatabase = nullptr; }

    // The active manager, a human, runs the club: its players are followed.
    CPersonnel* ManageTheClub()
    {
        CPersonnel* manager = m_World.AddStaff(CPersonnel::RoleGeneralManager, m_pTeam->m_iId);
        manager->m_bHumanManager = true;
        m_pTeam->m_bHumanManaged = true;
        SetActingManager(static_cast<uint16_t>(manager->m_iId));
        return manager;
    }
    CWorld& World() { return m_Date.World(); }

    DATABASE m_Store{QStringLiteral("test")};
};
} // namespace

TEST_F(DevelopmentDay, MonthEnds)
{
    const struct
    {
        QDate date;
        bool end;
    } cases[] = {{QDate(2014, 4, 30), true}, {QDate(2014, 4, 29), false}, {QDate(2016, 2, 29), true},
                 {QDate(2015, 2, 28), true}, {QDate(2016, 2, 28), false}, {QDate(2014, 12, 31), true}};
    for (const auto& c : cases)
    {
        SetToday(c.date);
        EXPECT_EQ(DevelopmentPasses::IsMonthEnd(), c.end) << c.date.toString().toStdString();
    }
}

TEST_F(DevelopmentDay, WhenDevelopmentIsAllowed)
{
    const struct
    {
        const char* name;
        uint16_t mode;
        bool switchOn;
        uint16_t historical;
        bool allowed;
    } cases[] = {
        {"a normal world with the switch on", 0, true, 0, true},
        {"a normal world with the switch off", 0, false, 1, false},
        {"a fictional world", 1, true, 0, true},
        {"a historical world that recalculates", 2, true, 0, false},
        {"a historical world that trains", 2, false, 1, true},
    };
    for (const auto& c : cases)
    {
        World().m_iWorldKind = c.mode;
        World().m_bDevelopmentEnabled = c.switchOn;
        World().m_iHistoricalDevelopmentMode = c.historical;
        EXPECT_EQ(DevelopmentPasses::IsDevelopmentAllowed(), c.allowed) << c.name;
    }
}

TEST_F(DevelopmentDay, TheReportListsTrainingFirstThenDecline)
{
    ManageTheClub();
    CPlayer* young = AddPlayer(CPlayer::PosCentre, 20);
    young->m_aDevelopmentPoints[CPlayer::AreaOffensiveMental] = 9000;
    young->m_iOffensivePotential = 1000;
    CPlayer* old = AddPlayer(CPlayer::PosCentre, 40);
    // Every draw 0: the old player's phases begin and each routine takes its
    // first attribute; the young one grows no taller and trains Offensive Read.
    Script(Draws({}, 40, 0.0));
    DevelopmentPasses::RunMonthEnd(ActingManager());
    g_Random.ClearScript();
    ASSERT_EQ(m_Store.Messages().size(), 1);
    CMessage* message = m_Store.Messages().at(0);
    EXPECT_EQ(message->GetSubject(), QStringLiteral("Development Report"));
    EXPECT_EQ(message->m_iRecipientId, ActingManagerId());
    EXPECT_EQ(message->m_iRefId, m_pTeam->m_iId);
    EXPECT_EQ(message->GetBody(),
              QStringLiteral("The following development has happened in March:<br><br>") +
                  DevelopmentPasses::LinePrefix(*young) + QStringLiteral(": Offensive Read +1<br><br>") +
                  DevelopmentPasses::LinePrefix(*old) +
                  QStringLiteral(": Screening - 1, Checking - 1, Positioning - 1, Aggression - 1"));
    // It reaches the manager.
    ASSERT_EQ(m_Store.Links().size(), 1);
    EXPECT_EQ(m_Store.Links().at(0)->m_iRecipientId, ActingManagerId());
}

TEST_F(DevelopmentDay, NothingHappensBeforeTheMonthEnds)
{
    ManageTheClub();
    SetToday(QDate(2014, 3, 30));
    CPlayer* p = AddPlayer(CPlayer::PosCentre, 20);
    p->m_aDevelopmentPoints[CPlayer::AreaOffensiveMental] = 9000;
    p->m_iOffensivePotential = 1000;
    CPlayer* old = AddPlayer(CPlayer::PosCentre, 40);
    DevelopmentPasses::RunMonthEnd(ActingManager());
    EXPECT_EQ(p->m_aDevelopmentPoints[CPlayer::AreaOffensiveMental], 9000);
    EXPECT_FALSE(old->m_bSkillDecline);
    EXPECT_EQ(m_Store.Messages().size(), 0);
    // Nor on a month end without development.
    SetToday(QDate(2014, 3, 31));
    World().m_bDevelopmentEnabled = false;
    DevelopmentPasses::RunMonthEnd(ActingManager());
    EXPECT_EQ(p->m_aDevelopmentPoints[CPlayer::AreaOffensiveMental], 9000);
    EXPECT_FALSE(old->m_bSkillDecline);
}

TEST_F(DevelopmentDay, EveryPlayersNewPositionCounts)
{
    ManageTheClub();
    CTeam* computer = m_World.AddTeam(m_pLeague);
    CPlayer* followed = AddPlayer(CPlayer::PosCentre, 25);
    CPlayer* other = AddPlayer(CPlayer::PosCentre, 25, computer->m_iId);
    for (CPlayer* p : {followed, other})
    {
        p->SetPositionValue(CPlayer::PosLeftDefence, 1, 6001);
        p->SetPositionValue(CPlayer::PosRightWing, 1, 6000);
    }
    DevelopmentPasses::MonthEndLines lines;
    DevelopmentPasses::RunTrainingPass(lines, ActingManager());
    for (CPlayer* p : {followed, other})
    {
        EXPECT_EQ(p->GetPositionValue(CPlayer::PosLeftDefence, 0), 1);
        EXPECT_EQ(p->GetPositionValue(CPlayer::PosLeftDefence, 1), 0);
        EXPECT_EQ(p->GetPositionValue(CPlayer::PosRightWing, 1), 6000);
    }
    // Only the followed player's change is written down.
    ASSERT_EQ(lines.training.size(), 1);
    EXPECT_TRUE(lines.training[0].startsWith(DevelopmentPasses::LinePrefix(*followed)));
    EXPECT_TRUE(lines.training[0].endsWith(QStringLiteral("Position Left Defender +1")));
}

TEST_F(DevelopmentDay, AYoungPlayerWithoutProgressGetsAnExtraGain)
{
    struct Case
    {
        const char* name;
        int aging;
        A gained;
    } cases[] = {
        {"all counters equal: the on-ice mental area", 10, A::AttrAggression},
        {"mental areas closed by age: the non-skating physical area", 1, A::AttrStamina},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = AddPlayer(CPlayer::PosCentre, 20);
        p->SetAttribute(A::AttrAging, static_cast<uint16_t>(c.aging));
        p->m_iTrainingValue = 2;
        Script(Draws({}, 10, 0.0));
        DevelopmentPasses::RunMonthEnd(ActingManager());
        g_Random.ClearScript();
        EXPECT_EQ(p->GetAttribute(c.gained), 11);
        EXPECT_EQ(p->m_iTrainingValue, 0);
        p->SetTeamId(-1);
        p->m_bRetired = true;
    }
}

TEST_F(DevelopmentDay, AFreeAgentAgesOnlyInAHistoricalWorld)
{
    CPlayer* p = AddPlayer(CPlayer::PosCentre, 40, -1);
    DevelopmentPasses::MonthEndLines lines;
    DevelopmentPasses::RunDeclinePass(lines, ActingManager());
    EXPECT_FALSE(p->m_bSkillDecline);
    World().m_iWorldKind = 2;
    World().m_iHistoricalDevelopmentMode = 1;
    DevelopmentPasses::RunDeclinePass(lines, ActingManager());
    EXPECT_TRUE(p->m_bSkillDecline);
    EXPECT_TRUE(lines.decline.isEmpty()); // nobody follows him
}

TEST_F(DevelopmentDay, LinePrefix)
{
    m_pLeague->SetAbbreviation(QStringLiteral("RHL"));
    CPlayer* p = AddPlayer(CPlayer::PosLeftWing, 22);
    m_World.SetName(p, QStringLiteral("Tom"), QStringLiteral("Vale"));
    EXPECT_EQ(
        DevelopmentPasses::LinePrefix(*p),
        QStringLiteral("LW %1 (22), %2 (RHL)").arg(p->GetLink(false, false), m_pTeam->GetLink(false, false)));
    p->SetTeamId(-1);
    EXPECT_EQ(DevelopmentPasses::LinePrefix(*p),
              QStringLiteral("LW %1 (22), Free Agent").arg(p->GetLink(false, false)));
}

TEST_F(DevelopmentDay, FollowedPlayers)
{
    CPersonnel* manager = ManageTheClub();
    CTeam* other = m_World.AddTeam(m_pLeague);
    EXPECT_TRUE(DevelopmentPasses::IsInReportSet(*AddPlayer(CPlayer::PosCentre, 25), manager));
    EXPECT_FALSE(DevelopmentPasses::IsInReportSet(*AddPlayer(CPlayer::PosCentre, 25, other->m_iId), manager));
    // His rights in our league belong to us.
    CPlayer* rights = AddPlayer(CPlayer::PosCentre, 19, -1);
    rights->m_vLeagueRights[m_pLeague->m_iId] = m_pTeam->m_iId;
    EXPECT_TRUE(DevelopmentPasses::IsInReportSet(*rights, manager));
    // The report follows the manager it is handed, whoever sits at the keys.
    SetActingManager(kNoManager);
    EXPECT_TRUE(DevelopmentPasses::IsInReportSet(*rights, manager));
    EXPECT_FALSE(DevelopmentPasses::IsInReportSet(*rights, nullptr));
    manager->SetTeamId(-1);
    m_pTeam->m_bHumanManaged = false;
    EXPECT_FALSE(DevelopmentPasses::IsInReportSet(*rights, manager));
}

TEST_F(DevelopmentDay, DailyPractice)
{
    // A lesser league: focus picks and practice, no practice on a matchday.
    CLeague* lesser = m_World.AddLeague();
    CTeam* club = m_World.AddTeam(lesser);
    const int type = m_World.AddPlayerTemplate("Grinder Winger")->m_iId;
    CPlayer* a = AddPlayer(CPlayer::PosLeftWing, 25, club->m_iId);
    a->m_iTemplateId = type;
    // A fully managed club without a game today practises with its coaches; the
    // injured do not.
    CPlayer* b = AddPlayer(CPlayer::PosLeftWing, 25);
    CPlayer* hurt = AddPlayer(CPlayer::PosLeftWing, 25);
    hurt->m_iInjuryId = 3;
    DevelopmentPasses::RunDailyPractice();
    EXPECT_NE(a->m_iTrainingFocus, -1);
    EXPECT_GT(a->m_aDevelopmentPoints[0], 0);
    EXPECT_GT(b->m_aDevelopmentPoints[0], 0);
    EXPECT_EQ(hurt->m_aDevelopmentPoints[0], 0);

    const int before = a->m_aDevelopmentPoints[0];
    const int beforeB = b->m_aDevelopmentPoints[0];
    lesser->m_bBackgroundMatchdayDue = true;
    m_pLeague->m_vSchedule.resize(1);
    m_pLeague->m_vSchedule[0].m_dDate = QDate(2014, 3, 31);
    m_pLeague->m_vSchedule[0].m_iHomeTeam = m_pTeam->m_iId;
    m_pLeague->m_vSchedule[0].m_iAwayTeam = 99;
    DevelopmentPasses::RunDailyPractice();
    EXPECT_EQ(a->m_aDevelopmentPoints[0], before);
    EXPECT_EQ(b->m_aDevelopmentPoints[0], beforeB);
}

// The lesser leagues' players practise as a walk over the whole world finds
// them on their clubs, however they moved between clubs before the practice:
// the clubs' indexes of who plays for them follow every move.
TEST_F(DevelopmentDay, LesserLeaguePracticeFindsThePlayersWhereverTheyMoved)
{
    CLeague* lesser = m_World.AddLeague();
    CTeam* first = m_World.AddTeam(lesser);
    CTeam* second = m_World.AddTeam(lesser);
    // The managed club plays today, so that only the lesser clubs practise.
    m_pLeague->m_vSchedule.resize(1);
    m_pLeague->m_vSchedule[0].m_dDate = CPerson::Today();
    m_pLeague->m_vSchedule[0].m_iHomeTeam = m_pTeam->m_iId;
    m_pLeague->m_vSchedule[0].m_iAwayTeam = 99;
    CPlayer* stays = AddPlayer(CPlayer::PosLeftWing, 25, first->m_iId);
    CPlayer* mover = AddPlayer(CPlayer::PosCentre, 25, first->m_iId);
    CPlayer* comesDown = AddPlayer(CPlayer::PosCentre, 25);
    CPlayer* leaves = AddPlayer(CPlayer::PosCentre, 25, second->m_iId);
    CPlayer* retired = AddPlayer(CPlayer::PosCentre, 25, second->m_iId);
    CPlayer* free = AddPlayer(CPlayer::PosCentre, 25, -1);
    const struct
    {
        const char* what;
        std::function<void()> change;
    } moves[] = {
        {"a player moves to the other lesser club", [&] { mover->SetTeamId(second->m_iId); }},
        {"a player of the managed club goes to a lesser club", [&] { comesDown->SetTeamId(first->m_iId); }},
        {"a player leaves his lesser club", [&] { leaves->SetTeamId(-1); }},
        {"a player retires", [&] { retired->m_bRetired = true; }},
        {"a free agent joins and leaves a lesser club",
         [&]
         {
             free->SetTeamId(first->m_iId);
             free->SetTeamId(-1);
         }},
    };
    for (const auto& m : moves)
        m.change();
    DevelopmentPasses::RunDailyPractice();
    for (const CPlayer* p : g_Players)
    {
        const CTeam* club = DATABASE::GetTeam(p->m_iTeamId);
        const bool walkFinds = !p->m_bRetired && club && club->m_iLeagueId == lesser->m_iId;
        EXPECT_EQ(p->m_aDevelopmentPoints[0] > 0, walkFinds) << "player " << p->m_iId;
    }
    EXPECT_GT(stays->m_aDevelopmentPoints[0], 0);
    EXPECT_GT(comesDown->m_aDevelopmentPoints[0], 0);
}

// The boys of a new class play junior hockey until a club drafts or signs
// them, and practise every day as a lesser league's boys do; a man past
// junior age, or a boy a club holds, does not practise on his own.
TEST_F(DevelopmentDay, UnattachedJuniorsPractiseEveryDay)
{
    // The managed club plays today, so that no club practises.
    m_pLeague->m_vSchedule.resize(1);
    m_pLeague->m_vSchedule[0].m_dDate = CPerson::Today();
    m_pLeague->m_vSchedule[0].m_iHomeTeam = m_pTeam->m_iId;
    m_pLeague->m_vSchedule[0].m_iAwayTeam = 99;
    const int type = m_World.AddPlayerTemplate("Grinder Winger")->m_iId;
    const struct
    {
        const char* what;
        int age;
        std::function<void(CPlayer&)> make;
        bool practises;
    } cases[] = {
        {"a boy of sixteen no club holds", 16, [](CPlayer&) {}, true},
        {"a boy of twenty no club holds", 20, [](CPlayer&) {}, true},
        {"a man of twenty-one no club holds", 21, [](CPlayer&) {}, false},
        {"a boy whose rights and contract a club holds", 18,
         [this](CPlayer& p)
         {
             p.SetFranchiseTeamId(m_pTeam->m_iId);
             p.AppendContract();
         },
         false},
        {"a boy with a contract", 18, [](CPlayer& p) { p.AppendContract(); }, false},
        {"a retired boy", 18, [](CPlayer& p) { p.m_bRetired = true; }, false},
        {"a boy who left the game", 18, [](CPlayer& p) { p.m_bInactive = true; }, false},
        {"a boy of a club whose game is today", 18, [this](CPlayer& p) { p.SetTeamId(m_pTeam->m_iId); },
         false},
    };
    QList<CPlayer*> players;
    for (const auto& c : cases)
    {
        CPlayer* p = AddPlayer(CPlayer::PosLeftWing, c.age, -1);
        p->m_iTemplateId = type;
        c.make(*p);
        players.append(p);
    }
    DevelopmentPasses::RunDailyPractice();
    for (int i = 0; i < players.size(); ++i)
    {
        EXPECT_EQ(players.at(i)->m_aDevelopmentPoints[CPlayer::AreaSkating] > 0, cases[i].practises)
            << cases[i].what;
        EXPECT_EQ(players.at(i)->m_iTrainingFocus != -1, cases[i].practises) << cases[i].what;
    }
}

// An unattached junior plays two junior games a week in the lesser leagues'
// months, a regular's ice time for his position, and practises on the other
// days: a day of practice works at the new position he trains for, a game day
// does not.
TEST_F(DevelopmentDay, UnattachedJuniorsPlayTwoGamesAWeekInWinter)
{
    m_pLeague->m_vSchedule.resize(1);
    m_pLeague->m_vSchedule[0].m_iHomeTeam = m_pTeam->m_iId;
    m_pLeague->m_vSchedule[0].m_iAwayTeam = 99;
    const struct
    {
        QDate day;
        bool game;
    } days[] = {
        {QDate(2014, 10, 3), true},  // a Friday in October
        {QDate(2015, 1, 10), true},  // a Saturday in January
        {QDate(2015, 4, 24), true},  // a Friday in April
        {QDate(2014, 10, 5), false}, // a Sunday
        {QDate(2015, 1, 7), false},  // a Wednesday
        {QDate(2014, 6, 6), false},  // a Friday in June
        {QDate(2014, 9, 27), false}, // a Saturday in September
    };
    for (const auto& d : days)
    {
        SetToday(d.day);
        m_pLeague->m_vSchedule[0].m_dDate = d.day;
        const QString what = d.day.toString(Qt::ISODate);
        EXPECT_EQ(DevelopmentPasses::IsJuniorGameDay(d.day), d.game) << what.toStdString();
        CPlayer* junior = AddPlayer(CPlayer::PosLeftWing, 18, -1);
        junior->m_iTrainingFocus = 8;
        DevelopmentPasses::RunDailyPractice();
        EXPECT_GT(junior->m_aDevelopmentPoints[CPlayer::AreaSkating], 0) << what.toStdString();
        EXPECT_EQ(junior->GetPositionValue(CPlayer::PosLeftDefence, 1), d.game ? 0 : 240)
            << what.toStdString();
    }

    const struct
    {
        int position;
        int seconds;
    } regulars[] = {
        {CPlayer::PosGoalie, 48 * 60}, {CPlayer::PosRightDefence, 20 * 60}, {CPlayer::PosCentre, 16 * 60}};
    for (const auto& r : regulars)
        EXPECT_EQ(DevelopmentPasses::JuniorGameSeconds(*AddPlayer(r.position, 18, -1)), r.seconds)
            << r.position;
}
