/*
 * Finds a person's picture on disk by a file name built from the name and birth date, so a change
 * to either one leads to a different file.
 */
#include "core/database/FileNames.h"
#include "core/people/CPerson.h"

#include <QDir>
#include <QFileInfo>

QString CPerson::GetPictureFileName(const QString& ending) const
{
    const QString base = QStringLiteral("%1_%2_%3_%4_%5")
                             .arg(GetFirstName(), GetLastName())
                             .arg(m_dBirthDate.day())
                             .arg(m_dBirthDate.month())
                             .arg(m_dBirthDate.year());
    return SanitizeFileName(base + ending);
}

QImage CPerson::FindPicture(const QDir& folder) const
{
    // A .jpg wins over a .png; a file that exists but will not load falls through to the next
    // ending, and a null image means neither worked.
    for (const QString& ending : {QStringLiteral(".jpg"), QStringLiteral(".png")})
    {
        const QString path = folder.filePath(GetPictureFileName(ending));
        QImage picture;
        if (QFileInfo::exists(path) && picture.load(path))
            return picture;
    }
    return QImage();
}
