/*
 * Exercises how a league counts its clubs, conferences and divisions, and how it renumbers them
 * when one is deleted. Division numbers run across the whole league, four slots to a conference,
 * so a club's conference and division numbers have to change together with the names when a slot
 * moves. Each test adds its own clubs to the league set up by the fixture, calls the league, then
 * reads the names and the clubs' numbers back.
 */
#include "core/database/RecordLists.h"
#include "support/ClubTest.h"
#include "support/LogCapture.h"

namespace
{
// Two conferences, East (slots 0-3: Atlantic, Metro) and West (4-7: Central,
// Pacific, Mountain); the fixture's own club stays outside the league.
class CLeagueStructure : public ClubTest
{
protected:
    void SetUp() override
    {
        m_pTeam->m_iLeagueId = -1;
        m_pLeague->SetConferenceName(0, QStringLiteral("East"));
        m_pLeague->SetConferenceName(1, QStringLiteral("West"));
        // Seven names fill eight slots: slots 2 and 3 are blank gaps at the end of East, and slot
        // 7 is not set at all.
        const char* divisions[] = {"Atlantic", "Metro", "", "", "Central", "Pacific", "Mountain"};
        for (uint16_t d = 0; d < std::size(divisions); ++d)
            m_pLeague->SetDivisionName(d, QLatin1String(divisions[d]));
    }
    // Writes the two numbers straight into the club without a check. The division is the
    // league-wide slot, so the first division of conference 1 is 4, not 0; -1 stands for none.
    CTeam* Add(int conference, int division)
    {
        CTeam* team = m_World.AddTeam(m_pLeague);
        team->m_iConferenceId = conference;
        team->m_iDivisionId = division;
        return team;
    }
    // Reads all eight slots, blank ones included, so that a comparison also catches a name left
    // behind or a gap in the wrong place. In Qt a null QString equals an empty one, which lets
    // QString() stand for a blank slot.
    QStringList DivisionNames() const
    {
        QStringList names;
        for (int d = 0; d < 8; ++d)
            names << m_pLeague->GetDivisionName(d);
        return names;
    }
};

TEST_F(CLeagueStructure, Counts)
{
    Add(0, 0);
    Add(0, 1);
    Add(1, 4);
    Add(1, 4);
    // Inactive clubs are left out of the counts: five clubs are added to the league, but 4 are
    // expected in total and 2 in division 4.
    Add(1, 4)->m_bActive = false;
    m_World.AddTeam()->m_iDivisionId = 4; // another league's club
    EXPECT_EQ(m_pLeague->GetConferenceCount(), 2);
    EXPECT_EQ(m_pLeague->GetDivisionCount(), 5);
    EXPECT_EQ(m_pLeague->GetConferenceDivisionCount(0), 2);
    EXPECT_EQ(m_pLeague->GetConferenceDivisionCount(1), 3);
    // A conference number with nothing behind it has to give 0, even one as far out as 40.
    EXPECT_EQ(m_pLeague->GetConferenceDivisionCount(7), 0);
    EXPECT_EQ(m_pLeague->GetConferenceDivisionCount(40), 0);
    // -1 leaves that filter open. When both are given both must match, so conference 0 with
    // division 4, a slot of conference 1, finds nobody below.
    EXPECT_EQ(m_pLeague->CountTeams(-1, -1), 4);
    EXPECT_EQ(m_pLeague->CountTeams(1, -1), 2);
    EXPECT_EQ(m_pLeague->CountTeamsInConference(0), 2);
    EXPECT_EQ(m_pLeague->CountTeamsInDivision(4), 2);
    EXPECT_EQ(m_pLeague->CountTeams(0, 4), 0);
    QList<CTeam*> active;
    m_pLeague->GetActiveTeams(active);
    EXPECT_EQ(active.size(), 4);
}

TEST_F(CLeagueStructure, ArchivedSeasonsAreCountedWhereTheyWerePlayed)
{
    const auto archive = [](CTeam* team, int league, int season, int division)
    { ArchiveSeason(team, league, season).m_iDivisionId = division; };
    CTeam* a = Add(0, 0);
    a->m_sName = QStringLiteral("Lakers");
    archive(a, m_pLeague->GetId(), 2012, 0);
    archive(a, m_pLeague->GetId(), 2011, 0);
    CTeam* promoted = Add(0, 1);
    archive(promoted, 77, 2012, 0); // played elsewhere last season
    CTeam* left = m_World.AddTeam();
    left->m_sName = QStringLiteral("Comets");
    archive(left, m_pLeague->GetId(), 2012, 1); // has left the league since

    LogCapture log;
    // The count looks at the season before the year passed in. For 2013 that is 2012, with Lakers
    // in division 0 and Comets in division 1; for 2012 it is 2011, with Lakers alone. The archived
    // league decides, not the present one.
    EXPECT_EQ(m_pLeague->CountHistoricalTeams(2013, -1, -1), 2);
    EXPECT_EQ(m_pLeague->CountHistoricalTeams(2013, -1, 1), 1);
    EXPECT_EQ(m_pLeague->CountHistoricalTeams(2012, -1, -1), 1);
    EXPECT_EQ(log.Lines(), (QStringList{QStringLiteral("Lakers"), QStringLiteral("Comets"),
                                        QStringLiteral("Comets"), QStringLiteral("Lakers")}))
        << "each counted club is named in the log";
}

TEST_F(CLeagueStructure, CooperatingLeagues)
{
    CLeague* first = m_World.AddLeague();
    CLeague* switchedOff = m_World.AddLeague();
    CLeague* second = m_World.AddLeague();
    for (CLeague* l : {first, switchedOff, second})
        l->m_iAffiliatedLeagueOne = m_pLeague->GetId();
    // A league that is switched off takes up no number, so the third one added becomes number 2.
    // Numbering starts at 1, and numbers outside it give -1.
    switchedOff->m_bActive = false;
    EXPECT_EQ(m_pLeague->GetCoopLeague(1), first->GetId());
    EXPECT_EQ(m_pLeague->GetCoopLeague(2), second->GetId());
    EXPECT_EQ(m_pLeague->GetCoopLeague(3), -1);
    EXPECT_EQ(m_pLeague->GetCoopLeague(0), -1);
}

TEST_F(CLeagueStructure, DeletingTheFirstConferenceMovesTheSecondDown)
{
    CTeam* east = Add(0, 1);
    CTeam* west = Add(1, 5);
    CTeam* westNoDivision = Add(1, -1);
    CTeam* inactiveWest = Add(1, 6);
    inactiveWest->m_bActive = false;

    // West's slots 4, 5 and 6 become 0, 1 and 2, four less each, and its clubs must follow by the
    // same amount.
    m_pLeague->DeleteConference(0);

    EXPECT_EQ(m_pLeague->GetConferenceName(0), QStringLiteral("West"));
    EXPECT_TRUE(m_pLeague->GetConferenceName(1).isEmpty());
    EXPECT_EQ(DivisionNames(),
              (QStringList{QStringLiteral("Central"), QStringLiteral("Pacific"), QStringLiteral("Mountain"),
                           QString(), QString(), QString(), QString(), QString()}));
    EXPECT_EQ(east->GetLeagueId(), -1) << "the conference's clubs leave the league";
    EXPECT_FALSE(east->IsActive());
    EXPECT_EQ(west->m_iConferenceId, 0);
    EXPECT_EQ(west->m_iDivisionId, 1);
    EXPECT_EQ(westNoDivision->m_iConferenceId, 0);
    EXPECT_EQ(westNoDivision->m_iDivisionId, -1) << "a club without a division stays without one";
    // Inactive clubs are renumbered too, 6 to 2; otherwise they would point at an empty slot once
    // active again.
    EXPECT_EQ(inactiveWest->m_iDivisionId, 2);
}

TEST_F(CLeagueStructure, DeletingADivisionRenumbersItsConference)
{
    CTeam* central = Add(1, 4);
    CTeam* pacific = Add(1, 5);
    CTeam* mountain = Add(1, 6);
    CTeam* atlantic = Add(0, 0);

    // The division is named by its league-wide slot. Mountain closes the gap from 6 to 5, while
    // Central before it and the slots of the other conference stay put.
    m_pLeague->DeleteDivision(1, 5);

    EXPECT_EQ(DivisionNames(),
              (QStringList{QStringLiteral("Atlantic"), QStringLiteral("Metro"), QString(), QString(),
                           QStringLiteral("Central"), QStringLiteral("Mountain"), QString(), QString()}));
    EXPECT_EQ(pacific->GetLeagueId(), -1);
    EXPECT_EQ(central->m_iDivisionId, 4);
    EXPECT_EQ(mountain->m_iDivisionId, 5);
    EXPECT_EQ(atlantic->m_iDivisionId, 0);
    EXPECT_EQ(m_pLeague->CountTeams(-1, -1), 3);

    LogCapture log;
    m_pLeague->DeleteDivision(0, 5); // not a slot of conference 0
    m_pLeague->DeleteConference(8);
    // Each refused call logs one line and leaves names and clubs as they were.
    EXPECT_EQ(log.Lines().size(), 2);
    EXPECT_EQ(mountain->m_iDivisionId, 5);
    EXPECT_EQ(m_pLeague->GetConferenceName(1), QStringLiteral("West"));
}

TEST_F(CLeagueStructure, WithoutConferencesEveryClubFollowsItsDivision)
{
    // The clubs of a league without conferences carry no conference number.
    m_pLeague->SetConferenceName(0, QString());
    m_pLeague->SetConferenceName(1, QString());
    CTeam* atlantic = Add(-1, 0);
    CTeam* metro = Add(-1, 1);
    // This club still has a conference number; it must be moved by its division, 1 to 0, just like
    // the club with -1.
    CTeam* metroNumbered = Add(0, 1);

    m_pLeague->DeleteDivision(0, 0);

    EXPECT_EQ(m_pLeague->GetDivisionName(0), QStringLiteral("Metro"));
    EXPECT_EQ(atlantic->GetLeagueId(), -1);
    EXPECT_EQ(metro->m_iDivisionId, 0);
    EXPECT_EQ(metroNumbered->m_iDivisionId, 0);
}
} // namespace
