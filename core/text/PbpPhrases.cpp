#include "core/text/PbpPhrases.h"

#include "core/database/DATABASE.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"

#include <QCoreApplication>

namespace
{
using namespace TextKind;

// One request with the game in the first slot; the builder copies the engine's
// text at once, before another request can reuse it.
QString Ask(int category, const CGame* game, TextArg o2 = {}, int k2 = None, TextArg o3 = {}, int k3 = None,
            TextArg o4 = {}, int k4 = None, TextArg o5 = {}, int k5 = None)
{
    if (!g_pTextEngine)
        return QStringLiteral("#Error: category not found");
    return QString(g_pTextEngine->GetText(category, game, Game, o2, k2, o3, k3, o4, k4, o5, k5, -1));
}

QString WithFaceoffLabel(const QString& phrase)
{
    return QCoreApplication::translate("PbpPhrases", "Faceoff: ") + phrase;
}
} // namespace

namespace PbpRequest
{
const CTeam* TeamOf(const CPlayer* player)
{
    return player ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
}

const CTeam* OpposingTeamOf(const CGame* game, const CPlayer* player)
{
    if (!game)
        return nullptr;
    const CTeam* team = TeamOf(player);
    if (team && team->GetId() == game->GetHomeTeamId())
        return DATABASE::GetTeam(game->GetAwayTeamId());
    return DATABASE::GetTeam(game->GetHomeTeamId());
}

QString G(int category, const CGame* game)
{
    return Ask(category, game);
}

QString P(int category, const CGame* game, const CPlayer* player)
{
    return Ask(category, game, player, Player);
}

QString PT(int category, const CGame* game, const CPlayer* player)
{
    return Ask(category, game, player, Player, TeamOf(player), Team);
}

QString PTO(int category, const CGame* game, const CPlayer* player)
{
    return Ask(category, game, player, Player, TeamOf(player), Team, OpposingTeamOf(game, player), Team);
}

QString PP(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2)
{
    return Ask(category, game, p1, Player, p2, Player);
}

QString PPT(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2)
{
    return Ask(category, game, p1, Player, p2, Player, TeamOf(p1), Team, TeamOf(p2), Team);
}

QString PPT1(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2)
{
    return Ask(category, game, p1, Player, p2, Player, TeamOf(p1), Team);
}

QString PPTO(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2)
{
    return Ask(category, game, p1, Player, p2, Player, TeamOf(p1), Team, OpposingTeamOf(game, p1), Team);
}

QString PPTSwapped(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2)
{
    return Ask(category, game, p2, Player, p1, Player, TeamOf(p1), Team, TeamOf(p2), Team);
}

QString TT(int category, const CGame* game, const CTeam* t1, const CTeam* t2)
{
    return Ask(category, game, t1, Team, t2, Team);
}

QString RT(int category, const CGame* game, const CPlayer* goalie, const CTeam* team)
{
    return Ask(category, game, goalie, Person, team, Team);
}

QString PTGiven(int category, const CGame* game, const CPlayer* player, const CTeam* team)
{
    return Ask(category, game, player, Player, team, Team);
}

QString PTTGiven(int category, const CGame* game, const CPlayer* player, const CTeam* t1, const CTeam* t2)
{
    return Ask(category, game, player, Player, t1, Team, t2, Team);
}
} // namespace PbpRequest

using namespace PbpRequest;

QString PbpGameOpeningPhrase(const CGame* game)
{
    return G(1, game);
}
QString PbpMatchupPhrase(const CGame* game, const CTeam* home, const CTeam* away)
{
    return TT(447, game, home, away);
}
QString PbpGameSettingPhrase(const CGame* game)
{
    return G(448, game);
}
QString PbpStartingGoaliePhrase(const CGame* game, const CPlayer* goalie, const CTeam* team)
{
    return RT(449, game, goalie, team);
}
QString PbpStartingGoalieNotePhrase(const CGame* game, const CPlayer* goalie)
{
    return P(450, game, goalie);
}
QString PbpShootoutAttemptPhrase(const CGame* game, const CPlayer* shooter, const CTeam* shooterTeam)
{
    return PTGiven(508, game, shooter, shooterTeam);
}
QString PbpFaceoffWonPhrase(const CGame* game, const CPlayer* winner, const CPlayer* loser)
{
    return WithFaceoffLabel(PPT(244, game, winner, loser));
}
QString PbpFaceoffRetakenPhrase(const CGame* game, const CPlayer* replaced, const CPlayer* other)
{
    return WithFaceoffLabel(PPT(245, game, replaced, other));
}
QString PbpLoosePuckWonPhrase(const CGame* game, const CPlayer* w, const CPlayer* l)
{
    return PPT(253, game, w, l);
}
QString PbpLoosePuckAfterBlockPhrase(const CGame* game, const CPlayer* w, const CPlayer* l)
{
    return PPT(496, game, w, l);
}
QString PbpLoosePuckAfterSavePhrase(const CGame* game, const CPlayer* w, const CPlayer* l)
{
    return PPT(502, game, w, l);
}
QString PbpLoosePuckAfterReboundPhrase(const CGame* game, const CPlayer* w, const CPlayer* l)
{
    return PPT(497, game, w, l);
}
QString PbpLoosePuckAfterHitPhrase(const CGame* game, const CPlayer* w, const CPlayer* l)
{
    return PPT(498, game, w, l);
}
QString PbpLoosePuckAfterPassPhrase(const CGame* game, const CPlayer* w, const CPlayer* l)
{
    return PPT(499, game, w, l);
}
QString PbpLoosePuckAfterDumpInPhrase(const CGame* game, const CPlayer* w, const CPlayer* l)
{
    return PPT(500, game, w, l);
}
QString PbpLoosePuckAfterClearPhrase(const CGame* game, const CPlayer* w, const CPlayer* l)
{
    return PPT(501, game, w, l);
}

QString PbpGiveawayPhrase(const CGame* game, const CPlayer* c, const CPlayer* o)
{
    return PPT(250, game, c, o);
}
QString PbpTakeawayPhrase(const CGame* game, const CPlayer* c, const CPlayer* d)
{
    return PPT(251, game, c, d);
}
QString PbpHitPhrase(const CGame* game, const CPlayer* c, const CPlayer* h)
{
    return PPT(252, game, c, h);
}
QString PbpHitAtGoalLinePhrase(const CGame* game, const CPlayer* c, const CPlayer* h)
{
    return PPT(482, game, c, h);
}
QString PbpHitAlongBoardsPhrase(const CGame* game, const CPlayer* c, const CPlayer* h)
{
    return PPT(480, game, c, h);
}
QString PbpHitInCornerPhrase(const CGame* game, const CPlayer* c, const CPlayer* h)
{
    return PPT(481, game, c, h);
}
QString PbpOffsidePhrase(const CGame* game, const CPlayer* carrier)
{
    return PTO(254, game, carrier);
}
QString PbpFrozenPuckPhrase(const CGame* game, const CPlayer* c, const CPlayer* o)
{
    return PPTO(255, game, c, o);
}
QString PbpPuckOverGlassPhrase(const CGame* game, const CPlayer* c, const CPlayer* o)
{
    return PPTO(503, game, c, o);
}
QString PbpIcingPhrase(const CGame* game, const CPlayer* carrier)
{
    return PTO(432, game, carrier);
}
QString PbpPenaltyCallPhrase(const CGame* game, const CPlayer* player)
{
    return PTO(504, game, player);
}
QString PbpFightStartPhrase(const CGame* game, const CPlayer* a, const CPlayer* b)
{
    return PP(510, game, a, b);
}
QString PbpFightWonPhrase(const CGame* game, const CPlayer* f, const CPlayer* o)
{
    return PP(511, game, f, o);
}
QString PbpFightEvenPhrase(const CGame* game, const CPlayer* f, const CPlayer* o)
{
    return PP(516, game, f, o);
}
