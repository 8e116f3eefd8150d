// A club's logo picture, read from the saved game's "logo_teams" folder.
#include "core/database/DATABASE.h"
#include "core/team/CTeam.h"

bool CTeam::LoadLogo()
{
    const std::optional<QDir> folder = DATABASE::GetLogoFolder(false);
    if (folder)
    {
        for (const QString& name : {GetLogoFileName(true), GetOlderLogoFileName(true)})
        {
            QImage picture;
            if (!name.isEmpty() && folder->exists(name) && picture.load(folder->filePath(name)))
            {
                m_Logo = picture;
                return true;
            }
        }
    }
    m_Logo = QImage();
    return false;
}
