/*
 * Keeps 0 as the "off" value and treats 1 to m_iLowest - 1 as a gap: stepBy jumps over it,
 * validate holds such input as unfinished, and fixup lifts it to the lowest limit.
 */
#include "ui/widgets/OffSpinBox.h"

OffSpinBox::OffSpinBox(int lowest, int maximum, const QString& offText, QWidget* parent)
    : QSpinBox(parent), m_iLowest(std::max(1, lowest))
{
    setRange(0, std::max(m_iLowest, maximum));
    setSpecialValueText(offText);
}

void OffSpinBox::stepBy(int steps)
{
    const int now = value();
    // With a lowest limit of 5, one step up from 0 gives 5 and ten give 14; five steps down from 7
    // give 0.
    if (now == 0 && steps > 0)
        setValue(std::min(maximum(), m_iLowest + steps - 1));
    else if (now > 0 && steps < 0 && now + steps < m_iLowest)
        setValue(0);
    else
        QSpinBox::stepBy(steps);
}

QValidator::State OffSpinBox::validate(QString& input, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Acceptable || input == specialValueText())
        return state;
    bool ok = false;
    const int typed = input.trimmed().toInt(&ok);
    // Intermediate lets typing go on: with a lowest limit of 20, "2" may still become "25".
    return ok && typed > 0 && typed < m_iLowest ? QValidator::Intermediate : state;
}

void OffSpinBox::fixup(QString& input) const
{
    bool ok = false;
    const int typed = input.trimmed().toInt(&ok);
    if (ok && typed > 0 && typed < m_iLowest)
        input = QString::number(m_iLowest);
    else
        QSpinBox::fixup(input);
}
