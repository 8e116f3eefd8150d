#pragma once

#include <QHash>

class CPlayer;

// Values a player list holds for its own rows, beside the players it shows: the
// row of his draft table a draft log shows, the first and last season of a
// career in a league's register. The list keeps them itself and hands them to
// its sort through the context (SortContext::m_pRowKeys); the shared player
// record is never written, so two lists, or a list and the engine's own work,
// never overwrite each other's values.
struct PlayerRowKey
{
    int m_iFirst = 0;
    int m_iSecond = 0;
};

class PlayerRowKeys
{
public:
    void Clear() { m_Keys.clear(); }
    void Set(const CPlayer* player, PlayerRowKey key) { m_Keys.insert(player, key); }
    // Null when the list holds no value for the player.
    const PlayerRowKey* Find(const CPlayer* player) const
    {
        const auto it = m_Keys.constFind(player);
        return it == m_Keys.constEnd() ? nullptr : &it.value();
    }

private:
    QHash<const CPlayer*, PlayerRowKey> m_Keys;
};
