#include "ui/widgets/MoneySpinBox.h"

MoneySpinBox::MoneySpinBox(QWidget* parent) : QSpinBox(parent), m_Locale(QLocale::system()) {}

QString MoneySpinBox::textFromValue(int value) const
{
    return m_Locale.toString(value);
}
