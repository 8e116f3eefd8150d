#pragma once

#include <QString>

// Secrets the player enters (the FTP password of an online league, the
// microblog account's tokens) never reach a saved game, a settings file or a
// log in the clear. They are kept in a protected form: encrypted and sealed
// with a random key of this user, held in a file of the config folder that only
// the user may read (mode 0600), made on first use.
//
// The protected form of an empty secret is the empty text.
QString ProtectSecret(const QString& secret);
// The secret again; empty when the text was not made by ProtectSecret with
// this user's key or was altered. A text without the protected mark is a plain
// secret from an older file and is given back as it is.
QString RevealSecret(const QString& stored);
// Whether a stored text is in the protected form.
bool IsProtectedSecret(const QString& stored);
