// A league's logo: a picture per season in the game's "logo_leagues" folder
// (so a historical game shows the logo of its year), or one for all seasons.
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/sim/CSim.h"

#include <QSet>

namespace CLeagueLogoFileLocal
{
constexpr int kFirstLogoSeason = 1901;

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

// Loads the newest season picture from the season year back; with
// withPlain, the season-less picture when there is none. A missing
// folder or picture gives false and leaves the logo as it was.
bool FindAndLoad(const CLeague& league, QImage& logo, bool withPlain)
{
    const std::optional<QDir> folder = DATABASE::GetLogoFolder(true);
    if (!folder)
        return false;
    const QStringList names = folder->entryList({QStringLiteral("*.png")}, QDir::Files);
    const QSet<QString> present(names.begin(), names.end());
    const QStringList stems = LogoStems(league);
    const auto load = [&](const QString& name)
    {
        QImage picture;
        const bool ok = picture.load(folder->filePath(name));
        if (ok)
            logo = picture;
        return ok;
    };
    for (int year = CPerson::CurrentSeason(); year >= kFirstLogoSeason; --year)
        for (const QString& stem : stems)
        {
            const QString name = QStringLiteral("%1_%2.png").arg(stem).arg(year);
            if (present.contains(name))
                return load(name);
        }
    if (!withPlain)
        return false;
    for (const QString& stem : stems)
        if (present.contains(stem + QStringLiteral(".png")))
            return load(stem + QStringLiteral(".png"));
    return false;
}
} // namespace CLeagueLogoFileLocal

QString CLeague::GetLogoFileStem(bool withExtension) const
{
    const QString stem = LogoFileStem(m_sName);
    return withExtension ? stem + QStringLiteral(".png") : stem;
}

bool CLeague::LoadLogo()
{
    if (CLeagueLogoFileLocal::FindAndLoad(*this, m_Logo, true))
        return true;
    m_Logo = QImage();
    return false;
}

bool CLeague::ReloadSeasonLogo()
{
    return CLeagueLogoFileLocal::FindAndLoad(*this, m_Logo, false);
}
