#include "core/database/CRandom.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/RinkZones.h"
#include "core/text/PbpPhrases.h"

#include <algorithm>

bool CSim::ChooseFaceoffSide()
{
    const int column = (m_Play.zone - 1) % 3; // 0 first, 1 middle, 2 third
    if (RinkZones::IsZone(m_Play.zone) && column == 2)
        return true;
    if (RinkZones::IsZone(m_Play.zone) && column == 0)
        return false;
    return g_Random.NextReal() > 0.5;
}

namespace
{
// Violations of one faceoff before the linesman drops the puck anyway.
constexpr int kMostViolations = 2;

bool WavedOut(const CGameInPlay& g, int side, const CPlayer* p)
{
    const auto& out = g.wavedOutMen[side];
    return std::find(out.begin(), out.end(), p) != out.end();
}

void MarkWavedOut(CGameInPlay& g, int side, CPlayer* p)
{
    auto& out = g.wavedOutMen[side];
    if (!p || WavedOut(g, side, p))
        return;
    if (auto free = std::find(out.begin(), out.end(), nullptr); free != out.end())
        *free = p;
}
} // namespace

CPlayer* CSim::ChooseFaceoffReplacement(int side)
{
    const auto& ice = m_Play.onIce[side];
    // A man waved out of this faceoff does not take it again; when every man
    // of the side has been, the usual choice stands.
    for (const bool skipWavedOut : {true, false})
    {
        const auto fit = [&](int slot)
        { return ice[slot] && !(skipWavedOut && WavedOut(m_Play, side, ice[slot])); };
        if (fit(0) && fit(2))
            return ice[2]->GetAttribute(CPlayer::AttrFaceoffs) > ice[0]->GetAttribute(CPlayer::AttrFaceoffs)
                       ? ice[2]
                       : ice[0];
        for (int slot : {0, 2, 3, 4})
            if (fit(slot))
                return ice[slot];
    }
    return nullptr;
}

CPlayer* CSim::ChoosePuckReceiver(int side)
{
    const auto& ice = m_Play.onIce[side];
    // A side with nobody on the ice cannot take the puck; without this the draw
    // would never end.
    if (std::none_of(ice.begin(), ice.end(), [](const CPlayer* p) { return p != nullptr; }))
        return nullptr;
    for (;;)
        if (CPlayer* p = ice[CHelper::PickIndex(g_Random.NextReal(), CGameInPlay::kSlots)])
            return p;
}

void CSim::RunFaceoff(QStringList& lines)
{
    CGameInPlay& g = m_Play;
    g.passers = {};
    g.puckCarrier = nullptr;
    g.puckSide = CGameInPlay::Home;
    g.loosePuck = false;
    g.shotKind = -1;
    g.currentAction = CGameInPlay::ActionNone;

    CPlayer* centre[2] = {};
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        CPlayer* lined = g.onIce[side][1];
        centre[side] = lined && !WavedOut(g, side, lined) ? lined : ChooseFaceoffReplacement(side);
        g.centreWavedOut[side] = false;
    }
    g.faceoffCentres = {centre[CGameInPlay::Away], centre[CGameInPlay::Home]};
    CPlayer* home = centre[CGameInPlay::Home];
    CPlayer* away = centre[CGameInPlay::Away];
    const int h = home ? home->GetGameAttribute(CPlayer::AttrFaceoffs) : 0;
    const int a = away ? away->GetGameAttribute(CPlayer::AttrFaceoffs) : 0;
    const int r = static_cast<int>(g_Random.NextReal() * (h + a + 5) + 1);
    QString text;

    int winSide = r <= h ? CGameInPlay::Home : CGameInPlay::Away;
    double u = 0;
    if (r > h + a)
    {
        // A violation: a centre is waved out and another man of his side takes
        // the draw again; the clock stands, as play never started. After a few
        // the linesman drops the puck whoever is ready, so a draw always ends.
        u = g_Random.NextReal();
        winSide = g.faceoffViolations >= kMostViolations ? (u <= 0.5 ? CGameInPlay::Away : CGameInPlay::Home) : -1;
    }
    if (winSide < 0)
    {
        ++g.faceoffViolations;
        const bool awayOut = u <= 0.45 || u > 0.9;
        const bool homeOut = u > 0.45;
        if (awayOut && away)
        {
            g.centreWavedOut[CGameInPlay::Away] = true;
            MarkWavedOut(g, CGameInPlay::Away, away);
        }
        if (homeOut && home)
        {
            g.centreWavedOut[CGameInPlay::Home] = true;
            MarkWavedOut(g, CGameInPlay::Home, home);
        }
        if (g.commentary)
            text = u <= 0.45 ? PbpFaceoffRetakenPhrase(g.game, away, home)
                             : PbpFaceoffRetakenPhrase(g.game, home, away);
    }
    else
    {
        CPlayer* winner = centre[winSide];
        CPlayer* loser = centre[1 - winSide];
        g.faceoffWinnerSide = winSide;
        if (g.commentary)
            text = PbpFaceoffWonPhrase(g.game, winner, loser);
        // The draw is taken: the next one starts afresh, and it no longer
        // follows the goalie's cover.
        g.wavedOutMen = {};
        g.faceoffViolations = 0;
        g.scrambleFreeze = false;
        g.puckCarrier = ChoosePuckReceiver(winSide);
        if (g.puckCarrier != winner)
            g.passers[0] = winner;
        for (CPlayer* c : {winner, loser})
        {
            if (!c)
                continue;
            g.eventState = CSkaterGameEntry();
            g.eventState.m_iFaceoffsTaken = 1;
            g.eventState.m_iFaceoffsWon = c == winner ? 1 : 0;
            c->AddGameToSkaterStats(g.eventState, g.game);
        }
        g.eventState = CSkaterGameEntry();
        // The zone is counted in the frame of the side with the puck.
        if (g.puckSideBeforeStep != winSide)
            MirrorZone();
        g.phase = CGameInPlay::PhasePuckInPlay;
        g.puckSide = winSide;
    }
    g.stepSeconds = g.phase == CGameInPlay::PhasePuckInPlay ? 1 : 0;
    if (g.stepText)
        lines << text.split(QLatin1Char('#'));
}
