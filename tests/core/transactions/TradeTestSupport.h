#pragma once

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <initializer_list>

// The world of the trade tests on 15 October 2013: one league (contract basis
// 5,000,000 / 2,000,000 / 1,000,000 / 500,000, no cap, no age limits) with two
// computer-run clubs and no managers, so no bargaining terms enter the
// appraisal. Players are seen as they are (no scouting error, no league
// strength), content and healthy.
class TradeWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pLeague = m_World.AddLeague();
        m_pRules = m_World.AddRules(m_pLeague);
        m_pLeague->m_aiContractBasis[0] = 5000000;
        m_pLeague->m_aiContractBasis[1] = 2000000;
        m_pLeague->m_aiContractBasis[2] = 1000000;
        m_pLeague->m_aiContractBasis[3] = 500000;
        m_pLeague->m_dSeasonEnd = QDate(2014, 6, 30);
        m_pProposer = m_World.AddTeam(m_pLeague);
        m_pPartner = m_World.AddTeam(m_pLeague);
        for (CTeam* club : {m_pProposer, m_pPartner})
        {
            club->m_iBudget = 100000000;
            club->m_iStrategy = 1;
        }
    }
    void TearDown() override { g_Random.ClearScript(); }

    // The league's log without the tryouts that putting the thin test clubs
    // in order after a deal signs: the deal's own moves.
    QList<CTransaction> DealMoves() const
    {
        QList<CTransaction> moves;
        for (const CTransaction& t : m_pLeague->m_vTransactions)
            if (t.m_sText != QStringLiteral("Tryout Signing"))
                moves.append(t);
        return moves;
    }

    // A player of the club aged 30 with a one-year contract at 1,000,000 (the
    // league's average: no salary term) unless salaries are given.
    CPlayer* Player(CTeam* club, double ability, int position = CPlayer::PosCentre,
                    std::initializer_list<int> salaries = {1000000}, int age = 30)
    {
        CPlayer* p = m_World.AddPlayer();
        m_World.SetName(p, QStringLiteral("Kari"), QStringLiteral("Traaholt %1").arg(p->m_iId));
        p->SetBirthDate(2013 - age, 1, 1);
        p->m_iPosition = position;
        p->m_dAbility = ability;
        p->m_dPotential = ability;
        p->m_iHappiness = 100;
        p->m_bUnrestrictedFreeAgent = false;
        p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
        if (!club)
            return p;
        p->SetFranchiseTeamId(club->m_iId);
        p->SetTeamId(club->m_iId);
        club->m_lPlayers.append(p);
        CContract* c = p->AppendContract();
        c->m_iContractTeamId = club->m_iId;
        int slot = 0;
        for (int salary : salaries)
        {
            c->SetYearSalary(slot, 0, salary);
            c->SetYearSalary(slot++, 1, salary);
        }
        return p;
    }

    // The sides of a trade for a top player: the proposer is short at one
    // position (its best there 7.0) and has a player of another position to
    // give (8.6) and three prospects it keeps (9.5); the partner has two at
    // the positions given (8.5, and the wanted 8.2). Each man rates 20 at his
    // position.
    struct TopTradeSides
    {
        CPlayer* given;
        CPlayer* wanted;
    };
    TopTradeSides TopTrade(int shortAt, int givenAt, int keptAt, int partnerFirstAt, int wantedAt)
    {
        const auto add = [this](CTeam* club, double ability, int position)
        {
            CPlayer* p = Player(club, ability, position);
            p->SetPositionValue(position, 0, 20);
            return p;
        };
        add(m_pProposer, 7.0, shortAt);
        CPlayer* given = add(m_pProposer, 8.6, givenAt);
        for (int i = 0; i < 3; ++i)
            add(m_pProposer, 9.5, keptAt);
        add(m_pPartner, 8.5, partnerFirstAt);
        return {given, add(m_pPartner, 8.2, wantedAt)};
    }

    // A player whose league rights the club holds, without a contract.
    CPlayer* RightsPlayer(CTeam* club, double ability, int age = 30)
    {
        CPlayer* p = Player(nullptr, ability, CPlayer::PosCentre, {}, age);
        p->SetRightsHolder(m_pLeague->GetId(), club->m_iId);
        return p;
    }

    // The league's first draft, whose picks are all worth the least a pick is
    // worth (it has no prospects to value them by).
    CDraft* AddDraft()
    {
        auto* draft = new CDraft();
        draft->m_iId = g_Drafts.append(draft);
        draft->SetRounds(0);
        draft->SetDateYMD(2014, 6, 27);
        m_pLeague->m_iDraftOneId = draft->m_iId;
        return draft;
    }

    // Appends a first-draft pick row (2014, round, owned by the club) to the
    // club's table; returns its row.
    int AddPick(CTeam* club, int round)
    {
        const int row = club->GetDraftPickTableSize();
        club->m_viFirstPicks << 2014 << round << club->m_iId;
        club->SetDraftPickTableSize(static_cast<uint16_t>(row + 1));
        return row;
    }

    CTradeOffer* Offer(std::initializer_list<CPlayer*> given, std::initializer_list<CPlayer*> asked)
    {
        CTradeOffer* offer = m_World.AddTradeOffer(CTradeOffer::StateComputerProposal);
        offer->m_iProposerId = m_pProposer->m_iId;
        offer->m_iPartnerId = m_pPartner->m_iId;
        for (CPlayer* p : given)
            offer->m_vecProposerPlayers.append(p->m_iId);
        for (CPlayer* p : asked)
            offer->m_vecPartnerPlayers.append(p->m_iId);
        return offer;
    }

    // The proposer's offer of a fee for the partner's player.
    CTradeOffer* TransferOffer(const CPlayer* key, int fee, uint16_t state = CTradeOffer::StateOpen)
    {
        CTradeOffer* offer = m_World.AddTradeOffer(state);
        offer->m_bTrade = false;
        offer->m_iProposerId = m_pProposer->m_iId;
        offer->m_iPartnerId = m_pPartner->m_iId;
        offer->m_iKeyPlayerId = key->m_iId;
        offer->m_iProposerMoney = fee;
        return offer;
    }

    TestWorld m_World; // first: closing the world resets the game date
    GameDate m_Date{QDate(2013, 10, 15)};
    CLeague* m_pLeague = nullptr;
    CRules* m_pRules = nullptr;
    CTeam* m_pProposer = nullptr;
    CTeam* m_pPartner = nullptr;
};
