#include "ui/screens/player/PlayerHistoryScreen.h"
#include "support/NavigationSupport.h"

#include "core/league/CAward.h"
#include "core/league/CTransaction.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerScreenWorld.h"
#include "ui/tables/Table.h"

#include <QHeaderView>

namespace player_history_screen_test
{
// The history of players of the Major League (ML) and the Farm League (FL):
// transactions put straight into the leagues' logs, awards with their winner
// entries, injuries in the player's record.
class HistoryPage : public PlayerScreenWorld
{
public:
    static CTransaction& Log(CLeague* league, const QDate& date, int player, int kind, int from, int to,
                             const QString& text = QString())
    {
        CTransaction t;
        t.m_dDate = date;
        t.m_iKind = static_cast<uint8_t>(kind);
        t.m_iPlayerId = player;
        t.m_iTeamFrom = from;
        t.m_iTeamTo = to;
        t.m_sText = text;
        league->m_vTransactions.append(t);
        return league->m_vTransactions.last();
    }

    CPlayer* AddRetired(const char* last)
    {
        auto* p = new CPlayer();
        p->m_iId = g_RetiredPlayers.append(p);
        world.SetName(p, QStringLiteral("Old"), QString::fromLatin1(last));
        p->m_bRetired = true;
        p->m_iPosition = CPlayer::PosRightWing;
        p->m_vPositionTable.fill(0);
        return p;
    }

    // Cells 0 to 3 of every row, "|"-joined.
    static QStringList Rows(const Table* table, int columns = 4)
    {
        QStringList rows;
        for (int r = 0; r < table->topLevelItemCount(); ++r)
        {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells.append(table->topLevelItem(r)->text(c));
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }
    static std::string Joined(const QStringList& rows)
    {
        return rows.join(QStringLiteral("\n")).toStdString();
    }

    QString Heading(const QDate& date) const
    {
        return QStringLiteral("Old Team|New Team|%1|Transaction").arg(m_Helper.GetDateTextLong(date));
    }
};

using PlayerHistoryScreen = HistoryPage;

struct KindCase
{
    const char* name;
    int kind;
    int from, to; // club indexes: 0 Alpha, 1 Beta, 9 none
    const char* text;
    const char* cells; // columns 0, 1 and 3; "" for no row
};
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlayerHistoryScreenKinds : public HistoryPage, public ::testing::WithParamInterface<KindCase>
{
};

// Each kind fills the old team, the new team and what happened; column 2
// names the player; an unknown club reads "-".
TEST_P(PlayerHistoryScreenKinds, FillTheFourCells)
{
    const KindCase& c = GetParam();
    CPlayer* p = AddSkater(alpha, "Mover", CPlayer::PosLeftWing);
    const QDate day(2014, 10, 1);
    Log(major, day, p->GetId(), c.kind, c.from, c.to, QString::fromLatin1(c.text));
    ::PlayerHistoryScreen screen(nullptr, {p->GetId()});
    // The move of a retired player's record names him by his retired index:
    // an active player's page leaves it out, day and all.
    QStringList expected;
    if (c.kind != 14)
        expected.append(Heading(day));
    if (*c.cells)
    {
        const QStringList cells = QString::fromLatin1(c.cells).split(QLatin1Char('|'));
        expected.append(QStringList{cells[0], cells[1], QStringLiteral("LW Sam Mover"), cells[2]}.join('|'));
    }
    EXPECT_EQ(Joined(Rows(screen.HistoryTable())), Joined(expected));
}

INSTANTIATE_TEST_SUITE_P(
    PlayerHistoryScreen, PlayerHistoryScreenKinds,
    ::testing::Values(KindCase{"Signing", 0, -1, 0, "Signing", "Free Agent|Alpha|Signing"},
                      KindCase{"Trade", 1, 1, 0, "", "Beta|Alpha|Trade (from Beta)"},
                      KindCase{"TradeFromAGoneClub", 1, 9, 0, "", "-|Alpha|Trade (from -)"},
                      KindCase{"WaiverClaim", 2, 1, 0, "", "Beta|Alpha|Picked from Waiver"},
                      KindCase{"DraftPick", 3, -1, 0, "", ""}, KindCase{"Retirement", 6, -1, 0, "", ""},
                      KindCase{"Release", 7, 0, -1, "Released", "Alpha|-|Released"},
                      KindCase{"ContractEnd", 8, 0, -1, "", "Alpha|-|Becomes Free Agent"},
                      KindCase{"ExtensionWithItsText", 9, 0, 0, "Contract Ext. - US$ 1,000,000 / 3 years",
                               "-|Alpha|Contract Ext. - US$ 1,000,000 / 3 years"},
                      KindCase{"ExtensionWithoutText", 9, 0, 0, "", "-|Alpha|Contract Extension"},
                      KindCase{"CallUp", 10, 1, 0, "Called up", "Beta|Alpha|Called up"},
                      KindCase{"SendDownFromNoClub", 11, 9, 1, "Sent down", "-|Beta|Sent down"},
                      KindCase{"ToInjuryList", 12, 0, 0, "", "Alpha|Alpha|To Injury Reserve List"},
                      KindCase{"FromInjuryList", 13, 0, 0, "", "Alpha|Alpha|From Injury Reserve List"},
                      KindCase{"RetiredRecordOnAnActivePage", 14, -1, 0, "", ""},
                      KindCase{"Tryout", 15, -1, 0, "Tryout", "Tryout Player|Alpha|Tryout"},
                      KindCase{"UnknownKind", 5, 0, 1, "?", ""}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// One heading a day; the two leagues' logs merged, latest first, entries of
// one day in the order they were collected; another player's entries stay out.
TEST_F(PlayerHistoryScreen, TransactionsOfTwoLeaguesUnderOneHeadingADay)
{
    CPlayer* p = AddSkater(alpha, "Mover");
    CPlayer* other = AddSkater(beta, "Other");
    const QDate early(2013, 7, 1), late(2014, 9, 1);
    Log(farm, early, p->GetId(), 0, -1, farmOne->GetId(), QStringLiteral("Signing"));
    Log(major, late, p->GetId(), 10, farmOne->GetId(), alpha->GetId(), QStringLiteral("Called up"));
    Log(major, late, other->GetId(), 7, beta->GetId(), -1, QStringLiteral("Released"));
    Log(major, late, p->GetId(), 12, alpha->GetId(), alpha->GetId());
    ::PlayerHistoryScreen screen(nullptr, {p->GetId()});
    EXPECT_TRUE(screen.HistoryTable()->header()->isHidden());
    EXPECT_EQ(Joined(Rows(screen.HistoryTable(), 4)),
              Joined({Heading(late), "Alpha|Alpha|C Sam Mover|To Injury Reserve List",
                      "Farm One|Alpha|C Sam Mover|Called up", Heading(early),
                      "Free Agent|Farm One|C Sam Mover|Signing"}));
    EXPECT_EQ(screen.HistoryTable()->topLevelItem(0)->text(::PlayerHistoryScreen::kPlayerColumn), "-1");
    EXPECT_EQ(screen.HistoryTable()->topLevelItem(1)->text(::PlayerHistoryScreen::kPlayerColumn),
              QString::number(p->GetId()));
}

// A retired player's page shows only what names him by his retired index (the
// move of his record); the active player who holds the same index keeps his
// own entries and never sees that move.
TEST_F(PlayerHistoryScreen, ARetiredPageShowsNoActivePlayersEntries)
{
    CPlayer* active = AddSkater(alpha, "Active");
    CPlayer* retired = AddRetired("Timer");
    ASSERT_EQ(active->GetId(), retired->GetId());
    const QDate moved(2014, 6, 30), signed_(2014, 7, 2);
    Log(major, moved, retired->GetId(), 14, -1, beta->GetId());
    Log(major, signed_, active->GetId(), 0, -1, alpha->GetId(), QStringLiteral("Signing"));
    {
        ::PlayerHistoryScreen page(nullptr, {retired->GetId(), true});
        EXPECT_EQ(Joined(Rows(page.HistoryTable())), Joined({Heading(moved)}));
    }
    ::PlayerHistoryScreen page(nullptr, {active->GetId(), false});
    EXPECT_EQ(Joined(Rows(page.HistoryTable())),
              Joined({Heading(signed_), "Free Agent|Alpha|C Sam Active|Signing"}));
}

// An award's winner entry counts for the list the page read the player from;
// a coaching award names a staff member even where the number matches.
TEST_F(PlayerHistoryScreen, AwardsHonourTheRetiredFlagAndSkipCoachingAwards)
{
    CPlayer* active = AddSkater(alpha, "Active");
    CPlayer* retired = AddRetired("Timer");
    ASSERT_EQ(active->GetId(), retired->GetId());
    const int id = active->GetId();
    CAward mvp;
    mvp.m_sName = QStringLiteral("Most Valuable Player");
    mvp.AddWinner(2011, id);
    mvp.AddWinner(2012, id);
    mvp.m_lWinners[CAward::kWinnerRecordSize + 3] = 1; // the 2012 winner is the retired one
    CAward coach;
    coach.m_sName = QStringLiteral("General Manager of the Year");
    coach.m_iType = CAward::TypeGeneralManager;
    coach.AddWinner(2013, id);
    major->m_vAwards = {mvp, coach};
    CAward rookie;
    rookie.m_sName = QStringLiteral("Rookie of the Year");
    rookie.AddWinner(2009, id);
    farm->m_vAwards = {rookie};

    {
        ::PlayerHistoryScreen page(nullptr, {id, false});
        page.openAwards();
        EXPECT_FALSE(page.HistoryTable()->header()->isHidden());
        EXPECT_EQ(Joined(Rows(page.HistoryTable(), 3)), Joined({"2011/2012|Major League|Most Valuable Player",
                                                                "2009/2010|Farm League|Rookie of the Year"}));
    }
    ::PlayerHistoryScreen page(nullptr, {id, true});
    page.openAwards();
    EXPECT_EQ(Joined(Rows(page.HistoryTable(), 3)), Joined({"2012/2013|Major League|Most Valuable Player"}));
    EXPECT_EQ(page.HistoryTable()->headerItem()->text(2), QStringLiteral("Award"));
}

// Injuries in the order they were recorded: short date, the type's name with
// capitals, the length; a type that is gone leaves its cell empty.
TEST_F(PlayerHistoryScreen, InjuriesInRecordedOrder)
{
    CPlayer* p = AddSkater(alpha);
    CInjuryType* wrist = world.AddInjuryType(5, 20, 1);
    wrist->m_sName = QStringLiteral("broken wrist");
    p->AddInjuryRecord(wrist->m_iId, 13, QDate(2013, 11, 2));
    p->AddInjuryRecord(wrist->m_iId, 14, QDate(2014, 1, 20));
    p->AddInjuryRecord(17, 90, QDate(2014, 3, 5));
    ::PlayerHistoryScreen page(nullptr, {p->GetId()});
    page.openInjuries();
    const QString d1 = m_Helper.GetDateTextShort(QDate(2013, 11, 2));
    const QString d2 = m_Helper.GetDateTextShort(QDate(2014, 1, 20));
    const QString d3 = m_Helper.GetDateTextShort(QDate(2014, 3, 5));
    EXPECT_EQ(Joined(Rows(page.HistoryTable(), 3)),
              Joined({d1 + "|Broken Wrist|13 days", d2 + "|Broken Wrist|2 weeks", d3 + "||3 months"}));
    // A count beyond the recorded values lists only what is there.
    p->m_iInjuryHistoryCount = 7;
    page.updateScreen();
    EXPECT_EQ(page.HistoryTable()->topLevelItemCount(), 3);
}

// The sub-tab shown cannot be clicked; a page left on INJURIES comes back
// there; sub-tabs and player tabs record nothing.
TEST_F(PlayerHistoryScreen, HistoryKeepsTheSubPage)
{
    CPlayer* p = AddSkater(alpha);
    {
        ::PlayerHistoryScreen page(nullptr, {p->GetId()});
        EXPECT_FALSE(page.SubTab(0)->isEnabled());
        EXPECT_TRUE(page.SubTab(1)->isEnabled());
        page.SubTab(1)->click();
        page.SubTab(2)->click();
        EXPECT_EQ(page.GetSubPage(), 2);
        EXPECT_FALSE(page.SubTab(2)->isEnabled());
        EXPECT_TRUE(page.SubTab(0)->isEnabled());
        EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, -1);
    }
    ASSERT_EQ(Nav().m_vEntries[0].m_iScreenType, 18);
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(0).toInt(), p->GetId());
    EXPECT_FALSE(Nav().m_vEntries[0].GetValue(1).toBool());
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(2).toInt(), 2);

    ::PlayerHistoryScreen restored(Nav().m_vEntries[0], nullptr);
    EXPECT_EQ(restored.GetPlayerId(), p->GetId());
    EXPECT_EQ(restored.GetSubPage(), 2);
    EXPECT_EQ(restored.HistoryTable()->headerItem()->text(1), QStringLiteral("Injury"));

    Nav().Reset();
    {
        ::PlayerHistoryScreen page(nullptr, {p->GetId()});
        page.findChild<QPushButton*>(QStringLiteral("profile"))->click();
    }
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, -1);
}

// The page draws for an active, a retired and a missing player; the missing
// one gets an empty list and no actions.
TEST_F(PlayerHistoryScreen, RendersForActiveRetiredAndMissingPlayers)
{
    CPlayer* active = AddSkater(alpha);
    Log(major, QDate(2014, 8, 1), active->GetId(), 0, -1, alpha->GetId(), QStringLiteral("Signing"));
    CPlayer* retired = AddRetired("Timer");
    const std::pair<int, bool> players[] = {
        {active->GetId(), false}, {retired->GetId(), true}, {-1, false}, {55, false}};
    for (const auto& [id, isRetired] : players)
    {
        ::PlayerHistoryScreen page(nullptr, {id, isRetired});
        EXPECT_FALSE(page.grab().isNull());
        for (int sub = 0; sub < 3; ++sub)
        {
            page.SubTab(sub)->click();
            EXPECT_FALSE(page.grab().isNull());
        }
        if (id < 0 || id == 55)
        {
            EXPECT_EQ(page.HistoryTable()->topLevelItemCount(), 0);
            EXPECT_FALSE(page.findChildren<QPushButton*>(QStringLiteral("action_menu"))[1]->isEnabled());
        }
    }
}
} // namespace player_history_screen_test
