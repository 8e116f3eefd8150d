/*
 * Drives a tab bar, a filter box and a money box in memory, setting their state through calls and
 * public members and reading back the text, index and stored value that result. No window is
 * shown, so what the user would do is played by setCurrentIndex or by writing into a box's line
 * edit. The last test also points the globals g_pSettings and g_pHelper at objects of its own, and
 * has to put the saved pointers back before it ends.
 */
#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "ui/screens/BrowseList.h"
#include "ui/widgets/MoneySpinBox.h"
#include "ui/widgets/PlayerFilter.h"
#include "ui/widgets/PlayerTabBar.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>

namespace
{
// The tab bar pages a list of the length its owner gives.
class SmallWidgets : public ::testing::Test
{
protected:
    static QStringList Tabs(const QTabBar& bar)
    {
        QStringList texts;
        for (int i = 0; i < bar.count(); ++i)
            texts << bar.tabText(i);
        return texts;
    }
};

// Tab texts count from 1 and the last tab ends at the player count, not at the end of its block:
// 101 players give "101 - 101". An empty list still has one tab, "1 - 0".
TEST_F(SmallWidgets, TheTabBarPagesTheBrowseListInBlocksOfAHundred)
{
    struct Case
    {
        int players;
        QStringList tabs;
    } const cases[] = {
        {0, {"1 - 0"}},
        {1, {"1 - 1"}},
        {100, {"1 - 100"}},
        {101, {"1 - 100", "101 - 101"}},
        {200, {"1 - 100", "101 - 200"}},
        {250, {"1 - 100", "101 - 200", "201 - 250"}},
    };
    for (const Case& c : cases)
    {
        PlayerTabBar bar;
        bar.RebuildTabs(0, c.players);
        EXPECT_EQ(Tabs(bar), c.tabs) << c.players << " players";
    }
}

TEST_F(SmallWidgets, RebuildingTheTabsDoesNotTellTheOwner)
{
    PlayerTabBar bar;
    // The spy counts each currentChanged from here on, so the zero expected after three rebuilds
    // covers all of them together.
    QSignalSpy changed(&bar, &QTabBar::currentChanged);
    bar.RebuildTabs(2, 250);
    EXPECT_EQ(bar.currentIndex(), 2);
    bar.RebuildTabs(1, 120);
    EXPECT_EQ(bar.currentIndex(), 1);
    EXPECT_EQ(Tabs(bar), QStringList({"1 - 100", "101 - 120"}));
    bar.RebuildTabs(5, 120); // no such tab
    // 120 players make tabs 0 and 1. Asking for tab 5 ends on tab 1, which is both the earlier
    // choice and the last tab.
    EXPECT_EQ(bar.count(), 2);
    EXPECT_EQ(bar.currentIndex(), 1);
    EXPECT_EQ(changed.count(), 0);
    // A block left on after a rebuild would also swallow the user's click that follows.
    EXPECT_FALSE(bar.signalsBlocked());
    // A click of the user still reaches the owner.
    bar.setCurrentIndex(0);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SmallWidgets, FilterCodesOfBothItemSets)
{
    PlayerFilter filter;
    EXPECT_GE(filter.view()->minimumHeight(), 213);
    filter.FillItems(true);
    ASSERT_EQ(filter.count(), 10);
    EXPECT_EQ(filter.itemText(0), QStringLiteral("Filter: All"));
    EXPECT_EQ(filter.itemText(9), QStringLiteral("Filter: Right Wing"));
    filter.SetFilter(2);
    EXPECT_EQ(filter.m_iFilter, 2);
    EXPECT_EQ(filter.currentText(), QStringLiteral("Filter: Skater"));

    // In the long set index 2 gives code 2, but the short set has no rows for codes 0 and 2 to 4.
    // Row and code part there: index 0 gives 1, index 1 gives 5 and index 5 gives 9.
    filter.FillItems(false);
    EXPECT_FALSE(filter.m_bAllFilters);
    ASSERT_EQ(filter.count(), 6);
    struct Case
    {
        int index;
        int code;
        const char* text;
    } const cases[] = {{0, 1, "Filter: Goalie"},        {1, 5, "Filter: Left Defense"},
                       {2, 6, "Filter: Right Defense"}, {3, 7, "Filter: Left Wing"},
                       {4, 8, "Filter: Center"},        {5, 9, "Filter: Right Wing"}};
    for (const Case& c : cases)
    {
        filter.SetFilter(c.index);
        EXPECT_EQ(filter.m_iFilter, c.code) << c.text;
        EXPECT_EQ(filter.currentText(), QLatin1String(c.text));
    }
    // The loop ended on code 9, so that is the value an index without a row has to leave in place.
    filter.SetFilter(7);
    EXPECT_EQ(filter.m_iFilter, 9) << "an index beyond the six leaves the code";
}

TEST_F(SmallWidgets, MoneyIsWrittenWithTheLocalesGrouping)
{
    struct Case
    {
        QLocale locale;
        const char* text;
    } const cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), "1,000,000"},
                       {QLocale(QLocale::German, QLocale::Germany), "1.000.000"}};
    for (const Case& c : cases)
    {
        MoneySpinBox box;
        box.m_Locale = c.locale;
        box.setRange(0, 50000000);
        box.setValue(1000000);
        EXPECT_EQ(box.text(), QLatin1String(c.text));
    }
}

// A money box in another currency shows the stored dollars converted and
// reads what the user types back into dollars (the fictional league wizard
// with the Euro chosen).
TEST_F(SmallWidgets, MoneyIsShownInTheChosenCurrency)
{
    MoneySpinBox box;
    box.m_Locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // The rate is display money per stored dollar: 8,500,000 * 0.69 = 5,865,000 on the way out,
    // 690,000 / 0.69 = 1,000,000 on the way back. value() stays in dollars.
    box.m_dDisplayRate = 0.69;
    box.setPrefix(QStringLiteral("EUR "));
    box.setRange(10000, 15000000);
    box.setValue(8500000);
    EXPECT_EQ(box.text(), QStringLiteral("EUR 5,865,000"));
    box.findChild<QLineEdit*>()->setText(QStringLiteral("EUR 690,000"));
    // Makes the box read its line edit now, as it does when the user finishes editing.
    box.interpretText();
    EXPECT_EQ(box.value(), 1000000);
}

// A box of the chosen currency groups its amount as the currency's money
// texts do, whatever the system's locale: a German player's euros read
// 5.865.000 beside the page's 5.865.000€, an English player's too, and what he
// types that way is read back into stored dollars.
TEST_F(SmallWidgets, AMoneyBoxGroupsAsItsCurrencysTexts)
{
    // The locale varies while the currency stays, so rows that differ only in locale must show the
    // same text. For currency 1 the figures imply a rate of 0.94: 7,990,000 / 8,500,000.
    struct Case
    {
        int currency;
        QLocale locale;
        const char* shown;
        const char* typed;
        int stored;
    } const cases[] = {
        {0, QLocale(QLocale::English, QLocale::UnitedStates), "US$ 8,500,000", "US$ 1,000,000", 1000000},
        {0, QLocale(QLocale::German, QLocale::Germany), "US$ 8,500,000", "US$ 1,000,000", 1000000},
        {1, QLocale(QLocale::English, QLocale::UnitedStates), "C$ 7,990,000", "C$ 940,000", 1000000},
        {2, QLocale(QLocale::English, QLocale::UnitedStates), "\u20AC 5.865.000", "\u20AC 690.000", 1000000},
        {2, QLocale(QLocale::French, QLocale::France), "\u20AC 5.865.000", "\u20AC 690.000", 1000000},
    };
    CSettings* const savedSettings = g_pSettings;
    CHelper* const savedHelper = g_pHelper;
    CSettings settings;
    CHelper helper;
    g_pSettings = &settings;
    g_pHelper = &helper;
    for (const Case& c : cases)
    {
        settings.m_iCurrency = c.currency;
        MoneySpinBox box;
        box.m_Locale = c.locale;
        box.setLocale(c.locale);
        box.setRange(10000, 15000000);
        box.ShowChosenCurrency();
        box.setValue(8500000);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.shown)) << c.currency;
        box.findChild<QLineEdit*>()->setText(QString::fromUtf8(c.typed));
        box.interpretText();
        EXPECT_EQ(box.value(), c.stored) << c.typed;
        // Stepped through, a box keeps its amount: 550,001 dollars shows as
        // 379,500 euros, which would read back as 550,000.
        box.setValue(550001);
        // Writing the box's own text back stands for an edit that changes nothing.
        box.findChild<QLineEdit*>()->setText(box.text());
        box.interpretText();
        EXPECT_EQ(box.value(), 550001) << c.currency;
    }
    // settings and helper die with this test, so the globals must not keep pointing at them. The
    // loop uses EXPECT checks alone, which do not leave the function; an ASSERT there could skip
    // these two lines.
    g_pSettings = savedSettings;
    g_pHelper = savedHelper;
}

} // namespace
