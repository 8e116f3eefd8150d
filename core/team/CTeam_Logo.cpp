// A club's logo picture, read from the saved game's "logo_teams" folder: a
// picture per season (so a club that changed its crest shows the one of its
// year) or one for all seasons.
#include "core/database/DATABASE.h"
#include "core/people/CPerson.h"
#include "core/team/CTeam.h"

namespace CTeamLogoLocal
{
// Today's safe file name first, then the name earlier versions wrote.
QStringList LogoStems(const CTeam& team)
{
    QStringList stems{team.GetLogoFileName(false), team.GetOlderLogoFileName(false)};
    stems.removeAll(QString());
    stems.removeDuplicates();
    return stems;
}
} // namespace CTeamLogoLocal

bool CTeam::LoadLogo()
{
    if (DATABASE::LoadSeasonLogo(false, CTeamLogoLocal::LogoStems(*this), CPerson::CurrentSeason(), true,
                                 m_Logo))
        return true;
    m_Logo = QImage();
    return false;
}

bool CTeam::ReloadSeasonLogo()
{
    return DATABASE::LoadSeasonLogo(false, CTeamLogoLocal::LogoStems(*this), CPerson::CurrentSeason() + 1,
                                    false, m_Logo);
}
