// A league's logo: a picture per season in the game's "logo_leagues" folder
// (so a historical game shows the logo of its year), or one for all seasons.
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/league/CLeague.h"
#include "core/world/CWorld.h"
#include "core/world/WorldDate.h"

namespace CLeagueLogoFileLocal
{
// The stems a league's logo may carry: today's safe name first, then the
// names earlier versions of the game wrote and looked for.
QStringList LogoStems(const CLeague& league)
{
    QStringList stems{league.GetLogoFileStem(false), OlderLogoFileStem(league.GetName())};
    if (!league.GetAbbreviation().isEmpty())
        stems << LogoFileStem(league.GetAbbreviation());
    stems.removeAll(QString());
    stems.removeDuplicates();
    return stems;
}

} // namespace CLeagueLogoFileLocal

QString CLeague::GetLogoFileStem(bool withExtension) const
{
    const QString stem = LogoFileStem(m_sName);
    return withExtension ? stem + QStringLiteral(".png") : stem;
}

bool CLeague::LoadLogo()
{
    if (DATABASE::LoadSeasonLogo(true, CLeagueLogoFileLocal::LogoStems(*this), WorldSeason(), true,
                                 m_Logo))
        return true;
    m_Logo = QImage();
    return false;
}

bool CLeague::ReloadSeasonLogo()
{
    return DATABASE::LoadSeasonLogo(true, CLeagueLogoFileLocal::LogoStems(*this), WorldSeason(),
                                    false, m_Logo);
}
