// Player keys of the ratings views: each key is the number the view shows for
// the active manager's club, and a rating the view hides ("-") sorts below
// every number, so the order always matches what the manager reads.
#include "core/sortkeys/PlayerSortKeys.h"

#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/SortKeyDefinitions.h"
#include "core/team/CTeam.h"

#include <algorithm>

namespace PlayerScoutedKeys
{
// Which report a view asks for before it shows a rating: any report (the skater
// and goalie rating views) or a completed one (the single-attribute views).
enum class Shown
{
    WithReport,
    WithCompletedReport
};

// Below any rating a view can show.
constexpr double kHidden = -1;
// The views never show more than this; only a damaged record gets near it.
constexpr int kRatingCap = 21;

bool IsShown(const CPlayer* p, const SortContext& c, Shown shown)
{
    if (c.m_bCommissioner)
        return true;
    const CTeam* club = c.m_pManagerTeam;
    if (!club)
        return false;
    return shown == Shown::WithReport ? club->HasScoutReport(p) : club->HasScoutedPlayer(p);
}

void SetShown(const CPlayer* p, const SortContext& c, SortKey& k, int value, Shown shown, bool capped)
{
    if (!IsShown(p, c, shown))
    {
        k.Set(kHidden);
        return;
    }
    const int seen = p->GetScoutedRating(c.m_pManagerTeam, value);
    k.Set(capped ? std::min(seen, kRatingCap) : seen);
}

// The training list's marks, worked out once per player and sort; a marked
// player's key is 1.
const CLeague* ViewedLeague(const SortContext& c)
{
    return c.m_pCurrentTeam ? DATABASE::GetLeague(c.m_pCurrentTeam->GetLeagueId()) : nullptr;
}
void CompetitionBrake(const CPlayer* p, const SortContext& c, SortKey& k)
{
    k.Set(p->GetDevelopmentBrakes(ViewedLeague(c)).m_bCompetition ? 1 : 0);
}
void CoachingBrake(const CPlayer* p, const SortContext& c, SortKey& k)
{
    k.Set(p->GetDevelopmentBrakes(ViewedLeague(c)).m_bCoaching ? 1 : 0);
}
} // namespace PlayerScoutedKeys

PLAYER_KEY(ComparePlayerCompetitionBrakeDesc, PlayerScoutedKeys::CompetitionBrake, Desc, Asc)
PLAYER_KEY(ComparePlayerCompetitionBrakeAsc, PlayerScoutedKeys::CompetitionBrake, Asc, Asc)
PLAYER_KEY(ComparePlayerCoachingBrakeDesc, PlayerScoutedKeys::CoachingBrake, Desc, Asc)
PLAYER_KEY(ComparePlayerCoachingBrakeAsc, PlayerScoutedKeys::CoachingBrake, Asc, Asc)

// One pair per rating: its key function and the two comparators.
#define SCOUTED_RATING_PAIR(Stem, Value, Test, Capped)                                                       \
    namespace PlayerScoutedKeys                                                                              \
    {                                                                                                        \
    void Stem(const CPlayer* p, const SortContext& c, SortKey& k)                                            \
    {                                                                                                        \
        SetShown(p, c, k, Value, Shown::Test, Capped);                                                       \
    }                                                                                                        \
    }                                                                                                        \
    PLAYER_KEY(ComparePlayerScouted##Stem##Asc, PlayerScoutedKeys::Stem, Asc, Asc)                           \
    PLAYER_KEY(ComparePlayerScouted##Stem##Desc, PlayerScoutedKeys::Stem, Desc, Asc)

#define SCOUTED_ATTRIBUTE(Stem, Attribute, Test, Capped)                                                     \
    SCOUTED_RATING_PAIR(Stem, p->GetAttribute(CPlayer::Attribute), Test, Capped)

// The skater ratings view: composites and three single ratings, shown with any report.
SCOUTED_RATING_PAIR(Skating, p->GetSkatingComposite(), WithReport, false)
SCOUTED_RATING_PAIR(Shooting, p->GetShootingComposite(), WithReport, false)
SCOUTED_ATTRIBUTE(Puckhandling, AttrPuckhandling, WithReport, false)
SCOUTED_RATING_PAIR(Playmaking, p->GetPlaymakingComposite(), WithReport, false)
SCOUTED_RATING_PAIR(Defending, p->GetDefendingComposite(), WithReport, false)
SCOUTED_ATTRIBUTE(Faceoffs, AttrFaceoffs, WithReport, false)
SCOUTED_RATING_PAIR(Physicality, p->GetPhysicalityComposite(), WithReport, false)
SCOUTED_ATTRIBUTE(Fighting, AttrFighting, WithReport, false)
SCOUTED_RATING_PAIR(Conditioning, p->GetConditioningComposite(), WithReport, false)
SCOUTED_RATING_PAIR(Character, p->GetCharacterComposite(), WithReport, false)
SCOUTED_RATING_PAIR(HockeySense, p->GetHockeySenseComposite(), WithReport, false)

// The goalie ratings view, shown with any report; all but the last two capped.
SCOUTED_ATTRIBUTE(GoalieSkating, AttrGSkating, WithReport, true)
SCOUTED_RATING_PAIR(GoalieTechnique, p->GetTechniqueComposite(), WithReport, true)
SCOUTED_RATING_PAIR(GoaliePositioning, p->GetGoaliePositioningComposite(), WithReport, true)
SCOUTED_ATTRIBUTE(Reflexes, AttrReflexes, WithReport, true)
SCOUTED_ATTRIBUTE(Rebound, AttrRebound, WithReport, true)
SCOUTED_RATING_PAIR(HighShots, p->GetHighShotsComposite(), WithReport, true)
SCOUTED_ATTRIBUTE(LowShots, AttrLowShots, WithReport, true)
SCOUTED_RATING_PAIR(GoalieConditioning, p->GetGoalieConditioningComposite(), WithReport, false)
SCOUTED_RATING_PAIR(GoalieCharacter, p->GetGoalieCharacterComposite(), WithReport, false)

// The attribute views: shown only with a completed report, every one capped.
SCOUTED_ATTRIBUTE(Aggression, AttrAggression, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Bravery, AttrBravery, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Determination, AttrDetermination, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Teamplayer, AttrTeamplayer, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Leadership, AttrLeadership, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Temperament, AttrTemperament, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Coachability, AttrCoachability, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(MentalToughness, AttrMentalToughness, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(GoalieStamina, AttrGoalieStamina, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Acceleration, AttrAcceleration, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Agility, AttrAgility, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Balance, AttrBalance, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Speed, AttrSpeed, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Stamina, AttrStamina, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Strength, AttrStrength, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Screening, AttrScreening, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(GettingOpen, AttrGettingOpen, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Passing, AttrPassing, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(ShootingAccuracy, AttrShootingAccuracy, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(ShootingRange, AttrShootingRange, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(OffensiveRead, AttrOffensiveRead, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Checking, AttrChecking, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Hitting, AttrHitting, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Positioning, AttrPositioning, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(ShotBlocking, AttrShotBlocking, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Pokechecking, AttrPokechecking, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(DefensiveRead, AttrDefensiveRead, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(GoaliePassing, AttrGPassing, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(GoaliePokecheck, AttrGPokecheck, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Blocker, AttrBlocker, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Glove, AttrGlove, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(GoalieRebound, AttrRebound, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(Recovery, AttrRecovery, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(GoaliePuckhandling, AttrGPuckhandling, WithCompletedReport, true)
SCOUTED_ATTRIBUTE(GoalieLowShots, AttrLowShots, WithCompletedReport, true)

#undef SCOUTED_ATTRIBUTE
#undef SCOUTED_RATING_PAIR
