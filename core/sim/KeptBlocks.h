#pragma once

// The turn of the season packs the finished season's lines of every player
// (active and retired) and then moves the blocks the world keeps for good to
// blocks made now: the players' careers (CPlayer::MoveKeptBlocks), the
// staff's histories and lines, the clubs' rosters and the texts of the news.
//
// Those blocks are made all season long beside the day's short-lived ones: an
// injury on a game's thread, a news text among the day's lists, a career's
// packed lines a size larger each season. When the short-lived ones go, each
// run of the allocator keeps a few of them, and over a long career those
// half-empty runs added more to the game's memory than the history itself.
// Made again at once, with the thread's store of freed blocks set aside
// (ThreadStoreAside), they fill the older runs, and the runs they leave go
// back to the system. Nothing a player, a save or a result sees changes.
// No game may be in play.
void PackAndGatherCareers(int season);
