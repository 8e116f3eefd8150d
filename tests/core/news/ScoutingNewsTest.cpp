/*
 * Checks the report a scout files for his club's manager: whom it addresses, how the assignment is
 * described, how the players are listed and what happens to the scout's list afterwards. The
 * assignment is a row of numbers in m_lScoutJob, the players found wait in m_lScoutTargets, and
 * m_iScoutCursor says how many of them the next report covers. A test sets these three, calls
 * Report() and reads the text. Posting changes the cursor and sometimes the list, so the cursor
 * has to be set again before each report that should list players.
 */
#include "NewsTestSupport.h"

#include "core/database/ActingManager.h"
#include "core/database/CRegion.h"
#include "core/database/RecordLists.h"
#include "core/development/ScoutedRating.h"
#include "core/news/CMessageLink.h"
#include "core/news/ScoutingNews.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/transactions/CDraft.h"

namespace
{
using Job = CPersonnel::ScoutJob;

class ScoutingNews : public NewsTest
{
protected:
    ScoutingNews()
    {
        BuildLeague();
        StaffClub(m_World.AddTeam());
        // The club comes straight from the world here and not through AddClub(), so its league has
        // to be set by hand; the same goes for Bergen below.
        m_pClub->m_iLeagueId = m_pLeague->m_iId;
        m_pClub->m_iGeneralManagerId = m_pManager->m_iId;
        m_pBears = m_World.AddTeam();
        m_pBears->m_sName = QStringLiteral("Bergen");
        m_pBears->m_sNickname = QStringLiteral("Bears");
        m_pBears->m_iLeagueId = m_pLeague->m_iId;
        m_pScout = m_World.AddStaff(CPersonnel::RoleScout, m_pClub->m_iId);
        Name(m_pScout, QStringLiteral("Eero"), QStringLiteral("Salo"));
        // No area, no filter, focus on ability, nothing taken out.
        m_pScout->m_lScoutJob = {-1, -1, -1, -1, -1, -1, -1, 1, 0, 0, 99, 0, 99, 28, 0, 1, 1, 3, 1};
    }

    // The columns hold doubles even for ids and flags, because the rating limits can have
    // fractions, such as the 20.5 used below.
    void SetJob(int column, double value) { m_pScout->m_lScoutJob[column] = value; }

    // Adds a player to the scout's list but leaves the cursor alone, so a test decides for itself
    // how many of those found are reported. A team of -1 makes him a free agent.
    CPlayer* Found(int team, int position = CPlayer::PosCentre)
    {
        CPlayer* p = m_World.AddPlayer();
        // The id makes each name distinct; the first player of a test has id 0 and is "Aku Player
        // 0".
        Name(p, QStringLiteral("Aku"), QStringLiteral("Player %1").arg(p->m_iId));
        p->m_iTeamId = team;
        p->m_iPosition = position;
        p->m_dBirthDate = QDate(1995, 3, 3);
        p->m_dAbility = 40;
        p->m_dPotential = 60;
        m_pScout->m_lScoutTargets.append(p);
        return p;
    }

    QString Report(CPlayer* target = nullptr)
    {
        // Checks with each call that exactly one message was filed, so the body returned is that
        // of this report and not of an older one.
        const int before = Filed();
        PostScoutingReportNews(m_pScout, target);
        EXPECT_EQ(Filed(), before + 1);
        return Last()->GetBody();
    }

    // The lines the player's report part shows, by the club's view of him.
    QString Values(const CPlayer& p) const
    {
        // Computed with the same functions for ability and potential, as seen by the scout's club.
        // It therefore follows the reports the player has at the moment of the call, and must be
        // called while they are in the state to be tested.
        return ScoutedRatingText(p.GetAbilityAsSeenBy(m_pClub, nullptr), &p, m_pClub) + QLatin1Char('/') +
               ScoutedRatingText(p.GetPotentialAsSeenBy(m_pClub, nullptr), &p, m_pClub);
    }
    QString Head(const CPlayer& p) const
    {
        return QString(p.GetLink(false, false)) + QStringLiteral(", ") + p.GetPlayablePositionsText();
    }

    CTeam* m_pBears = nullptr;
    CPersonnel* m_pScout = nullptr;
};
} // namespace

TEST_F(ScoutingNews, HeaderAddressesTheManagerForAnAnswer)
{
    // No player has been found and no target is given, yet a report is still filed with its full
    // header.
    Report();
    CMessage* m = Last();
    EXPECT_EQ(m->m_iKind, CMessage::KindPersonal);
    EXPECT_EQ(m->m_iCategory, 0);
    EXPECT_EQ(m->m_iRecipientId, m_pManager->m_iId);
    EXPECT_EQ(m->m_iRefKind, CMessage::RefStaff);
    EXPECT_EQ(m->m_iRefId, m_pScout->m_iId);
    EXPECT_EQ(m->m_iAnswerCode, CMessage::AnswerScoutReport);
    ASSERT_EQ(m_Store.Links().size(), 1);
    EXPECT_TRUE(m_Store.Links().at(0)->m_bAwaitsAnswer);
    EXPECT_TRUE(m->GetBody().startsWith(QString(m_pScout->GetLink(false, false)) +
                                        QStringLiteral(" has submitted his scouting report.<br><br>")));
}

// The assistant who directs the scouting acts on the report himself: the
// manager reads it, and nothing waits for his answer.
TEST_F(ScoutingNews, AReportTheAssistantActsOnAsksTheManagerNothing)
{
    // This flag on the manager decides whether the link waits for an answer; the message itself is
    // filed either way.
    m_pManager->m_bOwnScouting = false;
    Report();
    ASSERT_EQ(m_Store.Links().size(), 1);
    EXPECT_FALSE(m_Store.Links().at(0)->m_bAwaitsAnswer);
}

TEST_F(ScoutingNews, TargetIsTheFirstThatTheAssignmentNames)
{
    CRegion* region = m_World.AddRegion(4);
    // The ampersand is there to show that the name is escaped: the subject must read "&amp;".
    region->SetName(QStringLiteral("Nord & Sør"));
    CPlayer* target = Found(m_pBears->m_iId);
    struct Case
    {
        const char* name;
        // An id of -1 leaves the column unset, while 0 is a real id, here that of the league. Club
        // 1 is Bergen, the second team added.
        double region, club, league;
        bool withTarget;
        // In these two columns 0 selects the list and 1 does not. With both at 0 the short list
        // wins over the free agents.
        double shortlist, freeAgents;
        const char* subject;
    };
    // The rows run down the order of precedence: region, club, league, player, short list, free
    // agents. Ids that match no record, 77 for the region and 9 for the league, are passed over
    // like unset ones, and when nothing is left the name is empty.
    const Case cases[] = {
        {"region first", 4, 1, 0, true, 0, 0, "Scouting Report: Nord &amp; Sør"},
        {"a missing region falls through to the club", 77, 1, 0, true, 0, 0, "Scouting Report: Bergen Bears"},
        {"league", -1, -1, 0, true, 0, 0, "Scouting Report: Nordic Hockey League"},
        {"the player", -1, -1, -1, true, 0, 0, "Scouting Report: Aku Player 0"},
        {"short list", -1, -1, -1, false, 0, 0, "Scouting Report: Short List"},
        {"free agents", -1, -1, -1, false, 1, 0, "Scouting Report: Free Agents"},
        {"nothing", -1, -1, 9, false, 1, 1, "Scouting Report: "},
    };
    for (const Case& c : cases)
    {
        // All five columns are written in each pass, so no case depends on the one before it.
        SetJob(Job::JobRegion, c.region);
        SetJob(Job::JobTeam, c.club);
        SetJob(Job::JobLeague, c.league);
        SetJob(Job::JobShortlist, c.shortlist);
        SetJob(Job::JobFreeAgents, c.freeAgents);
        Report(c.withTarget ? target : nullptr);
        EXPECT_EQ(Last()->GetSubject(), QString::fromUtf8(c.subject)) << c.name;
        // The prefix "Scouting Report: " is 17 characters long, so the rest is the target's name.
        // The same name must stand in the body, and for the last case it is empty, giving
        // "Assigned To: ,".
        const QString target = QString::fromUtf8(c.subject).mid(17);
        EXPECT_TRUE(Last()->GetBody().contains(QStringLiteral("Assigned To: ") + target + QLatin1Char(',')))
            << c.name;
    }
}

// A league assignment focused on potential for a draft, with no other filter.
TEST_F(ScoutingNews, AssignmentLines)
{
    CDraft* draft = new CDraft();
    draft->m_strName = QStringLiteral("2015 NOHL Entry Draft");
    // The list returns the id under which the draft was added, and the assignment refers to the
    // draft by that id.
    draft->m_iId = g_Drafts.append(draft);
    SetJob(Job::JobLeague, m_pLeague->m_iId);
    SetJob(Job::JobFocus, 1);
    SetJob(Job::JobDraft, draft->m_iId);
    // Splits the body at double line breaks and takes the second block, the assignment; the first
    // is the sentence that names the scout.
    const QString lines = Report().section(QStringLiteral("<br><br>"), 1, 1);
    // Filters that are not set print a dash, but the ability and potential limits left at the
    // fixture's values print no line at all.
    EXPECT_EQ(lines, QStringLiteral(
                         "Assigned To: Nordic Hockey League, focusing on player potential.<br>Draft "
                         "Eligible: 2015 NOHL Entry Draft<br>Minimum Birth Year: -<br>Maximum Birth Year: "
                         "-<br>Position: -<br>Rights Available: -"));

    // Every filter set.
    SetJob(Job::JobFocus, 0);
    // Back to -1, so that the draft line falls back to its dash.
    SetJob(Job::JobDraft, -1);
    SetJob(Job::JobMinBirthYear, 1990);
    SetJob(Job::JobMaxBirthYear, 1996);
    SetJob(Job::JobPosition, 1);
    // A 0 in this column reads "Yes" in the report; it is not the same as unset.
    SetJob(Job::JobRightsOnly, 0);
    // A minimum of 0 is printed as soon as the maximum narrows the range to 80. For potential it
    // is the minimum of 20.5 that narrows it, and the 99 is printed along with it.
    SetJob(Job::JobMinAbility, 0);
    SetJob(Job::JobMaxAbility, 80);
    SetJob(Job::JobMinPotential, 20.5);
    SetJob(Job::JobMaxPotential, 99);
    EXPECT_EQ(
        Report().section(QStringLiteral("<br><br>"), 1, 1),
        QStringLiteral("Assigned To: Nordic Hockey League, focusing on current ability.<br>Draft Eligible: "
                       "-<br>Minimum Birth Year: 1990<br>Maximum Birth Year: 1996<br>Position: "
                       "Goalies<br>Rights Available: Yes<br>Minimum Ability: 0 / Maximum Ability: "
                       "80<br>Minimum Potential: 20.5 / Maximum Potential: 99"));

    struct Case
    {
        double group;
        const char* text;
    };
    // Group 12 has no name and leaves the line blank, without even the "Position:" label, whereas
    // -1 counts as unset and prints the dash.
    const Case positions[] = {{0, "Position: All"},
                              {1, "Position: Goalies"},
                              {2, "Position: Skaters"},
                              {3, "Position: Defender"},
                              {4, "Position: Forwards"},
                              {5, "Position: Left Defender"},
                              {6, "Position: Right Defender"},
                              {7, "Position: Left Wings"},
                              {8, "Position: Center"},
                              {9, "Position: Right Wings"},
                              {12, ""},
                              {-1, "Position: -"}};
    for (const Case& c : positions)
    {
        SetJob(Job::JobPosition, c.group);
        // The birth year set further up and the rights line after it frame the position, so an
        // extra or missing word on its line would be noticed.
        EXPECT_TRUE(Report().contains(QStringLiteral("Maximum Birth Year: 1996<br>") +
                                      QString::fromLatin1(c.text) + QStringLiteral("<br>Rights Available")))
            << c.group;
    }
}

TEST_F(ScoutingNews, ListHeadingsByCountGroupAndFocus)
{
    struct Case
    {
        int found;
        double group, focus;
        const char* heading;
    };
    // The heading changes above ten players: 11 gives "most talented" and 10 still "scouted". In
    // the long form, focus 0 reads "impressive" and focus 1 "talented"; in the short form the
    // focus makes no difference. Groups 0 and -1 both read "players".
    const Case cases[] = {
        {12, 1, 0, "The most impressive goalies are:"}, {4, 1, 0, "The scouted goalies are:"},
        {11, 8, 1, "The most talented center are:"},    {10, 8, 1, "The scouted center are:"},
        {3, 0, 0, "The scouted players are:"},          {3, -1, 1, "The scouted players are:"},
    };
    for (const Case& c : cases)
    {
        // Each case starts from an empty world, so club and scout have to be built again. m_pBears
        // is not set again here, so the loop must keep to m_pClub.
        ClearWorld();
        BuildLeague();
        StaffClub(m_World.AddTeam());
        m_pClub->m_iLeagueId = m_pLeague->m_iId;
        m_pScout = m_World.AddStaff(CPersonnel::RoleScout, m_pClub->m_iId);
        Name(m_pScout, QStringLiteral("Eero"), QStringLiteral("Salo"));
        m_pScout->m_lScoutJob = {-1, -1, -1, -1, -1, -1, c.group, 1, c.focus, 0,
                                 99, 0,  99, 28, 0,  1,  1,       3, 1};
        // The players are goalies in all cases, even where the heading says "center": the wording
        // comes from the assignment's group, not from those found.
        for (int i = 0; i < c.found; ++i)
            Found(m_pClub->m_iId, CPlayer::PosGoalie);
        m_pScout->m_iScoutCursor = static_cast<uint16_t>(c.found);
        const QString body = Report();
        EXPECT_TRUE(body.contains(
            QStringLiteral("He has updated the scouting reports on a total of %1 players. ").arg(c.found) +
            QString::fromLatin1(c.heading) + QStringLiteral("<br><br>")))
            << c.heading << " / " << body.toStdString();
        // Each listed player has one "Age: ", so this counts the lines and shows that a long list
        // is not cut at ten.
        EXPECT_EQ(body.count(QStringLiteral("Age: ")), c.found);
    }
}

TEST_F(ScoutingNews, ListLinesAndHandOver)
{
    CTeam* leagueless = m_World.AddTeam();
    leagueless->m_sName = QStringLiteral("Saltdal");
    CPlayer* a = Found(m_pBears->m_iId);
    CPlayer* b = Found(leagueless->m_iId);
    CPlayer* c = Found(-1);
    CPlayer* d = Found(m_pBears->m_iId);
    // Four players are found but three are to be reported, so the fourth must not appear in the
    // text.
    m_pScout->m_iScoutCursor = 3;

    const QString age = QStringLiteral("19");
    // The three lines cover a club with a league, whose abbreviation follows the club, a club
    // without one, where it is left out, and a free agent.
    const QString expected =
        QStringLiteral("He has updated the scouting reports on a total of 3 players. The scouted players "
                       "are:<br><br>") +
        Head(*a) + QStringLiteral(", ") + m_pBears->GetLink(true, false, false) +
        QStringLiteral(", NOHL, Age: ") + age + QStringLiteral(", ") + Values(*a) + QStringLiteral(".<br>") +
        Head(*b) + QStringLiteral(", ") + leagueless->GetLink(true, false, false) +
        QStringLiteral(", Age: ") + age + QStringLiteral(", ") + Values(*b) + QStringLiteral(".<br>") +
        Head(*c) + QStringLiteral(", Free Agent, Age: ") + age + QStringLiteral(", ") + Values(*c) +
        QStringLiteral(".<br>");
    EXPECT_TRUE(Report().endsWith(QStringLiteral("<br><br>") + expected)) << Last()->GetBody().toStdString();
    // The list stays; the count starts again.
    EXPECT_EQ(m_pScout->m_lScoutTargets.size(), 4);
    EXPECT_EQ(m_pScout->m_iScoutCursor, 0);

    // Taking reported players out of the list hands them over for good.
    SetJob(Job::JobOrderMode, 1);
    m_pScout->m_iScoutCursor = 2;
    Report();
    ASSERT_EQ(m_pScout->m_lScoutTargets.size(), 2);
    EXPECT_EQ(m_pScout->m_lScoutTargets.first(), c);
    EXPECT_EQ(m_pScout->m_lScoutTargets.last(), d);

    // Nothing new: the count of 0 and the heading, and nobody listed.
    m_pScout->m_iScoutCursor = 0;
    // The list still holds two players, which is why the text gives a count of 0 instead of saying
    // that nobody was found.
    const QString nothing = Report();
    EXPECT_TRUE(
        nothing.endsWith(QStringLiteral("He has updated the scouting reports on a total of 0 players. The "
                                        "scouted players are:<br><br>")))
        << nothing.toStdString();
    EXPECT_EQ(m_pScout->m_lScoutTargets.size(), 2);

    // A count beyond the list lists the list and says so.
    m_pScout->m_iScoutCursor = 9;
    // The mode that takes reported players out is still on, so this report empties the list as
    // well: 9 is capped to 2, and both are removed.
    const QString capped = Report();
    EXPECT_TRUE(capped.contains(QStringLiteral("on a total of 2 players.")));
    EXPECT_EQ(capped.count(QStringLiteral("Age: ")), 2);
    EXPECT_TRUE(m_pScout->m_lScoutTargets.isEmpty());
}

TEST_F(ScoutingNews, SingleReportAndNobodyFound)
{
    // Nobody found.
    EXPECT_TRUE(Report().endsWith(QStringLiteral("<br><br>He has not found any interesting players.")));

    // One player found without a target is a list of one.
    CPlayer* p = Found(m_pBears->m_iId);
    // The fixture's order mode keeps reported players in the list. The cases below need that,
    // since a target is written up only while the list is not empty.
    m_pScout->m_iScoutCursor = 1;
    EXPECT_TRUE(Report().contains(QStringLiteral("on a total of 1 players.")));

    // The player he was sent to see: a new report or an updated one.
    struct Case
    {
        const char* name;
        int team;
        int level; // of the club's report on him; -1 none
        QString tail;
    };
    CTeam* leagueless = m_World.AddTeam();
    leagueless->m_sName = QStringLiteral("Saltdal");
    const QString age = QStringLiteral(", Age: 19, ");
    // Level 1 in the club's report means a new one. Level 2, or no report at all, gives the "has
    // been updated" wording.
    const Case cases[] = {
        {"new, club with a league", m_pBears->m_iId, 1,
         QStringLiteral(", ") + m_pBears->GetLink(true, false, false) + QStringLiteral(", NOHL") + age},
        {"updated, club without a league", leagueless->m_iId, 2,
         QStringLiteral(", ") + leagueless->GetLink(true, false, false) + age},
        {"updated without a report, free agent", -1, -1, QStringLiteral(", Free Agent") + age},
        {"new, free agent", -1, 1, QStringLiteral(", Free Agent") + age},
    };
    for (const Case& c : cases)
    {
        p->m_iTeamId = c.team;
        // Clearing a Qt list of raw pointers does not delete what they point to, so the reports
        // are deleted first. Without the reset, the report of an earlier case would still decide
        // the wording.
        qDeleteAll(p->m_lScoutReports);
        p->m_lScoutReports.clear();
        // A level of -1 adds no report, leaving the club with no record of the player.
        if (c.level >= 0)
        {
            auto* report = new CScoutReport();
            report->m_iTeamId = m_pClub->m_iId;
            report->m_iPlayerId = p->m_iId;
            report->m_usLevel = static_cast<uint16_t>(c.level);
            p->m_lScoutReports.append(report);
        }
        const QString opening =
            c.level == 1 ? QStringLiteral("The new report on ") : QStringLiteral("The report on ");
        const QString closing =
            c.level == 1 ? QStringLiteral(" is ready.<br>") : QStringLiteral(" has been updated.<br>");
        // Comparing the end of the body shows that nothing follows the sentence on the target,
        // neither a list nor a count.
        EXPECT_TRUE(Report(p).endsWith(QStringLiteral("<br><br>") + opening + Head(*p) + c.tail + Values(*p) +
                                       closing))
            << c.name << ": " << Last()->GetBody().toStdString();
    }
    qDeleteAll(p->m_lScoutReports);
    p->m_lScoutReports.clear();

    // A target with nobody found is nobody found.
    m_pScout->m_lScoutTargets.clear();
    EXPECT_TRUE(Report(p).endsWith(QStringLiteral("He has not found any interesting players.")));
}

// The letters of a report tell what the scout's own club knows of the player,
// whichever manager sits at the keys when it is filed.
TEST_F(ScoutingNews, TheLettersAreThoseOfTheScoutsClub)
{
    CPlayer* p = Found(m_pBears->m_iId);
    // The scout's club knows the player at level 3, while Bergen, the club of the acting manager,
    // gets no report on him. The two clubs thus have different knowledge to show.
    auto* known = new CScoutReport();
    known->m_iTeamId = m_pClub->m_iId;
    known->m_usLevel = 3;
    p->m_lScoutReports.append(known);
    CPersonnel* keys = m_World.AddStaff(CPersonnel::RoleGeneralManager, m_pBears->m_iId);
    m_pBears->m_iGeneralManagerId = keys->m_iId;
    m_pBears->m_bHumanManaged = true;
    m_pClub->m_bHumanManaged = true;
    // The acting manager is now the rival club's, so a text that depended on him instead of on the
    // scout's club would come out differently.
    SetActingManager(static_cast<uint16_t>(keys->m_iId));

    const QString body = Report(p);
    const QString known3 = ScoutedRatingText(p->GetAbilityAsSeenBy(m_pClub, nullptr), p, m_pClub);
    // Values() uses the same functions as the expectation, so it would follow a change in them
    // unnoticed. The fixed letter ties the level 3 report to a definite result.
    EXPECT_TRUE(known3.endsWith(QLatin1Char('b'))) << known3.toStdString();
    EXPECT_TRUE(body.contains(Values(*p))) << body.toStdString();
}
