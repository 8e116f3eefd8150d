/*
 * Checks how amounts are converted, grouped and rounded for display. The currency in m_Settings is
 * read at the time of the call and selects rate, sign and separator; an unknown currency gives
 * empty text. Grouping and rounding are tested without touching that setting.
 */
#include "core/helper/HelperTestSupport.h"

#include <limits>

namespace
{
const QString kEuro(QChar(0x20AC));

struct MoneyCase
{
    int iCurrency;
    int iAmount;
    QString sText;
};
} // namespace

using CHelperMoney = HelperTest;

TEST_F(CHelperMoney, MoneyTextFollowsTheCurrencyOfTheSettings)
{
    // Converted amounts are cut, not rounded: 101 x 0.69 = 69.69 gives 69. The large amounts guard
    // the range, since 80,000,000 x 69 is far beyond an int although the result, 55,200,000, fits.
    const MoneyCase cases[] = {
        {0, 0, "$0"},
        {0, 999, "$999"},
        {0, 1000, "$1,000"},
        {0, 18500, "$18,500"},
        {0, 1234567, "$1,234,567"},
        {0, 987654321, "$987,654,321"},
        {0, 2000000000, "$2,000,000,000"},
        {0, -1234, "$-1,234"},
        {0, -123456, "$-123,456"},
        {1, 100, "$94"},
        {1, 999, "$939"},
        {1, 1000, "$940"},
        {1, 1234567, "$1,160,492"},
        {2, 100, "69" + kEuro},
        {2, 1000, "690" + kEuro},
        {2, 1234567, "851.851" + kEuro},
        {2, 5000000, "3.450.000" + kEuro},
        {2, 72000000, "49.680.000" + kEuro},
        {2, 80000000, "55.200.000" + kEuro},
        {2, 101, "69" + kEuro},
        {2, -1000, "-690" + kEuro},
        {1, 60000000, "$56,400,000"},
        {3, 1000, ""},
    };
    for (const MoneyCase& c : cases)
    {
        m_Settings.m_iCurrency = c.iCurrency;
        EXPECT_EQ(m_Helper.GetMoneyText(c.iAmount), c.sText) << c.iCurrency << " " << c.iAmount;
    }
}

TEST_F(CHelperMoney, CurrencyPrefixes)
{
    const QString expected[] = {"US$ ", "C$ ", kEuro + " ", ""};
    for (int currency = 0; currency < 4; ++currency)
    {
        m_Settings.m_iCurrency = currency;
        EXPECT_EQ(m_Helper.GetCurrencyPrefix(), expected[currency]) << currency;
    }
}

TEST_F(CHelperMoney, GroupedNumbers)
{
    const std::pair<int, QString> cases[] = {
        {0, "0"},
        {123, "123"},
        {1000, "1,000"},
        {18500, "18,500"},
        {999999, "999,999"},
        {7654321, "7,654,321"},
        {2000000000, "2000000000"},
        {-123, "-123"},
        {-123456, "-123,456"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(m_Helper.GetGroupedNumberText(number), text) << number;
}

TEST_F(CHelperMoney, RoundMoneyMovesToTheNextStep)
{
    struct Case
    {
        int iAmount;
        bool bUp;
        int iResult;
    };
    // The step grows with the amount: 100 for 150, 1,000 for 12,345, 5,000 for 100,001 and 10,000
    // for 7,654,321. Exact multiples stay put. Down means towards the smaller number, so -150
    // becomes -200. At both ends of int the next step would not fit, and the last multiple inside
    // the range is returned.
    const Case cases[] = {
        {12345, true, 13000},
        {12345, false, 12000},
        {12000, true, 12000},
        {12000, false, 12000},
        {150, true, 200},
        {150, false, 100},
        {0, true, 0},
        {9999, true, 10000},
        {99999, true, 100000},
        {99001, false, 99000},
        {100001, true, 105000},
        {999999, true, 1000000},
        {999999, false, 995000},
        {7654321, false, 7650000},
        {7654321, true, 7660000},
        {-150, false, -200},
        {-150, true, -100},
        {-100, true, -100},
        {-99999, false, -100000},
        {std::numeric_limits<int>::max(), true, 2147480000},
        {std::numeric_limits<int>::min(), false, -2147483600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_Helper.RoundMoney(c.iAmount, c.bUp), c.iResult) << c.iAmount << (c.bUp ? " up" : " down");
}
