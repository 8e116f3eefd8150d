/*
 * Counts the players of the global list by age, strength and club, and writes the result as text.
 * Open() belongs at the start of the world: it keeps the id and birth date of each player in the
 * pool, and Lines() sorts skaters into opening and later by that record. Lines() also compares the
 * pool with the strong skaters its previous call kept, then replaces them, so each call reports
 * the departures since the last one and changes what the next reports.
 */
#include "CohortCensus.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QVector>
#include <algorithm>
#include <functional>

namespace CohortCensusLocal
{
constexpr int kYoungest = 18;
constexpr int kOldest = 31;
constexpr int kBands = 7;
// About the overall of the major league's 500th skater in the opening world.
constexpr int kDepthLevel = 460;

// Three years to a band, with both ends open: 18 falls in band 0, 19 to 21 in band 1, and 34 or
// older in band 6.
int Band(int age)
{
    return std::clamp((age - 16) / 3, 0, kBands - 1);
}

// Null gives false, so a player whose record can no longer be found counts as gone in Lines().
bool InPool(const CPlayer* player)
{
    return player && !player->m_bRetired && !player->m_bInactive;
}

// 0 the major league, 1 the farm league, 2 another league, 3 no club.
int Place(const CPlayer& player)
{
    const CTeam* team = DATABASE::GetTeam(player.GetTeamId());
    if (!team || !team->IsActive())
        return 3;
    return std::clamp(team->GetLeagueId(), 0, 2);
}

struct Cohort
{
    QVector<int> overall;
    long potential = 0;
    // Number, mean overall, mean potential and 100th best: overalls 500, 460 and 420 with
    // potentials summing to 1500 give 3@460/500/0. The last figure is 0 below 100 men, and an
    // empty cohort prints zeros instead of dividing by none.
    QString Text() const
    {
        QVector<int> sorted = overall;
        std::sort(sorted.begin(), sorted.end(), std::greater<int>());
        long sum = 0;
        for (int o : sorted)
            sum += o;
        const int n = static_cast<int>(sorted.size());
        return QString::asprintf("%d@%.0f/%.0f/%d", n, n ? double(sum) / n : 0.0,
                                 n ? double(potential) / n : 0.0, n >= 100 ? sorted.at(99) : 0);
    }
};
} // namespace CohortCensusLocal

void CohortCensus::Open()
{
    for (const CPlayer* player : g_Players)
        if (CohortCensusLocal::InPool(player))
            m_opening.insert(player->GetId(), player->GetBirthDate());
}

QByteArray CohortCensus::Lines()
{
    using namespace CohortCensusLocal;
    Cohort opening[kOldest - kYoungest + 1], later[kOldest - kYoungest + 1];
    int depth[kBands][4] = {};
    QHash<int, Seen> good;
    for (const CPlayer* player : g_Players)
    {
        if (!InPool(player) || !player->IsSkater())
            continue;
        const int age = player->GetAge();
        // Ahead of the age limits below, so a man of 35 counts towards the depth though he has no
        // cohort.
        if (player->m_iOverall >= kDepthLevel)
        {
            ++depth[Band(age)][Place(*player)];
            good.insert(player->GetId(), {player->GetBirthDate(), player->m_iOverall, age});
        }
        if (age < kYoungest || age > kOldest)
            continue;
        // The id alone does not prove the same man: with another birth date he counts as later.
        const auto it = m_opening.constFind(player->GetId());
        Cohort& cohort =
            (it != m_opening.cend() && *it == player->GetBirthDate() ? opening : later)[age - kYoungest];
        cohort.overall.append(player->m_iOverall);
        cohort.potential += player->m_iPotentialOverall;
    }
    // The later boys of 18 to 23 by where they play: how good, and what their
    // practice gains from (their coachability, determination, contentment).
    struct Boys
    {
        int n = 0;
        long overall = 0, coachability = 0, determination = 0, contentment = 0;
    } boys[4];
    for (const CPlayer* player : g_Players)
    {
        if (!InPool(player) || !player->IsSkater() || player->GetAge() < kYoungest || player->GetAge() > 23)
            continue;
        const auto it = m_opening.constFind(player->GetId());
        if (it != m_opening.cend() && *it == player->GetBirthDate())
            continue;
        Boys& b = boys[Place(*player)];
        ++b.n;
        b.overall += player->m_iOverall;
        b.coachability += player->GetAttribute(CPlayer::AttrCoachability);
        b.determination += player->GetAttribute(CPlayer::AttrDetermination);
        b.contentment += player->m_iContentment;
    }
    int left[kBands] = {};
    long leftOverall[kBands] = {};
    for (auto it = m_good.cbegin(); it != m_good.cend(); ++it)
    {
        const CPlayer* player = DATABASE::GetPlayer(it.key());
        // Still in the pool under the same birth date means he stayed, even if his overall has
        // dropped below kDepthLevel. Those who left are counted with the age and overall of the
        // earlier call; on the first call m_good is empty and nobody has left.
        if (InPool(player) && player->GetBirthDate() == it->born)
            continue;
        ++left[Band(it->age)];
        leftOverall[Band(it->age)] += it->overall;
    }
    // Replaced only after the loop above has read the old set.
    m_good = good;
    QString text;
    for (const auto& [name, cohorts] : {std::pair<const char*, const Cohort*>{"opening", opening},
                                        std::pair<const char*, const Cohort*>{"later", later}})
    {
        text += QStringLiteral("  cohort %1(n@overall/potential/100th)").arg(QLatin1String(name));
        for (int age = kYoungest; age <= kOldest; ++age)
            text += QStringLiteral(" %1=%2").arg(age).arg(cohorts[age - kYoungest].Text());
        text += QLatin1Char('\n');
    }
    text += QString::asprintf("  depth_men overall>=%d (major/farm/other/free)", kDepthLevel);
    for (int b = 0; b < kBands; ++b)
        text += QString::asprintf(" %d%s=%d/%d/%d/%d", 16 + 3 * b, b + 1 < kBands ? "" : "+", depth[b][0],
                                  depth[b][1], depth[b][2], depth[b][3]);
    text += QStringLiteral(" left(count@overall)");
    for (int b = 0; b < kBands; ++b)
        text += QString::asprintf(" %d%s=%d@%.0f", 16 + 3 * b, b + 1 < kBands ? "" : "+", left[b],
                                  left[b] ? double(leftOverall[b]) / left[b] : 0.0);
    text += QStringLiteral("\n  later_boys_18_23(n@overall coach/determination/contentment)");
    for (int place = 0; place < 4; ++place)
    {
        const Boys& b = boys[place];
        // An empty place divides its zero sums by 1 and prints zeros.
        const double n = std::max(b.n, 1);
        text +=
            QString::asprintf(" %s=%d@%.0f %.1f/%.1f/%.0f",
                              place == 0   ? "major"
                              : place == 1 ? "farm"
                              : place == 2 ? "other"
                                           : "free",
                              b.n, b.overall / n, b.coachability / n, b.determination / n, b.contentment / n);
    }
    text += QLatin1Char('\n');
    return text.toUtf8();
}
