// The link element of "messages.dat" (16 bytes).
#include "core/news/CMessageLink.h"

#include "core/database/GameStream.h"
#include "core/database/RecordWriter.h"

bool CMessageLink::Save(QDataStream& stream) const
{
    {
        // The inner block ends the writer's life before the stream's state is checked.
        RecordWriter out(stream);
        // Load must read this same order, not the declaration order: 4 + 4 flags + 4 + 4 = 16
        // bytes.
        out << m_iLinkNumber << m_bDeleted << m_bRead << m_bAwaitsAnswer << m_bAnswered << m_iMessageNumber
            << m_iRecipientId;
    }
    return StreamOk(stream);
}

bool CMessageLink::Load(QDataStream& in)
{
    // Filled aside, so a refused element leaves this link unchanged.
    CMessageLink read;
    in >> read.m_iLinkNumber >> read.m_bDeleted >> read.m_bRead >> read.m_bAwaitsAnswer >> read.m_bAnswered >>
        read.m_iMessageNumber >> read.m_iRecipientId;
    if (!StreamOk(in))
        return false;
    *this = read;
    return true;
}
