// A club's daily injury draw: one of its players may get hurt in training, and
// what any injury of its players changes on the club.
#include "core/team/CTeam.h"

#include "core/database/CInjuryType.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/league/Rounding.h"
#include "core/news/InjuryNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/world/CWorld.h"

namespace TeamInjuriesLocal
{
// Training injuries: no injury on three draws in four, and a long one only
// above the top of the medium band.
constexpr CHelper::InjuryBands kTrainingBands{0.72, 0.85, 0.99, false};
constexpr double kGoalieGroup = 0.07;
constexpr double kDefenceGroup = 0.33;

const CWorld& World()
{
    static const CWorld defaults;
    return CurrentWorld() ? *CurrentWorld() : defaults;
}
} // namespace TeamInjuriesLocal

void CTeam::ProcessDailyInjury()
{
    using namespace TeamInjuriesLocal;
    // Players sent down by a parent are exposed where they play.
    QList<CPlayer*> groups[3];
    QList<CTeam*> parents;
    GetAffiliateList(parents);
    parents.prepend(this);
    qsizetype pool = 0;
    for (const CTeam* club : parents)
        pool += club->m_vOrganisationIds.size();
    for (QList<CPlayer*>& group : groups)
        group.reserve(pool);
    for (const CTeam* club : parents)
        for (int id : club->m_vOrganisationIds)
        {
            CPlayer* p = DATABASE::GetPlayer(id);
            if (!p || p->m_iInjuryId != -1 || p->GetTeamId() != m_iId)
                continue;
            const int position = p->m_iPosition;
            if (position < 0)
                continue;
            groups[position == CPlayer::PosGoalie         ? 0
                   : position <= CPlayer::PosRightDefence ? 1
                                                          : 2]
                .append(p);
        }
    const double r = g_Random.NextReal();
    const QList<CPlayer*>& group = groups[r <= kGoalieGroup ? 0 : r <= kDefenceGroup ? 1 : 2];
    const auto index = static_cast<uint16_t>(g_Random.NextReal() * group.size());
    if (index < group.size())
        InjurePlayerInTraining(group.at(index));
}

bool CTeam::InjurePlayerInTraining(CPlayer* player)
{
    using namespace TeamInjuriesLocal;
    const CWorld& world = World();
    if (!world.m_bInjuriesEnabled || !LogIfNull(player, "InjurePlayerInTraining", "Player"))
        return false;
    const bool skater = player->GetBestPosition() > 0;

    int weight = CHelper::GetInjuryBaseWeight(*player) + CHelper::GetInjuryAgeWeight(player->GetAge());
    weight = CHelper::DampInjuryWeight(weight, player->m_iInjuryProneness) * 14;
    const int percent = RoundHalfUp(world.m_dTrainingInjuryFrequency * 100);
    if (!HelperOrDefault().RollChance(12000, weight, percent))
        return false;

    int length = HelperOrDefault().DrawInjuryLength(kTrainingBands);
    bool severe = false;
    if (length > 200)
        severe = g_Random.NextReal() > 0.9 && !world.IsHistorical();
    if (length <= 0)
        return false;
    const CInjuryType* type =
        HelperOrDefault().PickInjuryType(false, true, false, skater, !skater, length, severe, true);
    if (!type)
    {
        LogLine(QStringLiteral("INJURY - No injury available!"));
        return false;
    }
    length = player->SufferInjury(*type, length, severe);

    CTeam* club = DATABASE::GetTeam(player->GetTeamId());
    if (club)
        club->AddSeasonInjuryDays(length, GetLeague());
    if (club && player->m_iRosterStatus != RosterReserveList)
        club->NoteInjuredPlayer(*player);

    const CLeague* league = GetLeague();
    const bool notable =
        type->m_bCareerEnding || !player->m_bDayToDay || m_bHumanManaged ||
        (league &&
         player->m_iOverall >= league->GetGoodLevelForPosition(
                                   static_cast<uint16_t>(std::max(0, player->GetBestPosition())), true));
    if (player->m_iInjuryDays > 3 && notable)
        PostInjuryNews(player, this, nullptr, nullptr);

    if (length > 90)
        player->DrawInjuryAging(25);
    return true;
}

void CTeam::AddSeasonInjuryDays(int length, const CLeague* league)
{
    // The days of the injury that fall inside the season: up to the league's
    // last game by date, whatever order the schedule lists its games in.
    if (!league || league->m_vSchedule.isEmpty())
        return;
    const qint64 left = CPerson::Today().daysTo(league->GetLastGameDate());
    const qint64 days = std::max<qint64>(0, std::min<qint64>(length, left));
    m_iSeasonInjuryDays = static_cast<uint16_t>(std::min<qint64>(65535, m_iSeasonInjuryDays + days));
}

void CTeam::NoteInjuredPlayer(const CPlayer& player)
{
    if (m_bHumanManaged)
    {
        m_iInjuredPlayerToReport = player.GetId();
        // The assistant makes the roster moves of a manager who leaves them to
        // him: the club's own manager, whoever sits at the keys.
        const CPersonnel* manager = DATABASE::GetPersonnel(GetManagerIndex());
        if (manager && !manager->m_bOwnRosterMoves)
            SetRosterChanged(true);
        return;
    }
    if (!player.m_bDayToDay || player.m_iInjuryValue > 20)
        SetRosterChanged(true);
    m_bLineupRebuildPending = true;
}
