/*
 * Turns an arena's stored quality number into a display word and a crowd multiplier, both read
 * from one table so that they cannot drift apart.
 */
#include "core/database/CArena.h"

#include <QCoreApplication>

namespace
{
struct QualityStep
{
    const char* sWord;
    double dAttendance;
};

const QualityStep kQualitySteps[] = {
    {QT_TRANSLATE_NOOP("CArena", "Very Poor"), 0.75}, {QT_TRANSLATE_NOOP("CArena", "Poor"), 0.90},
    {QT_TRANSLATE_NOOP("CArena", "Average"), 1.05},   {QT_TRANSLATE_NOOP("CArena", "Good"), 1.15},
    {QT_TRANSLATE_NOOP("CArena", "Very Good"), 1.25}, {QT_TRANSLATE_NOOP("CArena", "Excellent"), 1.35},
};
constexpr int kQualityCount = sizeof(kQualitySteps) / sizeof(kQualitySteps[0]);
} // namespace

QString CArena::GetQualityText() const
{
    // m_iQuality is unsigned, so this one test catches every bad index: 5 gives "Excellent", 6 the
    // dash.
    if (m_iQuality >= kQualityCount)
        return QStringLiteral("-");
    return QCoreApplication::translate("CArena", kQualitySteps[m_iQuality].sWord);
}

double CArena::GetAttendanceFactor() const
{
    return m_iQuality < kQualityCount ? kQualitySteps[m_iQuality].dAttendance : 0.0;
}
