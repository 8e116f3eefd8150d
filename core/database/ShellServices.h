#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class CPlayer;

// Small process-wide services of the program shell: the word that the world's
// records went, the loading hints of the progress dialog and the version line.

// --- The world's records went ---
// Closing a game, or a load that put another world in its place, frees the
// records the interface may still point at (the player screens' browse list):
// the core then runs this hook, which the interface installs to forget them. A
// refused load leaves the open world as it was and runs nothing. Without a hook
// (the headless engine) the call does nothing.
void SetRecordsGoneHook(std::function<void()> hook);
// The hook installed now (empty for none), for work that puts it back after
// installing its own.
std::function<void()> GetRecordsGoneHook();
void RunRecordsGoneHook();

// --- Loading hints ---
// The hints in the order they are shown (shuffled once at start-up).
extern QStringList g_Hints;
// The hint the progress dialog shows now.
extern QString g_strCurrentHint;
// Place in g_Hints of the next hint to show.
extern int g_iHintIndex;
// When the current hint was put up, in milliseconds since 1970 (UTC).
extern int64_t g_llHintShownAt;

// Reads "hints.txt" (one hint per line, blank lines skipped), shuffles them
// with the runtime library's generator and puts up the first. A missing file
// leaves no hints.
void LoadHints(const QString& path = QStringLiteral("./data/misc/hints.txt"));
// The same with the shuffle's draws (each a 15-bit value) from the given source.
void LoadHints(const QString& path, const std::function<int()>& draw15);
// Moves on to the next hint once the current one has stayed 90 milliseconds
// per character; wraps to the first after the last.
void NextHint();
void NextHintAt(int64_t nowMs);
// Forgets every hint (shut-down).
void ClearHints();

// --- The open game ---
// Closes the open game, if there is one, and frees its store.
void CloseOpenGame();

// --- Version line of the start screen ---
QString GetVersionText();

// --- Progress hook ---
// Long work of the core (saving, loading, the day's work) calls RunProgressHook
// after each progress report, so the interface can repaint its progress dialog
// and see a stop request; the interface installs the hook, and without one (the
// headless engine, the tests) the call does nothing.
void SetProgressHook(std::function<void()> hook);
// The hook installed now (empty for none), for work that puts it back after
// installing its own.
std::function<void()> GetProgressHook();
void RunProgressHook();
