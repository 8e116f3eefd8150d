#pragma once

class CGame;
class CPlayer;
class CTeam;

// A player's new injury, in the category "Injury News". With a game the news
// names the opponent; the wording follows whether his career is in danger or he
// is day-to-day. Injuries of a newsworthy type top the news.
void PostInjuryNews(const CPlayer* player, const CTeam* club, const CTeam* opponent, const CGame* game);
