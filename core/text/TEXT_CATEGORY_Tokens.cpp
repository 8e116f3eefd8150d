// The tokens of a chosen sentence and what each becomes.
#include "core/text/TEXT_CATEGORY.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/LiveGameContext.h"
#include "core/text/TextEngine.h"
#include "core/tournament/CTournament.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace
{
// The sentences are shown as rich text, so names have to be escaped. Links are put in without this
// step, because escaping would show their tags as text.
QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString Number(qint64 value)
{
    return QString::number(value);
}

// The money text takes an int. A sum of 3,000,000,000 becomes 2,147,483,647 here instead of
// wrapping to some other, possibly negative, amount.
int ClampMoney(qint64 amount)
{
    return static_cast<int>(
        std::clamp<qint64>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString HometownText(const CPerson& person)
{
    const CCity* city = DATABASE::GetCity(person.GetBirthCityId());
    // An unknown birth city gives a translated word, so the sentence does not end up with a gap.
    return city ? Escaped(city->GetName()) : QCoreApplication::translate("TextEngine", "Unknown");
}
} // namespace

// Copies the text piece by piece into a new string: the plain part before a token, then the
// replacement. Positions always refer to the original text, which stays unchanged until the end.
void TEXT_CATEGORY::ReplaceTokens(QString& text) const
{
    QString out;
    // The same token gets one lookup however often the sentence holds it.
    QHash<QString, QString> replaced;
    qsizetype pos = 0;
    while (true)
    {
        const qsizetype open = text.indexOf(QLatin1String("[%"), pos);
        if (open < 0)
            break;
        // An opening mark without a closing bracket ends the search, and the rest of the text,
        // mark included, is copied as it stands.
        const qsizetype close = text.indexOf(QLatin1Char(']'), open + 2);
        if (close < 0)
            break;
        const QString raw = text.mid(open + 2, close - open - 2);
        // The key is the name as written, so "[%TeamName]" and "[%teamname]" have separate
        // entries, though both are looked up in lower case and give the same result.
        auto it = replaced.find(raw);
        if (it == replaced.end())
        {
            QString replacement = GetReplacement(raw.toLower());
            // An empty replacement becomes one space. The routines below may therefore return
            // either an empty string or a space for a missing value, and the reader sees the same.
            if (replacement.isEmpty())
                replacement = QStringLiteral(" ");
            it = replaced.insert(raw, replacement);
        }
        out += QStringView(text).mid(pos, open - pos);
        out += *it;
        pos = close + 1;
    }
    // Position 0 means that no token was replaced, as even a token at the very start moves the
    // position behind its bracket. The text can then stay as it is.
    if (pos == 0)
        return;
    out += QStringView(text).mid(pos);
    text = out;
}

// Sends a name to its routine by the first word found anywhere in it, so the order of the tests is
// part of the rules. "team best player" also contains "player" and must meet the team test first;
// "personnamegame l" must be caught as a person before the test for "game".
QString TEXT_CATEGORY::GetReplacement(const QString& name) const
{
    auto has = [&name](const char* word) { return name.contains(QLatin1String(word)); };
    if (has("team"))
        return get_replacement_team(name);
    if (has("person"))
        return get_replacement_person(name);
    if (has("notable"))
        return get_replacement_league(name);
    // "game goalie" is tested before "game", because those tokens speak of the goalie's own record
    // and need a player, not the game object.
    if (has("player") || has("game goalie"))
        return get_replacement_player(name);
    if (has("league"))
        return get_replacement_league(name);
    if (has("game"))
        return get_replacement_game(name);
    if (has("skater") || has("goalie"))
        return get_replacement_skater(name);
    // The engine writes the injury texts itself and gets this category along with the name.
    // Without an engine the token ends up as a space.
    if (has("injury"))
        return m_pEngine ? m_pEngine->get_replacement_injury(*this, name) : QString();
    return get_replacement_misc(name);
}

// Changes the caller's name: "teamname#2 nick" comes back as "teamname nick", which is what the
// comparisons in the routines expect. Only the selector is cut out and spaces around it stay, so
// it has to stand directly behind a word.
TextArg TEXT_CATEGORY::TakeSelectedObject(QString& name, int kind, int maxSelector) const
{
    if (name.contains(QLatin1Char('#')))
    {
        // A number above the limit is not recognised. With a limit of 3, "teamname#4" keeps its
        // selector and then matches none of the known names.
        for (int n = 1; n <= maxSelector; ++n)
        {
            const QString selector = QStringLiteral("#%1").arg(n);
            if (!name.contains(selector))
                continue;
            name.remove(selector);
            const TextArg object = FindObject(kind, n);
            if (!object.IsNone())
                return object;
            // The selector was there but its object is missing. The search stops and the first
            // object of the kind stands in for it.
            break;
        }
    }
    return FindObject(kind, 1);
}

// Serves all names that contain "team", for up to three teams of the request. Names are escaped,
// links and money texts are not.
QString TEXT_CATEGORY::get_replacement_team(QString name) const
{
    const CTeam* team = TakeSelectedObject(name, TextKind::Team, 3).Team();
    // No team in the request, so the token turns into a space and the sentence stays readable.
    if (!team)
        return QStringLiteral(" ");
    // May be null for a team without a league, so the branches for the division, its position and
    // the league abbreviation test it before they use it.
    const CLeague* league = DATABASE::GetLeague(team->GetLeagueId());

    if (name == u"team record num")
    {
        const CStandingRecord& r = team->m_currentSeason;
        return HelperOrDefault().ConvertHomeAwayRecordToString(
            const_cast<CLeague*>(league), r.GetStandingsLine().wins,
            r.m_iRegulationLosses, r.m_iOvertimeLosses, r.m_iShootoutLosses, r.m_iTies);
    }
    if (name == u"team division")
    {
        if (!league)
            return QStringLiteral(" ");
        // A negative division means the team has none, and the league's name takes its place.
        if (team->m_iDivisionId < 0)
            return Escaped(league->GetName());
        // The upper bound has to be checked before the name is read, as the id is used to pick one
        // of a fixed number of division slots. An id outside is logged and shown as a space.
        if (team->m_iDivisionId >= CLeague::GetDivisionSlotCount())
        {
            LogLine(QStringLiteral("Team Division > Size"));
            return QStringLiteral(" ");
        }
        return Escaped(league->GetDivisionName(team->m_iDivisionId));
    }
    if (name == u"team budget")
        return HelperOrDefault().GetMoneyText(team->m_iBudget);
    if (name == u"teamlink")
        return team->GetLink(false, false, false);
    if (name == u"teamlink nickname" || name == u"teamlink nick")
        return team->GetLink(true, false, false);
    if (name == u"teamlink nickonly")
        return team->GetLink(false, true, false);
    if (name == u"teamlink nick leagueabb")
    {
        QString link = team->GetLink(true, false, false);
        // Without a league the link is returned alone, without an empty pair of brackets behind
        // it.
        if (league)
            link += QStringLiteral(" (%1)").arg(Escaped(league->GetAbbreviation()));
        return link;
    }
    if (name == u"teamname")
        return Escaped(team->GetDisplayName(false));
    if (name == u"teamname nick" || name == u"teamname nickname")
    {
        // Without a nickname the name is returned alone, which avoids a trailing space.
        if (team->GetNickname().isEmpty())
            return Escaped(team->m_sName);
        return Escaped(team->m_sName + QLatin1Char(' ') + team->GetNickname());
    }
    if (name == u"teamnickname")
        return Escaped(team->GetNickname().isEmpty() ? team->GetDisplayName(false) : team->GetNickname());
    if (name == u"team season objective")
        return Escaped(team->GetBoardGoalText());
    if (name == u"team payroll")
        return HelperOrDefault().GetMoneyText(team->GetPayroll(true, false));
    // Differs from the payroll token only in the second flag of GetPayroll.
    if (name == u"team caphit")
        return HelperOrDefault().GetMoneyText(team->GetPayroll(true, true));
    if (name == u"team division position")
    {
        if (!league)
            return QStringLiteral(" ");
        if (team->m_iDivisionId >= CLeague::GetDivisionSlotCount())
        {
            LogLine(QStringLiteral("Team Division > Size"));
            return QStringLiteral(" ");
        }
        QList<CTeam*> standings;
        DATABASE::GetLeague(team->GetLeagueId())->GetStandings(standings, -1, team->m_iDivisionId);
        // indexOf counts from 0, so the leader shows as 1. A team that is not in the list gives -1
        // and shows as 0. The cast is needed because the list holds non-const pointers; the team
        // is not changed.
        return Number(standings.indexOf(const_cast<CTeam*>(team)) + 1);
    }
    if (name == u"team best player" || name == u"team best prospect")
    {
        const CPlayer* best = name == u"team best player" ? team->GetBestPlayer(-1) : team->GetBestProspect();
        // A dash marks that the team has no such player, for instance no prospect at all.
        if (!best)
            return QStringLiteral("-");
        return QStringLiteral("%1 %2").arg(best->GetPositionShort(), best->GetLink(true, best->m_bRetired));
    }
    if (name == u"team number champions")
        return Number(team->CountChampionships());
    // An unknown team token comes out as its own name without the brackets, so a misspelled token
    // can be seen in the finished text. The person and misc routines do the same, while the
    // league, player, game and skater routines give a space.
    return name;
}

// Decides between the surname alone and the short name. It compares the person with the others of
// the request first and then, for a player in a live game, asks about those on the ice.
bool TEXT_CATEGORY::SurnameSharedInPlay(const CPerson& person, const CPlayer* player) const
{
    // Another man of the sentence with the same surname...
    for (int n = 1; n <= TextEngine::kSlots; ++n)
    {
        const CPerson* other = FindObject(TextKind::Person, n).Person();
        // The persons are expected in a row from 1. The first gap ends the search, and people
        // behind it are not compared.
        if (!other)
            break;
        // Compares addresses as well, so a man who fills two slots does not count as his own
        // namesake.
        if (other != &person && other->GetLastName() == person.GetLastName())
            return true;
    }
    // ...or on the ice with him: the text tells them apart by the initial.
    const LiveGameContext* live = m_pEngine ? m_pEngine->GetLiveGame() : nullptr;
    return live && player && live->SurnameSharedOnIce(*player);
}

QString TEXT_CATEGORY::get_replacement_person(QString name) const
{
    const TextArg object = TakeSelectedObject(name, TextKind::Person, 5);
    const CPerson* person = object.Person();
    if (!person)
        return QStringLiteral(" ");
    // One of these two is null, depending on whether the person is a player or staff. Height and
    // weight need the player, salary and contract years the staff member; for the other sort the
    // token is a space.
    const CPlayer* player = object.Player();
    const CPersonnel* staff = object.Personnel();

    if (name == u"personname f")
        return Escaped(person->GetFirstName());
    // Both tokens give the same text. With two men named Smith in the sentence each gets his short
    // name, otherwise the surname is enough.
    if (name == u"personnamegame l" || name == u"personname l")
        return Escaped(SurnameSharedInPlay(*person, player) ? person->GetShortName() : person->GetLastName());
    if (name == u"personname f l")
        return Escaped(QStringLiteral("%1 %2").arg(person->GetFirstName(), person->GetLastName()));
    if (name == u"personname l, f")
        return Escaped(QStringLiteral("%1, %2").arg(person->GetLastName(), person->GetFirstName()));
    if (name == u"personnickname")
        return Escaped(person->GetNickName());
    if (name == u"personage")
        return Number(person->GetAge());
    // The retired flag goes along with each of the person links, so the link can depend on whether
    // the person still plays or works.
    if (name == u"personlink" || name == u"personlink f l")
        return person->GetLink(true, person->m_bRetired);
    if (name == u"personlink l")
        return person->GetLastNameLink(person->m_bRetired);
    if (name == u"personlink f")
        return person->GetFirstNameLink(person->m_bRetired);
    if (name == u"person height")
        return player ? player->GetHeightText() : QStringLiteral(" ");
    if (name == u"person weight")
        return player ? player->GetWeightText() : QStringLiteral(" ");
    if (name == u"person gm contract salary")
        return staff ? HelperOrDefault().GetMoneyText(staff->m_iSalary) : QStringLiteral(" ");
    if (name == u"person gm contract years")
        return staff ? Number(staff->m_iContractYears) : QStringLiteral(" ");
    if (name == u"personhometown")
        return HometownText(*person);
    if (name == u"personnation")
    {
        const CNation* nation = DATABASE::FindNationById(person->GetNationId());
        return nation ? Escaped(nation->ShownName()) : QStringLiteral(" ");
    }
    return name;
}

// Also receives the tokens with "notable" in their name. No branch here knows one, so they end as
// a space.
QString TEXT_CATEGORY::get_replacement_league(QString name) const
{
    // Without a league slot FindObject already falls back to a team's league. What follows deals
    // with the slot that is there but empty, which FindObject returns as found.
    const CLeague* league = TakeSelectedObject(name, TextKind::League, 3).League();
    if (!league)
    {
        // A league slot passed empty still lets the first team name its league.
        const CTeam* team = FindObject(TextKind::Team, 1).Team();
        league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    }
    if (!league)
        return QStringLiteral(" ");
    if (name == u"leagueabbr" || name == u"league abbr")
        return Escaped(league->GetAbbreviation());
    if (name == u"leaguename" || name == u"league name")
        return Escaped(league->GetName());
    // The league's playoffs are named by their final round; a league without
    // playoffs speaks of its championship.
    if (name == u"leaguefinals")
    {
        const CTournament* playoffs = league->GetPlayoffs(false);
        if (!playoffs)
            return QCoreApplication::translate("TextEngine", "Championship");
        // A relegation tournament goes by its own name, as its final round would say nothing about
        // a title.
        if (playoffs->m_iKind == CTournament::KindRelegation)
            return Escaped(playoffs->GetName());
        const QString final = playoffs->GetRoundName(CTournament::RoundFinal);
        // A final round without a name gets the general translated word instead of an empty token.
        return final.isEmpty() ? QCoreApplication::translate("TextEngine", "Finals") : Escaped(final);
    }
    return QStringLiteral(" ");
}

QString TEXT_CATEGORY::get_replacement_player(QString name) const
{
    // Asks for a person although the token says player: this way a player is found in either kind
    // of slot. A staff member in that place gives a null player and so a space.
    const CPlayer* player = TakeSelectedObject(name, TextKind::Person, 5).Player();
    if (!player)
        return QStringLiteral(" ");
    // The second flag is fixed to false here, whereas the person links pass on whether the man has
    // retired.
    if (name == u"playerlink")
        return player->GetLink(true, false);
    if (name == u"playerposition")
        return player->GetPositionNameLower();
    if (name == u"playerposition abbr")
        return player->GetPositionShort();
    if (name == u"playerposition capital")
        return player->GetPositionName();

    // From here on only the goalie tokens of the running game are left, and they need the live
    // data.
    if (!name.startsWith(QLatin1String("game goalie ")))
        return QStringLiteral(" ");
    const LiveGameContext* live = m_pEngine ? m_pEngine->GetLiveGame() : nullptr;
    const std::optional<LiveGameContext::GoalieLine> line =
        live ? live->CurrentGoalieLine(*player) : std::optional<LiveGameContext::GoalieLine>();
    // Either no game is being played or it has no line for this player.
    if (!line)
        return QStringLiteral(" ");
    if (name == u"game goalie wins")
        return Number(line->wins);
    if (name == u"game goalie losses")
        return Number(line->losses);
    if (name == u"game goalie ties")
        return Number(line->ties);
    if (name == u"game goalie gaa")
    {
        // Seconds, not whole minutes: a goalie with less than a minute played has an average too.
        if (line->secondsPlayed < 1)
            return QStringLiteral("0.00");
        // Goals per 60 minutes: 3 goals in 3540 seconds give 3 * 3600 / 3540, shown as 3.05. The
        // check above keeps the divisor from being zero, and 3600.0 keeps the division from
        // dropping the fraction.
        return HelperOrDefault().GetDecimalText(line->goalsAgainst * 3600.0 / line->secondsPlayed, 2);
    }
    return QStringLiteral(" ");
}

// Uses the first game of the request. The face-off token also needs the live game, while the
// others read the game object alone.
QString TEXT_CATEGORY::get_replacement_game(const QString& name) const
{
    const CGame* game = FindObject(TextKind::Game, 1).Game();
    if (!game)
        return QStringLiteral(" ");
    if (name == u"game arena")
    {
        const CArena* arena = DATABASE::GetArena(game->m_iArenaId);
        return arena ? Escaped(arena->GetName()) : QString();
    }
    if (name == u"game competition")
        return game->GetGameTypeName();
    if (name == u"game attendance")
        return HelperOrDefault().GetGroupedNumberText(game->m_iAttendance);
    if (name == u"game faceoff won")
    {
        const LiveGameContext* live = m_pEngine ? m_pEngine->GetLiveGame() : nullptr;
        if (!live)
            return QStringLiteral(" ");
        // The live game only knows whether the home side won the draw, so the team's id has to
        // come from the game object.
        const CTeam* team = DATABASE::GetTeam(live->HomeWonFaceoff() ? game->m_iHomeTeam : game->m_iAwayTeam);
        return team ? Escaped(team->GetDisplayName(false)) : QStringLiteral(" ");
    }
    if (name == u"game score")
    {
        // The higher number always comes first, whoever played at home: a 2 to 5 home defeat reads
        // "5 - 2". The sentence has to say who won.
        const int high = std::max(game->m_iHomeGoals, game->m_iAwayGoals);
        const int low = std::min(game->m_iHomeGoals, game->m_iAwayGoals);
        return QStringLiteral("%1 - %2").arg(high).arg(low);
    }
    return QStringLiteral(" ");
}

// Looks the name up in a table that gives a position in the list of counters. Values that are not
// whole counters, such as percentages, averages and times, follow as separate tests because each
// needs its own format.
QString TEXT_CATEGORY::get_replacement_skater(const QString& name) const
{
    const CPlayer* player = FindObject(TextKind::Person, 1).Player();
    if (!player)
        return QStringLiteral(" ");
    const CSkaterTotals& s = player->SkaterTotals();
    const CGoalieTotals& g = player->GoalieTotals();
    // The numbers are positions in the counters array below, so the two must be changed together.
    // For example "goalie assists" is 20, and entry 20 counted from 0 is the skater's assists. The
    // table is built once, the array on each call because it holds this player's values.
    static const QHash<QString, int> kIndex = {
        {QStringLiteral("skater_gamesplayed"), 0}, {QStringLiteral("skater_goals"), 1},
        {QStringLiteral("skater_assists"), 2},     {QStringLiteral("skater_points"), 3},
        {QStringLiteral("skater_penaltymins"), 4}, {QStringLiteral("skater_plusminus"), 5},
        {QStringLiteral("skater_gwg"), 6},         {QStringLiteral("skater_gfg"), 7},
        {QStringLiteral("skater_shg"), 8},         {QStringLiteral("skater_ppg"), 9},
        {QStringLiteral("skater_ppa"), 10},        {QStringLiteral("skater_sha"), 11},
        {QStringLiteral("goaliegamesplayed"), 12}, {QStringLiteral("goaliew"), 13},
        {QStringLiteral("goaliel"), 14},           {QStringLiteral("goaliet"), 15},
        {QStringLiteral("goalieotl"), 15},         {QStringLiteral("goalieso"), 16},
        {QStringLiteral("goaliesaves"), 17},       {QStringLiteral("goaliega"), 18},
        {QStringLiteral("goalie goals"), 19},      {QStringLiteral("goalie assists"), 20},
        {QStringLiteral("goalie points"), 21},     {QStringLiteral("goalie pim"), 22}};
    // A goalie's own goals and assists are booked with his skater numbers; the
    // goalie totals keep only what happens in front of his net.
    const int counters[] = {
        s.m_iGamesPlayed,      s.m_iGoals,          s.m_iAssists,          s.m_iPoints,
        s.m_iPenaltyMinutes,   s.m_iPlusMinus,      s.m_iGameWinningGoals, s.m_iFirstGoals,
        s.m_iShortHandedGoals, s.m_iPowerPlayGoals, s.m_iPowerPlayAssists, s.m_iShortHandedAssists,
        g.m_iGamesPlayed,      g.m_iWins,           g.m_iLosses,           g.m_iOvertimeLosses,
        g.m_iShutouts,         g.m_iSaves,          g.m_iGoalsAgainst,     s.m_iGoals,
        s.m_iAssists,          s.m_iPoints,         g.m_iPenaltyMinutes};
    // A name that is not in the table is no error yet; it may still be one of the formatted values
    // below.
    const auto it = kIndex.find(name);
    if (it != kIndex.end())
        return Number(counters[*it]);
    if (name == u"skater_shootpercentage")
        return HelperOrDefault().GetDecimalText(s.m_dShootingPercentage, 1);
    if (name == u"goalieminsplayed")
        return HelperOrDefault().GetTimeText(g.m_iTimeOnIce, true);
    if (name == u"goaliegaa")
        return HelperOrDefault().GetDecimalText(g.m_dGoalsAgainstAverage, 2);
    if (name == u"goaliesvpercent")
        return HelperOrDefault().GetSavePercentageText(g.m_dSavePercentage);
    return QStringLiteral(" ");
}

// The last stop for names that no other group claimed. It mixes objects of several kinds, so each
// branch fetches what it needs.
QString TEXT_CATEGORY::get_replacement_misc(const QString& name) const
{
    if (name == u"arena")
    {
        // With a game in the request this token stays empty; the place of the game has its own
        // token, "game arena". Otherwise the first team's home arena is named.
        if (!FindObject(TextKind::Game, 1).IsNone())
            return QString();
        const CTeam* team = FindObject(TextKind::Team, 1).Team();
        const CArena* arena = team ? DATABASE::GetArena(team->m_iArenaId) : nullptr;
        return arena ? Escaped(arena->GetName()) : QString();
    }
    if (name.startsWith(QLatin1String("string")))
    {
        // Cuts off the six letters of "string". The number may follow directly or behind a "#", so
        // "string3" and "string#3" mean the same, and "string" alone means the first.
        QString number = name.mid(6);
        if (number.startsWith(QLatin1Char('#')))
            number.remove(0, 1);
        const int n = number.isEmpty() ? 1 : number.toInt();
        // Comparing with the number written back rejects forms that toInt would accept, such as
        // "03" or a number with a space before it. Those, and numbers outside 1 to 5, come back as
        // the plain name.
        if (n >= 1 && n <= 5 && (number.isEmpty() || number == QString::number(n)))
        {
            const QString* text = FindObject(TextKind::String, n).String();
            // The caller's string goes in unescaped, so it may carry markup of its own.
            return text ? *text : QString();
        }
        return name;
    }
    if (name.startsWith(QLatin1String("contract ")))
    {
        const CContract* contract = FindObject(TextKind::Contract, 1).Contract();
        if (!contract)
            return QString();
        const int years = contract->GetRemainingYears();
        if (name == u"contract years")
            return Number(years);
        // Singular and plural are two separate texts, so a translation can word each of them; 0
        // years takes the plural.
        if (name == u"contract years word")
            return years == 1 ? QCoreApplication::translate("TextEngine", "%1 year").arg(Number(years))
                              : QCoreApplication::translate("TextEngine", "%1 years").arg(Number(years));
        // Guards the division when no years remain. The average is taken before the clamp, so a
        // total of 3,000,000,000 over 3 years still gives the exact 1,000,000,000, though the
        // total by itself would be cut.
        if (name == u"contract salary average")
            return years > 0 ? HelperOrDefault().GetMoneyText(ClampMoney(contract->GetTotalSalary() / years))
                             : QString();
        if (name == u"contract salary total")
            return HelperOrDefault().GetMoneyText(ClampMoney(contract->GetTotalSalary()));
        return name;
    }
    // The deal is read from the first team of the request; a text that uses these tokens has to be
    // given the club and not just the league.
    if (name == u"local tv deal length" || name == u"local tv money")
    {
        const CTeam* team = FindObject(TextKind::Team, 1).Team();
        if (!team)
            return QString();
        return name == u"local tv money" ? HelperOrDefault().GetMoneyText(team->m_iLocalTvMoney)
                                         : Number(team->m_iLocalTvYears);
    }
    if (name == u"national tv deal length" || name == u"national tv money")
    {
        // FindObject falls back to the first team's league when no league slot was passed, so
        // these tokens also work in a text about a team.
        const CLeague* league = FindObject(TextKind::League, 1).League();
        if (!league)
            return QString();
        return name == u"national tv money" ? HelperOrDefault().GetMoneyText(league->m_iNationalTvMoney)
                                            : Number(league->m_iNationalTvYears);
    }
    if (name == u"month")
        return HelperOrDefault().GetMonthName(CPerson::Today().month());
    // January is followed backwards to 12; any other month is one less, so March gives 2.
    if (name == u"month previous")
        return HelperOrDefault().GetMonthName(CPerson::Today().month() == 1 ? 12
                                                                            : CPerson::Today().month() - 1);
    return name;
}
