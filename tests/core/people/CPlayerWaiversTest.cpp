// Whether a player must clear waivers before he is sent down: years and games
// since his career in the league began, against the league's exemption tables.
#include "core/database/CRules.h"
#include "core/people/CPlayer.h"
#include "support/ClubTest.h"
#include "tests/core/people/PlayerTestSupport.h"

#include <functional>
#include <ostream>

namespace
{
struct Case
{
    const char* name;
    std::function<void(CPlayer&, CRules&, const CTeam&)> setup;
    bool eligible;
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

// Today is 15 August 2013. The league uses waivers with the tables every new
// game gives it (a skater who started at 20 is exempt for 3 years or up to 160
// games, at 21 for 3 years or 80 games; a goalie who started at 20 for 4 years
// or 80 games).
class CPlayerWaivers : public ClubTest, public ::testing::WithParamInterface<Case>
{
protected:
    CRules* m_pRules = m_World.AddRules(m_pLeague);
    CPlayer* m_pPlayer = m_World.AddPlayer();

    void SetUp() override
    {
        m_pRules->SetWaivers(true);
        m_pRules->SetWaiverCounter(2);
        m_pRules->ApplyNewGameTables(2013);
        MakePlayer(*m_pPlayer, CPlayer::PosCentre, 22, 30);
        m_pPlayer->SetBirthDate(1990, 7, 1);
        m_pPlayer->m_iTeamId = m_pTeam->m_iId;
        m_pPlayer->m_iFranchiseTeamId = m_pTeam->m_iId;
    }
};

// An entry-level deal with the club, signed on the day given.
void EntryLevel(CPlayer& p, const CTeam& team, const QDate& signed_)
{
    CContract* c = p.AppendContract();
    c->m_iStatus = CContract::StatusCurrent;
    c->m_iKind = CContract::KindEntryLevel;
    c->m_iContractTeamId = team.m_iId;
    c->SetSignDate(signed_);
}

void Games(CPlayer& p, const CTeam& team, int season, int games)
{
    CSkaterSeasonLine line;
    line.m_iSeason = static_cast<uint16_t>(season);
    line.m_iLeagueId = static_cast<uint16_t>(team.GetLeagueId());
    line.m_iGamesPlayed = static_cast<uint16_t>(games);
    p.m_lSkaterSeasonLines.push_back(line);
}

TEST_P(CPlayerWaivers, Eligibility)
{
    GetParam().setup(*m_pPlayer, *m_pRules, *m_pTeam);
    EXPECT_EQ(m_pPlayer->IsWaiverEligible(), GetParam().eligible);
}

const Case kCases[] = {
    {"ThreeYearsAfterStartingAt20",
     [](CPlayer& p, CRules&, const CTeam& t) { EntryLevel(p, t, QDate(2010, 7, 1)); }, true},
    {"TwoYearsAfterStartingAt21",
     [](CPlayer& p, CRules&, const CTeam& t) { EntryLevel(p, t, QDate(2011, 7, 1)); }, false},
    {"GamesAboveTheLimit",
     [](CPlayer& p, CRules&, const CTeam& t)
     {
         EntryLevel(p, t, QDate(2011, 7, 1));
         Games(p, t, 2011, 50);
         Games(p, t, 2012, 31);
     },
     true},
    {"GamesAtTheLimit",
     [](CPlayer& p, CRules&, const CTeam& t)
     {
         EntryLevel(p, t, QDate(2011, 7, 1));
         Games(p, t, 2012, 80);
     },
     false},
    {"GoalieByHisOwnColumn",
     [](CPlayer& p, CRules&, const CTeam& t)
     {
         MakePlayer(p, CPlayer::PosGoalie, 23, 30);
         p.SetBirthDate(1990, 7, 1);
         EntryLevel(p, t, QDate(2010, 7, 1));
     },
     false},
    {"FirstSeasonWhenNoEntryLevelDeal",
     [](CPlayer& p, CRules&, const CTeam& t)
     {
         Games(p, t, 2010, 5);
         Games(p, t, 2009, 5);
     },
     true},
    {"NoStartNoWaivers", [](CPlayer&, CRules&, const CTeam&) {}, false},
    {"YoungerThanTheTableTakesItsFirstRow",
     [](CPlayer& p, CRules&, const CTeam& t)
     {
         p.SetBirthDate(1993, 7, 1);
         EntryLevel(p, t, QDate(2010, 7, 1));
     },
     false},
    {"ClaimedOffWaivers",
     [](CPlayer& p, CRules&, const CTeam& t)
     {
         EntryLevel(p, t, QDate(2008, 7, 1));
         p.m_bWaiverClaimed = true;
     },
     false},
    {"LeagueWithoutWaiverDays",
     [](CPlayer& p, CRules& r, const CTeam& t)
     {
         EntryLevel(p, t, QDate(2008, 7, 1));
         r.SetWaiverCounter(0);
     },
     false},
    {"PlayingElsewhere",
     [](CPlayer& p, CRules&, const CTeam& t)
     {
         EntryLevel(p, t, QDate(2008, 7, 1));
         p.m_iTeamId = -1;
     },
     false},
    {"PlayingElsewhereWhereTheLeagueAllowsIt",
     [](CPlayer& p, CRules& r, const CTeam& t)
     {
         EntryLevel(p, t, QDate(2008, 7, 1));
         Games(p, t, 2008, 200);
         p.m_iTeamId = -1;
         r.m_bWaiverSetting = true;
     },
     true},
    {"ClaimedTenDaysAgo",
     [](CPlayer& p, CRules&, const CTeam& t)
     {
         EntryLevel(p, t, QDate(2008, 7, 1));
         p.m_dWaiverDate = QDate(2013, 8, 5);
     },
     false},
    {"ClaimedThreeWeeksAgo",
     [](CPlayer& p, CRules&, const CTeam& t)
     {
         EntryLevel(p, t, QDate(2008, 7, 1));
         p.m_dWaiverDate = QDate(2013, 7, 25);
     },
     true},
    {"NoFranchiseClub",
     [](CPlayer& p, CRules&, const CTeam& t)
     {
         EntryLevel(p, t, QDate(2008, 7, 1));
         p.m_iFranchiseTeamId = -1;
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, CPlayerWaivers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info)
                         { return std::string(info.param.name); });
} // namespace
