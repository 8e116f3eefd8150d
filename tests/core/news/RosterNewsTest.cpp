/*
 * Checks the stories and personal messages about roster moves: waiver claims, released rights,
 * television deals, retirements, farm club moves, the end of the draft and the development report.
 * League stories run through one table, with LoadEcho() replacing their texts by a template that
 * prints the objects each story was given. Messages to a manager are compared by their full
 * wording. The fixture links managers to their clubs, and the farm club test changes those links
 * while it runs, since they decide who is told and who is named as the sender.
 */
#include "NewsTestSupport.h"

#include "core/news/CMessageLink.h"
#include "core/news/RosterNews.h"
#include "core/transactions/CDraft.h"

#include <functional>

namespace
{
// The Tromsø Ravens (manager Kari Lund, human), their farm club the Harstad
// Gulls (manager Eva Holm, human) and the Bergen Bears of the Nordic Hockey
// League; Ola Nordmann, left wing, under contract with Tromsø.
class RosterNews : public NewsTest
{
public:
    RosterNews()
    {
        BuildLeague();
        StaffClub(AddClub(QStringLiteral("Tromsø"), QStringLiteral("Ravens")));
        // The club must know its manager's id, because the messages about farm club moves name him
        // as the one who informs.
        m_pClub->m_iGeneralManagerId = m_pManager->m_iId;
        m_pGulls = AddClub(QStringLiteral("Harstad"), QStringLiteral("Gulls"));
        m_pGullsManager = AddManager(m_pGulls, QStringLiteral("Eva"), QStringLiteral("Holm"), true);
        m_pBears = AddClub(QStringLiteral("Bergen"), QStringLiteral("Bears"));
        m_pPlayer =
            AddNamedPlayer(QStringLiteral("Ola"), QStringLiteral("Nordmann"), CPlayer::PosLeftWing, m_pClub);
    }

    CTeam* m_pGulls = nullptr;
    CPersonnel* m_pGullsManager = nullptr;
    CTeam* m_pBears = nullptr;
    CPlayer* m_pPlayer = nullptr;
};
} // namespace

TEST_F(RosterNews, LeagueNewsHeadersAndObjects)
{
    struct Case
    {
        const char* name;
        // Takes the fixture as an argument so that the lambdas in the table need no capture; the
        // loop passes the running test in.
        std::function<void(RosterNews&)> post;
        // The numbers of the two texts the story must use. The loop finds them again in the "C311:
        // " style prefix of the subject and body.
        int subject, body;
        // Expected after the prefix in the subject and the body alike. An object that the story
        // lacks prints as a single space, so a missing player gives "  /" at the start. When a
        // story has one club, that club also stands as club 2.
        const char*
            objects; // player / club 1 / club 2 / league / club 1's local TV money / league's TV money
        int category, level, refKind;
        bool player;
        // Indexes into the clubs array below, in the order of the message's team slots: {1, 0}
        // expects Bergen first and Tromsø second.
        std::vector<int> teams; // 0 Tromsø, 1 Bergen
    };
    // The television deals carry no player, and the national one no club either. A mix-up of the
    // two clubs would show in the money as well as in the names: Bergen's local deal is $2,000,000
    // and Tromsø's is $0.
    const Case cases[] = {
        {"waiver claim: the claiming club, then the club that waived him",
         [](RosterNews& t) { PostWaiverClaimNews(t.m_pPlayer, t.m_pBears, t.m_pLeague, t.m_pClub); },
         311,
         312,
         "Ola Nordmann / Bergen / Tromsø / NOHL / $2,000,000 / $45,000,000",
         2,
         2,
         CMessage::RefLeague,
         true,
         {1, 0}},
        {"rights released",
         [](RosterNews& t) { PostRightsReleasedNews(t.m_pPlayer, t.m_pClub); },
         222,
         223,
         "Ola Nordmann / Tromsø / Tromsø / NOHL / $0 / $45,000,000",
         2,
         2,
         CMessage::RefLeague,
         true,
         {0}},
        {"national television",
         [](RosterNews& t) { PostNationalTvDealNews(t.m_pLeague); },
         230,
         231,
         "  /   /   / NOHL /   / $45,000,000",
         0,
         2,
         CMessage::RefTeam,
         false,
         {}},
        {"local television",
         [](RosterNews& t) { PostLocalTvDealNews(t.m_pLeague, t.m_pBears); },
         232,
         233,
         "  / Bergen / Bergen / NOHL / $2,000,000 / $45,000,000",
         0,
         2,
         CMessage::RefTeam,
         false,
         {1}},
        {"retirement, at the bottom of the news",
         [](RosterNews& t) { PostRetirementNews(t.m_pPlayer, t.m_pClub, t.m_pLeague); },
         58,
         59,
         "Ola Nordmann / Tromsø / Tromsø / NOHL / $0 / $45,000,000",
         2,
         1,
         CMessage::RefLeague,
         true,
         {0}},
    };
    // Each text number that the table uses has to be listed here. The template must keep the same
    // order of objects as the strings in the table.
    LoadEcho({311, 312, 222, 223, 230, 231, 232, 233, 58, 59},
             QStringLiteral(
                 "[%personname f l] / [%teamname#1] / [%teamname#2] / [%leagueabbr] / [%local tv money] / "
                 "[%national tv money]"));
    // The two amounts differ, so the local and the national figure cannot be taken for one another
    // in the echoed text.
    m_pLeague->m_iNationalTvMoney = 45000000;
    m_pBears->m_iLocalTvMoney = 2000000;
    // The positions have to agree with the indexes in Case::teams: 0 is Tromsø and 1 is Bergen.
    const CTeam* clubs[] = {m_pClub, m_pBears};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.post(*this);
        CMessage* m = Last();
        EXPECT_EQ(m->GetSubject(), QStringLiteral("C%1: ").arg(c.subject) + QString::fromUtf8(c.objects));
        EXPECT_EQ(m->GetBody(), QStringLiteral("C%1: ").arg(c.body) + QString::fromUtf8(c.objects));
        ExpectHeader(m, {CMessage::KindNews, c.category, c.level, c.refKind, 0});
        EXPECT_EQ(m->m_iRecipientId, 0);
        EXPECT_EQ(m->m_iPlayerIds[0], c.player ? m_pPlayer->m_iId : -1);
        // Slots past the clubs of the story must hold -1, so a club left over or written twice is
        // noticed too.
        for (int i = 0; i < CMessage::kTeamSlots; ++i)
            EXPECT_EQ(m->m_iTeamIds[i], i < int(c.teams.size()) ? clubs[c.teams.at(i)]->m_iId : -1);
        EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
        EXPECT_EQ(m->m_iLeagueIds[1], -1);
    }
}

// A player sent down to the farm club, or called up from it: its manager is
// told, by the franchise club's manager when it has one.
TEST_F(RosterNews, SentDownAndCalledUp)
{
    struct Case
    {
        const char* name;
        // Both posting functions share this signature: the player and the farm club that is to be
        // told. The franchise club is not passed.
        void (*post)(const CPlayer*, const CTeam*);
        bool franchiseManager;
        const char* subject;
        const char* body;
    };
    const Case cases[] = {
        {"sent down", PostSentDownNews, true, "Ola Nordmann sent to Tromsø",
         "You have just been informed by the Tromsø Ravens General Manager Kari Lund that Left Wing Ola "
         "Nordmann is "
         "sent down and added to your roster."},
        {"called up", PostCalledUpNews, true, "Ola Nordmann called up to Tromsø",
         "You have just been informed by the Tromsø Ravens General Manager Kari Lund that Left Wing Ola "
         "Nordmann is "
         "called up."},
        {"sent down by a club without a manager", PostSentDownNews, false, "Ola Nordmann sent to Tromsø",
         "You have just been informed that Left Wing Ola Nordmann is sent down."},
        {"called up by a club without a manager", PostCalledUpNews, false, "Ola Nordmann called up to Tromsø",
         "You have just been informed that Left Wing Ola Nordmann is called up."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The tie between club and manager is kept on both sides, in the club's manager id and in
        // the manager's team, so both are switched together. Each pass sets them anew, which lets
        // a case with a manager follow one without.
        m_pClub->m_iGeneralManagerId = c.franchiseManager ? m_pManager->m_iId : -1;
        m_pManager->SetTeamId(c.franchiseManager ? m_pClub->m_iId : -1);
        c.post(m_pPlayer, m_pGulls);
        CMessage* m = Last();
        EXPECT_EQ(m->GetSubject(), QString::fromUtf8(c.subject));
        EXPECT_EQ(m->GetBody(), QString::fromUtf8(c.body));
        EXPECT_EQ(m->m_iKind, CMessage::KindPersonal);
        EXPECT_EQ(m->m_iCategory, CMessage::CategoryTransactions);
        EXPECT_EQ(m->m_byLevel, 0);
        // The message goes to the farm club's manager, while its reference two lines below is the
        // franchise club that made the move.
        EXPECT_EQ(m->m_iRecipientId, m_pGullsManager->m_iId);
        EXPECT_EQ(m->m_iRefKind, CMessage::RefTeam);
        EXPECT_EQ(m->m_iRefId, m_pClub->m_iId);
    }
    // A farm club without a manager has nobody to tell.
    m_pGulls->m_iGeneralManagerId = -1;
    // Eva Holm is detached on both sides again, as a link left on one side could still lead to an
    // addressee.
    m_pGullsManager->SetTeamId(-1);
    // The count is taken just before posting, as the loop has already filed messages. It must stay
    // the same, so no message without a recipient is filed.
    const int filed = Filed();
    PostSentDownNews(m_pPlayer, m_pGulls);
    EXPECT_EQ(Filed(), filed);
}

TEST_F(RosterNews, DraftConcludedAndDevelopmentReport)
{
    CDraft draft;
    draft.m_strName = QStringLiteral("Entry Draft");
    PostDraftConcludedNews(m_pClub, draft.GetName());
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("The Entry Draft is concluded, Negotiations Begin"));
    EXPECT_EQ(m->GetBody(),
              QStringLiteral("Congratulations on finishing the draft. You can now try to sign the drafted "
                             "players, please go to the team menu and open the <a href=page#48 "
                             "style=\"color: #0066cc;text-decoration:none;\">unsigned draftees</a> "
                             "screen. <br><br> Good luck!"));
    EXPECT_EQ(m->m_iRecipientId, m_pManager->m_iId);
    EXPECT_EQ(m->m_iRefId, m_pClub->m_iId);
    EXPECT_EQ(m->m_iCategory, CMessage::CategoryGeneral);
    // The newest link belongs to the message just posted. This message is for reading only, so the
    // link must not wait for an answer.
    EXPECT_FALSE(m_Store.Links().at(m_Store.Links().size() - 1)->m_bAwaitsAnswer);

    const QString heading =
        QStringLiteral("The following development has happened in %1:").arg(QStringLiteral("September"));
    // The two lists are separate arguments: here the first, for gains, is empty and the second
    // holds the declines.
    PostDevelopmentReportNews(m_pClub, {},
                              {QStringLiteral("Ola Nordmann slows down"), QStringLiteral("Jon Berg too")});
    m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("Development Report"));
    // Each list follows a double line break and is joined by single ones. The empty first list
    // leaves nothing between its break and the next, hence four in a row.
    EXPECT_EQ(m->GetBody(),
              heading + QStringLiteral("<br><br><br><br>Ola Nordmann slows down<br>Jon Berg too"));
    EXPECT_EQ(m->m_iAnswerCode, CMessage::AnswerNone);
    // The link waits for an answer although the message's answer code is AnswerNone, so the one
    // cannot be worked out from the other.
    EXPECT_TRUE(m_Store.Links().at(m_Store.Links().size() - 1)->m_bAwaitsAnswer);

    PostDevelopmentReportNews(m_pClub, {QStringLiteral("Ola Nordmann +2 Speed")}, {});
    // The reverse case: the break before the second list stays at the end even though nothing
    // follows it.
    EXPECT_EQ(Last()->GetBody(), heading + QStringLiteral("<br><br>Ola Nordmann +2 Speed<br><br>"));
}
