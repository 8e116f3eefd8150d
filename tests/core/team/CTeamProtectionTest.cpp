/*
 * Checks which players a club shields from an expansion draft and in what order they are listed.
 * The fixture fills one club, a CDraft object supplies the limits, and KiSetProtectedList writes
 * the club's list, which is read back as last names. Passing false picks from the organisation;
 * passing true adds players from the draft class to a list that already exists, so that call
 * depends on an earlier one.
 */
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/transactions/CDraft.h"
#include "support/ClubTest.h"

namespace
{
// A club's organisation before an expansion draft; keys are ability +
// 0.9 x (potential - ability) as the club sees them.
class CTeamProtection : public ClubTest
{
protected:
    CPlayer* Add(const char* lastName, int position, double ability, double potential, int birthYear = 1990)
    {
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, QStringLiteral("Kari"), QString::fromUtf8(lastName));
        // A negative position leaves him without any position rating, a case the tests use on
        // purpose.
        if (position >= 0)
            p->SetPositionValue(position, 0, 50);
        p->m_dAbility = ability;
        p->m_dPotential = potential;
        p->m_aAttributes[CPlayer::AttrAging] = 30; // still growing: his potential counts
        p->SetBirthDate(birthYear, 1, 1);
        p->SetTeamId(m_pTeam->m_iId);
        p->SetFranchiseTeamId(m_pTeam->m_iId);
        m_pTeam->AddToFranchiseRoster(p);
        return p;
    }
    // Keeps the order of the list, because the tests compare the order as well as the members.
    QStringList Protected() const
    {
        QStringList names;
        for (const CPlayer* p : m_pTeam->m_lProtectedList)
            names << p->GetLastName();
        return names;
    }
    CDraft m_Draft;
};
} // namespace

TEST_F(CTeamProtection, GoaliesFirstThenSkatersByKey)
{
    // The goalie Vik precedes skaters with higher keys. Uten's key is 70, so he and Berg with 75
    // fill the two skater places ahead of Dahl's 60. Gammel's 99 would lead, but he is retired.
    m_Draft.m_usProtectGoalies = 1;
    m_Draft.m_usProtectSkaters = 2;
    Add("Vik", 0, 40, 60);   // key 58
    Add("Aas", 0, 50, 40);   // key 41
    Add("Berg", 4, 30, 80);  // key 75
    Add("Dahl", 1, 60, 60);  // key 60
    Add("Eng", 3, 50, 52);   // key 51.8
    Add("Uten", -1, 70, 70); // no position rating: a skater
    Add("Gammel", 4, 99, 99)->m_bRetired = true;
    m_pTeam->KiSetProtectedList(&m_Draft, false);
    EXPECT_EQ(Protected(), (QStringList{"Vik", "Berg", "Uten"}));

    // Index 2 is Berg, the third player added.
    m_pTeam->UnprotectPlayer(g_Players.at(2));
    m_pTeam->UnprotectPlayer(g_Players.at(2)); // no longer there: nothing
    EXPECT_EQ(Protected(), (QStringList{"Vik", "Uten"}));
}

TEST_F(CTeamProtection, EqualKeysGoByLastNameAndTheYoungAreExempt)
{
    m_Draft.m_usProtectGoalies = 1;
    m_Draft.m_usProtectSkaters = 1;
    m_Draft.m_iMinAgeOne = 20; // the game date is 15 August 2013
    Add("Lund", 0, 50, 50);
    Add("Holm", 0, 50, 50);
    // His key of 98.1 would win the only skater place. Being exempt he does not use it up, and it
    // goes to Voksen, who is exactly 20 and therefore counts.
    Add("Ung", 4, 90, 99, 1994); // 19
    Add("Voksen", 4, 40, 40, 1993);
    m_pTeam->KiSetProtectedList(&m_Draft, false);
    EXPECT_EQ(Protected(), (QStringList{"Holm", "Voksen"}));
}

TEST_F(CTeamProtection, DefencemenBeforeForwardsWhenSkatersAreSplit)
{
    // With no places for skaters as a whole, the separate limits apply. Ingen's 50 beats Bak's 40
    // for the one defence place and is listed before forwards with higher keys.
    m_Draft.m_usProtectGoalies = 0;
    m_Draft.m_usProtectSkaters = 0;
    m_Draft.m_usProtectDefence = 1;
    m_Draft.m_usProtectForwards = 2;
    Add("Fram", 5, 80, 80);
    Add("Bak", 2, 40, 40);
    Add("Ingen", -1, 50, 50); // no position rating: protected as a defenceman
    Add("Midt", 4, 60, 60);
    Add("Kant", 3, 10, 10);
    m_pTeam->KiSetProtectedList(&m_Draft, false);
    EXPECT_EQ(Protected(), (QStringList{"Ingen", "Fram", "Midt"}));
}

TEST_F(CTeamProtection, ReprotectionAfterTheEarlyRoundsOf1967)
{
    m_Draft.m_usYear = 1967;
    m_Draft.m_usProtectGoalies = 1;
    m_Draft.m_usProtectSkaters = 1;
    m_Draft.m_usReprotectGoalies = 2;
    m_Draft.m_usReprotectSkaters = 2;
    Add("Vakt", 0, 70, 70);
    CPlayer* second = Add("Reserve", 0, 50, 50);
    Add("Tredje", 0, 40, 40);
    Add("Back", 1, 60, 60);
    CPlayer* wing = Add("Wing", 3, 55, 55);
    m_pTeam->KiSetProtectedList(&m_Draft, false);
    // Only these two can be protected again. Tredje is not in the class and never appears in the
    // list.
    m_Draft.m_lstClass = {second, wing};

    // The rows build on each other: the list and the draft class carry over from one row to the
    // next, so their order must not change.
    struct Case
    {
        const char* name;
        int year;
        int round;
        QStringList protectedAfter;
    } const cases[] = {
        {"another expansion year", 1970, 1, {"Vakt", "Back"}},
        {"round 0", 1967, 0, {"Vakt", "Back"}},
        {"round 3", 1967, 3, {"Vakt", "Back"}},
        {"round 1: a goalie", 1967, 1, {"Vakt", "Back", "Reserve"}},
        {"round 1 again: the goalie limit is reached", 1967, 1, {"Vakt", "Back", "Reserve"}},
        {"round 6: a skater", 1967, 6, {"Vakt", "Back", "Reserve", "Wing"}},
        {"round 2: the skater limit is reached", 1967, 2, {"Vakt", "Back", "Reserve", "Wing"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Draft.m_usYear = static_cast<uint16_t>(c.year);
        m_Draft.m_usRound = static_cast<uint16_t>(c.round);
        m_pTeam->KiSetProtectedList(&m_Draft, true);
        EXPECT_EQ(Protected(), c.protectedAfter);
    }
    EXPECT_TRUE(m_Draft.m_lstClass.isEmpty()) << "the re-protected players left the draft";
}
