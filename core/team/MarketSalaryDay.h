#pragma once

#include <cstdint>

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

// What a player's least price for a league's computer clubs was read from.
struct FloorKey
{
    double ability = 0;
    double potential = 0;
    // The league's terms, numbered afresh whenever they change.
    unsigned terms = 0;
    int16_t age = 0;
    uint8_t greed = 0;
    // The most a club of the league that sees him as a foreigner takes off.
    uint8_t preference = 0;
    int16_t templateId = 0;
    // His season lines: what his past seasons add is read from them.
    int16_t lines = 0;
    // How far off the scouts' view of him is.
    int16_t scoutingError = 0;
    bool skater = false;
    bool unrestricted = false;
    bool operator==(const FloorKey&) const = default;
};

// The least prices are kept for the season, not only the day: the key holds
// everything they were read from that a day may change. One look at the
// table checks once that it still holds for the season and the player list:
// keep a look for a walk over many players, and let it go before the world
// changes.
class FloorLook
{
public:
    enum Kind
    {
        // The least a computer club of the league could price him at: a price
        // kept at a shift of the world's scale (in twentieths) holds at any
        // shift from there up.
        Least,
        // What he asks of the league himself: a kept price holds at the shift
        // it was read at alone.
        Asked
    };
    explicit FloorLook(Kind kind);
    bool Find(int player, int league, const FloorKey& key, int shift, int& price) const;
    void Keep(int player, int league, const FloorKey& key, int shift, int price) const;

private:
    void* m_pTable = nullptr;
    Kind m_Kind = Least;
};
} // namespace MarketSalaryDay
