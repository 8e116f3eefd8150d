// Carrying out an accepted trade or transfer.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/development/ScoutReports.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/league/TransactionLog.h"
#include "core/news/TradeNews.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "core/team/ManagerAtTheKeys.h"
#include "core/transactions/CTradeOffer.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>
#include <algorithm>

namespace TradeOfferExecuteLocal
{
// Checks that an offer can still be honoured and then carries it out. Execute first asks
// IsStillValid, which uses the Owns helpers. A transfer then hands over one player or, for a human
// buyer, just records the agreed fee, while a trade moves players, rights and picks through the
// Move helpers. After a completed deal the offer is freed, other offers that share its items are
// voided, and clubs and affiliates are put in order. The order matters: ownership is checked
// before anything moves, and rosters are repaired only after everything has moved.
bool OwnsPlayers(const QVector<int>& ids, int club)
{
    for (int id : ids)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        // Ownership goes by the franchise, not by the current team, which may be an affiliate or
        // -1 for an unplaced player. An empty list passes, so a side that gives no players does
        // not void the offer.
        if (!p || p->m_bRetired || p->GetFranchiseTeamId() != club)
            return false;
    }
    return true;
}

bool OwnsRights(const QVector<int>& ids, const CTeam* club)
{
    for (int id : ids)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        // Rights are held per league, so the holder is looked up in the giving club's own league.
        if (!p || p->m_bRetired || !club || p->GetRightsHolder(club->GetLeagueId()) != club->m_iId)
            return false;
    }
    return true;
}

bool OwnsPicks(const QVector<int>& picks, int club, bool firstDraft)
{
    for (int at = 0; at + 1 < picks.size(); at += 2)
    {
        const CTeam* issuer = DATABASE::GetTeam(picks.at(at + 1));
        const int row = picks.at(at);
        // An issuer that is not found counts as having 0 rows, so the range check below rejects
        // any row before the null pointer could be used.
        const int rows =
            issuer ? (firstDraft ? issuer->GetDraftPickTableSize() : issuer->GetDraftTwoPickTableSize()) : 0;
        if (row < 0 || row >= rows)
            return false;
        // Column 2 of the issuing club's table holds the pick's present owner. MovePicks writes
        // the same column.
        const int owner = firstDraft ? issuer->GetDraftPicks(row, 2) : issuer->GetDaftPicks(row, 2);
        if (owner != club)
            return false;
    }
    return true;
}

bool SharesPick(const QVector<int>& a, const QVector<int>& b)
{
    // Compares by the low 16 bits, as CTradeOffer does for its own lists, so both agree on what
    // the same pick is.
    for (int i = 0; i + 1 < a.size(); i += 2)
        for (int j = 0; j + 1 < b.size(); j += 2)
            if (uint16_t(a.at(i)) == uint16_t(b.at(j)) && uint16_t(a.at(i + 1)) == uint16_t(b.at(j + 1)))
                return true;
    return false;
}

bool SharesPlayer(const QVector<int>& a, const QVector<int>& b)
{
    return std::any_of(a.begin(), a.end(), [&](int id) { return b.contains(id); });
}

// The club's human manager at the keys runs its roster himself.
bool OwnRosterMoves(const CTeam& club, const CPersonnel* m)
{
    return ManagerDoesItHimself(m, club, CTeam::AiRosterMoves);
}

// The player leaves his organisation (its roster, block and waiver wire).
void LeaveOrganisation(CPlayer& p)
{
    // Fetched before the roster calls, so the steps below still work on the old club whatever
    // those calls do to the player's ids.
    CTeam* franchise = DATABASE::GetTeam(p.GetFranchiseTeamId());
    // The current team can be an affiliate, so its lines are cleared here, and MovePlayer clears
    // those of the giving club itself.
    if (CTeam* current = DATABASE::GetTeam(p.GetTeamId()))
        current->RemoveFromLines(p.m_iId);
    CLeague* league = franchise ? franchise->GetLeague() : nullptr;
    if (league)
        league->RemoveFromTradingBlock(&p);
    if (p.GetTeamId() >= 0)
        p.RemoveFromFranchiseRoster();
    // An unplaced player (no current club) is still on his organisation's roster.
    if (franchise)
        franchise->m_lPlayers.removeAll(&p);
    if (league)
        league->RemoveFromWaivers(p.m_iId);
}

void SortResigningList(CTeam& club)
{
    // The list holds ids, so it is turned into players for sorting by overall, best first, and
    // then written back. Ids that no longer find a player drop out on the way.
    QList<CPlayer*> players;
    for (int id : std::as_const(club.m_lResigningList))
        if (CPlayer* p = DATABASE::GetPlayer(id))
            players.append(p);
    SortPlayers(players, ComparePlayerOverallDesc);
    club.m_lResigningList.clear();
    for (const CPlayer* p : std::as_const(players))
        club.m_lResigningList.append(p->m_iId);
}

// One player of a trade goes from the giving club to the receiving one.
// Returns whether the receiver's re-signing list grew.
bool MovePlayer(CPlayer& p, CTeam& from, CTeam& to)
{
    CContract* current = p.GetContract();
    // A contract in its last year puts the player on the receiver's re-signing list. The caller
    // sorts that list once after all moves, which is why this is returned.
    const bool expiring = current && current->GetRemainingYears() == 1;
    // Must come before the franchise id changes, because LeaveOrganisation finds the club to leave
    // through that id.
    LeaveOrganisation(p);
    p.SetFranchiseTeamId(to.m_iId);
    if (to.m_bHumanManaged)
        ScoutReports::ScoutPlayer(p, to, 4);
    if (expiring)
        to.m_lResigningList.append(p.m_iId);
    // The running contract and the one that follows it both go along, so the new club also holds
    // the later one.
    if (CContract* c = p.GetContract())
        c->m_iContractTeamId = to.m_iId;
    if (CContract* next = p.GetContract(true))
        next->m_iContractTeamId = to.m_iId;
    // A human's new player joins the club's own team at once. At a computer club he starts
    // unplaced, with team -1, but is still on the franchise roster.
    if (to.m_bHumanManaged)
    {
        p.SetTeamId(to.m_iId);
        to.PickTrainingFocus(&p);
    }
    else
        p.SetTeamId(-1);
    to.AddToFranchiseRoster(&p);
    from.RemoveFromLines(p.m_iId);
    const CRules* rules = DATABASE::GetLeagueRules(to.GetLeague());
    if (rules && rules->HasLeagueRights())
        p.SetRightsHolder(to.GetLeagueId(), to.m_iId);
    p.m_bDressed = false;
    p.m_iRosterStatus = RosterActive;
    // Zero makes GetTradeInfoText work out a new price when the new club is next asked for one.
    p.m_iTransferFeeAsked = 0;
    p.m_bTraded = true;
    p.WithdrawContractOffers();
    if (CLeague* league = from.GetLeague())
        TransactionLog::Trade(*league, p.m_iId, from.m_iId, to.m_iId);
    return expiring;
}

// The rights change holders as the players do, and the league's log tells
// of it as of them: a draftee traded before he signs shows who holds him now.
void MoveRights(const QVector<int>& ids, const CTeam& from, const CTeam& to)
{
    for (int id : ids)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (!p)
            continue;
        // Only the holder within the receiver's league changes. The player's team and franchise
        // are left alone, and offers made to him under the old holder are withdrawn.
        p->SetRightsHolder(to.GetLeagueId(), to.m_iId);
        p->WithdrawContractOffers();
        if (CLeague* league = to.GetLeague())
            TransactionLog::Trade(*league, p->m_iId, from.m_iId, to.m_iId);
    }
}

void MovePicks(const QVector<int>& picks, int owner, bool firstDraft)
{
    // A pick stays in the table of the club that issued it and only its owner changes. If row 3 of
    // club 7 goes to club 12, column 2 of that row becomes 12, while the pair (3, 7) still names
    // the pick in every offer.
    for (int at = 0; at + 1 < picks.size(); at += 2)
    {
        CTeam* issuer = DATABASE::GetTeam(picks.at(at + 1));
        if (!issuer)
            continue;
        if (firstDraft)
            issuer->SetDraftPicksDirect(picks.at(at), 2, static_cast<uint16_t>(owner));
        else
            issuer->SetDaftPicksDirect(picks.at(at), 2, static_cast<uint16_t>(owner));
    }
}

// The affiliates of a club that took part put their rosters in order.
void RepairAffiliate(int id, const CPersonnel* manager)
{
    CTeam* affiliate = DATABASE::GetTeam(id);
    const CLeague* league = affiliate ? affiliate->GetLeague() : nullptr;
    // An id that finds no club ends here, and so does an affiliate in a league that is not fully
    // managed.
    if (!affiliate || !league || !league->IsFullyManaged())
        return;
    // A human-managed affiliate is touched only if its manager has left roster moves to the
    // computer.
    if (affiliate->m_bHumanManaged && !affiliate->IsAiInCharge(CTeam::AiRosterMoves))
        return;
    // A club the deal left short of a man it dressed fills his place that
    // day, whatever hole its lines show: left to its next check, a farm club
    // whose parent traded the goalie it had lent played days with one. A
    // club still whole only sets its lines anew, once they are whole too.
    if (!affiliate->CheckRosterComposition())
        affiliate->KiCheckRoster(manager);
    else if (!affiliate->HasIncompleteLines(false))
        affiliate->AutoLineup();
}
} // namespace TradeOfferExecuteLocal

bool CTradeOffer::IsStillValid() const
{
    using namespace TradeOfferExecuteLocal;
    const CTeam* proposer = DATABASE::GetTeam(m_iProposerId);
    const CTeam* partner = DATABASE::GetTeam(m_iPartnerId);
    if (!proposer || !partner)
        return false;
    // A transfer rests on the key player alone, who must still belong to the partner as the
    // seller. The item lists are not looked at.
    if (!m_bTrade)
        return OwnsPlayers({m_iKeyPlayerId}, partner->m_iId);
    return OwnsPlayers(m_vecProposerPlayers, proposer->m_iId) &&
           OwnsPlayers(m_vecPartnerPlayers, partner->m_iId) && OwnsRights(m_vecProposerRights, proposer) &&
           OwnsRights(m_vecPartnerRights, partner) && OwnsPicks(m_vecProposerPicks, proposer->m_iId, true) &&
           OwnsPicks(m_vecPartnerPicks, partner->m_iId, true) &&
           OwnsPicks(m_vecProposerPicksTwo, proposer->m_iId, false) &&
           OwnsPicks(m_vecPartnerPicksTwo, partner->m_iId, false);
}

void CTradeOffer::Execute(const CPersonnel* manager, bool skipProposerSetup)
{
    using namespace TradeOfferExecuteLocal;
    // An offer may have waited for days: what is no longer the giver's to give
    // voids it rather than moving a player or pick a second time.
    if (!IsStillValid())
    {
        LogLine(QStringLiteral("Execute - offer %1 no longer valid, voided").arg(m_iId));
        SetState(StateFree);
        return;
    }
    // Neither club needs a null check from here on, because IsStillValid has just found both. The
    // same check covers the key player of a transfer below.
    CTeam* o = DATABASE::GetTeam(m_iProposerId);
    CTeam* a = DATABASE::GetTeam(m_iPartnerId);
    // Net gain in players and rights for the proposer (nO) and the partner (nA). If the proposer
    // gives two players for one, nA ends at 1 and nO at -1. Picks do not count.
    int nO = 0;
    int nA = 0;

    if (!m_bTrade)
    {
        if (o->m_bHumanManaged)
        {
            // The manager has the agreed fee's days to sign the player himself.
            o->AddTransferFee(m_iKeyPlayerId, m_iProposerMoney);
            // The player, the clubs' fee totals and all other offers stay untouched here, since
            // nothing has changed hands yet.
            SetState(StateFree);
            return;
        }
        a->m_iTransferFeesReceived += m_iProposerMoney;
        o->m_iTransferFeesPaid += m_iProposerMoney;
        CPlayer* p = DATABASE::GetPlayer(m_iKeyPlayerId);
        // The seller's league is kept from before the move, because the transfer is logged there
        // after the player already belongs to the buyer.
        const CTeam* franchise = DATABASE::GetTeam(p->GetFranchiseTeamId());
        CLeague* league = franchise ? franchise->GetLeague() : nullptr;
        LeaveOrganisation(*p);
        p->SetFranchiseTeamId(o->m_iId);
        // Unlike in a trade, the old contracts do not travel. The running and the following one
        // are both ended before the buyer's new contract is made.
        if (CContract* c = p->GetContract())
            c->m_iStatus = CContract::StatusEnded;
        if (CContract* next = p->GetContract(true))
            next->m_iStatus = CContract::StatusEnded;
        p->CreateNewContract(true, 1, false, false, false);
        p->m_iTransferFeeAsked = 0;
        // The contract is asked for again because the role has to come from the newly created one.
        if (const CContract* c = p->GetContract())
            p->m_iTeamRole = c->m_iTeamRole;
        // Only a computer buyer gets this far, so the player starts unplaced, as he does in
        // MovePlayer.
        p->SetTeamId(-1);
        p->WithdrawContractOffers();
        o->AddToFranchiseRoster(p);
        a->RemoveFromLines(p->m_iId);
        ++nO;
        p->m_iRosterStatus = RosterActive;
        p->m_bDressed = false;
        const CRules* rules = DATABASE::GetLeagueRules(o->GetLeague());
        if (rules && rules->HasLeagueRights())
            p->SetRightsHolder(o->GetLeagueId(), o->m_iId);
        if (league)
            TransactionLog::Transfer(*league, p->m_iId, a->m_iId, o->m_iId,
                                     g_pHelper ? g_pHelper->GetMoneyText(m_iProposerMoney)
                                               : QString::number(m_iProposerMoney));
        p->m_bTraded = true;
        PostTransferNews(this);
    }
    else
    {
        // Each sum is booked twice, as received by one club and paid by the other. If the proposer
        // adds 3 million and the partner 1 million, the partner has received 3 and paid 1, and the
        // proposer the reverse.
        a->m_iTransferFeesReceived += m_iProposerMoney;
        a->m_iTransferFeesPaid += m_iPartnerMoney;
        o->m_iTransferFeesReceived += m_iPartnerMoney;
        o->m_iTransferFeesPaid += m_iProposerMoney;
        bool sortA = false;
        for (int id : std::as_const(m_vecProposerPlayers))
            if (CPlayer* p = DATABASE::GetPlayer(id))
            {
                // MovePlayer has to stand on the left of the ||. With the flag first, the players
                // after the first expiring contract would be skipped and never move.
                sortA = MovePlayer(*p, *o, *a) || sortA;
                ++nA;
                --nO;
            }
        if (sortA)
            SortResigningList(*a);
        bool sortO = false;
        for (int id : std::as_const(m_vecPartnerPlayers))
            if (CPlayer* p = DATABASE::GetPlayer(id))
            {
                sortO = MovePlayer(*p, *a, *o) || sortO;
                ++nO;
                --nA;
            }
        if (sortO)
            SortResigningList(*o);
        // Numbers are given out only after both directions have moved, so the arriving players are
        // numbered once the leaving ones are off the roster.
        if (a->m_bHumanManaged)
            for (int id : std::as_const(m_vecProposerPlayers))
                if (CPlayer* p = DATABASE::GetPlayer(id))
                    p->AssignJerseyNumber(false);
        if (o->m_bHumanManaged)
            for (int id : std::as_const(m_vecPartnerPlayers))
                if (CPlayer* p = DATABASE::GetPlayer(id))
                    p->AssignJerseyNumber(false);
        // Rights count towards the net gain like players, by the length of the list.
        MoveRights(m_vecProposerRights, *o, *a);
        nA += m_vecProposerRights.size();
        nO -= m_vecProposerRights.size();
        MoveRights(m_vecPartnerRights, *a, *o);
        nO += m_vecPartnerRights.size();
        nA -= m_vecPartnerRights.size();
        MovePicks(m_vecProposerPicks, a->m_iId, true);
        MovePicks(m_vecPartnerPicks, o->m_iId, true);
        MovePicks(m_vecProposerPicksTwo, a->m_iId, false);
        MovePicks(m_vecPartnerPicksTwo, o->m_iId, false);
        PostTradeSummaryNews(this);
    }

    SetState(StateFree);
    // No player or pick can be traded twice from an offer made before this one.
    const QVector<int> players = m_vecProposerPlayers + m_vecPartnerPlayers;
    // The picks of the two drafts are kept apart, since an equal row and club id in the other
    // draft is a different pick.
    const QVector<int> picks = m_vecProposerPicks + m_vecPartnerPicks;
    const QVector<int> picksTwo = m_vecProposerPicksTwo + m_vecPartnerPicksTwo;
    for (CTradeOffer* other : g_TradeOffers)
    {
        // This offer is skipped as it is already free, and free places in the list have nothing
        // left to void.
        if (!other || other == this || other->GetState() == StateFree)
            continue;
        if (SharesPlayer(other->m_vecProposerPlayers + other->m_vecPartnerPlayers, players) ||
            SharesPick(other->m_vecProposerPicks + other->m_vecPartnerPicks, picks) ||
            SharesPick(other->m_vecProposerPicksTwo + other->m_vecPartnerPicksTwo, picksTwo))
            other->SetState(StateFree);
    }

    // With several human managers neither club is set up here, whoever runs its roster. The
    // affiliates below are still repaired.
    const bool severalManagers = HasSeveralHumanManagers();
    if (!severalManagers)
    {
        if (!OwnRosterMoves(*a, manager))
            a->SetupOrganisation(true, manager);
        // The proposer is passed over if the caller asked for it or if the manager at the keys
        // makes his own roster moves. The partner above is spared only for the second reason.
        if (!skipProposerSetup && !OwnRosterMoves(*o, manager))
            o->SetupOrganisation(true, manager);
    }
    // Runs after the parent clubs are set up, so the affiliates are judged by the rosters that the
    // setup leaves them.
    for (const CTeam* club : {a, o})
        for (int n = 1; n <= 2; ++n)
            RepairAffiliate(club->GetAffiliate(n), manager);
    // Only a club that ended with more players and rights than it gave has its protected list
    // cleared. An even exchange leaves both lists as they are.
    if (nO > 0)
        o->KiClearPlayerProtectedList();
    if (nA > 0)
        a->KiClearPlayerProtectedList();
}
