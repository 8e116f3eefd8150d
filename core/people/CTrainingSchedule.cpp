/*
 * Stores a training schedule and rates how hard it is, as a number and as a translated word. The
 * file layout has no version: Load must read in the order Save writes, with the eight values ahead
 * of the six focus values although the class declares them the other way round.
 */
#include "core/people/CTrainingSchedule.h"

#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"

#include <QCoreApplication>
#include <QDataStream>
#include <algorithm>

void CTrainingSchedule::Save(QDataStream& out) const
{
    RecordWriter w(out);
    w << m_iIndex << m_iSecond << m_sName;
    for (uint16_t v : m_aValues)
        w << v;
    for (uint16_t v : m_aFocus)
        w << v;
    w << m_iClosing;
}

void CTrainingSchedule::Load(QDataStream& in)
{
    // Every staff member holds a few schedules: their values come straight
    // from the file's bytes.
    RecordReader r(in);
    r >> m_iIndex >> m_iSecond >> m_sName;
    for (uint16_t& v : m_aValues)
        r >> v;
    for (uint16_t& v : m_aFocus)
        r >> v;
    r >> m_iClosing;
}

int CTrainingSchedule::GetIntensityTotal() const
{
    int total = 0;
    // The loop relies on the six skater values being consecutive in the enum. Six values of 5 with
    // goalie values of 3 and 4 give 30 + 6 + 8 = 44; the focus values do not count.
    for (int v = ValuePhysical; v <= ValueTactic; ++v)
        total += m_aValues[v];
    return total + 2 * m_aValues[ValueGoaliePhysical] + 2 * m_aValues[ValueGoalieTechnique];
}

QString CTrainingSchedule::GetIntensityText() const
{
    // The table holds the source texts, marked for translation; the lookup happens at each call
    // and needs the same context name.
    static const char* const kWords[] = {QT_TRANSLATE_NOOP("CTrainingSchedule", "Very Easy"),
                                         QT_TRANSLATE_NOOP("CTrainingSchedule", "Easy"),
                                         QT_TRANSLATE_NOOP("CTrainingSchedule", "Average"),
                                         QT_TRANSLATE_NOOP("CTrainingSchedule", "Above Average"),
                                         QT_TRANSLATE_NOOP("CTrainingSchedule", "Hard"),
                                         QT_TRANSLATE_NOOP("CTrainingSchedule", "Very Hard"),
                                         QT_TRANSLATE_NOOP("CTrainingSchedule", "Extreme Hard")};
    const uint16_t total = static_cast<uint16_t>(GetIntensityTotal());
    if (total == 0)
        return QCoreApplication::translate("CTrainingSchedule", "None");
    // Each word covers ten points: 1 to 9 is "Very Easy", 44 is "Hard", and from 60 on the index
    // stays at 6, the last word.
    return QCoreApplication::translate("CTrainingSchedule", kWords[std::min(total / 10, 6)]);
}
