/*
 * Checks the messages around trades and transfers between two clubs: the proposal, the answer to
 * it and the public news of the deal. The tests fill one shared offer, hand it to a posting
 * function and compare the newest message in the store with the expected words and header fields.
 * Proposals and reactions have fixed wording and need no texts, while the public news draws on
 * categories that the test loads first. Offers hold ids and pick rows, not records, so some cases
 * use an id that nothing carries to see how the gap is written.
 */
#include "NewsTestSupport.h"

#include "core/database/RecordLists.h"
#include "core/news/CMessageLink.h"
#include "core/news/TradeNews.h"
#include "core/people/CPlayer.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "support/LogCapture.h"

#include <functional>

namespace
{
// The human Tromsø Ravens (manager Kari Lund) and the computer's Bergen Bears
// (manager Per Dahl) of the Nordic Hockey League, its "Entry Draft" and
// "Supplemental Draft", and a few players of both.
class TradeNews : public NewsTest
{
public:
    TradeNews()
    {
        // The league has to stand before its draft ids are filled in, and the clubs have to come
        // before the picks, whose rows store club ids, and before the players who belong to them.
        BuildLeague();
        StaffClub(AddClub(QStringLiteral("Tromsø"), QStringLiteral("Ravens")));
        m_pClub->m_iGeneralManagerId = m_pManager->m_iId;
        m_pBears = AddClub(QStringLiteral("Bergen"), QStringLiteral("Bears"));
        m_pBearsManager = AddManager(m_pBears, QStringLiteral("Per"), QStringLiteral("Dahl"), false);
        m_pLeague->m_iDraftOneId = AddDraft(QStringLiteral("Entry Draft"));
        m_pLeague->m_iDraftTwoId = AddDraft(QStringLiteral("Supplemental Draft"));
        // Rows (year, round, owner): Tromsø's 2015 picks of both rounds, Bergen's 2015 first round.
        m_pClub->m_viFirstPicks = {2015, 1, static_cast<int16_t>(m_pClub->m_iId),
                                   2015, 2, static_cast<int16_t>(m_pClub->m_iId)};
        // An offer names a pick by a row index and the club whose list holds the row: index 1 with
        // the Tromsø id is the second row above, round 2 of 2015. The supplemental draft has a
        // list of its own. The casts are there because a braced list of 16-bit numbers takes no
        // wider id.
        m_pBears->m_viSecondPicks = {2015, 1, static_cast<int16_t>(m_pBears->m_iId)};

        m_pOla =
            AddNamedPlayer(QStringLiteral("Ola"), QStringLiteral("Nordmann"), CPlayer::PosLeftWing, m_pClub);
        m_pJon = AddNamedPlayer(QStringLiteral("Jon"), QStringLiteral("Berg"), CPlayer::PosGoalie, m_pClub);
        m_pLars = AddNamedPlayer(QStringLiteral("Lars"), QStringLiteral("Vik"), CPlayer::PosCentre, nullptr);
        // Makes him 18 on the game date of 1 September 2014, as his birthday in January has
        // passed.
        m_pLars->m_dBirthDate = QDate(1996, 1, 2);
        m_pErik =
            AddNamedPlayer(QStringLiteral("Erik"), QStringLiteral("Moe"), CPlayer::PosRightDefence, m_pBears);

        // One offer serves a whole test, so a loop over cases has to clear it or overwrite the
        // fields it varies.
        m_pOffer = m_World.AddTradeOffer(5);
        m_pOffer->m_iProposerId = m_pClub->m_iId;
        m_pOffer->m_iPartnerId = m_pBears->m_iId;
    }

    int AddDraft(const QString& name)
    {
        auto* draft = new CDraft();
        draft->m_strName = name;
        draft->m_iId = g_Drafts.append(draft);
        return draft->m_iId;
    }

    const CMessageLink* LastLink()
    {
        const auto& links = m_Store.Links();
        return links.size() == 0 ? nullptr : links.at(links.size() - 1);
    }

    // These are public because the case lambdas reach them through a TradeNews reference; the test
    // classes derive from TradeNews and could not reach protected members that way.
    CTeam* m_pBears = nullptr;
    CPersonnel* m_pBearsManager = nullptr;
    CPlayer* m_pOla = nullptr;  // 24, left wing of Tromsø
    CPlayer* m_pJon = nullptr;  // 24, goalie of Tromsø
    CPlayer* m_pLars = nullptr; // 18, centre without a club
    CPlayer* m_pErik = nullptr; // 24, right defence of Bergen
    CTradeOffer* m_pOffer = nullptr;
};

// The lines of what the players give, as the proposal messages write them.
const char* const kOla = "24-year-old Left Wing [Ola Nordmann]";
const char* const kJon = "24-year-old Goalie [Jon Berg]";
const char* const kLars = "18-year-old Centre [Lars Vik]";
// He plays right defence, but the proposals write plain Defenceman; the trade summary tells the
// side with RD.
const char* const kErik = "24-year-old Defenceman [Erik Moe]";
} // namespace

// What each side gives, as the proposal from a computer club and as the
// reaction to a human club's offer list it.
TEST_F(TradeNews, ProposalAndReactionListTheSides)
{
    struct Case
    {
        const char* name;
        // Runs after the offer has been reset, so a case sets just what it is about. The fixture
        // comes as a parameter because the lambdas capture nothing.
        std::function<void(CTradeOffer&, TradeNews&)> fill;
        QString sends;     // the proposer's side
        QString gets;      // the partner's side
        QString sendsCash; // the proposer's side in a reaction, where cash is listed
    };
    const QString sep = QStringLiteral(", <br>");
    const Case cases[] = {
        {"one player for nothing",
         [](CTradeOffer& o, TradeNews& t) { o.m_vecProposerPlayers = {t.m_pOla->m_iId}; }, kOla, "nothing",
         kOla},
        {"two players and a right",
         [](CTradeOffer& o, TradeNews& t)
         {
             o.m_vecProposerPlayers = {t.m_pOla->m_iId, t.m_pJon->m_iId};
             o.m_vecProposerRights = {t.m_pLars->m_iId};
             o.m_vecPartnerPlayers = {t.m_pErik->m_iId};
         },
         QString(kOla) + sep + kJon + sep + "the rights of <br>" + kLars, kErik,
         QString(kOla) + sep + kJon + sep + "the rights of <br>" + kLars},
        {"rights given by the asked club end with a paragraph",
         [](CTradeOffer& o, TradeNews& t)
         {
             o.m_vecProposerPlayers = {t.m_pOla->m_iId};
             // Two rights share one heading. On the partner's side each right is followed by two
             // breaks, and the separator still comes after them, whereas the proposer's rights in
             // the case above end without breaks.
             o.m_vecPartnerRights = {t.m_pLars->m_iId, t.m_pJon->m_iId};
         },
         kOla, QStringLiteral("the rights of <br>") + kLars + "<br><br>" + sep + kJon + "<br><br>", kOla},
        {"picks of both drafts",
         [](CTradeOffer& o, TradeNews& t)
         {
             // Row 1 of the Tromsø picks is 2015, round 2. The count is 1 because it counts picks,
             // while the vector has two numbers for each. Supplemental picks go through fields of
             // their own and come out in another word order.
             o.m_vecProposerPicks = {1, t.m_pClub->m_iId};
             o.m_usProposerPickCount = 1;
             o.m_vecPartnerPicksTwo = {0, t.m_pBears->m_iId};
             o.m_usPartnerPickTwoCount = 1;
         },
         "the 2nd Round Draft Pick (Tromsø), 2015 Entry Draft pick",
         "the Supplemental Draft  -  2015  -  Bergen  -  Round: 1 pick",
         "the 2nd Round Draft Pick (Tromsø), 2015 Entry Draft pick"},
        {"a missing player and a missing pick keep their separators",
         [](CTradeOffer& o, TradeNews& t)
         {
             // Nobody has the id 999 and no club has 77. Such entries add no words but still count
             // as items, so the separators stay on both sides of the one known player. The
             // partner's list comes out empty instead of as "nothing", because it does hold an
             // entry.
             o.m_vecProposerPlayers = {999, t.m_pOla->m_iId};
             o.m_vecProposerPicks = {1, 77};
             o.m_usProposerPickCount = 1;
             o.m_vecPartnerPlayers = {999};
         },
         sep + kOla + sep, "", sep + kOla + sep},
        {"cash, listed in reactions only",
         [](CTradeOffer& o, TradeNews& t)
         {
             o.m_vecProposerPlayers = {t.m_pOla->m_iId};
             // The proposal is silent about the 250000, while the reaction appends it as $250,000.
             // A sum of 0 adds no line, so the partner's side remains "nothing".
             o.m_iProposerMoney = 250000;
             o.m_iPartnerMoney = 0;
         },
         kOla, "nothing", QString(kOla) + sep + "$250,000 cash<br>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int id = m_pOffer->m_iId;
        // Reset has to empty the offer but keep its id, since the messages refer to the offer by
        // that id. The clubs are set again before the case adds its part.
        m_pOffer->Reset();
        m_pOffer->m_iProposerId = m_pClub->m_iId;
        m_pOffer->m_iPartnerId = m_pBears->m_iId;
        c.fill(*m_pOffer, *this);
        EXPECT_EQ(m_pOffer->m_iId, id);

        PostTradeOfferNews(m_pClub, m_pBears, m_pOffer);
        EXPECT_EQ(Readable(Last()->GetBody()),
                  "Kari Lund proposes the following trade:<br><br>The [Tromsø Ravens] would send:<br><br>" +
                      c.sends + "<br><br> to the [Bergen Bears], getting: <br><br>" + c.gets +
                      " in return.<br><br>You have 14 days to complete or reject the trade. Use the controls "
                      "below.");
        // The answering club comes first and the club that is told second, the reverse of the
        // proposal. Level 3 has its quote checked here and is not in the table of
        // ReactionByAnswerLevel.
        PostTradeReactionNews(m_pBears, m_pClub, m_pOffer, 3);
        EXPECT_EQ(
            Readable(Last()->GetBody()),
            "You have just been informed by Per Dahl that he cannot accept your trade proposal. He said: "
            "\"That's not a fair offer, don't bother me with talks like that.\"<br><br>The [Tromsø Ravens] "
            "would send:<br><br>" +
                c.sendsCash + "<br><br> to the [Bergen Bears], getting: <br><br>" + c.gets + " in return.");
    }
}

// The answer's words by the answering club's level: the subject's verdict, the
// quote and, for a yes, what the manager has to do next.
TEST_F(TradeNews, ReactionByAnswerLevel)
{
    struct Case
    {
        // From 6 up the answer is yes. The quote changes with the level, though levels 0 and 1
        // share one.
        unsigned level;
        // With -1 the level picks the quote. The other values replace it: level 0 alone gives "You
        // are kidding, right?", but with reason 1 the reply speaks of the payroll.
        int reason;
        // Off in the row for level 6 alone, whose closing speaks of a new contract and signing the
        // player instead of completing the trade.
        bool trade;
        const char* quote;
        const char* closing; // after two line feeds; empty for a refusal
    };
    const Case cases[] = {
        {10, -1, true, "That is a great offer. I'm accepting immediately!",
         "You have 14 days to complete or reject the trade. Use the controls below."},
        {8, -1, true, "That is a good offer. Let's do this trade right now, ok?",
         "You have 14 days to complete or reject the trade. Use the controls below."},
        {7, -1, true, "OK, that doesn't sound too bad. I agree to execute this trade now.",
         "You have 14 days to complete or reject the trade. Use the controls below."},
        {6, -1, false, "This is barely fair, so let's trade now before I reconsider.",
         "You have 14 days to negotiate a new contract and sign the player after finalizing this offer. Use "
         "the "
         "controls below."},
        {5, -1, true, "I cannot agree to this trade, but it's close to being alright.", ""},
        {4, -1, true, "That's not a fair deal, you have to offer us some more.", ""},
        {2, -1, true, "That's a bad deal for us, I don't bother discussing this.!", ""},
        {1, -1, true, "You are kidding, right? I'd never accept this deal!", ""},
        {0, -1, true, "You are kidding, right? I'd never accept this deal!", ""},
        {0, 1, true, "We can't add so much money to our payroll.", ""},
        {0, 4, true, "We can't remove so much money from our payroll.", ""},
        {0, 0, true, "The offer is not interesting and it is no basis for negotiations!", ""},
    };
    m_pOffer->m_vecProposerPlayers = {m_pOla->m_iId};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", reason " << c.reason);
        m_pOffer->m_iReason = c.reason;
        m_pOffer->m_bTrade = c.trade;
        const int links = m_Store.Links().size();
        PostTradeReactionNews(m_pBears, m_pClub, m_pOffer, c.level);
        CMessage* m = Last();
        const bool yes = c.level >= 6;
        EXPECT_EQ(m->GetSubject(), QStringLiteral("Reaction to Trade Proposal from Bergen Bears: ") +
                                       (yes ? "ACCEPTED!" : "NO WAY!"));
        const QString body = m->GetBody();
        EXPECT_TRUE(
            body.contains(QStringLiteral(" He said: \"%1\"<br><br>").arg(QString::fromUtf8(c.quote))));
        EXPECT_TRUE(body.contains(yes ? QStringLiteral("that he accepts your trade proposal.")
                                      : QStringLiteral("that he cannot accept your trade proposal.")));
        // A yes puts two line feeds, not breaks, before the closing, while a refusal stops right
        // after the two lists.
        if (yes)
            EXPECT_TRUE(body.endsWith(QStringLiteral(" in return.\n\n") + QString::fromUtf8(c.closing)));
        else
            EXPECT_TRUE(body.endsWith(QStringLiteral(" in return.")));
        // To the human club's manager, about the answering club, carrying the offer.
        EXPECT_EQ(m->m_iKind, CMessage::KindPersonal);
        EXPECT_EQ(m->m_iCategory, 0);
        EXPECT_EQ(m->m_byLevel, 0);
        EXPECT_EQ(m->m_iRecipientId, m_pManager->m_iId);
        EXPECT_EQ(m->m_iRefKind, CMessage::RefTeam);
        EXPECT_EQ(m->m_iRefId, m_pBears->m_iId);
        EXPECT_EQ(m->m_iAnswerCode, m_pOffer->m_iId);
        // Stops the test before LastLink could return null. Refusals get a link that awaits an
        // answer too.
        ASSERT_EQ(m_Store.Links().size(), links + 1);
        EXPECT_TRUE(LastLink()->m_bAwaitsAnswer);
    }
}

// A club without a manager is named by its link; a transfer proposal names the
// player it is about, and says so in the log when he cannot be found.
TEST_F(TradeNews, TransferProposalAndManagerlessClubs)
{
    m_pOffer->m_iProposerId = m_pBears->m_iId;
    m_pOffer->m_iPartnerId = m_pClub->m_iId;
    m_pOffer->m_bTrade = false;
    m_pOffer->m_iProposerMoney = 1200000;
    m_pOffer->m_iKeyPlayerId = m_pOla->m_iId;
    PostTransferOfferNews(m_pBears, m_pClub, m_pOffer);
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(), QStringLiteral("Transfer Proposal from Bergen Bears"));
    EXPECT_EQ(Readable(m->GetBody()),
              QStringLiteral(
                  "Per Dahl proposes the following transfer:<br><br>The [Bergen Bears] would offer:<br><br>"
                  "$1,200,000<br><br>to the Tromsø Ravens, getting:<br><br>") +
                  kOla + " in return.");
    EXPECT_EQ(m->m_iRecipientId, m_pManager->m_iId);
    EXPECT_EQ(m->m_iRefId, m_pBears->m_iId);
    EXPECT_EQ(m->m_iAnswerCode, m_pOffer->m_iId);

    // The tie between club and manager is held on both sides, so both ends are cut.
    m_pBears->m_iGeneralManagerId = -1;
    m_pBearsManager->SetTeamId(-1);
    m_pOffer->m_iKeyPlayerId = 999;
    LogCapture log;
    PostTransferOfferNews(m_pBears, m_pClub, m_pOffer);
    EXPECT_EQ(Readable(Last()->GetBody()),
              QStringLiteral(
                  "The general manager of [Bergen] proposes the following transfer:<br><br>The [Bergen "
                  "Bears] would offer:<br><br>$1,200,000<br><br>to the Tromsø Ravens, getting:<br><br> in "
                  "return."));
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("Trade Proposal - KeyPlayer -> NULL ")));

    PostTradeReactionNews(m_pBears, m_pClub, m_pOffer, 6);
    EXPECT_TRUE(
        Readable(Last()->GetBody())
            .startsWith(QStringLiteral("You have just been informed by the general manager of the [Bergen] "
                                       "that he accepts")));

    // Nobody manages the asked club: nobody to tell.
    const int filed = Filed();
    // Swapping the clubs makes the Bears the ones asked; the test needs them still without a
    // manager from above.
    PostTradeOfferNews(m_pClub, m_pBears, m_pOffer);
    EXPECT_EQ(Filed(), filed);
}

// The transactions news of a trade: each side's list, an item a line, and the
// categories by how good the two key players are.
TEST_F(TradeNews, TradeSummary)
{
    struct Case
    {
        const char* name;
        std::function<void(CTradeOffer&, TradeNews&)> fill;
        const char* subject;
        int body;
        QString sends;
        QString gets;
        // Listed in slot order. Numbers 0 to 3 pick from byIndex; 999 is expected in the slot as
        // it is.
        std::vector<int> players; // who the message names: 0 Ola, 1 Jon, 2 Lars, 3 Erik, 999 nobody
    };
    // Erik and Jon are stars of the league (overall above its good level); Ola is not.
    m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaGoalie, CLeague::LevelGood)] = 600;
    m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaDefence, CLeague::LevelGood)] = 600;
    m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaOffence, CLeague::LevelGood)] = 600;
    m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaPhysical, CLeague::LevelGood)] = 600;
    m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaMental, CLeague::LevelGood)] = 600;
    // The bar is 600 in all five areas and has to be passed, not met: Erik's 601 makes him a star,
    // Ola's 600 does not.
    m_pErik->m_iOverall = 601;
    m_pJon->m_iOverall = 700;
    m_pOla->m_iOverall = 600;
    const QString ola = QStringLiteral("[Ola Nordmann], LW, 24");
    const QString jon = QStringLiteral("[Jon Berg], G, 24");
    const QString erik = QStringLiteral("[Erik Moe], RD, 24");
    const Case cases[] = {
        {"two stars",
         [](CTradeOffer& o, TradeNews& t)
         {
             // Jon stands first and so is the key player of his side; he and Erik are both above
             // the bar, which gives categories 24 and 23.
             o.m_vecProposerPlayers = {t.m_pJon->m_iId, t.m_pOla->m_iId};
             o.m_vecPartnerPlayers = {t.m_pErik->m_iId};
         },
         "C24: Tromsø / Bergen / NOHL / Jon Berg / Erik Moe",
         23,
         jon + "<br>" + ola,
         erik,
         {1, 0, 3}},
        {"one star",
         [](CTradeOffer& o, TradeNews& t)
         {
             // The same players in another order. Now Ola is first and is the key player, although
             // Jon's 700 is the higher value, so one star is left and the categories are 25 and
             // 26.
             o.m_vecProposerPlayers = {t.m_pOla->m_iId, t.m_pJon->m_iId};
             o.m_vecPartnerPlayers = {t.m_pErik->m_iId};
         },
         "C25: Tromsø / Bergen / NOHL / Ola Nordmann / Erik Moe",
         26,
         ola + "<br>" + jon,
         erik,
         {0, 1, 3}},
        {"players on one side only",
         [](CTradeOffer& o, TradeNews& t)
         {
             // Without a player on the partner's side the subject is a fixed sentence and not a
             // category. The pick is row 0 of the Tromsø list, although Bergen gives it, since the
             // second number names the list. Lars comes as a right and is not among the message's
             // players.
             o.m_vecProposerPlayers = {t.m_pOla->m_iId};
             o.m_vecProposerRights = {t.m_pLars->m_iId};
             o.m_iProposerMoney = 0;
             o.m_vecPartnerPicks = {0, t.m_pClub->m_iId};
             o.m_usPartnerPickCount = 1;
             o.m_iPartnerMoney = 300000;
         },
         "Trade between Tromsø and Bergen",
         26,
         ola + "<br>Rights to [Lars Vik], C, 18",
         "1st Round Draft Pick (Tromsø), 2015 Entry Draft<br>$300,000",
         {0}},
        {"a side of a missing player is empty, not nothing",
         [](CTradeOffer& o, TradeNews& t)
         {
             // The id goes into the message's player slot although nobody has it, and the side
             // counts as filled, so it is blank where the partner's empty side reads "nothing".
             o.m_vecProposerPlayers = {999};
             (void)t;
         },
         // The text engine shows an empty text as a blank.
         "Trade between Tromsø and Bergen",
         26,
         " ",
         "nothing",
         {999}},
    };
    // The subjects name the clubs and the key players; the bodies the two lists.
    const QString subject =
        QStringLiteral("[%teamname#1] / [%teamname#2] / [%leagueabbr] / [%personname f l#1] / "
                       "[%personname f l#2]");
    const QString lists = QStringLiteral("[%string#1] | [%string#2]");
    QString xml;
    // Passing two strings to arg fills both markers in one pass, so the inserted text is not
    // searched for markers again. Categories 23 and 26 are bodies, 24 and 25 subjects.
    for (int id : {23, 24, 25, 26})
        xml += QStringLiteral("<CAT id=\"%1\"><OBJ id=\"1\"><TXT>C%1: %2</TXT></OBJ></CAT>")
                   .arg(QString::number(id), id == 23 || id == 26 ? lists : subject);
    LoadTexts(xml);
    const CPlayer* byIndex[] = {m_pOla, m_pJon, m_pLars, m_pErik};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pOffer->Reset();
        m_pOffer->m_iProposerId = m_pClub->m_iId;
        m_pOffer->m_iPartnerId = m_pBears->m_iId;
        c.fill(*m_pOffer, *this);
        PostTradeSummaryNews(m_pOffer);
        CMessage* m = Last();
        EXPECT_EQ(m->GetSubject(), QString::fromUtf8(c.subject));
        EXPECT_EQ(Readable(m->GetBody()), QStringLiteral("C%1: ").arg(c.body) + c.sends + " | " + c.gets);
        ExpectHeader(
            m, {CMessage::KindNews, CMessage::CategoryTransactions, 3, CMessage::RefLeague, m_pClub->m_iId});
        // Goes through all slots, so those after the last listed player have to hold -1. With {0,
        // 1, 3} the slots read Ola, Jon, Erik, then -1.
        for (int i = 0; i < CMessage::kPlayerSlots; ++i)
        {
            const int which = i < int(c.players.size()) ? c.players.at(i) : -1;
            EXPECT_EQ(m->m_iPlayerIds[i], which >= 0 && which < 4 ? byIndex[which]->m_iId : which);
        }
        EXPECT_EQ(m->m_iTeamIds[0], m_pClub->m_iId);
        EXPECT_EQ(m->m_iTeamIds[1], m_pBears->m_iId);
        // Both clubs play in one league: it stands twice.
        EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
        EXPECT_EQ(m->m_iLeagueIds[1], m_pLeague->m_iId);
    }
}

TEST_F(TradeNews, TransferNews)
{
    LoadEcho({239, 240}, QStringLiteral("[%teamname#1] buy [%personname f l] ([%playerposition]) from "
                                        "[%teamname#2] in the [%leagueabbr] for [%string]"));
    m_pOffer->m_bTrade = false;
    // The proposer is the buyer and the partner the seller, so Bergen comes first in the text and
    // in the team slots.
    m_pOffer->m_iProposerId = m_pBears->m_iId;
    m_pOffer->m_iPartnerId = m_pClub->m_iId;
    m_pOffer->m_iKeyPlayerId = m_pOla->m_iId;
    m_pOffer->m_iProposerMoney = 2500000;
    PostTransferNews(m_pOffer);
    CMessage* m = Last();
    EXPECT_EQ(m->GetSubject(),
              QStringLiteral("C239: Bergen buy Ola Nordmann (left wing) from Tromsø in the NOHL for "
                             "$2,500,000"));
    EXPECT_EQ(m->GetBody(),
              QStringLiteral("C240: Bergen buy Ola Nordmann (left wing) from Tromsø in the NOHL for "
                             "$2,500,000"));
    EXPECT_EQ(m->m_iPlayerIds[0], m_pOla->m_iId);
    EXPECT_EQ(m->m_iPlayerIds[1], -1);
    EXPECT_EQ(m->m_iTeamIds[0], m_pBears->m_iId);
    EXPECT_EQ(m->m_iTeamIds[1], m_pClub->m_iId);
    EXPECT_EQ(m->m_iRefId, m_pBears->m_iId);

    // A player who cannot be found leaves the message without a player.
    m_pOffer->m_iKeyPlayerId = 999;
    PostTransferNews(m_pOffer);
    EXPECT_EQ(Last()->m_iPlayerIds[0], -1);
    // Name and position come out as one blank each, so the name's blank between two spaces gives
    // three in a row. Unlike in the trade summary, the player slot holds -1 and not 999.
    EXPECT_EQ(Last()->GetSubject(),
              QStringLiteral("C239: Bergen buy   ( ) from Tromsø in the NOHL for $2,500,000"));

    // Without both clubs and the buyer's league there is no news.
    const int filed = Filed();
    // No club has the id 77. The partner is put right again before the buyer loses its league, so
    // that the second pair of calls files nothing because of the league alone.
    m_pOffer->m_iPartnerId = 77;
    PostTransferNews(m_pOffer);
    PostTradeSummaryNews(m_pOffer);
    m_pOffer->m_iPartnerId = m_pClub->m_iId;
    m_pBears->m_iLeagueId = -1;
    PostTransferNews(m_pOffer);
    PostTradeSummaryNews(m_pOffer);
    EXPECT_EQ(Filed(), filed);
}
