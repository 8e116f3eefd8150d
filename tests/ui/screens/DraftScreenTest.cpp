// The draft room on its day: who is on the clock, the manager's pick, the run
// buttons and the end of the draft, and the draft log of past drafts.
#include "ui/screens/DraftScreen.h"

#include "core/database/CSettings.h"
#include "core/news/CLeagueEvent.h"
#include "core/transactions/CDraft.h"
#include "support/ScreenShell.h"
#include "ui/screens/DraftLogScreen.h"
#include "ui/screens/DraftRooms.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/team/RosterWorld.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ReadableColour.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <ostream>

namespace draft_screen_test
{
// A league draft on 15 August 2014 with two rounds of four picks and twelve prospects. The order
// is clubs 1, 2, 0, 3, so the manager's club 0 picks third in each round. A full draft takes eight
// players and leaves four, and many of the counts in the tests rest on these numbers.
class DraftScreenWorld : public RosterWorld
{
protected:
    DraftScreenWorld()
    {
        draft = new CDraft();
        // The place in g_Drafts is the draft's id. The league and DraftRef name the draft by that
        // id, so it is set before either uses it.
        draft->m_iId = g_Drafts.append(draft);
        draft->SetName(QStringLiteral("Entry Draft"));
        draft->SetDate(QDate(2014, 8, 15));
        draft->m_usRounds = 2;
        draft->m_usPicksPerRound = 4;
        draft->m_usGoalieRounds = 0;
        draft->m_usSkaterRounds = 0;
        // SetOrder reads the number of rounds, so it comes after m_usRounds here and in each test
        // that changes the rounds.
        SetOrder({1, 2, 0, 3});
        league->m_iDraftOneId = draft->m_iId;
        for (int i = 0; i < 12; ++i)
        {
            // Prospects 0, 4 and 8 are goalies and the others centres. The two-digit numbers make
            // the order of names equal to the order of indices.
            CPlayer* p = AddPlayer(QStringLiteral("Prospect %1").arg(i, 2, 10, QChar('0')),
                                   i % 4 == 0 ? CPlayer::PosGoalie : CPlayer::PosCentre, nullptr);
            p->SetBirthDate(1996, 3, 1);
            // No club has the index -1, so at the start nobody holds a prospect's rights and
            // DrafteesOf counts only what the draft hands out.
            p->m_vLeagueRights = QVector<int>(3, -1);
            draft->m_lstClass.append(p);
            prospects.push_back(p);
        }
        // Type 2 is the event DraftEvent searches for. The tests of the draft's end read its date
        // to see that the next draft day has been set.
        m_Store.AddEvent(QDate(2014, 8, 15), 2, league->m_iId);
    }
    // Clears the flag that the commissioner tests switch on. In the destructor this also happens
    // when a failed ASSERT leaves the test body early.
    ~DraftScreenWorld() override { m_Date.World().m_bSeveralHumanManagers = false; }

    // The league's draft, as its room and its log are opened for it.
    DraftRef Room() const { return {draft->m_iId, league->m_iId}; }

    // The round's order by the clubs' places (0 is the manager's club).
    void SetOrder(const QList<int>& places)
    {
        // The order is one flat list, round after round: two rounds of {1, 2, 0, 3} make eight
        // entries, and the first pick of the second round is entry 4. A place of -1 is stored as
        // -1 and stands for a pick without a club.
        draft->m_vecOrder.clear();
        for (int round = 0; round < draft->m_usRounds; ++round)
            for (int place : places)
                draft->m_vecOrder.append(place < 0 ? -1 : clubs[place]->m_iId);
    }
    // Gives the club a pick table of the draft's rounds, all its own.
    void GiveOwnPicks(CTeam* club)
    {
        // Each row of the table is three numbers appended in turn: year, round counted from 1, and
        // the owning club's id. The table size counts rows, not numbers. A test can then trade a
        // pick away by overwriting column 2 of its row.
        for (int round = 0; round < draft->m_usRounds; ++round)
        {
            club->AddDraftPick(2014);
            club->AddDraftPick(static_cast<uint16_t>(round + 1));
            club->AddDraftPick(static_cast<uint16_t>(club->m_iId));
        }
        club->SetDraftPickTableSize(draft->m_usRounds);
    }
    // Counts by the rights each prospect carries, not by the draft's own lists, so it shows what a
    // pick really changed in the player.
    int DrafteesOf(const CTeam* club) const
    {
        int n = 0;
        for (const CPlayer* p : prospects)
            n += p->GetRightsHolder(league->m_iId) == club->m_iId ? 1 : 0;
        return n;
    }
    // Gives the first event of type 2, or null when there is none.
    const CLeagueEvent* DraftEvent()
    {
        for (const CLeagueEvent* event : m_Store.LeagueEvents())
            if (event && event->m_iType == 2)
                return event;
        return nullptr;
    }
    // The tests compare this count before and after a run, so messages that were already there do
    // not matter.
    int Messages() { return static_cast<int>(m_Store.Messages().size()); }

    CDraft* draft = nullptr;
    std::vector<CPlayer*> prospects;
};

// --- Who is on the clock ---

struct OwnerCase
{
    const char* name;
    int owner; // the place of the club that owns the manager's first pick; -1 a club abroad
    bool ownerActive;
    int expected; // the place of the club on the clock
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const OwnerCase& c, std::ostream* os)
{
    *os << c.name;
}

class DraftScreenOwner : public DraftScreenWorld, public ::testing::WithParamInterface<OwnerCase>
{
};

// A traded pick goes to its owner only if that club is active and plays in this league; otherwise
// it stays with the club named in the order. Owner 2 therefore puts club 2 on the clock, while a
// club abroad or the inactive club 3 leaves club 0 there.
TEST_P(DraftScreenOwner, TheClubOnTheClockFollowsThePickOwnerRule)
{
    const OwnerCase& c = GetParam();
    SetOrder({0, 1, 2, 3});
    for (CTeam* club : clubs)
        GiveOwnPicks(club);
    CLeague* abroad = world.AddLeague();
    CTeam* foreign = world.AddTeam(abroad);
    foreign->m_sName = QStringLiteral("Foreign Club");
    CTeam* owner = c.owner < 0 ? foreign : clubs[c.owner];
    owner->m_bActive = c.ownerActive;
    // Row 0 is the pick of the first round and column 2 its owner. The trade is made before the
    // room is built, because the clock is read right after construction.
    clubs[0]->SetDraftPicksDirect(0, 2, static_cast<uint16_t>(owner->m_iId));

    DraftScreen room(nullptr, Room());
    const CTeam* expected = clubs[c.expected];
    EXPECT_TRUE(room.IsDraftRunning());
    EXPECT_EQ(room.ClockClub(), expected->m_iId);
    const QTreeWidgetItem* first = room.OrderList()->topLevelItem(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(1), expected->GetFullName());
    // The rules' green, as it reads on the list's rows.
    EXPECT_EQ(first->foreground(1).color(), ReadableColour::OnRows(QColor(0, 150, 0), room.OrderList()));
    // Two rounds of four picks, one row for each.
    EXPECT_EQ(room.OrderList()->topLevelItemCount(), 8);

    // The menu offers the pick itself only when the manager's own club is on the clock, which here
    // means an expected place of 0.
    room.SetMenuPlayer(prospects[1]->GetId());
    const QStringList entries = Entries(room.BuildContextMenu());
    EXPECT_EQ(entries.contains(QStringLiteral("Pick %1").arg(prospects[1]->GetShortName())), c.expected == 0)
        << entries.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, DraftScreenOwner,
                         ::testing::Values(OwnerCase{"PickKept", 0, true, 0},
                                           OwnerCase{"TradedWithinTheLeague", 2, true, 2},
                                           OwnerCase{"TradedToAnotherLeague", -1, true, 0},
                                           OwnerCase{"HeldByAnInactiveClub", 3, false, 0}),
                         [](const ::testing::TestParamInfo<OwnerCase>& info)
                         { return std::string(info.param.name); });

// --- The manager's pick: positional rounds ---

struct RoundCase
{
    const char* name;
    // Rounds count from 0, goalie rounds first. With 2 goalie and 23 skater rounds, rounds 0 and 1
    // take goalies and rounds 2 to 24 take skaters, so the cases try both sides of the border and
    // the last skater round. With 0 and 0 no round is tied to a position.
    uint16_t goalieRounds, skaterRounds, round;
    bool pickGoalie;
    const char* refusal; // empty: accepted
};

void PrintTo(const RoundCase& c, std::ostream* os)
{
    *os << c.name;
}

class DraftScreenRounds : public DraftScreenWorld, public ::testing::WithParamInterface<RoundCase>
{
};

TEST_P(DraftScreenRounds, APositionalRoundTakesOnlyItsPosition)
{
    const RoundCase& c = GetParam();
    // Thirty rounds, so that round 24 lies inside the draft. Set before SetOrder, which then
    // writes 30 * 4 = 120 entries.
    draft->m_usRounds = 30;
    SetOrder({0, 1, 2, 3});
    draft->m_usGoalieRounds = c.goalieRounds;
    draft->m_usSkaterRounds = c.skaterRounds;
    draft->m_usRound = c.round;
    DraftScreen room(nullptr, Room());
    QSignalSpy message(&room, &DraftScreen::openMessageDialog);
    QSignalSpy question(&room, &DraftScreen::openQuestionDialog);
    // Prospect 0 is a goalie and prospect 1 a centre.
    room.SetMenuPlayer(prospects[c.pickGoalie ? 0 : 1]->GetId());
    room.DraftPlayerSlot();
    // An accepted player only leads to the question dialog, and FinalizePick makes the pick later.
    // A refused one leads to the message dialog with the reason. Exactly one of the two signals
    // may come.
    if (QString::fromLatin1(c.refusal).isEmpty())
    {
        EXPECT_EQ(message.size(), 0);
        ASSERT_EQ(question.size(), 1);
        EXPECT_EQ(question[0][0].toInt(), 9);
    }
    else
    {
        EXPECT_EQ(question.size(), 0);
        ASSERT_EQ(message.size(), 1);
        EXPECT_EQ(message[0][0].toString(), QStringLiteral("Attention!"));
        EXPECT_EQ(message[0][1].toString(), QString::fromLatin1(c.refusal));
        EXPECT_EQ(message[0][3].toString(), QStringLiteral("Cancel"));
    }
    EXPECT_EQ(draft->GetCurrentRound(), c.round) << "no pick is made here";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DraftScreenRounds,
    ::testing::Values(RoundCase{"GoalieRoundTakesAGoalie", 2, 23, 0, true, ""},
                      RoundCase{"GoalieRoundRefusesASkater", 2, 23, 1, false, "Please select a Goalie!"},
                      RoundCase{"SkaterRoundRefusesAGoalie", 2, 23, 2, true, "Please select a Skater!"},
                      RoundCase{"SkaterRoundTakesASkater", 2, 23, 24, false, ""},
                      RoundCase{"NoPositionalRoundsTakeAGoalie", 0, 0, 0, true, ""},
                      RoundCase{"NoPositionalRoundsTakeASkater", 0, 0, 1, false, ""}),
    [](const ::testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.name); });

TEST_F(DraftScreenWorld, AFullProtectedListRefusesThePickWithTheRosterLimit)
{
    SetOrder({0, 1, 2, 3});
    // One place on the list, taken by the club's earlier pick.
    rules->m_iPlayerProtectedList = 1;
    // The rights are cleared first and then given to the manager's club in its own league, so this
    // prospect fills the single place. The ASSERT below proves that the list really is full before
    // the room is tried.
    prospects[0]->ClearLeagueRights();
    prospects[0]->SetRightsHolder(clubs[0]->GetLeagueId(), clubs[0]->m_iId);
    ASSERT_EQ(clubs[0]->CountProtectedListPlayers(), 1);
    DraftScreen room(nullptr, Room());
    QSignalSpy limit(&room, &DraftScreen::openRosterLimitDialog);
    QSignalSpy question(&room, &DraftScreen::openQuestionDialog);
    room.SetMenuPlayer(prospects[1]->GetId());
    room.DraftPlayerSlot();
    // The limit dialog, opened for the manager's club, takes the place of the question, so there
    // is nothing he could confirm.
    ASSERT_EQ(limit.size(), 1);
    EXPECT_EQ(limit[0][0].toInt(), 15);
    EXPECT_EQ(limit[0][1].toInt(), clubs[0]->m_iId);
    EXPECT_EQ(question.size(), 0);
}

// --- The run buttons ---

TEST_F(DraftScreenWorld, PickUntilHumanStopsBeforeTheManagersPick)
{
    DraftScreen room(nullptr, Room());
    room.ContinueUntilHumanSlot();
    EXPECT_EQ(draft->GetCurrentRound(), 0);
    EXPECT_EQ(draft->GetCurrentPick(), 2);
    EXPECT_EQ(room.ClockClub(), clubs[0]->m_iId);
    EXPECT_EQ(draft->m_lstClass.size(), 10) << "two computer picks";
    EXPECT_EQ(room.PicksList()->topLevelItemCount(), 2);
    EXPECT_EQ(room.PicksList()->topLevelItem(0)->text(0), QStringLiteral("2")) << "the latest pick first";

    // Both slots are called again on the manager's turn: they must check the turn themselves,
    // since a call like this goes past the disabled buttons.
    room.ContinueUntilHumanSlot();
    room.ContinueSlot();
    EXPECT_EQ(draft->GetCurrentPick(), 2) << "no pick while the manager is on the clock";
    EXPECT_EQ(draft->m_lstClass.size(), 10);
}

TEST_F(DraftScreenWorld, FinishDraftLetsTheManagersPicksPassAndConcludes)
{
    const int messages = Messages();
    DraftScreen room(nullptr, Room());
    // The spies are attached before the run, because the progress dialog is opened and closed
    // while the slot is still working.
    QSignalSpy opened(&room, &DraftScreen::openProgressDialog);
    QSignalSpy closed(&room, &DraftScreen::closeProgressDialog);
    room.FinishDraftSlot();
    EXPECT_TRUE(draft->IsThrough());
    EXPECT_TRUE(draft->m_bFinished);
    // The manager's two picks are passed over, so six of the eight are made: none for club 0, two
    // for club 1. The picks list below shows the same six rows.
    EXPECT_EQ(DrafteesOf(clubs[0]), 0);
    EXPECT_EQ(DrafteesOf(clubs[1]), 2);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][0].toInt(), 2);
    EXPECT_EQ(closed.size(), 1);
    ASSERT_NE(DraftEvent(), nullptr);
    EXPECT_EQ(DraftEvent()->m_Date, QDate(2015, 8, 15)) << "next year's draft day";
    EXPECT_EQ(Messages(), messages + 1) << "the conclusion news";
    for (int b = 0; b < DraftScreen::RunButtonCount; ++b)
        EXPECT_FALSE(room.Button(DraftScreen::RunButton(b))->isEnabled()) << "button " << b;
    EXPECT_EQ(room.PicksList()->topLevelItemCount(), 6) << "the day's picks stay listed";
}

// Here the computer also picks for the manager, unlike FinishDraftSlot: all eight picks are made,
// his club gets two players, and 12 - 8 = 4 prospects remain.
TEST_F(DraftScreenWorld, CpuFinishDraftFillsTheManagersPicks)
{
    DraftScreen room(nullptr, Room());
    room.KiFinishDraftSlot();
    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_EQ(DrafteesOf(clubs[0]), 2);
    EXPECT_EQ(draft->m_lstClass.size(), 4);
}

TEST_F(DraftScreenWorld, AnOrderEntryWithoutAClubPassesItsPick)
{
    SetOrder({-1, 1, 0, 3});
    DraftScreen room(nullptr, Room());
    EXPECT_EQ(room.OrderList()->topLevelItem(0)->text(1), QString());
    // The pick counts as used although no club makes it: the clock moves from 0 to 1 and the class
    // stays at twelve. If the pick did not move on, a run would stand still at such an entry.
    room.ContinueSlot();
    EXPECT_EQ(draft->GetCurrentPick(), 1);
    EXPECT_EQ(draft->m_lstClass.size(), 12);
}

TEST_F(DraftScreenWorld, ForfeitingTheLastPickConcludesTheDraft)
{
    SetOrder({1, 2, 3, 0});
    // Round 1 and pick 3, both counted from 0, are the eighth and last pick, and the order gives
    // it to the manager. The draft must also conclude when this pick is given up and no player is
    // taken.
    draft->m_usRound = 1;
    draft->m_usPick = 3;
    const int messages = Messages();
    DraftScreen room(nullptr, Room());
    room.ForfeitPickSlot();
    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_EQ(Messages(), messages + 1);
    EXPECT_EQ(DraftEvent()->m_Date, QDate(2015, 8, 15));
}

struct ButtonCase
{
    const char* name;
    int clockPlace; // the club on the clock
    bool commissioner;
    bool listed; // the club on the clock has a draft list
    // The expected state of the buttons. nextPick also holds for the button that runs until the
    // human's turn, and useList also for the one that clears the list.
    bool nextPick, forfeit, useList;
};

void PrintTo(const ButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

class DraftScreenButtons : public DraftScreenWorld, public ::testing::WithParamInterface<ButtonCase>
{
};

// Without commissioner mode, the manager can run picks only on other clubs' turns, and forfeit or
// use a list only on his own. A computer club's draft list does not enable the list buttons for
// him. As commissioner he may do all of this for whichever club is on the clock, but the list
// buttons still need that club to have a list.
TEST_P(DraftScreenButtons, TheButtonsFollowTheTurn)
{
    const ButtonCase& c = GetParam();
    // Only the first entry matters here. For place 1 the order is {1, 1, 2, 3}, with club 1 in it
    // twice, which does no harm because no pick is made.
    SetOrder({c.clockPlace, 1, 2, 3});
    m_Date.World().m_bSeveralHumanManagers = c.commissioner;
    manager->m_bCommissionerMode = c.commissioner;
    if (c.listed)
        clubs[c.clockPlace]->m_lDraftList.append(prospects[5]);
    DraftScreen room(nullptr, Room());
    EXPECT_TRUE(room.Button(DraftScreen::ButtonFinish)->isEnabled());
    EXPECT_TRUE(room.Button(DraftScreen::ButtonCpuFinish)->isEnabled());
    EXPECT_EQ(room.Button(DraftScreen::ButtonNextPick)->isEnabled(), c.nextPick);
    EXPECT_EQ(room.Button(DraftScreen::ButtonUntilHuman)->isEnabled(), c.nextPick);
    EXPECT_EQ(room.Button(DraftScreen::ButtonForfeit)->isEnabled(), c.forfeit);
    EXPECT_EQ(room.Button(DraftScreen::ButtonUseList)->isEnabled(), c.useList);
    EXPECT_EQ(room.Button(DraftScreen::ButtonClearList)->isEnabled(), c.useList);
    // Protecting players belongs to the expansion draft, and this one is not.
    EXPECT_FALSE(room.Button(DraftScreen::ButtonProtect)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DraftScreenButtons,
    ::testing::Values(ButtonCase{"ComputerClubsTurn", 1, false, true, true, false, false},
                      ButtonCase{"ManagersTurn", 0, false, false, false, true, false},
                      ButtonCase{"ManagersTurnWithAList", 0, false, true, false, true, true},
                      ButtonCase{"CommissionerOnAnotherClubsTurn", 1, true, true, true, true, true},
                      ButtonCase{"CommissionerOnHisOwnTurn", 0, true, false, true, true, false}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(DraftScreenWorld, TheDayAfterNothingRunsAndTheStartIsShown)
{
    // The draft's date is moved one day back, so today is no longer its day. The room must compare
    // the dates and not take the picks still open as a sign that the draft runs.
    draft->SetDate(QDate(2014, 8, 14));
    DraftScreen room(nullptr, Room());
    EXPECT_FALSE(room.IsDraftRunning());
    for (int b = 0; b < DraftScreen::RunButtonCount; ++b)
        EXPECT_FALSE(room.Button(DraftScreen::RunButton(b))->isEnabled()) << "button " << b;
    EXPECT_TRUE(room.InfoText()->toPlainText().startsWith(QStringLiteral("The Entry Draft starts on ")));
    // Called directly, the slots have to refuse as well, so the class keeps its twelve players.
    room.ContinueSlot();
    room.FinishDraftSlot();
    EXPECT_EQ(draft->m_lstClass.size(), 12);
}

// In the expansion draft of this year the runs halt at the second round until the manager, whose
// club is marked as having lost a player, has protected once more. Both the run to his turn and
// the full computer run must stop there.
TEST_F(DraftScreenWorld, TheExpansionOf1967StopsTheRunsForOneMoreProtection)
{
    draft->m_bExpansionDraft = true;
    draft->m_usYear = CDraft::kReprotectionYear;
    // Three rounds, and the order is filled again to match, so that rounds are still left after
    // the halt in round 1.
    draft->m_usRounds = 3;
    SetOrder({1, 2, 0, 3});
    draft->m_usRound = 1;
    clubs[0]->m_bExpansionLoss = true;
    DraftScreen room(nullptr, Room());
    QSignalSpy prompt(&room, &DraftScreen::openMessageDialog);
    // The signal has more than one form, so qOverload picks the one with a bool.
    QSignalSpy protect(&room, qOverload<bool>(&DraftScreen::openProtectPlayersScreen));
    // Refreshed once the spies are attached, so that the prompt is sent where they can see it. The
    // check below accepts more than one prompt.
    room.updateScreen();
    EXPECT_TRUE(room.Button(DraftScreen::ButtonProtect)->isEnabled());
    ASSERT_GE(prompt.size(), 1);
    EXPECT_EQ(prompt[0][1].toString(), QStringLiteral("Please protect one additional player!"));
    room.ContinueUntilHumanSlot();
    room.KiFinishDraftSlot();
    EXPECT_EQ(draft->GetCurrentRound(), 1);
    EXPECT_EQ(draft->GetCurrentPick(), 0) << "no pick before the manager protects";
    EXPECT_FALSE(draft->m_bFinished);
    room.Button(DraftScreen::ButtonProtect)->click();
    EXPECT_EQ(protect.size(), 1);

    // Once his list has no room, the runs go on for the rest of the draft.
    draft->m_usReprotectGoalies = 0;
    // With both counters at 0 there is no place left for a goalie or a skater, which
    // IsProtectionDone takes as finished. The refresh then turns the button off and the runs work
    // again.
    draft->m_usReprotectSkaters = 0;
    room.updateScreen();
    EXPECT_TRUE(room.IsProtectionDone());
    EXPECT_FALSE(room.Button(DraftScreen::ButtonProtect)->isEnabled());
    room.ContinueUntilHumanSlot();
    EXPECT_EQ(draft->GetCurrentPick(), 2) << "on to the manager's turn";
}

// --- The manager's pick ---

TEST_F(DraftScreenWorld, TheManagersPickTakesTheRightsAndLeavesEveryList)
{
    SetOrder({0, 1, 2, 3});
    CPlayer* pick = prospects[3];
    // The same prospect stands on two clubs' lists. Once drafted he has to leave both, while
    // prospect 4 keeps his place on the manager's list.
    clubs[0]->m_lDraftList = {pick, prospects[4]};
    clubs[2]->m_lDraftList = {pick};
    DraftScreen room(nullptr, Room());
    room.SetMenuPlayer(pick->GetId());
    // The step that follows the confirmed question. It gives the rights, writes the player's draft
    // record, takes him out of the class and the lists, and moves the clock on.
    room.FinalizePick();
    EXPECT_EQ(pick->GetRightsHolder(league->m_iId), clubs[0]->m_iId);
    ASSERT_EQ(pick->GetDraftEntryCount(), 1);
    // Column 4 of a draft record holds the club that drafted him.
    EXPECT_EQ(pick->GetDraftEntryValue(0, 4), clubs[0]->m_iId);
    EXPECT_FALSE(draft->m_lstClass.contains(pick));
    EXPECT_EQ(clubs[0]->m_lDraftList, QList<CPlayer*>({prospects[4]}));
    EXPECT_TRUE(clubs[2]->m_lDraftList.isEmpty());
    EXPECT_EQ(draft->GetCurrentPick(), 1);
    EXPECT_EQ(room.PicksList()->topLevelItemCount(), 1);

    // Called a second time with no new player chosen. The prospect has already left the class, so
    // neither his record nor the clock may change.
    room.FinalizePick();
    EXPECT_EQ(pick->GetDraftEntryCount(), 1) << "a stale Yes drafts nobody twice";
    EXPECT_EQ(draft->GetCurrentPick(), 1);
}

TEST_F(DraftScreenWorld, TheCommissionersPickGoesToTheClubOnTheClock)
{
    m_Date.World().m_bSeveralHumanManagers = true;
    manager->m_bCommissionerMode = true;
    // In the default order club 1 picks first, so the rights must go to club 1 and not to the
    // manager's club 0.
    DraftScreen room(nullptr, Room());
    room.SetMenuPlayer(prospects[2]->GetId());
    room.FinalizePick();
    EXPECT_EQ(prospects[2]->GetRightsHolder(league->m_iId), clubs[1]->m_iId);
}

TEST_F(DraftScreenWorld, TheManagersLastPickConcludesTheDraft)
{
    SetOrder({1, 2, 3, 0});
    // The eighth and last pick again, this time made by the manager. FinalizePick has to conclude
    // the draft just as the run and the forfeit do: finished flag, one message, and the event a
    // year on.
    draft->m_usRound = 1;
    draft->m_usPick = 3;
    const int messages = Messages();
    DraftScreen room(nullptr, Room());
    room.SetMenuPlayer(prospects[6]->GetId());
    room.FinalizePick();
    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_EQ(Messages(), messages + 1);
    EXPECT_EQ(DraftEvent()->m_Date, QDate(2015, 8, 15));
}

// --- The draft list ---

TEST_F(DraftScreenWorld, TheDraftListMovesAndItsPositionsAreOffered)
{
    clubs[0]->m_lDraftList = {prospects[0], prospects[1], prospects[2], prospects[3], prospects[4]};
    DraftScreen room(nullptr, Room());
    room.SetMenuPlayer(prospects[3]->GetId());
    QMenu* menu = room.BuildContextMenu();
    QAction* sub = Entry(menu, QStringLiteral("Change Draft List Position"));
    ASSERT_NE(sub, nullptr);
    // The prospect is fourth of five, so every position except his own "04" is offered.
    EXPECT_EQ(Entries(sub->menu()), QStringList({"01", "02", "03", "05"}));
    // The first entry is "01", so he moves to the head of the list. Removing him and adding him
    // again then puts him at its end.
    room.ChangeDraftListPositionSlot(sub->menu()->actions().at(0));
    EXPECT_EQ(clubs[0]->m_lDraftList.first(), prospects[3]);
    room.RemoveFromDraftListSlot();
    EXPECT_FALSE(clubs[0]->IsOnDraftList(prospects[3]));
    room.AddToDraftListSlot();
    EXPECT_EQ(clubs[0]->m_lDraftList.last(), prospects[3]);
}

// --- The page ---

TEST_F(DraftScreenWorld, TheRoomRendersEmptyAndAfterTheDraft)
{
    {
        draft->m_lstClass.clear();
        DraftScreen room(nullptr, Room());
        EXPECT_EQ(room.Prospects()->topLevelItemCount(), 0);
        EXPECT_FALSE(room.grab().isNull());
    }
    {
        // A draft id of -1 means the league has no draft. The room must still build and draw, with
        // a message in place of the draft.
        DraftScreen room(nullptr, {-1, league->m_iId});
        EXPECT_EQ(room.InfoText()->toPlainText(), QStringLiteral("The ML has no draft."));
        EXPECT_FALSE(room.grab().isNull());
    }
}

TEST_F(DraftScreenWorld, ARestoredRoomKeepsItsDraftAndAGoneDraftShowsNothing)
{
    {
        DraftScreen room(nullptr, Room());
        // The slot expects a position in the chooser, not the number of the table set, so
        // PositionOf translates 10 first.
        room.TableSetSlot(DraftScreen::PositionOf(10, false));
        EXPECT_EQ(room.TableSet(), 10);
    }
    HistoryEntry entry;
    // The first three values are the league, the table set and the draft. The room is rebuilt from
    // them alone, without a DraftRef.
    entry.SetValues({league->m_iId, 10, draft->m_iId, 0, 1, 6, true, 0, false, false, 0});
    {
        DraftScreen room(entry, nullptr);
        EXPECT_EQ(room.TableSet(), 10);
        EXPECT_TRUE(room.IsDraftRunning()) << "the entry's draft";
        EXPECT_EQ(room.Prospects()->topLevelItemCount(), 12);
    }
    // No draft has the id 99, and the entry also ends after three values. The room must come up
    // with empty lists instead of reaching for a draft that is not there.
    entry.SetValues({league->m_iId, 10, 99});
    DraftScreen room(entry, nullptr);
    EXPECT_FALSE(room.IsDraftRunning());
    EXPECT_EQ(room.Prospects()->topLevelItemCount(), 0);
    EXPECT_EQ(room.OrderList()->topLevelItemCount(), 0);
}

TEST_F(DraftScreenWorld, TheRoomWearsTheSkinWhilePicksAreMade)
{
    // The fonts are registered before the room is built, because the button widths checked at the
    // end depend on the font in use.
    for (const QString& file : QDir(QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/fonts")).entryList(QDir::Files))
        QFontDatabase::addApplicationFont(QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/fonts/") + file);
    const QString skin = QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/skins/default");
    QFile qss(skin + QStringLiteral("/default.qss"));
    ASSERT_TRUE(qss.open(QIODevice::ReadOnly));
    QString sheet = QString::fromLatin1(qss.readAll());
    CSettings::FillSkinPath(sheet, skin);

    for (CTeam* club : clubs)
        club->m_iBudget = 40000000;
    // The program wears the skin from its start, before any screen is built.
    qApp->setStyleSheet(sheet);
    DraftScreen room(nullptr, Room());
    room.show();
    // Clubs 1 and 2 pick, then the manager in third place, then club 3 once more through the run
    // button: four picks in all, which completes the first round.
    room.ContinueSlot();
    room.ContinueSlot();
    EXPECT_EQ(room.PicksList()->topLevelItemCount(), 2);
    EXPECT_EQ(room.ClockClub(), clubs[0]->m_iId);
    room.SetMenuPlayer(prospects[5]->GetId());
    room.FinalizePick();
    room.ContinueSlot();
    // Lets Qt deliver waiting layout and paint events, so the picture and the button widths show
    // the finished page.
    QApplication::processEvents();
    const QPixmap picture = room.grab();
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(room.PicksList()->topLevelItemCount(), 4);
    // The room's picture goes to the folder RIMEHOLT_GRAB_DIR names, when it does.
    const QString folder = qEnvironmentVariable("RIMEHOLT_GRAB_DIR");
    if (!folder.isEmpty())
        picture.save(QDir(folder).filePath(QStringLiteral("draft-room.png")));
    for (int b = 0; b < DraftScreen::RunButtonCount; ++b)
    {
        const QPushButton* button = room.Button(DraftScreen::RunButton(b));
        // A button narrower than its text would cut the text off under the skin's font and
        // padding.
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text())) << "button " << b;
    }
    // The style sheet belongs to the whole application, so it is taken off again for the tests
    // that follow.
    qApp->setStyleSheet(QString());
}

// --- The draft log ---

class DraftScreenLog : public DraftScreenWorld
{
};

// The season reads 2014/2015, but the year stored with it, by which the draft records are found,
// depends on the kind of world: 2015 normally and 2014 in a historical one.
TEST_F(DraftScreenLog, TheSeasonCarriesTheYearOfItsDraftRecordsByGameKind)
{
    {
        DraftLogScreen log(nullptr, Room());
        const QComboBox* box = log.SeasonBox();
        ASSERT_GE(box->count(), 1);
        EXPECT_EQ(box->itemText(box->count() - 1), QStringLiteral("2014/2015"));
        EXPECT_EQ(box->itemData(box->count() - 1).toInt(), 2015);
    }
    m_Date.World().m_iWorldKind = CWorld::kHistoricalWorld;
    DraftLogScreen log(nullptr, Room());
    const QComboBox* box = log.SeasonBox();
    EXPECT_EQ(box->itemData(box->count() - 1).toInt(), 2014);
}

TEST_F(DraftScreenLog, ARetiredDrafteeOpensTheRetiredPage)
{
    DraftScreen room(nullptr, Room());
    room.KiFinishDraftSlot();
    auto* retired = new CPlayer();
    retired->m_iId = g_RetiredPlayers.append(retired);
    world.SetName(retired, QStringLiteral("Old"), QStringLiteral("Timer"));
    retired->m_bRetired = true;
    // One row of seven numbers, with the draft's id first, then the year, and the drafting club in
    // column 4. m_iDraftRecordCount is set to 1 to match.
    retired->m_lDraftRecords = {draft->m_iId, 2014, 0, 0, clubs[1]->m_iId, 0, -1};
    retired->m_iDraftRecordCount = 1;
    // In a historical world the season's stored year is 2014, the year in the retired player's
    // record, so his row belongs to the season shown.
    m_Date.World().m_iWorldKind = CWorld::kHistoricalWorld;

    DraftLogScreen log(nullptr, Room());
    EXPECT_EQ(log.Season(), 2014);
    EXPECT_EQ(log.List()->topLevelItemCount(), 9) << "eight picks of the day and the retired draftee";
    EXPECT_FALSE(log.grab().isNull());
    QSignalSpy opened(&log, &DraftLogScreen::openPlayerInfoScreen);
    for (int row = 0; row < log.List()->topLevelItemCount(); ++row)
    {
        QTreeWidgetItem* item = log.List()->topLevelItem(row);
        // The row is looked up by name, so the test does not depend on the list's order. The last
        // check makes sure that it was found at all.
        if (item->text(4) != retired->GetFullName())
            continue;
        log.OpenPlayerSlot(item, 0);
        ASSERT_EQ(opened.size(), 1);
        // The flag in the reference matters: the same index without it would name an active
        // player.
        EXPECT_EQ(opened[0][0].value<PlayerRef>(), (PlayerRef{retired->m_iId, true}));
    }
    EXPECT_EQ(opened.size(), 1);
}

// The log holds itself the row of each draftee's draft table it shows: the
// players' work values, which the engine's line work and the draft room's
// list write at any time, neither are written by the log nor change its rows.
TEST_F(DraftScreenLog, TheLogSortsByTheRowsItHoldsNotByThePlayersWorkValues)
{
    DraftScreen room(nullptr, Room());
    room.KiFinishDraftSlot();
    m_Date.World().m_iWorldKind = CWorld::kHistoricalWorld;
    // One value for all players: a log that wrote its sort keys into them would show up as a
    // changed 5, and one that sorted by them could not order its rows.
    for (CPlayer* p : g_Players)
        if (p)
            p->m_iSortValue = 5;
    DraftLogScreen log(nullptr, Room());
    for (CPlayer* p : g_Players)
        if (p)
        {
            EXPECT_EQ(p->m_iSortValue, 5) << "the log writes no player";
        }
    PlayerTable* list = log.List();
    ASSERT_EQ(list->topLevelItemCount(), 8);

    // Another list sorts meanwhile and leaves its own values in the players.
    for (CPlayer* p : g_Players)
        if (p)
            p->m_iSortValue = 3;
    for (Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder})
    {
        SCOPED_TRACE(order);
        // The indicator sets the direction, and the call after it sorts the rows. Both directions
        // are tried.
        list->header()->setSortIndicator(1, order);
        list->customSortByColumn(1);
        ASSERT_EQ(list->topLevelItemCount(), 8);
        for (int row = 0; row < 8; ++row)
        {
            // Overall picks run from 1 to 8, so the first row is 1 ascending and 8 descending. The
            // round follows from four picks each: pick 4 gives (4 - 1) / 4 + 1 = 1, and pick 8
            // gives (8 - 1) / 4 + 1 = 2.
            const int overall = order == Qt::AscendingOrder ? row + 1 : 8 - row;
            EXPECT_EQ(list->topLevelItem(row)->text(1), QString::number(overall)) << row;
            EXPECT_EQ(list->topLevelItem(row)->text(0), QString::number((overall - 1) / 4 + 1)) << row;
        }
    }
}

TEST_F(DraftScreenLog, AnEmptyLogRenders)
{
    DraftLogScreen log(nullptr, Room());
    EXPECT_EQ(log.List()->topLevelItemCount(), 0);
    EXPECT_FALSE(log.grab().isNull());
    // The flag changes after the log was built, so the refresh has to read it again and lock the
    // season box.
    draft->m_bExpansionDraft = true;
    log.updateScreen();
    EXPECT_FALSE(log.SeasonBox()->isEnabled()) << "an expansion draft is held once";
}
} // namespace draft_screen_test

namespace draft_screen_test
{
// Runs the draft world inside the shell, where pages are opened through Screens() and Step(true)
// goes back, while the tests above build their screens directly.
class DraftScreenShell : public ScreenShell<DraftScreenWorld>
{
public:
    void SetUp() override
    {
        SetRow<DraftScreen>();
        SetRow<DraftLogScreen>();
        BackToStart(true);
    }
    void TearDown() override { BackToStart(true); }
};

// A draft's link opens that draft's room, a room of its own: Back shows the
// first draft's room again (the link used to redraw the room shown, which
// kept its first draft, and named the other only to the window).
TEST_F(DraftScreenShell, ADraftsLinkOpensItsOwnRoomAndBackShowsTheFirst)
{
    auto* other = new CDraft();
    other->m_iId = g_Drafts.append(other);
    other->SetName(QStringLiteral("Import Draft"));
    other->SetDate(QDate(2014, 9, 15));
    // The link carries only the draft's id, so the league has to hold this draft before the link
    // is opened. The room's reference names both.
    league->m_iDraftTwoId = other->m_iId;
    Screens()->openDraftScreen(Room());
    ASSERT_NE(Shown<DraftScreen>(), nullptr);
    EXPECT_EQ(Shown<DraftScreen>()->ShownRef().value<DraftRef>(), Room());

    Screens()->openLabelLink(QStringLiteral("draft#%1").arg(other->m_iId));
    Settle();
    ASSERT_NE(Shown<DraftScreen>(), nullptr);
    EXPECT_EQ(Shown<DraftScreen>()->ShownRef().value<DraftRef>(), (DraftRef{other->m_iId, league->m_iId}));
    // Going back must restore the whole reference, not just the type of page, since both pages are
    // draft rooms.
    Step(true);
    ASSERT_NE(Shown<DraftScreen>(), nullptr);
    EXPECT_EQ(Shown<DraftScreen>()->ShownRef().value<DraftRef>(), Room());

    // The log of each draft is a page of its own too.
    Screens()->openDraftLogScreen({other->m_iId, league->m_iId});
    Settle();
    ASSERT_NE(Shown<DraftLogScreen>(), nullptr);
    EXPECT_EQ(Shown<DraftLogScreen>()->ShownRef().value<DraftRef>(), (DraftRef{other->m_iId, league->m_iId}));
    // The page shown is already a draft log, but for another draft, so the request must not be
    // taken as one for the page already open.
    Screens()->openDraftLogScreen(Room());
    Settle();
    ASSERT_NE(Shown<DraftLogScreen>(), nullptr);
    EXPECT_EQ(Shown<DraftLogScreen>()->ShownRef().value<DraftRef>(), Room());
}

// The room a league's page opens: its draft of the day, else its first draft.
TEST_F(DraftScreenWorld, ALeaguesRoomIsItsDraftOfTheDay)
{
    // With -1 no draft is named, so the league decides. In the next line the draft is named, and
    // the league given as 99 is replaced by the one that holds it.
    EXPECT_EQ(DraftRooms::RoomOf(-1, league->m_iId), Room());
    EXPECT_EQ(DraftRooms::RoomOf(draft->m_iId, 99), Room()) << "a draft's league is the one that holds it";
    auto* second = new CDraft();
    second->m_iId = g_Drafts.append(second);
    league->m_iDraftTwoId = second->m_iId;
    // An event of type 23 dated today makes the second draft the answer, although the first
    // draft's event of type 2 is still in the store.
    m_Store.AddEvent(CPerson::Today(), 23, league->m_iId);
    EXPECT_EQ(DraftRooms::RoomOf(-1, league->m_iId), (DraftRef{second->m_iId, league->m_iId}));
}
} // namespace draft_screen_test
