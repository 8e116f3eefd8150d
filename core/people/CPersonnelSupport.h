#pragma once

// Small shared pieces of the staff rules' sources.

#include "core/people/CPerson.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>

namespace PersonnelSupport
{
// An amount as the display helper writes money, and rounded up as it rounds
// money (core/helper/CPersonnelSupport_Money.cpp).
QString Money(int amount);
int RoundMoneyUp(int amount);

// The year of the running season (the calendar year while no world runs).

struct PersonnelText
{
    Q_DECLARE_TR_FUNCTIONS(CPersonnel)
};
} // namespace PersonnelSupport
