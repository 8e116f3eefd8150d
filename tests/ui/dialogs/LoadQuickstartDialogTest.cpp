// The list of quick-start sets: which folders it shows and under what label,
// OK only after a set is chosen, the chosen set's description, and what OK
// hands on to the start of the game.
#include "ui/dialogs/LoadQuickstartDialog.h"

#include "core/database/GlobalState.h"
#include "core/sim/QuickstartGame.h"
#include "core/sim/ShippedSetTexts.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/tables/Table.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTranslator>
#include <gtest/gtest.h>

namespace
{
// The dialog fills its list while it is being built, so each test writes its set folders first and
// constructs the dialog afterwards. The tests then drive it through OpenGameSlot and its buttons.
class LoadQuickstartDialogList : public ::testing::Test
{
protected:
    // A null array makes the folder alone, without info.dat. An ASSERT failure here ends only this
    // helper, not the test that called it.
    void AddSet(const QString& folder, const QByteArray& info)
    {
        const QString path = m_Folders.Root() + "/quickstart_games/" + folder;
        QDir().mkpath(path);
        if (info.isNull())
            return;
        QFile file(path + "/info.dat");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(info);
    }
    // Column 0 shows its text through a QLabel set on the row, so the label is read instead of the
    // item's own text. A row without such a label yields "?" and fails the comparison.
    static QStringList Labels(const LoadQuickstartDialog& dialog)
    {
        QStringList labels;
        Table* list = dialog.SetList();
        for (int row = 0; row < list->topLevelItemCount(); ++row)
        {
            auto* label = qobject_cast<QLabel*>(list->itemWidget(list->topLevelItem(row), 0));
            labels << (label ? label->text() : QStringLiteral("?"));
        }
        return labels;
    }

    dialog_test::WindowSize m_Size{1024, 768};
    dialog_test::TestSavesFolders m_Folders;
    QWidget m_Parent;
};

TEST_F(LoadQuickstartDialogList, OnlyFoldersWithADescriptionAreListedUnderTheirShortName)
{
    AddSet("Majors.quick", QuickstartGame::InfoFile("The season as of 5 March", "Majors"));
    AddSet("Broken.quick", QByteArray());
    // The label drops six characters, the length of ".quick", whatever they are: "Majors.quick"
    // becomes "Majors", while the seven letters of "Oddname" leave only "O".
    AddSet("Oddname", QuickstartGame::InfoFile("Not a set ending", "Oddname"));
    AddSet("Spring.quick", QuickstartGame::InfoFile("Spring", "Spring"));
    LoadQuickstartDialog dialog(&m_Parent, 600, 500, "Load a Quickstart Game", "", "CREATE GAME", "CANCEL",
                                "");
    EXPECT_EQ(Labels(dialog), (QStringList{"Majors", "O", "Spring"}));
    // Column 1 holds the folder's position among all four by name: Broken 0, Majors 1, Oddname 2,
    // Spring 3. Spring is therefore row 2 of the list but carries 3.
    EXPECT_EQ(dialog.SetList()->topLevelItem(2)->text(1), "3") << "positions count the unlisted folders too";
    EXPECT_EQ(dialog.NameField()->text(), "New Game");
    EXPECT_EQ(dialog.NameField()->y(), 260);
    EXPECT_FALSE(dialog.OkButton()->isEnabled()) << "nothing chosen yet";
    EXPECT_FALSE(dialog.grab().isNull());
}

TEST_F(LoadQuickstartDialogList, ChoosingASetShowsItsDescriptionAndOkHandsOnItsStoredName)
{
    // A set folder renamed outside the game keeps the name it was saved under.
    AddSet("Renamed.quick", QuickstartGame::InfoFile("Opening day, all clubs", "Original"));
    LoadQuickstartDialog dialog(&m_Parent, 600, 500, "Load a Quickstart Game", "", "CREATE GAME", "CANCEL",
                                "");
    QTreeWidgetItem* row = dialog.SetList()->topLevelItem(0);
    ASSERT_NE(row, nullptr);
    dialog.OpenGameSlot(row, 1);
    EXPECT_FALSE(dialog.OkButton()->isEnabled()) << "only the visible column chooses";
    dialog.OpenGameSlot(row, 0);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(dialog.DescriptionView()->toPlainText(), "Opening day, all clubs");
    EXPECT_TRUE(dialog.DescriptionView()->isReadOnly());

    dialog.NameField()->setText("Spring Run");
    QSignalSpy ok(&dialog, &LoadQuickstartDialog::okReaction);
    QSignalSpy closed(&dialog, &LoadQuickstartDialog::closeDialog);
    dialog.OkButton()->click();
    ASSERT_EQ(ok.count(), 1);
    EXPECT_EQ(ok.at(0).at(0).toString(), "Spring Run");
    // The name comes from inside info.dat with ".quick" added, so the folder name "Renamed.quick"
    // does not appear here.
    EXPECT_EQ(ok.at(0).at(1).toString(), "Original.quick");
    EXPECT_EQ(ok.at(0).at(2).value<USHORT>(), 9999);
    EXPECT_EQ(closed.count(), 0) << "the start screen closes it";
}

TEST_F(LoadQuickstartDialogList, ADamagedDescriptionReadsEmpty)
{
    // The length is given because the array would otherwise end at the first zero byte and the
    // file would be empty.
    AddSet("Damaged.quick", QByteArray("\x00\x00", 2));
    LoadQuickstartDialog dialog(&m_Parent, 600, 500, "Load a Quickstart Game", "", "CREATE GAME", "CANCEL",
                                "");
    // The damaged set still has a row, and choosing it must work without a readable description or
    // name.
    dialog.OpenGameSlot(dialog.SetList()->topLevelItem(0), 0);
    EXPECT_TRUE(dialog.DescriptionView()->toPlainText().isEmpty());
    EXPECT_TRUE(dialog.StoredName().isEmpty());
}

// The game's own sets speak the player's language; the description on file
// stays the English one the set was shipped with.
TEST_F(LoadQuickstartDialogList, AShippedSetIsDescribedInThePlayersLanguage)
{
    AddSet("OpeningDay.quick",
           QuickstartGame::InfoFile(ShippedSetTexts::English("OpeningDay", 2014), "OpeningDay"));
    QTranslator german;
    // The path is relative, so the test has to run from the folder that holds data/languages.
    ASSERT_TRUE(german.load(QStringLiteral("./data/languages/rimeholt_de")));
    // The translator goes in before the dialog is built and comes out only after the shown text
    // has been copied, so that the change of language cannot alter what is compared.
    QCoreApplication::installTranslator(&german);
    LoadQuickstartDialog dialog(&m_Parent, 600, 500, "Load a Quickstart Game", "", "CREATE GAME", "CANCEL",
                                "");
    dialog.OpenGameSlot(dialog.SetList()->topLevelItem(0), 0);
    const QString shown = dialog.DescriptionView()->toPlainText();
    QCoreApplication::removeTranslator(&german);
    // The year 2014 given to the English text returns in the German one as the season 2014-2015.
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("Der erste Spieltag der Saison 2014-2015"))) << shown.toStdString();
    EXPECT_EQ(dialog.StoredName(), "OpeningDay");
}
} // namespace
