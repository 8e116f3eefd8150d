/*
 * Drives a player through one round of contract talks: what he asks for, what an offer is worth to
 * him, how he grades it and how he gives way. The fixture builds a league with round-number levels
 * and salaries, so expected results can be worked out by hand. Offer appends an open offer with
 * chosen asks, and Named lets the player name his own terms on an empty one. Verdicts, asks and
 * flags are written into the contract entry, so the tests call a method and then read the entry
 * back. Random decisions come from a global source that is scripted just before the call and
 * cleared afterwards.
 */
#include "support/LogCapture.h"
#include "support/ScriptedDraws.h"
#include "tests/core/team/ContractsTestSupport.h"

namespace
{
// A free agent centre of 30 with ability 8 weighs offers of the club. The
// league's levels for a centre are 400 (average), 500 (good) and 600
// (maximum), its salaries 500,000 / 1,000,000 / 2,000,000 / 5,000,000.
class OfferTermsWorld : public ContractsWorld
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first: the league, rules and clubs changed or used below come
        // from it.
        ContractsWorld::SetUp();
        // Stored from the highest salary down, the reverse of the ability levels. Ability 8.0
        // leads to 2,000,000, 7.0 to 1,000,000 and 6.0 to 500,000 in the tests below.
        const int basis[4] = {5000000, 2000000, 1000000, 500000};
        std::copy(std::begin(basis), std::end(basis), m_pLeague->m_aiContractBasis);
        for (CLeague::Area area : {CLeague::AreaOffence, CLeague::AreaPhysical, CLeague::AreaMental})
        {
            m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(area, CLeague::LevelAverage)] = 400;
            m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(area, CLeague::LevelGood)] = 500;
            m_pLeague->m_aiAbilityLevels[CLeague::AbilityIndex(area, CLeague::LevelMaximum)] = 600;
        }
        m_pLeague->m_aiValueLevels[CLeague::LevelMaximum] = 600;
        m_pPlayer = Signed(nullptr, nullptr, {});
        // The tests set birthdays on 3 March and take ages as of 2013, so 1983 gives 30, 1989
        // gives 24 and 1993 gives 20.
        m_pPlayer->SetBirthDate(1983, 3, 3);
        m_pPlayer->SetPositionValue(CPlayer::PosCentre, 0, 20);
        m_pPlayer->m_iPosition = CPlayer::PosCentre;
        m_pPlayer->SetAttribute(CPlayer::AttrGreed, 10);
        m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 8.0; // asks 2,000,000
        m_pPlayer->m_bPrefersStrongLeague = false;
    }

    // A fresh offer of the club, his terms named with the given draws.
    CContract& Named(std::vector<double> draws, const CTeam* team = nullptr)
    {
        // Salary and asks start at zero, so what the test reads afterwards was named by
        // SetContractTerms and not preset here.
        const uint16_t o = Offer(team ? team : m_pClub, 0, 1, 0, 0);
        g_Random.ScriptReals(draws);
        m_pPlayer->SetContractTerms(o, false, true);
        // The count has to be read before the script is cleared. It tells a test how many of its
        // draws the terms did not use.
        m_iDrawsLeft = g_Random.ScriptedLeft();
        g_Random.ClearScript();
        // The reference points into the player's contract list. The next Offer or Named appends to
        // that list and may move its entries, so a test should finish with one result before
        // asking for another.
        return Entry(o);
    }
    int m_iDrawsLeft = 0;
    // The random source is global: a script left over from a failed or short test would otherwise
    // feed its draws to the next one.
    void TearDown() override { g_Random.ClearScript(); }

    // An open offer of the club for `years` years at `salary` (minor-league
    // salary `minors`, the same for a one-way offer), against his asks.
    uint16_t Offer(const CTeam* team, int salary, int years, int asked, int askedYears, int minors = -1)
    {
        CContract* c = m_pPlayer->AppendContract();
        c->m_iStatus = CContract::StatusOffer;
        c->m_iContractTeamId = team->m_iId;
        for (int y = 0; y < years; ++y)
        {
            c->SetYearSalary(y, 0, salary);
            // A negative value stands for "not given" and copies the main salary, which makes the
            // offer one-way. A different amount makes it two-way, even with no option set.
            c->SetYearSalary(y, 1, minors < 0 ? salary : minors);
        }
        c->m_iAskedSalary = asked;
        c->m_usAskedYears = static_cast<uint16_t>(askedYears);
        // Asked and offered role agree, so an offer from here carries the factor 1.025 unless the
        // test changes one of them.
        c->m_iAskedRole = CPlayer::RoleNormalPlayer;
        c->m_iTeamRole = CPlayer::RoleNormalPlayer;
        // The contract's number doubles as its index in the list, which is what Entry and the
        // player's methods expect.
        return static_cast<uint16_t>(c->m_iNumber);
    }
    // Offer and Entry work on whichever player m_pPlayer points to at that moment. A test that
    // switches players must not reuse indices taken from the previous one.
    CContract& Entry(uint16_t index) { return m_pPlayer->m_vContracts[index]; }

    CPlayer* m_pPlayer = nullptr;
};

// The asked normal role granted is worth 2.5 % more.
constexpr double kNormalRole = 1.025;
} // namespace

using CPlayerOfferTerms = OfferTermsWorld;

TEST_F(CPlayerOfferTerms, AnOfferThatMeetsHisAsks)
{
    const uint16_t o = Offer(m_pClub, 1000000, 3, 1000000, 3);
    // Salary and length match his asks, so the role factor alone is left: 1,000,000 x 1.025 =
    // 1,025,000. The same call also writes the two verdicts checked next.
    EXPECT_DOUBLE_EQ(m_pPlayer->GetOfferValue(o), 1000000 * kNormalRole);
    EXPECT_EQ(Entry(o).m_iSalaryVerdict, 0);
    EXPECT_EQ(Entry(o).m_iLengthVerdict, 0);
    EXPECT_EQ(m_pPlayer->GradeContractOffer(o), 0);

    // A clause he wants and does not get scales down the whole value: 1,000,000 x 1.025 x 0.75 =
    // 768,750, now below his ask of 1,000,000. Granting it restores the full value but adds
    // nothing beyond that.
    Entry(o).m_bAskNoMovement = true;
    EXPECT_DOUBLE_EQ(m_pPlayer->GetOfferValue(o), 1000000 * kNormalRole * 0.75);
    EXPECT_EQ(m_pPlayer->GradeContractOffer(o), 17) << "the missing clause costs a quarter";
    Entry(o).m_bNoMovementClause = true;
    EXPECT_DOUBLE_EQ(m_pPlayer->GetOfferValue(o), 1000000 * kNormalRole);
    // The no-movement ask is withdrawn first so that the 15 % for a missing no-trade clause is
    // measured alone: 871,250.
    Entry(o).m_bAskNoMovement = false;
    Entry(o).m_bAskNoTrade = true;
    EXPECT_DOUBLE_EQ(m_pPlayer->GetOfferValue(o), 1000000 * kNormalRole * 0.85);
    Entry(o).m_bNoTradeClause = true;
    EXPECT_DOUBLE_EQ(m_pPlayer->GetOfferValue(o), 1000000 * kNormalRole);
}

TEST_F(CPlayerOfferTerms, LengthWeighsByAge)
{
    struct Case
    {
        const char* name;
        int born;
        int offered;
        int asked;
        double factor;
        // Positive when the offer is longer than he wants, negative when it is shorter, and larger
        // the further it is off. At 30 extra years are welcome: the value rises and the verdict
        // stays 0.
        int lengthVerdict;
    };
    const Case cases[] = {
        {"24, asked 3, offered 5", 1989, 5, 3, 0.7, 2},   {"30, asked 3, offered 5", 1983, 5, 3, 1.2, 0},
        {"24, asked 3, offered 6", 1989, 6, 3, 0.6, 3},   {"24, asked 4, offered 2", 1989, 2, 4, 0.75, -2},
        {"24, asked 1, offered 6", 1989, 6, 1, 0.3, 3},   {"30, asked 5, offered 2", 1983, 2, 5, 0.5, -3},
        {"30, asked 6, offered 1", 1983, 1, 6, 0.25, -3}, {"30, asked 1, offered 6", 1983, 6, 1, 1.35, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pPlayer->SetBirthDate(c.born, 3, 3);
        // The ask of 900,000 lies below the salary on purpose, so a salary verdict of 1 is
        // possible in each case and the length decides whether it is given.
        const uint16_t o = Offer(m_pClub, 1000000, c.offered, 900000, c.asked);
        // At 24 with three years asked and five offered: 1,000,000 x 0.7 x 1.025 = 717,500. At 30
        // the same lengths give 1,000,000 x 1.2 x 1.025 = 1,230,000.
        EXPECT_DOUBLE_EQ(m_pPlayer->GetOfferValue(o), 1000000 * c.factor * kNormalRole);
        EXPECT_EQ(Entry(o).m_iLengthVerdict, c.lengthVerdict);
        EXPECT_EQ(Entry(o).m_iSalaryVerdict, c.lengthVerdict == 0 ? 1 : 0)
            << "a salary above his ask counts only with the length he wants";
    }
}

TEST_F(CPlayerOfferTerms, SalaryVerdictsAndGrades)
{
    // The value of a three-year offer of 1,000,000 with the role he asked: 1,025,000.
    const double v = 1000000 * kNormalRole;
    struct Case
    {
        int asked;
        // Compares his ask with the bare salary of 1,000,000, whereas the grade compares it with
        // the value of 1,025,000. An ask of 1,025,000 is therefore above the salary and still
        // fully met.
        int salaryVerdict;
        uint16_t grade;
    };
    // The rows sit next to the steps. 1,027,051 is just over 0.2 % above the value and earns the
    // first bad grade; 1,350,000 and 1,350,001 lie either side of 1.35 times the salary, where the
    // verdict drops to -2; an ask of twice the value is still graded 28, and one more gives 29.
    const Case cases[] = {
        {999999, 1, 0},       {1000000, 0, 0},          {1025000, -1, 0},
        {1027051, -1, 1},     {1350000, -1, 17},        {1350001, -2, 17},
        {int(2 * v), -3, 28}, {int(2 * v) + 1, -3, 29}, {int(1.1 * v) + 1, -1, 9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.asked);
        const uint16_t o = Offer(m_pClub, 1000000, 3, c.asked, 3);
        EXPECT_EQ(m_pPlayer->GradeContractOffer(o), c.grade);
        // A grade of 0 means he is satisfied, so a negative verdict is not kept: the ask of
        // 1,025,000 ends with 0 instead of -1. A positive verdict survives.
        EXPECT_EQ(Entry(o).m_iSalaryVerdict, c.grade == 0 ? std::max(0, c.salaryVerdict) : c.salaryVerdict);
    }
}

TEST_F(CPlayerOfferTerms, TwoWayTermsAndTheMinorLeagueSalary)
{
    // Twelve times the minor-league salary is held against his ask: 12 x 100,000 = 1,200,000
    // covers 1,000,000, so his refusal of two-way terms is the one obstacle.
    const uint16_t twoWay = Offer(m_pClub, 1000000, 3, 1000000, 3, 100000);
    EXPECT_EQ(m_pPlayer->GradeContractOffer(twoWay), 29) << "he does not take two-way terms";
    m_pPlayer->SetAcceptsTwoWayTerms(true);
    EXPECT_EQ(m_pPlayer->GradeContractOffer(twoWay), 0);

    // 12 x 80,000 is below his ask: only the league's threshold makes it acceptable.
    const uint16_t low = Offer(m_pClub, 1000000, 3, 1000000, 3, 80000);
    EXPECT_EQ(m_pPlayer->GradeContractOffer(low), 29);
    EXPECT_FALSE(Entry(low).m_bMinorsSalaryOk);
    // With the threshold at 75,000 the 80,000 is enough by itself. The unchanged offer is graded
    // again, which shows that the flag is worked out anew with each grading.
    m_pRules->m_iSettingEC = 75000;
    EXPECT_EQ(m_pPlayer->GradeContractOffer(low), 0);
    EXPECT_TRUE(Entry(low).m_bMinorsSalaryOk);

    m_pPlayer->SetAcceptsTwoWayTerms(false);
    // Both salaries are equal here, so nothing but the option flag can make this offer two-way.
    const uint16_t option = Offer(m_pClub, 1000000, 3, 1000000, 3);
    Entry(option).m_bMinorOption = true;
    EXPECT_EQ(m_pPlayer->GradeContractOffer(option), 29) << "the minor option is two-way terms too";
}

TEST_F(CPlayerOfferTerms, AStarGivesAWeakerLeagueOneYearAtMost)
{
    m_pLeague->m_dLeagueValue = 0.8;
    m_pPlayer->m_dAbility = 9.0;
    // Salary and length more than meet his asks of 1 and one year, so the zero value and the
    // length verdict of 3 can come only from ability 9.0 meeting a league value of 0.8.
    const uint16_t o = Offer(m_pClub, 9000000, 1, 1, 1);
    EXPECT_EQ(m_pPlayer->GetOfferValue(o), 0);
    EXPECT_EQ(Entry(o).m_iLengthVerdict, 3);
    EXPECT_EQ(m_pPlayer->GradeContractOffer(o), 29);
}

TEST_F(CPlayerOfferTerms, RolesAskedAndOffered)
{
    struct Case
    {
        const char* name;
        int born;
        // -1 stands for a player who named no role. The offered role then moves the value by
        // itself, and a prospect role counts differently from a regular one.
        int asked;
        int offered;
        // The complete role multiplier, with no 1.025 on top. At 20 a backup role costs a player
        // who asked to be a key player far more than one who asked to be a top prospect: 550,000
        // against 800,000.
        double factor;
    };
    using R = CPlayer::TeamRole;
    const Case cases[] = {
        {"key player granted", 1983, R::RoleKeyPlayer, R::RoleKeyPlayer, 1.075},
        {"no ask, core offered", 1983, -1, R::RoleCorePlayer, 1.05},
        {"no ask, top prospect at 20", 1993, -1, R::RoleTopProspect, 1.05},
        {"no ask, decent young player at 20", 1993, -1, R::RoleDecentYoungPlayer, 0.95},
        {"no ask, backup", 1983, -1, R::RoleBackupPlayer, 0.85},
        {"20, key asked, core offered", 1993, R::RoleKeyPlayer, R::RoleCorePlayer, 0.95},
        {"20, key asked, backup offered", 1993, R::RoleKeyPlayer, R::RoleBackupPlayer, 0.55},
        {"20, top prospect asked, core offered", 1993, R::RoleTopProspect, R::RoleCorePlayer, 1.1},
        {"20, top prospect asked, backup offered", 1993, R::RoleTopProspect, R::RoleBackupPlayer, 0.8},
        {"20, backup asked, normal offered", 1993, R::RoleBackupPlayer, R::RoleNormalPlayer, 1.05},
        {"30, key asked, normal offered", 1983, R::RoleKeyPlayer, R::RoleNormalPlayer, 0.8},
        {"30, core asked, key offered", 1983, R::RoleCorePlayer, R::RoleKeyPlayer, 1.05},
        {"30, normal asked, backup offered", 1983, R::RoleNormalPlayer, R::RoleBackupPlayer, 0.9},
        {"30, backup asked, core offered", 1983, R::RoleBackupPlayer, R::RoleCorePlayer, 1.15},
        {"30, not needed asked, backup offered", 1983, R::RoleNotNeeded, R::RoleBackupPlayer, 0.85},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pPlayer->SetBirthDate(c.born, 3, 3);
        const uint16_t o = Offer(m_pClub, 1000000, 3, 1000000, 3);
        // Replaces the matching roles that Offer filled in. Salary and length still meet his asks,
        // so the role is the one influence left.
        Entry(o).m_iAskedRole = c.asked;
        Entry(o).m_iTeamRole = static_cast<uint16_t>(c.offered);
        EXPECT_DOUBLE_EQ(m_pPlayer->GetOfferValue(o), 1000000 * c.factor);
    }
}

TEST_F(CPlayerOfferTerms, ComparingTwoOffers)
{
    // The asks differ on purpose. Before comparing, the method raises both offers to the higher
    // salary ask and the longer length, here 1,200,000 and four years, so they are judged by the
    // same yardstick.
    const uint16_t a = Offer(m_pClub, 1000000, 2, 1200000, 2);
    const uint16_t b = Offer(m_pRival, 1100000, 4, 900000, 4);
    // The call is more than a query: it overwrites the asks stored in both entries, as the next
    // four checks show.
    EXPECT_FALSE(m_pPlayer->IsBetterOffer(a, b));
    EXPECT_EQ(Entry(a).m_iAskedSalary, 1200000);
    EXPECT_EQ(Entry(b).m_iAskedSalary, 1200000);
    EXPECT_EQ(Entry(a).m_usAskedYears, 4);
    EXPECT_EQ(Entry(b).m_usAskedYears, 4);
    EXPECT_TRUE(m_pPlayer->IsBetterOffer(b, a));

    // A player who prefers the stronger league takes it whatever the money.
    CLeague* strong = m_World.AddLeague();
    m_World.AddRules(strong);
    strong->m_dLeagueValue = 1.0;
    m_pLeague->m_dLeagueValue = 0.9;
    CTeam* abroad = m_World.AddTeam(strong);
    // Less than half the money of the rival's offer for the same four years, so it can win through
    // the league preference alone. With the preference off, the last check reverses the result.
    const uint16_t c = Offer(abroad, 500000, 4, 900000, 4);
    m_pPlayer->m_bPrefersStrongLeague = true;
    EXPECT_TRUE(m_pPlayer->IsBetterOffer(c, b));
    EXPECT_FALSE(m_pPlayer->IsBetterOffer(b, c));
    m_pPlayer->m_bPrefersStrongLeague = false;
    EXPECT_FALSE(m_pPlayer->IsBetterOffer(c, b));

    // A star's raised years in a weaker league are one.
    m_pPlayer->m_dAbility = 9.0;
    const uint16_t d = Offer(m_pClub, 1000000, 1, 900000, 1);
    const uint16_t e = Offer(abroad, 1000000, 5, 900000, 5);
    // The result does not matter here, only the asks the call leaves behind. The common length
    // would be five years, but the offer from the league valued 0.9 is held at one.
    m_pPlayer->IsBetterOffer(d, e);
    EXPECT_EQ(Entry(d).m_usAskedYears, 1);
    EXPECT_EQ(Entry(e).m_usAskedYears, 5);
}

TEST_F(CPlayerOfferTerms, LoweringTheAskedSalary)
{
    struct Case
    {
        const char* name;
        uint16_t grade;
        uint16_t contentment;
        double draw;
        // The part of his ask he gives up. With grade 0, contentment 80 and a draw of 0.3 it is
        // 0.065: 2,000,000 - 130,000 = 1,870,000.
        double share;
    };
    const Case cases[] = {
        {"grade 0, content, low draw", 0, 80, 0.0, 0.075},
        {"grade 0, content, 0.3", 0, 80, 0.3, 0.065},
        {"grade 0, content, 0.6", 0, 80, 0.6, 0.05},
        {"grade 0, content, 0.9", 0, 80, 0.9, 0.03},
        {"grade 0, the top draw", 0, 80, 1.0, 0.03},
        {"grade 6", 6, 80, 0.6, 0.01},
        {"grade 5", 5, 80, 0.4, 0.05},
        {"grade 4, unhappy", 4, 30, 0.1, 0.065},
        {"grade 4, fairly happy", 4, 60, 0.1, 0.075},
        {"grade 7, happy", 7, 90, 0.6, 0.05},
        {"grade 9 always 1 %", 9, 0, 0.0, 0.01},
        {"grade 2, unhappy", 2, 50, 0.17, 0.065},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The offer is far below his ask, so even the largest cut, down to 1,850,000, reaches
        // neither the offer nor the 500,000 floor. Those limits have their own test.
        const uint16_t o = Offer(m_pClub, 400000, 3, 2000000, 3);
        m_pPlayer->m_iContentment = c.contentment;
        g_Random.ScriptReals(Draws({c.draw}));
        m_pPlayer->ReduceContractDemand(c.grade, o);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0) << "one draw when the length already fits";
        EXPECT_EQ(Entry(o).m_iAskedSalary, int(2000000 - 2000000 * c.share));
    }
}

TEST_F(CPlayerOfferTerms, LoweringTheAskedLength)
{
    struct Case
    {
        const char* name;
        int asked;
        double draw;
        int after;
        int lengthVerdict;
    };
    // Offered three years each time.
    const Case cases[] = {
        {"two more: 14 of 100", 5, 0.14, 4, -9}, {"two more: 15 of 100", 5, 0.15, 5, -9},
        {"one more: 24 of 100", 4, 0.24, 3, 0},  {"one more: 25 of 100", 4, 0.25, 4, -9},
        {"one less: 24 of 100", 2, 0.24, 3, 0},  {"two less: 14 of 100", 1, 0.14, 2, -9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const uint16_t o = Offer(m_pClub, 400000, 3, 2000000, c.asked);
        // A value the talks do not produce, so an untouched verdict can be told from one that was
        // reset.
        Entry(o).m_iLengthVerdict = -9;
        // The length takes the first draw and the salary the second. If that order changed, the
        // 0.5 would decide the length and he would never give way.
        g_Random.ScriptReals(Draws({c.draw, 0.5}));
        m_pPlayer->ReduceContractDemand(9, o);
        EXPECT_EQ(Entry(o).m_usAskedYears, c.after);
        EXPECT_EQ(Entry(o).m_iLengthVerdict, c.lengthVerdict);
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
    }

    m_pLeague->m_dLeagueValue = 0.8;
    m_pPlayer->m_dAbility = 9.0;
    // Asked and offered length agree at three years, so no bargaining over length is due. The ask
    // still falls to one year, because a star does not commit longer to a league of this value.
    const uint16_t star = Offer(m_pClub, 400000, 3, 2000000, 3);
    m_pPlayer->ReduceContractDemand(9, star);
    EXPECT_EQ(Entry(star).m_usAskedYears, 1);
}

TEST_F(CPlayerOfferTerms, FloorsAndAgreement)
{
    // Close to the offer: he settles on it and agrees.
    const uint16_t near = Offer(m_pClub, 1000000, 3, 1005000, 3);
    // Flag and verdict start at the opposite of what is expected, so the checks prove that the
    // call set them.
    Entry(near).m_bAgreed = false;
    Entry(near).m_iSalaryVerdict = -1;
    // Grade 9 cuts 1 % whatever the draw: 1,005,000 - 10,050 = 994,950. That is below the offer,
    // so the ask stops at 1,000,000.
    m_pPlayer->ReduceContractDemand(9, near);
    EXPECT_EQ(Entry(near).m_iAskedSalary, 1000000);
    EXPECT_EQ(Entry(near).m_iSalaryVerdict, 0);
    EXPECT_TRUE(Entry(near).m_bAgreed);

    // A clause still asked for and not granted keeps him from agreeing.
    const uint16_t clause = Offer(m_pClub, 1000000, 3, 1005000, 3);
    Entry(clause).m_bAgreed = false;
    Entry(clause).m_bAskNoTrade = true;
    m_pPlayer->ReduceContractDemand(9, clause);
    EXPECT_FALSE(Entry(clause).m_bAgreed);

    // Never below the league minimum.
    const uint16_t low = Offer(m_pClub, 100000, 3, 500500, 3);
    // The cut gives 500,500 - 5,005 = 495,495, which is lifted back to 500,000. The offer of
    // 100,000 is too low for him to settle on.
    m_pPlayer->ReduceContractDemand(9, low);
    EXPECT_EQ(Entry(low).m_iAskedSalary, 500000);

    // His own club's restricted free agent asks at least his qualifying offer.
    CPlayer* own = Signed(m_pClub, m_pClub, {2000000});
    // From here on Offer and Entry work on this player, so the indices taken above no longer
    // apply.
    m_pPlayer = own;
    own->m_bUnrestrictedFreeAgent = false;
    // One per cent off 2,010,000 is 1,989,900, which would undercut the 2,000,000 of his last
    // contract. The ask stops there, although the club offers just half of it.
    const uint16_t rfa = Offer(m_pClub, 1000000, 3, 2010000, 3);
    m_pPlayer->ReduceContractDemand(9, rfa);
    EXPECT_EQ(Entry(rfa).m_iAskedSalary, 2000000);

    // An entry-level contract's salary is the league's to set, not his.
    m_pPlayer = Signed(nullptr, nullptr, {});
    m_pRules->SetEntryLevelContracts(true);
    // An ordinary cut would bring the ask to 891,000. It stays at 900,000 because the league's
    // rules now have entry-level contracts.
    const uint16_t entry = Offer(m_pClub, 800000, 3, 900000, 3);
    m_pPlayer->ReduceContractDemand(9, entry);
    EXPECT_EQ(Entry(entry).m_iAskedSalary, 900000);

    LogCapture log;
    // Index 40 is beyond his contracts, and 4711 belongs to no team. Both calls must return after
    // logging, and the checks match the complete log line including its trailing space.
    m_pPlayer->ReduceContractDemand(9, 40);
    Entry(entry).m_iContractTeamId = 4711;
    m_pPlayer->ReduceContractDemand(9, entry);
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("ReduceContractDemand - Contract -> NULL ")));
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("ReduceContractDemand - Team -> NULL ")));
}

TEST_F(CPlayerOfferTerms, AnEstablishedPlayersTerms)
{
    m_pPlayer->m_iOverall = 550; // above good, below the maximum
    // Three draws are named and the second argument adds one spare. The spare left over proves
    // that an ask for no-movement skips the draw for no-trade.
    CContract& terms = Named(Draws({0.5, 0.5, 0.02}, 1));
    EXPECT_EQ(terms.m_iStatus, CContract::StatusOffer);
    EXPECT_EQ(terms.m_iAskedSalary, 2000000);
    EXPECT_EQ(terms.m_usAskedYears, 6);
    EXPECT_TRUE(terms.m_bAskNoMovement);
    EXPECT_FALSE(terms.m_bAskNoTrade);
    EXPECT_FALSE(m_pPlayer->AcceptsTwoWayTerms());
    EXPECT_FALSE(m_pPlayer->m_bPrefersStrongLeague) << "2 of 100 does not mind the league";
    EXPECT_EQ(m_iDrawsLeft, 1) << "years, no-movement, league preference";

    // 0.995 turns down the no-movement clause, which opens the no-trade draw; its 0.7 is below
    // 0.75, so he asks for that one. The last draw sets the league preference.
    CContract& refused = Named(Draws({0.5, 0.995, 0.7, 0.5}));
    EXPECT_FALSE(refused.m_bAskNoMovement);
    EXPECT_TRUE(refused.m_bAskNoTrade) << "above good: 75 of 100 ask for no-trade";
    EXPECT_TRUE(m_pPlayer->m_bPrefersStrongLeague);
}

TEST_F(CPlayerOfferTerms, YearsByAgeAndStanding)
{
    m_pRules->m_bTrading = false;
    struct Case
    {
        const char* name;
        int born;
        // Read against the fixture's levels of 400, 500 and 600: 300 is below average, 450 above
        // average and 550 above good.
        int overall;
        double draw;
        int years;
    };
    const Case cases[] = {
        {"20, above good, 10 of 100", 1993, 550, 0.1, 4},
        {"20, above good, 50 of 100", 1993, 550, 0.5, 2},
        {"20, above good, 80 of 100", 1993, 550, 0.8, 3},
        {"20, below average, 10", 1993, 300, 0.1, 6},
        {"28, above average, 50", 1985, 450, 0.5, 5},
        {"28, above good, 10 (capped at 7)", 1985, 550, 0.1, 7},
        {"32, below average, 90", 1981, 300, 0.9, 1},
        {"35, 10 of 100", 1978, 550, 0.1, 2},
        {"35, 50 of 100", 1978, 550, 0.5, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pPlayer->SetBirthDate(c.born, 3, 3);
        m_pPlayer->m_iOverall = static_cast<uint16_t>(c.overall);
        EXPECT_EQ(Named(Draws({c.draw}, 3)).m_usAskedYears, c.years);
    }

    // A modest salary is not worth a long contract.
    m_pPlayer->SetBirthDate(1985, 3, 3);
    m_pPlayer->m_iOverall = 550;
    // The same age, standing and draw gave seven years at an ask of 2,000,000. A lower ability
    // lowers the ask, and that shortens the contract to three and then two years.
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 7.0; // asks 1,000,000
    EXPECT_EQ(Named(Draws({0.1}, 3)).m_usAskedYears, 3);
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 6.0; // asks 500,000
    EXPECT_EQ(Named(Draws({0.1}, 3)).m_usAskedYears, 2);
}

TEST_F(CPlayerOfferTerms, OffersHeWillNotDiscuss)
{
    // A star for a weaker league.
    m_pLeague->m_dLeagueValue = 0.8;
    // 650 is above the league's maximum level of 600, which together with the league value of 0.8
    // closes the talks before any terms are named.
    m_pPlayer->m_iOverall = 650;
    EXPECT_EQ(Named(Draws({}, 5)).m_iStatus, CContract::StatusClosed);
    const uint16_t own = Offer(m_pClub, 0, 1, 0, 0);
    m_pPlayer->SetContractTerms(own, true, true);
    EXPECT_EQ(Entry(own).m_iStatus, CContract::StatusOffer) << "on his own league's basis he talks";
    // His overall stays at 650, so the league value has to go back up or the checks below would
    // find the offer closed for the wrong reason.
    m_pLeague->m_dLeagueValue = 1.0;

    // The market has written him off for the league this summer.
    m_pLeague->m_iSeasonPhase = 2;
    // -99 marks a league he no longer deals with. A positive first entry takes the place of the
    // 2,000,000 his ability would suggest.
    m_pPlayer->m_lLeagueDemands = {-99, 0};
    EXPECT_EQ(Named(Draws({}, 5)).m_iStatus, CContract::StatusClosed);
    m_pPlayer->m_lLeagueDemands = {1700000, 0};
    EXPECT_EQ(Named(Draws({}, 5)).m_iAskedSalary, 1700000) << "the summer's demand";
}

TEST_F(CPlayerOfferTerms, AnAgreedOfferSetsTheBar)
{
    // A minor-league salary of 300,000 makes this agreed offer two-way, which he must then accept
    // from others as well.
    const uint16_t standing = Offer(m_pRival, 1500000, 2, 1500000, 2, 300000);
    Entry(standing).m_bFinalOffer = true;
    Entry(standing).m_bAgreed = true;
    Entry(standing).m_bNoMovementClause = true;
    Entry(standing).m_iTeamRole = CPlayer::RoleCorePlayer;
    // Below the 1,650,000 that the agreed offer leads to (1,500,000 x 1.1), so the higher bar wins
    // and is written back into his demands.
    m_pPlayer->m_lLeagueDemands = {1600000, 0};
    CContract& terms = Named({});
    EXPECT_EQ(m_iDrawsLeft, 0);
    EXPECT_EQ(terms.m_iAskedSalary, 1650000) << "a tenth above the agreed offer";
    EXPECT_EQ(m_pPlayer->m_lLeagueDemands.first(), 1650000);
    EXPECT_EQ(terms.m_usAskedYears, 2);
    EXPECT_EQ(terms.m_iAskedRole, CPlayer::RoleCorePlayer);
    EXPECT_TRUE(terms.m_bAskNoMovement);
    EXPECT_TRUE(m_pPlayer->AcceptsTwoWayTerms()) << "the agreed offer is two-way";

    // An agreed offer from a stronger league ends the talks with a weaker one.
    m_pLeague->m_dLeagueValue = 0.9;
    CLeague* strong = m_World.AddLeague();
    m_World.AddRules(strong);
    // Moves the agreed offer to a team of the other league without touching its terms, so the
    // league is what closes the new talks.
    Entry(standing).m_iContractTeamId = m_World.AddTeam(strong)->m_iId;
    m_pPlayer->m_bPrefersStrongLeague = true;
    EXPECT_EQ(Named({}).m_iStatus, CContract::StatusClosed);
}

TEST_F(CPlayerOfferTerms, EntryLevelAndTwoWayTerms)
{
    m_pRules->SetEntryLevelContracts(true);
    m_pPlayer->SetBirthDate(1992, 3, 3); // 21
    const uint16_t o = Offer(m_pClub, 0, 1, 0, 0);
    // The kind has to be set before the terms are named, which is why this test does not go
    // through Named.
    Entry(o).m_iKind = CContract::KindEntryLevel;
    g_Random.ScriptReals(Draws({}, 5));
    m_pPlayer->SetContractTerms(o, false, true);
    EXPECT_EQ(Entry(o).m_usAskedYears, 3);
    EXPECT_TRUE(m_pPlayer->AcceptsTwoWayTerms()) << "an entry-level contract is two-way by nature";
    EXPECT_FALSE(Entry(o).m_bAskNoMovement);

    m_pRules->SetEntryLevelContracts(false);
    // Acceptance of two-way terms is kept on the player and set again each time terms are named:
    // 6.4 still accepts the minors, 7.0 no longer does.
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 6.4;
    EXPECT_EQ(Named(Draws({}, 5)).m_iStatus, CContract::StatusOffer);
    EXPECT_TRUE(m_pPlayer->AcceptsTwoWayTerms()) << "not yet good enough to refuse the minors";
    m_pPlayer->m_dAbility = m_pPlayer->m_dPotential = 7.0;
    Named(Draws({}, 5));
    EXPECT_FALSE(m_pPlayer->AcceptsTwoWayTerms());
}

TEST_F(CPlayerOfferTerms, NewOffers)
{
    CPlayer* own = Signed(m_pClub, m_pClub, {800000});
    g_Random.ScriptReals(Draws({}, 5));
    own->SetNewContractOfferIni(m_pClub->m_iId);
    // The new offer is appended last, with no salary filled in but with his asks already named.
    const CContract& offer = own->m_vContracts.last();
    EXPECT_EQ(offer.m_iStatus, CContract::StatusOffer);
    EXPECT_TRUE(offer.m_bOwnTeamOffer);
    EXPECT_EQ(offer.m_iContractTeamId, m_pClub->m_iId);
    EXPECT_EQ(offer.GetYearSalary(0, 0), 0);
    EXPECT_GT(offer.m_iAskedSalary, 0);

    LogCapture log;
    own->SetNewContractOfferIni(4711);
    // Still the signed contract and the first offer: an unknown team is logged and leaves no empty
    // entry behind.
    EXPECT_EQ(own->m_vContracts.size(), 2);
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("SetNewContractOfferIni - Team -> NULL ")));
}
