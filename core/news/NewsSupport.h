#pragma once

// The steps every news generator shares: a new message dated today, texts of
// the text engine, the fixed sentences in the interface language, filing.

#include "core/news/CMessage.h"
#include "core/text/TextArg.h"

#include <QString>
#include <memory>

class CLeague;
class CRules;

namespace NewsSupport
{
// The joints of the news texts, which are rich text.
inline const QString kParagraph = QStringLiteral("<br><br>");
inline const QString kLineBreak = QStringLiteral("<br>");

// A new message dated with the world's today, of the kind and category, at
// news level 3.
std::unique_ptr<CMessage> NewMessage(int32_t kind, int32_t category);

// The chosen sentence of a text category about the objects, copied at once
// (the engine reuses its result texts).
QString Text(int category, TextArg o1 = {}, int k1 = TextKind::None, TextArg o2 = {}, int k2 = TextKind::None,
             TextArg o3 = {}, int k3 = TextKind::None, TextArg o4 = {}, int k4 = TextKind::None);

// Hands the message to the open game's store; without an open game there is
// nobody to read it and it is dropped.
void File(std::unique_ptr<CMessage> message, bool awaitsAnswer);

// A fixed sentence of the news in the interface language.
QString Tr(const char* text);

// Money in the currency of the settings; a long date in the date format.
QString Money(int amount);
QString LongDate(const QDate& date);

// "The NHL trading deadline is on ..., ": the league's trading deadline, else
// its transfer deadline, else that it has none.
QString DeadlineClause(const CLeague& league, const CRules* rules);
} // namespace NewsSupport
