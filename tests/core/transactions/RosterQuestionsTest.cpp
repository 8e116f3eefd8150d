/*
 * Plays through the roster dialog's questions: RosterQuestions::Check gives the text and whether
 * Yes is offered, RosterQuestions::Execute carries out the Yes. A row sets the world, names a
 * question code, a club and the expected text, and then checks the player, the log and the
 * outcome. Both calls get the same question, which names player and club by id, and the change
 * signal must come exactly when a move is reported. A separate test covers the man who cleared
 * waivers, who is moved before any answer is given.
 */
#include "core/transactions/RosterQuestions.h"
#include "core/helper/CHelper.h"
#include "core/league/CTransaction.h"
#include "core/sim/CSim.h"
#include "tests/core/team/RosterTestSupport.h"

#include <QSignalSpy>
#include <functional>
#include <ostream>

namespace roster_questions_test
{
using Q = RosterQuestions::Code;

// The club with its farm club, twenty players on its roster and its manager
// at the keys, in the regular season; one more forward plays at the farm.
class RosterQuestionsWorld : public RosterWorld
{
public:
    void SetUp() override
    {
        RosterWorld::SetUp();
        const Organisation o = FillOrganisation();
        m_pManager = o.manager;
        m_pFarmer = o.farmer;
        // Most rows rely on the regular season; those about an off-season release switch the phase
        // themselves.
        m_pLeague->SetSeasonPhase(CLeague::PhaseRegularSeason);
        // This becomes the least stay on the injury list: a man hurt for 5 days still gets 7 days
        // to sit out.
        m_pRules->m_iInjuryCounter = 7;
        m_pRules->m_iWaiverCounter = 2;
        m_pRules->m_bWaivers = true;
    }
    CPlayer* Skater() const { return g_Players.at(5); }
    QString Name() const { return Skater()->GetFullName(); }
    QStringList Log() const { return LoggedMoves(m_pLeague); }

    CPersonnel* m_pManager = nullptr;
    CPlayer* m_pFarmer = nullptr;
};

using F = RosterQuestionsWorld;

// One question about the skater (the farm forward where `farmer`): how the
// world is set, the club named (none: -1, farm: -2, the club: -3), the text
// shown, whether Yes is offered, whether Yes moves him, what it changed.
struct Case
{
    // Clubs are given as the placeholders -2 and -3 because their ids aren't known when the table
    // is built.
    const char* name;
    int code;
    std::function<void(F&)> before;
    int club;
    std::function<QString(const F&)> text;
    // Kept apart from moved, since a question can offer Yes and still move nobody, as the unknown
    // code 99 does.
    bool mayAnswerYes;
    bool moved;
    std::function<void(F&, const RosterQuestions::Outcome&)> check;
    // Comes last with a default, so only the call-up row has to name it.
    bool farmer = false;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class RosterQuestionsCases : public RosterQuestionsWorld, public ::testing::WithParamInterface<Case>
{
};

// The question as the roster dialog shows it, then its Yes; a move made is
// reported to the world's listeners.
TEST_P(RosterQuestionsCases, CheckThenExecute)
{
    const Case& c = GetParam();
    if (c.before)
        c.before(*this);
    // Turns the placeholders into ids: -2 gives the farm club's, -3 the club's own, and -1 goes
    // through unchanged as no club.
    const int club = c.club == -2 ? m_pFarm->GetId() : c.club == -3 ? m_pClub->GetId() : c.club;
    const CPlayer* asked = c.farmer ? m_pFarmer : Skater();
    const RosterQuestions::Ask ask{c.code, club, asked->GetId(), m_pManager};
    const RosterQuestions::Question q = RosterQuestions::Check(ask);
    // The expected text is built from the living world, for example from the salary still owed, so
    // it must be compared before Execute changes the player.
    EXPECT_EQ(q.text, c.text(*this));
    EXPECT_EQ(q.mayAnswerYes, c.mayAnswerYes);
    // Created after Check, so the count covers Execute alone.
    QSignalSpy changed(g_pSim, &CSim::WorldChanged);
    // Runs even where Yes isn't offered, to show that a mere notice moves nobody when it is
    // answered anyway.
    const RosterQuestions::Outcome out = RosterQuestions::Execute(ask);
    EXPECT_EQ(out.moved, c.moved);
    EXPECT_EQ(changed.size(), c.moved ? 1 : 0);
    c.check(*this, out);
    ExpectConsistentWorld();
}

// Fills the one placeholder with the skater's name, escaped for HTML as the questions show it; a
// format with further placeholders needs its own call.
QString Text(const char* format, const F& f)
{
    return QString::fromLatin1(format).arg(f.Name().toHtmlEscaped());
}

// The shared check of the rows that move nobody: the skater keeps his club and his active status,
// and the log stays empty.
void Unchanged(F& f, const RosterQuestions::Outcome& out)
{
    EXPECT_EQ(f.Skater()->GetTeamId(), f.m_pClub->GetId());
    EXPECT_EQ(f.Skater()->GetRosterStatus(), RosterActive);
    EXPECT_TRUE(f.Log().isEmpty()) << f.Log().join(", ").toStdString();
    EXPECT_FALSE(out.waiversChanged);
}

// Has the signature of a row's preparation, so it can stand in the table itself or be called from
// a longer one.
void OffSeason(F& f)
{
    f.m_pLeague->SetSeasonPhase(CLeague::PhaseOffSeason);
}

const Case kCases[] = {
    {"SendDown", Q::kMoveToClub, nullptr, -2,
     [](const F& f) { return Text("Move %1 to ", f) + f.m_pFarm->GetFullName(-1) + QLatin1Char('?'); }, true,
     true,
     [](F& f, const RosterQuestions::Outcome&)
     {
         EXPECT_EQ(f.Skater()->GetTeamId(), f.m_pFarm->GetId());
         EXPECT_EQ(f.Log(), QStringList{QStringLiteral("Sent Down:11")});
     }},
    {"CallUp", Q::kMoveToClub, nullptr, -3,
     [](const F& f)
     {
         // Passing both names in one call fills the two places together, so a percent sign in the
         // first name can't be taken for a placeholder.
         return QStringLiteral("Move %1 to %2?")
             .arg(f.m_pFarmer->GetFullName().toHtmlEscaped(), f.m_pClub->GetFullName(-1));
     },
     true, true,
     [](F& f, const RosterQuestions::Outcome&)
     {
         EXPECT_EQ(f.m_pFarmer->GetTeamId(), f.m_pClub->GetId());
         EXPECT_EQ(f.Log(), QStringList{QStringLiteral("Player Promoted:10")});
     },
     true},
    {"ToTheReserveList", Q::kToReserveList, nullptr, -1,
     [](const F& f) { return Text("Move %1 to the Reserve List?", f); }, true, true,
     [](F& f, const RosterQuestions::Outcome&)
     { EXPECT_EQ(f.Skater()->GetRosterStatus(), RosterReserveList); }},
    {"BackFromTheReserveList", Q::kToActiveRoster,
     [](F& f) { f.Skater()->m_iRosterStatus = RosterReserveList; }, -1,
     [](const F& f) { return Text("Move %1 to the Active Roster?", f); }, true, true,
     [](F& f, const RosterQuestions::Outcome&) { EXPECT_EQ(f.Skater()->GetRosterStatus(), RosterActive); }},
    {"ToTheInjuryList", Q::kToInjuryList, [](F& f) { f.Skater()->m_iInjuryDays = 5; }, -1,
     [](const F& f) { return Text("Move %1 to the Injury List?", f); }, true, true,
     [](F& f, const RosterQuestions::Outcome&)
     {
         EXPECT_EQ(f.Skater()->GetRosterStatus(), RosterInjuredReserve);
         // The days come from the rule's 7, not from his 5 days of injury.
         EXPECT_EQ(f.Skater()->m_iIrlDaysLeft, 7);
         EXPECT_EQ(f.Log(), QStringList{QStringLiteral("To Injury List:12")});
     }},
    {"TheInjuredSitsOutHisDays", Q::kStayOnInjuryList, [](F& f) { f.Skater()->m_iIrlDaysLeft = 4; }, -1,
     [](const F& f) { return Text("%1 has to stay on the Injury List 4 days longer!", f); }, false, false,
     Unchanged},
    {"OntoTheWaiverWire", Q::kPlaceOnWaivers, nullptr, -3,
     [](const F& f) { return Text("Place %1 on waivers?", f); }, true, true,
     [](F& f, const RosterQuestions::Outcome& out)
     {
         EXPECT_TRUE(out.waiversChanged);
         EXPECT_TRUE(f.m_pLeague->m_viWaivers.contains(f.Skater()->GetId()));
         // On ordinary waivers the waiver team is the club that placed him there; on unconditional
         // ones it is -2.
         EXPECT_EQ(f.Skater()->m_iWaiverTeamId, f.m_pClub->GetId());
     }},
    {"AReleaseInTheSeasonIsOnlyANotice", Q::kRelease, [](F& f) { f.m_pRules->m_bBuyoutRegSeason = false; }, -1,
     [](const F&) { return QStringLiteral("It's only possible to release a player during the offseason!"); },
     false, false, Unchanged},
    {"AReleaseInTheOffSeasonPaysHim", Q::kRelease, OffSeason, -1,
     [](const F& f)
     {
         // The sum is his remaining salary, cut to a whole number before it is turned into text.
         return QStringLiteral("Release %1 and pay %2?")
             .arg(f.Name().toHtmlEscaped(),
                  HelperOrDefault().GetMoneyText(static_cast<int>(f.Skater()->GetRemainingSalary())));
     },
     true, true,
     [](F& f, const RosterQuestions::Outcome& out)
     {
         EXPECT_EQ(f.Skater()->GetFranchiseTeamId(), -1);
         // An outright release leaves the waiver list alone, so the dialog needn't refresh it.
         EXPECT_FALSE(out.waiversChanged);
     }},
    {"AReleaseGoesThroughUnconditionalWaivers", Q::kRelease,
     [](F& f)
     {
         // Both settings are needed: in the regular season the release would be refused before
         // waivers come into it.
         OffSeason(f);
         f.m_pRules->m_bUnconditionalWaivers = true;
     },
     -1, [](const F& f) { return Text("Place %1 on unconditional waivers?", f); }, true, true,
     [](F& f, const RosterQuestions::Outcome& out)
     {
         EXPECT_TRUE(out.waiversChanged);
         EXPECT_EQ(f.Skater()->m_iWaiverTeamId, -2);
     }},
    {"NoOtherWaiverTeamWantsHim", Q::kOfferToWaiverTeams, nullptr, -1,
     [](const F& f) { return Text("Do you want to offer %1 to the other waiver teams!", f); }, true, true,
     [](F& f, const RosterQuestions::Outcome& out)
     {
         // The offer counts as a move and is reported once, although nobody takes him; the result
         // reaches the manager as a notice.
         EXPECT_EQ(out.notice,
                   QStringLiteral("No other team is interested in %1").arg(f.Skater()->GetShortName()));
     }},
    {"AManagerWithoutAClubMovesNobody", Q::kToInjuryList, [](F& f) { f.m_pManager->SetTeamId(-1); }, -1,
     [](const F&) { return QStringLiteral("Move not possible!"); }, false, false, Unchanged},
    {"ANoticeOfALimitMovesNobody", Q::kRosterFull, nullptr, -1,
     [](const F&) { return QStringLiteral("The Active Roster is full!"); }, false, false, Unchanged},
    {"AnUnknownCodeAsksNothing", 99, nullptr, -1, [](const F&) { return QString(); }, true, false, Unchanged},
};

INSTANTIATE_TEST_SUITE_P(RosterQuestions, RosterQuestionsCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A player who cleared waivers is back on the active roster as soon as he is
// asked about; a club over its contract maximum must then let him go.
TEST_F(RosterQuestionsWorld, AManWhoClearedWaiversIsBackBeforeTheAnswer)
{
    // A maximum of 0 sets no limit, 50 leaves room for the club's twenty men, and 10 is exceeded,
    // so only the last asks for a release.
    const struct
    {
        uint16_t maximum;
        bool mustRelease;
    } rows[] = {{0, false}, {50, false}, {10, true}};
    for (const auto& row : rows)
    {
        m_pRules->m_iContractMaximum = row.maximum;
        // Put back on the reserve list on each turn, because the call before has already activated
        // him.
        Skater()->m_iRosterStatus = RosterReserveList;
        // The return value says only whether he must be let go; he is activated in either case.
        EXPECT_EQ(RosterQuestions::BackFromClearedWaivers(
                      {Q::kClearedWaivers, -1, Skater()->GetId(), m_pManager}),
                  row.mustRelease)
            << row.maximum;
        EXPECT_EQ(Skater()->GetRosterStatus(), RosterActive) << row.maximum;
    }
    // The same call with the release code returns false and leaves him on the reserve list.
    Skater()->m_iRosterStatus = RosterReserveList;
    EXPECT_FALSE(RosterQuestions::BackFromClearedWaivers({Q::kRelease, -1, Skater()->GetId(), m_pManager}));
    EXPECT_EQ(Skater()->GetRosterStatus(), RosterReserveList) << "only the cleared-waivers question";
}
} // namespace roster_questions_test
