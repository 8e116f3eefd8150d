/*
 * Plays one whole seeded game of the real engine through the live screen and checks the end state,
 * the list of lines and the score shown. The fixture supplies what the screen and the game draw
 * on: texts, skin styles, data folder, rosters, crests and the random seed, and it restores the
 * replaced globals afterwards. The test calls the screen's timer slots itself instead of waiting
 * for the timers, takes pictures part of the way through, plays on to the end and presses the
 * button that closes the game.
 */
#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/sim/GameInPlayFixture.h"
#include "core/sim/PlayByPlayLines.h"
#include "core/text/TextEngine.h"
#include "ui/game/live/BoxScoreBox.h"
#include "ui/game/live/GameMenuBox.h"
#include "ui/game/live/GameScreen.h"
#include "ui/game/live/GameTextBoxSmall.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/screens/ShellState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <ostream>

// One seeded game of the real match engine, watched on the live game screen
// from the opening faceoff to END GAME, with pictures of both views in a
// small and a large window.
namespace
{
class LiveGamePlay : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        m_OldWidth = g_usWindowWidth;
        m_pOldHelper = g_pHelper;
        g_pHelper = &m_Helper;
        m_pOldText = g_pTextEngine;
        // The global engine is swapped only if the text file loads; otherwise the previous one
        // stays in use.
        if (m_Text.LoadTextFile(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/text/english.xml")))
            g_pTextEngine = &m_Text;
        m_OldSettings = LiveViewStyle::Settings();
        // Defaults come first and the skin's button styles are read on top of them, so nothing
        // left by an earlier test shows through. The old settings must already be saved at this
        // point.
        LiveViewStyle::Settings() = CSettings();
        LiveViewStyle::Settings().ReadButtonStyles(QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/skins/default"));
        SetWindow(1024, 768);
        // The installation's data folder, where the rink's zone picture lies.
        m_OldFolders = g_FolderList;
        // Padding with empty entries makes the index DMPT_DATA exist before it is assigned.
        while (g_FolderList.size() <= DMPT_DATA)
            g_FolderList.append(QString());
        g_FolderList[DMPT_DATA] = QStringLiteral(RIMEHOLT_SOURCE_DIR "/data");
        // The rosters must be filled before the attribute loop, which walks the global player list
        // and skips empty slots. Consistency is fixed at 21; the other attributes get 9 plus a
        // remainder of 7, so 9 to 15. Attribute 5 of the player with id 3, for instance, becomes 9
        // + 8 % 7 = 10, unless it is consistency.
        FillRoster(m_pHome);
        FillRoster(m_pAway);
        // Players of a decent league, each a little different, and clubs with a crest.
        for (CPlayer* p : g_Players)
            if (p)
                for (int a = 0; a < CPlayer::AttrCount; ++a)
                    p->m_aAttributes[a] =
                        static_cast<uint16_t>(a == CPlayer::AttrConsistency ? 21 : 9 + (p->m_iId + a) % 7);
        m_pHome->m_Logo = Crest(QColor(0x8A, 0x1C, 0x2B), QStringLiteral("H"));
        m_pAway->m_Logo = Crest(QColor(0x1B, 0x4F, 0x8C), QStringLiteral("S"));
        m_pHome->m_sName = QStringLiteral("Hamilton");
        m_pHome->m_sNickname = QStringLiteral("Harriers");
        m_pHome->m_cPrimary = QColor(0x8A, 0x1C, 0x2B);
        m_pHome->m_cText = QColor(Qt::white);
        m_pAway->m_sName = QStringLiteral("Sundsvall");
        m_pAway->m_sNickname = QStringLiteral("Stags");
        m_pAway->m_cPrimary = QColor(0x1B, 0x4F, 0x8C);
        m_pAway->m_cText = QColor(0xFF, 0xD8, 0x4A);
        m_pRules->SetPeriodLength(4);
        // Seeding comes right before PrepareGame, so the game's draws from g_Random start at the
        // same point in each run. A draw placed between the two lines would lead to a different
        // game.
        g_Random.InitGenrand(20140101);
        Sim().PrepareGame(m_pLeague, &m_Game, nullptr);
    }
    void TearDown() override
    {
        LiveViewStyle::Settings() = m_OldSettings;
        g_FolderList = m_OldFolders;
        // The text engine and the helper in use may be members of this fixture, so the global
        // pointers have to leave them before the object is destroyed.
        g_pTextEngine = m_pOldText;
        g_pHelper = m_pOldHelper;
        SetWindow(m_OldWidth, 768);
        GameInPlayFixture::TearDown();
    }

    static void SetWindow(int width, int height)
    {
        g_usWindowWidth = static_cast<uint16_t>(width);
        g_usWindowHeight = static_cast<uint16_t>(height);
        g_iScreenTop = 0;
        g_iScreenWidth = width;
        g_iScreenHeight = height;
    }

    static QImage Crest(const QColor& colour, const QString& letter)
    {
        QImage image(120, 120, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it is cleared to transparent before the circle
        // is drawn.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(colour);
        p.setPen(QPen(Qt::white, 6));
        // The pen is 6 wide and reaches 3 beyond the circle's edge, so the ring runs from 3 to 117
        // and stays inside the 120 pixels.
        p.drawEllipse(QRectF(6, 6, 108, 108));
        p.setFont(QFont(QStringLiteral("Ubuntu"), 48, QFont::Bold));
        p.drawText(QRectF(0, 0, 120, 120), Qt::AlignCenter, letter);
        return image;
    }

    // Plays the screen's timers by hand, pressing PLAY at every break, until
    // the game is over or the limit is reached; false at the limit.
    static bool Watch(GameScreen& screen, int limit)
    {
        // One pass makes at most one slot call, chosen by the timer that is active, so the limit
        // counts calls and not seconds. With no timer active the game is either over, which the
        // visible end button tells, or waiting for PLAY. A limit of 1 moves the screen on by a
        // single call.
        for (int i = 0; i < limit; ++i)
        {
            if (screen.StepTimer()->isActive())
                screen.simStep();
            else if (screen.TextTimer()->isActive())
                screen.updatePbPText();
            else if (screen.GoalTimer()->isActive())
                screen.updateGoalText();
            else if (screen.ClockTimer()->isActive())
                screen.updateClock();
            else if (!screen.MenuBox()->EndGameButton()->isHidden())
                return true;
            else
                screen.startStopSim();
        }
        return false;
    }

    // The screen in the skin the program wears, with its fonts.
    static void Dress(GameScreen& screen)
    {
        // A static local is set up once, so the fonts are registered on the first call and later
        // screens reuse them. The returned value serves no purpose beyond giving the static
        // something to hold.
        static const bool fonts = []
        {
            for (const QString& file :
                 QDir(QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/fonts")).entryList(QDir::Files))
                QFontDatabase::addApplicationFont(QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/fonts/") + file);
            return true;
        }();
        (void)fonts;
        const QString skin = QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/skins/default");
        QFile qss(skin + QStringLiteral("/default.qss"));
        // A failed assertion here leaves Dress but not the test that called it; the screen then
        // simply stays without the style sheet.
        ASSERT_TRUE(qss.open(QIODevice::ReadOnly));
        QString sheet = QString::fromLatin1(qss.readAll());
        // The skin's folder has to be filled into the text before Qt parses the sheet.
        CSettings::FillSkinPath(sheet, skin);
        screen.setStyleSheet(sheet);
    }

    // The screen's picture; written to the folder RIMEHOLT_GRAB_DIR names, when it does.
    static QPixmap Grab(GameScreen& screen, const QString& name)
    {
        // Pending show and layout events are handled first, so the picture has the boxes in place.
        // Timers that are due can fire here as well.
        QApplication::processEvents();
        const QPixmap picture = screen.grab();
        // An unset variable gives an empty string, and then no file is written.
        const QString folder = qEnvironmentVariable("RIMEHOLT_GRAB_DIR");
        if (!folder.isEmpty())
            picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
        return picture;
    }

    CHelper m_Helper;
    CHelper* m_pOldHelper = nullptr;
    TextEngine m_Text;
    TextEngine* m_pOldText = nullptr;
    CSettings m_OldSettings;
    QStringList m_OldFolders;
    int m_OldWidth = 1024;
};

TEST_F(LiveGamePlay, ASeededGameIsWatchedToTheEnd)
{
    LiveViewStyle::Settings().m_iWatchMode = 3;
    GameScreen screen(nullptr);
    Dress(screen);
    screen.show();
    // False is the wanted answer: after 400 calls the game must not be over yet, or the pictures
    // below would not be from the middle of it.
    ASSERT_FALSE(Watch(screen, 400)) << "the game is under way";
    EXPECT_GT(g_PlayByPlayLines.size(), 5);

    // Mid-game pictures of both views, small window and large, while a line is read out.
    for (int i = 0; i < 5000 && screen.TextStrip()->TextLabel()->text().isEmpty(); ++i)
        Watch(screen, 1);
    // By now the strip holds a line, unless 5000 single calls went by without one. That limit ends
    // the loop either way, and the check here is on the picture's size alone.
    const QPixmap small1 = Grab(screen, QStringLiteral("live_game_1024_view1"));
    EXPECT_EQ(small1.size(), QSize(1024, 768));
    screen.changeView();
    EXPECT_EQ(Grab(screen, QStringLiteral("live_game_1024_view2")).size(), QSize(1024, 768));
    // A second change brings back the first view, in which the game is later played on.
    screen.changeView();
    // The size is read from globals, so it is set before the second screen is built, and set back
    // before the first one continues.
    SetWindow(1920, 1080);
    {
        GameScreen large(nullptr);
        Dress(large);
        large.show();
        EXPECT_EQ(Grab(large, QStringLiteral("live_game_1920_view1")).size(), QSize(1920, 1080));
        large.changeView();
        EXPECT_EQ(Grab(large, QStringLiteral("live_game_1920_view2")).size(), QSize(1920, 1080));
        EXPECT_EQ(large.TextStrip()->x(), 333) << "the wide layout";
    }
    SetWindow(1024, 768);

    // The high limit turns a game that gets stuck into a failed test instead of an endless loop.
    ASSERT_TRUE(Watch(screen, 400000)) << "the final horn";
    // A clock of -1 marks the finished game, as opposed to 0, which a period can reach while more
    // play follows.
    EXPECT_EQ(Play().gameClock, -1);
    // Marks and lines are parallel lists, so their lengths have to agree.
    EXPECT_EQ(screen.LineMarks().size(), g_PlayByPlayLines.size());
    // The two-character marks steer how a line is shown and must be stripped before it is stored;
    // "**Welcome" would be kept as "Welcome".
    for (const QString& line : g_PlayByPlayLines)
        for (const char* mark : {"||", "**", "$$", "&&", "??"})
            ASSERT_FALSE(line.contains(QLatin1String(mark))) << line.toStdString();
    screen.ScoreBox()->UpdateBoxScore();
    // Labels are looked up by exact name, so the spelling here has to match the one the box uses.
    EXPECT_EQ(screen.ScoreBox()->Label("Sccoreboard_score_home")->text(),
              QString::number(m_Game.GetHomeScore()));
    EXPECT_EQ(screen.ScoreBox()->Label("Sccoreboard_score_away")->text(),
              QString::number(m_Game.GetAwayScore()));
    Grab(screen, QStringLiteral("live_game_1024_final"));

    screen.MenuBox()->EndGameButton()->click();
    EXPECT_TRUE(m_Game.m_bPlayed);
    EXPECT_TRUE(screen.IsFinished());
}
} // namespace
