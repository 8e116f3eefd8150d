#pragma once

#include <QList>
#include <array>
#include <cstdint>

// One trade offer between two clubs. Offers are recycled in place once void, so
// an offer's index never changes.
class CTradeOffer
{
public:
    enum State : uint16_t
    {
        StateVoid = 2,
        StateClosed = 3,
        StateFresh = 14,
    };

    uint16_t m_iState = StateFresh;
    int m_iIndex = -1;
    int m_iTeam1 = -1;
    int m_iTeam2 = -1;
    QList<int> m_lPlayers1;
    QList<int> m_lPlayers2;

    // --- Read by the player status queries ---
    // The further two player lists of an offer (four in all).
    QList<int> m_lPlayers3;
    QList<int> m_lPlayers4;
    std::array<const QList<int>*, 4> PlayerLists() const
    {
        return {&m_lPlayers1, &m_lPlayers2, &m_lPlayers3, &m_lPlayers4};
    }
    // --- end of the player status block ---

    uint16_t GetState() const { return m_iState; }
    void SetState(uint16_t state) { m_iState = state; }

    // Back to a fresh offer; the index stays.
    void Reset()
    {
        const int index = m_iIndex;
        *this = CTradeOffer();
        m_iIndex = index;
    }
};
