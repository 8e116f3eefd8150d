/*
 * Writes and reads one name entry as a flat record without field labels, so both methods must keep
 * the same order and widths.
 */
#include "core/database/CNamePoolEntry.h"

#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"

#include <QDataStream>

bool CNamePoolEntry::Save(QDataStream& stream) const
{
    RecordWriter out(stream);
    out << m_sName << qint32(m_iIndex) << qint32(m_iNameList) << qint16(m_iFrequency) << m_bNickName
        << m_bNoDraw << m_bFirstName;
    return true;
}

bool CNamePoolEntry::Load(QDataStream& in)
{
    // Fixed-width locals match what Save writes: 32 bits for index and list, 16 for the frequency.
    qint32 index = 0;
    qint32 list = 0;
    qint16 frequency = 0;
    // Tens of thousands of names in a world: read from the file's bytes.
    RecordReader r(in);
    r >> m_sName >> index >> list >> frequency >> m_bNickName >> m_bNoDraw >> m_bFirstName;
    m_iIndex = index;
    m_iNameList = list;
    m_iFrequency = frequency;
    return true;
}
