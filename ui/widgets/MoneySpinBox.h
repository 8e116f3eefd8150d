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

protected:
    QString textFromValue(int value) const override;
};
