/*
 * Checks the player statistics popup, which fills one table of skaters and one of goaltenders for
 * the club picked in its box. The test gives both clubs players with entries for the game,
 * constructs the popup and then switches to the away club and back, reading both tables on the
 * way.
 */
#include "PostGamePopupFixture.h"

#include <QComboBox>

// The player statistics popup: the shown club's skaters and goaltenders of
// the selected game, the home club first, the away club on choice.
class GameReportPlayerstatsScreenTable : public PostGamePopupFixture
{
protected:
    static QStringList Row(const Table* table, int row)
    {
        QStringList cells;
        const QTreeWidgetItem* item = table->topLevelItem(row);
        // The table's last column is left out. A row that does not exist gives an empty list, so
        // the comparison fails without a null access.
        for (int c = 0; item && c < table->columnCount() - 1; ++c)
            cells << item->text(c);
        return cells;
    }
};

TEST_F(GameReportPlayerstatsScreenTable, TheChoiceSwitchesBetweenTheClubsPlayers)
{
    CPlayer* h = AddSkater(m_pHome, 1, "Holm");
    CSkaterGameEntry& line = h->m_lSkaterGameEntries.back();
    line.m_iGoals = 1;
    line.m_iAssists = 2;
    line.m_iPlusMinus = -2;
    line.m_iPenaltyMinutes = 2;
    line.m_iShots = 4;
    line.m_iHits = 3;
    // Even and power-play time are added: 600 + 90 seconds make 11:30. The points are a sum too, 1
    // + 2 = 3.
    line.m_iTimeEven = 600;
    line.m_iTimePowerPlay = 90;
    AddGoalie(m_pHome, "Keeper", 1, 30, 2, 3600);
    AddGoalie(m_pHome, "Backup", 0, 0, 0, 0);
    AddSkater(m_pAway, 2, "Aho");
    AddSkater(m_pAway, 3, "Berg");

    GameReportPlayerstatsScreen popup(nullptr, Played());
    EXPECT_EQ(popup.ShownTeam(), m_pHome->m_iId);
    EXPECT_EQ(popup.TeamChoice()->currentText(), QStringLiteral("Home"));
    ASSERT_EQ(popup.SkaterTable()->topLevelItemCount(), 1);
    EXPECT_EQ(Row(popup.SkaterTable(), 0),
              (QStringList{h->GetPositionShort(), "Jon Holm", "1", "2", "3", "-2", "2", "4", "3", "11:30"}));
    ASSERT_EQ(popup.GoalieTable()->topLevelItemCount(), 1) << "the backup never went in";
    const QStringList goalie = Row(popup.GoalieTable(), 0);
    EXPECT_EQ(goalie.mid(1),
              (QStringList{"Jon Keeper", "30", "2", BoxscorePage::SavePercentageText(30, 2), "60:00"}));

    popup.TeamChoice()->setCurrentIndex(1);
    emit popup.TeamChoice()->activated(1);
    EXPECT_EQ(popup.ShownTeam(), m_pAway->m_iId);
    EXPECT_EQ(popup.SkaterTable()->topLevelItemCount(), 2);
    // The away club has no goaltender, so the home club's row has to go on the switch.
    EXPECT_EQ(popup.GoalieTable()->topLevelItemCount(), 0);

    popup.TeamChoice()->setCurrentIndex(0);
    emit popup.TeamChoice()->activated(0);
    EXPECT_EQ(popup.ShownTeam(), m_pHome->m_iId);
    EXPECT_EQ(popup.SkaterTable()->topLevelItemCount(), 1);
    EXPECT_FALSE(popup.grab().isNull());
}
