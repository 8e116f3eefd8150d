// The rules a club lives by towards its players: whose rights it may hold, how
// old they may be, how many foreigners and prospects it carries, how long a
// contract it may give, who wears the C, and letting a player go.
#include "core/team/CTeam.h"
#include "core/team/ClubRightsList.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/world/CWorld.h"

#include <algorithm>

namespace TeamRightsLocal
{
// Not retired, playing for the club and on its active roster.
bool IsOnActiveRoster(const CPlayer* p, int team)
{
    // The null test comes first, so callers can pass the result of a player lookup straight in.
    // The team is compared again because the playing index alone is not taken as proof that he
    // still plays here.
    return p && !p->m_bRetired && p->GetTeamId() == team && p->GetRosterStatus() == RosterActive;
}
} // namespace TeamRightsLocal

// Builds a fresh list, each player at most once and in ascending id order. The callers release
// players and change rights holders while walking the result, which leaves this list itself
// untouched.
QList<CPlayer*> ClubRightsList(const CTeam& club, int league, bool withInactive)
{
    QVector<int> ids = club.m_vRightsIds;
    // std::unique only drops neighbouring duplicates, so the ids must be in order before it runs.
    // A player listed twice would otherwise be counted twice against the protected list and could
    // be released twice.
    if (!std::is_sorted(ids.cbegin(), ids.cend()))
        std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    QList<CPlayer*> out;
    for (const int id : std::as_const(ids))
    {
        // An id is a position in the world's player list; one outside its range is skipped.
        CPlayer* p = id >= 0 && id < g_Players.size() ? g_Players.at(id) : nullptr;
        // The index only proposes candidates: the player's own record of who holds his rights in
        // this league decides.
        if (p && !p->m_bRetired && (withInactive || !p->m_bInactive) && p->GetRightsHolder(league) == club.m_iId)
            out.append(p);
    }
    return out;
}

void CTeam::ChooseCaptains()
{
    // Leadership counts for far more than skill; the youngest are given a year
    // or two before they lead.
    int ids[3] = {-1, -1, -1};
    // Starting from zero means only a positive score earns a letter. With fewer than three
    // eligible players the remaining places stay -1.
    int scores[3] = {0, 0, 0};
    for (int id : m_vPlayingIds)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired || p->GetTeamId() != m_iId || p->GetBestPosition(1) <= 0)
            continue;
        // One point of leadership weighs as much as 50 points of overall: overall 70 with
        // leadership 12 gives 670, ahead of overall 90 with leadership 11 at 640. Being under 25
        // costs just 2 points, so it settles only near ties.
        int score = p->m_iOverall + 50 * p->GetAttribute(CPlayer::AttrLeadership);
        if (p->GetAge() < 25)
            score -= 2;
        // A new entry pushes the lower ones down a place, last place first so that nothing is
        // overwritten. The strict comparison leaves the player met first ahead on equal scores.
        if (score > scores[0])
        {
            ids[2] = ids[1];
            scores[2] = scores[1];
            ids[1] = ids[0];
            scores[1] = scores[0];
            ids[0] = id;
            scores[0] = score;
        }
        else if (score > scores[1])
        {
            ids[2] = ids[1];
            scores[2] = scores[1];
            ids[1] = id;
            scores[1] = score;
        }
        else if (score > scores[2])
        {
            ids[2] = id;
            scores[2] = score;
        }
    }
    m_iCaptain = ids[0];
    m_iAlternateCaptain1 = ids[1];
    m_iAlternateCaptain2 = ids[2];
}

void CTeam::RemoveRightsMaxAge(bool byTodaysAge, bool nextSeason)
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
    {
        LogLine(QStringLiteral("RemoveRightsMaxAge: m_iLeagueId -> -1"));
        return;
    }
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!rules)
        return;
    // The year matters only for the age in season; when today's age is asked for, nextSeason
    // changes nothing.
    const int year = CPerson::CurrentSeason() + (nextSeason ? 1 : 0);
    for (CPlayer* p : ClubRightsList(*this, m_iLeagueId, false))
    {
        const int age = byTodaysAge ? int(p->GetAge()) : p->GetAgeInSeason(year);
        // The maximum itself is still allowed: with a limit of 20, a player of 20 stays and one of
        // 21 goes.
        if (rules->GetMaxAge() >= age)
            continue;
        // A player who belongs to the club or plays for it needs the full release, with
        // compensation where his contract calls for it. For anyone else only the rights entry in
        // this league is cleared.
        if (p->GetFranchiseTeamId() == m_iId || p->GetTeamId() == m_iId)
            ReleasePlayer(p, true);
        else
            p->SetRightsHolder(m_iLeagueId, -2);
    }
}

void CTeam::KiClearPlayerProtectedList()
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
    {
        LogLine(QStringLiteral("KiClearPlayerProtectedList: m_iLeagueId -> -1"));
        return;
    }
    const CRules* rules = DATABASE::GetLeagueRules(league);
    // Missing rules are treated like a size of 0, which means no limit, so nobody is dropped.
    const int size = rules ? rules->GetProtectedListSize() : 0;
    if (size == 0)
        return;
    QList<CPlayer*> list = ClubRightsList(*this, m_iLeagueId, false);
    SortPlayers(list, ComparePlayerPotentialRatingAsc);

    // Rights to players of other organisations go first, the weakest first; the
    // club's own players are released only when that is not enough.
    int excess = int(list.size()) - size;
    // The index moves on only past the club's own players, since removing an entry brings the next
    // one to the same place. With 53 names, 50 places and two outsiders, both outsiders go and one
    // excess is left.
    for (qsizetype k = 0; excess > 0 && k < list.size();)
    {
        CPlayer* p = list.at(k);
        if (p->GetFranchiseTeamId() == m_iId)
        {
            ++k;
            continue;
        }
        p->SetRightsHolder(m_iLeagueId, -2);
        list.removeAt(k);
        --excess;
    }
    excess = int(list.size()) - size;
    // Excess above zero here means every outsider is already gone, so the list holds just the
    // club's own players, lowest potential first. In the example above the first of them is
    // released.
    for (qsizetype k = 0; excess > 0 && k < list.size(); ++k, --excess)
        ReleasePlayer(list.at(k), true);
}

bool CTeam::HasMinimumProspects() const
{
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_iLeagueId));
    // Without rules, or with a minimum of 0, the demand counts as met and the roster is not
    // walked.
    if (!rules || rules->m_iMinProspects == 0)
        return true;
    int prospects = 0;
    for (int id : m_vPlayingIds)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (TeamRightsLocal::IsOnActiveRoster(p, m_iId) && IsProspect(p))
            ++prospects;
    }
    return prospects >= rules->m_iMinProspects;
}

uint16_t CTeam::CountActiveRosterForeigners() const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
        return 0;
    uint16_t count = 0;
    for (int id : m_vPlayingIds)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (TeamRightsLocal::IsOnActiveRoster(p, m_iId) && league->IsPlayerForeigner(p, this))
            ++count;
    }
    return count;
}

uint16_t CTeam::CountRosterForeigners() const
{
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_iLeagueId));
    // Returns 0 when there is no limit as well, so a caller cannot read 0 as proof that the roster
    // has no foreigners.
    if (!rules || rules->m_iMaxForeignPlayersRoster > 98)
        return 0;
    return CountActiveRosterForeigners();
}

bool CTeam::IsForeignerLimitKept() const
{
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_iLeagueId));
    if (!rules || rules->m_iMaxForeignPlayersRoster >= 99)
        return true;
    // Standing exactly at the limit still keeps it, unlike the test for a free slot, which needs
    // room for one more.
    return CountActiveRosterForeigners() <= rules->m_iMaxForeignPlayersRoster;
}

bool CTeam::HasForeignerSlotFree() const
{
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_iLeagueId));
    if (!rules)
        return true;
    // This limit is the one for dressed foreigners, asked for this club, not the roster limit used
    // above; the count compared with it is still the whole active roster.
    const uint16_t limit = rules->GetMaxForeignDressed(this);
    if (limit > 98)
        return true;
    return CountActiveRosterForeigners() < limit;
}

// Takes the length the age limit allows, at most 10 years, then applies the league's longest term
// for own or other players. A result of 0 means no contract can be given; the list of expiring
// contracts leaves such players out.
short CTeam::GetMaxContractLength(const CPlayer* player, bool useOverAgeCount, bool nextSeason) const
{
    if (!player)
    {
        LogLine(QStringLiteral("GetMaxContractLength - Player -> NULL "));
        return 0;
    }
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_iLeagueId));
    const int age = player->GetAgeInSeason(-1);
    int length = 10;
    if (rules && rules->GetMaxAge() < 99)
    {
        int maximum = static_cast<uint16_t>(rules->GetMaxAge());
        const uint16_t overAgeSlots = rules->GetOverAgeSlots();
        // Where over-age slots exist, the last permitted year is withheld if the caller ignores
        // the count or the count exceeds the slots.
        if (overAgeSlots > 0 && (!useOverAgeCount || CountOverAgeContracts(nextSeason) > overAgeSlots))
            --maximum;
        // With a maximum of 20 and a player of 18, a contract from this season may run 21 - 18 = 3
        // years, and one from next season 20 - 18 = 2. A withheld over-age year takes one off
        // either.
        length = std::min(10, (nextSeason ? maximum : maximum + 1) - age);
    }
    // Where restricted status goes by age, a young player signs for two years.
    if (rules && rules->GetQualifyingOfferMode() == 1 && age <= rules->GetRestrictedAgeLimit())
        length = 2;
    const bool own = player->GetFranchiseTeamId() == m_iId;
    const int longest =
        rules ? (own ? rules->GetLongestContractOwn() : rules->GetLongestContractOthers()) : (own ? 8 : 7);
    // Applied last, so the league's longest term also binds the two-year length set by age, which
    // replaces the earlier result.
    length = std::min(length, longest);
    // A player past the age limit would give a negative length; it becomes 0.
    return static_cast<short>(std::max(0, length));
}

// Adds two groups: the club's own players at or above the maximum age who hold a contract, and the
// offers it has out to such players elsewhere.
uint16_t CTeam::CountOverAgeContracts(bool nextSeason) const
{
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_iLeagueId));
    if (!rules)
        return 0;
    const int limit = rules->GetMaxAge();
    uint16_t count = 0;
    for (int id : m_vOrganisationIds)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired || p->GetFranchiseTeamId() != m_iId)
            continue;
        int age = p->GetAgeInSeason(-1);
        const CContract* contract = p->GetContract();
        if (nextSeason)
        {
            // A contract in its last year ends before next season: what counts
            // then is the one that follows it, a year older.
            if (!contract || contract->GetRemainingYears() == 1)
            {
                contract = p->GetContract(true);
                ++age;
            }
            // For next season the contract must be with this club, as the following one may have
            // been signed elsewhere. With a limit of 20, a player of 19 in his last year counts if
            // his next contract is here, because he is taken as 20.
            if (contract && contract->m_iContractTeamId == m_iId && age >= limit)
                ++count;
        }
        else if (contract && age >= limit)
            ++count;
    }
    for (const QVector<int> holders = CPlayer::OfferHolders(); int id : holders)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        // Own players were dealt with in the first pass, so only offers to outsiders are added.
        // Their age is this season's, whatever nextSeason says.
        if (!p || p->GetFranchiseTeamId() == m_iId || p->GetAgeInSeason(-1) < limit)
            continue;
        // Counts offers rather than players: two open offers from this club to the same man add
        // two.
        for (const CContract& c : p->m_vContracts)
            if (c.m_iStatus == CContract::StatusOffer && c.m_iContractTeamId == m_iId)
                ++count;
    }
    return count;
}
