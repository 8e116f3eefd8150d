// The computer's pick when a club is on the clock, for the three kinds of
// draft: a new league's file of free agents (the club signs the player), an
// expansion draft (the club takes an unprotected player of another club) and
// an amateur draft (the club takes a prospect's rights). Also the club's own
// draft list, which the draft screen keeps for a human club.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/league/TransactionLog.h"
#include "core/news/RosterNews.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/transactions/CDraft.h"

#include <algorithm>
#include <cmath>

namespace TeamDraftPickLocal
{
// Each path that takes a player ends in TakeFromPool, which writes his draft record, gives the
// club his rights and strikes him from the class and from the clubs' draft lists; SignFromFile and
// TakeFromClub add the contract and roster work on top of it. DraftFromList takes the first
// available name on the club's own list, KiMakeDraftPick chooses by need, money and potential, and
// MakeOwnDraftPick carries out a choice already made. The shared state is the draft's class
// together with its current round and pick, which the record copies, so the draft may move on only
// after the player has been taken. Of the three, MakeOwnDraftPick is the one that moves it on
// itself.
constexpr uint16_t kNoForeignLimit = 99;

// The result doubles as an index into m_aiMinRoster: 0 for goalies, 1 for defencemen, 2 for
// forwards. Best positions 1 and 2 give group 1, anything from 3 up gives group 2, and a position
// of 0 or less counts as a goalie.
int GroupOf(const CPlayer* p)
{
    const int best = p->GetBestPosition();
    return best <= 0 ? 0 : best <= 2 ? 1 : 2;
}

// How the club stands against the league's numbers: above 0 short.
struct Needs
{
    int goalies = 0;
    int defence = 0;
    int forwards = 0;
};

// The counts come from the three position lists of the active roster, so players elsewhere in the
// organisation do not lower a need. A surplus comes out negative: a minimum of 6 against 8
// defencemen gives -2.
Needs RosterNeeds(const CTeam& team, const CLeague& league)
{
    return {league.m_aiMinRoster[0] - int(team.m_lGoalieRoster.size()),
            league.m_aiMinRoster[1] - int(team.m_lDefenceRoster.size()),
            league.m_aiMinRoster[2] - int(team.m_lForwardRoster.size())};
}

// What the club can offer in a new league's free-agent draft.
struct FreeAgentTerms
{
    int money = 0;      // the budget left after the contracts it holds
    int offerLimit = 0; // the most it pays the player it takes
    int freePlaces = 0; // free places on the active roster
    bool foreignersAllowed = true;
    int goalies = 0, defence = 0, forwards = 0, prospects = 0; // needs
};

// Works in two stages: first it counts the organisation and derives the needs, then it turns the
// remaining budget into a limit for a single offer by setting aside money for the places still to
// be filled. It changes nothing on the club and is worked out afresh for each pick.
FreeAgentTerms WorkOutTerms(CTeam& team, const CLeague& league, const CRules& rules)
{
    FreeAgentTerms t;
    int goalies = 0, defence = 0, forwards = 0, prospects = 0, foreigners = 0, players = 0;
    qint64 money = team.m_iBudget;
    for (const CPlayer* p : std::as_const(team.m_lPlayers))
    {
        if (!p)
            continue;
        // A player out injured fills no place in the lineup the club must dress.
        const int group = GroupOf(p);
        // Injured players still count here, because they hold a contract and a place; only the
        // three position counts leave them out.
        ++players;
        if (p->IsFitToPlay())
            ++(group == 0 ? goalies : group == 1 ? defence : forwards);
        prospects += team.IsProspect(p) ? 1 : 0;
        foreigners += league.IsPlayerForeigner(p, &team) ? 1 : 0;
        if (const CContract* c = p->GetContract())
            money -= c->GetFirstYearSalary();
    }
    t.money = static_cast<int>(money);
    // The organisation drafts for its farm clubs too: a new league's farm club
    // has no players but those its parent sends down.
    int required[3] = {league.m_aiMinRoster[0], league.m_aiMinRoster[1], league.m_aiMinRoster[2]};
    // With a league minimum of 2 goalies and one active farm club whose league also asks for 2,
    // the organisation needs 4; with 3 fit goalies the need is 1. A farm club in a league that is
    // not fully managed adds nothing.
    for (int n : {1, 2})
        if (const CTeam* farm = DATABASE::GetTeam(team.GetAffiliate(n)); farm && farm->IsActive())
            if (const CLeague* farmLeague = farm->GetLeague(); farmLeague && farmLeague->IsFullyManaged())
                for (int g = 0; g < 3; ++g)
                    required[g] += farmLeague->m_aiMinRoster[g];
    t.goalies = required[0] - goalies;
    t.defence = required[1] - defence;
    t.forwards = required[2] - forwards;
    t.prospects = rules.m_iMinProspects - prospects;
    t.foreignersAllowed =
        foreigners != std::min(rules.m_iMaxForeignPlayers, rules.m_iMaxForeignPlayersRoster);

    const int lMin = league.m_aiContractBasis[3];
    const int lAvg = league.m_aiContractBasis[2];
    const int lGood = league.m_aiContractBasis[1];
    // The two midpoints price the places still to be filled. With bases of 1, 3 and 7 for lMin,
    // lAvg and lGood, aMid is 2 and gMid is 5.
    const int aMid = lMin + (lAvg - lMin) / 2;
    const int gMid = lAvg + (lGood - lAvg) / 2;
    // The amount credited for each player beyond the active roster: the minimum salary plus the
    // bury allowance, a negative allowance counting as 0, but never above aMid.
    qint64 x = std::min<qint64>(qint64(rules.m_iMinimumSalary) + std::max(0, rules.m_iBuryAllowance), aMid);
    const int active = rules.m_iActiveRoster;
    const int cap = rules.GetSalaryCap();

    qint64 s = money;
    if (cap > 0)
    {
        // Under a cap the offer is bound by cap room as well as by cash, whichever is smaller.
        s = std::min<qint64>(s, qint64(team.GetSalaryCeiling(false)) - team.GetPayroll(true, true) -
                                    team.m_viCompensation.value(0));
        // Where the cap binds before the budget does, players beyond the active roster are
        // expected to give back part of their cap hit, so room for them is added again.
        if (cap <= team.m_iBudget && players > active)
            s += qint64(players - active) * x;
    }
    // Here p is the number of free active places and q the number of contracts the league allows
    // beyond the active roster. Once the active roster is exceeded, p becomes 0 and q counts only
    // the contracts still open.
    qint64 p = active - players;
    qint64 q = rules.m_iContractMaximum - active;
    if (players > active)
    {
        p = 0;
        q = rules.m_iContractMaximum - players;
    }
    // When cash is the tighter limit the credit is dropped, so the reserve below charges the full
    // lMin for each of the q contracts, and the sum may not exceed the money in hand.
    if (cap <= 0 || cap > team.m_iBudget || s > money)
    {
        x = 0;
        s = std::min(s, money);
    }
    // Five minimum contracts are held back first, and then at most 92 percent of the money may be
    // used.
    s -= 5LL * lMin;
    s = std::min<qint64>(s, qint64(std::trunc(money * 0.92)));
    const qint64 r = (lMin - x) * q;
    // The tiers ask how well the open places can still be filled after this signing. With lMin 1,
    // lAvg 3, lGood 7, x 0, q 10 and p 4, r is 10. An s of 40 passes 10 + 20 + 2 and leaves an
    // offer of 8; an s of 25 fails that but passes 10 + 8 + 2 and leaves 5, held between 1 and 7;
    // an s of 18 passes 10 + 4 + 2 and leaves 2, held between 1 and 3. The inner std::max keeps
    // the upper bound from falling below the lower one, which std::clamp requires.
    if (p > 0 && s > r + p * gMid + aMid)
        s = std::max<qint64>(s - r - p * gMid - aMid, lMin);
    else if (s > r + p * aMid + aMid)
        s = std::clamp<qint64>(s - r - p * aMid - aMid, lMin, std::max(lMin, lGood));
    else if (s > r + p * lMin + aMid)
        s = std::clamp<qint64>(s - r - p * lMin - aMid, lMin, std::max(lMin, lAvg));
    // The sums run in 64 bits, so the result is brought into int range before it is narrowed.
    t.offerLimit = static_cast<int>(std::clamp<qint64>(s, INT32_MIN, INT32_MAX));
    t.freePlaces = static_cast<int>(p);
    return t;
}

// The value of a rights player the club would give up for a pick: his
// potential, less near and past the league's maximum age.
double RightsValue(const CPlayer* p, double potential, int maxAge, bool ownPlayer)
{
    const int age = p->GetAge();
    if (age > maxAge)
        return 0;
    if (age == maxAge)
        return potential * (ownPlayer ? 0.5 : 0.75);
    if (age == maxAge - 1)
        return potential * (ownPlayer ? 0.75 : 0.8);
    return potential;
}
} // namespace TeamDraftPickLocal

bool CTeam::IsOnDraftList(const CPlayer* player) const
{
    return player && m_lDraftList.contains(player);
}

// The position counts from 1, and a player not yet on the list is added. He is removed before the
// index is clamped, so the bound fits the shortened list: in a list of 4 that holds him, position
// 9 leaves 3 others and puts him at index 3, the end. Zero or less puts him first.
void CTeam::MoveInDraftList(CPlayer* player, int position)
{
    if (!player)
        return;
    m_lDraftList.removeAll(player);
    m_lDraftList.insert(std::clamp(position - 1, 0, static_cast<int>(m_lDraftList.size())), player);
}

// Clubs outside this draft's order keep their lists untouched. Entries are matched by id, not by
// pointer.
void CTeam::RemoveFromDraftList(const CPlayer* player, const CDraft* draft)
{
    if (!player || !draft || !draft->m_vecOrder.contains(m_iId))
        return;
    m_lDraftList.removeIf([player](const CPlayer* p) { return p && p->m_iId == player->m_iId; });
}

// Each newcomer in m_lKiPlayersB with the same best position takes a tenth off, down to one half:
// three give 0.7, five or more give 0.5. TakeFromPool fills that list, so each pick lowers the
// club's interest in another player for that position.
double CTeam::GetDraftNeedFactor(int position) const
{
    const auto taken =
        std::count_if(m_lKiPlayersB.begin(), m_lKiPlayersB.end(),
                      [position](const CPlayer* p) { return p && p->GetBestPosition() == position; });
    return taken >= 5 ? 0.5 : 1.0 - 0.1 * static_cast<double>(taken);
}

void CTeam::ScoutNewPlayer(CPlayer* player, int updates)
{
    if (!player || !HasHumanManager())
        return;
    bool created = false;
    CScoutReport* report = CScoutReport::FindOrCreate(*player, *this, &created);
    const CPersonnel* scout = DATABASE::GetPersonnel(GetBestScoutIndex(true));
    if (!report || !scout)
        return;
    // Only the first pass over a newly created report is flagged as such; the later ones refine
    // what is already there.
    for (int i = 0; i < updates; ++i)
        report->Generate(player, this, scout, created && i == 0, true);
}

namespace TeamDraftPickLocal
{
// What every kind of pick does: the draft row, the club's rights in its
// league, its lists of newcomers, and no club keeps him on its draft list.
void TakeFromPool(CTeam& team, CDraft& draft, CPlayer* p, int formerOrganisation)
{
    p->AddDraftRecord();
    // The record just added is the last one, and m_lDraftRecords is one flat list with
    // kDraftRecordSize values per record, so the order of the values below is the layout its
    // readers depend on.
    const int row = p->m_iDraftRecordCount - 1;
    const int values[CPlayer::kDraftRecordSize] = {
        draft.GetId(),     CPerson::Today().year(),
        draft.m_usRound,   draft.m_usPick,
        team.m_iId,        draft.m_usRound * draft.m_usPicksPerRound + draft.m_usPick,
        formerOrganisation};
    for (int i = 0; i < CPlayer::kDraftRecordSize; ++i)
        p->m_lDraftRecords[row * CPlayer::kDraftRecordSize + i] = values[i];
    p->SetRightsHolder(team.m_iLeagueId, team.m_iId);
    if (!team.m_lKiPlayersA.contains(p))
        team.m_lKiPlayersA.append(p);
    if (!team.m_lKiPlayersB.contains(p))
        team.m_lKiPlayersB.append(p);
    // This and the loop below change the class and the draft lists, so a caller that is walking
    // one of them has to walk a copy.
    draft.m_lstClass.removeAll(p);
    for (CTeam* other : g_Teams)
        if (other)
            other->RemoveFromDraftList(p, &draft);
}

// A free agent of a new league's draft signs with the club at his market salary.
void SignFromFile(CTeam& team, CDraft& draft, CPlayer* p, int salary)
{
    TakeFromPool(team, draft, p, -1);
    p->SetFranchiseTeamId(team.m_iId);
    p->SetTeamId(team.m_iId);
    // Whatever he dressed for before, his new club has not dressed him yet.
    p->m_bDressed = false;
    p->AssignJerseyNumber(false);
    team.AddToFranchiseRoster(p);
    // The contract is created first for its length and year slots; its salaries are then
    // overwritten with the agreed amount.
    p->CreateNewContract(true, 0, true, false, true);
    if (CContract* c = p->GetContract())
    {
        const int amount = HelperOrDefault().RoundMoney(salary, true);
        const int last = c->m_iCurrentYear + c->GetRemainingYears();
        // With current year 0, three years remaining and five slots, slots 0 to 2 get the rounded
        // salary and slots 3 and 4 get -1, which marks years without a contract.
        for (int slot = c->m_iCurrentYear; slot < c->GetYearSlotCount(); ++slot)
        {
            c->SetYearSalary(slot, 0, slot < last ? amount : -1);
            c->SetYearSalary(slot, 1, slot < last ? amount : -1);
        }
    }
    p->WithdrawContractOffers();
    HelperOrDefault().VoidTradeOffersWithPlayer(p);
    if (CLeague* league = team.GetLeague())
        TransactionLog::Drafted(*league, p->m_iId, -1, team.m_iId);
}

// An expansion club takes an unprotected player of another club.
void TakeFromClub(CTeam& team, CDraft& draft, CPlayer* p)
{
    // Kept before the franchise id is overwritten, since the draft record, the loss flag and the
    // transaction log all need the old club.
    const int former = p->GetFranchiseTeamId();
    TakeFromPool(team, draft, p, former);
    // The club he plays for can differ from the one that owns him, for example a farm club, so the
    // lines are cleared there and the loss is marked on the owner.
    if (CTeam* playsFor = DATABASE::GetTeam(p->GetTeamId()))
        playsFor->RemoveFromLines(p->m_iId);
    if (CTeam* formerClub = DATABASE::GetTeam(former))
        formerClub->m_bExpansionLoss = true;
    p->RemoveFromFranchiseRoster();
    p->SetFranchiseTeamId(team.m_iId);
    p->SetTeamId(team.m_iId);
    p->AssignJerseyNumber(false);
    team.AddToFranchiseRoster(p);
    // He keeps his running contract with its terms; only the club it belongs to changes.
    if (CContract* c = p->GetContract())
        c->m_iContractTeamId = team.m_iId;
    if (CLeague* league = team.GetLeague())
        TransactionLog::Drafted(*league, p->m_iId, former, team.m_iId);
    p->WithdrawContractOffers();
    HelperOrDefault().VoidTradeOffersWithPlayer(p);
}
} // namespace TeamDraftPickLocal

// Goes down the list in the club's order and takes the first player still in the class, without
// weighing need or money. False means nobody was taken, and the caller has to find another way to
// pick. The draft is not moved on here.
bool CTeam::DraftFromList(CDraft* draft)
{
    using namespace TeamDraftPickLocal;
    CLeague* league = GetLeague();
    if (!draft || !league)
        return false;
    draft->DropClosedFromClass();
    // A copy, because taking a player removes him from m_lDraftList during the loop.
    for (CPlayer* p : QList<CPlayer*>(m_lDraftList))
    {
        if (!p || !draft->m_lstClass.contains(p))
            continue;
        if (draft->m_bInitialDraft)
            SignFromFile(*this, *draft, p, p->GetMarketSalary(league, this, true, false, false));
        else if (draft->m_bExpansionDraft)
            TakeFromClub(*this, *draft, p);
        else
            TakeFromPool(*this, *draft, p, p->GetFranchiseTeamId());
        return true;
    }
    return false;
}

// Handles one pick and returns nothing, so a caller cannot tell from it whether a player was
// taken: it can end without a pick when nobody fits, no money allows it or no rights place can be
// freed. It leaves the draft at the current pick.
void CTeam::KiMakeDraftPick(int draftIndex)
{
    using namespace TeamDraftPickLocal;
    CDraft* draft = DATABASE::GetDraft(draftIndex);
    if (!draft)
    {
        LogLine(QStringLiteral("KiMakeDraftPick - Draft -> NULL "));
        return;
    }
    draft->DropClosedFromClass();
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules)
        return;

    if (draft->m_bInitialDraft)
    {
        const FreeAgentTerms t = WorkOutTerms(*this, *league, *rules);
        const bool anyNeed = t.goalies > 0 || t.defence > 0 || t.forwards > 0 || t.prospects > 0;
        // The last places under the league's contract maximum are kept for
        // the goalies the organisation still lacks: a club that drafted the
        // best skater left at each turn (injured ones among them, who fill no
        // place) reached the maximum with two goalies for itself and its farm.
        const bool goaliesOnly = t.goalies > 0 && GetFreeContractSlots() <= t.goalies;
        // The first player who fits is signed, so the order of the class decides between several.
        // The copy is needed because signing removes him from the class.
        for (CPlayer* p : QList<CPlayer*>(draft->m_lstClass))
        {
            const int salary = p->GetMarketSalary(league, this, true, false, false);
            if (salary >= t.money || salary > t.offerLimit ||
                (!t.foreignersAllowed && league->IsPlayerForeigner(p, this)))
                continue;
            const int group = GroupOf(p);
            // Goalies are taken only against a need. Skaters are taken for their position's need,
            // as prospects while those are short, or freely once no need is left, but not while
            // the last contracts are kept for goalies.
            const bool fits =
                (group == 0 && t.goalies > 0) ||
                (!goaliesOnly && ((group == 1 && t.defence > 0) || (group == 2 && t.forwards > 0) ||
                                  (group != 0 && ((IsProspect(p) && t.prospects > 0) || !anyNeed))));
            if (!fits)
                continue;
            SignFromFile(*this, *draft, p, salary);
            // The terms date from before the signing, so 0 means the active roster was already
            // full; he then goes to the first farm club, or to the reserve list if there is none.
            if (t.freePlaces <= 0)
            {
                if (CTeam* farm = DATABASE::GetTeam(GetAffiliate(1)))
                {
                    p->SetTeamId(farm->m_iId);
                    p->AssignJerseyNumber(false);
                }
                else
                    p->m_iRosterStatus = RosterReserveList;
            }
            if (m_bHumanManaged)
                ScoutNewPlayer(p, 4);
            return;
        }
        return;
    }

    if (draft->m_bExpansionDraft)
    {
        const Needs n = RosterNeeds(*this, *league);
        const int money = GetAvailableMoney(true);
        const int round = draft->m_usRound + 1;
        const int goalieRounds = draft->m_usGoalieRounds;
        // The quotas are added up into last rounds: 2 goalie, 5 defence and 8 forward rounds give
        // the limits 2, 7 and 15, and from round 16 on the needs decide. The stored round counts
        // from 0, hence the 1 added above.
        const int defenceRounds = goalieRounds + draft->m_usDefenceRounds;
        const int forwardRounds = defenceRounds + draft->m_usForwardRounds;
        QList<CPlayer*> candidates;
        for (CPlayer* p : std::as_const(draft->m_lstClass))
        {
            const int group = GroupOf(p);
            bool fits;
            if (round <= goalieRounds)
                fits = group == 0 && p->GetSalary() < money;
            else if (round <= defenceRounds)
                fits = group == 1 && p->GetSalary() < money;
            else if (round <= forwardRounds)
                fits = group == 2 && p->GetSalary() < money;
            else
                fits = (group == 1 && n.defence > 0) || (group == 2 && n.forwards > 0) ||
                       (group != 0 && n.defence == 0 && n.forwards == 0) ||
                       (goalieRounds == 0 && group == 0 && n.goalies > 0);
            if (fits)
                candidates.append(p);
        }
        if (candidates.isEmpty())
            return;
        SortPlayers(candidates, ComparePlayerAbilityDesc);
        TakeFromClub(*this, *draft, candidates.first());
        return;
    }

    // The amateur draft.
    const bool junior = league->GetJuniorType() >= 0;
    if (junior)
        UpdateRosterCounts(false);
    const Needs n = RosterNeeds(*this, *league);
    QList<CPlayer*> ranking = draft->m_lstClass;
    if (ranking.isEmpty())
        return;
    const uint16_t preference = GetHomeNationPreference();
    for (CPlayer* p : std::as_const(ranking))
    {
        // A potential of 80 with two newcomers at his position scores 64. A home preference of 2
        // then takes 10 percent off a player from elsewhere, leaving 57.6.
        double score = p->GetPotentialAsSeenBy(this, nullptr) * GetDraftNeedFactor(p->GetBestPosition());
        if (preference > 0 && !IsFromHomeArea(p))
            score -= score / 100 * (5 * preference);
        p->m_dRankingScore = score;
    }
    SortPlayers(ranking, ComparePlayerRankingScoreDesc);
    // The top of the ranking stands unless a junior club finds an eligible player who fits a need
    // further down.
    CPlayer* chosen = ranking.first();
    if (junior)
        for (CPlayer* p : std::as_const(ranking))
        {
            const int group = GroupOf(p);
            if (p->IsEligibleForLeague(league) &&
                ((group == 0 && n.goalies > 0) || (group == 1 && n.defence > 0) || n.forwards > 0))
            {
                chosen = p;
                break;
            }
        }
    // The plain potential without the need factor or the home discount, so that it compares with
    // the potential of the players whose rights might be given up.
    const double u = chosen->GetPotentialAsSeenBy(this, nullptr);

    // With the protected list full, a place must be freed before the pick; if none can be, the
    // club passes.
    if (!HasProtectedListRoom(1))
    {
        CPlayer* weakest = GetWeakestRightsPlayer(false);
        if (!weakest)
            return;
        const int maxAge = rules->m_iMaximumAge;
        const bool own = weakest->GetFranchiseTeamId() == m_iId;
        const double v = RightsValue(weakest, weakest->GetPotentialAsSeenBy(this, nullptr), maxAge, own);
        // Someone of whom the club holds only the rights just loses those, while a player of its
        // own organisation has to be released.
        if (u > v && !own)
        {
            weakest->SetRightsHolder(m_iLeagueId, -2);
            PostRightsReleasedNews(weakest, this);
        }
        else if (u > v)
            ReleasePlayer(weakest, true);
        else
        {
            // From 99 up the maximum age is treated as no limit, so nobody is about to age out and
            // there is nothing more to search.
            if (maxAge >= 99)
                return;
            QList<CPlayer*> rights;
            for (CPlayer* p : g_Players)
                if (p && !p->m_bRetired && p->GetRightsHolder(m_iLeagueId) == m_iId)
                    rights.append(p);
            SortPlayers(rights, ComparePlayerPotentialRatingAsc);
            bool freed = false;
            for (CPlayer* p : std::as_const(rights))
            {
                // Only players exactly at the maximum age are considered, at 80 percent of their
                // potential: one seen at 70 counts as 56 and gives way to a pick of 60, but not to
                // one of 56.
                if (p->GetAge() != maxAge || p->GetPotentialAsSeenBy(this, nullptr) * 0.8 >= u)
                    continue;
                freed = true;
                if (p->GetFranchiseTeamId() != m_iId)
                {
                    p->SetRightsHolder(m_iLeagueId, -2);
                    PostRightsReleasedNews(p, this);
                    break;
                }
                ReleasePlayer(p, true);
            }
            if (!freed)
                return;
        }
    }
    TakeFromPool(*this, *draft, chosen, chosen->GetFranchiseTeamId());
}

// Returns true only when the player was taken and the draft moved on; every refusal comes before
// anything is done to the player.
bool CTeam::MakeOwnDraftPick(CDraft* draft, CPlayer* player, const CLeague* league)
{
    using namespace TeamDraftPickLocal;
    // A stale answer to the question (the clock moved on, the player was
    // taken meanwhile) must not draft anybody twice.
    if (!draft || !player || draft->GetClockOwner(league) != m_iId)
        return false;
    // Closed entries go first, so that the check below sees only players who can still be taken.
    draft->DropClosedFromClass();
    if (!draft->m_lstClass.contains(player))
        return false;
    if (draft->m_bInitialDraft)
    {
        const int salary = player->GetMarketSalary(league ? league : GetLeague(), this, true, false, true);
        SignFromFile(*this, *draft, player, salary);
    }
    else if (draft->m_bExpansionDraft)
    {
        TakeFromClub(*this, *draft, player);
        player->m_bDressed = false;
        // The newcomer goes straight onto the club's protected list, once at most.
        if (!m_lProtectedList.contains(player))
            m_lProtectedList.append(player);
    }
    else
        TakeFromPool(*this, *draft, player, player->GetFranchiseTeamId());
    // Must follow the taking: TakeFromPool copies the current round and pick into the player's
    // record, which would otherwise show the next pick.
    draft->NextPick(false);
    if (draft->m_bInitialDraft || draft->m_bExpansionDraft)
        ScoutNewPlayer(player, 4);
    return true;
}
