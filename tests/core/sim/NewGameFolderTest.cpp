// The folder name a new game gets from the name the player typed: simplified,
// made safe as a file name, ".lg" appended; nothing for a blank entry.
#include "core/sim/NewGameFolder.h"

#include <gtest/gtest.h>

namespace
{
struct FolderCase
{
    const char* name;
    const char* entered;
    const char* folder;
};
void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewGameFolderName : public ::testing::TestWithParam<FolderCase>
{
};

TEST_P(NewGameFolderName, TheEntryBecomesOneSafeFolderName)
{
    // Both literals are decoded as UTF-8 before the comparison, and the whole name is compared,
    // its ending included.
    EXPECT_EQ(NewGameFolder::FolderName(QString::fromUtf8(GetParam().entered)),
              QString::fromUtf8(GetParam().folder));
}

// Both kinds of slash become underscores, and the climbing entry ends up with no separator and no
// leading dot, so it names a single folder. Windows reserves "con" as a device name even with an
// extension, hence the underscore in front. Blank entries give an empty string, not a bare ".lg".
INSTANTIATE_TEST_SUITE_P(Entries, NewGameFolderName,
                         ::testing::Values(FolderCase{"Plain", "Season One", "Season One.lg"},
                                           FolderCase{"BlanksAroundAndInside", "  My  Game ", "My Game.lg"},
                                           FolderCase{"TabsAndNewlines", "\tMy\n Game", "My Game.lg"},
                                           FolderCase{"Empty", "", ""}, FolderCase{"BlanksOnly", "   ", ""},
                                           FolderCase{"Separators", "North/South\\East",
                                                      "North_South_East.lg"},
                                           FolderCase{"ClimbsOut", "../../saves", "_._saves.lg"},
                                           FolderCase{"DeviceName", "con", "_con.lg"}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
