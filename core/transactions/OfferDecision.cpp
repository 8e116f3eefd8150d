// The player's daily look at his offers: which one he prefers, which he turns
// down, and on the day he decides, the signing or the offer-sheet match.
#include "core/transactions/OfferDecision.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/league/TransactionLog.h"
#include "core/news/ContractNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/UnattachedPlayers.h"
#include "core/team/CTeam.h"
#include "core/team/ManagerAtTheKeys.h"

#include <algorithm>
#include <array>

namespace
{
enum class TurnDownForm
{
    Closing,    // the talks end unless the summer market is still open
    Withdrawing // a computer club takes its offer back
};

bool HumanMakesOwnTransactions(const CTeam* team)
{
    return team && team->m_bHumanManaged && !team->IsAiInCharge(CTeam::AiTransactions);
}

// The rights holder answers offer sheets through the computer: no human
// manager who makes his roster moves himself. A computer coach who sits at
// the club's keys leaves them to the computer like every other club's.
bool ComputerAnswersSheets(const CTeam& holder)
{
    const CPersonnel* manager = DATABASE::GetPersonnel(holder.GetManagerIndex());
    return !holder.m_bHumanManaged || !ManagerDoesItHimself(manager, CTeam::AiRosterMoves);
}

const CLeague* LeagueOf(const CContract& offer)
{
    const CTeam* team = DATABASE::GetTeam(offer.m_iContractTeamId);
    return team ? team->GetLeague() : nullptr;
}
} // namespace

namespace PlayerOfferDecisionLocal
{
struct Decision
{
    CPlayer& player;
    const CPersonnel* manager = nullptr;
    CTeam* managerTeam = nullptr;

    CContract& At(int i) { return player.m_vContracts[i]; }
    bool IsManagerOffer(int i) { return managerTeam && At(i).m_iContractTeamId == managerTeam->GetId(); }

    // He turns the offer down; with newTerms he names what it would now take.
    void TurnDown(int i, bool newTerms, TurnDownForm form)
    {
        CContract* offer = &At(i);
        // An offer he turned down before gave its club's money back then; the
        // money is what the offer held before he names new terms.
        const int held = CPlayer::OfferHoldsClubMoney(*offer) ? offer->GetFirstYearSalary() : 0;
        offer->m_bAgreed = false;
        offer->m_bAnswerReady = false;
        if (newTerms)
        {
            player.SetContractTerms(static_cast<uint16_t>(i), false, false);
            offer = &At(i);
            offer->m_iSalaryVerdict = -1;
            offer->m_iLastAnswer = 9;
        }
        CTeam* team = DATABASE::GetTeam(offer->m_iContractTeamId);
        if (form == TurnDownForm::Closing)
        {
            const CLeague* league = team ? team->GetLeague() : nullptr;
            // Over the summer market a turned-down offer stays open for better terms.
            if (!HumanMakesOwnTransactions(team) &&
                !(league && league->GetSeasonPhase() == CLeague::PhaseOffSeason &&
                  CPerson::Today().month() >= 6))
                offer->m_iStatus = CContract::StatusClosed;
        }
        else if (team && !team->m_bHumanManaged)
            offer->m_iStatus = CContract::StatusWithdrawn;
        // The club gets back what the offer held once it holds nothing: a
        // human's turned-down offer still holds his money until he acts.
        if (team && !CPlayer::OfferHoldsClubMoney(*offer))
            team->m_iOfferedSalaryTotal -= held;
    }

    // The candidates' preferred offer (the last marked one) and the best one
    // (earlier offers win ties).
    template <typename IsCandidate> std::pair<int, int> Scan(IsCandidate isCandidate)
    {
        int preferred = -1;
        int best = -1;
        for (int i = 0; i < player.m_vContracts.size(); ++i)
        {
            if (!isCandidate(At(i)))
                continue;
            if (At(i).m_bFinalOffer)
                preferred = i;
            if (best < 0 || player.IsBetterOffer(static_cast<uint16_t>(i), static_cast<uint16_t>(best)))
                best = i;
        }
        return {preferred, best};
    }

    // Every other agreed open offer but the kept one is turned down; gives the
    // places of those turned down.
    QList<int> TurnDownOthers(int keep, TurnDownForm form)
    {
        QList<int> turned;
        for (int i = 0; i < player.m_vContracts.size(); ++i)
        {
            if (i == keep || At(i).m_iStatus != CContract::StatusOffer || !At(i).m_bAgreed)
                continue;
            TurnDown(i, true, form);
            turned.append(i);
        }
        return turned;
    }

    void TellPreferred(int best)
    {
        PostContractDecisionNews(&player, managerTeam, managerTeam ? managerTeam->GetLeague() : nullptr,
                                 &At(best));
    }
    void TellNotPreferred(int best, int turned)
    {
        const CTeam* bestTeam = DATABASE::GetTeam(At(best).m_iContractTeamId);
        PostContractTalksNews(&player, bestTeam, managerTeam ? managerTeam->GetLeague() : nullptr, &At(best),
                              &At(turned));
    }

    // A new best offer, the old preferred one (or -1) and how losers go.
    void PreferNewBest(int preferred, int best, TurnDownForm form, bool freeAgent)
    {
        At(best).m_bFinalOffer = true;
        if (preferred < 0)
        {
            int managerOffer = -1;
            for (int i : TurnDownOthers(best, form))
                if (IsManagerOffer(i))
                    managerOffer = i;
            if (IsManagerOffer(best))
                TellPreferred(best);
            else if (managerOffer >= 0)
                TellNotPreferred(best, managerOffer);
            return;
        }
        At(preferred).m_bFinalOffer = false;
        if (freeAgent)
            At(preferred).m_bAnswerReady = false;
        const QList<int> turned = TurnDownOthers(best, form);
        const int bestTeam = At(best).m_iContractTeamId;
        if (freeAgent)
        {
            QList<int> told;
            for (int i : turned)
            {
                const CTeam* team = DATABASE::GetTeam(At(i).m_iContractTeamId);
                if (team && team->m_bHumanManaged && team->GetId() != bestTeam &&
                    !told.contains(team->GetId()))
                {
                    told.append(team->GetId());
                    TellNotPreferred(best, i);
                }
            }
            if (IsManagerOffer(best))
                TellPreferred(best);
        }
        else if (IsManagerOffer(preferred))
            TellNotPreferred(best, preferred);
    }

    bool DecidesToday(const CContract& offer)
    {
        if (offer.m_iDecisionDays < 1)
            return true;
        // A top league's rich offer in the first weeks of July is taken at once.
        const CLeague* league = LeagueOf(offer);
        const QDate today = CPerson::Today();
        return league && league->GetLeagueValue() == 1.0 &&
               offer.GetAverageSalary(false) > league->m_aiContractBasis[2] && today.month() == 7 &&
               today.day() <= 21;
    }

    void SignAndRecount(int best, bool announce)
    {
        CContract* offer = &At(best);
        CTeam* team = DATABASE::GetTeam(offer->m_iContractTeamId);
        player.SignContract(offer, false, announce, manager);
        // Placing a new signing may already count the roster anew, and he may
        // not join the active roster at all: a recount counts him once.
        if (team)
            team->UpdateRosterCounts(false);
    }

    // The free agent's day of decision on his best offer.
    void Decide(int best)
    {
        CContract* offer = &At(best);
        CTeam* offering = DATABASE::GetTeam(offer->m_iContractTeamId);
        const CLeague* league = offering ? offering->GetLeague() : nullptr;
        const CRules* rules = DATABASE::GetLeagueRules(league);
        CTeam* holder =
            offering ? DATABASE::GetTeam(player.GetRightsHolder(offering->GetLeagueId())) : nullptr;
        if (!(rules && rules->HasRestrictedFreeAgents() && player.IsRightsHeldElsewhere(offering) && holder &&
              holder != offering))
        {
            SignAndRecount(best, true);
            return;
        }
        // A club that no longer owns the picks a sheet costs cannot sign it.
        if (!offering->HasOfferSheetCompensationPicks(&player, offer->GetAverageSalary(false)))
        {
            TurnDown(best, true, TurnDownForm::Closing);
            At(best).m_bFinalOffer = false;
            return;
        }
        if (ComputerAnswersSheets(*holder))
        {
            if (holder->CanMatchOfferSheet(&player, offer))
            {
                PostOfferSheetMatchedNews(&player, offer);
                holder->match_offer_sheet(&player, offer, manager);
                return;
            }
        }
        else
        {
            PostOfferSheetDecisionNews(&player, offering, league, offer);
            return;
        }
        // The compensation waits for the answer of a human manager at the keys
        // who makes his roster moves himself; anyone else's is settled at once.
        if (!offering->m_bHumanManaged || !ManagerDoesItHimself(manager, CTeam::AiRosterMoves))
        {
            offering->TakeOfferSheetCompensation(player.m_iId, manager);
            PostOfferSheetNotMatchedNews(&player, &At(best));
            SignAndRecount(best, false);
        }
        else
            PostOfferSheetCompensationNews(manager, &player, holder);
    }

    void FreeAgentDay()
    {
        // Most free agents hold no offer: all they do is ask less.
        if (player.GetContractCount() == 0 || !player.MayHoldOpenOffer() || !player.HasOpenContractOffer())
        {
            LowerOffseasonDemands();
            return;
        }
        const auto [preferred, best] = Scan(
            [](const CContract& c) {
                return c.m_iStatus == CContract::StatusOffer && c.m_bAgreed && !c.m_bOwnTeamOffer &&
                       !c.m_bOfferSheet;
            });
        if (best < 0 || best == preferred)
        {
            // The manager's own offer matters only beside a best one.
            const int managerOffer =
                best >= 0 && managerTeam ? managerTeam->GetContractOffer(player.m_iId) : -1;
            if (best >= 0 && managerOffer >= 0 && managerOffer != preferred && At(managerOffer).m_bAgreed)
            {
                TurnDown(managerOffer, true, TurnDownForm::Closing);
                TellNotPreferred(best, managerOffer);
            }
            if (best >= 0)
            {
                --At(best).m_iDecisionDays;
                TurnDownOthers(best, TurnDownForm::Closing);
            }
        }
        else
            PreferNewBest(preferred, best, TurnDownForm::Closing, true);

        if (best < 0)
        {
            LowerOffseasonDemands();
            return;
        }
        if (DecidesToday(At(best)))
            Decide(best);
    }

    // Without an offer he likes, he asks a little less each day of the summer,
    // down to what a man of his quality is surely worth in the league: come
    // down to the league's minimum, a good veteran nobody had signed by mid-July
    // went for the price of a fringe player, and a third of a summer's
    // signings cost the minimum whatever the men were worth.
    void LowerOffseasonDemands()
    {
        if (!OfferDecision::OffseasonDay::AnyResting() || OfferDecision::OffseasonDay::StaysSettled(player))
            return;
        bool settled = true;
        for (int l = 0; l < player.m_lLeagueDemands.size(); ++l)
        {
            int& demand = player.m_lLeagueDemands[l];
            if (demand < 0)
                continue;
            int minimum = 0;
            if (!OfferDecision::OffseasonDay::Resting(l, minimum))
                continue;
            // A demand talked down below his worth is not raised again.
            const int lowered = static_cast<int>(demand * 0.96);
            const int before = demand;
            demand = lowered > minimum
                         ? std::max(lowered,
                                    std::min(demand, OfferDecision::LeastSummerDemand(player, l, minimum)))
                         : minimum;
            settled = settled && demand == before;
        }
        OfferDecision::OffseasonDay::NoteSettled(player, settled);
    }

    void OwnClubAnswers()
    {
        for (int i = 0; i < player.m_vContracts.size(); ++i)
        {
            CContract& offer = At(i);
            if (offer.m_iStatus != CContract::StatusOffer || !offer.m_bAgreed || offer.m_bOfferSheet ||
                !offer.m_bOwnTeamOffer)
                continue;
            const uint16_t grade = player.GradeContractOffer(static_cast<uint16_t>(i));
            CContract& graded = At(i);
            CTeam* club = DATABASE::GetTeam(graded.m_iContractTeamId);
            CLeague* league = club ? club->GetLeague() : nullptr;
            if (grade == 0)
            {
                graded.m_iStatus = CContract::StatusNext;
                player.ChangeContentment(15);
                player.m_iTeamRole = graded.m_iTeamRole;
                PostSigningNews(&player, club, league, &graded);
                if (graded.m_bNoTradeClause || graded.m_bNoMovementClause)
                    graded.PickNoTradeTeams(&player);
                player.ChangeHappiness(CPlayer::ReasonContract, 15);
                if (club)
                    club->m_iOfferedSalaryTotal -= graded.GetFirstYearSalary();
                player.m_bQualifyingOfferMade = false;
                if (league && club)
                    TransactionLog::ResignedOnDecisionDay(*league, player.m_iId, club->GetId());
            }
            else if (!player.m_bUnrestrictedFreeAgent)
            {
                graded.m_bOfferSheet = true;
                player.m_bQualifyingOfferMade = true;
                PostExtensionNews(&player, club, league, &graded);
                graded.m_iRoundsLeft = 0;
            }
            else
            {
                graded.m_iStatus = CContract::StatusClosed;
                if (club)
                    club->m_iOfferedSalaryTotal -= graded.GetFirstYearSalary();
                player.ChangeContentment(-15);
            }
        }
    }

    void ContractedDay()
    {
        OwnClubAnswers();
        const bool hasContract = player.GetContract() != nullptr;
        const auto [preferred, best] = Scan(
            [&](const CContract& c)
            {
                CTeam* team = DATABASE::GetTeam(c.m_iContractTeamId);
                return team && team->IsActive() && hasContract && c.m_iStatus == CContract::StatusOffer &&
                       c.m_bAgreed && !c.m_bOwnTeamOffer && team->CheckPlayerRights(&player) &&
                       team->is_signing_possible(&player, true);
            });
        if (best >= 0 && best != preferred)
            PreferNewBest(preferred, best, TurnDownForm::Withdrawing, false);
        else if (best >= 0)
            --At(best).m_iDecisionDays;
        if (best < 0 || At(best).m_iDecisionDays >= 1)
            return;

        CTeam* offering = DATABASE::GetTeam(At(best).m_iContractTeamId);
        const CContract* current = player.GetContract();
        const bool junior = current && current->GetKind() == CContract::KindJunior;
        if (!managerTeam || managerTeam->GetId() != player.GetFranchiseTeamId() || junior ||
            (offering && offering->is_signing_possible(&player, true)))
        {
            for (int i = 0; i < player.m_vContracts.size(); ++i)
            {
                CContract& other = At(i);
                if (i == best || other.m_iStatus != CContract::StatusOffer || other.m_bFinalOffer)
                    continue;
                if (CTeam* team = DATABASE::GetTeam(other.m_iContractTeamId))
                    team->ReleaseOfferMoney(other);
                other.m_iStatus = CContract::StatusWithdrawn;
            }
            player.SignContract(&At(best), false, true, manager);
        }
        else
            At(best).m_iStatus = CContract::StatusClosed;
    }
};
} // namespace PlayerOfferDecisionLocal

namespace OfferDecisionDayLocal
{
thread_local OfferDecision::OffseasonDay* t_pOpenDay = nullptr;

// What a free agent's demands stood still at on a summer day: they stay
// where they are on any later day of the same terms while he and they are
// the same as then.
struct SettledMark
{
    static constexpr int kLeagues = 8;
    unsigned terms = 0;
    unsigned renewals = 0;
    MarketSalaryDay::FloorKey key;
    int demands[kLeagues] = {};
    int count = 0;
};

struct SettledMarks
{
    unsigned long long closings = ~0ull;
    std::vector<SettledMark> marks;

    // The marks hold for the player list they were made in.
    std::vector<SettledMark>& Current()
    {
        if (closings != UnattachedPlayers::Closings())
        {
            marks.clear();
            closings = UnattachedPlayers::Closings();
        }
        return marks;
    }
};

SettledMarks& Marks()
{
    static SettledMarks kept;
    return kept;
}

// The terms of every league of a day, as numbered: the same number for
// another day of the same terms.
struct DayTerms
{
    std::vector<std::array<int, 4>> leagues;
    unsigned number = 0;
};

bool ReadResting(int l, int& minimum)
{
    const CLeague* league = DATABASE::GetLeague(l);
    if (!league || !league->IsActive() || league->GetSeasonPhase() != CLeague::PhaseOffSeason)
        return false;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    minimum = rules ? rules->m_iMinimumSalary : 0;
    return true;
}
} // namespace OfferDecisionDayLocal

OfferDecision::OffseasonDay::OffseasonDay() : m_pBefore(OfferDecisionDayLocal::t_pOpenDay)
{
    m_vLeagues.resize(static_cast<size_t>(g_Leagues.size()));
    for (size_t l = 0; l < m_vLeagues.size(); ++l)
    {
        League& entry = m_vLeagues[l];
        entry.resting = OfferDecisionDayLocal::ReadResting(static_cast<int>(l), entry.minimum);
        if (const CLeague* league = entry.resting ? DATABASE::GetLeague(static_cast<int>(l)) : nullptr)
            entry.asked.emplace(*league);
        m_bAnyResting = m_bAnyResting || entry.resting;
        if (entry.asked && !m_pAnyAsked)
            m_pAnyAsked = &*entry.asked;
    }
    // A day of the same terms as the last one read keeps its number.
    std::vector<std::array<int, 4>> terms;
    terms.reserve(m_vLeagues.size());
    for (const League& entry : m_vLeagues)
        terms.push_back({int(entry.resting), entry.minimum, entry.asked ? int(entry.asked->Terms()) : -1,
                         entry.asked ? entry.asked->Shift() : 0});
    static OfferDecisionDayLocal::DayTerms last;
    if (last.number == 0 || terms != last.leagues)
    {
        last.leagues = std::move(terms);
        ++last.number;
    }
    m_uTerms = last.number;
    OfferDecisionDayLocal::t_pOpenDay = this;
}

OfferDecision::OffseasonDay::~OffseasonDay()
{
    OfferDecisionDayLocal::t_pOpenDay = m_pBefore;
}

bool OfferDecision::OffseasonDay::AnyResting()
{
    // Without the day's reading every league is asked.
    const OffseasonDay* day = OfferDecisionDayLocal::t_pOpenDay;
    return !day || day->m_bAnyResting;
}

bool OfferDecision::OffseasonDay::Resting(int league, int& minimum)
{
    const OffseasonDay* day = OfferDecisionDayLocal::t_pOpenDay;
    if (!day || league < 0 || league >= static_cast<int>(day->m_vLeagues.size()))
        return OfferDecisionDayLocal::ReadResting(league, minimum);
    const League& entry = day->m_vLeagues[static_cast<size_t>(league)];
    minimum = entry.minimum;
    return entry.resting;
}

const AskedMarketSalary* OfferDecision::OffseasonDay::Asked(int league)
{
    const OffseasonDay* day = OfferDecisionDayLocal::t_pOpenDay;
    if (!day || league < 0 || league >= static_cast<int>(day->m_vLeagues.size()))
        return nullptr;
    const std::optional<AskedMarketSalary>& asked = day->m_vLeagues[static_cast<size_t>(league)].asked;
    return asked ? &*asked : nullptr;
}

bool OfferDecision::OffseasonDay::StaysSettled(const CPlayer& player)
{
    const OffseasonDay* day = OfferDecisionDayLocal::t_pOpenDay;
    if (!day || !day->m_pAnyAsked || !day->m_pAnyAsked->ScaleStands() || player.m_iId < 0)
        return false;
    const std::vector<OfferDecisionDayLocal::SettledMark>& marks = OfferDecisionDayLocal::Marks().Current();
    if (static_cast<size_t>(player.m_iId) >= marks.size())
        return false;
    const OfferDecisionDayLocal::SettledMark& mark = marks[static_cast<size_t>(player.m_iId)];
    MarketSalaryDay::FloorKey key;
    return mark.terms == day->m_uTerms && mark.renewals == UnattachedPlayers::RenewalsOf(player.m_iId) &&
           mark.count == player.m_lLeagueDemands.size() &&
           std::equal(player.m_lLeagueDemands.cbegin(), player.m_lLeagueDemands.cend(), mark.demands) &&
           day->m_pAnyAsked->PlayerKey(player, key) && key == mark.key;
}

void OfferDecision::OffseasonDay::NoteSettled(const CPlayer& player, bool settled)
{
    const OffseasonDay* day = OfferDecisionDayLocal::t_pOpenDay;
    if (!day || player.m_iId < 0)
        return;
    std::vector<OfferDecisionDayLocal::SettledMark>& marks = OfferDecisionDayLocal::Marks().Current();
    const size_t at = static_cast<size_t>(player.m_iId);
    MarketSalaryDay::FloorKey key;
    if (!settled || !day->m_pAnyAsked || !day->m_pAnyAsked->ScaleStands() ||
        player.m_lLeagueDemands.size() > OfferDecisionDayLocal::SettledMark::kLeagues ||
        !day->m_pAnyAsked->PlayerKey(player, key))
    {
        if (at < marks.size())
            marks[at].terms = 0;
        return;
    }
    if (at >= marks.size())
        marks.resize(std::max(at + 1, static_cast<size_t>(g_Players.size())));
    OfferDecisionDayLocal::SettledMark& mark = marks[at];
    mark.terms = day->m_uTerms;
    mark.renewals = UnattachedPlayers::RenewalsOf(player.m_iId);
    mark.key = key;
    mark.count = static_cast<int>(player.m_lLeagueDemands.size());
    std::copy(player.m_lLeagueDemands.cbegin(), player.m_lLeagueDemands.cend(), mark.demands);
}

void OfferDecision::DecideOnContractOffers(CPlayer& player, const CPersonnel* manager)
{
    using namespace PlayerOfferDecisionLocal;
    Decision decision{player};
    decision.manager = manager;
    decision.managerTeam = decision.manager ? DATABASE::GetTeam(decision.manager->GetTeamId()) : nullptr;
    if (player.m_iFranchiseTeamId < 0)
        decision.FreeAgentDay();
    else
        decision.ContractedDay();
}

int OfferDecision::LeastSummerDemand(const CPlayer& player, int league, int minimum)
{
    // Over the summer the same men ask of the same leagues day after day:
    // the day's reading keeps their prices while nothing they are read from moves.
    int price = 0;
    if (const AskedMarketSalary* kept = OffseasonDay::Asked(league))
        price = kept->Of(player);
    else if (const CLeague* asked = DATABASE::GetLeague(league))
        price = player.GetMarketSalary(asked, nullptr, false, false, false);
    else
        return minimum;
    return std::max(minimum, static_cast<int>(kLeastShareOfPrice * price));
}
