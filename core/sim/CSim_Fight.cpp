#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/RinkZones.h"
#include "core/text/PbpPhrases.h"

#include <algorithm>
#include <cstdlib>

// A fight: play stops, one player of each side squares off with the other, and
// either they drop the gloves (fighting majors), shove each other (roughing for
// both) or skate away (a plain stoppage).

namespace CSimFightLocal
{
constexpr int kFightFightingMajor = 4;
constexpr int kFightRoughing = 100;
constexpr int kFightNoType = 9999;
// The draws that decide which of a side's two most willing men drops the
// gloves. The second man's runs six times as far as the first's: as willing
// as the first he steps up in eleven fights of twelve, ten points less
// willing in three of four, twenty less in seven of twelve. A club's fights
// so spread over its hard men instead of falling to the toughest of those who
// play the most: with the second man's draw at two and a half times the
// first's, a tough defenceman of twenty minutes a night fought a dozen times
// a season on top of the hooks and trips of all his shifts, and twenty-five
// to thirty men ended it above 100 penalty minutes, where the major league of
// the day had a dozen or so.
constexpr double kFirstManDraw = 10;
constexpr double kSecondManDraw = 60;

int FightAttr(const CPlayer* p, int attribute)
{
    return p->GetGameAttribute(attribute);
}

int FightWillingness(const CPlayer* p)
{
    return FightAttr(p, CPlayer::AttrAggression) + FightAttr(p, CPlayer::AttrFighting);
}
} // namespace CSimFightLocal

using namespace CSimFightLocal;

bool CSim::ChooseFighters(std::array<CPlayer*, 2>& fighters)
{
    CGameInPlay& g = m_Play;
    fighters = {};
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        for (int i = 0; i < g.pickCount[side]; ++i)
            g.pickList[side][i]->m_iSortValue = FightWillingness(g.pickList[side][i]);
    SortPickListBySortValue(CGameInPlay::Home);
    SortPickListBySortValue(CGameInPlay::Away);
    if (g.pickCount[CGameInPlay::Home] == 0 || g.pickCount[CGameInPlay::Away] == 0)
        return false;
    const bool choice = g.pickCount[CGameInPlay::Home] >= 2 && g.pickCount[CGameInPlay::Away] >= 2;
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        CPlayer* first = g.pickList[side][0];
        fighters[side] = first;
        if (!choice)
            continue;
        // The most willing one usually steps up; the next one does often
        // enough that a club's fights do not all fall to one man.
        CPlayer* second = g.pickList[side][1];
        const double a = first->m_iSortValue + 1 + g_Random.NextRealUpTo(kFirstManDraw);
        const double b = second->m_iSortValue + 1 + g_Random.NextRealUpTo(kSecondManDraw);
        fighters[side] = a > b ? first : second;
    }
    return true;
}

void CSim::LowerFightingAfterFight(CPlayer* fighter)
{
    CGameInPlay& g = m_Play;
    for (CGameInPlay::RatingsSnapshot& entry : g.snapshot)
    {
        if (entry.player != fighter->GetId())
            continue;
        uint16_t& v = entry.ratings[CPlayer::AttrFighting];
        v = static_cast<uint16_t>(v <= 4 ? 1 : v - 4);
        ++g.ratingChanges;
        // The toll holds from this step on.
        fighter->m_Game.m_aAttributes[CPlayer::AttrFighting] = static_cast<uint16_t>(v);
        return;
    }
}

void CSim::CallFightingMajor(CPlayer* fighter, int side, int typeId, bool won)
{
    CGameInPlay& g = m_Play;
    const CPenaltyType* type = GetPenaltyType(typeId);
    g.eventState = PenaltyCredit(kFightFightingMajor, type ? type->m_iCode : kFightNoType);
    g.eventState.m_iFightsWon = won ? 1 : 0;
    WritePenaltyEvent(fighter, side, type ? typeId : kFightNoType, -1);
    AddPenaltyRecord(side, 0, fighter->GetId(), type, -1);
    LowerFightingAfterFight(fighter);
}

void CSim::CallRoughing(CPlayer* player, int side, int typeId)
{
    CGameInPlay& g = m_Play;
    const CPenaltyType* type = GetPenaltyType(typeId);
    g.eventState = PenaltyCredit(0, type ? type->m_iCode : kFightNoType);
    WritePenaltyEvent(player, side, type ? typeId : kFightNoType, -1);
    AddPenaltyRecord(side, 0, player->GetId(), type, -1);
}

QString CSim::HandleFight(int side)
{
    Q_UNUSED(side);
    CGameInPlay& g = m_Play;
    g.penaltyStoppage = true;
    g.phase = CGameInPlay::PhaseFaceoff;
    // A scuffle at centre ice is faced off in the neutral zone on the side it drifted to.
    if (g.zone == RinkZones::kCentreIce)
        g.zone = RinkZones::kCentreIce - 1;
    else if (g.zone == RinkZones::kFarCentre)
        g.zone = RinkZones::kFarCentre + 1;
    else
        g.zone = StoppageFaceoffZone();
    g.stepSeconds += 2;

    std::array<CPlayer*, 2> fighter;
    if (!ChooseFighters(fighter))
        return QString();
    CPlayer* home = fighter[CGameInPlay::Home];
    CPlayer* away = fighter[CGameInPlay::Away];
    // The home crowd is worth a point.
    const int homeScore =
        static_cast<int>(g_Random.NextRealUpTo(10) + FightAttr(home, CPlayer::AttrFighting) + 2);
    const int awayScore =
        static_cast<int>(g_Random.NextRealUpTo(10) + FightAttr(away, CPlayer::AttrFighting) + 1);

    const int minSum = std::min(FightWillingness(home), FightWillingness(away));
    const int diff =
        std::abs(FightAttr(home, CPlayer::AttrFighting) - FightAttr(away, CPlayer::AttrFighting));
    const int bar = g.league ? g.league->GetPhysicalAverage() - 3 : 0;
    bool fight = true;
    if (minSum <= 28 && g_Random.NextReal() <= 0.4)
        fight = false;
    else if (FightAttr(home, CPlayer::AttrFighting) < bar || FightAttr(away, CPlayer::AttrFighting) < bar)
        fight = diff <= g_Random.NextRealUpTo(8) + 1; // a mismatch is mostly avoided

    QString text;
    if (fight)
    {
        const int typeId = g.league ? g.league->ChoosePenaltyType(kFightFightingMajor, 0) : kFightNoType;
        if (g.commentary)
            text = PbpFightStartPhrase(g.game, home, away);
        for (int s : {CGameInPlay::Home, CGameInPlay::Away})
        {
            CPlayer* me = fighter[s];
            CPlayer* other = fighter[1 - s];
            const int mine = s == CGameInPlay::Home ? homeScore : awayScore;
            const int theirs = s == CGameInPlay::Home ? awayScore : homeScore;
            const bool won = mine > theirs + 2;
            if (g.commentary)
                text += QLatin1Char('#') + (won ? PbpFightWonPhrase : PbpFightEvenPhrase)(g.game, me, other);
            CallFightingMajor(me, s, typeId, won);
        }
        g.passers = {};
        g.puckCarrier = nullptr;
        if (g.commentary)
            text += QLatin1Char('#') + tr("And we'll have a faceoff.");
        return text;
    }

    const int minAggression =
        std::min(FightAttr(home, CPlayer::AttrAggression), FightAttr(away, CPlayer::AttrAggression));
    if (g_Random.NextRealUpTo(10) + 11 > minAggression)
        return HandleFrozenPuck();

    const int typeId = g.league ? g.league->ChoosePenaltyType(kFightRoughing, 0) : kFightNoType;
    const CPenaltyType* type = GetPenaltyType(typeId);
    if (g.commentary)
    {
        text = PbpPenaltyCallPhrase(g.game, nullptr);
        if (type)
            text += QLatin1Char('#') + PenaltyAnnouncement(*type, home);
        text += QLatin1Char('#') + tr("And we'll have a faceoff.");
    }
    CallRoughing(home, CGameInPlay::Home, typeId);
    CallRoughing(away, CGameInPlay::Away, typeId);
    g.passers = {};
    g.puckCarrier = nullptr;
    return text;
}
