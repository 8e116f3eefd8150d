#include "core/development/DevelopmentPasses.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Prefetch.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/RosterNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/UnattachedPlayers.h"
#include "core/team/CTeam.h"
#include "core/tournament/LeagueGamesToday.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QVector>
#include <algorithm>

namespace DevelopmentPassesFileLocal
{
const CWorld* World()
{
    return CurrentWorld();
}

int PhysicalPeakAge()
{
    return World() ? World()->m_iPhysicalPeakAge : 24;
}

bool IsHistorical()
{
    return World() && World()->m_iWorldKind == 2;
}

bool HistoricalDevelopment()
{
    return World() && World()->m_iHistoricalDevelopmentMode == 1;
}

// The active manager's club, or null.
CTeam* ManagerTeam(const CPersonnel* manager)
{
    return manager ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
}

// Adds a text to a line, ", " between texts.
void AppendText(QString& line, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!line.isEmpty())
        line += QStringLiteral(", ");
    line += text;
}

QString PositionText(int position)
{
    switch (position)
    {
    case CPlayer::PosLeftDefence:
        return QCoreApplication::translate("CPlayer", "Position Left Defender +1");
    case CPlayer::PosRightDefence:
        return QCoreApplication::translate("CPlayer", "Position Right Defender +1");
    case CPlayer::PosLeftWing:
        return QCoreApplication::translate("CPlayer", "Position Left Wing +1");
    case CPlayer::PosCentre:
        return QCoreApplication::translate("CPlayer", "Position Center +1");
    case CPlayer::PosRightWing:
        return QCoreApplication::translate("CPlayer", "Position Right Wing +1");
    default:
        return QString();
    }
}
} // namespace DevelopmentPassesFileLocal

namespace DevelopmentPasses
{
void RunDailyPractice()
{
    // Each league's two flags once a day: whether it runs without staff, and
    // whether such a league plays a matchday today.
    QVector<char> lesser(g_Leagues.size(), 0);
    QVector<char> matchday(g_Leagues.size(), 0);
    for (int i = 0; i < g_Leagues.size(); ++i)
        if (const CLeague* league = g_Leagues.at(i); league && !league->IsFullyManaged())
        {
            lesser[i] = 1;
            matchday[i] = league->m_bBackgroundMatchdayDue;
        }
    const QDate today = CPerson::Today();
    // A man whose birthday it is takes his training anew; the date's parts
    // are worked out of it once a day, and once a man.
    int todayMonth = 0, todayDay = 0;
    today.getDate(nullptr, &todayMonth, &todayDay);
    const auto retrains = [todayMonth, todayDay](const CPlayer& player)
    {
        if (player.m_iTrainingFocus == -1)
            return true;
        int month = 0, day = 0;
        player.GetBirthDate().getDate(nullptr, &month, &day);
        return month == todayMonth && day == todayDay;
    };
    // The players of the lesser leagues' clubs, found through the clubs'
    // indexes of who plays for them rather than a walk over the whole world,
    // and taken in the order of the world's player list as the walk took them.
    QVector<int> ids;
    for (const CTeam* team : g_Teams)
        if (team && team->m_iLeagueId >= 0 && team->m_iLeagueId < lesser.size() && lesser[team->m_iLeagueId])
            ids += team->m_vPlayingIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (qsizetype k = 0; k < ids.size(); ++k)
    {
        Prefetch::AheadById(g_Players, ids, k);
        CPlayer* player = DATABASE::GetPlayer(ids.at(k));
        if (!player || player->m_bRetired || player->m_bInactive)
            continue;
        const CTeam* team = DATABASE::GetTeam(player->m_iTeamId);
        const int league = team ? team->m_iLeagueId : -1;
        if (league < 0 || league >= lesser.size() || !lesser[league])
            continue;
        if (retrains(*player))
            player->ClacTraining();
        if (!matchday[league])
            player->AddDailyTrainingPoints(nullptr, nullptr);
    }

    // The boys of junior age no club holds play junior or school hockey in a
    // world without youth leagues of its own: they practise as a lesser
    // league's boys do, without a coach, and play their junior games as a
    // regular of such a league would. Held back until a club signed them,
    // the boys of a class drafted at eighteen came as they were made at
    // sixteen, and those no club took grew not at all.
    // They are found among the day's unattached players, in the world's
    // order, rather than by a look at every record the world ever made.
    const bool juniorGameDay = IsJuniorGameDay(today);
    const QList<CPlayer*> unattached = UnattachedPlayers::List();
    for (qsizetype k = 0; k < unattached.size(); ++k)
    {
        Prefetch::AheadIn(unattached, k);
        CPlayer* player = unattached.at(k);
        if (!player || !IsUnattachedJunior(*player))
            continue;
        if (retrains(*player))
            player->ClacTraining();
        if (juniorGameDay)
            player->DevelopFromGame(nullptr, JuniorGameSeconds(*player), 0, nullptr);
        else
            player->AddDailyTrainingPoints(nullptr, nullptr);
    }

    // The clubs of each league that play today, found in one walk over its games.
    QHash<const CLeague*, QSet<int>> playing;
    const auto playsToday = [&](const CLeague& league, int club)
    {
        auto it = playing.find(&league);
        if (it == playing.end())
            it = playing.insert(&league, ClubsWithGameOn(league, today));
        return it->contains(club);
    };
    for (CTeam* team : g_Teams)
    {
        const CLeague* league = team ? DATABASE::GetLeague(team->m_iLeagueId) : nullptr;
        if (!league || !league->IsFullyManaged() || !team->IsActive() || playsToday(*league, team->m_iId))
            continue;
        const CPersonnel* coaches[3] = {team->GetBestStaffByRating(0), team->GetBestStaffByRating(1),
                                        team->GetBestStaffByRating(2)};
        const CPersonnel* prospects = team->GetBestProspectCoach();
        // The club's index of who plays for it: the same players as its own and
        // its affiliates' rosters hold for it, without a walk over the world.
        const QVector<int>& playing = team->m_vPlayingIds;
        for (qsizetype k = 0; k < playing.size(); ++k)
        {
            Prefetch::AheadById(g_Players, playing, k);
            CPlayer* player = DATABASE::GetPlayer(playing.at(k));
            if (!player || player->m_bRetired || player->m_iInjuryId != -1)
                continue;
            player->AddDailyTrainingPoints(coaches[player->GetCoachKind()], prospects);
        }
    }
}

bool IsUnattachedJunior(const CPlayer& player)
{
    return !player.m_bRetired && !player.m_bInactive && player.GetTeamId() < 0 &&
           player.GetFranchiseTeamId() < 0 && !player.GetContract() && player.GetAge() < kJuniorAgeLimit;
}

bool IsJuniorGameDay(const QDate& day)
{
    return CLeague::IsBackgroundSeasonMonth(day.month()) &&
           (day.dayOfWeek() == Qt::Friday || day.dayOfWeek() == Qt::Saturday);
}

int JuniorGameSeconds(const CPlayer& player)
{
    // Four fifths of a full game: 48 minutes in goal, 20 on defence, 16 up front.
    const int minutes = !player.IsSkater() ? 48 : player.IsDefenceman() ? 20 : 16;
    return minutes * 60;
}

bool IsMonthEnd()
{
    const QDate today = CPerson::Today();
    return today.isValid() && today.day() == today.daysInMonth();
}

bool IsDevelopmentAllowed()
{
    namespace L = DevelopmentPassesFileLocal;
    if (L::IsHistorical())
        return L::HistoricalDevelopment();
    return L::World() ? L::World()->m_bDevelopmentEnabled : true;
}

bool IsInReportSet(const CPlayer& player, const CPersonnel* manager)
{
    const CTeam* team = DATABASE::GetTeam(player.m_iTeamId);
    if (team && team->HasHumanManager())
        return true;
    const CTeam* own = DevelopmentPassesFileLocal::ManagerTeam(manager);
    return own && own->m_iLeagueId >= 0 && player.m_vLeagueRights.value(own->m_iLeagueId, -1) == own->m_iId;
}

QString LinePrefix(const CPlayer& player)
{
    const QString head =
        QStringLiteral("%1 %2 (%3), ")
            .arg(player.GetPositionShort(), player.GetLink(false, false), QString::number(player.GetAge()));
    const CTeam* team = DATABASE::GetTeam(player.m_iTeamId);
    if (!team)
        return head + QCoreApplication::translate("CPlayer", "Free Agent");
    const CLeague* league = DATABASE::GetLeague(team->m_iLeagueId);
    return head +
           QStringLiteral("%1 (%2)").arg(team->GetLink(false, false),
                                         league ? league->GetAbbreviation().toHtmlEscaped() : QString());
}

bool IsAgeingDay()
{
    return IsMonthEnd() && IsDevelopmentAllowed();
}

void AgePlayer(CPlayer& p, QStringList& lines, const CPersonnel* manager)
{
    namespace L = DevelopmentPassesFileLocal;
    CPlayer* player = &p;
    if (player->m_bRetired || player->m_bInactive)
        return;
    // In a normal world only players with a club age month by month.
    if (!L::IsHistorical())
    {
        const CTeam* team = DATABASE::GetTeam(player->m_iTeamId);
        if (!team || !DATABASE::GetLeague(team->m_iLeagueId))
            return;
    }
    const int physicalPeak = L::PhysicalPeakAge();
    const bool texts = IsInReportSet(*player, manager);
    if (!player->m_bSkillDecline && player->GetAge() >= player->GetPeakAge())
        player->CheckTechnicalDecline();
    if (!player->m_bPhysicalDecline && player->GetAge() >= physicalPeak)
        player->CheckPhysicalDecline();
    QString line;
    if (player->GetAge() >= player->GetTechnicalDeclineAge())
    {
        if (player->m_bSkillDecline)
            L::AppendText(line, player->DeclineTechnical(texts));
        else
            player->m_bSkillDecline = true;
    }
    if (player->GetAge() >= physicalPeak + 4)
    {
        if (!player->m_bPhysicalDeclineDue)
            player->CheckPhysicalDeclineReady();
        else if (player->m_bPhysicalDecline)
            L::AppendText(line, player->DeclinePhysical(texts));
        else
            player->m_bPhysicalDecline = true;
    }
    if (player->GetAge() >= player->GetAttribute(CPlayer::AttrAging) + 21)
        L::AppendText(line, player->DeclineMental(texts));
    if (texts && !line.isEmpty())
        lines.append(LinePrefix(*player) + QStringLiteral(": ") + line);
}

void RunDeclinePass(MonthEndLines& lines, const CPersonnel* manager)
{
    if (!IsAgeingDay())
        return;
    for (CPlayer* player : g_Players)
        if (player)
            AgePlayer(*player, lines.decline, manager);
}

void RunTrainingPass(MonthEndLines& lines, const CPersonnel* manager)
{
    namespace L = DevelopmentPassesFileLocal;
    if (!IsMonthEnd() || !IsDevelopmentAllowed())
        return;
    const int physicalPeak = L::PhysicalPeakAge();
    for (CPlayer* player : g_Players)
    {
        if (!player || player->m_bRetired || player->m_bInactive)
            continue;
        if (player->GetAge() <= 20)
            player->GrowHeight();
        const bool texts = IsInReportSet(*player, manager);
        if (player->GetAge() < 21)
            ++player->m_iTrainingValue;
        else
            player->m_iTrainingValue =
                std::max(player->m_iTrainingValue, static_cast<int>(player->m_dAbility * 10));

        QString line;
        uint16_t* counters = player->m_aDevelopmentPoints;
        if (player->m_bSkillDecline)
            for (int area :
                 {CPlayer::AreaOffensiveMental, CPlayer::AreaOffensiveSkill, CPlayer::AreaDefensiveMental,
                  CPlayer::AreaDefensiveSkill, CPlayer::AreaGoalieMental, CPlayer::AreaGoalieSkill})
                counters[area] = 0;
        else
            L::AppendText(line, player->TrainTechnical(texts, false, false, false, false, false, false));
        if (player->m_bPhysicalDecline)
            counters[CPlayer::AreaNonSkating] = counters[CPlayer::AreaSkating] = 0;
        else
            L::AppendText(line, player->TrainPhysical(texts, false, false));
        if (player->GetAge() < physicalPeak + player->GetAttribute(CPlayer::AttrAging) - 5)
            L::AppendText(line, player->TrainMental(texts, false, false));
        else
            counters[CPlayer::AreaOnIceMental] = counters[CPlayer::AreaOffIceMental] = 0;

        // Every player's new-position work counts, so no counter runs on
        // unconverted; only the followed players' gains are written down.
        for (int position = 0; position < CPlayer::kPositions; ++position)
        {
            if (player->GetPositionValue(position, 1) <= CPlayer::kPositionThreshold)
                continue;
            player->RaisePositionRating(position);
            player->SetPositionValue(position, 1, 0);
            if (texts)
                L::AppendText(line, L::PositionText(position));
        }

        // A youngster without progress for three months gets one more chance, in
        // the area he worked at most.
        if (player->GetAge() < 21 && player->m_iTrainingValue >= 3)
        {
            static constexpr int kOrder[] = {CPlayer::AreaOnIceMental,     CPlayer::AreaOffIceMental,
                                             CPlayer::AreaNonSkating,      CPlayer::AreaSkating,
                                             CPlayer::AreaOffensiveMental, CPlayer::AreaOffensiveSkill,
                                             CPlayer::AreaDefensiveMental, CPlayer::AreaDefensiveSkill,
                                             CPlayer::AreaGoalieMental,    CPlayer::AreaGoalieSkill};
            int best = kOrder[0];
            for (int area : kOrder)
                if (counters[area] > counters[best])
                    best = area;
            const auto is = [best](int area) { return best == area; };
            QString extra;
            switch (best)
            {
            case CPlayer::AreaOnIceMental:
            case CPlayer::AreaOffIceMental:
                extra =
                    player->TrainMental(texts, is(CPlayer::AreaOnIceMental), is(CPlayer::AreaOffIceMental));
                break;
            case CPlayer::AreaNonSkating:
            case CPlayer::AreaSkating:
                extra = player->TrainPhysical(texts, is(CPlayer::AreaSkating), is(CPlayer::AreaNonSkating));
                break;
            default:
                extra = player->TrainTechnical(
                    texts, is(CPlayer::AreaOffensiveMental), is(CPlayer::AreaOffensiveSkill),
                    is(CPlayer::AreaDefensiveMental), is(CPlayer::AreaDefensiveSkill),
                    is(CPlayer::AreaGoalieMental), is(CPlayer::AreaGoalieSkill));
                break;
            }
            L::AppendText(line, extra);
        }
        if (texts && !line.isEmpty())
            lines.training.append(LinePrefix(*player) + QStringLiteral(": ") + line);
    }
}

void PostMonthEndReport(const MonthEndLines& lines, const CPersonnel* manager)
{
    CTeam* team = DevelopmentPassesFileLocal::ManagerTeam(manager);
    if (!team || (lines.training.isEmpty() && lines.decline.isEmpty()))
        return;
    PostDevelopmentReportNews(team, lines.training, lines.decline);
}

void RunMonthEnd(const CPersonnel* manager)
{
    MonthEndLines lines;
    RunDeclinePass(lines, manager);
    RunTrainingPass(lines, manager);
    PostMonthEndReport(lines, manager);
}

void SettleGoalieBlocking(CPlayer& goalie)
{
    if (goalie.IsSkater())
        return;
    const auto blocking = [&goalie]
    {
        return goalie.GetAttribute(CPlayer::AttrBlocker) + goalie.GetAttribute(CPlayer::AttrGlove) +
               goalie.GetAttribute(CPlayer::AttrLowShots);
    };
    for (int before = -1; before != blocking();)
    {
        before = blocking();
        goalie.AdjustGoalieBlocking(false);
    }
}
} // namespace DevelopmentPasses
