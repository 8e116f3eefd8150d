// The scout's assignment dialog: the defaults, the exclusive choice of the
// target, the length restored from the days, OK storing the 19 values and a
// second opening showing them again.
#include "ui/dialogs/AddScoutJobDialog.h"

#include "core/database/CRegion.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/GameDate.h"
#include "support/ParameterNames.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <memory>

using namespace dialog_test;

namespace
{
// Two leagues ("Upper", "Lower") of two clubs each, two scouting regions and
// one that is not, the scout of the first club, and the Upper league's two
// drafts.
class AddScoutJobDialogWorld : public ::testing::Test
{
protected:
    // The members are already built when this body runs, so the world can be filled here. Leagues,
    // clubs and regions are created against the alphabet (Upper before Lower, Wolves before Bears,
    // Europe before Canada), so a list left in creation order would fail the tests.
    AddScoutJobDialogWorld()
    {
        for (const char* name : {"Upper", "Lower"})
        {
            CLeague* league = m_World.AddLeague();
            league->SetName(QString::fromLatin1(name));
            leagues.push_back(league);
            for (const char* club : {"Wolves", "Bears"})
            {
                CTeam* team = m_World.AddTeam(league);
                team->m_sName = QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(club));
                teams.push_back(team);
            }
        }
        // Nordic is the region without scouting; the tests expect it to be missing from the region
        // list.
        for (const auto& [name, scouting] : {std::pair{"Europe", true}, {"Canada", true}, {"Nordic", false}})
        {
            CRegion* region = m_World.AddRegion(QString::fromLatin1(name), scouting);
            regions.push_back(region);
        }
        for (const char* name : {"Upper Draft", "Junior Draft", "Other Draft"})
        {
            auto* draft = new CDraft();
            draft->SetName(QString::fromLatin1(name));
            // The id is whatever the global list hands back on appending, so the leagues below
            // must take their draft ids after this step.
            draft->m_iId = g_Drafts.append(draft);
            drafts.push_back(draft);
        }
        // Other Draft is given to no league, so it must not turn up in the draft combo.
        leagues[0]->m_iDraftOneId = drafts[0]->m_iId;
        leagues[0]->m_iDraftTwoId = drafts[1]->m_iId;
        scout = m_World.AddStaff(CPersonnel::RoleScout, teams[0]->m_iId);
        m_World.SetName(scout, QStringLiteral("Sam"), QStringLiteral("Eye"));
    }

    // The value -2 stands for the fixture's own scout, because a default argument cannot name a
    // non-static member. Another id goes through unchanged, which is how a test asks for a scout
    // who does not exist.
    std::unique_ptr<AddScoutJobDialog> Open(int scoutId = -2)
    {
        auto dialog = std::make_unique<AddScoutJobDialog>(
            &m_Parent, scoutId == -2 ? scout->m_iId : scoutId, 900, 650, QStringLiteral("Sam Eye Assignment"),
            QString(), QStringLiteral("Yes"), QStringLiteral("No"), QString());
        // The unique_ptr owns the dialog. Were Qt to delete it on closing as well, it would be
        // destroyed twice.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        return dialog;
    }
    // Finds a child by type and object name, so renaming a widget in the dialog breaks the tests
    // here. The check is an EXPECT because an ASSERT cannot return from a function that yields a
    // value.
    template <class T> static T* Get(const QWidget& dialog, const char* name)
    {
        T* widget = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QComboBox* Combo(const QWidget& d, const char* name) { return Get<QComboBox>(d, name); }
    static QCheckBox* Box(const QWidget& d, const char* name) { return Get<QCheckBox>(d, name); }
    static QStringList Texts(const QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    // Chooses the combo's entry with that text as the user does.
    static void Choose(QComboBox* combo, const QString& text)
    {
        // A text that is not in the list gives -1. The ASSERT then leaves this helper, while the
        // calling test goes on.
        const int row = combo->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        combo->setCurrentIndex(row);
        // Setting the index from code does not send activated; Qt keeps that signal for a choice
        // made by the user. It is sent by hand so that the dialog reacts as it would to a click.
        emit combo->activated(row);
    }
    // The assignment as the scout holds it, as ints (the ranges times 10).
    QList<int> Stored() const
    {
        QList<int> values;
        // The size of the list so far is the index of the value being added. Indexes 9 to 12 hold
        // the ability and potential limits, which may have a decimal: 40.5 becomes 405, where a
        // plain cast would lose the half.
        for (double v : scout->m_lScoutJob)
            values << static_cast<int>(v * (values.size() >= 9 && values.size() <= 12 ? 10 : 1));
        return values;
    }

    WindowSize m_Window{1280, 768};
    TestWorld m_World;
    GameDate m_Date{QDate(2014, 10, 6)};
    // Declared after the world, so this parent widget is destroyed before it.
    QWidget m_Parent;
    std::vector<CLeague*> leagues;
    std::vector<CTeam*> teams;
    std::vector<CRegion*> regions;
    std::vector<CDraft*> drafts;
    CPersonnel* scout = nullptr;
};
} // namespace

// Covers the opening state and then what OK makes of it when nothing was touched.
TEST_F(AddScoutJobDialogWorld, AScoutWithoutAnAssignmentOpensOnTheDefaults)
{
    auto d = Open();
    EXPECT_TRUE(Renders(*d));
    EXPECT_EQ(Texts(Combo(*d, "_RegionCombo")), (QStringList{" - ", "Canada", "Europe"}));
    EXPECT_EQ(Texts(Combo(*d, "_LeagueCombo")), (QStringList{" - ", "Lower", "Upper"}));
    // Holds just the blank row because no league is chosen yet; a league choice fills in the
    // clubs.
    EXPECT_EQ(Texts(Combo(*d, "_TeamCombo")), QStringList{" - "});
    // The drafts are listed although no league is chosen. Unlike the other three lists, this one
    // has no blank row.
    EXPECT_EQ(Texts(Combo(*d, "_DraftCombo")), (QStringList{"Junior Draft", "Upper Draft"}));
    for (const char* combo : {"_RegionCombo", "_LeagueCombo", "_TeamCombo"})
    {
        EXPECT_EQ(Combo(*d, combo)->currentText(), " - ") << combo;
        EXPECT_TRUE(Combo(*d, combo)->isEnabled()) << combo;
    }
    EXPECT_FALSE(Box(*d, "_UseBirthYear")->isChecked());
    EXPECT_EQ(Get<QSpinBox>(*d, "_MinYear")->value(), 1970);
    EXPECT_EQ(Get<QSpinBox>(*d, "_MaxYear")->value(), 1995);
    // The years show a value but stay locked until their checkbox is ticked; position and draft
    // are locked in the same way.
    EXPECT_FALSE(Get<QSpinBox>(*d, "_MinYear")->isEnabled());
    EXPECT_FALSE(Combo(*d, "_PositionCombo")->isEnabled());
    EXPECT_FALSE(Combo(*d, "_DraftCombo")->isEnabled());
    EXPECT_EQ(Get<QDoubleSpinBox>(*d, "_MaxPotential")->value(), 99.0);
    EXPECT_TRUE(Get<QRadioButton>(*d, "_UseAbility")->isChecked());
    EXPECT_TRUE(Get<QRadioButton>(*d, "_UseQuality")->isChecked());
    EXPECT_EQ(Combo(*d, "_LengthCombo")->currentText(), "1 Week");
    EXPECT_EQ(Combo(*d, "_FeedbackCombo")->currentText(), "End of Assignment");

    QSignalSpy refreshed(d.get(), &AddScoutJobDialog::updateMainScreen);
    QSignalSpy closed(d.get(), &BaseDialog::closeDialog);
    d->okReactionSlot();
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(scout->m_iScoutJobActive, 1);
    // The first seven values are -1, as no target, draft, year or position was asked for. The
    // years 1970 and 1995 and the draft shown in the locked fields are not stored. The upper
    // limits of 99.0 read 990 here, and the 7 after them is one week in days.
    EXPECT_EQ(Stored(), (QList<int>{-1, -1, -1, -1, -1, -1, -1, 1, 0, 0, 990, 0, 990, 7, 0, 1, 1, 3, 1}));
}

TEST_F(AddScoutJobDialogWorld, TheTargetsEmptyEachOther)
{
    auto d = Open();
    Choose(Combo(*d, "_RegionCombo"), "Europe");
    EXPECT_EQ(d->SelectedRegion(), regions[0]->m_iId);

    // Choosing a league has two effects: it takes back the region and it fills the club list with
    // that league's clubs.
    Choose(Combo(*d, "_LeagueCombo"), "Upper");
    EXPECT_EQ(d->SelectedRegion(), -1);
    EXPECT_EQ(Combo(*d, "_RegionCombo")->currentText(), " - ");
    EXPECT_EQ(Texts(Combo(*d, "_TeamCombo")), (QStringList{" - ", "Upper Bears", "Upper Wolves"}));

    // A club narrows the league down instead of replacing it, so both stay selected.
    Choose(Combo(*d, "_TeamCombo"), "Upper Bears");
    EXPECT_EQ(d->SelectedTeam(), teams[1]->m_iId);
    EXPECT_EQ(d->SelectedLeague(), leagues[0]->m_iId);
    EXPECT_EQ(Combo(*d, "_LeagueCombo")->currentText(), "Upper");

    // A region sits on the other side of the choice and clears league and club together.
    Choose(Combo(*d, "_RegionCombo"), "Canada");
    EXPECT_EQ(d->SelectedLeague(), -1);
    EXPECT_EQ(d->SelectedTeam(), -1);

    // The two boxes exclude each other, so ticking the second unticks the first. Canada, chosen
    // just before, is dropped, and the target combos are locked for as long as one box is ticked.
    Box(*d, "_FreeAgents")->setChecked(true);
    Box(*d, "_Shortlist")->setChecked(true);
    EXPECT_FALSE(Box(*d, "_FreeAgents")->isChecked());
    EXPECT_EQ(d->SelectedRegion(), -1);
    EXPECT_FALSE(Combo(*d, "_RegionCombo")->isEnabled());
    EXPECT_FALSE(Combo(*d, "_TeamCombo")->isEnabled());
    Box(*d, "_Shortlist")->setChecked(false);
    EXPECT_TRUE(Combo(*d, "_RegionCombo")->isEnabled());
    EXPECT_TRUE(Combo(*d, "_LeagueCombo")->isEnabled());
}

// A number of days already stored with the scout, and the length the dialog should show for it.
struct LengthCase
{
    const char* name;
    int days;
    const char* shown;
};
// GoogleTest finds this overload by its argument type and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const LengthCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds the parameter through WithParamInterface, because the world fixture is already a Test.
// TestWithParam would bring in a second Test base.
class AddScoutJobDialogLength : public AddScoutJobDialogWorld,
                                public ::testing::WithParamInterface<LengthCase>
{
};

TEST_P(AddScoutJobDialogLength, OpensAtTheWeeksRoundedUp)
{
    const LengthCase& c = GetParam();
    // The assignment goes straight to the scout before the dialog opens, so the text shown comes
    // from stored days and not from a choice in the combo.
    scout->AssignScoutJob(-1, -1, -1, -1, -1, -1, -1, false, true, 0, 99, 0, 99, c.days, true, false, false,
                          3, false);
    // The temporary dialog lives until the end of the full expression, long enough for the combo
    // to be read.
    EXPECT_EQ(Combo(*Open(), "_LengthCombo")->currentText(), c.shown);
}

// Days become weeks by rounding up: 50 days are 7 weeks and a day, so 8 weeks. 112 is exactly 16
// times 7 and stays at 16, and 3 days still make one week.
INSTANTIATE_TEST_SUITE_P(AddScoutJobDialog, AddScoutJobDialogLength,
                         ::testing::Values(LengthCase{"FiftyDays", 50, "8 Weeks"},
                                           LengthCase{"SixteenWeeks", 112, "16 Weeks"},
                                           LengthCase{"OneWeek", 7, "1 Week"},
                                           LengthCase{"LessThanAWeek", 3, "1 Week"}),
                         PrintedParamName());

TEST_F(AddScoutJobDialogWorld, OkStoresEveryChoiceAndASecondOpeningShowsThemAgain)
{
    {
        // This dialog is destroyed at the end of the inner block. The second one can therefore
        // learn the choices from the scout alone.
        auto d = Open();
        // The league must come before the club, since the club list is empty until a league is
        // chosen and Choose would not find the text.
        Choose(Combo(*d, "_LeagueCombo"), "Upper");
        Choose(Combo(*d, "_TeamCombo"), "Upper Wolves");
        Box(*d, "_UseBirthYear")->setChecked(true);
        Get<QSpinBox>(*d, "_MinYear")->setValue(1990);
        Get<QSpinBox>(*d, "_MaxYear")->setValue(1996);
        Box(*d, "_UsePosition")->setChecked(true);
        // The row and the stored number differ by one: row 7 is stored as 8, and the second
        // opening has to turn it back into Center.
        Combo(*d, "_PositionCombo")->setCurrentIndex(7); // Center
        Box(*d, "_UseDraft")->setChecked(true);
        Choose(Combo(*d, "_DraftCombo"), "Upper Draft");
        Box(*d, "_UseRights")->setChecked(true);
        Box(*d, "_UseForeigners")->setChecked(true);
        Get<QDoubleSpinBox>(*d, "_MinAbility")->setValue(40.5);
        Get<QDoubleSpinBox>(*d, "_MaxAbility")->setValue(80.0);
        Get<QDoubleSpinBox>(*d, "_MinPotential")->setValue(50.0);
        Get<QDoubleSpinBox>(*d, "_MaxPotential")->setValue(90.5);
        Get<QRadioButton>(*d, "_UsePotential")->setChecked(true);
        Get<QRadioButton>(*d, "_UseQuantity")->setChecked(true);
        // Row 5 is the sixth length, 6 weeks, which is stored as 6 * 7 = 42 days.
        Combo(*d, "_LengthCombo")->setCurrentIndex(5);
        Combo(*d, "_FeedbackCombo")->setCurrentIndex(1);
        d->okReactionSlot();
    }
    const int league = leagues[0]->m_iId;
    const int team = teams[0]->m_iId;
    const int draft = drafts[0]->m_iId;
    // League, club and draft are stored as ids, not as rows of their combos. The limits appear
    // times ten, so 40.5 and 90.5 read 405 and 905.
    EXPECT_EQ(Stored(), (QList<int>{-1, league, team, draft, 1990, 1996, 8, 0, 1, 405, 800, 500, 905, 42, 1,
                                    0, 1, 1, 1}));

    auto d = Open();
    EXPECT_EQ(Combo(*d, "_LeagueCombo")->currentText(), "Upper");
    EXPECT_EQ(Combo(*d, "_TeamCombo")->currentText(), "Upper Wolves");
    EXPECT_TRUE(Box(*d, "_UseBirthYear")->isChecked());
    EXPECT_EQ(Get<QSpinBox>(*d, "_MinYear")->value(), 1990);
    EXPECT_EQ(Get<QSpinBox>(*d, "_MaxYear")->value(), 1996);
    EXPECT_TRUE(Combo(*d, "_PositionCombo")->isEnabled());
    EXPECT_EQ(Combo(*d, "_PositionCombo")->currentText(), "Center");
    EXPECT_TRUE(Combo(*d, "_DraftCombo")->isEnabled());
    EXPECT_EQ(Combo(*d, "_DraftCombo")->currentText(), "Upper Draft");
    EXPECT_TRUE(Box(*d, "_UseRights")->isChecked());
    EXPECT_TRUE(Box(*d, "_UseForeigners")->isChecked());
    EXPECT_EQ(Get<QDoubleSpinBox>(*d, "_MinAbility")->value(), 40.5);
    EXPECT_EQ(Get<QDoubleSpinBox>(*d, "_MaxPotential")->value(), 90.5);
    EXPECT_TRUE(Get<QRadioButton>(*d, "_UsePotential")->isChecked());
    EXPECT_TRUE(Get<QRadioButton>(*d, "_UseQuantity")->isChecked());
    EXPECT_EQ(Combo(*d, "_LengthCombo")->currentText(), "6 Weeks");
    EXPECT_EQ(Combo(*d, "_FeedbackCombo")->currentText(), "2 Weeks");

    // Every refresh keeps the stored position.
    Combo(*d, "_PositionCombo")->setCurrentIndex(0);
    // Moving the position combo to row 0 above stored nothing, so the scout still holds 8. The
    // league choice refreshes the dialog, and that refresh sets the combo from the stored value.
    Choose(Combo(*d, "_LeagueCombo"), "Lower");
    EXPECT_EQ(Combo(*d, "_PositionCombo")->currentText(), "Center");
}

TEST_F(AddScoutJobDialogWorld, AShortlistAssignmentOpensWithTheTargetsDisabled)
{
    // Apart from the 14 days, this differs from the length cases in a single argument, the last
    // true, and that one marks the shortlist.
    scout->AssignScoutJob(-1, -1, -1, -1, -1, -1, -1, false, true, 0, 99, 0, 99, 14, true, false, true, 3,
                          false);
    auto d = Open();
    EXPECT_TRUE(Box(*d, "_Shortlist")->isChecked());
    EXPECT_FALSE(Box(*d, "_FreeAgents")->isChecked());
    EXPECT_FALSE(Combo(*d, "_RegionCombo")->isEnabled());
    EXPECT_FALSE(Combo(*d, "_LeagueCombo")->isEnabled());
}

TEST_F(AddScoutJobDialogWorld, ADraftAskedForWhereTheLeagueHasNoneStoresNoDraft)
{
    // Both ids are cleared before opening because the draft list is read right after it. The value
    // -1 means that the league has no draft.
    leagues[0]->m_iDraftOneId = -1;
    leagues[0]->m_iDraftTwoId = -1;
    auto d = Open();
    EXPECT_EQ(Combo(*d, "_DraftCombo")->count(), 0);
    // The box can be ticked while the combo is empty and has no current row. OK must then store -1
    // rather than look up a draft.
    Box(*d, "_UseDraft")->setChecked(true);
    d->okReactionSlot();
    EXPECT_EQ(scout->ScoutJobValue(CPersonnel::JobDraft), -1.0);
}

TEST_F(AddScoutJobDialogWorld, AHistoricalGameOffersNoRegion)
{
    // Set before opening, since the region list is already filled when Open returns.
    m_Date.World().m_iWorldKind = 2;
    EXPECT_EQ(Texts(Combo(*Open(), "_RegionCombo")), QStringList{" - "});
    // Reached even when the comparison above fails, because an EXPECT does not end the test.
    m_Date.World().m_iWorldKind = 0;
}

TEST_F(AddScoutJobDialogWorld, AScoutWhoIsGoneGetsNothingAndTheDialogCloses)
{
    // The world holds one member of staff, and this id is not theirs. The dialog still has to
    // build and draw itself without a scout.
    auto d = Open(4711);
    EXPECT_TRUE(Renders(*d));
    QSignalSpy closed(d.get(), &BaseDialog::closeDialog);
    QSignalSpy refreshed(d.get(), &AddScoutJobDialog::updateMainScreen);
    d->okReactionSlot();
    EXPECT_EQ(closed.count(), 1);
    // Nothing was stored, so the main screen is not asked to refresh; the dialog just closes.
    EXPECT_EQ(refreshed.count(), 0);
    EXPECT_EQ(scout->m_iScoutJobActive, 0);
}
