/*
 * Collects the small steps that turn a game event into a filed news message. A caller gets a
 * message from NewMessage or NewMessageToManager, fills it with text built from the name, link,
 * money and date helpers, and hands it to File, which passes ownership to the open database.
 * FileToManager runs that whole path in one call. The helpers share no state of their own: they
 * read the global text engine and database, and answer a missing record with an empty string, null
 * or -1.
 */
#include "core/text/NewsSupport.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace NewsSupport
{
std::unique_ptr<CMessage> NewMessage(int32_t kind, int32_t category)
{
    auto message = std::make_unique<CMessage>();
    message->m_Date = CPerson::Today();
    message->m_iKind = kind;
    message->m_iCategory = category;
    message->m_byLevel = 3;
    return message;
}

QString Text(int category, TextArg o1, int k1, TextArg o2, int k2, TextArg o3, int k3, TextArg o4, int k4,
             TextArg o5, int k5)
{
    // What the engine itself answers for a category it does not have.
    if (!g_pTextEngine)
        return QStringLiteral("#Error: category not found");
    return QString(g_pTextEngine->GetText(category, o1, k1, o2, k2, o3, k3, o4, k4, o5, k5, -1));
}

void File(std::unique_ptr<CMessage> message, bool awaitsAnswer)
{
    // On either early return the unique_ptr still owns the message, if there is one, and frees it.
    if (!g_pDatabase || !message)
        return;
    // From release() on, this function no longer frees the message; the store has it.
    g_pDatabase->AddMessage(message.release(), awaitsAnswer);
}

const CPersonnel* ManagerOf(const CTeam* team)
{
    return team ? DATABASE::GetPersonnel(team->GetManagerIndex()) : nullptr;
}

std::unique_ptr<CMessage> NewMessageToManager(const CTeam* team, int32_t category, int32_t refKind,
                                              int32_t refId)
{
    // The manager is looked up before anything is built, so a club without one costs no message
    // and the caller gets null to test.
    const CPersonnel* manager = ManagerOf(team);
    if (!manager)
        return nullptr;
    auto message = NewMessage(CMessage::KindPersonal, category);
    // Replaces the level 3 that NewMessage has just set, so this must come after that call.
    message->m_byLevel = 0;
    message->m_iRecipientId = manager->m_iId;
    message->m_iRefKind = refKind;
    message->m_iRefId = refId;
    return message;
}

void FileToManager(const CTeam* team, int32_t category, int32_t refKind, int32_t refId,
                   const QString& subject, const QString& body, int32_t answerCode, bool awaitsAnswer)
{
    auto message = NewMessageToManager(team, category, refKind, refId);
    // A null here means no club or no manager; the fields below must not be touched then.
    if (!message)
        return;
    message->m_iAnswerCode = answerCode;
    message->SetSubject(subject);
    message->SetBody(body);
    File(std::move(message), awaitsAnswer);
}

// The three overloads differ only in pointer type, so a bare nullptr would be ambiguous; pass a
// typed pointer.
int IdOf(const CPerson* person)
{
    return person ? person->m_iId : -1;
}

int IdOf(const CTeam* team)
{
    return team ? team->m_iId : -1;
}

int IdOf(const CLeague* league)
{
    return league ? league->m_iId : -1;
}

const CLeague* ClubLeague(const CTeam* team)
{
    return team ? team->GetLeague() : nullptr;
}

QString PersonLink(const CPerson* person)
{
    return person ? QString(person->GetLink(true, person->m_bRetired)) : QString();
}

QString PersonShortLink(const CPerson* person)
{
    return person ? QString(person->GetLink(false, person->m_bRetired)) : QString();
}

QString PersonName(const CPerson* person)
{
    // The name goes into rich text, so characters such as < and & are escaped; the link helpers
    // return their markup unescaped.
    return person ? person->GetFullName().toHtmlEscaped() : QString();
}

QString PersonShortName(const CPerson* person)
{
    return person ? person->GetShortName().toHtmlEscaped() : QString();
}

QString ClubLink(const CTeam* team)
{
    return team ? team->GetLink(true, false, false) : QString();
}

QString ClubShortLink(const CTeam* team)
{
    return team ? team->GetLink(false, false, false) : QString();
}

QString ClubName(const CTeam* team)
{
    return team ? team->GetFullName().toHtmlEscaped() : QString();
}

QString ClubDisplayName(const CTeam* team)
{
    return team ? team->GetDisplayName().toHtmlEscaped() : QString();
}

bool IsStoryPlayer(const CPlayer& player)
{
    return !player.m_bRetired && !player.m_bInactive && !player.HasTryoutContract();
}

QString MoneyTotal(qint64 amount)
{
    // The clamp has to happen in 64 bits, before the cast: 3,000,000,000 becomes 2,147,483,647
    // with a 32-bit int, where a bare cast would change the value.
    return Money(static_cast<int>(
        std::clamp<qint64>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

QString Money(int amount)
{
    return HelperOrDefault().GetMoneyText(amount);
}

QString LongDate(const QDate& date)
{
    return HelperOrDefault().GetDateTextLong(date);
}

QString DeadlineClause(const CLeague& league, const CRules* rules)
{
    const QString abbreviation = league.GetAbbreviation().toHtmlEscaped();
    // The trading deadline is tested first, so a league with both deadlines names only this one.
    // Null rules fail both tests and end at the last sentence. Each clause ends in a comma and a
    // space for the caller to continue.
    if (rules && rules->HasTradingDeadline())
        return NewsText::tr("The %1 trading deadline is on %2, ")
            .arg(abbreviation, LongDate(rules->GetTradingDeadlineDate()));
    if (rules && rules->HasTransferDeadline())
        return NewsText::tr("The %1 transfer deadline is on %2, ")
            .arg(abbreviation, LongDate(rules->GetTransferDeadlineDate()));
    return NewsText::tr("The %1 has no trading deadline, ").arg(abbreviation);
}
} // namespace NewsSupport
