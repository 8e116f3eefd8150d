#pragma once

// Small shared pieces of the staff rules' sources.

#include "core/helper/CHelper.h"
#include "core/people/CPerson.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>

namespace PersonnelSupport
{
inline QString Money(int amount)
{
    return HelperOrDefault().GetMoneyText(amount);
}

inline int RoundMoneyUp(int amount)
{
    return HelperOrDefault().RoundMoney(amount, true);
}

// The year of the running season (the calendar year while no world runs).

struct PersonnelText
{
    Q_DECLARE_TR_FUNCTIONS(CPersonnel)
};
} // namespace PersonnelSupport
