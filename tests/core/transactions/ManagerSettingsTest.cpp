#include "core/transactions/ManagerSettings.h"
#include "core/people/CPersonnel.h"
#include "tests/core/transactions/TradeTestSupport.h"

#include <QSignalSpy>
#include <functional>
#include <ostream>

namespace manager_settings_test
{
// The proposer's club run by a human general manager and head coach who does
// every area himself; a player of his club without a training focus, and two
// offers of the club to a free agent, one he agreed to.
class ManagerSettingsWorld : public TradeWorld
{
protected:
    void SetUp() override
    {
        TradeWorld::SetUp();
        m_pManager = m_World.AddActiveManager(m_pProposer);
        m_pManager->m_iRole = CPersonnel::RoleManagerCoach;
        m_pProposer->m_iGeneralManagerId = m_pManager->m_iId;
        m_pProposer->m_iHeadCoachId = m_pManager->m_iId;
        m_pProposer->m_bHumanManaged = true;
        m_pPlayer = Player(m_pProposer, 5.0);
        m_pPlayer->m_iTrainingFocus = -1;
        CPlayer::RebuildTeamIndexes();
        m_pTarget = Player(nullptr, 5.0);
        for (bool agreed : {true, false})
        {
            CContract* offer = m_pTarget->AppendContract();
            offer->m_iStatus = CContract::StatusOffer;
            offer->m_iContractTeamId = m_pProposer->m_iId;
            offer->SetYearSalary(0, 0, 400000);
            offer->m_bAgreed = agreed;
            offer->m_iRoundsLeft = 3;
        }
    }

    CPersonnel* m_pManager = nullptr;
    CPlayer* m_pPlayer = nullptr;
    CPlayer* m_pTarget = nullptr;
};

// Each area handed to the assistant: its flag goes down, and the assistant
// does at once what his area asks, nothing more.
struct AreaCase
{
    const char* name;
    int area;
    bool CPersonnel::*flag;
    bool offerClosed; // the offer not agreed to is withdrawn
    bool focusPicked; // the player has a training focus
};

void PrintTo(const AreaCase& c, std::ostream* os)
{
    *os << c.name;
}

class ManagerSettingsArea : public ManagerSettingsWorld, public ::testing::WithParamInterface<AreaCase>
{
};

TEST_P(ManagerSettingsArea, HandedOverTheAssistantActsAtOnce)
{
    const AreaCase& c = GetParam();
    ASSERT_TRUE(ManagerSettings::RunsArea(*m_pManager, c.area));
    g_Random.ScriptReals({0.0});
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    EXPECT_TRUE(ManagerSettings::SetArea(*m_pManager, c.area, false));
    EXPECT_FALSE(m_pManager->*c.flag);
    EXPECT_FALSE(ManagerSettings::RunsArea(*m_pManager, c.area));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(m_pTarget->GetContractAt(1)->m_iStatus,
              c.offerClosed ? CContract::StatusClosed : CContract::StatusOffer);
    EXPECT_EQ(m_pTarget->GetContractAt(0)->m_iStatus, CContract::StatusOffer) << "agreed: kept";
    EXPECT_EQ(m_pPlayer->m_iTrainingFocus != -1, c.focusPicked);

    // Taken back, the area is his again and nothing more happens.
    m_pPlayer->m_iTrainingFocus = -1;
    EXPECT_TRUE(ManagerSettings::SetArea(*m_pManager, c.area, true));
    EXPECT_TRUE(m_pManager->*c.flag);
    EXPECT_EQ(m_pPlayer->m_iTrainingFocus, -1);
}

const AreaCase kAreaCases[] = {
    {"Lineups", CTeam::AiLineups, &CPersonnel::m_bOwnLineups, false, false},
    {"RosterMoves", CTeam::AiRosterMoves, &CPersonnel::m_bOwnRosterMoves, false, false},
    {"Transactions", CTeam::AiTransactions, &CPersonnel::m_bOwnTransactions, true, false},
    {"Trades", CTeam::AiTrades, &CPersonnel::m_bOwnTrades, false, false},
    {"Tactics", CTeam::AiTactics, &CPersonnel::m_bOwnTactics, false, false},
    {"Draft", CTeam::AiDraft, &CPersonnel::m_bOwnDraft, false, false},
    {"Scouting", CTeam::AiScouting, &CPersonnel::m_bOwnScouting, false, false},
    {"Training", CTeam::AiTraining, &CPersonnel::m_bOwnTraining, false, true},
};

INSTANTIATE_TEST_SUITE_P(ManagerSettings, ManagerSettingsArea, ::testing::ValuesIn(kAreaCases),
                         [](const ::testing::TestParamInfo<AreaCase>& info)
                         { return std::string(info.param.name); });

TEST_F(ManagerSettingsWorld, AnAreaThatIsNoneChangesNothing)
{
    for (int area : {-1, ManagerSettings::kAreaCount})
    {
        EXPECT_FALSE(ManagerSettings::SetArea(*m_pManager, area, false)) << area;
        EXPECT_FALSE(ManagerSettings::RunsArea(*m_pManager, area)) << area;
    }
}

// Every area at once: handed over, both assistants who act at once do.
TEST_F(ManagerSettingsWorld, EveryAreaAtOnce)
{
    g_Random.ScriptReals({0.0});
    ManagerSettings::SetAllAreas(*m_pManager, false);
    for (int area = 0; area < ManagerSettings::kAreaCount; ++area)
        EXPECT_FALSE(ManagerSettings::RunsArea(*m_pManager, area)) << area;
    EXPECT_EQ(m_pTarget->GetContractAt(1)->m_iStatus, CContract::StatusClosed);
    EXPECT_NE(m_pPlayer->m_iTrainingFocus, -1);
    ManagerSettings::SetAllAreas(*m_pManager, true);
    for (int area = 0; area < ManagerSettings::kAreaCount; ++area)
        EXPECT_TRUE(ManagerSettings::RunsArea(*m_pManager, area)) << area;
}

// Transactions taken back while the computer's offers are open: the club then
// holds what each open offer holds under the manager's hands, the one the
// player has not agreed to as well, and letting any of them go later takes
// back no more than was held.
TEST_F(ManagerSettingsWorld, TransactionsTakenBackHoldTheMoneyOfTheOpenOffers)
{
    struct Route
    {
        const char* name;
        std::function<void(CPersonnel&, bool)> set;
    };
    const Route routes[] = {
        {"the one area", [](CPersonnel& m, bool own) { ManagerSettings::SetArea(m, CTeam::AiTransactions, own); }},
        {"every area at once", [](CPersonnel& m, bool own) { ManagerSettings::SetAllAreas(m, own); }},
    };
    for (const Route& r : routes)
    {
        SCOPED_TRACE(r.name);
        for (CContract& c : m_pTarget->m_vContracts)
            c.m_iStatus = CContract::StatusClosed;
        m_pProposer->m_iOfferedSalaryTotal = 0;
        r.set(*m_pManager, false);
        // The assistant's offer the player has not answered yet.
        CContract* offer = m_pTarget->AppendContract();
        offer->m_iStatus = CContract::StatusOffer;
        offer->m_iContractTeamId = m_pProposer->m_iId;
        offer->SetYearSalary(0, 0, 650000);
        offer->SetYearSalary(0, 1, 650000);
        offer->m_bAgreed = false;
        m_pProposer->ReserveOfferMoney(*offer);
        ASSERT_EQ(m_pProposer->m_iOfferedSalaryTotal, 0) << "the computer's unagreed offer holds nothing";

        r.set(*m_pManager, true);
        EXPECT_EQ(m_pProposer->m_iOfferedSalaryTotal, 650000);
        m_pProposer->WithdrawContractOffer(*offer);
        EXPECT_EQ(m_pProposer->m_iOfferedSalaryTotal, 0);
    }
}

// The scouts get their assignments only once scouting is the assistant's.
TEST_F(ManagerSettingsWorld, TheScoutsAreAssignedOnlyOnceScoutingIsTheAssistants)
{
    EXPECT_FALSE(ManagerSettings::AssignScouts(*m_pManager));
    ManagerSettings::SetArea(*m_pManager, CTeam::AiScouting, false);
    EXPECT_TRUE(ManagerSettings::AssignScouts(*m_pManager));
}
// The password form handed over with the options: hashed when typed twice the
// same, gone when not used, the stored one kept otherwise; the warning the
// form shows beside it.
TEST_F(ManagerSettingsWorld, ThePasswordFormIsHandedOverHashed)
{
    struct Case
    {
        const char* name;
        bool stored; // "old" was his password before
        ManagerSettings::PasswordForm form;
        bool use;          // asked at login after
        const char* opens; // the password that opens after, "" none
        const char* warning;
    };
    const Case cases[] = {
        {"typed twice", false, {true, "secret", "secret"}, true, "secret", ""},
        {"typed twice over an old one", true, {true, "secret", "secret"}, true, "secret", ""},
        {"typed differently", true, {true, "secret", "secreT"}, true, "old",
         "The passwords differ: the old one stays"},
        {"nothing typed, one stored", true, {true, "", ""}, true, "old", ""},
        {"nothing typed, none stored", false, {true, "", ""}, false, "",
         "Type a password twice to log in with it"},
        {"not used", true, {false, "secret", "secret"}, false, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pManager->SetPassword(c.stored ? QStringLiteral("old") : QString());
        m_pManager->m_bUsePassword = c.stored;
        EXPECT_EQ(ManagerSettings::PasswordWarning(*m_pManager, c.form).toStdString(), c.warning);
        ManagerSettings::Options options = ManagerSettings::OptionsOf(*m_pManager);
        options.password = c.form;
        ManagerSettings::Apply(*m_pManager, options);
        EXPECT_EQ(m_pManager->m_bUsePassword, c.use);
        EXPECT_FALSE(m_pManager->m_sPasswordHash.contains(QStringLiteral("secret")));
        if (*c.opens)
            EXPECT_TRUE(m_pManager->CheckPassword(QString::fromUtf8(c.opens)));
        else
            EXPECT_TRUE(m_pManager->m_sPasswordHash.isEmpty());
    }
}

// The options saved as the page edits them come back as they were saved; a
// level or a limit out of its range keeps the stored one.
TEST_F(ManagerSettingsWorld, TheOptionsAreSavedWithinTheirRanges)
{
    ManagerSettings::Options options = ManagerSettings::OptionsOf(*m_pManager);
    options.newsLevel = 5;
    options.news[9] = false;
    options.stops[4] = false;
    options.injuryBreakLimit = 7;
    options.dtdBreakLimit = 6;
    options.commissionerMode = true;
    options.keepTradingBlock = true;
    options.keepProtectedList = true;
    ManagerSettings::Apply(*m_pManager, options);
    EXPECT_EQ(m_pManager->m_iNewsLevel, 5);
    EXPECT_FALSE(m_pManager->m_bNewsShortlisted);
    EXPECT_TRUE(m_pManager->m_bNewsGeneral);
    EXPECT_FALSE(m_pManager->m_bBreakTradeProposal);
    EXPECT_TRUE(m_pManager->m_bBreakInjury);
    EXPECT_EQ(m_pManager->m_iInjuryBreakLimit, 7);
    EXPECT_EQ(m_pManager->m_iDtdBreakLimit, 6);
    EXPECT_TRUE(m_pManager->m_bCommissionerMode);
    EXPECT_TRUE(m_pManager->m_bKeepTradingBlock);
    EXPECT_TRUE(m_pManager->m_bKeepProtectedList);

    struct Case
    {
        const char* name;
        std::function<void(ManagerSettings::Options&)> edit;
    };
    const Case beyond[] = {
        {"news level", [](ManagerSettings::Options& o) { o.newsLevel = ManagerSettings::kNewsLevels; }},
        {"news level below", [](ManagerSettings::Options& o) { o.newsLevel = -1; }},
        {"injury limit", [](ManagerSettings::Options& o) { o.injuryBreakLimit = ManagerSettings::kInjuryLimits; }},
        {"day-to-day limit", [](ManagerSettings::Options& o) { o.dtdBreakLimit = ManagerSettings::kDtdLimits; }},
    };
    for (const Case& c : beyond)
    {
        SCOPED_TRACE(c.name);
        ManagerSettings::Options edited = ManagerSettings::OptionsOf(*m_pManager);
        c.edit(edited);
        ManagerSettings::Apply(*m_pManager, edited);
        EXPECT_EQ(m_pManager->m_iNewsLevel, 5);
        EXPECT_EQ(m_pManager->m_iInjuryBreakLimit, 7);
        EXPECT_EQ(m_pManager->m_iDtdBreakLimit, 6);
    }
}
} // namespace manager_settings_test
