#pragma once

#include <QList>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

// One trade offer between two clubs. Offers are recycled in place once void, so
// an offer's index never changes.
//
// The proposer makes the offer, the partner is asked. A trade exchanges
// players, rights, picks and cash; a transfer buys the key player for the
// proposer's cash.
class CTradeOffer
{
public:
    enum State : uint16_t
    {
        StateVoid = 2,
        StateClosed = 3,
        StateFresh = 14,
    };

    uint16_t m_usState = StateFresh;
    int m_iId = -1;
    int m_iProposerId = -1; // team ids, -1 none
    int m_iPartnerId = -1;
    QList<int> m_vecProposerPlayers; // player ids each side gives
    QList<int> m_vecPartnerPlayers;

    // --- Read by the player status queries ---
    // Ids of players whose league rights each side gives.
    QList<int> m_vecProposerRights;
    QList<int> m_vecPartnerRights;
    std::array<const QList<int>*, 4> PlayerLists() const
    {
        return {&m_vecProposerPlayers, &m_vecPartnerPlayers, &m_vecProposerRights, &m_vecPartnerRights};
    }
    // --- end of the player status block ---

    // --- Read by the trade news ---
    int m_iKeyPlayerId = -1; // the player a transfer buys; -1 none
    // Cash each side adds, whole dollars; for a transfer the proposer's is the fee.
    int m_iProposerMoney = 0;
    int m_iPartnerMoney = 0;
    bool m_bTrade = true; // clear for a transfer
    // Picks each side gives, as pairs (row of the issuing club's pick table,
    // issuing club id), with the number of pairs; first and second draft.
    QVector<int> m_vecProposerPicks;
    uint16_t m_usProposerPickCount = 0;
    QVector<int> m_vecPartnerPicks;
    uint16_t m_usPartnerPickCount = 0;
    QVector<int> m_vecProposerPicksTwo;
    uint16_t m_usProposerPickTwoCount = 0;
    QVector<int> m_vecPartnerPicksTwo;
    uint16_t m_usPartnerPickTwoCount = 0;
    // Why the partner's last appraisal said no: -1 none, 0 not interesting,
    // 1 too much salary added, 2 the offered players do not interest it,
    // 4 too much salary removed.
    int m_iReason = -1;
    // The partner's refusal in words for the reason; empty for any other reason
    // (CTradeOffer_Answer.cpp).
    QString GetAnswerText() const;
    // --- end of the trade news' block ---

    uint16_t GetState() const { return m_usState; }
    void SetState(uint16_t state) { m_usState = state; }

    // Back to a fresh offer; the index stays.
    void Reset()
    {
        const int index = m_iId;
        *this = CTradeOffer();
        m_iId = index;
    }
};
