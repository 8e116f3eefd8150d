// The names page of the custom league refuses what would leave the league or
// a club without a name, or two clubs the player could not tell apart; each
// refusal names what is refused.
#include "core/sim/FictionalNamesRefusal.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace fictional_names_page
{
using Names = FictionalWorldSettings::LeagueNames;

// The three clubs differ in name, nickname and abbreviation, so this set is accepted as it stands
// and each case breaks it with its own change. Refusals count rows from one: teams[1], the
// Sentinels, is reported as "row 2 (Sentinels)".
Names ThreeClubs()
{
    Names names;
    names.name = QStringLiteral("Polar League");
    names.abbreviation = QStringLiteral("PL");
    names.teams = {{0, QStringLiteral("Nordhavn"), QStringLiteral("Narwhals"), QStringLiteral("NOR"), {}},
                   {1, QStringLiteral("Iskar"), QStringLiteral("Sentinels"), QStringLiteral("ISK"), {}},
                   {2, QStringLiteral("Vardo"), QStringLiteral("Ravens"), QStringLiteral("VAR"), {}}};
    return names;
}

struct Case
{
    const char* name;
    // Edits the names in place; every case starts from a newly built set, so no change carries
    // over into another case.
    std::function<void(Names&)> change;
    // A word the refusal holds; null when the names are kept.
    const char* says;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class FictionalNamesPage : public ::testing::TestWithParam<Case>
{
};

TEST_P(FictionalNamesPage, RefusesWhatCannotBeTold)
{
    Names names = ThreeClubs();
    GetParam().change(names);
    const QString refusal = FictionalNamesRefusal(names);
    // A null word means the names must be accepted, so this branch returns before the pointer is
    // used as a search text.
    if (!GetParam().says)
    {
        EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        return;
    }
    // The search is case-sensitive, so the spelling the refusal quotes is checked too: " narwhals"
    // on row 3 clashes with "Narwhals" on row 1 and is quoted as "narwhals", in its own case and
    // without the blank.
    EXPECT_TRUE(refusal.contains(QLatin1String(GetParam().says))) << refusal.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Names, FictionalNamesPage,
    ::testing::Values(
        Case{"AsOffered", [](Names&) {}, nullptr},
        Case{"SameNameOtherNickname", [](Names& n) { n.teams[1].name = QStringLiteral("Nordhavn"); },
             nullptr},
        Case{"EmptyLeagueName", [](Names& n) { n.name.clear(); }, "league needs a name"},
        Case{"BlankLeagueName", [](Names& n) { n.name = QStringLiteral("   "); }, "league needs a name"},
        Case{"EmptyLeagueAbbreviation", [](Names& n) { n.abbreviation.clear(); }, "abbreviation"},
        Case{"EmptyClubName", [](Names& n) { n.teams[1].name.clear(); }, "row 2 (Sentinels)"},
        Case{"BlankClubName", [](Names& n) { n.teams[2].name = QStringLiteral(" "); }, "row 3 (Ravens)"},
        Case{"NoNicknameShowsTheNameAlone", [](Names& n) { n.teams[0].nickname.clear(); }, nullptr},
        Case{"NoAbbreviation", [](Names& n) { n.teams[2].abbreviation.clear(); }, nullptr},
        Case{"IdenticalNicknames", [](Names& n) { n.teams[2].nickname = QStringLiteral("Narwhals"); },
             "called the Narwhals"},
        Case{"NicknamesApartOnlyByCaseAndBlanks",
             [](Names& n) { n.teams[2].nickname = QStringLiteral(" narwhals"); }, "called the narwhals"},
        Case{"TwoWithoutNickname",
             [](Names& n)
             {
                 // Two empty nicknames are not a duplicate: these clubs are still told apart as
                 // Nordhavn and Iskar.
                 n.teams[0].nickname.clear();
                 n.teams[1].nickname.clear();
             },
             nullptr},
        Case{"IdenticalAbbreviations", [](Names& n) { n.teams[1].abbreviation = QStringLiteral("VAR"); },
             "abbreviation VAR"}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace fictional_names_page
