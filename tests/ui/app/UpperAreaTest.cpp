#include "app/UpperArea.h"
#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "core/people/CPlayer.h"
#include "ui/app/GameSkin.h"
#include "ui/app/SimRunWorld.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/Calendar.h"
#include "ui/widgets/CalendarDay.h"
#include "ui/widgets/ReadableColour.h"
#include "ui/widgets/StandartLabelClickCalendar.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextDocumentFragment>

namespace
{
TEST(UpperArea, CarriesTheCalendarStripAndPassesItsLinksOn)
{
    const uint16_t saved = g_usWindowWidth;
    g_usWindowWidth = 1280;
    {
        UpperArea bar(nullptr);
        Calendar* strip = bar.GetCalendar();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->geometry(), QRect(592, 0, 1280 - 662, 36));
        ASSERT_EQ(strip->m_Days.size(), 3u);
        QSignalSpy links(&bar, &UpperArea::openLabelLink);
        emit strip->m_Days[1]->m_pDisplaySub->linkActivated(QStringLiteral("game_result#4"));
        ASSERT_EQ(links.count(), 1);
        EXPECT_EQ(links.at(0).at(0).toString(), QStringLiteral("game_result#4"));
    }
    g_usWindowWidth = saved;
}

// The bar shows the league and the club the window has selected: the world's
// own, whatever an earlier test selected (a club screen's test left its club
// selected, an index this world does not have, and the club button stayed
// empty).
class UpperAreaBar : public SimRunWorld
{
public:
    UpperAreaBar()
    {
        ViewLeague(league->GetId());
        ViewClub(club->GetId());
    }
    // The view is the window's, shared by every test of the run.
    ~UpperAreaBar() override { Navigator::ClearView(); }
};

TEST_F(UpperAreaBar, ALongLeagueNameIsCutToItsLabelAndAShortOneIsNot)
{
    for (const auto& [name, cut] :
         {std::pair{QStringLiteral("Rimeholt Hockey League of the Northern Provinces"), true},
          std::pair{QStringLiteral("Metro League"), false}})
    {
        league->SetName(name);
        UpperArea bar(nullptr);
        bar.UpdateUpperArea();
        const auto labels =
            bar.findChildren<StandartLabelClickCalendar*>(QStringLiteral("upper_area_calendar_headline"));
        ASSERT_EQ(labels.size(), 1) << name.toStdString();
        EXPECT_EQ(labels[0]->text().contains(name), !cut) << name.toStdString();
        EXPECT_EQ(labels[0]->text().contains(QChar(0x2026)), cut) << name.toStdString();
    }
}

// In team colours the strip is tinted with the club's colour: the upper row
// stays light, the lower one takes the colour. Every caption, date and result
// reads on the row it stands on (white "LOADED GAME:", "YESTERDAY" and
// "TODAY" stood on the light row), whatever the club's colours.
TEST_F(UpperAreaBar, TheStripsTextReadsOnTheClubsColours)
{
    struct Case
    {
        const char* name;
        QColor primary;
        QColor text;
    };
    const Case cases[] = {
        {"purple with white", QColor(0x4b, 0x2e, 0x83), QColor(Qt::white)},
        {"navy with orange", QColor(0x0b, 0x1f, 0x3f), QColor(0xf2, 0x8c, 0x28)},
        {"gold with black", QColor(0xf2, 0xc2, 0x1b), QColor(Qt::black)},
        {"white with red", QColor(Qt::white), QColor(0xc8, 0x10, 0x2e)},
        {"red with white", QColor(0xc8, 0x10, 0x2e), QColor(Qt::white)},
    };
    static const QRegularExpression kLinkColour(QStringLiteral("color:\\s*(#[0-9a-fA-F]{6})"));
    const GameSkin skin;
    ASSERT_TRUE(skin.Applied());
    CSettings settings;
    settings.m_bTeamColors = true;
    CSettings* const oldSettings = g_pSettings;
    g_pSettings = &settings;
    QStringList unreadable;
    for (const Case& c : cases)
    {
        club->m_cPrimary = c.primary;
        club->m_cText = c.text;
        UpperArea bar(nullptr);
        bar.resize(1280, UpperArea::kHeight);
        bar.show();
        bar.UpdateUpperAreaInfo(-1, -1, club->GetId(), -1, -1, -1, false, false);
        QCoreApplication::processEvents();
        const QImage shown = bar.grab().toImage();
        const QLabel* ground = bar.findChild<QLabel*>(QStringLiteral("upper_area_calendar_bg"));
        ASSERT_NE(ground, nullptr);
        for (const char* row : {"upper_area_calendar_headline", "upper_area_calendar_display_sub"})
            for (const QLabel* label : bar.findChildren<QLabel*>(QLatin1String(row)))
            {
                if (label->text().isEmpty() || !label->isVisibleTo(&bar))
                    continue;
                // The strip's ground left of its first column, on the label's row.
                const int y = label->mapTo(&bar, QPoint(0, label->height() / 2)).y();
                const QColor under = shown.pixelColor(ground->mapTo(&bar, QPoint(2, 0)).x(), y);
                // A link carries its own colour.
                const QRegularExpressionMatch link = kLinkColour.match(label->text());
                const QColor text = link.hasMatch() ? QColor(link.captured(1))
                                                    : label->palette().color(label->foregroundRole());
                const double contrast = ReadableColour::Contrast(text, under);
                if (contrast < 4.5)
                    unreadable << QStringLiteral("%1: \"%2\" %3 on %4 (%5:1)")
                                      .arg(QLatin1String(c.name), label->text().left(40), text.name(), under.name())
                                      .arg(contrast, 0, 'f', 2);
            }
    }
    g_pSettings = oldSettings;
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
}

TEST_F(UpperAreaBar, ALongClubNameIsCutToItsButtonAndKeptWholeInTheToolTip)
{
    club->m_sName = QStringLiteral("Maple Harbour");
    club->m_sNickname = QStringLiteral("Yellowjackets of the Great Northern Lakes");
    UpperArea bar(nullptr);
    bar.UpdateUpperArea();
    const auto* button = bar.findChild<QPushButton*>(QStringLiteral("upper_area_team_menu"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->text().endsWith(QChar(0x2026)));
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
    EXPECT_TRUE(button->toolTip().contains(QStringLiteral("YELLOWJACKETS OF THE GREAT NORTHERN LAKES")));
}

TEST_F(UpperAreaBar, TheClubAndLeagueButtonsAreReadableWithoutSkinPictures)
{
    UpperArea bar(nullptr);
    bar.UpdateUpperArea();
    for (const char* name : {"upper_area_team_menu", "upper_area_league_menu"})
    {
        const auto* button = bar.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("color: #ffffff"))) << name;
        EXPECT_FALSE(button->styleSheet().contains(QStringLiteral("border-image"))) << name;
    }
}

// The four small buttons at the left of the strip show what they do, by a
// picture that needs no skin file and by a tooltip; each picture differs.
TEST_F(UpperAreaBar, TheSmallButtonsCarryPicturesAndTooltips)
{
    UpperArea bar(nullptr);
    bar.UpdateUpperArea();
    QList<QImage> pictures;
    for (const char* name : {"upper_area_back_button", "upper_area_next_button", "upper_area_home_button",
                             "upper_area_search_button"})
    {
        const auto* button = bar.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
        ASSERT_FALSE(button->icon().isNull()) << name;
        const QImage picture = button->icon().pixmap(20, 20).toImage();
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += qAlpha(picture.pixel(x, y)) > 128;
        EXPECT_GT(drawn, 20) << name;
        EXPECT_FALSE(pictures.contains(picture)) << name;
        pictures << picture;
    }
}

TEST_F(UpperAreaBar, APlayersLineNamesHisClubHisOrganisationOrFreeAgent)
{
    club->m_sName = QStringLiteral("Granite Heights");
    CPlayer* player = world.AddPlayer();
    world.SetName(player, QStringLiteral("Nils"), QStringLiteral("Ekdahl"));
    player->m_iPosition = CPlayer::PosRightWing;
    player->SetBirthDate(1995, 5, 27);
    struct Case
    {
        const char* what;
        int team;
        int franchise;
        QString club;
        uint16_t number; // 0: none, a free agent's
    };
    const Case cases[] = {{"on the club's roster", club->GetId(), club->GetId(), club->m_sName, 17},
                          {"a prospect playing elsewhere", -1, club->GetId(), club->m_sName, 44},
                          {"a free agent", -1, -1, QStringLiteral("Free Agent"), 0}};
    for (const Case& c : cases)
    {
        player->SetTeamId(c.team);
        player->SetFranchiseTeamId(c.franchise);
        player->SetJerseyNumber(c.number);
        UpperArea bar(nullptr);
        bar.UpdateUpperAreaInfo(-1, -1, -1, player->m_iId, -1, -1, false, false);
        bool found = false;
        QString headline;
        for (const QLabel* label : bar.findChildren<QLabel*>())
        {
            found = found || (label->text().contains(QStringLiteral(", RW, ")) &&
                              label->text().contains(c.club.toUpper()));
            if (label->text().contains(QStringLiteral("NILS EKDAHL")))
                headline = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        }
        EXPECT_TRUE(found) << c.what;
        // The headline names him with his number, and without one when he
        // wears none.
        EXPECT_EQ(headline,
                  c.number ? QStringLiteral("NILS EKDAHL #%1").arg(c.number) : QStringLiteral("NILS EKDAHL"))
            << c.what;
    }
}

// In a game of several human managers only a commissioner plays the days on;
// a game of one manager opened afterwards in the same window plays again.
TEST_F(UpperAreaBar, ThePlayButtonFollowsTheGameOpenNow)
{
    UpperArea bar(nullptr);
    const auto* play = bar.findChild<QPushButton*>(QStringLiteral("upper_area_play_menu"));
    ASSERT_NE(play, nullptr);
    m_Date.World().m_bSeveralHumanManagers = true;
    bar.UpdateUpperArea();
    EXPECT_FALSE(play->isEnabled()) << "several managers, none a commissioner";
    EXPECT_TRUE(play->toolTip().contains(QStringLiteral("Commissioner Mode")))
        << "the button that stays off says how to play on";
    m_Date.World().m_bSeveralHumanManagers = false;
    bar.UpdateUpperArea();
    EXPECT_TRUE(play->isEnabled()) << "his game alone";
    EXPECT_TRUE(play->toolTip().isEmpty());
    bar.SetRunning(true);
    bar.DisableButtons();
    bar.UpdateUpperArea();
    EXPECT_FALSE(play->isEnabled()) << "a run of days keeps it off";
}
} // namespace
