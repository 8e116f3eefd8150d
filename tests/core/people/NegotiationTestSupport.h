#pragma once

#include "../news/NewsTestSupport.h"

#include "core/database/ActingManager.h"
#include "core/database/CRandom.h"
#include "core/database/RecordLists.h"
#include "core/people/CContract.h"

// The contract market of the Nordic Hockey League: the Tromsø Ravens (whose
// general manager Kari Lund is the active human manager when a test makes him
// so), the Bergen Bears and the Oslo Wolves, all run by the computer unless a
// test says otherwise. Echo phrases show which negotiation phrase was used.
// The game date is 1 September 2014, the league in its regular season.
class NegotiationTest : public NewsTest
{
public:
    NegotiationTest()
    {
        BuildLeague();
        StaffClub(AddClub(QStringLiteral("Tromsø"), QStringLiteral("Ravens")));
        m_pBears = AddClub(QStringLiteral("Bergen"), QStringLiteral("Bears"));
        m_pWolves = AddClub(QStringLiteral("Oslo"), QStringLiteral("Wolves"));
        for (CTeam* club : {m_pClub, m_pBears, m_pWolves})
            club->m_iBudget = 50000000;
        m_pRules->m_iMinimumSalary = 400000;
        m_pPlayer =
            AddNamedPlayer(QStringLiteral("Ola"), QStringLiteral("Nordmann"), CPlayer::PosCentre, nullptr);
        m_pPlayer->m_dBirthDate = QDate(1989, 3, 1); // 25: the offered length weighs nothing extra
        m_pPlayer->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
        m_pPlayer->m_iContentment = 55;
        LoadEcho({15, 16, 21, 22, 17, 18, 19, 20}, QStringLiteral("[%teamname]"));
    }
    ~NegotiationTest() override { g_Random.ClearScript(); }

    // Kari Lund runs the Ravens and is the active manager; he makes his own
    // transactions and roster moves unless told otherwise.
    void MakeRavensHuman()
    {
        m_pClub->m_bHumanManaged = true;
        m_pClub->m_iGeneralManagerId = m_pManager->m_iId;
        SetActingManager(static_cast<uint16_t>(m_pManager->m_iId));
    }

    // An open offer of the club: the salary for each of the years, what the
    // player asks for it, and the rounds he still talks.
    int Offer(const CTeam* club, int salary, int years, int asked, uint16_t patience = 3)
    {
        CContract* offer = m_pPlayer->AppendContract();
        offer->m_iContractTeamId = club->m_iId;
        offer->m_iStatus = CContract::StatusOffer;
        offer->m_iKind = CContract::KindStandard;
        for (int y = 0; y < years; ++y)
            offer->SetYearSalary(y, 0, salary);
        offer->m_iAskedSalary = asked;
        offer->m_usAskedYears = static_cast<uint16_t>(years);
        offer->m_iRoundsLeft = patience;
        offer->m_bAgreed = false;
        offer->m_bAskedForResponse = true;
        offer->m_bOwnTeamOffer = club->m_iId == m_pPlayer->GetFranchiseTeamId();
        return offer->m_iNumber;
    }
    CContract& At(int index) { return *m_pPlayer->GetContractAt(static_cast<uint16_t>(index)); }

    // An agreed offer the player is weighing (as a finished round leaves it).
    int AgreedOffer(const CTeam* club, int salary, int years, int decisionDays)
    {
        const int index = Offer(club, salary, years, salary);
        At(index).m_bAgreed = true;
        At(index).m_bAskedForResponse = false;
        At(index).m_iDecisionDays = decisionDays;
        return index;
    }

    // Gives the player a current contract with the club (and makes it his organisation).
    void Contract(CTeam* club, int salary, int years)
    {
        m_pPlayer->SetFranchiseTeamId(club->m_iId);
        m_pPlayer->SetTeamId(club->m_iId);
        CContract* c = m_pPlayer->AppendContract();
        c->m_iContractTeamId = club->m_iId;
        c->m_iStatus = CContract::StatusCurrent;
        for (int y = 0; y < years; ++y)
            c->SetYearSalary(y, 0, salary);
    }

    CTeam* m_pBears = nullptr;
    CTeam* m_pWolves = nullptr;
    CPlayer* m_pPlayer = nullptr;
};
