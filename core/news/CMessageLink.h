#pragma once

#include <QDataStream>
#include <cstdint>

// The link of a message to one recipient (a human manager) with his own state
// of it: read, deleted from his inbox, waiting for his answer, answered. The
// link list of DATABASE owns the links; a link finds its message by number.
class CMessageLink
{
public:
    // Bytes of one link element in "messages.dat".
    static constexpr int kLinkBytes = 16;

    int32_t m_iMessageNumber = 0;
    int32_t m_iRecipientId = 0; // staff id
    bool m_bRead = false;
    bool m_bDeleted = false;
    bool m_bAwaitsAnswer = false;
    bool m_bAnswered = false;
    int32_t m_iLinkNumber = 0; // 1-based place in the link list

    // The link element; Load refuses (false) a stream that ran short.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);
};
