#pragma once

#include <QSpinBox>

// A number box for a limit that a league may also go without: 0 reads as the
// given text ("None"), and the numbers between 0 and the lowest real limit are
// skipped by the arrows and refused when typed, so that a league without the
// limit is shown as it is stored and a save keeps it.
class OffSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    OffSpinBox(int lowest, int maximum, const QString& offText, QWidget* parent = nullptr);

    int Lowest() const { return m_iLowest; }
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    int m_iLowest;
};
