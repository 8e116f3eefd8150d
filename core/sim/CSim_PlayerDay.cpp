// The daily player pass of the day's work: every player's bookkeeping,
// condition, injuries, contract decisions and salary, the weekly and monthly
// routines, the month-end ageing, and on 1 August the decision to retire.
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/Prefetch.h"
#include "core/database/RecordLists.h"
#include "core/development/DevelopmentPasses.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/LivingPlayers.h"
#include "core/people/PlayerRecordHead.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/OfferDecision.h"

#include <algorithm>
#include <cmath>

bool CSim::IsRetirementProtected(const CPlayer& player, const QDate& today)
{
    if (const CContract* contract = player.GetContract())
        return contract->GetSignDate().isValid() && contract->GetSignDate().daysTo(today) < 90;
    return player.HasOpenContractOffer();
}

namespace CSimPlayerDayLocal
{
// From this age a man who sat out a whole season unsigned is past the years
// in which a club still gives a late developer his chance.
constexpr int kUnsignedRetirementAge = 22;

// What the retirement day weighs for a player: the chance in a hundred his
// age, contract and ageing offset give, and for a veteran far below his best
// how far he has fallen.
struct RetirementOdds
{
    int chance = 0;
    bool fallenVeteran = false;
    double fall = 0.0;
};

RetirementOdds WeighRetirement(const CPlayer& player)
{
    RetirementOdds odds;
    const int age = player.GetAge();
    const CContract* contract = player.GetContract();
    const int years = contract ? contract->GetRemainingYears() : 0;
    const int offset = player.GetAttribute(CPlayer::AttrAging);
    odds.chance = (age - (offset + 18) - 2 * years) * 4;
    const double mark = player.m_iTrainingValue / 10.0;
    odds.fallenVeteran = age >= 30 && mark > player.m_dAbility + 2.0;
    odds.fall = mark - player.m_dAbility;
    return odds;
}
} // namespace CSimPlayerDayLocal

bool CSim::SatOutTheSeason(const CPlayer& player)
{
    using namespace CSimPlayerDayLocal;
    if (player.GetAge() < kUnsignedRetirementAge || player.GetTeamId() >= 0 ||
        player.GetFranchiseTeamId() >= 0 || player.GetContract() || player.HasOpenContractOffer())
        return false;
    // A club that holds his rights may still sign him.
    for (int league = 0; league < player.GetRightsCount(); ++league)
        if (player.GetRightsHolder(league) >= 0)
            return false;
    // The summer's day falls in the new season: the season before it is the
    // one just played, and a league that opens early may have played already.
    const int season = CPlayer::CurrentSeason();
    return !player.HasPlayedInLeague(-1, season - 1) && !player.HasPlayedInLeague(-1, season);
}

bool CSim::SawTheSeasonBeforeRetirementDay() const
{
    return m_World.m_iRetirementDaySeason > 0 && m_World.m_iRetirementDaySeason == m_World.m_iSeasonYear - 1;
}

bool CSim::RetiresOnRetirementDay(const CPlayer& player, bool sawTheSeason)
{
    // Nobody wanted him for a whole season: he has left the game, and only
    // the list still held him. Without this the world kept every man no club
    // signed, while a new class came for every man who retired. A world begun
    // during the season cannot tell: its free agents have not had one.
    return (sawTheSeason && SatOutTheSeason(player)) || DrawsRetirement(player);
}

bool CSim::DrawsRetirement(const CPlayer& player)
{
    const CSimPlayerDayLocal::RetirementOdds odds = CSimPlayerDayLocal::WeighRetirement(player);
    if (static_cast<int>(g_Random.NextRealUpTo(100.0)) < odds.chance)
        return true;
    // A veteran who has fallen far from his best walks away.
    if (odds.fallenVeteran)
        return odds.fall * 25 >= static_cast<int>(g_Random.NextRealUpTo(100.0));
    return false;
}

double CSim::RetirementChance(const CPlayer& player, bool sawTheSeason)
{
    if (sawTheSeason && SatOutTheSeason(player))
        return 1.0;
    // The draws take a whole number from 0 to 99: the first retires him below
    // the chance, the second at or below the fall times 25.
    const CSimPlayerDayLocal::RetirementOdds odds = CSimPlayerDayLocal::WeighRetirement(player);
    const double first = std::clamp(odds.chance, 0, 100) / 100.0;
    const double second =
        odds.fallenVeteran ? std::clamp(std::floor(odds.fall * 25) + 1.0, 0.0, 100.0) / 100.0 : 0.0;
    return first + (1.0 - first) * second;
}

int CSim::ExpectedRetirements(const QDate& retirementDay, bool sawTheSeason)
{
    double expected = 0.0;
    for (const CPlayer* player : g_Players)
        if (player && !player->m_bRetired && !player->m_bInactive &&
            !IsRetirementProtected(*player, retirementDay))
            expected += RetirementChance(*player, sawTheSeason);
    return static_cast<int>(std::lround(expected));
}

void CSim::RunPlayerDay()
{
    const int step = std::max(static_cast<int>(g_Players.size()) / 10, 1);
    m_Day.month = m_Day.today.month();
    m_Day.dayOfMonth = m_Day.today.day();
    m_Day.weekday = m_Day.today.dayOfWeek();
    m_Day.ageingDay = DevelopmentPasses::IsAgeingDay();
    m_Day.sawTheSeason = SawTheSeasonBeforeRetirementDay();
    if (m_Day.month == 8 && m_Day.dayOfMonth == 1)
        m_World.m_iRetirementDaySeason = m_World.m_iSeasonYear;
    // No league changes its phase while its players have their day.
    const OfferDecision::OffseasonDay offseason;
    // The empty places retired men left in the list have no day: the walk
    // passes them over without a look.
    LivingPlayers::Walk walk;
    int reported = -1;
    for (int i = walk.Next(); i >= 0; i = walk.Next())
    {
        // The progress moves on as the walk comes into each tenth of the list.
        const bool report = i / step != reported;
        reported = i / step;
        if (report && m_bSimPageShown)
        {
            emit UpdateSimScreen(QStringLiteral("..Processing.."), m_Day.managerLeague);
            Breathe();
        }
        // His day reads his record and his contract entries: those of the
        // men a little further on are asked for meanwhile, in two steps. Of
        // the record twice the distance on, what an ordinary day reads: its
        // head and his stamina (a rarer day's reads wait for their lines);
        // the record at the distance, asked for as many men ago and come by
        // now, gives where its contract entries lie, and they are asked for.
        if (const CPlayer* further = g_Players.at(walk.Ahead(2 * Prefetch::kAhead)))
        {
            PlayerRecordHead::AskFor(further);
            Prefetch::Block(&further->m_aAttributes[CPlayer::AttrStamina], 1);
        }
        if (const CPlayer* next = g_Players.at(walk.Ahead(Prefetch::kAhead));
            next && !next->m_vContracts.isEmpty())
            Prefetch::Block(next->m_vContracts.constData(), 128);
        CPlayer* player = g_Players.at(i);
        if (!player || player->m_bRetired || player->m_bInactive)
            continue;
        if (report && !m_bSimPageShown)
        {
            emit UpdateProgressBar(i, m_Day.status);
            Breathe();
        }
        RunPlayerDayFor(*player);
    }
}

void CSim::RunPlayerDayFor(CPlayer& player)
{
    const QDate& today = m_Day.today;
    CTeam* team = DATABASE::GetTeam(player.GetTeamId());
    const CLeague* league = team ? team->GetLeague() : nullptr;
    const bool fullyManaged = league && league->IsFullyManaged();

    // A player of a background league keeps his own training; skaters learn
    // a little of another position every summer.
    const int month = m_Day.month;
    const int day = m_Day.dayOfMonth;
    if (team && league && !fullyManaged && month == 7 && day == 7 && player.IsSkater())
        player.LearnPosition();

    // The monthly playing-time check of the regular season, even ids on the
    // 7th, odd ids on the 14th.
    if (fullyManaged && league->GetSeasonPhase() == CLeague::PhaseRegularSeason &&
        player.GetRosterStatus() != RosterInjuredReserve &&
        ((day == 7 && player.GetId() % 2 == 0) || (day == 14 && player.GetId() % 2 != 0)))
        player.CheckPlayingTime();

    player.RecoverEnergy();

    if (m_Day.ageingDay)
        DevelopmentPasses::AgePlayer(player, m_Day.ageingLines, m_Day.manager);

    // The manager hears once that a player may come back: on the day his
    // injury or his time on the list ends, not on every day he stays there.
    const bool readyBefore = player.GetRosterStatus() == RosterInjuredReserve && player.m_iIrlDaysLeft == 0 &&
                             player.m_iInjuryId == -1;
    if (player.m_iInjuryDays > 0 && !player.m_bSevereInjury)
        player.AdvanceInjuryDay();

    if (player.m_iIrlDaysLeft > 0)
        player.CountDownIrlDays();
    else if (fullyManaged && !team->m_bInjuryReturnDue && player.m_iInjuryId == -1 &&
             player.GetRosterStatus() == RosterInjuredReserve &&
             (!IsManagerTeam(team) || !ManagerHandles(CTeam::AiRosterMoves)))
        team->m_bInjuryReturnDue = true;
    if (player.GetRosterStatus() != RosterInjuredReserve)
    {
        if (!m_ToldReadyToReturn.isEmpty())
            m_ToldReadyToReturn.remove(player.GetId());
    }
    else if (IsManagerTeam(team) && player.m_iIrlDaysLeft == 0 && player.m_iInjuryId == -1 && !readyBefore &&
             !m_ToldReadyToReturn.contains(player.GetId()))
    {
        team->m_iHealthyOnInjuryListId = player.GetId();
        m_ToldReadyToReturn.insert(player.GetId());
    }

    // The index of offer holders answers for most players without a look at
    // their entries.
    if ((player.GetContractCount() > 0 && player.MayHoldOpenOffer() && player.HasOpenContractOffer()) ||
        player.GetFranchiseTeamId() == -1)
        OfferDecision::DecideOnContractOffers(player, m_Day.manager);
    if (player.GetFranchiseTeamId() != -1)
        player.PayDailySalary();
    if (!player.IsSkater())
        player.RecoverGoalieFitness();
    if (m_Day.weekday == 2)
        player.AgeScoutReports();

    if (month == 8 && day == 1 && !(m_World.IsHistorical() && m_World.m_bRetireInActualYear) &&
        !IsRetirementProtected(player, today) && RetiresOnRetirementDay(player, m_Day.sawTheSeason))
    {
        if (CTeam* club = DATABASE::GetTeam(player.GetTeamId()))
        {
            club->m_lRosterNeeds << player.GetBestPosition() << 2;
            ++club->m_iRosterNeedCount;
        }
        player.Retire();
    }
}
