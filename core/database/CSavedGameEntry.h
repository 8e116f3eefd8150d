#pragma once

#include <QDataStream>
#include <QDate>
#include <QString>

// One game in the list of saved games.
class CSavedGameEntry
{
public:
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in);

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
};
