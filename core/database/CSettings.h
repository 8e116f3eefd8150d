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

    CSettings();

    void SetAllPageHelp(bool show);
    void SetLastGameName(const QString& name) { m_sLastGameName = name; }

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
