#pragma once

// The link of a message to one of its recipients.
class CMessageLink
{
public:
    int m_iMessageId = -1;
    int m_iRecipient = -1;
};
