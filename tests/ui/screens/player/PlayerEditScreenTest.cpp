/*
 * Opens the player editor on a made-up record, sets its widgets as a user would, calls saveSlot
 * and compares the CPlayer with what the page should have written. A fixture builds the leagues,
 * clubs and date and offers helpers to open the page, find a widget by object name and turn a
 * record into bytes. Two parameterised suites cover saves without an edit and the rating rule for
 * positions; the remaining tests cover clubs, contracts, birth dates, the screen's sub-pages and
 * its navigation history. World changes are made before the page opens, since the page is filled
 * from the record, and stored values are read back after saveSlot.
 */
#include "ui/screens/player/PlayerEditScreen.h"
#include "support/ChosenCurrency.h"
#include "support/NavigationSupport.h"

#include "core/database/CCity.h"
#include "core/database/GameStream.h"
#include "core/people/KeptBestPositions.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerScreenWorld.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <cctype>
#include <functional>

namespace player_edit_screen_test
{
// The editor's world: the Major League is played game by game and today is
// 1 July, when every editor of the page is open.
class PlayerEditWorld : public PlayerScreenWorld
{
public:
    PlayerEditWorld()
    {
        // The standard world has to exist first: the lines below change the league it builds.
        world.BuildStandardWorld();
        major->m_bFullyManaged = true;
        // The year matters as well as the day: the birth year list is counted back from 2014, and
        // the tests work out their list indexes from it.
        m_Date.SetToday(QDate(2014, 7, 1));
        g_pSettings->m_bTeamColors = true;
    }

    // The player's whole record as the saved game holds it.
    static QByteArray Bytes(const CPlayer& p)
    {
        // Comparing the saved form covers every field that Save writes, so a test need not name
        // the field that an unwanted write would touch.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        // Version and precision decide how Qt writes its own types and floating-point numbers.
        // Both snapshots of a comparison go through these same settings, so a difference between
        // them comes from the record and not from the stream.
        out.setVersion(QDataStream::Qt_4_8);
        out.setFloatingPointPrecision(QDataStream::DoublePrecision);
        // Without this check two saves that failed at the same point would give equal bytes and
        // the comparison would pass.
        EXPECT_TRUE(p.Save(out));
        return bytes;
    }

    // The editor of the player.
    std::unique_ptr<PlayerEditScreen> Open(const CPlayer* p, const QList<CPlayer*>& list = {})
    {
        // The screen is created without a parent, so the returned pointer is its owner and the
        // page goes away at the end of the caller's scope. The history test relies on that moment.
        return std::make_unique<PlayerEditScreen>(nullptr, BrowseList::FromList({p->GetId()}, list));
    }

    // findChild matches the class as well as the object name, so asking for a QSpinBox under the
    // name of a QDoubleSpinBox finds nothing. A miss is reported with the name and null is
    // returned; the test goes on, because EXPECT does not stop it.
    template <class Widget> static Widget* Find(const QWidget& screen, const QString& name)
    {
        auto* widget = screen.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
};

// --- Saving without a change leaves the record as it was ---

struct UnchangedCase
{
    const char* name;
    // The table is built before any test runs, when there is no world yet. The record is therefore
    // made by a function that the test body calls with its own fixture.
    std::function<CPlayer*(PlayerEditWorld&)> make;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name in its
// reports instead of the raw bytes of the struct.
void PrintTo(const UnchangedCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayerEditScreenUnchanged : public PlayerEditWorld, public ::testing::WithParamInterface<UnchangedCase>
{
};

// Each case holds a value that an editor could easily round, clamp or replace by a default when it
// reads its widgets back. The bytes have to match although saveSlot runs in full.
TEST_P(PlayerEditScreenUnchanged, SavingWithoutAnEditKeepsTheRecordAsItWas)
{
    CPlayer* p = GetParam().make(*this);
    // Taken before the page opens, so a change made while loading the player is caught as well as
    // one made by the save.
    const QByteArray before = Bytes(*p);
    auto screen = Open(p);
    screen->saveSlot();
    EXPECT_EQ(Bytes(*p), before);
}

const UnchangedCase kUnchangedCases[] = {
    {"an injury proneness between the tens",
     [](PlayerEditWorld& w)
     {
         CPlayer* p = w.AddSkater(w.beta);
         // The page shows this as 5.7. An editor working in steps of ten would give back 50 or 60.
         p->m_iInjuryProneness = 57;
         return p;
     }},
    {"a salary above fifteen million",
     [](PlayerEditWorld& w)
     {
         CPlayer* p = w.AddSkater(w.beta);
         // The amount has to come through a spin box unclamped; a maximum of 15,000,000 on the row
         // would quietly cut the salary.
         p->m_vContracts[0].SetYearSalary(0, 0, 16000000);
         p->m_vContracts[0].m_bNoTradeClause = true;
         p->m_vContracts[0].m_lNoTradeTeams = {w.gamma->GetId()};
         return p;
     }},
    {"no first nationality",
     [](PlayerEditWorld& w)
     {
         CPlayer* p = w.AddSkater(w.beta);
         p->m_iNationId = CPerson::kNoNation;
         return p;
     }},
    {"a termination clause of an unlisted league",
     [](PlayerEditWorld& w)
     {
         CPlayer* p = w.AddSkater(w.beta);
         // The stored league is not among the choices, so the save must keep the id rather than
         // write whatever choice happens to be selected.
         p->m_vContracts[0].m_iTerminationLeagueId = w.farm->GetId();
         return p;
     }},
    {"rights held by an inactive club",
     [](PlayerEditWorld& w)
     {
         CPlayer* p = w.AddSkater(w.beta);
         w.gamma->m_bActive = false;
         // The vector is indexed by league id and needs one slot per league before a slot is
         // written; -1 marks a league in which nobody holds his rights.
         p->m_vLeagueRights = QVector<int>(g_Leagues.size(), -1);
         p->m_vLeagueRights[w.major->GetId()] = w.gamma->GetId();
         return p;
     }},
    {"an organisation without a current team",
     [](PlayerEditWorld& w)
     {
         CPlayer* p = w.AddSkater(w.beta);
         // Only the current team is removed; the contract with beta stays. Once a club has been
         // picked, a half-filled pair makes the player a free agent, but here nothing was picked
         // and that rule must leave him alone.
         p->m_iTeamId = -1;
         return p;
     }},
    {"a free agent with a body beyond the usual",
     [](PlayerEditWorld& w)
     {
         CPlayer* p = w.AddSkater(nullptr);
         // Height and weight lie outside the usual range on purpose: a widget that limits them
         // must not write its limit back to an untouched record.
         p->m_iHeight = 400;
         p->m_iWeight = 700;
         p->m_iShoots = 0;
         return p;
     }},
};
INSTANTIATE_TEST_SUITE_P(Records, PlayerEditScreenUnchanged, ::testing::ValuesIn(kUnchangedCases),
                         [](const auto& info)
                         {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so the spaces are dropped: "no first nationality"
                             // becomes "nofirstnationality". Names must still differ after that,
                             // as duplicates are rejected.
                             std::string name;
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// --- The position rule ---

struct PositionCase
{
    const char* name;
    int shown[6]; // G LD RD LW C RW as typed
    // Same order as the typed row, but after saveSlot: exactly one value is 20, the natural
    // position, and it belongs to the position field below.
    int saved[6];
    int position;
};
void PrintTo(const PositionCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayerEditScreenPositions : public PlayerEditWorld, public ::testing::WithParamInterface<PositionCase>
{
};

// The rule runs in this order: a goalie at 20 clears the skater ratings; otherwise the first
// skater at 20 stays and later ones drop to 19; with no 20 at all the best rating is raised to 20.
TEST_P(PlayerEditScreenPositions, TheSaveLeavesOneNaturalPosition)
{
    const PositionCase& c = GetParam();
    CPlayer* p = AddSkater(beta);
    // A natural centre, so that every row of the table is an edit.
    p->SetPositionValue(CPlayer::PosCentre, 0, 20);
    auto screen = Open(p);
    const char* names[] = {"_PosGoalie",   "_PosLeftDefender", "_PosRightDefender",
                           "_PosLeftWing", "_PosCenter",       "_PosRightWing"};
    for (int pos = 0; pos < 6; ++pos)
        Find<QSpinBox>(*screen, QLatin1String(names[pos]))->setValue(c.shown[pos]);
    screen->saveSlot();
    for (int pos = 0; pos < 6; ++pos)
    {
        EXPECT_EQ(p->GetPositionValue(pos, 0), c.saved[pos]) << names[pos];
        // The page must show the corrected ratings too. If it kept the typed ones, the user would
        // see something other than the record.
        EXPECT_EQ(Find<QSpinBox>(*screen, QLatin1String(names[pos]))->value(), c.saved[pos]) << names[pos];
    }
    EXPECT_EQ(p->m_iPosition, c.position);
}

// In FirstSkaterPositionStays left defence and left wing are both typed as 20. Left defence comes
// first and stays, left wing becomes 19 and the 15 at centre is untouched. In
// BestRatingBecomesNatural the 15 at centre beats the two 12s and becomes 20. With six zeros there
// is no best skater, and the goalie gets the 20.
const PositionCase kPositionCases[] = {
    {"GoalieBeforeSkaters", {20, 20, 0, 0, 20, 0}, {20, 0, 0, 0, 0, 0}, CPlayer::PosGoalie},
    {"FirstSkaterPositionStays", {0, 20, 0, 20, 15, 0}, {0, 20, 0, 19, 15, 0}, CPlayer::PosLeftDefence},
    {"BestRatingBecomesNatural", {12, 12, 0, 0, 15, 0}, {12, 12, 0, 0, 20, 0}, CPlayer::PosCentre},
    {"AllZerosMakeAGoalie", {0, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}, CPlayer::PosGoalie},
};
INSTANTIATE_TEST_SUITE_P(Ratings, PlayerEditScreenPositions, ::testing::ValuesIn(kPositionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Clubs and contracts ---

using PlayerEditScreen = PlayerEditWorld;

TEST_F(PlayerEditScreen, FreeAgentEndsTheContractsAndEveryRosterLink)
{
    CPlayer* p = AddSkater(beta);
    // A second contract that has not started yet, so the test shows that the release ends future
    // contracts along with the running one.
    AddContract(p, beta, 2, CContract::KindStandard, CContract::StatusNext);
    // Each link between player and club is set by hand, so that every check after the save starts
    // from a value that really has to change.
    beta->m_lPlayers = {p};
    beta->SetOffenceLineSlot(p->GetId(), 2);
    beta->m_iCaptain = p->GetId();
    beta->m_lProtectedList = {p};
    p->m_iTrainingFocus = 3;
    p->m_bDressed = true;
    p->m_iRosterStatus = 1;
    auto screen = Open(p);
    const QList<QAction*> actions = screen->GetTeamMenu()->actions();
    ASSERT_FALSE(actions.isEmpty());
    ASSERT_EQ(actions.first()->text(), QStringLiteral("Free Agent"));
    // Picking a club only changes the page; the record and the club's lists are checked after
    // saveSlot.
    screen->SelectTeam(actions.first());
    screen->saveSlot();

    EXPECT_EQ(p->GetTeamId(), -1);
    EXPECT_EQ(p->GetFranchiseTeamId(), -1);
    EXPECT_EQ(p->m_vContracts[0].m_iStatus, CContract::StatusEnded);
    EXPECT_EQ(p->m_vContracts[1].m_iStatus, CContract::StatusEnded);
    EXPECT_EQ(p->m_iTrainingFocus, -1);
    EXPECT_FALSE(p->m_bDressed);
    EXPECT_EQ(p->GetRosterStatus(), 0);
    EXPECT_FALSE(beta->m_lPlayers.contains(p));
    EXPECT_FALSE(beta->IsInLineUnit(CTeam::LinesForwards, p->GetId()));
    EXPECT_EQ(beta->m_iCaptain, -1);
    EXPECT_TRUE(beta->m_lProtectedList.isEmpty());
    EXPECT_EQ(Find<QPushButton>(*screen, QStringLiteral("LeagueCombo"))->text(),
              QStringLiteral("Free Agent"));
}

TEST_F(PlayerEditScreen, AnOrganisationForAPlayerWithoutContractGivesHimOneAtHisDemand)
{
    CPlayer* p = AddSkater(nullptr);
    for (int a = 0; a < CPlayer::AttrCount; ++a)
        p->SetAttribute(a, 12);
    auto screen = Open(p);
    // The two selections read the team id from the action's data, so an action that is in no menu
    // serves as well. Club and organisation are both picked, because one without the other makes
    // him a free agent.
    QAction pick;
    pick.setData(alpha->GetId());
    screen->SelectTeam(&pick);
    screen->SelectFranchise(&pick);
    screen->saveSlot();

    EXPECT_EQ(p->GetTeamId(), alpha->GetId());
    EXPECT_EQ(p->GetFranchiseTeamId(), alpha->GetId());
    const CContract* contract = p->GetContract();
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->m_iContractTeamId, alpha->GetId());
    EXPECT_EQ(contract->GetSignDate(), QDate(2014, 7, 1));
    // The expected salary is asked from the player himself instead of being a fixed number, so the
    // test holds when the demand formula changes.
    const int demand = p->GetContractDemand(major, alpha, false, false);
    EXPECT_EQ(contract->GetYearSalary(0, 0), demand) << "the empty salary rows are not written over it";
    EXPECT_EQ(contract->GetYearSalary(0, 1), demand);
}

TEST_F(PlayerEditScreen, AClubWithoutAnOrganisationMakesNoMove)
{
    CPlayer* p = AddSkater(beta);
    auto screen = Open(p);
    QAction pick;
    pick.setData(gamma->GetId());
    screen->SelectTeam(&pick);
    QAction none;
    // An id of -1 means no organisation. Gamma was picked as the club, yet the save drops it, and
    // he does not fall back to beta either.
    none.setData(-1);
    screen->SelectFranchise(&none);
    screen->saveSlot();
    EXPECT_EQ(p->GetTeamId(), -1) << "both or neither: he becomes a free agent";
    EXPECT_EQ(p->GetFranchiseTeamId(), -1);
}

TEST_F(PlayerEditScreen, AContractLeftWithoutAPaidYearIsRefused)
{
    CPlayer* p = AddSkater(beta);
    auto screen = Open(p);
    // All fourteen rows are set to 0, which leaves the contract without one paid year. The name is
    // changed as well, to show that the refusal covers the whole page and not just the salaries.
    for (int k = 1; k <= 14; ++k)
        Find<QSpinBox>(*screen, QStringLiteral("_Major%1").arg(k))->setValue(0);
    Find<QLineEdit>(*screen, QStringLiteral("_LastName"))->setText(QStringLiteral("Changed"));
    screen->saveSlot();
    EXPECT_EQ(p->m_vContracts[0].GetYearSalary(0, 0), 500000);
    EXPECT_EQ(p->GetLastName(), QStringLiteral("Skater")) << "nothing of the page is saved";
    EXPECT_TRUE(Text(*screen, "NumberLabel").contains(QStringLiteral("Nothing was saved")));

    Find<QSpinBox>(*screen, QStringLiteral("_Major3"))->setValue(0);
    // One paid row is enough for the save to pass. The last name is not typed again, so its
    // arrival below shows that the refused save left the user's entries on the page.
    Find<QSpinBox>(*screen, QStringLiteral("_Major1"))->setValue(750000);
    screen->saveSlot();
    EXPECT_EQ(p->m_vContracts[0].GetYearSalary(0, 0), 750000);
    EXPECT_EQ(p->m_vContracts[0].GetYearSalary(1, 0), -1) << "a row set to 0 has no salary";
    EXPECT_EQ(p->GetLastName(), QStringLiteral("Changed"));
}

// In a euro game the contract rows show euros, as the contract page does; a
// row saved untouched keeps its dollars to the last one, and a typed amount
// is stored in dollars.
TEST_F(PlayerEditScreen, TheContractRowsShowAndTakeTheChosenCurrency)
{
    // The amounts fit 0.94 Canadian dollars and 0.69 euros to the dollar: 700,000 * 0.94 = 658,000
    // and 700,000 * 0.69 = 483,000.
    struct Case
    {
        int currency;
        const char* shown; // a stored 550,001 dollars
        const char* typed;
        int stored;
    } const cases[] = {
        {0, "US$ 550,001", "US$ 700,000", 700000},
        {1, "C$ 517,000", "C$ 658,000", 700000},
        {2, "\u20AC 379.500", "\u20AC 483.000", 700000},
    };
    ChosenCurrency currency;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        currency.settings.m_iCurrency = c.currency;
        CPlayer* p = AddSkater(beta);
        // The odd dollar is the point. The row shows C$ 517,000, and 517,000 / 0.94 is 550,000, so
        // storing the converted text again would lose one dollar.
        p->m_vContracts[0].SetYearSalary(0, 0, 550001);
        const QByteArray before = Bytes(*p);
        auto screen = Open(p);
        auto* box = Find<QSpinBox>(*screen, QStringLiteral("_Major1"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), c.shown);
        // Putting the text into the inner line edit and calling interpretText takes the path of
        // typed input, with prefix and separators parsed. setValue would skip that parsing.
        box->findChild<QLineEdit*>()->setText(box->text());
        box->interpretText();
        screen->saveSlot();
        EXPECT_EQ(Bytes(*p), before) << "stepping through a row changes nothing";
        box->findChild<QLineEdit*>()->setText(QString::fromUtf8(c.typed));
        box->interpretText();
        screen->saveSlot();
        EXPECT_EQ(p->m_vContracts[0].GetYearSalary(0, 0), c.stored);
    }
}

TEST_F(PlayerEditScreen, TheContractRowsOfAPlayerWithoutOneAreEmptyAndClosed)
{
    CPlayer* contracted = AddSkater(beta, "Signed");
    CPlayer* free = AddSkater(nullptr, "Free");
    auto screen = Open(contracted, {contracted, free});
    EXPECT_EQ(Find<QSpinBox>(*screen, QStringLiteral("_Major1"))->value(), 500000);
    // Moving on within the same screen checks that the first player's 500,000 is cleared from the
    // row, which opening a fresh page could not show.
    screen->load_next_player();
    EXPECT_EQ(screen->GetPlayerId(), free->GetId());
    auto* salary = Find<QSpinBox>(*screen, QStringLiteral("_Major1"));
    EXPECT_EQ(salary->value(), 0);
    EXPECT_FALSE(salary->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(*screen, QStringLiteral("_NTC"))->isEnabled());
    screen->saveSlot();
    // Saving the closed, empty rows must not create a contract with a salary of 0.
    EXPECT_EQ(free->GetContractCount(), 0);
}

TEST_F(PlayerEditScreen, EditorsOpenOnlyOnTheFirstOfJuly)
{
    CPlayer* p = AddSkater(beta);
    // Outside 1 July the salaries, the city and the birth year are closed, while height and names
    // can still be edited.
    m_Date.SetToday(QDate(2014, 10, 15));
    auto screen = Open(p);
    EXPECT_FALSE(Find<QSpinBox>(*screen, QStringLiteral("_Major1"))->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>(*screen, QStringLiteral("_City"))->isEnabled());
    EXPECT_FALSE(screen->GetYearCombo()->isEnabled());
    EXPECT_TRUE(Find<QSpinBox>(*screen, QStringLiteral("_Height"))->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>(*screen, QStringLiteral("_FirstName"))->isEnabled());
}

TEST_F(PlayerEditScreen, NamesProneAndRatingsAreWrittenAsTyped)
{
    CPlayer* p = AddSkater(beta);
    p->m_iInjuryProneness = 57;
    auto screen = Open(p);
    EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>(*screen, QStringLiteral("_InjuryProneness"))->value(), 5.7);
    EXPECT_EQ(Find<QSpinBox>(*screen, QStringLiteral("_Speed"))->maximum(), 20);
    // The record keeps tenths as whole numbers: 57 is shown as 5.7, and 6.3 is stored as 63.
    Find<QDoubleSpinBox>(*screen, QStringLiteral("_InjuryProneness"))->setValue(6.3);
    Find<QSpinBox>(*screen, QStringLiteral("_Speed"))->setValue(17);
    Find<QSpinBox>(*screen, QStringLiteral("_Ambition"))->setValue(4);
    Find<QSpinBox>(*screen, QStringLiteral("_Coachability"))->setValue(9);
    // An emptied first name is not written; the player keeps "Joe", as the check after the save
    // shows.
    Find<QLineEdit>(*screen, QStringLiteral("_FirstName"))->clear();
    Find<QLineEdit>(*screen, QStringLiteral("_NickName"))->setText(QStringLiteral("Rocket"));
    screen->saveSlot();
    EXPECT_EQ(p->m_iInjuryProneness, 63);
    EXPECT_EQ(p->GetAttribute(CPlayer::AttrSpeed), 17);
    EXPECT_EQ(p->GetAttribute(CPlayer::AttrAmbition), 4);
    EXPECT_EQ(p->GetAttribute(CPlayer::AttrCoachability), 9);
    EXPECT_EQ(p->GetFirstName(), QStringLiteral("Joe"));
    EXPECT_EQ(p->GetNickName(), QStringLiteral("Rocket"));
}

TEST_F(PlayerEditScreen, AClubWithoutAScoutKeepsItsReport)
{
    CPlayer* p = AddSkater(beta);
    AddReport(p, alpha, 2);
    auto screen = Open(p);
    Find<QSpinBox>(*screen, QStringLiteral("_Speed"))->setValue(19);
    // The report is looked up again after the save, because editing a rating must neither remove
    // it nor change its level.
    screen->saveSlot();
    ASSERT_NE(alpha->GetScoutReport(p), nullptr);
    EXPECT_EQ(alpha->GetScoutReport(p)->m_usLevel, 2);
}

// --- Birth date ---

TEST_F(PlayerEditScreen, ChangingMonthOrYearHoldsTheDayToTheMonth)
{
    // The day is kept where the new month has it and otherwise becomes the month's last day: 31
    // March moved to February gives the 28th in 1990 and the 29th in 1992, while 15 May moved to
    // June stays the 15th.
    const struct
    {
        const char* name;
        QDate born;
        int month; // 0 keeps it
        int year;  // 0 keeps it
        QDate shown;
    } cases[] = {
        {"31 March to February of a common year", QDate(1990, 3, 31), 2, 0, QDate(1990, 2, 28)},
        {"31 March to February of a leap year", QDate(1992, 3, 31), 2, 0, QDate(1992, 2, 29)},
        {"29 February to a common year", QDate(1992, 2, 29), 0, 1991, QDate(1991, 2, 28)},
        {"31 January to April", QDate(1990, 1, 31), 4, 0, QDate(1990, 4, 30)},
        {"15 May to June", QDate(1990, 5, 15), 6, 0, QDate(1990, 6, 15)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayer* p = AddSkater(beta);
        p->m_dBirthDate = c.born;
        auto screen = Open(p);
        if (c.month)
            screen->EditBirthdayMonth(c.month - 1);
        if (c.year)
            screen->EditBirthdayYear(2014 - 10 - c.year);
        EXPECT_EQ(screen->GetEditedBirthDate(), c.shown);
        // The day list must shrink or grow with the month, or a day that does not exist could be
        // picked.
        EXPECT_EQ(screen->GetDayCombo()->count(), c.shown.daysInMonth());
        EXPECT_EQ(screen->GetDayCombo()->currentIndex(), c.shown.day() - 1);
        screen->saveSlot();
        EXPECT_EQ(p->GetBirthDate(), c.shown);
    }
}

// The clubs that look for a free agent pass over the men their league may
// not sign at their age by the birth years kept with the pool's positions:
// a year changed in the editor is the one they go by.
TEST_F(PlayerEditScreen, AFreeAgentsNewBirthYearIsTheOneTheClubsSee)
{
    CPlayer* p = AddSkater(nullptr);
    p->m_dBirthDate = QDate(1996, 5, 15);
    const QList<CPlayer*> pool{p};
    KeptBestPositions kept;
    // This first call has to come before the edit. It fills the kept entry with 1996, so the later
    // check fails if the save leaves an outdated entry in place.
    ASSERT_EQ(kept.For(pool).at(0).birthYear, 1996);
    auto screen = Open(p);
    screen->EditBirthdayYear(2014 - 10 - 1994);
    screen->saveSlot();
    ASSERT_EQ(p->GetBirthDate().year(), 1994);
    EXPECT_EQ(kept.For(pool).at(0).birthYear, 1994);
}

TEST_F(PlayerEditScreen, TheYearListRunsSeventyYearsFromTenYearsAgo)
{
    CPlayer* p = AddSkater(beta);
    auto screen = Open(p);
    QComboBox* years = screen->GetYearCombo();
    ASSERT_EQ(years->count(), 70);
    EXPECT_EQ(years->itemText(0), QStringLiteral("2004"));
    // Seventy entries counted back from 2004 end at 2004 - 69 = 1935.
    EXPECT_EQ(years->itemText(69), QStringLiteral("1935"));
    EXPECT_EQ(years->currentText(), QStringLiteral("1989"));
    EXPECT_EQ(screen->GetMonthCombo()->count(), 12);
}

// --- The page ---

TEST_F(PlayerEditScreen, LeavingByTheTabRowRecordsNoHistoryEntry)
{
    CPlayer* p = AddSkater(beta);
    const int before = Nav().m_iCount;
    {
        auto screen = Open(p);
        // The spy shows that the tab really asked for the contract page, so an unchanged count
        // below cannot come from a slot that did nothing.
        QSignalSpy spy(screen.get(), &::PlayerEditScreen::openPlayerContractScreen);
        screen->openPlayerContractSlot();
        EXPECT_EQ(spy.count(), 1);
    }
    // Read after the block, once the screen is destroyed. Leaving by the tab adds nothing; closing
    // the page without it adds one entry.
    EXPECT_EQ(Nav().m_iCount, before);
    {
        auto screen = Open(p);
    }
    EXPECT_EQ(Nav().m_iCount, before + 1);
}

TEST_F(PlayerEditScreen, SubPagesSwitchAndTheRightsRowsCloseUp)
{
    // A second fully managed league, added so that the rights rows have a gap in their names: 0
    // and 2 exist, 1 does not.
    CLeague* third = world.AddLeague();
    third->SetAbbreviation(QStringLiteral("TL"));
    third->m_bFullyManaged = true;
    CPlayer* p = AddSkater(beta);
    auto screen = Open(p);
    // The rows stand 20 pixels apart without a hole, so a row's place follows from its order among
    // the rows shown and not from the number in its name.
    EXPECT_EQ(Geometry(*screen, "_Rights_0").y(), 22);
    EXPECT_EQ(Geometry(*screen, "_Rights_2").y(), 42);
    EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("_Rights_1")), nullptr);
    // The screen itself is never shown, so isVisible would be false for every widget. isVisibleTo
    // tells whether the widget would appear if the screen did.
    auto shown = [&screen](const char* name)
    { return screen->findChild<QWidget*>(QLatin1String(name))->isVisibleTo(screen.get()); };
    screen->openAttributesWidget();
    EXPECT_EQ(screen->GetActivePage(), ::PlayerEditScreen::PageAttributes);
    EXPECT_FALSE(shown("_Major1"));
    EXPECT_TRUE(shown("_Speed"));
    screen->openBioWidget();
    EXPECT_TRUE(shown("_Major1"));
    EXPECT_FALSE(shown("_Speed"));
}

TEST_F(PlayerEditScreen, ItRendersForAFreeAgentAndForNobody)
{
    CPlayer* p = AddSkater(nullptr);
    auto screen = Open(p);
    EXPECT_FALSE(screen->grab().isNull());
    ::PlayerEditScreen empty(nullptr, PlayerRef{-1});
    // With an id of -1 there is no player to write to; saving and drawing must both cope with
    // that.
    empty.saveSlot();
    EXPECT_FALSE(empty.grab().isNull());
}
} // namespace player_edit_screen_test
