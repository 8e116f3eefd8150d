/*
 * Carries one club's offer to one player from the opening of the talks to a signing, a match or a
 * withdrawal. The object keeps an index instead of a contract pointer, and its steps look the
 * contract up through Offer(), since an answer may move the player's contracts. Asking writes the
 * terms into the contract and lets ContractNegotiation grade them; submitting signs at once or
 * leaves the offer for the player's decision. Money held for the old terms is released before new
 * ones are written.
 */
#include "core/transactions/ContractOfferAction.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/TeamOffers.h"
#include "core/transactions/ContractNegotiation.h"
#include "core/transactions/OfferDecision.h"
#include "core/world/CWorld.h"
#include "core/world/WorldChange.h"
#include "core/world/WorldDate.h"

#include <QCoreApplication>

namespace ContractOfferActionLocal
{
// The refusal is the player's answer once the talks are over, in its context.
struct OfferActionText
{
    // Check uses the same sentence in the same context as GetNegotiationAnswerText, so both share
    // one translation.
    Q_DECLARE_TR_FUNCTIONS(CPlayer)
};

// Years past the end of the list, zeros and negative values all become -1: for {900000, 0} year 0
// gives 900000, and years 1 and 2 give -1.
int OfferYearSalary(const QVector<int>& salaries, int year)
{
    const int value = salaries.value(year, -1);
    return value > 0 ? value : -1;
}
} // namespace ContractOfferActionLocal

using namespace ContractOfferActionLocal;

// Player, club and manager are not owned and must outlive this object. The index is not tested
// here; Offer() does that on each call.
ContractOfferAction::ContractOfferAction(CPlayer& player, CTeam& club, int offerIndex,
                                         const CPersonnel* manager)
    : m_Player(player), m_Club(club), m_iOfferIndex(offerIndex), m_pManager(manager)
{
}

CContract* ContractOfferAction::Offer() const
{
    return m_iOfferIndex >= 0 && m_iOfferIndex < m_Player.GetContractCount()
               ? m_Player.GetContractAt(static_cast<uint16_t>(m_iOfferIndex))
               : nullptr;
}

bool ContractOfferAction::IsOwnPlayer() const
{
    return m_Player.GetFranchiseTeamId() == m_Club.GetId();
}

// The missing offer is tested first because the other tests read it. The upper limit on years
// keeps WriteTerms within the contract's year slots.
QString ContractOfferAction::Check(const ContractTerms& terms) const
{
    const CContract* offer = Offer();
    if (!offer || offer->m_iStatus == CContract::StatusClosed || offer->m_iRoundsLeft == 0 ||
        terms.years < 1 || terms.years > CContract::kYearSlots)
        return OfferActionText::tr("I'm not interested in further negotiations!");
    return QString();
}

// The first obstacle found decides. The kind starts as Refused, so a branch that only sets a text
// is a refusal. Not const, because the talk about a move between continents may be decided on the
// way.
ContractOfferAction::Standing ContractOfferAction::TalksStanding(int minLength, int maxLength)
{
    // The page's words, kept with the page's translations.
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_Club.GetLeagueId()));
    const bool own = IsOwnPlayer();
    const QString name = m_Player.GetFullName();
    // Without rules this is 0, which like 99 and above means no limit. With a maximum of 50, 47
    // contracted players and 3 pending offers already refuse another club's player.
    const int contractMax = rules ? rules->GetContractMaximum() : 0;
    Standing standing;
    standing.kind = Standing::Kind::Refused;
    if (!own && !m_Club.IsCountedOnProtectedList(&m_Player) &&
        !m_Club.HasProtectedListRoom(static_cast<uint16_t>(m_Club.CountPendingContractOffers() + 1)))
        standing.refusal = QCoreApplication::translate("ContractOfferScreen", "Not enough free space on the Protected List.");
    else if (!own && contractMax > 0 && contractMax < 99 &&
             m_Club.CountContractedPlayers(false) + m_Club.CountPendingContractOffers() >= contractMax)
        standing.refusal = QCoreApplication::translate("ContractOfferScreen", "Contract Maximum Limit reached.");
    else if (m_Club.IsPlayerFromAnotherContinent(&m_Player) &&
             [&]
             {
                 // 99 marks a decision not yet made; once it is made, asking again does not draw
                 // anew. A player of the club may have it made too, but is not refused for it.
                 if (m_Player.m_iContinentMove == 99)
                     m_Player.DecideContinentMove(&m_Club);
                 return m_Player.m_iContinentMove == 0 && !own;
             }())
        standing.refusal =
            QCoreApplication::translate("ContractOfferScreen", "%1 is not willing to consider overseas offers right now.")
                .arg(name);
    else if (!m_Club.KiCheckPlayerMinMaxAge(&m_Player, false) || maxLength <= 0)
    {
        // If neither age text applies, the club's own age check alone stopped the talk, and the
        // page is told nothing new.
        if (rules && m_Player.GetAgeInSeason(WorldSeason()) < rules->GetMinAge())
            standing.refusal = QCoreApplication::translate("ContractOfferScreen", "%1 is too young!").arg(name);
        else if (maxLength <= 0)
            standing.refusal = QCoreApplication::translate("ContractOfferScreen", "%1 is too old!").arg(name);
        else
            standing.kind = Standing::Kind::Unchanged;
    }
    else if (minLength > maxLength)
        // The rules' shortest length for him is longer than the club may offer.
        standing.refusal = QCoreApplication::translate("ContractOfferScreen",
                                                       "No contract possible: %1 must sign for at least %2 years.")
                               .arg(name)
                               .arg(minLength);
    else
        standing.kind = Standing::Kind::Open;
    return standing;
}

// Has side effects: it may close the talks and updates the remembered average, so it belongs after
// AskForResponse, not before it.
QString ContractOfferAction::Answer()
{
    return ContractNegotiation::GetNegotiationAnswerText(m_Player, m_iOfferIndex, m_pManager);
}

// Salary column 0 is the major league, column 1 the minor league. The caller must have checked
// that years fits the slots.
void ContractOfferAction::WriteTerms(CContract& offer, const ContractTerms& terms, bool minors) const
{
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_Club.GetLeagueId()));
    const bool minorSalaries = rules && rules->HasMinorSalaries();
    for (int n = 0; n < terms.years; ++n)
    {
        const int main = OfferYearSalary(terms.major, n);
        offer.SetYearSalary(n, 0, main);
        // Where the league has no separate minor-league salaries, the main salary is copied into
        // the minor column, and a two-way offer keeps that copy; a one-way offer has it replaced
        // by -1 below when minors is set.
        if (!minorSalaries)
            offer.SetYearSalary(n, 1, main);
        if (!minors)
            continue;
        if (terms.twoWay)
        {
            if (minorSalaries)
                offer.SetYearSalary(n, 1, OfferYearSalary(terms.minor, n));
        }
        else
            offer.SetYearSalary(n, 1, -1);
    }
    // Clears the unused years; otherwise an offer cut from 3 years to 2 would keep its old third
    // salary.
    for (int slot = terms.years; slot < CContract::kYearSlots; ++slot)
    {
        offer.SetYearSalary(slot, 0, -1);
        offer.SetYearSalary(slot, 1, -1);
    }
}

// Sets the status to StatusOffer whatever it was before, so a caller wanting another status, as
// Submit does for the club's own player, must set it afterwards.
void ContractOfferAction::WriteClauses(CContract& offer, const ContractTerms& terms) const
{
    offer.m_iStatus = CContract::StatusOffer;
    offer.m_iContractTeamId = m_Club.GetId();
    offer.m_bNoTradeClause = terms.noTrade;
    offer.m_bNoMovementClause = terms.noMovement;
    offer.m_iTeamRole = terms.role;
    offer.m_iTerminationLeagueId = terms.terminationLeagueId;
    offer.m_bMinorOption = terms.minorOption;
}

bool ContractOfferAction::AskForResponse(const ContractTerms& terms)
{
    CContract* offer = Offer();
    if (!offer || terms.years < 1 || terms.years > CContract::kYearSlots)
        return false;
    // Must come before WriteTerms, while the offer still holds the salaries the money was reserved
    // for.
    m_Club.ReleaseOfferMoney(*offer);
    WriteTerms(*offer, terms, true);
    WriteClauses(*offer, terms);
    // ContractNegotiation::AskForResponse treats the talks as open only with this flag set, and
    // reads m_bAgreed after a reduced demand, so an old agreement has to be cleared first.
    offer->m_bAskedForResponse = true;
    offer->m_bAgreed = false;
    const bool accepted = ContractNegotiation::AskForResponse(m_Player, offer);
    // The answer may have moved the player's list of contracts.
    offer = Offer();
    if (!offer)
        return accepted;
    offer->m_bAnswerReady = accepted;
    m_Club.ReserveOfferMoney(*offer);
    return accepted;
}

void ContractOfferAction::Submit(const ContractTerms& terms)
{
    CContract* offer = Offer();
    CLeague* league = DATABASE::GetLeague(m_Club.GetLeagueId());
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!offer || !league || terms.years < 1 || terms.years > CContract::kYearSlots)
        return;
    const int phase = league->GetSeasonPhase();
    const bool own = IsOwnPlayer();
    const bool inSeason = phase == CLeague::PhaseRegularSeason || phase == CLeague::PhasePlayoffs;
    const bool immediate = offer->GetKind() == CContract::KindJunior ||
                           (inSeason && !own && m_Player.IsRightsHeldElsewhere(&m_Club));
    m_Club.ReleaseOfferMoney(*offer);
    if (immediate)
    {
        WriteTerms(*offer, terms, false);
        // Removes the copy of the main salary that WriteTerms makes in leagues without
        // minor-league salaries.
        for (int n = 0; n < terms.years; ++n)
            offer->SetYearSalary(n, 1, -1);
        WriteClauses(*offer, terms);
        if (offer->m_bNoTradeClause)
            offer->PickNoTradeTeams(&m_Player);
        // Zero rounds would read as ended talks, so a submitted offer keeps at least one.
        if (offer->m_iRoundsLeft == 0)
            offer->m_iRoundsLeft = 1;
        // The club's own player agrees for next season and no money is reserved here; for anyone
        // else it is reserved before the signing.
        if (own)
            offer->m_iStatus = CContract::StatusNext;
        else
        {
            m_Club.ReserveOfferMoney(*offer);
            m_Player.SignContract(offer, false, true, m_pManager);
        }
        return;
    }
    // In all other cases the terms already in the offer stand.
    if (rules && rules->HasRestrictedFreeAgents() && !m_Player.m_bUnrestrictedFreeAgent)
    {
        WriteTerms(*offer, terms, true);
        WriteClauses(*offer, terms);
    }
    offer->m_bAskedForResponse = true;
    offer->m_bAgreed = true;
    if (offer->m_iRoundsLeft == 0)
        offer->m_iRoundsLeft = 1;
    m_Club.ReserveOfferMoney(*offer);
    if (phase == CLeague::PhaseRegularSeason && m_Player.GetFranchiseTeamId() < 0 &&
        !HasSeveralHumanManagers())
    {
        // Set before the decision runs. The offer pointer is not used afterwards, as deciding may
        // change the player's contracts.
        offer->m_iDecisionDays = 0;
        OfferDecision::DecideOnContractOffers(m_Player, m_pManager);
    }
    else
        offer->m_iDecisionDays = ContractNegotiation::DecisionDays(m_Player, league);
}

// Looks for an existing offer first so the club does not start a second one to the same player.
// The index stays negative if none could be started.
ContractOfferAction::Opened ContractOfferAction::Open(CPlayer& player, CTeam& club, const CLeague* league)
{
    Opened opened;
    opened.offerIndex = ContractNegotiation::FindClubOffer(player, club.GetId());
    opened.existed = opened.offerIndex >= 0;
    if (HasSeveralHumanManagers())
        player.m_bTeamFileContractsChanged = true;
    if (!opened.existed)
        opened.offerIndex = ContractNegotiation::StartOffer(player, club.GetId(), league);
    CContract* offer = opened.offerIndex >= 0 ? player.GetContractAt(static_cast<uint16_t>(opened.offerIndex))
                                              : nullptr;
    if (offer && offer->m_bAgreed)
        offer->m_bAnswerReady = true;
    return opened;
}

void ContractOfferAction::Leave(bool withdrawBlocked)
{
    CContract* offer = Offer();
    if (!offer)
        return;
    if (withdrawBlocked)
        m_Club.WithdrawContractOffer(*offer);
    // WriteTerms stores a positive salary or -1, so a 0 in the first year shows that no terms were
    // ever written.
    if (offer->m_iStatus == CContract::StatusOffer && offer->m_bAnswerReady && offer->GetYearSalary(0, 0) == 0)
    {
        m_Club.WithdrawContractOffer(*offer);
        offer->m_iStatus = CContract::StatusWithdrawn;
        offer->m_bAnswerReady = false;
        offer->m_bAgreed = false;
    }
}

// Clearing the request flag means the player gives no answer until AskForResponse sets it again.
void ContractOfferAction::Cancel(bool startedByThePage)
{
    CContract* offer = Offer();
    if (!offer || !startedByThePage)
        return;
    offer->m_iStatus = CContract::StatusOffer;
    offer->m_iContractTeamId = m_Club.GetId();
    offer->m_bAskedForResponse = false;
}

void ContractOfferAction::MatchOfferSheet(int sheetIndex)
{
    if (sheetIndex < 0)
        return;
    if (CContract* own = Offer())
        m_Club.WithdrawContractOffer(*own);
    // Fetched only after the club's own offer is withdrawn, so the pointer is fresh when the sheet
    // is matched.
    CContract* sheet = m_Player.GetContractAt(static_cast<uint16_t>(sheetIndex));
    m_Club.match_offer_sheet(&m_Player, sheet, m_pManager);
}

bool ContractOfferAction::Withdraw(CTeam& club, CPlayer& player)
{
    if (!TeamOffers::RemoveContractOffer(club, player))
        return false;
    // Reported only after a removal, so a failed attempt announces no change.
    ReportWorldChange(WorldChange::Offers);
    return true;
}
