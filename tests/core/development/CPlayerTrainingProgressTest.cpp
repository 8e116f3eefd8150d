/*
 * Checks the progress figure shown for each training area and the icon chosen from it. A progress
 * getter projects the area's counter to the end of the month, adds a head start that a good coach
 * reduces, and gives the result as a percentage of a bar that depends on age. The date, the
 * player's age and team, and the coaches hired through the fixture all enter the sum, so they must
 * be set before a getter is called. GetTrainingIconName then turns the percentage into a colour,
 * and the last test looks for the image files behind the names.
 */
#include "core/people/CPlayer.h"
#include "tests/core/development/DevelopmentTestSupport.h"

#include <QFile>

namespace
{
class CPlayerTrainingProgress : public DevelopmentTest
{
};
} // namespace

TEST_F(CPlayerTrainingProgress, ProjectedPointsAgainstTheBarOfHisAge)
{
    struct Case
    {
        const char* name;
        QDate today;
        int age;
        // Twenty below the bar in the rows that expect 100, because the head start of 20 is added:
        // 6480 + 20 = 6500 at 15 and 8980 + 20 = 9000 at 19.
        int points;
        // The days counted are the day of the month plus one for each 290 points carried in. On 28
        // February 2015 that is 28 + 4 = 32, so 3200 / 32 x 31 + 20 = 3120, or 31.2 percent of
        // 10000; in the leap year 2016 it is 28 + 3 = 31.
        double value;
    } cases[] = {
        // 1 April: two days counted; 290 / 2 x 31 + 20 = 4515 against 10000.
        {"1 April with the carry and no coach", QDate(2014, 4, 1), 25, 290, 45.15},
        {"31 March counts 31 days", QDate(2014, 3, 31), 25, 9980, 100},
        {"28 February of a common year counts 32", QDate(2015, 2, 28), 25, 3200, 31.2},
        {"28 February of a leap year counts 31", QDate(2016, 2, 28), 25, 3100, 31.2},
        {"a 15-year-old at 6500", QDate(2014, 3, 31), 15, 6480, 100},
        {"a 25-year-old at 6500", QDate(2014, 3, 31), 25, 6480, 65},
        {"14 or younger", QDate(2014, 3, 31), 14, 6230, 100},
        {"16", QDate(2014, 3, 31), 16, 6980, 100},
        {"17", QDate(2014, 3, 31), 17, 7480, 100},
        {"18", QDate(2014, 3, 31), 18, 8230, 100},
        {"19", QDate(2014, 3, 31), 19, 8980, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetToday(c.today);
        CPlayer* p = AddPlayer(CPlayer::PosCentre, c.age);
        p->m_aDevelopmentPoints[CPlayer::AreaSkating] = static_cast<uint16_t>(c.points);
        EXPECT_NEAR(p->GetPhySkaProgress(), c.value, 1e-9);
    }
}

TEST_F(CPlayerTrainingProgress, TheCoachOfHisUnitLowersTheHeadStart)
{
    // Rates 12 for defence and 16 for prospects, and 0 for forwards. The head start is 20 less the
    // rating that applies, so the defenceman of 22 gets 4 and the one of 23 gets 8.
    AddCoach(CPersonnel::RoleHeadCoach, 0, 12, 0, 16);
    CPlayer* young = AddPlayer(CPlayer::PosLeftDefence, 22);
    CPlayer* grown = AddPlayer(CPlayer::PosLeftDefence, 23);
    CPlayer* forward = AddPlayer(CPlayer::PosCentre, 23);
    for (CPlayer* p : {young, grown, forward})
        p->m_aDevelopmentPoints[CPlayer::AreaDefensiveMental] = 9300; // 9300 on the 31st
    EXPECT_DOUBLE_EQ(young->GetDefMenProgress(), (9300 + 20 - 16) / 100.0);
    EXPECT_DOUBLE_EQ(grown->GetDefMenProgress(), (9300 + 20 - 12) / 100.0);
    // Nobody coaches forwards here: 20 is added.
    EXPECT_DOUBLE_EQ(forward->GetDefMenProgress(), (9300 + 20) / 100.0);
}

TEST_F(CPlayerTrainingProgress, AFreeAgentShowsNothing)
{
    // The -1 leaves him without a team. His progress is then 0 whatever his counter holds, and 0
    // falls in the red range.
    CPlayer* p = AddPlayer(CPlayer::PosCentre, 25, -1);
    p->m_aDevelopmentPoints[CPlayer::AreaOffensiveSkill] = 9000;
    EXPECT_EQ(p->GetOffSkiProgress(), 0);
    EXPECT_EQ(CPlayer::GetTrainingIconName(p->GetOffSkiProgress()), QStringLiteral("icon_training_red"));
}

TEST_F(CPlayerTrainingProgress, EveryAreaReadsItsOwnCounter)
{
    CPlayer* p = AddPlayer(CPlayer::PosCentre, 25);
    // Listed in the order of the area indices, so that getters[a] has to read counter a.
    double (CPlayer::*const getters[])()
        const = {&CPlayer::GetOffMenProgress, &CPlayer::GetOffSkiProgress,  &CPlayer::GetDefMenProgress,
                 &CPlayer::GetDefSkiProgress, &CPlayer::GetPhyNSkaProgress, &CPlayer::GetPhySkaProgress,
                 &CPlayer::GetMenOnProgress,  &CPlayer::GetMenOffProgress,  &CPlayer::GetGoaMenProgress,
                 &CPlayer::GetGoaSkiProgress};
    // Each counter gets its own value, 1000 to 10000, so a getter that reads a neighbour's counter
    // fails: area 5 has to give (6000 + 20) / 100 = 60.2.
    for (int a = 0; a < CPlayer::AreaCount; ++a)
        p->m_aDevelopmentPoints[a] = static_cast<uint16_t>(1000 * (a + 1));
    for (int a = 0; a < CPlayer::AreaCount; ++a)
        EXPECT_DOUBLE_EQ((p->*getters[a])(), (1000 * (a + 1) + 20) / 100.0) << a;
}

TEST_F(CPlayerTrainingProgress, IconColours)
{
    // Each colour is tested at both ends of its range. The lower bounds 92, 98 and 102 belong to
    // the better colour, and green has no upper bound.
    const struct
    {
        double value;
        const char* icon;
    } cases[] = {{0, "icon_training_red"},     {91.99, "icon_training_red"},
                 {92, "icon_training_orange"}, {97.99, "icon_training_orange"},
                 {98, "icon_training_yellow"}, {101.99, "icon_training_yellow"},
                 {102, "icon_training_green"}, {250, "icon_training_green"}};
    for (const auto& c : cases)
        EXPECT_EQ(CPlayer::GetTrainingIconName(c.value), QLatin1String(c.icon)) << c.value;
}

TEST(CPlayerTrainingProgressIcons, TheSkinShipsEveryIcon)
{
    for (const char* name :
         {"icon_training_red", "icon_training_orange", "icon_training_yellow", "icon_training_green"})
    {
        // The path leads into the source tree, so the tree must be present where the test runs.
        QFile file(
            QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/skins/default/icons/%1.png").arg(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        // A PNG file starts with the byte 0x89 followed by the letters PNG. The hex escape ends
        // before the P, which is not a hex digit.
        EXPECT_TRUE(file.read(8).startsWith("\x89PNG")) << name;
    }
}
