// Player keys of personal data, training progress, injury, the match engine's
// orderings and the texts of the draft screens.
#include "core/sortkeys/PlayerSortKeys.h"

#include "core/database/CInjuryType.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/SortKeyDefinitions.h"

namespace PlayerPersonalKeys
{
// Serves the members of CPlayer that are a key just as they are stored. The member is a template
// argument, so each use is an ordinary function that PLAYER_KEY can name. Values that need a
// lookup or a fallback have functions of their own. The DayToDay pair reads m_iInjuryValue through
// here, so it does not ask for an injury type as the other injury keys do.
template <auto Member> void Field(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->*Member);
}

void Jersey(const CPlayer* p, const SortContext&, SortKey& k)
{
    // Goes through the getter, so the order follows the number GetJerseyNumber reports.
    k.Set(p->GetJerseyNumber());
}

// A player without a nation is a value of his own below every nation; equal
// nations make players equivalent.
void Nation(const CPlayer* p, const SortContext&, SortKey& k)
{
    // The player holds only the id of his nation. A null result is the case of a player without
    // one, and it has to be tested before the name is read.
    const CNation* nation = DATABASE::GetNation(p->GetNationId());
    // The flag counts before the name, which gathers players without a nation at one end: first in
    // the Asc row, last in the Desc row. Without it their place would depend on how an unset text
    // compares with the names.
    k.Set(nation ? 1 : 0);
    if (nation)
        k.m_sText = nation->GetName();
}

void WaiverEligible(const CPlayer* p, const SortContext&, SortKey& k)
{
    // Eligible players give 1 and the others 0, so the eligible ones come last in the Asc row and
    // first in the Desc row.
    k.Set(p->IsWaiverEligible() ? 1 : 0);
}

// The counterpart of Field for values that are computed by a getter. Only a const member function
// of CPlayer without parameters that returns double fits the template argument; a getter of
// another type does not compile here.
template <double (CPlayer::*Progress)() const> void Training(const CPlayer* p, const SortContext&, SortKey& k)
{
    // The inner parentheses are required: a call binds tighter than ->*, so without them the
    // expression would try to call Progress itself.
    k.Set((p->*Progress)());
}

// --- Injury: a player whose injury names no injury type is healthy ---
const CInjuryType* InjuryOf(const CPlayer* p)
{
    // The injury type alone decides who is injured; the day count on the player is not consulted.
    // The name, body part and day keys below all ask here, so they agree on who is healthy. A
    // change to this test moves players in every one of them.
    return DATABASE::GetInjuryType(p->m_iInjuryId);
}

void InjuryName(const CPlayer* p, const SortContext&, SortKey& k)
{
    // A healthy player gets no text, and his key stays as it was handed in.
    if (const CInjuryType* type = InjuryOf(p))
        k.m_sText = type->GetName();
}

void InjuryBodyPart(const CPlayer* p, const SortContext&, SortKey& k)
{
    // The body part comes from the injury type, so players with the same type tie on this key.
    if (const CInjuryType* type = InjuryOf(p))
        k.m_sText = type->GetBodyPartText();
}

void InjuryDays(const CPlayer* p, const SortContext&, SortKey& k)
{
    // The count is taken from the player, but only while an injury type is found. A player with
    // m_iInjuryDays at 12 and no injury type gives 0, not 12, and sorts with the healthy ones.
    k.Set(InjuryOf(p) ? p->m_iInjuryDays : 0);
}

void InjuryMinDays(const CPlayer* p, const SortContext&, SortKey& k)
{
    const CInjuryType* type = InjuryOf(p);
    // A bound of the injury type, not of this player's case: two players with the same type tie
    // here even if their own day counts are 5 and 20. Healthy players give 0.
    k.Set(type ? type->GetMinDays() : 0);
}

void InjuryMaxDays(const CPlayer* p, const SortContext&, SortKey& k)
{
    const CInjuryType* type = InjuryOf(p);
    // The upper bound, taken from the type in the same way as the lower one in InjuryMinDays.
    k.Set(type ? type->GetMaxDays() : 0);
}

// --- Texts ---
void SigningDeadline(const CPlayer* p, const SortContext& c, SortKey& k)
{
    // The one key here that uses the context. The text is made for m_pCurrentTeam, so the same
    // player can get another key once that team changes, and a list sorted before the change may
    // no longer be in order. The comparison works on the text, not on a date.
    k.m_sText = p->GetSigningDeadlineText(c.m_pCurrentTeam);
}

void JuniorType(const CPlayer* p, const SortContext&, SortKey& k)
{
    // Players with the same text are left undecided, as both rows pass None last.
    k.m_sText = p->GetJuniorTypeText();
}

void FullName(const CPlayer* p, const SortContext&, SortKey& k)
{
    // Used by a single ascending row, so there is no descending comparator for it.
    k.m_sText = p->GetFullName();
}

// --- Match engine ---
void GameDefensiveRead(const CPlayer* p, const SortContext&, SortKey& k)
{
    // The enumerator selects which game attribute is read. Its only row is Desc, which puts the
    // highest value first.
    k.Set(p->GetGameAttribute(CPlayer::AttrDefensiveRead));
}

void GamePoints(const CPlayer* p, const SortContext&, SortKey& k)
{
    // The pointer is null for a player without a skater entry, and his key is then not set at all.
    // Points are added up here from the entry: 2 goals and 1 assist give 3.
    if (const CSkaterGameEntry* game = p->m_pGameSkaterEntry)
        k.Set(game->m_iGoals + game->m_iAssists);
}

void GameGoals(const CPlayer* p, const SortContext&, SortKey& k)
{
    // Goals are a comparator of their own, not a second slot of GamePoints.
    // ComparePlayerThreeStarsPoints therefore leaves 2 goals and 1 assist level with 1 goal and 2
    // assists, and only this key tells them apart.
    if (const CSkaterGameEntry* game = p->m_pGameSkaterEntry)
        k.Set(game->m_iGoals);
}
// The keys of the table below.
constexpr auto OffMenProgress = Training<&CPlayer::GetOffMenProgress>;
// Each name ties one getter to one Training function, and the Asc and Desc rows both use the name.
// A mistaken getter here would put both directions of the column wrong without a compile error, as
// all these getters have the same type.
constexpr auto OffSkiProgress = Training<&CPlayer::GetOffSkiProgress>;
constexpr auto DefMenProgress = Training<&CPlayer::GetDefMenProgress>;
constexpr auto DefSkiProgress = Training<&CPlayer::GetDefSkiProgress>;
constexpr auto PhyNSkaProgress = Training<&CPlayer::GetPhyNSkaProgress>;
constexpr auto PhySkaProgress = Training<&CPlayer::GetPhySkaProgress>;
constexpr auto MenOnProgress = Training<&CPlayer::GetMenOnProgress>;
constexpr auto MenOffProgress = Training<&CPlayer::GetMenOffProgress>;
// The goalie progress values pass through the same template; nothing here tests whether the player
// is a goalie.
constexpr auto GoaMenProgress = Training<&CPlayer::GetGoaMenProgress>;
constexpr auto GoaSkiProgress = Training<&CPlayer::GetGoaSkiProgress>;
} // namespace PlayerPersonalKeys

// Field can stand in the table directly, since its single template argument brings no comma that
// the macro would take as a separator. Rows ending in None leave players with equal keys
// equivalent, as described for Nation; the others pass Asc there in both directions.
PLAYER_KEY(ComparePlayerPositionAsc, PlayerPersonalKeys::Field<&CPlayer::m_iPosition>, Asc, Asc)
PLAYER_KEY(ComparePlayerPositionDesc, PlayerPersonalKeys::Field<&CPlayer::m_iPosition>, Desc, Asc)
PLAYER_KEY(ComparePlayerNationAsc, PlayerPersonalKeys::Nation, Asc, None)
PLAYER_KEY(ComparePlayerNationDesc, PlayerPersonalKeys::Nation, Desc, None)
PLAYER_KEY(ComparePlayerHappinessAsc, PlayerPersonalKeys::Field<&CPlayer::m_iHappiness>, Asc, Asc)
PLAYER_KEY(ComparePlayerHappinessDesc, PlayerPersonalKeys::Field<&CPlayer::m_iHappiness>, Desc, Asc)
PLAYER_KEY(ComparePlayerJerseyAsc, PlayerPersonalKeys::Jersey, Asc, Asc)
PLAYER_KEY(ComparePlayerJerseyDesc, PlayerPersonalKeys::Jersey, Desc, Asc)
PLAYER_KEY(ComparePlayerFitnessAsc, PlayerPersonalKeys::Field<&CPlayer::m_iFitness>, Asc, Asc)
PLAYER_KEY(ComparePlayerFitnessDesc, PlayerPersonalKeys::Field<&CPlayer::m_iFitness>, Desc, Asc)
PLAYER_KEY(ComparePlayerTrainingFocusAsc, PlayerPersonalKeys::Field<&CPlayer::m_iTrainingFocus>, Asc, Asc)
PLAYER_KEY(ComparePlayerTrainingFocusDesc, PlayerPersonalKeys::Field<&CPlayer::m_iTrainingFocus>, Desc, Asc)
PLAYER_KEY(ComparePlayerHeightAsc, PlayerPersonalKeys::Field<&CPlayer::m_iHeight>, Asc, Asc)
PLAYER_KEY(ComparePlayerHeightDesc, PlayerPersonalKeys::Field<&CPlayer::m_iHeight>, Desc, Asc)
PLAYER_KEY(ComparePlayerWeightAsc, PlayerPersonalKeys::Field<&CPlayer::m_iWeight>, Asc, Asc)
PLAYER_KEY(ComparePlayerWeightDesc, PlayerPersonalKeys::Field<&CPlayer::m_iWeight>, Desc, Asc)
PLAYER_KEY(ComparePlayerWaiverEligibleAsc, PlayerPersonalKeys::WaiverEligible, Asc, Asc)
PLAYER_KEY(ComparePlayerWaiverEligibleDesc, PlayerPersonalKeys::WaiverEligible, Desc, Asc)

PLAYER_KEY(ComparePlayerOffMenProgressAsc, PlayerPersonalKeys::OffMenProgress, Asc, Asc)
PLAYER_KEY(ComparePlayerOffMenProgressDesc, PlayerPersonalKeys::OffMenProgress, Desc, Asc)
PLAYER_KEY(ComparePlayerOffSkiProgressAsc, PlayerPersonalKeys::OffSkiProgress, Asc, Asc)
PLAYER_KEY(ComparePlayerOffSkiProgressDesc, PlayerPersonalKeys::OffSkiProgress, Desc, Asc)
PLAYER_KEY(ComparePlayerDefMenProgressAsc, PlayerPersonalKeys::DefMenProgress, Asc, Asc)
PLAYER_KEY(ComparePlayerDefMenProgressDesc, PlayerPersonalKeys::DefMenProgress, Desc, Asc)
PLAYER_KEY(ComparePlayerDefSkiProgressAsc, PlayerPersonalKeys::DefSkiProgress, Asc, Asc)
PLAYER_KEY(ComparePlayerDefSkiProgressDesc, PlayerPersonalKeys::DefSkiProgress, Desc, Asc)
PLAYER_KEY(ComparePlayerPhyNSkaProgressAsc, PlayerPersonalKeys::PhyNSkaProgress, Asc, Asc)
PLAYER_KEY(ComparePlayerPhyNSkaProgressDesc, PlayerPersonalKeys::PhyNSkaProgress, Desc, Asc)
PLAYER_KEY(ComparePlayerPhySkaProgressAsc, PlayerPersonalKeys::PhySkaProgress, Asc, Asc)
PLAYER_KEY(ComparePlayerPhySkaProgressDesc, PlayerPersonalKeys::PhySkaProgress, Desc, Asc)
PLAYER_KEY(ComparePlayerMenOnProgressAsc, PlayerPersonalKeys::MenOnProgress, Asc, Asc)
PLAYER_KEY(ComparePlayerMenOnProgressDesc, PlayerPersonalKeys::MenOnProgress, Desc, Asc)
PLAYER_KEY(ComparePlayerMenOffProgressAsc, PlayerPersonalKeys::MenOffProgress, Asc, Asc)
PLAYER_KEY(ComparePlayerMenOffProgressDesc, PlayerPersonalKeys::MenOffProgress, Desc, Asc)
PLAYER_KEY(ComparePlayerGoaMenProgressAsc, PlayerPersonalKeys::GoaMenProgress, Asc, Asc)
PLAYER_KEY(ComparePlayerGoaMenProgressDesc, PlayerPersonalKeys::GoaMenProgress, Desc, Asc)
PLAYER_KEY(ComparePlayerGoaSkiProgressAsc, PlayerPersonalKeys::GoaSkiProgress, Asc, Asc)
PLAYER_KEY(ComparePlayerGoaSkiProgressDesc, PlayerPersonalKeys::GoaSkiProgress, Desc, Asc)

PLAYER_KEY(ComparePlayerInjuryNameAsc, PlayerPersonalKeys::InjuryName, Asc, Asc)
PLAYER_KEY(ComparePlayerInjuryNameDesc, PlayerPersonalKeys::InjuryName, Desc, Asc)
PLAYER_KEY(ComparePlayerInjuryBodyPartAsc, PlayerPersonalKeys::InjuryBodyPart, Asc, Asc)
PLAYER_KEY(ComparePlayerInjuryBodyPartDesc, PlayerPersonalKeys::InjuryBodyPart, Desc, Asc)
PLAYER_KEY(ComparePlayerInjuryDaysAsc, PlayerPersonalKeys::InjuryDays, Asc, Asc)
PLAYER_KEY(ComparePlayerInjuryDaysDesc, PlayerPersonalKeys::InjuryDays, Desc, Asc)
PLAYER_KEY(ComparePlayerDayToDayAsc, PlayerPersonalKeys::Field<&CPlayer::m_iInjuryValue>, Asc, Asc)
PLAYER_KEY(ComparePlayerDayToDayDesc, PlayerPersonalKeys::Field<&CPlayer::m_iInjuryValue>, Desc, Asc)
PLAYER_KEY(ComparePlayerInjuryMinDaysAsc, PlayerPersonalKeys::InjuryMinDays, Asc, Asc)
PLAYER_KEY(ComparePlayerInjuryMinDaysDesc, PlayerPersonalKeys::InjuryMinDays, Desc, Asc)
PLAYER_KEY(ComparePlayerInjuryMaxDaysAsc, PlayerPersonalKeys::InjuryMaxDays, Asc, Asc)
PLAYER_KEY(ComparePlayerInjuryMaxDaysDesc, PlayerPersonalKeys::InjuryMaxDays, Desc, Asc)


PLAYER_KEY(ComparePlayerSigningDeadlineAsc, PlayerPersonalKeys::SigningDeadline, Asc, None)
PLAYER_KEY(ComparePlayerSigningDeadlineDesc, PlayerPersonalKeys::SigningDeadline, Desc, None)
PLAYER_KEY(ComparePlayerJuniorTypeAsc, PlayerPersonalKeys::JuniorType, Asc, None)
PLAYER_KEY(ComparePlayerJuniorTypeDesc, PlayerPersonalKeys::JuniorType, Desc, None)
PLAYER_KEY(ComparePlayerFullName, PlayerPersonalKeys::FullName, Asc, None)

PLAYER_KEY(ComparePlayerGameDefensiveRead, PlayerPersonalKeys::GameDefensiveRead, Desc, None)
PLAYER_KEY(ComparePlayerThreeStarsPoints, PlayerPersonalKeys::GamePoints, Desc, None)
PLAYER_KEY(ComparePlayerThreeStarsGoals, PlayerPersonalKeys::GameGoals, Desc, None)
