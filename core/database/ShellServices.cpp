/*
 * Holds process-wide state for the program shell: the shuffled hints with the one on show, the
 * closing of the open game, and two hook slots that the core runs and the interface fills.
 * LoadHints fills the list and ends in NextHint, which hands the current time to NextHintAt, where
 * the turn to the next hint is decided. The hook functions all go through one slot table, and an
 * empty slot is skipped.
 */
#include "core/database/ShellServices.h"
#include "core/database/TextLines.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <cstdlib>

QStringList g_Hints;
QString g_strCurrentHint;
int g_iHintIndex = 0;
int64_t g_llHintShownAt = 0;

void LoadHints(const QString& path)
{
    // The C standard promises rand() at least 15 bits, so the mask gives the same range with every
    // runtime library.
    LoadHints(path, [] { return std::rand() & 0x7FFF; });
}

void LoadHints(const QString& path, const std::function<int()>& draw15)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        // A hint is a sentence or two.
        constexpr qint64 kMaxHintBytes = 1024;
        QString line;
        while (TextLines::ReadLine(file, line, kMaxHintBytes))
        {
            if (!line.isEmpty())
                g_Hints.append(line);
        }
        file.close();
        // Fisher-Yates: a draw of 15 bits, widened 15 bits at a time while it
        // cannot reach every place up to k.
        for (int k = 1; k < g_Hints.size(); ++k)
        {
            // Place k swaps with a place from 0 to k, itself included. Lists of up to 32768 hints
            // take one draw per step, so 5 hints use 4 draws.
            uint64_t r = static_cast<uint64_t>(draw15() & 0x7FFF);
            uint64_t range = 0x7FFF;
            // For k = 40000 one draw reaches only 32767; a second widens the range to 30 bits.
            while (range < static_cast<uint64_t>(k))
            {
                r = (r << 15) | static_cast<uint64_t>(draw15() & 0x7FFF);
                range = (range << 15) | 0x7FFF;
            }
            g_Hints.swapItemsAt(k, static_cast<int>(r % static_cast<uint64_t>(k + 1)));
        }
    }
    // Runs even when the file did not open. After ClearHints the shown text is empty and its time
    // 0, so the first hint goes up at once.
    NextHint();
}

void NextHint()
{
    NextHintAt(QDateTime::currentMSecsSinceEpoch());
}

void NextHintAt(int64_t nowMs)
{
    // A hint stays long enough to be read: 90 milliseconds per character.
    if (nowMs <= g_llHintShownAt + 90 * static_cast<int64_t>(g_strCurrentHint.size()))
        return;
    // The index wraps here and not when it is advanced, so after the last hint it equals the
    // list's size until the next turn.
    if (g_iHintIndex >= g_Hints.size())
        g_iHintIndex = 0;
    if (g_Hints.isEmpty())
        g_strCurrentHint.clear();
    else
        g_strCurrentHint = g_Hints.at(g_iHintIndex++);
    g_llHintShownAt = nowMs;
}

void ClearHints()
{
    g_Hints.clear();
    g_strCurrentHint.clear();
    g_iHintIndex = 0;
    g_llHintShownAt = 0;
}

void CloseOpenGame()
{
    if (!g_pDatabase)
        return;
    g_pDatabase->CloseGame();
    delete g_pDatabase;
    // Cleared so that a second call finds no game and returns.
    g_pDatabase = nullptr;
}

QString GetVersionText()
{
    return QStringLiteral("%1.%2 Build %3").arg(1).arg(7).arg(36);
}

namespace ShellServicesFileLocal
{
// The hooks the interface installs into the core, one slot each.
enum class Hook
{
    Progress,
    RecordsGone,
};

std::function<void()>& Slot(Hook which)
{
    // Built on first use, so a hook can be set during static start-up too. The array needs one
    // place for each value of Hook.
    static std::function<void()> hooks[2];
    return hooks[static_cast<int>(which)];
}

void Run(Hook which)
{
    // Calling an empty std::function throws, hence the test.
    if (const std::function<void()>& hook = Slot(which))
        hook();
}
} // namespace ShellServicesFileLocal

using ShellServicesFileLocal::Hook;

void SetRecordsGoneHook(std::function<void()> hook)
{
    ShellServicesFileLocal::Slot(Hook::RecordsGone) = std::move(hook);
}

std::function<void()> GetRecordsGoneHook()
{
    return ShellServicesFileLocal::Slot(Hook::RecordsGone);
}

void RunRecordsGoneHook()
{
    ShellServicesFileLocal::Run(Hook::RecordsGone);
}

void SetProgressHook(std::function<void()> hook)
{
    ShellServicesFileLocal::Slot(Hook::Progress) = std::move(hook);
}

std::function<void()> GetProgressHook()
{
    return ShellServicesFileLocal::Slot(Hook::Progress);
}

void RunProgressHook()
{
    ShellServicesFileLocal::Run(Hook::Progress);
}
