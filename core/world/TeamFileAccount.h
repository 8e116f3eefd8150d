#pragma once

#include <QString>

class CWorld;

// The online league's server and login kept with the game: the host the team
// files go to, the user name and the password. The team files dialog shows
// and saves them through here. The password is a secret: the saved game
// keeps it only in its protected form, it is never logged or shown.
namespace TeamFileAccount
{
struct Account
{
    QString host;
    QString user;
    QString password;
};

// The login an empty user name stands for.
QString AnonymousUser();

// The account as the game keeps it; an empty user name reads anonymous.
Account Of(const CWorld& world);
// The account saved with the game: the host alone of an address that names
// folders too (the folders are the program's setting), an empty user name as
// the anonymous login.
void Save(CWorld& world, const Account& account);
// The host of an address "host[:port]/folder/...".
QString HostOf(const QString& address);
} // namespace TeamFileAccount
