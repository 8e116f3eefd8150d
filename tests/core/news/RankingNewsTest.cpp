/*
 * Checks the draft ranking stories, the yearly player poll and the way a club orders a draft
 * class. The ranking stories are given their players ready sorted, whereas RankProspectsFor() does
 * the sorting itself from scout reports, so the two are tested apart. The poll test sets
 * attributes that decide or tie each award and adds ineligible people with higher values. The
 * order in which clubs and players are added matters throughout, because it settles ties.
 */
#include "NewsTestSupport.h"

#include "core/news/RankingNews.h"
#include "core/people/CContract.h"
#include "core/people/CScoutReport.h"
#include "core/transactions/CDraft.h"

namespace
{
class RankingNews : public NewsTest
{
public:
    RankingNews()
    {
        BuildLeague();
        // Tromsø is added before Bergen, which makes it the earlier club when two coaches are
        // equal in the poll.
        StaffClub(AddClub(QStringLiteral("Tromsø"), QStringLiteral("Ravens")));
        m_pBears = AddClub(QStringLiteral("Bergen"), QStringLiteral("Bears"));
        m_Draft.m_strName = QStringLiteral("Entry Draft");
    }

    // A null club makes the player a free agent, as the draft prospects below are.
    CPlayer* Add(const char* first, const char* last, int position, CTeam* club)
    {
        return AddNamedPlayer(QString::fromUtf8(first), QString::fromUtf8(last), position, club);
    }

    // Attributes that are not in the list keep their values, so a player can be given his figures
    // in several calls, as the poll test does.
    static void Set(CPlayer* player, std::initializer_list<std::pair<int, int>> attributes)
    {
        for (const auto& [attribute, value] : attributes)
            player->SetAttribute(attribute, static_cast<uint16_t>(value));
    }

    CTeam* m_pBears = nullptr;
    CDraft m_Draft;
};
} // namespace

// Every player given is listed in the given order, with his club and its
// league, or as a free agent; the heading stands even over an empty list.
TEST_F(RankingNews, RankingsListThePlayersGiven)
{
    CTeam* leagueless = AddClub(QStringLiteral("Oulu"), QStringLiteral("Owls"));
    // Kai has a club, but one in no league, and so he is listed as "Free Agent" like Lars, who has
    // no club at all.
    leagueless->m_iLeagueId = -1;
    CPlayer* lars = Add("Lars", "Vik", CPlayer::PosCentre, nullptr);
    // Age 17 is expected, so the fixture's date must lie before his birthday on 2 October 2014.
    // Moving that date past it would make him 18.
    lars->m_dBirthDate = QDate(1996, 10, 2);
    CPlayer* ola = Add("Ola", "Nordmann", CPlayer::PosLeftWing, m_pClub);
    CPlayer* kai = Add("Kai", "Ness", CPlayer::PosRightDefence, leagueless);
    // This order differs from the one in which the players were created, so the expected lines
    // prove that the story follows the list and does not sort it.
    const QList<const CPlayer*> players = {ola, lars, kai};
    const QString lines = QStringLiteral("1. [O. Nordmann] (LW), Age: 24, Team: [Tromsø Ravens] (NOHL)<br>"
                                         "2. [L. Vik] (C), Age: 17, Free Agent<br>"
                                         "3. [K. Ness] (RD), Age: 24, Free Agent<br>");

    PostZevRankingNews(m_pLeague, m_Draft.GetName(), players);
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("2015 Entry Draft ZEV Preview"));
    EXPECT_EQ(Readable(m->GetBody()),
              QStringLiteral("2015 Entry Draft Top 25 - ZEV Ranking!<br><br>") + lines);
    ExpectHeader(m, {CMessage::KindNews, CMessage::CategoryGeneral, 3, CMessage::RefLeague, -1});
    EXPECT_EQ(m->m_iRecipientId, 0);
    EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);

    // The scout's full name goes into both the subject and the heading, in the place where the
    // league's version has ZEV.
    CPersonnel* scout = m_World.AddStaff(CPersonnel::RoleScout, m_pClub->m_iId);
    Name(scout, QStringLiteral("Eero"), QStringLiteral("Salo"));
    PostProspectRankingNews(m_pLeague, m_pClub, scout, m_Draft.GetName(), players);
    m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("2015 Entry Draft Eero Salo Evaluation"));
    EXPECT_EQ(Readable(m->GetBody()),
              QStringLiteral("2015 Entry Draft Top 25 - Eero Salo Ranking!<br><br>") + lines);
    // The club's own news: it carries the club as its addressee and the scout.
    EXPECT_EQ(m->m_iKind, CMessage::KindClubNews);
    EXPECT_EQ(m->m_iRefKind, CMessage::RefStaff);
    EXPECT_EQ(m->m_iRefId, scout->m_iId);
    EXPECT_EQ(m->m_iRecipientId, m_pClub->m_iId);
    EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);

    // The raw body can be compared here without Readable(), since an empty list leaves no player
    // or club to print.
    PostZevRankingNews(m_pLeague, m_Draft.GetName(), {});
    EXPECT_EQ(Last()->GetBody(), QStringLiteral("2015 Entry Draft Top 25 - ZEV Ranking!<br><br>"));
}

// One winner a category: the strictly greatest value of the eligible players
// (in the game, no tryout, with an active club of the league), the earlier of
// equals; a category nobody scores in is left out.
TEST_F(RankingNews, PlayerPoll)
{
    using A = CPlayer::Attribute;
    CTeam* inactive = AddClub(QStringLiteral("Harstad"), QStringLiteral("Gulls"));
    inactive->m_bActive = false;
    CPlayer* jon = Add("Jon", "Berg", CPlayer::PosGoalie, m_pClub);
    CPlayer* ola = Add("Ola", "Nordmann", CPlayer::PosLeftWing, m_pClub);
    CPlayer* per = Add("Per", "Lie", CPlayer::PosCentre, m_pBears);
    // A tryout with an active club, a retired player and a player of an inactive club: each breaks
    // exactly one of the conditions for the poll.
    CPlayer* tryout = Add("Kim", "Tryout", CPlayer::PosCentre, m_pClub);
    tryout->AppendContract()->m_iKind = CContract::KindTryout;
    CPlayer* retired = Add("Arne", "Gammel", CPlayer::PosGoalie, m_pBears);
    retired->m_bRetired = true;
    CPlayer* gull = Add("Leif", "Bakke", CPlayer::PosLeftDefence, inactive);
    for (CPlayer* player : {jon, ola, per, tryout, retired, gull})
        Set(player, {{A::AttrAggression, 20}}); // nobody is clean
    // A goalie is the best skater, and ties the fastest; a skater is the hardest to beat.
    Set(jon, {{A::AttrAcceleration, 10},
              {A::AttrAgility, 10},
              {A::AttrSpeed, 10},
              {A::AttrBalance, 10},
              {A::AttrLeadership, 5},
              {A::AttrGlove, 4}});
    // Ola has the longer range (11 to 10) and Per the better accuracy (4 to 3), so both add up to
    // 14; the hardest shot is expected to be Ola's, the earlier of the two.
    Set(ola, {{A::AttrAcceleration, 10},
              {A::AttrSpeed, 10},
              {A::AttrShootingRange, 11},
              {A::AttrShootingAccuracy, 3},
              {A::AttrGreed, 5},
              {A::AttrFighting, 5}});
    // Per matches Ola's fighting value of 5 and has 1 for hitting besides, which makes him the
    // toughest. He leads Jon in leadership by 6 to 5, but his greed of 3 comes with it, and the
    // role model award goes to Jon. His 8 for low shots beats Jon's glove of 4, although he is a
    // centre.
    Set(per, {{A::AttrShootingRange, 10},
              {A::AttrShootingAccuracy, 4},
              {A::AttrOffensiveRead, 15},
              {A::AttrDefensiveRead, 15},
              {A::AttrFighting, 5},
              {A::AttrHitting, 1},
              {A::AttrLeadership, 6},
              {A::AttrGreed, 3},
              {A::AttrLowShots, 8}});
    // These values exceed those of the eligible players, so if one of the three conditions stopped
    // working, a wrong name would turn up among the winners.
    for (CPlayer* player : {tryout, retired, gull})
        Set(player, {{A::AttrAcceleration, 20},
                     {A::AttrSpeed, 20},
                     {A::AttrOffensiveRead, 20},
                     {A::AttrReflexes, 20},
                     {A::AttrLeadership, 20},
                     {A::AttrFighting, 20}});
    // Two coaches of equal worth; the earlier club's wins. The inactive club's is not asked.
    CPersonnel* lasse = m_World.AddStaff(CPersonnel::RoleHeadCoach, m_pClub->m_iId);
    Name(lasse, QStringLiteral("Lasse"), QStringLiteral("Strand"));
    // Lasse's 10 + 5 and Nils's 12 + 3 both make 15, so neither value alone decides the award.
    lasse->m_iPlayerManagement = 10;
    lasse->m_iCoachProspects = 5;
    CPersonnel* nils = m_World.AddStaff(CPersonnel::RoleHeadCoach, m_pBears->m_iId);
    Name(nils, QStringLiteral("Nils"), QStringLiteral("Ask"));
    nils->m_iPlayerManagement = 12;
    nils->m_iCoachProspects = 3;
    CPersonnel* gulls = m_World.AddStaff(CPersonnel::RoleHeadCoach, inactive->m_iId);
    // With 20 this coach would beat both others if the inactive club were asked.
    gulls->m_iPlayerManagement = 20;

    // The poll's title covers the season year and the one after it: 2013 gives "2013-2014".
    m_Sim.World().m_iSeasonYear = 2013;
    PostPlayerPollNews(m_pLeague);
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("2013-2014 NOHL Player Poll Results Released"));
    EXPECT_EQ(Readable(m->GetBody()),
              QStringLiteral(
                  "The annual newspaper poll of Nordic Hockey League players was published today, with some "
                  "surprising results.  Here are the winners in each category:<br><br><br>"
                  "Best Skater: [Jon Berg], [Tromsø Ravens]<br><br>"
                  "Hardest Shot: [Ola Nordmann], [Tromsø Ravens]<br><br>"
                  "Smartest: [Per Lie], [Bergen Bears]<br><br>"
                  "Toughest: [Per Lie], [Bergen Bears]<br><br>"
                  "Fastest: [Jon Berg], [Tromsø Ravens]<br><br>"
                  "Best role model: [Jon Berg], [Tromsø Ravens]<br><br>"
                  "Toughest goalie to beat: [Per Lie], [Bergen Bears]<br><br>"
                  "Coach you'd most like to play for: [Lasse Strand], [Tromsø Ravens]"));
    EXPECT_EQ(m->m_iKind, CMessage::KindNews);
    EXPECT_EQ(m->m_iCategory, CMessage::CategoryZevNews);
    EXPECT_EQ(m->m_iRefKind, CMessage::RefLeague);
    EXPECT_EQ(m->m_iRefId, -1);
    EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
}

// Each club's scout ranks the class as his own club sees it: the same class
// gives two human clubs two rankings.
TEST_F(RankingNews, EachClubRanksByItsOwnView)
{
    m_pClub->m_bHumanManaged = true;
    m_pBears->m_bHumanManaged = true;
    QList<const CPlayer*> draftClass;
    // Appends a report in the club's name; a player can therefore carry several reports of the
    // same club, which the steps below use.
    const auto report = [](CPlayer* player, const CTeam* club, double potential)
    {
        auto* r = new CScoutReport();
        r->m_iTeamId = club->m_iId;
        r->m_dSeenPotential = potential;
        player->m_lScoutReports.append(r);
    };
    for (int i = 0; i < 30; ++i)
    {
        CPlayer* player = Add("Kid", "Prospect", CPlayer::PosCentre, nullptr);
        // The number is padded to two digits so that the order by name matches the order by
        // number. Unpadded, "Prospect 10" would sort before "Prospect 7".
        Name(player, QStringLiteral("Kid"), QStringLiteral("Prospect %1").arg(i, 2, 10, QLatin1Char('0')));
        // Over the 30 players Tromsø's view climbs from 30 to 59 while Bergen's falls from 60 to
        // 31, so the two rankings must run in opposite directions.
        report(player, m_pClub, 30 + i);  // Tromsø likes the later ones
        report(player, m_pBears, 60 - i); // Bergen the earlier ones
        draftClass.append(player);
    }
    // If this 0 were read, player 3 would fall to the bottom and out of Bergen's list, and the
    // last entry would be player 25 instead of 24.
    report(const_cast<CPlayer*>(draftClass.at(3)), m_pBears, 0); // a second report of Bergen is not read
    const QList<const CPlayer*> ravens = RankProspectsFor(m_pClub, draftClass);
    const QList<const CPlayer*> bears = RankProspectsFor(m_pBears, draftClass);
    // The class of 30 is cut to 25: Tromsø's list runs from player 29 down to 5, Bergen's from
    // player 0 up to 24.
    ASSERT_EQ(ravens.size(), 25);
    ASSERT_EQ(bears.size(), 25);
    EXPECT_EQ(ravens.first(), draftClass.at(29));
    EXPECT_EQ(ravens.last(), draftClass.at(5));
    EXPECT_EQ(bears.first(), draftClass.at(0));
    EXPECT_EQ(bears.last(), draftClass.at(24));
    // Equal views: the earlier last name first.
    report(const_cast<CPlayer*>(draftClass.at(7)), m_pClub, 0);
    // The list holds pointers to const players, but the report behind the pointer can still be
    // changed. Raising Tromsø's first report on player 7 from 37 to 59 ties him with player 29,
    // who has 30 + 29. The 0 added in the line above is a second report and must not count.
    draftClass.at(7)->m_lScoutReports.first()->m_dSeenPotential = 59;
    EXPECT_EQ(RankProspectsFor(m_pClub, draftClass).at(0), draftClass.at(7));
    EXPECT_EQ(RankProspectsFor(m_pClub, draftClass).at(1), draftClass.at(29));
}
