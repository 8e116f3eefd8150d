// Whether a club may sign a player now: free agency, contracts under the
// leagues' transfer rules, offer sheets, and the player's own reluctance.
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/SigningAges.h"
#include "core/team/SigningRules.h"

#include <QCoreApplication>
#include <algorithm>

// Decides whether a club may sign, trade for or buy a player, and words the refusal when it may
// not. is_signing_possible first asks HasSigningPath for a formal route (free agency, a contract
// elsewhere, an offer sheet) and then WouldCome for the player's own will;
// is_signing_possible_string walks the same helpers again to find the reason. The transfer
// agreements kept on the club feed the contract route: AddTransferFee opens one,
// CountDownTransferFees wears it down, and HasTransferFee and GetTransferFee read it. Asking can
// change the player, since WillCrossContinent may have him decide about moving.
const CLeague* SigningRules::BarringLeague(const CPlayer* player, const CLeague* myLeague)
{
    // The position in m_vLeagueRights is the league id and the value is the holder of his rights
    // there, so a negative entry means that league cannot bar him.
    for (int i = 0; i < player->m_vLeagueRights.size(); ++i)
    {
        const CLeague* holder = player->m_vLeagueRights.at(i) >= 0 ? DATABASE::GetLeague(i) : nullptr;
        // Only a league valued at least as high as ours can bar, and only if its own rule towards
        // our league is -3. A holder at 0.8 with that rule bars a club at 0.7 but not one at 0.9.
        if (holder && myLeague && holder->GetLeagueValue() >= myLeague->GetLeagueValue() &&
            holder->GetTransferRule(myLeague->GetId()) == -3)
            return holder;
    }
    return nullptr;
}

namespace
{
using SigningRules::BarringLeague;

bool IsOffseason(const CLeague* league)
{
    return league->GetSeasonPhase() == CLeague::PhaseOffSeason;
}

// The leagues of a player under contract with another club; null members when
// the contract path does not apply (no organisation, our own player, a
// missing league).
struct ContractPath
{
    const CTeam* org = nullptr;
    const CLeague* orgLeague = nullptr;
    const CLeague* myLeague = nullptr;
    // The three pointers are set together or not at all, so once this holds callers use both
    // leagues without further null checks.
    bool Applies() const { return org && orgLeague && myLeague; }
};

ContractPath ContractPathOf(const CTeam& team, const CPlayer* player, const CLeague* myLeague)
{
    ContractPath path;
    const CTeam* org = DATABASE::GetTeam(player->GetFranchiseTeamId());
    const CLeague* orgLeague = org ? DATABASE::GetLeague(org->GetLeagueId()) : nullptr;
    if (org && orgLeague && myLeague && org != &team)
        path = {org, orgLeague, myLeague};
    return path;
}

// The league keeps its players' rights and someone else holds them there.
bool LacksLeagueRights(const CTeam& team, const CPlayer* player, const CLeague* myLeague)
{
    const CRules* rules = DATABASE::GetLeagueRules(myLeague);
    // A league id beyond the end of the list reads as -1, which counts as lacking the rights just
    // as another club's id does. Only -2 or our own id passes.
    const int rights = player->m_vLeagueRights.value(myLeague->GetId(), -1);
    return rules && rules->HasLeagueRights() && rights != -2 && rights != team.GetId();
}

// The contract path: a player under contract with another club.
bool MaySignFromContract(const CTeam& team, const CPlayer* player, const CLeague* myLeague)
{
    const ContractPath path = ContractPathOf(team, player, myLeague);
    // Applies has to be asked first: LacksLeagueRights reads myLeague's id without a null check.
    if (!path.Applies() || LacksLeagueRights(team, player, myLeague))
        return false;
    // An agreement with days left overrides the season phase and the transfer rule below, but not
    // the league rights tested above.
    if (team.HasTransferAgreement(player))
        return true;
    // Between clubs of one league the agreement is the only way through this path; the routes
    // below are for players of another league.
    if (path.orgLeague == myLeague)
        return false;
    const CContract* current = player->GetContract();
    // A contract that names our league as its termination league opens the way while both leagues
    // are in the offseason, unless the player already has a contract under GetContract(true),
    // which the refusal text calls a renewal.
    if (IsOffseason(path.orgLeague) && IsOffseason(myLeague) && !player->GetContract(true) && current &&
        current->m_iTerminationLeagueId == myLeague->GetId())
        return true;
    // The rule is read from our league towards his: -1 allows signing at any time, -2 or a
    // positive code only inside the signing window, and 0 or another negative code not at all. A
    // positive code is also the fee GetTransferFee reports.
    const int code = myLeague->GetTransferRule(path.orgLeague->GetId());
    return code == -1 || ((code > 0 || code == -2) && CPlayer::IsInSigningWindow());
}

// The player's nationalities are all on another continent than the club's.
bool IsFromAnotherContinent(const CTeam& team, const CPlayer* player)
{
    const CCity* city = DATABASE::GetCity(team.m_iCityId);
    const CNation* home = city ? DATABASE::GetNation(city->GetNationId()) : nullptr;
    const CNation* first = DATABASE::GetNation(player->m_iNationId);
    const CNation* second = DATABASE::GetNation(player->m_iSecondNationId);
    // One nationality on the club's continent is enough to make this false. An unknown home or
    // first nation also gives false, so missing data never makes a player foreign.
    return home && first && first->GetContinentId() != home->GetContinentId() &&
           (!second || second->GetContinentId() != home->GetContinentId());
}

// A player who would have to cross to another continent decides once whether
// he would; false when he will not. A club without a city skips the question.
bool WillCrossContinent(const CTeam& team, CPlayer* player, const char* caller)
{
    if (!DATABASE::GetCity(team.m_iCityId))
    {
        LogLine(QStringLiteral("%1 - Team -> No City ").arg(QLatin1String(caller)));
        return true;
    }
    if (!IsFromAnotherContinent(team, player))
        return true;
    // 99 marks a player who has not decided. The answer is one value per player, not per club, so
    // once it is set another club overseas gets the same one.
    if (player->m_iContinentMove == 99)
        player->DecideContinentMove(&team);
    return player->m_iContinentMove != 0;
}

// A human manager who makes his own transactions signs whom he likes.
bool HumanSignsHimself(const CTeam& team)
{
    if (!team.m_bHumanManaged)
        return false;
    const CPersonnel* manager = DATABASE::GetPersonnel(team.GetManagerIndex());
    // A human-managed club whose manager cannot be found counts as signing for itself, so its
    // players are not asked about continent or junior league.
    return !manager || manager->m_bOwnTransactions;
}

// Callers skip this for a kind of -1, the value for which no eligibility check is made; other
// unlisted kinds get the general name.
QString JuniorLeagueKindName(int kind)
{
    switch (kind)
    {
    case 0:
        return QStringLiteral("Major Junior League");
    case 1:
        return QStringLiteral("European Junior League");
    case 2:
        return QStringLiteral("College League");
    case 3:
        return QStringLiteral("Junior A League");
    default:
        return QStringLiteral("Junior League");
    }
}

// Supplies tr() with the translation context CTeam. Changing that name would detach these texts
// from translations filed under it.
struct SigningText
{
    Q_DECLARE_TR_FUNCTIONS(CTeam)
};
} // namespace

bool CTeam::HasTransferAgreement(const CPlayer* player) const
{
    return player && HasTransferFee(player->m_iId);
}

// A null player is logged and passes, so true does not prove that there is a player; AgeRefusal
// tests for null itself before asking.
bool CTeam::KiCheckPlayerMinMaxAge(const CPlayer* player, bool allowOverAge) const
{
    if (!player)
    {
        LogLine(QStringLiteral("KiCheckPlayerMinMaxAge - Player -> NULL "));
        return true;
    }
    return SigningAges(*this, allowOverAge).Allow(*player);
}

// An empty string means age is not the obstacle. Over-age exceptions are not granted here, as the
// check runs with allowOverAge false.
QString CTeam::AgeRefusal(const CPlayer* player) const
{
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_iLeagueId));
    if (!player || !rules || KiCheckPlayerMinMaxAge(player, false))
        return QString();
    if (player->GetAgeInSeason(-1) < rules->GetMinAge())
    {
        // The first season in which he reaches the league's youngest age.
        const int season = player->m_dBirthDate.year() + rules->GetMinAge();
        // Only the birth year counts: born in 2008 with a youngest age of 16, he is announced for
        // season 2024.
        return SigningText::tr("%1 is too young! He can be signed for the %2 season.")
            .arg(player->GetFullName(), HelperOrDefault().GetSeasonText(season));
    }
    return SigningText::tr("%1 is too old!").arg(player->GetFullName());
}

bool SigningRules::HasSigningPath(const CTeam& team, const CPlayer* player, bool allowOfferSheet)
{
    if (!player)
        return false;
    // A computer-run club may use an offer sheet only while m_bOfferSheetReady is set; for a
    // human-managed club the caller's wish stands.
    if (!team.m_bHumanManaged && !team.m_bOfferSheetReady)
        allowOfferSheet = false;
    const CLeague* myLeague = DATABASE::GetLeague(team.m_iLeagueId);
    // A free agent is settled here either way: if a league bars him, the contract and offer sheet
    // routes are not tried.
    if (player->IsAvailableFreeAgent(team.m_iId, team.m_iLeagueId))
        return !BarringLeague(player, myLeague);
    if (MaySignFromContract(team, player, myLeague))
        return true;
    const CRules* rules = DATABASE::GetLeagueRules(myLeague);
    return allowOfferSheet && rules && rules->HasRestrictedFreeAgents() &&
           player->IsRightsHeldElsewhere(&team);
}

bool SigningRules::WouldCome(const CTeam& team, CPlayer* player)
{
    if (HumanSignsHimself(team))
        return true;
    if (!WillCrossContinent(team, player, "is_signing_possible"))
        return false;
    const CLeague* myLeague = DATABASE::GetLeague(team.m_iLeagueId);
    // A junior type of -1, like a missing league, puts no condition on the player; in other
    // leagues he must be eligible.
    return !myLeague || myLeague->GetJuniorType() == -1 || player->IsEligibleForLeague(myLeague);
}

bool SigningRules::LeavesToParentLeague(const CTeam& farm, const CLeague& own, const CPlayer& player)
{
    for (const int slot : farm.m_aiAffiliates)
    {
        const CTeam* parent = slot >= 0 ? DATABASE::GetTeam(slot) : nullptr;
        if (!parent)
            continue;
        const CLeague* league = parent->GetLeague();
        // The first affiliate slot that holds an existing club decides alone. If its league is
        // ours, missing or no stronger, the answer is no and later slots are not looked at.
        if (!league || league == &own || league->GetLeagueValue() <= own.GetLeagueValue())
            return false;
        const int best = std::max(player.GetBestPosition(), 0);
        // Reaching the average is enough: with an average of 70 at his best position a player of
        // 70 leaves and one of 69 stays. A negative best position was raised to 0 above because
        // the lookup takes an unsigned index.
        return player.m_iOverall >= league->GetAverageLevelForPosition(static_cast<uint16_t>(best), true);
    }
    return false;
}

bool CTeam::is_signing_possible(CPlayer* player, bool allowOfferSheet) const
{
    // The order matters: HasSigningPath turns away a null player, whom WouldCome would
    // dereference, and a player without a route is never made to decide about a continent.
    return SigningRules::HasSigningPath(*this, player, allowOfferSheet) &&
           SigningRules::WouldCome(*this, player);
}

// Meant for a signing already refused: it never reports success, and where no specific reason is
// found it falls back to the general text.
QString CTeam::is_signing_possible_string(CPlayer* player, bool /*allowOfferSheet*/) const
{
    const QString notPossible = SigningText::tr("Signing not Possible");
    if (!player)
        return notPossible;
    const CLeague* myLeague = DATABASE::GetLeague(m_iLeagueId);
    if (player->IsAvailableFreeAgent(m_iId, m_iLeagueId))
    {
        // A barring league is found only when myLeague exists, so its abbreviation can be read
        // without a check.
        if (BarringLeague(player, myLeague))
            return QStringLiteral("%1 does not want to play in the %2")
                .arg(player->GetFullName(), myLeague->GetAbbreviation());
        if (HumanSignsHimself(*this))
            return notPossible;
        if (!WillCrossContinent(*this, player, "is_signing_possible_string"))
            return SigningText::tr("I don't want to move to a different continent");
        if (myLeague && myLeague->GetJuniorType() != -1 && !player->IsEligibleForLeague(myLeague))
            return QStringLiteral("I don't want to play in a %1.")
                .arg(JuniorLeagueKindName(myLeague->GetJuniorType()));
        return notPossible;
    }
    const ContractPath path = ContractPathOf(*this, player, myLeague);
    if (!path.Applies())
    {
        const QString age = AgeRefusal(player);
        return age.isEmpty() ? notPossible : age;
    }
    if (LacksLeagueRights(*this, player, myLeague))
        return SigningText::tr("You don't own the league rights");
    const bool otherLeague = path.orgLeague != myLeague;
    const int code = myLeague->GetTransferRule(path.orgLeague->GetId());
    // Tested before the termination league, so a player blocked on both counts is reported with
    // the window.
    if (otherLeague && (code > 0 || code == -2) && !CPlayer::IsInSigningWindow())
    {
        const CHelper& helper = HelperOrDefault();
        // The dates in the text are fixed here and not taken from IsInSigningWindow, so a change
        // to one has to be carried to the other.
        const int year = CPerson::Today().year();
        return QStringLiteral("You can only sign this player between %1 and %2")
            .arg(helper.GetDayMonthText(QDate(year, 6, 23)), helper.GetDayMonthText(QDate(year, 8, 31)));
    }
    const CContract* current = player->GetContract();
    // Takes the conditions of MaySignFromContract one at a time, so the first that fails names the
    // reason.
    if (otherLeague && current && current->m_iTerminationLeagueId == myLeague->GetId())
    {
        if (!IsOffseason(path.orgLeague))
            return QStringLiteral("It's not Offseason in the %1").arg(path.orgLeague->GetAbbreviation());
        if (!IsOffseason(myLeague))
            return QStringLiteral("It's not Offseason in the %1").arg(myLeague->GetAbbreviation());
        if (player->GetContract(true))
            return QStringLiteral("%1 has renewed his contract.").arg(player->GetFullName());
    }
    return QStringLiteral("It's not possible to sign players from the %1")
        .arg(path.orgLeague->GetAbbreviation());
}

bool CTeam::CheckPlayerRights(const CPlayer* player) const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
    {
        LogLine(QStringLiteral("CheckPlayerRights - LeagueId -1"));
        return false;
    }
    if (!player)
        return false;
    const int rights = player->GetRightsHolder(m_iLeagueId);
    if (rights == m_iId || rights == -2)
        return true;
    // Without the rights the club still passes if its league has neither draft, both ids being -1.
    return league->GetDraftOneId() == -1 && league->GetDraftTwoId() == -1;
}

bool CTeam::CanMatchOfferSheet(const CPlayer* player, const CContract* offer) const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!player || !league)
        return false;
    // The club goes up to 10 percent above his market salary: 2,000,000 gives 2,200,000.
    const int value = static_cast<int>(player->GetMarketSalary(league, this, true, false, false) * 1.1);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    // The money available has the reserved offer money taken off already; the
    // cap room has not.
    const int room =
        rules && rules->GetSalaryCap() > 0 ? GetCapRoom() - m_iOfferedSalaryTotal : GetAvailableMoney(false);
    // The tighter limit wins: with a value of 2,200,000 and room for 1,500,000, a cap hit of
    // 1,600,000 is not matched.
    const int limit = std::min(value, room);
    // A missing offer becomes -1 and fails the test below, while a hit of 0 passes as long as the
    // limit is not negative.
    const int hit = offer ? static_cast<int>(offer->GetCapHit(player, true, false, false, false)) : -1;
    return hit >= 0 && hit <= limit;
}

void CTeam::AddTransferFee(int playerId, int fee)
{
    // The 14 is the number of days left. A second agreement for the same player is added behind
    // the first, and GetTransferFee reports the first until it has run out.
    m_lTransferAgreements.append({playerId, fee, 14});
}

bool CTeam::HasTransferFee(int playerId) const
{
    for (const TransferAgreement& a : m_lTransferAgreements)
        if (a.iPlayerId == playerId && a.iDaysLeft > 0)
            return true;
    return false;
}

// Each call takes one day off, so an agreement added with 14 days survives 13 calls and is removed
// by the fourteenth.
void CTeam::CountDownTransferFees()
{
    // A spent agreement would only grow the saved list season by season.
    for (TransferAgreement& a : m_lTransferAgreements)
        if (a.iDaysLeft > 0)
            --a.iDaysLeft;
    m_lTransferAgreements.removeIf([](const TransferAgreement& a) { return a.iDaysLeft <= 0; });
}

int CTeam::GetTransferFee(int playerId) const
{
    const CPlayer* player = DATABASE::GetPlayer(playerId);
    const CTeam* seller = player ? DATABASE::GetTeam(player->GetFranchiseTeamId()) : nullptr;
    if (!seller)
        return 0;
    // The buyer's league sets the terms for players of the seller's league.
    const CLeague* myLeague = DATABASE::GetLeague(m_iLeagueId);
    const CLeague* sellerLeague = DATABASE::GetLeague(seller->GetLeagueId());
    // A positive transfer rule is itself the fee and beats an agreement: with a rule of 500 and an
    // agreement at 900 the result is 500.
    if (myLeague && sellerLeague && myLeague->GetTransferRule(sellerLeague->GetId()) > 0)
        return myLeague->GetTransferRule(sellerLeague->GetId());
    for (const TransferAgreement& a : m_lTransferAgreements)
        if (a.iPlayerId == playerId && a.iDaysLeft > 0)
            return a.iFee;
    // 0 covers both no fee and no agreement; HasTransferFee tells the two apart.
    return 0;
}

bool CTeam::CanTradeForPlayer(const CPlayer* player) const
{
    const CTeam* owner = player ? DATABASE::GetTeam(player->GetFranchiseTeamId()) : nullptr;
    const CLeague* ownerLeague = owner ? DATABASE::GetLeague(owner->GetLeagueId()) : nullptr;
    // Trades stay inside one league; a player of another league goes through CanTransferPlayer
    // instead.
    if (!owner || !ownerLeague || owner == this || ownerLeague->GetId() != m_iLeagueId)
        return false;
    const CRules* rules = DATABASE::GetLeagueRules(ownerLeague);
    if (!rules || !rules->m_bTrading)
        return false;
    // Trades stay open through the deadline day.
    return !(rules->HasTradingDeadline() && rules->GetTradingDeadlineDate() < CPerson::Today());
}

bool CTeam::CanTransferPlayer(const CPlayer* player) const
{
    // The seller is the club from GetTeamId, whereas CanTradeForPlayer goes by GetFranchiseTeamId;
    // when the ids differ, the two methods look at different clubs.
    const CTeam* seller = player ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
    const CLeague* sellerLeague = seller ? DATABASE::GetLeague(seller->GetLeagueId()) : nullptr;
    const CLeague* myLeague = DATABASE::GetLeague(m_iLeagueId);
    if (!seller || !sellerLeague || !myLeague || seller == this)
        return false;
    const CRules* mine = DATABASE::GetLeagueRules(myLeague);
    const CRules* theirs = DATABASE::GetLeagueRules(sellerLeague);
    const QDate today = CPerson::Today();
    const bool sameLeague = sellerLeague == myLeague;
    // Both leagues must agree: one without rules, past its deadline or with the matching switch
    // off stops the transfer. The deadline day itself is still open.
    for (const CRules* rules : {mine, theirs})
    {
        if (!rules)
            return false;
        if (rules->HasTransferDeadline() && rules->GetTransferDeadlineDate() < today)
            return false;
        if (!(sameLeague ? rules->m_bTransferPlayers : rules->m_bBuyPlayers))
            return false;
    }
    // The loop has returned on missing rules, so mine is not null here.
    if (!mine->HasLeagueRights())
        return true;
    const int rights = player->GetRightsHolder(m_iLeagueId);
    return rights == -2 || rights == m_iId;
}

bool CTeam::IsPlayerFromAnotherContinent(const CPlayer* player) const
{
    return player && IsFromAnotherContinent(*this, player);
}
