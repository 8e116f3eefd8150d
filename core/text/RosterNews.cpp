// Roster, draft and league news.
#include "core/news/RosterNews.h"

#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/text/NewsSupport.h"

using namespace NewsSupport;

namespace RosterNewsLocal
{
// The screen of the unsigned draftees, which the draft message links to.
constexpr int kUnsignedDrafteesPage = 48;

// League news of a text category pair about the objects; the ids are added in
// the order given.
struct RosterItem
{
    // These defaults suit the waiver and rights messages, which set nothing but the id lists. The
    // TV deal messages replace the category and the reference kind, and the retirement message
    // replaces the level, so a changed default reaches just the callers that leave that field
    // alone.
    int32_t category = CMessage::CategoryContracts;
    uint8_t level = 2;
    int32_t refKind = CMessage::RefLeague;
    QList<int> players;
    QList<int> teams;
    QList<int> leagues;
};

// Copies the item into a fresh message and files it. All roster news built from text categories
// goes through here, so a new field of the item has to be copied here to have an effect.
void FileRosterItem(const RosterItem& item, const QString& subject, const QString& body)
{
    auto message = NewMessage(CMessage::KindNews, item.category);
    message->m_byLevel = item.level;
    message->m_iRefKind = item.refKind;
    // The ids go in as the caller listed them. For a waiver claim the claiming club comes before
    // the former club, and the message keeps that order.
    for (int id : item.players)
        message->AddPlayer(id);
    for (int id : item.teams)
        message->AddTeam(id);
    for (int id : item.leagues)
        message->AddLeague(id);
    message->SetSubject(subject);
    message->SetBody(body);
    // The message is moved into File, so nothing may read or change it after this line; subject
    // and body have to be set before.
    File(std::move(message), false);
}

// A player moved between the club and his franchise club; the body names the
// franchise club's manager when it has one.
void PostRosterMoveNews(const CPlayer* player, const CTeam* club, const char* subject,
                        const char* withManager, const char* withoutManager)
{
    // A null player gives a null franchise club, and that null goes on into ManagerOf, IdOf and
    // ClubDisplayName. The message is still filed then, with an empty position.
    const CTeam* franchise = player ? DATABASE::GetTeam(player->GetFranchiseTeamId()) : nullptr;
    const CPersonnel* franchiseManager = ManagerOf(franchise);
    const QString position = player ? player->GetPositionName().toHtmlEscaped() : QString();
    // The two templates number their places differently. With a manager, %1 is the club, %2 the
    // manager, %3 the position and %4 the player; without one, %1 is the position and %2 the
    // player. The values go in through a single arg call, so a percent sign inside a name is not
    // taken for a further place.
    const QString body = franchiseManager ? NewsText::tr(withManager)
                                                .arg(ClubName(franchise), PersonName(franchiseManager),
                                                     position, PersonName(player))
                                          : NewsText::tr(withoutManager).arg(position, PersonName(player));
    // The message is addressed to the manager of the club, while its reference points at the
    // franchise club, the other end of the move.
    FileToManager(club, CMessage::CategoryTransactions, CMessage::RefTeam, IdOf(franchise),
                  NewsText::tr(subject).arg(PersonName(player), ClubDisplayName(franchise)), body);
}
} // namespace RosterNewsLocal

using namespace RosterNewsLocal;

// Uses category 311 for the subject and 312 for the body. The claiming club is passed before the
// former club because a sentence can tell two teams apart only by their order: FindObject counts
// the slots of one kind from 1, so "#2" in a team token means the former club.
void PostWaiverClaimNews(const CPlayer* player, const CTeam* claimingClub, const CLeague* league,
                         const CTeam* formerClub)
{
    using namespace TextKind;
    RosterItem item;
    item.players = {IdOf(player)};
    item.teams = {IdOf(claimingClub), IdOf(formerClub)};
    item.leagues = {IdOf(league)};
    // Subject and body get the same objects in the same order, so a token such as "teamname#2"
    // names the same club in both.
    FileRosterItem(item, Text(311, player, Person, claimingClub, Team, formerClub, Team, league, League),
                   Text(312, player, Person, claimingClub, Team, formerClub, Team, league, League));
}

// The league is not passed in but taken from the club, and serves both the message's league list
// and the league tokens of categories 222 and 223.
void PostRightsReleasedNews(const CPlayer* player, const CTeam* club)
{
    using namespace TextKind;
    const CLeague* league = ClubLeague(club);
    RosterItem item;
    item.players = {IdOf(player)};
    item.teams = {IdOf(club)};
    item.leagues = {IdOf(league)};
    FileRosterItem(item, Text(222, player, Person, club, Team, league, League),
                   Text(223, player, Person, club, Team, league, League));
}

// Only the league is handed to the text, so the sentences of categories 230 and 231 have to get by
// with league tokens and the national TV tokens, which read the deal from that league.
void PostNationalTvDealNews(const CLeague* league)
{
    using namespace TextKind;
    RosterItem item;
    item.category = CMessage::CategoryGeneral;
    item.refKind = CMessage::RefTeam;
    item.leagues = {IdOf(league)};
    FileRosterItem(item, Text(230, league, League), Text(231, league, League));
}

// The club has to be among the text's objects: the local TV tokens read the money and the years of
// the deal from the first team, not from the league.
void PostLocalTvDealNews(const CLeague* league, const CTeam* club)
{
    using namespace TextKind;
    RosterItem item;
    item.category = CMessage::CategoryGeneral;
    item.refKind = CMessage::RefTeam;
    item.teams = {IdOf(club)};
    item.leagues = {IdOf(league)};
    FileRosterItem(item, Text(232, league, League, club, Team), Text(233, league, League, club, Team));
}

void PostRetirementNews(const CPlayer* player, const CTeam* club, const CLeague* league)
{
    using namespace TextKind;
    RosterItem item;
    // Retirements are filed at level 1, where the other roster news keep the default level 2.
    item.level = 1;
    item.players = {IdOf(player)};
    item.teams = {IdOf(club)};
    item.leagues = {IdOf(league)};
    FileRosterItem(item, Text(58, player, Person, club, Team, league, League),
                   Text(59, player, Person, club, Team, league, League));
}

// QT_TRANSLATE_NOOP only marks the strings for the translation tools and yields the plain literal.
// The lookup happens in PostRosterMoveNews, which picks one of the two bodies after it has looked
// for the franchise club's manager.
void PostSentDownNews(const CPlayer* player, const CTeam* club)
{
    PostRosterMoveNews(player, club, QT_TRANSLATE_NOOP("News", "%1 sent to %2"),
                       QT_TRANSLATE_NOOP("News",
                                         "You have just been informed by the %1 General Manager %2 that %3 "
                                         "%4 is sent down and added to your roster."),
                       QT_TRANSLATE_NOOP("News", "You have just been informed that %1 %2 is sent down."));
}

// Same path as being sent down, with other wording. The templates must keep the order of places
// that PostRosterMoveNews fills: four in the body with a manager, two in the one without, and two
// in the subject.
void PostCalledUpNews(const CPlayer* player, const CTeam* club)
{
    PostRosterMoveNews(player, club, QT_TRANSLATE_NOOP("News", "%1 called up to %2"),
                       QT_TRANSLATE_NOOP("News",
                                         "You have just been informed by the %1 General Manager %2 that %3 "
                                         "%4 is called up."),
                       QT_TRANSLATE_NOOP("News", "You have just been informed that %1 %2 is called up."));
}

void PostDraftConcludedNews(const CTeam* club, const QString& draftName)
{
    // The draft name is escaped before it goes into the subject, so characters such as "&" or "<"
    // in it appear as text and are not read as markup.
    const QString name = draftName.toHtmlEscaped();
    // The link target is made from the page constant, so %1 turns "page#%1" into "page#48". If the
    // screen gets another number, the constant is the only thing to change here.
    FileToManager(
        club, CMessage::CategoryGeneral, CMessage::RefTeam, IdOf(club),
        NewsText::tr("The %1 is concluded, Negotiations Begin").arg(name),
        NewsText::tr(
            "Congratulations on finishing the draft. You can now try to sign the drafted players, please go "
            "to the team menu and open the <a href=page#%1 style=\"color: #0066cc;text-decoration:none;\">"
            "unsigned draftees</a> screen. <br><br> Good luck!")
            .arg(kUnsignedDrafteesPage));
}

void PostDevelopmentReportNews(const CTeam* club, const QStringList& development, const QStringList& ageing)
{
    // The month in the game's language, as the rest of the report.
    const QString month = HelperOrDefault().GetMonthName(CPerson::Today().month());
    // The month is filled in before the pieces are joined, so percent signs in the report lines
    // are never taken for places. The lines go in as they come, one per line, development first
    // and ageing after a paragraph break. An empty list leaves its part blank, and the message is
    // filed all the same.
    FileToManager(club, CMessage::CategoryGeneral, CMessage::RefTeam, IdOf(club),
                  NewsText::tr("Development Report"),
                  NewsText::tr("The following development has happened in %1:").arg(month) + kParagraph +
                      development.join(kLineBreak) + kParagraph + ageing.join(kLineBreak),
                  CMessage::AnswerNone, true);
}
