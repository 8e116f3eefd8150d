// The league expansion dialog: its rows, the one take-over box, OK creating
// the clubs from the rows and CANCEL creating nothing.
#include "ui/dialogs/ExpandLeagueDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/tables/Table.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <memory>

using namespace dialog_test;

namespace
{
// Runs the expansion dialog against a small world built afresh for each test: one league with an
// existing club, two named divisions and two cities in Washington. The constructor points the
// global database at the fixture's own store, and the destructor points it back before the members
// go. Tests open the dialog through Open(), reach the controls of a row through Row(), and call
// the OK or CANCEL slot directly. Results are then read from the global team and staff lists,
// which the dialog and the fixture share.
class ExpandLeagueDialogWorld : public ::testing::Test
{
protected:
    // The world has to stand before Open() is called, because the tests expect names, cities and
    // divisions in the rows as soon as the dialog exists.
    ExpandLeagueDialogWorld() : m_pOldStore(g_pDatabase)
    {
        g_pDatabase = &m_Store;
        SetActingManager(kNoManager);
        league = m_World.AddLeague();
        // The markup in the abbreviation is deliberate data: a label that took it for rich text
        // would show NHL in italics and hide the tags.
        league->SetAbbreviation(QStringLiteral("<i>NHL</i>"));
        league->m_vDivisionNames[4] = QStringLiteral("Pacific");
        league->m_vDivisionNames[5] = QStringLiteral("Atlantic");
        m_World.AddRules(league);
        home = m_World.AddTeam(league);
        home->m_sName = QStringLiteral("Home");
        // Ids are handed down the chain, nation to state to city, and this is what lets a city
        // give its place as "Seattle, WA, USA".
        const int usa =
            m_World.AddNation(QStringLiteral("The United States"), QStringLiteral("USA"), 0, 1)->m_iId;
        const int wa = m_World.AddState(usa, QStringLiteral("Washington"), QStringLiteral("WA"))->m_iId;
        m_World.AddCity(wa, QStringLiteral("Seattle"), 700000);
        tacoma = m_World.AddCity(wa, QStringLiteral("Tacoma"), 200000);
    }
    ~ExpandLeagueDialogWorld() override
    {
        g_pDatabase = m_pOldStore;
        SetActingManager(kNoManager);
    }

    std::unique_ptr<ExpandLeagueDialog> Open()
    {
        auto d = std::make_unique<ExpandLeagueDialog>(
            &m_Parent, league->m_iId, 1000, 510, QStringLiteral("Do you want to Expand the <i>NHL</i>?"),
            QString(), QStringLiteral("Yes"), QStringLiteral("No"), QString());
        // The unique_ptr owns the dialog, so Qt must not delete it on close as well; otherwise it
        // would be destroyed twice.
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        return d;
    }
    template <class T> static T* Row(const QWidget& d, const char* pattern, int row)
    {
        // The row number replaces %1, so "city_%1" with row 1 looks for "city_1". A missing
        // control fails the test but does not stop it, and the null is still returned to the
        // caller.
        T* widget = d.findChild<T*>(QString::fromLatin1(pattern).arg(row));
        EXPECT_NE(widget, nullptr) << pattern << row;
        return widget;
    }

    WindowSize m_Window{1280, 768};
    TestWorld m_World;
    DATABASE m_Store{QStringLiteral("test")};
    GameDate m_Date{QDate(2015, 7, 1)};
    DATABASE* m_pOldStore = nullptr;
    QWidget m_Parent;
    CLeague* league = nullptr;
    CTeam* home = nullptr;
    CCity* tacoma = nullptr;
};
} // namespace

TEST_F(ExpandLeagueDialogWorld, TwoRowsWithTheSeattleAndQuebecDefaults)
{
    auto d = Open();
    EXPECT_TRUE(Renders(*d));
    EXPECT_EQ(d->NumberOfTeams(), 2);
    EXPECT_EQ(d->TeamTable()->topLevelItemCount(), 2);
    EXPECT_EQ(Row<QLineEdit>(*d, "team_name_%1", 0)->text(), "Seattle");
    EXPECT_EQ(Row<QLineEdit>(*d, "city_%1", 0)->text(), "Seattle, WA, USA");
    EXPECT_EQ(Row<QLineEdit>(*d, "team_nickname_%1", 1)->text(), "Nordiques");
    // No Quebec City in this world: the second row has no name of its own.
    EXPECT_EQ(Row<QLineEdit>(*d, "team_name_%1", 1)->text(), "Teamname");
    EXPECT_EQ(Row<QComboBox>(*d, "fan_loyalty_%1", 0)->currentIndex(), 2);
    EXPECT_EQ(Row<QComboBox>(*d, "market_size_%1", 1)->currentIndex(), 3);
    EXPECT_EQ(Row<QComboBox>(*d, "market_size_%1", 1)->count(), 6);
    // The target division is a label set into column 0 of the row, not the item's own text, so it
    // has to be fetched as an item widget. The second row shows division 5 of the league.
    const auto* target =
        qobject_cast<QLabel*>(d->TeamTable()->itemWidget(d->TeamTable()->topLevelItem(1), 0));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->text(), "Atlantic");
    // League names are shown as written.
    int named = 0;
    for (const QLabel* label : d->findChildren<QLabel*>())
        if (label->text().contains("<i>NHL</i>"))
        {
            ++named;
            // A QLabel left on its default format guesses whether its text is rich, so plain text
            // has to be set explicitly for the tags to stay visible.
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        }
    // The exact count keeps the loop from passing without having met a label that carries the
    // name.
    EXPECT_EQ(named, 2);
}

TEST_F(ExpandLeagueDialogWorld, OnlyOneRowIsTakenOverAndOnlyByAnActiveManager)
{
    // No manager is active yet, so the box must not exist at all, rather than be present and
    // disabled.
    EXPECT_EQ(Open()->findChild<QCheckBox*>("take_over_0"), nullptr);

    m_World.AddActiveManager(home);
    auto d = Open();
    QCheckBox* one = Row<QCheckBox>(*d, "take_over_%1", 0);
    QCheckBox* two = Row<QCheckBox>(*d, "take_over_%1", 1);
    // The second box is ticked first, so ticking the first one has something to clear.
    two->setChecked(true);
    one->setChecked(true);
    EXPECT_TRUE(one->isChecked());
    EXPECT_FALSE(two->isChecked());
}

TEST_F(ExpandLeagueDialogWorld, OkCreatesTheClubsOfTheRows)
{
    CPersonnel* manager = m_World.AddActiveManager(home);
    auto d = Open();
    Row<QLineEdit>(*d, "team_name_%1", 1)->setText("Tacoma");
    // The city is entered as its full place name, and the new club must come out with the id of
    // that same city.
    Row<QLineEdit>(*d, "city_%1", 1)->setText(tacoma->GetFullPlaceName());
    Row<QLineEdit>(*d, "arena_name_%1", 1)->setText("Dome");
    Row<QComboBox>(*d, "fan_loyalty_%1", 1)->setCurrentIndex(1);
    Row<QCheckBox>(*d, "take_over_%1", 1)->setChecked(true);
    const int clubs = g_Teams.size();
    QSignalSpy progress(d.get(), &ExpandLeagueDialog::OpenProgressBar);
    QSignalSpy closed(d.get(), &BaseDialog::closeDialog);
    d->okReactionSlot();
    // Stops here on a wrong count, since the lookups below index the two new entries.
    ASSERT_EQ(g_Teams.size(), clubs + 2);
    // One progress signal for each of the two clubs, but a single request to close.
    EXPECT_EQ(progress.count(), 2);
    EXPECT_EQ(closed.count(), 1);
    // Clubs are appended in row order: the first row lands at index clubs, the second at clubs +
    // 1.
    const CTeam* tacomaClub = g_Teams.at(clubs + 1);
    EXPECT_EQ(tacomaClub->m_sName, "Tacoma");
    EXPECT_EQ(tacomaClub->m_iCityId, tacoma->m_iId);
    EXPECT_EQ(tacomaClub->m_iFanLoyalty, 1);
    EXPECT_EQ(DATABASE::GetArena(tacomaClub->m_iArenaId)->GetName(), "Dome");
    // Ticking the box moves the manager from the home club to the new one.
    EXPECT_EQ(manager->GetTeamId(), tacomaClub->m_iId);
    EXPECT_EQ(g_Teams.at(clubs)->m_sName, "Seattle");
}

TEST_F(ExpandLeagueDialogWorld, CancelCreatesNothing)
{
    // Both counts are taken before the dialog opens, so a club or person created merely by opening
    // it would show up too.
    const int clubs = g_Teams.size();
    const int staff = g_Personnel.size();
    auto d = Open();
    QSignalSpy closed(d.get(), &BaseDialog::closeDialog);
    d->cancelReactionSlot();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(g_Teams.size(), clubs);
    EXPECT_EQ(g_Personnel.size(), staff);
    EXPECT_EQ(league->GetExpansionDraft(), nullptr);
}
