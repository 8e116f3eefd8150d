#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/PlayByPlayLines.h"
#include "core/sim/ZoneTablesInPlay.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <type_traits>

QStringList g_PlayByPlayLines;

namespace CSimGameSetupLocal
{
// A draw of 1 to n: the whole part of a real up to n, plus 1 (n + 1 on the top draw only).
int DrawOneTo(int n)
{
    return static_cast<int>(g_Random.NextRealUpTo(n)) + 1;
}

uint16_t& Rating(CPlayer* p, int attribute)
{
    return p->m_Game.m_aAttributes[attribute];
}

// First and second goalie of the order the side considers them in.
struct GoalieOrder
{
    CPlayer* first = nullptr;
    CPlayer* second = nullptr;
};

// Whether the man dresses for the club's game today: on its active roster,
// not retired, and dressed by it.
bool DressesFor(const CPlayer* p, int club)
{
    return p && club >= 0 && !p->m_bRetired && p->m_iRosterStatus == RosterActive && p->m_bDressed &&
           p->GetTeamId() == club;
}

// A man the club's lines name plays in the game only if he dressed for it on
// that side: a lineup the manager kept may still name one whom the day's
// dressing left out, and he would act in the game without a line of it.
CPlayer* DressedOnSide(const CGameInPlay& g, int side, int id)
{
    CPlayer* p = DATABASE::GetPlayer(id);
    return p && g.GameIndexOf(p) >= 0 && p->m_Game.m_bGameHome == (side == CGameInPlay::Home) ? p : nullptr;
}

// Members of the game's state moved out of it and back in, by member pointer.
template <auto... Members> class MembersKept
{
public:
    explicit MembersKept(CGameInPlay& g) : m_values(std::move(g.*Members)...) {}
    void BackInto(CGameInPlay& g) { std::tie(g.*Members...) = std::move(m_values); }

private:
    std::tuple<std::remove_cvref_t<decltype(std::declval<CGameInPlay&>().*Members)>...> m_values;
};

// Each list emptied; the room it took stays for the next game.
void EmptyKeepingRoom(auto&... lists)
{
    (lists.clear(), ...);
}

// Back to a fresh game. The caller's choices stay, and so do the overtime
// skaters of a game type that plays no overtime and what the player types say
// to the coach. The lists a game fills by player or by game index come back
// empty but keep the room they took: every game of the day would otherwise
// take it anew, and the index by player id spans the whole world's players.
void ResetForNextGame(CGameInPlay& g)
{
    // The last game's dressed men leave the index by player id: they are the
    // only entries it holds, so the next game finds every other one at -1.
    for (const CGameInPlay::RatingsSnapshot& entry : std::as_const(g.snapshot))
        if (entry.player >= 0 && entry.player < g.gameIndex.size())
            g.gameIndex[entry.player] = -1;
    using G = CGameInPlay;
    MembersKept<&G::game, &G::league, &G::rules, &G::competition, &G::commentary, &G::stepText,
                &G::offIceAfterGame, &G::overtimeSkaters, &G::templateKindsByType, &G::templateKindsNames,
                &G::gameIndex, &G::setupIds, &G::snapshot, &G::iceSeconds, &G::outOfPositionSeconds, &G::shiftSeconds,
                &G::fullLegs, &G::onIceAtCredits, &G::iceCreditsToBook, &G::projections, &G::lines,
                &G::unitsScratch, &G::unitsBuilt>
        kept(g);
    // Made anew in place: the state is large, and a copy of it would be as large again.
    std::destroy_at(&g);
    std::construct_at(&g);
    kept.BackInto(g);
    // The set-up copies the clubs' lists over the line lists, emptied list by list.
    EmptyKeepingRoom(g.setupIds, g.snapshot, g.iceSeconds, g.outOfPositionSeconds, g.shiftSeconds, g.fullLegs,
                     g.onIceAtCredits, g.iceCreditsToBook, g.projections);
    for (CGameInPlay::UnitsBuilt& built : g.unitsBuilt)
        built.Forget();
}
} // namespace CSimGameSetupLocal

using namespace CSimGameSetupLocal;

QList<CPlayer*> CSim::DressedSide(int side) const
{
    QList<CPlayer*> list;
    if (!m_Play.game)
        return list;
    for (CPlayer* p : m_Play.game->m_lDressedPlayers)
        if (p && p->m_Game.m_bGameHome == (side == CGameInPlay::Home))
            list.append(p);
    return list;
}

void CSim::ChooseGoalies(int side)
{
    CGameInPlay& g = m_Play;
    CTeam* team = g.TeamOf(side);
    if (!team)
        return;
    // Only a goalie who dresses today tends the net: a goalie named in the
    // lines whom the day's dressing left out leaves his place open.
    CPlayer* slot0 = DATABASE::GetPlayer(team->GetGoaliePlayer(0));
    CPlayer* slot1 = DATABASE::GetPlayer(team->GetGoaliePlayer(1));
    if (!DressesFor(slot0, team->m_iId))
        slot0 = nullptr;
    if (!DressesFor(slot1, team->m_iId))
        slot1 = nullptr;
    const int onIce = side == CGameInPlay::Home ? CGameInPlay::HomeGoalie : CGameInPlay::AwayGoalie;
    const int backup = side == CGameInPlay::Home ? CGameInPlay::HomeBackup : CGameInPlay::AwayBackup;

    auto asTheyStand = [&]
    {
        g.goalies[onIce] = slot0 ? slot0 : slot1;
        g.goalies[backup] = slot0 ? slot1 : nullptr;
    };
    const int type = g.game ? g.game->GetGameType() : 0;
    // A manager who sets his own lineup, the old days and the big games start
    // the goalie the lineup names.
    if (!team->IsAiInCharge(0) || m_World.m_iSeasonYear < 1963 || (type != 0 && type != 1))
    {
        asTheyStand();
        return;
    }
    const int draw = DrawOneTo(100);
    GoalieOrder order{slot0, slot1};
    if (side == CGameInPlay::Away && draw > 96)
    {
        asTheyStand();
        return;
    }
    if (draw > 87)
        order = {slot1, slot0};

    if (order.first && order.first->m_iFitness == 100)
        g.goalies[onIce] = order.first, g.goalies[backup] = order.second;
    else if (order.second && order.second->m_iFitness == 100)
        g.goalies[onIce] = order.second, g.goalies[backup] = order.first;
    else if (order.first && order.second)
    {
        const bool firstPlays = order.first->m_iFitness >= order.second->m_iFitness;
        g.goalies[onIce] = firstPlays ? order.first : order.second;
        g.goalies[backup] = firstPlays ? order.second : order.first;
    }
    else
    {
        g.goalies[onIce] = order.first ? order.first : order.second;
        g.goalies[backup] = nullptr;
    }
}

void CSim::AddDressedPlayer(CPlayer* player, int side)
{
    CGameInPlay& g = m_Play;
    g.game->m_lDressedPlayers.append(player);
    CGameInPlay::RatingsSnapshot entry;
    entry.player = player->GetId();
    entry.ratings.fill(0xFFFF);
    g.snapshot.append(entry);
    player->PrepareForGame(g.game->m_iGameNumber, g.league, side == CGameInPlay::Home);
    // The index spans the world's players (InitGame sizes it once a game);
    // a man added from elsewhere may still reach past it.
    if (player->GetId() >= g.gameIndex.size())
        g.gameIndex.resize(player->GetId() + 1, -1);
    g.gameIndex[player->GetId()] = static_cast<int>(g.snapshot.size() - 1);
    if (player->IsSkater())
        player->StartGameSkaterStats(g.game);
    else if (player == g.GoalieOnIce(side))
        player->StartGameGoalieStats(g.game, true);
    else if (player ==
             g.goalies[side == CGameInPlay::Home ? CGameInPlay::HomeBackup : CGameInPlay::AwayBackup])
        player->StartGameGoalieStats(g.game, false);
}

void CSim::TestCaptains(int side)
{
    CTeam* team = m_Play.TeamOf(side);
    if (!team)
        return;
    auto leadership = [](int id)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        return p ? static_cast<int>(p->m_Game.m_aAttributes[CPlayer::AttrLeadership]) : 0;
    };
    if (DrawOneTo(20) <= leadership(team->m_iCaptain))
        return;
    const int alternate =
        std::max(leadership(team->GetFirstAlternateCaptain()), leadership(team->GetSecondAlternateCaptain()));
    if (DrawOneTo(20) <= alternate)
        return;
    // Nobody settles the room: the whole side goes out nervous.
    const bool home = side == CGameInPlay::Home;
    if (m_Play.game)
        for (CPlayer* p : std::as_const(m_Play.game->m_lDressedPlayers))
            if (p && p->m_Game.m_bGameHome == home)
                p->LowerGameSpirit();
}

void CSim::ApplyIntimidation()
{
    int toughness[2] = {0, 0};
    for (CPlayer* p : std::as_const(m_Play.game->m_lDressedPlayers))
        if (p)
        {
            int& side = toughness[p->m_Game.m_bGameHome ? CGameInPlay::Home : CGameInPlay::Away];
            side = std::max(side, Rating(p, CPlayer::AttrAggression) + Rating(p, CPlayer::AttrFighting));
        }
    if (toughness[0] == toughness[1])
        return;
    if (std::abs(toughness[0] - toughness[1]) < DrawOneTo(10))
        return;
    for (CPlayer* p : m_Play.game->m_lDressedPlayers)
        p->LowerGameIntensity();
}

void CSim::ApplyFightingCaps()
{
    const double level = m_Play.league ? m_Play.league->m_iFightingLevel : 0;
    // A league of a very high level caps below nothing; a rating cannot go
    // under none, and a cap below zero would wrap round to a huge rating.
    const int capA = std::max(0, static_cast<int>(10 - level / 1400.0 * 20 + 6));
    const int capB = std::max(0, static_cast<int>(10 - level / 1400.0 * 20));

    // Each side lets its two toughest skaters keep their fists; everybody else
    // fights at a fraction of his rating.
    CPlayer* places[2][2] = {};
    for (CPlayer* p : m_Play.game->m_lDressedPlayers)
    {
        if (!p->IsSkater())
            continue;
        uint16_t& fighting = Rating(p, CPlayer::AttrFighting);
        if (fighting > capA)
            fighting = static_cast<uint16_t>(capA);
        CPlayer** side = places[p->m_Game.m_bGameHome ? 1 : 0];
        if (!side[0])
            side[0] = p;
        else if (!side[1])
            side[1] = p;
        else if (fighting > Rating(side[0], CPlayer::AttrFighting))
            side[0] = p;
        else if (fighting > Rating(side[1], CPlayer::AttrFighting))
            side[1] = p;
    }
    for (CPlayer* p : m_Play.game->m_lDressedPlayers)
    {
        if (!p->IsSkater() || p == places[0][0] || p == places[0][1] || p == places[1][0] ||
            p == places[1][1])
            continue;
        uint16_t& fighting = Rating(p, CPlayer::AttrFighting);
        if (fighting > 19)
            fighting = 13;
        else if (fighting >= 18)
            fighting = 12;
        else if (fighting >= 15)
            fighting = 11;
        else if (fighting > capB)
            fighting = static_cast<uint16_t>(capB);
    }
}

void CSim::LearnPositions()
{
    // A player put on a side he does not know picks it up now and then.
    auto learn = [](CPlayer* p, int position)
    {
        if (!p)
            return;
        const int rating = p->GetPositionValue(position, 0);
        if (rating >= 19)
            return;
        if (21 - rating >= DrawOneTo(100))
            p->SetPositionValue(position, 0, static_cast<int16_t>(rating + 1));
    };
    static constexpr int kForwardPositions[3] = {CPlayer::PosLeftWing, CPlayer::PosCentre,
                                                 CPlayer::PosRightWing};
    for (int i = 0; i < 12; ++i)
        for (int side : {CGameInPlay::Home, CGameInPlay::Away})
            learn(m_Play.lines[side][CGameInPlay::LineForwards].value(i), kForwardPositions[i % 3]);
    for (int i = 0; i < 8; ++i)
        for (int side : {CGameInPlay::Home, CGameInPlay::Away})
            learn(m_Play.lines[side][CGameInPlay::LineDefence].value(i),
                  i % 2 == 0 ? CPlayer::PosLeftDefence : CPlayer::PosRightDefence);
}

void CSim::CopyClubLinesAndTactics()
{
    CGameInPlay& g = m_Play;
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        const CTeam* team = g.TeamOf(side);
        g.shootoutShooters[side].fill(nullptr);
        auto& lists = g.lines[side];
        for (auto& line : lists)
            line.clear();
        if (!team)
            continue;
        for (int unit = 0; unit < CGameInPlay::GameLineCount; ++unit)
        {
            const auto lineUnit = static_cast<CTeam::LineUnit>(unit);
            const int count = team->GetLineSlotCount(lineUnit);
            QVector<CPlayer*>& list = lists[unit];
            // The room the list took in an earlier game is mostly room enough.
            if (list.capacity() < count)
                list.reserve(count);
            for (int i = 0; i < count; ++i)
                list.append(DressedOnSide(g, side, team->GetLineSlot(lineUnit, i)));
        }
        for (int i = 0; i < 5; ++i)
            g.shootoutShooters[side][i] =
                DressedOnSide(g, side, team->GetShootoutPlayer(static_cast<uint16_t>(i)));

        ApplyMatchSettings(side, team->m_Tactics);
    }
}

void CSim::ApplyMatchSettings(int side, const TacticBlock& t)
{
    CGameInPlay& g = m_Play;
    // A table is copied whole: the game keeps it in the club's own layout.
    static_assert(std::is_same_v<std::decay_t<decltype(g.zoneTables[side][0])>, TacticBlock::ZoneTable>);
    for (int table : ZoneTablesInPlay::kTables)
        g.zoneTables[side][table] = t.ZoneAssignment[table];
    g.ZoneTablesChanged(side);
    // The settings in their stored order: shot target, two spare values, the
    // pull-goalie times, the ice-time targets, then the line tactics.
    const std::array<uint16_t, TacticBlock::kSettings> settings = t.GetSettings();
    constexpr int kFirstTarget = 5;
    constexpr int kFirstLineTactic = kFirstTarget + CGameInPlay::kIcetimeTargets;
    static_assert(kFirstLineTactic + 6 * TacticBlock::kUnits == TacticBlock::kSettings);
    g.shotTargeting[side] = static_cast<int16_t>(t.ShotTargeting);
    g.pullTimes[side] = {t.PullGoalie, t.PullGoalieTwo};
    std::copy_n(settings.begin() + kFirstTarget, CGameInPlay::kIcetimeTargets,
                g.icetimeTargets[side].begin());
    std::copy_n(settings.begin() + kFirstLineTactic, 6 * TacticBlock::kUnits, g.unitSettings[side].begin());
}

void CSim::PutFirstLinesOnIce()
{
    CGameInPlay& g = m_Play;
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        const auto& forwards = g.lines[side][CGameInPlay::LineForwards];
        const auto& defence = g.lines[side][CGameInPlay::LineDefence];
        const int line = g.forwardLine[side];
        const int pair = g.defencePair[side];
        g.onIce.Write(side) = {forwards.value(3 * line),     forwards.value(3 * line + 1),
                         forwards.value(3 * line + 2), defence.value(2 * pair - 30),
                         defence.value(2 * pair - 29), nullptr};
        for (int slot = 0; slot < 5; ++slot)
        {
            CPlayer* p = g.onIce[side][slot];
            if (!p)
                continue;
            g.eventState = CSkaterGameEntry();
            // The starters' first shift.
            g.eventState.m_iShifts = 1;
            p->AddGameToSkaterStats(g.eventState, g.game);
        }
    }
    g.eventState = CSkaterGameEntry();
}

void CSim::InitGame()
{
    CGameInPlay& g = m_Play;
    if (!g.game || !g.rules)
    {
        LogLine(QStringLiteral("InitGame - no game or rules in play"));
        return;
    }
    // The commentary reads this game until its final horn; one of the day's
    // games, maybe played beside others, leaves the text engine to the game thread.
    if (!m_bDayEngine)
    {
        if (g_pTextEngine)
            g_pTextEngine->ResetForGame();
        AttachLiveGame();
        g_PlayByPlayLines.clear();
    }

    ResetForNextGame(g);
    CGame* game = g.game;
    if (g.league)
        game->m_iPlayingLeagueId = g.league->m_iId;
    const int type = game->GetGameType();
    if (type == 0 || type == 1)
        g.overtimeSkaters = g.rules->m_iSkaterOvertime;
    else if (type == 3 || type == 5)
        g.overtimeSkaters = g.rules->m_iSkaterOvertimePlayoffs;

    g.gameClock = g.rules->GetPeriodLength() * 60;
    g.shownClock = g.gameClock;
    g.homeTeam = DATABASE::GetTeam(game->GetHomeTeamId());
    g.awayTeam = DATABASE::GetTeam(game->GetAwayTeamId());
    if (g.homeTeam)
        game->CalculateAttendance();

    ChooseGoalies(CGameInPlay::Home);
    ChooseGoalies(CGameInPlay::Away);

    // The two clubs' players in player-list order, from the clubs' indexes of
    // the players they field (both kept in list order).
    game->m_lDressedPlayers.clear();
    QVector<int>& ids = g.setupIds;
    for (const CTeam* team : {g.homeTeam, g.awayTeam})
        if (team)
            ids += team->m_vPlayingIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    game->m_lDressedPlayers.reserve(ids.size());
    g.snapshot.reserve(ids.size());
    // The index by player id takes the highest id in one step, not a step for
    // every man past its end.
    if (!ids.isEmpty() && ids.last() >= g.gameIndex.size())
        g.gameIndex.resize(ids.last() + 1, -1);
    for (int id : ids)
    {
        CPlayer* p = g_Players.at(id);
        if (DressesFor(p, game->GetHomeTeamId()))
            AddDressedPlayer(p, CGameInPlay::Home);
        else if (DressesFor(p, game->GetAwayTeamId()))
            AddDressedPlayer(p, CGameInPlay::Away);
    }

    for (CPlayer* p : game->m_lDressedPlayers)
    {
        ApplyGameDayForm(p);
        if (std::find(g.goalies.begin(), g.goalies.end(), p) == g.goalies.end())
            p->InitShiftEnergy();
    }
    TestCaptains(CGameInPlay::Home);
    TestCaptains(CGameInPlay::Away);
    for (int slot :
         {CGameInPlay::HomeGoalie, CGameInPlay::HomeBackup, CGameInPlay::AwayGoalie, CGameInPlay::AwayBackup})
        if (CPlayer* goalie = g.goalies[slot]; goalie && goalie->m_iFitness < 100)
            goalie->ApplyGoalieFatigue();
    ApplyIntimidation();

    CopyClubLinesAndTactics();
    LearnPositions();
    PutFirstLinesOnIce();
    ApplyFightingCaps();

    // The game's scale: ratings above 20 stand out three times as far. Every
    // rating is written, stretched or as it was, so that the pass goes over
    // them all at once instead of rating by rating.
    for (CPlayer* p : game->m_lDressedPlayers)
    {
        if (!p->IsSkater())
            continue;
        uint16_t* ratings = p->m_Game.m_aAttributes;
        for (int a = 0; a < CGameInPlay::kRatings; ++a)
            ratings[a] = ratings[a] > 20 ? static_cast<uint16_t>(3 * ratings[a] - 40) : ratings[a];
    }
    for (CGameInPlay::RatingsSnapshot& entry : g.snapshot)
        if (const CPlayer* p = DATABASE::GetPlayer(entry.player))
            for (int a = 0; a < CGameInPlay::kRatings; ++a)
                entry.ratings[a] = p->m_Game.m_aAttributes[a];
    const int dressed = static_cast<int>(game->m_lDressedPlayers.size());
    g.iceSeconds.fill(0, dressed);
    g.outOfPositionSeconds.fill({}, dressed);
    g.shiftSeconds.fill({}, dressed);
    g.stint = {};
    g.fullLegs.fill({}, dressed);
    g.sideIceCounts = {};
    g.onIceAtCredits.fill({}, dressed);
    g.iceCreditsToBook.fill({}, dressed);
    g.LegsMoved(~uint64_t(0));
    g.skaterBits = 0;
    g.timerBits = 0;
    g.timersIndexed = dressed <= 64;
    for (int i = 0; i < dressed && i < 64; ++i)
    {
        const CPlayer* p = game->m_lDressedPlayers.at(i);
        if (p->IsSkater())
            g.skaterBits |= uint64_t(1) << i;
        g.timersIndexed = g.timersIndexed && g.GameIndexOf(p) == i;
    }
}
