#pragma once

#include "core/database/CRandom.h"

#include <cstdint>

// The largest word the generator can give: a real draw of exactly 1.
inline constexpr uint32_t kLargestWord = CRandom::kLargestWord;
