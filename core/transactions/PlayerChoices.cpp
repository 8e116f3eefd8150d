/*
 * Validates and applies one choice about a player, and tells why dressing him is refused. Execute
 * hands the choice to Choose, which tests the value or the club and writes the player's or club's
 * fields; only after success does Execute mark the player and report the change. DressRefusalOf
 * holds the dressing limits for Choose, Check and DressRefusalQuestion alike, so the refusal shown
 * and the refusal enforced come from the same count.
 */
#include "core/transactions/PlayerChoices.h"
#include "core/transactions/RosterQuestions.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/world/WorldChange.h"

#include <QCoreApplication>

namespace PlayerChoicesLocal
{
// The refusals keep the context the translations file them under.
struct ChoiceText
{
    Q_DECLARE_TR_FUNCTIONS(RosterLimitDialog)
};

constexpr int kRoles = 7;
constexpr int kPositions = 6;
constexpr int kTrainingFoci = 13;
constexpr int kHighestNumber = 99;

// The choice's own club wins over the player's team. The player is dereferenced when no club is
// given, so callers test him first.
CTeam* ClubOf(const PlayerChoices::Choice& c)
{
    return c.club ? c.club : DATABASE::GetTeam(c.player->GetTeamId());
}

// Null as soon as the club, its league or the league's rules cannot be found; DressRefusalOf then
// refuses.
const CRules* RulesOf(const CTeam* club)
{
    const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
    return league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
}

// The second bound is a count, not a maximum: first 1 and count 99 accept 1 to 99, while first 0
// and count 7 accept 0 to 6.
bool InRange(int value, int first, int count)
{
    return value >= first && value < first + count;
}

// Returns which club field holds the letter, so Appoint can treat the three alike. The default
// serves the second assistant, as Choose passes only the three letter kinds.
int32_t CTeam::*HonourOf(PlayerChoices::Kind kind)
{
    switch (kind)
    {
    case PlayerChoices::Kind::Captain:
        return &CTeam::m_iCaptain;
    case PlayerChoices::Kind::FirstAssistant:
        return &CTeam::m_iAlternateCaptain1;
    default:
        return &CTeam::m_iAlternateCaptain2;
    }
}

// The player takes the letter and gives up the other two he wore.
bool Appoint(CTeam* club, CPlayer& player, int32_t CTeam::*honour)
{
    if (!club)
        return false;
    // His id is cleared from all three fields before the new one is set, so he never holds two
    // letters. Whoever held the chosen letter is simply overwritten.
    for (int32_t CTeam::*other : {&CTeam::m_iCaptain, &CTeam::m_iAlternateCaptain1, &CTeam::m_iAlternateCaptain2})
        if (club->*other == player.GetId())
            club->*other = -1;
    club->*honour = player.GetId();
    return true;
}

bool Choose(const PlayerChoices::Choice& c)
{
    using PlayerChoices::Kind;
    CPlayer& p = *c.player;
    CTeam* club = ClubOf(c);
    switch (c.kind)
    {
    case Kind::TeamRole:
        if (!InRange(c.value, 0, kRoles))
            return false;
        p.SetTeamRole(c.value);
        return true;
    case Kind::Position:
        if (!InRange(c.value, 0, kPositions))
            return false;
        p.m_iPosition = c.value;
        return true;
    case Kind::JerseyNumber:
        // The range test comes first, so the cast to 16 bits sees only 1 to 99. Without a club
        // only the range is tested.
        if (!InRange(c.value, 1, kHighestNumber) || (club && !club->IsJerseyNumberFree(uint16_t(c.value))))
            return false;
        p.SetJerseyNumber(static_cast<uint16_t>(c.value));
        return true;
    case Kind::TrainingFocus:
        if (!InRange(c.value, 0, kTrainingFoci))
            return false;
        p.m_iTrainingFocus = c.value;
        return true;
    case Kind::Dress:
        if (PlayerChoices::DressRefusalOf(c) != PlayerChoices::DressRefusal::None)
            return false;
        p.m_bDressed = true;
        return true;
    case Kind::Scratch:
        p.m_bDressed = false;
        // Taking him out of the lines needs a club; the dressed flag is cleared either way.
        if (club)
            club->RemoveFromLines(p.GetId());
        return true;
    case Kind::Captain:
    case Kind::FirstAssistant:
    case Kind::SecondAssistant:
        return Appoint(club, p, HonourOf(c.kind));
    }
    return false;
}
} // namespace PlayerChoicesLocal

using namespace PlayerChoicesLocal;

namespace PlayerChoices
{
// Counts the club's dressed players afresh on each call. The overall limit is tested before the
// foreigner limit, so when both are full the overall one is named. With a limit of 20, 19 dressed
// leaves a place and 20 does not.
DressRefusal DressRefusalOf(const Choice& c)
{
    if (!c.player || c.kind != Kind::Dress)
        return DressRefusal::None;
    const CTeam* club = ClubOf(c);
    const CRules* rules = RulesOf(club);
    const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
    int dressed = 0;
    int foreigners = 0;
    for (int id : club ? club->m_vPlayingIds : QVector<int>())
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        // A listed player whose own team id names another club takes up no place here.
        if (!p || p->m_bRetired || !p->m_bDressed || p->GetTeamId() != club->GetId())
            continue;
        ++dressed;
        if (league && league->IsPlayerForeigner(p, club))
            ++foreigners;
    }
    if (!rules || dressed >= rules->m_iPlayersDressed)
        return DressRefusal::PlayersDressed;
    const bool foreigner = league && league->IsPlayerForeigner(c.player, club);
    if (foreigner && foreigners >= rules->GetMaxForeignDressed(club))
        return DressRefusal::ForeignersDressed;
    return DressRefusal::None;
}

int DressRefusalQuestion(const Choice& c)
{
    switch (DressRefusalOf(c))
    {
    case DressRefusal::PlayersDressed:
        return RosterQuestions::kDressedMaximum;
    case DressRefusal::ForeignersDressed:
        return RosterQuestions::kDressedForeignerMaximum;
    case DressRefusal::None:
        break;
    }
    return -1;
}

QString Check(const Choice& c)
{
    const CRules* rules = c.player ? RulesOf(ClubOf(c)) : nullptr;
    switch (DressRefusalOf(c))
    {
    case DressRefusal::PlayersDressed:
        return ChoiceText::tr("%1 players are already dressed!").arg(rules ? rules->m_iPlayersDressed : 0);
    case DressRefusal::ForeignersDressed:
        // The rules need no null test here: this refusal is returned only after DressRefusalOf has
        // found them.
        return ChoiceText::tr("%1 foreigners are already dressed!").arg(rules->GetMaxForeignDressed(ClubOf(c)));
    case DressRefusal::None:
        break;
    }
    return QString();
}

bool Execute(const Choice& c)
{
    // The player is tested before Choose, which dereferences him at once.
    if (!c.player || !Choose(c))
        return false;
    c.player->m_bTeamFileChanged = true;
    ReportWorldChange(WorldChange::Player);
    return true;
}
} // namespace PlayerChoices
