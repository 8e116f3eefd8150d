#pragma once

#include <functional>
#include <vector>

// Work on what the whole world shares (the leagues' books, the news, the log)
// that a rule asks for while one of the day's games is played, maybe beside
// others on worker threads. Outside such a game it is done at once; inside, it
// waits in the game's list, and the game thread does it once the games are
// played, game by game in schedule order, before the game's books.
using GameThreadWork = std::vector<std::function<void()>>;

void DoOnGameThread(std::function<void()> work);
// Work asked for on this thread now waits for the game thread.
bool KeepsGameThreadWork();

class KeepGameThreadWork
{
public:
    // While it lives, DoOnGameThread on this thread adds to `into`.
    explicit KeepGameThreadWork(GameThreadWork& into);
    ~KeepGameThreadWork();
    KeepGameThreadWork(const KeepGameThreadWork&) = delete;
    KeepGameThreadWork& operator=(const KeepGameThreadWork&) = delete;

private:
    GameThreadWork* m_pBefore;
};

// The game thread books the day's games that have ended while others are still
// under way. A rule of the books that reaches beyond the game's two clubs and
// their men (a dismissal, whose hires may take another club's man) first waits
// here for the rest of the day's games; outside such a day it returns at once.
void AwaitTheDaysGames();

class DaysGamesUnderWay
{
public:
    // While it lives, AwaitTheDaysGames on this thread calls await.
    explicit DaysGamesUnderWay(const std::function<void()>& await);
    ~DaysGamesUnderWay();
    DaysGamesUnderWay(const DaysGamesUnderWay&) = delete;
    DaysGamesUnderWay& operator=(const DaysGamesUnderWay&) = delete;

private:
    const std::function<void()>* m_pBefore;
};
