#include "ui/screens/player/PlayerScoutingScreen.h"
#include "support/NavigationSupport.h"

#include "core/database/GameStream.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerScreenWorld.h"

#include <QBuffer>
#include <QSignalSpy>

namespace player_scouting_screen_test
{
using PlayerScoutingScreen = PlayerScreenWorld;

QStringList Texts(const ::PlayerScoutingScreen& screen)
{
    QStringList texts;
    for (int i = 0; i < ::PlayerScoutingScreen::kTextCount; ++i)
        texts.append(screen.TextLabel(i)->text());
    return texts;
}

CScoutReport* Report(CPlayer* p, const CTeam* club)
{
    PlayerScreenWorld::AddReport(p, club, 2);
    CScoutReport* r = p->m_lScoutReports.last();
    r->m_sPersonality = "Calm<br>";
    r->m_sStrength = "Skating<br>";
    r->m_sWeakness = "Hands<br>";
    r->m_sAbilityText = "Good";
    r->m_sPotentialText = "Better";
    r->m_sRecommendation = "Top six";
    r->m_dateUpdated = QDate(2014, 10, 5);
    return r;
}

// The page shows the report of the manager's club and no other: another
// club's report or none gives "No Info Available" in all seven places.
TEST_F(PlayerScoutingScreen, ShowsTheManagersClubsReportOnly)
{
    CPlayer* p = AddSkater(beta, "Scouted");
    Report(p, beta);
    {
        ::PlayerScoutingScreen screen(nullptr, {p->GetId()});
        EXPECT_EQ(screen.GetScoutReport(), nullptr);
        EXPECT_EQ(Texts(screen), QStringList(7, QStringLiteral("No Info Available")));
    }
    Report(p, alpha);
    ::PlayerScoutingScreen screen(nullptr, {p->GetId()});
    ASSERT_NE(screen.GetScoutReport(), nullptr);
    EXPECT_EQ(screen.GetScoutReport()->m_iTeamId, alpha->GetId());
    EXPECT_EQ(Texts(screen).mid(0, 6),
              QStringList({"Calm<br>", "Skating<br>", "Hands<br>", "Good", "Better", "Top six"}));
    // Without a scout the line names the day alone; with one, him too.
    EXPECT_EQ(Texts(screen)[6], QStringLiteral("This report was last updated on %1")
                                    .arg(m_Helper.GetDateTextLong(QDate(2014, 10, 5))));
    CPersonnel* scout = world.AddPersonnel();
    world.SetName(scout, QStringLiteral("Ivy"), QStringLiteral("Eyes"));
    p->m_lScoutReports.last()->m_iScoutId = scout->m_iId;
    screen.updateScreen();
    EXPECT_TRUE(Texts(screen)[6].endsWith(QStringLiteral(" by Ivy Eyes"))) << Texts(screen)[6].toStdString();

    // A manager without a club sees no report.
    manager->SetTeamId(-1);
    screen.updateScreen();
    EXPECT_EQ(Texts(screen), QStringList(7, QStringLiteral("No Info Available")));
}

// Report texts are UTF-8 in the record and in the saved entry: a name of any
// alphabet reads back the same.
TEST_F(PlayerScoutingScreen, NonAsciiNamesSurviveSaveAndLoad)
{
    CPlayer* p = AddSkater(beta, "Scouted");
    const QString text = QStringLiteral("J\u00f6rg \u00c5str\u00f6m skates like \u0160imon<br>");
    CScoutReport* r = Report(p, alpha);
    r->m_sStrength = text.toUtf8();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        PrepareGameStream(out);
        ASSERT_TRUE(r->Save(out));
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    PrepareGameStream(in);
    ASSERT_TRUE(r->Load(in));
    ::PlayerScoutingScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(screen.TextLabel(1)->text(), text);
}

// A link in a report text leaves the page once, through openLabelLink.
TEST_F(PlayerScoutingScreen, ALinkIsHandedOnOnce)
{
    CPlayer* p = AddSkater(alpha);
    ::PlayerScoutingScreen screen(nullptr, {p->GetId()});
    QSignalSpy links(&screen, &::PlayerFrame::openLabelLink);
    emit screen.TextLabel(2)->linkActivated(QStringLiteral("player:4"));
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0][0].toString(), QStringLiteral("player:4"));
}

// The panels stand in two columns right of the frame, the band below them.
TEST_F(PlayerScoutingScreen, PlacesItsPanelsFromTheScreenWidth)
{
    CPlayer* p = AddSkater(alpha);
    ::PlayerScoutingScreen screen(nullptr, {p->GetId()});
    EXPECT_EQ(screen.TextLabel(0)->geometry(), QRect(426, 74, 400, 114));  // PERSONALITY, left
    EXPECT_EQ(screen.TextLabel(2)->geometry(), QRect(878, 210, 400, 114)); // WEAKNESSES, right
    EXPECT_EQ(screen.TextLabel(5)->geometry(), QRect(878, 74, 400, 114));  // CURRENT ROLE, right
    EXPECT_EQ(screen.TextLabel(6)->geometry(), QRect(379, 482, 897, 20));
    EXPECT_FALSE(screen.findChild<QPushButton*>(QStringLiteral("scouting"))->isEnabled());
}

// History [player, retired]; tabs record nothing; the page draws for active,
// retired and missing players (the missing one empty and without actions).
TEST_F(PlayerScoutingScreen, HistoryAndRendering)
{
    CPlayer* p = AddSkater(alpha);
    {
        ::PlayerScoutingScreen screen(nullptr, {p->GetId()});
        screen.findChild<QPushButton*>(QStringLiteral("profile"))->click();
    }
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, -1);
    {
        ::PlayerScoutingScreen screen(nullptr, {p->GetId()});
        EXPECT_FALSE(screen.grab().isNull());
    }
    ASSERT_EQ(Nav().m_vEntries[0].m_iScreenType, 14);
    ::PlayerScoutingScreen restored(Nav().m_vEntries[0], nullptr);
    EXPECT_EQ(restored.GetPlayerId(), p->GetId());

    auto* retired = new CPlayer();
    retired->m_iId = g_RetiredPlayers.append(retired);
    retired->m_bRetired = true;
    retired->m_vPositionTable.fill(0);
    ::PlayerScoutingScreen old(nullptr, {retired->GetId(), true});
    EXPECT_FALSE(old.grab().isNull());
    EXPECT_EQ(Texts(old), QStringList(7, QStringLiteral("No Info Available")));

    ::PlayerScoutingScreen missing(nullptr, {70});
    EXPECT_FALSE(missing.grab().isNull());
    EXPECT_EQ(Texts(missing), QStringList(7, QString()));
    EXPECT_FALSE(missing.findChildren<QPushButton*>(QStringLiteral("action_menu"))[1]->isEnabled());
}
} // namespace player_scouting_screen_test
