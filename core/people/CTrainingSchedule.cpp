#include "core/people/CTrainingSchedule.h"

#include <QDataStream>

void CTrainingSchedule::Save(QDataStream& out) const
{
    out << m_iIndex << m_iSecond << m_sName;
    for (uint16_t v : m_aValues)
        out << v;
    for (uint16_t v : m_aFocus)
        out << v;
    out << m_iClosing;
}

void CTrainingSchedule::Load(QDataStream& in)
{
    in >> m_iIndex >> m_iSecond >> m_sName;
    for (uint16_t& v : m_aValues)
        in >> v;
    for (uint16_t& v : m_aFocus)
        in >> v;
    in >> m_iClosing;
}
