/*
 * Turns one entry into stream data and back, either bare or in a folder form that puts a version
 * number before it and a list of file sizes after it. The bare form carries no version or field
 * marks, so Save and Load must name the same fields in the same order. The folder methods call
 * these two, so a change to them alters both formats.
 */
#include "core/database/CSavedGameEntry.h"

#include "core/database/FileVersions.h"
#include "core/database/GameStream.h"
#include "core/database/StreamCounts.h"

bool CSavedGameEntry::Save(QDataStream& out) const
{
    out << m_sGameName << m_sFolderPath;
    WriteDate(out, m_dGameDate);
    out << m_sLeagueName << m_sText2 << m_sText3 << m_bFlag1 << m_bMissing << m_sFolderName << m_bPreselect;
    WriteDate(out, m_adDates[0]);
    out << m_sText4;
    // The third date goes out before the second, and Load follows suit; reordering one side alone
    // would exchange the two dates without a stream error.
    WriteDate(out, m_adDates[2]);
    WriteDate(out, m_adDates[1]);
    out << m_bLastFlag << m_iLastNumber;
    return out.status() == QDataStream::Ok;
}

bool CSavedGameEntry::Load(QDataStream& in)
{
    in >> m_sGameName >> m_sFolderPath;
    m_dGameDate = ReadDate(in);
    in >> m_sLeagueName >> m_sText2 >> m_sText3 >> m_bFlag1 >> m_bMissing >> m_sFolderName >> m_bPreselect;
    m_adDates[0] = ReadDate(in);
    in >> m_sText4;
    m_adDates[2] = ReadDate(in);
    m_adDates[1] = ReadDate(in);
    in >> m_bLastFlag >> m_iLastNumber;
    return in.status() == QDataStream::Ok;
}

namespace CSavedGameEntryFileLocal
{
// A file name and its size: a text of at least 4 bytes and a 64-bit size.
constexpr qint64 kMinFileSizeBytes = 4 + 8;
} // namespace CSavedGameEntryFileLocal

bool CSavedGameEntry::SaveInFolder(QDataStream& out, const FileSizes& files) const
{
    out << static_cast<int32_t>(kSavedGameFolderFileVersion);
    if (!Save(out))
        return false;
    out << static_cast<int32_t>(files.size());
    for (const auto& [name, size] : files)
        out << name << static_cast<qint64>(size);
    return StreamOk(out);
}

bool CSavedGameEntry::LoadFromFolder(QDataStream& in, FileSizes& files)
{
    int32_t version = -1;
    in >> version;
    if (!StreamOk(in) || version < kSavedGameFolderV1Initial || version > kSavedGameFolderFileVersion)
        return false;
    // Everything is read into locals first, so a refusal at a later step leaves this entry and the
    // caller's list unchanged. The final assignment also empties m_sDamage, which Load does not
    // fill.
    CSavedGameEntry read;
    if (!read.Load(in))
        return false;
    int32_t count = 0;
    if (!ReadCount(in, CSavedGameEntryFileLocal::kMinFileSizeBytes, count))
        return false;
    FileSizes sizes;
    for (int32_t i = 0; i < count; ++i)
    {
        QString name;
        qint64 size = -1;
        in >> name >> size;
        if (!StreamOk(in) || name.isEmpty() || size < 0)
            return false;
        sizes.append({name, size});
    }
    // Bytes left over after the last pair refuse the file as well.
    if (!StreamOk(in) || !in.atEnd())
        return false;
    *this = read;
    files.swap(sizes);
    return true;
}
