// Previews of free agency, the playoffs and the season.
#include "core/news/PreviewNews.h"

#include "core/database/CInjuryType.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"
#include "core/text/NewsSupport.h"
#include "core/tournament/CTournament.h"

#include <algorithm>

using namespace NewsSupport;

namespace PreviewNewsLocal
{
// How strong a club's organisation is: its 15 best players as it sees them.
constexpr int kStrengthPlayers = 15;

// Adds up ability rather than averaging it. Both the playoff and the season preview rank clubs by
// this figure, so a change to kStrengthPlayers shifts the favourites in both articles.
double PreviewStrength(const CTeam& club)
{
    return club.GetTopAbilitySum(kStrengthPlayers);
}

// A null club counts as not playing in the league, so callers can hand over the result of a team
// lookup directly and use the club pointer afterwards without a test of their own.
bool PlaysInLeague(const CTeam* club, const CLeague& league)
{
    return club && club->GetLeagueId() == league.m_iId;
}

// The word goes into an HTML body next to links, so it is escaped here and callers must not escape
// it again. A missing player gives an empty string.
QString PositionWordOf(const CPlayer* player)
{
    return player ? player->GetPositionWord().toHtmlEscaped() : QString();
}

// A player about to become a free agent: his contract ends this season and he
// has none for the next.
bool IsExpiring(const CPlayer& player)
{
    // The two lookups differ in the first argument: false asks for the contract now running, true
    // for the one that follows it.
    const CContract* current = player.GetContract(false, false);
    // The last contract year still counts as one remaining. A player with 1 year left and no
    // following contract qualifies; one with 2 years left, one who has already signed his next
    // contract, or one with no current contract does not.
    return current && current->GetRemainingYears() == 1 && !player.GetContract(true, false);
}

// Expects the list sorted best first, because the sentences name players purely by their index.
// The text continues the body's opening words "At the top of the list is", so it has to start with
// a club and a name, not with a new sentence.
QString FreeAgencyTopNames(const QList<const CPlayer*>& candidates)
{
    // Uses the club that holds the player's rights, the same id that PostFreeAgencyPreview uses to
    // select and group the candidates.
    const auto club = [](const CPlayer* player)
    { return ClubLink(DATABASE::GetTeam(player->GetFranchiseTeamId())); };
    QString text;
    if (candidates.size() >= 1)
    {
        const CPlayer* first = candidates.at(0);
        // All three values go in through a single arg call. Chained calls would search the text
        // already inserted, and a percent sign followed by a digit in a name would then be taken
        // for a marker.
        text += NewsText::tr("%1 %2 %3, ").arg(club(first), PositionWordOf(first), PersonLink(first)) +
                NewsText::tr("who'll likely attract a lot of attention once he comes on the market. ");
    }
    // The size test also keeps the fixed indexes 1 to 4 below inside the list.
    if (candidates.size() > 5)
    {
        const CPlayer* second = candidates.at(1);
        const CPlayer* third = candidates.at(2);
        const CPlayer* fourth = candidates.at(3);
        const CPlayer* fifth = candidates.at(4);
        // One sentence, so that each language orders the clubs and names its own way.
        text +=
            NewsText::tr(
                "Also figuring prominently in the free agent frenzy will be %1's %2, %3 %4 %5, %6 of "
                "%7, and %8 %9 %10 ")
                .arg(club(second), PersonLink(second), club(third), PositionWordOf(third), PersonLink(third),
                     PersonLink(fourth), club(fourth), club(fifth), PositionWordOf(fifth), PersonLink(fifth));
    }
    return text;
}

// A club's best players by the ability it sees, tryouts and the left-out
// player aside.
template <int N> TopList<const CPlayer, N> BestOf(const CTeam& club, const CPlayer* leftOut)
{
    // Keeps the N highest offers, so the squad needs no sorting or copying. A small squad can
    // leave places unfilled, which is why callers test what At returns before naming anyone.
    TopList<const CPlayer, N> best;
    for (const CPlayer* player : club.m_lPlayers)
        if (player && player != leftOut && !player->HasTryoutContract())
            best.Offer(player, player->GetAbilityAsSeenBy(&club, nullptr));
    return best;
}

// A favourite's key player who is out injured, as the last paragraph of the
// playoff preview: the first of the named key players, in the order the
// preview names them, whose injury keeps him out.
QString InjuryParagraph(const QList<QPair<const CTeam*, const CPlayer*>>& keyPlayers)
{
    // The pairs may hold null clubs or players, since the caller passes its picks without checking
    // them first. Order decides the outcome: if the first and the fourth player are both hurt,
    // only the first is written about.
    for (const auto& [club, player] : keyPlayers)
    {
        if (!club || !player || player->m_iInjuryDays == 0)
            continue;
        // An injury id without a matching type is passed over and the search goes on with the next
        // player, because the sentence cannot be finished without a description.
        const CInjuryType* injury = DATABASE::GetInjuryType(player->m_iInjuryId);
        if (!injury)
            continue;
        // Returning from inside the loop is what limits the article to one injury, however many
        // key players are out.
        return kParagraph +
               NewsText::tr("%1 will start the postseason at a disadvantage, as %2 %3 remains out with %4")
                   .arg(ClubShortLink(club), PositionWordOf(player), PersonLink(player),
                        injury->ShownDescription().toHtmlEscaped()) +
               QStringLiteral(".");
    }
    return QString();
}

// Shared last step of the three previews. The caller escapes names in subject and body beforehand,
// as both are stored exactly as received.
void FilePreview(const CLeague& league, int32_t category, const QString& subject, const QString& body)
{
    auto message = NewMessage(CMessage::KindNews, category);
    message->m_iRefKind = CMessage::RefLeague;
    // No single league is referenced by id; the link to the league is made by AddLeague on the
    // next line.
    message->m_iRefId = -1;
    message->AddLeague(league.m_iId);
    message->SetSubject(subject);
    message->SetBody(body);
    // Ownership moves to File here, so every field has to be set before this call and the message
    // must not be touched after it.
    File(std::move(message), false);
}
} // namespace PreviewNewsLocal

using namespace PreviewNewsLocal;

void PostFreeAgencyPreview(const CLeague* league)
{
    if (!league)
        return;
    QList<const CPlayer*> candidates;
    // Selection goes by the club holding the player's rights, not the one he currently plays for.
    // IsExpiring stands last, so contracts are looked up only for players who passed the other
    // tests.
    for (const CPlayer* player : g_Players)
        if (player && IsStoryPlayer(*player) &&
            PlaysInLeague(DATABASE::GetTeam(player->GetFranchiseTeamId()), *league) && IsExpiring(*player))
            candidates.append(player);
    // One sort serves both parts of the article: the top names are read from the front, and the
    // club lists below keep the same order because they filter this list without rearranging it.
    // Being stable, it leaves equally able players in database order.
    std::stable_sort(candidates.begin(), candidates.end(), ComparePlayerAbilityDesc);

    QString body =
        NewsText::tr(
            "With free agency just a week away, it's time to preview some of the most likely candidates "
            "to change teams next month. At the top of the list is ") +
        FreeAgencyTopNames(candidates) + kParagraph +
        NewsText::tr(
            "Looking at the available players on each team, the full list of significant unrestricted "
            "free agents includes: ") +
        kLineBreak;
    // Clubs appear in database order. The heading is written before the candidates are searched,
    // so a club that loses nobody is still listed, with no names under it.
    for (const CTeam* club : g_Teams)
    {
        if (!PlaysInLeague(club, *league))
            continue;
        body += kLineBreak + ClubName(club) + QStringLiteral(": ") + kLineBreak;
        for (const CPlayer* player : candidates)
            if (player->GetFranchiseTeamId() == club->m_iId)
                body += PersonLink(player) + kLineBreak;
    }
    FilePreview(*league, CMessage::CategoryZevNews,
                NewsText::tr("%1 %2 Free Agency Preview")
                    .arg(QString::number(CPerson::CurrentYear()), league->GetAbbreviation().toHtmlEscaped()),
                body);
}

// Picks three favourites, then their key players, and only then writes. Each paragraph checks the
// people it names, so a missing captain or a thin squad shortens the article instead of stopping
// it.
void PostPlayoffPreview(const CLeague* league, const CTournament* competition)
{
    if (!league || !competition)
        return;
    TopList<const CTeam, 3> favourites;
    // A round may list ids that have no club or are not participants; both are dropped before
    // strength is computed.
    for (int id : competition->GetRoundTeams())
        if (const CTeam* club = DATABASE::GetTeam(id); club && competition->IsParticipant(id))
            favourites.Offer(club, PreviewStrength(*club));
    const CTeam* f1 = favourites.At(0);
    const CTeam* f2 = favourites.At(1);
    const CTeam* f3 = favourites.At(2);
    // With fewer than three valid clubs the later favourites are null. Everything derived from
    // them then becomes null or an empty list, so the code below tests the results and not the
    // number of clubs.
    const CPlayer* captain1 = f1 ? DATABASE::GetPlayer(f1->m_iCaptain) : nullptr;
    // The captain is left out of the search because the sentence names him separately; otherwise a
    // captain who is also the best player would appear twice.
    const auto s = f1 ? BestOf<2>(*f1, captain1) : TopList<const CPlayer, 2>();
    // The second favourite's sentence has no place for a captain, so nobody is excluded and the
    // captain can be one of the two stars.
    const auto t = f2 ? BestOf<2>(*f2, nullptr) : TopList<const CPlayer, 2>();
    // Looked up before the search for the same reason as the first favourite's captain: he gets
    // his own place in the sentence.
    const CPlayer* captain3 = f3 ? DATABASE::GetPlayer(f3->m_iCaptain) : nullptr;
    const auto u = f3 ? BestOf<1>(*f3, captain3) : TopList<const CPlayer, 1>();
    const QString cup = league->GetCupName().toHtmlEscaped();

    QString body;
    // The version with a captain is tried first. The branch after it needs the same two players
    // but no captain, so it would also match here and must stay second.
    if (f1 && captain1 && s.At(0) && s.At(1))
        body += NewsText::tr(
                    "The playoffs are about to get underway, and the early betting appears to be on %1 to "
                    "come away "
                    "as %2 champions. Captain %3, %4 %5, and %6 %7 will make them the team to beat.")
                    .arg(ClubShortLink(f1), cup, PersonLink(captain1), PositionWordOf(s.At(0)),
                         PersonLink(s.At(0)), PositionWordOf(s.At(1)), PersonLink(s.At(1)));
    else if (f1 && s.At(0) && s.At(1))
        body += NewsText::tr(
                    "The playoffs are about to get underway, and the early betting appears to be on %1 to "
                    "come away "
                    "as %2 champions. The %3 %4, and %5 %6 will make them the team to beat.")
                    .arg(ClubShortLink(f1), cup, PositionWordOf(s.At(0)), PersonLink(s.At(0)),
                         PositionWordOf(s.At(1)), PersonLink(s.At(1)));
    // Starts with its own paragraph break, so no stray gap is left when the sentence is skipped.
    if (f2 && t.At(0) && t.At(1))
        body += kParagraph + NewsText::tr("Their primary obstacle will be %1, led by star %2 %3 and %4 %5.")
                                 .arg(ClubShortLink(f2), PositionWordOf(t.At(0)), PersonLink(t.At(0)),
                                      PositionWordOf(t.At(1)), PersonLink(t.At(1)));
    if (f3 && captain3 && u.At(0))
        body +=
            kParagraph +
            NewsText::tr("%1, led by captain %2 and %3 %4, also have a legitimate chance at a championship, "
                         "although they may require a little luck to take home the title.")
                .arg(ClubShortLink(f3), PersonLink(captain3), PositionWordOf(u.At(0)), PersonLink(u.At(0)));
    else if (f3 && u.At(0))
        body +=
            kParagraph +
            NewsText::tr("%1, led %2 %3, also have a legitimate chance at a championship, although they may "
                         "require a little luck to take home the title.")
                .arg(ClubShortLink(f3), PositionWordOf(u.At(0)), PersonLink(u.At(0)));
    // The order sets the priority: the strongest favourite first, and within a club the captain
    // before the others. If the first favourite's second star and the third favourite's captain
    // are both injured, the star is reported.
    body += InjuryParagraph({{f1, captain1},
                             {f1, s.At(0)},
                             {f1, s.At(1)},
                             {f2, t.At(0)},
                             {f2, t.At(1)},
                             {f3, captain3},
                             {f3, u.At(0)}});
    FilePreview(*league, CMessage::CategoryGeneral,
                NewsText::tr("%1 %2 Preview").arg(QString::number(CPerson::CurrentYear()), cup), body);
}

void PostSeasonPreview(const CLeague* league)
{
    if (!league)
        return;
    // Four places: the favourite, two challengers and a darkhorse, read below as indexes 0 to 3.
    TopList<const CTeam, 4> clubs;
    for (const CTeam* club : g_Teams)
        if (PlaysInLeague(club, *league))
            clubs.Offer(club, PreviewStrength(*club));
    // Kept parallel to clubs, so best[i] belongs to clubs.At(i). A non-null entry therefore also
    // proves that the club at that place exists, which the darkhorse sentence relies on.
    const CPlayer* best[4] = {};
    for (int i = 0; i < 4; ++i)
        best[i] = clubs.At(i) ? clubs.At(i)->GetBestPlayer(-1) : nullptr;
    const CPersonnel* m1 = ManagerOf(clubs.At(0));
    const CPersonnel* m2 = ManagerOf(clubs.At(1));

    TopList<const CPlayer, 3> forwards;
    TopList<const CPlayer, 3> defencemen;
    TopList<const CPlayer, 3> goalies;
    for (const CPlayer* player : g_Players)
    {
        if (!player || !IsStoryPlayer(*player))
            continue;
        // Here the club he plays for decides, unlike the free agency preview. Players without a
        // club in this league drop out at the next test.
        const CTeam* club = DATABASE::GetTeam(player->GetTeamId());
        if (!PlaysInLeague(club, *league))
            continue;
        // Each player is rated through his own club's eyes, so the three rankings compare figures
        // that come from different observers.
        const double ability = player->GetAbilityAsSeenBy(club, nullptr);
        if (player->IsForward())
            forwards.Offer(player, ability);
        else if (player->IsDefenceman())
            defencemen.Offer(player, ability);
        else if (player->m_iPosition == CPlayer::PosGoalie)
            goalies.Offer(player, ability);
    }
    // Each player is shown with the club that holds his contract.
    const auto franchise = [](const CPlayer* player)
    { return player ? DATABASE::GetTeam(player->GetFranchiseTeamId()) : nullptr; };
    // The award sentences name three players with three clubs each, so one missing player or
    // contract club drops the whole sentence. The contract club has to be checked separately
    // because the loop above tested only the club he plays for.
    const auto complete = [&](const TopList<const CPlayer, 3>& top)
    {
        for (int i = 0; i < 3; ++i)
            if (!top.At(i) || !franchise(top.At(i)))
                return false;
        return true;
    };

    QString body;
    if (clubs.At(0) && best[0])
        body +=
            NewsText::tr(
                "With the %1 season about to get underway, the early %2 favorites appear to be %3, led by "
                "%4 %5. ")
                .arg(league->GetName().toHtmlEscaped(), league->GetCupName().toHtmlEscaped(),
                     ClubShortLink(clubs.At(0)), PositionWordOf(best[0]), PersonLink(best[0]));
    if (m1 && m2 && clubs.At(1) && clubs.At(2) && best[2])
        body +=
            NewsText::tr(
                "General Manager %1 has built a squad that will be the team to beat this year, but they can "
                "expect challenges from %2's %3 and %4, featuring %5 %6. ")
                .arg(PersonLink(m1), PersonLink(m2), ClubLink(clubs.At(1)), ClubShortLink(clubs.At(2)),
                     PositionWordOf(best[2]), PersonLink(best[2])) +
            kLineBreak;
    body += kLineBreak;
    // Needs at least five clubs. In a league of four, the fourth strongest would be the weakest of
    // all and no darkhorse. The markers are %1 and %4, but arg assigns its values to the markers
    // in ascending order, so the second value fills %4.
    if (league->CountTeams(-1, -1) > 4 && best[3])
        body += NewsText::tr(
                    "Among the darkhorses, %1 stands out as a possible challenger, with a big season by %4 "
                    "capable of "
                    "pushing them into contender status.  ")
                    .arg(ClubShortLink(clubs.At(3)), PersonLink(best[3])) +
                kLineBreak;
    body += kLineBreak;
    if (complete(forwards))
        body += NewsText::tr("The scoring race will likely see %1's %2 challenged by %3 of %4 and %5's %6.")
                    .arg(ClubShortLink(franchise(forwards.At(0))), PersonLink(forwards.At(0)),
                         PersonLink(forwards.At(1)), ClubShortLink(franchise(forwards.At(1))),
                         ClubShortLink(franchise(forwards.At(2))), PersonLink(forwards.At(2))) +
                kParagraph;
    if (complete(defencemen))
        body += NewsText::tr("The top defenceman in the league is generally considered to be %1 blueliner "
                             "%2, with %3's %4 "
                             "and %5 of %6 also in the running.")
                    .arg(ClubLink(franchise(defencemen.At(0))), PersonLink(defencemen.At(0)),
                         ClubShortLink(franchise(defencemen.At(1))), PersonLink(defencemen.At(1)),
                         PersonLink(defencemen.At(2)), ClubShortLink(franchise(defencemen.At(2)))) +
                kParagraph;
    if (complete(goalies))
        body += NewsText::tr(
                    "Finally, among goaltenders, %1's %2 stands out as the league's best, while %3 netminder "
                    "%4 and "
                    "%5 of %6 can also steal games for their teams.")
                    .arg(ClubShortLink(franchise(goalies.At(0))), PersonLink(goalies.At(0)),
                         ClubLink(franchise(goalies.At(1))), PersonLink(goalies.At(1)),
                         PersonLink(goalies.At(2)), ClubShortLink(franchise(goalies.At(2))));
    // The title uses the season's year, whereas the free agency and playoff previews use the
    // calendar year; the two are separate calls and should not be swapped.
    FilePreview(
        *league, CMessage::CategoryZevNews,
        NewsText::tr("%1 %2 Season Preview")
            .arg(QString::number(CPlayer::CurrentSeason()), league->GetAbbreviation().toHtmlEscaped()),
        body);
}
