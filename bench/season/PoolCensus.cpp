/*
 * Keeps a picture of the active players between calls and compares it with the record list at each
 * call, so that arrivals and departures show as differences. Day() adds to the flow counters,
 * while Line() reads the free agents afresh from g_Players, prints both and sets the counters back
 * to zero. The two share the age bands and the test for a free agent. A man who comes and goes
 * between two calls of Day() is not counted.
 */
#include "PoolCensus.h"

#include "core/database/RecordLists.h"
#include "core/people/CContract.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/sim/CSim.h"

#include <QList>
#include <QSet>
#include <algorithm>

namespace PoolCensusLocal
{
// Must equal the length of m_out and m_outFree in the header, which Band() indexes.
constexpr int kBands = 7;
constexpr int kLeagueLineKind = 1;

// Bands of three years from 16: age 27 gives 11 / 3 = 3, the band of 25 to 27. The clamp puts
// younger boys in band 0 and everyone from 34 up in band 6.
int Band(int age)
{
    return std::clamp((age - 16) / 3, 0, kBands - 1);
}

// The newest season he has a league line of; 0 when he never played.
int LastSeasonPlayed(const CPlayer& player)
{
    int newest = 0;
    if (player.IsSkater())
    {
        QList<CSkaterSeasonLine> lines;
        player.CollectSkaterStatLines(lines, 0, -1, -1, kLeagueLineKind, -1);
        // A line without games does not count as having played.
        for (const CSkaterSeasonLine& line : lines)
            if (line.m_iGamesPlayed > 0)
                newest = std::max<int>(newest, line.m_iSeason);
    }
    else
    {
        QList<CGoalieSeasonLine> lines;
        player.CollectGoalieStatLines(lines, 0, -1, -1, kLeagueLineKind, -1);
        for (const CGoalieSeasonLine& line : lines)
            if (line.m_iGamesPlayed > 0)
                newest = std::max<int>(newest, line.m_iSeason);
    }
    return newest;
}

bool IsFree(const CPlayer& player)
{
    return player.GetTeamId() < 0 && player.GetFranchiseTeamId() < 0;
}
} // namespace PoolCensusLocal

void PoolCensus::Day()
{
    using namespace PoolCensusLocal;
    QSet<int> alive;
    for (const CPlayer* player : g_Players)
    {
        // A man who retires or turns inactive is missing from alive, and so counts below as one
        // who left.
        if (!player || player->m_bRetired || player->m_bInactive)
            continue;
        alive.insert(player->GetId());
        auto it = m_seen.find(player->GetId());
        // The birth date tells a new man from an earlier one who had the same id.
        const bool fresh = it == m_seen.end() || it->born != player->GetBirthDate();
        // The first call only fills m_seen; otherwise the whole opening world would count as
        // arrivals.
        if (fresh && m_started)
        {
            // The first match wins: a boy of 15 without a club counts as class, not youth.
            Source source = SourceOther;
            if (player->GetTeamId() < 0 && player->GetFranchiseTeamId() < 0)
                source = SourceClass;
            else if (player->GetAge() <= 15)
                source = SourceYouth;
            else if (player->HasTryoutContract())
                source = SourceTryout;
            else if (player->GetContract())
                source = SourceSigned;
            ++m_in[source];
            m_inAge[source] += player->GetAge();
        }
        // Refreshed at each call, so that age and status are still known once he is gone.
        m_seen[player->GetId()] = {player->GetBirthDate(), player->GetAge(), IsFree(*player)};
    }
    for (auto it = m_seen.begin(); it != m_seen.end();)
    {
        if (alive.contains(it.key()))
        {
            ++it;
            continue;
        }
        ++m_out[Band(it->age)];
        m_outFree[Band(it->age)] += it->free;
        // erase() hands back the next entry, so the loop header advances nothing.
        it = m_seen.erase(it);
    }
    m_started = true;
}

QByteArray PoolCensus::Line(int season)
{
    using namespace PoolCensusLocal;
    int count[kBands] = {}, offers[kBands] = {}, never[kBands] = {}, idle[kBands] = {};
    long overall[kBands] = {}, aging[kBands] = {};
    double chance[kBands] = {};
    // The next 1 August after today; on 1 August itself it is already next year's.
    const QDate retirementDay(
        CPerson::Today().month() >= 8 ? CPerson::Today().year() + 1 : CPerson::Today().year(), 8, 1);
    for (const CPlayer* player : g_Players)
    {
        if (!player || player->m_bRetired || player->m_bInactive || !IsFree(*player))
            continue;
        const int band = Band(player->GetAge());
        ++count[band];
        overall[band] += player->m_iOverall;
        aging[band] += player->GetAttribute(CPlayer::AttrAging);
        offers[band] += player->HasOpenContractOffer();
        const int last = LastSeasonPlayed(*player);
        never[band] += last == 0;
        // With season 2016, a man last seen playing in 2014 is idle; one who played in 2016 is
        // neither idle nor never.
        idle[band] += last > 0 && last < season;
        // The chances add up to the expected number of retirements; protected men add nothing.
        if (!CSim::IsRetirementProtected(*player, retirementDay))
            chance[band] += CSim::RetirementChance(*player, true);
    }
    static const char* const kSources[SourceCount] = {"class", "youth", "tryout", "signed", "other"};
    QByteArray line = "  pool in";
    for (int s = 0; s < SourceCount; ++s)
        line += QString::asprintf(" %s=%d@%.1f", kSources[s], m_in[s],
                                  m_in[s] ? double(m_inAge[s]) / m_in[s] : 0.0)
                    .toUtf8();
    line += " out";
    for (int b = 0; b < kBands; ++b)
        line +=
            QString::asprintf(" %d%s=%d/%d", 16 + 3 * b, b + 1 < kBands ? "" : "+", m_out[b], m_outFree[b])
                .toUtf8();
    line += "\n  pool free(count@overall aging offers never idle expected)";
    for (int b = 0; b < kBands; ++b)
        line += QString::asprintf(
                    " %d%s=%d@%.0f a%.1f o%d n%d i%d e%.0f", 16 + 3 * b, b + 1 < kBands ? "" : "+", count[b],
                    count[b] ? double(overall[b]) / count[b] : 0.0,
                    count[b] ? double(aging[b]) / count[b] : 0.0, offers[b], never[b], idle[b], chance[b])
                    .toUtf8();
    line += '\n';
    // Only the flows restart. m_seen and m_started stay, so the next Day() still compares with the
    // last one.
    std::fill(std::begin(m_in), std::end(m_in), 0);
    std::fill(std::begin(m_inAge), std::end(m_inAge), 0);
    std::fill(std::begin(m_out), std::end(m_out), 0);
    std::fill(std::begin(m_outFree), std::end(m_outFree), 0);
    return line;
}
