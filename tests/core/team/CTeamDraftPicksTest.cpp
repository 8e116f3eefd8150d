#include "core/database/RecordLists.h"
#include "core/transactions/CDraft.h"
#include "support/ClubTest.h"
#include "support/LogCapture.h"

namespace
{
class CTeamDraftPicks : public ClubTest
{
protected:
    void SetUp() override
    {
        auto* draft = new CDraft();
        draft->m_strName = QStringLiteral("Entry Draft");
        draft->m_iId = g_Drafts.append(draft);
        m_pLeague->m_iDraftOneId = draft->m_iId;
        m_pTeam->m_sName = QStringLiteral("Tromsø");
        m_pTeam->m_sNickname = QStringLiteral("Ravens");
    }
};
} // namespace

// A pick names the club whose pick it is, its season and round, and the draft.
TEST_F(CTeamDraftPicks, PickTexts)
{
    struct Case
    {
        int round;
        const char* name;
    } const cases[] = {
        {1, "1st Round Draft Pick (Tromsø), 2015 Entry Draft"},
        {2, "2nd Round Draft Pick (Tromsø), 2015 Entry Draft"},
        {3, "3rd Round Draft Pick (Tromsø), 2015 Entry Draft"},
        {4, "4th Round Draft Pick (Tromsø), 2015 Entry Draft"},
        {21, "21th Round Draft Pick (Tromsø), 2015 Entry Draft"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.round);
        m_pTeam->m_viFirstPicks = {2014, 1, 0, 2015, static_cast<int16_t>(c.round), 3};
        EXPECT_EQ(m_pTeam->GetPickName(1, true), QString::fromUtf8(c.name));
    }
    EXPECT_EQ(m_pTeam->GetPickDescription(0, true),
              QStringLiteral("Entry Draft  -  2014  -  Tromsø  -  Round: 1"));
    // The club is known by its nickname; the league has no second draft.
    m_pTeam->m_bAlwaysNickname = true;
    m_pTeam->m_viSecondPicks = {2016, 2, 0};
    EXPECT_EQ(m_pTeam->GetPickDescription(0, false), QStringLiteral("  -  2016  -  Ravens  -  Round: 2"));
    EXPECT_EQ(m_pTeam->GetPickName(0, false), QStringLiteral("2nd Round Draft Pick (Ravens), 2016 "));
}

TEST_F(CTeamDraftPicks, CellsOutsideTheTable)
{
    m_pTeam->m_viFirstPicks = {2014, 1, 0};
    LogCapture log;
    EXPECT_EQ(m_pTeam->GetDraftPicks(0, 0), 2014);
    EXPECT_EQ(m_pTeam->GetDraftPicks(1, 0), 0);
    EXPECT_EQ(m_pTeam->GetDraftPicks(-1, 2), 0);
    EXPECT_EQ(m_pTeam->GetDaftPicks(0, 0), 0);
    EXPECT_EQ(log.Lines(), QStringList({QStringLiteral("GetDraftPicks -> index out of range "),
                                        QStringLiteral("GetDraftPicks -> index out of range "),
                                        QStringLiteral("GetDaftPicks -> index out of range ")}));
}
