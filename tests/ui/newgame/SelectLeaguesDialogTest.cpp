// The choice of the playable leagues: the linked leagues follow a click one
// step, and OK lets the switched-off leagues go quiet.
#include "ui/newgame/SelectLeaguesDialog.h"

#include "core/database/CNation.h"
#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "support/GameDate.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/widgets/CheckBoxWhite.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace
{
// The order matters: SetUp derives each league's value and nation from its place here, so a new
// league in the middle shifts the ones after it.
const char* const kAbbreviations[] = {"NHL",     "AHL", "WHL", "OHL", "QMJHL",  "EIHL", "EPIHL", "NIHL-NM",
                                      "NIHL-S1", "SHL", "ALL", "SML", "MESTIS", "SUO",  "KHL",   "ELH"};

// Every linked league, all playable, in two nations: the last two leagues
// belong to a second nation.
class SelectLeaguesDialogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Nations are added before the leagues, which refer to them by the numbers 0 and 1.
        m_World.AddNation(0)->m_sName = QStringLiteral("Canada");
        m_World.AddNation(1)->m_sName = QStringLiteral("Czechia");
        m_World.AddNation(2)->m_sName = QStringLiteral("Atlantis"); // no league: no heading
        int i = 0;
        for (const char* abbreviation : kAbbreviations)
        {
            CLeague* league = m_World.AddLeague(2);
            league->m_sAbbreviation = QString::fromLatin1(abbreviation);
            league->m_sName = league->m_sAbbreviation + QStringLiteral(" League");
            // A league without this flag when the dialog opens gets no row, as the test with the
            // EIHL switched off shows.
            league->m_bFullyManaged = true;
            // Falls by 0.05 a league, from 1.0 for the NHL to 0.25 for the ELH at place 15. No two
            // are equal, so "strongest first" has one answer.
            league->m_dLeagueValue = 1.0 - i * 0.05;
            // Places 14 and 15, the KHL and the ELH, go to nation 1.
            league->m_iNationId = i >= 14 ? 1 : 0;
            ++i;
        }
    }

    // Null for an abbreviation that is not in the world. Box() uses the result unchecked, so pass
    // it only names from kAbbreviations.
    CLeague* League(const char* abbreviation) const
    {
        for (CLeague* league : g_Leagues)
            if (league->m_sAbbreviation == QLatin1String(abbreviation))
                return league;
        return nullptr;
    }

    // Finds the box by its object name, "_league_" and the league's id. Null if the dialog made no
    // row for the league.
    CheckBoxWhite* Box(SelectLeaguesDialog& dialog, const char* abbreviation) const
    {
        return dialog.ContentLabel()->findChild<CheckBoxWhite*>(
            QStringLiteral("_league_%1").arg(League(abbreviation)->GetId()));
    }

    // The rows are there as soon as this returns, so a test has to finish its changes to leagues
    // and tournaments first.
    std::unique_ptr<SelectLeaguesDialog> Open()
    {
        return std::make_unique<SelectLeaguesDialog>(&m_Host, 700, 750,
                                                     QStringLiteral("Select Playable Leagues"), QString(),
                                                     QStringLiteral("OK"), QStringLiteral("CANCEL"),
                                                     QString());
    }

    // Members are destroyed in reverse order, m_Host first. It is the parent of a dialog that a
    // unique_ptr owns as well, so the dialog must go before it; the tests keep the pointer in a
    // local variable, which ends before the fixture does.
    TestWorld m_World;
    GameDate m_Date{QDate(2014, 8, 15)};
    StoreInUse m_Store{QStringLiteral("Leagues")};
    dialog_test::WindowSize m_Window{1280, 768};
    QWidget m_Host;
};

// The clicks are made in order and each one toggles, so a league named twice is switched off and
// on again.
struct LinkCase
{
    // Also becomes the end of the test's name, where googletest takes only letters, digits and
    // underscores.
    const char* name;
    std::vector<const char*> clicks;
    std::vector<const char*> unchecked; // every other league stays checked
};

// Googletest finds this by argument lookup, so it must stay in the namespace of LinkCase. Without
// it a failure would print the raw bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds the parameter to the plain fixture, which the TEST_F tests below go on using without one.
class SelectLeaguesDialogLinks : public SelectLeaguesDialogFixture,
                                 public ::testing::WithParamInterface<LinkCase>
{
};

TEST_P(SelectLeaguesDialogLinks, ClicksSwitchTheLinkedLeagues)
{
    auto dialog = Open();
    for (const char* abbreviation : GetParam().clicks)
        Box(*dialog, abbreviation)->click();
    for (const char* abbreviation : kAbbreviations)
    {
        // Compared as text: two equal literals need not have the same address, so comparing the
        // pointers would not do.
        const bool off = std::find_if(GetParam().unchecked.begin(), GetParam().unchecked.end(),
                                      [&](const char* u) {
                                          return QLatin1String(u) == QLatin1String(abbreviation);
                                      }) != GetParam().unchecked.end();
        // The league's flag and its box are checked together. The flag already follows the click,
        // before OK is pressed.
        EXPECT_EQ(League(abbreviation)->IsFullyManaged(), !off) << abbreviation;
        EXPECT_EQ(Box(*dialog, abbreviation)->isChecked(), !off) << abbreviation;
    }
}

// Switching off spreads to the leagues below, switching on to those above. With EIHL then NIHL-S1,
// the first click clears all four British leagues; the second brings back NIHL-S1, EPIHL and EIHL
// but not NIHL-NM, which is not above it. With EPIHL, EIHL, EIHL the last click restores the EIHL
// alone. The three junior leagues go both ways together.
INSTANTIATE_TEST_SUITE_P(
    SelectLeaguesDialog, SelectLeaguesDialogLinks,
    ::testing::Values(
        LinkCase{"EihlOffTakesTheLowerLeagues", {"EIHL"}, {"EIHL", "EPIHL", "NIHL-NM", "NIHL-S1"}},
        LinkCase{"NihlS1OnBringsTheUpperLeagues", {"EIHL", "NIHL-S1"}, {"NIHL-NM"}},
        LinkCase{"EpihlOffKeepsTheEihl", {"EPIHL"}, {"EPIHL", "NIHL-NM", "NIHL-S1"}},
        LinkCase{"EihlOnAloneChangesNothingElse", {"EPIHL", "EIHL", "EIHL"}, {"EPIHL", "NIHL-NM", "NIHL-S1"}},
        LinkCase{"ShlOffTakesTheAllsvenskan", {"SHL"}, {"SHL", "ALL"}},
        LinkCase{"AllOnBringsTheShl", {"SHL", "ALL"}, {}},
        LinkCase{"JuniorLeaguesSwitchTogether", {"OHL"}, {"WHL", "OHL", "QMJHL"}},
        LinkCase{"JuniorLeaguesComeBackTogether", {"OHL", "QMJHL"}, {}},
        LinkCase{"SmlOffTakesBothBelow", {"SML"}, {"SML", "MESTIS", "SUO"}},
        LinkCase{"SuoOnBringsBothAbove", {"SML", "SUO"}, {}},
        LinkCase{"KhlOffTakesTheElh", {"KHL"}, {"KHL", "ELH"}},
        LinkCase{"ElhOnBringsTheKhl", {"KHL", "ELH"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectLeaguesDialogFixture, RowsByNationWithTheMajorsFixed)
{
    auto dialog = Open();
    EXPECT_EQ(dialog->Leagues().size(), 16);
    EXPECT_EQ(dialog->Leagues().first(), League("NHL")) << "strongest first";
    // The NHL and the AHL are shown but cannot be switched, so a click() on their boxes does
    // nothing.
    EXPECT_FALSE(Box(*dialog, "NHL")->isEnabled());
    EXPECT_FALSE(Box(*dialog, "AHL")->isEnabled());
    EXPECT_TRUE(Box(*dialog, "WHL")->isEnabled());
    // Two headings (the nation without a league has none) and sixteen rows.
    const auto headings = dialog->ContentLabel()->findChildren<QLabel*>(QStringLiteral("entry_label"));
    ASSERT_EQ(headings.size(), 2);
    EXPECT_EQ(headings.at(0)->text(), QStringLiteral("Canada"));
    // Two headings and sixteen rows make 18 lines of 20 pixels, plus 5: 365. A heading for
    // Atlantis would make it 385.
    EXPECT_EQ(dialog->ContentLabel()->height(), 5 + 20 * 18);
    EXPECT_TRUE(dialog_test::Renders(*dialog));
}

TEST_F(SelectLeaguesDialogFixture, OkQuietensTheSwitchedOffLeagues)
{
    CTeam* kept = m_World.AddTeam(League("SHL"));
    CTeam* dropped = m_World.AddTeam(League("ALL"));
    for (CTeam* team : {kept, dropped})
        team->m_lPlayers.append(m_World.AddPlayer());
    auto* event = new CLeagueEvent();
    event->m_iOwnerId = League("ALL")->GetId();
    m_Store.Store().LeagueEvents().append(event);
    CTournament* playoffs = m_World.AddTournament();
    playoffs->m_iLeagueId = League("ALL")->GetId();
    // The relegation round belongs to the SHL, which stays, but takes teams from the Allsvenskan's
    // playoffs, which go. OK has to cut that tie without removing the round.
    CTournament* relegation = m_World.AddTournament();
    relegation->m_iLeagueId = League("SHL")->GetId();
    relegation->m_iKind = CTournament::KindRelegation;
    relegation->m_iFeederId = playoffs->m_iId;
    relegation->m_iPromotionLeagueTeams = 1;
    relegation->m_iFeederTeamsOtherLeague = 2;

    auto dialog = Open();
    // Connected before OK, since a spy counts only what is emitted after it was made.
    QSignalSpy next(dialog.get(), &SelectLeaguesDialog::openAddManagerDialog);
    // The first click takes the Allsvenskan down with the SHL; the second brings back the SHL
    // alone.
    Box(*dialog, "SHL")->click();
    Box(*dialog, "SHL")->click(); // SHL back on, the Allsvenskan stays off
    dialog->okReactionSlot();

    EXPECT_EQ(next.count(), 1);
    EXPECT_TRUE(League("SHL")->m_vSchedule.size() == 2);
    EXPECT_TRUE(League("ALL")->m_vSchedule.isEmpty());
    // The event and the playoffs are marked, not deleted, which is why they can still be read
    // here.
    EXPECT_TRUE(event->m_bDisabled);
    EXPECT_TRUE(playoffs->m_bRemoved);
    EXPECT_FALSE(relegation->m_bRemoved);
    EXPECT_EQ(relegation->m_iFeederId, -1);
    // The two places of the lost feeder pass to the promotion league: 1 + 2 = 3, so the round
    // keeps its number of teams.
    EXPECT_EQ(relegation->m_iPromotionLeagueTeams, 3);
    EXPECT_EQ(relegation->m_iFeederTeamsOtherLeague, 0);
    EXPECT_EQ(kept->m_lPlayers.size(), 1);
    EXPECT_TRUE(dropped->m_lPlayers.isEmpty());
}

TEST_F(SelectLeaguesDialogFixture, OkSchedulesALeagueALinkSwitchedOn)
{
    // The EIHL is not playable when the dialog opens: it has no row, but the
    // NIHL-S1 brings it along, and OK must schedule its competitions.
    League("EIHL")->m_bFullyManaged = false;
    CTournament* playoffs = m_World.AddTournament();
    playoffs->m_iLeagueId = League("EIHL")->GetId();
    // A date far from the game's, there only to be replaced; the test asks that it changes, not
    // what it becomes.
    playoffs->m_dStartDate = QDate(2000, 1, 1);
    auto dialog = Open();
    ASSERT_EQ(Box(*dialog, "EIHL"), nullptr);
    // The first click switches the NIHL-S1 off, the second on again, and that one reaches up to
    // the EIHL although it has no box.
    Box(*dialog, "NIHL-S1")->click();
    Box(*dialog, "NIHL-S1")->click();
    ASSERT_TRUE(League("EIHL")->IsFullyManaged());
    dialog->okReactionSlot();
    EXPECT_NE(playoffs->m_dStartDate, QDate(2000, 1, 1));
}
// Switching every league off would leave a world where nothing is ever
// scheduled: OK refuses it with the reason until a league is back on.
TEST_F(SelectLeaguesDialogFixture, OkRefusesAChoiceWithoutALeague)
{
    // Their boxes are disabled, so no click could switch these two off; it has to be done before
    // the dialog is built.
    League("NHL")->m_bFullyManaged = false;
    League("AHL")->m_bFullyManaged = false;
    auto dialog = Open();
    QSignalSpy next(dialog.get(), &SelectLeaguesDialog::openAddManagerDialog);
    // Each box is looked at again just before its click, as an earlier click may have cleared it
    // through a link. Clicking it then would switch it on and bring others back. The NHL and the
    // AHL have no box here.
    for (const char* abbreviation : kAbbreviations)
        if (CheckBoxWhite* box = Box(*dialog, abbreviation); box && box->isChecked())
            box->click();
    for (const CLeague* league : g_Leagues)
        ASSERT_FALSE(league->IsFullyManaged()) << league->m_sAbbreviation.toStdString();
    // No reason is shown while the choice is being made, only once OK is tried.
    EXPECT_TRUE(dialog->Refusal()->text().isEmpty());
    dialog->okReactionSlot();
    EXPECT_EQ(next.count(), 0);
    EXPECT_EQ(dialog->Refusal()->text(),
              QStringLiteral("Choose at least one league to play: without one no game is ever scheduled."));
    EXPECT_TRUE(League("SHL")->m_vSchedule.size() == 2) << "nothing was cleared";

    // One league is enough: OK now goes on and takes the old reason away.
    Box(*dialog, "SHL")->click();
    dialog->okReactionSlot();
    EXPECT_EQ(next.count(), 1);
    EXPECT_TRUE(dialog->Refusal()->text().isEmpty());
}

// OK and CANCEL take their clicks, the refusal's red line beside them at the
// bottom of the box, never over them.
TEST_F(SelectLeaguesDialogFixture, TheButtonsTakeTheirClicksBesideTheRefusal)
{
    auto dialog = Open();
    dialog->resize(g_usWindowWidth, g_usWindowHeight);
    // Set by hand, so the label is measured with its real text in it.
    dialog->Refusal()->setText(QStringLiteral("Choose at least one league to play: without one no game is ever scheduled."));
    for (QPushButton* button : {dialog->OkButton(), dialog->CancelButton()})
    {
        ASSERT_NE(button, nullptr);
        // childAt gives the topmost child at the point, so a label lying over the button's centre
        // would be returned instead. The button's geometry is in its parent's coordinates, so this
        // holds for direct children of the frame.
        EXPECT_EQ(dialog->Frame()->childAt(button->geometry().center()), button) << button->text().toStdString();
        // The centre alone would miss an overlap at the edge.
        EXPECT_FALSE(dialog->Refusal()->geometry().intersects(button->geometry()))
            << button->text().toStdString();
    }
}

// Under the game's skin a checked row carries a white tick inside its
// indicator, an unchecked row none.
TEST_F(SelectLeaguesDialogFixture, CheckedAndUncheckedBoxesLookApart)
{
    const QString skin = QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/skins/default");
    QFile qss(skin + QStringLiteral("/default.qss"));
    ASSERT_TRUE(qss.open(QIODevice::ReadOnly));
    QString sheet = QString::fromUtf8(qss.readAll());
    // Has to come before the sheet is set, since the dialog's style is made from the text it gets.
    CSettings::FillSkinPath(sheet, skin);
    auto dialog = Open();
    dialog->setStyleSheet(sheet);
    dialog->show();
    CheckBoxWhite* box = Box(*dialog, "SHL");
    // Near-white pixels inside the indicator, its border left out.
    const auto whiteInside = [box, &dialog]
    {
        // The box drawn over its dialog, as the player sees it.
        const QImage picture = dialog->grab().toImage();
        // The indicator is given in the box's coordinates but the picture is of the whole dialog,
        // so its corner is mapped over. Two pixels are cut from each side: 13 by 13 would leave 9
        // by 9.
        const QRect indicator = box->IndicatorRect();
        const QRect inside =
            QRect(box->mapTo(dialog.get(), indicator.topLeft()), indicator.size()).adjusted(2, 2, -2, -2);
        int count = 0;
        // QRect's bottom() and right() are the last row and column inside it, so the loops include
        // them.
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (QColor(picture.pixel(x, y)).lightness() > 220)
                    ++count;
        return count;
    };
    ASSERT_TRUE(box->isChecked());
    // The picture is grabbed anew in each call, so the second count sees the box after its click.
    // More than 6 pixels allow for a thin tick; an unchecked box must have none.
    EXPECT_GT(whiteInside(), 6);
    box->click();
    ASSERT_FALSE(box->isChecked());
    EXPECT_EQ(whiteInside(), 0);
}
} // namespace
