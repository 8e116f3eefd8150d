#include "ui/screens/BrowseList.h"

#include "core/database/DATABASE.h"
#include "core/database/ShellServices.h"

QList<CPlayer*> g_BrowsePlayers;
int g_iBrowseIndex = -1;

void SetBrowsePlayer(int playerIndex)
{
    CPlayer* player = DATABASE::GetPlayer(playerIndex);
    g_iBrowseIndex = player ? static_cast<int>(g_BrowsePlayers.indexOf(player)) : -1;
}

CPlayer* GetNextBrowsePlayer()
{
    if (g_BrowsePlayers.isEmpty())
        return nullptr;
    const int next = g_iBrowseIndex + 1;
    return g_BrowsePlayers.at(next >= g_BrowsePlayers.size() ? 0 : next);
}

CPlayer* GetPreviousBrowsePlayer()
{
    if (g_BrowsePlayers.isEmpty())
        return nullptr;
    const int previous = g_iBrowseIndex - 1;
    return g_BrowsePlayers.at(previous < 0 ? g_BrowsePlayers.size() - 1 : previous);
}

void ClearBrowsePlayers()
{
    g_BrowsePlayers.clear();
    g_iBrowseIndex = -1;
}

namespace BrowseListFileLocal
{
// The list points into the world's records: it goes when they go, in the
// program and in every test that builds screens.
[[maybe_unused]] const bool kForgottenWithTheRecords = (SetRecordsGoneHook(ClearBrowsePlayers), true);
} // namespace BrowseListFileLocal
