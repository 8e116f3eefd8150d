// The draft's picks stay with the clubs that made them. The shipped "Majors"
// world is started as a new game, its manager leaves the draft to his
// assistant, and the days are played headless as the run of days plays them,
// through the draft of late June and the first weeks of the summer market.
// On 15 July every pick is held by his drafting club, by its rights or by a
// contract, or by the club a trade sent him to; no other club of the league
// may sign him, and the free agents the market offers hold no pick. The world
// audit's rule "rights.draftee" finds no pick that lost his club.
#include "core/database/ActingManager.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/QuickstartGame.h"
#include "core/sim/WorldAudit.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/ShippedSeasonFixture.h"

#include <gtest/gtest.h>

namespace
{
class DraftRightsSeason : public ShippedSeasonFixture
{
protected:
    void SetUp() override
    {
        ShippedSeasonFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartSet(QStringLiteral("Majors.quick"), QStringLiteral("Rights")));
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
};

struct Pick
{
    CPlayer* player = nullptr;
    int drafter = -1;
    int overall = 0;
};

QList<Pick> PicksOf(const CDraft& draft, int year)
{
    QList<Pick> picks;
    for (CPlayer* p : g_Players)
        for (int row = 0; p && row < p->GetDraftEntryCount(); ++row)
            if (p->GetDraftEntryValue(row, 0) == draft.GetId() && p->GetDraftEntryValue(row, 1) == year)
                picks.append({p, p->GetDraftEntryValue(row, 4), p->GetDraftEntryValue(row, 5)});
    return picks;
}

// Whether the league's log shows the player leaving the club in a trade.
bool TradedAway(const CLeague& league, const CPlayer& player, int club)
{
    for (const CTransaction& t : league.m_vTransactions)
        if (t.m_iPlayerId == player.GetId() && t.m_iTeamFrom == club && t.m_iKind == 1)
            return true;
    return false;
}

TEST_F(DraftRightsSeason, EveryPickStaysWithTheClubThatDraftedHimIntoTheSummerMarket)
{
    CLeague* major = DATABASE::GetLeague(0);
    ASSERT_NE(major, nullptr);
    const CDraft* draft = DATABASE::GetDraft(major->GetDraftOneId());
    ASSERT_NE(draft, nullptr);
    const int year = draft->GetDate().year();
    const CRules* rules = DATABASE::GetLeagueRules(major);
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->HasLeagueRights()) << "a league that drafts keeps its picks' rights";

    ASSERT_NO_FATAL_FAILURE(PlayUntil(QDate(year, 7, 15)));
    const QList<Pick> picks = PicksOf(*draft, year);
    ASSERT_EQ(picks.size(), draft->GetRounds() * major->CountTeams(-1, -1)) << "every pick is made";

    QList<CTeam*> clubs;
    for (CTeam* team : g_Teams)
        if (team && team->IsActive() && team->GetLeagueId() == major->GetId())
            clubs.append(team);
    int held = 0;
    for (const Pick& pick : picks)
    {
        const CPlayer& p = *pick.player;
        SCOPED_TRACE(testing::Message() << "pick " << pick.overall + 1 << " " << p.GetFullName().toStdString());
        if (p.m_bRetired)
            continue;
        const int holder = p.GetRightsHolder(major->GetId());
        EXPECT_TRUE(holder == pick.drafter || TradedAway(*major, p, pick.drafter))
            << "drafted by " << pick.drafter << ", rights " << holder;
        const CTeam* organisation = DATABASE::GetTeam(p.GetFranchiseTeamId());
        if (organisation && organisation->GetLeagueId() == major->GetId())
        {
            EXPECT_EQ(organisation->GetId(), holder) << "signed by the club that holds him";
        }
        // The market screens offer him to nobody else.
        for (CTeam* club : clubs)
            if (club->GetId() != holder)
            {
                EXPECT_FALSE(p.IsAvailableFreeAgent(club->GetId(), major->GetId())) << club->GetId();
                EXPECT_FALSE(club->is_signing_possible(pick.player, false)) << club->GetId();
            }
        held += holder == pick.drafter;
    }
    // Trades move a few of them; the picks as a whole stay where they were made.
    EXPECT_GE(held * 10, picks.size() * 9);
    for (const WorldAudit::Finding& finding : WorldAudit::FindAll())
        EXPECT_NE(finding.rule, WorldAudit::Rule::RightsDraftee) << finding.Text().toStdString();
}
} // namespace
