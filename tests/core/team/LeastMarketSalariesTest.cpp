#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CState.h"
#include "core/team/AskedMarketSalary.h"
#include "core/team/LeastMarketSalary.h"
#include "core/team/MarketSalaryDay.h"
#include "tests/core/team/ContractsTestSupport.h"

#include <functional>

namespace
{
// A Swedish league paying 500,000 / 1,000,000 / 2,000,000 / 5,000,000 (poor,
// average, good, star) with a minimum of 400,000, that counts foreigners; its
// clubs scout from not at all to as well as a club can, and two of them would
// rather sign Swedes. Some of the players are Canadians.
class LeastMarketSalaries : public ContractsWorld
{
protected:
    void SetUp() override
    {
        ContractsWorld::SetUp();
        m_World.AddPlayerTemplate("Playmaker");
        m_pLeague->m_aiContractBasis[0] = 5000000;
        m_pLeague->m_aiContractBasis[1] = 2000000;
        m_pLeague->m_aiContractBasis[2] = 1000000;
        m_pLeague->m_aiContractBasis[3] = 500000;
        m_pRules->m_iMinimumSalary = 400000;
        m_pRules->SetRegularSeasonGames(82);
        m_pRules->m_iMaxForeignPlayers = 4;
        m_pRules->m_iMaxForeignPlayersAbroad = 4;
        m_World.AddContinent(QStringLiteral("Europe"));
        m_World.AddContinent(QStringLiteral("North America"));
        m_pSweden = m_World.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 1000);
        m_pCanada = m_World.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 1, 1000);
        CState* state = m_World.AddState(m_pSweden->m_iId, QStringLiteral("Dalarna"), QStringLiteral("DA"));
        const int mora = m_World.AddCity(state->m_iId, QStringLiteral("Mora"), 100)->m_iId;
        m_lClubs = {m_pClub, m_pRival};
        for (int i = 0; i < 3; ++i)
            m_lClubs.append(AddClub(m_pLeague));
        const uint16_t scouting[] = {0, 40, 20, 0, 40};
        const uint16_t preference[] = {0, 0, 0, 4, 4};
        for (int i = 0; i < m_lClubs.size(); ++i)
        {
            m_lClubs[i]->m_iCityId = mora;
            m_lClubs[i]->m_iAbilityScouting = scouting[i];
            m_lClubs[i]->m_iReserved9 = preference[i];
        }
    }

    CPlayer* FreeAgent(double ability, double potential, int born, bool canadian)
    {
        CPlayer* p = Signed(nullptr, nullptr, {});
        p->SetBirthDate(born, 3, 3);
        p->SetAttribute(CPlayer::AttrGreed, 10);
        p->m_iPosition = CPlayer::PosCentre;
        p->SetPositionValue(CPlayer::PosCentre, 0, 20);
        p->m_iTemplateId = 0;
        p->m_dAbility = ability;
        p->m_dPotential = potential;
        p->m_iNationId = static_cast<uint16_t>(canadian ? m_pCanada->m_iId : m_pSweden->m_iId);
        return p;
    }

    void AddLine(CPlayer* p, int seasonsAgo, int games, int points)
    {
        CSkaterSeasonLine line;
        line.m_iSeason = static_cast<uint16_t>(CPerson::CurrentSeason() - seasonsAgo);
        line.m_iLeagueId = static_cast<uint16_t>(m_pLeague->m_iId);
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(games);
        line.m_iGoals = static_cast<uint16_t>(points);
        p->m_lSkaterSeasonLines.push_back(line);
    }

    int Price(const CPlayer* p, const CTeam* club) const
    {
        return p->GetMarketSalary(m_pLeague, club, true, false, false);
    }

    // What the club asks of him on the world's scale read a fifth of a point
    // low (as the scale may stand later in the season).
    int LeastAskedPrice(CPlayer* p, const CTeam* club) const
    {
        p->m_dAbility -= 0.2;
        p->m_dPotential -= 0.2;
        const int price = Price(p, club);
        p->m_dAbility += 0.2;
        p->m_dPotential += 0.2;
        return price;
    }

    // The league managed in full, with a hundred and one regulars of 6.3 under
    // contract: enough for the world's scale to read its middle player.
    QList<CPlayer*> ManagedLeagueOfRegulars()
    {
        m_pLeague->m_bActive = true;
        m_pLeague->m_bFullyManaged = true;
        QList<CPlayer*> regulars;
        for (int i = 0; i < 101; ++i)
        {
            CPlayer* p = Signed(m_lClubs[i % m_lClubs.size()], m_lClubs[i % m_lClubs.size()], {1000000});
            p->m_dAbility = p->m_dPotential = 6.3;
            regulars.append(p);
        }
        return regulars;
    }

    CNation* m_pSweden = nullptr;
    CNation* m_pCanada = nullptr;
    QList<CTeam*> m_lClubs;
};
} // namespace

// Whatever its scouts make of him and whatever its taste for Swedes, no club
// of the league prices a player below his least price, and the club whose
// scouts see him at his lowest prices him within a hundredth of it (a club
// may see him past the scale's turn at 8.5, where it starts from good again).
TEST_F(LeastMarketSalaries, NoClubPricesAPlayerBelowHisLeastPrice)
{
    struct Case
    {
        const char* name;
        double ability, potential;
        int born;
        bool canadian;
        int greed;
        int seasons; // of 82 games and a point a game behind him
        // Whether the lowest club's price is his least: a club may see him
        // past the scale's turn at 8.5, where it starts from good again, or
        // past ten million.
        bool tight;
    };
    const Case cases[] = {
        {"a fringe player on the poor basis", 6.2, 6.2, 1983, false, 10, 0, true},
        {"a regular on the way to good", 7.6, 7.6, 1983, false, 10, 3, true},
        {"just below the scale's turn at 8.5", 8.9, 8.9, 1983, false, 10, 3, false},
        {"past the turn", 9.3, 9.3, 1983, false, 10, 3, true},
        {"a star past the scale", 11.2, 11.2, 1983, false, 20, 3, false},
        {"a boy paid for what he will become", 6.8, 9.5, 1995, false, 10, 0, true},
        {"a boy who has peaked early", 7.4, 6.0, 1994, false, 10, 1, true},
        {"a greedy Canadian", 8.2, 8.2, 1983, true, 20, 2, false},
        {"a modest Canadian newcomer", 7.0, 7.5, 1990, true, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = FreeAgent(c.ability, c.potential, c.born, c.canadian);
        p->SetAttribute(CPlayer::AttrGreed, static_cast<uint16_t>(c.greed));
        for (int s = 1; s <= c.seasons; ++s)
            AddLine(p, s, 82, 82);
        for (int error : {-100, -30, -5, -4, -3, 0, 5, 30, 100})
        {
            p->m_iScoutingError = error;
            const int least = LeastMarketSalary(*m_pLeague).Of(*p);
            for (const CTeam* club : std::as_const(m_lClubs))
                EXPECT_LE(least, Price(p, club)) << "scouting error " << error << ", club " << club->m_iId;
            // Underrated, the club that scouts nothing sees him lowest;
            // overrated, the one that scouts best.
            if (c.tight && (error == -100 || error == 30))
            {
                const int lowest = LeastAskedPrice(p, error < 0 ? m_pClub : m_pRival);
                EXPECT_GE(least, lowest - lowest / 100)
                    << "the least price is the lowest club's, error " << error;
            }
        }
    }
}

// A least price kept from an earlier look follows every change that makes
// him cheaper: a month's development, a birthday, his terms, the league's
// scale and a club's taste for the country's own.
TEST_F(LeastMarketSalaries, AKeptLeastPriceFollowsWhatMakesHimCheaper)
{
    struct Case
    {
        const char* name;
        std::function<void(CPlayer*)> change;
    };
    const Case cases[] = {
        {"his ability falls", [](CPlayer* p) { p->m_dAbility -= 0.7; }},
        {"his scouts' error turns against him", [](CPlayer* p) { p->m_iScoutingError = -30; }},
        {"his potential falls", [](CPlayer* p) { p->m_dPotential -= 1.5; }},
        {"he is a year older", [](CPlayer* p) { p->SetBirthDate(1991, 3, 3); }},
        {"he grows less greedy", [](CPlayer* p) { p->SetAttribute(CPlayer::AttrGreed, 0); }},
        {"he plays another position", [](CPlayer* p) { p->m_iPosition = CPlayer::PosGoalie; }},
        {"the league pays less", [this](CPlayer*) { m_pLeague->m_aiContractBasis[2] = 800000; }},
        {"a club of the league turns to Swedes", [this](CPlayer*) { m_pRival->m_iReserved9 = 10; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A Canadian of 22 with his best years ahead and three seasons behind him.
        CPlayer* p = FreeAgent(7.9, 9.0, 1992, true);
        for (int s = 1; s <= 3; ++s)
            AddLine(p, s, 82, 60);
        const int before = LeastMarketSalary(*m_pLeague).Of(*p);
        c.change(p);
        const int after = LeastMarketSalary(*m_pLeague).Of(*p);
        EXPECT_LT(after, before) << "the change makes him cheaper";
        for (const CTeam* club : std::as_const(m_lClubs))
            EXPECT_LE(after, Price(p, club)) << "club " << club->m_iId;
    }
}

// The market pays a player for what he will become until the young players'
// age (25 here): the least price kept while he is 24 drops with the birthday
// that makes him 25, and a man long past it keeps his least price whatever
// his age.
TEST_F(LeastMarketSalaries, TheBirthdayPastTheYoungPlayersAgeEndsThePayForGrowth)
{
    CPlayer* p = FreeAgent(7.6, 9.0, 1989, false); // 24 on 15 October 2013
    for (int s = 1; s <= 3; ++s)
        AddLine(p, s, 82, 40);
    const int young = LeastMarketSalary(*m_pLeague).Of(*p);
    p->SetBirthDate(1988, 3, 3);
    const int grown = LeastMarketSalary(*m_pLeague).Of(*p);
    EXPECT_LT(grown, young) << "no more pay for growth";
    for (const CTeam* club : std::as_const(m_lClubs))
        EXPECT_LE(grown, Price(p, club)) << "club " << club->m_iId;
    p->SetBirthDate(1960, 3, 3);
    EXPECT_EQ(LeastMarketSalary(*m_pLeague).Of(*p), grown) << "his age no longer counts";
}

// The world's scale moves as the strongest league's middle player does: a
// least price kept from before holds only while the scale stands no more
// than a little below where it was read.
TEST_F(LeastMarketSalaries, AKeptLeastPriceFollowsTheWorldsScale)
{
    // A hundred and one regulars of 6.3: the scale reads them a point higher.
    const QList<CPlayer*> regulars = ManagedLeagueOfRegulars();
    CPlayer* p = FreeAgent(7.9, 7.9, 1983, false);
    const int before = LeastMarketSalary(*m_pLeague).Of(*p);
    struct Case
    {
        const char* name;
        double regulars;
    };
    const Case cases[] = {
        {"a twentieth lower", 6.35},
        {"a fifth lower", 6.5},
        {"half a point lower", 6.8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (CPlayer* regular : std::as_const(regulars))
            regular->m_dAbility = c.regulars;
        // A new record in the world makes the scale read afresh.
        FreeAgent(5.0, 5.0, 1990, false);
        EXPECT_LE(LeastMarketSalary(*m_pLeague).Of(*p), before);
        for (int error : {-100, 0, 100})
        {
            p->m_iScoutingError = error;
            const int after = LeastMarketSalary(*m_pLeague).Of(*p);
            for (const CTeam* club : std::as_const(m_lClubs))
                EXPECT_LE(after, Price(p, club)) << "scouting error " << error << ", club " << club->m_iId;
        }
        p->m_iScoutingError = 0;
    }
    EXPECT_LT(LeastMarketSalary(*m_pLeague).Of(*p), before) << "the scale moved down";
}

// A scale that does not rise from poor to star tells nothing of a better
// player's price: nothing is ruled out.
TEST_F(LeastMarketSalaries, AScaleThatFallsRulesNobodyOut)
{
    m_pLeague->m_aiContractBasis[1] = 6000000; // good above star
    CPlayer* p = FreeAgent(9.0, 9.0, 1983, false);
    EXPECT_EQ(LeastMarketSalary(*m_pLeague).Of(*p), 0);
}

// What a free agent asks of the league himself is kept from one look to the
// next over the summer; every change of what it is read from, up or down,
// prices him afresh, to the unit of his market salary.
TEST_F(LeastMarketSalaries, AKeptAskedPriceIsHisMarketSalaryAfterEveryChange)
{
    m_World.AddPlayerTemplate("Grinder");
    struct Case
    {
        const char* name;
        std::function<void(CPlayer*)> change;
    };
    const Case cases[] = {
        {"nothing changes", [](CPlayer*) {}},
        {"his ability falls", [](CPlayer* p) { p->m_dAbility -= 0.7; }},
        {"his ability rises", [](CPlayer* p) { p->m_dAbility += 0.4; }},
        {"he falls below the scale's start", [](CPlayer* p) { p->m_dAbility = 5.2; }},
        {"his scouts' error turns against him", [](CPlayer* p) { p->m_iScoutingError = -30; }},
        {"his potential rises", [](CPlayer* p) { p->m_dPotential += 1.0; }},
        {"he is a year older", [](CPlayer* p) { p->SetBirthDate(1991, 3, 3); }},
        {"he grows greedier", [](CPlayer* p) { p->SetAttribute(CPlayer::AttrGreed, 40); }},
        {"he plays another position", [](CPlayer* p) { p->m_iPosition = CPlayer::PosGoalie; }},
        {"he plays to another template", [](CPlayer* p) { p->m_iTemplateId = 1; }},
        {"he becomes unrestricted", [](CPlayer* p) { p->m_bUnrestrictedFreeAgent = true; }},
        {"a fourth season on his record", [this](CPlayer* p) { AddLine(p, 4, 82, 90); }},
        {"the league pays less", [this](CPlayer*) { m_pLeague->m_aiContractBasis[2] = 800000; }},
        {"the league caps its stars lower", [this](CPlayer*) { m_pLeague->m_aiContractBasis[0] = 2100000; }},
        {"the league plays a shorter season", [this](CPlayer*) { m_pRules->SetRegularSeasonGames(60); }},
        {"the league's minimum rises past him", [this](CPlayer*) { m_pRules->m_iMinimumSalary = 4000000; }},
    };
    // The league's changes add up from case to case.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A Canadian of 22 with his best years ahead and three seasons behind him.
        CPlayer* p = FreeAgent(7.9, 9.0, 1992, true);
        for (int s = 1; s <= 3; ++s)
            AddLine(p, s, 82, 60);
        const int before = AskedMarketSalary(*m_pLeague).Of(*p);
        EXPECT_EQ(before, p->GetMarketSalary(m_pLeague, nullptr, false, false, false)) << "first look";
        EXPECT_EQ(AskedMarketSalary(*m_pLeague).Of(*p), before) << "second look";
        c.change(p);
        EXPECT_EQ(AskedMarketSalary(*m_pLeague).Of(*p),
                  p->GetMarketSalary(m_pLeague, nullptr, false, false, false))
            << "after the change";
    }
}

// The world's scale moves as the strongest league's middle player does: an
// asked price kept from before is read afresh at the scale as it now stands.
TEST_F(LeastMarketSalaries, AKeptAskedPriceFollowsTheWorldsScale)
{
    const QList<CPlayer*> regulars = ManagedLeagueOfRegulars();
    CPlayer* p = FreeAgent(7.9, 7.9, 1983, false);
    const int before = AskedMarketSalary(*m_pLeague).Of(*p);
    EXPECT_EQ(before, p->GetMarketSalary(m_pLeague, nullptr, false, false, false));
    for (const double regular : {6.8, 6.3, 5.9})
    {
        SCOPED_TRACE(regular);
        for (CPlayer* r : std::as_const(regulars))
            r->m_dAbility = regular;
        // A new record in the world makes the scale read afresh.
        FreeAgent(5.0, 5.0, 1990, false);
        const int after = AskedMarketSalary(*m_pLeague).Of(*p);
        EXPECT_EQ(after, p->GetMarketSalary(m_pLeague, nullptr, false, false, false));
        if (regular != 6.3)
        {
            EXPECT_NE(after, before) << "the scale moved";
        }
    }
}
