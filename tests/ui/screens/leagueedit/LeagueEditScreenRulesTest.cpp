/*
 * Exercises the rules page of the league editor from the user's side, by setting its widgets and
 * reading the league afterwards. The usual path is to put values into the rules, build a screen
 * that fills its boxes from them, type with Type(), call saveSlot() and compare the rules, the
 * league or its clubs. RulesWorld supplies the starting rules and the helpers that put players
 * under contract, and the parameterized suites feed tables of cases through one test body. Order
 * matters throughout: stored values and today's date are set before the screen is built, because
 * the fill reads them. The expected figures in the tables depend on the numbers in the RulesWorld
 * constructor, so changing one there moves results further down.
 */
#include "ui/screens/leagueedit/LeagueEditScreen.h"

#include "core/people/CContract.h"
#include "support/WindowView.h"
#include "ui/screens/leagueedit/LeagueEditorWorld.h"

#include <QByteArray>
#include <QCheckBox>
#include <QDataStream>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <functional>

namespace league_edit_screen_rules_test
{
// What the user types into a spin box of the editor.
void Type(const QWidget& screen, const char* name, int value)
{
    // The lookup goes by object name and has no null check, so a misspelt name crashes the test
    // instead of failing it. setValue() clamps to the range of the box and emits valueChanged only
    // when the value really changes; several cases rely on both.
    screen.findChild<QSpinBox*>(QLatin1String(name))->setValue(value);
}

// Base of all the fixtures here. The plain tests use it under the alias LeagueEditScreenRules,
// which gives their suite its name, and the parameterized suites derive from it together with
// WithParamInterface.
class RulesWorld : public LeagueEditorWorld
{
protected:
    // Protected is enough, since the test macros generate classes that derive from the fixture.
    RulesWorld()
    {
        // A league with sensible rules: a dressed lineup of 20, a cap and a
        // minimum salary, ages 18 to 40.
        CRules& r = *majorRules;
        // 18 skaters and 2 goalies add up to the 20 dressed set below. The correction cases
        // calculate from that sum, so the three values have to agree.
        r.m_iEligibleSkaters = 18;
        r.m_iEligibleGoalies = 2;
        r.m_iPlayersDressed = 20;
        // Active roster 23, contract maximum 50 and protected list 60 stand in rising order. A
        // save therefore has no reason to correct them until a test disturbs one.
        r.m_iActiveRoster = 23;
        r.m_iContractMaximum = 50;
        r.m_iPlayerProtectedList = 60;
        r.m_iInjuryCounter = 7;
        // Enters the least cap a save accepts: (20 dressed + 5) * 500000 = 12500000.
        r.m_iMinimumSalary = 500000;
        r.m_iSalaryCap = 60000000;
        // Lies below 60000000 - 12500000 = 47500000, the highest floor that the correction cases
        // let stand under this cap.
        r.m_iSalaryFloor = 40000000;
        r.m_iEntryLevelMax = 900000;
        r.m_iMinimumAge = 18;
        r.m_iMaximumAge = 40;
        // Lies between the minimum and the maximum age, so it moves only when a test pushes one of
        // those limits past 22.
        r.m_iProspectsAge = 22;
        r.m_iSkaterOvertime = 4;
        r.m_iLengthOvertime = 5;
        r.m_iLengthOvertimePlayoffs = 20;
        r.m_iPeriodLengthPlayoffs = 20;
        r.m_iSkaterOvertimePlayoffs = 5;
        r.m_iPointsWin = 2;
        r.m_iPointsWinOvertime = 2;
        r.m_iPointsWinPenaltys = 2;
        r.m_dTradingDeadline = QDate(2014, 2, 28);
        // The two offer sheet dates are seven days apart, the same distance a save sets after the
        // first date is edited.
        r.m_dOfferSheetsDate = QDate(2014, 6, 16);
        r.m_dOfferSheetsDate2 = QDate(2014, 6, 23);
    }

    // Serializes the rules with their own Save(), so that one comparison covers whatever Save()
    // writes without a list of fields to maintain. A field that Save() leaves out would not be
    // noticed.
    static QByteArray Bytes(const CRules& rules)
    {
        // The stream writes into this array through a pointer, so the array has to be declared
        // before it and outlive it.
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        rules.Save(out);
        return bytes;
    }

    // Returns null when no descendant has both this name and the type W. The type matters:
    // "_FreeAgents" is the name of a check box and of a label, and W picks between them.
    template <class W> static W* Find(const QWidget& screen, const char* name)
    {
        return screen.findChild<W*>(QLatin1String(name));
    }

    // A player under contract with the club, born in the given year.
    CPlayer* Contracted(CTeam* club, int overall, int birthYear = 1990)
    {
        CPlayer* p = world.AddPlayer();
        // The rating is padded to three digits, so overall 70 gives "Player070" and players of
        // different ratings get different names.
        world.SetName(p, QStringLiteral("Test"), QStringLiteral("Player%1").arg(overall, 3, 10, QChar('0')));
        p->m_vLeagueRights.fill(-1, 2);
        // Team and franchise team start out as the same club. A test that wants a loan changes the
        // team alone afterwards.
        p->SetTeamId(club->GetId());
        p->SetFranchiseTeamId(club->GetId());
        p->m_iPosition = CPlayer::PosCentre;
        p->m_iOverall = static_cast<uint16_t>(overall);
        p->SetBirthDate(birthYear, 3, 1);
        CContract* contract = p->AppendContract();
        contract->m_iContractTeamId = club->GetId();
        // 600000 is above the fixture's minimum of 500000, so these salaries give a save no cause
        // to raise them unless a test lowers them first.
        contract->SetYearSalary(0, 0, 600000);
        contract->SetYearSalary(0, 1, 600000);
        return p;
    }

    // Foreigners by region: the club's region holds Sweden, not Austria, and
    // the club gets players of Austria rated 60 and up.
    std::vector<CPlayer*> Foreigners(CTeam* club, int count)
    {
        // Ties the club to the first region and gives that region the first nation only. Players
        // with nation id 1 then count as foreigners, while tests use nation id 0 for locals.
        CRegion* region = g_Regions.at(0);
        region->AddNation(g_Nations.at(0));
        major->m_bRegionForeigners = true;
        club->m_iRegionId = region->m_iId;
        std::vector<CPlayer*> foreigners;
        for (int i = 0; i < count; ++i)
        {
            // Ratings rise with the index: a count of 5 gives 60 to 64. The result is ordered
            // weakest first, and callers use the index to tell who should be released.
            foreigners.push_back(Contracted(club, 60 + i));
            foreigners.back()->m_iNationId = 1;
        }
        return foreigners;
    }

    // Looks at the franchise team and not at the team the player is currently with, so a player
    // out on loan still counts as held by his club.
    static bool HoldsContract(const CPlayer* p, const CTeam* club)
    {
        return p->GetFranchiseTeamId() == club->GetId() && p->GetContract() != nullptr;
    }
};

using LeagueEditScreenRules = RulesWorld;

// --- Fill and save without edits leave the rules as they were ---

struct StoredCase
{
    // Becomes part of the test's name through the generator given to INSTANTIATE_TEST_SUITE_P.
    // GoogleTest accepts only letters, digits and underscores there, and names must be unique
    // within a table.
    const char* name;
    // Runs on the fixture's rules before the screen exists, so the fill already sees the changed
    // value.
    std::function<void(CRules&)> store;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of the struct. Without it a failure would show the raw bytes of the struct.
void PrintTo(const StoredCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeagueEditScreenRulesRoundTrip : public RulesWorld, public ::testing::WithParamInterface<StoredCase>
{
};

// Values that the boxes cannot show or that a save would correct after an edit. A contract maximum
// of 0, for example, appears as 35 in its box; a save that wrote every box back would turn 0 into
// 35. Other entries break a relation between rules, such as an entry level maximum of 100000 under
// a minimum salary of 500000, and have to survive as well.
const StoredCase kStoredValues[] = {
    {"ContractMaximum0", [](CRules& r) { r.m_iContractMaximum = 0; }},
    {"ContractMaximum99", [](CRules& r) { r.m_iContractMaximum = 99; }},
    {"ProtectedList999", [](CRules& r) { r.m_iPlayerProtectedList = 999; }},
    {"ProtectedList0", [](CRules& r) { r.m_iPlayerProtectedList = 0; }},
    {"ActiveRoster0", [](CRules& r) { r.m_iActiveRoster = 0; }},
    {"EligibleSkaters999", [](CRules& r) { r.m_iEligibleSkaters = 999; }},
    {"EntryLevelMaxMinus1", [](CRules& r) { r.m_iEntryLevelMax = -1; }},
    {"EntryLevelMax0", [](CRules& r) { r.m_iEntryLevelMax = 0; }},
    {"EntryLevelBelowMinimumSalary", [](CRules& r) { r.m_iEntryLevelMax = 100000; }},
    {"SalaryCapMinus1", [](CRules& r) { r.m_iSalaryCap = -1; }},
    {"SalaryCapBelowItsLeast", [](CRules& r) { r.m_iSalaryCap = 1000000; }},
    {"SalaryFloorMinus1", [](CRules& r) { r.m_iSalaryFloor = -1; }},
    {"SalaryFloorNextToCap", [](CRules& r) { r.m_iSalaryFloor = 59000000; }},
    {"InjuryCounter0", [](CRules& r) { r.m_iInjuryCounter = 0; }},
    {"WaiverCounter999", [](CRules& r) { r.m_iWaiverCounter = 999; }},
    {"ForeignLimits99", [](CRules& r) { r.m_iMaxForeignPlayers = r.m_iMaxForeignPlayersRoster = 99; }},
    {"MinProspects99", [](CRules& r) { r.m_iMinProspects = 99; }},
    {"ProspectAge999", [](CRules& r) { r.m_iProspectsAge = 999; }},
    {"MinimumAgeMinus1", [](CRules& r) { r.m_iMinimumAge = -1; }},
    {"MinimumAgeEqualsMaximumAge", [](CRules& r) { r.m_iMinimumAge = r.m_iMaximumAge = 20; }},
    {"MaximumAge0", [](CRules& r) { r.m_iMaximumAge = 0; }},
    {"PointsWin0", [](CRules& r) { r.m_iPointsWin = 0; }},
    {"SkaterOvertime0", [](CRules& r) { r.m_iSkaterOvertime = 0; }},
    {"PlayoffOvertime0", [](CRules& r) { r.m_iLengthOvertimePlayoffs = 0; }},
    {"PlayoffShooters15", [](CRules& r) { r.m_iPenaltyShotsPlayoffs = 15; }},
    {"PeriodLength99", [](CRules& r) { r.m_iPeriodLength = 99; }},
    {"TradingDeadline29February", [](CRules& r) { r.m_dTradingDeadline = QDate(2016, 2, 29); }},
    {"OfferSheets29February", [](CRules& r) { r.m_dOfferSheetsDate = QDate(2012, 2, 29); }},
    {"OfferSheetsOneDay", [](CRules& r) { r.m_dOfferSheetsDate2 = r.m_dOfferSheetsDate; }},
    {"NoTradingDeadlineDate", [](CRules& r) { r.m_dTradingDeadline = QDate(); }},
    {"FreeAgencyWithoutRights",
     [](CRules& r)
     {
         // Without player rights the page hides the free agency switch and shows a text instead,
         // so the stored flag must not be taken from the hidden box.
         r.m_bLeagueRights = false;
         r.m_bFreeAgents = true;
     }},
    {"FreeAgencyOffWithRights",
     [](CRules& r)
     {
         r.m_bLeagueRights = true;
         r.m_bFreeAgents = false;
     }},
};

// Opening a league and saving it must not alter data the user never touched, even when that data
// is out of range or inconsistent. The lineup and the defence pairs are compared separately
// because they belong to the league, not to the rules.
TEST_P(LeagueEditScreenRulesRoundTrip, SavingWithoutEditsKeepsTheRules)
{
    GetParam().store(*majorRules);
    // Taken after store() has run, so the comparison is with the odd value and not with the
    // fixture's default.
    const QByteArray before = Bytes(*majorRules);
    const uint16_t pairs = major->m_iDefencePairs;
    // A copy is needed, since the save works on the same league object and a pointer into it would
    // compare the array with itself.
    const std::vector<uint16_t> lineup(major->m_aiMinRoster, major->m_aiMinRoster + 3);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.saveSlot();
    EXPECT_EQ(Bytes(*majorRules), before);
    EXPECT_EQ(std::vector<uint16_t>(major->m_aiMinRoster, major->m_aiMinRoster + 3), lineup);
    EXPECT_EQ(major->m_iDefencePairs, pairs);
}

INSTANTIATE_TEST_SUITE_P(StoredValues, LeagueEditScreenRulesRoundTrip, ::testing::ValuesIn(kStoredValues),
                         [](const ::testing::TestParamInfo<StoredCase>& info)
                         { return std::string(info.param.name); });

// Only the display is checked here; nothing is saved. Stored values outside a box's range show as
// the nearest limit, and the stored rules are left alone by the round trip cases above.
TEST_F(LeagueEditScreenRules, TheFillShowsTheRulesAndClampsToTheBoxes)
{
    majorRules->m_iContractMaximum = 0;
    majorRules->m_iPenaltyShotsPlayoffs = 15;
    majorRules->m_iMinimumAge = majorRules->m_iMaximumAge = 20;
    // Deliberately differs from 18 + 2 = 20, which shows that the label reads the stored count and
    // does not add up skaters and goalies.
    majorRules->m_iPlayersDressed = 21;
    majorRules->m_bLeagueRights = true;
    majorRules->m_bUnconditionalWaivers = false;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // 0 is under the least value of this box and appears as 35; below, 15 shooters are over the
    // top of theirs and appear as 10.
    EXPECT_EQ(Find<QSpinBox>(screen, "_ContractMaximum")->value(), 35);
    EXPECT_EQ(Find<QSpinBox>(screen, "_PenaltyShotsPO")->value(), 10);
    // Both ages are stored as 20, but the boxes keep the minimum under the maximum, so the minimum
    // shows as 19.
    EXPECT_EQ(Find<QSpinBox>(screen, "_MinimumAge")->value(), 19);
    EXPECT_EQ(Find<QSpinBox>(screen, "_MaximumAge")->value(), 20);
    EXPECT_EQ(Find<QSpinBox>(screen, "_SalaryCap")->value(), 60000000);
    EXPECT_EQ(Find<QSpinBox>(screen, "_TradingDeadlineDay")->value(), 28);
    EXPECT_EQ(Find<QSpinBox>(screen, "_TradingDeadlineMonth")->value(), 2);
    EXPECT_EQ(Find<QLabel>(screen, "_EligibleGoalies")->text(), QStringLiteral("2"));
    EXPECT_EQ(Find<QLabel>(screen, "_DressedList")->text(), QStringLiteral("21"));
    EXPECT_EQ(Find<QLabel>(screen, "_LeagueRights")->text(), QStringLiteral("Yes"));
    EXPECT_EQ(Find<QLabel>(screen, "_UnconditionalWaivers")->text(), QStringLiteral("No"));
    EXPECT_EQ(Find<QSpinBox>(screen, "_SalaryCap")->prefix(), QStringLiteral("US$ "));
}

// --- Corrections of a save ---

struct CorrectionCase
{
    const char* name;
    // The three functions run in the order of their declaration: store before the screen is built,
    // type on the filled screen, check after the save.
    std::function<void(CRules&)> store;
    std::function<void(const QWidget&)> type;
    std::function<void(const CRules&, const CLeague&)> check;
};

void PrintTo(const CorrectionCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeagueEditScreenRulesCorrection : public RulesWorld,
                                        public ::testing::WithParamInterface<CorrectionCase>
{
};

// The least cap is (dressed + 5) * minimum salary. A typed cap of 1000000 becomes 25 * 500000 =
// 12500000, and raising the minimum salary to 600000 lifts a cap of 10000000 to 25 * 600000 =
// 15000000. A cap of 0 means none and is not lifted. The floor has to stay that same amount under
// the cap: 55000000 comes down to 60000000 - 12500000 = 47500000.
const CorrectionCase kCorrections[] = {
    {"CapRaisedToRoomForTheDressedAndFive", [](CRules&) {},
     [](const QWidget& s) { Type(s, "_SalaryCap", 1000000); },
     [](const CRules& r, const CLeague&) { EXPECT_EQ(r.m_iSalaryCap, 12500000); }},
    {"CapRaisedByARaisedMinimumSalary", [](CRules& r) { r.m_iSalaryCap = 10000000; },
     [](const QWidget& s) { Type(s, "_MinimumSalary", 600000); },
     [](const CRules& r, const CLeague&) { EXPECT_EQ(r.m_iSalaryCap, 15000000); }},
    {"NoCapStaysNoCap", [](CRules& r) { r.m_iSalaryCap = 0; },
     [](const QWidget& s) { Type(s, "_MinimumSalary", 900000); },
     [](const CRules& r, const CLeague&) { EXPECT_EQ(r.m_iSalaryCap, 0); }},
    {"FloorLoweredUnderTheCap", [](CRules&) {}, [](const QWidget& s) { Type(s, "_SalaryFloor", 55000000); },
     [](const CRules& r, const CLeague&) { EXPECT_EQ(r.m_iSalaryFloor, 47500000); }},
    {"FloorToZeroUnderASmallCap", [](CRules&) {},
     [](const QWidget& s)
     {
         Type(s, "_SalaryCap", 12500000);
         Type(s, "_SalaryFloor", 10000000);
     },
     [](const CRules& r, const CLeague&)
     {
         // The cap is exactly the least allowed, so the room left for a floor is 12500000 -
         // 12500000 = 0.
         EXPECT_EQ(r.m_iSalaryCap, 12500000);
         EXPECT_EQ(r.m_iSalaryFloor, 0);
     }},
    {"RetypedSkatersChangeNothing", [](CRules& r) { r.m_iActiveRoster = 17; },
     [](const QWidget& s) { Type(s, "_EligibleSkater", 18); },
     [](const CRules& r, const CLeague& l)
     {
         // The box already shows 18, so typing 18 is no edit. The active roster stays at 17
         // although 20 are dressed, and the lineup is not calculated anew.
         EXPECT_EQ(r.m_iActiveRoster, 17);
         EXPECT_EQ(l.m_aiMinRoster[1], 7);
         EXPECT_EQ(l.m_iDefencePairs, 3);
     }},
    {"TwentyTwoDressed", [](CRules& r) { r.m_iActiveRoster = 17; },
     [](const QWidget& s) { Type(s, "_EligibleSkater", 20); },
     [](const CRules& r, const CLeague& l)
     {
         // 20 skaters and 2 goalies make 22 dressed, and the active roster of 17 is raised to hold
         // them. The three lineup entries add up to the same number: 2 + 7 + 13 = 22.
         EXPECT_EQ(r.m_iActiveRoster, 22);
         EXPECT_EQ(l.m_aiMinRoster[0], 2);
         EXPECT_EQ(l.m_aiMinRoster[1], 7);
         EXPECT_EQ(l.m_aiMinRoster[2], 13);
         // Three pairs and a spare: four pairs would need eight.
         EXPECT_EQ(l.m_iDefencePairs, 3);
     }},
    {"TwentyDressed",
     [](CRules& r)
     {
         // Stored as 16 so that typing 18 is a real change; with the fixture's 18 the save would
         // leave the lineup alone.
         r.m_iEligibleSkaters = 16;
         r.m_iActiveRoster = 17;
     },
     [](const QWidget& s) { Type(s, "_EligibleSkater", 18); },
     [](const CRules& r, const CLeague& l)
     {
         EXPECT_EQ(r.m_iActiveRoster, 20);
         EXPECT_EQ(l.m_aiMinRoster[1], 6);
         EXPECT_EQ(l.m_aiMinRoster[2], 12);
         EXPECT_EQ(l.m_iDefencePairs, 3);
     }},
    {"SeventeenDressed", [](CRules& r) { r.m_iEligibleGoalies = 1; },
     [](const QWidget& s) { Type(s, "_EligibleSkater", 16); },
     [](const CRules& r, const CLeague& l)
     {
         // 16 skaters and 1 goalie fit into the active roster of 23, so it is not touched. The
         // roster is only ever raised to the dressed number in these cases, not lowered to it.
         EXPECT_EQ(r.m_iActiveRoster, 23);
         EXPECT_EQ(l.m_aiMinRoster[1], 6);
         EXPECT_EQ(l.m_aiMinRoster[2], 9);
         EXPECT_EQ(l.m_iDefencePairs, 3);
     }},
    {"SixteenDressed", [](CRules& r) { r.m_iEligibleGoalies = 0; },
     [](const QWidget& s) { Type(s, "_EligibleSkater", 16); },
     [](const CRules&, const CLeague& l)
     {
         // The first entry stays at 2 even with no eligible goalie. The second drops to 4, which
         // is enough for two pairs only.
         EXPECT_EQ(l.m_aiMinRoster[0], 2);
         EXPECT_EQ(l.m_aiMinRoster[1], 4);
         EXPECT_EQ(l.m_aiMinRoster[2], 9);
         EXPECT_EQ(l.m_iDefencePairs, 2);
     }},
    {"ContractMaximumAndProtectedListFollowTheActiveRoster",
     [](CRules& r)
     {
         r.m_iContractMaximum = 40;
         r.m_iPlayerProtectedList = 40;
     },
     [](const QWidget& s) { Type(s, "_ActiveRoster", 45); },
     [](const CRules& r, const CLeague&)
     {
         // Both were 40, under the new active roster of 45, and each is raised to it.
         EXPECT_EQ(r.m_iContractMaximum, 45);
         EXPECT_EQ(r.m_iPlayerProtectedList, 45);
     }},
    {"ProtectedListRaisedToTheContractMaximum", [](CRules&) {},
     [](const QWidget& s)
     {
         // Both values are typed before the save, which then compares them with each other: 65 is
         // under the new contract maximum of 70 and is raised to 70.
         Type(s, "_ContractMaximum", 70);
         Type(s, "_PlayerProtectedList", 65);
     },
     [](const CRules& r, const CLeague&) { EXPECT_EQ(r.m_iPlayerProtectedList, 70); }},
    {"ProspectAgeRaisedToTheMinimumAge", [](CRules&) {}, [](const QWidget& s) { Type(s, "_MinimumAge", 25); },
     [](const CRules& r, const CLeague&) { EXPECT_EQ(r.m_iProspectsAge, 25); }},
    {"ProspectAgeLoweredToTheMaximumAge", [](CRules& r) { r.m_iMinimumAge = 15; },
     [](const QWidget& s) { Type(s, "_MaximumAge", 20); },
     [](const CRules& r, const CLeague&) { EXPECT_EQ(r.m_iProspectsAge, 20); }},
    {"EntryLevelMaximumRaisedToTheMinimumSalary", [](CRules&) {},
     [](const QWidget& s) { Type(s, "_MinimumSalary", 1000000); },
     [](const CRules& r, const CLeague&) { EXPECT_EQ(r.m_iEntryLevelMax, 1000000); }},
    {"EntryLevelMaximumNoneStaysNone", [](CRules& r) { r.m_iEntryLevelMax = 0; },
     [](const QWidget& s) { Type(s, "_MinimumSalary", 400000); },
     [](const CRules& r, const CLeague&) { EXPECT_EQ(r.m_iEntryLevelMax, 0); }},
    {"MinimumAgeEqualToMaximumIsSaved", [](CRules&) {},
     [](const QWidget& s)
     {
         // With the maximum still at 40, typing 99 here leaves the boxes at 98 and 99. The second
         // entry finds 99 already in its box and changes nothing, so the save writes 98 and 99.
         Type(s, "_MinimumAge", 99);
         Type(s, "_MaximumAge", 99);
     },
     [](const CRules& r, const CLeague&)
     {
         EXPECT_EQ(r.m_iMaximumAge, 99);
         EXPECT_EQ(r.m_iMinimumAge, 98);
     }},
};

// Unlike the round trip, an edit lets the save correct the rules that depend on the edited one.
// The prospect age of 22 follows a minimum age of 25 up and a maximum age of 20 down, and the
// entry level maximum of 900000 rises to a minimum salary of 1000000. An entry level maximum of 0
// stands for none and stays 0.
TEST_P(LeagueEditScreenRulesCorrection, TheSaveMakesTheRulesConsistent)
{
    GetParam().store(*majorRules);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    GetParam().type(screen);
    screen.saveSlot();
    GetParam().check(*majorRules, *major);
}

INSTANTIATE_TEST_SUITE_P(Corrections, LeagueEditScreenRulesCorrection, ::testing::ValuesIn(kCorrections),
                         [](const ::testing::TestParamInfo<CorrectionCase>& info)
                         { return std::string(info.param.name); });

// An edit elsewhere on the page must not cause the clamped boxes to be written. The contract
// maximum box shows 35 and the shooters box 10, yet 0 and 15 have to remain stored.
TEST_F(LeagueEditScreenRules, OnlyTheTypedRuleIsWritten)
{
    majorRules->m_iContractMaximum = 0;
    majorRules->m_iPenaltyShotsPlayoffs = 15;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Type(screen, "_PointsDraw", 1);
    Find<QCheckBox>(screen, "_OvertimeDraw")->setChecked(!majorRules->m_bOvertimeDraw);
    // Has to be read before the save: the rule still holds its old value here, so its negation is
    // the state just given to the check box.
    const bool overtimeDraw = !majorRules->m_bOvertimeDraw;
    screen.saveSlot();
    EXPECT_EQ(majorRules->m_iPointsDraw, 1);
    EXPECT_EQ(majorRules->m_bOvertimeDraw, overtimeDraw);
    EXPECT_EQ(majorRules->m_iContractMaximum, 0);
    EXPECT_EQ(majorRules->m_iPenaltyShotsPlayoffs, 15);
}

// The games a season must give a player for his contract year to count: the
// editor shows the league's figure and saves what is typed.
TEST_F(LeagueEditScreenRules, TheMinimumGamesOfAContractYearAreShownAndSaved)
{
    majorRules->m_iMinimumGames = 5;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    EXPECT_EQ(Find<QSpinBox>(screen, "_MinimumGames")->value(), 5);
    Type(screen, "_MinimumGames", 10);
    screen.saveSlot();
    EXPECT_EQ(majorRules->GetMinimumGames(), 10);
}

// The same entry of 0 is accepted for the regular season but becomes 1 for the playoffs, where a
// game cannot end in a draw. A stored 0 that nobody edits is kept, as the PlayoffOvertime0 case
// shows.
TEST_F(LeagueEditScreenRules, APlayoffGameAlwaysHasOvertime)
{
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Type(screen, "_LengthOvertimePO", 0);
    Type(screen, "_LengthOvertime", 0);
    screen.saveSlot();
    EXPECT_EQ(majorRules->m_iLengthOvertimePlayoffs, 1);
    EXPECT_EQ(majorRules->m_iLengthOvertime, 0);
}

// --- Dates and ages while the user types ---

struct TypedCase
{
    const char* name;
    QDate today;
    // A list and not a map, because the order of typing decides the outcome and the same box can
    // appear twice, as the month does in the February cases.
    std::vector<std::pair<const char*, int>> typed;
    std::vector<std::pair<const char*, int>> shown;
};

void PrintTo(const TypedCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeagueEditScreenRulesTyping : public RulesWorld, public ::testing::WithParamInterface<TypedCase>
{
};

// The box typed last keeps its value and the other age moves one year away: minimum 40 over
// maximum 35 gives 41. At the top there is no room: from a maximum of 60, typing 99 gives 98 and
// 99, while a maximum already at 99 lets both be 99. A day is cut to the end of its month, so 31
// becomes 28 in February 2014, 29 in February 2016 and 30 in April.
const TypedCase kTyped[] = {
    {"MinimumAgeAboveMaximumPushesItUp",
     QDate(2014, 1, 15),
     {{"_MaximumAge", 35}, {"_MinimumAge", 40}},
     {{"_MinimumAge", 40}, {"_MaximumAge", 41}}},
    {"MaximumAgeUnderMinimumPullsItDown",
     QDate(2014, 1, 15),
     {{"_MaximumAge", 15}},
     {{"_MinimumAge", 14}, {"_MaximumAge", 15}}},
    {"MinimumAgeAtTheTop",
     QDate(2014, 1, 15),
     {{"_MaximumAge", 60}, {"_MinimumAge", 99}},
     {{"_MinimumAge", 98}, {"_MaximumAge", 99}}},
    {"BothAgesAtTheTop",
     QDate(2014, 1, 15),
     {{"_MaximumAge", 99}, {"_MinimumAge", 99}},
     {{"_MinimumAge", 99}, {"_MaximumAge", 99}}},
    {"DeadlineInFebruaryOfACommonYear",
     QDate(2014, 1, 15),
     {{"_TradingDeadlineMonth", 1}, {"_TradingDeadlineDay", 31}, {"_TradingDeadlineMonth", 2}},
     {{"_TradingDeadlineDay", 28}}},
    {"DeadlineInFebruaryOfALeapYear",
     QDate(2016, 1, 15),
     {{"_TradingDeadlineMonth", 1}, {"_TradingDeadlineDay", 31}, {"_TradingDeadlineMonth", 2}},
     {{"_TradingDeadlineDay", 29}}},
    {"OfferSheetsInApril",
     QDate(2014, 1, 15),
     {{"_OfferSheetsMonth", 3}, {"_OfferSheetsDay", 31}, {"_OfferSheetsMonth", 4}},
     {{"_OfferSheetsDay", 30}}},
    {"OfferSheetsDayStopsAtTheMonthsEnd",
     QDate(2014, 1, 15),
     {{"_OfferSheetsMonth", 6}, {"_OfferSheetsDay", 31}},
     {{"_OfferSheetsDay", 30}}},
};

// No save takes place; the boxes have to correct each other while the values are being typed.
TEST_P(LeagueEditScreenRulesTyping, KeepsDatesAndAgesConsistent)
{
    // Set before the screen is built, since today's year decides whether February offers 28 or 29
    // days.
    m_Date.SetToday(GetParam().today);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    for (const auto& [name, value] : GetParam().typed)
        Type(screen, name, value);
    for (const auto& [name, value] : GetParam().shown)
        EXPECT_EQ(Find<QSpinBox>(screen, name)->value(), value) << name;
}

INSTANTIATE_TEST_SUITE_P(Typed, LeagueEditScreenRulesTyping, ::testing::ValuesIn(kTyped),
                         [](const ::testing::TestParamInfo<TypedCase>& info)
                         { return std::string(info.param.name); });

struct DateCase
{
    const char* name;
    QDate today;
    // A null QDate stands for a league that has no date stored yet.
    QDate stored;
    int day;
    int month;
    QDate saved;
};

void PrintTo(const DateCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeagueEditScreenRulesDate : public RulesWorld, public ::testing::WithParamInterface<DateCase>
{
};

// The page has no box for the year, so the save has to find one. A day still ahead takes this
// year: 15 March after 10 March 2014 gives 2014. A day already past keeps the stored year: 25
// February gives 2015 or 2013, whichever was stored, or this year if nothing was. The leap day can
// be typed because today is in 2016, but it takes the stored year 2015 and so becomes 28 February.
const DateCase kDates[] = {
    {"EarlierDayKeepsTheStoredYear", QDate(2014, 3, 10), QDate(2015, 2, 28), 25, 2, QDate(2015, 2, 25)},
    {"EarlierDayOfAnOldDate", QDate(2014, 3, 10), QDate(2013, 2, 28), 25, 2, QDate(2013, 2, 25)},
    {"LaterDayTakesThisYear", QDate(2014, 3, 10), QDate(2013, 2, 28), 15, 3, QDate(2014, 3, 15)},
    {"NoStoredDateTakesThisYear", QDate(2014, 3, 10), QDate(), 15, 2, QDate(2014, 2, 15)},
    {"LeapDayInACommonYearIsTheMonthsLastDay", QDate(2016, 3, 10), QDate(2015, 2, 20), 29, 2,
     QDate(2015, 2, 28)},
};

TEST_P(LeagueEditScreenRulesDate, TheDeadlineTakesItsYear)
{
    const DateCase& c = GetParam();
    m_Date.SetToday(c.today);
    majorRules->m_dTradingDeadline = c.stored;
    majorRules->m_dOfferSheetsDate = c.stored;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // The deadline and the offer sheets follow the same rule, so both get the same stored date,
    // the same typing and the same expectation.
    for (const char* prefix : {"_TradingDeadline", "_OfferSheets"})
    {
        // The month goes first because it limits the days its neighbour accepts; a day typed
        // earlier could be cut to the length of the old month.
        Type(screen, (std::string(prefix) + "Month").c_str(), c.month);
        Type(screen, (std::string(prefix) + "Day").c_str(), c.day);
    }
    screen.saveSlot();
    EXPECT_EQ(majorRules->m_dTradingDeadline, c.saved);
    EXPECT_EQ(majorRules->m_dOfferSheetsDate, c.saved);
    // The offer sheets stay open for a week.
    EXPECT_EQ(majorRules->m_dOfferSheetsDate2, c.saved.addDays(7));
}

INSTANTIATE_TEST_SUITE_P(Dates, LeagueEditScreenRulesDate, ::testing::ValuesIn(kDates),
                         [](const ::testing::TestParamInfo<DateCase>& info)
                         { return std::string(info.param.name); });

// --- Rows shown by the game and the league ---

TEST_F(LeagueEditScreenRules, WithOneHumanManagerTheWaiverRowIsHidden)
{
    // The labels share the object name "infoBlue", so the row can be told only by its text.
    const auto injuryLabel = [](const QWidget& screen)
    {
        for (const QLabel* label : screen.findChildren<QLabel*>(QStringLiteral("infoBlue")))
            if (label->text() == QStringLiteral("Injury Reserve Counter"))
                return label;
        // The cast gives this return the same type as the one in the loop, which the deduced
        // return type of the lambda requires.
        return static_cast<const QLabel*>(nullptr);
    };
    majorRules->m_iWaiverCounter = 3;
    {
        ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
        // isHidden() is used and not isVisible(), because the screen is never shown here and
        // isVisible() would be false for every widget.
        EXPECT_TRUE(Find<QSpinBox>(screen, "_WaiverCounter")->isHidden());
        ASSERT_NE(injuryLabel(screen), nullptr);
        // With the waiver row gone the rows below move up by 20 pixels: 143 here against 163 when
        // the row is present.
        EXPECT_EQ(injuryLabel(screen)->y(), 143);
        EXPECT_EQ(Find<QSpinBox>(screen, "_ProspectsAge")->y(), 223);
        screen.saveSlot();
        EXPECT_EQ(majorRules->m_iWaiverCounter, 3);
    }
    // The first screen is gone by now; the flag is set before a second one is built, which then
    // lays out its rows with the waiver counter.
    m_Date.World().m_bSeveralHumanManagers = true;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    EXPECT_FALSE(Find<QSpinBox>(screen, "_WaiverCounter")->isHidden());
    EXPECT_EQ(injuryLabel(screen)->y(), 163);
    Type(screen, "_WaiverCounter", 5);
    screen.saveSlot();
    EXPECT_EQ(majorRules->m_iWaiverCounter, 5);
}

TEST_F(LeagueEditScreenRules, FreeAgencyIsASwitchOnlyWithPlayerRights)
{
    majorRules->m_bLeagueRights = false;
    majorRules->m_bFreeAgents = false;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    auto* box = Find<QCheckBox>(screen, "_FreeAgents");
    auto* text = Find<QLabel>(screen, "_FreeAgents");
    EXPECT_TRUE(box->isHidden());
    EXPECT_FALSE(text->isHidden());
    // The text says "Yes" although the stored flag is false: without player rights the flag has no
    // say in what is shown.
    EXPECT_EQ(text->text(), QStringLiteral("Yes"));
    EXPECT_EQ(Find<QLabel>(screen, "_LeagueRights")->text(), QStringLiteral("No"));
    box->setChecked(true);
    screen.saveSlot();
    EXPECT_FALSE(majorRules->m_bFreeAgents) << "a hidden switch changes nothing";

    majorRules->m_bLeagueRights = true;
    // Fills the existing screen again after the rules changed behind it. The box was left checked
    // above, so finding it unchecked afterwards proves that the fill took the stored false.
    screen.updateScreen();
    EXPECT_FALSE(box->isHidden());
    EXPECT_TRUE(text->isHidden());
    EXPECT_FALSE(box->isChecked());
    box->setChecked(true);
    screen.saveSlot();
    EXPECT_TRUE(majorRules->m_bFreeAgents);
}

// --- What a save does to the league's clubs ---

TEST_F(LeagueEditScreenRules, ALoweredContractMaximumReleasesTheWeakestNotOnLoan)
{
    CTeam* club = clubs[2];
    std::vector<CPlayer*> players;
    for (int i = 0; i < 48; ++i)
        players.push_back(Contracted(club, 40 + i));
    // The second weakest plays on loan at a club of the other league.
    CTeam* lender = g_Teams.at(g_Teams.size() - 1);
    // Only the current team changes; franchise and contract remain with the club, so he still
    // counts towards its 48 contracts.
    players[1]->SetTeamId(lender->GetId());
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Type(screen, "_ContractMaximum", 45);
    screen.saveSlot();
    EXPECT_EQ(majorRules->m_iContractMaximum, 45);
    // 48 contracts against 45 means three releases. The loaned player at index 1 is passed over,
    // so the ones to go are 0, 2 and 3.
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(HoldsContract(players[i], club), i == 1 || i > 3) << "overall " << 40 + i;
}

TEST_F(LeagueEditScreenRules, ABackgroundLeagueKeepsItsPlayers)
{
    // These limits are set so that both typed values below are real restrictions: 48 contracts
    // against 45, and a minimum age raised from 16 to 20.
    minorRules->m_iContractMaximum = 50;
    minorRules->m_iMinimumAge = 16;
    minorRules->m_iMaximumAge = 40;
    minor->SetSeasonPhase(LeagueEditScreen::kOffseason);
    CTeam* club = nullptr;
    // Runs through all teams without a break, so the last club of the minor league is the one
    // used.
    for (CTeam* team : g_Teams)
        if (team->GetLeagueId() == minor->GetId())
            club = team;
    std::vector<CPlayer*> players;
    // The first player is both the weakest and the youngest, which makes him the first candidate
    // for either rule. He must keep his contract too.
    for (int i = 0; i < 48; ++i)
        players.push_back(Contracted(club, 40 + i, i == 0 ? 1995 : 1990));
    ::LeagueEditScreen screen(nullptr, LeagueRef{minor->GetId()});
    Type(screen, "_ContractMaximum", 45);
    Type(screen, "_MinimumAge", 20);
    screen.saveSlot();
    EXPECT_EQ(minorRules->m_iContractMaximum, 45);
    for (const CPlayer* p : players)
        EXPECT_TRUE(HoldsContract(p, club)) << p->m_iOverall;
}

TEST_F(LeagueEditScreenRules, ARaisedMinimumAgeReleasesTheYoungOnlyNotTheForeigners)
{
    majorRules->m_iMaxForeignPlayers = 4;
    majorRules->m_iMaxForeignPlayersRoster = 4;
    CTeam* club = clubs[1];
    const std::vector<CPlayer*> foreigners = Foreigners(club, 4);
    // Stands at the limit of 4, while the young foreigner added below makes five. His release for
    // age brings the club back to four, so none of the older foreigners may go.
    club->m_iForeignersCount = 4;
    CPlayer* young = Contracted(club, 80, 1994);
    young->m_iNationId = 0;
    CPlayer* youngForeigner = Contracted(club, 81, 1994);
    youngForeigner->m_iNationId = 1;
    CPlayer* local = Contracted(club, 82, 1990);
    local->m_iNationId = 0;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Type(screen, "_MinimumAge", 20);
    screen.saveSlot();
    EXPECT_EQ(majorRules->m_iMinimumAge, 20);
    EXPECT_FALSE(HoldsContract(young, club));
    EXPECT_FALSE(HoldsContract(youngForeigner, club));
    EXPECT_TRUE(HoldsContract(local, club));
    for (const CPlayer* p : foreigners)
        EXPECT_TRUE(HoldsContract(p, club)) << p->m_iOverall;
}

TEST_F(LeagueEditScreenRules, ALoweredForeignLimitReleasesTheWeakestForeigners)
{
    majorRules->m_iMaxForeignPlayers = 5;
    majorRules->m_iMaxForeignPlayersRoster = 6;
    CTeam* club = clubs[1];
    const std::vector<CPlayer*> foreigners = Foreigners(club, 5);
    // Rated far under the foreigners. He shows that the foreign limit picks among foreigners only
    // and not simply the weakest of the club.
    CPlayer* local = Contracted(club, 10);
    local->m_iNationId = 0;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Type(screen, "_MaxForeignPlayersRoster", 3);
    screen.saveSlot();
    EXPECT_TRUE(HoldsContract(local, club));
    // Five foreigners against a limit of 3 leaves two to release, the ones rated 60 and 61.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(HoldsContract(foreigners[i], club), i >= 2) << "overall " << 60 + i;
}

TEST_F(LeagueEditScreenRules, ASmallerProtectedListRenouncesTheWeakestRights)
{
    // A save raises the protected list to at least the contract maximum, so with the fixture's 50
    // the typed 35 would not last and nobody would be renounced.
    majorRules->m_iContractMaximum = 35;
    CTeam* club = clubs[4];
    std::vector<CPlayer*> held;
    for (int i = 0; i < 38; ++i)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QStringLiteral("Rights"), QStringLiteral("Holder%1").arg(i, 2, 10, QChar('0')));
        p->m_vLeagueRights.fill(-1, 2);
        // These players have no contract. The club holds only their rights in this league, and
        // that is what the protected list limits here.
        p->SetRightsHolder(major->GetId(), club->GetId());
        p->m_iOverall = static_cast<uint16_t>(30 + i);
        p->SetBirthDate(1990, 3, 1);
        held.push_back(p);
    }
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Type(screen, "_PlayerProtectedList", 35);
    screen.saveSlot();
    // 38 rights against 35 places renounces the three weakest. Their holder then reads -2, which
    // differs from the -1 the entries were filled with.
    for (int i = 0; i < 38; ++i)
        EXPECT_EQ(held[i]->GetRightsHolder(major->GetId()), i < 3 ? -2 : club->GetId()) << i;
}

// The typed 400000 is under the fixture's 500000, so salaries are measured against the minimum
// that is saved, whichever way it moved. That is why 450000 stays as it is while 300000 is raised.
TEST_F(LeagueEditScreenRules, SalariesUnderARaisedMinimumAreRaised)
{
    CPlayer* player = Contracted(clubs[5], 70);
    CContract* contract = player->GetContract();
    contract->SetYearSalary(0, 0, 300000);
    contract->SetYearSalary(0, 1, 0);
    contract->SetYearSalary(1, 0, 450000);
    contract->SetYearSalary(1, 1, 800000);
    // The fixed cap hit is stored apart from the yearly salaries and has to be lifted to the
    // minimum as well.
    contract->m_iFixedCapHit = 350000;
    // A player of a club in the other league, to show that the save changes contracts of the
    // edited league only.
    CPlayer* elsewhere = Contracted(g_Teams.at(g_Teams.size() - 1), 70);
    elsewhere->GetContract()->SetYearSalary(0, 0, 300000);
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Type(screen, "_MinimumSalary", 400000);
    screen.saveSlot();
    EXPECT_EQ(contract->GetYearSalary(0, 0), 400000);
    EXPECT_EQ(contract->GetYearSalary(0, 1), 0) << "no salary stays none";
    EXPECT_EQ(contract->GetYearSalary(1, 0), 450000);
    EXPECT_EQ(contract->GetYearSalary(1, 1), 800000);
    EXPECT_EQ(contract->m_iFixedCapHit, 400000);
    EXPECT_EQ(elsewhere->GetContract()->GetYearSalary(0, 0), 300000);
}

TEST_F(LeagueEditScreenRules, AChangedCapBecomesTheClubsCeiling)
{
    // A value no cap would have, so a club that the save skipped stands out.
    for (CTeam* club : clubs)
        club->m_iRunningSalaryCeiling = 1;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // Both spies have to be connected before the save, as they record only signals emitted after
    // their creation.
    QSignalSpy opened(&screen, &::LeagueEditScreen::openProgressDialog);
    QSignalSpy closed(&screen, &::LeagueEditScreen::closeProgressDialog);
    Type(screen, "_SalaryCap", 70000000);
    screen.saveSlot();
    for (const CTeam* club : clubs)
        EXPECT_EQ(club->m_iRunningSalaryCeiling, 70000000);
    ASSERT_EQ(opened.size(), 1);
    // The first argument of the signal is the number of teams in all leagues plus 10, not the
    // number of clubs in the edited league.
    EXPECT_EQ(opened.at(0).at(0).toInt(), g_Teams.size() + 10);
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(LeagueEditScreenRules, TheDeadlineEventFollowsTheRules)
{
    // Collects the events anew on each call, so the checks after the second save do not work with
    // a list from the first.
    const auto deadlineEvents = [this]
    {
        QList<const CLeagueEvent*> events;
        for (const CLeagueEvent* event : m_Store.LeagueEvents())
            if (event->m_iOwnerId == major->GetId() && event->m_iType == CLeagueEvent::TypeTradingDeadline)
                events.append(event);
        return events;
    };
    majorRules->m_bTradingDeadline = false;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    Find<QCheckBox>(screen, "_TradingDeadline")->setChecked(true);
    screen.saveSlot();
    ASSERT_EQ(deadlineEvents().size(), 1);
    EXPECT_EQ(deadlineEvents()[0]->m_Date, QDate(2014, 2, 28));
    EXPECT_EQ(deadlineEvents()[0]->m_sText, QStringLiteral("Trading Deadline"));
    EXPECT_FALSE(deadlineEvents()[0]->m_bDisabled);

    // Switching the deadline off keeps the event and marks it disabled. The count must stay at 1,
    // which also rules out a second event being added by the second save.
    Find<QCheckBox>(screen, "_TradingDeadline")->setChecked(false);
    screen.saveSlot();
    ASSERT_EQ(deadlineEvents().size(), 1);
    EXPECT_TRUE(deadlineEvents()[0]->m_bDisabled);
}

TEST_F(LeagueEditScreenRules, ThePageRenders)
{
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // The rules page is opened explicitly before the screen is shown, and grab() then makes the
    // whole screen paint itself once into a pixmap.
    screen.openRulesWidget();
    screen.show();
    EXPECT_FALSE(screen.PageWidget(::LeagueEditScreen::PageRules)->isHidden());
    EXPECT_FALSE(screen.grab().isNull());
}
} // namespace league_edit_screen_rules_test
