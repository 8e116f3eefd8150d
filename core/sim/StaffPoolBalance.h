#pragma once
// The staff out of work at the turn of the season. The yearly refill tops
// every trade's pool of the unemployed up to its size; the men a club lets go
// join the pool too, and without a way out the pool would grow by every
// dismissal for the rest of a career. The least known of a trade's pool beyond
// its size leave the game instead, so that the number of staff holds.
namespace StaffPoolBalance
{
// The unemployed of each trade the refill keeps.
constexpr int kPoolSize = 100;

// Retires the unemployed beyond the pool's size in each trade (general
// managers, with those who also coach; head coaches; assistants; scouts),
// those of the lowest reputation first. Human managers never leave. Returns
// how many left.
int RetireSurplusUnemployed();
} // namespace StaffPoolBalance
