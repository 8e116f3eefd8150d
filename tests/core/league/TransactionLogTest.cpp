/*
 * Calls the writers of TransactionLog one at a time on a fresh league and checks the record that
 * is left behind. A table row holds a lambda that makes the call, and the kind, clubs and text the
 * record should carry; the parameterised test runs that lambda and then reads the first entry of
 * the league's transaction list. Player 7 goes into every call, so the test body holds his id
 * instead of the rows.
 */
#include "core/league/TransactionLog.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace transaction_log_test
{
// Player 7 between club 2 (from) and club 5 (to).
struct Case
{
    // Becomes part of the test's name through the lambda at the end of the suite; googletest wants
    // such names unique and made of letters, digits or underscores.
    const char* name;
    // Has to write exactly one record, since the test stops at a size other than one.
    std::function<void(CLeague&)> write;
    int kind;
    // -1 where no club is left behind, as with a free agent's signing; calls that take a single
    // club may instead give it on both sides, as FromReserve does with 5 and 5.
    int from;
    int to;
    const char* text;
};

// Googletest finds this by the argument's type, so it must stay in the namespace of Case; without
// it a failing row would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class TransactionLogKinds : public ::testing::TestWithParam<Case>
{
protected:
    TestWorld m_World;
    // m_World has to be declared above this member, because members are initialised in the order
    // of their declaration and AddLeague is called on it here.
    CLeague* m_pLeague = m_World.AddLeague();
};

// Each kind is written with its number, its clubs and its text, as the log
// pages and the manager's copies read it.
TEST_P(TransactionLogKinds, WritesItsKindClubsAndText)
{
    const Case& c = GetParam();
    c.write(*m_pLeague);
    // An assertion that ends the test, as first() must not be called on an empty list.
    ASSERT_EQ(m_pLeague->m_vTransactions.size(), 1);
    const CTransaction& t = m_pLeague->m_vTransactions.first();
    EXPECT_EQ(t.m_iKind, c.kind);
    EXPECT_EQ(t.m_iPlayerId, 7);
    EXPECT_EQ(t.m_iTeamFrom, c.from);
    EXPECT_EQ(t.m_iTeamTo, c.to);
    // Empty for records that carry no words, such as RetiredRecord; a null and an empty QString
    // compare as equal.
    EXPECT_EQ(t.m_sText, QString::fromLatin1(c.text));
}

using namespace TransactionLog;
using T = CTransaction;
// Flags and enum values of one writer get a row apiece, since they change the text or the kind:
// Released writes KindReleasedByTeam with "Released" when its flag is true and KindReleased with
// no text when it is false, while BackFromLoan keeps KindCalledUp but switches between FROM LOAN
// and FROM JUNIOR.
INSTANTIATE_TEST_SUITE_P(
    TransactionLog, TransactionLogKinds,
    ::testing::Values(
        Case{"SentDown", [](CLeague& l) { SentDown(l, 7, 2, 5); }, T::KindSentDown, 2, 5, "Sent Down"},
        Case{"Promoted", [](CLeague& l) { Promoted(l, 7, 2, 5); }, T::KindCalledUp, 2, 5, "Player Promoted"},
        Case{"EmergencyCallUp", [](CLeague& l) { Promoted(l, 7, 2, 5, true); }, T::KindCalledUp, 2, 5,
             "Player Promoted (Emer. Call up)"},
        Case{"FromReserve", [](CLeague& l) { FromReserve(l, 7, 5); }, T::KindCalledUp, 5, 5, "From Reserve"},
        Case{"BackFromProfessionalLoan", [](CLeague& l) { BackFromLoan(l, 7, 2, 5, true); }, T::KindCalledUp, 2,
             5, "FROM LOAN"},
        Case{"BackFromJuniorClub", [](CLeague& l) { BackFromLoan(l, 7, 2, 5, false); }, T::KindCalledUp, 2, 5,
             "FROM JUNIOR"},
        Case{"BackFromFirstAffiliate",
             [](CLeague& l) { ReturnedAtSeasonEnd(l, 7, 2, 5, SeasonEndReturn::FirstAffiliate); },
             T::KindCalledUp, 2, 5, "Player Promoted Rel1."},
        Case{"BackFromSecondAffiliate",
             [](CLeague& l) { ReturnedAtSeasonEnd(l, 7, 2, 5, SeasonEndReturn::SecondAffiliate); },
             T::KindCalledUp, 2, 5, "Player Promoted Rel2."},
        Case{"BackFromFarmClub", [](CLeague& l) { ReturnedAtSeasonEnd(l, 7, 2, 5, SeasonEndReturn::FarmClub); },
             T::KindCalledUp, 2, 5, "Player Promoted Rel."},
        Case{"SentToReserve", [](CLeague& l) { ToReserveList(l, 7, 2, 5, ReserveMove::SentToReserve); },
             T::KindSentDown, 2, 5, "Sent To Reserve"},
        Case{"ToReserveInTheSetUp", [](CLeague& l) { ToReserveList(l, 7, 5, 5, ReserveMove::SetUp); },
             T::KindSentDown, 5, 5, "To Reserve List"},
        Case{"EmergencyCallUpToReserve",
             [](CLeague& l) { ToReserveList(l, 7, 5, 5, ReserveMove::EmergencyReturn); }, T::KindSentDown, 5, 5,
             "To Reserve List 3"},
        Case{"SignedFromJuniorClub", [](CLeague& l) { SignedFrom(l, 7, 2, 5, QStringLiteral("Tigers")); },
             T::KindSigning, 2, 5, "Signed from Tigers"},
        Case{"Signing", [](CLeague& l) { Signing(l, 7, 2, 5); }, T::KindSigning, 2, 5, "Signing"},
        Case{"SignedWithTerminationClause", [](CLeague& l) { SignedWithTerminationClause(l, 7, 2, 5); },
             T::KindSigning, 2, 5, "Signed with Termination Clause"},
        Case{"FreeAgentSigning", [](CLeague& l) { FreeAgentSigning(l, 7, 5); }, T::KindSigning, -1, 5,
             "Free Agent Signing"},
        Case{"NewFreeAgent", [](CLeague& l) { NewFreeAgent(l, 7, 2, 5); }, T::KindSigning, 2, 5, "New FA"},
        Case{"PlacedNearHome", [](CLeague& l) { PlacedFreeAgent(l, 7, 5, true); }, T::KindSigning, -1, 5,
             "New Free Agent 1"},
        Case{"PlacedWithTheFallbackClub", [](CLeague& l) { PlacedFreeAgent(l, 7, 5, false); }, T::KindSigning,
             -1, 5, "New Free Agent 2"},
        Case{"Moved", [](CLeague& l) { Moved(l, 7, 2, 5); }, T::KindMove, 2, 5, "Move"},
        Case{"Trade", [](CLeague& l) { Trade(l, 7, 2, 5); }, T::KindTrade, 2, 5, "Trade"},
        Case{"Transfer", [](CLeague& l) { Transfer(l, 7, 2, 5, QStringLiteral("$250,000")); }, T::KindTrade, 2,
             5, "Transfer ($250,000)"},
        Case{"WaiverClaim", [](CLeague& l) { WaiverClaim(l, 7, 2, 5); }, T::KindWaiverClaim, 2, 5,
             "Picked From Waiver"},
        Case{"Drafted", [](CLeague& l) { Drafted(l, 7, -1, 5); }, T::KindDraft, -1, 5, "Drafted"},
        Case{"Extension", [](CLeague& l) { Extension(l, 7, 5); }, T::KindExtension, 5, 5, "Extension Signed"},
        Case{"ResignedOnDecisionDay", [](CLeague& l) { ResignedOnDecisionDay(l, 7, 5); }, T::KindExtension, -1,
             5, ""},
        Case{"TryoutSigning", [](CLeague& l) { TryoutSigning(l, 7, 2, 5); }, T::KindTryout, 2, 5,
             "Tryout Signing"},
        Case{"MadeForTryout", [](CLeague& l) { MadeForTryout(l, 7, 5); }, T::KindSigning, -1, 5,
             "Tryout Signing"},
        Case{"ReleasedByTeam", [](CLeague& l) { Released(l, 7, 5, true); }, T::KindReleasedByTeam, -1, 5,
             "Released"},
        Case{"Released", [](CLeague& l) { Released(l, 7, 5, false); }, T::KindReleased, -1, 5, ""},
        Case{"RetiredInSeason", [](CLeague& l) { RetiredInSeason(l, 7, 5); }, T::KindRetiredInSeason, -1, 5, ""},
        Case{"RetiredRecord", [](CLeague& l) { RetiredRecord(l, 7, 5); }, T::KindRetiredRecord, -1, 5, ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
} // namespace transaction_log_test
