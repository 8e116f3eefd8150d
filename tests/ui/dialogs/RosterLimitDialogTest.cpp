// The roster-limit dialog: the question or notice of every code, whether OK
// is offered, and what OK and CANCEL do to the records and the leagues'
// transaction logs.
#include "ui/dialogs/RosterLimitDialog.h"

#include "core/database/CRules.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/ClubMoney.h"
#include "support/ParameterNames.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/team/RosterWorld.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>
#include <memory>

using namespace dialog_test;

namespace
{
// The human manager's Club A in a league whose rules the cases adjust, its
// farm clubs E and F, and the selected player Ann Holm on Club A.
class RosterLimitDialogWorld : public RosterWorld
{
public:
    // The rule values are picked to be recognised later: 7 returns as the days left on the injury
    // list, and 20 and 4 appear in the notices about dressed players and foreigners. Phase 3 is
    // one in which a player may be released. The player is Ann Holm, and every question is about
    // her record until a test changes m_iAsked.
    RosterLimitDialogWorld()
    {
        league->m_iSeasonPhase = 3;
        rules->m_iInjuryCounter = 7;
        rules->m_iPlayersDressed = 20;
        rules->m_iMaxForeignPlayersRoster = 4;
        player = AddPlayer(QStringLiteral("Holm"), CPlayer::PosCentre, clubs[0]);
        clubs[0]->AddToFranchiseRoster(player);
        m_iAsked = player->m_iId;
    }

    // A goalie of the club (franchise Club A) who plays for the given club.
    CPlayer* AddGoalie(const QString& last, CTeam* playsFor)
    {
        // The franchise is always Club A, while the team id decides where he plays, so a goalie of
        // the farm club can still be called up by Club A.
        CPlayer* g = AddPlayer(last, CPlayer::PosGoalie, clubs[0]);
        g->SetTeamId(playsFor->m_iId);
        return g;
    }

    // The question about the player asked about (m_iAsked).
    int m_iAsked = -1;
    // The player is taken from m_iAsked at the moment of the call, so a test sets that member
    // first. Building the dialog can already change records, as code 20 does. The unique_ptr owns
    // the dialog, hence no deletion on close.
    std::unique_ptr<RosterLimitDialog> Ask(int code, int team)
    {
        auto dialog = std::make_unique<RosterLimitDialog>(&m_Parent, code, team, m_iAsked);
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        return dialog;
    }
    // Asks whether the button itself was hidden, since the dialog is usually not open and
    // isVisible would be false in any case.
    static bool OkShown(const RosterLimitDialog& dialog)
    {
        const QPushButton* ok = Button(dialog, "dialog_button_ok");
        return ok && !ok->isHidden();
    }
    // The entries of a league's log with that text.
    static int Logged(const CLeague* l, const char* text)
    {
        int n = 0;
        // The comparison adds 1 for an equal text and 0 otherwise, so the result is the number of
        // such entries.
        for (const CTransaction& t : l->m_vTransactions)
            n += t.m_sText == QLatin1String(text);
        return n;
    }
    // Without this call the move questions end at the question mark; with it they go on to say how
    // the cap hit changes.
    void CapTheLeague() { rules->m_iSalaryCap = 10000000; }

    // Every value a move may change, to see that CANCEL changed none.
    struct Snapshot
    {
        int team, franchise, status, link, relief, waiverTeam, rights, role, transactions, waivers, block;
        bool dressed;
        bool operator==(const Snapshot&) const = default;
    };
    // The values are matched to the members by position alone. A new member needs its value at the
    // same place here.
    Snapshot Take() const
    {
        const CPlayer* p = player;
        return {p->GetTeamId(),
                p->GetFranchiseTeamId(),
                p->GetRosterStatus(),
                p->m_iEmergencyLink,
                p->m_iCapRelief,
                p->m_iWaiverTeamId,
                p->GetRightsHolder(league->m_iId),
                p->GetTeamRole(),
                int(league->m_vTransactions.size() + farmLeague->m_vTransactions.size()),
                int(league->m_viWaivers.size()),
                int(league->m_lTradingBlock.size()),
                p->m_bDressed};
    }

    WindowSize m_Window{1280, 768};
    QWidget m_Parent;
    CPlayer* player = nullptr;
};

// One code: how the world is set, the text shown (a part of it, or exactly
// empty), whether OK is offered, and what OK must have done.
struct CodeCase
{
    const char* name;
    int code;
    // Runs once, before the snapshot and both dialogs, so its changes belong to the starting
    // state. It returns the club id handed to the dialog, or -1 for none.
    std::function<int(RosterLimitDialogWorld&)> setup; // gives the dialog's club
    const char* text;
    // When false, the text only has to occur somewhere in the message. That suits rows whose
    // message goes on with an amount the table does not fix.
    bool exact;
    bool okShown;
    // Called after the second dialog has been answered with OK, with the world as that answer left
    // it.
    std::function<void(RosterLimitDialogWorld&)> afterOk;
};
void PrintTo(const CodeCase& c, std::ostream* os)
{
    *os << c.name;
}

class RosterLimitDialogCodes : public RosterLimitDialogWorld, public ::testing::WithParamInterface<CodeCase>
{
};

using W = RosterLimitDialogWorld;

int NoClub(W&)
{
    return -1;
}
// Makes no check of its own. A row that uses it rests on the message, the OK button, the CANCEL
// comparison and the single refresh.
void Unchanged(W&) {}

// Club A's active manager has left his club: his league and rules are gone.
int ManagerWithoutClub(W& w)
{
    // The league still exists; only the manager's way to it is cut, and with it the way to the
    // rules.
    w.manager->SetTeamId(-1);
    return -1;
}

// Every row is answered twice in the same world, first with CANCEL and then with OK on a new
// dialog. This works only because CANCEL must leave the records alone, which the snapshot proves
// before OK is tried.
TEST_P(RosterLimitDialogCodes, TextButtonsAndMoves)
{
    const CodeCase& c = GetParam();
    const int team = c.setup(*this);

    // CANCEL: nothing moves (code 20 has put him back on the active roster
    // already, which the table checks below).
    Snapshot before = Take();
    {
        auto dialog = Ask(c.code, team);
        const QString text = dialog->MessageLabel()->text();
        if (c.exact)
            EXPECT_EQ(text, QString::fromUtf8(c.text));
        else
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.text))) << text.toStdString();
        EXPECT_EQ(OkShown(*dialog), c.okShown);
        EXPECT_TRUE(Renders(*dialog));
        // Building this dialog alone moves him from waivers, status 2, to the active roster,
        // status 0. The expected state is adjusted so that only changes made by CANCEL are
        // reported.
        if (c.code == RosterLimitDialog::kClearedWaivers)
            before.status = 0;
        QSignalSpy closed(dialog.get(), &BaseDialog::closeDialog);
        dialog->cancelReactionSlot();
        EXPECT_EQ(closed.count(), 1);
    }
    EXPECT_EQ(Take(), before) << "CANCEL moved something";

    auto dialog = Ask(c.code, team);
    QSignalSpy refreshed(dialog.get(), &RosterLimitDialog::updateMainScreen);
    // Called even when OK is not offered. A refused row must survive that too and still ask for
    // exactly one refresh.
    dialog->okReactionSlot();
    EXPECT_EQ(refreshed.count(), 1);
    c.afterOk(*this);
}

// The rows show how the roster status is coded: 0 active roster, 1 injury list, 2 waivers, 3
// reserve list. One code can have several rows, because club, cap, rules and phase decide which
// message it gives.
INSTANTIATE_TEST_SUITE_P(
    RosterLimitDialog, RosterLimitDialogCodes,
    ::testing::Values(
        CodeCase{"ActiveRosterFromReserveList", 0,
                 [](W& w)
                 {
                     // Starts on the reserve list, so OK has a change to make.
                     w.player->m_iRosterStatus = 3;
                     return -1;
                 },
                 "Move Ann Holm to the Active Roster?", true, true,
                 [](W& w) { EXPECT_EQ(w.player->GetRosterStatus(), 0); }},
        CodeCase{"RosterFull", 1, NoClub, "The Active Roster is full!", true, false, Unchanged},
        CodeCase{"InjuryListWithoutEmergency", 2,
                 [](W& w)
                 {
                     w.player->m_iInjuryId = 1;
                     // The injury lasts 10 days, but the stay on the list comes from the rule's
                     // counter and is 7.
                     w.player->m_iInjuryDays = 10;
                     w.player->m_bDressed = true;
                     return -1;
                 },
                 "Move Ann Holm to the Injury List?", true, true,
                 [](W& w)
                 {
                     EXPECT_EQ(w.player->GetRosterStatus(), 1);
                     EXPECT_EQ(w.player->m_iIrlDaysLeft, 7);
                     EXPECT_FALSE(w.player->m_bDressed);
                     // -1 means that no emergency call-up hangs on this injury.
                     EXPECT_EQ(w.player->m_iEmergencyLink, -1);
                     EXPECT_EQ(W::Logged(w.league, "To Injury List"), 1);
                 }},
        CodeCase{"StayOnInjuryList", 3,
                 [](W& w)
                 {
                     w.player->m_iRosterStatus = 1;
                     // The same 5 appears in the message, and OK is withheld while days remain.
                     w.player->m_iIrlDaysLeft = 5;
                     return -1;
                 },
                 "Ann Holm has to stay on the Injury List 5 days longer!", true, false, Unchanged},
        CodeCase{"PromotedFromTheFarm", 4,
                 [](W& w)
                 {
                     // She plays for the farm club but her franchise is still Club A, which makes
                     // the move a promotion and not a transfer.
                     w.player->SetTeamId(w.farms[0]->m_iId);
                     return w.clubs[0]->m_iId;
                 },
                 "Move Ann Holm to Club A?", true, true,
                 [](W& w)
                 {
                     EXPECT_EQ(w.player->GetTeamId(), w.clubs[0]->m_iId);
                     EXPECT_EQ(W::Logged(w.league, "Player Promoted"), 1);
                     EXPECT_EQ(w.player->GetTeamRole(), CPlayer::RoleBackupPlayer);
                     EXPECT_EQ(w.player->m_iHappinessReason, CPlayer::ReasonPromotion);
                     EXPECT_TRUE(w.clubs[0]->m_lPlayers.contains(w.player));
                 }},
        CodeCase{"SentDownToTheFarm", 4, [](W& w) { return w.farms[0]->m_iId; }, "Move Ann Holm to Farm E?",
                 true, true,
                 [](W& w)
                 {
                     EXPECT_EQ(w.player->GetTeamId(), w.farms[0]->m_iId);
                     // The entry goes into the log of Club A's league, not the farm league's.
                     EXPECT_EQ(W::Logged(w.league, "Sent Down"), 1);
                     EXPECT_EQ(w.player->GetTeamRole(), CPlayer::RoleCorePlayer);
                     EXPECT_EQ(w.player->m_iHappinessReason, CPlayer::ReasonSentDown);
                     // The farm club is also told that its roster changed.
                     EXPECT_EQ(w.farms[0]->m_iRosterChanged, 1);
                 }},
        CodeCase{"BetweenUnrelatedClubs", 4, [](W& w) { return w.clubs[1]->m_iId; },
                 "Move Ann Holm to Club B?", true, true,
                 [](W& w)
                 {
                     EXPECT_EQ(w.player->GetTeamId(), w.clubs[1]->m_iId);
                     // Neither a promotion nor a send-down, so nothing is logged, but the two
                     // clubs' player lists must both be updated.
                     EXPECT_TRUE(w.league->m_vTransactions.isEmpty());
                     EXPECT_TRUE(w.clubs[1]->m_lPlayers.contains(w.player));
                     EXPECT_FALSE(w.clubs[0]->m_lPlayers.contains(w.player));
                 }},
        CodeCase{"SendDownWithCapReducesTheHit", 4,
                 [](W& w)
                 {
                     // The same move as in the row for Farm E; only the cap adds the second line
                     // to the question.
                     w.CapTheLeague();
                     return w.farms[0]->m_iId;
                 },
                 "<br>The Cap hit will be reduced by", false, true, Unchanged},
        CodeCase{"CallUpWithCapIncreasesTheHit", 4,
                 [](W& w)
                 {
                     w.CapTheLeague();
                     // Moved down first, so the question is about the way up and the cap hit
                     // rises.
                     w.player->SetTeamId(w.farms[0]->m_iId);
                     return w.clubs[0]->m_iId;
                 },
                 "<br>The Cap hit will be increased by", false, true, Unchanged},
        CodeCase{"PlaceOnWaivers", 5,
                 [](W& w)
                 {
                     w.rules->m_iWaiverCounter = 2;
                     return w.farms[0]->m_iId;
                 },
                 "Place Ann Holm on waivers?", true, true,
                 [](W& w)
                 {
                     EXPECT_EQ(w.player->GetRosterStatus(), 2);
                     // She is not moved yet: the club she was meant for is remembered here while
                     // she is on waivers.
                     EXPECT_EQ(w.player->m_iWaiverTeamId, w.farms[0]->m_iId);
                     // The list is flat, with two numbers for each player: the id and then the
                     // days, here the 2 of the rule.
                     EXPECT_EQ(w.league->m_viWaivers, (QVector<int32_t>{w.player->m_iId, 2}));
                 }},
        CodeCase{"TakeBackFromWaivers", 6,
                 [](W& w)
                 {
                     // Builds by hand the state the previous row ends in, with the roles of the
                     // two clubs exchanged, so OK has a waiver entry to take away.
                     w.league->MoveOnWaiver(w.player->m_iId, 2);
                     w.player->m_iWaiverTeamId = w.clubs[0]->m_iId;
                     w.player->SetTeamId(w.farms[0]->m_iId);
                     return w.clubs[0]->m_iId;
                 },
                 "Move Ann Holm to Club A?", true, true,
                 [](W& w)
                 {
                     EXPECT_EQ(w.player->GetTeamId(), w.clubs[0]->m_iId);
                     EXPECT_EQ(w.player->GetRosterStatus(), 0);
                     // -1 is the answer for a place without an entry, so the list is empty again.
                     EXPECT_EQ(w.league->GetWaiverValue(0, 0), -1);
                 }},
        CodeCase{"SalaryCapExceeded", 7, NoClub, "Salary Cap exceeded!", true, true, Unchanged},
        CodeCase{"OntoTheTradingBlock", 8, NoClub, "Place Ann Holm on Trade List?", true, true,
                 [](W& w) { EXPECT_TRUE(w.league->m_lTradingBlock.contains(w.player)); }},
        CodeCase{"OffTheTradingBlock", 9,
                 [](W& w)
                 {
                     w.league->AddFromTradingBlock(w.player);
                     return -1;
                 },
                 "Remove Ann Holm from Trade List?", true, true,
                 [](W& w) { EXPECT_TRUE(w.league->m_lTradingBlock.isEmpty()); }},
        CodeCase{"DressedMaximum", 10, NoClub, "20 players are already dressed!", true, false, Unchanged},
        CodeCase{"NotInjured", 12, NoClub, "Ann Holm is not injured!", true, true, Unchanged},
        CodeCase{"ReserveList", 13, NoClub, "Move Ann Holm to the Reserve List?", true, true,
                 [](W& w) { EXPECT_EQ(w.player->GetRosterStatus(), 3); }},
        CodeCase{"ReleaseOnlyInTheOffseason", 14,
                 [](W& w)
                 {
                     w.league->m_iSeasonPhase = 0;
                     // Phase 0 alone is not the reason for the refusal; the rule allowing buyouts
                     // in the season has to be off as well.
                     w.rules->m_bBuyoutRegSeason = false;
                     return -1;
                 },
                 "It's only possible to release a player during the offseason!", true, false, Unchanged},
        CodeCase{"ReleaseOnUnconditionalWaivers", 14,
                 [](W& w)
                 {
                     // Both waiver rules are switched on, and the counter of 3 days means that she
                     // has to wait on the list before she is free.
                     w.rules->m_bUnconditionalWaivers = true;
                     w.rules->m_bWaivers = true;
                     w.rules->m_iWaiverCounter = 3;
                     return -1;
                 },
                 "Place Ann Holm on unconditional waivers?", true, true,
                 [](W& w)
                 {
                     EXPECT_EQ(w.player->GetRosterStatus(), 2);
                     // -2 stands where a club's id would be and marks the waivers as
                     // unconditional. She stays with her franchise for now.
                     EXPECT_EQ(w.player->m_iWaiverTeamId, -2);
                     EXPECT_EQ(w.player->GetFranchiseTeamId(), w.clubs[0]->m_iId);
                 }},
        CodeCase{"UnconditionalWaiversOfNoDaysRelease", 14,
                 [](W& w)
                 {
                     w.rules->m_bUnconditionalWaivers = true;
                     w.rules->m_bWaivers = true;
                     // With 0 days there is nothing to wait for. The question is the same as
                     // above, but OK releases her at once and leaves no waiver entry behind.
                     w.rules->m_iWaiverCounter = 0;
                     return -1;
                 },
                 "Place Ann Holm on unconditional waivers?", true, true,
                 [](W& w)
                 {
                     EXPECT_EQ(w.player->GetFranchiseTeamId(), -1);
                     EXPECT_TRUE(w.league->m_viWaivers.isEmpty());
                 }},
        CodeCase{"ReleaseAndPay", 14, NoClub, "Release Ann Holm and pay", false, true,
                 [](W& w)
                 {
                     // A release ends both ties, the franchise and the club she plays for.
                     EXPECT_EQ(w.player->GetFranchiseTeamId(), -1);
                     EXPECT_EQ(w.player->GetTeamId(), -1);
                 }},
        CodeCase{"ProtectedMaximum", 15, NoClub, "90 players are already protected!", true, false, Unchanged},
        CodeCase{"LapseRights", 16,
                 [](W& w)
                 {
                     // Both entries name Club A, so the rights are the club's own before the
                     // question is asked. After OK the holder reads as -2.
                     w.player->m_vLeagueRights = QVector<int>(2, w.clubs[0]->m_iId);
                     return w.clubs[0]->m_iId;
                 },
                 "Lapse the rights to Ann Holm?", true, true,
                 [](W& w) { EXPECT_EQ(w.player->GetRightsHolder(w.league->m_iId), -2); }},
        CodeCase{"RosterForeignerMaximum", 17, NoClub, "4 foreigners are already on the roster!", true, false,
                 Unchanged},
        CodeCase{"TooOldForTheFarm", 18,
                 [](W& w)
                 {
                     // Ann is older than 20. The next row asks the same about the same club
                     // without this limit and gets an empty message, and without a club the text
                     // speaks of the wrong age.
                     w.farmRules->m_iMaximumAge = 20;
                     return w.farms[0]->m_iId;
                 },
                 "Ann Holm is too old!", true, false, Unchanged},
        CodeCase{"WithinTheAgeLimits", 18, [](W& w) { return w.farms[0]->m_iId; }, "", true, false,
                 Unchanged},
        CodeCase{"WrongAgeWithoutAClub", 18, NoClub, "Ann Holm has the wrong age!", true, false, Unchanged},
        CodeCase{"NoMinorOption", 19, NoClub, "Ann Holm has no Minor Option!", true, false, Unchanged},
        CodeCase{"ClearedWaiversReleaseWithPay", 20,
                 [](W& w)
                 {
                     // On waivers, as she would be when they run out. The dialog changes this to 0
                     // before the question is answered, so OK releases a player who is already
                     // back on the active roster.
                     w.player->m_iRosterStatus = 2;
                     return -1;
                 },
                 "Ann Holm has cleared waivers. Release him and pay", false, true,
                 [](W& w) { EXPECT_EQ(w.player->GetFranchiseTeamId(), -1); }},
        CodeCase{"PickedFromWaivers", 21, NoClub, "Move not possible. You have picked Ann Holm from waivers!",
                 true, false, Unchanged},
        CodeCase{"NoMovementClause", 23, NoClub, "Move not possible. Ann Holm has a No Movement Clause!",
                 true, false, Unchanged},
        CodeCase{"NoTradeClause", 24, NoClub, "Move not possible. Ann Holm has a No Trade Clause!", true,
                 false, Unchanged},
        CodeCase{"ClubRefusesToTrade", 26, NoClub, "The Club A don't want to trade Ann Holm", true, false,
                 Unchanged},
        CodeCase{"UnknownCode", 40, NoClub, "", true, true, Unchanged},
        // The moves that read the manager's club, league or rules are refused
        // without them.
        CodeCase{"InjuryListWithoutAClub", 2, ManagerWithoutClub, "Move not possible!", true, false,
                 Unchanged},
        CodeCase{"WaiversWithoutAClub", 5, ManagerWithoutClub, "Move not possible!", true, false, Unchanged},
        CodeCase{"DressedWithoutAClub", 10, ManagerWithoutClub, "Move not possible!", true, false, Unchanged},
        CodeCase{"ForeignersDressedWithoutAClub", 11, ManagerWithoutClub, "Move not possible!", true, false,
                 Unchanged},
        CodeCase{"ReleaseWithoutAClub", 14, ManagerWithoutClub, "Move not possible!", true, false, Unchanged},
        CodeCase{"ProtectedWithoutAClub", 15, ManagerWithoutClub, "Move not possible!", true, false,
                 Unchanged},
        CodeCase{"LapseWithoutAClub", 16, ManagerWithoutClub, "Move not possible!", true, false, Unchanged},
        CodeCase{"ForeignersWithoutAClub", 17, ManagerWithoutClub, "Move not possible!", true, false,
                 Unchanged},
        CodeCase{"ReleaseWithoutRules", 14,
                 [](W& w)
                 {
                     // Club and league stay in place, but no rules are found under this id, and
                     // the release cannot be worked out.
                     w.league->m_iRulesId = 999;
                     return -1;
                 },
                 "Move not possible!", true, false, Unchanged},
        CodeCase{"LongInjuryWithoutAContract", 2,
                 [](W& w)
                 {
                     // Three things meet here: a capped league, a long injury of 30 days and a
                     // contract that has ended. The same code is accepted further up with 10 days
                     // and no cap.
                     w.CapTheLeague();
                     w.player->m_iInjuryId = 1;
                     w.player->m_iInjuryDays = 30;
                     w.player->GetContract()->m_iStatus = CContract::StatusEnded;
                     return -1;
                 },
                 "Move not possible!", true, false, Unchanged}),
    PrintedParamName());

// --- The long-term injury relief ---

struct ReliefCase
{
    const char* name;
    int injuryDays;
    // The part of the player's cap hit that is expected to be set free, in full currency units.
    int relief;
};
void PrintTo(const ReliefCase& c, std::ostream* os)
{
    *os << c.name;
}

class RosterLimitDialogRelief : public RosterLimitDialogWorld,
                                public ::testing::WithParamInterface<ReliefCase>
{
};

// Berg's 10,000,000 and Ann's 1,500,000 make 11,500,000 against a ceiling of 11,000,000. Only the
// 500,000 above the ceiling is relieved, not her whole salary.
TEST_P(RosterLimitDialogRelief, OnlyALongInjuryFreesTheCapHitTheClubHasNoRoomFor)
{
    const ReliefCase& c = GetParam();
    CapTheLeague(); // a ceiling of 11,000,000 with the tolerance
    CPlayer* star = AddPlayer(QStringLiteral("Berg"), CPlayer::PosLeftWing, clubs[0]);
    // All three years get the same amount, so the cap hit is that amount for a single year as well
    // as for an average over the contract.
    for (int y = 0; y < 3; ++y)
        star->GetContract()->SetYearSalary(y, 0, 10000000);
    for (int y = 0; y < 3; ++y)
        player->GetContract()->SetYearSalary(y, 0, 1500000);
    player->m_iInjuryId = 1;
    player->m_iInjuryDays = static_cast<uint16_t>(c.injuryDays);
    // Checked first, because the expected relief is worked out from this ceiling.
    ASSERT_EQ(clubs[0]->GetSalaryCeiling(true), 11000000);

    // The temporary dialog lives until the end of the statement, so OK has finished before it is
    // destroyed.
    Ask(RosterLimitDialog::kToInjuryList, -1)->okReactionSlot();
    EXPECT_EQ(player->GetRosterStatus(), 1);
    EXPECT_EQ(player->m_iCapRelief, c.relief);
}

// 30 days count as a long injury and 23 do not, so the limit lies somewhere from 24 to 30.
INSTANTIATE_TEST_SUITE_P(RosterLimitDialog, RosterLimitDialogRelief,
                         ::testing::Values(ReliefCase{"ThirtyDays", 30, 500000},
                                           ReliefCase{"TwentyThreeDays", 23, 0}),
                         PrintedParamName());

// --- The emergency call-up chain ---

class RosterLimitDialogEmergency : public RosterLimitDialogWorld, public ::testing::WithParamInterface<bool>
{
protected:
    // Club A needs two goalies and has exactly two fit ones until one is injured. That leaves one,
    // which is what opens the emergency call-up. The third goalie plays for Farm E and is the one
    // to be called.
    void SetUp() override
    {
        rules->m_bWaivers = true;
        rules->m_bWaiverSetting = true;
        league->m_aiMinRoster[0] = 2;
        // The other two minimums are zero, so only the shortage of goalies can open a call-up.
        league->m_aiMinRoster[1] = 0;
        league->m_aiMinRoster[2] = 0;
        injured = AddGoalie(QStringLiteral("Injured"), clubs[0]);
        AddGoalie(QStringLiteral("Healthy"), clubs[0]);
        callUp = AddGoalie(QStringLiteral("Called"), farms[0]);
        injured->m_iInjuryId = 1;
        injured->m_iInjuryDays = 10;
    }
    CPlayer* injured = nullptr;
    CPlayer* callUp = nullptr;
};

// Three dialogs in a row, each depending on the one before: the injured goalie goes on the list,
// the replacement comes up, and the injured one returns. His m_iEmergencyLink carries the state
// from one to the next: -1 for none, -2 for a call-up that is open, and then the id of the player
// called.
TEST_P(RosterLimitDialogEmergency, TheCallUpGoesBackWhenTheInjuredPlayerReturns)
{
    const bool affiliate = GetParam();
    m_iAsked = injured->m_iId;
    auto ask = Ask(RosterLimitDialog::kToInjuryList, -1);
    EXPECT_TRUE(ask->MessageLabel()->text().endsWith("<br>An emergency callup is possible!"));
    ask->okReactionSlot();
    EXPECT_EQ(injured->m_iEmergencyLink, -2);

    // The call-up is asked about the replacement, while the link to him is written on the injured
    // goalie.
    m_iAsked = callUp->m_iId;
    Ask(RosterLimitDialog::kEmergencyCallUp, clubs[0]->m_iId)->okReactionSlot();
    EXPECT_EQ(callUp->GetTeamId(), clubs[0]->m_iId);
    EXPECT_EQ(injured->m_iEmergencyLink, callUp->m_iId);
    EXPECT_EQ(Logged(league, "Player Promoted (Emer. Call up)"), 1);

    // Cutting the farm clubs' tie to Club A leaves the replacement nowhere to be sent down to, so
    // he must go to the reserve list.
    if (!affiliate)
        for (CTeam* farm : farms)
            farm->m_aiAffiliates[0] = -1;
    m_iAsked = injured->m_iId;
    // Built only after the ties are cut, because the message already names where the replacement
    // goes.
    auto back = Ask(RosterLimitDialog::kToActiveRoster, -1);
    EXPECT_TRUE(back->MessageLabel()->text().endsWith(
        affiliate ? "Ann Called has to return to Farm E!" : "Ann Called has to return to reserve list!"))
        << back->MessageLabel()->text().toStdString();
    back->okReactionSlot();
    EXPECT_EQ(injured->GetRosterStatus(), 0);
    // The link is cleared, so a later return cannot send the same replacement away a second time.
    EXPECT_EQ(injured->m_iEmergencyLink, -1);
    EXPECT_EQ(Logged(league, "From Injury List"), 1);
    if (affiliate)
    {
        EXPECT_EQ(callUp->GetTeamId(), farms[0]->m_iId);
        EXPECT_EQ(Logged(league, "Sent Down"), 1);
    }
    else
    {
        // He stays with Club A and only changes his status.
        EXPECT_EQ(callUp->GetTeamId(), clubs[0]->m_iId);
        EXPECT_EQ(callUp->GetRosterStatus(), 3);
        EXPECT_EQ(Logged(league, "To Reserve List 3"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(RosterLimitDialog, RosterLimitDialogEmergency, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "WithAnAffiliate" : "WithoutAnAffiliate"; });
} // namespace

// --- Single situations ---

TEST_F(RosterLimitDialogWorld, ClearedWaiversOverTheContractMaximumCannotBeCancelled)
{
    // Ann and Berg are two contracts against a maximum of 1. Since the dialog has already put her
    // back on the roster, CANCEL would keep the club over the limit, so only the release is left.
    rules->m_iContractMaximum = 1;
    AddPlayer(QStringLiteral("Berg"), CPlayer::PosLeftWing, clubs[0]);
    player->m_iRosterStatus = 2;
    auto dialog = Ask(RosterLimitDialog::kClearedWaivers, -1);
    EXPECT_EQ(player->GetRosterStatus(), 0);
    EXPECT_FALSE(Button(*dialog, "dialog_button_cancel")->isEnabled());
    EXPECT_TRUE(OkShown(*dialog));

    // Two contracts at a maximum of 2 are within the limit, and CANCEL is available again.
    rules->m_iContractMaximum = 2;
    EXPECT_TRUE(Button(*Ask(RosterLimitDialog::kClearedWaivers, -1), "dialog_button_cancel")->isEnabled());
}

TEST_F(RosterLimitDialogWorld, AnOfferNoClubClaimsSaysSo)
{
    player->m_bWaiverClaimed = true;
    auto dialog = Ask(RosterLimitDialog::kOfferToWaiverTeams, -1);
    EXPECT_EQ(dialog->MessageLabel()->text(), "Do you want to offer Ann Holm to the other waiver teams!");
    // The answer comes as a signal with title, text and button label, so the spy has to listen
    // before OK is pressed.
    QSignalSpy message(dialog.get(), &RosterLimitDialog::openMessageDialog);
    dialog->okReactionSlot();
    ASSERT_EQ(message.count(), 1);
    EXPECT_EQ(message.at(0).at(0).toString(), "Attention!");
    EXPECT_EQ(message.at(0).at(1).toString(), "No other team is interested in A. Holm");
    EXPECT_EQ(message.at(0).at(2).toString(), "Ok");
    // Nobody claimed the player, so the franchise is unchanged.
    EXPECT_EQ(player->GetFranchiseTeamId(), clubs[0]->m_iId);
}

TEST_F(RosterLimitDialogWorld, NamesAreShownAsTheyAreWritten)
{
    world.SetName(player, QStringLiteral("Ann"), QStringLiteral("<b>Holm</b>"));
    clubs[1]->m_sName = QStringLiteral("Club <i>B</i>");
    auto dialog = Ask(RosterLimitDialog::kMoveToClub, clubs[1]->m_iId);
    // The message is rich text because it uses line breaks, so names of players and clubs have to
    // be escaped or their tags would be taken as markup.
    EXPECT_EQ(dialog->MessageLabel()->text(),
              "Move Ann &lt;b&gt;Holm&lt;/b&gt; to Club &lt;i&gt;B&lt;/i&gt;?");
    EXPECT_EQ(dialog->MessageLabel()->textFormat(), Qt::RichText);
}

TEST_F(RosterLimitDialogWorld, OkRefreshesTheTopBarAndClosesTheDialog)
{
    auto* dialog = new RosterLimitDialog(&m_Parent, RosterLimitDialog::kNotInjured, -1, m_iAsked);
    // This dialog is on the heap without an owner in the test and deletes itself on close, which
    // the QPointer then shows.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<RosterLimitDialog> guard(dialog);
    dialog->show();
    QSignalSpy top(dialog, &RosterLimitDialog::UpdateUpperAreaInfo);
    dialog->okReactionSlot();
    ASSERT_EQ(top.count(), 1);
    // The second value is the league's id and the fourth the player's, counted from 0 in the spy's
    // list.
    EXPECT_EQ(top.at(0).at(1).toInt(), league->m_iId);
    EXPECT_EQ(top.at(0).at(3).toInt(), player->m_iId);
    // The deletion is only posted when the dialog closes and needs this call to be carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

// Calling up a farm club's own player: the question names the change the
// club's cap hit then shows (he counts with the minimum salary), not his
// whole salary.
TEST_F(RosterLimitDialogWorld, TheCallUpNamesTheCapHitChangeThePagesShow)
{
    CapTheLeague();
    rules->m_iMinimumSalary = 500000;
    CPlayer* farmer = AddPlayer(QStringLiteral("Hogan"), CPlayer::PosRightWing, farms[0]);
    // 825000 in each of the three years, well above the minimum of 500000, so the two amounts
    // cannot be confused in the result.
    farmer->GetContract()->SetYearSalary(0, 0, 825000);
    farmer->GetContract()->SetYearSalary(1, 0, 825000);
    farmer->GetContract()->SetYearSalary(2, 0, 825000);
    m_iAsked = farmer->m_iId;
    // Read before the move, so that the difference afterwards is what this call-up alone adds.
    const int before = GetClubMoney(*clubs[0]).capHit;
    auto dialog = Ask(4, clubs[0]->m_iId);
    // Copied before OK, since the text has to be the forecast made while he was still at the farm
    // club.
    const QString text = dialog->MessageLabel()->text();
    dialog->okReactionSlot();
    ASSERT_EQ(farmer->GetTeamId(), clubs[0]->m_iId);
    const int change = GetClubMoney(*clubs[0]).capHit - before;
    // Fixes the amount itself: the hit rises by 500,000, not 825,000. The text is then held
    // against the same number, so forecast and result must agree.
    EXPECT_EQ(change, 500000);
    EXPECT_TRUE(text.endsWith(QStringLiteral("The Cap hit will be increased by $500,000")))
        << text.toStdString();
}
