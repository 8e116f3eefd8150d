// Training points: every practice day and every game adds points to the ten
// training areas; the month end turns full counters into gains.

#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/world/CWorld.h"

#include <algorithm>
#include <array>
#include <limits>

namespace CPlayerTrainingPointsFileLocal
{
using Values = std::array<int, CPlayer::AreaCount>;

// Per area: the most a call adds beyond the base, and the base itself. An open
// area gains at least its base, so a player who practises always moves on a little.
constexpr int kCaps[CPlayer::AreaCount] = {122, 130, 122, 130, 122, 130, 130, 122, 130, 122};
constexpr int kBases[CPlayer::AreaCount] = {215, 225, 215, 225, 215, 225, 215, 225, 215, 225};

// The area a training focus 0..7 puts the bonus into.
constexpr int kFocusArea[8] = {CPlayer::AreaOffensiveSkill, CPlayer::AreaOffensiveMental,
                               CPlayer::AreaDefensiveSkill, CPlayer::AreaDefensiveMental,
                               CPlayer::AreaGoalieSkill,    CPlayer::AreaGoalieMental,
                               CPlayer::AreaSkating,        CPlayer::AreaNonSkating};

// Points a position-training day adds to the new position.
constexpr int kPositionPracticePoints = 240;

int PhysicalPeakAge()
{
    return CurrentWorld() ? CurrentWorld()->m_iPhysicalPeakAge : 24;
}

// Each value plus (100u + 1) x factor, truncated; one draw per area.
void AddScaledDraws(Values& values, double factor)
{
    for (int& v : values)
        v = static_cast<int>(v + (100 * g_Random.NextReal() + 1) * factor);
}

// A counter never wraps: a world whose month ends do not train keeps the
// counters full rather than starting them again near 0.
uint16_t SaturatedAdd(uint16_t counter, int add)
{
    return static_cast<uint16_t>(std::min<int>(counter + add, std::numeric_limits<uint16_t>::max()));
}
} // namespace CPlayerTrainingPointsFileLocal

int CPlayer::GetCoachKind() const
{
    if (!IsSkater())
        return 0;
    return IsDefenceman() ? 1 : 2;
}

namespace CPlayerTrainingPointsFileLocal
{
// The coach's rating for the player's unit; `age` gives the player's age,
// asked only when the coach has one.
template <class Age> int CoachUnitRating(const CPlayer& player, const CPersonnel* coach, Age&& age)
{
    if (!coach)
        return 0;
    int unit = coach->m_iCoachForwards;
    if (!player.IsSkater())
        unit = coach->m_iCoachGoalies;
    else if (player.IsDefenceman())
        unit = coach->m_iCoachDefense;
    if (age() < 23 && coach->m_iCoachProspects > unit)
        unit = coach->m_iCoachProspects;
    return unit;
}
} // namespace CPlayerTrainingPointsFileLocal

int CPlayer::GetCoachUnitRating(const CPersonnel* coach) const
{
    return CPlayerTrainingPointsFileLocal::CoachUnitRating(*this, coach, [this] { return GetAge(); });
}

namespace CPlayerTrainingPointsFileLocal
{
// The areas by what closes them: the skaters' and the goalies' skills by the
// player's kind and his decline in skill, the skating areas by his physical
// decline, the mental areas by his age.
enum AreaGroup
{
    SkaterSkills,
    Skating,
    Mental,
    GoalieSkills,
    AreaGroups
};

constexpr AreaGroup GroupOf(int area)
{
    switch (area)
    {
    case CPlayer::AreaOffensiveMental:
    case CPlayer::AreaOffensiveSkill:
    case CPlayer::AreaDefensiveMental:
    case CPlayer::AreaDefensiveSkill:
        return SkaterSkills;
    case CPlayer::AreaNonSkating:
    case CPlayer::AreaSkating:
        return Skating;
    case CPlayer::AreaOnIceMental:
    case CPlayer::AreaOffIceMental:
        return Mental;
    case CPlayer::AreaGoalieMental:
    case CPlayer::AreaGoalieSkill:
        return GoalieSkills;
    default:
        return AreaGroups;
    }
}

// Whether the group's counters still grow; `age` gives the player's age,
// asked only for the mental areas that close with it.
template <class Age> bool GroupOpen(const CPlayer& player, AreaGroup group, Age&& age)
{
    switch (group)
    {
    case SkaterSkills:
        return player.IsSkater() && !player.m_bSkillDecline;
    case Skating:
        return !player.m_bPhysicalDecline;
    case Mental:
        return age() < PhysicalPeakAge() + player.GetAttribute(CPlayer::AttrAging) - 5;
    case GoalieSkills:
        return !player.IsSkater() && !player.m_bSkillDecline;
    default:
        return false;
    }
}
} // namespace CPlayerTrainingPointsFileLocal

bool CPlayer::IsTrainingAreaOpen(int area) const
{
    namespace L = CPlayerTrainingPointsFileLocal;
    return L::GroupOpen(*this, L::GroupOf(area), [this] { return GetAge(); });
}

namespace CPlayerTrainingPointsFileLocal
{
// The shared last step: each value kept within 0..cap, the area's base added,
// and the result added to the counters of the open areas. `age` is the
// player's age where the caller knows it already.
void AddToCounters(CPlayer& player, const Values& values, int age = -1)
{
    // Whether each group still grows is asked once for its areas: every
    // practice day of every player of the world comes here.
    const auto ageOnce = [&]
    {
        if (age < 0)
            age = player.GetAge();
        return age;
    };
    std::array<bool, AreaGroups + 1> open{};
    for (int group = 0; group < AreaGroups; ++group)
        open[group] = GroupOpen(player, static_cast<AreaGroup>(group), ageOnce);
    for (int a = 0; a < CPlayer::AreaCount; ++a)
    {
        const int points = std::clamp(values[a], 0, kCaps[a]) + kBases[a];
        if (open[GroupOf(a)])
            player.m_aDevelopmentPoints[a] = SaturatedAdd(player.m_aDevelopmentPoints[a], points);
    }
}

// The coach factor: half the player's coachability, half the coach's rating.
double CoachFactor(const CPlayer& player, int unitRating)
{
    return (player.GetAttribute(CPlayer::AttrCoachability) / 20.0 + unitRating / 20.0) / 2;
}
} // namespace CPlayerTrainingPointsFileLocal

void CPlayer::AddDailyTrainingPoints(const CPersonnel* coach, const CPersonnel* prospectsCoach)
{
    namespace L = CPlayerTrainingPointsFileLocal;
    L::Values values{};
    const double will = (m_iContentment / 100.0 + m_aAttributes[AttrDetermination] / 20.0) / 2;
    for (int& v : values)
        v = static_cast<int>(30 * g_Random.NextReal() * will);

    const int coachability = m_aAttributes[AttrCoachability];
    int bonus = coachability + 5;
    const int age = GetAge();
    if (age < 21)
    {
        const int prospects =
            prospectsCoach && prospectsCoach->m_iCoachProspects > 10 ? prospectsCoach->m_iCoachProspects : 10;
        bonus = coachability + 7 + prospects;
    }
    if (m_iTrainingFocus >= 0 && m_iTrainingFocus <= 7)
        values[L::kFocusArea[m_iTrainingFocus]] += bonus;
    else if (m_iTrainingFocus >= 8 && m_iTrainingFocus <= 12 && IsSkater())
    {
        // New positions LD, RD, LW, C, RW are positions 1..5.
        const int position = m_iTrainingFocus - 7;
        const int points = std::min<int>(GetPositionValue(position, 1) + L::kPositionPracticePoints,
                                         std::numeric_limits<int16_t>::max());
        SetPositionValue(position, 1, static_cast<int16_t>(points));
    }

    int unit = L::CoachUnitRating(*this, coach, [age] { return age; });
    if (!coach)
    {
        // Clubs of the lesser leagues have no staff; a decent league still
        // coaches its players somewhat better than nobody would.
        const CTeam* team = DATABASE::GetTeam(m_iTeamId);
        const CLeague* league = team ? DATABASE::GetLeague(team->m_iLeagueId) : nullptr;
        unit = league && !league->IsFullyManaged() && league->GetLeagueValue() > 0.5 ? 14 : 10;
    }
    L::AddScaledDraws(values, L::CoachFactor(*this, unit));
    L::AddToCounters(*this, values, age);
}

void CPlayer::DevelopFromGame(const CPersonnel* coach, int iceSeconds, int points, const CLeague* league)
{
    namespace L = CPlayerTrainingPointsFileLocal;
    const CLeague* measured = nullptr;
    if (points == -1)
    {
        const CSkaterGameEntry* line = m_pGameSkaterEntry;
        if (line && (line->m_iGoals > 0 || line->m_iAssists > 0 || line->m_iPowerPlayGoals > 0 ||
                     line->m_iPowerPlayAssists > 0 || line->m_iShortHandedGoals > 0 ||
                     line->m_iShortHandedAssists > 0))
        {
            // A competition game's line names no league; it was his club's.
            measured = DATABASE::GetLeague(line->m_iLeagueId);
            if (!measured)
                if (const CTeam* team = DATABASE::GetTeam(m_iTeamId))
                    measured = DATABASE::GetLeague(team->m_iLeagueId);
        }
    }
    else if (points > 0)
        measured = league;

    // A player too good for his league learns less from it, one below it more.
    int term = 0;
    if (measured)
    {
        const double ability = GetAbilityInLeague(measured);
        if (ability < 7)
            term = 25;
        else if (ability > 9)
            term = -50;
    }
    L::Values values;
    values.fill(term);

    if (coach)
        L::AddScaledDraws(values, L::CoachFactor(*this, GetCoachUnitRating(coach)));
    else
        for (int& v : values)
            v = static_cast<int>(v + 50 * g_Random.NextReal() + 1);

    const double fullGame = !IsSkater() ? 60 : (IsDefenceman() ? 25 : 20);
    double minutes = iceSeconds / 60.0;
    if (iceSeconds == -1)
    {
        minutes = 0;
        if (IsSkater() && m_pGameSkaterEntry)
            minutes = (double(m_pGameSkaterEntry->m_iTimeEven) + m_pGameSkaterEntry->m_iTimePowerPlay +
                       m_pGameSkaterEntry->m_iTimeShortHanded) /
                      60;
        else if (!IsSkater() && m_pGameGoalieEntry)
            minutes = m_pGameGoalieEntry->m_iTimeOnIce / 60.0;
    }
    L::AddScaledDraws(values, minutes / fullGame);
    L::AddToCounters(*this, values);
}

void CPlayer::RaisePositionRating(int position)
{
    if (position < 0 || position >= kPositions)
        return;
    const int raised = GetPositionValue(position, 0) + 1;
    if (raised > 20)
        return;
    // Only one position can be his best: reaching 20 here lowers any other 20.
    if (raised == 20)
        for (int p = 0; p < kPositions; ++p)
            if (GetPositionValue(p, 0) == 20)
                SetPositionValue(p, 0, 19);
    SetPositionValue(position, 0, static_cast<int16_t>(raised));
}
