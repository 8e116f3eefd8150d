#include "tools/world/ShippedNationMix.h"

#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"

#include <QString>
#include <span>

namespace
{
struct NationShare
{
    const char* nation;
    double share;
};

// The major league: about half Canadian, a quarter American, the rest European.
constexpr NationShare kMajorLeague[] = {
    {"Canada", 0.49},         {"The United States", 0.24}, {"Sweden", 0.07},  {"Finland", 0.04},
    {"Czech Republic", 0.04}, {"Russia", 0.04},            {"Slovakia", 0.02}, {"Germany", 0.015},
    {"Switzerland", 0.015},   {"Denmark", 0.01},           {"Latvia", 0.005}, {"Norway", 0.005},
    {"Austria", 0.005},       {"Slovenia", 0.005},
};

// The farm league: the young North Americans on their way up, a few Europeans.
constexpr NationShare kFarmLeague[] = {
    {"Canada", 0.52},         {"The United States", 0.30}, {"Sweden", 0.04},  {"Finland", 0.04},
    {"Czech Republic", 0.03}, {"Russia", 0.02},            {"Slovakia", 0.02}, {"Germany", 0.01},
    {"Denmark", 0.01},        {"Switzerland", 0.01},
};

// A European league's imports, its own nation left out: North Americans who
// crossed the ocean and players of the neighbouring hockey nations.
constexpr NationShare kImports[] = {
    {"Canada", 0.28},  {"The United States", 0.14}, {"Sweden", 0.08},   {"Finland", 0.08},
    {"Czech Republic", 0.08}, {"Slovakia", 0.08},   {"Russia", 0.06},   {"Latvia", 0.05},
    {"Norway", 0.04},  {"Denmark", 0.03},           {"Germany", 0.03},  {"Switzerland", 0.02},
    {"Belarus", 0.03},
};
// A European club's every sixth man comes from abroad, within its league's limit.
constexpr int kImportEvery = 6;
// The most players of one nation on a North American club of 23: two thirds.
constexpr int kMostOfOneNation = 15;
constexpr int kDraws = 8;

const CNation* NationNamed(const char* name)
{
    const QString wanted = QString::fromLatin1(name);
    for (const CNation* nation : g_Nations)
        if (nation && nation->m_sName == wanted)
            return nation;
    return nullptr;
}

const char* DrawNation(std::span<const NationShare> shares, const char* leaveOut)
{
    double total = 0;
    for (const NationShare& s : shares)
        if (!leaveOut || QLatin1String(s.nation) != QLatin1String(leaveOut))
            total += s.share;
    double u = g_Random.NextReal() * total;
    const char* last = nullptr;
    for (const NationShare& s : shares)
    {
        if (leaveOut && QLatin1String(s.nation) == QLatin1String(leaveOut))
            continue;
        last = s.nation;
        if ((u -= s.share) < 0)
            return s.nation;
    }
    return last;
}
} // namespace

void MixShippedNation(CPlayer& player, ShippedRosterOrigin origin, const char* homeNation,
                      const QHash<int, int>& club, int imports)
{
    int players = 0;
    for (const int count : club)
        players += count;
    const CNation* nation = nullptr;
    if (origin == ShippedRosterOrigin::EuropeanLeague)
    {
        const CNation* home = NationNamed(homeNation);
        const int own = home ? club.value(home->m_iId) : 0;
        const bool import = players % kImportEvery == kImportEvery - 1 && players - own < imports;
        nation = import ? NationNamed(DrawNation(kImports, homeNation)) : home;
    }
    else
    {
        const std::span<const NationShare> shares =
            origin == ShippedRosterOrigin::MajorLeague ? std::span<const NationShare>(kMajorLeague)
                                                       : std::span<const NationShare>(kFarmLeague);
        // A nation that already fills its part of the club gives way to the next draw.
        for (int draw = 0; draw < kDraws; ++draw)
        {
            nation = NationNamed(DrawNation(shares, nullptr));
            if (nation && club.value(nation->m_iId) < kMostOfOneNation)
                break;
        }
    }
    if (!nation || nation->m_iId == player.GetNationId())
        return;
    player.SetNationality(static_cast<uint16_t>(nation->m_iId));
    player.m_iBirthCityId = nation->PickRandomCity();
    player.GenerateName();
    player.AssignTextId();
}
