/*
 * Decides whether the message selected in an inbox still waits for this manager's answer, and sets
 * the respond button to match. ShowRespondState() relies on AnswerableMessage() giving -1 for
 * "no", so any number from 0 up enables the button.
 */
#include "ui/screens/news/NewsAnswers.h"

#include "core/database/DATABASE.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "ui/screens/news/NewsInbox.h"

#include <QCoreApplication>
#include <QPushButton>

int NewsAnswers::AnswerableMessage(const NewsInbox& inbox, const CPersonnel* manager)
{
    if (!manager || !g_pDatabase || inbox.m_iSelected < 0)
        return -1;
    const CMessageLink* link = g_pDatabase->FindMessageLink(inbox.m_iSelected, manager->m_iId);
    // A report filed as waiting asks nothing the inbox could answer.
    const CMessage* message = g_pDatabase->GetMessage(inbox.m_iSelected);
    // With message 12 selected, 12 comes back only if the link is undeleted, waiting and
    // unanswered and the message has an answer code; otherwise -1.
    return link && !link->m_bDeleted && link->m_bAwaitsAnswer && !link->m_bAnswered && message &&
                   message->m_iAnswerCode != CMessage::AnswerNone
               ? inbox.m_iSelected
               : -1;
}

void NewsAnswers::ShowRespondState(NewsInbox& inbox, const CPersonnel* manager)
{
    QPushButton* button = inbox.RespondButton();
    const bool answerable = AnswerableMessage(inbox, manager) >= 0;
    button->setEnabled(answerable);
    button->setToolTip(
        answerable ? QCoreApplication::translate("NewsInbox", "Answer it in your inbox")
                   : QCoreApplication::translate("NewsInbox", "This message waits for no answer of yours"));
}
