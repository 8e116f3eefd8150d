// The message store: filing, numbering and linking the game's messages.
#include "core/database/DATABASE.h"

#include "core/database/RecordLists.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"

#include <memory>

namespace
{
// The clean-up of a text on its way into the store: "(nl)" marks a line break,
// a backslash and an n are a stray escape, and a line never starts with a blank.
QString CleanMessageText(QString text, bool subject)
{
    text.replace(QLatin1String("(nl)"), QLatin1String("\n"));
    text.replace(QLatin1String("\\n"), QLatin1String(" "));
    if (subject)
        text.replace(QLatin1String("\n\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n "), QLatin1String("\n"));
    return text;
}
} // namespace

void DATABASE::InsertMessage(CMessage* message)
{
    if (!message)
        return;
    message->SetBody(CleanMessageText(message->GetBody(), false));
    message->SetSubject(CleanMessageText(message->GetSubject(), true));
    message->m_bChanged = true;
    message->m_iNumber = m_lMessages.append(message) + 1;
}

void DATABASE::AddMessageLink(CMessageLink* link)
{
    if (!link)
        return;
    link->m_iLinkNumber = m_lLinks.append(link) + 1;
}

void DATABASE::AddMessage(CMessage* message, bool awaitsAnswer)
{
    if (!message)
        return;
    InsertMessage(message);
    for (const CPersonnel* manager : g_Personnel)
    {
        if (!manager || !manager->m_bHumanManager)
            continue;
        // A personal message reaches its addressee whatever his news settings.
        // News reach managers by their subscriptions, which the message store
        // adds together with the stop marks of the run of days.
        const bool deliver =
            message->m_iKind == CMessage::KindPersonal && message->m_iRecipientId == manager->m_iId;
        if (!deliver)
            continue;
        auto link = std::make_unique<CMessageLink>();
        link->m_iMessageNumber = message->m_iNumber;
        link->m_iRecipientId = manager->m_iId;
        link->m_bAwaitsAnswer = awaitsAnswer;
        AddMessageLink(link.release());
    }
}

CMessage* DATABASE::GetMessage(int number) const
{
    return m_lMessages.at(number - 1);
}

void DATABASE::ClearMessages()
{
    for (CMessage* message : m_lMessages)
        if (message)
            message->ReleaseTexts();
    m_lMessages.clear();
    m_lLinks.clear();
}

void DATABASE::SetMessagesFolder(const QDir& folder)
{
    m_MessagesFolder = folder;
    CMessage::SetTextFolder(&*m_MessagesFolder);
}
