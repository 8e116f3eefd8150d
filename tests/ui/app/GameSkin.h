#pragma once

#include "app/SkinSetup.h"

#include <QApplication>
#include <QPalette>
#include <QString>

// The game's skin for the life of a test, as the window starts with it: the
// installation's fonts, its style sheet and palette. The sheet and palette
// before it come back when the scope ends, so that the tests after it run in
// the plain look. Run from the build folder.
class GameSkin
{
public:
    GameSkin() : m_sOldSheet(qApp->styleSheet()), m_OldPalette(QApplication::palette())
    {
        SkinSetup::LoadFonts(QStringLiteral("."));
        m_bApplied = SkinSetup::Apply(*qApp, QStringLiteral("./data/skins/default"));
    }
    ~GameSkin()
    {
        qApp->setStyleSheet(m_sOldSheet);
        QApplication::setPalette(m_OldPalette);
    }
    GameSkin(const GameSkin&) = delete;
    GameSkin& operator=(const GameSkin&) = delete;

    // The skin's sheet was found and set.
    bool Applied() const { return m_bApplied; }

private:
    QString m_sOldSheet;
    QPalette m_OldPalette;
    bool m_bApplied = false;
};
