// The signing texts of the unsigned-draftee list: the junior background and the
// deadline by which a club of the league must sign the player.
#include "core/database/CRules.h"
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "support/ClubTest.h"

#include <optional>
#include <ostream>

namespace
{
struct DeadlineCase
{
    const char* name;
    // The transfer rule of the viewing league for players of the player's
    // franchise league; no franchise club when unset.
    std::optional<int> rule;
    bool deadline;
    // The expected text; "%date" and "%summer" stand for the transfer deadline
    // and the summer's end as the helper writes them, "%fee" for the fee.
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const DeadlineCase& c)
{
    return out << c.name;
}

// The viewing club plays in the league of ClubTest; the player's franchise club
// in a second league. The transfer deadline is 1 March 2014.
class CPlayerSigning : public ClubTest, public ::testing::WithParamInterface<DeadlineCase>
{
protected:
    CRules* m_pRules = m_World.AddRules(m_pLeague);
    CLeague* m_pOtherLeague = m_World.AddLeague();
    CTeam* m_pFranchise = m_World.AddTeam(m_pOtherLeague);
    CPlayer* m_pPlayer = m_World.AddPlayer();
};

TEST_P(CPlayerSigning, DeadlineText)
{
    const DeadlineCase& c = GetParam();
    m_pRules->m_bTransferDeadline = c.deadline;
    m_pRules->m_dTransferDeadline = QDate(2014, 3, 1);
    m_pLeague->m_viTransferRules = QVector<int>(2, 0);
    if (c.rule)
    {
        m_pPlayer->m_iFranchiseTeamId = m_pFranchise->m_iId;
        m_pLeague->m_viTransferRules[m_pOtherLeague->m_iId] = *c.rule;
    }
    const CHelper& helper = HelperOrDefault();
    QString expected = QString::fromLatin1(c.expected);
    expected.replace(QStringLiteral("%date"), helper.GetDateTextNumeric(QDate(2014, 3, 1)));
    expected.replace(QStringLiteral("%summer"), helper.GetDateTextNumeric(QDate(2013, 8, 31)));
    expected.replace(QStringLiteral("%fee"), helper.GetMoneyText(250000));
    EXPECT_EQ(m_pPlayer->GetSigningDeadlineText(m_pTeam), expected);
}

const DeadlineCase kDeadlines[] = {
    {"NoFranchiseWithDeadline", std::nullopt, true, "%date"},
    {"NoFranchiseWithoutDeadline", std::nullopt, false, "None"},
    {"FreeMovementWithDeadline", -1, true, "%date"},
    {"SummerMovementEarlierEnd", -2, true, "%summer"},
    {"SummerMovementWithoutDeadline", -2, false, "%summer"},
    {"FeeWithDateFirst", 250000, true, "%summer / %fee"},
    {"ClosedLeague", 0, true, "Signing not Possible"},
    {"UnknownRule", -7, true, "None"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CPlayerSigning, ::testing::ValuesIn(kDeadlines),
                         [](const ::testing::TestParamInfo<DeadlineCase>& info)
                         { return std::string(info.param.name); });

TEST(CPlayerSigningTexts, NoLeagueNoDeadlineAndJuniorPaths)
{
    CPlayer player;
    EXPECT_EQ(player.GetSigningDeadlineText(nullptr), QStringLiteral("-"));
    const char* texts[] = {"None", "College Leagues", "Junior Leagues", "European Junior", "None"};
    for (uint16_t path = 0; path < 5; ++path)
    {
        player.m_iJuniorPath = path;
        EXPECT_EQ(player.GetJuniorTypeText(), QString::fromLatin1(texts[path])) << path;
    }
}
} // namespace
