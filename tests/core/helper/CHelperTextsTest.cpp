/*
 * Checks how the helper turns codes, ratings, fractions, team records and scouted ratings into
 * text. The plain conversions need nothing but the common helper fixture. The record tests use a
 * second fixture, which builds a league with its rules in a test world and lets a test reset the
 * points for overtime losses, shootout losses and draws. Those points decide which column of the
 * record a result is counted in.
 */
#include "core/database/CRules.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/HelperTestSupport.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

using CHelperTexts = HelperTest;

TEST_F(CHelperTexts, WordsByCode)
{
    // These codes work as exact indices. One past either end gives an empty text, not the nearest
    // word.
    EXPECT_EQ(m_Helper.GetMarketSizeText(0), "Very Small");
    EXPECT_EQ(m_Helper.GetMarketSizeText(5), "Huge");
    EXPECT_EQ(m_Helper.GetMarketSizeText(6), "");
    EXPECT_EQ(m_Helper.GetLoyaltyText(4), "Fanatic");
    EXPECT_EQ(m_Helper.GetLoyaltyText(-1), "");
    EXPECT_EQ(m_Helper.GetPlayerRoleText(7), "No Team");
    EXPECT_EQ(m_Helper.GetPlayerRoleText(8), "");
    // Here -1 is a code of its own with a word, so the empty texts begin at -2 below and at 13
    // above.
    EXPECT_EQ(m_Helper.GetTrainingFocusText(-1), "None");
    EXPECT_EQ(m_Helper.GetTrainingFocusText(0), "Off. Skill");
    EXPECT_EQ(m_Helper.GetTrainingFocusText(12), "New Pos. RW");
    EXPECT_EQ(m_Helper.GetTrainingFocusText(13), "");
    EXPECT_EQ(m_Helper.GetTrainingFocusText(-2), "");
    EXPECT_EQ(m_Helper.GetPositionText(0), "G");
    EXPECT_EQ(m_Helper.GetPositionText(5), "RW");
    EXPECT_EQ(m_Helper.GetPositionText(6), "");
}

TEST_F(CHelperTexts, WordsByRange)
{
    // Zero has its own word, and 1 to 9 share the next one. The last range begins at 90: 89 is
    // still "Great".
    EXPECT_EQ(m_Helper.GetExperienceText(0), "Greenhorn");
    EXPECT_EQ(m_Helper.GetExperienceText(1), "Very Inexperienced");
    EXPECT_EQ(m_Helper.GetExperienceText(9), "Very Inexperienced");
    EXPECT_EQ(m_Helper.GetExperienceText(50), "Solid");
    EXPECT_EQ(m_Helper.GetExperienceText(89), "Great");
    EXPECT_EQ(m_Helper.GetExperienceText(90), "Living Legend");
    EXPECT_EQ(m_Helper.GetExperienceText(100), "Living Legend");

    EXPECT_EQ(m_Helper.GetRatingWord(0), "Very Poor");
    EXPECT_EQ(m_Helper.GetRatingWord(3), "Poor");
    EXPECT_EQ(m_Helper.GetRatingWord(10), "Average");
    EXPECT_EQ(m_Helper.GetRatingWord(20), "Excellent");
    // Beyond the scale this one answers with a dash, unlike the code look-ups, which answer with
    // an empty text.
    EXPECT_EQ(m_Helper.GetRatingWord(21), "-");

    // The upper limit belongs to the lower bucket: 200 gives 0 and 201 gives 1, 650 gives 7 and
    // 651 gives 8.
    const std::pair<uint16_t, uint16_t> buckets[] = {{0, 0},   {200, 0},  {201, 1},  {300, 1},
                                                     {301, 2}, {550, 6},  {650, 7},  {651, 8},
                                                     {800, 9}, {801, 10}, {1000, 10}};
    for (const auto& [rating, bucket] : buckets)
        EXPECT_EQ(m_Helper.GetRatingBucket(rating), bucket) << rating;

    // Both ends of the colour bands are tried. Ratings 9 to 11 have no colour and give an empty
    // text; -1 falls into the lowest band.
    const std::pair<int, const char*> colours[] = {
        {-1, "#A20000"}, {4, "#A20000"},  {5, "#FF9933"},  {8, "#FF9933"},  {9, ""},
        {11, ""},        {12, "#003EAF"}, {15, "#003EAF"}, {16, "#00870A"}, {20, "#00870A"}};
    for (const auto& [rating, colour] : colours)
        EXPECT_EQ(m_Helper.GetRatingColor(rating), colour) << rating;
}

TEST_F(CHelperTexts, NumberForms)
{
    EXPECT_EQ(m_Helper.GetRatingBarImageName(7), "rating_bar_07");
    EXPECT_EQ(m_Helper.GetRatingBarImageName(20), "rating_bar_20");
    // The bar stops at 20, while CapRatingValue below lets 21 through and cuts from 22 on.
    EXPECT_EQ(m_Helper.GetRatingBarImageName(25), "rating_bar_20");
    EXPECT_EQ(m_Helper.CapRatingValue(21), 21);
    EXPECT_EQ(m_Helper.CapRatingValue(22), 21);
    EXPECT_EQ(m_Helper.CapRatingValue(3), 3);
    EXPECT_EQ(m_Helper.GetDecimalText(2.345, 1), "2.3");
    EXPECT_EQ(m_Helper.GetDecimalText(2, 2), "2.00");
    // The hyphen is put between the numbers whatever their sign, so a negative second number shows
    // two in a row.
    EXPECT_EQ(m_Helper.GetPairText(3, -1), "3--1");
    EXPECT_EQ(m_Helper.GetScoreboardNumberText(9), "09");
    EXPECT_EQ(m_Helper.GetScoreboardNumberText(10), "10");
    // The file value carries an offset of 1000: 1042 - 1000 = 42. The result is not held at zero,
    // so 3 gives -997.
    EXPECT_EQ(m_Helper.GetNationFromFileValue(1042), 42);
    EXPECT_EQ(m_Helper.GetNationFromFileValue(3), -997);
}

TEST_F(CHelperTexts, SavePercentages)
{
    // Rounding to three places comes before the leading zero is dropped: 0.9996 becomes 1.000 and
    // keeps its 1, while 0.0996 becomes .100. Negative values and NaN read as .000.
    const std::pair<double, const char*> cases[] = {
        {0.0, ".000"},   {1.0, "1.000"},    {0.5, ".500"},    {0.915, ".915"}, {0.05, ".050"},
        {0.004, ".004"}, {0.9996, "1.000"}, {0.0996, ".100"}, {-0.2, ".000"},  {std::nan(""), ".000"},
    };
    for (const auto& [fraction, text] : cases)
        EXPECT_EQ(m_Helper.GetSavePercentageText(fraction), text) << fraction;
}

TEST_F(CHelperTexts, CapitalizeWordsKeepsTheBlanks)
{
    EXPECT_EQ(m_Helper.CapitalizeWords(""), "");
    // The double blank must survive, so the words may not be split and joined again with single
    // blanks. Letters after the first keep their case, as in "McDavid".
    EXPECT_EQ(m_Helper.CapitalizeWords("new  york rangers"), "New  York Rangers");
    EXPECT_EQ(m_Helper.CapitalizeWords(" mcDavid"), " McDavid");
    // The first letter is two bytes in UTF-8, so upper-casing has to work on characters, not
    // bytes.
    EXPECT_EQ(m_Helper.CapitalizeWords("\xc3\xa9mile"), QString::fromUtf8("\xc3\x89mile"));
}

namespace
{
class RecordTextTest : public HelperTest
{
protected:
    void SetUp() override
    {
        HelperTest::SetUp();
        m_pLeague = m_World.AddLeague();
        m_pRules = m_World.AddRules(m_pLeague);
    }
    // Sets all three values at once, so nothing is left over from the case before. The order is
    // overtime loss, shootout loss, draw.
    void Points(int overtimeLoss, int shootoutLoss, int draw)
    {
        m_pRules->SetPointsLossOvertime(overtimeLoss);
        m_pRules->SetPointsLossPenalties(shootoutLoss);
        m_pRules->SetPointsDraw(draw);
    }

    TestWorld m_World;
    CRules* m_pRules = nullptr;
    CLeague* m_pLeague = nullptr;
};
} // namespace

using CHelperTextsRecords = RecordTextTest;

TEST_F(CHelperTextsRecords, RecordFollowsThePointsOfTheRules)
{
    struct Case
    {
        int iOvertime, iShootout, iDraw;
        const char* pRecord;
    };
    // 40 wins, 30 losses, 12 overtime and shootout losses, 2 ties.
    const Case cases[] = {{1, 1, 0, "40-32-12"}, {1, 0, 0, "40-32-12"}, {0, 1, 0, "40-32-12"},
                          {1, 1, 1, "40-30-14"}, {0, 0, 1, "40-42-2"},  {0, 0, 0, ""},
                          {-1, 0, 0, ""},        {0, 0, -1, ""},        {1, 1, -1, ""}};
    for (const Case& c : cases)
    {
        Points(c.iOvertime, c.iShootout, c.iDraw);
        EXPECT_EQ(m_Helper.ConvertHomeAwayRecordToString(m_pLeague, 40, 30, 12, 2), c.pRecord)
            << c.iOvertime << " " << c.iShootout << " " << c.iDraw;
    }
    Points(1, 1, 0);
    EXPECT_EQ(m_Helper.ConvertHomeAwayRecordToString(m_pLeague, 40, 30, 12, 0), "40-30-12");
    EXPECT_EQ(m_Helper.ConvertHomeAwayRecordToString(nullptr, 1, 2, 3, 4), "");
}

TEST_F(CHelperTextsRecords, EachKindOfLossCountsByItsOwnPoints)
{
    struct Case
    {
        int iOvertime, iShootout, iDraw;
        const char* pRecord;
    };
    // 10 wins, 14 losses in regulation, 1 in overtime, 2 in a shootout, 4 ties. A league
    // of the early seventies plays overtime that can end in a draw and gives the overtime
    // loser nothing: his loss is a loss, as the standings count it, not a third-column
    // result beside the ties (the club read 10-15-5 and 24 points: five results worth one
    // point each would be 25).
    const Case cases[] = {{0, 1, 1, "10-15-6"}, {1, 0, 1, "10-16-5"}, {1, 1, 1, "10-14-7"},
                          {0, 0, 1, "10-17-4"}, {0, 1, 0, "10-19-2"}, {1, 1, 0, "10-18-3"},
                          {0, 0, 0, ""}};
    for (const Case& c : cases)
    {
        Points(c.iOvertime, c.iShootout, c.iDraw);
        EXPECT_EQ(m_Helper.ConvertHomeAwayRecordToString(m_pLeague, 10, 14, 1, 2, 4), c.pRecord)
            << c.iOvertime << " " << c.iShootout << " " << c.iDraw;
    }
}

TEST_F(CHelperTextsRecords, ScoutedRatingCarriesTheAccuracyLetter)
{
    CPlayer* player = m_World.AddPlayer();
    // Ratings go to the nearest half: 12.26 doubled is 24.52, rounded 25, halved 12.5. In the same
    // way 12.24 gives 12.0, and 7.75 goes up to 8.0.
    EXPECT_EQ(m_Helper.GetScoutedRatingText(12.26, player, nullptr), "12.5") << "no viewer's club";

    CTeam* team = m_World.AddTeam();
    // The letter e stands for a club that has no report on the player.
    EXPECT_EQ(m_Helper.GetScoutedRatingText(12.26, player, team), "12.5e");
    EXPECT_EQ(m_Helper.GetScoutedRatingText(12.24, player, team), "12.0e");
    EXPECT_EQ(m_Helper.GetScoutedRatingText(7.75, player, team), "8.0e");

    CScoutReport report;
    report.m_iTeamId = team->m_iId;
    // The list holds a pointer, so changing the level in report below is seen by the next call
    // without adding it again.
    player->m_lScoutReports.append(&report);
    // Levels 0 and 1 share the letter d, and level 5 drops the letter altogether.
    const std::pair<uint16_t, const char*> levels[] = {{0, "12.5d"}, {1, "12.5d"}, {2, "12.5c"},
                                                       {3, "12.5b"}, {4, "12.5a"}, {5, "12.5"}};
    const CTeam* other = m_World.AddTeam();
    for (const auto& [level, text] : levels)
    {
        report.m_usLevel = level;
        EXPECT_EQ(m_Helper.GetScoutedRatingText(12.26, player, team), text) << level;
        EXPECT_EQ(m_Helper.GetScoutedRatingText(12.26, player, other), "12.5e")
            << "another club's scouts have not seen him";
    }
    // The player lives in m_World and outlasts the local report, so the pointer has to leave his
    // list first.
    player->m_lScoutReports.clear();
}
