/*
 * Checks the game statistics popup against a game put together by hand. The tests add skaters with
 * their game entries, append events to the fixture's game, construct the popup on Played() and
 * read back its texts and shot marks. The popup comes last, because nothing in these tests tells
 * it to read the game again.
 */
#include "PostGamePopupFixture.h"

#include <QComboBox>
#include <QSignalSpy>

// The game statistics popup: nine rows of both clubs' sums of the game, and
// the shot map of one club and period.
class GameReportGamestatsScreenGrid : public PostGamePopupFixture
{
protected:
    // The nine values of a column (x 35 the away club, 309 the home club).
    static QStringList ColumnValues(const QWidget* popup, const char* name, int x)
    {
        QStringList values;
        // Rows stand 20 apart from y 135, so the ninth is at 295. A row without a label gives an
        // empty string through value(0), which keeps the later rows at their index.
        for (int r = 0; r < 9; ++r)
            values << RowTexts(popup, name, 135 + 20 * r, x, x + 1).value(0);
        return values;
    }
};

TEST_F(GameReportGamestatsScreenGrid, NineRowsOfBothClubsUnderTheirAbbreviations)
{
    CPlayer* a = AddSkater(m_pAway, 1, "Aho");
    CPlayer* h = AddSkater(m_pHome, 1, "Holm");
    CSkaterGameEntry& al = a->m_lSkaterGameEntries.back();
    al.m_iPenaltyMinutes = 4;
    al.m_iHits = 3;
    al.m_iFaceoffsWon = 2;
    al.m_iFaceoffsTaken = 3;
    al.m_iGiveaways = 1;
    al.m_iTakeaways = 5;
    CSkaterGameEntry& hl = h->m_lSkaterGameEntries.back();
    hl.m_iHits = 6;
    hl.m_iFaceoffsWon = 1;
    hl.m_iFaceoffsTaken = 3;
    // Away: two shots, one of them a power-play goal; home: one shot.
    AddEvent(CGameEvent::ShotOnGoal, 1, m_pAway, a);
    AddEvent(CGameEvent::Goal, 2, m_pAway, a, 60, 2);
    AddEvent(CGameEvent::ShotOnGoal, 3, m_pHome, h);
    // Two home penalties give the away club two chances, the away one the home club one.
    AddEvent(CGameEvent::Penalty, 1, m_pHome, h, 100, 1);
    AddEvent(CGameEvent::Penalty, 2, m_pHome, h, 100, 1);
    AddEvent(CGameEvent::Penalty, 3, m_pAway, a, 100, 1);
    GameReportGamestatsScreen popup(nullptr, Played());
    EXPECT_EQ(RowTexts(&popup, "standartBlueBold", 100, 0, 500), (QStringList{"AWY", "HOM"}));
    EXPECT_EQ(ColumnValues(&popup, "statAway", 35),
              (QStringList{"2", "1", "1", "2", "4", "3", "2 (66.6667%)", "1", "5"}));
    // The fifth value stays 0 in spite of two home penalty events: penalty minutes come from the
    // skater entries. The fourth, the power-play chances, counts the other club's penalties.
    EXPECT_EQ(ColumnValues(&popup, "statHome", 309),
              (QStringList{"1", "0", "0", "1", "0", "6", "1 (33.3333%)", "0", "0"}));
}

TEST_F(GameReportGamestatsScreenGrid, APercentageOverNothingIsNought)
{
    EXPECT_EQ(GameReportGamestatsScreen::PercentText(0, 0), QStringLiteral("0"));
    EXPECT_EQ(GameReportGamestatsScreen::PercentText(3, 0), QStringLiteral("0"));
    EXPECT_EQ(GameReportGamestatsScreen::PercentText(1, 2), QStringLiteral("50"));
    EXPECT_EQ(GameReportGamestatsScreen::PercentText(2, 3), QStringLiteral("66.6667"));
    AddSkater(m_pHome, 1, "Holm");
    GameReportGamestatsScreen popup(nullptr, Played());
    EXPECT_EQ(ColumnValues(&popup, "statHome", 309).value(6), QStringLiteral("0 (0%)")) << "no faceoff taken";
}

TEST_F(GameReportGamestatsScreenGrid, TheShotMapMarksTheChosenClubsShotsOfThePeriod)
{
    CPlayer* a = AddSkater(m_pAway, 1, "Aho");
    CPlayer* h = AddSkater(m_pHome, 1, "Holm");
    const auto shot = [&](int kind, int period, const CTeam* club, const CPlayer* p, int x, int y)
    {
        AddEvent(kind, period, club, p);
        Game().m_vEvents.last().m_iX = static_cast<uint16_t>(x);
        Game().m_vEvents.last().m_iY = static_cast<uint16_t>(y);
    };
    shot(CGameEvent::ShotOnGoal, 1, m_pHome, h, 540, 160);
    shot(CGameEvent::Goal, 1, m_pHome, h, 560, 150);
    shot(CGameEvent::ShotOnGoal, 2, m_pHome, h, 500, 100);
    shot(CGameEvent::ShotOnGoal, 1, m_pAway, a, 100, 160);
    shot(CGameEvent::ShotOnGoal, 3, m_pAway, a, 80, 200);
    // A penalty must leave no mark: the home club's first period has three events but two marks.
    shot(CGameEvent::Penalty, 1, m_pHome, h, 0, 0);
    GameReportGamestatsScreen popup(nullptr, Played());
    ASSERT_EQ(popup.ShotChoice()->count(), 6);
    EXPECT_EQ(popup.ShotChoice()->currentText(), QStringLiteral("Home 1st"));
    ASSERT_EQ(popup.ShotMarks().size(), 2) << "the home club's first period at the start";
    EXPECT_EQ(popup.ShotMarks()[0]->objectName(), QLatin1String(GameReportGamestatsScreen::kShotMark));
    EXPECT_EQ(popup.ShotMarks()[1]->objectName(), QLatin1String(GameReportGamestatsScreen::kGoalMark));
    const QPoint at = GameReportGamestatsScreen::MarkPosition(540, 160);
    EXPECT_EQ(popup.ShotMarks()[0]->geometry(), QRect(at.x() - 5, at.y() - 5, 10, 10));
    // Coordinates of 640 by 320 are scaled to 548 by 274 and moved down by 82, in whole numbers: x
    // is 462 and y is 82 + 137 = 219. The mark is centred there, so it starts at (457, 214).
    EXPECT_EQ(at, QPoint(540 * 548 / 640, 82 + 160 * 274 / 320));

    // The entries run through the home club's three periods, then the away club's. Entry 0 comes
    // last to show that the starting view is drawn again.
    const struct
    {
        int entry;
        int marks;
    } choices[] = {{1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}, {0, 2}};
    for (const auto& choice : choices)
    {
        popup.ShotChoice()->setCurrentIndex(choice.entry);
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so it is sent by hand.
        emit popup.ShotChoice()->activated(choice.entry);
        EXPECT_EQ(popup.ShotMarks().size(), choice.marks) << "entry " << choice.entry;
        EXPECT_EQ(popup.Rink()->findChildren<QLabel*>().size(), choice.marks) << "old marks are gone";
    }
    EXPECT_FALSE(popup.grab().isNull());
}
