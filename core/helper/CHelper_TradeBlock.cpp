// The trading block's line for a player.
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"

#include <QCoreApplication>

QString CHelper::GetTradeBlockText(const CPlayer& player, bool rights) const
{
    // The formats are looked up under the context CPlayer, so their translations must be filed
    // there.
    const QString format =
        rights ? QCoreApplication::translate("CPlayer",
                                             "Rights: %1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5")
               : QCoreApplication::translate("CPlayer", "%1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5");
    // Each later arg() fills the lowest marker left, so the calls must keep the order of %3 to %5.
    return format.arg(player.GetFullName(), player.GetPositionShort())
        .arg(player.GetAge())
        .arg(GetMoneyText(player.GetSalary()))
        .arg(player.GetContractYearsLeft(true));
}
