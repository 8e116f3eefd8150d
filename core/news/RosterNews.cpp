/*
 * Turns a club's development and ageing lines into one personal message to its manager, dated with
 * the world's today and filed through NewsSupport.
 */
#include "core/news/RosterNews.h"

#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/news/NewsSupport.h"
#include "core/people/CPerson.h"
#include "core/team/CTeam.h"

using namespace NewsSupport;

void PostDevelopmentReportNews(const CTeam* club, const QStringList& development, const QStringList& ageing)
{
    // Without a club there is neither a recipient nor a reference, so no message is made.
    if (!club)
        return;
    auto message = NewMessage(CMessage::KindPersonal, 0);
    message->m_byLevel = 0;
    message->m_iRefKind = CMessage::RefTeam;
    message->m_iRefId = club->m_iId;
    message->m_iRecipientId = club->GetManagerIndex();
    message->SetSubject(Tr("Development Report"));
    const QString month = HelperOrDefault().GetMonthName(CPerson::Today().month());
    // The lines go in unescaped and may carry markup; an empty list leaves just its paragraph
    // breaks.
    message->SetBody(Tr("The following development has happened in %1:").arg(month) + kParagraph +
                     development.join(kLineBreak) + kParagraph + ageing.join(kLineBreak));
    // The report only informs: it asks for no answer, so it never holds up the
    // run of days.
    File(std::move(message), false);
}
