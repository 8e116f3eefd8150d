// Draft class rankings and the players' poll.
#include "core/news/RankingNews.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"
#include "core/text/NewsSupport.h"

#include <algorithm>
#include <functional>

using namespace NewsSupport;

namespace RankingNewsLocal
{
// Prints every entry in the order given, neither sorting nor cutting. Callers have to pass the
// list best first and already at the length they want shown.
QString RankingLines(const QList<const CPlayer*>& players)
{
    QString text;
    for (int i = 0; i < players.size(); ++i)
    {
        const CPlayer* player = players.at(i);
        if (!player)
            continue;
        // The place comes from the index, so a null entry uses up its number: with the second of
        // three missing, the list shows 1 and 3.
        const QString place = QString::number(i + 1);
        const QString link = player->GetLink(false, false);
        const QString position = player->GetPositionShort();
        const QString age = QString::number(player->GetAge());
        const CTeam* club = DATABASE::GetTeam(player->GetTeamId());
        const CLeague* league = ClubLeague(club);
        // The long form needs both club and league, because it prints the league's abbreviation.
        // If either is missing the short form is used.
        if (club && league)
            text += NewsText::tr("%1. %2 (%3), Age: %4, Team: %5 (%6)")
                        .arg(place, link, position, age, ClubLink(club),
                             league->GetAbbreviation().toHtmlEscaped());
        else
            text += NewsText::tr("%1. %2 (%3), Age: %4, Free Agent").arg(place, link, position, age);
        text += kLineBreak;
    }
    return text;
}

QString RankingYear()
{
    // The rankings are labelled with the year after the current one: written in 2030, the title
    // says 2031.
    return QString::number(CPerson::CurrentYear() + 1);
}

int PollAttribute(const CPlayer& player, int attribute)
{
    return player.GetAttribute(attribute);
}

// The poll's player categories: the label and what makes a winner.
struct PollCategory
{
    // Untranslated source text, where %1 is the winner and %2 his club. PollLine translates it
    // when the article is written, so the static table does not fix a language.
    const char* label;
    // Higher wins. Scores are compared only within one category, so the formulas need not share a
    // scale.
    std::function<int(const CPlayer&)> value;
};

// The table is built on the first call and lives until the program ends, so the returned pointer
// stays valid. Its order is the order in the article. A pointer carries no length, so callers
// depend on kPollCategories.
const PollCategory* PollCategories()
{
    using A = CPlayer::Attribute;
    static const PollCategory categories[] = {
        {QT_TRANSLATE_NOOP("News", "Best Skater: %1, %2"),
         [](const CPlayer& p)
         {
             return PollAttribute(p, A::AttrAcceleration) + PollAttribute(p, A::AttrAgility) +
                    PollAttribute(p, A::AttrSpeed) + PollAttribute(p, A::AttrBalance);
         }},
        {QT_TRANSLATE_NOOP("News", "Hardest Shot: %1, %2"),
         [](const CPlayer& p)
         {
             // The cast drops the half point that an odd range produces: range 15 and accuracy 12
             // give 34.5, stored as 34, which equals range 14 with accuracy 13.
             return static_cast<int>(PollAttribute(p, A::AttrShootingRange) * 1.5 +
                                     PollAttribute(p, A::AttrShootingAccuracy));
         }},
        {QT_TRANSLATE_NOOP("News", "Smartest: %1, %2"), [](const CPlayer& p)
         { return PollAttribute(p, A::AttrOffensiveRead) + PollAttribute(p, A::AttrDefensiveRead); }},
        {QT_TRANSLATE_NOOP("News", "Toughest: %1, %2"),
         [](const CPlayer& p)
         {
             // Fighting counts double: 15 in fighting, 10 in aggression and 12 in hitting make 52.
             return 2 * PollAttribute(p, A::AttrFighting) + PollAttribute(p, A::AttrAggression) +
                    PollAttribute(p, A::AttrHitting);
         }},
        {QT_TRANSLATE_NOOP("News", "Fastest: %1, %2"), [](const CPlayer& p)
         { return PollAttribute(p, A::AttrAcceleration) + 2 * PollAttribute(p, A::AttrSpeed); }},
        {QT_TRANSLATE_NOOP("News", "Best role model: %1, %2"),
         [](const CPlayer& p)
         {
             // Greed is the one trait that lowers the score. Leadership 18, ambition 12,
             // determination 15, temperament 14 and greed 6 give 36 + 12 + 15 + 14 - 6 = 71.
             return 2 * PollAttribute(p, A::AttrLeadership) + PollAttribute(p, A::AttrAmbition) +
                    PollAttribute(p, A::AttrDetermination) + PollAttribute(p, A::AttrTemperament) -
                    PollAttribute(p, A::AttrGreed);
         }},
        {QT_TRANSLATE_NOOP("News", "Cleanest: %1, %2"),
         [](const CPlayer& p)
         {
             // Aggression is turned around so that calm players gain: a value of 3 adds 17, a
             // value of 18 adds only 2.
             return PollAttribute(p, A::AttrSportmanship) + (20 - PollAttribute(p, A::AttrAggression)) +
                    PollAttribute(p, A::AttrTemperament);
         }},
        {QT_TRANSLATE_NOOP("News", "Toughest goalie to beat: %1, %2"),
         [](const CPlayer& p)
         {
             return PollAttribute(p, A::AttrGlove) + PollAttribute(p, A::AttrBlocker) +
                    PollAttribute(p, A::AttrLowShots) + PollAttribute(p, A::AttrReflexes);
         }},
    };
    return categories;
}
// Must match the number of entries in PollCategories. It sizes the winners array and bounds both
// loops over the table, so a larger value would read past the end and a smaller one would drop the
// last categories.
constexpr int kPollCategories = 8;
// A ranking names the best 25 of a draft class.
constexpr int kRankedProspects = 25;

// "<label>" with the winner's link and the long link of his club; nothing for
// a category without a winner or a winner without a club.
QString PollLine(const char* label, const CPerson* winner)
{
    const CTeam* club = winner ? DATABASE::GetTeam(winner->GetTeamId()) : nullptr;
    // The null test comes first, so GetTeamId is not called without a winner. The empty string
    // tells the caller there is no line to print.
    if (!winner || winner->GetTeamId() < 0)
        return QString();
    return NewsText::tr(label).arg(PersonLink(winner), ClubLink(club));
}

// Common last step of the rankings and the poll. Subject and body are stored as given, so callers
// escape names first. The two public articles pass recipient 0; the scout's ranking passes the id
// of its club.
void FileRanking(const CLeague* league, int32_t kind, int32_t category, int32_t refKind, int32_t refId,
                 int32_t recipient, const QString& subject, const QString& body)
{
    auto message = NewMessage(kind, category);
    message->m_iRefKind = refKind;
    message->m_iRefId = refId;
    message->m_iRecipientId = recipient;
    message->AddLeague(IdOf(league));
    message->SetSubject(subject);
    message->SetBody(body);
    File(std::move(message), false);
}
} // namespace RankingNewsLocal

using namespace RankingNewsLocal;

// Takes the players as already ranked and chosen; unlike RankProspectsFor, nothing here orders or
// shortens them.
void PostZevRankingNews(const CLeague* league, const QString& draftName, QList<const CPlayer*> players)
{
    const QString name = draftName.toHtmlEscaped();
    FileRanking(league, CMessage::KindNews, CMessage::CategoryGeneral, CMessage::RefLeague, -1, 0,
                NewsText::tr("%1 %2 ZEV Preview").arg(RankingYear(), name),
                NewsText::tr("%1 %2 Top 25 - ZEV Ranking!").arg(RankingYear(), name) + kParagraph +
                    RankingLines(players));
}

// The list comes in by value, so sorting leaves the caller's draft class in its old order and the
// same class can be ranked for one club after another.
QList<const CPlayer*> RankProspectsFor(const CTeam* club, QList<const CPlayer*> draftClass)
{
    // Potential is compared as this club sees it, so two clubs can get different rankings of the
    // same class. The stable sort keeps the incoming order for prospects the club rates equally.
    std::stable_sort(draftClass.begin(), draftClass.end(),
                     [club](const CPlayer* a, const CPlayer* b)
                     { return ComparePlayerPotentialSeenByDesc(club, a, b); });
    // A class with fewer than 25 players is returned whole, as mid stops at the end of the list.
    return draftClass.mid(0, kRankedProspects);
}

// The message is addressed to the club and refers to the scout, whose name also appears in the
// title. The players should come from RankProspectsFor for that same club, or the list would not
// show its view.
void PostProspectRankingNews(const CLeague* league, const CTeam* club, const CPersonnel* scout,
                             const QString& draftName, QList<const CPlayer*> players)
{
    const QString name = draftName.toHtmlEscaped();
    const QString scoutName = PersonName(scout);
    FileRanking(league, CMessage::KindClubNews, CMessage::CategoryGeneral, CMessage::RefStaff, IdOf(scout),
                IdOf(club), NewsText::tr("%1 %2 %3 Evaluation").arg(RankingYear(), name, scoutName),
                NewsText::tr("%1 %2 Top 25 - %3 Ranking!").arg(RankingYear(), name, scoutName) + kParagraph +
                    RankingLines(players));
}

void PostPlayerPollNews(const CLeague* league)
{
    if (!league)
        return;
    const PollCategory* categories = PollCategories();
    // One list per category, each with a single place, so one pass over the players settles all
    // categories.
    TopList<const CPlayer, 1> winners[kPollCategories];
    for (const CPlayer* player : g_Players)
    {
        if (!player || !IsStoryPlayer(*player))
            continue;
        const CTeam* club = DATABASE::GetTeam(player->GetTeamId());
        // Players without a club fail the first test, so free agents cannot win a category.
        if (!club || !club->IsActive() || club->GetLeagueId() != league->m_iId)
            continue;
        for (int c = 0; c < kPollCategories; ++c)
            winners[c].Offer(player, categories[c].value(*player));
    }
    TopList<const CPersonnel, 1> coach;
    for (const CTeam* club : g_Teams)
    {
        if (!club || !club->IsActive() || club->GetLeagueId() != league->m_iId)
            continue;
        // A club whose coach index leads to no staff member simply adds no candidate. The score is
        // the plain sum of two ratings, with neither weighted.
        if (const CPersonnel* staff = DATABASE::GetPersonnel(club->GetCoachIndex()))
            coach.Offer(staff, staff->m_iPlayerManagement + staff->m_iCoachProspects);
    }

    const int season = CPlayer::CurrentSeason();
    QString body =
        NewsText::tr(
            "The annual newspaper poll of %1 players was published today, with some surprising results.  "
            "Here are the winners in each category:")
            .arg(league->GetName().toHtmlEscaped()) +
        kLineBreak + kLineBreak + kLineBreak;
    // An empty line is skipped along with its paragraph break, so a category without a result
    // leaves no gap.
    for (int c = 0; c < kPollCategories; ++c)
        if (const QString line = PollLine(categories[c].label, winners[c].At(0)); !line.isEmpty())
            body += line + kParagraph;
    // The coach is added after the loop because he is chosen from staff, not players, and has no
    // entry in the category table. Nothing follows him, so no break is added.
    body += PollLine(QT_TRANSLATE_NOOP("News", "Coach you'd most like to play for: %1, %2"), coach.At(0));
    // A season spans two years, so the title shows both: season 2030 becomes "2030-2031".
    FileRanking(league, CMessage::KindNews, CMessage::CategoryZevNews, CMessage::RefLeague, -1, 0,
                NewsText::tr("%1-%2 %3 Player Poll Results Released")
                    .arg(QString::number(season), QString::number(season + 1),
                         league->GetAbbreviation().toHtmlEscaped()),
                body);
}
