#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/UnattachedPlayers.h"
#include "core/team/CTeam.h"
#include "core/team/LeavingClub.h"
#include "core/people/OpenRights.h"
#include "core/world/CWorld.h"

#include <QSet>
#include <algorithm>

namespace
{
// Goalies 0, defencemen 1 (a player without a best position too), forwards 2.
int PositionGroup(int bestPosition)
{
    if (bestPosition == CPlayer::PosGoalie)
        return 0;
    return bestPosition >= CPlayer::PosLeftWing ? 2 : 1;
}
} // namespace

bool CPlayer::IsEligibleForLeague(const CLeague* league) const
{
    const int type = league ? league->GetJuniorType() : -1;
    switch (m_iJuniorPath)
    {
    case 1: // college route: everything but major junior
        return type != 0;
    case 2: // major junior route: everything but college
        return type != 2;
    case 3: // European junior route
        return type == 1;
    default:
        return true;
    }
}

void CPlayer::DecideContinentMove(const CTeam* team)
{
    m_iContinentMove = 1;
    // A historical start keeps its careers as they were; major junior players go
    // wherever the draft sends them.
    if (IsHistoricalGame() || m_iJuniorPath == 2)
        return;
    const double r = g_Random.NextReal();
    const int age = GetAge();
    if (!team)
        return;
    // The young and the adaptable are less easily put off by a strong league far away.
    int threshold = static_cast<int>(r * 21);
    if (age < 25)
        threshold += 25 - age;
    const CLeague* league = team ? team->GetLeague() : nullptr;
    const double leagueValue = league ? league->GetLeagueValue() : 0.0;
    const int value = std::max(1, static_cast<int>(GetAttribute(AttrAdaptability) * leagueValue));
    if (threshold <= value || HasPlayedAbroad())
        return;
    m_iContinentMove = 0;
}

namespace
{
template <class Lines> bool HasClubAbroad(const Lines& lines, const CNation* first, const CNation* second)
{
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    {
        const auto line = *it;
        const CTeam* team = DATABASE::GetTeam(line.m_iTeamId);
        const CCity* city = team ? DATABASE::GetCity(team->m_iCityId) : nullptr;
        const CNation* nation = city ? DATABASE::GetNation(city->GetNationId()) : nullptr;
        if (!nation)
            continue;
        const uint16_t continent = nation->GetContinentId();
        if ((first && continent != first->GetContinentId()) ||
            (second && continent != second->GetContinentId()))
            return true;
    }
    return false;
}
} // namespace

bool CPlayer::HasPlayedAbroad() const
{
    const CNation* first = DATABASE::GetNation(m_iNationId);
    const CNation* second = DATABASE::GetNation(m_iSecondNationId);
    return IsSkater() ? HasClubAbroad(m_lSkaterSeasonLines, first, second)
                      : HasClubAbroad(m_lGoalieSeasonLines, first, second);
}

void CPlayer::AssignJerseyNumber(bool renumber)
{
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    if (!team)
        return;

    // Everyone who plays for the club: its own players, those its parent club
    // sent down and those on loan, whichever club's list holds them.
    QSet<int> used;
    for (int id : team->m_vPlayingIds)
        if (const CPlayer* other = DATABASE::GetPlayer(id);
            other && other != this && !other->m_bInactive && !other->m_bRetired && other->m_iTeamId == m_iTeamId)
            used.insert(other->m_iJerseyNumber);
    const auto isFree = [&used](int number) { return number != 0 && !used.contains(number); };

    if (isFree(m_iPreferredNumber))
    {
        m_iJerseyNumber = m_iPreferredNumber;
        return;
    }
    if (!renumber && isFree(m_iJerseyNumber))
        return;

    // A skater turns his number around (19 becomes 91) or doubles a single digit
    // (7 becomes 77); a goalie has no second wish.
    const int p = m_iPreferredNumber;
    int wish = p;
    if (m_iPosition != PosGoalie)
    {
        if (p >= 10)
        {
            QString digits = QString::number(p);
            std::reverse(digits.begin(), digits.end());
            wish = digits.toInt();
        }
        else
            wish = p * 11;
    }
    if (isFree(wish))
    {
        m_iJerseyNumber = static_cast<uint16_t>(wish);
        return;
    }

    const CWorld* world = CurrentWorld();
    if (!world)
        return;
    const int group = PositionGroup(GetBestPosition());
    const QList<uint16_t>& numbers = group == 0
                                         ? world->m_lGoalieNumbers
                                         : (group == 1 ? world->m_lDefenceNumbers : world->m_lForwardNumbers);
    for (uint16_t number : numbers)
    {
        if (!used.contains(number))
        {
            m_iJerseyNumber = number;
            return;
        }
    }
}

bool CPlayer::IsEmergencyCallupPossible(bool countLive) const
{
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    const CLeague* league = team ? team->GetLeague() : nullptr;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!team || !league || !rules || !rules->m_bWaivers || !rules->m_bWaiverSetting)
        return false;

    int counts[3] = {0, 0, 0};
    if (countLive)
    {
        // The club's index of who plays for it stands in for a walk over the world.
        for (int id : team->m_vPlayingIds)
        {
            const CPlayer* p = DATABASE::GetPlayer(id);
            if (p && !p->m_bInactive && !p->m_bRetired && p->m_iTeamId == m_iTeamId &&
                p->m_iRosterStatus == RosterActive)
                ++counts[PositionGroup(p->GetBestPosition())];
        }
    }
    else
    {
        counts[0] = team->m_lGoalieRoster.size();
        counts[1] = team->m_lDefenceRoster.size();
        counts[2] = team->m_lForwardRoster.size();
    }
    --counts[PositionGroup(GetBestPosition())];
    for (int g = 0; g < 3; ++g)
        if (counts[g] < league->m_aiMinRoster[g])
            return true;
    return false;
}

bool CPlayer::HasMinorOption(bool nextSeason) const
{
    const CContract* contract = GetContract();
    if (!contract)
        return false;
    const CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    const CLeague* league = franchise ? franchise->GetLeague() : nullptr;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (rules && rules->m_bMinorOption)
    {
        if (GetAge() >= rules->m_iMinorOptionMaxAge)
            return false;
        return rules->m_bSetting23 || !league->IsPlayerForeigner(this, franchise);
    }
    // Without league rules the contract itself may shelter a young player from
    // the minors unless both clubs play in one league.
    const int shelterTeam = contract->m_iClaimTeamId;
    const int shelterAge = contract->m_usClaimValue;
    if (shelterTeam != -1 && shelterAge != 0)
    {
        const int year = CurrentSeason();
        if (GetAgeInSeason(nextSeason ? year + 1 : -1) < shelterAge)
        {
            const CTeam* other = DATABASE::GetTeam(shelterTeam);
            return other && franchise && other->GetLeagueId() == franchise->GetLeagueId();
        }
    }
    return true;
}

bool CPlayer::IsOnLoan() const
{
    const CTeam* current = DATABASE::GetTeam(m_iTeamId);
    const CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    if (!current || !franchise || current == franchise)
        return false;
    return !current->IsAffiliate(m_iFranchiseTeamId);
}

void CPlayer::SetTeamId(int team)
{
    if (team == m_iTeamId)
        return;
    // The index holds list positions, which are the players' ids.
    if (CTeam* old = DATABASE::GetTeam(m_iTeamId))
    {
        old->m_vPlayingIds.removeOne(m_iId);
        LeavingClub::LeaveShootoutOrder(*old, m_iId);
    }
    m_iTeamId = team;
    if (CTeam* now = DATABASE::GetTeam(team))
    {
        QVector<int>& ids = now->m_vPlayingIds;
        // One who comes in wearing a number a man of his new club already
        // wears takes another: no two men of one club wear the same number.
        const bool numberTaken =
            m_iJerseyNumber != 0 &&
            std::any_of(ids.cbegin(), ids.cend(),
                        [this](int id)
                        {
                            const CPlayer* other = DATABASE::GetPlayer(id);
                            return other && other != this && !other->m_bInactive && !other->m_bRetired &&
                                   other->m_iJerseyNumber == m_iJerseyNumber;
                        });
        ids.insert(std::lower_bound(ids.begin(), ids.end(), m_iId), m_iId);
        if (numberTaken)
            AssignJerseyNumber(true);
    }
}

void CPlayer::SetFranchiseTeamId(int team)
{
    if (team == m_iFranchiseTeamId)
        return;
    if (CTeam* old = DATABASE::GetTeam(m_iFranchiseTeamId))
        old->m_vOrganisationIds.removeOne(m_iId);
    m_iFranchiseTeamId = team;
    UnattachedPlayers::NoteOrganisationChanged(m_iId, team);
    CTeam* now = DATABASE::GetTeam(team);
    if (!now)
        OpenRights::NoteLeftOrganisation(m_iId);
    if (now)
    {
        QVector<int>& ids = now->m_vOrganisationIds;
        ids.insert(std::lower_bound(ids.begin(), ids.end(), m_iId), m_iId);
    }
}

void CPlayer::RemoveFromFranchiseRoster()
{
    const QString today = HelperOrDefault().GetDateTextShort(Today());
    // A player on loan belongs to the roster of the club he is lent to; a
    // prospect who plays for no club to his organisation's.
    CTeam* team = m_iFranchiseTeamId >= 0
                      ? DATABASE::GetTeam(m_iTeamId >= 0 && IsOnLoan() ? m_iTeamId : GetFranchiseTeamId())
                      : nullptr;
    if (!team)
    {
        LogLine(QStringLiteral("RemoveFromFranchiseRoster - team not found / %1 / (%2)")
                    .arg(GetFullName(), today));
        return;
    }
    if (team->m_lPlayers.removeOne(this) || team->m_lPlayers.isEmpty())
        return;
    LogLine(QStringLiteral("RemoveFromFranchiseRoster - %1 not found / %2 / (%3)")
                .arg(GetFullName(), team->GetFullName(), today));
}

void CPlayer::SetRightsHolder(int league, int code)
{
    if (league < 0 || league >= m_vLeagueRights.size())
        return;
    if (code < -1 && m_vLeagueRights.at(league) >= -1)
        OpenRights::NoteOpened(m_iId, league);
    m_vLeagueRights[league] = code;
    if (CTeam* holder = code >= 0 ? DATABASE::GetTeam(code) : nullptr)
    {
        QVector<int>& ids = holder->m_vRightsIds;
        const auto at = std::lower_bound(ids.begin(), ids.end(), m_iId);
        if (at == ids.end() || *at != m_iId)
            ids.insert(at, m_iId);
    }
}

void CPlayer::SetLeagueRights(const QVector<int>& codes)
{
    m_vLeagueRights = codes;
    for (int league = 0; league < codes.size(); ++league)
        SetRightsHolder(league, codes.at(league));
}
