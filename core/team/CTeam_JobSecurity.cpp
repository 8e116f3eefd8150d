// The board's patience with its general manager and head coach: pressure
// after losses, dismissal after more, relief after two straight wins, and the
// review a week after the season.
#include "core/team/CTeam.h"
#include "core/team/JobSecurityStints.h"
#include "core/team/StaffDismissal.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GameThreadWork.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/StaffNews.h"
#include "core/people/CPersonnel.h"
#include "core/team/TeamPlayoffs.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace CTeamJobSecurityLocal
{
enum class Result
{
    Other,
    Win,
    Loss
};

inline Result ResultFor(const CGame& game, int team)
{
    if (!game.IsPlayed() || !game.Involves(team))
        return Result::Other;
    const bool home = game.GetHomeTeamId() == team;
    const int own = home ? game.GetHomeScore() : game.GetAwayScore();
    const int other = home ? game.GetAwayScore() : game.GetHomeScore();
    return own > other ? Result::Win : own < other ? Result::Loss : Result::Other;
}

inline bool CountsSince(const CGame& game, const QDate& since)
{
    return !since.isValid() || game.GetDate() > since;
}

// A loss early in the season says little: fewer than 20 games soften the score.
int EarlySeasonTerm(int gamesPlayed)
{
    return gamesPlayed < 20 ? -2 * (20 - gamesPlayed) : 0;
}

int HalfSeason(const CLeague* league)
{
    const CRules* rules = DATABASE::GetLeagueRules(league);
    return rules ? rules->GetRegularSeasonGames() / 2 : 0;
}

int UnplayedGames(const CLeague* league)
{
    if (!league)
        return 0;
    int count = 0;
    for (const CGame& game : league->m_vSchedule)
        if (!game.IsPlayed())
            ++count;
    return count;
}

bool ChampionLastSeason(const CTeam& team)
{
    const CTeamHistoryEntry* last = team.GetLastHistoryEntry();
    return last && last->m_bChampion;
}

// The owner's confidence after a loss that did not yet put the manager under
// pressure: the lower the pressure score, the more he trusts him.
uint16_t ConfidenceForScore(int score)
{
    static constexpr int kLimits[] = {-40, -30, -20, -10, -5, 0, 5, 10, 15};
    static constexpr uint16_t kConfidence[] = {100, 90, 80, 70, 60, 50, 40, 30, 20};
    for (size_t i = 0; i < std::size(kLimits); ++i)
        if (score <= kLimits[i])
            return kConfidence[i];
    return 10;
}

void SetOwnerConfidence(const CTeam& team, uint16_t confidence)
{
    if (CPersonnel* owner = DATABASE::GetPersonnel(team.GetOwnerIndex()))
        owner->m_iConfidence = confidence;
}

bool MayBeJudged(const CPersonnel& person)
{
    return !person.m_bHumanManager || person.m_bCanBeFired;
}

// The head coach is judged as such unless he is the club's general manager
// as well: a manager who coaches his own club is judged as its manager only,
// whatever his role reads, or the board could sack him from his own bench
// and leave the club run by nobody it knows of.
bool JudgedAsCoach(const CTeam& team, const CPersonnel* coach)
{
    return coach && coach->GetRole() != CPersonnel::RoleManagerCoach &&
           coach->m_iId != team.GetManagerIndex();
}

// The pressure score after a loss, shared by the manager and the head coach;
// playoffPlace says whether the club holds a playoff place in the standings.
int PressureScore(const CTeam& team, const CPersonnel& person, int start, bool skipRun, bool playoffPlace)
{
    const CLeague* league = team.GetLeague();
    const QDate since = person.GetLatestHistoryStart();
    int score = start;
    if (!skipRun)
        score += team.CountResultRun(true, since);
    score += std::max(0, team.CountLossesSince(since) - HalfSeason(league));
    score += EarlySeasonTerm(team.GetGamesPlayed());
    if (ChampionLastSeason(team))
        score -= 10;
    if (league && league->GetPlayoffs(false))
        score += playoffPlace ? -5 : 5;
    return score;
}

// The dismissal score of a man already under pressure, after its opening terms.
int DismissalScore(const CTeam& team, int score, bool addRun, bool playoffPlace)
{
    if (ChampionLastSeason(team))
        score -= 25;
    if (playoffPlace)
        score -= 20;
    if (addRun)
        score += team.CountResultRun(true);
    if (UnplayedGames(team.GetLeague()) <= 10)
        score -= 20;
    return score;
}

// The winning share of the season's terms in the review: bonuses for a good
// share, penalties for a poor one.
int WinShareTerm(double share, const int (&poor)[3])
{
    int term = 0;
    if (share >= 0.7)
        term -= 15;
    else if (share >= 0.6)
        term -= 10;
    else if (share >= 0.5)
        term -= 5;
    if (share < 0.2)
        term += poor[0];
    else if (share < 0.3)
        term += poor[1];
    else if (share < 0.4)
        term += poor[2];
    return term;
}

int SeasonWins(const CTeam& team)
{
    const CStandingRecord& r = team.m_currentSeason;
    return r.GetStandingsLine().wins;
}

int SeasonGames(const CTeam& team)
{
    const CStandingRecord& r = team.m_currentSeason;
    return SeasonWins(team) + r.m_iRegulationLosses + r.m_iOvertimeLosses + r.m_iShootoutLosses;
}

// The history and playoff terms of the review, shared by both men.
int HistoryTerms(const CTeam& team, const CLeague* league, int missedPlayoffs)
{
    int term = 0;
    const CTeamHistoryEntry* last = team.GetLastHistoryEntry();
    if (!last)
        term -= 15;
    else if (last->m_iLeagueId == team.GetLeagueId() && team.GetPoints() > 0)
        term -= 10;
    if (TeamPlayoffs::HasPlayoffs(league) && last &&
        TeamPlayoffs::BestRoundReached(league, team.GetId()) == -1 && last->m_bMadePlayoffs)
        term += missedPlayoffs;
    return term;
}

// The staff who ended a stint with each club this calendar year or this
// season, whatever their role now. The board asks after every loss, and a
// walk over every staff member's whole history each time grew with the
// careers; the index is made again once the year or the season moves, the
// staff list changes size or any history changes (CPersonnel::HistoryChanges).
class EndedStintIndex
{
public:
    const std::vector<const CPersonnel*>* Of(int team)
    {
        const int year = CPerson::Today().year();
        const int season = CPerson::CurrentSeason();
        const quint64 changes = CPersonnel::HistoryChanges();
        if (year != m_iYear || season != m_iSeason || changes != m_iChanges || g_Personnel.size() != m_iStaff)
            Make(year, season, changes);
        const auto it = m_byTeam.find(team);
        return it == m_byTeam.end() ? nullptr : &it->second;
    }

private:
    void Make(int year, int season, quint64 changes)
    {
        // The cells of one row of a staff member's history: team, salary, start
        // year, month and day, end year, month and day.
        constexpr qsizetype kHistoryRow = 8;
        m_byTeam.clear();
        for (const CPersonnel* person : g_Personnel)
        {
            if (!person)
                continue;
            const QList<int32_t>& history = person->m_lHistory;
            const qsizetype cells = history.size() - history.size() % kHistoryRow;
            for (qsizetype row = 0; row < cells; row += kHistoryRow)
            {
                const int end = history.at(row + 5);
                if (end < 0 || (end != year && end != season))
                    continue;
                std::vector<const CPersonnel*>& ended = m_byTeam[history.at(row)];
                if (ended.empty() || ended.back() != person)
                    ended.push_back(person);
            }
        }
        m_iYear = year;
        m_iSeason = season;
        m_iChanges = changes;
        m_iStaff = g_Personnel.size();
    }

    std::unordered_map<int, std::vector<const CPersonnel*>> m_byTeam;
    int m_iYear = -1;
    int m_iSeason = -1;
    int m_iStaff = -1;
    quint64 m_iChanges = 0;
};
} // namespace CTeamJobSecurityLocal

EndedStints RecentStintsEnded(int team)
{
    static thread_local CTeamJobSecurityLocal::EndedStintIndex index;
    EndedStints ended;
    if (const std::vector<const CPersonnel*>* staff = index.Of(team))
        for (const CPersonnel* person : *staff)
        {
            const int role = person->GetRole();
            ended.m_bManager = ended.m_bManager || role == CPersonnel::RoleGeneralManager;
            ended.m_bCoach = ended.m_bCoach || role == CPersonnel::RoleHeadCoach;
        }
    return ended;
}

// A dismissed man leaves with a quarter of his salary and an empty desk.
void DismissStaff(CTeam& team, CPersonnel& person, bool severance)
{
    if (severance)
        team.AddStaffExpense(person.m_iId);
    person.SetSalary(0);
    person.m_iContractYears = 0;
    if (CStaffSeasonLine* line = person.FindSeasonLine(team.GetLeagueId(), -1, team.GetId(), 1, -1))
        line->m_bFlag1 = true;
    person.CloseHistoryEntry();
    person.SetTeamId(-1);
    if (team.m_iGeneralManagerId == person.m_iId)
        team.m_iGeneralManagerId = -1;
    if (team.m_iHeadCoachId == person.m_iId)
        team.m_iHeadCoachId = -1;
}

double CTeam::DrawBoardThreshold() const
{
    return 1 + g_Random.NextReal() * 100 + 2 * m_iBoardGoal;
}

int CTeam::CountResultRun(bool losses, const QDate& since, int limit) const
{
    using namespace CTeamJobSecurityLocal;
    const CLeague* league = GetLeague();
    if (!league)
        return 0;
    const Result wanted = losses ? Result::Loss : Result::Win;
    int run = 0;
    for (int i = league->m_vSchedule.size() - 1; i >= 0 && run < limit; --i)
    {
        const CGame& game = league->m_vSchedule.at(i);
        if (!game.IsPlayed() || !game.Involves(m_iId) || !CountsSince(game, since))
            continue;
        if (ResultFor(game, m_iId) != wanted)
            break;
        ++run;
    }
    return run;
}

int CTeam::CountLossesSince(const QDate& since) const
{
    using namespace CTeamJobSecurityLocal;
    const CLeague* league = GetLeague();
    if (!league)
        return 0;
    // The club's own result first: most games of the league are other clubs'.
    int losses = 0;
    for (const CGame& game : league->m_vSchedule)
        if (ResultFor(game, m_iId) == Result::Loss && CountsSince(game, since))
            ++losses;
    return losses;
}

bool CTeam::HasRecentStintEnded(int role) const
{
    const int year = CPerson::Today().year();
    const int season = CPerson::CurrentSeason();
    for (const CPersonnel* person : g_Personnel)
    {
        if (!person || person->GetRole() != role)
            continue;
        const int rows = person->m_lHistory.size() / 8;
        for (int row = 0; row < rows; ++row)
        {
            const int end = person->GetHistoryCell(row, 5);
            if (person->GetHistoryCell(row, 0) == m_iId && end >= 0 && (end == year || end == season))
                return true;
        }
    }
    return false;
}

void CTeam::UpdateJobSecurity(bool won)
{
    using namespace CTeamJobSecurityLocal;
    // The staff's ended stints are walked once for both men; only a dismissal
    // (which hires anew) can change them before the head coach is judged.
    std::optional<EndedStints> stints;
    const auto ended = [&]() -> const EndedStints&
    {
        if (!stints)
            stints = RecentStintsEnded(m_iId);
        return *stints;
    };
    // The standings the place is read from stay as they are while the board
    // judges both men (a dismissal changes the staff, not the table): read once.
    std::optional<bool> place;
    const auto playoffPlace = [&]()
    {
        if (!place)
            place = HasPlayoffPlace();
        return *place;
    };
    CPersonnel* manager = DATABASE::GetPersonnel(GetManagerIndex());
    if (manager && MayBeJudged(*manager))
    {
        if (won)
        {
            if (m_bManagerWarned && CountResultRun(false, QDate(), 2) >= 2)
            {
                m_bManagerWarned = false;
                SetOwnerConfidence(*this, 10);
            }
        }
        else if (!m_bManagerWarned)
        {
            int score = -2;
            const bool managerStint = ended().m_bManager;
            if (managerStint)
                score -= 30;
            if (ended().m_bCoach)
                score -= 10;
            score = PressureScore(*this, *manager, score, managerStint, playoffPlace());
            SetOwnerConfidence(*this, ConfidenceForScore(score));
            if (score > DrawBoardThreshold())
            {
                m_bManagerWarned = true;
                PostJobSecurityNews(this, manager, true);
            }
        }
        else
        {
            SetOwnerConfidence(*this, 0);
            const int score = DismissalScore(*this, 18, true, playoffPlace());
            if (score > DrawBoardThreshold())
            {
                FireManager();
                m_bManagerWarned = false;
                stints.reset();
            }
        }
    }

    CPersonnel* coach = DATABASE::GetPersonnel(m_iHeadCoachId);
    if (!JudgedAsCoach(*this, coach) || !MayBeJudged(*coach))
        return;
    if (won)
    {
        if (m_bHeadCoachWarned && CountResultRun(false, QDate(), 2) >= 2)
            m_bHeadCoachWarned = false;
        return;
    }
    const bool coachStint = ended().m_bCoach;
    if (!m_bHeadCoachWarned)
    {
        const int score = PressureScore(*this, *coach, coachStint ? 2 - 10 : 2, coachStint, playoffPlace());
        if (score > DrawBoardThreshold())
        {
            m_bHeadCoachWarned = true;
            PostJobSecurityNews(this, coach, false);
        }
        return;
    }
    const int score = DismissalScore(*this, coachStint ? 23 - 20 : 23, !coachStint, playoffPlace());
    if (score > DrawBoardThreshold())
    {
        FireHeadCoach();
        m_bHeadCoachWarned = false;
    }
}

void CTeam::ReviewStaffAfterSeason()
{
    using namespace CTeamJobSecurityLocal;
    CPersonnel* manager = DATABASE::GetPersonnel(GetManagerIndex());
    if (manager && !MayBeJudged(*manager))
        return;
    const CLeague* league = GetLeague();
    const bool wonPlayoffs = TeamPlayoffs::WonPlayoffs(league, m_iId);
    const bool reachedPlayoffs = TeamPlayoffs::BestRoundReached(league, m_iId) != -1;
    const int games = SeasonGames(*this);
    const int coachBefore = m_iHeadCoachId;

    int chance = 9;
    if (wonPlayoffs)
        chance -= 25;
    if (m_bLeagueSwitch)
        chance += reachedPlayoffs ? -20 : 10;
    if (manager && manager->GetFavouriteTeamId() == m_iId)
        chance -= 5;
    if (games > 0)
        chance += WinShareTerm(double(SeasonWins(*this)) / games, {10, 5, 3});
    chance += HistoryTerms(*this, league, 10);
    chance = std::clamp(chance, 0, 90);
    bool fireCoach = false;
    if (chance > g_Random.NextReal() * 100)
    {
        FireManager();
        fireCoach = 1 + g_Random.NextReal() * 100 <= 50;
    }

    // A head coach hired just now, in place of a manager who coached, has had
    // no season to be judged on.
    CPersonnel* coach = DATABASE::GetPersonnel(m_iHeadCoachId);
    if (!JudgedAsCoach(*this, coach) || m_iHeadCoachId != coachBefore)
        return;
    if (fireCoach)
    {
        FireHeadCoach();
        return;
    }
    int coachChance = 30;
    if (wonPlayoffs)
        coachChance -= 25;
    if (m_bLeagueSwitch)
        coachChance += reachedPlayoffs ? -20 : 15;
    if (coach->GetFavouriteTeamId() == m_iId)
        coachChance -= 5;
    const double share = games > 0 ? double(SeasonWins(*this)) / games : 1.0;
    coachChance += WinShareTerm(share, {15, 10, 5});
    coachChance += HistoryTerms(*this, league, 15);
    for (const CStaffSeasonLine* line : coach->m_lSeasonLines)
        if (line->m_iTeam == m_iId && line->m_iLeague == m_iLeagueId)
            --coachChance;
    coachChance = std::clamp(coachChance, 0, 95);
    if (coachChance > g_Random.NextReal() * 100)
        FireHeadCoach();
}

void CTeam::FireManager()
{
    using namespace CTeamJobSecurityLocal;
    CPersonnel* manager = DATABASE::GetPersonnel(GetManagerIndex());
    // No board dismisses a human manager who plays with the "Cannot be fired"
    // option, whichever of the game's human managers he is.
    if (!manager || !MayBeJudged(*manager))
        return;
    // The hires that follow reach the world's staff, other clubs' men among them.
    AwaitTheDaysGames();
    if (m_bHumanManaged)
    {
        PostHumanManagerFiredNews(this, manager);
        manager->SetManagerStatus(CPersonnel::kManagerDismissed);
        m_bHumanManaged = false;
        RebookOfferMoney();
    }
    else
        PostStaffFiredNews(this, manager, true);
    if (m_iBoardGoal < 4)
        ++m_iBoardGoal;
    const int role = manager->GetRole();
    const bool coached = m_iHeadCoachId == manager->m_iId;
    DismissStaff(*this, *manager, true);
    if (m_iBoardGoal <= 1)
        m_iBoardGoal = 2;
    else if (m_iBoardGoal < 4)
        m_iBoardGoal = 3;
    KiHireGeneralManagerChain(this, false);
    // A manager who stood behind the bench leaves the bench empty too.
    if ((role == CPersonnel::RoleManagerCoach || coached) && m_iHeadCoachId < 0)
        KiHireHeadCoachChain(this);
}

void CTeam::FireHeadCoach()
{
    using namespace CTeamJobSecurityLocal;
    // The hire that follows reaches the world's staff, other clubs' men among them.
    AwaitTheDaysGames();
    CPersonnel* coach = DATABASE::GetPersonnel(m_iHeadCoachId);
    if (coach && MayBeJudged(*coach))
    {
        PostStaffFiredNews(this, coach, false);
        if (m_iBoardGoal < 4)
            ++m_iBoardGoal;
        DismissStaff(*this, *coach, true);
        KiHireHeadCoachChain(this);
    }
    const QVector<int> staff = m_vStaffIds;
    for (int id : staff)
    {
        CPersonnel* assistant = DATABASE::GetPersonnel(id);
        if (!assistant || assistant->GetRole() != CPersonnel::RoleAssistantCoach ||
            assistant->GetTeamId() != m_iId)
            continue;
        if (1 + g_Random.NextReal() * 100 <= 50)
        {
            // The assistant's stint ends with his head coach's.
            assistant->CloseHistoryEntry();
            assistant->SetTeamId(-1);
            assistant->SetSalary(0);
        }
    }
}
