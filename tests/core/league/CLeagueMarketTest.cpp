/*
 * Checks a league's market records: the transaction log with its copies for human managers, the
 * waiver list, the trading block, and the part of all three that goes into a club's team file. The
 * fixture has one human-managed club and two computer clubs, and fixes today's date through the
 * global simulation, because entries are dated and read back by it. Tests change the lists
 * directly or through the league's calls, and the team-file tests write one club's share as bytes
 * and read it into another league object.
 */
#include "core/database/ActingManager.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "support/EntryStreams.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
// League L with the human manager's club H and the computer clubs C and D.
class CLeagueMarket : public ::testing::Test
{
protected:
    // The simulation must be in place before anything is dated. Club and manager are linked both
    // ways, the manager by his team id and the club by its general manager id.
    void SetUp() override
    {
        g_pSim = &m_Sim;
        m_Sim.World().SetCurrentDate(QDate(2013, 12, 3));
        m_pLeague = m_World.AddLeague();
        m_pHuman = m_World.AddTeam();
        m_pHuman->m_bHumanManaged = true;
        m_pC = m_World.AddTeam();
        m_pD = m_World.AddTeam();
        m_pManager = m_World.AddPersonnel();
        m_pManager->m_iTeamId = m_pHuman->m_iId;
        m_pHuman->m_iGeneralManagerId = m_pManager->m_iId;
        SetActingManager(static_cast<uint16_t>(m_pManager->m_iId));
    }
    // g_pSim points at a member of the fixture, so it is cleared before that member is destroyed.
    void TearDown() override
    {
        g_pSim = nullptr;
        SetActingManager(0);
    }

    CPlayer* Player(const CTeam* owner)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_iTeamId = p->m_iFranchiseTeamId = owner ? owner->m_iId : -1;
        return p;
    }
    // Builds an entry with a chosen date, which AddTransaction would set to today. Such entries go
    // straight into m_vTransactions and leave no copy with a manager.
    CTransaction Dated(const QDate& date, int from, int to)
    {
        CTransaction t;
        t.m_dDate = date;
        t.m_iPlayerId = 0;
        t.m_iTeamFrom = from;
        t.m_iTeamTo = to;
        t.m_sText = QStringLiteral("Signing");
        return t;
    }

    TestWorld m_World;
    CSim m_Sim;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pHuman = nullptr;
    CTeam* m_pC = nullptr;
    CTeam* m_pD = nullptr;
    CPersonnel* m_pManager = nullptr;
};

TEST_F(CLeagueMarket, TransactionsReachTheClubManagersLogByTheClubsInvolved)
{
    // In these cases the giving club's manager gets a copy whatever the kind, marked false; the
    // receiving club's manager gets one, marked true, only for kinds that show that side (11 and 4
    // here, not 0). A move within the human club therefore gives two copies, the giving side
    // first.
    struct Case
    {
        const char* name;
        int from; // 0 human club, 1 and 2 computer clubs
        uint8_t kind;
        int to;
        bool managerPresent; // the human club has its manager
        QList<bool> copies;  // manager side of each copy
    } cases[] = {
        {"transfer between computer clubs", 1, 11, 2, true, {}},
        {"the human club lets a player go", 0, 0, 1, true, {false}},
        {"the human club signs, receiving side not shown", 1, 0, 0, true, {}},
        {"the human club signs, receiving side shown", 1, 11, 0, true, {true}},
        {"a move inside the human club", 0, 4, 0, true, {false, true}},
        {"the human club has no manager", 0, 11, 0, false, {}},
    };
    const CTeam* clubs[] = {m_pHuman, m_pC, m_pD};
    for (const Case& c : cases)
    {
        m_pLeague->ClearTransactions();
        // The manager's log holds pointers, so the entries are deleted before the list is cleared;
        // clearing alone would leak them and lose track of them.
        qDeleteAll(m_pManager->m_lTransactions);
        m_pManager->m_lTransactions.clear();
        m_pHuman->m_iGeneralManagerId = c.managerPresent ? m_pManager->m_iId : -1;
        m_pLeague->AddTransaction(17, clubs[c.from]->m_iId, c.kind, clubs[c.to]->m_iId,
                                  QStringLiteral("Signing"));

        ASSERT_EQ(m_pLeague->m_vTransactions.size(), 1) << c.name;
        const CTransaction& logged = m_pLeague->m_vTransactions.first();
        EXPECT_EQ(logged.m_dDate, QDate(2013, 12, 3)) << c.name;
        EXPECT_EQ(logged.m_iTeamFrom, clubs[c.from]->m_iId) << c.name;
        EXPECT_EQ(logged.m_iTeamTo, clubs[c.to]->m_iId) << c.name;
        EXPECT_EQ(logged.m_iKind, c.kind) << c.name;
        // The league's own entry is never marked as a manager's side and is written even if no
        // copy is made, as in the case without a manager.
        EXPECT_FALSE(logged.m_bManagerSide) << c.name;
        ASSERT_EQ(m_pManager->m_lTransactions.size(), c.copies.size()) << c.name;
        for (int i = 0; i < c.copies.size(); ++i)
        {
            const CTransaction* copy = m_pManager->m_lTransactions.at(i);
            EXPECT_EQ(copy->m_bManagerSide, c.copies.at(i)) << c.name;
            EXPECT_EQ(copy->m_iPlayerId, 17) << c.name;
            EXPECT_EQ(copy->m_iTeamFrom, clubs[c.from]->m_iId) << c.name;
            EXPECT_EQ(copy->m_sText, QStringLiteral("Signing")) << c.name;
        }
    }
}

// The log is the season's: a new season starts it empty, without the room
// its busiest season took, so a long career does not keep that room for good.
TEST_F(CLeagueMarket, ANewSeasonsLogKeepsNoRoomOfTheLastOne)
{
    for (int i = 0; i < 3000; ++i)
        m_pLeague->AddTransaction(17, m_pC->m_iId, 11, m_pD->m_iId, QStringLiteral("Transfer"));
    ASSERT_EQ(m_pLeague->m_vTransactions.size(), 3000);
    m_pLeague->ClearTransactions();
    EXPECT_TRUE(m_pLeague->m_vTransactions.isEmpty());
    // Qt's clear() can keep the reserved memory of a list, so isEmpty() alone would not show that
    // the room for 3000 entries was given back.
    EXPECT_EQ(m_pLeague->m_vTransactions.capacity(), 0);
    m_pLeague->AddTransaction(18, m_pC->m_iId, 11, m_pD->m_iId, QStringLiteral("Transfer"));
    ASSERT_EQ(m_pLeague->m_vTransactions.size(), 1);
    EXPECT_EQ(m_pLeague->m_vTransactions.first().m_iPlayerId, 18);
}

// With two human managers, each one's log gets the copy of his own club's
// side, whoever sits at the keys when the move is made.
TEST_F(CLeagueMarket, EachHumanClubsCopyGoesToItsOwnManager)
{
    m_pC->m_bHumanManaged = true;
    CPersonnel* other = m_World.AddPersonnel();
    other->m_iTeamId = m_pC->m_iId;
    m_pC->m_iGeneralManagerId = other->m_iId;
    // The receiving club's manager is made the acting one, so a copy sent to whoever is acting
    // would end up in the wrong log for the giving side.
    SetActingManager(static_cast<uint16_t>(other->m_iId));

    m_pLeague->AddTransaction(17, m_pHuman->m_iId, 11, m_pC->m_iId, QStringLiteral("Trade"));

    ASSERT_EQ(m_pManager->m_lTransactions.size(), 1);
    EXPECT_FALSE(m_pManager->m_lTransactions.at(0)->m_bManagerSide);
    ASSERT_EQ(other->m_lTransactions.size(), 1);
    EXPECT_TRUE(other->m_lTransactions.at(0)->m_bManagerSide);
}

TEST_F(CLeagueMarket, APlayerStandsOnTheWaiverWireOnce)
{
    m_pLeague->AddWaiverEntry(4, 2);
    // The second call for player 4 is ignored and the first value, 2, stays.
    m_pLeague->AddWaiverEntry(4, 5);
    EXPECT_EQ(m_pLeague->GetWaiverEntryCount(), 1);
    EXPECT_EQ(m_pLeague->GetWaiverValue(0, 1), 2);
    m_pLeague->SetWaiverValue(0, 0, -1); // a claimed entry is freed, not removed
    // The freed slot no longer names player 4, so he can be listed again. The new entry goes to
    // the end and the freed slot is not reused, which makes the count 2.
    m_pLeague->AddWaiverEntry(4, 5);
    EXPECT_EQ(m_pLeague->GetWaiverEntryCount(), 2);
    EXPECT_EQ(m_pLeague->GetWaiverValue(1, 0), 4);
    EXPECT_EQ(m_pLeague->GetWaiverValue(2, 0), -1) << "outside the list";
    m_pLeague->SetWaiverValue(9, 1, 3); // ignored
    m_pLeague->ClearWaivers();
    EXPECT_EQ(m_pLeague->GetWaiverEntryCount(), 0);
    EXPECT_TRUE(m_pLeague->m_viWaivers.isEmpty());
}

TEST_F(CLeagueMarket, TradingBlockListsAPlayerOnceAndAsksForHumanClubs)
{
    CPlayer* ours = Player(m_pHuman);
    CPlayer* theirs = Player(m_pC);
    CPlayer* drifter = Player(nullptr);
    LogCapture log;
    // In spite of its name this call puts a player on the block; the repeated call leaves one
    // entry.
    m_pLeague->AddFromTradingBlock(theirs);
    m_pLeague->AddFromTradingBlock(theirs);
    EXPECT_EQ(m_pLeague->m_lTradingBlock.size(), 1);
    EXPECT_FALSE(m_pLeague->CheckTradingBlock());
    m_pLeague->RemoveFromTradingBlock(ours); // not listed: nothing happens
    EXPECT_EQ(m_pLeague->m_lTradingBlock.size(), 1);
    EXPECT_TRUE(log.Lines().isEmpty());

    m_pLeague->AddFromTradingBlock(nullptr);
    m_pLeague->RemoveFromTradingBlock(nullptr);
    EXPECT_EQ(log.Lines(), (QStringList{QStringLiteral("AddFromTradingBlock - Player -> NULL "),
                                        QStringLiteral("RemoveFromTradingBlock - Player -> NULL ")}));

    // Replaces the whole block by a player whose club cannot be found. Such a player is logged at
    // each check and passed over, so with a human club's player also on the list the check still
    // answers true.
    m_pLeague->m_lTradingBlock = {drifter};
    EXPECT_FALSE(m_pLeague->CheckTradingBlock());
    EXPECT_FALSE(m_pLeague->CheckTradingBlock());
    EXPECT_EQ(log.Lines().count(QStringLiteral("Check Trading Block - Player: Team -> NULL ")), 2);

    m_pLeague->AddFromTradingBlock(ours);
    EXPECT_TRUE(m_pLeague->CheckTradingBlock());
    m_pLeague->RemoveFromTradingBlock(ours);
    EXPECT_EQ(m_pLeague->m_lTradingBlock, QList<CPlayer*>{drifter});
}

TEST_F(CLeagueMarket, TeamFileBlockCarriesTheClubsShareAndAddsTodaysMoves)
{
    CPlayer* waived = Player(m_pC);
    CPlayer* othersWaived = Player(m_pD);
    CPlayer* offered = Player(m_pC);
    CPlayer* othersOffered = Player(m_pD);
    m_pLeague->AddWaiverEntry(othersWaived->m_iId, 1);
    m_pLeague->AddWaiverEntry(waived->m_iId, 2);
    m_pLeague->AddWaiverEntry(77, 3); // names no player: never written
    // The other club's player stands first in both lists, so a writer that took the leading
    // entries without looking at the owner would be caught.
    m_pLeague->m_lTradingBlock = {othersOffered, offered};
    const QDate today(2013, 12, 3);
    m_pLeague->m_vTransactions = {Dated(today, m_pC->m_iId, -1), Dated(today, m_pD->m_iId, m_pHuman->m_iId),
                                  Dated(today.addDays(-1), m_pD->m_iId, m_pC->m_iId)};

    const QByteArray bytes =
        WrittenBy([&](QDataStream& out) { return m_pLeague->WriteTeamFileData(m_pC->m_iId, out); });
    ASSERT_FALSE(bytes.isEmpty());
    // A bare league object plays the receiving game. Player ids are looked up in the same world,
    // so the offered player comes back as the very same pointer.
    CLeague other;
    other.AddWaiverEntry(waived->m_iId, 9); // already on the other game's wire: it keeps its entry
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return other.ReadTeamFileData(in); }));
    // The waived player was already listed with 9, so the 2 from the file is dropped and no second
    // entry appears.
    EXPECT_EQ(other.GetWaiverEntryCount(), 1);
    EXPECT_EQ(other.GetWaiverValue(0, 1), 9);
    EXPECT_EQ(other.m_lTradingBlock, QList<CPlayer*>{offered});
    // One entry is left of three: the move between the other two clubs is not this club's, and the
    // one from the day before is not dated today.
    ASSERT_EQ(other.m_vTransactions.size(), 1) << "yesterday's move is not added";
    EXPECT_EQ(other.m_vTransactions.at(0).m_iTeamFrom, m_pC->m_iId);

    // Read a day later, the block still adds its players but no transaction.
    m_Sim.World().SetCurrentDate(today.addDays(1));
    CLeague later;
    ASSERT_TRUE(LoadEntry(bytes, [&](QDataStream& in) { return later.ReadTeamFileData(in); }));
    EXPECT_EQ(later.GetWaiverEntryCount(), 1);
    EXPECT_EQ(later.m_lTradingBlock.size(), 1);
    EXPECT_TRUE(later.m_vTransactions.isEmpty());
}

TEST_F(CLeagueMarket, AnEmptyShareIsThreeZeroCounts)
{
    const QByteArray bytes =
        WrittenBy([&](QDataStream& out) { return m_pLeague->WriteTeamFileData(m_pD->m_iId, out); });
    // Twelve bytes are three 32-bit counts: waivers, trading block and transactions, each written
    // even when it is 0.
    EXPECT_EQ(bytes, QByteArray(12, '\0'));
}

TEST_F(CLeagueMarket, ADamagedOrForeignBlockChangesNothingItCannotTrust)
{
    CPlayer* waived = Player(m_pC);
    CPlayer* offered = Player(m_pC);
    m_pLeague->AddWaiverEntry(waived->m_iId, 2);
    m_pLeague->m_lTradingBlock = {offered};
    m_pLeague->m_vTransactions = {Dated(QDate(2013, 12, 3), m_pC->m_iId, -1)};
    const QByteArray bytes =
        WrittenBy([&](QDataStream& out) { return m_pLeague->WriteTeamFileData(m_pC->m_iId, out); });
    CLeague target;
    // Every shorter prefix of the block, from no bytes up to one byte less than the whole, must be
    // refused. The same target is used for all cuts, so the reader has to take in the complete
    // block before it changes any list; a single entry let through would fail the checks that
    // follow.
    for (int cut = 0; cut < bytes.size(); ++cut)
    {
        ASSERT_FALSE(LoadEntry(bytes.left(cut), [&](QDataStream& in) { return target.ReadTeamFileData(in); }))
            << cut;
        ASSERT_EQ(target.GetWaiverEntryCount(), 0) << cut;
        ASSERT_TRUE(target.m_lTradingBlock.isEmpty()) << cut;
        ASSERT_TRUE(target.m_vTransactions.isEmpty()) << cut;
    }

    // A block from a world with more players: the unknown ones are left out.
    const QByteArray foreign = WrittenBy(
        [&](QDataStream& out)
        {
            // Two waiver pairs of player id and value, then two trading-block ids, then no
            // transactions. 5000 and -4 name no player here, which makes the two dropped ids in
            // the log line. They are left out one by one: the read succeeds and the known players
            // are added.
            out << int32_t(2) << int32_t(waived->m_iId) << int32_t(1) << int32_t(5000) << int32_t(1);
            out << int32_t(2) << int32_t(offered->m_iId) << int32_t(-4) << int32_t(0);
            return true;
        });
    // Capturing starts only after the cut blocks were read, so just the line for this block is
    // compared.
    LogCapture log;
    ASSERT_TRUE(LoadEntry(foreign, [&](QDataStream& in) { return target.ReadTeamFileData(in); }));
    EXPECT_EQ(target.GetWaiverEntryCount(), 1);
    EXPECT_EQ(target.m_lTradingBlock, QList<CPlayer*>{offered});
    EXPECT_EQ(log.Lines(), QStringList{QStringLiteral("ReadTeamFileData - 2 unknown player ids dropped ")});
}
} // namespace
