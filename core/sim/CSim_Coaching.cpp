#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/tactics/CTacticTemplate.h"
#include "core/team/CTeam.h"

#include <QVarLengthArray>
#include <QVector>

#include <algorithm>
#include <bit>

// The computer's coach behind the bench: tactics that suit the score and the
// run of the game, and ice time taken from lines that cannot be iced whole.

namespace CSimCoachingLocal
{
enum ScoreState
{
    FarBehind = 0,
    Behind = 1,
    Ahead = 2,
    FarAhead = 3,
    Close = 4
};

// The templates that suit the game's state for the coach's leaning (-1 for
// none), in template order. What suits hangs on the templates alone, so a
// game keeps the answer, a bit for each template, from the first time it is
// asked: the coach asks at every period and every goal.
void FittingTemplates(CGameInPlay& g, int state, int preference, QVarLengthArray<int, 64>& fits)
{
    const int key = state * 4 + preference + 1;
    const int count = static_cast<int>(g_TacticTemplates.size());
    const bool keeps = g.templateFitsKept && count <= 64 && key >= 0 && key < CGameInPlay::kTemplateFitKeys;
    // Templates added or taken away since: asked anew.
    if (keeps && g.templateFitsCount != count)
    {
        g.templateFitsKnown = 0;
        g.templateFitsCount = count;
    }
    if (!keeps || !(g.templateFitsKnown >> key & 1))
    {
        uint64_t bits = 0;
        for (int i = 0; i < count; ++i)
            if (const CTacticTemplate* t = DATABASE::GetTacticTemplate(i);
                t && t->MatchesSituation(static_cast<uint16_t>(state), preference))
            {
                if (!keeps)
                    fits.append(i);
                bits |= uint64_t(1) << (i & 63);
            }
        if (!keeps)
            return;
        g.templateFits[key] = bits;
        g.templateFitsKnown |= uint32_t(1) << key;
    }
    for (uint64_t bits = g.templateFits[key]; bits != 0; bits &= bits - 1)
        fits.append(std::countr_zero(bits));
}

int ScoreStateOf(int s)
{
    if (s >= 8)
        return FarBehind;
    if (s >= 3)
        return Behind;
    if (s <= -8)
        return FarAhead;
    if (s <= -3)
        return Ahead;
    return Close;
}

// The first incomplete unit that still has ice time gives it to the units
// before it: unit 1 simply loses its minutes.
template <size_t N> void RepairIcetime(uint16_t* targets, const QVector<CPlayer*>& units, int unitSize)
{
    for (int k = 0; k < static_cast<int>(N); ++k)
    {
        bool incomplete = false;
        for (int m = 0; m < unitSize; ++m)
            incomplete = incomplete || !units.value(k * unitSize + m, nullptr);
        if (!incomplete || targets[k] == 0)
            continue;
        const int t = targets[k];
        if (k == 1)
            targets[0] = static_cast<uint16_t>(targets[0] + t);
        else if (k == 2)
        {
            targets[0] = static_cast<uint16_t>(targets[0] + t / 2);
            targets[1] = static_cast<uint16_t>(targets[1] + (t - t / 2));
        }
        else if (k == 3)
        {
            targets[0] = static_cast<uint16_t>(targets[0] + t / 3);
            targets[1] = static_cast<uint16_t>(targets[1] + t / 3);
            targets[2] = static_cast<uint16_t>(targets[2] + (t - 2 * (t / 3)));
        }
        targets[k] = 0;
        return;
    }
}
} // namespace CSimCoachingLocal

using namespace CSimCoachingLocal;

void CSim::ChooseTacticTemplateByScore(CTeam* team)
{
    CGameInPlay& g = m_Play;
    if (!team || !g.game)
        return;
    const int side = team == g.awayTeam ? CGameInPlay::Away : CGameInPlay::Home;
    const bool home = side == CGameInPlay::Home;
    const int own = home ? g.game->GetHomeScore() : g.game->GetAwayScore();
    const int opp = home ? g.game->GetAwayScore() : g.game->GetHomeScore();

    // 1-2. How the game stands: the later the period, the more a goal counts;
    // in a league of many goals a tie counts as trailing.
    int s = (g.period + 1) * (opp - own);
    if (g.league)
    {
        const double level = g.league->GetScoringLevel();
        s += level > 7.5 ? 3 : level >= 7.01 ? 2 : level >= 6.5 ? 1 : 0;
    }
    // A tie in the third period of a league that gives a point for a loss
    // after regulation is a point in hand: in the season's games both coaches
    // guard it and play as if ahead. In overtime the point is banked and
    // both go for the second as if behind.
    if (own == opp && g.period >= 2 && g.game->m_iType == CGame::TypeRegularSeason && g.rules &&
        g.rules->GetPointsLossOvertime() > 0)
        s = g.period == 2 ? std::min(s, -3) : std::max(s, 3);
    const int state = ScoreStateOf(s);

    // 3. Whether to play the body: a draw, tipped by which roster is the angrier.
    const int k = static_cast<int>(g_Random.NextReal() * 5 + 1);
    double sums[2] = {};
    int counts[2] = {};
    for (const CPlayer* p : g.game->m_lDressedPlayers)
    {
        if (!p)
            continue;
        const int mine = (p->m_Game.m_bGameHome == home) ? 0 : 1;
        sums[mine] += p->m_aAttributes[CPlayer::AttrAggression];
        ++counts[mine];
    }
    const double ownAggression = counts[0] ? sums[0] / counts[0] : 0;
    const double oppAggression = counts[1] ? sums[1] / counts[1] : 0;
    const int tipped = k + (ownAggression > oppAggression ? 1 : ownAggression < oppAggression ? -1 : 0);
    const int preference = tipped >= 6 ? 0 : tipped <= 0 ? 1 : 2;

    // 4. A side that is not behind keeps tactics that still suit the game.
    int& current = g.tacticTemplate[side];
    const int kept = current >= 0 ? current : 0;
    const CTacticTemplate* keptTemplate =
        kept < g_TacticTemplates.size() ? DATABASE::GetTacticTemplate(kept) : nullptr;
    const bool keep = own >= opp && keptTemplate &&
                      keptTemplate->MatchesSituation(static_cast<uint16_t>(state), preference);
    if (!keep)
    {
        // 5. A new template that suits the game, if possible not the one in use.
        // The handful of templates fits on the stack: the coach asks at every
        // period and every goal, and a list on the heap each time adds up.
        QVarLengthArray<int, 64> fits;
        for (int pass = 0; pass < 2 && fits.isEmpty(); ++pass)
            FittingTemplates(g, state, pass == 0 ? preference : -1, fits);
        auto draw = [&fits]
        {
            const int i = static_cast<int>(g_Random.NextReal() * fits.size());
            return i < fits.size() ? fits[i] : -1;
        };
        int candidate = fits.isEmpty() ? -1 : draw();
        if (candidate == kept && fits.size() > 1)
        {
            fits.erase(std::find(fits.begin(), fits.end(), kept));
            candidate = draw();
        }
        // 6. The side plays the template's settings from now on.
        if (candidate >= 0)
        {
            current = candidate;
            ApplyMatchSettings(side, DATABASE::GetTacticTemplate(candidate)->m_Tactics);
        }
    }

    // 7-8. Lines and pairs that cannot be iced whole hand their minutes on.
    auto& targets = g.icetimeTargets[side];
    const CGameInPlay::LineLists& lines = g.lines;
    RepairIcetime<4>(targets.data(), lines[side][CGameInPlay::LineForwards], 3);
    RepairIcetime<4>(targets.data() + 4, lines[side][CGameInPlay::LineDefence], 2);
}
