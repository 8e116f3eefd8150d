// The manager menu: the entries of a manager with or without a club and with
// no active manager, and the club home entry's selection.
#include "ui/game/ManagerMenuDialog.h"

#include "core/database/ActingManager.h"
#include "ui/game/MenuTestWorld.h"
#include "support/WindowView.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Adds nothing to the shared world; it gives these tests a suite name of their own, so each one
// starts with a fresh league, two clubs and an active manager at Rivertown.
class ManagerMenuDialogCases : public MenuTestWorld
{
};

TEST_F(ManagerMenuDialogCases, AManagerWithAClubSeesHisClubAndCanResign)
{
    // Qt reads a single & in a button's text as a shortcut mark, so the entry has to double it;
    // the lookup therefore asks for "Smith && Sons". The name is set before the menu is built.
    club->m_sName = QStringLiteral("Smith & Sons");
    ManagerMenuDialog menu(nullptr);
    QPushButton* home = Entry(menu, QStringLiteral("Smith && Sons Home Screen"));
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(Shown(home));
    EXPECT_TRUE(Shown(Entry(menu, QStringLiteral("Resign from Team"))));
    // Against the test without a club, where the same distance is 20: hiding the resign entry must
    // close the gap and not leave an empty row.
    EXPECT_EQ(Entry(menu, QStringLiteral("Available Jobs"))->y(),
              Entry(menu, QStringLiteral("Owner Confidence"))->y() + 40);
}

TEST_F(ManagerMenuDialogCases, AManagerWithoutAClubHasNeitherHomeNorResign)
{
    manager->SetTeamId(-1);
    ManagerMenuDialog menu(nullptr);
    // The club entry is sought by its ending, since no club name is left to look for. "Manager
    // Home Screen" has the same ending and stays visible, so it is excluded.
    for (QPushButton* entry : menu.findChildren<QPushButton*>())
        if (entry->text().endsWith(QStringLiteral("Home Screen")) && entry->text() != "Manager Home Screen")
        {
            EXPECT_FALSE(Shown(entry));
        }
    EXPECT_FALSE(Shown(Entry(menu, QStringLiteral("Resign from Team"))));
    EXPECT_EQ(Entry(menu, QStringLiteral("Available Jobs"))->y(),
              Entry(menu, QStringLiteral("Owner Confidence"))->y() + 20);
}

TEST_F(ManagerMenuDialogCases, WithoutAnActiveManagerOnlyTheWorldsPagesAndTheHomePage)
{
    SetActingManager(kNoManager);
    ManagerMenuDialog menu(nullptr);
    QStringList shown;
    for (const QPushButton* entry : menu.findChildren<QPushButton*>())
        if (Shown(entry))
            shown << entry->text();
    EXPECT_EQ(shown, (QStringList{"Manager Home Screen", "Hall Of Fame", "Explore Game World"}));
}

TEST_F(ManagerMenuDialogCases, TheClubHomeEntrySelectsTheManagersClub)
{
    // Views the other club first, so that an entry which merely kept the current selection would
    // fail the last check.
    ViewClub(other->GetId());
    ManagerMenuDialog menu(nullptr);
    QSignalSpy close(&menu, &ManagerMenuDialog::closeComplexMenu);
    QSignalSpy open(&menu, &ManagerMenuDialog::openTeamHomeScreen);
    Entry(menu, QStringLiteral("Rivertown Home Screen"))->click();
    EXPECT_EQ(close.count(), 1);
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(open.at(0).at(1).value<ClubRef>().club, club->GetId());
}

TEST_F(ManagerMenuDialogCases, ResigningAsksTheResignationQuestion)
{
    ManagerMenuDialog menu(nullptr);
    QSignalSpy question(&menu, &ManagerMenuDialog::openQuestionDialog);
    Entry(menu, QStringLiteral("Resign from Team"))->click();
    ASSERT_EQ(question.count(), 1);
    EXPECT_EQ(question.at(0).at(0).toInt(), 7);
}
} // namespace
