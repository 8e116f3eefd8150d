/*
 * Hands a league's game lists to a caller's visitor one after another, and uses that walk to
 * collect the clubs that have a game on one day. The visitor's return value steers the walk, so a
 * collector has to keep returning false to see every list.
 */
#include "core/tournament/LeagueGamesToday.h"

#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/tournament/CTournament.h"

bool AnyLeagueGameList(const CLeague& league, const std::function<bool(const QVector<CGame>&)>& visit)
{
    if (visit(league.m_vSchedule))
        return true;
    for (const CTournament* competition :
         {league.GetPlayoffs(false), league.GetPlayoffs(true), league.GetOwnRelegation(), league.GetPreRelegation(),
          league.GetRelegationUp(), league.GetInterleagueTournament()})
        if (competition && visit(competition->m_vGames))
            return true;
    return false;
}

QSet<int> ClubsWithGameOn(const CLeague& league, const QDate& day)
{
    QSet<int> clubs;
    AnyLeagueGameList(league,
                      [&](const QVector<CGame>& games)
                      {
                          for (const CGame& game : games)
                              if (game.m_dDate == day)
                              {
                                  // A side with a negative id is skipped, so the set never holds a
                                  // placeholder such as -1.
                                  if (game.m_iHomeTeam >= 0)
                                      clubs.insert(game.m_iHomeTeam);
                                  if (game.m_iAwayTeam >= 0)
                                      clubs.insert(game.m_iAwayTeam);
                              }
                          // True here would end the walk and lose the clubs of the later lists.
                          return false;
                      });
    return clubs;
}
