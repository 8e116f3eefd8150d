#pragma once

#include <QString>

class CDraft;
class CGame;
class CLeague;
class CTeam;
class CTournament;

// Milestones of competitions, drafts and leagues, announced as news.

// The host club will host next year's edition of the competition; filed once
// for each member competition's league. Nothing without a host.
void PostHostingNews(const CTeam* hostClub, const CTournament* competition, const CLeague* league);
// The regular season is over: the pairings of the competition's first round.
void PostPlayoffsStartNews(const CLeague* league, const CTournament* competition);
// The winner took the final series ("4 - 2", its wins first) whose last game is
// given. A relegation competition is named by itself, any other by the cup of
// the winner's league.
void PostCompetitionWinnerNews(const CTeam* winner, const CGame* game, const CTournament* competition,
                               const QString& seriesScore);
// The draft's date, the lottery winner (a club id, -1 none) and the order of
// its first two rounds.
void PostDraftOrderNews(const CLeague* league, const CDraft* draft, int lotteryWinner);
// A new league begins play, with the list of its clubs; a league ceases play.
void PostLeagueCompositionNews(const CLeague* league);
void PostHistoricalLeagueNews(const CLeague* league);
