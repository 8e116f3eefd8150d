/*
 * Checks when a club may sign a player and what text explains a refusal. The fixture builds two
 * leagues and three clubs; each test then changes transfer rules, rights, contracts, ages or dates
 * and asks is_signing_possible again, often step by step on the same player, so the order of the
 * steps matters. A table of cases runs the yes or no answer and the reason text side by side. The
 * last tests cover the claim to a player's rights and the limit up to which a club can match an
 * offer sheet.
 */
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include "core/database/CRandom.h"
#include "core/helper/CHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
// Our club T in league A, a rival R of A, and club K of league B abroad.
class SigningTest : public ::testing::Test
{
public:
    // The leagues come first because the clubs are added to them. Each league needs its rules
    // record, which the tests change through DATABASE::GetLeagueRules. The transfer rules have one
    // entry per league, indexed by the other league's id, and start at 0, which is closed.
    void SetUp() override
    {
        for (CLeague** league : {&m_pA, &m_pB})
        {
            *league = m_World.AddLeague();
            m_World.AddRules(*league);
            (*league)->m_viTransferRules = {0, 0};
        }
        m_pT = m_World.AddTeam(m_pA);
        m_pR = m_World.AddTeam(m_pA);
        m_pK = m_World.AddTeam(m_pB);
    }

    void SetToday(const QDate& d) { m_Date.SetToday(d); }
    // A 25-year-old with a two-year contract at the club (a free agent for -1).
    CPlayer* Player(const CTeam* club)
    {
        CPlayer* p = m_World.AddPlayer();
        p->SetBirthDate(1988, 1, 1);
        // One entry per league, indexed by league id: the id of the club that holds his rights
        // there, -1 for nobody. Some tests use -2, open rights.
        p->m_vLeagueRights.fill(-1, 2);
        if (club)
        {
            p->m_iTeamId = p->m_iFranchiseTeamId = club->m_iId;
            CContract c;
            c.m_iStatus = CContract::StatusCurrent;
            c.SetYearSalary(0, 0, 500000);
            c.SetYearSalary(1, 0, 500000);
            p->m_vContracts = {c};
        }
        return p;
    }

    // The members are public because the set-up functions in the case table get the fixture by
    // reference and work on it from outside.
    TestWorld m_World;
    // Lies inside the window of 23 June to 31 August, so a test that sets no date of its own runs
    // with the window open.
    GameDate m_Date{QDate(2013, 8, 15)};
    CLeague* m_pA = nullptr;
    CLeague* m_pB = nullptr;
    CTeam* m_pT = nullptr;
    CTeam* m_pR = nullptr;
    CTeam* m_pK = nullptr;
};
} // namespace

using CTeamSigning = SigningTest;

// The entry in our league's rules for the player's league decides. -2 and a positive sum open the
// window from 23 June to 31 August, both days included; -1 allows signing on any day; 0 and -3
// forbid it even in July. The dates stand on both sides of each edge.
TEST_F(CTeamSigning, TransferWindowOfAnotherLeaguesPlayers)
{
    CPlayer* p = Player(m_pK);
    struct Case
    {
        int rule;
        QDate today;
        bool possible;
    };
    const Case cases[] = {
        {-2, QDate(2013, 6, 22), false},    {-2, QDate(2013, 6, 23), true},
        {-2, QDate(2013, 8, 31), true},     {-2, QDate(2013, 9, 1), false},
        {750000, QDate(2013, 6, 23), true}, {750000, QDate(2013, 9, 1), false},
        {-1, QDate(2013, 12, 1), true},     {0, QDate(2013, 7, 1), false},
        {-3, QDate(2013, 7, 1), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rule);
        SCOPED_TRACE(c.today.toString().toStdString());
        m_pA->m_viTransferRules[m_pB->m_iId] = c.rule;
        SetToday(c.today);
        EXPECT_EQ(m_pT->is_signing_possible(p, false), c.possible);
    }
}

// The same player goes through the steps in turn: no agreement, an agreement, rights held by his
// club, open rights. The agreement stays in place from the second step on, so the later answers
// depend on the rights alone.
TEST_F(CTeamSigning, RivalsOfTheSameLeagueOnlyThroughAnAgreement)
{
    CPlayer* p = Player(m_pR);
    EXPECT_FALSE(m_pT->is_signing_possible(p, true));
    m_pT->m_lTransferAgreements = {{p->m_iId, 100000, 2}};
    SetToday(QDate(2013, 12, 1));
    EXPECT_TRUE(m_pT->is_signing_possible(p, true)) << "an agreement needs no window";
    EXPECT_FALSE(m_pR->is_signing_possible(p, true)) << "nobody signs his own player";

    // League rights count only once the rules switch them on; until here the rights entry played
    // no part.
    DATABASE::GetLeagueRules(m_pA)->SetLeagueRights(true);
    p->m_vLeagueRights[m_pA->m_iId] = m_pR->m_iId;
    EXPECT_FALSE(m_pT->is_signing_possible(p, true)) << "the agreement does not override the rights";
    p->m_vLeagueRights[m_pA->m_iId] = -2;
    EXPECT_TRUE(m_pT->is_signing_possible(p, true)) << "open rights count as the club's own";
}

// The transfer rule stays at 0, so the clause is the only way to him. It works when it names the
// signing club's league, both leagues are in phase 2, the off-season, and no following contract
// exists.
TEST_F(CTeamSigning, TerminationClauseFreesHimForThatLeagueInTheOffseason)
{
    CPlayer* p = Player(m_pK);
    SetToday(QDate(2013, 9, 1));
    p->m_vContracts[0].m_iTerminationLeagueId = m_pA->m_iId;
    EXPECT_FALSE(p->IsAvailableFreeAgent(m_pT->m_iId, -1)) << "not while a season is on";
    EXPECT_FALSE(m_pT->is_signing_possible(p, false));
    m_pA->SetSeasonPhase(2);
    m_pB->SetSeasonPhase(2);
    EXPECT_TRUE(p->IsAvailableFreeAgent(m_pT->m_iId, -1)) << "the clause names our league";
    EXPECT_TRUE(m_pT->is_signing_possible(p, false));
    EXPECT_FALSE(p->IsAvailableFreeAgent(m_pK->m_iId, -1)) << "it frees him for that league only";
    // The copy still carries the clause, yet a contract with status next is enough to block him.
    CContract next = p->m_vContracts[0];
    next.m_iStatus = CContract::StatusNext;
    p->m_vContracts.append(next);
    EXPECT_FALSE(p->IsAvailableFreeAgent(m_pT->m_iId, -1)) << "he has re-signed";
    EXPECT_FALSE(m_pT->is_signing_possible(p, false));
}

// Each block adds one obstacle to a player without a club. The rights entry for league B stays set
// to the end, because the affiliate check in the last step needs it.
TEST_F(CTeamSigning, FreeAgentsAndTheLeaguesThatKeepTheirOwn)
{
    CPlayer* p = Player(nullptr);
    EXPECT_TRUE(m_pT->is_signing_possible(p, false));

    // A club of league B holds his rights, and B closes its players to A.
    p->m_vLeagueRights[m_pB->m_iId] = m_pK->m_iId;
    // The other direction from the window test: here the league that holds his rights has a rule
    // about ours.
    m_pB->m_viTransferRules[m_pA->m_iId] = -3;
    m_pA->m_dLeagueValue = 0.8;
    m_pB->m_dLeagueValue = 0.8;
    EXPECT_FALSE(m_pT->is_signing_possible(p, false)) << "an equal league keeps him";
    // Only a higher value gets past the bar: 0.8 against 0.8 is refused, 0.9 against 0.8 is
    // allowed.
    m_pA->m_dLeagueValue = 0.9;
    EXPECT_TRUE(m_pT->is_signing_possible(p, false)) << "a stronger league may take him";

    p->m_iHomeTeamHold = m_pR->m_iId;
    EXPECT_FALSE(p->IsAvailableFreeAgent(m_pT->m_iId, -1)) << "an unsigned draft pick";
    EXPECT_FALSE(m_pT->is_signing_possible(p, false));
    // Taken back so that the last refusal can come only from the affiliate.
    p->m_iHomeTeamHold = -1;

    // Rights held by one of the club's affiliates keep the club away.
    m_pT->m_aiAffiliates[0] = m_pK->m_iId;
    EXPECT_FALSE(p->IsAvailableFreeAgent(m_pT->m_iId, -1));
}

// He was born in 1988 and is 25 in 2013. With a maximum of 25 he passes, but once the league has
// over-age slots, a player of exactly that age counts as over age and passes only if the second
// argument admits such players.
TEST_F(CTeamSigning, AgeLimitsAndOverAgeSlots)
{
    CPlayer* p = Player(nullptr); // 25 this season
    CRules* rules = DATABASE::GetLeagueRules(m_pA);
    rules->SetMaxAge(25);
    EXPECT_TRUE(m_pT->KiCheckPlayerMinMaxAge(p, false));
    rules->SetOverAgeSlots(2);
    EXPECT_FALSE(m_pT->KiCheckPlayerMinMaxAge(p, false));
    EXPECT_TRUE(m_pT->KiCheckPlayerMinMaxAge(p, true));
    EXPECT_FALSE(p->IsAvailableFreeAgent(m_pT->m_iId, -1));
    // Asked with a league and no club, the slots are left out and 25 is within the limit again;
    // raising the minimum to 26 then shuts him out.
    EXPECT_TRUE(p->IsAvailableFreeAgent(-1, m_pA->m_iId)) << "a league alone judges by its plain limits";
    rules->SetMinAge(26);
    EXPECT_FALSE(p->IsAvailableFreeAgent(-1, m_pA->m_iId));
    // Without a player there is no age to object to, so the check passes.
    EXPECT_TRUE(m_pT->KiCheckPlayerMinMaxAge(nullptr, false));
}

// A rival holds his rights in a league with restricted free agents, so an offer sheet is the only
// way. The second argument says whether offer sheets are considered at all; if so, a computer club
// must also be ready for them, while a club run by a human need not be.
TEST_F(CTeamSigning, OfferSheetsOnlyForHumansAndReadyClubs)
{
    CPlayer* p = Player(nullptr);
    DATABASE::GetLeagueRules(m_pA)->SetLeagueRights(true);
    DATABASE::GetLeagueRules(m_pA)->SetRestrictedFreeAgents(true);
    p->m_vLeagueRights[m_pA->m_iId] = m_pR->m_iId;
    p->m_iRightsLeagueId = m_pA->m_iId;
    EXPECT_TRUE(p->IsRightsHeldElsewhere(m_pT));
    EXPECT_FALSE(p->IsRightsHeldElsewhere(m_pR));

    EXPECT_FALSE(m_pT->is_signing_possible(p, false));
    EXPECT_FALSE(m_pT->is_signing_possible(p, true)) << "a computer club not ready for offer sheets";
    m_pT->m_bOfferSheetReady = true;
    EXPECT_TRUE(m_pT->is_signing_possible(p, true));
    // Cleared again so that the last answer rests on the human manager alone.
    m_pT->m_bOfferSheetReady = false;
    m_pT->m_bHumanManaged = true;
    EXPECT_TRUE(m_pT->is_signing_possible(p, true));
}

// The player's continent comes from his nation, the club's from its city by way of state and
// nation. He is Canadian and the club is in Sweden, so his willingness to move counts until a
// second nation on the club's continent makes the question pointless.
TEST_F(CTeamSigning, ReluctanceAbroadAndJuniorPathsStopComputerClubsOnly)
{
    // The nations below refer to the continents by position, Europe 0 and North America 1, so this
    // order must stay.
    m_World.AddContinent(QStringLiteral("Europe"));
    m_World.AddContinent(QStringLiteral("North America"));
    CNation* canada = m_World.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 1, 1000);
    CNation* sweden = m_World.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 1000);
    CState* state = m_World.AddState(sweden->m_iId, QStringLiteral("Dalarna"), QStringLiteral("DA"));
    m_pT->m_iCityId = m_World.AddCity(state->m_iId, QStringLiteral("Mora"), 100)->m_iId;
    CPlayer* p = Player(nullptr);
    p->m_iNationId = static_cast<uint16_t>(canada->m_iId);

    p->m_iContinentMove = 0;
    EXPECT_FALSE(m_pT->is_signing_possible(p, false)) << "he will not cross the ocean";
    p->m_iSecondNationId = static_cast<uint16_t>(sweden->m_iId);
    EXPECT_TRUE(m_pT->is_signing_possible(p, false)) << "a Swedish passport brings him home";
    p->m_iSecondNationId = CPerson::kNoNation;
    p->m_iContinentMove = 1;
    EXPECT_TRUE(m_pT->is_signing_possible(p, false));

    // Set while he is willing to move, so the refusal comes from the junior path alone.
    m_pA->m_iJuniorType = 2; // a college league
    p->m_iJuniorPath = 2;    // on the major junior route
    EXPECT_FALSE(m_pT->is_signing_possible(p, false));

    // A human manager who makes his own transactions is not stopped by either.
    p->m_iContinentMove = 0;
    // Both obstacles are in force now. The exemption needs a human-run club and a general manager
    // whose m_bOwnTransactions is on; switching that off brings the refusal back.
    m_pT->m_bHumanManaged = true;
    CPersonnel* manager = m_World.AddPersonnel();
    manager->m_iTeamId = m_pT->m_iId;
    m_pT->m_iGeneralManagerId = manager->m_iId;
    EXPECT_TRUE(m_pT->is_signing_possible(p, false));
    manager->m_bOwnTransactions = false;
    EXPECT_FALSE(m_pT->is_signing_possible(p, false))
        << "his assistant's signings follow the player's wishes";
}

namespace
{
// One row of the table. The set-up is stored as a function because the table is built before any
// test starts, when there is no world to put a player in; each test calls it on its own fixture.
struct ReasonCase
{
    const char* name;
    std::function<CPlayer*(SigningTest&)> setUp;
    bool possible;
    QString reason; // "%W" stands for the window text
};

// GoogleTest finds this overload through the namespace of ReasonCase, so it has to stay in the
// same one. Failure messages then show the name of the case and not its raw bytes.
void PrintTo(const ReasonCase& c, std::ostream* os)
{
    *os << c.name;
}
} // namespace

class CTeamSigningReasons : public SigningTest, public ::testing::WithParamInterface<ReasonCase>
{
protected:
    void SetUp() override
    {
        // Must run first, since it creates the leagues that get their abbreviations here.
        SigningTest::SetUp();
        m_pA->m_sAbbreviation = QStringLiteral("AHL");
        m_pB->m_sAbbreviation = QStringLiteral("BHL");
    }
};

// Builds the player of the case, checks the yes or no answer, and for a refusal compares the text
// as well. A case that allows the signing ends early, because there is no reason to compare.
TEST_P(CTeamSigningReasons, AnswerAndReasonText)
{
    const ReasonCase& c = GetParam();
    CPlayer* p = c.setUp(*this);
    // Named here for all the cases, as several of the texts contain his full name.
    m_World.SetName(p, QStringLiteral("Ola"), QStringLiteral("Nordmann"));
    EXPECT_EQ(m_pT->is_signing_possible(p, true), c.possible);
    if (c.possible)
        return;
    const CHelper& helper = HelperOrDefault();
    QString expected = c.reason;
    // The dates go through the same helper as in the game, so the expected text follows its date
    // format. Texts without the mark stay as they are.
    expected.replace(QStringLiteral("%W"), QStringLiteral("%1 and %2")
                                               .arg(helper.GetDayMonthText(QDate(2013, 6, 23)),
                                                    helper.GetDayMonthText(QDate(2013, 8, 31))));
    EXPECT_EQ(m_pT->is_signing_possible_string(p, true), expected);
    EXPECT_EQ(m_pT->is_signing_possible_string(p, false), expected)
        << "the reason ignores the offer-sheet flag";
}

namespace
{
// A player under contract in league B, with our league's rule for B and the date chosen by the
// case.
CPlayer* AbroadUnderRule(SigningTest& t, int rule, const QDate& today)
{
    CPlayer* p = t.Player(t.m_pK);
    t.m_pA->m_viTransferRules[t.m_pB->m_iId] = rule;
    t.SetToday(today);
    return p;
}

// Phase 2 is the off-season, and the clause needs it in both leagues. With renewed set, a
// following contract is added as well, which blocks him even then.
CPlayer* WithClause(SigningTest& t, int phaseA, int phaseB, bool renewed)
{
    CPlayer* p = t.Player(t.m_pK);
    p->m_vContracts[0].m_iTerminationLeagueId = t.m_pA->m_iId;
    t.m_pA->SetSeasonPhase(static_cast<uint16_t>(phaseA));
    t.m_pB->SetSeasonPhase(static_cast<uint16_t>(phaseB));
    if (renewed)
    {
        CContract next = p->m_vContracts[0];
        next.m_iStatus = CContract::StatusNext;
        p->m_vContracts.append(next);
    }
    return p;
}

const ReasonCase kReasonCases[] = {
    {"WindowOpensOn23June",
     [](SigningTest& t) { return AbroadUnderRule(t, -2, QDate(2013, 6, 23)); },
     true,
     {}},
    {"WindowClosedOn22June", [](SigningTest& t) { return AbroadUnderRule(t, -2, QDate(2013, 6, 22)); }, false,
     QStringLiteral("You can only sign this player between %W")},
    {"FeeWindowClosedOn1September",
     [](SigningTest& t) { return AbroadUnderRule(t, 250000, QDate(2013, 9, 1)); }, false,
     QStringLiteral("You can only sign this player between %W")},
    {"ClosedLeague", [](SigningTest& t) { return AbroadUnderRule(t, 0, QDate(2013, 7, 1)); }, false,
     QStringLiteral("It's not possible to sign players from the BHL")},
    {"FreeAgentBarredByAnEqualLeague",
     [](SigningTest& t)
     {
         // No league values are set here, so the two leagues stand equal and the bar holds.
         CPlayer* p = t.Player(nullptr);
         p->m_vLeagueRights[t.m_pB->m_iId] = t.m_pK->m_iId;
         t.m_pB->m_viTransferRules[t.m_pA->m_iId] = -3;
         return p;
     },
     false, QStringLiteral("Ola Nordmann does not want to play in the AHL")},
    {"ClauseWhileTheirSeasonRuns", [](SigningTest& t) { return WithClause(t, 2, 0, false); }, false,
     QStringLiteral("It's not Offseason in the BHL")},
    {"ClauseWhileOurSeasonRuns", [](SigningTest& t) { return WithClause(t, 3, 2, false); }, false,
     QStringLiteral("It's not Offseason in the AHL")},
    {"ClauseAfterHeRenewed", [](SigningTest& t) { return WithClause(t, 2, 2, true); }, false,
     QStringLiteral("Ola Nordmann has renewed his contract.")},
    {"ClauseInTheOffseason", [](SigningTest& t) { return WithClause(t, 2, 2, false); }, true, {}},
    {"DrafteeTooYoung",
     [](SigningTest& t)
     {
         // Drafted at 16, without a club: the league signs players from 18.
         CPlayer* p = t.Player(nullptr);
         // Born in 1997, he turns 18 in 2015, which gives the 2015/2016 season in the text.
         p->SetBirthDate(1997, 3, 1);
         p->m_vLeagueRights[t.m_pA->m_iId] = t.m_pT->m_iId;
         DATABASE::GetLeagueRules(t.m_pA)->SetMinAge(18);
         return p;
     },
     false, QStringLiteral("Ola Nordmann is too young! He can be signed for the 2015/2016 season.")},
    {"FreeAgentTooOld",
     [](SigningTest& t)
     {
         CPlayer* p = t.Player(nullptr);
         // He is 25, four years over the limit.
         DATABASE::GetLeagueRules(t.m_pA)->SetMaxAge(21);
         return p;
     },
     false, QStringLiteral("Ola Nordmann is too old!")},
    {"RivalWithoutAgreement", [](SigningTest& t) { return t.Player(t.m_pR); }, false,
     QStringLiteral("It's not possible to sign players from the AHL")},
    {"RivalWithAgreement",
     [](SigningTest& t)
     {
         CPlayer* p = t.Player(t.m_pR);
         t.m_pT->m_lTransferAgreements = {{p->m_iId, 100000, 3}};
         return p;
     },
     true,
     {}},
    {"AgreementDoesNotBeatTheRights",
     [](SigningTest& t)
     {
         // Both conditions hold at once, so the text shows that missing rights are reported even
         // though there is an agreement.
         CPlayer* p = t.Player(t.m_pR);
         t.m_pT->m_lTransferAgreements = {{p->m_iId, 100000, 3}};
         DATABASE::GetLeagueRules(t.m_pA)->SetLeagueRights(true);
         p->m_vLeagueRights[t.m_pA->m_iId] = t.m_pR->m_iId;
         return p;
     },
     false, QStringLiteral("You don't own the league rights")},
};
} // namespace

// The name of a case becomes part of the test's name, so the names must differ and may contain
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(CTeamSigning, CTeamSigningReasons, ::testing::ValuesIn(kReasonCases),
                         [](const ::testing::TestParamInfo<ReasonCase>& info) { return info.param.name; });

// Neither player has m_iContinentMove set, so the first question makes him decide with a random
// draw and store the answer: 0.5 gives 0, a refusal, and 0.0 gives 1. Later calls, also the one
// for the reason text, use what is stored.
TEST_F(CTeamSigning, AnUndecidedPlayerAbroadDecidesWhenAsked)
{
    m_World.AddContinent(QStringLiteral("Europe"));
    m_World.AddContinent(QStringLiteral("North America"));
    CNation* canada = m_World.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 1, 1000);
    CNation* sweden = m_World.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 1000);
    CState* state = m_World.AddState(sweden->m_iId, QStringLiteral("Dalarna"), QStringLiteral("DA"));
    m_pT->m_iCityId = m_World.AddCity(state->m_iId, QStringLiteral("Mora"), 100)->m_iId;
    CPlayer* p = Player(nullptr);
    p->m_iNationId = static_cast<uint16_t>(canada->m_iId);

    g_Random.ScriptReals({0.5}); // far too little adaptability for the move
    EXPECT_FALSE(m_pT->is_signing_possible(p, false));
    EXPECT_EQ(p->m_iContinentMove, 0);
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    EXPECT_EQ(m_pT->is_signing_possible_string(p, false),
              QStringLiteral("I don't want to move to a different continent"));

    CPlayer* q = Player(nullptr);
    q->m_iNationId = static_cast<uint16_t>(canada->m_iId);
    // The lowest possible draw, which makes him agree.
    g_Random.ScriptReals({0.0});
    EXPECT_TRUE(m_pT->is_signing_possible(q, false));
    EXPECT_EQ(q->m_iContinentMove, 1);
    EXPECT_TRUE(m_pT->is_signing_possible(q, false)) << "decided once, asked no more";
    g_Random.ClearScript();

    // Without a city the club has no continent to compare with, so the text falls back to the
    // general one although he has refused to move.
    m_pT->m_iCityId = -1;
    EXPECT_EQ(m_pT->is_signing_possible_string(p, false), QStringLiteral("Signing not Possible"))
        << "a club without a city skips the question";
}

// Once the league has a draft, the club needs the rights itself or open rights, -2. Nobody's
// rights, -1, are not enough, and neither are a rival's. A club without a league has no claim at
// all.
TEST_F(CTeamSigning, RightsClaimForTheDailyDecision)
{
    CPlayer* p = Player(m_pK);
    EXPECT_TRUE(m_pT->CheckPlayerRights(p)) << "a league without drafts lets anyone sign";
    // Any id from 0 up means that the league has a draft; the claim is checked without a draft
    // record being added.
    m_pA->m_iDraftOneId = 0;
    EXPECT_FALSE(m_pT->CheckPlayerRights(p));
    p->m_vLeagueRights[m_pA->m_iId] = -2;
    EXPECT_TRUE(m_pT->CheckPlayerRights(p));
    p->m_vLeagueRights[m_pA->m_iId] = m_pT->m_iId;
    EXPECT_TRUE(m_pT->CheckPlayerRights(p));
    p->m_vLeagueRights[m_pA->m_iId] = m_pR->m_iId;
    EXPECT_FALSE(m_pT->CheckPlayerRights(p));
    CTeam* homeless = m_World.AddTeam();
    homeless->m_iLeagueId = -1;
    EXPECT_FALSE(homeless->CheckPlayerRights(p));
}

// A sheet can be matched up to the lower of two limits: 110 percent of the player's market salary,
// and the room under the salary cap after the money held for other offers. The test goes to that
// limit exactly and then one beyond it.
TEST_F(CTeamSigning, MatchingAnOfferSheetWithinMeans)
{
    CPlayer* p = Player(nullptr);
    p->m_iOverall = 60;
    CRules* rules = DATABASE::GetLeagueRules(m_pA);
    rules->SetSalaryCap(4000000);
    m_pT->m_iRunningSalaryCeiling = 4000000; // the season's ceiling
    m_pA->m_aiContractBasis[0] = 5000000;
    m_pA->m_aiContractBasis[1] = 2000000;
    m_pA->m_aiContractBasis[2] = 1000000;
    m_pA->m_aiContractBasis[3] = 500000;
    CContract sheet;
    sheet.m_iContractTeamId = m_pK->m_iId;
    sheet.m_iStatus = CContract::StatusOffer;
    EXPECT_FALSE(m_pT->CanMatchOfferSheet(p, nullptr)) << "no offer never passes";
    EXPECT_TRUE(m_pT->CanMatchOfferSheet(p, &sheet)) << "a sheet that costs nothing";

    // Computed as the expected value before any sheet has a salary. The assertions below make sure
    // that both limits are above 0, since otherwise the comparisons would prove nothing.
    const int worth = static_cast<int>(p->GetMarketSalary(m_pA, m_pT, true, false, false) * 1.1);
    const int room = m_pT->GetCapRoom();
    ASSERT_GT(worth, 0);
    ASSERT_GT(room, 0);
    const int limit = std::min(worth, room);
    sheet.SetYearSalary(0, 0, limit);
    EXPECT_TRUE(m_pT->CanMatchOfferSheet(p, &sheet));
    sheet.SetYearSalary(0, 0, limit + 1);
    EXPECT_FALSE(m_pT->CanMatchOfferSheet(p, &sheet)) << "a dollar beyond his worth or the club's means";
    sheet.SetYearSalary(0, 0, limit);
    // Leaves one less than the sheet costs. With a room of 4000000 and a limit of 1000000, for
    // example, 3000001 is held and 999999 remains.
    m_pT->m_iOfferedSalaryTotal = room - limit + 1;
    EXPECT_FALSE(m_pT->CanMatchOfferSheet(p, &sheet)) << "money held for other offers is not there";
}

// Without a cap the money available is the limit; the money it holds for other
// offers is taken off it once.
TEST_F(CTeamSigning, MatchingAnOfferSheetWithoutACap)
{
    CPlayer* p = Player(nullptr);
    p->m_iOverall = 60;
    DATABASE::GetLeagueRules(m_pA)->SetSalaryCap(0);
    m_pA->m_aiContractBasis[0] = 5000000;
    m_pA->m_aiContractBasis[1] = 2000000;
    m_pA->m_aiContractBasis[2] = 1000000;
    m_pA->m_aiContractBasis[3] = 500000;
    m_pT->m_iBudget = 50000000;
    m_pT->m_iOfferedSalaryTotal = 1000000;
    CContract sheet;
    sheet.m_iContractTeamId = m_pK->m_iId;
    sheet.m_iStatus = CContract::StatusOffer;
    const int worth = static_cast<int>(p->GetMarketSalary(m_pA, m_pT, true, false, false) * 1.1);
    // The million held for other offers is already taken off this amount.
    const int money = m_pT->GetAvailableMoney(false);
    ASSERT_GT(worth, 0);
    // Lowers the budget by the surplus, so that the money available equals his worth exactly; the
    // assertion below confirms it. If the held million were taken off a second time, the sheet at
    // his worth would fail.
    m_pT->m_iBudget -= money - worth; // the club has just his worth left after its other offers
    ASSERT_EQ(m_pT->GetAvailableMoney(false), worth);
    sheet.SetYearSalary(0, 0, worth);
    EXPECT_TRUE(m_pT->CanMatchOfferSheet(p, &sheet)) << "the held money counts once";
    // One more is beyond both his worth and the money available.
    sheet.SetYearSalary(0, 0, worth + 1);
    EXPECT_FALSE(m_pT->CanMatchOfferSheet(p, &sheet));
}
