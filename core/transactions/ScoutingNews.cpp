// The scout's report message.
#include "core/news/ScoutingNews.h"

#include "core/database/CRegion.h"
#include "core/database/DATABASE.h"
#include "core/development/ScoutedRating.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "core/text/NewsSupport.h"
#include "core/transactions/CDraft.h"

#include <algorithm>

using namespace NewsSupport;

namespace
{
// Job values arrive as doubles, while record lookups and word tables need whole numbers.
// Truncation makes 2.9 into 2 and -0.5 into 0, so a caller that must refuse fractions has to
// compare the result with its input, as PositionLine and GroupWord do.
int AsId(double value)
{
    return static_cast<int>(value); // toward zero
}

// Filter numbers as people write them: 1990, 2.5.
QString FilterNumber(double value)
{
    return QString::number(value, 'g', 6);
}

// Who or where the scout was sent: the first of region, club, league, target
// player, short list and free agents that the assignment names.
QString TargetText(const CPersonnel& scout, const CPlayer* target)
{
    using Job = CPersonnel::ScoutJob;
    // Each lookup is also the test: an id without a record falls through to the next one. The
    // order decides what is named when several are set, so an assignment with both a club and a
    // league shows the club.
    if (const CRegion* region = DATABASE::FindRegionById(AsId(scout.ScoutJobValue(Job::JobRegion))))
        return region->GetName();
    if (const CTeam* team = DATABASE::GetTeam(AsId(scout.ScoutJobValue(Job::JobTeam))))
        return team->GetFullName();
    if (const CLeague* league = DATABASE::GetLeague(AsId(scout.ScoutJobValue(Job::JobLeague))))
        return league->GetName();
    if (target)
        return target->GetFullName();
    // The flags of a job count as chosen at 0, not at 1. The same reading applies to the focus and
    // the rights in AssignmentLines.
    if (scout.ScoutJobValue(Job::JobShortlist) == 0)
        return NewsText::tr("Short List");
    if (scout.ScoutJobValue(Job::JobFreeAgents) == 0)
        return NewsText::tr("Free Agents");
    // With nothing matched the name is empty, and both the assignment line and the message subject
    // are built around that empty text.
    return QString();
}

// Turns the position code into a full line of the report. The table is indexed by the code, so its
// order must stay in step with the codes and with the table in GroupWord.
QString PositionLine(double group)
{
    // Tested before the conversion, because a negative code can't index the table; -1 is the open
    // choice.
    if (group <= -1)
        return NewsText::tr("Position: -");
    static const char* const words[10] = {QT_TRANSLATE_NOOP("News", "Position: All"),
                                          QT_TRANSLATE_NOOP("News", "Position: Goalies"),
                                          QT_TRANSLATE_NOOP("News", "Position: Skaters"),
                                          QT_TRANSLATE_NOOP("News", "Position: Defender"),
                                          QT_TRANSLATE_NOOP("News", "Position: Forwards"),
                                          QT_TRANSLATE_NOOP("News", "Position: Left Defender"),
                                          QT_TRANSLATE_NOOP("News", "Position: Right Defender"),
                                          QT_TRANSLATE_NOOP("News", "Position: Left Wings"),
                                          QT_TRANSLATE_NOOP("News", "Position: Center"),
                                          QT_TRANSLATE_NOOP("News", "Position: Right Wings")};
    const int code = AsId(group);
    // The comparison with group rejects fractions: 2.5 truncates to 2, differs from it and gives
    // an empty line, while 2 gives the skaters. Codes of 10 and above also give an empty line
    // instead of reading past the table.
    return code >= 0 && code < 10 && group == code ? NewsText::tr(words[code]) : QString();
}

// The same codes as in PositionLine, but worded for the middle of a sentence. Here an open,
// fractional or unknown code still needs a noun, so it falls back to "players" instead of an empty
// text.
QString GroupWord(double group)
{
    static const char* const words[10] = {nullptr,
                                          QT_TRANSLATE_NOOP("News", "goalies"),
                                          QT_TRANSLATE_NOOP("News", "skater"),
                                          QT_TRANSLATE_NOOP("News", "defender"),
                                          QT_TRANSLATE_NOOP("News", "forwards"),
                                          QT_TRANSLATE_NOOP("News", "left defender"),
                                          QT_TRANSLATE_NOOP("News", "right defender"),
                                          QT_TRANSLATE_NOOP("News", "left wings"),
                                          QT_TRANSLATE_NOOP("News", "center"),
                                          QT_TRANSLATE_NOOP("News", "right wings")};
    const int code = AsId(group);
    // Starting at 1 keeps the null entry in slot 0 from ever reaching the translation; code 0, all
    // positions, takes the fallback below.
    if (code >= 1 && code < 10 && group == code)
        return NewsText::tr(words[code]);
    return NewsText::tr("players");
}

// The lines that restate the assignment.
QString AssignmentLines(const CPersonnel& scout, const QString& target)
{
    using Job = CPersonnel::ScoutJob;
    QString text = (scout.ScoutJobValue(Job::JobFocus) == 0
                        ? NewsText::tr("Assigned To: %1, focusing on current ability.")
                        : NewsText::tr("Assigned To: %1, focusing on player potential."))
                       .arg(target) +
                   kLineBreak;
    // A draft that is set but has no record leaves a null pointer here. The line below then prints
    // its label with an empty name, which differs from the dash shown when no draft was chosen.
    const CDraft* draft = scout.ScoutJobValue(Job::JobDraft) > -1
                              ? DATABASE::GetDraft(AsId(scout.ScoutJobValue(Job::JobDraft)))
                              : nullptr;
    text +=
        (scout.ScoutJobValue(Job::JobDraft) > -1
             ? NewsText::tr("Draft Eligible: %1").arg(draft ? draft->GetName().toHtmlEscaped() : QString())
             : NewsText::tr("Draft Eligible: -")) +
        kLineBreak;
    // The birth years are open at -1 and below, and each limit is tested by itself, so a job may
    // show a year on one line and a dash on the other.
    const double minYear = scout.ScoutJobValue(Job::JobMinBirthYear);
    text += (minYear > -1 ? NewsText::tr("Minimum Birth Year: %1").arg(FilterNumber(minYear))
                          : NewsText::tr("Minimum Birth Year: -")) +
            kLineBreak;
    const double maxYear = scout.ScoutJobValue(Job::JobMaxBirthYear);
    text += (maxYear > -1 ? NewsText::tr("Maximum Birth Year: %1").arg(FilterNumber(maxYear))
                          : NewsText::tr("Maximum Birth Year: -")) +
            kLineBreak;
    text += PositionLine(scout.ScoutJobValue(Job::JobPosition)) + kLineBreak;
    // No line break follows this line. The optional ability and potential lines bring their own in
    // front, so the text ends without a break whether or not they are added.
    text += scout.ScoutJobValue(Job::JobRightsOnly) == 0 ? NewsText::tr("Rights Available: Yes")
                                                         : NewsText::tr("Rights Available: -");
    const double minAbility = scout.ScoutJobValue(Job::JobMinAbility);
    const double maxAbility = scout.ScoutJobValue(Job::JobMaxAbility);
    // The range 0 to 99 counts as no filter and prints nothing. Narrowing either end prints both:
    // 0 to 60 gives "Minimum Ability: 0 / Maximum Ability: 60". Potential follows the same rule
    // below.
    if (minAbility > 0 || maxAbility < 99)
        text += kLineBreak + NewsText::tr("Minimum Ability: %1").arg(FilterNumber(minAbility)) +
                NewsText::tr(" / Maximum Ability: %1").arg(FilterNumber(maxAbility));
    const double minPotential = scout.ScoutJobValue(Job::JobMinPotential);
    const double maxPotential = scout.ScoutJobValue(Job::JobMaxPotential);
    if (minPotential > 0 || maxPotential < 99)
        text += kLineBreak + NewsText::tr("Minimum Potential: %1").arg(FilterNumber(minPotential)) +
                NewsText::tr(" / Maximum Potential: %1").arg(FilterNumber(maxPotential));
    return text;
}

// The player as the scout's club sees him, in one of the three forms (club
// with a league, club without one, free agent); each form holds its own
// placeholders, and the values fill them in order.
QString PlayerText(const CPlayer& player, const CTeam* scoutClub, const char* withLeague,
                   const char* withoutLeague, const char* freeAgent)
{
    // Link, positions and age are the same for all three forms; only the club part differs, and it
    // is settled by the two lookups further down.
    const QString link = player.GetLink(false, player.m_bRetired);
    const QString positions = player.GetPlayablePositionsText().toHtmlEscaped();
    const QString age = QString::number(player.GetAge());
    // The letters tell what the scout's own club knows of the player.
    const QString ability =
        ScoutedRatingText(player.GetAbilityAsSeenBy(scoutClub, nullptr), &player, scoutClub);
    const QString potential =
        ScoutedRatingText(player.GetPotentialAsSeenBy(scoutClub, nullptr), &player, scoutClub);
    // This is the player's own club, which picks the form. It is separate from scoutClub, which
    // only decides how his ratings are seen.
    const CTeam* club = DATABASE::GetTeam(player.GetTeamId());
    // The form is translated before the values go in, since the untranslated text is the lookup
    // key. All values go into one arg call, which matches them to the placeholders by rising
    // number and does not search inserted text again. A form may therefore skip a number: with %1,
    // %2, %3, %5 and %6 the five values still land in order, ability in %5 and potential in %6.
    if (!club)
        return NewsText::tr(freeAgent).arg(link, positions, age, ability, potential);
    const QString clubLink = club->GetLink(true, false, false);
    if (const CLeague* league = DATABASE::GetLeague(club->GetLeagueId()))
        return NewsText::tr(withLeague)
            .arg(link, positions, clubLink, league->GetAbbreviation().toHtmlEscaped(), age, ability,
                 potential);
    return NewsText::tr(withoutLeague).arg(link, positions, clubLink, age, ability, potential);
}

// Builds the report on a list of players and also changes the scout: his cursor goes back to 0,
// and in one order mode the reported players leave his list. Calling it twice for the same report
// would therefore give a different text the second time.
QString ListReport(CPersonnel& scout, const CTeam* scoutClub)
{
    using Job = CPersonnel::ScoutJob;
    // Never more players than the scout's list holds.
    const int count = std::min<int>(scout.m_iScoutCursor, static_cast<int>(scout.m_lScoutTargets.size()));
    QString text = kParagraph +
                   NewsText::tr("He has updated the scouting reports on a total of %1 players. ").arg(count);
    QList<CPlayer*> reported;
    // In mode 1 the reported players are taken off the front, so the next report starts with those
    // behind them: with 12 targets and a cursor of 5, 7 remain. In other modes the list stays
    // whole and only a copy of its front is used.
    if (scout.ScoutJobValue(Job::JobOrderMode) == 1)
        for (int i = 0; i < count; ++i)
            reported.append(scout.m_lScoutTargets.takeFirst());
    else
        reported = scout.m_lScoutTargets.mid(0, count);
    // Reset only after count has been taken from it and the players have been picked.
    scout.m_iScoutCursor = 0;

    const QString group = GroupWord(scout.ScoutJobValue(Job::JobPosition));
    // Ranking words appear from 11 players on; a list of 10 or fewer is simply called scouted.
    // Focus 0 is current ability, hence "impressive" there and "talented" for potential.
    if (count > 10)
        text += (scout.ScoutJobValue(Job::JobFocus) != 0 ? NewsText::tr("The most talented %1%2:<br><br>")
                                                         : NewsText::tr("The most impressive %1%2:<br><br>"))
                    .arg(group, NewsText::tr(" are"));
    else
        text += NewsText::tr("The scouted %1%2:<br><br>").arg(group, NewsText::tr(" are"));
    for (const CPlayer* player : reported)
        if (player)
            text += PlayerText(*player, scoutClub,
                               QT_TRANSLATE_NOOP("News", "%1, %2, %3, %4, Age: %5, %6/%7.<br>"),
                               QT_TRANSLATE_NOOP("News", "%1, %2, %3, Age: %4, %5/%6.<br>"),
                               QT_TRANSLATE_NOOP("News", "%1, %2, Free Agent, Age: %3, %5/%6.<br>"));
    return text;
}

// Reports on one player without changing the scout's list or cursor. It only chooses between two
// sets of three forms, and PlayerText picks the one that suits the player's club.
QString SingleReport(const CPlayer& player, const CTeam* scoutClub)
{
    const CScoutReport* report = scoutClub ? scoutClub->GetScoutReport(&player) : nullptr;
    // Only a report at level 1 is announced as new. Without a scouting club or a report on file
    // the wording falls back to "updated".
    const bool fresh = report && report->m_usLevel == 1;
    QString text = kParagraph;
    if (fresh)
        return text +
               PlayerText(player, scoutClub,
                          QT_TRANSLATE_NOOP("News", "The new report on %1, %2, %3, %4, Age: %5, %6/%7 is "
                                                    "ready.<br>"),
                          QT_TRANSLATE_NOOP("News", "The new report on %1, %2, %3, Age: %4, %5/%6 is "
                                                    "ready.<br>"),
                          QT_TRANSLATE_NOOP("News", "The new report on %1, %2, Free Agent, Age: %3, %4/%5 is "
                                                    "ready.<br>"));
    return text +
           PlayerText(player, scoutClub,
                      QT_TRANSLATE_NOOP("News", "The report on %1, %2, %3, %4, Age: %5, %6/%7 has been "
                                                "updated.<br>"),
                      QT_TRANSLATE_NOOP("News", "The report on %1, %2, %3, Age: %4, %5/%6 has been "
                                                "updated.<br>"),
                      QT_TRANSLATE_NOOP("News", "The report on %1, %2, Free Agent, Age: %3, %4/%5 has been "
                                                "updated.<br>"));
}
} // namespace

// Writes the message in two stages: first the text, which may use up the scout's list, then the
// recipient. ListReport has to run even if nobody will read the result, so the check for a manager
// must stay behind the building of the body.
void PostScoutingReportNews(CPersonnel* scout, CPlayer* target)
{
    if (!scout)
        return;
    const CTeam* club = DATABASE::GetTeam(scout->GetTeamId());
    // Escaped once here, because AssignmentLines puts the name into HTML as it stands.
    const QString targetText = TargetText(*scout, target).toHtmlEscaped();

    QString body =
        NewsText::tr("%1 has submitted his scouting report.").arg(scout->GetLink(false, scout->m_bRetired)) +
        kParagraph + AssignmentLines(*scout, targetText);
    // The size is taken before ListReport can shorten the list. An empty list leads to the "not
    // found" text, with or without a target.
    const int found = static_cast<int>(scout->m_lScoutTargets.size());
    if (found >= 1 && !target)
        body += ListReport(*scout, club);
    else if (found >= 1 && target)
        body += SingleReport(*scout->m_lScoutTargets.first(), club);
    else
        body += kParagraph + NewsText::tr("He has not found any interesting players.");

    // The report goes to the club's manager; a club without one has nobody
    // to read it, though the scout's work goes on as reported.
    const CPersonnel* manager = club ? DATABASE::GetPersonnel(club->GetManagerIndex()) : nullptr;
    if (!manager)
        return;
    // The message refers to the scout by id, with RefStaff telling which kind of record that id
    // belongs to.
    auto message = NewMessage(CMessage::KindPersonal, 0);
    message->m_iRecipientId = manager->m_iId;
    message->m_iRefKind = CMessage::RefStaff;
    message->m_iRefId = scout->m_iId;
    message->m_iAnswerCode = CMessage::AnswerScoutReport;
    message->SetSubject(NewsText::tr("Scouting Report: %1").arg(targetText));
    message->SetBody(body);
    // A manager who lets his assistant direct the scouting is told, not asked:
    // the assistant gives the scout his next work, and the report neither
    // stops the run of days nor waits in the inbox for a "New Assignment".
    File(std::move(message), manager->m_bOwnScouting);
}
