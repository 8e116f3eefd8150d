// Manager and staff news.
#include "core/news/StaffNews.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/text/NewsSupport.h"

using namespace NewsSupport;

namespace
{
// One item about the club and the person, from a subject and a body category.
// League news name the club's league; a personal message goes to the person.
void PostStaffItem(CTeam* team, CPersonnel* person, int subject, int body, bool personal = false,
                   int32_t answer = CMessage::AnswerNone)
{
    // Without a club there is no league and no reference to file under, so nothing is posted.
    if (!team)
        return;
    // The flag decides the kind of message. In this file only the job offer sets it; the other
    // callers post plain league news, for which a null person does not stop the filing.
    auto message = NewMessage(personal ? CMessage::KindPersonal : CMessage::KindNews, 0);
    message->AddLeague(team->GetLeagueId());
    message->m_iRefKind = CMessage::RefTeam;
    message->m_iRefId = team->m_iId;
    if (personal)
    {
        // Returning here drops the message unfiled, since File is what hands it over.
        if (!person)
            return; // nobody to address
        message->m_iRecipientId = person->m_iId;
        message->m_iAnswerCode = answer;
    }
    using namespace TextKind;
    message->SetSubject(Text(subject, team, Team, person, Person));
    message->SetBody(Text(body, team, Team, person, Person));
    // The second argument is true just when an answer is expected, which among the callers here
    // means the job offer.
    File(std::move(message), answer != CMessage::AnswerNone);
}
} // namespace

void PostLeagueRulesNews(CTeam* team, CPersonnel* person, CLeague* league)
{
    // The message is addressed to the person and refers to the club, so both are required. The
    // league may be null; the message then ends after the text of category 249.
    if (!team || !person)
        return;
    const CPersonnel* owner = DATABASE::GetPersonnel(team->GetOwnerIndex());
    auto message = NewMessage(CMessage::KindPersonal, 0);
    message->m_iRefKind = CMessage::RefTeam;
    message->m_iRefId = team->m_iId;
    message->m_iRecipientId = person->m_iId;
    using namespace TextKind;
    // In the subject the owner is the first person, in the body the addressee is the first and the
    // owner the second. A plain person token therefore names different people in categories 248
    // and 249, and the owner is "#2" in the body.
    message->SetSubject(Text(248, team, Team, owner, Person, league, League));
    QString body = Text(249, team, Team, person, Person, owner, Person, league, League);
    if (league)
    {
        const CRules* rules = DATABASE::GetLeagueRules(league);
        body += kParagraph + DeadlineClause(*league, rules);
        // Missing rules count as 0, and 0 reads as no limit. With a cap of 0 and a floor of 1 the
        // text says there is no salary cap and then gives the floor.
        const int cap = rules ? rules->GetSalaryCap() : 0;
        const int floor = rules ? rules->GetSalaryFloor() : 0;
        // The cap clause ends in a space and the floor clause in a full stop, as the two are
        // joined into one sentence. Translations have to keep both.
        body += cap >= 1 ? NewsText::tr("the salary cap is %1 ").arg(Money(cap))
                         : NewsText::tr("has no salary cap ");
        body += floor >= 1 ? NewsText::tr("and the salary floor is %1.").arg(Money(floor))
                           : NewsText::tr("and has no salary floor.");
    }
    message->SetBody(body);
    File(std::move(message), false);
}

void PostJobSecurityNews(CTeam* team, CPersonnel* person, bool manager)
{
    // The flag switches subject and body together: 301 with 302 for a manager, 303 with 304
    // otherwise.
    PostStaffItem(team, person, manager ? 301 : 303, manager ? 302 : 304);
}

void PostManagerLeftNews(CTeam* team, CPersonnel* person)
{
    PostStaffItem(team, person, 309, 310);
}

void PostStaffFiredNews(CTeam* team, CPersonnel* person, bool manager)
{
    // The manager's pair is 153 and 156, not two neighbouring numbers, because 154 and 155 belong
    // to the dismissal of the human manager below.
    PostStaffItem(team, person, manager ? 153 : 299, manager ? 156 : 300);
}

void PostManagerRetiredNews(CTeam* team, CPersonnel* person)
{
    PostStaffItem(team, person, 226, 227);
}

void PostHeadCoachRetiredNews(CTeam* team, CPersonnel* person)
{
    PostStaffItem(team, person, 224, 225);
}

void PostJobOfferNews(CTeam* team, CPersonnel* person)
{
    // The only personal message with an answer code in this file. PostStaffItem files nothing when
    // the person is null, as there would be nobody to answer.
    PostStaffItem(team, person, 305, 306, true, CMessage::AnswerJobOffer);
}

void PostManagerContractNews(CTeam* team, CPersonnel* person)
{
    PostStaffItem(team, person, 161, 162);
}

void PostStaffAppointedNews(CTeam* team, CPersonnel* person, bool manager)
{
    // A manager uses 157 and 158, other staff 307 and 308.
    PostStaffItem(team, person, manager ? 157 : 307, manager ? 158 : 308);
}

void PostHumanManagerFiredNews(CTeam* team, CPersonnel* person)
{
    PostStaffItem(team, person, 154, 155);
}
