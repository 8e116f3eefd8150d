/*
 * Builds a small world of nations, cities, clubs and players, opens the world page on it and
 * compares the cells of its nation table with counts worked out by hand. A club or player reaches
 * its nation through a chain of ids: city, then state, then nation. The data must be in place
 * before a page is constructed, because the page counts at that moment and keeps those numbers.
 * The second test covers the page's signals, its place in the navigation history and its
 * rebuilding from there.
 */
#include "ui/screens/league/WorldScreen.h"
#include "support/NavigationSupport.h"

#include "core/database/CCity.h"
#include "core/database/CContinent.h"
#include "core/database/CNation.h"
#include "core/database/CState.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/tables/Table.h"

#include <QSignalSpy>

namespace world_screen_test
{
// Inside the namespace this name hides the screen class of the same name, so the tests write
// ::WorldScreen when they mean the page.
class WorldScreen : public LeagueScreenWorld
{
protected:
    WorldScreen()
    {
        const int europe = world.AddContinent(QStringLiteral("Europe"))->m_iId;
        sweden = world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), europe, 10400000);
        finland = world.AddNation(QStringLiteral("Finland"), QStringLiteral("FIN"), europe, 5500);
        empty = world.AddNation(QStringLiteral("Iceland"), QStringLiteral("ISL"), europe, 380000);
        // A city hangs on a state and the state on a nation, so the state is made first. The
        // fixture keeps the city's id, which is what clubs and players store.
        stockholm =
            world
                .AddCity(
                    world.AddState(sweden->m_iId, QStringLiteral("Uppland"), QStringLiteral("UPL"))->m_iId,
                    QStringLiteral("Stockholm"), 900000)
                ->m_iId;
        helsinki =
            world
                .AddCity(
                    world.AddState(finland->m_iId, QStringLiteral("Uusimaa"), QStringLiteral("UUS"))->m_iId,
                    QStringLiteral("Helsinki"), 600000)
                ->m_iId;
    }
    // The birth city alone ties the player to a nation; with -1 he has none and must appear in no
    // row's count.
    CPlayer* Born(int city)
    {
        CPlayer* p = world.AddPlayer();
        p->SetBirthCityId(city);
        return p;
    }
    // Matches the name in column 0 and gives nullptr when no row has it.
    static QTreeWidgetItem* Row(const Table& table, const QString& nation)
    {
        for (int i = 0; i < table.topLevelItemCount(); ++i)
            if (table.topLevelItem(i)->text(0) == nation)
                return table.topLevelItem(i);
        return nullptr;
    }
    CNation* sweden = nullptr;
    CNation* finland = nullptr;
    CNation* empty = nullptr;
    int stockholm = -1;
    int helsinki = -1;
};

TEST_F(WorldScreen, CountsEveryNationsLeaguesClubsAndPlayers)
{
    major->m_iNationId = static_cast<uint16_t>(sweden->m_iId);
    minor->m_iNationId = static_cast<uint16_t>(sweden->m_iId);
    minor->m_bActive = false; // gone from the world: not counted
    world.AddLeague()->m_iNationId = static_cast<uint16_t>(finland->m_iId);
    clubs[0]->m_iCityId = stockholm;
    clubs[1]->m_iCityId = stockholm;
    clubs[2]->m_iCityId = helsinki;
    // A third Stockholm club, but inactive: Sweden's row must show 2 clubs, not 3.
    clubs[3]->m_iCityId = stockholm;
    clubs[3]->m_bActive = false;
    Born(stockholm);
    Born(stockholm);
    Born(helsinki);
    // Five players are born in the two cities, yet the retired and the inactive one drop out,
    // leaving 2 for Sweden and 1 for Finland.
    Born(stockholm)->m_bRetired = true;
    Born(helsinki)->m_bInactive = true;
    Born(-1);

    ::WorldScreen screen(nullptr);
    const Table& table = *screen.findChild<Table*>(QLatin1String(::WorldScreen::kNationList));
    ASSERT_EQ(table.topLevelItemCount(), 3);
    struct Expected
    {
        const char* nation;
        const char* leagues;
        const char* teams;
        const char* players;
        const char* population;
    };
    for (const Expected& e :
         // Finland's own league, and the Swedish one its Helsinki club plays in.
         {Expected{"Sweden", "1", "2", "2", "10400000"}, Expected{"Finland", "2", "1", "1", "5500"},
          Expected{"Iceland", "0", "0", "0", "380000"}})
    {
        const QTreeWidgetItem* row = Row(table, QLatin1String(e.nation));
        ASSERT_NE(row, nullptr) << e.nation;
        EXPECT_EQ(row->text(3), QStringLiteral("Europe"));
        // The expected text goes through the same grouping helper as the page, so the check
        // doesn't depend on the separator.
        EXPECT_EQ(row->text(4), g_pHelper->GetGroupedNumberText(QByteArray(e.population).toInt()))
            << e.nation;
        EXPECT_EQ(row->text(5), QLatin1String(e.leagues)) << e.nation;
        EXPECT_EQ(row->text(6), QLatin1String(e.teams)) << e.nation;
        EXPECT_EQ(row->text(7), QLatin1String(e.players)) << e.nation;
    }
    EXPECT_EQ(Row(table, QStringLiteral("Finland"))->text(8), QString::number(finland->m_iId));
    // Sorted by name, Finland would come first.
    EXPECT_EQ(table.topLevelItem(0)->text(0), QStringLiteral("Sweden")) << "rows keep the list's order";

    // A refresh shows the counts the page was opened with; reopening recounts.
    Born(helsinki);
    screen.updateScreen();
    EXPECT_EQ(Row(table, QStringLiteral("Finland"))->text(7), QStringLiteral("1"));
    ::WorldScreen again(nullptr);
    EXPECT_EQ(
        Row(*again.findChild<Table*>(QLatin1String(::WorldScreen::kNationList)), QStringLiteral("Finland"))
            ->text(7),
        QStringLiteral("2"));
}

TEST_F(WorldScreen, OnlyShowsAndRendersAndComesBack)
{
    {
        ::WorldScreen screen(nullptr);
        Table* table = screen.findChild<Table*>(QLatin1String(::WorldScreen::kNationList));
        EXPECT_EQ(table->geometry(), QRect(2, 54, 1276, 720 - 82));
        // The row clicks below must not raise this signal; the table's own back signal must raise
        // it once.
        QSignalSpy back(&screen, &::WorldScreen::BackSlotClicked);
        emit table->itemClicked(table->topLevelItem(0), 0);
        emit table->itemClicked(table->topLevelItem(1), 1);
        emit table->BackSlotClicked();
        EXPECT_EQ(back.count(), 1);
        EXPECT_EQ(table->topLevelItemCount(), 3);
        EXPECT_FALSE(screen.grab().isNull());
    }
    // One entry after two row clicks shows that the clicks opened no further page.
    ASSERT_EQ(Nav().m_iCount, 1);
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, 53);
    ::WorldScreen restored(Nav().m_vEntries[0], nullptr);
    EXPECT_EQ(restored.findChild<Table*>(QLatin1String(::WorldScreen::kNationList))->topLevelItemCount(), 3);
}
} // namespace world_screen_test
