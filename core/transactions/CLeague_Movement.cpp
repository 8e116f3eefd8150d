// The players of a background league move once a season: good ones up, weak
// ones down, those past the age limit on, a few at random, and clubs over
// their limits give players away.
#include "core/league/CLeague.h"
#include "core/league/TransactionLog.h"

#include "core/database/CCity.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/world/CWorld.h"

#include <algorithm>

namespace LeagueMovementLocal
{
// The sort value a placement leaves on the player it moved.
constexpr int kMovedMark = 999;
// Each pass of the loop in PlacePlayerInListedLeague uses up one draw, including a pass that hits
// no league or strikes out a league that refused the player.
constexpr int kDraws = 10;

int SeasonYear()
{
    return CurrentWorld() ? CurrentWorld()->m_iSeasonYear : CPerson::CurrentSeason();
}

// A move into a junior league pays the junior wage; a professional one at
// least the market salary.
int JuniorWage(const CLeague& league)
{
    // Any kind other than major junior gets 1000, so MovePlayerToTeam asks for this wage only once
    // it knows the league is not professional.
    return league.GetJuniorType() == CLeague::KindMajorJunior ? 3000 : 1000;
}

// The age from which a player whom no league will take retires.
constexpr int kYoungestToRetireUnplaced = 21;

// A season counts while the year is less than three past it: for 2020, a line from 2018 counts and
// one from 2017 does not. A line whose league can't be found is ignored.
bool PlayedInFullyManagedLeagueSince(const CPlayer& player, int year)
{
    const auto recent = [year](int league, int season)
    {
        const CLeague* l = DATABASE::GetLeague(league);
        return l && l->IsFullyManaged() && year < season + 3;
    };
    for (const CSkaterSeasonLine& line : player.m_lSkaterSeasonLines)
        if (recent(line.m_iLeagueId, line.m_iSeason))
            return true;
    for (const CGoalieSeasonLine& line : player.m_lGoalieSeasonLines)
        if (recent(line.m_iLeagueId, line.m_iSeason))
            return true;
    return false;
}

// Whether the club is near the player's home: its region (else its league's)
// holds his birth city, else its city lies in his nation.
bool IsLocalTeam(const CTeam& team, const CLeague& league, const CPlayer& player)
{
    const CCity* birthCity = DATABASE::GetCity(player.GetBirthCityId());
    // The first region found decides alone. If it does not hold the birth city, or that city is
    // unknown, the answer is no, without falling back to the league's region or the nation.
    if (const CRegion* region = DATABASE::GetRegion(team.m_iRegionId))
        return birthCity && region->ContainsCity(birthCity);
    if (const CRegion* region = DATABASE::GetRegion(league.GetRegionId()))
        return birthCity && region->ContainsCity(birthCity);
    const CCity* city = DATABASE::GetCity(team.m_iCityId);
    return city && city->GetNationId() == player.GetNationId();
}

// Both age limits are inclusive: with a maximum of 20, a player of 20 passes and one of 21 is
// refused. An overall equal to the lower threshold passes too. A league without rules has no age
// check, and eligibility is asked only of leagues that are not professional.
bool IsRefused(const CLeague& league, const CPlayer& player, int age)
{
    const CRules* rules = DATABASE::GetLeagueRules(&league);
    if (league.IsFullyManaged() || player.m_iOverall < league.m_iLowerValueThreshold)
        return true;
    if (rules && (age > rules->m_iMaximumAge || age < rules->m_iMinimumAge))
        return true;
    return league.GetJuniorType() != CLeague::KindProfessional && !player.IsEligibleForLeague(&league);
}

// Returns null when no club fits; PlacePlayerInListedLeague then strikes the league from its copy
// of the table and draws again.
CTeam* DrawTeam(CLeague& league, const CPlayer& player)
{
    QList<CTeam*> teams;
    league.GetActiveTeams(teams);
    if (league.GetJuniorType() != CLeague::KindProfessional || league.m_bYouthLeague)
    {
        QList<CTeam*> local;
        for (CTeam* team : teams)
            if (IsLocalTeam(*team, league, player))
                local.append(team);
        // With no local club the index is 0 and fails the size check, so an empty list is not
        // read.
        const auto index = static_cast<qsizetype>(g_Random.NextReal() * local.size());
        return index < local.size() ? local.at(index) : nullptr;
    }
    // The range comes from CountTeams and the list from GetActiveTeams, so the index is checked
    // against the list before it is used.
    const auto index = static_cast<qsizetype>(g_Random.NextReal() * league.CountTeams(-1, -1));
    return index < teams.size() ? teams.at(index) : nullptr;
}
} // namespace LeagueMovementLocal

// The old club and old franchise are found through the ids still on the player, so the log entry
// and the removals must come before the new ids are set. The log entry, the market salary and the
// rights use the league this is called on, which can differ from the league joined.
void CLeague::MovePlayerToTeam(CPlayer* player, CTeam* team)
{
    using namespace LeagueMovementLocal;
    if (!LogIfNull(player, "MovePlayerToTeam", "Player") || !LogIfNull(team, "MovePlayerToTeam", "Team"))
        return;
    CTeam* old = DATABASE::GetTeam(player->GetTeamId());
    TransactionLog::Moved(*this, player->GetId(), old ? old->GetId() : -1, team->GetId());
    if (old)
    {
        // All three rosters are cleared without asking his position; removeAll does nothing where
        // he is not listed.
        old->m_lGoalieRoster.removeAll(player);
        old->m_lDefenceRoster.removeAll(player);
        old->m_lForwardRoster.removeAll(player);
        old->RemoveFromLines(player->GetId());
    }
    // Both organisations learn of the move: the franchise rosters and the
    // clubs' indexes of their players.
    if (CTeam* franchise = DATABASE::GetTeam(player->GetFranchiseTeamId()))
        franchise->m_lPlayers.removeAll(player);
    // Both ids become the new club, so a player who was on loan belongs to it outright afterwards.
    player->SetTeamId(team->GetId());
    player->SetFranchiseTeamId(team->GetId());
    team->AddToFranchiseRoster(player);

    // A club without a league is treated as not professional and pays the flat 1000.
    const CLeague* joined = team->GetLeague();
    const bool professional = joined && joined->GetJuniorType() == KindProfessional;
    const auto marketSalary = [&]
    { return HelperOrDefault().RoundMoney(player->GetMarketSalary(this, team, false, false, false), false); };
    if (CContract* contract = player->GetContract())
    {
        contract->m_iContractTeamId = team->GetId();
        const int years = contract->GetRemainingYears();
        if (professional)
        {
            contract->m_iKind = CContract::KindStandard;
            // Salaries are only raised here: at a market salary of 500000, a year at 400000
            // becomes 500000 and one at 650000 stays. With no remaining years nothing is written.
            const int salary = marketSalary();
            for (int y = 0; y < years; ++y)
                for (int column = 0; column < 2; ++column)
                    if (contract->GetYearSalary(y, column) < salary)
                        contract->SetYearSalary(y, column, salary);
        }
        else
        {
            contract->m_iKind = CContract::KindJunior;
            // Unlike the professional case, the junior wage replaces every remaining year in both
            // columns, even where the old salary was higher.
            const int wage = joined ? JuniorWage(*joined) : 1000;
            for (int y = 0; y < years; ++y)
                for (int column = 0; column < 2; ++column)
                    contract->SetYearSalary(y, column, wage);
        }
    }
    else if (CContract* contract = player->AppendContract())
    {
        // A player without a contract gets one with only its first year's salaries filled in. If
        // none can be appended, the move still goes through.
        contract->m_iContractTeamId = team->GetId();
        const int salary = professional ? marketSalary() : joined ? JuniorWage(*joined) : 1000;
        contract->m_iKind = professional ? CContract::KindStandard : CContract::KindJunior;
        contract->m_iTeamRole = 3;
        contract->m_iTerminationLeagueId = -1;
        contract->SetYearSalary(0, 0, salary);
        contract->SetYearSalary(0, 1, salary);
        contract->m_iStatus = CContract::StatusCurrent;
    }
    const CRules* rules = DATABASE::GetLeagueRules(joined);
    if (rules && rules->m_bLeagueRights && m_iId >= 0)
    {
        player->GrowRights(m_iId);
        player->SetRightsHolder(m_iId, team->GetId());
    }
    player->m_iSortValue = kMovedMark;
    // PromoteBackgroundPlayers reads this flag so that a player already moved, perhaps by another
    // league's pass, is not also picked for a random move.
    player->m_bMovedThisRollover = true;
}

// Draws a league by weight from one of the current club's tables, a flat list of league id and
// weight in turn, then a club in that league. True means he was moved, released or retired; false
// means he stays where he is. The table is the current club's, so a player without a club can't be
// placed.
bool CLeague::PlacePlayerInListedLeague(int table, CPlayer* player, bool releaseIfUnplaced)
{
    using namespace LeagueMovementLocal;
    if (!LogIfNull(player, "PlacePlayerInListedLeague", "Player"))
        return false;
    const CTeam* current = DATABASE::GetTeam(player->GetTeamId());
    if (!current || table < 0 || table >= CTeam::DestinationCount)
        return false;
    // Refused leagues are struck from a copy: the club's own table stays.
    QVector<int32_t> pairs = current->m_aDestinations[table].pairs;
    const int age = player->GetAgeInSeason(SeasonYear());

    bool unplaced = false;
    for (int draw = 0; draw < kDraws && !unplaced; ++draw)
    {
        // The sum is taken again on each pass because refusals set weights to zero. At zero the
        // table is empty or every listed league has been struck out.
        int sum = 0;
        for (qsizetype k = 0; k + 1 < pairs.size(); k += 2)
            if (pairs.at(k) >= 0)
                sum += pairs.at(k + 1);
        if (sum == 0)
        {
            if (!releaseIfUnplaced)
                return false;
            unplaced = true;
            break;
        }
        // The range is at least 10, so small weights leave room for a draw that picks nothing:
        // with weights adding up to 4, a result of 4 or more hits no league.
        const int f = static_cast<int>(g_Random.NextReal() * std::max(sum, 10));
        int total = 0;
        qsizetype chosen = -1;
        for (qsizetype k = 0; k + 1 < pairs.size(); k += 2)
        {
            // The running total turns weights into bands. With weights 30 and 70, a draw of 45
            // passes the first total of 30 and falls under the second of 100, so the second league
            // is chosen.
            total += pairs.at(k + 1);
            if (f < total)
            {
                chosen = k;
                break;
            }
        }
        CLeague* league = chosen >= 0 ? DATABASE::GetLeague(pairs.at(chosen)) : nullptr;
        if (!league)
        {
            if (sum <= 9)
                unplaced = true;
            continue;
        }
        if (IsRefused(*league, *player, age))
        {
            // A zero weight takes the league out of later draws and passes its share to the
            // others: if the 70 of 30 and 70 refuses, the next draw runs over 30 alone.
            pairs[chosen + 1] = 0;
            continue;
        }
        CTeam* team = DrawTeam(*league, *player);
        if (!team)
        {
            pairs[chosen + 1] = 0;
            continue;
        }
        MovePlayerToTeam(player, team);
        return true;
    }
    // Here the draws ran out while some leagues still had weight, so he stays at his club.
    if (!unplaced)
        return false;
    // A boy whom no league takes this year is let go, not sent into
    // retirement: he is still growing, and a world whose leagues give away
    // their weakest every autumn would otherwise lose every junior class the
    // year it came.
    if (PlayedInFullyManagedLeagueSince(*player, SeasonYear()) || age < kYoungestToRetireUnplaced)
    {
        if (CTeam* franchise = DATABASE::GetTeam(player->GetFranchiseTeamId()))
            franchise->ReleasePlayer(player, false);
    }
    else
        player->Retire();
    // FillBackgroundRosters relies on this answer to drop him from its count of the club's
    // players.
    return true;
}

// Four steps run in order: up, down, past the age limit, at random. A later step is tried only if
// no earlier one set moved. The club he plays for, not his franchise, decides which league handles
// him.
void CLeague::PromoteBackgroundPlayers()
{
    const CRules* rules = DATABASE::GetLeagueRules(this);
    for (CPlayer* player : g_Players)
    {
        if (!player || player->m_bRetired || !player->IsFitToPlay())
            continue;
        CTeam* team = DATABASE::GetTeam(player->GetTeamId());
        if (!team || team->GetLeagueId() != m_iId)
            continue;
        const int value = player->m_iOverall;
        bool moved = false;
        // Players on loan are left out of the moves up, down and at random, but the age limit
        // applies to them as well.
        const auto onFranchise = [&] { return player->GetTeamId() == player->GetFranchiseTeamId(); };

        if (onFranchise() && value > m_iUpperValueThreshold)
        {
            CTeam* destination = nullptr;
            bool blocked = false;
            // Only the first filled affiliate slot is looked at, as the break ends the loop there.
            // If that club's league is fully managed, he is neither moved to it nor drawn into
            // another league.
            for (int slot : team->m_aiAffiliates)
            {
                CTeam* parent = DATABASE::GetTeam(slot);
                if (slot < 0)
                    continue;
                const CLeague* league = parent ? parent->GetLeague() : nullptr;
                if (league && league->IsFullyManaged())
                    blocked = true;
                else if (parent && league && parent->CanAddPlayer(player) &&
                         league->m_aiValueLevels[LevelMinimum] < value)
                    destination = parent;
                break;
            }
            if (destination)
            {
                MovePlayerToTeam(player, destination);
                moved = true;
            }
            else if (!blocked)
                moved = PlacePlayerInListedLeague(CTeam::DestinationUp, player, false);
        }

        if (!moved && onFranchise())
        {
            // Under 23, a quarter of the gap to his potential is added, so a promising youngster
            // is not sent down too soon: value 60 with potential 80 is judged as 65. The result is
            // cut to a whole number.
            int judged = value;
            if (player->GetAgeInSeason(LeagueMovementLocal::SeasonYear()) < 23)
            {
                const int potential =
                    player->m_iPosition == CPlayer::PosGoalie
                        ? player->m_iGoaliePotential
                        : std::max(player->m_iOffensivePotential, player->m_iDefensivePotential);
                judged = static_cast<int>(value + (potential - value) * 0.25);
            }
            if (judged < m_iLowerValueThreshold)
            {
                CTeam* destination = nullptr;
                bool blocked = false;
                // Every affiliate is tried here, and the last one that fits wins. A fitting club
                // in a fully managed league blocks the table draw only when no other destination
                // was found.
                for (int slot : team->m_aiAffiliates)
                {
                    CTeam* other = DATABASE::GetTeam(slot);
                    const CLeague* league = other ? other->GetLeague() : nullptr;
                    if (!league || !other->CanAddPlayer(player) ||
                        league->m_aiValueLevels[LevelMaximum] <= judged)
                        continue;
                    if (league->IsFullyManaged())
                        blocked = true;
                    else
                        destination = other;
                }
                if (destination)
                {
                    MovePlayerToTeam(player, destination);
                    moved = true;
                }
                else if (!blocked)
                    moved = PlacePlayerInListedLeague(CTeam::DestinationDown, player, false);
            }
        }

        // The limit itself is still allowed: with a maximum of 20, he leaves at 21.
        if (!moved && rules &&
            rules->m_iMaximumAge < player->GetAgeInSeason(LeagueMovementLocal::SeasonYear()))
        {
            CTeam* franchise = DATABASE::GetTeam(player->GetFranchiseTeamId());
            const CLeague* league = franchise ? franchise->GetLeague() : nullptr;
            if (league && league->IsFullyManaged())
                franchise->ReleasePlayer(player, false);
            else
                PlacePlayerInListedLeague(CTeam::DestinationAgeOut, player, true);
            // Set whatever the placement answered, so a player past the limit is not also tried
            // for a random move.
            moved = true;
        }

        // The chance is a percentage: 5 means a draw below 0.05. The number is drawn last, so
        // players ruled out earlier use up no random number.
        if (!moved && onFranchise() && !player->m_bMovedThisRollover &&
            g_Random.NextReal() < m_iRandomMoveChance / 100.0)
            PlacePlayerInListedLeague(CTeam::DestinationRandom, player, false);
    }
}

void CLeague::FillBackgroundRosters()
{
    const CRules* rules = DATABASE::GetLeagueRules(this);
    // A limit of 99 or more means no limit, here and for foreigners below.
    if (!rules || rules->m_iActiveRoster >= 99)
        return;
    // Equal values are ordered by last name, and the stable sorts keep list order for equal names.
    const auto lowestValueFirst = [](const CPlayer* a, const CPlayer* b)
    {
        if (a->m_iOverall != b->m_iOverall)
            return a->m_iOverall < b->m_iOverall;
        return a->GetLastName() < b->GetLastName();
    };
    // Gives away the weakest players beyond the limit; players lent to the
    // club do not count against what it must give away.
    const auto giveAway = [this](QList<CPlayer*>& list, int over, QList<CPlayer*>* alsoFrom, int most)
    {
        // This bounds the position in the sorted list, so each player skipped pushes it one
        // further. With two over and the second player on loan, it grows from 2 to 3 and the first
        // and third are offered. A failed placement uses up its place without a substitute.
        int toRemove = std::min(over, most);
        for (qsizetype k = 0; k < list.size() && k < toRemove; ++k)
        {
            CPlayer* p = list.at(k);
            const CTeam* franchise = DATABASE::GetTeam(p->GetFranchiseTeamId());
            if (p->GetTeamId() != p->GetFranchiseTeamId() || !franchise || franchise->GetLeagueId() != m_iId)
            {
                toRemove = std::min(toRemove + 1, most);
                continue;
            }
            // The roster check that follows must not count him again. The list being walked is
            // left unchanged, so the index stays valid.
            if (PlacePlayerInListedLeague(CTeam::DestinationDown, p, true) && alsoFrom)
                alsoFrom->removeAll(p);
        }
    };
    for (CTeam* team : g_Teams)
    {
        if (!team || !team->IsActive() || team->GetLeagueId() != m_iId)
            continue;
        // The lists are built from live team ids when the club's turn comes, so players it
        // received from clubs handled earlier count against its limits.
        QList<CPlayer*> players;
        QList<CPlayer*> foreigners;
        for (CPlayer* p : g_Players)
        {
            if (!p || p->m_bRetired || p->GetTeamId() != team->GetId() || players.size() >= 999)
                continue;
            players.append(p);
            if (rules->m_iMaxForeignPlayersRoster < 99 && IsPlayerForeigner(p, team))
                foreigners.append(p);
        }
        // Foreigners go first because each one placed also shortens the full roster: with 28
        // players, a limit of 25 and two foreigners placed, only one more has to go.
        if (foreigners.size() > rules->m_iMaxForeignPlayersRoster)
        {
            std::stable_sort(foreigners.begin(), foreigners.end(), lowestValueFirst);
            giveAway(foreigners, static_cast<int>(foreigners.size()) - rules->m_iMaxForeignPlayersRoster,
                     &players, 999);
        }
        if (players.size() > rules->m_iActiveRoster)
        {
            std::stable_sort(players.begin(), players.end(), lowestValueFirst);
            giveAway(players, static_cast<int>(players.size()) - rules->m_iActiveRoster, nullptr, 998);
        }
    }
}
