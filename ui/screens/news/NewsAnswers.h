#pragma once

class CPersonnel;
class NewsInbox;

// "Respond to Message" on the league and club news pages: a message there that
// also waits in the active manager's inbox for his answer is answered in the
// inbox, where the answers are offered; any other message has nothing to
// answer, and the button says so.
namespace NewsAnswers
{
// The number of the message the inbox shows, when the manager's own link to it
// waits for an answer not given yet; -1 otherwise.
int AnswerableMessage(const NewsInbox& inbox, const CPersonnel* manager);
// Enables the inbox's respond button for such a message; otherwise disables
// it with a tooltip that tells why.
void ShowRespondState(NewsInbox& inbox, const CPersonnel* manager);
} // namespace NewsAnswers
