#pragma once

#include <cstdint>

// The largest word the generator can give: a real draw of exactly 1.
inline constexpr uint32_t kLargestWord = 0xFFFFFFFFu;
