#pragma once

#include <QLocale>
#include <QSpinBox>

// A number box for amounts of money, written with the system's digit grouping
// (1,250,000 in an English locale).
class MoneySpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit MoneySpinBox(QWidget* parent = nullptr);

    QLocale m_Locale;
    // The box holds stored dollars and shows them times this rate (the
    // currency of the settings); what the user types is converted back.
    double m_dDisplayRate = 1.0;

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
};
