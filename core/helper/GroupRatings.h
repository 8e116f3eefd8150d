#pragma once

#include <array>

class CPlayer;

// A skater's four groups as the tactics pages show them under his name:
// offence, defence, physical and mental, each the sum of its seven attributes
// brought back to the 0-20 scale of one attribute (rounded to the nearest).
namespace GroupRatings
{
constexpr int kGroups = 4;
std::array<int, kGroups> Of(const CPlayer& player);
} // namespace GroupRatings
