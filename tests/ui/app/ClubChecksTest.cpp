/*
 * Runs the daily club checks of UpperArea on small made-up worlds and compares what they signal,
 * what they leave on club and manager, and whether the pass stops. A table of cases drives one
 * parameterised test: a row prepares the world, the checks run once, and then the open signals,
 * the message and the leftovers are compared. Single tests cover two passes in a row, translated
 * notices and a whole run of the day. The lineup fixtures build a full club that plays today,
 * trade one man out of its lines and set a manager who keeps his own lines against one who leaves
 * them to the assistant.
 */
#include "core/database/CRules.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "ui/app/SimRunWorld.h"
#include "support/WindowView.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>
#include <map>
#include <memory>

namespace
{
// What one manager's chain of daily club checks did in a pass.
struct CheckCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // ASCII letters and digits.
    const char* name;
    // Called after the shared preparation and before the view is cleared and the bar is made.
    std::function<void(SimRunWorld&)> setUp;
    // Handed to RunClubChecks as its second argument: whether the checks run for the manager whose
    // turn it is.
    bool active;
    // Written to the world's flag for several human managers before the pass.
    bool several;
    // Expected of both `stop` and `handled`, which have to agree in every row.
    bool stop;
    const char* screen; // the open signal emitted, "" for none
    const char* title;  // "" for no message
    const char* text;
    // May be null, and then nothing more is checked.
    std::function<bool(SimRunWorld&)> after; // what the checks leave behind
};

// GoogleTest finds this by the type of its argument and prints the case's name in a failure, where
// it would otherwise print the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

using ClubChecks = SimRunWorld;

class ClubChecksChain : public SimRunWorld, public ::testing::WithParamInterface<CheckCase>
{
public:
    // Sets the franchise club only and puts the player on no club's list. The notices under test
    // name a player and sometimes his club, so the case chooses the rival or the manager's own.
    CPlayer* Player(const char* last, CTeam* contractClub)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QStringLiteral("Jon"), QString::fromLatin1(last));
        p->m_iFranchiseTeamId = contractClub->GetId();
        return p;
    }
};

// Signatures looked up as text at run time: a spelling that matches no signal of UpperArea still
// compiles, but its spy would stay at zero. A new screen signal has to be added here to be watched
// by the table.
const char* const kScreens[] = {
    "openRosterScreen(bool,int)",      "openLineupScreen(bool)",         "openPossibleFreeAgentsScreen(bool)",
    "openManagerNewsScreen(bool,int)", "openProtectPlayersScreen(bool)", "openRemovePlayersScreen(bool)",
    "openDraftScreen(DraftRef)",
};

// A personal message to the manager, as the inbox files it: his club's
// new-message flag goes up; awaiting an answer or not.
CMessage* PersonalMessageTo(SimRunWorld& w, bool awaitsAnswer)
{
    auto* message = new CMessage();
    message->m_iKind = CMessage::KindPersonal;
    message->m_iRecipientId = w.manager->m_iId;
    message->m_Date = CPerson::Today();
    message->SetSubject(QStringLiteral("A word from the board"));
    g_pDatabase->AddMessage(message, awaitsAnswer);
    w.club->m_bNewsArrived = true;
    // Returned so that a case can find the link between message and manager, which is looked up by
    // the message's number once it is filed.
    return message;
}

TEST_P(ClubChecksChain, StopsHandlesAndClears)
{
    const CheckCase& c = GetParam();
    // The expected texts name the rival club, as in "claimed by the Rivals".
    other->m_sName = QStringLiteral("Rivals");
    // In the preseason the lineup and roster-limit checks stand aside, so each
    // case meets only the check it is about.
    league->SetSeasonPhase(3);
    c.setUp(*this);
    m_Date.World().m_bSeveralHumanManagers = c.several;
    // Cleared after the set-up, so the club in view afterwards tells whether the checks chose one:
    // the lost waiver expects the manager's club, the personal message still expects -1.
    ViewNoClub();
    UpperArea bar(nullptr);
    std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
    // The text form of QSignalSpy wants the code that the SIGNAL macro puts before a signature,
    // the digit 2. The spies sit behind pointers because a QSignalSpy cannot be copied or moved.
    for (const char* screen : kScreens)
        spies[screen] = std::make_unique<QSignalSpy>(&bar, (QByteArray("2") + screen).constData());
    QSignalSpy messages(&bar, &UpperArea::openMessageDialog);

    UpperArea::RunPass pass;
    bar.RunClubChecks(manager, c.active, pass);

    EXPECT_EQ(pass.stop, c.stop);
    EXPECT_EQ(pass.handled, c.stop);
    // A row gives only the start of a signature: "openRosterScreen" matches
    // "openRosterScreen(bool,int)" and asks for one signal there and none on the other six. An
    // empty string is the start of every signature, so it is ruled out by the second condition.
    for (const char* screen : kScreens)
        EXPECT_EQ(spies[screen]->count(), QByteArray(screen).startsWith(c.screen) && *c.screen ? 1 : 0)
            << screen;
    if (*c.title)
    {
        // An ASSERT, because the lines after it read the first message and need one to be there.
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.at(0).at(0).toString(), QString::fromLatin1(c.title));
        EXPECT_EQ(messages.at(0).at(1).toString(), QString::fromLatin1(c.text));
        EXPECT_EQ(messages.at(0).at(2).toString(), QStringLiteral("Ok"));
    }
    else
    {
        EXPECT_EQ(messages.count(), 0);
    }
    if (c.after)
    {
        EXPECT_TRUE(c.after(*this));
    }
}

// Has the shape of a set-up function, so rows can name it directly; the last row calls it from its
// own set-up.
void ReleaseDay(SimRunWorld& w)
{
    g_pDatabase->AddEvent(CPerson::Today(), 39, w.league->GetId());
}

INSTANTIATE_TEST_SUITE_P(
    UpperArea, ClubChecksChain,
    ::testing::Values(
        CheckCase{"WaiverLostKeptByTheManager",
                  [](SimRunWorld& w)
                  {
                      // The rows are used by ClubChecksChain alone, which passes itself as the
                      // world, so the cast back to it holds. The rival as franchise club is what
                      // puts "Rivals" into the expected text.
                      CPlayer* p = static_cast<ClubChecksChain&>(w).Player("Lost", w.other);
                      // The club's notice is a player's id, and -1 means there is none; the checks
                      // must set it back so that the next pass does not report it again.
                      w.club->m_iWaiverLostNotice = p->m_iId;
                  },
                  true, false, true, "openRosterScreen", "Waiver!", "Jon Lost is claimed by the Rivals",
                  [](SimRunWorld& w) {
                      return w.club->m_iWaiverLostNotice == -1 &&
                             ClubInView().club == w.club->GetId();
                  }},
        CheckCase{"WaiverWonKeptByTheManager",
                  [](SimRunWorld& w)
                  {
                      // This time the franchise club is the manager's own, and the text names the
                      // player alone.
                      CPlayer* p = static_cast<ClubChecksChain&>(w).Player("Won", w.club);
                      w.club->m_iWaiverWonNotice = p->m_iId;
                  },
                  true, false, true, "openRosterScreen", "Waiver!", "You have successfully claimed Jon Won",
                  [](SimRunWorld& w) { return w.club->m_iWaiverWonNotice == -1; }},
        CheckCase{"WaiverNoteOfAnotherManagerIsClearedQuietly",
                  [](SimRunWorld& w)
                  {
                      // The same note as in the first row, but the manager is not the active one:
                      // it is cleared all the same, with no message and no stop.
                      CPlayer* p = static_cast<ClubChecksChain&>(w).Player("Lost", w.other);
                      w.club->m_iWaiverLostNotice = p->m_iId;
                  },
                  false, false, false, "", "", "",
                  [](SimRunWorld& w) { return w.club->m_iWaiverLostNotice == -1; }},
        CheckCase{"WaiverNoteOfAMissingPlayerStopsWithoutAMessage",
                  [](SimRunWorld& w) { w.club->m_iWaiverLostNotice = 4711; }, true, false, true, "", "", "",
                  [](SimRunWorld& w) { return w.club->m_iWaiverLostNotice == -1; }},
        CheckCase{"ExtensionWindowKept", [](SimRunWorld& w) { w.club->m_bExtensionWindowOpened = true; },
                  true, false, true, "openPossibleFreeAgentsScreen", "Contract Extensions!",
                  "It's now possible to extend expiring contracts.",
                  [](SimRunWorld& w) { return !w.club->m_bExtensionWindowOpened; }},
        CheckCase{"ExtensionWindowWithSeveralManagersOnlyClears",
                  [](SimRunWorld& w) { w.club->m_bExtensionWindowOpened = true; }, true, true, false, "", "",
                  "", [](SimRunWorld& w) { return !w.club->m_bExtensionWindowOpened; }},
        CheckCase{"PersonalMessage", [](SimRunWorld& w) { PersonalMessageTo(w, true); }, true, false, true,
                  "openManagerNewsScreen", "Attention!", "Please check your PMs!",
                  // The message stop leaves the selected club alone.
                  [](SimRunWorld& w)
                  { return !w.club->m_bNewsArrived && ClubInView().club == -1; }},
        // A note that asks nothing of the manager waits in his inbox; the run goes on.
        CheckCase{"PersonalMessageThatAsksNothing", [](SimRunWorld& w) { PersonalMessageTo(w, false); }, true,
                  false, false, "", "", "", [](SimRunWorld& w) { return !w.club->m_bNewsArrived; }},
        CheckCase{"PersonalMessageAlreadyAnswered",
                  [](SimRunWorld& w)
                  {
                      const CMessage* message = PersonalMessageTo(w, true);
                      // Everything is as in the row that stops, except for this mark on the link;
                      // the club's flag still has to be cleared.
                      g_pDatabase->FindMessageLink(message->m_iNumber, w.manager->m_iId)->m_bAnswered = true;
                  },
                  true, false, false, "", "", "", [](SimRunWorld& w) { return !w.club->m_bNewsArrived; }},
        // He opened it and left it unanswered: the next note must not stop the run for it again.
        CheckCase{"PersonalMessageAlreadyRead",
                  [](SimRunWorld& w)
                  {
                      const CMessage* message = PersonalMessageTo(w, true);
                      g_pDatabase->FindMessageLink(message->m_iNumber, w.manager->m_iId)->m_bRead = true;
                  },
                  true, false, false, "", "", "", [](SimRunWorld& w) { return !w.club->m_bNewsArrived; }},
        CheckCase{"PersonalMessageWithTheBreakOff",
                  [](SimRunWorld& w)
                  {
                      // No message is filed, only the flag raised. With the break switched off the
                      // checks must leave the flag standing, unlike the rows above that clear it.
                      w.club->m_bNewsArrived = true;
                      w.manager->m_bBreakMessage = false;
                  },
                  true, false, false, "", "", "", [](SimRunWorld& w) { return w.club->m_bNewsArrived; }},
        CheckCase{"TradeProposal", [](SimRunWorld& w) { w.club->m_bInboxMessageArrived = true; }, true, false,
                  true, "openManagerNewsScreen", "Attention!",
                  "You have received a trade offer. Please check your pms!",
                  [](SimRunWorld& w) { return !w.club->m_bInboxMessageArrived; }},
        CheckCase{"TradeProposalOfAnotherManagerWaits",
                  [](SimRunWorld& w) { w.club->m_bInboxMessageArrived = true; }, false, false, false, "", "",
                  "", [](SimRunWorld& w) { return w.club->m_bInboxMessageArrived; }},
        CheckCase{"Released",
                  [](SimRunWorld& w) { w.manager->SetManagerStatus(CPersonnel::kManagerDismissed); }, true,
                  false, true, "openManagerNewsScreen", "Attention!", "You have been released!",
                  [](SimRunWorld& w) { return w.manager->GetManagerStatus() == 0; }},
        CheckCase{"CalledUp",
                  [](SimRunWorld& w)
                  {
                      // The name appears shortened in this notice, so "Jon Up" is expected as "J.
                      // Up".
                      CPlayer* p = static_cast<ClubChecksChain&>(w).Player("Up", w.other);
                      w.club->m_iLastCalledUpId = p->m_iId;
                  },
                  true, false, true, "openRosterScreen", "Attention!",
                  "J. Up was called up to Rivals! Please check your roster.",
                  [](SimRunWorld& w) { return w.club->m_iLastCalledUpId == -1; }},
        CheckCase{"SentDownLeftToTheAssistant",
                  [](SimRunWorld& w)
                  {
                      CPlayer* p = static_cast<ClubChecksChain&>(w).Player("Down", w.other);
                      w.club->m_iLastSentDownId = p->m_iId;
                      // With roster moves and lineups both left to the assistant there is no
                      // message, and the note has to stay on the club: its id is expected to be
                      // still 0 or more.
                      w.manager->m_bOwnRosterMoves = false;
                      w.manager->m_bOwnLineups = false;
                  },
                  true, false, false, "", "", "",
                  [](SimRunWorld& w) { return w.club->m_iLastSentDownId >= 0; }},
        CheckCase{
            "ProtectionDay",
            [](SimRunWorld& w)
            { g_pDatabase->AddEvent(CPerson::Today(), CLeagueEvent::TypeProtectionLists, w.league->GetId()); },
            true, true, true, "openProtectPlayersScreen", "Expansion Draft!",
            "Please select the players you want to protect.", nullptr},
        CheckCase{"ProtectionDayOfAnExpansionClub",
                  [](SimRunWorld& w)
                  {
                      // The same event as in the row before, yet an expansion club is expected to
                      // go on without a message.
                      g_pDatabase->AddEvent(CPerson::Today(), CLeagueEvent::TypeProtectionLists,
                                            w.league->GetId());
                      w.club->m_bExpansionClub = true;
                  },
                  true, false, false, "", "", "", nullptr},
        CheckCase{"ReleaseDayStopsAlsoWithSeveralManagers", ReleaseDay, true, true, true,
                  "openRemovePlayersScreen", "Release Players!",
                  "Please select the players you want to release.", nullptr},
        CheckCase{"ReleaseDayIsOnlyTheActiveManagers", ReleaseDay, false, false, false, "", "", "", nullptr},
        // A check that does nothing for this manager leaves the chain to the later ones.
        CheckCase{"AnEmptyBranchLetsTheReleaseDayThrough",
                  [](SimRunWorld& w)
                  {
                      // Three matters at once, with several managers in the game. The new-message
                      // flag must stay up and the extension flag be cleared, neither of them
                      // stopping the pass, so that the release day behind them still gets its
                      // message.
                      ReleaseDay(w);
                      w.club->m_bNewsArrived = true;
                      w.club->m_bExtensionWindowOpened = true;
                  },
                  true, true, true, "openRemovePlayersScreen", "Release Players!",
                  "Please select the players you want to release.",
                  [](SimRunWorld& w)
                  { return w.club->m_bNewsArrived && !w.club->m_bExtensionWindowOpened; }}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(ClubChecks, OnlyTheFirstProblemOfAClubIsHandledInAPass)
{
    // Two reasons to stop are raised together. The first pass may report only the personal message
    // and must leave the trade offer's flag up for the next one.
    PersonalMessageTo(*this, true);
    club->m_bInboxMessageArrived = true;
    UpperArea bar(nullptr);
    QSignalSpy messages(&bar, &UpperArea::openMessageDialog);
    UpperArea::RunPass pass;
    bar.RunClubChecks(manager, true, pass);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(1).toString(), QStringLiteral("Please check your PMs!"));
    EXPECT_TRUE(club->m_bInboxMessageArrived);
    // Starts the second pass with a clean record. The spy keeps counting over both passes, so the
    // trade offer is its second message, at index 1.
    pass = UpperArea::RunPass();
    bar.RunClubChecks(manager, true, pass);
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.at(1).at(1).toString(),
              QStringLiteral("You have received a trade offer. Please check your pms!"));
}

// The notices of the checks speak the language the player chose.
TEST_F(ClubChecks, TheNoticesSpeakTheChosenLanguage)
{
    const struct
    {
        const char* file;
        const char* title;
        const char* text;
    } languages[] = {{"rimeholt_de", "Achtung!", "Du wurdest entlassen!"},
                     {"rimeholt_fr", "Attention !", "Vous avez été congédié !"}};
    for (const auto& language : languages)
    {
        QTranslator translator;
        // The path is relative, so the test needs a working folder that holds the built
        // translations.
        ASSERT_TRUE(translator.load(QStringLiteral("./data/languages/") + QLatin1String(language.file)));
        QCoreApplication::installTranslator(&translator);
        // Set again for each language, because a pass that reports the dismissal puts the status
        // back to 0.
        manager->SetManagerStatus(CPersonnel::kManagerDismissed);
        UpperArea bar(nullptr);
        QSignalSpy messages(&bar, &UpperArea::openMessageDialog);
        UpperArea::RunPass pass;
        bar.RunClubChecks(manager, true, pass);
        // The translator is needed only while the checks run: the signal carries finished text,
        // and the spy has kept it.
        QCoreApplication::removeTranslator(&translator);
        ASSERT_EQ(messages.count(), 1) << language.file;
        EXPECT_EQ(messages.at(0).at(0).toString(), QString::fromUtf8(language.title));
        // The expected texts hold accented letters, which fromLatin1 would garble.
        EXPECT_EQ(messages.at(0).at(1).toString(), QString::fromUtf8(language.text));
    }
}

TEST_F(ClubChecks, AnUnansweredOfferSheetStopsTheRunBeforeTheDay)
{
    auto* message = new CMessage();
    message->m_iKind = CMessage::KindPersonal;
    message->m_iRecipientId = manager->m_iId;
    // An offer sheet is a personal message too; this code is what marks it as one.
    message->m_iAnswerCode = CMessage::AnswerOfferSheet;
    message->m_Date = CPerson::Today();
    message->SetSubject(QStringLiteral("Offer sheet"));
    // Without the message break the club gets no new-message note besides.
    manager->m_bBreakMessage = false;
    m_Store.AddMessage(message, true);
    // The number, the link and its waiting mark are conditions of the test: without them a run
    // that goes on would prove nothing.
    ASSERT_GT(message->m_iNumber, 0);
    CMessageLink* link = m_Store.FindMessageLink(message->m_iNumber, manager->m_iId);
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(link->m_bAwaitsAnswer);
    UpperArea bar(nullptr);
    DayRunner runner(bar);
    QSignalSpy messages(&bar, &UpperArea::openMessageDialog);
    QSignalSpy news(&bar, &UpperArea::openManagerNewsScreen);
    runner.Run(-2);
    // The run must stop before a single day is played, with one message and one call for the news
    // screen.
    EXPECT_EQ(days, 0);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(1).toString(), QStringLiteral("You have to answer a PM!"));
    EXPECT_EQ(news.count(), 1);
    // With the answer given, the same message no longer holds the run back, and the count of days
    // goes from 0 to 1.
    link->m_bAnswered = true;
    runner.Run(-1);
    EXPECT_EQ(days, 1);
}

// A club of twenty dressed players with lines built from them, a game today,
// and one player of the lines gone to the rival (a trade).
class ClubChecksLineup : public SimRunWorld
{
protected:
    void SetUp() override
    {
        // The rules and the club built below must agree: 18 skaters and 2 goalies make the 20
        // dressed.
        rules->SetEligibleSkaters(18);
        rules->SetEligibleGoalies(2);
        rules->SetPlayersDressed(20);
        const int positions[] = {CPlayer::PosGoalie, CPlayer::PosGoalie};
        for (int position : positions)
            Add(position);
        // The first six are defenders, left and right in turn, three of each. The other twelve go
        // round three neighbouring position values starting at the left wing: 6, 9, 12 and 15 give
        // the first, 7, 10, 13 and 16 the second, and so on, four men each. This relies on the
        // forward positions having consecutive values.
        for (int i = 0; i < 18; ++i)
            Add(i < 6 ? (i % 2 ? CPlayer::PosRightDefence : CPlayer::PosLeftDefence)
                      : CPlayer::PosLeftWing + i % 3);
        club->GenerateLines();
        // The lines have to be faultless first, so that a fault found later can only come from the
        // trade.
        ASSERT_TRUE(club->GetLineupFaults().isEmpty()) << club->GetLineupFaults().join("; ").toStdString();
        AddGame(CPerson::Today());
        // Taken from the first forward slot, so the traded man is sure to be one the lines use.
        traded = DATABASE::GetPlayer(club->GetLineSlot(CTeam::LinesForwards, 0));
        ASSERT_NE(traded, nullptr);
        traded->SetTeamId(other->GetId());
        traded->SetFranchiseTeamId(other->GetId());
        // Team, franchise and player list all change, but the lines are not drawn up again: the
        // slot goes on naming a man who now belongs to the rival. That is the fault the tests are
        // about.
        club->m_lPlayers.removeOne(traded);
        // A slot naming the wrong man is still a filled slot, so this check has to find nothing;
        // otherwise the tests would be about a gap in the lines.
        ASSERT_FALSE(club->HasIncompleteLines(false)) << "the old check saw nothing wrong";
    }
    CPlayer* Add(int position)
    {
        CPlayer* p = world.AddPlayer();
        // Numbered by the length of the list before he joins it, so SetUp makes P0 to P19.
        world.SetName(p, QStringLiteral("Jon"), QStringLiteral("P%1").arg(club->m_lPlayers.size()));
        p->m_iPosition = position;
        p->SetPositionValue(position, 0, 20);
        // Everybody gets the same attributes, so nobody stands out by skill when the lines are
        // made.
        for (int a = 0; a < CPlayer::AttrCount; ++a)
            p->SetAttribute(a, 10);
        p->m_iFranchiseTeamId = club->GetId();
        p->SetTeamId(club->GetId());
        // Dressed from the start; a player meant to sit out has to be undressed after this call.
        p->m_bDressed = true;
        club->m_lPlayers.append(p);
        return p;
    }
    // One pass of the day's checks, which stops on the lineup screen with one
    // message: its text.
    QString TheStopMessage(UpperArea& bar)
    {
        // The spies are made for this call and count nothing from earlier passes of the same bar.
        QSignalSpy messages(&bar, &UpperArea::openMessageDialog);
        QSignalSpy lineup(&bar, &UpperArea::openLineupScreen);
        UpperArea::RunPass pass;
        bar.RunClubChecks(manager, true, pass);
        EXPECT_TRUE(pass.stop);
        EXPECT_EQ(lineup.count(), 1);
        EXPECT_EQ(messages.count(), 1);
        // The EXPECT above does not leave the function, so an empty list has to be caught here
        // before its first message is read.
        return messages.isEmpty() ? QString() : messages.at(0).at(1).toString();
    }
    // The lineups and roster moves left to the assistant, one pass of the
    // day's checks: it goes on without a word.
    void LeaveItToTheAssistantAndRunTheChecks()
    {
        // Both switches must be off for the assistant to be in charge of lines and roster moves
        // alike, and the club is marked as run by a human so that it is not taken for a computer's
        // club.
        manager->m_bOwnLineups = false;
        manager->m_bOwnRosterMoves = false;
        club->m_bHumanManaged = true;
        UpperArea bar(nullptr);
        QSignalSpy messages(&bar, &UpperArea::openMessageDialog);
        UpperArea::RunPass pass;
        bar.RunClubChecks(manager, true, pass);
        EXPECT_FALSE(pass.stop);
        EXPECT_EQ(messages.count(), 0);
    }
    // Set by SetUp, and from then on a player of the rival club.
    CPlayer* traded = nullptr;
};

TEST_F(ClubChecksLineup, AManagerWhoSetsHisLinesIsWarnedBeforeTheGame)
{
    UpperArea bar(nullptr);
    const QString text = TheStopMessage(bar);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Your lineup cannot be played as it stands.")))
        << text.toStdString();
    // The general sentence is not enough: the message must also name the man who cannot play.
    EXPECT_TRUE(text.contains(traded->GetFullName())) << text.toStdString();
}

TEST_F(ClubChecksLineup, TheAssistantRefillsTheLinesAndTheRunGoesOn)
{
    LeaveItToTheAssistantAndRunTheChecks();
    // Going on quietly is only half of it; the assistant must also have replaced the traded man,
    // which leaves no fault in the lines.
    EXPECT_TRUE(club->GetLineupFaults().isEmpty()) << club->GetLineupFaults().join("; ").toStdString();
}

// The traded player's place taken in lines the manager draws up again, but a
// fit forward of the roster left undressed: 19 dressed where the rules and
// the roster give 20.
class ClubChecksShortLineup : public ClubChecksLineup
{
protected:
    void SetUp() override
    {
        // Needed first: it builds the club and trades one man away, leaving 19 on the list, 17
        // skaters and 2 goalies.
        ClubChecksLineup::SetUp();
        spare = Add(CPlayer::PosCentre);
        // Undone after Add, which dresses everyone, and before the lines are drawn up again, so
        // that the spare man is left out of them.
        spare->m_bDressed = false;
        club->GenerateLines();
        // The lines themselves are sound, so all that is short is the number of men dressed.
        ASSERT_TRUE(club->GetLineupFaults().isEmpty()) << club->GetLineupFaults().join("; ").toStdString();
    }
    int Dressed() const
    {
        // Counted over the club's own list, so the traded man is left out although nothing here
        // took off his dressed mark.
        return static_cast<int>(std::count_if(club->m_lPlayers.begin(), club->m_lPlayers.end(),
                                              [](const CPlayer* p) { return p->m_bDressed; }));
    }
    CPlayer* spare = nullptr;
};

TEST_F(ClubChecksShortLineup, AManagerWhoSetsHisLinesIsToldOnceWhatIsMissing)
{
    UpperArea bar(nullptr);
    const QString text = TheStopMessage(bar);
    // Of the 19 dressed two are goalies, which leaves 17 skaters where the rules allow 18.
    EXPECT_TRUE(text.contains(QStringLiteral("17 of 18 skaters dressed"))) << text.toStdString();
    EXPECT_EQ(Dressed(), 19) << "his lineup is his own";

    // He may play it so: the run goes on when he goes on.
    QSignalSpy messages(&bar, &UpperArea::openMessageDialog);
    // The same bar and an unchanged lineup: having been told once, the manager must not be stopped
    // again. The new spy starts from zero, so the first message is not counted.
    UpperArea::RunPass again;
    bar.RunClubChecks(manager, true, again);
    EXPECT_FALSE(again.stop);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ClubChecksShortLineup, TheAssistantDressesTheFullLineup)
{
    LeaveItToTheAssistantAndRunTheChecks();
    // The spare centre is the one undressed man on the roster, so reaching 20 means that the
    // assistant dressed him.
    EXPECT_EQ(Dressed(), 20);
    EXPECT_TRUE(club->GetLineupFaults().isEmpty()) << club->GetLineupFaults().join("; ").toStdString();
}
} // namespace
