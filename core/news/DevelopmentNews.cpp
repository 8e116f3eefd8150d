/*
 * Builds the monthly development report as a personal message and files it for the club's manager.
 * NewMessage supplies the date and defaults, this code sets the reference, recipient and rich
 * text, and File takes the message over.
 */
#include "core/news/DevelopmentNews.h"

#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/news/NewsSupport.h"
#include "core/people/CPerson.h"
#include "core/team/CTeam.h"

using namespace NewsSupport;

void PostDevelopmentReportNews(CTeam* team, const QStringList& first, const QStringList& second)
{
    if (!team)
        return;
    auto message = NewMessage(CMessage::KindPersonal, 0);
    // Replaces the news level 3 that NewMessage has set, so it must come after that call.
    message->m_byLevel = 0;
    message->m_iRefKind = CMessage::RefTeam;
    message->m_iRefId = team->m_iId;
    message->m_iRecipientId = team->GetManagerIndex();
    message->SetSubject(Tr("Development Report"));
    const QString month = HelperOrDefault().GetMonthName(CPerson::Today().month());
    message->SetBody(Tr("The following development has happened in %1:").arg(month) + kParagraph +
                     first.join(kLineBreak) + kParagraph + second.join(kLineBreak));
    // The report only informs: it asks for no answer, so it never holds up the
    // run of days.
    File(std::move(message), false);
}
