// The full lineup a club can send out: as many goalies and skaters as the
// rules dress, when the fit players of the roster (and the league's limit of
// dressed foreigners) allow it, the best goalie among them dressed and in net.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"

#include <QCoreApplication>
#include <algorithm>

namespace CTeamFullLineupLocal
{
struct LineupText
{
    Q_DECLARE_TR_FUNCTIONS(CTeam)
};

// The fit players of the active roster, the goalies and skaters among them
// that the foreigner limit lets dress, and how many of each are dressed.
struct DressingCount
{
    int fitGoalies = 0, fitSkaters = 0;
    int dressedGoalies = 0, dressedSkaters = 0;
};

DressingCount CountDressing(const CTeam& team)
{
    DressingCount count;
    const CLeague* league = team.GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const int foreignLimit = rules ? rules->GetMaxForeignDressed(&team) : 99;
    QList<CPlayer*> playing;
    team.CollectPlayingPlayers(playing);
    int domesticGoalies = 0, domesticSkaters = 0, foreignGoalies = 0, foreignSkaters = 0;
    for (const CPlayer* p : playing)
    {
        if (p->GetRosterStatus() != RosterActive || !p->IsFitToPlay())
            continue;
        const bool goalie = p->m_iPosition == CPlayer::PosGoalie;
        if (p->m_bDressed)
            ++(goalie ? count.dressedGoalies : count.dressedSkaters);
        const bool foreign = foreignLimit < 99 && league && league->IsPlayerForeigner(p, &team);
        ++(goalie ? (foreign ? foreignGoalies : domesticGoalies)
                  : (foreign ? foreignSkaters : domesticSkaters));
    }
    // The goalies dress first, as the dressing does: their foreigners use up
    // the limit before the skaters'.
    const int wantedGoalies = rules ? rules->GetEligibleGoalies() : 2;
    const int goalieForeigners =
        std::min({foreignGoalies, foreignLimit, std::max(0, wantedGoalies - domesticGoalies)});
    count.fitGoalies = domesticGoalies + goalieForeigners;
    count.fitSkaters =
        domesticSkaters + std::min(foreignSkaters, std::max(0, foreignLimit - goalieForeigners));
    return count;
}

// The fit goalie of the active roster with the best goalie rating; null
// when the club has none.
const CPlayer* BestFitGoalie(const CTeam& team)
{
    QList<CPlayer*> playing;
    team.CollectPlayingPlayers(playing);
    const CPlayer* best = nullptr;
    for (const CPlayer* p : playing)
        if (p->GetRosterStatus() == RosterActive && p->IsFitToPlay() &&
            p->m_iPosition == CPlayer::PosGoalie && (!best || p->GetGoalieRating() > best->GetGoalieRating()))
            best = p;
    return best;
}
} // namespace CTeamFullLineupLocal

QStringList CTeam::GetDressingShortfalls() const
{
    using namespace CTeamFullLineupLocal;
    QStringList shortfalls;
    const CRules* rules = DATABASE::GetLeagueRules(GetLeague());
    if (!rules)
        return shortfalls;
    const DressingCount count = CountDressing(*this);
    const int goalies = std::min<int>(count.fitGoalies, rules->GetEligibleGoalies());
    int skaters = std::min<int>(count.fitSkaters, rules->GetEligibleSkaters());
    if (rules->m_iPlayersDressed > 0)
        skaters = std::min(skaters, std::max(0, rules->m_iPlayersDressed - goalies));
    if (count.dressedGoalies < goalies)
        shortfalls << LineupText::tr("%1 of %2 goalies dressed").arg(count.dressedGoalies).arg(goalies);
    if (count.dressedSkaters < skaters)
        shortfalls << LineupText::tr("%1 of %2 skaters dressed").arg(count.dressedSkaters).arg(skaters);
    return shortfalls;
}

bool CTeam::IsDressedInFull() const
{
    using namespace CTeamFullLineupLocal;
    if (!GetDressingShortfalls().isEmpty())
        return false;
    const CPlayer* best = BestFitGoalie(*this);
    if (best && !best->m_bDressed)
        return false;
    const CRules* rules = DATABASE::GetLeagueRules(GetLeague());
    if (!rules)
        return true;
    const DressingCount count = CountDressing(*this);
    return count.dressedGoalies <= rules->GetEligibleGoalies() &&
           count.dressedSkaters <= rules->GetEligibleSkaters() &&
           (rules->m_iPlayersDressed == 0 ||
            count.dressedGoalies + count.dressedSkaters <= rules->m_iPlayersDressed);
}

bool CTeam::StartsTheBestGoalie() const
{
    const CPlayer* best = CTeamFullLineupLocal::BestFitGoalie(*this);
    if (!best)
        return true;
    const CPlayer* starter = DATABASE::GetPlayer(GetLineSlot(LinesGoalies, 0));
    // A goalie as good as the best one may start in his place.
    return best->m_bDressed && starter && starter->m_bDressed &&
           starter->GetGoalieRating() >= best->GetGoalieRating();
}

void CTeam::DressTheBestGoalie()
{
    CPlayer* best = const_cast<CPlayer*>(CTeamFullLineupLocal::BestFitGoalie(*this));
    if (!best || best->m_bDressed)
        return;
    // He takes the place of the weakest dressed goalie.
    QList<CPlayer*> playing;
    CollectPlayingPlayers(playing);
    CPlayer* weakest = nullptr;
    for (CPlayer* p : playing)
        if (p->GetRosterStatus() == RosterActive && p->m_bDressed && p->m_iPosition == CPlayer::PosGoalie &&
            (!weakest || p->GetGoalieRating() < weakest->GetGoalieRating()))
            weakest = p;
    if (weakest)
        weakest->m_bDressed = false;
    best->m_bDressed = true;
}

void CTeam::AssistantDressAndLines()
{
    AutoDressPlayers();
    DressTheBestGoalie();
    GenerateLines();
}
