// The question dialog's texts, its money test and what its OK does to the
// club's staff, and the confirmation box.
#include "ui/dialogs/QuestionDialog.h"
#include "core/database/ActingManager.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/DoneDialog.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

using namespace dialog_test;

namespace
{
// A club with a general manager, a head coach and a staff budget, and a candidate who belongs to
// no club. Each test asks one question by its number, presses OK or CANCEL, and then reads the
// records or the signals to see what the answer did.
class QuestionDialogStaff : public ::testing::Test
{
protected:
    // A default argument cannot read a member such as m_pCandidate, so this value stands for the
    // candidate until Ask replaces it with his id. It differs from -1, which the records use for
    // "no club".
    static constexpr int kCandidate = -2;

protected:
    void SetUp() override
    {
        m_pLeague = m_World.AddLeague();
        m_pLeague->m_iStaffSalaryBase = 75000;
        m_pLeague->m_iStaffSalaryRef = 100000;
        m_pLeague->m_iSeasonPhase = 2;
        // The order matters: the club needs its league, and the manager and the coach need the
        // club.
        m_pClub = m_World.AddTeam(m_pLeague);
        m_pClub->m_iStaffBudget = 5000000;
        m_pManager = m_World.AddActiveManager(m_pClub);
        m_pManager->m_iRole = CPersonnel::RoleGeneralManager;
        m_World.SetName(m_pManager, "Mats", "Berg");
        m_pCoach = m_World.AddStaff(CPersonnel::RoleHeadCoach, m_pClub->m_iId);
        m_World.SetName(m_pCoach, "Olle", "Strand");
        // A release costs a quarter of the yearly salary, so this coach costs 200000 / 4 = 50000
        // in the tests below.
        m_pCoach->SetSalary(200000);
        // Coach and club point at each other, he by his team id and the club by this slot. Both
        // sides have to be set, and the tests check both after a hire or a release.
        m_pClub->m_iHeadCoachId = m_pCoach->m_iId;
        m_pCandidate = m_World.AddStaff(CPersonnel::RoleHeadCoach, -1);
        // The tags in the last name show whether a text is treated as markup; they must appear as
        // typed.
        m_World.SetName(m_pCandidate, "Jan", "<b>Lind</b>");
    }

    // The question about its subject; a staff question is about the candidate
    // unless another is named.
    std::unique_ptr<QuestionDialog> Ask(int question, int subject = kCandidate)
    {
        auto dialog =
            std::make_unique<QuestionDialog>(&m_Parent, question, 500, 200, QString(), QString(), "Yes", "No",
                                             subject == kCandidate ? m_pCandidate->m_iId : subject);
        // The unique_ptr owns the dialog. If closing it on OK deleted it as well, it would be
        // destroyed twice.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        return dialog;
    }
    // The dialog is never shown in most tests, and isVisible would then be false for every button.
    // isHidden tells only whether the button itself was hidden. A missing button counts as not
    // offered.
    static bool OkShown(const QuestionDialog& dialog)
    {
        const QPushButton* ok = Button(dialog, "dialog_button_ok");
        return ok && !ok->isHidden();
    }

    // Members are built from top to bottom, so window size and date are set before the world.
    // Dialogs made by Ask are locals of a test and are gone before m_Parent, which would otherwise
    // delete its children itself.
    WindowSize m_Window{1280, 768};
    GameDate m_Date{QDate(2014, 1, 12)};
    TestWorld m_World;
    QWidget m_Parent;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pClub = nullptr;
    CPersonnel* m_pManager = nullptr;
    CPersonnel* m_pCoach = nullptr;
    CPersonnel* m_pCandidate = nullptr;
};
} // namespace

struct TextCase
{
    const char* name;
    int question;
    const char* title;
    const char* line2; // what line 2 begins with
};
// GoogleTest finds this by the argument's type and prints the row's name in a failure instead of
// its raw bytes.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the staff world with the table of rows; every row runs in a fresh world.
class QuestionDialogTexts : public QuestionDialogStaff, public ::testing::WithParamInterface<TextCase>
{
};

TEST_P(QuestionDialogTexts, TitleAndLinesFollowTheNumber)
{
    const TextCase& c = GetParam();
    CTournament* cup = m_World.AddTournament();
    cup->m_sName = "Spring Cup";
    CPlayer* player = m_World.AddPlayer();
    m_World.SetName(player, "Ake", "Holm");
    // The league editor's commissioner asks to delete the cup.
    m_pManager->m_bCommissionerMode = c.question == QuestionDialog::kDeleteTournament;

    // Each question names its own subject: the cup, the player or the candidate.
    const bool aboutPlayer = c.question == QuestionDialog::kPickPlayer ||
                             c.question == QuestionDialog::kProtectPlayer ||
                             c.question == QuestionDialog::kPickPlayerWithContract;
    // Row 8 passes the cup's id, rows 9, 10 and 12 the player's, and all others the candidate's. A
    // wrong kind of id would look up another record and change the name in the text.
    auto dialog = Ask(c.question, c.question == QuestionDialog::kDeleteTournament ? cup->m_iId
                                  : aboutPlayer                                   ? player->m_iId
                                                                                  : kCandidate);
    EXPECT_EQ(dialog->TitleLabel()->text(), c.title);
    EXPECT_EQ(dialog->TitleLabel()->objectName(), "dialog_header");
    const QString line = dialog->Line(1)->text();
    // Every string starts with the empty string, so an empty expectation needs its own test for an
    // empty line.
    EXPECT_TRUE(*c.line2 ? line.startsWith(c.line2) : line.isEmpty()) << line.toStdString();
    // Plain text is what keeps "<b>Lind</b>" readable as typed in the rows about the candidate.
    EXPECT_EQ(dialog->Line(1)->textFormat(), Qt::PlainText);
    EXPECT_TRUE(OkShown(*dialog));
    EXPECT_TRUE(Renders(*dialog));
}

// The first field of each row becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores. Question 0 names the coach who has to go and his 50000. Question
// 1 is asked about the candidate here, so it names Jan, and the expected start stops before the
// sum.
INSTANTIATE_TEST_SUITE_P(
    QuestionDialog, QuestionDialogTexts,
    ::testing::Values(
        TextCase{"HireHeadCoach", 0, "Hire a new Head Coach",
                 "and release O. Strand and pay a compensation of 50000"},
        TextCase{"ReleaseHeadCoach", 1, "Release your Head Coach", "Release Jan <b>Lind</b> and pay"},
        TextCase{"HireScout", 2, "Hire a new Scout", "Hire Jan <b>Lind</b> as scout"},
        TextCase{"Empty", 4, "", ""},
        TextCase{"HireAssistant", 5, "Hire a new Assistant Coach", "Hire Jan <b>Lind</b> as assistant"},
        TextCase{"Resign", 7, "Resign?", "Do you want to resign from your current team?"},
        TextCase{"DeleteTournament", 8, "Delete Tournament?", "Do you really want to delete the Spring Cup?"},
        TextCase{"Pick", 9, "Pick Player?", "Do you want to pick Ake Holm?"},
        TextCase{"Protect", 10, "Protect Player?", "Do you want to protect Ake Holm?"},
        TextCase{"DeleteSave", 11, "Delete Save?", "Do you want to delete this Saved Game?"},
        TextCase{"PickWithContract", 12, "Pick Player?", "Do you want to pick Ake Holm?"},
        TextCase{"SimToEnd", 13, "Finish Game?", "Are you sure you want to sim to the end"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST_F(QuestionDialogStaff, APickWithAContractStatesTheDemandAboveTheQuestion)
{
    CPlayer* player = m_World.AddPlayer();
    m_World.SetName(player, "Ake", "Holm");
    auto dialog = Ask(QuestionDialog::kPickPlayerWithContract, player->m_iId);
    // Only the start is compared, because the amount demanded is not fixed by this test.
    EXPECT_TRUE(dialog->Line(0)->text().startsWith("Ake Holm demands a yearly salary of "))
        << dialog->Line(0)->text().toStdString();
    EXPECT_EQ(dialog->Line(1)->text(), "Do you want to pick Ake Holm?");
}

TEST_F(QuestionDialogStaff, AMissingCompetitionIsNamedAndItsOkDoesNothing)
{
    // No tournament has been added to this world, so the id 7 finds none.
    auto dialog = Ask(QuestionDialog::kDeleteTournament, 7);
    EXPECT_EQ(dialog->Line(1)->text(), "This competition no longer exists.");
    // Nothing is checked afterwards: the step passes if OK gets through without a record to work
    // on.
    dialog->OkButton()->click();
}

// Three conditions allow the deletion: the manager is in commissioner mode, the cup belongs to his
// league, and the league's phase is the 2 set in SetUp. The cup is only marked, so its record can
// still be read after OK.
TEST_F(QuestionDialogStaff, DeletingACompetitionMarksItRemoved)
{
    CTournament* cup = m_World.AddTournament();
    cup->SetLeagueId(m_pLeague->m_iId);
    m_pManager->m_bCommissionerMode = true;
    auto dialog = Ask(QuestionDialog::kDeleteTournament, cup->m_iId);
    EXPECT_EQ(dialog->Line(2), nullptr);
    QSignalSpy refresh(dialog.get(), &QuestionDialog::updateMainScreen);
    dialog->OkButton()->click();
    EXPECT_TRUE(cup->m_bRemoved);
    EXPECT_EQ(refresh.count(), 1);
}

// A competition the manager may not take out is named with the reason, and
// the question offers no OK.
TEST_F(QuestionDialogStaff, ACompetitionOfALeagueInSeasonIsNotDeleted)
{
    CTournament* cup = m_World.AddTournament();
    cup->SetLeagueId(m_pLeague->m_iId);
    m_pManager->m_bCommissionerMode = true;
    // Only the phase differs from the test before, so the refusal comes from the season alone.
    m_pLeague->m_iSeasonPhase = CLeague::PhaseRegularSeason;
    auto dialog = Ask(QuestionDialog::kDeleteTournament, cup->m_iId);
    ASSERT_NE(dialog->Line(2), nullptr);
    EXPECT_EQ(dialog->Line(2)->text(), "Competitions can be deleted only in the off-season, after the playoffs.");
    EXPECT_FALSE(OkShown(*dialog));
    // The slot is called directly, past the hidden button, because the action must refuse by
    // itself and not rely on OK being out of reach.
    dialog->okReactionSlot();
    EXPECT_FALSE(cup->m_bRemoved);
}

TEST_F(QuestionDialogStaff, HiringAHeadCoachReleasesTheOldOneAndFillsTheSlot)
{
    auto dialog = Ask(QuestionDialog::kHireHeadCoach);
    const int demand = dialog->Demand();
    ASSERT_GT(demand, 0);
    EXPECT_TRUE(dialog->Line(0)->text().contains(QString::number(demand)))
        << dialog->Line(0)->text().toStdString();
    EXPECT_EQ(dialog->Line(2), nullptr) << "the club can pay";
    dialog->OkButton()->click();

    EXPECT_EQ(m_pCandidate->m_iTeamId, m_pClub->m_iId);
    EXPECT_EQ(m_pCandidate->GetSalary(), demand) << "the salary shown is the salary paid";
    EXPECT_EQ(m_pClub->m_iHeadCoachId, m_pCandidate->m_iId);
    EXPECT_EQ(m_pCoach->m_iTeamId, -1);
    EXPECT_EQ(m_pCoach->GetSalary(), 0);
    EXPECT_EQ(m_pClub->m_iOtherStaffExpenses, 50000) << "a quarter of the released coach's salary";
    // He was not the coach before the hire, so his role stays as it was.
    EXPECT_EQ(m_pManager->m_iRole, CPersonnel::RoleGeneralManager);
}

// Here the club's head coach slot holds the manager's own id. The hire changes his role back but
// leaves him at the club, and it costs no compensation because nobody is released.
TEST_F(QuestionDialogStaff, AManagerWhoCoachesHimselfHandsTheBenchOver)
{
    m_pManager->m_iRole = CPersonnel::RoleManagerCoach;
    // The fixture's coach is taken off the club first, so the manager is the only one behind the
    // bench.
    m_pCoach->SetTeamId(-1);
    m_pClub->m_iHeadCoachId = m_pManager->m_iId;
    auto dialog = Ask(QuestionDialog::kHireHeadCoach);
    EXPECT_TRUE(dialog->Line(1)->text().isEmpty()) << "nobody to release";
    dialog->OkButton()->click();
    EXPECT_EQ(m_pManager->m_iRole, CPersonnel::RoleGeneralManager);
    EXPECT_EQ(m_pManager->m_iTeamId, m_pClub->m_iId);
    EXPECT_EQ(m_pClub->m_iHeadCoachId, m_pCandidate->m_iId);
    EXPECT_EQ(m_pClub->m_iOtherStaffExpenses, 0);
}

TEST_F(QuestionDialogStaff, NotEnoughMoneyHidesOk)
{
    for (int question :
         {QuestionDialog::kHireHeadCoach, QuestionDialog::kHireScout, QuestionDialog::kHireAssistant})
    {
        m_pClub->m_iStaffBudget = 0;
        auto dialog = Ask(question);
        ASSERT_NE(dialog->Line(2), nullptr) << question;
        EXPECT_EQ(dialog->Line(2)->text(), "Not enough money!");
        EXPECT_FALSE(OkShown(*dialog)) << question;
        // isVisibleTo asks whether the button would show if the dialog did, which is what counts
        // for a dialog never opened.
        EXPECT_TRUE(Button(*dialog, "dialog_button_cancel")->isVisibleTo(dialog.get()));
    }
}

TEST_F(QuestionDialogStaff, ReleasingTheHeadCoachPutsTheManagerBehindTheBench)
{
    // The coach's id is passed here because the default subject would be the candidate.
    auto dialog = Ask(QuestionDialog::kReleaseHeadCoach, m_pCoach->m_iId);
    EXPECT_TRUE(dialog->Line(1)->text().startsWith("Release Olle Strand and pay "));
    dialog->OkButton()->click();
    EXPECT_EQ(m_pCoach->m_iTeamId, -1);
    EXPECT_EQ(m_pCoach->GetSalary(), 0);
    EXPECT_EQ(m_pClub->m_iOtherStaffExpenses, 50000);
    EXPECT_EQ(m_pManager->m_iRole, CPersonnel::RoleManagerCoach);
    EXPECT_EQ(m_pClub->m_iHeadCoachId, m_pManager->m_iId)
        << "the slot is never left naming the released coach";
}

TEST_F(QuestionDialogStaff, HiringAndReleasingAScout)
{
    auto hire = Ask(QuestionDialog::kHireScout);
    // Saved before the click because the release further down sets the salary to 0, and the
    // compensation is still checked against this amount.
    const int demand = hire->Demand();
    hire->OkButton()->click();
    EXPECT_EQ(m_pCandidate->m_iTeamId, m_pClub->m_iId);
    EXPECT_EQ(m_pCandidate->GetSalary(), demand);
    EXPECT_EQ(m_pClub->m_iHeadCoachId, m_pCoach->m_iId) << "a scout leaves the bench alone";

    // Built only after the hire, so that the question finds him on the club's staff.
    auto release = Ask(QuestionDialog::kReleaseScout);
    release->OkButton()->click();
    EXPECT_EQ(m_pCandidate->m_iTeamId, -1);
    EXPECT_EQ(m_pCandidate->GetSalary(), 0);
    // A quarter in whole numbers, with any remainder dropped.
    EXPECT_EQ(m_pClub->m_iOtherStaffExpenses, demand / 4);
}

TEST_F(QuestionDialogStaff, TheAnswerActsOnTheStaffMemberAskedAbout)
{
    // A scout of the club is released; the head coach stays.
    m_pCandidate->m_iRole = CPersonnel::RoleScout;
    m_pCandidate->m_iTeamId = m_pClub->m_iId;
    // His 80000 gives 20000, whereas the coach's 200000 would give 50000, so the amount booked
    // also tells who was released.
    m_pCandidate->SetSalary(80000);
    auto release = Ask(QuestionDialog::kReleaseScout);
    release->OkButton()->click();
    EXPECT_EQ(m_pCandidate->m_iTeamId, -1);
    EXPECT_EQ(m_pCoach->m_iTeamId, m_pClub->m_iId) << "the head coach was not the one asked about";
    EXPECT_EQ(m_pClub->m_iOtherStaffExpenses, 20000);
}

TEST_F(QuestionDialogStaff, WithoutTheManagersClubNothingIsHiredOrReleased)
{
    m_pManager->SetTeamId(-1);
    // The numbers for hiring and releasing staff. Number 4 is left out because it has no text and
    // only refreshes the screen.
    for (int question : {0, 1, 2, 3, 5, 6})
    {
        auto dialog = Ask(question);
        EXPECT_TRUE(dialog->Line(1)->text().isEmpty()) << question;
        // OK stays on offer without a club, so it is the action behind it that has to leave the
        // records alone.
        EXPECT_TRUE(OkShown(*dialog)) << question << ": no money test without a club";
        dialog->OkButton()->click();
    }
    EXPECT_EQ(m_pCandidate->m_iTeamId, -1);
    EXPECT_EQ(m_pCoach->m_iTeamId, m_pClub->m_iId);
    EXPECT_EQ(m_pClub->m_iOtherStaffExpenses, 0);
}

TEST_F(QuestionDialogStaff, ResigningLeavesTheClubAndGoesHome)
{
    auto dialog = Ask(QuestionDialog::kResign);
    QSignalSpy home(dialog.get(), &QuestionDialog::openHomeScreen);
    QSignalSpy bar(dialog.get(), &QuestionDialog::updateUpperArea);
    dialog->OkButton()->click();
    EXPECT_EQ(m_pManager->m_iTeamId, -1);
    ASSERT_EQ(home.count(), 1);
    EXPECT_FALSE(home.at(0).at(0).toBool());
    ASSERT_EQ(bar.count(), 1);
    // The first four values are -1 now that he has no club, and the fifth is the acting manager's
    // id.
    EXPECT_EQ(bar.at(0), (QList<QVariant>{-1, -1, -1, -1, int(ActingManagerId())}));
}

// For these numbers the dialog changes no record checked here; it emits a signal for others to act
// on. The table gives the signal and how often the main screen is asked to refresh.
TEST_F(QuestionDialogStaff, PassedOnQuestionsSignalAndRefreshAsTheirNumberSays)
{
    struct Case
    {
        int question;
        // Held as text, so that rows can name different signals in one type. A name the dialog
        // does not have leaves the spy at 0 and fails the row.
        const char* signal;
        int refreshes;
    };
    const Case cases[] = {{9, SIGNAL(finalizeDraftPick()), 0},
                          {12, SIGNAL(finalizeDraftPick()), 0},
                          {10, SIGNAL(finalizeDraftProtection()), 1},
                          {11, SIGNAL(deleteSavedGame()), 0},
                          {13, SIGNAL(simToEnd()), 1},
                          {4, SIGNAL(updateMainScreen()), 1}};
    for (const Case& c : cases)
    {
        auto dialog = Ask(c.question);
        // In the row for number 4 both spies listen to updateMainScreen, so the same single
        // emission is counted by each.
        QSignalSpy passed(dialog.get(), c.signal);
        QSignalSpy refresh(dialog.get(), &QuestionDialog::updateMainScreen);
        dialog->OkButton()->click();
        EXPECT_EQ(passed.count(), 1) << c.question;
        EXPECT_EQ(refresh.count(), c.refreshes) << c.question;
    }
}

TEST_F(QuestionDialogStaff, CancelOnlyCloses)
{
    // No unique_ptr here: the dialog deletes itself on close, and the QPointer turns null when
    // that has happened.
    QPointer<QuestionDialog> dialog = new QuestionDialog(&m_Parent, QuestionDialog::kHireScout, 500, 200,
                                                         QString(), QString(), "Yes", "No");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->CancelButton()->click();
    // Closing only posts the deletion. No event loop runs in the test, so the event is delivered
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(m_pCandidate->m_iTeamId, -1);
}

TEST(QuestionDialogDone, LinesAndPlace)
{
    EXPECT_EQ(DoneDialog::Lines(18), (QStringList{"Done!", ""}));
    EXPECT_EQ(DoneDialog::Lines(3), (QStringList{"Offersheet matched!", "The player stays at your team."}));
    // The box is 600 by 300. At a width of 1024 it is centred, (1024 - 600) / 2 = 212, and 184
    // lies 50 above the centred height of (768 - 300) / 2 = 234. At a width of 1000 x is 300,
    // where centring would give 200.
    EXPECT_EQ(DoneDialog::Place(1024, 768), QPoint(212, 184));
    EXPECT_EQ(DoneDialog::Place(1000, 768).x(), 300);

    // Set before the dialog is built, whose geometry must then match Place for the same size.
    WindowSize size(1024, 768);
    QWidget parent;
    DoneDialog dialog(&parent, 9);
    EXPECT_EQ(dialog.objectName(), "Popup");
    EXPECT_EQ(dialog.geometry(), QRect(212, 184, 600, 300));
    EXPECT_EQ(dialog.findChild<QLabel*>("header")->text(), "Confirmation!");
    EXPECT_EQ(dialog.findChild<QLabel*>("standartBlue")->text(), "Player claimed!");
    EXPECT_TRUE(Renders(dialog));
}
