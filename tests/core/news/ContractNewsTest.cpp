/*
 * Checks the news about a player's contract: offers, talks, signings, offer sheets, compensation
 * and moves to another club. The fixture holds two staffed clubs, a player whose rights belong to
 * the first, and an offer from the second, so each expected text shows which club a generator
 * picked for which role. Two tests run tables of cases that post through a stored function and
 * then compare the message filed last. Personal messages are also checked for their addressee and
 * for whether their link awaits an answer, league news for the ids they carry. The offer is shared
 * by the cases of a test, so a change made by one must be undone before the next.
 */
#include "NewsTestSupport.h"

#include "core/news/CMessageLink.h"
#include "core/news/ContractNews.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"

#include <functional>

namespace
{
// The Tromsø Ravens (human, manager Kari Lund) and the Bergen Bears (human,
// manager Per Dahl) of the Nordic Hockey League; Ola Nordmann plays left wing
// for Tromsø, which holds his rights.
class ContractNews : public NewsTest
{
public:
    ContractNews()
    {
        BuildLeague();
        StaffClub(AddClub(QStringLiteral("Tromsø"), QStringLiteral("Ravens")));
        // Personal messages to Tromsø reach Kari Lund through this id; a club without a manager
        // gets none, as MissingRecords shows.
        m_pClub->m_iGeneralManagerId = m_pManager->m_iId;
        m_pBears = AddClub(QStringLiteral("Bergen"), QStringLiteral("Bears"));
        m_pBearsManager = AddManager(m_pBears, QStringLiteral("Per"), QStringLiteral("Dahl"), true);
        m_pPlayer =
            AddNamedPlayer(QStringLiteral("Ola"), QStringLiteral("Nordmann"), CPlayer::PosLeftWing, m_pClub);
        // A single entry is enough, as the fixture has one league. It holds the id of the club
        // with the rights, or -1 for nobody.
        m_pPlayer->m_vLeagueRights = {m_pClub->m_iId};
        // The Bears' offer: three seasons at 1,000,000.
        m_Offer.m_iContractTeamId = m_pBears->m_iId;
        // The second argument selects the salary: 0 is the one paid in the league, 1 the one in
        // the minors. Three years at 1,000,000 give the "3-year $3,000,000 contract" quoted
        // further down.
        for (int year = 0; year < 3; ++year)
            m_Offer.SetYearSalary(year, 0, 1000000);
        // The categories come in pairs, subject before body. In the first eight pairs the subject
        // has the higher number (22, then 21), in the last two the lower (246, then 247). The
        // template prints every object it is given, so swapped clubs or a lost contract show up in
        // the text. Where only one club is passed, the second club name repeats the first.
        LoadEcho({22, 21, 16, 15, 12, 11, 7, 6, 5, 4, 54, 53, 56, 55, 50, 49, 246, 247, 228, 229},
                 QStringLiteral("[%personname f l] / [%teamname#1] / [%teamname#2] / [%leagueabbr] / "
                                "[%contract years]"));
    }

    // The addressee's link to the message filed last.
    const CMessageLink* LastLink()
    {
        const auto& links = m_Store.Links();
        return links.size() == 0 ? nullptr : links.at(links.size() - 1);
    }

    CTeam* m_pBears = nullptr;
    CPersonnel* m_pBearsManager = nullptr;
    CPlayer* m_pPlayer = nullptr;
    CContract m_Offer;
};
} // namespace

// Every generator of text categories: its header, the categories it asks and
// the objects it passes, in order.
TEST_F(ContractNews, TextNewsHeadersAndObjects)
{
    // One row per call. "teams" is read for league news only, so rows with an addressee leave it
    // empty; "closingBreak" marks the bodies to which the generator adds two breaks after the
    // text.
    struct Case
    {
        const char* name;
        // The function gets the fixture as an argument instead of capturing it. This is why the
        // fixture's members are public: a test is a derived class and could not reach protected
        // members through a reference to ContractNews.
        std::function<void(ContractNews&)> post;
        int kind, category, level, refKind, refId; // refId -1: the player's id
        int recipient;                             // 0 Kari Lund, 1 Per Dahl, -1 none (league news)
        int answer;
        bool awaits;
        const char* subject; // "C<category>: <player> / <club 1> / <club 2> / <league> / <years>"
        const char* body;
        bool closingBreak;
        std::vector<int> teams; // 0 Tromsø, 1 Bergen
    };
    // Both offer sheet calls receive just the player and the offer. The offering club comes from
    // the offer and the other from the player's rights, and the two rows expect them in opposite
    // order: Bergen then Tromsø if not matched, Tromsø then Bergen if matched.
    const Case cases[] = {
        {"decision, to the club whose offer he prefers",
         [](ContractNews& t) { PostContractDecisionNews(t.m_pPlayer, t.m_pBears, t.m_pLeague, &t.m_Offer); },
         0,
         2,
         0,
         CMessage::RefPlayer,
         -1,
         1,
         -1,
         false,
         "C22: Ola Nordmann / Bergen / Bergen / NOHL / 3",
         "C21: Ola Nordmann / Bergen / Bergen / NOHL / 3",
         false,
         {}},
        {"talks, to the club of the offer he no longer prefers",
         [](ContractNews& t)
         {
             // This contract supplies only the addressee: its club is Tromsø, so Kari Lund is
             // told. The words, with Bergen and three years, come from m_Offer, the offer he
             // prefers now.
             CContract lost;
             lost.m_iContractTeamId = t.m_pClub->m_iId;
             PostContractTalksNews(t.m_pPlayer, t.m_pBears, t.m_pLeague, &t.m_Offer, &lost);
         },
         0,
         2,
         0,
         CMessage::RefPlayer,
         -1,
         0,
         CMessage::AnswerContractTalks,
         false,
         "C16: Ola Nordmann / Bergen / Bergen / NOHL / 3",
         "C15: Ola Nordmann / Bergen / Bergen / NOHL / 3",
         false,
         {}},
        {"signed, to the signing club",
         [](ContractNews& t) { PostContractSignedNews(t.m_pPlayer, t.m_pBears, t.m_pLeague, &t.m_Offer); },
         0,
         2,
         0,
         CMessage::RefPlayer,
         -1,
         1,
         -1,
         false,
         "C12: Ola Nordmann / Bergen / Bergen / NOHL / 3",
         "C11: Ola Nordmann / Bergen / Bergen / NOHL / 3",
         false,
         {}},
        {"a signing",
         [](ContractNews& t) { PostSigningNews(t.m_pPlayer, t.m_pBears, t.m_pLeague, &t.m_Offer); },
         3,
         2,
         2,
         CMessage::RefLeague,
         0,
         -1,
         -1,
         false,
         "C5: Ola Nordmann / Bergen / Bergen / NOHL / 3",
         "C4: Ola Nordmann / Bergen / Bergen / NOHL / 3",
         true,
         {1}},
        {"a re-signing",
         [](ContractNews& t)
         {
             // The flag alone turns the categories 5 and 4 of a signing into 7 and 6. It stays set
             // on the shared offer after the call.
             t.m_Offer.m_bOwnTeamOffer = true;
             PostSigningNews(t.m_pPlayer, t.m_pBears, t.m_pLeague, &t.m_Offer);
         },
         3,
         2,
         2,
         CMessage::RefLeague,
         0,
         -1,
         -1,
         false,
         "C7: Ola Nordmann / Bergen / Bergen / NOHL / 3",
         "C6: Ola Nordmann / Bergen / Bergen / NOHL / 3",
         true,
         {1}},
        {"offer sheet not matched: offering club, then the club holding his rights",
         [](ContractNews& t) { PostOfferSheetNotMatchedNews(t.m_pPlayer, &t.m_Offer); },
         3,
         2,
         2,
         CMessage::RefLeague,
         0,
         -1,
         -1,
         false,
         "C54: Ola Nordmann / Bergen / Tromsø / NOHL / 3",
         "C53: Ola Nordmann / Bergen / Tromsø / NOHL / 3",
         true,
         {1}},
        {"offer sheet matched: the club holding his rights, then the offering club",
         [](ContractNews& t) { PostOfferSheetMatchedNews(t.m_pPlayer, &t.m_Offer); },
         3,
         2,
         2,
         CMessage::RefLeague,
         0,
         -1,
         -1,
         false,
         "C56: Ola Nordmann / Tromsø / Bergen / NOHL / 3",
         "C55: Ola Nordmann / Tromsø / Bergen / NOHL / 3",
         true,
         {0}},
        {"waiting for offer sheets",
         [](ContractNews& t) { PostExtensionNews(t.m_pPlayer, t.m_pClub, t.m_pLeague, &t.m_Offer); },
         3,
         2,
         2,
         CMessage::RefLeague,
         0,
         -1,
         -1,
         false,
         "C50: Ola Nordmann / Tromsø / Tromsø / NOHL / 3",
         "C49: Ola Nordmann / Tromsø / Tromsø / NOHL / 3",
         true,
         {0}},
        {"offer renewed: no contract named",
         [](ContractNews& t) { PostOfferRenewedNews(t.m_pClub, t.m_pPlayer); },
         3,
         2,
         2,
         CMessage::RefTeam,
         0,
         -1,
         -1,
         false,
         "C246: Ola Nordmann / Tromsø / Tromsø / NOHL /  ",
         "C247: Ola Nordmann / Tromsø / Tromsø / NOHL /  ",
         false,
         {0}},
        {"not re-signed",
         [](ContractNews& t) { PostNotReSignedNews(t.m_pClub, t.m_pPlayer); },
         3,
         2,
         2,
         CMessage::RefTeam,
         0,
         -1,
         -1,
         false,
         "C228: Ola Nordmann / Tromsø / Tromsø / NOHL /  ",
         "C229: Ola Nordmann / Tromsø / Tromsø / NOHL /  ",
         false,
         {0}},
    };
    const CPersonnel* managers[] = {m_pManager, m_pBearsManager};
    const CTeam* clubs[] = {m_pClub, m_pBears};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears what the re-signing row leaves behind; otherwise the rows after it would run with
        // an offer marked as the club's own.
        m_Offer.m_bOwnTeamOffer = false;
        // Counted before the post, so that a personal message can be shown to add exactly one
        // link.
        const int links = m_Store.Links().size();
        c.post(*this);
        CMessage* m = Last();
        EXPECT_EQ(m->GetSubject(), QString::fromUtf8(c.subject));
        EXPECT_EQ(m->GetBody(),
                  QString::fromUtf8(c.body) + (c.closingBreak ? QStringLiteral("<br><br>") : QString()));
        ExpectHeader(m, {c.kind, c.category, c.level, c.refKind, c.refId == -1 ? m_pPlayer->m_iId : c.refId});
        EXPECT_EQ(m->m_iAnswerCode, c.answer);
        EXPECT_EQ(m->m_Date, QDate(2014, 9, 1));
        if (c.recipient >= 0)
        {
            EXPECT_EQ(m->m_iRecipientId, managers[c.recipient]->m_iId);
            ASSERT_EQ(m_Store.Links().size(), links + 1);
            // An answer code doesn't by itself make a link wait: the talks row carries
            // AnswerContractTalks and still expects false.
            EXPECT_EQ(LastLink()->m_bAwaitsAnswer, c.awaits);
            // A personal message names the player in its text and by its reference, but not in the
            // list of player ids.
            EXPECT_EQ(m->m_iPlayerIds[0], -1);
        }
        else
        {
            // League news name the player, the club and its league.
            EXPECT_EQ(m->m_iRecipientId, 0);
            EXPECT_EQ(m->m_iPlayerIds[0], m_pPlayer->m_iId);
            EXPECT_EQ(m->m_iTeamIds[0], clubs[c.teams.at(0)]->m_iId);
            // Just one club is listed, even where the text names two. The news of an unmatched
            // offer sheet mentions Bergen and Tromsø but carries only Bergen's id.
            EXPECT_EQ(m->m_iTeamIds[1], -1);
            EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
        }
    }
}

// The player's own word on an offer sheet lists the terms year by year, with
// the minor-league salary only where there is one, and waits for the answer of
// the club that holds his rights.
TEST_F(ContractNews, OfferSheetDecisionListsTheTerms)
{
    // The three years cover the three ways to have a minor-league salary: set to zero, set to
    // 250,000 and never set. Only the second is printed. The total stays at $3,000,000, so the
    // minor-league salary isn't added to it.
    m_Offer.SetYearSalary(0, 1, 0);
    m_Offer.SetYearSalary(1, 1, 250000);
    PostOfferSheetDecisionNews(m_pPlayer, m_pBears, m_pLeague, &m_Offer);
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("LW Ola Nordmann: Offer Sheets Update"));
    EXPECT_EQ(Readable(m->GetBody()),
              QStringLiteral("I have decided to accept an offer sheet from the [Bergen Bears]!<br>"
                             "The terms of the 3-year $3,000,000 contract are:<br><br>"
                             "2014: NOHL Salary: $1,000,000<br>"
                             "2015: NOHL Salary: $1,000,000, Minor Salary: $250,000 <br>"
                             "2016: NOHL Salary: $1,000,000<br>"
                             "<br><br>[O. Nordmann]"));
    // The Bears are passed as the club, but the message goes to Tromsø's manager, because that
    // club holds the rights and must decide whether to match.
    EXPECT_EQ(m->m_iRecipientId, m_pManager->m_iId);
    EXPECT_EQ(m->m_iAnswerCode, CMessage::AnswerOfferSheet);
    EXPECT_EQ(m->m_iRefKind, CMessage::RefPlayer);
    EXPECT_EQ(m->m_iRefId, m_pPlayer->m_iId);
    EXPECT_TRUE(LastLink()->m_bAwaitsAnswer);

    // Nobody holds his rights in the Bears' league: nobody to ask.
    m_pPlayer->m_vLeagueRights = {-1};
    const int filed = Filed();
    PostOfferSheetDecisionNews(m_pPlayer, m_pBears, m_pLeague, &m_Offer);
    EXPECT_EQ(Filed(), filed);
}

// The fixed messages of a player's move: who is told, and what.
TEST_F(ContractNews, FixedMessagesOfAMove)
{
    struct Case
    {
        const char* name;
        std::function<void(ContractNews&)> post;
        int recipient; // 0 Kari Lund (Tromsø), 1 Per Dahl (Bergen)
        int category;
        int refTeam; // 0 Tromsø, 1 Bergen
        const char* subject;
        const char* body;
    };
    // The ampersand shows that the caller's text is escaped: it appears as &amp; in the bodies.
    const QString picks = QStringLiteral("The 2015 1st round pick & more.");
    // The order of the clubs differs between the generators. The first takes the club to be told
    // and then the new club, the others the new club and then the former one. Both compensation
    // messages get the same arguments, but the first goes to the paying club and refers to the
    // former, and the second does the reverse.
    const Case cases[] = {
        {"signed elsewhere", [](ContractNews& t) { PostSignedWithNews(t.m_pPlayer, t.m_pClub, t.m_pBears); },
         0, 2, 0, "Ola Nordmann signs with Bergen Bears",
         "You have just been informed by [Ola Nordmann] that he has signed a contract with the Bergen "
         "Bears."},
        {"compensation paid",
         [&](ContractNews& t) { PostCompensationPaidNews(t.m_pPlayer, t.m_pBears, t.m_pClub, picks); }, 1, 1,
         0, "Compensation For Signing of O. Nordmann",
         "You have just been informed by the Office of the Commissioner that the signing of [Ola Nordmann] "
         "results in "
         "a compensation for his former team, the [Tromsø Ravens]. They received the following compensation "
         "from "
         "your team: <br>The 2015 1st round pick &amp; more."},
        {"compensation received",
         [&](ContractNews& t) { PostSigningCompensationNews(t.m_pPlayer, t.m_pBears, t.m_pClub, picks); }, 0,
         1, 1, "Compensation For Signing of O. Nordmann Received!",
         "You have just been informed by the Office of the Commissioner that your player [Ola Nordmann] has "
         "signed "
         "with the [Bergen Bears].<br><br>You are eligible to get a compensation, which in this case is: "
         "<br>The "
         "2015 1st round pick &amp; more."},
        // The club he left is told, and the news names the club he signed with.
        {"termination clause",
         [](ContractNews& t) { PostTerminationClauseNews(t.m_pPlayer, t.m_pBears, t.m_pClub); }, 0, 1, 1,
         "Ola Nordmann signed by Bergen",
         "You have just been informed that Left Wing Ola Nordmann has used his termination clause and signed "
         "a "
         "contract with Bergen."},
        {"pro-contract", [](ContractNews& t) { PostProContractNews(t.m_pPlayer, t.m_pBears, t.m_pClub); }, 0,
         1, 1, "Ola Nordmann signed by Bergen",
         "You have just been informed that Left Wing Ola Nordmann has signed a pro-contract with Bergen."},
    };
    const CPersonnel* managers[] = {m_pManager, m_pBearsManager};
    const CTeam* clubs[] = {m_pClub, m_pBears};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.post(*this);
        CMessage* m = Last();
        EXPECT_EQ(m->GetSubject(), QString::fromUtf8(c.subject));
        // Names in square brackets are those that Readable finds marked up in the body. Names
        // without brackets, such as "Bergen" in the last two rows, must be plain text.
        EXPECT_EQ(Readable(m->GetBody()), QString::fromUtf8(c.body));
        EXPECT_EQ(m->m_iKind, CMessage::KindPersonal);
        EXPECT_EQ(m->m_iCategory, c.category);
        EXPECT_EQ(m->m_byLevel, 0);
        EXPECT_EQ(m->m_iRecipientId, managers[c.recipient]->m_iId);
        EXPECT_EQ(m->m_iRefKind, CMessage::RefTeam);
        EXPECT_EQ(m->m_iRefId, clubs[c.refTeam]->m_iId);
        EXPECT_EQ(m->m_iAnswerCode, CMessage::AnswerNone);
        EXPECT_FALSE(LastLink()->m_bAwaitsAnswer);
    }
}

// The manager whose offer sheet was not matched owes the former club picks; he
// answers before the signing goes on.
TEST_F(ContractNews, OfferSheetCompensationWaitsForTheManager)
{
    // The offer is worth 1,000,000 a year and 3,000,000 in all. Both figures lie above the first
    // threshold and below the other five, so the offer passes just the lowest one.
    m_pLeague->m_aiOfferSheetThresholds[0] = 500000;
    for (int t = 1; t < 6; ++t)
        m_pLeague->m_aiOfferSheetThresholds[t] = 5000000;
    m_Offer.m_iStatus = CContract::StatusOffer;
    m_Offer.m_bFinalOffer = true;
    // The generator below is given no contract, so the offer has to be found among the player's
    // own.
    m_pPlayer->m_vContracts.append(m_Offer);
    // The expected terms come from the player himself. The test therefore checks that the message
    // quotes them for the right club, not how they are worked out.
    const QString owed = m_pPlayer->GetOfferSheetCompensationText(m_pBears);

    PostOfferSheetCompensationNews(m_pBearsManager, m_pPlayer, m_pClub);
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("Offer Sheet Compensation for O. Nordmann"));
    EXPECT_EQ(
        Readable(m->GetBody()),
        QStringLiteral("You have to pay a compensation for [Ola Nordmann] to his former team, the [Tromsø "
                       "Ravens] of: <br>") +
            owed.toHtmlEscaped());
    EXPECT_EQ(m->m_iCategory, 0);
    EXPECT_EQ(m->m_byLevel, 3);
    // Unlike the league news above, this message has both a league id and an addressee.
    EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
    EXPECT_EQ(m->m_iRecipientId, m_pBearsManager->m_iId);
    EXPECT_EQ(m->m_iRefId, m_pPlayer->m_iId);
    EXPECT_EQ(m->m_iAnswerCode, CMessage::AnswerCompensation);
    EXPECT_TRUE(LastLink()->m_bAwaitsAnswer);
}

// A personal message needs somebody to read it; league news do not, and a
// missing record leaves only its words out.
TEST_F(ContractNews, MissingRecords)
{
    CTeam* orphans = AddClub(QStringLiteral("Harstad"), QStringLiteral("Gulls"));
    // The offer itself still belongs to the Bears, who have a manager. Nothing is filed all the
    // same, so the addressee is looked up through the club passed in, not through the contract.
    PostContractDecisionNews(m_pPlayer, orphans, m_pLeague, &m_Offer);
    PostSignedWithNews(m_pPlayer, orphans, m_pBears);
    PostTerminationClauseNews(m_pPlayer, m_pBears, nullptr);
    PostOfferSheetCompensationNews(nullptr, m_pPlayer, m_pClub);
    // Without the lost offer there is no club to tell, although the preferred offer is complete.
    // The count below covers all five calls together.
    PostContractTalksNews(m_pPlayer, m_pBears, m_pLeague, &m_Offer, nullptr);
    EXPECT_EQ(Filed(), 0);

    // Player, club and league are passed separately here, so without a contract only the years are
    // blank.
    PostSigningNews(m_pPlayer, m_pBears, m_pLeague, nullptr);
    EXPECT_EQ(Last()->GetSubject(), QStringLiteral("C5: Ola Nordmann / Bergen / Bergen / NOHL /  "));
    PostOfferSheetNotMatchedNews(m_pPlayer, nullptr);
    // Here the clubs and the league are reached through the offer, so they go missing with it,
    // even though Tromsø still holds the rights. Each missing value prints as one space, which
    // with the template's spaces makes three between two slashes.
    EXPECT_EQ(Last()->GetSubject(), QStringLiteral("C54: Ola Nordmann /   /   /   /  "));
    EXPECT_EQ(Last()->m_iTeamIds[0], -1);
}
