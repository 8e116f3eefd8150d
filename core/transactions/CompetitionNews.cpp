// Competition, draft and league announcements.
#include "core/news/CompetitionNews.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/team/CTeam.h"
#include "core/text/NewsSupport.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"

using namespace NewsSupport;

namespace CompetitionNewsLocal
{
// The milestone news point at nothing in particular; "Accomplishment" news
// carry the reference id 4.
constexpr int32_t kHighlightRefId = 4;

// The league is attached separately from refId, so an announcement can belong to a league while
// its reference id is -1. The message is moved into File and must not be used afterwards.
void FileAnnouncement(int32_t kind, int32_t category, int32_t refId, const CLeague* league,
                      const QString& subject, const QString& body)
{
    auto message = NewMessage(kind, category);
    message->m_iRefKind = CMessage::RefLeague;
    message->m_iRefId = refId;
    message->AddLeague(IdOf(league));
    message->SetSubject(subject);
    message->SetBody(body);
    File(std::move(message), false);
}

// The game's current year plus the offset: in 2014 an offset of 1 gives "2015".
QString AnnouncementYear(int offset = 0)
{
    return QString::number(CPerson::CurrentYear() + offset);
}

// A format whose draft's name stands before a word the name may end in
// itself ("%1 %2 Draft Order" of the "Entry Draft") says the word once:
// "2014 Entry Draft Order", not "2014 Entry Draft Draft Order".
QString NameBeforeItsWord(const QString& format, const QString& year, const QString& name)
{
    // For "%1 %2 Draft Order" the text after the marker is "Draft Order" and the word "Draft". A
    // format without "%2 " leaves the word empty and is filled in unchanged.
    const qsizetype at = format.indexOf(QLatin1String("%2 "));
    const QString after = at < 0 ? QString() : format.mid(at + 3);
    const QString word = after.left(after.indexOf(QLatin1Char(' ')));
    // The space in front of the word demands a whole word at the end, so a name that is just
    // "Draft" is not cut.
    if (word.isEmpty() || !name.endsWith(QLatin1Char(' ') + word))
        return format.arg(year, name);
    // Drops the word and the space before it: "Entry Draft" has 11 characters, less 5 and 1 leaves
    // "Entry".
    return format.arg(year, name.left(name.size() - word.size() - 1));
}

// Escaped because the name goes into HTML text; callers must not escape it again. No competition
// gives an empty name.
QString CompetitionName(const CTournament* competition)
{
    return competition ? competition->GetName().toHtmlEscaped() : QString();
}
} // namespace CompetitionNewsLocal

using namespace CompetitionNewsLocal;

void PostHostingNews(const CTeam* hostClub, const CTournament* competition, const CLeague* league)
{
    if (!hostClub)
        return;
    const CLeague* hostLeague = ClubLeague(hostClub);
    // QString::arg with several values fills the markers in ascending order of their numbers, so
    // %3 takes the second value here although there is no %2.
    FileAnnouncement(CMessage::KindNews, CMessage::CategoryGeneral, -1, league,
                     NewsText::tr("%1 to host %3")
                         .arg(hostClub->GetNickname().toHtmlEscaped(), CompetitionName(competition)),
                     NewsText::tr("The %1 (%2) will host the %3 %4.")
                         .arg(ClubName(hostClub),
                              hostLeague ? hostLeague->GetAbbreviation().toHtmlEscaped() : QString(),
                              AnnouncementYear(1), CompetitionName(competition)));
}

// Without a competition the news still goes out, with an empty name and no pairings.
void PostPlayoffsStartNews(const CLeague* league, const CTournament* competition)
{
    QString body =
        NewsText::tr("The regular season is over and the following teams will participate in the %1 %2:")
            .arg(AnnouncementYear(), CompetitionName(competition)) +
        kParagraph;
    if (competition)
    {
        // Four values a pairing: a club and its wins, the other club and its wins.
        const QVector<int> pairs = competition->GetBracketSlots(competition->m_iCurrentRound);
        // Eight values make two pairings, with the clubs at 0 and 2, then at 4 and 6. The test on
        // i + 3 drops an incomplete group at the end instead of reading past the list.
        for (int i = 0; i + 3 < pairs.size(); i += 4)
            body += ClubLink(DATABASE::GetTeam(pairs.at(i))) + QStringLiteral(" - ") +
                    ClubLink(DATABASE::GetTeam(pairs.at(i + 2))) + kLineBreak;
    }
    FileAnnouncement(CMessage::KindNews, CMessage::CategoryGeneral, -1, league,
                     NewsText::tr("%1 %2 Start").arg(AnnouncementYear(), CompetitionName(competition)), body);
}

void PostCompetitionWinnerNews(const CTeam* winner, const CGame* game, const CTournament* competition,
                               const QString& seriesScore)
{
    if (!winner)
        return;
    const CTeam* opponent = nullptr;
    // The opponent is the side of the game that is not the winner. Without a game there is none,
    // and the news is filed all the same.
    if (game)
        opponent = DATABASE::GetTeam(game->GetHomeTeamId() == winner->m_iId ? game->GetAwayTeamId()
                                                                            : game->GetHomeTeamId());
    const CLeague* league = ClubLeague(winner);
    // A relegation is called by its own name. Any other competition, or none at all, takes the cup
    // name of the winner's league, and a winner without a league leaves the name empty.
    const QString name = competition && competition->m_iKind == CTournament::KindRelegation
                             ? CompetitionName(competition)
                             : (league ? league->GetCupName().toHtmlEscaped() : QString());
    const QString score = seriesScore.toHtmlEscaped();

    auto message = NewMessage(CMessage::KindNews, CMessage::CategoryGeneral);
    message->m_iRefKind = CMessage::RefLeague;
    message->m_iRefId = winner->m_iId;
    message->AddTeam(winner->m_iId);
    message->AddTeam(IdOf(opponent));
    message->AddLeague(IdOf(league));
    message->AddLeague(IdOf(ClubLeague(opponent)));
    using namespace TextKind;
    // Each value is followed by its kind, so the two must stay paired and in this order. The
    // strings go in by address and have to live until both texts are built.
    message->SetSubject(
        Text(211, winner, Team, opponent, Team, league, League, &score, String, &name, String));
    message->SetBody(Text(210, winner, Team, opponent, Team, league, League, &score, String, &name, String));
    File(std::move(message), false);
}

void PostDraftOrderNews(const CLeague* league, const CDraft* draft, int lotteryWinner)
{
    if (!draft)
        return;
    const QString name = draft->GetName().toHtmlEscaped();
    QString body = NewsText::tr("The %1 is on %2!").arg(name, LongDate(draft->GetDate()));
    // Club ids start at 0, so -1 is the value for no lottery winner.
    if (lotteryWinner > -1)
        body += kParagraph + NewsText::tr("The %1 have won the %2 %3 lottery!")
                                 .arg(ClubLink(DATABASE::GetTeam(lotteryWinner)), AnnouncementYear(), name);
    // The first round in full, then the second; later rounds are left out.
    const int places = static_cast<uint16_t>(draft->GetOrderSize());
    const int perRound = draft->GetOrderCount();
    // With 30 places a round and 210 in all, places 1 to 30 come under the first heading and 31 to
    // 60 under the second, and the loop ends at i = 60. The numbering runs on across the rounds.
    for (int i = 0; i < places; ++i)
    {
        if (i == 0)
            body += NewsText::tr("<br><br>First Round:<br><br>");
        if (i == perRound)
            body += NewsText::tr("<br><br>Following Rounds:<br><br>");
        // Tested before the club is written, so the first place of the third round is not listed.
        if (i >= 2 * perRound)
            break;
        body += QString::number(i + 1) + QStringLiteral(". ") +
                ClubLink(DATABASE::GetTeam(draft->m_vecOrder.at(i)));
        if (i != places - 1)
            body += kLineBreak;
    }
    // The name is already escaped here, and the subject uses it in that form.
    FileAnnouncement(CMessage::KindNews, CMessage::CategoryGeneral, -1, league,
                     NameBeforeItsWord(NewsText::tr("%1 %2 Draft Order"), AnnouncementYear(), name), body);
}

// Lists the clubs by scanning the whole club list for the league's id, in list order. Without a
// league no club is listed.
void PostLeagueCompositionNews(const CLeague* league)
{
    QString clubs = kParagraph +
                    NewsText::tr("The %1 is composed of the following teams: ")
                        .arg(league ? league->GetAbbreviation().toHtmlEscaped() : QString()) +
                    kParagraph;
    for (const CTeam* club : g_Teams)
        if (league && club && club->GetLeagueId() == league->m_iId)
            clubs += ClubLink(club) + kLineBreak;
    using namespace TextKind;
    FileAnnouncement(CMessage::KindHighlight, CMessage::CategoryAccomplishment, kHighlightRefId, league,
                     Text(234, league, League), Text(235, league, League) + clubs);
}

// The league appears in the texts alone: the announcement is filed with no league attached, unlike
// the composition news.
void PostHistoricalLeagueNews(const CLeague* league)
{
    using namespace TextKind;
    FileAnnouncement(CMessage::KindHighlight, CMessage::CategoryAccomplishment, kHighlightRefId, nullptr,
                     Text(236, league, League), Text(237, league, League));
}
