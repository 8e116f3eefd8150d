/*
 * Gives the application its look from the skin folder and the installation's data. LoadFonts
 * registers the font files and maps the family names the pages ask for, while Apply sets a fixed
 * dark palette and then the style sheet read from the skin folder. The two do not call each other,
 * and a missing font or sheet does not stop the rest.
 */
#include "app/SkinSetup.h"

#include "core/database/CSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>

namespace
{
// Lets a font family name reach the font loaded under another name.
void AddFontFamilyName(const QString& family, int fontId)
{
    // The list is empty when the font failed to load, and no substitution is made then. None is
    // needed either when the file already carries the wanted name.
    const QStringList loaded = QFontDatabase::applicationFontFamilies(fontId);
    if (!loaded.isEmpty() && !loaded.contains(family))
        QFont::insertSubstitution(family, loaded.first());
}
} // namespace

QString SkinSetup::InstallationPath(const QString& programFolder, const QString& relative)
{
    // An installation that keeps its data only in the folder it is started
    // from still finds its files there.
    const QString beside = QDir(programFolder).filePath(relative);
    // For "data/fonts" the program folder's own copy wins; otherwise the relative path goes back
    // unchanged and is resolved against the working directory. That second path is not checked, so
    // callers must cope with a missing file.
    return QFileInfo::exists(beside) ? beside : relative;
}

// Qt's font database needs the application object, so this must run after it is constructed.
void SkinSetup::LoadFonts(const QString& programFolder)
{
    static const char* const fonts[] = {"LCDBOLD.TTF",           "LCDLIGHT.TTF",      "LCDNORMAL.TTF",
                                        "LCDULTRA.TTF",          "UBUNTU.TTF",        "UBUNTU TESK-BOLD.TTF",
                                        "Rimeholt-HEADLINE.TTF", "Arimo-Regular.ttf", "Arimo-Bold.ttf"};
    const QDir folder(InstallationPath(programFolder, QStringLiteral("data/fonts")));
    // Holds one id per entry of the list above, in the same order. A font that fails to load adds
    // -1 rather than being left out, which keeps the fixed positions 4 and 6 below valid;
    // reordering the list means changing them too.
    QList<int> fontIds;
    for (const char* font : fonts)
        fontIds.append(QFontDatabase::addApplicationFont(folder.filePath(QString::fromLatin1(font))));
    // The style sheet and the profile pages ask for the families "Ubuntu" and
    // "Rimeholt Headline"; the font files may carry other family names.
    AddFontFamilyName(QStringLiteral("Ubuntu"), fontIds.at(4));
    AddFontFamilyName(QStringLiteral("Rimeholt Headline"), fontIds.at(6));
}

// Returns an empty string when the sheet cannot be opened, which Apply treats the same as an empty
// file.
QString SkinSetup::ReadSheet(const QString& skinFolder)
{
    QFile qss(QDir(skinFolder).filePath(QStringLiteral("default.qss")));
    if (!qss.open(QIODevice::ReadOnly))
        return QString();
    QString sheet = QString::fromUtf8(qss.readAll());
    CSettings::FillSkinPath(sheet, skinFolder);
    return sheet;
}

QPalette SkinSetup::Palette()
{
    const QColor ground(0x14, 0x28, 0x3a);
    const QColor text(0xe8, 0xee, 0xf3);
    const QColor muted(0x8a, 0x99, 0xa5);
    QPalette palette;
    // The groups are set one by one because the disabled one differs: its window, field and button
    // texts turn to the muted grey while the backgrounds stay the same. Inactive gets the active
    // colours, so a window keeps its look when it loses the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    {
        const bool off = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, ground);
        palette.setColor(group, QPalette::WindowText, off ? muted : text);
        palette.setColor(group, QPalette::Base, QColor(0x0d, 0x1b, 0x28));
        palette.setColor(group, QPalette::AlternateBase, QColor(0x17, 0x2e, 0x42));
        palette.setColor(group, QPalette::Text, off ? muted : text);
        palette.setColor(group, QPalette::PlaceholderText, muted);
        palette.setColor(group, QPalette::Button, QColor(0x1f, 0x4a, 0x6b));
        palette.setColor(group, QPalette::ButtonText, off ? muted : QColor(Qt::white));
        palette.setColor(group, QPalette::BrightText, QColor(Qt::white));
        palette.setColor(group, QPalette::Highlight, QColor(0x2b, 0x65, 0x91));
        palette.setColor(group, QPalette::HighlightedText, QColor(Qt::white));
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xf4, 0xf7, 0xfa));
        palette.setColor(group, QPalette::ToolTipText, QColor(0x1b, 0x2a, 0x38));
        palette.setColor(group, QPalette::Link, QColor(0x8f, 0xd3, 0xff));
        palette.setColor(group, QPalette::LinkVisited, QColor(0x8f, 0xd3, 0xff));
        palette.setColor(group, QPalette::Light, QColor(0x5d, 0x8f, 0xb5));
        palette.setColor(group, QPalette::Midlight, QColor(0x3a, 0x6a, 0x8f));
        palette.setColor(group, QPalette::Mid, QColor(0x2f, 0x5f, 0x85));
        palette.setColor(group, QPalette::Dark, QColor(0x0a, 0x15, 0x20));
        palette.setColor(group, QPalette::Shadow, QColor(0x04, 0x0a, 0x10));
    }
    return palette;
}

bool SkinSetup::Apply(QApplication& app, const QString& skinFolder)
{
    // Set before the sheet is read, so the dark colours are in force even when this returns false
    // for lack of a sheet.
    app.setPalette(Palette());
    const QString sheet = ReadSheet(skinFolder);
    if (sheet.isEmpty())
        return false;
    app.setStyleSheet(sheet);
    return true;
}
