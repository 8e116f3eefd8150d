#pragma once

class CLeague;
class CTournament;

// The news network's previews, built from fixed sentences with links to clubs
// and players; a sentence that would name a missing club or player is left out.

// A week before free agency: the league's players whose contracts run out.
void PostFreeAgencyPreview(const CLeague* league);
// The competition begins: its three favourites and their key players.
void PostPlayoffPreview(const CLeague* league, const CTournament* competition);
// Two days before the season: favourites, darkhorse and the best players.
void PostSeasonPreview(const CLeague* league);
