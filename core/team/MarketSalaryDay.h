#pragma once

// What a player's recent seasons add to his market salary, weighed once per
// asking league while a day's work runs rather than again for every club
// that asks. Only the seasons before the current one count, and the day's
// signings, call-ups and games leave them as they are; a new season or another
// world makes the kept weights afresh, a record made into a new player his own.
namespace MarketSalaryDay
{
// The day's work holds one open while it runs; outside it every question is
// answered afresh.
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

struct Performance
{
    double factor = 1.0;
    double experience = 0.0;
};

// The kept weights of the player's seasons for that league, when a day is
// open and they were weighed before.
bool Find(int player, int league, Performance& out);
void Keep(int player, int league, const Performance& weights);
} // namespace MarketSalaryDay
