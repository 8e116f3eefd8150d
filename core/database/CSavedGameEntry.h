#pragma once

#include <QDataStream>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

// One game in the list of saved games.
class CSavedGameEntry
{
public:
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

    // The game folder's own copy of the entry ("saved_game.dat"), written with
    // the save's other files and put in place with them, so it always speaks
    // for the save beside it, however the program ended: the entry, then each
    // file of the save with its size.
    using FileSizes = QList<QPair<QString, qint64>>;
    bool SaveInFolder(QDataStream& out, const FileSizes& files) const;
    bool LoadFromFolder(QDataStream& in, FileSizes& files);

    QString m_sLeagueName;
    QString m_sText2;
    QString m_sText3;
    QString m_sGameName;
    QString m_sFolderName;
    QString m_sFolderPath;
    QString m_sText4;
    QDate m_dGameDate;
    bool m_bFlag1 = false;
    bool m_bMissing = false;
    bool m_bPreselect = false;
    QDate m_adDates[3];
    int m_iEntryId = -1;
    bool m_bLastFlag = false;
    int32_t m_iLastNumber = 0;
    // Not stored: why the game's folder cannot be loaded as it stands (a file
    // missing, cut short or unreadable), found by the list's scan; empty for
    // a sound folder.
    QString m_sDamage;
};
