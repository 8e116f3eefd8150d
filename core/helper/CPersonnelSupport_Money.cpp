// The staff rules' money, written and rounded as the display helper does it.

#include "core/helper/CHelper.h"
#include "core/people/CPersonnelSupport.h"

namespace PersonnelSupport
{
QString Money(int amount)
{
    return HelperOrDefault().GetMoneyText(amount);
}

int RoundMoneyUp(int amount)
{
    return HelperOrDefault().RoundMoney(amount, true);
}
} // namespace PersonnelSupport
