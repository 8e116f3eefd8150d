/*
 * Turns a secret into a marked Base64 text and back. The bytes under the Base64 are a random
 * nonce, the cipher and a 32-byte HMAC-SHA256 seal over both. The cipher is the UTF-8 text XORed
 * with a stream of SHA-256 blocks, so the same step encrypts and decrypts. Both directions take
 * the key from UserKey, and a failure on either way gives an empty text.
 */
#include "core/database/SecretStore.h"

#include "core/database/Log.h"
#include "core/database/PlatformFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>

namespace SecretStoreFileLocal
{
// Stored texts are told apart by this mark alone: with another value here, those already written
// would pass for plain text and come back still encrypted.
const QString kMark = QStringLiteral("rh1:");
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 16;
constexpr int kMacBytes = 32;

QByteArray RandomBytes(int n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    QRandomGenerator* gen = QRandomGenerator::system();
    for (int i = 0; i < n; ++i)
        bytes[i] = static_cast<char>(gen->bounded(256));
    return bytes;
}

// The user's key; made and kept readable by the user alone on first use.
QByteArray UserKey()
{
    const QString folder = PlatformFolders::ConfigFolder();
    const QString path = folder + QStringLiteral("/secret.key");
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
    {
        const QByteArray key = file.readAll();
        // A file of any other length counts as no key: a new key replaces it, and texts sealed
        // with the old one then reveal as empty.
        if (key.size() == kKeyBytes)
            return key;
    }
    QDir().mkpath(folder);
    const QByteArray key = RandomBytes(kKeyBytes);
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves no
    // half key under the real name.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(key) != key.size())
        return QByteArray();
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!out.commit())
    {
        LogLine(QStringLiteral("ProtectSecret - the key file cannot be written "));
        return QByteArray();
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return key;
}

// A key stream from the key and the nonce, as long as the text.
QByteArray KeyStream(const QByteArray& key, const QByteArray& nonce, int length)
{
    QByteArray stream;
    // Each block hashes key, nonce and a big-endian counter into 32 bytes: a text of 40 bytes
    // takes two blocks, 64 bytes, cut to 40.
    for (quint32 block = 0; stream.size() < length; ++block)
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(key);
        hash.addData(nonce);
        const char counter[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        hash.addData(QByteArrayView(counter, 4));
        stream += hash.result();
    }
    stream.truncate(length);
    return stream;
}

QByteArray Seal(const QByteArray& key, const QByteArray& data)
{
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256);
}
} // namespace SecretStoreFileLocal

QString ProtectSecret(const QString& secret)
{
    using namespace SecretStoreFileLocal;
    if (secret.isEmpty())
        return QString();
    const QByteArray key = UserKey();
    if (key.isEmpty())
        return QString(); // never fall back to the clear text
    const QByteArray plain = secret.toUtf8();
    const QByteArray nonce = RandomBytes(kNonceBytes);
    QByteArray cipher = plain;
    const QByteArray stream = KeyStream(key, nonce, plain.size());
    for (int i = 0; i < cipher.size(); ++i)
        cipher[i] = static_cast<char>(cipher[i] ^ stream[i]);
    const QByteArray body = nonce + cipher;
    // A secret of 5 bytes gives 16 + 5 + 32 = 53 bytes, which is 72 characters of Base64 after the
    // mark.
    return kMark + QString::fromLatin1((body + Seal(key, body)).toBase64());
}

bool IsProtectedSecret(const QString& stored)
{
    return stored.startsWith(SecretStoreFileLocal::kMark);
}

QString RevealSecret(const QString& stored)
{
    using namespace SecretStoreFileLocal;
    if (!IsProtectedSecret(stored))
        return stored;
    const QByteArray all = QByteArray::fromBase64(stored.mid(kMark.size()).toLatin1());
    if (all.size() < kNonceBytes + kMacBytes)
        return QString();
    const QByteArray key = UserKey();
    const QByteArray body = all.left(all.size() - kMacBytes);
    // The seal is compared before anything is decrypted, so an altered text or another key yields
    // nothing rather than garbage.
    if (key.isEmpty() || Seal(key, body) != all.right(kMacBytes))
        return QString();
    const QByteArray nonce = body.left(kNonceBytes);
    QByteArray plain = body.mid(kNonceBytes);
    const QByteArray stream = KeyStream(key, nonce, plain.size());
    for (int i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<char>(plain[i] ^ stream[i]);
    return QString::fromUtf8(plain);
}
