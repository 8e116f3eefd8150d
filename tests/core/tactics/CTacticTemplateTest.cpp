/*
 * Checks how tactic templates are saved, loaded, matched to a game situation and passed between
 * clubs. The file tests fill the global list g_TacticTemplates, turn it into bytes in memory with
 * SaveFile and feed those bytes, whole or damaged, back through LoadFile; a refused load has to
 * leave the list as it was. The matching test holds MatchesSituation against a table kept here.
 * The last test carries a TacticBlock from one club to another by way of a template.
 */
#include "core/tactics/CTacticTemplate.h"
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/RecordLists.h"
#include "core/team/CTeam.h"
#include "support/EntryStreams.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
class CTacticTemplateFile : public ::testing::Test
{
protected:
    static QByteArray SaveFile()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        PrepareGameStream(out);
        // ASSERT_TRUE would not compile here, because it returns without a value and this function
        // returns the bytes; a failed save is recorded and the test goes on.
        EXPECT_TRUE(DATABASE::SaveTacticTemplates(out));
        return bytes;
    }
    // The loader fills version through the reference. Callers start it at -1, a version the loader
    // refuses, so a load that never sets it can be told apart.
    static bool LoadFile(const QByteArray& bytes, int& version)
    {
        return LoadEntry(bytes, [&](QDataStream& in) { return DATABASE::LoadTacticTemplates(in, version); });
    }
    static QByteArray Head(int version, int count)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        PrepareGameStream(out);
        // The casts fix each number at four bytes, so this head is 8 bytes long and can replace
        // the first 8 of a saved file, whose rest is appended with mid(8).
        out << int32_t(version) << int32_t(count);
        return bytes;
    }
    TestWorld m_World;
};

TEST_F(CTacticTemplateFile, ANewTemplateMakesAFileOfKnownSizeAndComesBackEqual)
{
    g_TacticTemplates.append(new CTacticTemplate());
    const QByteArray bytes = SaveFile();
    // QDataStream writes a QString as a 4-byte length and two bytes per UTF-16 unit, so 44 bytes
    // mean a tag of 20 characters.
    const qint64 tag = 4 + 2 * CTacticTemplate::FormatTag().size();
    EXPECT_EQ(tag, 44);
    // Version and count take 8 bytes, a null name 4 (a length mark without text), the 123 settings
    // two each, and 32 zone tables of 24 rows by 6 columns 4608, which makes 4916 in all. Adding
    // or widening a stored value changes this sum.
    EXPECT_EQ(bytes.size(), 8 + tag + 4 + 4 + 2 * 123 + 4608 + 2);

    auto* edited = new CTacticTemplate();
    edited->m_sName = QStringLiteral("Trap");
    edited->SituationCode = 5;
    edited->m_Tactics.CheckingEffort[9] = 0;
    edited->m_Tactics.ZoneAssignment[17][22][4] = 3;
    // append returns the place in the list, here 1, so the id already agrees with what the loader
    // will assign and the second save can match the first byte for byte.
    edited->m_iId = g_TacticTemplates.append(edited);
    // Copied before Clear empties the world, so the later comparison does not depend on the edited
    // object.
    const TacticBlock editedTactics = edited->m_Tactics;
    const QByteArray two = SaveFile();
    TestWorld::Clear();
    int version = -1;
    ASSERT_TRUE(LoadFile(two, version));
    EXPECT_EQ(version, 3);
    ASSERT_EQ(g_TacticTemplates.size(), 2);
    const CTacticTemplate* first = DATABASE::GetTacticTemplate(0);
    EXPECT_TRUE(first->m_sName.isNull());
    EXPECT_EQ(first->SituationCode, 11);
    EXPECT_EQ(first->m_Tactics, TacticBlock::TemplateDefaults());
    const CTacticTemplate* second = DATABASE::GetTacticTemplate(1);
    EXPECT_EQ(second->m_iId, 1);
    EXPECT_EQ(second->m_sName, QStringLiteral("Trap"));
    EXPECT_EQ(second->SituationCode, 5);
    EXPECT_EQ(second->m_Tactics, editedTactics);
    EXPECT_EQ(SaveFile(), two);
    EXPECT_EQ(DATABASE::GetTacticTemplate(2), nullptr);
    EXPECT_EQ(DATABASE::GetTacticTemplate(-1), nullptr);
}

TEST_F(CTacticTemplateFile, IdsAreListPlacesWhateverTheFileSays)
{
    for (int i = 0; i < 2; ++i)
    {
        auto* t = new CTacticTemplate();
        t->m_iId = 7; // a file from a set that was put together by hand
        g_TacticTemplates.append(t);
    }
    const QByteArray bytes = SaveFile();
    int version = -1;
    ASSERT_TRUE(LoadFile(bytes, version));
    // Both templates were saved with id 7. The loader numbers them by place instead, which keeps
    // an id usable as the index for GetTacticTemplate.
    EXPECT_EQ(g_TacticTemplates.at(0)->m_iId, 0);
    EXPECT_EQ(g_TacticTemplates.at(1)->m_iId, 1);
}

TEST_F(CTacticTemplateFile, DamagedFilesAreRefusedAndTheListStays)
{
    auto* kept = new CTacticTemplate();
    kept->m_sName = QStringLiteral("Kept");
    g_TacticTemplates.append(kept);
    g_TacticTemplates.append(new CTacticTemplate());
    const QByteArray whole = SaveFile();
    // Two entries are saved and both cuts fall inside the second, so the first can still be read
    // in full and must not reach the list. The head cases keep the body whole and make one number
    // wrong: version 3 with count 3, for example, promises an entry more than the bytes hold.
    struct Case
    {
        const char* name;
        QByteArray bytes;
    } const cases[] = {
        {"cut in the last entry", whole.left(whole.size() - 1)},
        {"cut in the zone tables", whole.left(whole.size() - 3000)},
        {"a count the file cannot hold", Head(3, 3) + whole.mid(8)},
        {"a negative count", Head(3, -1) + whole.mid(8)},
        {"a huge count", Head(3, 0x7FFFFFFF) + whole.mid(8)},
        {"a version from a newer game", Head(4, 2) + whole.mid(8)},
        {"a negative version", Head(-1, 2) + whole.mid(8)},
    };
    for (const Case& c : cases)
    {
        // Captured afresh for each case, so a line logged for an earlier one cannot satisfy the
        // check below.
        LogCapture log;
        int version = -1;
        EXPECT_FALSE(LoadFile(c.bytes, version)) << c.name;
        ASSERT_EQ(g_TacticTemplates.size(), 2) << c.name;
        // Compares pointers: the very object must still be there, not an equal one read from the
        // file.
        EXPECT_EQ(g_TacticTemplates.at(0), kept) << c.name;
        EXPECT_FALSE(log.Lines().isEmpty()) << c.name;
    }
}

TEST_F(CTacticTemplateFile, ValuesOutOfRangeAreBroughtBackWithALogLine)
{
    auto* wild = new CTacticTemplate();
    wild->m_Tactics.ZoneAssignment[3][3][3] = 99;
    wild->m_Tactics.PhysicalInstructions[0] = 7;
    g_TacticTemplates.append(wild);
    const QByteArray bytes = SaveFile();
    // Starts after the save, so it counts the load alone. Saving writes 99 and 7 as they are; the
    // load lowers them to 24 and 2 and reports both in a single line.
    LogCapture log;
    int version = -1;
    ASSERT_TRUE(LoadFile(bytes, version));
    const CTacticTemplate* t = g_TacticTemplates.at(0);
    EXPECT_EQ(t->m_Tactics.ZoneAssignment[3][3][3], 24);
    EXPECT_EQ(t->m_Tactics.PhysicalInstructions[0], 2);
    EXPECT_EQ(log.Lines().size(), 1);
}

// The codes of the coach's grid: the score class and the strength class each
// code was made for; -1 where the code stands for every strength.
struct Grid
{
    int score, strength;
};
// The index is the situation code: code 5 is score class 4 with strength class 0. The order must
// stay as it is, because the codes are stored in files.
const Grid kGrid[] = {{3, -1}, {2, 2},  {2, 0}, {2, 1}, {4, 2}, {4, 0},
                      {4, 1},  {1, -1}, {1, 0}, {1, 1}, {0, 2}};

TEST(CTacticTemplate, MatchesTheSituationItWasMadeFor)
{
    for (int code = 0; code <= 12; ++code)
        for (int score = 0; score <= 5; ++score)
            for (int strength = -1; strength <= 3; ++strength)
            {
                CTacticTemplate t;
                t.SituationCode = static_cast<uint16_t>(code);
                // Codes 11 and 12 get score -2, which no tested score equals, so they fit only
                // when both score and strength are ignored.
                const Grid g = code <= 10 ? kGrid[code] : Grid{-2, -1};
                // A score above 4, or a strength outside 0 to 2, means that side is not asked
                // about. Score 5 with strength 1 thus fits codes 3, 6 and 9.
                const bool scoreFits = score > 4 || g.score == score;
                const bool strengthFits = strength < 0 || strength > 2 || g.strength == strength;
                EXPECT_EQ(t.MatchesSituation(static_cast<uint16_t>(score), strength),
                          scoreFits && strengthFits)
                    << "code " << code << ", score " << score << ", strength " << strength;
            }
    // The coach's fallback when nothing fits: behind by one with strength 2
    // finds nothing, with the strength ignored codes 7 to 9.
    const auto matching = [](int score, int strength)
    {
        std::vector<int> codes;
        for (int code = 0; code <= 11; ++code)
        {
            CTacticTemplate t;
            t.SituationCode = static_cast<uint16_t>(code);
            if (t.MatchesSituation(static_cast<uint16_t>(score), strength))
                codes.push_back(code);
        }
        return codes;
    };
    EXPECT_EQ(matching(2, 0), std::vector<int>{2});
    EXPECT_TRUE(matching(1, 2).empty());
    EXPECT_EQ(matching(1, -1), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(matching(3, -1), std::vector<int>{0});
    // Code 0 has strength -1 in the grid, which equals none of 0 to 2, so it is found only when
    // the strength is ignored, as in the check before.
    EXPECT_TRUE(matching(3, 0).empty());
}
} // namespace

namespace
{
TEST(CTacticTemplate, ClubsGiveAndTakeWholeBlocks)
{
    TestWorld world;
    // Takes place 0, so the template made from the club must get id 1 and the name that goes with
    // it.
    g_TacticTemplates.append(new CTacticTemplate());
    CTeam first;
    first.m_Tactics.ZoneAssignment[0][0][0] = 9;
    first.m_Tactics.IcetimeForwards = {30, 30, 0, 0};
    CTacticTemplate* made = CTacticTemplate::AddFromClub(first.m_Tactics);
    EXPECT_EQ(made->m_iId, 1);
    EXPECT_EQ(DATABASE::GetTacticTemplate(1), made);
    EXPECT_EQ(made->m_sName, QStringLiteral("Template 1"));
    EXPECT_EQ(made->SituationCode, CTacticTemplate::kNoSituation);
    EXPECT_EQ(made->m_Tactics, first.m_Tactics);

    CTeam second;
    second.m_Tactics.ZoneAssignment[5][5][5] = 1; // an edited zone the template replaces
    made->ApplyTo(second.m_Tactics);
    EXPECT_EQ(second.m_Tactics, first.m_Tactics);
}
} // namespace
