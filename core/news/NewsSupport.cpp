/*
 * Holds the shared steps from a blank message to a filed one. A generator gets its message from
 * NewMessage, fills it with sentences from Text or Tr and with formatted money and dates, then
 * gives it up to File. The text engine and the open game are globals that may be null, and both
 * are checked before use.
 */
#include "core/news/NewsSupport.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/text/TextEngine.h"

#include <QCoreApplication>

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

QString Text(int category, TextArg o1, int k1, TextArg o2, int k2, TextArg o3, int k3, TextArg o4, int k4)
{
    // What the engine itself answers for a category it does not have.
    if (!g_pTextEngine)
        return QStringLiteral("#Error: category not found");
    return QString(g_pTextEngine->GetText(category, o1, k1, o2, k2, o3, k3, o4, k4, {}, TextKind::None, -1));
}

void File(std::unique_ptr<CMessage> message, bool awaitsAnswer)
{
    // A message dropped here is freed by its unique_ptr; ownership is released only once a
    // database is there to take it.
    if (!g_pDatabase || !message)
        return;
    g_pDatabase->AddMessage(message.release(), awaitsAnswer);
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("News", text);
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
    // Escaped because the clause goes into rich text, where a & or < would be read as markup.
    const QString abbreviation = league.GetAbbreviation().toHtmlEscaped();
    if (rules && rules->HasTradingDeadline())
        return Tr("The %1 trading deadline is on %2, ")
            .arg(abbreviation, LongDate(rules->GetTradingDeadlineDate()));
    if (rules && rules->HasTransferDeadline())
        return Tr("The %1 transfer deadline is on %2, ")
            .arg(abbreviation, LongDate(rules->GetTransferDeadlineDate()));
    // Also reached with null rules. Like the other two clauses it ends in a comma, so the caller
    // has to continue the sentence.
    return Tr("The %1 has no trading deadline, ").arg(abbreviation);
}
} // namespace NewsSupport
