#pragma once

#include <QPalette>
#include <QString>

class QApplication;

// The skin the program wears from its start, before any screen is built: the
// game's fonts, the skin's style sheet and the palette under it. The palette
// gives every widget that the sheet leaves alone (a page filling its
// background, a check box's caption, a list's rows) the skin's dark ground and
// light text, so that no widget falls back to the desktop's light grey.
namespace SkinSetup
{
// A file or folder of the installation, `relative` to the program's own folder
// when it is there, else to the working folder.
QString InstallationPath(const QString& programFolder, const QString& relative);
// Loads the game's font files from the data folder below `programFolder`
// (the working folder's when that has none) and lets the families the sheet
// asks for reach them.
void LoadFonts(const QString& programFolder);
// The skin's sheet with its pictures' folder filled in; empty when the file is missing.
QString ReadSheet(const QString& skinFolder);
// The skin's palette: dark ground, light text, the skin's blue for selections.
QPalette Palette();
// Gives the application the palette and the sheet; false when the sheet is missing.
bool Apply(QApplication& app, const QString& skinFolder);
} // namespace SkinSetup
