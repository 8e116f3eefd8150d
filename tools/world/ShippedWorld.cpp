#include "tools/world/ShippedWorld.h"

#include "core/database/ActingManager.h"
#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CContinent.h"
#include "core/database/CInjuryType.h"
#include "core/database/CNamePool.h"
#include "core/database/CNation.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/development/DevelopmentPasses.h"
#include "core/league/CAward.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/PlayerAttributeGroups.h"
#include "core/sim/CSim.h"
#include "core/sim/FictionalWorld.h"
#include "core/sim/QuickstartGame.h"
#include "core/tactics/CTacticTemplate.h"
#include "core/team/CTeam.h"
#include "core/team/LeagueSalaryRanks.h"
#include "core/tournament/CTournament.h"
#include "tools/player_templates/PlayerTemplateData.h"
#include "tools/tactic_templates/TacticTemplateData.h"
#include "tools/world/ClubLogos.h"
#include "tools/world/ShippedNationMix.h"
#include "tools/world/ShippedWorldDraft.h"
#include "tools/world/ShippedWorldPlaces.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

namespace ShippedWorldLocal
{
struct LeagueShape
{
    const char* name;
    const char* abbreviation;
    const char* nation;
    int clubs;
    bool managed;
    int quality;  // 1..10: how good its players are
    int games;    // regular-season games per club
    double value; // prestige, 1.0 the strongest
    double fights; // the fights-a-game figure its referees and stoppages read
    uint16_t fightingLevel; // how many of a side's men may fight with all their fists (see below)
    double perWeek; // most games a club plays in a week, which sets how long its season runs
};

// The North American leagues' fighting level (see where the leagues are made).
constexpr uint16_t kNorthAmericanFightingLevel = 100;

// League 0 is the major league, league 1 its farm league; the background
// leagues follow. The North American leagues play three or four games a week
// into April; the European ones play their fewer games on two or three nights
// a week, so that their regular seasons close in March and their playoffs
// run into April, as the real ones do: at the major league's pace they were
// over in February and their champions crowned before the trading deadline.
const LeagueShape kLeagues[] = {
    {"Rimeholt Hockey League", "RHL", "The United States", 30, true, 8, 82, 1.0, 0.15,
     kNorthAmericanFightingLevel, 3.5},
    {"Rimeholt Development League", "RDL", "The United States", 30, true, 5, 76, 0.55, 0.105,
     kNorthAmericanFightingLevel, 3.5},
    {"Nordic Premier League", "NPL", "Sweden", 14, true, 6, 52, 0.62, 0.047, CLeague::kUsualFightingLevel,
     2.6},
    {"Lakeland Hockey League", "LHL", "Finland", 14, true, 6, 60, 0.6, 0.047, CLeague::kUsualFightingLevel,
     3.05},
    {"Central Extraliga", "CEX", "Czech Republic", 14, true, 6, 52, 0.58, 0.047, CLeague::kUsualFightingLevel,
     2.6},
    {"Volga Continental League", "VCL", "Russia", 16, true, 7, 56, 0.7, 0.155, CLeague::kUsualFightingLevel,
     2.75},
};
// The North American leagues: the major league and its farm league.
constexpr int kNorthAmericanLeagues = 2;

// A European league's own rules: no cap, a roster of 25, a limit on the
// imports it dresses and the defence pairs it plays; its playoffs take the
// best eight. The game plays four defence pairs in the world's third league,
// the Swedish one: its clubs dress twenty-two, eight of them defencemen.
struct EuropeanRules
{
    const char* abbreviation;
    const char* playoffs;
    uint16_t imports;
    uint16_t defencePairs;
};
const EuropeanRules kEuropeanRules[] = {
    {"NPL", "Nordic Crown Playoffs", 4, 4},
    {"LHL", "Lakeland Cup Playoffs", 4, 3},
    {"CEX", "Central Cup Playoffs", 5, 3},
    {"VCL", "Volga Cup Playoffs", 5, 3},
};

const EuropeanRules* EuropeanRulesOf(const QString& abbreviation)
{
    for (const EuropeanRules& rules : kEuropeanRules)
        if (abbreviation == QLatin1String(rules.abbreviation))
            return &rules;
    return nullptr;
}

// The defence pairs a league plays: three, or the European league's own.
uint16_t DefencePairsOf(const QString& abbreviation)
{
    const EuropeanRules* european = EuropeanRulesOf(abbreviation);
    return european ? european->defencePairs : 3;
}


// The major league's conferences and divisions: two of each, three divisions
// of five a conference.
const char* const kConferences[] = {"Frontier Conference", "Harbour Conference"};
const char* const kDivisions[] = {"Timberline", "Prairie", "Lakeshore", "Atlantic", "Ironrange", "Coastal"};

QColor ClubColour(int i)
{
    static const QColor colours[] = {
        QColor(0x0B, 0x3D, 0x91), QColor(0xC8, 0x10, 0x2E), QColor(0x00, 0x6B, 0x3F),
        QColor(0xF4, 0x7A, 0x20), QColor(0x24, 0x24, 0x24), QColor(0x5B, 0x2C, 0x83),
        QColor(0x00, 0x84, 0x8E), QColor(0xA2, 0xAA, 0xAD), QColor(0x8B, 0x1E, 0x2F),
        QColor(0xFF, 0xB8, 0x1C), QColor(0x04, 0x1E, 0x42), QColor(0x6F, 0x26, 0x3D)};
    return colours[i % 12];
}

// A nation's talent table weighs the ten levels of talent its young players
// are born with, level 1 first, as player generation draws them: a class is
// spread as the grown players of the opening rosters are, most of them
// ordinary, a few good, stars rare and the very best rarest, so that the
// world's best of a later season are as good as those of the first and a
// class does not fill the pool with boys who will never play. The weights
// grow with how strong a hockey nation it is; the best level a nation reaches
// is the highest whose weight passes the small share the game asks of it, so
// only the great hockey nations bear the very best. A class is twice the
// number of men of one age the opening rosters hold, and the game's juniors
// grow from sixteen on: with the four rarest levels a third heavier the
// world's 500 best skaters went from 552 to 579 over ten seasons, and the
// major league's scoring and its 30-goal men rose with them.
constexpr int kTalentLevels = 10;
constexpr double kTalentShape[kTalentLevels] = {0, 0, 0, 4.25, 9.75, 6.25, 2.45, 0.64, 0.22, 0.04};

CNation* NationByName(const QString& name)
{
    for (CNation* nation : g_Nations)
        if (nation->m_sName == name)
            return nation;
    return nullptr;
}

void BuildGeography()
{
    for (const char* name : {"North America", "Europe", "Asia", "Rest of the World"})
    {
        auto* continent = new CContinent();
        continent->m_sName = QString::fromLatin1(name);
        continent->m_iId = static_cast<uint16_t>(g_Continents.append(continent));
    }
    for (const ShippedNation& shape : ShippedNations())
    {
        auto* nation = new CNation();
        nation->m_sName = QString::fromUtf8(shape.name);
        // Every shipped nation has a code of its own; a nation added without
        // one still gets a readable abbreviation.
        nation->m_sAbbreviation =
            shape.abbreviation ? QString::fromLatin1(shape.abbreviation) : nation->m_sName.left(3).toUpper();
        nation->m_iContinentId = static_cast<uint16_t>(shape.continent);
        nation->m_iPopulation = shape.population;
        for (int t = 0; t < kTalentLevels; ++t)
            nation->m_dStrength[t] = shape.top * kTalentShape[t];
        if (shape.nameList >= 0)
        {
            nation->m_lValues = {shape.nameList, 1};
            nation->m_iValue = 1;
        }
        nation->m_iId = g_Nations.append(nation);
    }
    // Towns: every syllable pair once, drawn in a fixed order.
    for (const TownSyllables& t : ShippedTownSyllables())
    {
        CNation* nation = NationByName(QString::fromUtf8(t.nation));
        if (!nation)
            continue;
        QList<int> stateIds;
        for (const QString& name : t.states)
        {
            auto* state = new CState();
            state->m_sName = name;
            state->m_sAbbreviation = name.left(2).toUpper();
            state->m_iNationId = nation->m_iId;
            state->m_iId = g_States.append(state);
            stateIds.append(state->m_iId);
        }
        QStringList names;
        for (const QString& prefix : t.prefixes)
            for (const QString& suffix : t.suffixes)
                names.append(prefix + suffix);
        // A stable shuffle by the world's generator.
        for (int i = names.size() - 1; i > 0; --i)
            names.swapItemsAt(i, static_cast<int>(g_Random.NextInt32() % uint32_t(i + 1)));
        const int towns = std::min<int>(names.size(), 60);
        for (int i = 0; i < towns; ++i)
        {
            auto* city = new CCity();
            city->m_sName = names.at(i);
            city->m_iStateId = stateIds.at(i % stateIds.size());
            // A few big towns, many small ones.
            city->m_iPopulation = 20000 + static_cast<int>(2500000.0 / (1 + i) * (0.5 + g_Random.NextReal()));
            city->m_iId = g_Cities.append(city);
            nation->m_lCities.append(city);
        }
        nation->m_iCityWeightTotal = CNation::SumCityPopulations(nation->m_lCities);
    }
    // The regions: every hockey nation is a member; four regions part the world.
    const auto region = [](const QString& name, bool primary)
    {
        auto* r = new CRegion();
        r->m_sName = name;
        r->m_bPrimary = primary;
        r->m_iId = g_Regions.append(r);
        return r;
    };
    region(QLatin1String(CRegion::kMembersName), false); // its members join when the world is built
    CRegion* canada = region(QStringLiteral("Canada"), true);
    CRegion* states = region(QStringLiteral("The United States"), true);
    CRegion* europe = region(QStringLiteral("Europe"), true);
    CRegion* rest = region(QStringLiteral("Rest of World"), true);
    for (CNation* nation : g_Nations)
    {
        if (nation->m_sName == QLatin1String("Canada"))
            canada->AddNation(nation);
        else if (nation->m_sName == QLatin1String("The United States"))
            states->AddNation(nation);
        else if (nation->m_iContinentId == 1)
            europe->AddNation(nation);
        else
            rest->AddNation(nation);
    }
}

CRules* MakeRules(const LeagueShape& shape)
{
    auto* rules = new CRules();
    rules->m_iId = g_Rules.append(rules);
    rules->m_iRegularSeasonGames = static_cast<uint16_t>(shape.games);
    rules->m_iPointsWin = 2;
    rules->m_iPointsWinOvertime = 2;
    rules->m_iPointsWinPenaltys = 2;
    rules->m_iPointsLossOvertime = 1;
    rules->m_iPointsLossPenaltys = 1;
    rules->m_bOvertimeDraw = false;
    rules->m_iSkaterOvertime = 4;
    rules->m_iLengthOvertime = 5;
    rules->m_iPenaltyShots = 3;
    rules->m_bSuddenDeath = true;
    rules->m_iSkaterOvertimePlayoffs = 5;
    rules->m_iLengthOvertimePlayoffs = 20;
    rules->m_bSuddenDeathPlayoffs = true;
    rules->m_iPeriodLengthPlayoffs = 20;
    rules->m_iPlayersDressed = 20;
    rules->m_iEligibleSkaters = 18;
    rules->m_iEligibleGoalies = 2;
    rules->m_iActiveRoster = 23;
    rules->m_iContractMaximum = shape.managed ? 50 : 0;
    rules->m_iMinimumAge = 18;
    if (QLatin1String(shape.abbreviation) == QLatin1String("RHL"))
    {
        rules->m_iSalaryCap = 64300000;
        rules->m_iSalaryFloor = 44000000;
        rules->m_iMinimumSalary = 550000;
        rules->m_bFreeAgents = true;
        rules->m_bRestrictedFreeAgents = true;
        // A man whose contract ends before he is 27, or within his first six
        // seasons in the league, is a restricted free agent: his club may
        // keep him with a qualifying offer or match another club's.
        rules->m_iContractSettings[3] = 27;
        rules->m_iContractSettings[1] = 6;
        // The league drafts: its clubs hold the rights of the players they pick,
        // and of their restricted free agents, until they sign or let them go.
        rules->m_bLeagueRights = true;
        rules->m_bWaivers = true;
        rules->m_iWaiverCounter = 1;
        rules->m_bTradingDeadline = true;
        rules->m_dTradingDeadline = QDate(2014, 3, 5);
    }
    else if (const EuropeanRules* european = EuropeanRulesOf(QString::fromLatin1(shape.abbreviation)))
    {
        rules->m_iActiveRoster = 25;
        rules->m_iPlayersDressed = static_cast<uint16_t>(2 + 2 * european->defencePairs + 12);
        rules->m_iEligibleSkaters = static_cast<uint16_t>(rules->m_iPlayersDressed - 2);
        rules->m_iMaxForeignPlayers = european->imports;
        rules->m_iMaxForeignPlayersRoster = static_cast<uint16_t>(european->imports + 2);
        rules->m_iMinimumSalary = 60000;
        rules->m_bFreeAgents = true;
    }
    return rules;
}

void SetLevels(CLeague& league, int quality)
{
    // Minimum, average, good and maximum of each area, 50 times the 1-20 level.
    for (int area = 0; area < CLeague::AreaCount; ++area)
    {
        const int average = 50 * std::clamp(quality + 2, 4, 14);
        league.m_aiAbilityLevels[area * CLeague::LevelCount + CLeague::LevelMinimum] =
            static_cast<uint16_t>(average - 200);
        league.m_aiAbilityLevels[area * CLeague::LevelCount + CLeague::LevelAverage] =
            static_cast<uint16_t>(average);
        league.m_aiAbilityLevels[area * CLeague::LevelCount + CLeague::LevelGood] =
            static_cast<uint16_t>(average + 150);
        league.m_aiAbilityLevels[area * CLeague::LevelCount + CLeague::LevelMaximum] =
            static_cast<uint16_t>(std::min(1000, average + 350));
        league.m_aiLevelGaps[area] = static_cast<uint16_t>(50 * (8 - std::min(8, quality)));
    }
    league.m_aiValueLevels[0] = static_cast<uint16_t>(quality * 20);
    league.m_aiValueLevels[1] = static_cast<uint16_t>(quality * 35);
    league.m_aiValueLevels[2] = static_cast<uint16_t>(quality * 50);
    league.m_aiValueLevels[3] = static_cast<uint16_t>(quality * 70);
}

// The trophies a managed league hands out: the major league honours every
// kind of season, its farm league its best players and its playoffs.
void AddAwards(CLeague& league, bool major)
{
    struct Trophy
    {
        uint16_t type;
        const char* name;
        const char* farmName; // null: the major league's alone
        const char* description;
    };
    static constexpr Trophy kTrophies[] = {
        {CAward::TypeMostValuable, "Northern Star Trophy", "Foundry Medal",
         "The most valuable player of the regular season"},
        {CAward::TypePlayoffMostValuable, "Frostline Trophy", "Anvil Trophy",
         "The most valuable player of the playoffs"},
        {CAward::TypeMostPoints, "Scoring Crown", "Development Scoring Crown",
         "The regular season's leading scorer"},
        {CAward::TypeMostGoals, "Lamplighter Trophy", nullptr, "The regular season's top goal scorer"},
        {CAward::TypeBestDefenceman, "Blueline Trophy", "Rivet Trophy",
         "The best defenceman of the regular season"},
        {CAward::TypeDefensiveForward, "Shadow Trophy", nullptr,
         "The forward who best shuts down the other side"},
        {CAward::TypeBestPlusMinus, "Even Keel Award", nullptr, "The best plus/minus of the regular season"},
        {CAward::TypeBestGoalie, "Iron Mask Trophy", "Forge Glove",
         "The best goaltender of the regular season"},
        {CAward::TypeSavePercentage, "Brickwall Award", nullptr,
         "The best save percentage of the regular season"},
        {CAward::TypeFewestGoalsAgainst, "Tandem Trophy", nullptr,
         "The goaltenders who gave up the fewest goals"},
        {CAward::TypeGeneralManager, "Executive of the Year", nullptr, "The general manager of the year"},
    };
    for (const Trophy& trophy : kTrophies)
    {
        const char* name = major ? trophy.name : trophy.farmName;
        if (!name)
            continue;
        CAward award;
        award.m_iType = trophy.type;
        award.m_sName = QString::fromLatin1(name);
        award.m_sDescription = QString::fromLatin1(trophy.description);
        award.m_bAfterRegularSeason = trophy.type != CAward::TypePlayoffMostValuable;
        award.m_bAutoDecide = true;
        league.m_vAwards.append(award);
    }
}

CTeam* MakeClub(CLeague& league, CCity* city, const QString& nickname, int index)
{
    auto* team = new CTeam();
    team->m_iId = g_Teams.append(team);
    team->m_sName = city->m_sName;
    team->m_sNickname = nickname;
    team->m_iLeagueId = league.m_iId;
    team->m_iCityId = city->m_iId;
    team->m_cPrimary = ClubColour(index);
    team->m_cSecondary = ClubColour(index + 5);
    team->m_iMarketSize = static_cast<uint16_t>(std::clamp(city->m_iPopulation / 400000, 0, 5));
    team->m_iFanLoyalty = static_cast<uint16_t>(g_Random.NextInt32() % 5);
    team->m_iBasisAttendance = league.m_bFullyManaged ? 12000 + 600 * team->m_iMarketSize : 4000;
    // Every club charges its league's price from the first game the world
    // plays, the games the Majors set plays before it is shipped included.
    team->m_iTicketPrice = league.m_iAverageTicketPrice;
    team->m_iBudget = league.m_aiContractBasis[0] * 8;
    team->GenerateAbbreviation();

    auto* arena = new CArena();
    arena->m_iId = static_cast<uint16_t>(g_Arenas.append(arena));
    arena->m_sName =
        QStringLiteral("%1 %2").arg(city->m_sName, index % 3 == 0   ? QStringLiteral("Arena")
                                                   : index % 3 == 1 ? QStringLiteral("Coliseum")
                                                                    : QStringLiteral("Ice Centre"));
    arena->m_iCapacity = league.m_bFullyManaged && league.m_iId == 0 ? 16000 + 400 * (index % 10) : 6000;
    arena->m_iQuality = static_cast<uint16_t>(2 + index % 4);
    team->m_iArenaId = arena->m_iId;
    return team;
}

// How far above or below his league's level a player of the opening rosters
// stands. A league's own levels are those of its everyday regulars; a handful
// of stars stand well above them, a body of good players above, and the depth
// a little below. Free agents are what the clubs left: depth and regulars.
// The body (strength, fighting, the physical game) spreads wider than the
// skill: a league's hard men stand as far above its regulars as its stars
// once did, while a star's play stands about half as good again as a
// regular's; wider bands of skill gave the league a dozen 100-point men and
// fifty 30-goal scorers a season. The young stars of the opening rosters
// still have their bodies and minds to grow into: the league's best man of
// 750 became one of 790 to 800 by the fourth season, and with him his
// linemates. So the young men of the opening rosters promise a twentieth
// less than their ratings' templates say (see kYoungPromise), and the stars
// stand where a first season's scoring race asks: the best twenty-fifth of
// the play at 1.44 to 1.62 times the league's level, where at 1.41 to 1.58
// the first season had a 40-goal scorer fewer than the later ones. The body
// is mostly drawn apart from the skill: with both from one place in the
// spread the league's stars were also its fastest, strongest and toughest
// men, played every big minute and took the points of the men around them
// (thirty 30-goal scorers and a 100-point defenceman a season), and as its
// toughest they fought the most.
struct Talent
{
    double play = 1.0;
    double body = 1.0;
    double promise = 1.0; // of what he may still become, beside his play
};

// The opening rosters' young men grow as the game's development makes men
// grow: at full promise the top fifty of the 20-year-olds stood at 504 and
// grew to 554 by 26, where the opening world's 26-year-olds stood at 509,
// and the whole league's scoring rose with them for five seasons. A twentieth
// less promise and they grow into men like those whose places they take.
constexpr int kYoungestGrown = 24;
constexpr double kYoungPromise = 0.95;

// The place in the league's spread of talent a player takes, from 0 the best
// to 1 the last; below 0 drawn for him alone.
Talent DrawTalent(bool freeAgent, double place = -1.0)
{
    struct Band
    {
        double share; // of the draws up to this band
        double low;
        double high;
        double bodyLow;
        double bodyHigh;
    };
    static constexpr Band kBands[] = {{0.04, 1.44, 1.62, 1.55, 1.75},
                                      {0.20, 1.22, 1.38, 1.30, 1.55},
                                      {0.60, 1.08, 1.25, 1.10, 1.30},
                                      {1.00, 0.92, 1.08, 0.92, 1.10}};
    const double u = freeAgent ? 0.45 + 0.55 * g_Random.NextReal() : place >= 0 ? place : g_Random.NextReal();
    const double within = g_Random.NextReal();
    // One player in four has the body of his skill; the others draw its place
    // in the spread of their own.
    const double ownPlace = g_Random.NextReal();
    const bool alike = g_Random.NextReal() < 0.25;
    const double bodyPlace = alike ? u : ownPlace;
    const double bodyWithin = alike ? within : g_Random.NextReal();
    const auto bandAt = [](double at) -> const Band&
    {
        for (const Band& band : kBands)
            if (at <= band.share)
                return band;
        return kBands[std::size(kBands) - 1];
    };
    const Band& play = bandAt(u);
    const Band& body = bandAt(bodyPlace);
    return {play.low + (play.high - play.low) * within,
            body.bodyLow + (body.bodyHigh - body.bodyLow) * bodyWithin};
}

// A man of the opening rosters carries a point of his fists as strength. Fitted
// to his build from his template he stood a point above the men the game's
// development makes of the same build: the major league's physical forwards
// averaged 10.8 fighting at a physical rating of 500 in the first season, and
// the boys who took their places 9.7 at 505 by the tenth, the opening men
// themselves 9.9 by then. The league's fights fell by a fifth from the first
// season to the tenth with it, its men above 100 penalty minutes from twelve
// to ten, while its leagues' fights figures were set for the opening world.
constexpr int kOpeningFistsAsStrength = 1;

void CarryFistsAsStrength(CPlayer& player)
{
    const int fighting = player.GetAttribute(CPlayer::AttrFighting);
    const int moved = std::min(kOpeningFistsAsStrength, fighting - 1);
    if (moved <= 0)
        return;
    player.SetAttribute(CPlayer::AttrFighting, fighting - moved);
    player.SetAttribute(CPlayer::AttrStrength,
                        std::min(20, player.GetAttribute(CPlayer::AttrStrength) + moved));
}

// Raises or lowers a freshly made player's rating levels and potentials by the
// talent factors and fits his ratings to them anew; his personality, kept from
// his template, varies a little so that no two men of a roster think alike.
void SpreadTalent(CPlayer& player, const Talent& drawn)
{
    namespace G = PlayerGroups;
    const double talent = drawn.play;
    for (int i = 0; i < G::LevelCount; ++i)
        if (uint16_t& level = player.m_aTemplateLevels[i]; level != 0)
            level = static_cast<uint16_t>(std::clamp(
                static_cast<int>(std::lround(level * (i == G::LevelPhysical ? drawn.body : talent))), 1, 950));
    const double potentialTalent = talent * drawn.promise;
    const auto scalePotential = [potentialTalent](int& potential, int level)
    {
        if (potential != 0)
            potential =
                std::max(level, std::min(900, static_cast<int>(std::lround(potential * potentialTalent))));
    };
    scalePotential(player.m_iOffensivePotential, player.m_aTemplateLevels[G::LevelOffence]);
    scalePotential(player.m_iDefensivePotential, player.m_aTemplateLevels[G::LevelDefence]);
    scalePotential(player.m_iGoaliePotential, player.m_aTemplateLevels[G::LevelGoalie]);
    for (const auto& group :
         {std::span<const CPlayer::Attribute>(G::kMental), std::span<const CPlayer::Attribute>(G::kPhysical),
          std::span<const CPlayer::Attribute>(G::kOffensive),
          std::span<const CPlayer::Attribute>(G::kDefensive),
          std::span<const CPlayer::Attribute>(G::kGoalie)})
        for (const CPlayer::Attribute a : group)
            player.SetAttribute(a, 0);
    player.ApplyRatingTemplate();
    if (player.IsSkater())
        CarryFistsAsStrength(player);
    // A grown goalie of the opening rosters has his years of training behind him.
    DevelopmentPasses::SettleGoalieBlocking(player);
    player.ScaleMentalByPotential();
    player.VaryHiddenAttributes();
    player.CalcWeeklyGrowthRates();
    player.CalcNewPlayerValues();
}

CPlayer* MakePlayer(CTeam& team, int position, bool freeAgent = false, double place = -1.0)
{
    auto* player = new CPlayer();
    player->m_iId = g_Players.append(player);
    player->GenerateTryoutPlayer(position, team.m_iId, false);
    // The free agents are what the major league's clubs left: its mix of nations.
    const int league = freeAgent ? 0 : team.m_iLeagueId;
    const LeagueShape& shape = kLeagues[std::clamp(league, 0, static_cast<int>(std::size(kLeagues)) - 1)];
    const EuropeanRules* european = EuropeanRulesOf(QString::fromLatin1(shape.abbreviation));
    QHash<int, int> club;
    if (!freeAgent)
        for (const CPlayer* other : g_Players)
            if (other && other != player && other->GetTeamId() == team.m_iId)
                ++club[other->GetNationId()];
    MixShippedNation(*player,
                     league == 0   ? ShippedRosterOrigin::MajorLeague
                     : league == 1 ? ShippedRosterOrigin::FarmLeague
                                   : ShippedRosterOrigin::EuropeanLeague,
                     shape.nation, club, european ? european->imports : 0);
    Talent talent = DrawTalent(freeAgent, place);
    if (player->GetAge() < kYoungestGrown)
        talent.promise = kYoungPromise;
    SpreadTalent(*player, talent);
    // A grown player of the opening roster has a standard contract at his
    // market value, whatever the entry-level rules say of newcomers.
    player->CreateNewContract(true, 0, true, true, false);
    return player;
}

// The opening rosters are paid as a league pays its players: a few stars on
// the highest salaries, a body of regulars around the middle and the depth
// near the minimum. A player's place is his rank among the league's signed
// players by ability, the young ones counted for part of what they will
// become; his own asking adds a tenth either way.
void PriceOpeningContracts(const CLeague& league)
{
    const CRules* rules = DATABASE::GetLeagueRules(&league);
    if (!rules || league.m_aiContractBasis[0] <= 0)
        return;
    struct Signed
    {
        CPlayer* player;
        double value;
    };
    QList<Signed> signedPlayers;
    for (CPlayer* player : g_Players)
    {
        const CTeam* franchise = player ? DATABASE::GetTeam(player->GetFranchiseTeamId()) : nullptr;
        const CContract* contract =
            franchise && franchise->GetLeagueId() == league.GetId() ? player->GetContract() : nullptr;
        if (!contract || contract->m_iKind == CContract::KindJunior || player->HasTryoutContract())
            continue;
        signedPlayers.append({player, LeagueSalaryRanks::ValueOf(*player)});
    }
    if (signedPlayers.size() < 2)
        return;
    std::stable_sort(signedPlayers.begin(), signedPlayers.end(),
                     [](const Signed& a, const Signed& b) { return a.value < b.value; });
    const double last = signedPlayers.size() - 1;
    for (int i = 0; i < signedPlayers.size(); ++i)
    {
        CContract* contract = signedPlayers[i].player->GetContract();
        const double asking = 0.9 + 0.2 * g_Random.NextReal();
        int salary =
            std::max(rules->GetMinSalary(),
                     static_cast<int>(std::lround(LeagueSalaryRanks::SalaryForRank(league, i / last) * asking / 5000)) * 5000);
        // A newcomer's first contract stays within the league's entry-level limit.
        if (contract->m_iKind == CContract::KindEntryLevel && rules->GetEntryLevelMax() > 0)
            salary = std::min(salary, rules->GetEntryLevelMax());
        for (int slot = 0; slot < contract->GetRemainingYears(); ++slot)
            for (int column = 0; column < 2; ++column)
                if (contract->GetYearSalary(slot, column) > 0)
                    contract->SetYearSalary(slot, column, salary);
    }
}

// A club of a league with a salary floor and cap opens the season paying
// between the two, as its owner would have it: the salaries of its
// organisation are scaled together, none below the league's minimum.
void FitPayrollToRules(CTeam& team)
{
    const CRules* rules = DATABASE::GetLeagueRules(team.GetLeague());
    if (!rules || rules->GetSalaryFloor() <= 0 || rules->GetSalaryCap() <= rules->GetSalaryFloor())
        return;
    const double low = rules->GetSalaryFloor() * 1.04;
    const double high = rules->GetSalaryCap() * 0.96;
    // Scaling down stops at the minimum salary, so a few rounds close in.
    for (int round = 0; round < 4; ++round)
    {
        const double payroll = team.GetPayroll(true, true);
        if (payroll <= 0 || (payroll >= low && payroll <= high))
            return;
        const double target = payroll < low ? low + (high - low) * 0.3 : high - (high - low) * 0.2;
        const double factor = target / payroll;
        for (CPlayer* player : g_Players)
        {
            CContract* contract =
                player && player->GetFranchiseTeamId() == team.m_iId ? player->GetContract() : nullptr;
            if (!contract || player->HasTryoutContract())
                continue;
            for (int slot = 0; slot < contract->GetRemainingYears(); ++slot)
                for (int column = 0; column < 2; ++column)
                {
                    const int salary = contract->GetYearSalary(slot, column);
                    if (salary > 0)
                        contract->SetYearSalary(
                            slot, column,
                            std::max(rules->GetMinSalary(),
                                     static_cast<int>(std::lround(salary * factor / 1000)) * 1000));
                }
        }
    }
}

// The places a club's group of players takes in the league's spread of
// talent: one in each of as many equal parts of it, in a drawn order. Every
// club so holds about as many stars, good players and depth at each position
// as the next, as a league of capped payrolls and a draft keeps its clubs;
// players drawn one by one made clubs of 55 points and of 138 in one season.
QList<double> SpreadPlaces(int players)
{
    QList<double> places;
    for (int i = 0; i < players; ++i)
        places.append((i + g_Random.NextReal()) / players);
    for (int i = players - 1; i > 0; --i)
        places.swapItemsAt(i, static_cast<int>(g_Random.NextInt32() % uint32_t(i + 1)));
    return places;
}

// A full active roster: two goalies, a spare defenceman beyond the league's
// pairs and thirteen forwards or more.
void FillRoster(CTeam& team, int extra, int defencePairs)
{
    for (const double place : SpreadPlaces(2))
        MakePlayer(team, CPlayer::PosGoalie, false, place);
    const QList<double> defence = SpreadPlaces(2 * defencePairs + 1);
    for (int i = 0; i < defence.size(); ++i)
        MakePlayer(team, i % 2 == 0 ? CPlayer::PosLeftDefence : CPlayer::PosRightDefence, false, defence.at(i));
    const QList<double> forwards = SpreadPlaces(13 + extra);
    for (int i = 0; i < forwards.size(); ++i)
        MakePlayer(team, CPlayer::PosLeftWing + i % 3, false, forwards.at(i));
}

} // namespace ShippedWorldLocal

bool BuildShippedWorld(const ShippedWorldOptions& options)
{
    using namespace ShippedWorldLocal;
    if (!BeginShippedWorld(options.seed, options.nameFolder))
        return false;

    CWorld& world = g_pSim->World();
    world.m_iSeasonYear = options.startYear;
    world.SetCurrentDate(options.startYear, 8, 15);

    QStringList nicknames = CNamePool::ReadNickNames(options.nameFolder + QStringLiteral("/nick_names.txt"));
    for (int i = nicknames.size() - 1; i > 0; --i)
        nicknames.swapItemsAt(i, static_cast<int>(g_Random.NextInt32() % uint32_t(i + 1)));
    int nextNickname = 0;
    QHash<int, int> nextTown; // nation -> next town index

    for (const LeagueShape& shape : kLeagues)
    {
        auto* league = new CLeague();
        league->m_iId = g_Leagues.append(league);
        league->m_sName = QString::fromLatin1(shape.name);
        league->m_sAbbreviation = QString::fromLatin1(shape.abbreviation);
        league->m_bFullyManaged = shape.managed;
        // Every league calls the shipped penalty types; without them no call
        // would send anybody to the box.
        CPenaltyType::ReadFile(options.nameFolder + QStringLiteral("/penalties.csv"),
                               league->m_vPenaltyTypes);
        league->m_dLeagueValue = shape.value;
        league->m_iDetailLevel = shape.managed ? 2 : 0;
        // The professional game of the day: some thirty-one shots a club and
        // night, more goals from rebounds (where a power play lives) and
        // fewer from the first shot; some five and a half goals a game and a
        // save percentage above .907 season after season. With fewer shots
        // and more of them going in, the goalies of later seasons, facing the
        // stars the drafts bring, fell to .904. Scoring spread over more men
        // scores a little less, so the rates stand a shade higher for it, and
        // since tied third periods are played tight the clubs attempt a couple
        // of shots more a night to keep the goals where they were. With the
        // European men in the major league the first seasons scored 5.3 a
        // game, at the foot of what the game of the day saw; two attempts
        // more a night put them at 5.4. Defencemen who shoot from the point
        // rather than set up the slot score less: two more again.
        double* rates = league->m_adEngineAverages;
        rates[CLeague::EngineShotAttemptsPerGame] = 134;
        rates[CLeague::EngineGoals1] = 2.025;
        rates[CLeague::EngineGoals2] = 1.195;
        rates[CLeague::EngineGoals4] = 0.71;
        const bool northAmerican = league->m_iId < kNorthAmericanLeagues;
        // The North American game of the day saw a fight about every third
        // night, the European leagues far fewer: a fight a dozen games or so in
        // Sweden, Finland and the Czech lands, one in four in Russia. Europe
        // keeps the usual fighting level, at which a club's two toughest men
        // of the night fight with ten points of their fists and the rest with
        // four. A North American league of that level fought only when both
        // clubs had one of their two on the ice, and its fights fell to the
        // same two men a club game after game, as often as not top-four
        // defencemen of twenty minutes who took the hooks and trips of all
        // their shifts besides: twenty-five to thirty men a season ended above
        // 100 penalty minutes where the league of the day had a dozen or so.
        // At level 100 the two toughest keep fourteen points and the rest
        // eight, so the hard men of whichever line is out may fight, the two
        // most of all; the league's figure then stands at about a seventh of a
        // fight a game to keep the fights at about one a second night, as its
        // stoppages weigh the toughest men on the ice against the league's
        // physical level and give fights at the figure up to half a fight a
        // game. At the loosest level, 1 (fifteen points and nine), the
        // physical regulars who took the hooks and trips fought as often as
        // the enforcers, and some eighteen men a season ended above 100
        // penalty minutes; at 100 about fourteen do, at the same figure the
        // league fights a tenth less, and its figure is a twentieth higher.
        // The boys of the new classes are as tough as the opening world's men
        // (see the physical forwards and the enforcers among the rating
        // templates, and the point of his fists an opening man carries as
        // strength), and every league's figure stands where its fights stay
        // from the first season to the tenth: about a third above where the
        // opening men's fuller fists had it, the farm league's two fifths and
        // the Russian league's a fifth. The referees read the figure too for
        // their ten-minute misconducts: at 2.0 they sent two men in ten games
        // off for ten minutes, at a sixth or a ninth one in eight; and no hit
        // boils over into a fight.
        league->m_iFightingLevel = shape.fightingLevel;
        rates[CLeague::EngineFightsPerGame] = shape.fights;
        const int money = northAmerican ? (league->m_iId == 0 ? 9000000 : 900000) : 1500000;
        league->m_aiContractBasis[0] = money;
        league->m_aiContractBasis[1] = money / 3;
        league->m_aiContractBasis[2] = money / 8;
        league->m_aiContractBasis[3] = money / 16;
        league->m_iAverageBudget = money * 6;
        league->m_iAverageTicketPrice = northAmerican ? 45 : 25;
        SetLevels(*league, shape.quality);
        if (shape.managed)
            AddAwards(*league, league->m_iId == 0);
        // Two goalies, two defencemen a pair and twelve forwards dressed.
        league->m_iDefencePairs = DefencePairsOf(league->m_sAbbreviation);
        league->m_aiMinRoster[0] = 2;
        league->m_aiMinRoster[1] = static_cast<uint16_t>(2 * league->m_iDefencePairs);
        league->m_aiMinRoster[2] = 12;
        CRules* rules = MakeRules(shape);
        league->m_iRulesId = static_cast<uint16_t>(rules->m_iId);
        CNation* nation = NationByName(QString::fromLatin1(shape.nation));
        league->m_iNationId = nation ? static_cast<uint16_t>(nation->m_iId) : CPerson::kNoNation;
        if (league->m_iId == 0)
        {
            // The major league's clubs bring over the players they drafted
            // from the European leagues in the summer, when a European
            // contract lets a man leave for the big league; without it the
            // best boys of every class signed at home and stayed there, and
            // by the eighth season two in five of the world's hundred best
            // skaters played in Europe on the rights of a club that could
            // never sign them.
            league->m_viTransferRules = QVector<int>(int(std::size(kLeagues)), 0);
            for (int b = kNorthAmericanLeagues; b < league->m_viTransferRules.size(); ++b)
                league->m_viTransferRules[b] = -2;
            for (int c = 0; c < 2; ++c)
                league->m_vConferenceNames[c] = QString::fromLatin1(kConferences[c]);
            for (int d = 0; d < 6; ++d)
                league->m_vDivisionNames[(d / 3) * 4 + d % 3] = QString::fromLatin1(kDivisions[d]);
            // Of the 82 games, six against each of the four division rivals
            // and four against each of the conference's other ten clubs; the
            // eighteen left go round the other conference.
            league->m_iGamesVsDivision = 24;
            league->m_iGamesVsConference = 40;
        }
        league->m_dScheduleStart = QDate(options.startYear, 10, league->m_iId == 0 ? 3 : 5);
        league->m_dMaxGamesPerWeek = shape.perWeek;
        league->m_dSeasonEnd = QDate(options.startYear + 1, 6, 30);

        for (int c = 0; c < shape.clubs; ++c)
        {
            // The major league and its farm league play in both North American
            // nations, one club in three in Canada.
            CNation* home = nation;
            if (northAmerican && c % 3 == 0)
                home = NationByName(QStringLiteral("Canada"));
            int& town = nextTown[home->m_iId];
            CCity* city = home->m_lCities.value(town++ % std::max<int>(1, home->m_lCities.size()));
            CTeam* team = MakeClub(*league, city, nicknames.value(nextNickname++ % nicknames.size()), c);
            if (league->m_iId == 0)
            {
                team->m_iConferenceId = c / 15;
                team->m_iDivisionId = (c / 15) * 4 + (c % 15) / 5;
            }
        }
    }
    // The playoffs of the North American leagues: sixteen clubs, by conference
    // in the major league.
    for (int l = 0; l < kNorthAmericanLeagues; ++l)
    {
        CLeague* league = g_Leagues.at(l);
        auto* playoffs = new CTournament();
        playoffs->m_iId = g_Tournaments.append(playoffs);
        playoffs->m_sName =
            l == 0 ? QStringLiteral("Rimeholt Cup Playoffs") : QStringLiteral("Foundry Trophy Playoffs");
        playoffs->m_iLeagueId = league->m_iId;
        playoffs->m_iKind = CTournament::KindPlayoffs;
        playoffs->m_iStartRound = CTournament::RoundOfSixteen;
        playoffs->m_iCurrentRound = CTournament::RoundOfSixteen;
        playoffs->m_iFirstRoundTeams = 16;
        playoffs->m_iParticipantsMode =
            l == 0 ? CTournament::ModeConferences : CTournament::ModeCompleteLeague;
        playoffs->m_iFixturesMode = playoffs->m_iParticipantsMode;
        static const char* const rounds[] = {"First Round", "Second Round", "Semifinals", "Final"};
        for (int r = 0; r < 4; ++r)
        {
            playoffs->m_asRoundNames[r] = QString::fromLatin1(rounds[r]);
            playoffs->m_aiSeriesLength[r] =
                l == 0 || r == 3 ? CTournament::SeriesBestOfSeven : CTournament::SeriesBestOfFive;
        }
        SetShippedPlayoffCalendar(*playoffs);
        if (CRules* rules = DATABASE::GetRules(league->m_iRulesId))
            rules->m_iPlayoffs = playoffs->m_iId;
    }

    // Each European league crowns its champion among its best eight, in
    // best-of-seven series.
    for (CLeague* league : g_Leagues)
    {
        const EuropeanRules* european = EuropeanRulesOf(league->m_sAbbreviation);
        if (!european)
            continue;
        auto* playoffs = new CTournament();
        playoffs->m_iId = g_Tournaments.append(playoffs);
        playoffs->m_sName = QString::fromLatin1(european->playoffs);
        playoffs->m_iLeagueId = league->m_iId;
        playoffs->m_iKind = CTournament::KindPlayoffs;
        playoffs->m_iStartRound = CTournament::RoundQuarterfinals;
        playoffs->m_iCurrentRound = CTournament::RoundQuarterfinals;
        playoffs->m_iFirstRoundTeams = 8;
        playoffs->m_iParticipantsMode = CTournament::ModeCompleteLeague;
        playoffs->m_iFixturesMode = CTournament::ModeCompleteLeague;
        static const char* const rounds[] = {"First Round", "Quarterfinals", "Semifinals", "Final"};
        for (int r = 0; r < 4; ++r)
        {
            playoffs->m_asRoundNames[r] = QString::fromLatin1(rounds[r]);
            playoffs->m_aiSeriesLength[r] = CTournament::SeriesBestOfSeven;
        }
        SetShippedPlayoffCalendar(*playoffs);
        if (CRules* rules = DATABASE::GetRules(league->m_iRulesId))
            rules->m_iPlayoffs = playoffs->m_iId;
    }

    // Every major club's farm club is the club of the same place in the farm league.
    for (int c = 0; c < kLeagues[0].clubs; ++c)
    {
        CTeam* parent = g_Teams.at(c);
        CTeam* farm = g_Teams.at(kLeagues[0].clubs + c);
        farm->m_aiAffiliates[0] = parent->m_iId;
        farm->m_bAffiliation = true;
    }

    // Rosters: the clubs of each league, then prospects of the major clubs,
    // then the free agents.
    for (CTeam* team : g_Teams)
        FillRoster(*team, team->m_iLeagueId <= 1 ? 1 : 0, g_Leagues.at(team->m_iLeagueId)->m_iDefencePairs);
    for (int c = 0; c < kLeagues[0].clubs; ++c)
    {
        CTeam* team = g_Teams.at(c);
        CPlayer* best = nullptr;
        for (int p = 0; p < 4; ++p)
        {
            auto* prospect = new CPlayer();
            prospect->m_iId = g_Players.append(prospect);
            prospect->GenerateProspect(team->m_iId, static_cast<uint16_t>(18 + p % 2));
            // He plays junior hockey elsewhere; the club holds his rights and
            // sees him as a young player of its own, its best hope above all.
            prospect->SetTeamId(-1);
            prospect->m_iTeamRole = CPlayer::RoleDecentYoungPlayer;
            if (!best || prospect->m_iPotentialOverall > best->m_iPotentialOverall)
                best = prospect;
        }
        best->m_iTeamRole = CPlayer::RoleTopProspect;
    }
    CTeam* source = g_Teams.at(kLeagues[0].clubs * 2);
    for (int i = 0; i < 420; ++i)
    {
        CPlayer* player = MakePlayer(*source, i % 6, true);
        player->m_vContracts.clear();
        player->SetTeamId(-1);
        player->SetFranchiseTeamId(-1);
    }
    AddShippedDraft(*g_Leagues.at(0), options.startYear);
    CPlayer::RebuildTeamIndexes();
    for (const CLeague* league : g_Leagues)
        PriceOpeningContracts(*league);
    for (CTeam* team : g_Teams)
        FitPayrollToRules(*team);

    FictionalWorldSettings settings;
    settings.startYear = options.startYear;
    settings.initialDraft = false;
    settings.majorLeague = 0;
    settings.minorLeague = 1;
    settings.majorRules = g_Leagues.at(0)->m_iRulesId;
    settings.minorRules = g_Leagues.at(1)->m_iRulesId;
    CreateFictionalWorld(settings);
    CPersonnel::RebuildStaffIndex();
    // The set carries the entry draft's class, as the turn of a season leaves it.
    g_pSim->PrepareDraftClasses();

    // Every player of a club played game by game wears a number of his own
    // there, his favourite where it is free.
    g_pSim->InitJerseyNumberLists();
    for (CPlayer* player : g_Players)
    {
        const CTeam* club = player ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
        const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
        if (league && league->IsFullyManaged())
            player->AssignJerseyNumber(true);
    }

    // The world starts the day before the first game.
    QDate first;
    for (const CLeague* league : g_Leagues)
        for (int g = 0; g < league->GetGameCount(); ++g)
            if (!first.isValid() || league->GetGameDate(g) < first)
                first = league->GetGameDate(g);
    if (first.isValid())
        world.SetCurrentDate(first.addDays(-1));
    world.SetNewGameFlag(true);
    for (CLeague* league : g_Leagues)
        league->SetSeasonPhase(0);
    for (CTeam* team : g_Teams)
    {
        team->UpdateRosterCounts(false);
        // The season opens with the whole cap as each club's ceiling, as the
        // turn of a season sets it; a ceiling of nothing would have every
        // computer manager release his stars to get under it, and the season
        // played into the 5 March set would churn through them.
        const CRules* rules = DATABASE::GetLeagueRules(team->GetLeague());
        team->m_iRunningSalaryCeiling = rules ? rules->GetSalaryCap() : 0;
        if (DATABASE::GetLeague(team->m_iLeagueId) &&
            DATABASE::GetLeague(team->m_iLeagueId)->IsFullyManaged())
            team->AutoLineup();
    }
    AdmitHockeyNations();
    SetActingManager(static_cast<uint16_t>(g_Personnel.size() - 1));
    return true;
}

void AdmitHockeyNations()
{
    // Every nation that brings up players plays in the hockey world's
    // championships: the world's generators draw from them the nation of a
    // man made without a club and a player's second passport. They join once
    // the opening rosters are made, so that the world a seed builds stays the
    // one it was; the staff the build made without a club get their nation now.
    CRegion* members = CRegion::Members();
    if (!members || members->GetNationCount() > 0)
        return;
    for (CNation* nation : g_Nations)
        if (nation && nation->HasTalent())
            members->AddNation(nation);
    for (CPersonnel* staff : g_Personnel)
    {
        if (!staff || DATABASE::GetNation(staff->m_iNationId))
            continue;
        if (const CNation* nation = DATABASE::GetNation(staff->DrawHomeFrom(*members)))
            staff->m_iNationId = static_cast<uint16_t>(nation->m_iId);
    }
}

void BuildShippedGeography()
{
    ShippedWorldLocal::BuildGeography();
}

bool BeginShippedWorld(uint32_t seed, const QString& nameFolder)
{
    {
        DATABASE closing(QStringLiteral("closing"));
        closing.CloseGame();
    }
    g_Random.InitGenrand(seed);
    if (!DATABASE::LoadNameFiles(nameFolder))
        return false;
    // The injuries a started game reads from the same folder; the seasons
    // played into a set hand them out.
    CInjuryType::LoadInjuryTypes(nameFolder);
    for (auto& t : MakeShippedPlayerTemplates())
    {
        CPlayerTemplate* raw = t.release();
        raw->m_iId = g_PlayerTemplates.append(raw);
    }
    for (auto& t : MakeShippedTacticTemplates())
        g_TacticTemplates.append(t.release());
    BuildShippedGeography();
    return true;
}

void SetShippedLeagueLevels(CLeague& league, int quality)
{
    ShippedWorldLocal::SetLevels(league, quality);
}

void SetShippedPlayoffCalendar(CTournament& playoffs)
{
    for (int r = 0; r < 4; ++r)
    {
        playoffs.m_aiRestBeforeRound[r] = 2;
        playoffs.m_aiDaysBetweenGames[r] = 1;
    }
}

bool PlayShippedWorldUntil(const QDate& until)
{
    while (CPerson::Today() < until)
    {
        g_pSim->SimDay(ActingManager());
        g_pSim->AdvanceWorldDate(ActingManager());
    }
    // The set is saved at the end of a game day: every club mends what the
    // day's moves left (a player back from a call-up not dressed, a hole in
    // the lines), as its next game day would, so that each club of the set
    // can dress a team the moment it is loaded.
    for (CTeam* team : g_Teams)
    {
        const CLeague* league = team ? team->GetLeague() : nullptr;
        if (!team || !team->IsActive() || !league || !league->IsFullyManaged())
            continue;
        team->UpdateRosterCounts(false);
        if (team->CheckRosterComposition() && !team->HasIncompleteLines(false))
            continue;
        team->KiCheckRoster(ActingManager());
        team->UpdateRosterCounts(false);
        if (!team->CheckRosterComposition() || team->HasIncompleteLines(false))
            team->AutoLineup();
    }
    return true;
}

QMap<QString, QByteArray> ShippedSetFiles()
{
    QMap<QString, QByteArray> files = QuickstartGame::SetFiles();
    if (files.isEmpty())
        return files;
    files.insert(QStringLiteral("presets.txt"), ShippedPresets());
    files.insert(ShippedLogoFiles());
    return files;
}

QByteArray ShippedPresets()
{
    // Kind 0: a player's injury of the day, found again by his text id and the
    // injury's name when a game starts from the set.
    QByteArray text = "# kind,unused,unused,player,injury,date,days left,day-to-day\n";
    for (const CPlayer* player : g_Players)
    {
        const CInjuryType* type = DATABASE::GetInjuryType(player->m_iInjuryId);
        if (!type || player->m_iInjuryDays == 0 || !player->m_dInjuryDate.isValid())
            continue;
        const QDate& d = player->m_dInjuryDate;
        text += QStringLiteral("0,0,0,%1,%2,%3/%4/%5,%6,%7\n")
                    .arg(player->GetTextId(), type->GetName())
                    .arg(d.year())
                    .arg(d.month())
                    .arg(d.day())
                    .arg(player->m_iInjuryDays)
                    .arg(player->m_bDayToDay ? player->m_iInjuryValue : 0)
                    .toUtf8();
    }
    return text;
}

bool WriteShippedSet(const QString& folder, const QMap<QString, QByteArray>& files, const QString& pictures)
{
    return QuickstartGame::WriteSet(folder, files, pictures);
}

DatabaseFolderWriter::Description ShippedDatabaseDescription(const ShippedWorldOptions&)
{
    DatabaseFolderWriter::Description d;
    d.name = QStringLiteral("Rimeholt Hockey World");
    d.author = QStringLiteral("The Rimeholt team");
    // A start from a database takes the game's own season, so the text names
    // no year of its own.
    d.description =
        QStringLiteral("The game's own world, ready for a new season.\n\n"
                       "The Rimeholt Hockey League of 30 clubs with its development league of 30 farm "
                       "clubs, and four European leagues: every club with its arena, staff and players "
                       "under contract, and the playoffs.\n\n"
                       "\"Current\" and \"Opening Day\" both start in the summer before the season's "
                       "first game; the world has no past seasons for a historical start.");
    return d;
}

QString ShippedSetChecksum(const QMap<QString, QByteArray>& files)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
    {
        hash.addData(it.key().toUtf8());
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(it.value());
    }
    return QString::fromLatin1(hash.result().toHex());
}
