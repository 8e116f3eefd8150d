/*
 * Posts the free agency, playoff and season previews for a small invented league and compares the
 * story text with hand-written strings. The fixture gives clubs and players abilities that fix the
 * order in which they must be named, and each test then adjusts contracts, captains, injuries or
 * club state before posting. The newest message is fetched through Last(), and Body() runs its
 * text through Readable(), which is the form the bracketed names belong to. Tests post several
 * times against one fixture, so a later expectation rests on the state that the earlier steps left
 * behind.
 */
#include "NewsTestSupport.h"

#include "core/database/CInjuryType.h"
#include "core/news/PreviewNews.h"
#include "core/people/CContract.h"
#include "core/tournament/CTournament.h"

namespace
{
// Five clubs of the Nordic Hockey League ("Nordic Cup") by strength: Tromsø
// (225), Bergen (215), Harstad (170), Oulu (40) and Narvik (30); their best
// forwards, defencemen and goalies.
class PreviewNews : public NewsTest
{
public:
    PreviewNews()
    {
        // The order matters: BuildLeague() has to come first because the next line uses m_pLeague,
        // and StaffClub() has to come before the lines that use m_pClub and m_pManager.
        BuildLeague();
        m_pLeague->SetCupName(QStringLiteral("Nordic Cup"));
        StaffClub(AddClub(QStringLiteral("Tromsø"), QStringLiteral("Ravens")));
        m_pClub->m_iGeneralManagerId = m_pManager->m_iId;
        m_pBears = AddClub(QStringLiteral("Bergen"), QStringLiteral("Bears"));
        // Bergen gets a manager because the season preview names the first challenger through his
        // manager. Harstad has none until the last step of the Season test.
        AddManager(m_pBears, QStringLiteral("Per"), QStringLiteral("Dahl"), false);
        m_pGulls = AddClub(QStringLiteral("Harstad"), QStringLiteral("Gulls"));
        m_pOwls = AddClub(QStringLiteral("Oulu"), QStringLiteral("Owls"));
        m_pLynx = AddClub(QStringLiteral("Narvik"), QStringLiteral("Lynx"));
        // Each club's strength is the sum of these abilities: Tromsø 80 + 70 + 75 = 225, Bergen 78
        // + 65 + 72 = 215, Harstad 60 + 60 + 50 = 170. Changing one number can reorder the clubs
        // as well as the players, and with them the expected texts of several tests.
        m_pOla = Add("Ola", "Nordmann", CPlayer::PosLeftWing, m_pClub, 80);
        m_pErik = Add("Erik", "Moe", CPlayer::PosLeftDefence, m_pClub, 70);
        m_pJon = Add("Jon", "Berg", CPlayer::PosGoalie, m_pClub, 75);
        m_pPer = Add("Per", "Lie", CPlayer::PosCentre, m_pBears, 78);
        m_pTor = Add("Tor", "Dal", CPlayer::PosRightDefence, m_pBears, 65);
        m_pIvar = Add("Ivar", "Sund", CPlayer::PosGoalie, m_pBears, 72);
        m_pKai = Add("Kai", "Ness", CPlayer::PosRightWing, m_pGulls, 60);
        m_pLeif = Add("Leif", "Bakke", CPlayer::PosLeftDefence, m_pGulls, 60);
        m_pBo = Add("Bo", "Ask", CPlayer::PosGoalie, m_pGulls, 50);
        m_pGeir = Add("Geir", "Ro", CPlayer::PosCentre, m_pOwls, 40);
        // No pointer is kept for this player; the free agency test reaches him as the first player
        // of m_pLynx.
        Add("Odd", "Haug", CPlayer::PosLeftWing, m_pLynx, 30);
    }

    CPlayer* Add(const char* first, const char* last, int position, CTeam* club, double ability)
    {
        return AddNamedPlayer(QString::fromUtf8(first), QString::fromUtf8(last), position, club, ability);
    }

    // A contract of the club running for the given seasons; the next one when asked.
    static void Contract(CPlayer* player, int years, uint16_t status = CContract::StatusCurrent)
    {
        // The length comes from the seasons that get a salary: years = 1 fills season 0, years = 2
        // fills seasons 0 and 1. The record is added to those the player already has, so two calls
        // give him a current and a next contract.
        CContract* contract = player->AppendContract();
        contract->m_iStatus = status;
        // Taken from the player's franchise club, so he must already have been placed with a club.
        contract->m_iContractTeamId = player->GetFranchiseTeamId();
        for (int year = 0; year < years; ++year)
            contract->SetYearSalary(year, 0, 600000);
    }

    QString Body()
    {
        // Without a message the result is an empty string, so a comparison fails with a readable
        // difference instead of dereferencing null.
        CMessage* message = Last();
        return message ? Readable(message->GetBody()) : QString();
    }

    CTeam* m_pBears = nullptr;
    CTeam* m_pGulls = nullptr;
    CTeam* m_pOwls = nullptr;
    CTeam* m_pLynx = nullptr;
    // These have no initialiser of their own; the constructor body sets all ten before a test can
    // read them.
    CPlayer *m_pOla, *m_pErik, *m_pJon, *m_pPer, *m_pTor, *m_pIvar, *m_pKai, *m_pLeif, *m_pBo, *m_pGeir;
};
} // namespace

TEST_F(PreviewNews, FreeAgencyWithoutCandidates)
{
    // Two seasons remain for these two, and the other players have no contract at all. Neither
    // counts as a candidate.
    for (CPlayer* player : {m_pOla, m_pPer})
        Contract(player, 2);
    PostFreeAgencyPreview(m_pLeague);
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("2014 NOHL Free Agency Preview"));
    // With nobody to name, the opening sentence breaks off after "is", while each of the five
    // clubs still gets its heading over an empty list.
    EXPECT_EQ(Body(), QStringLiteral(
                          "With free agency just a week away, it's time to preview some of the most likely "
                          "candidates to change teams next month. At the top of the list is <br><br>Looking "
                          "at the available players on each team, the full list of significant "
                          "unrestricted free agents includes: <br>"
                          "<br>Tromsø Ravens: <br><br>Bergen Bears: <br><br>Harstad Gulls: <br>"
                          "<br>Oulu Owls: <br><br>Narvik Lynx: <br>"));
    ExpectHeader(m, {CMessage::KindNews, CMessage::CategoryZevNews, 3, CMessage::RefLeague, -1});
    EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
}

// The players in the last year of their contracts, by public ability and then
// by last name; the first one is named at once, the second to fifth only when
// there are more than five.
TEST_F(PreviewNews, FreeAgencyCandidates)
{
    // Six candidates, one more than the limit of five. By ability they stand Ola 80, Per 78, Erik
    // 70, Leif and Kai 60, Bo 50; Bakke comes before Ness by last name. Bo as the sixth appears in
    // his club's list but not in the opening paragraph.
    for (CPlayer* player : {m_pOla, m_pErik, m_pPer, m_pKai, m_pLeif, m_pBo})
        Contract(player, 1);
    Contract(m_pJon, 1);
    Contract(m_pJon, 3, CContract::StatusNext); // re-signed already
    Contract(m_pTor, 2);                        // not yet
    // His contract would qualify him, so it is the retirement alone that keeps him out.
    Contract(m_pIvar, 1);
    m_pIvar->m_bRetired = true;
    Contract(m_pGeir, 1);
    // The tryout is added on top of an expiring contract and is enough to rule Geir out. Oulu's
    // heading still stands in the expected text, with nobody under it.
    m_pGeir->AppendContract()->m_iKind = CContract::KindTryout;
    CLeague* other = m_World.AddLeague();
    // Moving the club rather than the player takes Narvik's heading out of the story too, which is
    // why the expected list ends with Oulu.
    m_pLynx->m_iLeagueId = other->m_iId; // Odd Haug plays elsewhere
    // Odd is in the last year of his contract like the others, so the league is what excludes him.
    Contract(m_pLynx->m_lPlayers.first(), 1);

    PostFreeAgencyPreview(m_pLeague);
    EXPECT_EQ(
        Body(),
        QStringLiteral(
            "With free agency just a week away, it's time to preview some of the most likely candidates "
            "to change teams next month. At the top of the list is [Tromsø Ravens] winger [Ola "
            "Nordmann], who'll likely attract a lot of attention once he comes on the market. Also "
            "figuring prominently in the free agent frenzy will be [Bergen Bears]'s [Per Lie], [Tromsø "
            "Ravens] defenceman [Erik Moe], [Leif Bakke] of [Harstad Gulls], and [Harstad Gulls] winger "
            "[Kai Ness] <br><br>Looking at the available players on each team, the full list of "
            "significant unrestricted free agents includes: <br>"
            "<br>Tromsø Ravens: <br>[Ola Nordmann]<br>[Erik Moe]<br>"
            "<br>Bergen Bears: <br>[Per Lie]<br>"
            "<br>Harstad Gulls: <br>[Leif Bakke]<br>[Kai Ness]<br>[Bo Ask]<br>"
            "<br>Oulu Owls: <br>"));

    // Five or fewer: only the first is named.
    m_pBo->m_vContracts.clear();
    // With Bo's contract gone, five candidates are left: Ola, Per, Erik, Leif and Kai. This is the
    // upper edge of the short form, as six brought the second sentence in.
    PostFreeAgencyPreview(m_pLeague);
    EXPECT_TRUE(Body().contains(QStringLiteral("once he comes on the market. <br><br>Looking")));
    EXPECT_FALSE(Body().contains(QStringLiteral("Also figuring")));
}

TEST_F(PreviewNews, Playoffs)
{
    CTournament playoffs;
    playoffs.m_iStartRound = playoffs.m_iCurrentRound = CTournament::RoundSemifinals;
    // Club ids stand at the even positions. Oulu (40) is placed ahead of Bergen (215) and Harstad
    // (170) on purpose: the story must name Bergen second and Harstad third, so strength decides
    // and not the place in the list.
    playoffs.m_vSemifinals = {m_pClub->m_iId, 0, m_pOwls->m_iId, 0, m_pBears->m_iId, 0, m_pGulls->m_iId, 0};
    // Tromsø's captain is its lowest rated player (70) and Harstad's is its goalie (50), so they
    // come first in their paragraphs for being captain and not for ability. Bergen has no captain,
    // which gives the "led by star center" form.
    m_pClub->m_iCaptain = m_pErik->m_iId;
    m_pGulls->m_iCaptain = m_pBo->m_iId;
    PostPlayoffPreview(m_pLeague, &playoffs);
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("2014 Nordic Cup Preview"));
    EXPECT_EQ(Body(), QStringLiteral(
                          "The playoffs are about to get underway, and the early betting appears to be on "
                          "[Tromsø] to come away as Nordic Cup champions. Captain [Erik Moe], winger [Ola "
                          "Nordmann], and goalie [Jon Berg] will make them the team to beat."
                          "<br><br>Their primary obstacle will be [Bergen], led by star center [Per Lie] and "
                          "goalie [Ivar Sund]."
                          "<br><br>[Harstad], led by captain [Bo Ask] and winger [Kai Ness], also have a "
                          "legitimate chance at a championship, although they may require a little luck to "
                          "take home the title."));
    EXPECT_EQ(m->m_iKind, CMessage::KindNews);
    EXPECT_EQ(m->m_iCategory, CMessage::CategoryGeneral);
    EXPECT_EQ(m->m_byLevel, 3);
    EXPECT_EQ(m->m_iRefId, -1);
    EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);

    // Without captains, and with a favourite's key player out injured.
    m_pClub->m_iCaptain = -1;
    // An id of -1 means no captain. The paragraphs then fall back on ability: Ola (80) and Jon
    // (75) for Tromsø, Kai for Harstad.
    m_pGulls->m_iCaptain = -1;
    CInjuryType* broken = m_World.AddInjuryType(14, 42, 6);
    broken->m_sDescription = QStringLiteral("a broken hand");
    // The player points to the injury type by id, and the closing sentence takes its wording from
    // that type's description. The injured Per is still named as Bergen's star in the second
    // paragraph.
    m_pPer->m_iInjuryId = broken->m_iId;
    m_pPer->m_iInjuryDays = 20;
    PostPlayoffPreview(m_pLeague, &playoffs);
    EXPECT_EQ(Body(), QStringLiteral(
                          "The playoffs are about to get underway, and the early betting appears to be on "
                          "[Tromsø] to come away as Nordic Cup champions. The winger [Ola Nordmann], and "
                          "goalie [Jon Berg] will make them the team to beat."
                          "<br><br>Their primary obstacle will be [Bergen], led by star center [Per Lie] and "
                          "goalie [Ivar Sund]."
                          "<br><br>[Harstad], led winger [Kai Ness], also have a legitimate chance at a "
                          "championship, although they may require a little luck to take home the title."
                          "<br><br>[Bergen] will start the postseason at a disadvantage, as center [Per Lie] "
                          "remains out with a broken hand."));

    // Two clubs in the round: the third paragraph has nobody to name.
    playoffs.m_vSemifinals = {m_pGulls->m_iId, 0, m_pOwls->m_iId, 0, -1, 0, -1, 0};
    // Bergen is not in this round, so no closing sentence about an injury is expected. The places
    // without a club hold -1.
    m_pPer->m_iInjuryDays = 0;
    PostPlayoffPreview(m_pLeague, &playoffs);
    // The text ends after the favourites, although Oulu is in the round as well. Harstad now leads
    // with 170, and its two players rated 60 are named ahead of the goalie with 50.
    EXPECT_EQ(Body(),
              QStringLiteral("The playoffs are about to get underway, and the early betting appears to be on "
                             "[Harstad] to come away as Nordic Cup champions. The winger [Kai Ness], and "
                             "defenceman [Leif Bakke] will make them the team to beat."));
}

TEST_F(PreviewNews, Season)
{
    PostSeasonPreview(m_pLeague);
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("2014 NOHL Season Preview"));
    EXPECT_EQ(m->m_iCategory, CMessage::CategoryZevNews);
    // The first challenger is named through his manager and by his full club name, the second by
    // city and best player. The place in the order decides this, not whether a manager exists: at
    // the end of the test Bergen still has Per Dahl but, as second challenger, is named by city.
    const QString favourites = QStringLiteral(
        "With the Nordic Hockey League season about to get underway, the early Nordic Cup favorites "
        "appear to be [Tromsø], led by winger [Ola Nordmann]. General Manager [Kari Lund] has built a "
        "squad that will be the team to beat this year, but they can expect challenges from [Per "
        "Dahl]'s [Bergen Bears] and [Harstad], featuring winger [Kai Ness]. <br><br>");
    // The darkhorse is the fourth club by strength, here Oulu with 40, ahead of Narvik with 30.
    const QString darkhorse =
        QStringLiteral("Among the darkhorses, [Oulu] stands out as a possible challenger, with a "
                       "big season by [Geir Ro] capable of pushing them into contender status.  "
                       "<br>");
    // The three best forwards, whether wing or centre: Ola 80, Per 78, Kai 60. Geir with 40 is the
    // next and goes unnamed.
    const QString scoring =
        QStringLiteral("The scoring race will likely see [Tromsø]'s [Ola Nordmann] challenged by "
                       "[Per Lie] of [Bergen] and [Harstad]'s [Kai Ness].<br><br>");
    // The same pattern for defencemen, with Erik 70, Tor 65 and Leif 60 in that order.
    const QString defence =
        QStringLiteral("The top defenceman in the league is generally considered to be [Tromsø "
                       "Ravens] blueliner [Erik Moe], with [Bergen]'s [Tor Dal] and [Leif Bakke] "
                       "of [Harstad] also in the running.<br><br>");
    const QString goalies =
        QStringLiteral("Finally, among goaltenders, [Tromsø]'s [Jon Berg] stands out as the league's "
                       "best, while [Bergen Bears] netminder [Ivar Sund] and [Bo Ask] of [Harstad] "
                       "can also steal games for their teams.");
    // The loose line break is kept out of the darkhorse string because the story prints it even
    // when that paragraph is missing, as the second comparison needs.
    EXPECT_EQ(Body(), favourites + darkhorse + QStringLiteral("<br>") + scoring + defence + goalies);

    // Four active clubs: no darkhorse, but both line breaks stay. A forward
    // whose contract no club holds is ranked, and his sentence is left out.
    m_pLynx->m_bActive = false;
    // Per keeps his place among Bergen's players. Without his 78 the club would drop from 215 to
    // 137, behind Harstad's 170, yet the favourites paragraph is expected unchanged.
    m_pPer->m_iFranchiseTeamId = -1;
    PostSeasonPreview(m_pLeague);
    EXPECT_EQ(Body(), favourites + QStringLiteral("<br>") + defence + goalies);

    // A club as strong as one ahead of it stays behind it.
    m_pLynx->m_bActive = true;
    // Harstad rises from 170 to 215, exactly Bergen's strength, and the tie leaves Bergen in
    // front.
    AddNamedPlayer(QStringLiteral("Svein"), QStringLiteral("Aas"), CPlayer::PosCentre, m_pGulls, 45);
    PostSeasonPreview(m_pLeague);
    EXPECT_TRUE(Body().contains(QStringLiteral("challenges from [Per Dahl]'s [Bergen Bears] and [Harstad]")));
    // The last player of the club is the one just added. Half a point lifts Harstad to 215.5
    // against 215, so strengths must be compared without rounding.
    m_pGulls->m_lPlayers.last()->m_dAbility = 45.5;
    // Harstad is about to become the first challenger, the place where the story names the club's
    // manager.
    AddManager(m_pGulls, QStringLiteral("Eva"), QStringLiteral("Holm"), false);
    PostSeasonPreview(m_pLeague);
    EXPECT_TRUE(Body().contains(QStringLiteral("challenges from [Eva Holm]'s [Harstad Gulls] and [Bergen]")));
}
