#pragma once

// The spares a club keeps beside the team a game dresses: a third goalie, a
// seventh defenceman and a thirteenth forward, for the night one of its men
// is hurt. Every start gives them to the clubs of its managed leagues.
namespace RosterSpares
{
// Every active club of an active, fully managed league is filled with new
// players under contract up to the players a game dresses and three more, and
// beyond that while it lacks a spare goalie, defenceman or forward, as far
// as its active roster has room; a man on the injury list holds no place and
// is no spare. A club whose league still holds its initial
// draft is left to that draft. `season` is the season the new men start in.
// Returns the players added.
int AddSpares(int season);
} // namespace RosterSpares
