/*
 * Loads the skin's button styles from a text file and puts the skin folder's path into them.
 * ReadButtonStyles empties the old styles, matches each line against the keys from ButtonStyleKey,
 * and calls FillSkinPath last, once later lines can no longer replace a style.
 */
#include "core/database/CSettings.h"
#include "core/database/TextLines.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

const char* CSettings::ButtonStyleKey(SkinStyle style)
{
    // Indexed by SkinStyle, so the order must follow the enum. The closing " = " keeps similar
    // keys apart: "style_normal = " does not occur in a line with "style_normal_no_team = ".
    static const char* const keys[kButtonStyleCount] = {
        "style_normal = ",         "style_active = ",      "style_normal_no_team = ",
        "style_active_no_team = ", "style_disabled = ",    "style_pbp = ",
        "style_shot_marker = ",    "style_goal_marker = ", "style_goal_marker_text = ",
    };
    return style >= 0 && style < kButtonStyleCount ? keys[style] : "";
}

void CSettings::ReadButtonStyles(const QString& skinFolder)
{
    for (int i = 0; i < kButtonStyleCount; ++i)
        m_asSkinStyles[i].clear();

    QFile file(QDir(skinFolder).filePath(QStringLiteral("sub_buttons.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // A style is one line of style sheet.
    constexpr qint64 kMaxStyleBytes = 4096;
    QString line;
    while (TextLines::ReadLine(file, line, kMaxStyleBytes))
    {
        for (int i = 0; i < kButtonStyleCount; ++i)
        {
            const QString key = QString::fromLatin1(ButtonStyleKey(static_cast<SkinStyle>(i)));
            if (!line.contains(key, Qt::CaseSensitive))
                continue;
            // Works on a copy, since the line is still compared with the remaining keys. For
            // example, "style_active = color: red" leaves "color: red".
            QString style = line;
            style.remove(key, Qt::CaseInsensitive);
            m_asSkinStyles[i] = style;
        }
    }

    // Only the tab buttons take pictures from the skin.
    for (int i = kStyleNormal; i <= kStyleDisabled; ++i)
        FillSkinPath(m_asSkinStyles[i], skinFolder);
}

void CSettings::FillSkinPath(QString& text, const QString& skinFolder)
{
    static const QRegularExpression placeholder(QStringLiteral("\\[%SKINPATH\\]"),
                                                QRegularExpression::CaseInsensitiveOption);
    text.replace(placeholder, QDir(skinFolder).absolutePath());
}
