// Injury news.
#include "core/news/InjuryNews.h"

#include "core/database/CInjuryType.h"
#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/text/NewsSupport.h"

using namespace NewsSupport;

namespace InjuryNewsLocal
{
struct InjuryPair
{
    int subject;
    int body;
};

// In a game or away from one; a threatened career before day-to-day.
InjuryPair InjuryCategories(const CPlayer* player, bool inGame)
{
    const bool threat = player && player->m_bSevereInjury;
    const bool dayToDay = player && player->m_bDayToDay;
    if (inGame)
        return threat ? InjuryPair{33, 34} : dayToDay ? InjuryPair{35, 36} : InjuryPair{27, 28};
    // A player with both flags set gets 216 and 217 here, or 33 and 34 in a game. The pairs are
    // written out because the body is not always the next number: 213 goes with 212.
    return threat ? InjuryPair{216, 217} : dayToDay ? InjuryPair{214, 215} : InjuryPair{213, 212};
}
} // namespace InjuryNewsLocal

// The game decides both the pair of texts and the arguments they receive. Without a game the
// opponent is ignored, even if one is passed.
void PostInjuryNews(const CPlayer* player, const CTeam* club, const CTeam* opponent, const CGame* game)
{
    const CInjuryType* injury = player ? DATABASE::GetInjuryType(player->m_iInjuryId) : nullptr;
    const CLeague* league = ClubLeague(club);
    const InjuryNewsLocal::InjuryPair pair = InjuryNewsLocal::InjuryCategories(player, game != nullptr);

    auto message = NewMessage(CMessage::KindNews, CMessage::CategoryInjuries);
    // An unknown injury, including the case of a null player, gets the lower level 1.
    message->m_byLevel = injury && injury->IsNewsworthy() ? 3 : 1;
    message->m_iRefKind = CMessage::RefLeague;
    message->m_iRefId = IdOf(club);
    using namespace TextKind;
    // This test must agree with the inGame flag given to InjuryCategories, so that the texts
    // chosen for a game also receive the opponent and the game.
    if (game)
    {
        message->SetSubject(
            Text(pair.subject, player, Person, club, Team, opponent, Team, game, Game, league, League));
        message->SetBody(
            Text(pair.body, player, Person, club, Team, opponent, Team, game, Game, league, League));
    }
    else
    {
        message->SetSubject(Text(pair.subject, player, Person, club, Team, league, League));
        message->SetBody(Text(pair.body, player, Person, club, Team, league, League));
    }
    message->AddPlayer(IdOf(player));
    // Only the injured player's club is linked; the opponent appears in the texts alone.
    message->AddTeam(IdOf(club));
    message->AddLeague(IdOf(league));
    message->AppendBody(QStringLiteral("<br> <br>"));
    File(std::move(message), false);
}
