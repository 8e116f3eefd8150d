// The world's audit on a small world of two clubs that keeps every rule: the
// world passes, and each case breaks one rule the way a fault of the game
// would and sees the audit name that rule, and no other.
#include "core/sim/WorldAudit.h"

#include "core/database/CRules.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/people/LivingPlayers.h"
#include "core/people/UnattachedPlayers.h"
#include "core/team/CTeam.h"
#include "core/team/CTeamHistoryEntry.h"
#include "support/TestWorld.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace WorldAuditTestLocal
{
using WorldAudit::Rule;

// Builds a small, consistent world for each check, damages it, and compares what a
// WorldAudit::Auditor finds with the rule the damage should break. A table of cases drives one
// test; the others cover repeated checks, the daily trace, exceptions, drafted players let go and
// tryouts in goal. An auditor remembers how far it has read the log, so it must exist before a log
// line it is meant to report. Findings turn into joined text here, for failure messages and for
// comparing two reports.
QString Lines(const QVector<WorldAudit::Finding>& findings)
{
    QStringList lines;
    for (const WorldAudit::Finding& f : findings)
        lines << f.Text();
    return lines.join(QLatin1Char('\n'));
}

// Two clubs of one managed league, two goalies, a defenceman and a forward
// each, with their numbers, rights and roster lists in order; yesterday's
// game played 3-2 in regulation and booked in the standings, tomorrow's due.
struct SmallWorld
{
    // The pointers below are handed out by this world, so they are of use only as long as it
    // lives. Tests make a fresh SmallWorld for each case, because the damage is not undone.
    TestWorld world;
    CLeague* league = nullptr;
    CRules* rules = nullptr;
    CTeam* home = nullptr;
    CTeam* away = nullptr;
    QVector<CPlayer*> homePlayers;
    QVector<CPlayer*> awayPlayers;
    // Read once, so birth dates, games and contracts are all placed relative to the same day.
    QDate today = CPerson::Today();

    // The order matters: clubs need the league, players need their club's id, and the games and
    // standings need both clubs.
    SmallWorld()
    {
        league = world.AddLeague(0);
        league->m_bFullyManaged = true;
        // The minimums add up to the four men each club gets below. With no spare goalie, taking
        // one out of the count is enough to break the roster minimum.
        league->m_aiMinRoster[0] = 2;
        league->m_aiMinRoster[1] = 1;
        league->m_aiMinRoster[2] = 1;
        rules = world.AddRules(league);
        // A win is worth 2 points in regulation and in overtime alike, so booking one as the other
        // leaves the points right and only the win columns wrong. One of the cases below relies on
        // that.
        rules->m_iPointsWin = 2;
        rules->m_iPointsWinOvertime = 2;
        rules->m_iPointsLossOvertime = 1;
        home = world.AddTeam(league);
        home->m_sAbbreviation = QStringLiteral("HOM");
        away = world.AddTeam(league);
        away->m_sAbbreviation = QStringLiteral("AWY");
        // The order of positions fixes the indexes the cases use: 0 and 1 are the goalies, 2 the
        // defenceman, 3 the centre.
        for (CTeam* club : {home, away})
            for (int position :
                 {CPlayer::PosGoalie, CPlayer::PosGoalie, CPlayer::PosLeftDefence, CPlayer::PosCentre})
                (club == home ? homePlayers : awayPlayers).append(AddPlayerTo(*club, position));

        CGame played;
        played.m_iGameNumber = 0;
        played.m_dDate = today.addDays(-1);
        played.m_iLeagueId = league->m_iId;
        played.m_iHomeTeam = home->m_iId;
        played.m_iAwayTeam = away->m_iId;
        played.m_bPlayed = true;
        played.m_iHomeGoals = 3;
        played.m_iAwayGoals = 2;
        played.m_iLastPeriod = 3;
        // Goals 0 to 2 go to the home club and 3 and 4 to the away club, which gives the 3-2. The
        // periods run 1, 2, 3, 1, 2, so no goal falls after the third period, in line with the
        // last period set above.
        for (int goal = 0; goal < 5; ++goal)
        {
            CGameEvent e;
            e.m_iKind = CGameEvent::Goal;
            e.m_iPeriod = static_cast<uint16_t>(1 + goal % 3);
            e.m_iTeam = static_cast<uint16_t>(goal < 3 ? home->m_iId : away->m_iId);
            played.m_vEvents.append(e);
        }
        // This game takes index 0 of the schedule and the one due takes index 1; cases that change
        // a date or a score pick them by these indexes.
        league->m_vSchedule.append(played);
        CGame due;
        due.m_iGameNumber = 1;
        due.m_dDate = today.addDays(1);
        due.m_iLeagueId = league->m_iId;
        // The venue is swapped against the played game, so each club has one home and one away
        // game and the schedule is balanced from the start.
        due.m_iHomeTeam = away->m_iId;
        due.m_iAwayTeam = home->m_iId;
        league->m_vSchedule.append(due);
        // These figures follow from the 3-2 game: one regulation win at 2 points, one regulation
        // loss at none. The game still due adds nothing, and a change to the score or the point
        // rules above has to be matched here.
        home->m_currentSeason.m_iRegulationWins = 1;
        home->m_currentSeason.m_iPoints = 2;
        away->m_currentSeason.m_iRegulationLosses = 1;
    }

    // Ties player and club together from both sides: his record names the club, the league's
    // rights name it too, and the club's roster list holds him. Leaving out one side would make
    // the untouched world fail its own audit.
    CPlayer* AddPlayerTo(CTeam& club, int position)
    {
        CPlayer* p = world.AddPlayer();
        p->m_iPosition = position;
        p->m_dBirthDate = today.addYears(-25);
        p->SetTeamId(club.m_iId);
        p->SetFranchiseTeamId(club.m_iId);
        // Taken from the list's size before he is appended, so the first four men wear 1 to 4 and
        // a fifth added later gets 5 without a clash.
        p->SetJerseyNumber(static_cast<uint16_t>(club.m_lPlayers.size() + 1));
        // The rights are indexed by league id, so room for this league is made before its holder
        // is set.
        p->GrowRights(league->m_iId);
        p->SetRightsHolder(league->m_iId, club.m_iId);
        club.m_lPlayers.append(p);
        return p;
    }

    // A regular-season game of the league, `days` from today, not played yet.
    void Schedule(const CTeam* at, const CTeam* visitor, int days)
    {
        CGame game;
        // The number equals the index the game will have: with games 0 and 1 in place, the next
        // one is 2.
        game.m_iGameNumber = int(league->m_vSchedule.size());
        game.m_dDate = today.addDays(days);
        game.m_iLeagueId = league->m_iId;
        game.m_iHomeTeam = at->m_iId;
        game.m_iAwayTeam = visitor->m_iId;
        league->m_vSchedule.append(game);
    }

    // A player of no club, no organisation and no rights holder.
    CPlayer* AddFreeAgent()
    {
        CPlayer* p = world.AddPlayer();
        p->m_iPosition = CPlayer::PosCentre;
        p->m_dBirthDate = today.addYears(-20);
        // Room is made for the league's rights, but no holder is entered. A case can then write a
        // draft record or club ids on him without first undoing anything.
        p->GrowRights(league->m_iId);
        return p;
    }
};

// One way to damage the world. The function gets a world that has just passed the audit and may
// change whatever it needs, as long as the findings that follow all belong to the one rule named
// here.
struct Case
{
    const char* name;
    Rule rule;
    std::function<void(SmallWorld&)> breakRule;
};

// Damage tends to spill over into neighbouring rules, so several cases make a second edit, or
// avoid one, just to keep the other rules satisfied. A new case needs the same care, since the
// test rejects a finding of another rule.
const Case kCases[] = {
    {"a forward on both clubs' rosters", Rule::RosterTwoClubs,
     [](SmallWorld& w) { w.away->m_lPlayers.append(w.homePlayers[3]); }},
    {"a player listed twice by his club", Rule::RosterTwoClubs,
     [](SmallWorld& w) { w.home->m_lPlayers.append(w.homePlayers[3]); }},
    {"a player of the organisation missing from its roster", Rule::RosterListRecord,
     [](SmallWorld& w) { w.home->m_lPlayers.removeOne(w.homePlayers[2]); }},
    {"a roster that lists another organisation's player", Rule::RosterListRecord,
     [](SmallWorld& w)
     {
         // He leaves his own club's list first; on both lists at once he would break the rule
         // about two clubs as well.
         w.home->m_lPlayers.removeOne(w.homePlayers[2]);
         w.away->m_lPlayers.append(w.homePlayers[2]);
     }},
    {"a free agent on a roster", Rule::RosterFreeAgent,
     [](SmallWorld& w) { w.home->m_lPlayers.append(w.AddFreeAgent()); }},
    {"a free agent on the lines", Rule::RosterFreeAgent,
     [](SmallWorld& w) { w.home->m_aLines[0][0] = w.AddFreeAgent()->GetId(); }},
    {"a club with one goalie in the season", Rule::RosterMinimum,
     [](SmallWorld& w) { w.homePlayers[1]->m_iRosterStatus = 3; }},
    {"a farm club naming a parent that is not there", Rule::AffiliateParent,
     [](SmallWorld& w) { w.home->m_aiAffiliates[0] = 99; }},
    {"a farm club naming itself", Rule::AffiliateParent,
     [](SmallWorld& w) { w.home->m_aiAffiliates[0] = w.home->m_iId; }},
    {"rights held by a club whose rights list lacks the player", Rule::RightsIndex,
     [](SmallWorld& w) { w.homePlayers[3]->m_vLeagueRights[w.league->m_iId] = w.away->m_iId; }},
    {"rights held by a club that is not there", Rule::RightsIndex,
     [](SmallWorld& w) { w.homePlayers[3]->m_vLeagueRights[w.league->m_iId] = 77; }},
    {"this year's draft pick back among the free agents", Rule::RightsDraftee,
     [](SmallWorld& w)
     {
         CPlayer* pick = w.AddFreeAgent();
         pick->AddDraftRecord();
         // The second entry is the current year and the fifth the home club, which makes him a
         // pick of this year. The array has the record's size, so entries left out would be zero.
         const int values[CPlayer::kDraftRecordSize] = {0, w.today.year(), 0, 3, w.home->m_iId, 3, -1};
         for (int i = 0; i < CPlayer::kDraftRecordSize; ++i)
             pick->m_lDraftRecords[i] = values[i];
     }},
    {"money held for offers nobody made", Rule::MoneyOffered,
     [](SmallWorld& w) { w.home->m_iOfferedSalaryTotal = 400000; }},
    {"a salary below the league's minimum", Rule::MoneySalaryRange,
     [](SmallWorld& w)
     {
         // The minimum is set only in this case, 50000 above the salary written below. The other
         // players have no contract here, so the new minimum touches nobody else.
         w.rules->m_iMinimumSalary = 500000;
         CContract* c = w.homePlayers[3]->AppendContract();
         c->m_iStatus = CContract::StatusCurrent;
         c->m_iKind = CContract::KindStandard;
         c->m_iContractTeamId = w.home->m_iId;
         c->SetYearSalary(0, 0, 450000);
         c->SetYearSalary(0, 1, 450000);
     }},
    {"a contract the club's cap payroll leaves out", Rule::MoneyPayroll,
     [](SmallWorld& w)
     {
         CPlayer* p = w.homePlayers[3];
         CContract* c = p->AppendContract();
         c->m_iStatus = CContract::StatusCurrent;
         c->m_iKind = CContract::KindStandard;
         c->m_iContractTeamId = w.home->m_iId;
         c->SetYearSalary(0, 0, 800000);
         c->SetYearSalary(0, 1, 800000);
         // The club's lists lose him while his record still names the club.
         w.home->m_vOrganisationIds.removeAll(p->GetId());
         // The roster list itself keeps him, so roster and record still agree and the roster rules
         // hold.
         w.home->m_vPlayingIds.removeAll(p->GetId());
     }},
    {"a league's floor above its cap", Rule::MoneyPayroll,
     [](SmallWorld& w)
     {
         // No contract is involved: the two limits contradict each other by themselves.
         w.rules->m_iSalaryCap = 1000000;
         w.rules->m_iSalaryFloor = 2000000;
     }},
    {"points the games never gave", Rule::StandingsGames,
     [](SmallWorld& w) { w.home->m_currentSeason.m_iPoints = 3; }},
    {"a win booked as an overtime win", Rule::StandingsGames,
     [](SmallWorld& w)
     {
         // The points stay at 2, which is right for an overtime win too. What gives it away is the
         // game, which ended in the third period.
         w.home->m_currentSeason.m_iRegulationWins = 0;
         w.home->m_currentSeason.m_iOvertimeWins = 1;
     }},
    {"a season archived with half its wins", Rule::HistoryStandings,
     [](SmallWorld& w)
     {
         // The current season is left alone, so the standings still match the games and only the
         // archived row, with 2 points and no win, disagrees with them.
         CTeamHistoryEntry row(w.home->m_iId);
         row.m_iPoints = 2; // the win itself is missing
         w.home->m_vHistory.append(row);
     }},
    {"the day before yesterday's game left unplayed", Rule::GamesUnplayed,
     [](SmallWorld& w) { w.league->m_vSchedule[1].m_dDate = w.today.addDays(-2); }},
    {"a score one goal above the goals scored", Rule::GamesScore,
     [](SmallWorld& w) { w.league->m_vSchedule[0].m_iHomeGoals = 4; }},
    {"a season line that missed a goal of a game", Rule::SeasonLines,
     [](SmallWorld& w)
     {
         // The game entry and the season line agree on season, club, league, kind, competition and
         // the one game played. The goal is the only difference between them.
         CPlayer* p = w.homePlayers[3];
         CSkaterGameEntry entry;
         entry.m_iSeason = static_cast<uint16_t>(CPerson::CurrentSeason());
         entry.m_iTeamId = static_cast<uint16_t>(w.home->m_iId);
         entry.m_iLeagueId = static_cast<uint16_t>(w.league->m_iId);
         entry.m_iKind = 1;
         entry.m_iCompetitionId = -1;
         entry.m_iGamesPlayed = 1;
         entry.m_iGoals = 1;
         p->m_lSkaterGameEntries.push_back(entry);
         CSkaterSeasonLine line;
         line.m_iSeason = entry.m_iSeason;
         line.m_iTeamId = entry.m_iTeamId;
         line.m_iLeagueId = entry.m_iLeagueId;
         line.m_iKind = 1;
         line.m_iCompetitionId = -1;
         line.m_iGamesPlayed = 1;
         p->m_lSkaterSeasonLines.push_back(line);
     }},
    {"two players of one club in number 14", Rule::JerseyNumbers,
     [](SmallWorld& w)
     {
         // Both men change number, from 3 and 4 to 14, which the two goalies with 1 and 2 do not
         // wear.
         w.homePlayers[2]->SetJerseyNumber(14);
         w.homePlayers[3]->SetJerseyNumber(14);
     }},
    {"a player without a birth date", Rule::BirthDates,
     [](SmallWorld& w) { w.homePlayers[3]->m_dBirthDate = QDate(); }},
    {"a player of seven", Rule::BirthDates,
     [](SmallWorld& w) { w.homePlayers[3]->m_dBirthDate = w.today.addYears(-7); }},
    {"a head coach who is not there", Rule::DanglingLinks,
     [](SmallWorld& w) { w.home->m_iHeadCoachId = 999; }},
    {"a player whose club is not there", Rule::DanglingLinks,
     [](SmallWorld& w)
     {
         // Both fields are written directly instead of through the setters AddPlayerTo uses. They
         // name the same absent club, so they do not contradict each other.
         CPlayer* p = w.AddFreeAgent();
         p->m_iTeamId = 55;
         p->m_iFranchiseTeamId = 55;
     }},
    {"lines naming a player who is not there", Rule::DanglingLinks,
     [](SmallWorld& w) { w.home->m_aLines[1][0] = 12345; }},
    {"a failed lookup in the log", Rule::LogLookups,
     [](SmallWorld&) { LogLine(QStringLiteral("GetTeam - Team -> NULL ")); }},
    {"a player made anew while the walks over the players were not told", Rule::PlayerPlaces,
     [](SmallWorld& w)
     {
         // His place found empty by the walks, then filled behind their backs.
         CPlayer* p = w.homePlayers[3];
         p->m_bRetired = p->m_bInactive = true;
         UnattachedPlayers::NoteRenewed(-1);
         // One step of a walk is taken while he counts as gone; the player it returns does not
         // matter.
         LivingPlayers::Walk().Next();
         // He comes back by his flags alone, with no second NoteRenewed, and that missing notice
         // is what the audit has to notice.
         p->m_bRetired = p->m_bInactive = false;
     }},
    {"two clubs who meet twice on one day", Rule::ScheduleBalance,
     [](SmallWorld& w) { w.Schedule(w.home, w.away, 1); }},
    {"a club with two home games more than away", Rule::ScheduleBalance,
     [](SmallWorld& w)
     {
         // Days 2 and 3 are free, so the clubs do not meet twice on one day. The home club then
         // has three home games against one away; the single extra game of the case before leaves
         // it at two against one, which is still allowed.
         w.Schedule(w.home, w.away, 2);
         w.Schedule(w.home, w.away, 3);
     }},
};

TEST(WorldAudit, TheSmallWorldKeepsEveryRule)
{
    SmallWorld w;
    WorldAudit::Auditor auditor;
    const WorldAudit::Report first = auditor.Check({});
    EXPECT_TRUE(first.Clean()) << Lines(first.findings).toStdString();
    // The same auditor is asked again because it carries state from one check to the next; a clean
    // world has to stay clean on that second pass too.
    const WorldAudit::Report second = auditor.Check({});
    EXPECT_TRUE(second.Clean()) << Lines(second.findings).toStdString();
}

TEST(WorldAudit, EachBrokenRuleIsFoundAndNoOther)
{
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        SmallWorld w;
        WorldAudit::Auditor auditor;
        // Ties the findings below to the damage: if the fresh world already failed, a case could
        // pass for the wrong reason.
        ASSERT_TRUE(auditor.Check({}).Clean());
        c.breakRule(w);
        const WorldAudit::Report report = auditor.Check({});
        // Needed because the loop below would pass on an empty list, and a rule that found nothing
        // would go unnoticed.
        ASSERT_FALSE(report.findings.isEmpty());
        for (const WorldAudit::Finding& f : report.findings)
            EXPECT_EQ(WorldAudit::RuleName(f.rule).toStdString(), WorldAudit::RuleName(c.rule).toStdString())
                << f.Text().toStdString();
        // Checks the tally against the list. Several findings are fine as long as they are all
        // counted under the expected rule.
        EXPECT_EQ(report.CountByRule()[static_cast<int>(c.rule)], report.findings.size());
    }
}

// The same broken world checked twice is the same world: the audit changes
// nothing it reads, and a log line is told once, on the day it was written.
TEST(WorldAudit, ACheckChangesNothingAndTellsALogLineOnce)
{
    SmallWorld w;
    // The one game earned 2 points, so 5 gives a standings finding that stays through all three
    // checks.
    w.home->m_currentSeason.m_iPoints = 5;
    LogLine(QStringLiteral("CTeam::GetLeague - League -> NULL "));
    WorldAudit::Auditor auditor;
    // The auditor counts from the moment it starts: the line came before.
    const WorldAudit::Report first = auditor.Check({});
    LogLine(QStringLiteral("RemoveFromFranchiseRoster - someone not found / a club / (today)"));
    const WorldAudit::Report second = auditor.Check({});
    // Nothing was logged since the second check, so this one sees just what the first saw and
    // their texts can be compared. The second report has the log finding on top.
    const WorldAudit::Report third = auditor.Check({});
    const auto counts = [](const WorldAudit::Report& r) { return r.CountByRule(); };
    EXPECT_EQ(counts(first)[static_cast<int>(Rule::StandingsGames)], 1);
    EXPECT_EQ(counts(first)[static_cast<int>(Rule::LogLookups)], 0);
    EXPECT_EQ(counts(second)[static_cast<int>(Rule::LogLookups)], 1);
    EXPECT_EQ(counts(third)[static_cast<int>(Rule::LogLookups)], 0);
    EXPECT_EQ(Lines(first.findings), Lines(third.findings));
    EXPECT_EQ(w.home->m_currentSeason.m_iPoints, 5);
}

// The debug build's trace: a clean day says it was checked, a day with
// findings counts them by rule before it writes them.
TEST(WorldAudit, TheTraceSumsUpEveryDayCleanOrNot)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("debug.txt"));
    // Opened before the world is built, so the line count below also holds the setup to writing
    // nothing into the trace.
    ASSERT_TRUE(OpenTraceLogFile(path));
    SmallWorld w;
    WorldAudit::Auditor auditor;
    WorldAudit::TraceDay(auditor, 5);
    w.home->m_currentSeason.m_iPoints = 3;
    w.away->m_iOfferedSalaryTotal = 1;
    // The second argument limits how many findings are written out. With two findings and a limit
    // of 1, one is spelled out and the other is only counted.
    WorldAudit::TraceDay(auditor, 1);
    // Closed before the file is read back, so that lines still buffered are on disk.
    CloseLogFiles();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString day = QStringLiteral("WorldAudit - %1 - ").arg(w.today.toString(Qt::ISODate));
    // One line for the clean day and three for the other: the sum by rule, the one finding written
    // out, and the count of the rest.
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], day + QStringLiteral("no finding, 0 excused"));
    // The offered money comes first although the points were changed first, so the order does not
    // follow the order of the damage.
    EXPECT_EQ(lines[1], day + QStringLiteral("2 findings (money.offered 1, standings.games 1), 0 excused"));
    EXPECT_TRUE(lines[2].startsWith(day + QStringLiteral("money.offered: "))) << lines[2].toStdString();
    EXPECT_EQ(lines[3], day + QStringLiteral("and 1 more"));
}

// A finding the exceptions cover is reported apart with its reason, never
// dropped; one they do not cover stays a fault.
TEST(WorldAudit, ExceptionsSetFindingsApartWithTheirReason)
{
    SmallWorld w;
    w.home->m_currentSeason.m_iPoints = 3;
    w.away->m_iOfferedSalaryTotal = 1;
    // Both entries name a rule that is broken, but only the first also names the club concerned.
    // An exception has to match on both to cover a finding.
    const QVector<WorldAudit::Exception> table = {
        {Rule::StandingsGames, "HOM", "the home club's points are kept by hand"},
        {Rule::MoneyOffered, "NOBODY", "names no club of this world"}};
    WorldAudit::Auditor auditor;
    const WorldAudit::Report report = auditor.Check(table);
    ASSERT_EQ(report.excused.size(), 1);
    EXPECT_EQ(report.excused.at(0).rule, Rule::StandingsGames);
    // The reasons run alongside the excused findings: one excused, one reason, and none from the
    // entry that matched nothing.
    EXPECT_EQ(report.reasons, QStringList{QStringLiteral("the home club's points are kept by hand")});
    ASSERT_EQ(report.findings.size(), 1);
    EXPECT_EQ(report.findings.at(0).rule, Rule::MoneyOffered);
}

// A pick of this year who was signed and let go is free by the choice of the
// club that held his contract: the drafting club, or the one that traded for
// him under contract (a trade hands the contract on). Signed only by a club
// of another league, he lost his drafting club's rights and is a fault.
TEST(WorldAudit, ADraftPickSignedAndLetGoByAClubOfHisLeagueStandsFree)
{
    struct Row
    {
        const char* name;
        int signer; // 0 the drafting club, 1 its rival, 2 a club of another league
        bool found;
    };
    const Row rows[] = {
        {"let go by the club that drafted him", 0, false},
        {"traded on under contract, let go by the club that took him", 1, false},
        {"signed only abroad", 2, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SmallWorld w;
        CLeague* abroad = w.world.AddLeague();
        CTeam* foreign = w.world.AddTeam(abroad);
        foreign->m_sAbbreviation = QStringLiteral("FOR");
        CPlayer* pick = w.AddFreeAgent();
        pick->AddDraftRecord();
        // The same record as in the table's case of a pick among the free agents. There he has no
        // contract and is a fault, so the contract added below is what decides.
        const int values[CPlayer::kDraftRecordSize] = {0, w.today.year(), 0, 3, w.home->m_iId, 3, -1};
        for (int i = 0; i < CPlayer::kDraftRecordSize; ++i)
            pick->m_lDraftRecords[i] = values[i];
        CContract* c = pick->AppendContract();
        // An ended contract leaves him a free agent but keeps the name of the club that last held
        // him.
        c->m_iStatus = CContract::StatusEnded;
        c->m_iKind = CContract::KindEntryLevel;
        c->m_iContractTeamId = row.signer == 0   ? w.home->m_iId
                               : row.signer == 1 ? w.away->m_iId
                                                 : foreign->m_iId;
        WorldAudit::Auditor auditor;
        const WorldAudit::Report report = auditor.Check({});
        // Only this rule is counted, so a finding of another rule would not fail the test; the
        // text is printed to show it if the count is off.
        EXPECT_EQ(report.CountByRule()[static_cast<int>(Rule::RightsDraftee)], row.found ? 1 : 0)
            << Lines(report.findings).toStdString();
    }
}

// A club short of a goalie is a fault of the shipped table too; a tryout in
// the open place stands in for the man the club could not sign, and says
// since when.
TEST(WorldAudit, ATryoutInTheOpenPlaceStandsInForTheGoalieTheClubLacks)
{
    SmallWorld w;
    // With this status he no longer counts towards the two goalies required, which leaves the club
    // at one.
    w.homePlayers[1]->m_iRosterStatus = 3;
    WorldAudit::Auditor auditor;
    // Called without a table, the check applies the shipped exceptions. The tests that pass an
    // empty table see every finding as a fault.
    const WorldAudit::Report shortOfOne = auditor.Check();
    ASSERT_EQ(shortOfOne.findings.size(), 1) << Lines(shortOfOne.findings).toStdString();
    EXPECT_EQ(shortOfOne.findings.at(0).rule, Rule::RosterMinimum);

    CPlayer* tryout = w.AddPlayerTo(*w.home, CPlayer::PosGoalie);
    CContract* contract = tryout->AppendContract();
    contract->m_iContractTeamId = w.home->m_iId;
    contract->m_iKind = CContract::KindTryout;
    // Signed three days ago and not today, so the date in the excused finding can be told apart
    // from the day of the check.
    contract->SetSignDate(w.today.addDays(-3));
    ASSERT_TRUE(tryout->HasTryoutContract());
    const WorldAudit::Report standIn = auditor.Check();
    EXPECT_TRUE(standIn.findings.isEmpty()) << Lines(standIn.findings).toStdString();
    // The shortage has not gone away: the finding has moved from the faults to the excused ones.
    ASSERT_EQ(standIn.excused.size(), 1);
    EXPECT_TRUE(standIn.excused.at(0).seen.contains(
        QStringLiteral("one in goal since ") + w.today.addDays(-3).toString(Qt::ISODate)))
        << standIn.excused.at(0).Text().toStdString();
}

// Every rule has a key of its own, and the shipped table excuses only by
// rules that exist, each with its reason.
TEST(WorldAudit, RulesHaveKeysAndExceptionsHaveReasons)
{
    QStringList keys;
    // Relies on the rules being numbered from 0 without gaps up to the count.
    for (int rule = 0; rule < WorldAudit::kRuleCount; ++rule)
        keys << WorldAudit::RuleName(static_cast<Rule>(rule));
    // Two rules sharing a key would shrink the list, and its size would fall below the count.
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), WorldAudit::kRuleCount);
    // A single rule left without a key would pass the test for duplicates, so the fallback name is
    // looked for separately.
    EXPECT_FALSE(keys.contains(QStringLiteral("unknown")));
    for (const WorldAudit::Exception& e : WorldAudit::Exceptions())
    {
        EXPECT_LT(static_cast<int>(e.rule), WorldAudit::kRuleCount);
        // More than ten characters are asked for, so an empty or token reason fails; qstrlen gives
        // 0 for a null pointer, which fails as well.
        EXPECT_GT(qstrlen(e.reason), 10u);
    }
}
} // namespace WorldAuditTestLocal
