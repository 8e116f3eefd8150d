#include "core/database/ActingManager.h"
#include "core/sim/CSim.h"
#include "tests/core/team/RosterTestSupport.h"

#include <functional>
#include <ostream>

namespace
{
// A rule that ends in the club's roster check, told by its caller which human
// manager sits at the keys.
struct HandedRule
{
    const char* name;
    std::function<void(RosterWorld&, const CPersonnel*)> run;
};

void PrintTo(const HandedRule& rule, std::ostream* os)
{
    *os << rule.name;
}

class ManagerHandedIn : public RosterWorld, public ::testing::WithParamInterface<HandedRule>
{
};

// The manager the caller hands in decides, not the one the interface has at
// the keys: a manager who sets his lines himself keeps them though nobody sits
// at the keys, and with no manager handed in the computer makes the club's
// lines though he sits there.
TEST_P(ManagerHandedIn, DecidesWhoseLinesTheyAre)
{
    Fill(2, 8, 13);
    const CPersonnel* manager = AddManagerWithOwnLines();

    SetActingManager(kNoManager);
    GetParam().run(*this, manager);
    EXPECT_EQ(UnfilledForwardPlaces(), ForwardPlaces()) << "his own lines stay as he left them";

    SetActingManager(static_cast<uint16_t>(manager->m_iId));
    GetParam().run(*this, nullptr);
    EXPECT_LT(UnfilledForwardPlaces(), ForwardPlaces()) << "the computer makes the lines";
    ExpectConsistentWorld();
}

const HandedRule kHandedRules[] = {
    {"TheRosterCheck", [](RosterWorld& f, const CPersonnel* m) { f.m_pClub->KiCheckRoster(m); }},
    {"TheOrganisationSetUp", [](RosterWorld& f, const CPersonnel* m) { f.m_pClub->SetupOrganisation(false, m); }},
    {"TheOrganisationSetUpForNewPlayers",
     [](RosterWorld& f, const CPersonnel* m) { f.m_pClub->SetupOrganisation(true, m); }},
    {"TheLinesRepairedBeforeAGame", [](RosterWorld& f, const CPersonnel* m) { CSim::RepairLinesForGame(f.m_pClub, m); }},
};

INSTANTIATE_TEST_SUITE_P(ManagerHandedIn, ManagerHandedIn, ::testing::ValuesIn(kHandedRules),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

namespace
{
class ManagerHandedInOwnClub : public RosterWorld
{
};

// An injury on a human manager's club calls his assistant to the roster when
// the club's own manager leaves the roster moves to him, whoever sits at the
// keys: another human manager of the game, who makes his own moves, or
// nobody, as right after loading a game of several human managers.
TEST_F(ManagerHandedInOwnClub, DecidesWhetherAnInjuryCallsTheAssistant)
{
    Fill(2, 8, 13);
    CPlayer* hurt = Add(m_pClub, m_pClub, CPlayer::PosCentre, 5.0);
    m_pClub->m_bHumanManaged = true;
    CPersonnel* own = m_World.AddActiveManager(m_pClub);
    m_pClub->m_iGeneralManagerId = own->m_iId;
    CPersonnel* atTheKeys = m_World.AddActiveManager(m_World.AddTeam(m_pLeague));

    own->m_bOwnRosterMoves = false;
    atTheKeys->m_bOwnRosterMoves = true;
    for (const uint16_t keys : {static_cast<uint16_t>(atTheKeys->m_iId), kNoManager})
    {
        SetActingManager(keys);
        m_pClub->SetRosterChanged(false);
        m_pClub->NoteInjuredPlayer(*hurt);
        EXPECT_EQ(m_pClub->m_iRosterChanged, 1) << "his assistant makes the moves";
        EXPECT_EQ(m_pClub->m_iInjuredPlayerToReport, hurt->m_iId);
    }

    own->m_bOwnRosterMoves = true;
    atTheKeys->m_bOwnRosterMoves = false;
    SetActingManager(static_cast<uint16_t>(atTheKeys->m_iId));
    m_pClub->SetRosterChanged(false);
    m_pClub->NoteInjuredPlayer(*hurt);
    EXPECT_EQ(m_pClub->m_iRosterChanged, 0) << "he makes them himself";
}
} // namespace
