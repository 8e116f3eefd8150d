/*
 * Checks the texts on the league information page by changing a league or its rules, building the
 * page and reading its labels by object name. The value-parameterised suite covers one label per
 * case; the single tests cover playoffs, translation, the league combo box, a league without rules
 * and the tabs. Changes are made before the page is built, because nothing refreshes it
 * afterwards. The fixture takes the page's own name through an alias, so the page class itself is
 * written with a leading `::`.
 */
#include "ui/screens/league/LeagueInfoScreen.h"

#include "core/database/CNation.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "support/WindowView.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/widgets/StandartLabel.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <functional>

namespace league_info_screen_test
{
using LeagueInfoScreen = LeagueScreenWorld;

// One label of the page, together with the change to the world that should lead to its text.
struct RowCase
{
    const char* name;
    // Runs against the viewed league and its rules before the page exists; an empty body tests the
    // world as the fixture leaves it.
    std::function<void(CLeague&, CRules&)> set;
    // Object name of the label, which is how the test finds it on the page.
    const char* label;
    QString expected;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name on failure
// instead of the raw bytes of the struct, so it has to stay in the namespace of RowCase.
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the shared world to the parameter interface, so each case gets a freshly built world and
// changes do not carry over to the next.
class LeagueInfoScreenRows : public LeagueScreenWorld, public ::testing::WithParamInterface<RowCase>
{
};

TEST_P(LeagueInfoScreenRows, ShowTheRecordsWordedAsThePageSays)
{
    const RowCase& c = GetParam();
    // Has to come before the page is constructed: the label is read straight after construction,
    // with no update in between.
    c.set(*major, *majorRules);
    ::LeagueInfoScreen screen(nullptr, LeagueInView());
    EXPECT_EQ(Text<StandartLabel>(screen, QLatin1String(c.label)), c.expected);
}

// The last argument names each test after its case. GoogleTest accepts only letters, digits and
// underscores there and needs unique names, so a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeagueInfoScreenRows,
    ::testing::Values(
        RowCase{"NoSalaryCap", [](CLeague&, CRules& r) { r.m_iSalaryCap = 0; }, "_SalaryCap",
                QStringLiteral("No Salary cap")},
        RowCase{"NoSalaryFloor", [](CLeague&, CRules& r) { r.m_iSalaryFloor = 0; }, "_SalaryFloor",
                QStringLiteral("No Salary Floor")},
        RowCase{"ProspectsWithTheirAge",
                [](CLeague&, CRules& r)
                {
                    // Two rules feed this one label: count 2 and age 22 give "2 Players
                    // (Under22)", with no space before the age. With a count of 0 the next case
                    // expects "None".
                    r.m_iMinProspects = 2;
                    r.m_iProspectsAge = 22;
                },
                "_MinProspects", QStringLiteral("2 Players (Under22)")},
        RowCase{"NoProspects", [](CLeague&, CRules& r) { r.m_iMinProspects = 0; }, "_MinProspects",
                QStringLiteral("None")},
        RowCase{"MinimumAgeOneIsNone", [](CLeague&, CRules& r) { r.m_iMinimumAge = 1; }, "_MinimumAge",
                QStringLiteral("No Minimum Age")},
        RowCase{"MinimumAgeTwo", [](CLeague&, CRules& r) { r.m_iMinimumAge = 2; }, "_MinimumAge",
                QStringLiteral("2 Years")},
        RowCase{"MaximumAgeNinetyEight", [](CLeague&, CRules& r) { r.m_iMaximumAge = 98; }, "_MaximumAge",
                QStringLiteral("98 Years")},
        RowCase{"MaximumAgeNinetyNineIsNone", [](CLeague&, CRules& r) { r.m_iMaximumAge = 99; },
                "_MaximumAge", QStringLiteral("No Maximum Age")},
        RowCase{"NoOfferSheetsWithoutRestrictedFreeAgents",
                [](CLeague&, CRules& r)
                {
                    // A valid date is set on purpose, to show that the switched-off rule wins over
                    // it.
                    r.m_bRestrictedFreeAgents = false;
                    r.m_dOfferSheetsDate = QDate(2014, 7, 1);
                },
                "_OfferSheets", QStringLiteral("No Offersheets")},
        RowCase{"NoAffiliatedLeague", [](CLeague&, CRules&) {}, "_CoopLeagueOne", QStringLiteral(" - ")},
        RowCase{"AnAffiliatedLeagueByItsAbbreviation",
                [](CLeague& l, CRules&) { DATABASE::GetLeague(1)->m_iAffiliatedLeagueOne = l.GetId(); },
                "_CoopLeagueOne", QStringLiteral("MiL")},
        RowCase{"AnInactiveAffiliatedLeagueIsSkipped",
                [](CLeague& l, CRules&)
                {
                    // The same link as in the case above, which gave "MiL"; only the active flag
                    // differs, so that flag alone must turn the text into " - ".
                    DATABASE::GetLeague(1)->m_iAffiliatedLeagueOne = l.GetId();
                    DATABASE::GetLeague(1)->m_bActive = false;
                },
                "_CoopLeagueOne", QStringLiteral(" - ")},
        RowCase{"TheLeagueWhereItsClubsKeepTheirAffiliates",
                [](CLeague& l, CRules&)
                {
                    // Sets no affiliated league on any league record, so the page has to find
                    // "MiL" through the clubs. One club outside the viewed league is enough, hence
                    // the break.
                    for (CTeam* club : g_Teams)
                        if (club->m_iLeagueId != l.GetId())
                        {
                            club->m_aiAffiliates[0] = 0; // a farm club of the first major club
                            break;
                        }
                },
                "_CoopLeagueOne", QStringLiteral("MiL")},
        RowCase{"AnOfferSheetWindowNotSet",
                [](CLeague&, CRules& r)
                {
                    // With the rule on, a null date reads " - ", which keeps "not set" apart from
                    // "No Offersheets" for a rule that is off.
                    r.m_bRestrictedFreeAgents = true;
                    r.m_dOfferSheetsDate = QDate();
                },
                "_OfferSheets", QStringLiteral(" - ")},
        RowCase{"NoDraft", [](CLeague& l, CRules&) { l.m_iDraftOneId = -1; }, "_Draft",
                QStringLiteral("No Draft")},
        RowCase{"ADraftIndexNamingNoRecord", [](CLeague& l, CRules&) { l.m_iDraftTwoId = 7; }, "_DraftTwo",
                QStringLiteral("No Draft")},
        RowCase{"ADraftsRounds",
                [](CLeague& l, CRules&)
                {
                    // The index returned by append becomes both the draft's own id and the
                    // league's reference to it, so the page can look the record up. By contrast,
                    // -1 and an index without a record both read "No Draft" in the cases above.
                    auto* draft = new CDraft();
                    draft->m_usRounds = 7;
                    l.m_iDraftOneId = draft->m_iId = g_Drafts.append(draft);
                },
                "_Draft", QStringLiteral("7 Rounds")},
        RowCase{"RelegationLeagueByItsFullName", [](CLeague&, CRules& r) { r.m_iRelegationLeague = 1; },
                "_RelegationLeague", QStringLiteral("Minor League")},
        RowCase{"ARelegationIndexNamingNoRecord", [](CLeague&, CRules& r) { r.m_iRelegationLeague = 9; },
                "_RelegationLeague", QStringLiteral("No Relegation")},
        RowCase{"PlayoffsInTheRulesWithoutACompetition", [](CLeague&, CRules& r) { r.m_iPlayoffs = 0; },
                "_Playoffs", QStringLiteral("No Playoffs")},
        RowCase{"ForeignersWithoutALimitShowTheNumber",
                [](CLeague&, CRules& r) { r.m_iMaxForeignPlayersRoster = 99; }, "_MaxForeignPlayers",
                QStringLiteral("99 Players")},
        RowCase{"PlayableStaysUntranslated", [](CLeague&, CRules&) {}, "_Playable", QStringLiteral("Yes")},
        RowCase{"NoNation", [](CLeague&, CRules&) {}, "_Nation", QStringLiteral("-")},
        RowCase{"TheTeamsOfTheLeague", [](CLeague&, CRules&) {}, "_Teams", QStringLiteral("8")},
        RowCase{"WaiverDays", [](CLeague&, CRules& r) { r.m_iWaiverCounter = 3; }, "_WaiverCounter",
                QStringLiteral("3 Day(s)")}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// The counterpart of the case PlayoffsInTheRulesWithoutACompetition: the rule value is the same 0,
// but now a tournament belongs to the league, so its start date replaces "No Playoffs".
TEST_F(LeagueInfoScreen, ThePlayoffsRowShowsTheStartOfTheLeaguesPlayoffs)
{
    majorRules->m_iPlayoffs = 0;
    auto* playoffs = world.AddTournament();
    // Ties the tournament to the viewed league; the row shows the playoffs of that league.
    playoffs->m_iLeagueId = major->GetId();
    playoffs->m_dStartDate = QDate(2014, 4, 10);
    ::LeagueInfoScreen screen(nullptr, LeagueInView());
    EXPECT_EQ(Text<StandartLabel>(screen, QStringLiteral("_Playoffs")),
              g_pHelper->GetDateTextLong(QDate(2014, 4, 10)));
}

// A German page reads its counts, its yes and no and its "none" texts in
// German; only the Playable row keeps its English words.
TEST_F(LeagueInfoScreen, AGermanPageReadsInGermanButThePlayableRow)
{
    // These four settings pick one text of each sort: a yes or no, a count with its unit, and two
    // "none" texts.
    majorRules->m_bEntryLevelContracts = true;
    majorRules->m_iWaiverCounter = 3;
    majorRules->m_iSalaryCap = 0;
    major->m_iDraftOneId = -1;
    QTranslator german;
    // The path is relative, so the test depends on the working directory it is started in. A
    // failed load ends the test here, before the translator is installed.
    ASSERT_TRUE(german.load(QStringLiteral("./data/languages/rimeholt_de")));
    // Installed before the page is built, since the page's texts are read without any later
    // retranslation. The inner block destroys the page before the translator is taken out again.
    QCoreApplication::installTranslator(&german);
    {
        ::LeagueInfoScreen screen(nullptr, LeagueInView());
        EXPECT_EQ(Text<StandartLabel>(screen, QStringLiteral("_EntryLevelContracts")), QStringLiteral("Ja"));
        EXPECT_EQ(Text<StandartLabel>(screen, QStringLiteral("_WaiverCounter")), QStringLiteral("3 Tag(e)"));
        EXPECT_EQ(Text<StandartLabel>(screen, QStringLiteral("_SalaryCap")),
                  QString::fromUtf8("Keine Gehaltsobergrenze"));
        EXPECT_EQ(Text<StandartLabel>(screen, QStringLiteral("_Draft")), QStringLiteral("Kein Draft"));
        EXPECT_EQ(Text<StandartLabel>(screen, QStringLiteral("_Playable")), QStringLiteral("Yes"));
    }
    // The translator is application-wide, and later tests expect English. The checks above are
    // EXPECT, which do not return early, so a wrong text still reaches this line.
    QCoreApplication::removeTranslator(&german);
}

TEST_F(LeagueInfoScreen, TheLeagueChoiceListsPlayableLeaguesAndSwitchesTheShownLeague)
{
    CLeague* another = world.AddLeague();
    // The small initial makes the order telling: ignoring case, "alpha league" would come before
    // "Major League".
    another->SetName(QStringLiteral("alpha league"));
    another->m_bFullyManaged = true;
    world.AddRules(another);
    CLeague* gone = world.AddLeague();
    gone->SetName(QStringLiteral("Gone League"));
    gone->m_bFullyManaged = true;
    // Fully managed like the league above, so being inactive is the one thing that keeps it out of
    // the combo box.
    gone->m_bActive = false;

    ::LeagueInfoScreen screen(nullptr, LeagueInView());
    auto* combo = screen.findChild<QComboBox*>(QStringLiteral("LeagueCombo"));
    ASSERT_NE(combo, nullptr);
    // The viewed league and "alpha league" remain; the inactive one and the minor league, which is
    // not playable, are left out.
    ASSERT_EQ(combo->count(), 2);
    // Capitals before small letters.
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Major League"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("alpha league"));
    EXPECT_EQ(combo->currentIndex(), 0);
    // Placed from the right edge of a page 1280 wide: x is 1280 - 253 = 1027, and with a width of
    // 250 it leaves 3 pixels free.
    EXPECT_EQ(combo->geometry(), QRect(1280 - 253, 29, 250, 23));

    QSignalSpy inView(&screen, &::LeagueSetupScreen::showLeague);
    // Takes the position in the combo box, not a league id. The signal must come exactly once,
    // even though the combo box's own selection changes too.
    screen.ChangeLeagueSlot(1);
    ASSERT_EQ(inView.count(), 1);
    EXPECT_EQ(inView.at(0).at(0).value<LeagueRef>().league, another->GetId());
    EXPECT_EQ(screen.GetLeague(), another->GetId());
    EXPECT_EQ(combo->currentText(), QStringLiteral("alpha league"));

    // A league that is not playable can be shown but is not listed.
    ::LeagueInfoScreen other(nullptr, {minor->GetId()});
    // Index -1 is Qt's value for no selection, so the combo box does not pretend that a listed
    // league is the one shown.
    EXPECT_EQ(other.findChild<QComboBox*>(QStringLiteral("LeagueCombo"))->currentIndex(), -1);
    EXPECT_EQ(Text<StandartLabel>(other, QStringLiteral("_Abbreviation")), QStringLiteral("MiL"));
    EXPECT_EQ(Text<StandartLabel>(other, QStringLiteral("_Playable")), QStringLiteral("No"));
}

TEST_F(LeagueInfoScreen, WithoutRulesTheRulesRowsAreLeftAlone)
{
    // Points at no rules record. Rows taken from the league itself are still filled, while the
    // salary cap stays empty rather than reading "No Salary cap".
    major->m_iRulesId = 77;
    ::LeagueInfoScreen screen(nullptr, LeagueInView());
    EXPECT_EQ(Text<StandartLabel>(screen, QStringLiteral("_Abbreviation")), QStringLiteral("ML"));
    EXPECT_TRUE(Text<StandartLabel>(screen, QStringLiteral("_SalaryCap")).isEmpty());
}

TEST_F(LeagueInfoScreen, SettingsLeadsToTheLeagueSettingsPage)
{
    ::LeagueInfoScreen screen(nullptr, LeagueInView());
    QSignalSpy settings(&screen, &::LeagueSetupScreen::openLeagueSettingsScreen);
    // The tabs share one object name, so they are told apart by their text.
    for (QPushButton* tab : screen.findChildren<QPushButton*>(QStringLiteral("sub_first")))
    {
        EXPECT_EQ(tab->isEnabled(), tab->text() == QStringLiteral("SETTINGS"));
        // Qt ignores click() on a disabled button, so clicking each tab in turn must still give
        // exactly one signal, the one from SETTINGS.
        tab->click();
    }
    ASSERT_EQ(settings.count(), 1);
    EXPECT_FALSE(settings.at(0).at(0).toBool());
    EXPECT_EQ(screen.findChildren<QLabel*>(QStringLiteral("title_label")).size(), 6);
}
} // namespace league_info_screen_test
