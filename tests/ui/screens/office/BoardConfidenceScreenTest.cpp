/*
 * Checks the page that shows a manager how secure his job is, by setting values on the manager and
 * on his club's owner, opening the page and reading its labels. The owner supplies the confidence
 * and patience bars and the personal details, while the manager supplies the contract, so each can
 * be missing without the other. The bars are read through the picture named in a label's style
 * sheet, the other values as text. The last tests cover the history entry and drawing the page.
 */
#include "ui/screens/office/BoardConfidenceScreen.h"
#include "support/NavigationSupport.h"

#include "core/database/CSettings.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/office/OfficeScreenWorld.h"

#include <QGraphicsEffect>
#include <QPixmap>
#include <memory>

namespace board_confidence_screen_test
{
class BoardConfidenceScreenPage : public OfficeScreenWorld
{
protected:
    // The page as the manager menu opens it: for the manager at the keys.
    std::unique_ptr<BoardConfidenceScreen> Open(int staff = -2)
    {
        // A default argument cannot name the manager, who is a member, so -2 stands for him; other
        // ids, -1 included, go to the page as they are.
        return std::make_unique<BoardConfidenceScreen>(nullptr, staff == -2 ? manager->m_iId : staff);
    }
    static QString Style(const QWidget& screen, const char* name)
    {
        const QLabel* label = screen.findChild<QLabel*>(QLatin1String(name));
        // A missing label gives an empty style sheet, so a check for a picture fails instead of
        // crashing.
        return label ? label->styleSheet() : QString();
    }
    static bool Hidden(const QWidget& screen, const char* name)
    {
        const QLabel* label = screen.findChild<QLabel*>(QLatin1String(name));
        // A missing label counts as hidden. Expecting false therefore proves that the label
        // exists, while expecting true also passes when there is none. isHidden reports an
        // explicit hide, so it works although the page is not on screen.
        return !label || label->isHidden();
    }
};

// One pair of owner values with the bar pictures they must give.
struct BarCase
{
    const char* name;
    int confidence;
    int patience;
    const char* securityPicture;
    const char* patiencePicture;
};
// Googletest finds this by the parameter's type and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const BarCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the page fixture to the parameter, so the cases run with the same world and helpers as the
// plain tests.
class BoardConfidenceScreenBars : public BoardConfidenceScreenPage,
                                  public ::testing::WithParamInterface<BarCase>
{
};

TEST_P(BoardConfidenceScreenBars, ShowTheOwnersConfidenceAndPatience)
{
    owners[0]->m_iConfidence = static_cast<uint16_t>(GetParam().confidence);
    owners[0]->m_iPatience = static_cast<uint16_t>(GetParam().patience);
    auto screen = Open();
    // The confidence bar moves one step for five points: 47 gives step 9. A confidence of 3 would
    // give step 0 but is raised to 1, and 100 gives the full 20.
    EXPECT_TRUE(Style(*screen, "_Box3Rating1").contains(QLatin1String(GetParam().securityPicture)))
        << Style(*screen, "_Box3Rating1").toStdString();
    EXPECT_TRUE(Style(*screen, "_Box2Rating2").contains(QLatin1String(GetParam().patiencePicture)));
    EXPECT_TRUE(Style(*screen, "_Box2Rating2").contains(QLatin1String("stretch")));
    // The digit shows the patience as stored, while the bar stops at 20: a patience of 25 reads 25
    // beside a full bar. Patience has no lower limit like that of confidence, so 0 uses the empty
    // picture.
    EXPECT_EQ(Text(*screen, "_Box2Digit2"), QString::number(GetParam().patience));
    EXPECT_FALSE(Hidden(*screen, "_Box3Rating1"));
}

// The cases are an ordinary value, the bottom of both scales and the top, where a patience of 25
// lies beyond the last picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardConfidenceScreenBars,
    ::testing::Values(BarCase{"Confidence47Patience12", 47, 12, "rating_bar_09.png", "rating_bar_12.png"},
                      BarCase{"ConfidenceNeverEmpty", 3, 0, "rating_bar_01.png", "rating_bar_00.png"},
                      BarCase{"PatienceCappedAt20", 100, 25, "rating_bar_20.png", "rating_bar_20.png"}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

TEST_F(BoardConfidenceScreenPage, ShowsTheContractAndTheOwner)
{
    manager->SetSalary(250000);
    manager->m_iContractYears = 2;
    // The popularity is shown as a word for the reputation; 55 falls in the band called Solid.
    owners[0]->m_iReputation = 55;
    auto screen = Open();
    EXPECT_EQ(Text(*screen, "_Team"), clubs[0]->GetFullName(-1));
    EXPECT_EQ(Text(*screen, "_Salary"), g_pHelper->GetMoneyText(250000));
    // The expiry is a year, not a count: two years left read as 2016 at the game date of this
    // world.
    EXPECT_EQ(Text(*screen, "_SignedThrough"), QStringLiteral("2016"));
    EXPECT_EQ(Text(*screen, "_Name"), owners[0]->GetFullName());
    EXPECT_EQ(Text(*screen, "_NatPop"), QStringLiteral("Solid"));
    EXPECT_EQ(Text(*screen, "_SeasonObjective"), clubs[0]->GetBoardGoalText());
    EXPECT_EQ(Text(*screen, "_City"), QStringLiteral("-"));
    EXPECT_EQ(Text(*screen, "_NationInfo"), QStringLiteral("-"));
}

TEST_F(BoardConfidenceScreenPage, AContractWithNoYearsLeftHasNoExpiry)
{
    // Zero years must give a dash and not the current year, which adding the years to the date
    // would produce.
    manager->m_iContractYears = 0;
    auto screen = Open();
    EXPECT_EQ(Text(*screen, "_SignedThrough"), QStringLiteral("-"));
}

TEST_F(BoardConfidenceScreenPage, AnUnemployedManagerSeesDashesAndEmptyBars)
{
    // Team colours are switched on so that the missing background effect below comes from having
    // no club and not from the setting.
    CSettings settings;
    settings.m_bTeamColors = true;
    CSettings* old = g_pSettings;
    g_pSettings = &settings;
    // Without a club there is neither a contract to show nor an owner to look up, so both groups
    // of labels fall back to dashes.
    manager->SetTeamId(-1);
    auto screen = Open();
    for (const char* name : {"_Team", "_Salary", "_SignedThrough", "_SeasonObjective", "_Name", "_Age",
                             "_DateOfBirth", "_City", "_NationInfo", "_Job", "_NatPop", "_Box2Digit2"})
        EXPECT_EQ(Text(*screen, name), QStringLiteral("-")) << name;
    EXPECT_TRUE(Hidden(*screen, "_Box3Rating1"));
    EXPECT_TRUE(Hidden(*screen, "_Box2Rating2"));
    // The rating pictures disappear but the frames behind them stay, so the bars look empty rather
    // than absent.
    EXPECT_FALSE(Hidden(*screen, "_Box3BarBg1"));
    EXPECT_FALSE(Hidden(*screen, "_Box2BarBg2"));
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("background_sub"))->graphicsEffect(), nullptr);
    // The global must stop pointing to the local settings before they go out of scope. The checks
    // above do not leave the test when they fail, so this line is still reached.
    g_pSettings = old;
}

TEST_F(BoardConfidenceScreenPage, AClubWithoutOwnerKeepsTheContractValues)
{
    // The owner leaves while the manager stays employed, so the salary remains and just the
    // owner's half of the page turns to dashes.
    owners[0]->SetTeamId(-1);
    manager->SetSalary(90000);
    auto screen = Open();
    EXPECT_EQ(Text(*screen, "_Salary"), g_pHelper->GetMoneyText(90000));
    EXPECT_EQ(Text(*screen, "_Name"), QStringLiteral("-"));
    EXPECT_EQ(Text(*screen, "_Box2Digit2"), QStringLiteral("-"));
    EXPECT_TRUE(Hidden(*screen, "_Box3Rating1"));
}

TEST_F(BoardConfidenceScreenPage, TheHistoryKeepsTheStaffMemberItWasOpenedWith)
{
    {
        // Opened with somebody other than the manager, so a page that fell back to the manager on
        // restore would be noticed.
        auto screen = Open(owners[2]->m_iId);
        EXPECT_EQ(screen->GetStaffId(), owners[2]->m_iId);
    }
    ASSERT_EQ(Nav().m_vEntries[0].m_iScreenType, BoardConfidenceScreen::kScreenType);
    BoardConfidenceScreen restored(Nav().m_vEntries[0], nullptr);
    EXPECT_EQ(restored.GetStaffId(), owners[2]->m_iId);
}

TEST_F(BoardConfidenceScreenPage, RendersWithoutSkinFiles)
{
    auto screen = Open();
    // A second update after the one on opening must leave the page drawable and at its fixed size.
    screen->updateScreen();
    EXPECT_FALSE(screen->grab().isNull());
    EXPECT_EQ(screen->geometry(), QRect(0, 0, 1280, 720));
}
} // namespace board_confidence_screen_test
