#pragma once

#include <QString>
#include <QStringList>

// Keeps the sentence files of the player's "text" folder ("english.xml",
// "german.xml", "french.xml") up to date with the installation's, at every
// start. The files are the player's to edit, so a copy is only replaced when
// he did not change it:
//
// - the folder's "installed_texts.txt" keeps, per file, the fingerprint of the
//   shipped copy last put there;
// - a copy still equal to that fingerprint is replaced when the installation
//   ships a different one;
// - a copy the player changed stays and is read; the new shipped file is put
//   beside it as "<name>.new" so that he can take over the new sentences;
// - a folder filled before the fingerprints were kept cannot tell an edit from
//   an old shipped copy: its copy is replaced only when the shipped file's
//   "fileversion" is newer, and the old copy is kept as "<name>.old".
class ShippedTexts
{
public:
    // What one start did to each file, for the log ("german.xml replaced").
    static QStringList Refresh(const QString& shippedFolder, const QString& playerFolder);

    // The fingerprint of a file's bytes that the record keeps.
    static QString Fingerprint(const QByteArray& bytes);

    // The root element's "fileversion" of a sentence file; empty when absent.
    static QString FileVersion(const QByteArray& bytes);

    // True when version a is newer than b, comparing the dotted numbers one by
    // one ("1.10" is newer than "1.9"; an absent version is the oldest).
    static bool IsNewerVersion(const QString& a, const QString& b);

    static constexpr auto kRecordName = "installed_texts.txt";
};
