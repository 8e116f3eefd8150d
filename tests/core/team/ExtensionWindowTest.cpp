#include "core/team/ExtensionWindow.h"

#include "core/database/CRules.h"
#include "support/ClubTest.h"

namespace
{
// The club's season ends on 30 June 2014; the rules open the extension window
// so many months (negative) or days (positive) before it.
class ExtensionWindowDay : public ClubTest
{
protected:
    void SetUp() override
    {
        m_pRules = m_World.AddRules(m_pLeague);
        m_pLeague->m_dSeasonEnd = QDate(2014, 6, 30);
    }
    CRules* m_pRules = nullptr;
};
} // namespace

// A window that opens during the season is announced the day it opens; one
// that opens a year or more before the season's end opened before the season
// began, and is announced on its first day, the day after the last one ended.
TEST_F(ExtensionWindowDay, TheManagerHearsOfItOnADayOfTheSeason)
{
    struct Case
    {
        const char* name;
        int offset;
        QDate announced;
    };
    for (const Case& c : {Case{"twelve months", -12, QDate(2013, 7, 1)},
                          Case{"thirteen months", -13, QDate(2013, 7, 1)},
                          Case{"three months", -3, QDate(2014, 3, 30)},
                          Case{"ten days", 10, QDate(2014, 6, 20)}})
    {
        SCOPED_TRACE(c.name);
        m_pRules->m_iSeasonEndOffset = c.offset;
        EXPECT_EQ(ExtensionWindow::AnnouncedOn(*m_pTeam), c.announced);
    }
}

TEST_F(ExtensionWindowDay, AClubWithoutALeagueHearsNothing)
{
    m_pTeam->m_iLeagueId = -1;
    EXPECT_FALSE(ExtensionWindow::AnnouncedOn(*m_pTeam).isValid());
}
