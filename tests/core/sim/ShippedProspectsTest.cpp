// The major league clubs' prospects of the shipped sets: boys who play
// junior hockey elsewhere while the club holds them. Each stands on his
// organisation's franchise roster from the first day (the world audit's rule
// roster.list-record), so that the roster's lists, the turn of the season and
// his first pro contract find him there.
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sim/WorldAudit.h"
#include "core/team/CTeam.h"
#include "support/ShippedSeasonFixture.h"

#include <gtest/gtest.h>

namespace
{
class ShippedProspects : public ShippedSeasonFixture
{
};

TEST_F(ShippedProspects, StandOnTheirOrganisationsRosters)
{
    for (const char* set : {"OpeningDay.quick", "Majors.quick"})
    {
        SCOPED_TRACE(set);
        ASSERT_NO_FATAL_FAILURE(
            StartSet(QString::fromLatin1(set), QStringLiteral("Prospects of ") + QString::fromLatin1(set).section('.', 0, 0)));
        int prospects = 0;
        for (const CPlayer* p : g_Players)
        {
            if (!p || p->m_bRetired || p->GetTeamId() >= 0)
                continue;
            const CTeam* organisation = DATABASE::GetTeam(p->GetFranchiseTeamId());
            const CContract* contract = p->GetContract();
            if (!organisation || !contract || contract->m_iKind != CContract::KindJunior)
                continue;
            ++prospects;
            EXPECT_TRUE(organisation->m_lPlayers.contains(const_cast<CPlayer*>(p)))
                << p->GetFullName().toStdString() << " of " << organisation->GetFullName().toStdString();
        }
        EXPECT_GT(prospects, 0) << "the major clubs hold prospects";
        for (const WorldAudit::Finding& finding : WorldAudit::FindAll())
            EXPECT_NE(finding.rule, WorldAudit::Rule::RosterListRecord) << finding.Text().toStdString();
    }
}
} // namespace
