/*
 * Builds one morning of a club in its regular season, runs the checks that may hold the day up,
 * and compares the single stop they return, or none, with the expected screen and message. A table
 * covers one stop per case; later tests run several passes over the same world, because a pass
 * depends on what an earlier one cleared or noted as told. Others let the computer answer the
 * stops, or run the checks for a manager who is not at the keys. The store and helper are reached
 * through global pointers, which the fixture swaps for its own.
 */
#include "core/sim/MorningChecks.h"
#include "core/database/ActingManager.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/team/LineupOpenSpots.h"
#include "core/transactions/CDraft.h"
#include "core/world/WorldDate.h"
#include "support/GameDate.h"
#include "support/SuiteNames.h"
#include "tests/core/team/RosterTestSupport.h"

#include <functional>
#include <ostream>

namespace morning_checks
{
// A league in its regular season with the manager of the club at the keys, who
// keeps his roster moves, lines, transactions and trades himself, a rival club
// and no game today; the store and the helper the checks read.
class MorningWorld : public RosterWorld
{
public:
    void SetUp() override
    {
        RosterWorld::SetUp();
        // The globals are remembered before they are replaced, so that tearing down can restore
        // them. The store and helper are members of the fixture, and the pointers would dangle
        // once it is destroyed.
        m_pOldStore = g_pDatabase;
        m_pOldHelper = g_pHelper;
        g_pDatabase = &m_Store;
        g_pHelper = &m_Helper;
        m_pLeague->SetAbbreviation(QStringLiteral("ML"));
        m_pRival = m_World.AddTeam(m_pLeague);
        m_pRival->m_sName = QStringLiteral("Rivals");
        m_pManager = m_World.AddActiveManager(m_pClub);
        m_pManager->m_bOwnRosterMoves = true;
        m_pManager->m_bOwnLineups = true;
        m_pManager->m_bOwnTransactions = true;
        m_pManager->m_bOwnTrades = true;
        g_HumanManagers.append(m_pManager);
    }
    void TearDown() override
    {
        g_HumanManagers.clear();
        g_pDatabase = m_pOldStore;
        g_pHelper = m_pOldHelper;
        RosterWorld::TearDown();
    }

    CPlayer* Named(const char* last, const CTeam* organisation)
    {
        // The same club is passed for both club arguments. The fixed first name gives the messages
        // their form: Lost becomes "Jon Lost", and Up becomes "J. Up" where the first name is
        // shortened.
        CPlayer* p = Add(organisation, organisation, CPlayer::PosCentre, 5.0);
        m_World.SetName(p, QStringLiteral("Jon"), QString::fromLatin1(last));
        return p;
    }
    void GameToday()
    {
        // The club plays at home against the rival. A bare date and two clubs are enough for the
        // checks to see a game day.
        CGame game;
        game.m_dDate = WorldToday();
        game.SetHomeTeamId(static_cast<uint16_t>(m_pClub->GetId()));
        game.SetAwayTeamId(static_cast<uint16_t>(m_pRival->GetId()));
        m_pLeague->m_vSchedule.append(game);
    }
    // A personal message to the manager that waits for his answer; his
    // club's new-message flag goes up.
    CMessage* PersonalMessage()
    {
        auto* message = new CMessage();
        message->m_iKind = CMessage::KindPersonal;
        message->m_iRecipientId = m_pManager->m_iId;
        message->m_Date = WorldToday();
        message->SetSubject(QStringLiteral("A word from the board"));
        m_Store.AddMessage(message, true);
        m_pClub->m_bNewsArrived = true;
        return message;
    }
    // Each call is one pass over the same world. Whatever a pass clears, repairs or notes as told
    // stays so for the next one; active says whether the manager is the one at the keys.
    std::optional<MorningStop> Morning(bool active = true) { return MorningChecks::Run(*m_pManager, active); }

    // The world that keeps what the manager was told today.
    GameDate m_Date{QDate(2014, 11, 5)};
    DATABASE m_Store{QStringLiteral("test")};
    CHelper m_Helper;
    CTeam* m_pRival = nullptr;
    CPersonnel* m_pManager = nullptr;

private:
    DATABASE* m_pOldStore = nullptr;
    CHelper* m_pOldHelper = nullptr;
};

using Screen = MorningStop::Screen;
using Kind = MorningStop::Kind;
using F = MorningWorld;

// One stop (or none) of the morning: the world is built, the chain runs once.
struct Case
{
    const char* name;
    std::function<void(F&)> build;
    // When false, kind, screen, title and text are not compared; such rows fill them with
    // KindCount, None and empty strings.
    bool stops;
    Kind kind;
    Screen screen;
    bool onTheClub; // the screen opens on the manager's club
    const char* title;
    const char* text; // the message, or its first line
    // May be null. In a row without a stop it gets a default MorningStop, so it should look at the
    // world and not at the stop.
    std::function<void(F&, const MorningStop&)> after;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class MorningChecksStops : public MorningWorld, public ::testing::WithParamInterface<Case>
{
};

TEST_P(MorningChecksStops, StopWithScreenAndMessage)
{
    const Case& c = GetParam();
    c.build(*this);
    const std::optional<MorningStop> stop = Morning();
    ASSERT_EQ(stop.has_value(), c.stops);
    if (!stop)
    {
        if (c.after)
            c.after(*this, MorningStop());
        return;
    }
    EXPECT_EQ(stop->kind, c.kind);
    EXPECT_EQ(stop->screen, c.screen);
    EXPECT_EQ(stop->teamId, c.onTheClub ? m_pClub->GetId() : -1);
    EXPECT_EQ(stop->title, QString::fromLatin1(c.title));
    // Takes the part before the first line break, so details that follow, such as the names of
    // open places, are not compared in the table.
    EXPECT_EQ(stop->text.section(QLatin1Char('\n'), 0, 0), QString::fromLatin1(c.text));
    if (c.after)
        c.after(*this, *stop);
}

// The club's notices work once: a check that reports a player id or a raised flag sets it back to
// minus one or false, which the last function of several rows confirms. A player id that finds
// nobody still stops the run, but without title, text or screen.
const Case kCases[] = {
    {"WaiverLost",
     [](F& f) { f.m_pClub->m_iWaiverLostNotice = f.Named("Lost", f.m_pRival)->m_iId; }, true, Kind::WaiverLost,
     Screen::Roster, true, "Waiver!", "Jon Lost is claimed by the Rivals",
     [](F& f, const MorningStop&) { EXPECT_EQ(f.m_pClub->m_iWaiverLostNotice, -1); }},
    {"WaiverWon", [](F& f) { f.m_pClub->m_iWaiverWonNotice = f.Named("Won", f.m_pClub)->m_iId; }, true,
     Kind::WaiverWon, Screen::Roster, true, "Waiver!", "You have successfully claimed Jon Won", nullptr},
    {"WaiverNoteOfAPlayerWhoIsGoneStopsWithoutAWord", [](F& f) { f.m_pClub->m_iWaiverLostNotice = 4711; },
     true, Kind::WaiverLost, Screen::None, true, "", "", nullptr},
    {"ExtensionWindow", [](F& f) { f.m_pClub->m_bExtensionWindowOpened = true; }, true, Kind::ExtensionWindow,
     Screen::ContractExtensions, true, "Contract Extensions!", "It's now possible to extend expiring contracts.",
     [](F& f, const MorningStop&) { EXPECT_FALSE(f.m_pClub->m_bExtensionWindowOpened); }},
    {"ExtensionWindowLeftToTheAssistantOnlyCloses",
     [](F& f)
     {
         // The flag drops in both extension rows; who handles the transactions decides only
         // whether the manager is stopped for it.
         f.m_pClub->m_bExtensionWindowOpened = true;
         f.m_pManager->m_bOwnTransactions = false;
     },
     false, Kind::KindCount, Screen::None, false, "", "",
     [](F& f, const MorningStop&) { EXPECT_FALSE(f.m_pClub->m_bExtensionWindowOpened); }},
    {"OpenSpotsOnAGameDay",
     [](F& f)
     {
         // Fill adds goalies first and forwards last, 2 + 6 + 12 = 20 players. The men are there;
         // it is the forward lines, emptied to minus one, that are open.
         f.Fill(2, 6, 12);
         f.m_pClub->m_aLines[CTeam::LinesForwards].fill(-1);
         f.GameToday();
     },
     true, Kind::OpenSpots, Screen::Lineup, true, "Attention!",
     "Your lineup has open spots. Please review your lineup.", nullptr},
    {"OpenSpotsWithoutAGameWait",
     [](F& f)
     {
         f.Fill(2, 6, 12);
         f.m_pClub->m_aLines[CTeam::LinesForwards].fill(-1);
     },
     false, Kind::KindCount, Screen::None, false, "", "", nullptr},
    {"RosterTooLarge", [](F& f) { f.Fill(2, 8, 15); }, true, Kind::RosterTooLarge, Screen::Roster, true,
     "Attention!", "Too many players on the Active Roster",
     [](F& f, const MorningStop&) { EXPECT_EQ(f.m_pClub->CountRosterPlayers(), 25) << "his roster is his own"; }},
    {"RosterTooLargeLeftToTheComputerIsRepaired",
     [](F& f)
     {
         // 2 + 8 + 15 makes 25 players against a limit of 23, so the computer has to take at least
         // two off the roster, and the repair leaves nothing to stop for.
         f.Fill(2, 8, 15);
         f.m_pManager->m_bOwnRosterMoves = false;
     },
     false, Kind::KindCount, Screen::None, false, "", "",
     [](F& f, const MorningStop&) { EXPECT_LE(f.m_pClub->CountRosterPlayers(), 23); }},
    {"RosterLimitsStandAsideInThePreseason",
     [](F& f)
     {
         f.Fill(2, 8, 15);
         f.m_pLeague->SetSeasonPhase(CLeague::PhasePreseason);
     },
     false, Kind::KindCount, Screen::None, false, "", "", nullptr},
    {"CapExceeded",
     [](F& f)
     {
         f.m_pRules->m_iSalaryCap = 1000000;
         f.Fill(1, 1, 1);
     },
     true, Kind::CapExceeded, Screen::Roster, true, "Attention!", "Your Payroll exceeds the Salary Cap", nullptr},
    {"ReadyToReturn",
     [](F& f)
     {
         f.m_pManager->m_bBreakDisabledList = true;
         f.m_pClub->m_iHealthyOnInjuryListId = f.Named("Healed", f.m_pClub)->m_iId;
     },
     true, Kind::ReadyToReturn, Screen::Roster, true, "Attention!",
     "Jon Healed is ready to return from the injury list!",
     [](F& f, const MorningStop&) { EXPECT_EQ(f.m_pClub->m_iHealthyOnInjuryListId, -1); }},
    {"ClearedWaivers",
     [](F& f) { f.m_pClub->m_lReleaseDecisions.append(f.Named("Cleared", f.m_pClub)); }, true,
     Kind::ClearedWaivers, Screen::ReleaseDecision, true, "", "",
     [](F& f, const MorningStop& stop)
     {
         // The stop names the player by id and leaves title and text empty. He is taken off the
         // list as he is reported, which keeps him from being asked about twice.
         EXPECT_EQ(DATABASE::GetPlayer(stop.playerId)->GetLastName(), QStringLiteral("Cleared"));
         EXPECT_TRUE(f.m_pClub->m_lReleaseDecisions.isEmpty()) << "one decision at a time";
     }},
    {"PersonalMessage", [](F& f) { f.PersonalMessage(); }, true, Kind::PersonalMessage, Screen::ManagerNews,
     false, "Attention!", "Please check your PMs!",
     [](F& f, const MorningStop& stop)
     {
         EXPECT_GT(stop.messageNumber, 0) << "the news page opens on it";
         EXPECT_FALSE(f.m_pClub->m_bNewsArrived);
     }},
    {"PersonalMessageAlreadyReadWaits",
     [](F& f)
     {
         // Reading is kept in the link between message and recipient, not in the message. The
         // club's flag is still up, so the flag alone does not stop the run.
         const CMessage* message = f.PersonalMessage();
         f.m_Store.FindMessageLink(message->m_iNumber, f.m_pManager->m_iId)->m_bRead = true;
     },
     false, Kind::KindCount, Screen::None, false, "", "", nullptr},
    {"Released", [](F& f) { f.m_pManager->SetManagerStatus(CPersonnel::kManagerDismissed); }, true,
     Kind::Released, Screen::ManagerNews, false, "Attention!", "You have been released!",
     [](F& f, const MorningStop&) { EXPECT_EQ(f.m_pManager->GetManagerStatus(), 0); }},
    {"TradeProposal", [](F& f) { f.m_pClub->m_bInboxMessageArrived = true; }, true, Kind::TradeProposal,
     Screen::ManagerNews, false, "Attention!", "You have received a trade offer. Please check your pms!", nullptr},
    {"CalledUp", [](F& f) { f.m_pClub->m_iLastCalledUpId = f.Named("Up", f.m_pRival)->m_iId; }, true,
     Kind::CalledUp, Screen::Roster, false, "Attention!", "J. Up was called up to Rivals! Please check your roster.",
     nullptr},
    {"SentDown", [](F& f) { f.m_pClub->m_iLastSentDownId = f.Named("Down", f.m_pRival)->m_iId; }, true,
     Kind::SentDown, Screen::Roster, false, "Attention!", "Rivals has sent down J. Down! Please check your roster.",
     nullptr},
    {"ProtectionDay",
     [](F& f) { f.m_Store.AddEvent(WorldToday(), CLeagueEvent::TypeProtectionLists, f.m_pLeague->GetId()); },
     true, Kind::ProtectionDay, Screen::ProtectPlayers, true, "Expansion Draft!",
     "Please select the players you want to protect.", nullptr},
    {"ReleaseDay",
     [](F& f) { f.m_Store.AddEvent(WorldToday(), CLeagueEvent::TypeReleaseDay, f.m_pLeague->GetId()); }, true,
     Kind::ReleaseDay, Screen::RemovePlayers, true, "Release Players!",
     "Please select the players you want to release.", nullptr},
    // The first check that finds work ends the chain: the roster before the message.
    {"OnlyTheFirstProblemOfTheMorning",
     [](F& f)
     {
         // Both problems would stop the run by themselves. The roster wins, and the message's flag
         // stays up so that a later pass can still find it.
         f.Fill(2, 8, 15);
         f.PersonalMessage();
     },
     true, Kind::RosterTooLarge, Screen::Roster, true, "Attention!", "Too many players on the Active Roster",
     [](F& f, const MorningStop&) { EXPECT_TRUE(f.m_pClub->m_bNewsArrived) << "left for a later pass"; }},
};

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(MorningChecks, MorningChecksStops, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F_IN(MorningChecks, MorningWorld, AnotherManagersStopsAreNotTheActiveOnes)
{
    m_Store.AddEvent(WorldToday(), CLeagueEvent::TypeReleaseDay, m_pLeague->GetId());
    m_pClub->m_bExtensionWindowOpened = true;
    EXPECT_FALSE(Morning(false).has_value());
}

// Headless, the computer answers each stop for the manager and the morning
// goes on to the later checks.
TEST_F_IN(MorningChecks, MorningWorld, TheComputerAnswersEveryStopOfTheMorning)
{
    Fill(2, 8, 15);
    PersonalMessage();
    CPlayer* cleared = Named("Cleared", m_pClub);
    m_pClub->m_lReleaseDecisions.append(cleared);

    const int answered = MorningChecks::RunAnswered(m_pManager);

    EXPECT_EQ(answered, 3) << "the roster, the release decision and the message";
    EXPECT_LE(m_pClub->CountRosterPlayers(), 23);
    EXPECT_EQ(cleared->GetFranchiseTeamId(), -1) << "released";
    EXPECT_FALSE(m_pClub->m_bNewsArrived);
    ExpectConsistentWorld();
    EXPECT_FALSE(Morning().has_value()) << "nothing is left for the next morning";
}

// Draft day stops the manager who makes his own picks, with or without the
// window's helper: the day's work leaves his league's draft to him, so a
// morning without the stop would leave it unrun.
TEST_F_IN(MorningChecks, MorningWorld, DraftDayStopsTheManagerWhoMakesHisOwnPicksHeadlessToo)
{
    auto* draft = new CDraft;
    // Appending gives the draft its id, and the league refers to it by that id, so it has to be in
    // the list before the league points to it.
    draft->m_iId = g_Drafts.append(draft);
    draft->SetDate(WorldToday());
    draft->SetRounds(2);
    m_pLeague->m_iDraftOneId = draft->m_iId;
    m_pManager->m_bOwnDraft = true;
    // The two rounds share one world and one day, so the draft-day stop has to come back on the
    // second pass. Unlike the release day it is not told just once, as the draft is still
    // unfinished.
    for (CHelper* helper : {&m_Helper, static_cast<CHelper*>(nullptr)})
    {
        SCOPED_TRACE(helper ? "with the window's helper" : "headless");
        g_pHelper = helper;
        const std::optional<MorningStop> stop = Morning();
        ASSERT_TRUE(stop.has_value());
        EXPECT_EQ(stop->kind, Kind::DraftDay);
        EXPECT_EQ(stop->screen, Screen::Draft);
        EXPECT_EQ(stop->draftId, draft->m_iId);
    }
}

// Headless, the computer's answer to the draft-day stop holds the draft: his
// club picks from the list he made, the draft closes, and the morning goes
// on; unanswered, the draft stayed unrun for good.
TEST_F_IN(MorningChecks, MorningWorld, HeadlessTheDraftDayIsHeldWithThePicksOfHisList)
{
    auto* draft = new CDraft;
    draft->m_iId = g_Drafts.append(draft);
    draft->SetDate(WorldToday());
    // One round with one pick, one club in the order and one player in the class leave a single
    // possible pick, so the outcome does not hang on chance.
    draft->SetRounds(1);
    draft->m_usPicksPerRound = 1;
    draft->m_usGoalieRounds = 0;
    draft->m_usSkaterRounds = 0;
    draft->m_vecOrder = {m_pClub->m_iId};
    m_pLeague->m_iDraftOneId = draft->m_iId;
    m_pManager->m_bOwnDraft = true;
    CPlayer* prospect = m_World.AddPlayer();
    // One entry of minus one: nobody holds his rights yet. After the draft the club's id is
    // expected as the holder.
    prospect->m_vLeagueRights = {-1};
    prospect->m_iPosition = CPlayer::PosCentre;
    // He has to stand in both lists: he is on offer because of the class, and he is picked because
    // of the club's list.
    draft->m_lstClass.append(prospect);
    m_pClub->m_lDraftList.append(prospect);
    g_pHelper = nullptr;

    EXPECT_GE(MorningChecks::RunAnswered(m_pManager), 1);

    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_EQ(prospect->GetRightsHolder(m_pLeague->m_iId), m_pClub->m_iId);
    EXPECT_FALSE(draft->m_lstClass.contains(prospect));
}

// A custom league's initial draft stops the manager who picks himself on
// the draft's page, where he finishes it (it had left him on the screen he
// was on).
TEST_F_IN(MorningChecks, MorningWorld, TheInitialDraftStopOpensTheDraft)
{
    auto* draft = new CDraft;
    draft->m_iId = g_Drafts.append(draft);
    draft->SetDate(WorldToday());
    draft->m_bInitialDraft = true;
    // An initial draft is set up through the league's current draft and an event on the day, while
    // the draft-day stop above does without an event.
    m_pLeague->m_iCurrentDraftId = draft->m_iId;
    m_Store.AddEvent(WorldToday(), CLeagueEvent::TypeInitialDraft, m_pLeague->GetId());
    m_pManager->m_bOwnDraft = true;
    const std::optional<MorningStop> stop = Morning();
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->kind, Kind::InitialDraft);
    EXPECT_EQ(stop->screen, Screen::Draft);
    EXPECT_EQ(stop->draftId, draft->m_iId);
}

// The release day stands all day: the manager is told once and picks his
// releases on the screen, and the next pass of the day goes on. The world
// keeps what he was told: a new world tells him again.
TEST_F_IN(MorningChecks, MorningWorld, TheReleaseDayIsToldOnceADay)
{
    m_Store.AddEvent(WorldToday(), CLeagueEvent::TypeReleaseDay, m_pLeague->GetId());
    const std::optional<MorningStop> first = Morning();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->kind, Kind::ReleaseDay);
    EXPECT_FALSE(Morning().has_value()) << "the second pass of the day goes on";
    // WorldToday is read before the new GameDate takes its place, so the day stays the same and
    // only the note of what was told is lost. The event is in the store, which is not replaced, so
    // it stops him again.
    GameDate reloaded(WorldToday());
    const std::optional<MorningStop> again = Morning();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->kind, Kind::ReleaseDay);
}

TEST_F_IN(MorningChecks, MorningWorld, AStopTheComputerCannotSolveIsAnsweredOnceAMorning)
{
    m_Store.AddEvent(WorldToday(), CLeagueEvent::TypeReleaseDay, m_pLeague->GetId());
    // The event still stands after the answer, so the count of 1 shows that the answered stop is
    // not raised again in the same morning.
    EXPECT_EQ(MorningChecks::RunAnswered(m_pManager), 1);
}

TEST_F_IN(MorningChecks, MorningWorld, AManagerWhoKeepsHisLinesIsToldOnceOfAShortLineup)
{
    m_pRules->SetEligibleSkaters(18);
    m_pRules->SetEligibleGoalies(2);
    m_pRules->SetPlayersDressed(20);
    // Twenty on the roster, a forward of them fit but not dressed.
    Fill(2, 6, 12);
    for (CPlayer* p : g_Players)
        p->m_bDressed = true;
    // Forwards are filled last, so the last player is one. Without him 17 of the 18 skaters are
    // dressed, the figure the message must name.
    g_Players.at(g_Players.size() - 1)->m_bDressed = false;
    // Lines are made after he is undressed, and they must be without faults: the stop is then due
    // to the short number alone and not to a broken line.
    m_pClub->GenerateLines();
    ASSERT_TRUE(m_pClub->GetLineupFaults().isEmpty()) << m_pClub->GetLineupFaults().join("; ").toStdString();
    GameToday();

    const std::optional<MorningStop> first = Morning();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->kind, Kind::ShortLineup);
    EXPECT_TRUE(first->text.contains(QStringLiteral("17 of 18 skaters dressed"))) << first->text.toStdString();
    EXPECT_FALSE(Morning().has_value()) << "he may play it so";
}

// The assistant sets the lines of a club whose manager keeps his roster moves;
// the starting goalie goes on injured reserve and nobody can take the backup's
// place.
::testing::AssertionResult OneFitGoalie(MorningWorld& f, bool ownRosterMoves = true)
{
    // The result is an AssertionResult, so the callers can stop with ASSERT_TRUE and still see
    // which step of the setup went wrong.
    f.m_pRules->SetEligibleSkaters(18);
    f.m_pRules->SetEligibleGoalies(2);
    f.m_pRules->SetPlayersDressed(20);
    f.m_pManager->m_bHumanManager = true;
    f.m_pManager->m_bOwnLineups = false;
    f.m_pManager->m_bOwnRosterMoves = ownRosterMoves;
    f.m_pClub->m_iGeneralManagerId = f.m_pManager->m_iId;
    f.Fill(2, 6, 12);
    // This pass has to come before the injury: the assistant fills the lines with both goalies, so
    // the hurt one still stands in them at the next pass.
    if (f.Morning().has_value())
        return ::testing::AssertionFailure() << "two fit goalies: the assistant makes full lines";
    CPlayer* hurt = g_Players.at(0);
    if (hurt->m_iPosition != CPlayer::PosGoalie)
        return ::testing::AssertionFailure() << "the first player is a goalie";
    // Only the player's record changes. The lines are left alone, and it is the next pass that has
    // to notice him.
    hurt->m_iInjuryId = 1;
    hurt->m_iInjuryValue = 60;
    hurt->m_iRosterStatus = RosterInjuredReserve;
    return ::testing::AssertionSuccess();
}

int FitGoaliesInTheLines(const CTeam& club)
{
    int fit = 0;
    // Counts filled slots, so an empty one, or one with an injured goalie, lowers the result: 2
    // means that two places are covered.
    for (int slot = 0; slot < club.GetGoalieSlotCount(); ++slot)
        if (const CPlayer* p = DATABASE::GetPlayer(club.GetGoaliePlayer(slot)); p && p->IsFitToPlay())
            ++fit;
    return fit;
}

TEST_F_IN(MorningChecks, MorningWorld, WithOneFitGoalieTheRunStopsOnceAGameDayNamingTheOpenPlace)
{
    ASSERT_TRUE(OneFitGoalie(*this));
    GameToday();
    PersonalMessage();

    const std::optional<MorningStop> first = Morning();
    ASSERT_TRUE(first.has_value()) << "the club would play on with an empty backup place";
    EXPECT_EQ(first->kind, Kind::InjuredInLineup) << "the hurt goalie stood in the lines";
    EXPECT_EQ(first->screen, Screen::Roster) << "a goalie must be signed or called up";
    EXPECT_EQ(first->teamId, m_pClub->GetId());
    EXPECT_EQ(first->text.toStdString(), "Your assistant cannot fill every spot of the lineup:\nbackup goalie");
    EXPECT_NE(m_pClub->GetLineSlot(CTeam::LinesGoalies, 0), 0) << "the hurt goalie is out of the lines";

    // Three passes in a row: the open place, then the message, then nothing. If the first stop
    // repeated, it would keep hiding the message behind it.
    const std::optional<MorningStop> again = Morning();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->kind, Kind::PersonalMessage) << "told once; the morning's later checks reach him";
    EXPECT_FALSE(Morning().has_value()) << "the club plays with one goalie";
}

TEST_F_IN(MorningChecks, MorningWorld, WithOneFitGoalieAndNoGameTheLaterChecksStillReachTheManager)
{
    ASSERT_TRUE(OneFitGoalie(*this));
    PersonalMessage();

    const std::optional<MorningStop> stop = Morning();
    ASSERT_TRUE(stop.has_value()) << "the open place ended the chain before the message";
    EXPECT_EQ(stop->kind, Kind::PersonalMessage);
}

// The assistant who makes the roster moves brings a goalie for the empty place,
// also when the lines the manager left him keep it open without a fault.
TEST_F_IN(MorningChecks, MorningWorld, WithOneFitGoalieTheAssistantOfTheRosterSignsAnother)
{
    ASSERT_TRUE(OneFitGoalie(*this));
    // This pass takes the hurt goalie out and leaves the backup place empty, which counts as an
    // open spot and not as a fault. The two assertions after it fix that state, since an assistant
    // who acted on faults alone would see no reason to sign anybody.
    ASSERT_FALSE(Morning().has_value()) << "no game: the hurt goalie leaves the lines";
    ASSERT_EQ(LineupOpenSpots(*m_pClub), QStringList{QStringLiteral("backup goalie")});
    ASSERT_TRUE(m_pClub->GetLineupFaults().isEmpty());
    m_pManager->m_bOwnRosterMoves = false;
    GameToday();

    const std::optional<MorningStop> stop = Morning();
    // The stop's text is read only if the expectation fails, and then there is one to read.
    EXPECT_FALSE(stop.has_value()) << stop->text.toStdString();
    EXPECT_EQ(FitGoaliesInTheLines(*m_pClub), 2);
    EXPECT_TRUE(LineupOpenSpots(*m_pClub).isEmpty()) << LineupOpenSpots(*m_pClub).join("; ").toStdString();
    ExpectConsistentWorld();
}
// Two human managers, the other one at the keys: this one leaves his lines to
// the assistant and keeps his roster moves, and both of his goalies go on
// injured reserve on a game day. He cannot make the moves, so the computer
// makes them for him: his club does not play without a goalie.
struct OtherManagerCase
{
    const char* name;
    bool freeGoalie; // a goalie without a club the computer may sign
};

void PrintTo(const OtherManagerCase& c, std::ostream* os)
{
    *os << c.name;
}

class MorningChecksOtherManager : public MorningWorld, public ::testing::WithParamInterface<OtherManagerCase>
{
};

TEST_P(MorningChecksOtherManager, HisClubGetsGoaliesForTheGame)
{
    const OtherManagerCase& c = GetParam();
    m_pRules->SetEligibleSkaters(18);
    m_pRules->SetEligibleGoalies(2);
    m_pRules->SetPlayersDressed(20);
    m_pManager->m_bHumanManager = true;
    m_pManager->m_bOwnLineups = false;
    m_pClub->m_iGeneralManagerId = m_pManager->m_iId;
    // The other manager gets his own club and is the active one, so the passes for this manager
    // run with false.
    CTeam* keys = m_World.AddTeam(m_pLeague);
    g_HumanManagers.append(m_World.AddActiveManager(keys));
    Fill(2, 6, 12);
    ASSERT_FALSE(Morning(false).has_value()) << "two fit goalies: his assistant makes full lines";
    // Goalies are filled first, so the first two players are the club's only ones; the assertion
    // guards that order.
    for (int i = 0; i < 2; ++i)
    {
        CPlayer* hurt = g_Players.at(i);
        ASSERT_EQ(hurt->m_iPosition, CPlayer::PosGoalie);
        hurt->m_iInjuryId = 1;
        hurt->m_iInjuryValue = 60;
        hurt->m_iRosterStatus = RosterInjuredReserve;
    }
    // He joins the world after the first pass, which therefore cannot sign him early.
    const CPlayer* free = c.freeGoalie ? Add(nullptr, nullptr, CPlayer::PosGoalie, 5.0) : nullptr;
    GameToday();

    const std::optional<MorningStop> stop = Morning(false);
    EXPECT_FALSE(stop.has_value()) << stop->text.toStdString();
    // Both rows expect two fit goalies, although the first has just one free to sign; the other
    // place has to be filled without a free player, as both are in the second row.
    EXPECT_EQ(FitGoaliesInTheLines(*m_pClub), 2) << "before: the club played without a goalie";
    EXPECT_TRUE(m_pClub->GetLineupFaults().isEmpty()) << m_pClub->GetLineupFaults().join("; ").toStdString();
    if (free)
    {
        EXPECT_EQ(free->GetTeamId(), m_pClub->GetId()) << "the free goalie is signed";
    }
    EXPECT_FALSE(Morning(false).has_value());
    ExpectConsistentWorld();
}

const OtherManagerCase kOtherManagerCases[] = {
    {"AFreeGoalieIsSigned", true},
    {"WithNobodyFreeTryoutsStandIn", false},
};

INSTANTIATE_TEST_SUITE_P(MorningChecks, MorningChecksOtherManager, ::testing::ValuesIn(kOtherManagerCases),
                         [](const ::testing::TestParamInfo<OtherManagerCase>& info)
                         { return std::string(info.param.name); });
} // namespace morning_checks
