/*
 * Loads the default pictures from the folders given; a null folder leaves its pictures as they
 * were, and an unreadable file gives a null QImage.
 */
#include "core/helper/CHelper.h"

#include <QDir>

void CHelper::LoadDefaultPictures(const QDir* playerFolder, const QDir* staffFolder)
{
    if (playerFolder)
    {
        m_DefaultSkater = QImage(playerFolder->filePath(QStringLiteral("default_player_skater.png")));
        m_DefaultGoalie = QImage(playerFolder->filePath(QStringLiteral("default_player_goalie.png")));
    }
    if (staffFolder)
        m_DefaultStaff = QImage(staffFolder->filePath(QStringLiteral("default_personnel.png")));
}
