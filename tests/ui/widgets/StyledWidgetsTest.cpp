/*
 * Checks the small styled widgets against what the skin relies on: class names and base classes
 * for the style sheet, star pictures for a player's rating, a faded logo and a box heading. The
 * fixture writes its own star pictures into a temporary skin folder and points the globals
 * g_FolderList and g_pSettings at its own data, then restores both in TearDown. It also builds a
 * club, a player and a scout report that ties the two together. The star tests change the ratings
 * in that report and read the resulting child labels back by position and colour.
 */
#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"
#include "ui/widgets/BackgroundLabel.h"
#include "ui/widgets/BoxAlternateRowLabel.h"
#include "ui/widgets/BoxRowLabel.h"
#include "ui/widgets/CheckBoxWhite.h"
#include "ui/widgets/ComplexMenuHeaderLabel.h"
#include "ui/widgets/GameFlagLabel.h"
#include "ui/widgets/GameInfoLabel.h"
#include "ui/widgets/GameLineupLabel.h"
#include "ui/widgets/HeaderLabel.h"
#include "ui/widgets/HeaderTableLabel.h"
#include "ui/widgets/LogoLabel.h"
#include "ui/widgets/PanelProfileLabel.h"
#include "ui/widgets/PlayerInfoLabel.h"
#include "ui/widgets/PlayerInfoTextLabel.h"
#include "ui/widgets/PlayoffLabel.h"
#include "ui/widgets/PlayoffLabelBlue.h"
#include "ui/widgets/ScoreboardLabelScore.h"
#include "ui/widgets/ScoreboardLabelText.h"
#include "ui/widgets/ScoreboardLabelTextPenalty.h"
#include "ui/widgets/StandardButton.h"
#include "ui/widgets/StandartLabel.h"
#include "ui/widgets/StandartLabelBold.h"
#include "ui/widgets/StandartLabelClick.h"
#include "ui/widgets/StandartLabelClickCalendar.h"
#include "ui/widgets/StandartLabelHead.h"
#include "ui/widgets/StandartLabelPadding.h"
#include "ui/widgets/StarLabel.h"
#include "ui/widgets/StartScreenSmallButton.h"
#include "ui/widgets/SubHeaderLabel.h"
#include "ui/widgets/TabButton.h"
#include "ui/widgets/TabButtonDown.h"
#include "ui/widgets/VerdanaBigBlackBoldLabel.h"
#include "ui/widgets/VerdanaBigBlackLabel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace
{
// One row of the class name test: the expected Qt base class, whether links in the text react to
// the mouse, and a function that builds the widget under a given parent.
struct Styled
{
    const char* base;
    bool clickable;
    std::function<QWidget*(QWidget*)> make;
};

// Hides the type T behind a std::function, so that widgets of unrelated classes fit in one array
// and one loop. T needs a constructor that can be called with just a parent.
template <class T> Styled Row(const char* base, bool clickable)
{
    return Styled{base, clickable, [](QWidget* parent) { return new T(parent); }};
}

// A skin folder with star pictures of their own sizes, so a test sees which
// picture a star shows.
class StyledWidgets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The globals are saved before anything can fail. A failed ASSERT below ends SetUp and
        // skips the test body, but TearDown still runs and writes these saved values back.
        m_SavedFolders = g_FolderList;
        m_pSavedSettings = g_pSettings;
        g_pSettings = &m_Settings;
        const QString icons = m_Dir.path() + QStringLiteral("/skins/default/icons/");
        QDir().mkpath(icons);
        const struct
        {
            const char* file;
            QColor colour;
        } pictures[] = {{"star_gold.png", Qt::yellow},
                        {"star_silver.png", Qt::gray},
                        {"star_half_gold.png", Qt::darkYellow},
                        {"star_half_silver.png", Qt::darkGray}};
        for (const auto& p : pictures)
        {
            // Each picture is one flat colour, so it can still be told by a single pixel after the
            // label has scaled it from 8 to 13 or 20 pixels.
            QImage image(8, 8, QImage::Format_ARGB32);
            image.fill(p.colour);
            ASSERT_TRUE(image.save(icons + QLatin1String(p.file)));
        }
        // Both entries name the temporary folder, so a lookup through either of them finds the
        // pictures written above.
        g_FolderList = {m_Dir.path(), m_Dir.path()};
        CLeague* league = m_World.AddLeague();
        m_pClub = m_World.AddTeam(league);
        m_pClub->m_bHumanManaged = true;
        m_World.AddActiveManager(m_pClub);
        m_pPlayer = m_World.AddPlayer();
        m_pReport = new CScoutReport();
        // The report carries the club's id and hangs on the player, which is how it is matched to
        // the club. m_pReport stays as a plain pointer so that a test can change the ratings
        // later.
        m_pReport->m_iTeamId = m_pClub->m_iId;
        m_pPlayer->m_lScoutReports.append(m_pReport);
    }
    void TearDown() override
    {
        g_FolderList = m_SavedFolders;
        g_pSettings = m_pSavedSettings;
    }

    // Collects the star labels that would show if their parent were shown. isVisibleTo gives that
    // answer without a window, where isVisible would be false for all of them, and it leaves out
    // stars that were hidden.
    static QList<QLabel*> Stars(const StarLabel& label)
    {
        QList<QLabel*> stars;
        for (QLabel* star : label.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (star->isVisibleTo(const_cast<StarLabel*>(&label)))
                stars << star;
        return stars;
    }
    static QRgb Colour(const QLabel* star) { return star->pixmap().toImage().pixel(0, 0); }

    // QTemporaryDir deletes its folder when it is destroyed, so the pictures last as long as the
    // fixture does.
    QTemporaryDir m_Dir;
    QStringList m_SavedFolders;
    CSettings* m_pSavedSettings = nullptr;
    CSettings m_Settings;
    TestWorld m_World;
    CTeam* m_pClub = nullptr;
    CPlayer* m_pPlayer = nullptr;
    CScoutReport* m_pReport = nullptr;
};

// The style sheet picks each kind by its class name, so every name must be the
// widget's own and the base must be the one the sheet's rules expect.
TEST_F(StyledWidgets, EachClassCarriesItsOwnNameForTheStyleSheet)
{
    const Styled rows[] = {
        Row<StandartLabel>("QLabel", false),
        Row<StandartLabelPadding>("QLabel", false),
        Row<StandartLabelBold>("QLabel", false),
        Row<StandartLabelClick>("QLabel", true),
        Row<StandartLabelClickCalendar>("QLabel", true),
        Row<StandartLabelHead>("QLabel", false),
        Row<HeaderLabel>("QLabel", false),
        Row<HeaderTableLabel>("QLabel", false),
        Row<SubHeaderLabel>("QLabel", false),
        Row<ComplexMenuHeaderLabel>("QLabel", false),
        Row<PlayoffLabel>("QLabel", false),
        Row<PlayoffLabelBlue>("QLabel", false),
        Row<ScoreboardLabelText>("QLabel", false),
        Row<ScoreboardLabelTextPenalty>("QLabel", false),
        Row<ScoreboardLabelScore>("QLabel", false),
        Row<GameLineupLabel>("QLabel", false),
        Row<GameInfoLabel>("QLabel", false),
        Row<PlayerInfoLabel>("QLabel", false),
        Row<PlayerInfoTextLabel>("QLabel", false),
        Row<VerdanaBigBlackBoldLabel>("QLabel", false),
        Row<VerdanaBigBlackLabel>("QLabel", false),
        Row<PanelProfileLabel>("QLabel", false),
        Row<GameFlagLabel>("QLabel", false),
        Row<BoxRowLabel>("QLabel", false),
        Row<BoxAlternateRowLabel>("QLabel", false),
        Row<StartScreenSmallButton>("QPushButton", false),
        Row<TabButton>("QPushButton", false),
        Row<TabButtonDown>("QPushButton", false),
        Row<StandardButton>("QPushButton", false),
        Row<CheckBoxWhite>("QCheckBox", false),
    };
    // Owns the widgets the rows create and deletes them when the test ends.
    QWidget parent;
    // An untouched QLabel supplies the default interaction flags, so the rows that are not
    // clickable are compared with Qt's own default and not with a fixed value.
    const QLabel plain;
    QStringList names;
    for (const Styled& row : rows)
    {
        QWidget* w = row.make(&parent);
        // The name comes from the class's own Q_OBJECT macro. A label without it would report
        // "QLabel" here and "QFrame" as its base, so the base check below would fail.
        const QString name = QString::fromLatin1(w->metaObject()->className());
        EXPECT_EQ(w->parent(), &parent) << name.toStdString();
        EXPECT_EQ(QString::fromLatin1(w->metaObject()->superClass()->className()), QLatin1String(row.base))
            << name.toStdString();
        names << name;
        if (auto* label = qobject_cast<QLabel*>(w))
        {
            EXPECT_EQ(label->textInteractionFlags(),
                      row.clickable ? Qt::LinksAccessibleByMouse : plain.textInteractionFlags())
                << name.toStdString();
        }
    }
    // If two rows reported the same name, the list would now be shorter than the table.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), static_cast<int>(std::size(rows)));
    EXPECT_TRUE(names.contains(QStringLiteral("StandartLabel"))) << "the skins spell it so";
}

TEST_F(StyledWidgets, StarsOfTheRatingTheClubSees)
{
    // Two rating points make one star and the rest is cut down to a half: 7.0 gives 3.5 stars, 6.9
    // gives 3.45 and so shows 3, and 1.0 gives the half star alone.
    struct Case
    {
        const char* name;
        double rating;
        bool potential, small;
        int full;
        bool half;
    } const cases[] = {
        {"ability 7.0: three and a half gold", 7.0, false, false, 3, true},
        {"potential 6.9: three silver", 6.9, true, false, 3, false},
        {"potential 7.0: three and a half silver", 7.0, true, false, 3, true},
        {"small stars", 7.0, false, true, 3, true},
        {"nothing for 0", 0.0, false, false, 0, false},
        {"a half star alone", 1.0, false, false, 0, true},
        {"ten stars", 20.0, true, true, 10, false},
    };
    for (const Case& c : cases)
    {
        // Both ratings get the same value, so the count is the same either way and the picture's
        // colour tells which set of stars was drawn.
        m_pReport->m_dSeenAbility = c.rating;
        m_pReport->m_dSeenPotential = c.rating;
        StarLabel label(nullptr, m_pPlayer, c.potential, c.small);
        const QList<QLabel*> stars = Stars(label);
        // Has to be an ASSERT, since the position and colour checks below rely on the number of
        // stars being right.
        ASSERT_EQ(stars.size(), c.full + (c.half ? 1 : 0)) << c.name;
        const int size = c.small ? 13 : 20;
        const QRgb full = QColor(c.potential ? Qt::gray : Qt::yellow).rgb();
        const QRgb half = QColor(c.potential ? Qt::darkGray : Qt::darkYellow).rgb();
        for (int i = 0; i < stars.size(); ++i)
        {
            // Stars stand side by side without a gap: the fourth large star starts at 3 * 20 = 60,
            // the fourth small one at 3 * 13 = 39.
            EXPECT_EQ(stars[i]->geometry(), QRect(i * size, 0, size, size)) << c.name << " star " << i;
            // The half star comes after the full ones, so its index equals c.full. For 7.0 the
            // stars 0 to 2 are full and star 3 is the half.
            EXPECT_EQ(Colour(stars[i]), c.half && i == c.full ? half : full) << c.name << " star " << i;
        }
    }
}

TEST_F(StyledWidgets, ANewRatingReplacesTheOldStars)
{
    m_pReport->m_dSeenAbility = 9.0;
    StarLabel label(nullptr, m_pPlayer, false, false);
    m_pReport->m_dSeenAbility = 2.0;
    label.SetPlayer(m_pPlayer, false, false);
    // 9.0 gave four and a half stars and 2.0 gives one, so an old star left visible would raise
    // the count.
    EXPECT_EQ(Stars(label).size(), 1);

    // The capture has to exist before the call whose message it should catch. The blank at the end
    // of the expected text belongs to the logged line.
    LogCapture log;
    label.SetPlayer(nullptr, false, false);
    EXPECT_TRUE(log.Lines().contains(QStringLiteral("StarLabel - Player -> NULL ")))
        << "a missing player is logged";
}

TEST_F(StyledWidgets, AFadedLogoKeepsItsSizeAtAFifthOfItsStrength)
{
    QPixmap logo(30, 20);
    logo.fill(QColor(200, 0, 0));
    LogoLabel label;
    label.SetFadedPixmap(logo);
    const QImage shown = label.pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(30, 20));
    const QColor pixel = shown.pixelColor(10, 10);
    // The fading shows in the alpha channel, while the red value stays at 200. 0.15 of 255 is
    // about 38, and the tolerance of 0.01 leaves room for rounding to whole steps.
    EXPECT_NEAR(pixel.alphaF(), 0.15, 0.01);
    EXPECT_EQ(pixel.red(), 200);
}

TEST_F(StyledWidgets, ABoxBackgroundCarriesItsHeading)
{
    // A box built without a title must still have its header label, at the same place and with no
    // text.
    for (const QString& title : {QStringLiteral("Forward Lines"), QString()})
    {
        BackgroundLabel box(nullptr, title);
        auto* header = box.findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->text(), title);
        EXPECT_EQ(header->geometry(), QRect(0, 5, 350, 20));
    }
}
} // namespace
