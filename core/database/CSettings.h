#pragma once

#include <QDataStream>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>

// The user's preferences that outlive a game, kept in "settings.dat" in the config
// folder: window and display mode, language, money and date style, units, team
// colours, the live game view's choices and which help pages to show.
class CSettings
{
public:
    static constexpr int kHighlightFilters = 8;
    static constexpr int kPageHelpPages = 13;
    static constexpr int kSkinStyles = 16;
    // The skin's run-time styles in m_asSkinStyles, one per key of the skin's
    // "sub_buttons.txt". The tab styles hold the placeholders [PRIMARY_COLOR],
    // [PRIMARY_COLOR_HOVER] and [TEXTCOLOR] for the club's colours, the
    // play-by-play line [BGCOLOR] and [TEXTCOLOR], the rink markers
    // [PRIMARY_COLOR] and [TEXTCOLOR]; the screens fill them in a copy.
    enum SkinStyle
    {
        kStyleNormal,         // a tab button of a game-day screen
        kStyleActive,         // the current tab button
        kStyleNormalNoTeam,   // a tab button without club colours
        kStyleActiveNoTeam,   // the current tab button without club colours
        kStyleDisabled,       // a disabled tab button
        kStylePlayByPlay,     // the live game's small play-by-play line
        kStyleShotMarker,     // a shot on the rink
        kStyleGoalMarker,     // a goal on the rink
        kStyleGoalMarkerText, // the text on a goal marker
        kButtonStyleCount
    };

    CSettings();

    void SetAllPageHelp(bool show);
    void SetLastGameName(const QString& name) { m_sLastGameName = name; }

    // Fills the button styles from "sub_buttons.txt" in the skin folder: each
    // line whose text holds a style's key (exact letters) sets that style to
    // the line without the key; a later line wins. "[%SKINPATH]" in the tab
    // styles becomes the skin folder. A missing file leaves them all empty.
    void ReadButtonStyles(const QString& skinFolder);
    static const char* ButtonStyleKey(SkinStyle style);
    // Replaces "[%SKINPATH]", in any letter case, by the skin folder's absolute
    // path (forward slashes, no trailing slash).
    static void FillSkinPath(QString& text, const QString& skinFolder);

    // settings.dat has no version field; see CSettings_File.cpp for its layout.
    bool Save(QDataStream& out) const;
    // Reads the whole record before it replaces this one. False, with the record
    // unchanged, when the file ends among its leading fields or inside a field;
    // an older file that ends between two trailing fields gives those fields
    // their empty values.
    bool Load(QDataStream& in);

    QString m_sSkinName = QStringLiteral("default");
    bool m_bWindowed = true;
    bool m_abHighlightFilter[kHighlightFilters];
    bool m_bTeamColors = false;
    QDateTime m_dtInstallTime;
    int32_t m_aiReserved[3] = {0, 0, 0};
    bool m_bMetricSystem = false;
    QString m_asSkinStyles[kSkinStyles];
    uint8_t m_iClockSpeed = 2;
    uint8_t m_iPbpSpeed = 2;
    uint8_t m_iWatchMode = 0;
    bool m_bTurnBased = false;
    QString m_sWindowSize;
    uint16_t m_iCurrency = 0;
    uint16_t m_iDateFormat = 0;
    QList<bool> m_abPageHelp;
    bool m_bAssistantGm = true;
    QString m_sLastGameName;
    uint16_t m_iLanguage = 0;
};

// The one settings record of the program's run; made at start-up.
extern CSettings* g_pSettings;
