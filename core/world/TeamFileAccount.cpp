/*
 * Copies the team-file login between the world's fields and an Account, putting the anonymous name
 * in for an empty user both on reading and on saving.
 */
#include "core/world/TeamFileAccount.h"

#include "core/world/CWorld.h"

namespace TeamFileAccount
{
QString AnonymousUser()
{
    return QStringLiteral("anonymous");
}

Account Of(const CWorld& world)
{
    return {world.m_sFtpAddress, world.m_sFtpUserName.isEmpty() ? AnonymousUser() : world.m_sFtpUserName,
            world.m_sFtpPassword};
}

void Save(CWorld& world, const Account& account)
{
    world.m_sFtpAddress = HostOf(account.host);
    world.m_sFtpUserName = account.user.isEmpty() ? AnonymousUser() : account.user;
    world.m_sFtpPassword = account.password;
}

QString HostOf(const QString& address)
{
    // The port stays: " host:21/a/b " becomes "host:21".
    return address.trimmed().section(QLatin1Char('/'), 0, 0);
}
} // namespace TeamFileAccount
