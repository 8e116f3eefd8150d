#include "core/database/CSavedGameEntry.h"

#include "core/database/GameStream.h"

bool CSavedGameEntry::Save(QDataStream& out) const
{
    out << m_sGameName << m_sFolderPath;
    WriteDate(out, m_dGameDate);
    out << m_sLeagueName << m_sText2 << m_sText3 << m_bFlag1 << m_bMissing << m_sFolderName << m_bPreselect;
    WriteDate(out, m_adDates[0]);
    out << m_sText4;
    WriteDate(out, m_adDates[2]);
    WriteDate(out, m_adDates[1]);
    out << m_bLastFlag << m_iLastNumber;
    return out.status() == QDataStream::Ok;
}

bool CSavedGameEntry::Load(QDataStream& in)
{
    in >> m_sGameName >> m_sFolderPath;
    m_dGameDate = ReadDate(in);
    in >> m_sLeagueName >> m_sText2 >> m_sText3 >> m_bFlag1 >> m_bMissing >> m_sFolderName >> m_bPreselect;
    m_adDates[0] = ReadDate(in);
    in >> m_sText4;
    m_adDates[2] = ReadDate(in);
    m_adDates[1] = ReadDate(in);
    in >> m_bLastFlag >> m_iLastNumber;
    return in.status() == QDataStream::Ok;
}
