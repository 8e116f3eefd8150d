/*
 * Opens the job page for a club, reads the terms the owner has stored on his own record, and signs
 * them through ContinueSlot, either as a renewal with the manager's club or as a move to another.
 * The fixture fixes the manager's contract, his reputation and the clubs' staff budgets, so that
 * the salaries can be predicted. Opening the page writes the offer to the owner and ContinueSlot
 * reads it back, so tests note the salary and years after Open and before signing. The remaining
 * tests cover the texts shown, a club without an owner and the page restored from the history.
 */
#include "ui/screens/office/ApplyForJobScreen.h"

#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/transactions/JobOffer.h"
#include "support/ChosenCurrency.h"
#include "support/WindowView.h"
#include "ui/widgets/MoneySpinBox.h"
#include "ui/screens/office/OfficeScreenWorld.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

namespace apply_for_job_screen_test
{
class ApplyForJobScreenPage : public OfficeScreenWorld
{
protected:
    ApplyForJobScreenPage()
    {
        // The renewal test starts from this salary and this one remaining year: 250000 grows to
        // 265000, and the year left is added to the years offered.
        manager->SetSalary(250000);
        manager->m_iContractYears = 1;
        manager->m_iReputation = 30;
        league->m_iStaffSalaryRef = 300000;
        league->m_iStaffSalaryBase = 200000;
        // A budget far above the salaries used here keeps the staff budget from deciding the
        // offer; the test of the four-fifths limit lowers it for one club.
        for (CTeam* club : clubs)
            club->m_iStaffBudget = 5000000;
    }

    std::unique_ptr<ApplyForJobScreen> Open(int team)
    {
        // The page gets no parent, so the unique pointer alone deletes it and a test can end the
        // page by leaving a scope.
        return std::make_unique<ApplyForJobScreen>(nullptr, ClubRef{team});
    }
    QPushButton* Accept(const ApplyForJobScreen& screen)
    {
        // The action buttons share one object name, so the caption tells them apart. The result is
        // null when no caption matches, and the callers use it unchecked.
        for (QPushButton* b : screen.findChildren<QPushButton*>(QStringLiteral("action")))
            if (b->text() == QLatin1String("ACCEPT OFFER"))
                return b;
        return nullptr;
    }
    // Files a job offer from the given club as a personal message and returns the manager's link
    // to it, which is where the answered mark is kept.
    CMessageLink* JobOffer(int team)
    {
        auto* message = new CMessage();
        message->m_iKind = CMessage::KindPersonal;
        message->m_iRecipientId = manager->m_iId;
        message->m_iAnswerCode = CMessage::AnswerJobOffer;
        message->m_iTeamIds[0] = team;
        message->SetSubject(QStringLiteral("Job offer"));
        // The true files the message as one that waits for an answer; the move to a new club is
        // expected to settle it.
        m_Store.AddMessage(message, true);
        return m_Store.FindMessageLink(message->m_iNumber, manager->m_iId);
    }
};

TEST_F(ApplyForJobScreenPage, ARenewalGrowsTheSalaryWithTheOwnersConfidence)
{
    // With a confidence of 70 the raise is 6 percent: 250000 becomes 265000.
    owners[0]->m_iConfidence = 70;
    auto screen = Open(clubs[0]->m_iId);
    EXPECT_EQ(owners[0]->m_iOfferSalary, 265000);
    const int years = owners[0]->m_iOfferYears;
    // The offered length is checked as a range of two to four years, so the exact value is read
    // from the owner for the checks below.
    EXPECT_GE(years, 2);
    EXPECT_LE(years, 4);
    EXPECT_TRUE(
        Text(*screen, "clip_content_background").contains(QStringLiteral("continue the successful work")));
    // A renewal must add no entry to the manager's career history, so the length is noted before
    // signing.
    const int history = manager->m_lHistory.size();
    QSignalSpy home(screen.get(), &ApplyForJobScreen::openHomeScreen);
    screen->ContinueSlot();
    EXPECT_EQ(home.count(), 1);
    EXPECT_EQ(manager->GetSalary(), 265000);
    // The new years come on top of the one still running: an offer of 3 years leaves 4.
    EXPECT_EQ(manager->m_iContractYears, years + 1);
    EXPECT_EQ(manager->m_lHistory.size(), history);
    // Signing clears the owner's offer and his rounds, so the next visit starts new talks instead
    // of showing the old terms.
    EXPECT_EQ(owners[0]->m_iOfferSalary, 0);
    EXPECT_EQ(owners[0]->m_iNegotiationRounds, 0);
}

// The owner's salary box is in the currency his terms beside it are read in.
TEST_F(ApplyForJobScreenPage, TheSalaryBoxIsInTheChosenCurrency)
{
    // The prefix is compared as UTF-8 bytes, which is why the euro sign is written as an escape
    // and the prefix is converted with toStdString.
    struct Case
    {
        int currency;
        const char* prefix;
    } const cases[] = {{0, "US$ "}, {1, "C$ "}, {2, "\u20AC "}};
    ChosenCurrency currency;
    for (const Case& c : cases)
    {
        // The currency is set before the page is built, and each pass opens a new page to pick it
        // up.
        currency.settings.m_iCurrency = c.currency;
        auto screen = Open(clubs[0]->m_iId);
        auto* box = screen->findChild<MoneySpinBox*>(QStringLiteral("SalaryBox"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->prefix().toStdString(), c.prefix);
        EXPECT_GT(owners[0]->m_iOfferSalary, 0);
        // Only the display changes with the currency: the value of the box equals the stored offer
        // in all three cases.
        EXPECT_EQ(box->value(), owners[0]->m_iOfferSalary) << "the box holds the stored dollars";
    }
}

TEST_F(ApplyForJobScreenPage, TheOwnersOfferIsMadeOnce)
{
    {
        // The first page is destroyed at the end of this scope, so the second one finds the offer
        // on the owner and not in a living page.
        auto screen = Open(clubs[1]->m_iId);
    }
    const int salary = owners[1]->m_iOfferSalary;
    const int rounds = owners[1]->m_iNegotiationRounds;
    ASSERT_GT(salary, 0);
    auto again = Open(clubs[1]->m_iId);
    EXPECT_EQ(owners[1]->m_iOfferSalary, salary);
    // An unchanged round count shows that opening the page again does not use up a round of the
    // talks.
    EXPECT_EQ(owners[1]->m_iNegotiationRounds, rounds);
}

TEST_F(ApplyForJobScreenPage, ANewClubPaysAtMostFourFifthsOfItsStaffBudgetLeft)
{
    // Budget minus budget left is what the club already spends on staff. Adding 100000 to that
    // leaves exactly 100000 free, so four fifths allow a salary of at most 80000.
    clubs[1]->m_iStaffBudget = 100000 + clubs[1]->m_iStaffBudget - clubs[1]->GetStaffBudgetLeft();
    ASSERT_EQ(clubs[1]->GetStaffBudgetLeft(), 100000);
    // A high reputation pushes the salary up, so that the budget is what holds it down.
    manager->m_iReputation = 90;
    // This owner is a local object handed straight to Make, apart from the owners the world set
    // up.
    CPersonnel owner;
    owner.SetTeamId(clubs[1]->m_iId);
    ::JobOffer::Make(owner, *manager, *clubs[1]);
    EXPECT_LE(owner.m_iOfferSalary, 80000);
    EXPECT_GE(owner.m_iOfferYears, 2);
}

TEST_F(ApplyForJobScreenPage, TakingANewJobMovesTheManagerAndAnswersTheJobOffers)
{
    // One man holds both posts at the new club, so the test can see the manager take over both of
    // them.
    CPersonnel* former = world.AddStaff(CPersonnel::RoleManagerCoach, clubs[1]->m_iId);
    clubs[1]->m_iGeneralManagerId = former->m_iId;
    clubs[1]->m_iHeadCoachId = former->m_iId;
    CMessageLink* offerHere = JobOffer(clubs[1]->m_iId);
    // The second offer comes from a club he does not join; taking the job must answer this one
    // too.
    CMessageLink* offerThere = JobOffer(clubs[2]->m_iId);
    ASSERT_NE(offerHere, nullptr);
    ASSERT_NE(offerThere, nullptr);
    auto screen = Open(clubs[1]->m_iId);
    // The terms are noted before signing so that the contract can be compared with what was
    // offered.
    const int salary = owners[1]->m_iOfferSalary;
    const int years = owners[1]->m_iOfferYears;
    ASSERT_GT(salary, 0);
    screen->ContinueSlot();
    EXPECT_FALSE(Accept(*screen)->isEnabled());
    EXPECT_EQ(manager->GetTeamId(), clubs[1]->m_iId);
    EXPECT_EQ(manager->GetSalary(), salary);
    EXPECT_EQ(manager->m_iContractYears, years);
    EXPECT_EQ(clubs[1]->m_iGeneralManagerId, manager->m_iId);
    EXPECT_EQ(clubs[1]->m_iHeadCoachId, manager->m_iId);
    // The club's former manager is let go; the old club hires its computer
    // manager, here the one man free.
    EXPECT_NE(former->GetTeamId(), clubs[1]->m_iId);
    // The old club must have some general manager again; the checks below make sure it is not the
    // one who left.
    EXPECT_GE(clubs[0]->m_iGeneralManagerId, 0);
    EXPECT_EQ(owners[1]->m_iConfidence, 70);
    EXPECT_NE(clubs[0]->m_iGeneralManagerId, manager->m_iId);
    EXPECT_NE(clubs[0]->m_iHeadCoachId, manager->m_iId);
    EXPECT_FALSE(clubs[0]->m_bHumanManaged);
    EXPECT_TRUE(offerHere->m_bAnswered);
    EXPECT_TRUE(offerThere->m_bAnswered);
    // A second click changes nothing.
    screen->ContinueSlot();
    EXPECT_EQ(manager->GetSalary(), salary);
}

TEST_F(ApplyForJobScreenPage, TheOwnersAnswerIsShownAsPlainText)
{
    // The name carries markup, which would turn bold if a rich text label took it unescaped.
    world.SetName(owners[2], QStringLiteral("<b>Bold</b>"), QStringLiteral("Owner"));
    auto screen = Open(clubs[2]->m_iId);
    const auto* header = screen->findChild<QLabel*>(QStringLiteral("CommentBoxHeader"));
    const auto* answer = screen->findChild<QLabel*>(QStringLiteral("clip_content_background"));
    // The answer label takes plain text, so a line break tag would be shown literally. The owner's
    // name label holds the escaped form instead.
    EXPECT_EQ(answer->textFormat(), Qt::PlainText);
    EXPECT_FALSE(answer->text().contains(QStringLiteral("<br>")));
    EXPECT_TRUE(Text(*screen, "_Teamowner").contains(QStringLiteral("&lt;b&gt;")));
    EXPECT_NE(header, nullptr);
}

TEST_F(ApplyForJobScreenPage, ALeagueWithoutCapShowsNoSpare)
{
    // A cap of zero stands for a league without one, so there is no spare amount to work out and a
    // dash is shown.
    rules->SetSalaryCap(0);
    auto screen = Open(clubs[1]->m_iId);
    EXPECT_EQ(Text(*screen, "SalaryCap"), QStringLiteral("No Salary Cap"));
    EXPECT_EQ(Text(*screen, "SalaryCapSpare"), QStringLiteral("-"));
}

TEST_F(ApplyForJobScreenPage, EveryRowOfTheClubsInfoKeepsItsCaption)
{
    auto screen = Open(clubs[1]->m_iId);
    QStringList shown;
    // The captions share one object name. The page itself is not shown here, so isVisible would be
    // false for each of them; isVisibleTo asks whether a caption would appear once the page does.
    for (const QLabel* caption : screen->findChildren<QLabel*>(QStringLiteral("panel_profile_label")))
        if (caption->isVisibleTo(screen.get()))
            shown.append(caption->text());
    for (const char* caption : {"Team", "Patience", "Season Objective", "Payroll Budget", "Current Payroll",
                                "Payroll (Active Roster)", "Salary Cap", "Money Spare"})
        EXPECT_TRUE(shown.contains(QLatin1String(caption))) << caption;
}

TEST_F(ApplyForJobScreenPage, RendersWithoutSkinFilesAndWithoutAnOwner)
{
    auto screen = Open(clubs[1]->m_iId);
    EXPECT_FALSE(screen->grab().isNull());
    // A team id of -1 takes the owner away from his club, which leaves nobody to make an offer.
    owners[3]->SetTeamId(-1);
    auto ownerless = Open(clubs[3]->m_iId);
    EXPECT_FALSE(Accept(*ownerless)->isEnabled());
    EXPECT_FALSE(ownerless->grab().isNull());
}
} // namespace apply_for_job_screen_test

namespace apply_for_job_screen_test
{
// The job page brought back from the history is the job of its own club: the
// entry keeps the club, so another club in view since then changes nothing.
TEST_F(ApplyForJobScreenPage, TheHistoryEntryKeepsTheClubOfTheJob)
{
    // Kept outside the scope because the page that produced the text is gone when the restored
    // page is compared with it.
    QString club;
    {
        ApplyForJobScreen screen(nullptr, ClubRef{clubs[1]->m_iId});
        club = Text(screen, "_Team");
    }
    EXPECT_TRUE(club.contains(clubs[1]->m_sName)) << club.toStdString();
    ASSERT_EQ(Nav().m_iCount, 1);
    // The entry is copied, so it stays valid whatever the restored page does to the history list.
    const HistoryEntry entry = Nav().m_vEntries.at(0);
    // A different club comes into view before the restore; a page that followed the view would now
    // show that club.
    ViewClub(clubs[2]->m_iId);
    ApplyForJobScreen back(entry, nullptr);
    EXPECT_EQ(Text(back, "_Team"), club);
    // Clears the club in view again, so that later tests do not start with it.
    ViewNoClub();
}
} // namespace apply_for_job_screen_test
