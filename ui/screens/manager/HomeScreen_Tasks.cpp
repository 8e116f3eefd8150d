// The TASKS box: what needs the manager's attention today, as short
// paragraphs whose links open the screen where he acts.
#include "ui/screens/manager/HomeScreen.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"

#include <QCoreApplication>

namespace HomeScreenTasksLocal
{
// The anchor of a link of the box; the shell's link handler opens its target.
QString Link(const QString& target, const QString& text)
{
    // The href value is unquoted, so a target must not contain a space. Both places are filled by
    // one arg call, so a percent sign in the target is not taken for the second place. The text
    // goes in as it is, so callers escape names themselves.
    return QStringLiteral("<a href=%1 style=\"color: #8fd3ff;text-decoration:none;\">%2</a>")
        .arg(target, text);
}

QString Page(int page)
{
    return QStringLiteral("page#%1").arg(page);
}

// The parameter follows a semicolon: Page(1, -11) gives "page#1;-11", the roster page with the
// protected list chosen.
QString Page(int page, int parameter)
{
    return QStringLiteral("page#%1;%2").arg(page).arg(parameter);
}

// Calendar events of the league that the calendar has no name for yet.
constexpr int kSecondDraft = CLeagueEvent::TypeSecondDraft;

constexpr int kRosterPage = 1;
constexpr int kLineupPage = 5;
constexpr int kNewsPage = 10;
constexpr int kProtectionPage = 39;
constexpr int kPossibleFreeAgentsPage = 45;
constexpr int kJobsPage = 56;
// The three negative values are parameters for the roster page's link. They are a different scale
// from kInjuryReserve, which is compared with a player's roster status.
constexpr int kActiveRoster = -1;
constexpr int kInjuryList = -3;
constexpr int kProtectedList = -11;
constexpr int kInjuryReserve = 1;
constexpr uint16_t kRegularSeason = 0;
constexpr uint16_t kPreseason = 3;

// The text being built and its line count.
struct Text
{
    QString text;
    // Kept by hand, because the text carries markup and its height can't be read from its length.
    // Whoever adds to the text must add the matching number here.
    int lines = 0;

    // Each paragraph stands apart from the one before it.
    void Separate()
    {
        if (text.isEmpty())
            return;
        // Two breaks end the running line and leave one blank line, and that blank line is the one
        // counted. Two paragraphs of two lines each thus make 2 + 1 + 2 = 5. The first paragraph
        // gets no break.
        text += QStringLiteral("<br><br>");
        ++lines;
    }
    void Add(const QString& paragraph, int paragraphLines)
    {
        Separate();
        text += paragraph;
        lines += paragraphLines;
    }
};

bool HasEventToday(int type, int league)
{
    return g_pDatabase && g_pDatabase->HasEventToday(type, league);
}

bool HasUpcomingEvent(int type, int league, int days)
{
    return g_pDatabase && g_pDatabase->HasUpcomingEvent(type, league, days);
}

// The draft's page may be looked at: its link opens its room.
void DraftPage(Text& t, int draftId, bool second)
{
    // A negative id means there is no such draft, and it is never looked up. An id without a
    // record ends here too, so nothing is written.
    const CDraft* draft = draftId >= 0 ? DATABASE::GetDraft(draftId) : nullptr;
    if (!draft)
        return;
    // The second draft's sentence continues the first one's paragraph, so it gets a single break
    // instead of Separate. If the first draft wrote nothing, it starts the text itself.
    if (second && !t.text.isEmpty())
    {
        t.text += QStringLiteral("<br>");
        ++t.lines;
    }
    // The text is appended directly rather than through Add, which works only because Build calls
    // this before any other paragraph is written. The draft's name is escaped since the box shows
    // rich text.
    t.text += HomeScreen::tr("The %1 is available for inspection.")
                  .arg(Link(QStringLiteral("draft#%1").arg(draftId),
                            HomeScreen::tr("%1 page").arg(draft->GetName().toHtmlEscaped())));
    ++t.lines;
}

// A draft within five days and not room enough on the protected list.
void ProtectedList(Text& t, const CTeam& club, int draftId)
{
    const CDraft* draft = draftId >= 0 ? DATABASE::GetDraft(draftId) : nullptr;
    if (!draft)
        return;
    // The count is positive for a draft still to come. One on the 10th is announced from the 5th
    // (5 days) to the 9th (1 day). On the day itself the count is 0 and this reminder stays
    // silent.
    const qint64 days = CPerson::Today().daysTo(draft->GetDate());
    // The room needed is one spot for each round of the draft, and the same number is shown in the
    // text.
    if (days < 1 || days > 5 || club.HasProtectedListRoom(draft->GetRounds()))
        return;
    t.Add(HomeScreen::tr("The %1 is nearing. You have less than %2 open spots on your protected list. Please "
                         "check your %3.")
              .arg(draft->GetName().toHtmlEscaped())
              .arg(draft->GetRounds())
              .arg(Link(Page(kRosterPage, kProtectedList), HomeScreen::tr("protected list"))),
          2);
}

QString DraftLink(int draftId)
{
    return Link(QStringLiteral("draft#%1").arg(draftId), HomeScreen::tr("draft page"));
}

void DraftDay(Text& t, const CLeague& league, int draftId)
{
    if (draftId < 0)
        return;
    t.Add(HomeScreen::tr("It's draft day in the %1. Please visit the %2 and good luck.")
              .arg(league.GetName().toHtmlEscaped(), DraftLink(draftId)),
          2);
}
} // namespace HomeScreenTasksLocal

HomeTasks HomeTasks::Build(const CPersonnel* manager, CTeam* club, CLeague* league, const CRules* rules,
                           const QList<CPlayer*>& clubPlayers)
{
    using namespace HomeScreenTasksLocal;
    Text t;
    // Without a manager the result is empty, with not even the closing "no urgent tasks" text.
    if (!manager)
        return {};
    // A manager without a club or league gets only the pointer to the jobs page. Everything below
    // relies on this return, as it uses both pointers unchecked.
    if (!club || !league)
    {
        // The context "HomeScreen" is spelled out to find the same translations as HomeScreen::tr
        // does elsewhere in this function.
        t.text =
            QCoreApplication::translate("HomeScreen", "You don't have a job, please visit the %1 screen.")
                .arg(Link(Page(kJobsPage), QCoreApplication::translate("HomeScreen", "available jobs")));
        t.lines = 2;
        return {t.text, t.lines};
    }
    const int id = league->GetId();
    const QDate today = CPerson::Today();

    // The drafts: their pages, the protected lists before them, their days.
    if (HasUpcomingEvent(CLeagueEvent::TypeDraft, id, 30))
        DraftPage(t, league->GetDraftOneId(), false);
    if (league->GetDraftTwoId() >= 0 && HasUpcomingEvent(kSecondDraft, id, 30))
        DraftPage(t, league->GetDraftTwoId(), true);
    // Both ids are passed unchecked, since ProtectedList itself drops a negative id or a missing
    // draft.
    ProtectedList(t, *club, league->GetDraftOneId());
    ProtectedList(t, *club, league->GetDraftTwoId());
    CDraft* expansion = league->GetExpansionDraft();
    if (g_pDatabase && g_pDatabase->FindEventToday(CLeagueEvent::TypeProtectionLists, id) && expansion)
    {
        // An expansion club is not asked for a protection list.
        if (expansion->m_iId >= 0 && !club->m_bExpansionClub)
            t.Add(HomeScreen::tr("The Expansion Draft is nearing, please submit your %1.")
                      .arg(Link(Page(kProtectionPage), HomeScreen::tr("Protection List"))),
                  2);
    }
    if (g_pDatabase && g_pDatabase->FindEventToday(CLeagueEvent::TypeExpansionDraft, id) && expansion)
    {
        // Once the draft is marked finished, the invitation disappears even though the day's event
        // is still found.
        if (!expansion->m_bFinished)
            t.Add(HomeScreen::tr("It's Expansion Draft in the %1. Please visit the %2 and good luck.")
                      .arg(league->GetName().toHtmlEscaped(), DraftLink(expansion->m_iId)),
                  2);
    }
    if (g_pDatabase && g_pDatabase->FindEventToday(CLeagueEvent::TypeDraft, id))
        DraftDay(t, *league, league->GetDraftOneId());
    if (league->GetDraftTwoId() >= 0 && g_pDatabase && g_pDatabase->FindEventToday(kSecondDraft, id))
        DraftDay(t, *league, league->GetDraftTwoId());

    // Three lines are counted here because this text is longer than the others, which count one or
    // two.
    if (HasEventToday(CLeagueEvent::TypeRegularSeasonStart, id))
        t.Add(HomeScreen::tr(
                  "It's the Regular Season Start in the %1. The perfect time to set up your %2. Make sure "
                  "your %3 are all ready to go. Good luck this season.")
                  .arg(league->GetName().toHtmlEscaped(),
                       Link(Page(kRosterPage, kActiveRoster), HomeScreen::tr("roster")),
                       Link(Page(kLineupPage), HomeScreen::tr("lineup"))),
              3);

    // Players in the wrong place: a fit one on the injured reserve list, an
    // injured one on the active roster.
    bool fitOnReserve = false;
    // Both flags are gathered over the whole squad first, so each problem gives one paragraph
    // however many players cause it.
    bool injuredActive = false;
    for (const CPlayer* player : clubPlayers)
    {
        // Fit means no injury days left and no injury id, both at once. A player with 0 days but
        // an id of 0 or more does not count. Anyone with a status other than injury reserve is
        // tested only for having an injury id.
        if (player->GetRosterStatus() == kInjuryReserve)
            fitOnReserve = fitOnReserve || (player->m_iInjuryDays == 0 && player->m_iInjuryId < 0);
        else
            injuredActive = injuredActive || player->m_iInjuryId >= 0;
        // With both flags set, further players can't change the result.
        if (fitOnReserve && injuredActive)
            break;
    }
    if (fitOnReserve)
        t.Add(HomeScreen::tr("Please check your %1.")
                  .arg(Link(Page(kRosterPage, kInjuryList), HomeScreen::tr("injury reserve list"))),
              1);
    if (injuredActive)
        t.Add(HomeScreen::tr("Your active roster contains injured players!<br>Please check your %1.")
                  .arg(Link(Page(kRosterPage, kActiveRoster), HomeScreen::tr("team roster"))),
              2);

    // Competitions that began yesterday evening's schedule, with the club in them.
    struct Start
    {
        int event;
        CTournament* competition;
    };
    // Each row pairs a start event with the competition it opens. A competition may be null here;
    // the loop below checks that before asking for participants.
    const Start starts[] = {
        {CLeagueEvent::TypePlayoffsStart, league->GetPlayoffs(false)},
        {CLeagueEvent::TypePrePlayoffsStart, league->GetPlayoffs(true)},
        {CLeagueEvent::TypeRelegationStart, league->GetOwnRelegation()},
        {CLeagueEvent::TypeRelegationUpStart, league->GetRelegationUp()},
        {CLeagueEvent::TypePreRelegationStart, league->GetPreRelegation()},
        {CLeagueEvent::TypeInterleagueStart, league->GetInterleagueTournament()},
    };
    // The event is looked for one day back, so the paragraph appears on the day after the event's
    // date.
    const QDate yesterday = today.addDays(-1);
    for (const Start& start : starts)
        if (g_pDatabase && g_pDatabase->HasEventOnDate(start.event, id, yesterday) && start.competition &&
            start.competition->IsParticipant(club->m_iId))
            t.Add(HomeScreen::tr("Today the %1 start. Please review your %2.")
                      .arg(start.competition->GetName().toHtmlEscaped(),
                           Link(Page(kRosterPage, kActiveRoster), HomeScreen::tr("team roster"))),
                  1);

    // The deadline and the trade offers are both skipped when there are no rules or trading is
    // switched off.
    if (rules && rules->m_bTrading)
    {
        // Today is tested first and decides the wording, so a deadline falling today reads "today"
        // even if the seven-day search would find it too.
        const bool deadlineToday = HasEventToday(CLeagueEvent::TypeTradingDeadline, id);
        if (deadlineToday || HasUpcomingEvent(CLeagueEvent::TypeTradingDeadline, id, 7))
            t.Add(HomeScreen::tr("The trading deadline is %1. You can initiate trades in the league.")
                      .arg(deadlineToday ? HomeScreen::tr("today") : HomeScreen::tr("nearing")),
                  2);
        for (int i = 0; i < g_TradeOffers.size(); ++i)
        {
            const CTradeOffer* offer = DATABASE::GetTradeOffer(i);
            // Only offers addressed to this club count, those naming it as partner, and only in
            // state 0 or 1.
            if (offer && offer->m_iPartnerId == club->m_iId &&
                (offer->GetState() == 0 || offer->GetState() == 1))
            {
                t.Add(HomeScreen::tr("You have trade offers waiting for a response in your %1.")
                          .arg(Link(Page(kNewsPage), HomeScreen::tr("mailbox"))),
                      2);
                // One waiting offer is enough, as the paragraph speaks of offers in general and
                // must not be repeated.
                break;
            }
        }
    }

    // The organisation's players: contract talks and the filing date.
    bool reacted = false;
    bool expiring = false;
    // Looked up once before the loop, because the answer is the same for every player.
    const bool filing = HasUpcomingEvent(CLeagueEvent::TypeFreeAgentsFile, id, 14);
    for (int playerId : club->m_vOrganisationIds)
    {
        const CPlayer* player = DATABASE::GetPlayer(playerId);
        // The id list may hold ids without a record, retired players or players whose franchise
        // team is another club. None of them may raise a reminder.
        if (!player || player->m_bRetired || player->GetFranchiseTeamId() != club->m_iId)
            continue;
        for (const CContract& c : player->m_vContracts)
            reacted = reacted || (c.m_iStatus == CContract::StatusOffer && !c.m_bAskedForResponse);
        // Outside the 14 days before the filing date this stays false for everyone. Inside them, a
        // player counts only if the two contract-year counts are exactly 1 and 0.
        expiring = expiring || (filing && player->GetContractYearsLeft(true) == 1 &&
                                player->GetContractYearsLeft(false) == 0);
    }
    if (reacted)
        t.Add(HomeScreen::tr(
                  "Players who have reacted to your contract offer may still be waiting for a new offer."),
              2);
    if (expiring)
        t.Add(HomeScreen::tr("The free agency filing date is approaching. Please check your %1 screen.")
                  .arg(Link(Page(kPossibleFreeAgentsPage), HomeScreen::tr("possible free agents"))),
              2);

    const uint16_t phase = league->GetSeasonPhase();
    // The lineup is checked only in the preseason and the regular season; in other phases open
    // spots raise nothing.
    if ((phase == kPreseason || phase == kRegularSeason) && club->HasIncompleteLines(false))
        t.Add(HomeScreen::tr("Your lineup has open spots. Please review your %1.")
                  .arg(Link(Page(kLineupPage), HomeScreen::tr("lineup"))),
              2);

    // This must stay last: an empty text is the only sign that no check above found anything.
    if (t.text.isEmpty())
    {
        t.text =
            HomeScreen::tr("There are currently no urgent tasks waiting. To get a current overview of your "
                           "team, please visit the %1.")
                .arg(Link(Page(kRosterPage, kActiveRoster), HomeScreen::tr("team roster")));
        // No paragraph was added, so the count is still 0 and becomes 3.
        t.lines += 3;
    }
    return {t.text, t.lines};
}
