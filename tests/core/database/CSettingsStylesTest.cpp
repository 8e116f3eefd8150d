/*
 * Exercises ReadButtonStyles, which reads sub_buttons.txt in a skin folder and fills the style
 * slots of the settings. A line belongs to a style when it holds that style's key; the key is cut
 * out and the rest becomes the style text. Each read replaces all button styles, so nothing of an
 * earlier skin remains, while slots outside that range are left alone. The tests write small skins
 * into a temporary folder, and one reads the skin that comes with the sources.
 */
#include "core/database/CSettings.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace settings_styles_test
{
// Each test gets a fresh folder and fresh settings. Skin writes the text and returns the folder
// that is then passed to ReadButtonStyles.
class CSettingsStyles : public ::testing::Test
{
protected:
    // A skin folder holding "sub_buttons.txt" with the given text.
    QString Skin(const QByteArray& text)
    {
        const QString folder = m_Folders.Root() + QStringLiteral("/skins/default");
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/sub_buttons.txt"));
        // If the file cannot be opened, the folder is still returned. The read then leaves the
        // styles empty, so tests that expect text fail there.
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return folder;
    }

    TestFolders m_Folders;
    CSettings m_Settings;
};

TEST_F(CSettingsStyles, EachLineSetsTheStylesWhoseKeyItHolds)
{
    // The lines mix the cases on purpose: blanks before a key, one key given three times, a
    // placeholder in either case, a key that no style has and a line without a key.
    const QString skin = Skin("style_normal = QPushButton { border-image: url([%SKINPATH]/tab.png); }\n"
                              "  style_pbp = QLabel { background: [BGCOLOR]; }\n"
                              "STYLE_ACTIVE = QPushButton { color: red; }\n"
                              "style_active = first\n"
                              "style_active = second [%skinpath]\n"
                              "style_goal_marker = QLabel { background: [PRIMARY_COLOR]; }\n"
                              "style_shot_marker = [%SKINPATH]/shot.png\n"
                              "style_unknown = ignored\n"
                              "no key on this line\n");
    // The text above has no line for this style, so the old value must be cleared and not kept.
    m_Settings.m_asSkinStyles[CSettings::kStyleDisabled] = QStringLiteral("left from an earlier skin");
    // Slot 12 is not filled from this file, so a read that clears too many slots would wipe it.
    m_Settings.m_asSkinStyles[12] = QStringLiteral("not a button style");
    m_Settings.ReadButtonStyles(skin);
    // The placeholder is replaced by the absolute path of the skin folder, so the expected texts
    // are built from the same form.
    const QString path = QDir(skin).absolutePath();
    const struct Case
    {
        const char* name;
        CSettings::SkinStyle style;
        QString expected;
    } cases[] = {
        {"placeholder in a tab style", CSettings::kStyleNormal,
         QStringLiteral("QPushButton { border-image: url(%1/tab.png); }").arg(path)},
        {"blanks before the key stay", CSettings::kStylePlayByPlay,
         QStringLiteral("  QLabel { background: [BGCOLOR]; }")},
        {"the later line wins, placeholder in small letters", CSettings::kStyleActive,
         QStringLiteral("second %1").arg(path)},
        {"goal marker", CSettings::kStyleGoalMarker,
         QStringLiteral("QLabel { background: [PRIMARY_COLOR]; }")},
        {"the goal marker's text is a style of its own", CSettings::kStyleGoalMarkerText, QString()},
        {"no placeholder replaced in a marker style", CSettings::kStyleShotMarker,
         QStringLiteral("[%SKINPATH]/shot.png")},
        {"a style missing from the file is empty", CSettings::kStyleDisabled, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_Settings.m_asSkinStyles[c.style], c.expected) << c.name;
    EXPECT_EQ(m_Settings.m_asSkinStyles[12], QStringLiteral("not a button style"));
}

TEST_F(CSettingsStyles, OneLineCanHoldSeveralKeys)
{
    // Both keys occur in one line, so both styles are set from it, each from the whole line.
    const QString skin = Skin("style_normal_no_team = A style_disabled = B\n");
    m_Settings.ReadButtonStyles(skin);
    // Each style loses its own key only.
    EXPECT_EQ(m_Settings.m_asSkinStyles[CSettings::kStyleNormalNoTeam],
              QStringLiteral("A style_disabled = B"));
    EXPECT_EQ(m_Settings.m_asSkinStyles[CSettings::kStyleDisabled],
              QStringLiteral("style_normal_no_team = A B"));
    // The key includes the " = " after the name. That is why style_normal does not match a line
    // that has style_normal_no_team.
    EXPECT_TRUE(m_Settings.m_asSkinStyles[CSettings::kStyleNormal].isEmpty());
}

TEST_F(CSettingsStyles, NoFileLeavesEveryStyleEmpty)
{
    // Filling the slots first makes the difference between a slot that was cleared and one that
    // was never touched visible.
    for (int i = 0; i < CSettings::kButtonStyleCount; ++i)
        m_Settings.m_asSkinStyles[i] = QStringLiteral("old");
    m_Settings.ReadButtonStyles(m_Folders.Root() + QStringLiteral("/no_skin"));
    for (int i = 0; i < CSettings::kButtonStyleCount; ++i)
        EXPECT_TRUE(m_Settings.m_asSkinStyles[i].isEmpty())
            << CSettings::ButtonStyleKey(CSettings::SkinStyle(i));
}

TEST_F(CSettingsStyles, TheShippedSkinFillsEveryStyle)
{
    m_Settings.ReadButtonStyles(QStringLiteral(RIMEHOLT_SOURCE_DIR "/data/skins/default"));
    for (int i = 0; i < CSettings::kButtonStyleCount; ++i)
    {
        const QString& style = m_Settings.m_asSkinStyles[i];
        EXPECT_FALSE(style.isEmpty()) << CSettings::ButtonStyleKey(CSettings::SkinStyle(i));
        // A key left in the text means it was not cut out, for instance because it stands in the
        // line twice.
        EXPECT_FALSE(style.contains(QLatin1String(CSettings::ButtonStyleKey(CSettings::SkinStyle(i)))))
            << style.toStdString();
        // The order of the enum matters here: styles up to kStyleDisabled must have the skin path
        // filled in, and a style inserted before it falls under this check too. Marker styles may
        // keep the placeholder, as the shot marker case above shows.
        if (i <= CSettings::kStyleDisabled)
        {
            EXPECT_FALSE(style.contains(QLatin1String("[%SKINPATH]"), Qt::CaseInsensitive));
        }
    }
}

TEST_F(CSettingsStyles, AnOverlongLineIsCutAndTheNextLineIsRead)
{
    // The line is over a megabyte long. Its tail has to be skipped up to the line break, or it
    // would be read as further lines.
    const QString skin = Skin("style_pbp = " + QByteArray(1024 * 1024, 'p') +
                              "\nstyle_active = QPushButton { color: red; }\n");
    m_Settings.ReadButtonStyles(skin);
    const int key = int(qstrlen(CSettings::ButtonStyleKey(CSettings::kStylePlayByPlay)));
    // The cut comes before the key is removed: 4096 characters less the 12 of "style_pbp = " leave
    // 4084.
    EXPECT_EQ(m_Settings.m_asSkinStyles[CSettings::kStylePlayByPlay].size(), 4096 - key);
    EXPECT_EQ(m_Settings.m_asSkinStyles[CSettings::kStyleActive], QStringLiteral("QPushButton { color: red; }"));
}
} // namespace settings_styles_test
