// Call-ups: the computer fills the open places of a club's active roster from
// its organisation (its affiliates and its reserve list), then with free
// agents it signs, and last with tryout players.
#include "core/team/CTeam.h"
#include "core/league/TransactionLog.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/development/ScoutReports.h"
#include "core/league/CLeague.h"
#include "core/news/RosterNews.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/FirstTwoAffiliates.h"
#include "core/team/ForeignerCheck.h"
#include "core/team/LeastMarketSalary.h"
#include "core/team/SigningAges.h"
#include "core/team/SigningRules.h"
#include "core/transactions/FreeAgentPool.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace TeamCallUpsLocal
{
constexpr uint16_t kPromotionHappiness = 25;
// A player who has not yet said whether he would cross to another continent.
constexpr uint16_t kContinentMoveUndecided = 99;

bool HasNoMovementClause(const CPlayer* p)
{
    const CContract* contract = p->GetContract();
    return contract && contract->m_bNoMovementClause;
}

void AddToPositionList(CTeam& team, CPlayer* p)
{
    (p->m_iPosition == CPlayer::PosGoalie ? team.m_lGoalieRoster
     : p->IsDefenceman()                  ? team.m_lDefenceRoster
                                          : team.m_lForwardRoster)
        .append(p);
}

// His best position; a player without any position rating plays his own.
int PositionOf(const CPlayer* p)
{
    const int best = p->GetBestPosition();
    return best >= 0 ? best : p->m_iPosition;
}

int Positive(int need)
{
    return need > 0 ? need : 0;
}

// The four needs of one call; a taken player lowers the one he fills.
struct Needs
{
    int& goalies;
    int& defence;
    int& forwards;
    int& prospects;
    bool SkatersMet() const { return goalies <= 0 && defence <= 0 && forwards <= 0; }
    bool AllMet() const { return SkatersMet() && prospects <= 0; }
    // The need still open at the position, if any.
    int* OpenNeedAt(int position) const
    {
        if (goalies > 0 && position == CPlayer::PosGoalie)
            return &goalies;
        if (defence > 0 && (position == CPlayer::PosLeftDefence || position == CPlayer::PosRightDefence))
            return &defence;
        if (forwards > 0 && position > CPlayer::PosRightDefence)
            return &forwards;
        return nullptr;
    }
    // The need still open at the player's best position, if any.
    int* OpenNeedOf(const CPlayer* p) const { return OpenNeedAt(PositionOf(p)); }
    // Whether the player could still fill a need: one of his position, or
    // the prospects'. The needs only go down during a call, so a player who
    // could fill none now never will before it ends; the pool of free agents
    // holds thousands, most of them at positions the club no longer needs.
    bool MayStillFill(const CPlayer* p) const { return prospects > 0 || OpenNeedOf(p); }
    // The same for a player whose position (as PositionOf gives it) is known.
    bool MayStillFillAt(int position) const { return prospects > 0 || OpenNeedAt(position); }
    // The same asked of what is kept of his best position: false only when
    // he could fill none; a player without a rated position plays his own
    // and is asked in full.
    bool MayStillFill(const KeptBestPositions::Entry& kept) const
    {
        return prospects > 0 || kept.best < 0 || OpenNeedAt(kept.best);
    }
    // Lowers the need the player fills at his best position; asProspect tells
    // whether he counted for the prospect need. False when he fills none.
    bool TakeAgainstNeed(const CPlayer* p, bool prospect, bool& asProspect)
    {
        int* need = OpenNeedOf(p);
        if (!need)
            return false;
        --*need;
        asProspect = prospect;
        if (prospect)
            --prospects;
        return true;
    }
};

// The computer's call-ups for one club, step by step: the organisation's
// candidates and the free agents it may sign gathered, call-ups within the cap
// room, call-ups beyond the cap for the needs still open, free agents signed,
// and last tryout players for what is still open.
class CallUps
{
public:
    CallUps(CTeam& club, const CPersonnel* manager, const Needs& needs)
        : m_club(club), m_pManager(manager), m_Needs(needs), m_Ages(club, false)
    {
    }
    CallUps(const CallUps&) = delete;
    CallUps& operator=(const CallUps&) = delete;

    // True when every need is met.
    bool Run(int capRoom, int floorGap, uint16_t count, bool waiverCheck, bool maySign, bool exemptOnly,
             bool cheapFirst);

private:
    int CallUpCost(const CPlayer* p) const { return p->GetSendDownCapChange(true); }
    // Whether a foreigner may take the place: while the club has an import
    // place left, and for a goalie it needs even when they are all taken, as
    // long as a foreign skater can give his place up (the next roster check
    // sends the weakest of them off). A club whose country has no goalie
    // left to sign would otherwise play a tryout in goal for weeks.
    bool ImportPlaceFor(const CPlayer* p) const
    {
        return m_club.m_iForeignersCount < m_iMaxForeign ||
               (m_Needs.goalies > 0 && PositionOf(p) == CPlayer::PosGoalie && m_bForeignSkater);
    }
    bool ForeignerBlocked(const CPlayer* p) const
    {
        return m_pLeague->IsPlayerForeigner(p, &m_club) && !ImportPlaceFor(p);
    }
    bool Skipped(const CPlayer* p) const;
    // Whether the club may sign the free agent for the place at what he is
    // worth to it or at what he asks of its league.
    bool MaySign(CPlayer* p) const;
    // Whether what the free agent asks of the club's league, once he has named
    // it, is within the club's means. The club's own view of his market
    // salary prices him on the league's scale with the league's strength
    // added to his ability, which put every decent man above what a lesser
    // league's club pays a depth man while he asked a quarter of it; such
    // clubs played for weeks with tryouts in three to seven of their defence
    // places. A farm club leaves the men good enough for its parent's league
    // to that league, as its budget signing does.
    bool AsksWithinLimit(const CPlayer* p) const { return AsksWithinLimitAt(p, PositionOf(p)); }
    bool AsksWithinLimitAt(const CPlayer* p, int position) const;
    // The most the club pays the free agent: a club with several places to
    // fill pays each what a depth man earns, one with a single place what a
    // good man earns. A goalie it must dress is worth a place of his own
    // whatever else is open: priced as one of several, a club whose goalies
    // were both tryouts standing in found no free goalie cheap enough, day
    // after day, and played the season with tryouts in goal.
    int MarketLimitFor(const CPlayer* p) const { return MarketLimitAt(PositionOf(p)); }
    int MarketLimitAt(int position) const
    {
        return m_Needs.goalies > 0 && position == CPlayer::PosGoalie
                   ? std::max(m_iMarketLimit, m_pLeague->m_aiContractBasis[1])
                   : m_iMarketLimit;
    }
    bool IsOrganisationCandidate(const CPlayer* p) const;
    // Against a need, else as an extra prospect once the positions are met,
    // else for the count.
    bool Takes(const CPlayer* p, bool& asProspect);
    // Moves a taken player up to the club.
    void CallUp(CPlayer* p, bool asProspect, int emergency, bool withinCap);

    // The steps, in the order the call-ups take them.
    void GatherCandidates();
    void GatherFreeAgents();
    void CallUpWithinCap();
    void CallUpBeyondCap();
    void SignFreeAgents();
    void AddTryouts();

    CTeam& m_club;
    const CPersonnel* m_pManager;
    Needs m_Needs;
    const SigningAges m_Ages;
    CLeague* m_pLeague = nullptr;
    const CRules* m_pRules = nullptr;
    int m_iCapRoom = 0;
    int m_iFloorGap = 0;
    int m_iCount = 0;
    bool m_bWaiverCheck = false;
    bool m_bExemptOnly = false;
    bool m_bCheapFirst = false;
    int m_iAffiliate1 = -1;
    int m_iAffiliate2 = -1;
    int m_iMinimumSalary = 0;
    uint16_t m_iMaxForeign = 0;
    int m_iTotalNeed = 0;
    bool m_bHumanTransactions = false;
    bool m_bSigning = false;
    bool m_bForeignSkater = false;
    QList<CPlayer*> m_lCandidates;
    // A free agent the club may weigh: where he plays, as the look at the
    // pool learnt it (kUnknownPosition for a man it weighed whatever his
    // position, as one yet to decide on another continent), and whether the
    // club has already asked whether it may sign him.
    struct FreeAgent
    {
        static constexpr int kUnknownPosition = -2;
        CPlayer* player = nullptr;
        int position = kUnknownPosition;
        bool asked = false;
    };
    static int PlaceOf(const FreeAgent& agent)
    {
        return agent.position == FreeAgent::kUnknownPosition ? PositionOf(agent.player) : agent.position;
    }
    std::vector<FreeAgent> m_vFreeAgents;
    QSet<const CPlayer*> m_lFreeAgentsAsked;
    int m_iMarketLimit = 0;
};

bool CallUps::Run(int capRoom, int floorGap, uint16_t count, bool waiverCheck, bool maySign, bool exemptOnly,
                  bool cheapFirst)
{
    m_pLeague = m_club.GetLeague();
    m_pRules = DATABASE::GetLeagueRules(m_pLeague);
    if (!LogIfNull(m_pLeague, "KiCallUpPlayers", "League") ||
        !LogIfNull(m_pRules, "KiCallUpPlayers", "Rules"))
        return false;
    m_iCapRoom = capRoom;
    m_iFloorGap = floorGap;
    m_iCount = count;
    m_bWaiverCheck = waiverCheck;
    m_bExemptOnly = exemptOnly;
    m_bCheapFirst = cheapFirst;
    const std::array<int, 2> affiliates = FirstTwoAffiliates(m_club);
    m_iAffiliate1 = affiliates[0];
    m_iAffiliate2 = affiliates[1];
    m_iMinimumSalary = m_pRules->m_iMinimumSalary;
    m_iMaxForeign = m_pRules->GetMaxForeignDressed(&m_club);
    m_iTotalNeed = Positive(m_Needs.goalies) + Positive(m_Needs.defence) + Positive(m_Needs.forwards) +
                   Positive(m_Needs.prospects);
    m_bHumanTransactions = m_club.IsHumanTransactionsClub(m_pManager);
    m_bSigning = maySign && m_club.HasContractSlots(static_cast<uint16_t>(m_iTotalNeed));
    if (m_iMaxForeign < 99)
        for (const QList<CPlayer*>* list : {&m_club.m_lDefenceRoster, &m_club.m_lForwardRoster})
            for (const CPlayer* p : *list)
                m_bForeignSkater = m_bForeignSkater || m_pLeague->IsPlayerForeigner(p, &m_club);

    GatherCandidates();
    GatherFreeAgents();
    if (m_bCheapFirst)
        SortPlayers(m_lCandidates, ComparePlayerSortValueAsc);
    else
        SortPlayers(m_lCandidates, ComparePlayerAbilityDesc);
    CallUpWithinCap();
    if (!m_Needs.AllMet() && !m_bCheapFirst)
        CallUpBeyondCap();
    // A manager who signs players himself but leaves the roster moves to
    // his assistant still gets tryout players for what the organisation
    // cannot fill: without them the club would go into a game short.
    if (m_bSigning && !m_bHumanTransactions && !m_Needs.AllMet())
        SignFreeAgents();
    if (m_bSigning && (!m_bHumanTransactions || m_club.IsAiInCharge(CTeam::AiRosterMoves)) &&
        !m_Needs.AllMet())
        AddTryouts();
    return m_Needs.AllMet();
}

bool CallUps::Skipped(const CPlayer* p) const
{
    if (!p || p->m_bInactive || p->m_bRetired || p->HasTryoutContract())
        return true;
    // Only a call for players the roster limit does not count looks at the
    // contract; the free agents' search asks this of a thousand players.
    if (!m_bExemptOnly)
        return false;
    const CContract* contract = p->GetContract();
    return contract && !(m_pRules->m_bRosterLimitRule && contract->IsTwoWay());
}

bool CallUps::IsOrganisationCandidate(const CPlayer* p) const
{
    if (p->IsOnLoan())
        return false;
    const int clubId = m_club.m_iId;
    const int a1 = m_iAffiliate1;
    const int a2 = m_iAffiliate2;
    const int franchise = p->GetFranchiseTeamId();
    const bool noClause = !HasNoMovementClause(p);
    const bool onReserve = p->GetTeamId() == clubId && p->GetRosterStatus() == RosterReserveList;
    if (franchise == clubId && p->IsFitToPlay() && noClause &&
        (p->GetTeamId() == a1 || p->GetTeamId() == a2 || p->GetRosterStatus() == RosterReserveList) &&
        p->GetTeamId() >= 0)
        return true;
    if (franchise != clubId && onReserve && p->IsFitToPlay() && noClause)
        return true;
    if (m_club.m_bSharedAffiliates && franchise >= 0 && (franchise == a1 || franchise == a2) && noClause)
        return true;
    return m_pLeague->GetJuniorType() >= 0 && franchise == clubId && p->IsFitToPlay() &&
           p->GetRosterStatus() == RosterReserveList;
}

bool CallUps::Takes(const CPlayer* p, bool& asProspect)
{
    const bool prospect = m_club.IsProspect(p);
    asProspect = false;
    if (m_Needs.TakeAgainstNeed(p, prospect, asProspect))
        return true;
    if (m_Needs.prospects > 0 && m_Needs.SkatersMet() && p->IsSkater() && prospect)
    {
        --m_Needs.forwards;
        --m_Needs.prospects;
        asProspect = true;
        return true;
    }
    return m_iCount > 0 && p->IsSkater();
}

void CallUps::CallUp(CPlayer* p, bool asProspect, int emergency, bool withinCap)
{
    const int from = p->GetTeamId();
    if (from == m_iAffiliate1 || from == m_iAffiliate2)
        if (CTeam* affiliate = DATABASE::GetTeam(from))
        {
            affiliate->RemoveFromLines(p->m_iId);
            if (affiliate->m_bHumanManaged)
            {
                affiliate->m_iLastCalledUpId = p->m_iId;
                PostCalledUpNews(p, affiliate);
            }
        }
    if (withinCap && m_bWaiverCheck && emergency >= 0 && p->IsWaiverEligible())
        if (CPlayer* injured = DATABASE::GetPlayer(emergency))
            injured->m_iEmergencyLink = p->m_iId;
    const bool fromReserve = withinCap && from == m_club.m_iId && p->GetRosterStatus() == RosterReserveList;
    if (fromReserve)
        TransactionLog::FromReserve(*m_pLeague, p->m_iId, m_club.m_iId);
    else
        TransactionLog::Promoted(*m_pLeague, p->m_iId, from, m_club.m_iId);
    p->ChangeHappiness(CPlayer::ReasonPromotion, kPromotionHappiness);
    p->m_bDressed = false;
    p->SetTeamId(m_club.m_iId);
    p->AssignJerseyNumber(false);
    p->m_iRosterStatus = RosterActive;
    p->m_iTeamRole = m_club.GetExpectedTeamRole(p->m_iId);
    ScoutReports::KnowNewPlayer(*p, m_club);
    if (asProspect)
        ++m_club.m_iProspectsCount;
    if (m_pLeague->IsPlayerForeigner(p, &m_club))
        ++m_club.m_iForeignersCount;
    AddToPositionList(m_club, p);
    m_club.m_iPayrollCapHit += CallUpCost(p);
}

// The organisation's candidates come from the clubs' indexes, in the order of
// the world's player list.
void CallUps::GatherCandidates()
{
    QVector<int> ids = m_club.m_vOrganisationIds;
    ids += m_club.m_vPlayingIds;
    if (m_club.m_bSharedAffiliates)
        for (int affiliate : {m_iAffiliate1, m_iAffiliate2})
            if (const CTeam* club = DATABASE::GetTeam(affiliate))
                ids += club->m_vOrganisationIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (int id : std::as_const(ids))
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (Skipped(p) || !IsOrganisationCandidate(p))
            continue;
        p->m_iSortValue = CallUpCost(p);
        p->m_iSecondSortValue = 0;
        m_lCandidates.append(p);
    }
}

bool CallUps::MaySign(CPlayer* p) const
{
    // A foreigner is weighed only while the club has room for one more, so
    // of the club's check whether it may add him the age is all that is
    // left to ask.
    return m_Ages.Allow(*p) &&
           (AsksWithinLimit(p) ||
            p->GetMarketSalary(m_pLeague, &m_club, true, false, false) < MarketLimitFor(p)) &&
           m_club.is_signing_possible(p, false);
}

bool CallUps::AsksWithinLimitAt(const CPlayer* p, int position) const
{
    const int asked = p->m_lLeagueDemands.value(m_pLeague->GetId(), 0);
    return asked > 0 && asked < MarketLimitAt(position) &&
           !SigningRules::LeavesToParentLeague(m_club, *m_pLeague, *p);
}

// Free agents the club may sign; only a call with needs looks at them. The
// club asks what a player costs it and whether he would sign only of those
// it comes to when it signs, the best first: the list holds a thousand, the
// places to fill are one or two. A player who has yet to decide whether he
// would cross to another continent is asked at once, in the world's order,
// for he makes up his mind when a club first asks.
void CallUps::GatherFreeAgents()
{
    if (!(m_bSigning && m_iTotalNeed > 0 && !m_bHumanTransactions &&
          (!m_pRules->HasTransferDeadline() || CPerson::Today() < m_pRules->GetTransferDeadlineDate())))
        return;
    m_iMarketLimit = m_iTotalNeed > 1 ? m_pLeague->m_aiContractBasis[2] : m_pLeague->m_aiContractBasis[1];
    const ForeignerCheck foreigner(*m_pLeague, &m_club);
    // The organisation's candidates, looked up by address: each of the pool's
    // thousand is looked for among them.
    std::vector<const CPlayer*> candidates(m_lCandidates.cbegin(), m_lCandidates.cend());
    std::sort(candidates.begin(), candidates.end(), std::less<const CPlayer*>());
    const auto isCandidate = [&candidates](const CPlayer* p)
    { return std::binary_search(candidates.cbegin(), candidates.cend(), p, std::less<const CPlayer*>()); };
    // What is kept of his age and his position rules out most of the pool at
    // once, then the organisation, then the contract and fitness, then the
    // list of candidates. The needs stand as they are while the club looks.
    // A man the league may not sign at his age is never signed here, asked
    // or not, so he is passed over whether or not he has decided yet: most
    // of those who have yet to decide are boys whom no club of the league may
    // sign yet, and whom every club that looks would otherwise weigh in full,
    // every day, only to be refused.
    const auto mayFill = [this](const KeptBestPositions::Entry& kept)
    {
        if (kept.best != KeptBestPositions::kNotFree && !m_Ages.AllowBornIn(kept.birthYear))
            return false;
        return kept.undecidedMove || m_Needs.MayStillFill(kept);
    };
    FreeAgentPool::ForEachWithPosition(
        mayFill,
        [&](CPlayer* p, const KeptBestPositions::Entry& kept)
        {
            if (!p || !FreeAgentPool::LeftFreeByOrganisation(*p))
                return;
            // A player who has yet to decide on another continent is asked below
            // whatever his position, as he always was. The kept position of one
            // still free is his own.
            const bool keptHolds = kept.best >= 0 && p->GetFranchiseTeamId() < 0;
            FreeAgent agent{p, keptHolds ? kept.best : FreeAgent::kUnknownPosition, false};
            if (p->m_iContinentMove != kContinentMoveUndecided)
            {
                if (!keptHolds)
                    agent.position = PositionOf(p);
                if (!m_Needs.MayStillFillAt(agent.position))
                    return;
            }
            if (Skipped(p) || !p->IsFitToPlay() || isCandidate(p))
                return;
            // A club with an import place weighs foreigners too: where the
            // country's own free agents of a position are boys too young to sign,
            // a club that looked only at them would go into its games with a
            // tryout in goal for the rest of the season.
            if (m_iMaxForeign < 99 && foreigner.IsForeign(*p) && !ImportPlaceFor(p))
                return;
            if (p->m_iContinentMove == kContinentMoveUndecided)
            {
                if (!MaySign(p))
                    return;
                m_lFreeAgentsAsked.insert(p);
                agent.asked = true;
            }
            m_vFreeAgents.push_back(agent);
        });
}

void CallUps::CallUpWithinCap()
{
    for (CPlayer* p : QList<CPlayer*>(m_lCandidates))
    {
        if (m_Needs.AllMet() && m_iCount <= 0)
            break;
        const int emergency = m_bWaiverCheck ? m_club.GetEmergencyInjuredPlayer() : -1;
        if (!m_club.CanAddPlayer(p) || (p->IsWaiverEligible() && m_bWaiverCheck && emergency < 0))
            continue;
        const int cost = CallUpCost(p);
        if (cost >= m_iCapRoom || cost <= m_iFloorGap || cost < m_iMinimumSalary || ForeignerBlocked(p))
            continue;
        bool asProspect = false;
        if (!Takes(p, asProspect))
            continue;
        m_iCapRoom -= cost;
        m_iFloorGap -= cost;
        CallUp(p, asProspect, emergency, true);
        m_lCandidates.removeOne(p);
        if (m_iCount > 0)
        {
            if (--m_iCount == 0)
                break;
        }
        else
            m_pLeague->GenerateScoutReportsForPlayer(p);
    }
}

// For the needs still open, whatever the cap.
void CallUps::CallUpBeyondCap()
{
    for (CPlayer* p : QList<CPlayer*>(m_lCandidates))
    {
        if (m_Needs.AllMet())
            break;
        if (!m_club.CanAddPlayer(p) || (p->IsWaiverEligible() && m_bWaiverCheck) ||
            p->GetSalary() < m_iMinimumSalary || ForeignerBlocked(p))
            continue;
        bool asProspect = false;
        if (!Takes(p, asProspect))
            continue;
        CallUp(p, asProspect, -1, false);
        m_lCandidates.removeOne(p);
        if (m_iCount > 0)
            --m_iCount;
    }
}

// Free agents, the best first. The first one or two usually fill what is
// open, so the list of a thousand is not sorted whole.
void CallUps::SignFreeAgents()
{
    // Only the players who could fill a need still open are put in order:
    // the others would be passed over at their turn.
    // Nor those whom no computer club of the league could price within the
    // club's limit: most of the list's best are beyond it. A human club's
    // scouts see by their reports instead.
    std::optional<LeastMarketSalary> least;
    if (!m_club.m_bHumanManaged)
        least.emplace(*m_pLeague);
    // Where each plays was mostly learnt from the pool's kept positions: his
    // ratings, which lie apart from his record, are not read again.
    QList<CPlayer*> open;
    open.reserve(static_cast<qsizetype>(m_vFreeAgents.size()));
    for (const FreeAgent& agent : m_vFreeAgents)
    {
        CPlayer* p = agent.player;
        const int position = PlaceOf(agent);
        if (m_Needs.MayStillFillAt(position) && (!least || agent.asked || AsksWithinLimitAt(p, position) ||
                                                 least->Of(*p) < MarketLimitAt(position)))
            open.append(p);
    }
    PlayersInOrder best(open, ComparePlayerAbilityDesc);
    int openPositions = Positive(m_Needs.goalies) + Positive(m_Needs.defence) + Positive(m_Needs.forwards);
    for (CPlayer* p = nullptr; !m_Needs.AllMet() && best.Next(p);)
    {
        if (!m_Needs.MayStillFill(p))
            continue;
        if (!m_lFreeAgentsAsked.contains(p) && !MaySign(p))
            continue;
        if (p->GetAbilityAsSeenBy(&m_club, nullptr) >= 9 || ForeignerBlocked(p))
            continue;
        const bool prospect = m_club.IsProspect(p);
        bool asProspect = false;
        if (!m_Needs.TakeAgainstNeed(p, prospect, asProspect))
        {
            if (!(m_Needs.prospects > 0 && m_Needs.SkatersMet() && prospect))
                continue;
            --m_Needs.forwards;
            --m_Needs.prospects;
            asProspect = true;
        }
        const int salary = m_club.KiSignNeededFreeAgent(p, m_iCapRoom, openPositions == 1 ? m_iFloorGap : 0,
                                                        asProspect, m_bCheapFirst, m_pManager);
        m_club.m_iPayrollCapHit += salary;
        m_iCapRoom -= salary;
        m_iFloorGap -= salary;
        --openPositions;
    }
}

// Tryouts for what is still open.
void CallUps::AddTryouts()
{
    // A fit tryout in goal counts as a goalie the club still lacks, so that it
    // looks for one of its own; he already stands in for that place, and a
    // tryout is fetched only for a place nobody holds. Fetching one for each
    // place again, every day a club could sign nobody, made a new man daily
    // whom the next check let go: thousands a season in a career's later years.
    int standIns = static_cast<int>(
        std::count_if(m_club.m_lGoalieRoster.begin(), m_club.m_lGoalieRoster.end(),
                      [](const CPlayer* p) { return p->HasTryoutContract() && p->IsFitToPlay(); }));
    for (; m_Needs.goalies > 0; --m_Needs.goalies)
        if (standIns > 0)
            --standIns;
        else
            m_club.GetTryoutPlayer(CPlayer::PosGoalie, false);
    for (; m_Needs.defence > 0; --m_Needs.defence)
        m_club.GetTryoutPlayer(g_Random.NextReal() < 0.5 ? CPlayer::PosRightDefence : CPlayer::PosLeftDefence,
                               false);
    for (; m_Needs.forwards > 0; --m_Needs.forwards)
    {
        uint16_t position = CPlayer::PosCentre;
        if (g_Random.NextReal() < 0.33)
            position = CPlayer::PosLeftWing;
        else if (g_Random.NextReal() < 0.66)
            position = CPlayer::PosRightWing;
        m_club.GetTryoutPlayer(position, false);
    }
    for (; m_Needs.prospects > 0; --m_Needs.prospects)
    {
        // The wing draws come last and decide unless both fail, so
        // prospects come mostly as wingers.
        uint16_t position = CPlayer::PosCentre;
        if (g_Random.NextReal() < 0.2)
            position = CPlayer::PosLeftDefence;
        else if (g_Random.NextReal() < 0.4)
            position = CPlayer::PosRightDefence;
        if (g_Random.NextReal() < 0.6)
            position = CPlayer::PosLeftWing;
        else if (g_Random.NextReal() < 0.8)
            position = CPlayer::PosRightWing;
        m_club.GetTryoutPlayer(position, true);
    }
}
} // namespace TeamCallUpsLocal

bool CTeam::KiCallUpPlayers(int& goalieNeed, int& defenceNeed, int& forwardNeed, int& prospectNeed,
                            int capRoom, int floorGap, uint16_t count, bool waiverCheck, bool maySign,
                            bool exemptOnly, bool cheapFirst, const CPersonnel* manager)
{
    using namespace TeamCallUpsLocal;
    return CallUps(*this, manager, Needs{goalieNeed, defenceNeed, forwardNeed, prospectNeed})
        .Run(capRoom, floorGap, count, waiverCheck, maySign, exemptOnly, cheapFirst);
}

int CTeam::KiSignNeededFreeAgent(CPlayer* player, int capRoom, int floorAmount, bool asProspect,
                                 bool cheapFirst, const CPersonnel* manager)
{
    using namespace TeamCallUpsLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!player || !league || !rules)
        return 0;
    for (CContract& offer : player->m_vContracts)
        if (offer.m_iStatus == CContract::StatusOffer && offer.m_iContractTeamId == m_iId)
        {
            ReleaseOfferMoney(offer);
            offer.m_iStatus = CContract::StatusClosed;
            break;
        }
    CContract* contract = player->AppendContract();
    contract->m_iContractTeamId = m_iId;
    contract->m_iStatus = CContract::StatusOffer;
    player->SetContractTerms(static_cast<uint16_t>(contract->m_iNumber), false, false);
    contract = player->GetContractAt(static_cast<uint16_t>(player->GetContractCount() - 1));

    const int minimum = rules->m_iMinimumSalary;
    int salary = cheapFirst ? minimum : contract->m_iAskedSalary;
    if (rules->GetSalaryCap() > 0 &&
        0.15 * rules->GetSalaryCap() > double(GetCapSpaceNextSeason()) - 3.0 * minimum)
        salary = minimum;
    // Without a cap the cap room is only a stand-in number: the club's money
    // bounds the salary instead.
    const int room = rules->GetSalaryCap() > 0 ? capRoom : GetAvailableMoney(false);
    if (room >= 0)
        salary = std::min(salary, room);
    if (floorAmount >= 0)
        salary = std::max(salary, floorAmount);
    salary = std::max(salary, minimum);
    salary = std::min(salary, league->m_aiContractBasis[0]);

    int length = 1;
    const bool professional = league->GetJuniorType() == CLeague::KindProfessional;
    if (!professional)
    {
        salary = league->GetJuniorType() == 0 ? 3000 : 1000;
        length = rules->GetMaxAge() > 98 ? 1 + static_cast<int>(g_Random.NextReal() * 4)
                                         : GetMaxContractLength(player, false, false);
    }
    length = std::min(length, 9);
    for (int slot = 0; slot < length && slot < CContract::kYearSlots; ++slot)
    {
        contract->SetYearSalary(slot, 0, salary);
        contract->SetYearSalary(slot, 1, salary);
    }
    contract->m_iKind = professional ? CContract::KindStandard : CContract::KindJunior;
    contract->m_iTerminationLeagueId = -1;
    contract->m_iTeamRole = 3;
    contract->m_iStatus = CContract::StatusOffer;
    m_iOfferedSalaryTotal += contract->GetFirstYearSalary();

    if (asProspect)
        ++m_iProspectsCount;
    if (league->IsPlayerForeigner(player, this))
        ++m_iForeignersCount;
    AddToPositionList(*this, player);
    player->SignContract(contract, true, true, manager);
    return salary;
}
