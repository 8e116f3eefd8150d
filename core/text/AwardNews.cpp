// Award and Hall of Fame news.
#include "core/news/AwardNews.h"

#include "core/database/DATABASE.h"
#include "core/league/CAward.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/NewsSupport.h"

using namespace NewsSupport;

namespace AwardNewsLocal
{
// Where the honours news point: the season's awards (3) and the milestones (4).
constexpr int32_t kAwardsRefId = 3;
constexpr int32_t kMilestoneRefId = 4;

// The body of an award's news by the award's type (0..11): most valuable
// player, playoff most valuable player, best goalie, best defenceman, an award
// the league chooses, general manager, best defensive forward, goals, points,
// plus/minus, save percentage, fewest goals against.
constexpr int kAwardBodies[12] = {197, 203, 204, 205, 206, 208, 207, 198, 199, 200, 202, 201};

std::unique_ptr<CMessage> NewHonour(int32_t kind, int32_t category, int32_t refId)
{
    auto message = NewMessage(kind, category);
    message->m_iRefKind = CMessage::RefLeague;
    message->m_iRefId = refId;
    return message;
}
} // namespace AwardNewsLocal

using namespace AwardNewsLocal;

void PostAwardWinnerNews(const CAward* award, const CPlayer* player, const CTeam* club, const CLeague* league,
                         const CPersonnel* staff)
{
    // An award of an unknown kind has no words; its news would be empty.
    if (!award || award->m_iType >= std::size(kAwardBodies))
        return;
    const QString name = award->m_sName.toHtmlEscaped();
    const TextArg winner = player ? TextArg(player) : TextArg(staff);
    auto message = NewHonour(CMessage::KindNews, CMessage::CategoryAwards, kAwardsRefId);
    using namespace TextKind;
    message->SetSubject(Text(209, winner, Person, club, Team, league, League, &name, String));
    message->SetBody(
        Text(kAwardBodies[award->m_iType], winner, Person, club, Team, league, League, &name, String));
    message->AddLeague(IdOf(league));
    if (player)
        message->AddPlayer(player->m_iId);
    if (club)
        message->AddTeam(club->m_iId);
    File(std::move(message), false);
}

void PostHallOfFameNomineesNews()
{
    if (!g_pHallOfFame)
        return;
    QString body =
        NewsText::tr(
            "The Hall of Fame committee members have nominated the following players for the Hall of Fame "
            "vote on %1:")
            .arg(LongDate(g_pHallOfFame->m_VoteDate));
    for (int id : g_pHallOfFame->m_lNominees)
        body += kLineBreak + PersonName(DATABASE::GetRetiredPlayer(id));
    auto message = NewHonour(CMessage::KindNews, CMessage::CategoryAccomplishment, kAwardsRefId);
    message->SetSubject(NewsText::tr("%1 Hall of Fame nominees announced").arg(CPerson::CurrentYear()));
    message->SetBody(body);
    File(std::move(message), false);
}

void PostHallOfFameInductionNews(const CPlayer* player)
{
    auto message = NewHonour(CMessage::KindHighlight, CMessage::CategoryAccomplishment, kMilestoneRefId);
    using namespace TextKind;
    message->SetSubject(Text(219, player, Person));
    message->SetBody(Text(player && !player->IsSkater() ? 221 : 220, player, Person));
    message->AddPlayer(IdOf(player));
    File(std::move(message), false);
}
