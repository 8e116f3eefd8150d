/*
 * Picks one sentence of a numbered category for a request and tests whether its conditions fit.
 * get_text keeps the engine, walks the sentences from just behind the last stop and passes the
 * first fitting one to UseObject, which shuts out its exclusions and has the tokens replaced.
 * ConditionsMet gets the request's objects through FindObject, which finds nothing until get_text
 * has set the engine. Use counts and the enabled and used flags live in the sentences and last
 * from one request to the next, so ResetForGame belongs before the first choice of a game.
 */
#include "core/text/TEXT_CATEGORY.h"

#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/LiveGameContext.h"
#include "core/text/TEXT_OBJECT.h"
#include "core/text/TextEngine.h"

#include <algorithm>
#include <limits>

TEXT_CATEGORY::~TEXT_CATEGORY()
{
    // The sentences belong to the category. Exclusion lists hold plain pointers to sentences, so
    // none of those may be followed once the sentence's category is gone.
    qDeleteAll(m_lObjects);
}

void TEXT_CATEGORY::ResetForGame()
{
    // With the cursor at -1 the next choice begins at sentence 0.
    m_iCursor = -1;
    for (TEXT_OBJECT* object : m_lObjects)
    {
        object->ResetForGame();
        // The flag is only ever raised, here and nowhere else in this class. Until the first reset
        // a category counts as having no special sentences and skips the round reserved for them.
        if (!m_bHasSpecialObjects && object->IsSpecial())
            m_bHasSpecialObjects = true;
    }
    // -1 stands for no last sentence, so the rule against repeats holds nothing back at the start
    // of a game.
    m_iLastId = -1;
}

// Works in rounds over the whole list. Each round either ends in a choice or loosens the rules a
// little for the next, and the search stops when no enabled sentence is left that could still fit.
// An empty category and a failed search both put the error text in the result.
void TEXT_CATEGORY::get_text(const TextEngine& engine, QString& result, int selector)
{
    Q_UNUSED(selector);
    m_pEngine = &engine;
    result.clear();
    const int count = m_lObjects.size();
    if (count == 0)
    {
        result =
            QStringLiteral("#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category %1.")
                .arg(m_iId);
        return;
    }

    // Finds the lowest and the highest use count. The search starts with the least used sentences
    // and raises the bar from round to round.
    int leastUse = std::numeric_limits<int>::max();
    int mostUse = 0;
    for (TEXT_OBJECT* object : m_lObjects)
    {
        // -1 means not tested yet, 0 failed and 1 passed. The conditions are tested at most once
        // per request, however many rounds follow, and the state must be cleared here because the
        // next request brings other objects.
        object->m_iConditionState = -1;
        leastUse = std::min(leastUse, object->m_iUsesThisGame);
        mostUse = std::max(mostUse, object->m_iUsesThisGame);
    }
    int nextUse = mostUse;

    // The walk begins one behind the last stop. With 4 sentences and the cursor at 3, the sum is 4
    // and wraps to 0; the same check covers a list that has become shorter.
    int start = m_iCursor + 1;
    if (start < 0 || start >= count)
        start = 0;
    m_iCursor = start;

    // -1 means that no rule has been loosened yet. Counting starts only when the use counts have
    // reached the top and at least two rounds are over.
    int relaxLevel = -1;
    // Pass 1 is a round for special sentences alone, so they get the first chance. From pass 2 on,
    // special and ordinary sentences compete on equal terms.
    int pass = m_bHasSpecialObjects ? 1 : 2;
    bool candidateSeen = false;

    // The pass limit is a backstop. At level 10 all enabled sentences have been tested, and the
    // search then ends through candidateSeen.
    while (pass > 0 && pass < 10000)
    {
        TEXT_OBJECT& object = *m_lObjects[m_iCursor];
        // Looks for the lowest use count above the current bar, to be the bar of the next round.
        // With counts 0, 2 and 5 the bar goes from 0 to 2 and then to 5.
        if (object.m_iUsesThisGame > leastUse && object.m_iUsesThisGame < nextUse)
            nextUse = object.m_iUsesThisGame;

        // The rules in the order they are given up: least-used first (level 4), the
        // two once-per-game limits (6 and 8), no repeat of the last sentence (10).
        bool admitted = true;
        // A switched-off sentence is never admitted at any level, while the rules after that one
        // give way as the level rises. The repeat rule needs more than one sentence, so a category
        // with a single sentence may repeat it at once.
        if (pass < 2 && !object.IsSpecial())
            admitted = false;
        else if (!object.m_bEnabledThisGame)
            admitted = false;
        else if (object.m_iUsesThisGame > leastUse && relaxLevel < 4)
            admitted = false;
        else if (object.m_bOncePerX2 && object.m_bUsedX2 && relaxLevel < 6)
            admitted = false;
        else if (object.m_bOncePerX1 && object.m_bUsedX1 && relaxLevel < 8)
            admitted = false;
        else if (object.m_iId == m_iLastId && count > 1 && relaxLevel < 10)
            admitted = false;

        if (admitted)
        {
            // Tested only after admission, so the cheaper rules spare the object lookups.
            if (object.m_iConditionState == -1)
                object.m_iConditionState = ConditionsMet(object) ? 1 : 0;
            if (object.m_iConditionState == 1)
            {
                UseObject(object, result);
                // Returning before the cursor moves leaves it on the chosen sentence, and the next
                // request begins just behind it.
                return;
            }
        }

        m_iCursor = (m_iCursor + 1) % count;
        const bool roundEnded = m_iCursor == start;
        if (roundEnded)
        {
            ++pass;
            // Once started, the level rises by one per round. Take a category without special
            // sentences where only the last used sentence fits: the level becomes 0 after round 2
            // and 10 after round 12, so the repeat comes in round 13.
            if (relaxLevel >= 0)
                ++relaxLevel;
            else if (leastUse >= nextUse && nextUse >= mostUse && pass > 3)
                relaxLevel = 0;
            leastUse = nextUse;
            nextUse = mostUse;
        }
        // An enabled sentence that is still untested counts as a candidate, because a later and
        // looser round may admit it. Without this the search would give up in the first strict
        // round.
        if (object.m_iConditionState != 0 && object.m_bEnabledThisGame)
            candidateSeen = true;
        if (roundEnded)
        {
            // All sentences of the round were either switched off or had failed their conditions,
            // and loosening the rules changes neither.
            if (!candidateSeen)
                break;
            candidateSeen = false;
        }
    }
    result = QStringLiteral("#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category %1.")
                 .arg(m_iId);
}

void TEXT_CATEGORY::UseObject(TEXT_OBJECT& chosen, QString& result)
{
    // Kept for the next request, where this sentence is held back until level 10.
    m_iLastId = chosen.m_iId;
    chosen.Use(result);
    // Both exclusion lists switch their sentences off in the same way. They differ only in
    // ConditionsMet, where each list looks at its own used flag.
    for (TEXT_OBJECT* excluded : chosen.m_lExclusions1)
        excluded->m_bEnabledThisGame = false;
    for (TEXT_OBJECT* excluded : chosen.m_lExclusions2)
        excluded->m_bEnabledThisGame = false;
    // An exclusion holds both ways: a sentence that rules out the chosen one is
    // itself out for the rest of the game.
    auto namesChosen = [&chosen](const QList<TEXT_OBJECT*>& list)
    {
        return std::any_of(list.begin(), list.end(),
                           [&chosen](const TEXT_OBJECT* o) { return o->m_iId == chosen.m_iId; });
    };
    // The reverse direction is searched among this category's own sentences only, and compares
    // ids, not pointers.
    for (TEXT_OBJECT* other : m_lObjects)
        if (other->m_iId != chosen.m_iId &&
            (namesChosen(other->m_lExclusions1) || namesChosen(other->m_lExclusions2)))
            other->m_bEnabledThisGame = false;
    // Has to come last, since Use fills the result with the sentence whose tokens are replaced
    // here.
    ReplaceTokens(result);
}

TextArg TEXT_CATEGORY::FindObject(int kind, int n) const
{
    if (!m_pEngine)
        return {};
    const auto& requestSlots = m_pEngine->Slots();
    // Counts only slots of the wanted kind. An empty slot counts too, and finding it ends the
    // search: the caller then gets an empty object and no fallback is tried.
    auto nth = [&requestSlots](int wanted, int n, TextArg& found)
    {
        int seen = 0;
        for (const TextSlot& slot : requestSlots)
        {
            if (slot.kind == wanted && ++seen == n)
            {
                found = slot.object;
                return true;
            }
        }
        return false;
    };
    TextArg found;
    if (nth(kind, n, found))
        return found;
    // The number asked for plays no part in this fallback: without a matching league slot, league
    // 2 also gives the league of the first team that has one.
    if (kind == TextKind::League)
    {
        for (const TextSlot& slot : requestSlots)
        {
            const CTeam* team = slot.kind == TextKind::Team ? slot.object.Team() : nullptr;
            if (team && team->GetLeagueId() >= 0)
                return DATABASE::GetLeague(team->GetLeagueId());
        }
        return {};
    }
    // The fallback runs one way. A person may be found in a player slot, with the same number, but
    // a request for a player never looks at person slots.
    if (kind == TextKind::Person && nth(TextKind::Player, n, found))
        return found;
    return {};
}

namespace
{
// The puck came into a lane from one of the other two.
bool EnteredLane(const LiveGameContext* game, int lane)
{
    // The leading colons are needed: inside this namespace the name alone would find this
    // two-argument function and hide the global one with three. Without a live game the answer is
    // false.
    return game && ::EnteredLane(game->CurrentZone(), game->PreviousZone(), lane);
}

// Injury days beyond the days left until the last game of the player's league
// (0 for code 10's regular season, 3 as well for code 11's preseason).
bool InjuryOutlastsSeason(const CPlayer& player, bool withPreseason, int extraDays)
{
    const CTeam* team = DATABASE::GetTeam(player.GetTeamId());
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    // The empty schedule must be ruled out before last() is called below. That call also takes the
    // schedule to be in date order, with the last entry as the last game.
    if (!league || league->m_vSchedule.isEmpty())
        return false;
    const uint16_t phase = league->GetSeasonPhase();
    if (phase != CLeague::PhaseRegularSeason && !(withPreseason && phase == CLeague::PhasePreseason))
        return false;
    // A last game in the past wraps to a very large count and never lets it hold.
    const uint16_t days = static_cast<uint16_t>(CPerson::Today().daysTo(league->m_vSchedule.last().m_dDate));
    // With 30 days left, code 10 needs more than 58 injury days and code 11 more than 30. The sum
    // is made in int, so a wrapped count near 65535 plus 28 does not wrap again.
    return player.m_iInjuryDays > days + extraDays;
}
} // namespace

// True only if no excluded sentence has been used and all conditions hold, so a sentence with
// neither passes. A condition whose object is missing from the request fails.
bool TEXT_CATEGORY::ConditionsMet(const TEXT_OBJECT& object) const
{
    // List 1 is checked against the X1 flag and list 2 against the X2 flag, the same flags that
    // serve the once-per-game limits in get_text.
    for (const TEXT_OBJECT* excluded : object.m_lExclusions1)
        if (excluded->m_bUsedX1)
            return false;
    for (const TEXT_OBJECT* excluded : object.m_lExclusions2)
        if (excluded->m_bUsedX2)
            return false;

    // Each object is looked up once per test, by the first condition that needs it.
    bool personLooked = false, playerLooked = false, contractLooked = false;
    TextArg person, player, contract;
    const LiveGameContext* live = m_pEngine ? m_pEngine->GetLiveGame() : nullptr;
    auto attr = [](const CPlayer* p, int a) { return static_cast<int>(p->GetAttribute(a)); };

    for (const TEXT_CONDITION& condition : object.m_lConditions)
    {
        const int code = condition.m_iId;
        const double v = condition.m_dValue;
        // Picks the kind of object a code needs. The codes for the live game, 47 and 49 to 52, are
        // in none of these groups and look nothing up. A new code that reads an object has to be
        // added to its group as well as to the switch, or it will find that object empty.
        if (code == 1 || code == 5 || code == 6 || code == 9 || code == 10 || code == 11)
        {
            if (!personLooked)
            {
                personLooked = true;
                person = code <= 6 ? FindObject(TextKind::Person, 1) : FindObject(TextKind::Player, 1);
            }
        }
        else if (code == 7 || code == 8 || (code >= 12 && code <= 16) || code == 19 || code == 21 ||
                 code == 23 || code == 25 || code == 33 || code == 40 || code == 41 || code == 43)
        {
            if (!playerLooked)
            {
                playerLooked = true;
                player = FindObject(TextKind::Player, 1);
            }
        }
        else if (code == 2 || code == 3 || code == 4 || code == 17 || code == 18)
        {
            if (!contractLooked)
            {
                contractLooked = true;
                contract = FindObject(TextKind::Contract, 1);
            }
        }

        const CPerson* who = person.Person();
        // Ability and injuries are a player's; a staff member in the person slot fails them.
        const CPlayer* personPlayer = person.Player();
        const CPlayer* p = player.Player();
        const CContract* c = contract.Contract();
        bool holds = true;
        switch (code)
        {
        case 1:
            holds = personPlayer && HelperOrDefault().GetRatingBucket(personPlayer->m_iOverall) >= v;
            break;
        case 2:
            // The value acts as a yes or no: 0 asks for an offer that is not from the own team,
            // anything else for one that is. Without a contract both fail.
            holds = c && c->m_bOwnTeamOffer == (v != 0);
            break;
        case 3:
            holds = c && c->m_iSalaryVerdict == v;
            break;
        case 4:
            holds = c && c->m_iLengthVerdict == v;
            break;
        case 5:
            holds = who && who->GetAge() <= v;
            break;
        case 6:
            holds = who && who->GetAge() >= v;
            break;
        case 7:
            // Codes 7 and 8 divide as real numbers, codes 25 and 41 in whole numbers. Loyalty 83
            // gives 16.6 here and fails a limit of 16, while 83 / 4 gives 20 there and meets a
            // limit of 20.
            holds = p && attr(p, CPlayer::AttrLoyalty) / 5.0 <= v;
            break;
        case 8:
            holds = p && attr(p, CPlayer::AttrLoyalty) / 5.0 >= v;
            break;
        case 9:
            holds = personPlayer && personPlayer->m_iInjuryDays >= v;
            break;
        case 10:
            // Asks for an injury at least 29 days longer than what is left of the regular season;
            // code 11 asks for a single day more.
            holds = personPlayer && InjuryOutlastsSeason(*personPlayer, false, 28);
            break;
        case 11:
            holds = personPlayer && InjuryOutlastsSeason(*personPlayer, true, 0);
            break;
        case 12:
            holds = p && p->m_bDayToDay == (v != 0);
            break;
        case 13:
            holds = p && attr(p, CPlayer::AttrLeadership) >= v;
            break;
        case 14:
            holds = p && attr(p, CPlayer::AttrAmbition) <= v;
            break;
        case 15:
            holds = p && attr(p, CPlayer::AttrAmbition) >= v;
            break;
        case 16:
            holds = p && HelperOrDefault().GetRatingBucket(p->m_iOverall) <= v;
            break;
        case 17:
            holds = c && c->GetAverageSalary(false) >= v;
            break;
        case 18:
            holds = c && c->GetRemainingYears() >= v;
            break;
        case 19:
            holds = p && attr(p, CPlayer::AttrGreed) / 4 <= v;
            break;
        case 21:
            holds = p && attr(p, CPlayer::AttrAdaptability) / 4 <= v;
            break;
        case 23:
            holds = p && attr(p, CPlayer::AttrSportmanship) / 4 <= v;
            break;
        case 25:
            holds = p && attr(p, CPlayer::AttrLoyalty) / 4 <= v;
            break;
        case 33:
            holds = p && attr(p, CPlayer::AttrAdaptability) / 4 >= v;
            break;
        case 40:
            holds = p && attr(p, CPlayer::AttrGreed) / 4 >= v;
            break;
        case 41:
            holds = p && attr(p, CPlayer::AttrLoyalty) / 4 >= v;
            break;
        case 43:
            holds = p && attr(p, CPlayer::AttrSportmanship) / 4 >= v;
            break;
        // The match engine keeps no value for this code; it is reserved and never holds.
        case 46:
            holds = false;
            break;
        case 47:
            holds = live && live->BothFaceoffCentresReplaced();
            break;
        case 49:
            // The lanes do not follow the order of the codes: 49 is lane 2, 50 is lane 0 and 51 is
            // lane 1.
            holds = EnteredLane(live, 2);
            break;
        case 50:
            holds = EnteredLane(live, 0);
            break;
        case 51:
            holds = EnteredLane(live, 1);
            break;
        case 52:
            holds = live && live->FaceoffAfterFreeze();
            break;
        // A code without a case counts as met, so it does not keep its sentence from being chosen.
        default:
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}
