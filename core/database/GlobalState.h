#pragma once

#include <QString>
#include <cstdint>

// Process-wide selection, history and run values, each declared once here.

// Debug mode: an argument containing "debugmode" or "tracemode" switches on the
// trace log. Never cleared.
extern bool g_bDebugMode;

// Start-up text (skin path, arguments, folders) written to the trace log.
extern QString g_strStartupLog;

// The human manager who plays now: an index into the staff list, 65535 for none
// (a game with several human managers right after loading).
constexpr uint16_t kNoManager = 65535;
extern uint16_t g_usCurrentManagerId;
