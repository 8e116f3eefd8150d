#pragma once

#include <QChar>
#include <QLocale>
#include <QSpinBox>

// A number box for amounts of money, written with the system's digit grouping
// (1,250,000 in an English locale).
class MoneySpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit MoneySpinBox(QWidget* parent = nullptr);

    // The box keeps stored dollars and shows them in the currency of the
    // settings, grouped as that currency's money texts are ("," for the
    // dollars, "." for the euro), behind the currency's prefix.
    void ShowChosenCurrency();

    // A stored amount as the box shows it, and the stored amount of a shown
    // one (the money texts' conversion: what is typed reads back as typed).
    qint64 ShownOf(qint64 value) const;
    qint64 ValueOfShown(qint64 shown) const;

    QLocale m_Locale;
    // The box holds stored dollars and shows them times this rate (the
    // currency of the settings); what the user types is converted back.
    double m_dDisplayRate = 1.0;
    // The digit group separator of the shown amount; none writes the
    // locale's.
    QChar m_cGroupSeparator;

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;

private:
    // The typed amount without prefix, suffix and group separators, in the
    // shown currency; false when it is no number.
    bool ReadShown(const QString& text, qint64& shown) const;
};
