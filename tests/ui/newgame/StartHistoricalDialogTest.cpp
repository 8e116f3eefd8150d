// The historical start page: the seasons it offers, the empty set, Return as
// OK and the refused name.
#include "ui/newgame/StartHistoricalDialog.h"

#include "core/league/CLeague.h"
#include "support/GameDate.h"
#include "ui/dialogs/DialogTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace dialog_test;

namespace
{
// Every test here starts with FillSet, which supplies the history and then has the dialog build
// its page from it. The dialog is declared last, so it is constructed after the window size, the
// folders and the date, and destroyed before them.
class StartHistoricalDialogPage : public ::testing::Test
{
protected:
    // A set whose first league's history runs over the given seasons.
    void FillSet(int from, int to)
    {
        auto league = std::make_unique<CLeague>();
        for (int year = from; year <= to; ++year)
        {
            // The season year goes into the first column as a 16-bit number, and the other columns
            // keep the filler 9999. Rows are appended to one flat vector, so FillSet(1960, 1970)
            // adds 11 times kStructureColumns values.
            QVector<uint16_t> row(CLeague::kStructureColumns, 9999);
            row[0] = static_cast<uint16_t>(year);
            league->m_viStructureHistory += row;
        }
        // The set takes ownership and league is empty afterwards. The history has to be in place
        // before updateDialog runs, because a later call does not build the page again.
        m_Dialog.Set().leagues.append(std::move(league));
        m_Dialog.updateDialog();
    }

    QComboBox* Seasons() const
    {
        return m_Dialog.findChild<QComboBox*>(QLatin1String(StartHistoricalDialog::kSeasonCombo));
    }

    WindowSize m_Size{1024, 768};
    TestSavesFolders m_Folders;
    GameDate m_Date{QDate(2013, 10, 1)};
    StartHistoricalDialog m_Dialog{
        nullptr,   700,      480, QStringLiteral("Start a Historical Game"), QString(), QStringLiteral("OK"),
        QString(), QString()};
};

TEST_F(StartHistoricalDialogPage, OffersTheSeasonsFrom1947ToTheOneBeforeTheWorlds)
{
    // The history begins in 1917 but the list begins in 1947, so 66 seasons are expected, with
    // 2012 as the last.
    FillSet(1917, 2012);
    ASSERT_NE(Seasons(), nullptr);
    ASSERT_EQ(Seasons()->count(), 2012 - 1947 + 1);
    EXPECT_EQ(Seasons()->itemText(0), QStringLiteral("1947"));
    EXPECT_EQ(Seasons()->itemData(Seasons()->count() - 1).toInt(), 2012);
    EXPECT_EQ(Seasons()->currentIndex(), 0);
    EXPECT_TRUE(m_Dialog.OkButton()->isEnabled());
    EXPECT_EQ(m_Dialog.ReadOptions().season, 1947);
    EXPECT_TRUE(m_Dialog.ReadOptions().retireInActualYear);
    EXPECT_EQ(m_Dialog.findChild<QLabel*>(QLatin1String(StartHistoricalDialog::kNoSeasonLabel)), nullptr);
    // The page is built once.
    m_Dialog.updateDialog();
    m_Dialog.createDialog();
    EXPECT_EQ(m_Dialog.findChildren<QComboBox*>(QLatin1String(StartHistoricalDialog::kSeasonCombo)).size(),
              1);
    EXPECT_FALSE(m_Dialog.grab().isNull());
}

TEST_F(StartHistoricalDialogPage, WithoutASeasonOkIsDisabledAndTheDialogSaysWhy)
{
    // This history ends seven years before 1947, so no season qualifies, although the league does
    // have rows.
    FillSet(1917, 1940);
    ASSERT_NE(Seasons(), nullptr);
    EXPECT_EQ(Seasons()->count(), 0);
    EXPECT_FALSE(m_Dialog.OkButton()->isEnabled());
    const auto* label = m_Dialog.findChild<QLabel*>(QLatin1String(StartHistoricalDialog::kNoSeasonLabel));
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text().isEmpty());
    QSignalSpy messages(&m_Dialog, &StartHistoricalDialog::openMessageDialog);
    // The name is still missing, so a Return that got through would raise the name error, as in
    // the next test. A count of 0 therefore shows that Return respects the disabled button.
    QTest::keyClick(m_Dialog.NameField(), Qt::Key_Return);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(StartHistoricalDialogPage, ReturnInTheNameFieldActsAsOk)
{
    FillSet(1960, 1970);
    QSignalSpy messages(&m_Dialog, &StartHistoricalDialog::openMessageDialog);
    // No name is typed first, so OK is reached with nothing to accept and the refusal message is
    // the visible proof that Return arrived.
    QTest::keyClick(m_Dialog.NameField(), Qt::Key_Return);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), QStringLiteral("Error!"));
    EXPECT_EQ(messages.at(0).at(1).toString(),
              QStringLiteral("Invalid Game Name! A game needs a name: its folder and its place in the list "
                             "of saved games take it."));
    // The refused name leaves the page and the world as they were, ready for
    // another try.
    EXPECT_TRUE(m_Dialog.OkButton()->isEnabled());
    EXPECT_EQ(g_pSim->World().m_iSeasonYear, 2013);
}
} // namespace
