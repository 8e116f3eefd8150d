/*
 * Posts award and Hall of Fame news in a small built world and checks the message that was filed
 * last. The award and induction texts are loaded by the tests and start with C and their category
 * number, so a message shows which category its subject and body were taken from. The fixture
 * swaps the global Hall of Fame pointer for its own record while a test runs, and the nominees in
 * that record are ids of players in the retired list.
 */
#include "NewsTestSupport.h"

#include "core/database/RecordLists.h"
#include "core/league/CAward.h"
#include "core/league/CHallOfFame.h"
#include "core/news/AwardNews.h"

namespace
{
class AwardNews : public NewsTest
{
public:
    AwardNews()
    {
        BuildLeague();
        StaffClub(AddClub(QStringLiteral("Tromsø"), QStringLiteral("Ravens")));
        m_pPlayer =
            AddNamedPlayer(QStringLiteral("Ola"), QStringLiteral("Nordmann"), CPlayer::PosLeftWing, m_pClub);
        // The ampersand is there for the escaping: the news has to show it in HTML form.
        m_Award.m_sName = QStringLiteral("Gold & Glory Trophy");
        m_pSavedHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;
    }
    // m_Hall dies with the fixture, so the global pointer has to go back before that, or later
    // tests would read a destroyed object.
    ~AwardNews() override { g_pHallOfFame = m_pSavedHall; }

    // A retired player of the retired list, with his index as id.
    CPlayer* AddRetired(const QString& first, const QString& last, int position)
    {
        auto* player = new CPlayer();
        player->m_iId = g_RetiredPlayers.append(player);
        Name(player, first, last);
        player->m_iPosition = position;
        player->m_bRetired = true;
        return player;
    }

    CPlayer* m_pPlayer = nullptr;
    CAward m_Award;
    CHallOfFame m_Hall;

private:
    CHallOfFame* m_pSavedHall = nullptr;
};
} // namespace

// The body speaks of what the award is for, by its type; the subject is one.
TEST_F(AwardNews, BodyByTheAwardsType)
{
    // Indexed by award type. The numbers don't follow the order of the types, so they are listed:
    // type 1 takes category 203, type 5 takes 208 and type 11 takes 201.
    const int bodies[12] = {197, 203, 204, 205, 206, 208, 207, 198, 199, 200, 202, 201};
    QString xml;
    // Runs to 209 because the subject's category lies past the twelve for the bodies.
    for (int id = 197; id <= 209; ++id)
        xml += QStringLiteral(
                   "<CAT id=\"%1\"><OBJ id=\"1\"><TXT>C%1: [%personname f l] / [%teamname] / [%leagueabbr] "
                   "/ [%string]</TXT></OBJ></CAT>")
                   .arg(id);
    LoadTexts(xml);
    for (int type = 0; type < 12; ++type)
    {
        SCOPED_TRACE(testing::Message() << "type " << type);
        m_Award.m_iType = static_cast<uint16_t>(type);
        PostAwardWinnerNews(&m_Award, m_pPlayer, m_pClub, m_pLeague);
        CMessage* m = Last();
        const QString objects = QStringLiteral("Ola Nordmann / Tromsø / NOHL / Gold &amp; Glory Trophy");
        EXPECT_EQ(m->GetSubject(), QStringLiteral("C209: ") + objects);
        EXPECT_EQ(m->GetBody(), QStringLiteral("C%1: ").arg(bodies[type]) + objects);
        ExpectHeader(m, {CMessage::KindNews, CMessage::CategoryAwards, 3, CMessage::RefLeague, 3});
        EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
        EXPECT_EQ(m->m_iPlayerIds[0], m_pPlayer->m_iId);
        EXPECT_EQ(m->m_iTeamIds[0], m_pClub->m_iId);
    }

    // An award of an unknown type has no words: no news.
    const int filed = Filed();
    // The twelve known types end at 11, so 12 is the first one without a body.
    m_Award.m_iType = 12;
    PostAwardWinnerNews(&m_Award, m_pPlayer, m_pClub, m_pLeague);
    EXPECT_EQ(Filed(), filed);

    // The executive's award names the staff member, who is not a player.
    m_Award.m_iType = 5;
    PostAwardWinnerNews(&m_Award, nullptr, m_pClub, m_pLeague, m_pManager);
    EXPECT_EQ(Last()->GetBody(), QStringLiteral("C208: Kari Lund / Tromsø / NOHL / Gold &amp; Glory Trophy"));
    // -1 stands for no player; the staff member's id is not put in its place.
    EXPECT_EQ(Last()->m_iPlayerIds[0], -1);

    // A club award without a winning player names the club and its league only.
    m_Award.m_iType = 11;
    PostAwardWinnerNews(&m_Award, nullptr, m_pClub, m_pLeague);
    CMessage* m = Last();
    // Three blanks follow the colon: one before the name's placeholder, one that the placeholder
    // leaves between an empty first and last name, and one before the slash.
    EXPECT_EQ(m->GetBody(), QStringLiteral("C201:   / Tromsø / NOHL / Gold &amp; Glory Trophy"));
    EXPECT_EQ(m->m_iPlayerIds[0], -1);
    EXPECT_EQ(m->m_iTeamIds[0], m_pClub->m_iId);
    EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
}

TEST_F(AwardNews, HallOfFame)
{
    // June of the next year, while the subject below says 2014, so its year isn't that of the
    // vote.
    m_Hall.m_VoteDate = QDate(2015, 6, 26);
    const QString heading =
        QStringLiteral("The Hall of Fame committee members have nominated the following players for "
                       "the Hall of Fame vote on %1:")
            .arg(m_Helper.GetDateTextLong(QDate(2015, 6, 26)));
    PostHallOfFameNomineesNews();
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("2014 Hall of Fame nominees announced"));
    // With no nominees the news is still posted, and its body is the heading alone.
    EXPECT_EQ(m->GetBody(), heading);
    EXPECT_EQ(m->m_iKind, CMessage::KindNews);
    EXPECT_EQ(m->m_iCategory, CMessage::CategoryAccomplishment);
    EXPECT_EQ(m->m_iRefKind, CMessage::RefLeague);
    EXPECT_EQ(m->m_iRefId, 3);
    EXPECT_EQ(m->m_iPlayerIds[0], -1);
    EXPECT_EQ(m->m_iLeagueIds[0], -1);

    CPlayer* skater = AddRetired(QStringLiteral("Nils"), QStringLiteral("<Strand>"), CPlayer::PosCentre);
    CPlayer* goalie = AddRetired(QStringLiteral("Arne"), QStringLiteral("Lie"), CPlayer::PosGoalie);
    // No retired player has the id 99, and the expected body passes over it without a gap. The
    // first name follows one line break, the later name two.
    m_Hall.m_lNominees = {skater->m_iId, 99, goalie->m_iId};
    PostHallOfFameNomineesNews();
    EXPECT_EQ(Last()->GetBody(), heading + QStringLiteral("<br>Nils &lt;Strand&gt;<br><br>Arne Lie"));

    LoadEcho({219, 220, 221}, QStringLiteral("[%personname f l]"));
    for (CPlayer* inductee : {skater, goalie})
    {
        PostHallOfFameInductionNews(inductee);
        m = Last();
        EXPECT_EQ(m->GetSubject(), QStringLiteral("C219: ") + inductee->GetFullName().toHtmlEscaped());
        // The goalie's position picks category 221; the skater gets 220.
        EXPECT_EQ(m->GetBody(), QStringLiteral("C%1: ").arg(inductee == goalie ? 221 : 220) +
                                    inductee->GetFullName().toHtmlEscaped());
        EXPECT_EQ(m->m_iKind, CMessage::KindHighlight);
        EXPECT_EQ(m->m_iCategory, CMessage::CategoryAccomplishment);
        EXPECT_EQ(m->m_iRefId, 4);
        EXPECT_EQ(m->m_iPlayerIds[0], inductee->m_iId);
    }

    // Without the Hall of Fame record there is nothing to announce.
    g_pHallOfFame = nullptr;
    const int filed = Filed();
    PostHallOfFameNomineesNews();
    EXPECT_EQ(Filed(), filed);
}
