/*
 * Tests the world a CSim owns: its starting state, its reset, its jersey number lists and its
 * dates, along with the default arguments of the signal that updates the sim page. The reset test
 * fills one world with unusual values through Scribble, resets it and compares it with an
 * untouched one through ExpectSameWorld, so the defaults need not be repeated here.
 */
#include "core/sim/CSim.h"

#include <gtest/gtest.h>

#include <QSet>

namespace
{
// Every member of the world given a value no default has, so that a member
// the reset forgets shows up.
void Scribble(CWorld& w)
{
    // A new member of the world belongs both here and in ExpectSameWorld. Left out here, it would
    // hold its default in both worlds and the comparison would pass even if the reset forgot it.
    w.m_iSeasonYear = 1987;
    w.m_dInjuryFrequency = 2.0;
    w.m_dTrainingInjuryFrequency = 0.5;
    w.m_bInjuriesEnabled = false;
    w.m_iPlayerPeakAge = 29;
    w.m_iAgingSpeed = 50;
    w.m_iPhysicalPeakAge = 27;
    w.m_bDevelopmentEnabled = false;
    w.m_iWorldKind = 2;
    w.m_bDraftRookies = false;
    w.m_bRookiesAt17 = true;
    w.m_bBlindMode = true;
    w.m_iHistoricalDevelopmentMode = 1;
    w.m_bRetireInActualYear = true;
    w.m_bHoldExpansionDraft = true;
    w.m_bExpandAutomatically = true;
    w.m_iAutosave = 3;
    w.m_lGoalieNumbers = {1, 30};
    w.m_lDefenceNumbers = {4};
    w.m_lForwardNumbers = {9, 99};
    w.m_lQueue = {3, 1, 2};
    w.m_iQueueBatch = 2;
    w.m_bSeveralHumanManagers = true;
    w.m_bCommissionerOption = true;
    w.m_sFtpAddress = QStringLiteral("ftp.example.org");
    w.m_sFtpUserName = QStringLiteral("coach");
    w.m_sFtpPassword = QStringLiteral("hunter2");
    w.m_bExpandIn2015 = true;
    w.m_dToday = QDate(1987, 10, 7);
    w.m_bNewGame = true;
}

// The members, side by side.
void ExpectSameWorld(const CWorld& a, const CWorld& b, const char* what)
{
    // Adds the caller's label to the failures reported below, since their line numbers point into
    // this helper and not to the test.
    SCOPED_TRACE(what);
    EXPECT_EQ(a.m_iSeasonYear, b.m_iSeasonYear);
    EXPECT_EQ(a.m_dInjuryFrequency, b.m_dInjuryFrequency);
    EXPECT_EQ(a.m_dTrainingInjuryFrequency, b.m_dTrainingInjuryFrequency);
    EXPECT_EQ(a.m_bInjuriesEnabled, b.m_bInjuriesEnabled);
    EXPECT_EQ(a.m_iPlayerPeakAge, b.m_iPlayerPeakAge);
    EXPECT_EQ(a.m_iAgingSpeed, b.m_iAgingSpeed);
    EXPECT_EQ(a.m_iPhysicalPeakAge, b.m_iPhysicalPeakAge);
    EXPECT_EQ(a.m_bDevelopmentEnabled, b.m_bDevelopmentEnabled);
    EXPECT_EQ(a.m_iWorldKind, b.m_iWorldKind);
    EXPECT_EQ(a.m_bDraftRookies, b.m_bDraftRookies);
    EXPECT_EQ(a.m_bRookiesAt17, b.m_bRookiesAt17);
    EXPECT_EQ(a.m_bBlindMode, b.m_bBlindMode);
    EXPECT_EQ(a.m_iHistoricalDevelopmentMode, b.m_iHistoricalDevelopmentMode);
    EXPECT_EQ(a.m_bRetireInActualYear, b.m_bRetireInActualYear);
    EXPECT_EQ(a.m_bHoldExpansionDraft, b.m_bHoldExpansionDraft);
    EXPECT_EQ(a.m_bExpandAutomatically, b.m_bExpandAutomatically);
    EXPECT_EQ(a.m_iAutosave, b.m_iAutosave);
    EXPECT_EQ(a.m_lGoalieNumbers, b.m_lGoalieNumbers);
    EXPECT_EQ(a.m_lDefenceNumbers, b.m_lDefenceNumbers);
    EXPECT_EQ(a.m_lForwardNumbers, b.m_lForwardNumbers);
    EXPECT_EQ(a.m_lQueue, b.m_lQueue);
    EXPECT_EQ(a.m_iQueueBatch, b.m_iQueueBatch);
    EXPECT_EQ(a.m_bSeveralHumanManagers, b.m_bSeveralHumanManagers);
    EXPECT_EQ(a.m_bCommissionerOption, b.m_bCommissionerOption);
    EXPECT_EQ(a.m_sFtpAddress, b.m_sFtpAddress);
    EXPECT_EQ(a.m_sFtpUserName, b.m_sFtpUserName);
    EXPECT_TRUE(a.m_sFtpPassword == b.m_sFtpPassword) << "the password differs"; // never printed
    EXPECT_EQ(a.m_bExpandIn2015, b.m_bExpandIn2015);
    EXPECT_EQ(a.m_dToday, b.m_dToday);
    EXPECT_EQ(a.m_bNewGame, b.m_bNewGame);
}
} // namespace

TEST(CSim, AFreshProgramStartsOnTheFifteenthOfAugust2014)
{
    CSim sim;
    EXPECT_EQ(sim.World().GetDate(), QDate(2014, 8, 15));
    EXPECT_EQ(sim.World().m_iSeasonYear, 2014);
    EXPECT_TRUE(sim.World().m_lGoalieNumbers.isEmpty()) << "a new game fills the lists, not the program";
}

TEST(CSim, ClosingAGameLeavesTheWorldOfAFreshProgram)
{
    // Serves as the reference: it is built the same way as the other one but never written to.
    CSim fresh;
    CSim closed;
    Scribble(closed.World());
    closed.ResetWorld();
    ExpectSameWorld(closed.World(), fresh.World(), "after the reset");
}

TEST(CSim, ANewGameAfterAClosedOneHasEachJerseyListOnce)
{
    CSim sim;
    sim.InitJerseyNumberLists();
    // The reset must empty the lists or the second fill must replace them; if the fill simply
    // added to what was there, the forwards would come to 188 instead of 94.
    sim.ResetWorld();
    sim.InitJerseyNumberLists();
    EXPECT_EQ(sim.World().m_lGoalieNumbers.size(), 66);
    EXPECT_EQ(sim.World().m_lDefenceNumbers.size(), 85);
    EXPECT_EQ(sim.World().m_lForwardNumbers.size(), 94);

    sim.InitJerseyNumberLists();
    EXPECT_EQ(sim.World().m_lForwardNumbers.size(), 94) << "filling twice does not repeat the list";
}

TEST(CSim, JerseyListsKeepTheirOrderAndRepeats)
{
    CSim sim;
    sim.InitJerseyNumberLists();
    const CWorld& w = sim.World();
    struct Case
    {
        const char* name;
        // A reference into the world of sim, not a copy, so sim must outlive the table.
        const QList<uint16_t>& list;
        uint16_t first, second, last;
        int distinct;
    };
    // The last number counts distinct entries, which is the list's size less its repeats: 66 - 2 =
    // 64 for goalies, 85 - 3 = 82 for defence and 94 - 1 = 93 for forwards. A repeat removed by
    // mistake shows up in the size test above.
    const Case cases[] = {{"goalies", w.m_lGoalieNumbers, 1, 30, 94, 64},    // 32 and 55 come up twice
                          {"defence", w.m_lDefenceNumbers, 4, 2, 97, 82},    // 7, 33 and 94 twice
                          {"forwards", w.m_lForwardNumbers, 9, 10, 99, 93}}; // 22 twice
    for (const Case& c : cases)
    {
        // Stops the test here on a short list, because first, at(1) and last must not be called
        // without the elements they read.
        ASSERT_GE(c.list.size(), 2) << c.name;
        EXPECT_EQ(c.list.first(), c.first) << c.name;
        EXPECT_EQ(c.list.at(1), c.second) << c.name;
        EXPECT_EQ(c.list.last(), c.last) << c.name;
        EXPECT_EQ(QSet<uint16_t>(c.list.begin(), c.list.end()).size(), c.distinct) << c.name;
    }
}

TEST(CSim, TheCurrentYearIsTodaysNotTheSeasons)
{
    // Between New Year and the rollover the season still carries last year.
    CWorld w;
    w.SetCurrentDate(2015, 2, 3);
    // Set after the date, so the season is 2014 whatever SetCurrentDate does, and the two years
    // differ by one when the getters are asked.
    w.m_iSeasonYear = 2014;
    EXPECT_EQ(w.GetDate(), QDate(2015, 2, 3));
    EXPECT_EQ(w.GetCurrentYear(), 2015);
    EXPECT_EQ(w.GetCurrentMonth(), 2);
    EXPECT_EQ(w.GetDay(), 3);
    EXPECT_EQ(w.m_iSeasonYear, 2014);
}

TEST(CSim, TheShortFormsOfTheSimPageSignalShowOnlyTheText)
{
    CSim sim;
    QList<QVariantList> seen;
    // The slot takes all four arguments, so it records what the defaults filled in at each emit. A
    // lambda connected without a context object runs directly within the emit, so seen is complete
    // without an event loop.
    QObject::connect(&sim, &CSim::UpdateSimScreen,
                     [&](const QString& info, int league, bool standings, bool start) {
                         seen.append({info, league, standings, start});
                     });
    emit sim.UpdateSimScreen(QStringLiteral("Day one"), 3);
    emit sim.UpdateSimScreen(QStringLiteral("Day two"), 3, true);
    // Both signals must have arrived before at(0) and at(1) may be read.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen.at(0), QVariantList({QStringLiteral("Day one"), 3, false, false}));
    EXPECT_EQ(seen.at(1), QVariantList({QStringLiteral("Day two"), 3, true, false}));
}
