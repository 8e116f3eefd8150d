#include "core/database/CCity.h"

#include "core/database/GameStream.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"

bool CCity::Save(QDataStream& out) const
{
    RecordWriter w(out);
    w << m_iId << m_iStateId << m_sName << m_sText2 << m_iPopulation << m_dReal1 << m_dReal2;
    w.Flush();
    return StreamOk(out);
}

bool CCity::Load(QDataStream& in)
{
    // Thousands of cities in every load: the fields come straight from the file's bytes.
    RecordReader r(in);
    r >> m_iId >> m_iStateId >> m_sName >> m_sText2 >> m_iPopulation >> m_dReal1 >> m_dReal2;
    if (r.Ok() && (m_iPopulation < 0 || m_iPopulation > kMaxPopulation))
        r.SetStatus(QDataStream::ReadCorruptData);
    return r.Ok();
}
