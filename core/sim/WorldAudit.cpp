/*
 * Tests the loaded world for records that contradict each other and reports each contradiction as
 * a Finding with the ids and figures seen. The functions in WorldAuditLocal walk the global record
 * lists and append to one vector, which CheckWorld passes from rule group to rule group. Auditor
 * adds what needs memory: new history rows against the standings it kept from its last check, and
 * failed lookups logged since its mark. Auditor::Check renews that memory at its end, so its calls
 * have to follow the run of days. It then sets findings that match an exception apart, with the
 * reason.
 */
#include "core/sim/WorldAudit.h"

#include "core/database/CRules.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/LivingPlayers.h"
#include "core/team/CTeam.h"
#include "core/team/CTeamHistoryEntry.h"
#include "core/team/ClubMoney.h"
#include "core/team/TeamStandings.h"
#include "core/tournament/CTournament.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <tuple>

// Every lookup here goes to the record lists directly: the store's finders log
// a line for a missing record, and the audit writes nothing into the log it
// reads.
namespace WorldAuditLocal
{
using WorldAudit::Finding;
using WorldAudit::Rule;

// Events of period 5 and later belong to the shootout. Book uses this to choose the column of the
// standings, and CheckGames to keep shootout events out of the goal count.
constexpr int kShootoutPeriod = 5;
constexpr int kFirstOvertimePeriod = 4;
// Both ends are allowed: a player of 14 or of 60 passes, one of 13 or 61 is a finding.
constexpr int kYoungestAge = 14;
constexpr int kOldestAge = 60;
// Holds even where a league's own minimum for goalies is lower.
constexpr int kFewestGoalies = 2;

const CPlayer* PlayerAt(int id)
{
    // A negative id stands for no link and gives null before the list is touched. An empty slot
    // gives null too, so a rule that has to tell an unset link from a broken one tests the sign of
    // the id itself.
    return id >= 0 ? g_Players.at(id) : nullptr;
}
const CTeam* ClubAt(int id)
{
    return id >= 0 ? g_Teams.at(id) : nullptr;
}
const CLeague* LeagueAt(int id)
{
    return id >= 0 ? g_Leagues.at(id) : nullptr;
}

// A player still in the game: neither retired nor gone.
bool InGame(const CPlayer* p)
{
    // Null counts as out of the game, which lets the loops over g_Players use this as their one
    // test.
    return p && !p->m_bRetired && !p->m_bInactive;
}

QString PlayerName(const CPlayer& p)
{
    return QStringLiteral("%1 (%2)").arg(p.GetFullName()).arg(p.GetId());
}
QString ClubName(const CTeam& club)
{
    return QStringLiteral("%1 (%2)").arg(club.m_sAbbreviation).arg(club.m_iId);
}

Finding Make(Rule rule, QVector<int> players, QVector<int> clubs, QString seen)
{
    // The lists and the text come in by value and are moved into the finding, so callers can pass
    // brace lists and temporary strings. An empty list means that no player or no club is
    // concerned, and Finding::Text then leaves that part out.
    Finding f;
    f.rule = rule;
    f.players = std::move(players);
    f.clubs = std::move(clubs);
    f.seen = std::move(seen);
    return f;
}

// The club whose franchise roster lists the player: the club he is lent to,
// else his organisation; -1 for a player of no organisation.
int RosterClubOf(const CPlayer& p)
{
    if (p.GetFranchiseTeamId() < 0)
        return -1;
    const CTeam* current = ClubAt(p.GetTeamId());
    const CTeam* owner = ClubAt(p.GetFranchiseTeamId());
    if (!owner)
        return -1;
    // With organisation 3, a man playing for 3 belongs on the list of 3. Playing for 40, he still
    // belongs on the list of 3 if 40 is affiliated with it, and on the list of 40 if it is not. A
    // current club that is not there counts as not lent.
    const bool lent = current && current != owner && !current->IsAffiliate(owner->m_iId);
    return lent ? current->m_iId : owner->m_iId;
}

bool IsFreeAgent(const CPlayer& p)
{
    // Both links must be unset. A man with a club but no organisation is no free agent here, and
    // his odd record shows up as a mismatch in CheckRosters.
    return p.GetTeamId() < 0 && p.GetFranchiseTeamId() < 0;
}

// --- Rosters ---

void CheckRosters(QVector<Finding>& out)
{
    // Maps a player to the first club found to list him. The first pass uses it to find men on two
    // rosters, the second to find men on none.
    QHash<const CPlayer*, int> listedAt;
    for (const CTeam* club : g_Teams)
    {
        if (!club)
            continue;
        QSet<const CPlayer*> seen;
        for (const CPlayer* p : club->m_lPlayers)
        {
            if (!p)
            {
                out.append(Make(Rule::DanglingLinks, {}, {club->m_iId},
                                ClubName(*club) + QStringLiteral(" lists an empty player slot")));
                continue;
            }
            // This test has to come before the one on listedAt. After his first entry the player
            // stands in listedAt under this same club, and a second entry would be told as two
            // clubs with the same name.
            if (seen.contains(p))
            {
                out.append(Make(
                    Rule::RosterTwoClubs, {p->GetId()}, {club->m_iId},
                    QStringLiteral("%1 twice on the roster of %2").arg(PlayerName(*p), ClubName(*club))));
                continue;
            }
            seen.insert(p);
            // The first club stays in the map, so a man on three rosters gives two findings, both
            // naming that first club. His record is compared with the first listing alone.
            if (const auto before = listedAt.constFind(p); before != listedAt.cend())
            {
                const CTeam* other = ClubAt(before.value());
                out.append(
                    Make(Rule::RosterTwoClubs, {p->GetId()}, {before.value(), club->m_iId},
                         QStringLiteral("%1 on the rosters of %2 and %3")
                             .arg(PlayerName(*p), other ? ClubName(*other) : QString(), ClubName(*club))));
                continue;
            }
            listedAt.insert(p, club->m_iId);
            // A retired man is tested for double listing, but his club links are not compared with
            // the roster.
            if (p->m_bRetired)
                continue;
            // Asked before RosterClubOf, which returns -1 for a free agent: he would otherwise be
            // reported as a mismatch between list and record, under the wrong rule.
            if (IsFreeAgent(*p))
            {
                out.append(Make(Rule::RosterFreeAgent, {p->GetId()}, {club->m_iId},
                                QStringLiteral("free agent %1 on the roster of %2")
                                    .arg(PlayerName(*p), ClubName(*club))));
                continue;
            }
            const int rosterClub = RosterClubOf(*p);
            if (rosterClub != club->m_iId)
                out.append(Make(Rule::RosterListRecord, {p->GetId()}, {club->m_iId},
                                QStringLiteral("%1 on the roster of %2, his record: club %3, organisation %4")
                                    .arg(PlayerName(*p), ClubName(*club))
                                    .arg(p->GetTeamId())
                                    .arg(p->GetFranchiseTeamId())));
        }
        // A free agent on a club's lines.
        for (const QVector<int32_t>& unit : club->m_aLines)
            for (int id : unit)
                if (const CPlayer* p = PlayerAt(id); InGame(p) && IsFreeAgent(*p))
                    out.append(Make(Rule::RosterFreeAgent, {id}, {club->m_iId},
                                    QStringLiteral("free agent %1 on the lines of %2")
                                        .arg(PlayerName(*p), ClubName(*club))));
    }
    // Every player of an organisation stands on the list his record names.
    for (const CPlayer* p : g_Players)
    {
        // A man listed at the wrong club stands in listedAt and was told in the first pass, so
        // this pass adds just those whom no roster lists.
        if (!InGame(p) || p->GetFranchiseTeamId() < 0 || listedAt.contains(p))
            continue;
        const int rosterClub = RosterClubOf(*p);
        const CTeam* club = ClubAt(rosterClub);
        if (!club)
            continue; // a link to no club: the dangling-link rule tells it
        const CContract* contract = p->GetContract();
        out.append(Make(Rule::RosterListRecord, {p->GetId()}, {rosterClub},
                        QStringLiteral("%1 of organisation %2 (club %3, roster status %4, contract kind %5) "
                                       "missing from the roster of %6")
                            .arg(PlayerName(*p))
                            .arg(p->GetFranchiseTeamId())
                            .arg(p->GetTeamId())
                            .arg(p->GetRosterStatus())
                            .arg(contract ? int(contract->GetKind()) : -1)
                            .arg(ClubName(*club))));
    }
}

// Counts from the players' own records, not from the clubs' roster lists, so a fault in a list
// does not show up here as a short roster. One walk over the players fills the counts, and the
// clubs are then compared with their league's minimums.
void CheckRosterMinimums(QVector<Finding>& out)
{
    // The values index m_aiMinRoster as well as the counts below, so their order has to stay that
    // of the league's minimums.
    enum
    {
        Goalies,
        Defence,
        Forwards
    };
    // The rule holds on the days of a league's regular season: in the summer
    // the clubs let their contracts run out and fill their rosters again in
    // the pre-season.
    const QDate today = CPerson::Today();
    // Finds the first and last day by comparison, so the schedule need not be in date order. Both
    // end days count as in season. A league without a dated regular-season game leaves the dates
    // invalid and is out of season.
    const auto inSeason = [&today](const CLeague& league)
    {
        QDate first, last;
        for (const CGame& game : league.m_vSchedule)
            if (game.m_iType == CGame::TypeRegularSeason && game.m_dDate.isValid())
            {
                if (!first.isValid() || game.m_dDate < first)
                    first = game.m_dDate;
                if (!last.isValid() || game.m_dDate > last)
                    last = game.m_dDate;
            }
        return first.isValid() && first <= today && today <= last;
    };
    // The answer is worked out once for each league, as it takes a walk over the whole schedule. A
    // league that is not entered, because it is inactive or not fully managed, reads as false
    // further down.
    QHash<int, bool> leagueInSeason;
    for (const CLeague* league : g_Leagues)
        if (league && league->IsActive() && league->IsFullyManaged())
            leagueInSeason.insert(league->m_iId, inSeason(*league));
    // Signed men and tryout players by group.
    QHash<int, std::array<int, 3>> counts;
    QHash<int, std::array<int, 3>> tryouts;
    // A man raises one cell: his contract picks the map, his club the entry and his position the
    // column. A club met for the first time starts with three zeros.
    for (const CPlayer* p : g_Players)
        if (InGame(p) && p->GetTeamId() >= 0 && p->GetRosterStatus() == 0)
            ++(p->HasTryoutContract() ? tryouts : counts)[p->GetTeamId()]
                                                        [!p->IsSkater()       ? Goalies
                                                         : p->IsDefenceman() ? Defence
                                                                              : Forwards];
    // Walks the player list again, which is affordable because it is asked just for a club already
    // found short. Men on tryout count as foreigners here like signed men. Without rules for the
    // league the answer is no.
    const auto importsFull = [](const CTeam& club, const CLeague& league)
    {
        const CRules* rules = g_Rules.at(league.m_iRulesId);
        int foreigners = 0;
        for (const CPlayer* p : g_Players)
            if (InGame(p) && p->GetTeamId() == club.m_iId && p->GetRosterStatus() == 0 &&
                league.IsPlayerForeigner(p, &club))
                ++foreigners;
        return rules && foreigners >= int(rules->GetMaxForeignDressed(&club));
    };
    // The day the club's first tryout goalie of those on its roster signed.
    const auto inGoalSince = [](const CTeam& club)
    {
        // With tryout goalies signed on 3 and 9 November the result is 3 November. Once the first
        // of them leaves it moves to the 9th, because it looks at the men on the roster today.
        // Without a tryout goalie the date stays invalid.
        QDate first;
        for (const CPlayer* p : g_Players)
            if (InGame(p) && p->GetTeamId() == club.m_iId && p->GetRosterStatus() == 0 && !p->IsSkater())
                if (const CContract* tryout = p->GetTryoutContract();
                    tryout && (!first.isValid() || tryout->GetSignDate() < first))
                    first = tryout->GetSignDate();
        return first;
    };
    for (const CTeam* club : g_Teams)
    {
        // A human manager's club is filled by its manager, whom the run of
        // days asks when it is short.
        if (!club || !club->IsActive() || club->m_bHumanManaged)
            continue;
        const CLeague* league = LeagueAt(club->GetLeagueId());
        if (!league || !leagueInSeason.value(league->m_iId))
            continue;
        // A club for which no player was counted gets zeros, and so is compared like the others
        // instead of being passed over.
        const std::array<int, 3> have = counts.value(club->m_iId, {0, 0, 0});
        // A league that asks for one goalie is held to two here, and one that asks for three keeps
        // its three.
        const int fewest[3] = {std::max<int>(kFewestGoalies, league->m_aiMinRoster[Goalies]),
                               league->m_aiMinRoster[Defence], league->m_aiMinRoster[Forwards]};
        if (have[Goalies] >= fewest[Goalies] && have[Defence] >= fewest[Defence] &&
            have[Forwards] >= fewest[Forwards])
            continue;
        // Who stands in the open places: a tryout holds a place the club
        // could not sign for (its own country's men all signed, its import
        // places taken, the others held elsewhere, too young or unwilling to
        // cross an ocean); the club checks its roster each day while a tryout
        // stands in goal.
        const std::array<int, 3> trying = tryouts.value(club->m_iId, {0, 0, 0});
        // Signed men and tryouts together fill the place: with two goalies asked, one signed and
        // one on tryout count as held, though the club is still short of a signed one.
        const auto held = [&](int group) { return have[group] + trying[group] >= fewest[group]; };
        QString standing;
        // The words "the open places held by tryouts" are matched literally by the entry in
        // Exceptions, which excuses the finding. Change them in both places or such clubs turn up
        // as open findings. A club with a group still short after its tryouts takes the other
        // wording and is not excused.
        if (held(Goalies) && held(Defence) && held(Forwards))
            standing = QStringLiteral(", the open places held by tryouts%1%2")
                           .arg(have[Goalies] < fewest[Goalies]
                                    ? QStringLiteral(", one in goal since ") +
                                          inGoalSince(*club).toString(Qt::ISODate)
                                    : QString())
                           .arg(importsFull(*club, *league) ? QStringLiteral(", the import places full")
                                                            : QString());
        else if (trying[Goalies] + trying[Defence] + trying[Forwards] > 0)
            standing = QStringLiteral(", %1 G, %2 D, %3 F on tryout")
                           .arg(trying[Goalies])
                           .arg(trying[Defence])
                           .arg(trying[Forwards]);
        out.append(Make(Rule::RosterMinimum, {}, {club->m_iId},
                        QStringLiteral("%1 of %2 has %3 G, %4 D, %5 F where the league asks %6, %7, %8%9")
                            .arg(ClubName(*club), league->GetAbbreviation())
                            .arg(have[Goalies])
                            .arg(have[Defence])
                            .arg(have[Forwards])
                            .arg(fewest[Goalies])
                            .arg(fewest[Defence])
                            .arg(fewest[Forwards])
                            .arg(standing)));
    }
}

// Looks at the links from a club up to its parents. The finding names both ids, the club first,
// even when the second leads to no club.
void CheckAffiliates(QVector<Finding>& out)
{
    for (const CTeam* club : g_Teams)
    {
        if (!club || !club->IsActive())
            continue;
        for (int parentId : club->m_aiAffiliates)
        {
            if (parentId < 0)
                continue;
            const CTeam* parent = ClubAt(parentId);
            QString why;
            // The order of the branches matters: the last one reads the parent's record and may be
            // reached only when there is one. The first reason that applies is the one told.
            if (!parent)
                why = QStringLiteral("names club %1, which is not there").arg(parentId);
            else if (parent == club)
                why = QStringLiteral("names itself as its parent club");
            else if (!parent->IsActive() || parent->GetLeagueId() < 0)
                why = QStringLiteral("names %1, which plays in no league").arg(ClubName(*parent));
            if (!why.isEmpty())
                out.append(
                    Make(Rule::AffiliateParent, {}, {club->m_iId, parentId}, ClubName(*club) + ' ' + why));
        }
    }
}

// --- Rights ---

void CheckRights(QVector<Finding>& out)
{
    const int year = CPerson::Today().year();
    for (const CPlayer* p : g_Players)
    {
        if (!InGame(p))
            continue;
        // The index is a league id, as the test for draftees below asks for the same holder with
        // GetLeagueId().
        for (int league = 0; league < p->GetRightsCount(); ++league)
        {
            const int holder = p->GetRightsHolder(league);
            if (holder < 0)
                continue;
            // A right is kept twice, on the player's record and in the club's list, and this
            // compares the first with the second. The binary search needs m_vRightsIds in
            // ascending order; in an unsorted list it can miss a man who is there and report him.
            const CTeam* club = ClubAt(holder);
            if (!club)
                out.append(
                    Make(Rule::RightsIndex, {p->GetId()}, {holder},
                         QStringLiteral("%1: his rights in league %2 are held by club %3, which is not there")
                             .arg(PlayerName(*p))
                             .arg(league)
                             .arg(holder)));
            else if (!std::binary_search(club->m_vRightsIds.cbegin(), club->m_vRightsIds.cend(), p->GetId()))
                out.append(
                    Make(Rule::RightsIndex, {p->GetId()}, {holder},
                         QStringLiteral("%1: %2 holds his rights in league %3 but its rights list lacks him")
                             .arg(PlayerName(*p), ClubName(*club))
                             .arg(league)));
        }
        // A draftee of this year is his club's, or another's who took over
        // his rights; never back in the pool of free agents.
        if (!IsFreeAgent(*p))
            continue;
        // Column 1 of a draft row is compared with the year, column 4 names the drafting club, and
        // column 5 holds the overall pick counted from zero, so a stored 0 is printed as overall
        // 1.
        for (int row = 0; row < p->GetDraftEntryCount(); ++row)
        {
            if (p->GetDraftEntryValue(row, 1) != year)
                continue;
            const CTeam* club = ClubAt(p->GetDraftEntryValue(row, 4));
            // The league id is tested before it is used to ask for the holder. Any holder in that
            // league settles the matter, whether or not it is the club that drafted him.
            if (!club || club->GetLeagueId() < 0 || p->GetRightsHolder(club->GetLeagueId()) >= 0)
                continue;
            // One a club of the league signed and let go is free by that
            // club's own choice: the club that drafted him, or one that took
            // his contract over in a trade (a trade hands the contract on).
            const int league = club->GetLeagueId();
            // A contract entry proves a signing only with one of these three statuses. The league
            // compared is the one the contract's club plays in today.
            const bool signedByClub = std::any_of(p->m_vContracts.cbegin(), p->m_vContracts.cend(),
                                                  [league](const CContract& c)
                                                  {
                                                      const CTeam* signer = ClubAt(c.m_iContractTeamId);
                                                      return signer && signer->GetLeagueId() == league &&
                                                             (c.m_iStatus == CContract::StatusCurrent ||
                                                              c.m_iStatus == CContract::StatusNext ||
                                                              c.m_iStatus == CContract::StatusEnded);
                                                  });
            if (signedByClub)
                continue;
            out.append(
                Make(Rule::RightsDraftee, {p->GetId()}, {club->m_iId},
                     QStringLiteral("%1, drafted by %2 in %3 (overall %4), is a free agent nobody holds")
                         .arg(PlayerName(*p), ClubName(*club))
                         .arg(year)
                         .arg(p->GetDraftEntryValue(row, 5) + 1)));
        }
    }
}

// --- Money ---

void CheckMoney(QVector<Finding>& out)
{
    // The amounts are added up from the contract entries of the players and then held against the
    // running total that each club keeps for itself. The sum is 64 bits wide, so many offers of
    // one club cannot overflow it.
    QHash<int, qint64> offered;
    for (const CPlayer* p : g_Players)
    {
        if (!p || p->m_bRetired)
            continue;
        // CPlayer decides which entries hold money at a club. The average salary serves just to
        // drop entries without pay; the amount added is that of GetYearSalary(0, 0).
        for (const CContract& c : p->m_vContracts)
            if (CPlayer::OfferHoldsClubMoney(c) && c.GetAverageSalary(false) > 0)
                offered[c.m_iContractTeamId] += c.GetYearSalary(0, 0);
    }
    // A club without open offers reads as 0 here, so a total of 500000 left over after its last
    // offer has gone is reported as well.
    for (const CTeam* club : g_Teams)
        if (club && club->m_iOfferedSalaryTotal != offered.value(club->m_iId))
            out.append(Make(Rule::MoneyOffered, {}, {club->m_iId},
                            QStringLiteral("%1 holds %2 for its open offers, which add up to %3")
                                .arg(ClubName(*club))
                                .arg(club->m_iOfferedSalaryTotal)
                                .arg(offered.value(club->m_iId))));

    for (const CPlayer* p : g_Players)
    {
        if (!InGame(p) || p->HasTryoutContract())
            continue;
        // The scale is that of the organisation's league, not of the club he plays for: a man sent
        // to a club in a lower league is still measured by the rules his organisation works under.
        const CTeam* club = ClubAt(p->GetFranchiseTeamId());
        const CContract* contract = p->GetContract();
        const CLeague* league = club ? LeagueAt(club->GetLeagueId()) : nullptr;
        const CRules* rules = league ? g_Rules.at(league->m_iRulesId) : nullptr;
        // A junior contract pays the junior game's fixed amount, outside the league's scale.
        if (!contract || !rules || !league->IsFullyManaged() || contract->GetKind() == CContract::KindJunior)
            continue;
        const int salary = p->GetSalary(false, true);
        const int lowest = rules->m_iMinimumSalary;
        // The product is taken in 64 bits: a cap of 110000000 at 20 percent gives 2200000000 on
        // the way, more than a 32-bit int holds, and 22000000 in the end. A league without a cap
        // gets 0, which means no upper limit.
        const int highest = rules->GetSalaryCap() > 0
                                ? int(qint64(rules->GetSalaryCap()) * rules->m_iMaxSalaryPercent / 100)
                                : 0;
        // A limit of 0 is not tested. A salary exactly at the lowest or highest figure is in
        // range.
        if ((lowest > 0 && salary < lowest) || (highest > 0 && salary > highest))
            out.append(
                Make(Rule::MoneySalaryRange, {p->GetId()}, {club->m_iId},
                     QStringLiteral("%1 of %2 (contract kind %3, club %4) earns %5 where %6 pays %7 to %8")
                         .arg(PlayerName(*p), ClubName(*club))
                         .arg(contract->GetKind())
                         .arg(p->GetTeamId())
                         .arg(salary)
                         .arg(league->GetAbbreviation())
                         .arg(lowest)
                         .arg(highest)));
    }
}

// The cap hit a club's contracts add up to, counted from the players' own
// records (not from the club's lists, which the game's figure walks): a
// player counts in full on his organisation's cap unless he is lent out, and
// with his playing figure on the cap of another organisation's club he plays
// for; on waivers in full, on the injured reserve towards the floor only,
// on the reserve list not at all.
struct CapCount
{
    // Men who are active or on waivers; this part goes into the payroll in full.
    double counted = 0;
    // Kept apart because its share depends on the club's floor, which is known only once the whole
    // payroll has been added up.
    double injured = 0;
};

void BookCapHit(CapCount& to, const CPlayer& p, double amount)
{
    if (p.GetRosterStatus() == RosterActive || p.GetRosterStatus() == RosterOnWaivers)
        to.counted += amount;
    else if (p.GetRosterStatus() == RosterInjuredReserve)
        to.injured += amount;
}

bool ListsOnlyPlayers(const QVector<int>& ids)
{
    // The range is tested before the slot is read, so an id of any value can be asked about. An
    // empty list passes.
    return std::all_of(ids.begin(), ids.end(),
                       [](int id) { return id >= 0 && id < g_Players.size() && g_Players.at(id); });
}

// Recomputes the payroll independently of GetClubMoney and compares the two figures. Because one
// man can weigh on two clubs, the amounts are collected by club in a single walk over the players,
// before any club is judged.
void CheckPayroll(QVector<Finding>& out)
{
    QHash<int, CapCount> counts;
    for (const CPlayer* p : g_Players)
    {
        // Missing and retired players and men on tryout are given a null contract here, so the one
        // test below drops them together with men who have none.
        const CContract* contract =
            p && !p->m_bRetired && !p->HasTryoutContract() ? p->GetContract() : nullptr;
        if (!contract)
            continue;
        const int organisation = p->GetFranchiseTeamId();
        // With organisation 3, a man playing for 3 is booked there once. Playing for 40 and not on
        // loan, he is booked twice: GetCapHit with true at 3, and with false at 40. On loan to 40,
        // he is booked at 40 alone.
        if (organisation >= 0 && !p->IsOnLoan())
            BookCapHit(counts[organisation], *p, contract->GetCapHit(p, true));
        if (p->GetTeamId() >= 0 && p->GetTeamId() != organisation)
            BookCapHit(counts[p->GetTeamId()], *p, contract->GetCapHit(p, false));
    }
    for (const CTeam* club : g_Teams)
    {
        // A club without a league, or whose lists name a player who is not
        // there (a dangling link of its own), has no figure to compare.
        if (!club || !LeagueAt(club->GetLeagueId()) || !ListsOnlyPlayers(club->m_vOrganisationIds) ||
            !ListsOnlyPlayers(club->m_vPlayingIds))
            continue;
        const ClubMoney money = GetClubMoney(*club);
        const CapCount c = counts.value(club->m_iId);
        // With a floor of 50, compensation of 1, counted hits of 47 and injured hits of 3 (in
        // millions), 50 is more than 48 and the total is 50. With counted hits of 49.5 the floor
        // is reached at 50.5, the injured stay out and the total is 49.5. Compensation helps to
        // reach the floor but is no part of the total.
        const double total = c.counted + (money.floor > money.compensation + c.counted ? c.injured : 0);
        // Sums of fractional cap hits taken in another order may truncate a
        // dollar apart.
        const qint64 expected = static_cast<qint64>(total);
        if (std::abs(expected - money.capHit) > 1)
            out.append(Make(Rule::MoneyPayroll, {}, {club->m_iId},
                            QStringLiteral("%1 shows a cap payroll of %2 where its contracts add up to %3")
                                .arg(ClubName(*club))
                                .arg(money.capHit)
                                .arg(expected)));
        // Asked only of a capped club, since without a cap there is no figure the floor could
        // exceed.
        if (money.capped && money.floor > money.leagueCap)
            out.append(Make(Rule::MoneyPayroll, {}, {club->m_iId},
                            QStringLiteral("%1 works under a floor of %2 above its cap of %3")
                                .arg(ClubName(*club))
                                .arg(money.floor)
                                .arg(money.leagueCap)));
    }
}

// --- Standings and games ---

struct Tally
{
    // The common form for the played games, the current standings and an archived season, so that
    // any two of them compare in one step.
    int regulationWins = 0, regulationLosses = 0, overtimeWins = 0, overtimeLosses = 0;
    int shootoutWins = 0, shootoutLosses = 0, ties = 0, points = 0;

    // The comparison of two tallies rests on this list: a field added above but not here would
    // differ without a finding. The tuple holds references, so the tally has to outlive it.
    auto Tie() const
    {
        return std::tie(regulationWins, regulationLosses, overtimeWins, overtimeLosses, shootoutWins,
                        shootoutLosses, ties, points);
    }
    QString Text() const
    {
        return QStringLiteral("%1-%2 regulation, %3-%4 overtime, %5-%6 shootout, %7 ties, %8 points")
            .arg(regulationWins)
            .arg(regulationLosses)
            .arg(overtimeWins)
            .arg(overtimeLosses)
            .arg(shootoutWins)
            .arg(shootoutLosses)
            .arg(ties)
            .arg(points);
    }
};

// A template because the current standings and the history rows are different types whose members
// have the same names.
template <class Record> Tally TallyOf(const Record& r)
{
    Tally t;
    t.regulationWins = r.m_iRegulationWins;
    t.regulationLosses = r.m_iRegulationLosses;
    t.overtimeWins = r.m_iOvertimeWins;
    t.overtimeLosses = r.m_iOvertimeLosses;
    t.shootoutWins = r.m_iShootoutWins;
    t.shootoutLosses = r.m_iShootoutLosses;
    t.ties = r.m_iTies;
    t.points = r.m_iPoints;
    return t;
}

// Books a game from one club's side, so CheckStandings calls it twice for a game, once for each
// club. The points come from TeamStandings for that club, not from fixed numbers.
void Book(Tally& t, const CTeam& club, const CGame& game)
{
    const bool home = game.m_iHomeTeam == club.m_iId;
    const int own = home ? game.m_iHomeGoals : game.m_iAwayGoals;
    const int other = home ? game.m_iAwayGoals : game.m_iHomeGoals;
    // A level score is a draw whatever period the game ended in, so it is settled before overtime
    // and shootout are looked at.
    if (own == other)
    {
        ++t.ties;
        t.points += TeamStandings::GetPointsForDraw(club);
        return;
    }
    const bool won = own > other;
    // The shootout is tested ahead of overtime because it follows overtime and a game with one can
    // meet both tests. A 3-2 with an event in period 5 is a shootout win for one club and a
    // shootout loss for the other, not an overtime result.
    const bool shootout = std::any_of(game.m_vEvents.cbegin(), game.m_vEvents.cend(),
                                      [](const CGameEvent& e) { return e.m_iPeriod >= kShootoutPeriod; });
    // The last period is asked as well as the events, since a game decided without being played
    // out carries no events that could show its overtime.
    const bool overtime = game.m_iLastPeriod >= kFirstOvertimePeriod || game.HasOvertimeEvent();
    if (shootout)
    {
        ++(won ? t.shootoutWins : t.shootoutLosses);
        t.points += won ? TeamStandings::GetPointsForShootoutWin(club)
                        : TeamStandings::GetPointsForShootoutLoss(club);
    }
    else if (overtime)
    {
        ++(won ? t.overtimeWins : t.overtimeLosses);
        t.points += won ? TeamStandings::GetPointsForOvertimeWin(club)
                        : TeamStandings::GetPointsForOvertimeLoss(club);
    }
    else
    {
        ++(won ? t.regulationWins : t.regulationLosses);
        // A defeat in regulation brings nothing, while a defeat in overtime or the shootout brings
        // what TeamStandings says.
        t.points += won ? TeamStandings::GetPointsForWin(club) : 0;
    }
}

// Builds the standings anew from the league's played games and compares them with the record each
// club carries. A difference in one column is enough for a finding, and the finding shows both
// lines in full.
void CheckStandings(QVector<Finding>& out)
{
    for (const CLeague* league : g_Leagues)
    {
        if (!league || !league->IsActive())
            continue;
        QHash<int, Tally> tallies;
        for (const CGame& game : league->m_vSchedule)
        {
            if (!game.m_bPlayed || game.m_iType != CGame::TypeRegularSeason)
                continue;
            // The two sides are booked independently: where one id leads to no club, the other
            // club still gets its result.
            for (int id : {game.m_iHomeTeam, game.m_iAwayTeam})
                if (const CTeam* club = ClubAt(id))
                    Book(tallies[id], *club, game);
        }
        for (const CTeam* club : g_Teams)
        {
            if (!club || !club->IsActive() || club->GetLeagueId() != league->m_iId)
                continue;
            // A club that has played no game gets a tally of zeros, so its record has to be all
            // zeros as well, points included.
            const Tally played = tallies.value(club->m_iId);
            const Tally standing = TallyOf(club->m_currentSeason);
            if (played.Tie() != standing.Tie())
                out.append(Make(
                    Rule::StandingsGames, {}, {club->m_iId},
                    QStringLiteral("%1 stands at %2; its played games of %3 give %4")
                        .arg(ClubName(*club), standing.Text(), league->GetAbbreviation(), played.Text())));
        }
    }
}

// The games a league plays itself and those of the competitions played game
// by game.
template <class Visit> void ForEachScheduledGame(Visit&& visit)
{
    // Shared by the checks that look at single games, so that league and competition games obey
    // the same rules. The visitor gets a reference into the records and should not keep it beyond
    // the walk.
    for (const CLeague* league : g_Leagues)
        if (league)
            for (const CGame& game : league->m_vSchedule)
                visit(game);
    for (const CTournament* competition : g_Tournaments)
        if (competition && competition->IsRunByGameDay())
            for (const CGame& game : competition->m_vGames)
                visit(game);
}

QString GameName(const CGame& game)
{
    // A club that is not there is printed by its number, so the game can still be found. A
    // negative league id means the game belongs to a competition, and that id is named instead.
    const CTeam* home = ClubAt(game.m_iHomeTeam);
    const CTeam* away = ClubAt(game.m_iAwayTeam);
    return QStringLiteral("game %1 of %2 %3, %4 at %5")
        .arg(game.m_iGameNumber)
        .arg(game.m_iLeagueId >= 0 ? QStringLiteral("league %1").arg(game.m_iLeagueId)
                                   : QStringLiteral("competition %1").arg(game.m_iCompetitionId))
        .arg(game.m_dDate.toString(Qt::ISODate))
        .arg(away ? away->m_sAbbreviation : QString::number(game.m_iAwayTeam))
        .arg(home ? home->m_sAbbreviation : QString::number(game.m_iHomeTeam));
}

// A club's regular-season schedule in a managed league, by what balance asks.
struct ClubSchedule
{
    // The games against clubs of the same division and conference. Where two clubs share both, one
    // game raises both counts.
    int games = 0, home = 0, inDivision = 0, inConference = 0;
    QDate twiceOn; // a day he plays twice
};

// Works in three steps that build on each other: count the games of each club, find the range of
// counts within each division and conference, then judge each club against its rivals. The last
// step needs the ranges complete, so the loops cannot be merged.
void CheckScheduleBalance(QVector<Finding>& out)
{
    for (const CLeague* league : g_Leagues)
    {
        if (!league || !league->IsActive() || !league->IsFullyManaged())
            continue;
        QHash<int, ClubSchedule> clubs;
        QHash<int, QSet<QDate>> days;
        for (const CGame& game : league->m_vSchedule)
        {
            // Whether a game has been played is not asked: the schedule is judged as a whole, from
            // its first day on.
            if (game.m_iType != CGame::TypeRegularSeason)
                continue;
            const CTeam* home = ClubAt(game.m_iHomeTeam);
            const CTeam* away = ClubAt(game.m_iAwayTeam);
            if (!home || !away)
                continue; // the dangling-link kind: a game names no club
            // An id below zero means no division. Without the sign test two clubs with no division
            // would both hold -1 and count as rivals; the same goes for conferences below.
            const bool division = home->m_iDivisionId >= 0 && home->m_iDivisionId == away->m_iDivisionId;
            const bool conference = home->m_iConferenceId >= 0 && home->m_iConferenceId == away->m_iConferenceId;
            for (const CTeam* club : {home, away})
            {
                // The reference is good for this turn of the loop only, as the next access to the
                // hash may insert a club and move the entries.
                ClubSchedule& s = clubs[club->m_iId];
                ++s.games;
                s.home += club == home;
                s.inDivision += division;
                s.inConference += conference;
                QSet<QDate>& played = days[club->m_iId];
                // Keeps the first repeated day in schedule order; further ones do not replace it.
                // The day is entered below, after this test, or a club's first game would already
                // count as a second.
                if (played.contains(game.m_dDate) && !s.twiceOn.isValid())
                    s.twiceOn = game.m_dDate;
                played.insert(game.m_dDate);
            }
        }
        if (clubs.isEmpty())
            continue;
        const QString abbreviation = league->GetAbbreviation();
        int most = 0;
        for (auto it = clubs.cbegin(); it != clubs.cend(); ++it)
            most = std::max(most, it->games);
        // Rivals of one division (conference) play as many games among
        // themselves as each other.
        QHash<int, std::pair<int, int>> divisionRange, conferenceRange;
        // Keeps the fewest and the most games seen under a key: counts of 24, 26 and 25 give {24,
        // 26}. The first count sets both ends.
        const auto widen = [](QHash<int, std::pair<int, int>>& ranges, int key, int n)
        {
            auto it = ranges.find(key);
            if (it == ranges.end())
                ranges.insert(key, {n, n});
            else
                *it = {std::min(it->first, n), std::max(it->second, n)};
        };
        for (auto it = clubs.cbegin(); it != clubs.cend(); ++it)
        {
            // The ids in this hash were taken from clubs found in the first step, so the lookup
            // gives a club here and in the next loop.
            const CTeam* club = ClubAt(it.key());
            if (club->m_iDivisionId >= 0)
                widen(divisionRange, club->m_iDivisionId, it->inDivision);
            if (club->m_iConferenceId >= 0)
                widen(conferenceRange, club->m_iConferenceId, it->inConference);
        }
        for (auto it = clubs.cbegin(); it != clubs.cend(); ++it)
        {
            const CTeam* club = ClubAt(it.key());
            const ClubSchedule& s = it.value();
            QStringList faults;
            if (s.twiceOn.isValid())
                faults << QStringLiteral("plays twice on %1").arg(s.twiceOn.toString(Qt::ISODate));
            // Compares twice the home games with the total, to stay in whole numbers. With 82
            // games, 41 at home give 0 and pass, 40 give 2 and are a fault. With 81 games, 40 or
            // 41 at home give 1 and pass.
            if (std::abs(2 * s.home - s.games) > 1)
                faults << QStringLiteral("plays %1 of %2 games at home").arg(s.home).arg(s.games);
            if (s.games < most)
                faults << QStringLiteral("plays %1 games where others play %2").arg(s.games).arg(most);
            // The club below the highest count is the one reported: at 24 games against 26, the
            // club with 24 is named and the one with 26 is not.
            if (club->m_iDivisionId >= 0 && divisionRange.value(club->m_iDivisionId).second > s.inDivision)
                faults << QStringLiteral("plays %1 games in its division where a rival plays %2")
                              .arg(s.inDivision)
                              .arg(divisionRange.value(club->m_iDivisionId).second);
            if (club->m_iConferenceId >= 0 && conferenceRange.value(club->m_iConferenceId).second > s.inConference)
                faults << QStringLiteral("plays %1 games in its conference where a rival plays %2")
                              .arg(s.inConference)
                              .arg(conferenceRange.value(club->m_iConferenceId).second);
            // One finding carries all the faults of a club, joined by commas, so the count of
            // findings is a count of clubs.
            if (!faults.isEmpty())
                out.append(Make(Rule::ScheduleBalance, {}, {club->m_iId},
                                QStringLiteral("%1 of %2 %3").arg(ClubName(*club), abbreviation,
                                                                  faults.join(QStringLiteral(", ")))));
        }
    }
}

// Looks for games left behind by the calendar and for results that their own events do not bear
// out. The score is counted again from the goal events and compared side by side.
void CheckGames(QVector<Finding>& out)
{
    const QDate today = CPerson::Today();
    ForEachScheduledGame(
        [&](const CGame& game)
        {
            if (!game.m_bPlayed)
            {
                // A game of today is not late yet, and one without a valid date is passed over.
                if (game.m_dDate.isValid() && game.m_dDate < today)
                    out.append(Make(Rule::GamesUnplayed, {}, {game.m_iHomeTeam, game.m_iAwayTeam},
                                    GameName(game) + QStringLiteral(" is unplayed")));
                return;
            }
            // Games decided without being played out (a background league's)
            // carry no events; a played-out game has its shots at least.
            if (game.m_vEvents.isEmpty())
                return;
            int goals[2] = {};
            bool shootout = false;
            for (const CGameEvent& e : game.m_vEvents)
            {
                // Shootout events are not counted as goals. For a game level at 2-2 that the home
                // club wins in the shootout, the events give 2-2, the credit below makes it 3-2,
                // and that has to be the score on record.
                if (e.m_iPeriod >= kShootoutPeriod)
                    shootout = true;
                else if (e.m_iKind == CGameEvent::Goal)
                    ++goals[e.m_iTeam == game.m_iHomeTeam ? 0 : 1];
            }
            // The shootout's winner is credited one goal.
            if (shootout && game.m_iHomeGoals != game.m_iAwayGoals)
                ++goals[game.m_iHomeGoals > game.m_iAwayGoals ? 0 : 1];
            if (goals[0] != game.m_iHomeGoals || goals[1] != game.m_iAwayGoals)
                out.append(Make(Rule::GamesScore, {}, {game.m_iHomeTeam, game.m_iAwayTeam},
                                QStringLiteral("%1 ended %2-%3 (home first) on goals %4-%5")
                                    .arg(GameName(game))
                                    .arg(game.m_iHomeGoals)
                                    .arg(game.m_iAwayGoals)
                                    .arg(goals[0])
                                    .arg(goals[1])));
        });
}

// A season line's key: season, club, league, kind and competition; the
// sequence of a line only orders a season's stints.
using LineKey = std::tuple<int, int, int, int, int>;

// Season lines and game entries both have these five members, so the key of a game entry finds the
// season line it belongs to.
template <class Line> LineKey KeyOf(const Line& l)
{
    return {l.m_iSeason, l.m_iTeamId, l.m_iLeagueId, l.m_iKind, l.m_iCompetitionId};
}

struct LineSums
{
    int games = 0, goals = 0, assists = 0;
    // The default comparison covers every member, so a figure added to the struct is compared
    // without further change.
    bool operator==(const LineSums&) const = default;
};

template <class Line, class Entry, class Lines>
void CheckLinesOf(const CPlayer& p, const Lines& lines, const std::vector<Entry>& entries, int season,
                  QVector<Finding>& out)
{
    // A player with no game entries offers nothing to compare with, and his season lines are taken
    // as they stand. The same holds below when none of his entries is from this season.
    if (entries.empty())
        return;
    std::map<LineKey, LineSums> fromGames;
    for (const Entry& e : entries)
        if (e.m_iSeason == season)
        {
            // A key not met before starts with zeros. Entries are added up by key, so games for
            // two clubs in one season are compared with two separate lines.
            LineSums& s = fromGames[KeyOf(e)];
            s.games += e.m_iGamesPlayed;
            s.goals += e.m_iGoals;
            s.assists += e.m_iAssists;
        }
    if (fromGames.empty())
        return;
    std::map<LineKey, LineSums> fromLines;
    // Lines that no game entry matches are left aside. Lines with the same key are added up: two
    // stints of 20 and 15 games for one club make 35, to be compared with the 35 games of the
    // entries.
    for (const Line& l : lines)
        if (fromGames.count(KeyOf(l)))
        {
            LineSums& s = fromLines[KeyOf(l)];
            s.games += l.m_iGamesPlayed;
            s.goals += l.m_iGoals;
            s.assists += l.m_iAssists;
        }
    for (const auto& [key, games] : fromGames)
    {
        // Where the season line is missing, this access yields zeros, and the finding shows 0
        // games beside those the entries hold.
        const LineSums line = fromLines[key];
        if (line == games)
            continue;
        const auto& [year, team, league, kind, competition] = key;
        out.append(Make(Rule::SeasonLines, {p.GetId()}, {team},
                        QStringLiteral("%1, season %2 club %3 league %4 kind %5 competition %6: season line "
                                       "%7 GP %8 G %9 A, game lines %10 GP %11 G %12 A")
                            .arg(PlayerName(p))
                            .arg(year)
                            .arg(team)
                            .arg(league)
                            .arg(kind)
                            .arg(competition)
                            .arg(line.games)
                            .arg(line.goals)
                            .arg(line.assists)
                            .arg(games.games)
                            .arg(games.goals)
                            .arg(games.assists)));
    }
}

// The current season alone is compared, for skater and goalie lines in turn. A retired player is
// passed over.
void CheckSeasonLines(QVector<Finding>& out)
{
    const int season = CPerson::CurrentSeason();
    for (const CPlayer* p : g_Players)
    {
        if (!p || p->m_bRetired)
            continue;
        // The line type occurs in no parameter in a form the compiler could deduce, so it has to
        // be named; the types of the entries and of the list are deduced.
        CheckLinesOf<CSkaterSeasonLine>(*p, p->m_lSkaterSeasonLines, p->m_lSkaterGameEntries, season, out);
        CheckLinesOf<CGoalieSeasonLine>(*p, p->m_lGoalieSeasonLines, p->m_lGoalieGameEntries, season, out);
    }
}

// --- People ---

void CheckPeople(QVector<Finding>& out)
{
    // By club and then by jersey number, the first man found to wear it.
    QHash<int, QHash<int, const CPlayer*>> numbersOfClub;
    const QDate today = CPerson::Today();
    for (const CPlayer* p : g_Players)
    {
        if (!InGame(p))
            continue;
        // The sign is tested first: a negative link means he has none, which is allowed. The
        // finding lists the missing id among its clubs, so that it can be traced.
        for (const auto& [link, what] :
             {std::pair{p->GetTeamId(), "club"}, {p->GetFranchiseTeamId(), "organisation"}})
            if (link >= 0 && !ClubAt(link))
                out.append(Make(Rule::DanglingLinks, {p->GetId()}, {link},
                                QStringLiteral("%1: his %2 %3 is not there")
                                    .arg(PlayerName(*p), QLatin1String(what))
                                    .arg(link)));
        const int age = p->GetAge();
        // An invalid birth date and one in the future are tested on their own, so the finding does
        // not depend on what GetAge makes of them.
        if (!p->GetBirthDate().isValid() || p->GetBirthDate() > today || age < kYoungestAge ||
            age > kOldestAge)
            out.append(Make(Rule::BirthDates, {p->GetId()}, {},
                            QStringLiteral("%1 born %2 is %3 on %4")
                                .arg(PlayerName(*p), p->GetBirthDate().toString(Qt::ISODate))
                                .arg(age)
                                .arg(today.toString(Qt::ISODate))));
        // A number of 0 counts as none, so several men of a club may carry it. A player without a
        // club cannot clash with anyone.
        if (p->GetTeamId() < 0 || p->GetJerseyNumber() == 0)
            continue;
        QHash<int, const CPlayer*>& numbers = numbersOfClub[p->GetTeamId()];
        // The first wearer stays in the hash, so a third man with the same number gives a second
        // finding that names the first man again.
        if (const CPlayer* other = numbers.value(p->GetJerseyNumber()))
        {
            const CTeam* club = ClubAt(p->GetTeamId());
            out.append(Make(Rule::JerseyNumbers, {other->GetId(), p->GetId()}, {p->GetTeamId()},
                            QStringLiteral("%1 and %2 both wear %3 for %4")
                                .arg(PlayerName(*other), PlayerName(*p))
                                .arg(p->GetJerseyNumber())
                                .arg(club ? ClubName(*club) : QString::number(p->GetTeamId()))));
        }
        else
            numbers.insert(p->GetJerseyNumber(), p);
    }
    for (const CTeam* club : g_Teams)
    {
        if (!club || !club->IsActive())
            continue;
        if (club->m_iLeagueId >= 0 && !LeagueAt(club->m_iLeagueId))
            out.append(Make(Rule::DanglingLinks, {}, {club->m_iId},
                            QStringLiteral("%1 plays in league %2, which is not there")
                                .arg(ClubName(*club))
                                .arg(club->m_iLeagueId)));
        // The record itself is asked for and nothing more: whether the man found still works for
        // the club is not part of this rule.
        for (const auto& [id, what] :
             {std::pair{club->m_iHeadCoachId, "head coach"}, {club->m_iGeneralManagerId, "manager"}})
            if (id >= 0 && !g_Personnel.at(id))
                out.append(Make(Rule::DanglingLinks, {}, {club->m_iId},
                                QStringLiteral("%1: its %2 %3 is not there")
                                    .arg(ClubName(*club), QLatin1String(what))
                                    .arg(id)));
        // A set, because one player can stand in several units and also be a captain: a missing
        // man gives one finding for the club, however often its lines name him.
        QSet<int> gone;
        for (const QVector<int32_t>& unit : club->m_aLines)
            for (int id : unit)
                if (id >= 0 && !PlayerAt(id))
                    gone.insert(id);
        for (int id : {club->m_iCaptain, club->m_iAlternateCaptain1, club->m_iAlternateCaptain2})
            if (id >= 0 && !PlayerAt(id))
                gone.insert(id);
        for (int id : std::as_const(gone))
            out.append(Make(Rule::DanglingLinks, {id}, {club->m_iId},
                            QStringLiteral("%1: its lines name player %2, who is not there")
                                .arg(ClubName(*club))
                                .arg(id)));
    }
}

// Marks the places that the shared walk yields and then looks for men in the game whose place has
// no mark. Code that uses the walk would leave such a man out without a sign.
void CheckPlaces(QVector<Finding>& out)
{
    std::vector<char> walked(static_cast<size_t>(g_Players.size()), 0);
    LivingPlayers::Walk walk;
    // The walk ends with a negative place. The test against the list size protects the marks,
    // which have one entry for each place in g_Players.
    for (int place = walk.Next(); place >= 0; place = walk.Next())
        if (place < g_Players.size())
            walked[static_cast<size_t>(place)] = 1;
    for (int i = 0; i < g_Players.size(); ++i)
        if (const CPlayer* p = g_Players.at(i); InGame(p) && !walked[static_cast<size_t>(i)])
            out.append(
                Make(Rule::PlayerPlaces, {p->GetId()}, {},
                     QStringLiteral("%1 plays on at place %2, which the walks over the players pass over")
                         .arg(PlayerName(*p))
                         .arg(i)));
}

void CheckLog(qint64 since, QVector<Finding>& out)
{
    const qint64 now = LookupFailureCount();
    const QStringList lines = LookupFailuresSince(since);
    for (const QString& line : lines)
        out.append(Make(Rule::LogLookups, {}, {}, line));
    // The count can be larger than the number of lines handed back. With a mark of 100, a count of
    // 160 and 50 lines, a last finding says that 10 more were logged.
    if (now - since > lines.size())
        out.append(Make(Rule::LogLookups, {}, {},
                        QStringLiteral("and %1 more lines of the kind").arg(now - since - lines.size())));
}

// Every rule that needs no memory of the day before.
QVector<Finding> CheckWorld()
{
    // The order of the calls decides the order of findings within a rule that several checks
    // share, such as the dangling links of rosters and people; the stable sort in FirstLines keeps
    // it.
    QVector<Finding> out;
    CheckRosters(out);
    CheckRosterMinimums(out);
    CheckAffiliates(out);
    CheckRights(out);
    CheckMoney(out);
    CheckPayroll(out);
    CheckStandings(out);
    CheckGames(out);
    CheckScheduleBalance(out);
    CheckSeasonLines(out);
    CheckPeople(out);
    CheckPlaces(out);
    return out;
}
} // namespace WorldAuditLocal

namespace WorldAudit
{
QString RuleName(Rule rule)
{
    // The position is the value of the rule, so a new rule needs its name at the matching place.
    // One name too many does not compile, whereas two names swapped would go unnoticed.
    static const char* const kNames[kRuleCount] = {
        "roster.two-clubs",   "roster.list-record",   "roster.free-agent", "roster.minimum",
        "roster.affiliate",   "rights.index",         "rights.draftee",    "money.offered",
        "money.salary-range", "money.payroll",        "standings.games",   "history.standings",
        "games.unplayed",     "games.score",          "lines.season",      "people.jersey",
        "people.birth-date",  "people.dangling-link", "log.lookup",        "schedule.balance",
        "people.places"};
    const int at = static_cast<int>(rule);
    return at >= 0 && at < kRuleCount ? QLatin1String(kNames[at]) : QStringLiteral("unknown");
}

QString Finding::Text() const
{
    // Gives the rule name, what was seen and the ids, ending for example in " [players 812, clubs
    // 3 7]". Auditor::Check matches exceptions against this whole text, so a change of format can
    // change what is excused.
    QString text = RuleName(rule) + QStringLiteral(": ") + seen;
    QStringList ids;
    if (!players.isEmpty())
    {
        QStringList list;
        for (int id : players)
            list << QString::number(id);
        ids << QStringLiteral("players ") + list.join(' ');
    }
    if (!clubs.isEmpty())
    {
        QStringList list;
        for (int id : clubs)
            list << QString::number(id);
        ids << QStringLiteral("clubs ") + list.join(' ');
    }
    if (!ids.isEmpty())
        text += QStringLiteral(" [") + ids.join(QStringLiteral(", ")) + ']';
    return text;
}

// The entries are asked in order and the first that fits supplies the reason. The table is built
// on the first call and then shared by reference.
const QVector<Exception>& Exceptions()
{
    // Temporary entries name the issue whose mend removes them; each goes
    // once that mend is in.
    static const QVector<Exception> kTable = {
        {Rule::RosterMinimum, "the open places held by tryouts",
         "a club that finds no player who may and will sign for a place plays a tryout in it until one "
         "comes free; for a goalie it looks each day, at home and abroad"},
    };
    return kTable;
}

std::array<int, kRuleCount> Report::CountByRule() const
{
    std::array<int, kRuleCount> counts{};
    // Rule::Count lies one past the last index of the array and must not be used as one.
    for (const Finding& f : findings)
        if (f.rule != Rule::Count)
            ++counts[static_cast<int>(f.rule)];
    return counts;
}

QStringList Report::FirstLines(int limit) const
{
    // Sorts a copy, so the report keeps the order in which the checks ran. Within a rule that
    // order survives, because the sort is stable. The limit then cuts off rules at the end of the
    // enum first.
    QVector<Finding> sorted = findings;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Finding& a, const Finding& b) { return a.rule < b.rule; });
    QStringList lines;
    for (const Finding& f : std::as_const(sorted))
    {
        if (lines.size() >= limit)
            break;
        lines << f.Text();
    }
    return lines;
}

QString Report::Summary() const
{
    // Three open findings and one excused read "3 findings (roster.minimum 2, games.score 1), 1
    // excused". The rules come in the order of the enum, and those without a finding are left out.
    QString text =
        findings.isEmpty()
            ? QStringLiteral("no finding")
            : QStringLiteral("%1 finding%2").arg(findings.size()).arg(findings.size() == 1 ? "" : "s");
    if (!findings.isEmpty())
    {
        const std::array<int, kRuleCount> counts = CountByRule();
        QStringList byRule;
        for (int rule = 0; rule < kRuleCount; ++rule)
            if (counts[rule] > 0)
                byRule << RuleName(static_cast<Rule>(rule)) + QLatin1Char(' ') +
                              QString::number(counts[rule]);
        text += QStringLiteral(" (") + byRule.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return text + QStringLiteral(", %1 excused").arg(excused.size());
}

// Runs the auditor's check and so renews its memory: a second call on the same day starts from a
// new log mark and new standings, and does not tell the same failed lookups again.
void TraceDay(Auditor& auditor, int limit)
{
    const Report report = auditor.Check();
    const QString day = QStringLiteral("WorldAudit - %1 - ").arg(CPerson::Today().toString(Qt::ISODate));
    DebugLogLine(day + report.Summary());
    for (const QString& line : report.FirstLines(limit))
        DebugLogLine(day + line);
    // With a limit of 10 and 14 findings, ten lines are written and this one says "and 4 more".
    if (report.findings.size() > limit)
        DebugLogLine(day + QStringLiteral("and %1 more").arg(report.findings.size() - limit));
}

// Starts the mark at the present count, so lookups that failed before the auditor was made, while
// a world was loading for instance, are not charged to its first check.
Auditor::Auditor() : m_logMark(LookupFailureCount()) {}

Report Auditor::Check()
{
    return Check(Exceptions());
}

// The steps depend on their order. The history has to be compared before Remember overwrites the
// standings of the last check, and the log has to be read before the mark moves on.
Report Auditor::Check(const QVector<Exception>& exceptions)
{
    QVector<Finding> all = WorldAuditLocal::CheckWorld();
    // The first check has no earlier standings to compare with and leaves the history out.
    if (m_started)
        CheckHistory(all);
    WorldAuditLocal::CheckLog(m_logMark, all);
    m_logMark = LookupFailureCount();
    Remember();

    Report report;
    for (Finding& f : all)
    {
        // The text is taken before the finding is moved into one of the two lists, and is then
        // used for all the exceptions tried.
        const QString text = f.Text();
        const auto excused =
            std::find_if(exceptions.cbegin(), exceptions.cend(),
                         [&](const Exception& e) {
                             // The rule must agree, and the exception's text must occur in the
                             // finding. An exception with a null or empty text excuses its whole
                             // rule.
                             return e.rule == f.rule &&
                                    (!e.matches || !*e.matches || text.contains(QLatin1String(e.matches)));
                         });
        if (excused == exceptions.cend())
            report.findings.append(std::move(f));
        else
        {
            // The two lists grow together: the reason at a given index belongs to the excused
            // finding at the same index.
            report.excused.append(std::move(f));
            report.reasons.append(QLatin1String(excused->reason));
        }
    }
    return report;
}

// Catches the moment a season is archived: the new history row has to repeat the standings
// remembered at the last check. That works as long as the check before was made after the season's
// last game.
void Auditor::CheckHistory(QVector<Finding>& out)
{
    using namespace WorldAuditLocal;
    for (const CTeam* club : g_Teams)
    {
        if (!club)
            continue;
        const auto before = m_clubs.constFind(club->m_iId);
        // Exactly one new row marks the step: with 12 rows remembered, 13 now are compared. An
        // unchanged number means nothing was archived, and after a jump of two or more the
        // remembered standings cannot be matched to the last row. A club not yet known at the last
        // check is passed over.
        if (before == m_clubs.cend() || club->m_vHistory.size() != before->historyRows + 1)
            continue;
        const CTeamHistoryEntry& row = club->m_vHistory.constLast();
        // The remembered figures are put into a Tally so that the comparison and the wording are
        // the same as for the played games.
        Tally standing;
        standing.regulationWins = before->regulationWins;
        standing.regulationLosses = before->regulationLosses;
        standing.overtimeWins = before->overtimeWins;
        standing.overtimeLosses = before->overtimeLosses;
        standing.shootoutWins = before->shootoutWins;
        standing.shootoutLosses = before->shootoutLosses;
        standing.ties = before->ties;
        standing.points = before->points;
        const Tally archived = TallyOf(row);
        if (archived.Tie() != standing.Tie())
            out.append(
                Make(Rule::HistoryStandings, {}, {club->m_iId},
                     QStringLiteral("%1: the history row of %2 reads %3; the standings of the season's "
                                    "last day read %4")
                         .arg(ClubName(*club))
                         .arg(row.m_iSeason)
                         .arg(archived.Text(), standing.Text())));
    }
}

void Auditor::Remember()
{
    m_started = true;
    // Starts afresh, so a club that has left the list is forgotten and cannot be compared with a
    // later one under the same id.
    m_clubs.clear();
    for (const CTeam* club : g_Teams)
    {
        if (!club)
            continue;
        const CStandingRecord& s = club->m_currentSeason;
        // Figures are copied, not pointed to, because the club's record goes on changing before
        // the next check reads them. A column added to Tally has to be stored here and read back
        // in CheckHistory.
        Remembered& r = m_clubs[club->m_iId];
        r.historyRows = club->m_vHistory.size();
        r.season = CPerson::CurrentSeason();
        r.regulationWins = s.m_iRegulationWins;
        r.regulationLosses = s.m_iRegulationLosses;
        r.overtimeWins = s.m_iOvertimeWins;
        r.overtimeLosses = s.m_iOvertimeLosses;
        r.shootoutWins = s.m_iShootoutWins;
        r.shootoutLosses = s.m_iShootoutLosses;
        r.ties = s.m_iTies;
        r.points = s.m_iPoints;
    }
}

// A single look without an Auditor: there are no remembered standings, so the history is not
// compared, and the exceptions are not applied, so excused cases appear as well. The mark of 0
// asks for the failed lookups from the start of the count.
QVector<Finding> FindAll()
{
    QVector<Finding> all = WorldAuditLocal::CheckWorld();
    WorldAuditLocal::CheckLog(0, all);
    return all;
}
} // namespace WorldAudit
