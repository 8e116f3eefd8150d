// The news each human manager receives by his options, and the stop flags a
// personal message raises on his club.
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// One human manager at club 0 of league 0; club 1 plays in league 0 as well,
// club 2 in league 1, and club 3 (league 1) has club 0 in its affiliate slots.
// Player 0 plays for club 0, player 1 for club 1 with his rights at club 0,
// player 2 for club 2, player 3 has no club.
class MessageRouting : public ::testing::Test
{
protected:
    // The order of the calls fixes the ids that both the comment above and the test tables rely
    // on: leagues 0 and 1, clubs 0 to 3, players 0 to 3. A club or player added in between would
    // shift what the literal numbers in the cases mean.
    void SetUp() override
    {
        CLeague* l0 = m_World.AddLeague();
        CLeague* l1 = m_World.AddLeague();
        CTeam* t0 = m_World.AddTeam(l0);
        m_World.AddTeam(l0);
        m_World.AddTeam(l1);
        CTeam* t3 = m_World.AddTeam(l1);
        // A slot other than the first, so the level 4 affiliate case passes only when the later
        // slots are looked at too.
        t3->m_aiAffiliates[2] = t0->m_iId;
        for (int team : {0, 1, 2, -1})
            m_World.AddPlayer()->m_iTeamId = team;
        g_Players.at(1)->m_iFranchiseTeamId = 0;
        // Club and rights both lie with club 2, in the other league, so in the shortlist cases
        // nothing but the shortlist ties this player to the manager.
        g_Players.at(2)->m_iFranchiseTeamId = 2;
        m_pManager = m_World.AddPersonnel();
        m_pManager->m_bHumanManager = true;
        m_pManager->SetTeamId(0);
    }

    // The options of a new staff member.
    void ResetOptions()
    {
        // The same manager serves each case of the routing table, so whatever a case switched off
        // must be switched on again before the next one.
        CPersonnel& p = *m_pManager;
        p.m_bNewsGeneral = p.m_bNewsTrades = p.m_bNewsContracts = p.m_bNewsStories = true;
        p.m_bNewsGamePerformances = p.m_bNewsAccomplishments = p.m_bNewsMajorAwards = true;
        p.m_bNewsMinorAwards = p.m_bNewsInjuries = p.m_bNewsShortlisted = true;
        p.m_bMuteNews = false;
        // Player 2 is the only one the table puts on the shortlist; a case that shortlists another
        // needs him removed here as well. In most rounds he is not on the list when this runs.
        p.RemoveFromShortlist(2);
    }

    TestWorld m_World;
    // Filled in SetUp, which googletest runs on a new fixture for each test, so no option set in
    // one test reaches another.
    CPersonnel* m_pManager = nullptr;
};
} // namespace

TEST_F(MessageRouting, NewsReachesManagersByTheirOptions)
{
    struct Case
    {
        const char* name;
        int level;
        // Sets just the fields the case turns on; the rest keep what the CMessage constructor gave
        // them.
        std::function<void(CMessage&)> message;
        std::function<void(CPersonnel&)> options; // may be empty
        bool delivered;
    };
    // Captures k by value, because the returned function is called long after this lambda has
    // returned.
    const auto kind = [](int k) { return [k](CMessage& m) { m.m_iKind = k; }; };
    // Cases with the same message at two levels mark a threshold: club 0 arrives at level 1 but
    // not at 0, club 1 at level 3 but not at 1, and a message naming no club, player or league at
    // level 5 but not at 4. Muting stops even that last one at level 5.
    const Case cases[] = {
        {"personal message at level 0", 0,
         [](CMessage& m)
         {
             m.m_iKind = CMessage::KindPersonal;
             m.m_iRecipientId = 0;
         },
         [](CPersonnel& p) { p.m_bNewsGeneral = false; }, true},
        {"personal message to another",
         5,
         [](CMessage& m)
         {
             m.m_iKind = CMessage::KindPersonal;
             // Not the manager's id, and even level 5, the highest in the table, does not open
             // another's personal message to him.
             m.m_iRecipientId = 7;
         },
         {},
         false},
        {"league announcement at level 0",
         0,
         [](CMessage& m)
         {
             m.m_iKind = CMessage::KindNews;
             // No single recipient; league 0, the manager's own, is what brings the announcement
             // to him even at level 0.
             m.m_iRecipientId = -1;
             m.m_iLeagueIds[0] = 0;
         },
         {},
         true},
        {"league announcement, category off, level 1", 1,
         [](CMessage& m)
         {
             m.m_iKind = CMessage::KindNews;
             m.m_iRecipientId = -1;
             m.m_iLeagueIds[0] = 0;
             // The option switched off below belongs to this category. At level 1 the announcement
             // still arrives; the same message at level 3 does not, so the category options do not
             // hold back league announcements at the low level.
             m.m_iCategory = 8;
         },
         [](CPersonnel& p) { p.m_bNewsInjuries = false; }, true},
        {"league announcement, category off, level 3", 3,
         [](CMessage& m)
         {
             m.m_iKind = CMessage::KindNews;
             m.m_iRecipientId = -1;
             m.m_iLeagueIds[0] = 0;
             m.m_iCategory = 8;
         },
         [](CPersonnel& p) { p.m_bNewsInjuries = false; }, false},
        {"whole world at level 5", 5, kind(1), {}, true},
        {"news of nothing at level 4", 4, kind(1), {}, false},
        {"own club at level 1",
         1,
         [](CMessage& m)
         {
             m.m_iKind = 1;
             m.m_iTeamIds[0] = 0;
         },
         {},
         true},
        {"own club at level 0",
         0,
         [](CMessage& m)
         {
             m.m_iKind = 1;
             m.m_iTeamIds[0] = 0;
         },
         {},
         false},
        {"league rival at level 1",
         1,
         [](CMessage& m)
         {
             m.m_iKind = 1;
             m.m_iTeamIds[0] = 1;
         },
         {},
         false},
        {"own player at level 1",
         1,
         [](CMessage& m)
         {
             m.m_iKind = 1;
             // No club is named, so the message counts as his own only through the player's club,
             // 0. The last of the slots used here shows that the player need not stand in the
             // first.
             m.m_iPlayerIds[2] = 0;
         },
         {},
         true},
        {"league rival at level 3",
         3,
         [](CMessage& m)
         {
             m.m_iKind = 1;
             m.m_iTeamIds[1] = 1;
         },
         {},
         true},
        {"other league at level 3",
         3,
         [](CMessage& m)
         {
             m.m_iKind = 1;
             m.m_iTeamIds[0] = 2;
         },
         {},
         false},
        {"league rival at level 3, category off", 3,
         [](CMessage& m)
         {
             m.m_iKind = 1;
             m.m_iTeamIds[0] = 1;
             // A rival club passes at level 3 in the case further up, so here the contracts option
             // alone holds the message back.
             m.m_iCategory = CMessage::CategoryContracts;
         },
         [](CPersonnel& p) { p.m_bNewsContracts = false; }, false},
        {"clubless player by his club slot at level 3",
         3,
         [](CMessage& m)
         {
             m.m_iKind = 1;
             // Player 3 has no club of his own to go by. Club slot 1, matching his player slot,
             // names club 1 of the manager's league, and that is enough; club 2 in slot 0 is in
             // the other league and would not be.
             m.m_iPlayerIds[1] = 3;
             m.m_iTeamIds[1] = 1;
             m.m_iTeamIds[0] = 2;
         },
         {},
         true},
        {"player whose rights he holds at level 2",
         2,
         [](CMessage& m)
         {
             m.m_iKind = 1;
             // Player 1 plays for club 1, but club 0 holds his rights, which is enough at level 2.
             m.m_iPlayerIds[0] = 1;
         },
         {},
         true},
        {"other league's club at level 2",
         2,
         [](CMessage& m)
         {
             m.m_iKind = 1;
             m.m_iTeamIds[0] = 2;
         },
         {},
         false},
        {"club with him as affiliate at level 4",
         4,
         [](CMessage& m)
         {
             m.m_iKind = 1;
             // Club 3 plays in league 1, so only its affiliate slot holding club 0 connects it to
             // the manager.
             m.m_iTeamIds[0] = 3;
         },
         {},
         true},
        {"muted at level 5", 5, kind(1), [](CPersonnel& p) { p.m_bMuteNews = true; }, false},
        {"shortlisted player at level 1", 1,
         [](CMessage& m)
         {
             m.m_iKind = 1;
             m.m_iPlayerIds[0] = 2;
         },
         [](CPersonnel& p) { p.AddToShortlist(2); }, true},
        {"shortlisted player, option off", 1,
         [](CMessage& m)
         {
             m.m_iKind = 1;
             m.m_iPlayerIds[0] = 2;
         },
         [](CPersonnel& p)
         {
             p.AddToShortlist(2);
             // The message and shortlist are those of the case before, which is delivered, so this
             // option alone makes the difference.
             p.m_bNewsShortlisted = false;
         },
         false},
    };
    for (const Case& c : cases)
    {
        // A new store for each case starts without links, so the count below belongs to this case
        // alone.
        DATABASE store(QStringLiteral("routing"));
        ResetOptions();
        m_pManager->m_iNewsLevel = c.level;
        // Calling an empty std::function throws, so the cases that give {} are passed over.
        if (c.options)
            c.options(*m_pManager);
        auto* message = new CMessage();
        c.message(*message);
        store.AddMessage(message, false);
        // With one human manager a message makes one link or none. EXPECT lets the loop go on
        // after a failure, and the name tells which case it was.
        EXPECT_EQ(store.Links().size(), c.delivered ? 1 : 0) << c.name;
    }
}

TEST_F(MessageRouting, ShortlistedPlayersBringOneLinkOnly)
{
    // Both players match the shortlist and neither plays for club 0 or a league rival. One link
    // for each match would give 2 here; the manager must get the message once.
    DATABASE store(QStringLiteral("routing"));
    m_pManager->m_iNewsLevel = 1;
    m_pManager->AddToShortlist(2);
    m_pManager->AddToShortlist(3);
    auto* message = new CMessage();
    message->m_iKind = 1;
    message->m_iPlayerIds[0] = 2;
    message->m_iPlayerIds[1] = 3;
    store.AddMessage(message, false);
    EXPECT_EQ(store.Links().size(), 1);
}

TEST_F(MessageRouting, PersonalMessagesRaiseTheClubsStopFlags)
{
    CTeam* own = g_Teams.at(0);
    CTeam* human = g_Teams.at(1);
    // Offer 0 comes from this club and so counts as a human's; club 2, behind offer 1, is left
    // unmarked and counts as the computer's.
    human->m_bHumanManaged = true;
    CTradeOffer* fromHuman = m_World.AddTradeOffer(1);
    fromHuman->m_iProposerId = 1;
    CTradeOffer* fromComputer = m_World.AddTradeOffer(1);
    fromComputer->m_iProposerId = 2;
    GameDate date(QDate(2014, 1, 5));
    struct Case
    {
        const char* name;
        // Index of the trade offer in the order they were added above, or -1 for a message without
        // one.
        int offer;
        std::function<void(CPersonnel&, CMessage&, CWorld&)> setup;
        // The flag expected in m_bNewsArrived.
        bool message;
        // The flag expected in m_bInboxMessageArrived, which only an offer from a human club
        // raises.
        bool trade;
    };
    // Does nothing, so setup can be called for each case without a test for an empty function.
    const auto none = [](CPersonnel&, CMessage&, CWorld&) {};
    // A case raises one flag at most. With the trade break off, an offer from a human club raises
    // neither: it does not fall back on the message flag, although that break is still on.
    const Case cases[] = {
        {"plain message", -1, none, true, false},
        {"offer from a human club", 0, none, false, true},
        {"offer from a computer club", 1, none, true, false},
        {"message break off", -1, [](CPersonnel& p, CMessage&, CWorld&) { p.m_bBreakMessage = false; }, false,
         false},
        {"trade break off", 0, [](CPersonnel& p, CMessage&, CWorld&) { p.m_bBreakTradeProposal = false; },
         false, false},
        {"muted manager", -1, [](CPersonnel& p, CMessage&, CWorld&) { p.m_bMuteNews = true; }, false, false},
        {"message that may not interrupt", -1,
         [](CPersonnel&, CMessage& m, CWorld&) { m.m_bMayInterrupt = false; }, false, false},
        {"new game", -1, [](CPersonnel&, CMessage&, CWorld& w) { w.m_bNewGame = true; }, false, false},
    };
    for (const Case& c : cases)
    {
        DATABASE store(QStringLiteral("flags"));
        // The club outlives the store of each round, so a flag left up by one case would pass for
        // the result of the next.
        own->m_bNewsArrived = false;
        own->m_bInboxMessageArrived = false;
        date.World().m_bNewGame = false;
        m_pManager->m_bBreakMessage = true;
        m_pManager->m_bBreakTradeProposal = true;
        m_pManager->m_bMuteNews = false;
        auto* message = new CMessage();
        message->m_iRecipientId = 0;
        message->m_iAnswerCode = c.offer;
        // Runs after the resets, so its change stands, and before AddMessage, which is where the
        // flags are raised.
        c.setup(*m_pManager, *message, date.World());
        store.AddMessage(message, false);
        // The link is made in each case, even for a muted manager or a new game: the options
        // tested here govern the interruption, not the delivery.
        EXPECT_EQ(store.Links().size(), 1) << c.name;
        EXPECT_EQ(own->m_bNewsArrived, c.message) << c.name;
        EXPECT_EQ(own->m_bInboxMessageArrived, c.trade) << c.name;
    }
}
