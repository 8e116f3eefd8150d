#pragma once

// The steps every news generator shares: a new message dated today, texts of
// the text engine, the fixed sentences in the interface language, filing.

#include "core/news/CMessage.h"
#include "core/text/TextArg.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <memory>

class CLeague;
class CPerson;
class CPersonnel;
class CPlayer;
class CRules;
class CTeam;

namespace NewsSupport
{
// The joints of the news texts, which are rich text.
inline const QString kParagraph = QStringLiteral("<br><br>");
inline const QString kLineBreak = QStringLiteral("<br>");

// A new message dated with the world's today, of the kind and category, at
// news level 3.
std::unique_ptr<CMessage> NewMessage(int32_t kind, int32_t category);

// The best n of a walk over candidates: a candidate takes the first place whose
// value it strictly exceeds and pushes the places below it down, so of equal
// values the earlier candidate stays ahead; places start at 0, so a value of 0
// or less is never kept.
template <class T, int N> class TopList
{
public:
    void Offer(T* item, double value)
    {
        for (int i = 0; i < N; ++i)
        {
            if (value > m_aValues[i])
            {
                for (int j = N - 1; j > i; --j)
                {
                    m_aItems[j] = m_aItems[j - 1];
                    m_aValues[j] = m_aValues[j - 1];
                }
                m_aItems[i] = item;
                m_aValues[i] = value;
                return;
            }
        }
    }
    // The item at place i (from 0); null while the place is empty.
    T* At(int i) const { return i >= 0 && i < N ? m_aItems[i] : nullptr; }

private:
    std::array<T*, N> m_aItems{};
    std::array<double, N> m_aValues{};
};

// The chosen sentence of a text category about the objects, copied at once
// (the engine reuses its result texts).
QString Text(int category, TextArg o1 = {}, int k1 = TextKind::None, TextArg o2 = {}, int k2 = TextKind::None,
             TextArg o3 = {}, int k3 = TextKind::None, TextArg o4 = {}, int k4 = TextKind::None,
             TextArg o5 = {}, int k5 = TextKind::None);

// Hands the message to the open game's store; without an open game there is
// nobody to read it and it is dropped.
void File(std::unique_ptr<CMessage> message, bool awaitsAnswer);

// The staff member who manages the club (CTeam::GetManagerIndex); null for
// none or without a club.
const CPersonnel* ManagerOf(const CTeam* team);

// A personal message to the club's manager, at news level 0, about the record
// of the reference kind and id. Null when the club has no manager: nobody
// would read it.
std::unique_ptr<CMessage> NewMessageToManager(const CTeam* team, int32_t category, int32_t refKind,
                                              int32_t refId);

// Files a personal message with the texts to the club's manager; nothing
// without a manager.
void FileToManager(const CTeam* team, int32_t category, int32_t refKind, int32_t refId,
                   const QString& subject, const QString& body, int32_t answerCode = CMessage::AnswerNone,
                   bool awaitsAnswer = false);

// The id of a record for a message's slots; -1 for none.
int IdOf(const CPerson* person);
int IdOf(const CTeam* team);
int IdOf(const CLeague* league);

// The league a club plays in; null without a club or league.
const CLeague* ClubLeague(const CTeam* team);

// Names and links for rich text, empty for a missing record: a player's (or
// staff member's) link with the full or the short name, his escaped full and
// short name; a club's long link (name and nickname) and short link (name),
// its escaped full name of this season and its escaped display name.
QString PersonLink(const CPerson* person);
QString PersonShortLink(const CPerson* person);
QString PersonName(const CPerson* person);
QString PersonShortName(const CPerson* person);
QString ClubLink(const CTeam* team);
QString ClubShortLink(const CTeam* team);
QString ClubName(const CTeam* team);
QString ClubDisplayName(const CTeam* team);
// A player the previews and the poll talk about: in the game (neither retired
// nor an inactive record) and not on a tryout.
bool IsStoryPlayer(const CPlayer& player);

// Money beyond the range of a salary is shown at the nearest amount it can show.
QString MoneyTotal(qint64 amount);

// The fixed sentences of the news, in the interface language the game runs in
// when it writes a message (a message keeps the words it was written in).
struct NewsText
{
    Q_DECLARE_TR_FUNCTIONS(News)
};

// Money in the currency of the settings; a long date in the date format.
QString Money(int amount);
QString LongDate(const QDate& date);

// "The NHL trading deadline is on ..., ": the league's trading deadline, else
// its transfer deadline, else that it has none.
QString DeadlineClause(const CLeague& league, const CRules* rules);
} // namespace NewsSupport
