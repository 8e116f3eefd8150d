/*
 * Settles what becomes of a puck the carrier dumps in or clears, by checking percent rolls against
 * limits built from player ratings. Both handlers work on the shared m_Play state: they read the
 * zone, carrier and defender, then stack the outcomes as rising limits, so the first limit that
 * covers the roll wins. The chosen outcome adds seconds to the step and returns its commentary,
 * which stays empty when commentary is off. Most outcomes leave the puck loose in a numbered zone,
 * while an icing stops play for a faceoff.
 */
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/league/Rounding.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/RinkZones.h"
#include "core/team/CTeam.h"
#include "core/text/PbpPhrases.h"

#include <algorithm>

// The puck sent away without a pass: dumped into the other end from the middle
// of the rink, or cleared out of the own end.

namespace CSimDumpClearLocal
{
// Gives 1 to 100 as long as NextReal stays below 1, so a limit of 0 or less is never met and a
// limit of 20 means twenty percent.
int DumpRoll()
{
    return static_cast<int>(g_Random.NextReal() * 100 + 1);
}

// A missing player rates 0, so the sums built on ratings need no null check of their own.
int DumpRating(const CPlayer* p, int attribute)
{
    return p ? p->GetGameAttribute(attribute) : 0;
}

// Column 0, 1 or 2 of a zone; the middle for anything else.
int DumpColumn(int zone)
{
    return RinkZones::IsZone(zone) ? (zone - 1) % 3 : 1;
}

bool ShootsRight(const CPlayer* p)
{
    return p && p->m_iShoots == 1;
}

// The zone on the carrier's own side of the ice, or the one across: the
// carrier's column decides, and from the middle the hand he shoots with.
int SideZone(int column, bool right, int ownSide, int otherSide)
{
    // The order of the two zones sets the direction: 19, 21 keeps the puck in the carrier's
    // column, since 19 lies in column 0 and 21 in column 2, while 21, 19 sends it across.
    if (column == 0)
        return ownSide;
    if (column == 2)
        return otherSide;
    return right ? ownSide : otherSide;
}
} // namespace CSimDumpClearLocal

using namespace CSimDumpClearLocal;

// The width of the icing band in percent. A result of 0 rules icing out, because rolls start at 1;
// otherwise a rating of 12 leaves 8, and 19 or more still leaves 1.
int CSim::IcingAllowance(int side, int attribute) const
{
    const CGameInPlay& g = m_Play;
    if (g.ShortHanded(side) || !RinkZones::UpToRow(g.zone, 4))
        return 0;
    return std::max(1, 20 - DumpRating(g.puckCarrier, attribute));
}

// The first roll decides between stopped, short and far. With a defender weight of 0.5 and
// checking of 14, block is 7: rolls 1 to 7 are stopped, 8 to 27 fall short, and the rest go on to
// the icing check.
QString CSim::HandleDumpIn(int side)
{
    CGameInPlay& g = m_Play;
    const CPlayer* p = g.puckCarrier;
    const int block =
        g.defender ? RoundHalfUp(g.defenderWeight * DumpRating(g.defender, CPlayer::AttrChecking)) : 0;
    const int d = DumpRoll();
    const int column = DumpColumn(g.zone);
    const bool right = ShootsRight(p);
    auto& requests = g.changeOpportunity; // home forwards, home defence, away
                                          // forwards, away defence
    const bool home = side == CGameInPlay::Home;
    QString text;
    if (d <= block)
    {
        ++g.stepSeconds;
        if (g.commentary)
            text = PbpDumpInStoppedPhrase(g.game, p);
        if (RinkZones::InRows(g.zone, 4, 5))
            LeavePuckLoose(g.zone);
        else if (RinkZones::InRows(g.zone, 6, 8))
        {
            MoveZoneForward();
            LeavePuckLoose(g.zone);
        }
        return text;
    }
    if (d <= block + 20)
    {
        const int e = DumpRoll();
        // The dumping side's defence and the other side's forwards get their chance to change; the
        // deep dump further down adds the dumping side's forwards.
        requests[home ? 1 : 3] = true;
        requests[home ? 2 : 0] = true;
        if (g.commentary)
            text = PbpDumpInShortPhrase(g.game, p);
        ++g.stepSeconds;
        LeavePuckLoose(e <= 50   ? SideZone(column, right, 19, 21)
                       : e <= 75 ? 20
                                 : SideZone(column, right, 21, 19));
        return text;
    }
    const int allowance = IcingAllowance(side, CPlayer::AttrOffensiveRead);
    const int e = DumpRoll();
    if (e <= allowance)
    {
        g.stepSeconds += 2;
        // ChooseFaceoffSide goes by the current zone: the third column gives 6, the first 4, and
        // the middle is drawn at random.
        const int zone = ChooseFaceoffSide() ? 6 : 4;
        if (g.commentary)
            text = PbpDumpInIcedPhrase(g.game, p);
        StopPlayForFaceoff(zone);
        return text;
    }
    if (g.commentary)
        text = PbpDumpInDeepPhrase(g.game, p);
    ++g.stepSeconds;
    requests[home ? 0 : 2] = true;
    requests[home ? 1 : 3] = true;
    requests[home ? 2 : 0] = true;
    // This reuses the roll that missed the icing band, so the limits are shifted by the allowance.
    // With an allowance of 8, 9 to 48 stays on the carrier's side, 49 to 78 goes to the middle and
    // 79 to 100 goes across.
    LeavePuckLoose(e <= allowance + 40   ? SideZone(column, right, 22, 24)
                   : e <= allowance + 70 ? 23
                                         : SideZone(column, right, 24, 22));
    return text;
}

QString CSim::HandleClear(int side)
{
    CGameInPlay& g = m_Play;
    CPlayer* p = g.puckCarrier;
    const CPlayer* d = g.defender;
    const int read = DumpRating(p, CPlayer::AttrDefensiveRead);
    // Better reading makes the weak clear up the middle rarer: a read of 10 gives 40, 30 and 30
    // percent, a read of 15 gives 45, 35 and 20, and from 25 on the middle is gone.
    const int a = read + 30, b = read + 20;
    const int roll = DumpRoll();
    const int direction = roll <= a ? 0 : roll <= a + b ? 1 : 2; // along the boards, across, up the middle
    const double f = g.defenderWeight;
    // Balance is taken off after the weighted sum, so the result can be negative, which also
    // narrows the icing and neutral bands stacked on it. At weight 0.5, ratings of 12, 10 and 14
    // against a balance of 10 give 18 - 10 = 8.
    const int knock =
        d ? RoundHalfUp(f * DumpRating(d, CPlayer::AttrPokechecking) +
                        f * DumpRating(d, CPlayer::AttrOffensiveRead) +
                        f * DumpRating(d, CPlayer::AttrAcceleration) - DumpRating(p, CPlayer::AttrBalance))
          : 0;
    const int icing = knock + IcingAllowance(side, CPlayer::AttrPuckhandling);
    const int neutral = icing + (g.ShortHanded(side) ? 25 : 50);
    const int e = DumpRoll();
    // The clearing side's club is the one the opponent does not play for.
    const CTeam* otherClub = d ? DATABASE::GetTeam(d->GetTeamId()) : nullptr;
    const CTeam* ownClub = otherClub && otherClub == g.homeTeam ? g.awayTeam : g.homeTeam;
    auto directionLine = [&]
    {
        return direction == 0   ? PbpClearStrongPhrase(g.game, p, ownClub, otherClub)
               : direction == 1 ? PbpClearPhrase(g.game, p, ownClub, otherClub)
                                : PbpClearWeakPhrase(g.game, p, ownClub, otherClub);
    };
    const int column = DumpColumn(g.zone);
    const bool right = ShootsRight(p);
    // The form a / b: a on a draw of one half, b on the other.
    auto either = [](int first, int second) { return g_Random.NextReal() <= 0.5 ? first : second; };
    QString text;
    if (e <= knock)
    {
        // Getting here takes a knock of at least 1, which only a defender can produce, so d is set
        // when the phrase names him.
        ++g.stepSeconds;
        if (g.commentary)
            text = directionLine() + QLatin1Char('#') +
                   PbpClearStoppedPhrase(g.game, direction == 2 ? d : p, ownClub, otherClub);
        LeavePuckLoose(direction == 0   ? SideZone(column, right, 7, 9)
                       : direction == 1 ? SideZone(column, right, 9, 7)
                                        : 8);
        return text;
    }
    if (e <= icing)
    {
        g.stepSeconds += 5;
        const bool third = ChooseFaceoffSide();
        const int zone = direction == 0 ? (third ? 6 : 4) : (third ? 4 : 6);
        if (g.commentary)
            text = directionLine() + QLatin1Char('#') + PbpClearOutPhrase(g.game, p, ownClub, otherClub) +
                   QLatin1Char('#') + tr("The game will continue with a faceoff.");
        StopPlayForFaceoff(zone);
        return text;
    }
    if (e <= neutral)
    {
        g.stepSeconds += 2;
        if (g.commentary)
            text = PbpClearToNeutralZonePhrase(g.game, p, ownClub, otherClub);
        // Along the boards and across alike the puck stays on the carrier's side of
        // the ice.
        const bool firstColumn = column == 0 || (column == 1 && right);
        // The two zones of each pair share a column and lie one row apart, so the draw settles
        // only how far the puck travels.
        const int zone = direction == 2   ? either(11, 14)
                         : direction == 0 ? either(firstColumn ? 10 : 12, firstColumn ? 13 : 15)
                                          : either(firstColumn ? 13 : 15, firstColumn ? 10 : 12);
        LeavePuckLoose(zone);
        return text;
    }
    g.stepSeconds += 3;
    if (g.commentary)
        text = PbpClearDeepPhrase(g.game, p, ownClub, otherClub);
    const bool firstColumn = column == 0 || (column == 1 && right);
    const int zone = direction == 2   ? either(17, 20)
                     : direction == 0 ? either(firstColumn ? 16 : 18, firstColumn ? 19 : 21)
                                      : either(firstColumn ? 19 : 21, firstColumn ? 16 : 18);
    LeavePuckLoose(zone);
    return text;
}
