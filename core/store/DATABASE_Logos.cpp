// Logos made for clubs and leagues that bring none (a fictional world, an
// expansion club, a historical start): a template's layer A in white with its
// layer B tinted over it.
#include "core/database/DATABASE.h"

#include "core/database/CRandom.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>

namespace DATABASELogosFileLocal
{
constexpr int kLogoSize = 150;
constexpr int kTeamTemplates = 9;
constexpr int kLeagueTemplates = 2;

QString TemplatePath(const QString& kind, int number, const char* layer)
{
    return QStringLiteral("%1%2%3%4")
        .arg(g_FolderList.value(DMPT_CUST),
             QStringLiteral("/logo_templates/") + kind + QStringLiteral("_000"), QString::number(number),
             QLatin1String(layer));
}

// A template number from 1 to `count`: a draw of exactly 1 would name one
// past the last template, so it takes the last.
int DrawTemplate(int count)
{
    const int n = static_cast<int>(g_Random.NextReal() * count + 1);
    return std::min(n, count);
}

// The layer on a square canvas in grey levels, tinted with the colour: black
// keeps the grey levels, white makes every drawn pixel white. Transparency
// stays as the layer has it.
QImage Colourised(const QImage& layer, const QColor& colour)
{
    QImage canvas(kLogoSize, kLogoSize, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, layer.convertToFormat(QImage::Format_ARGB32));
    }
    for (int y = 0; y < canvas.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
        {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0)
                continue;
            // Grey of the colour without its premultiplication.
            const int grey = qGray(pixel);
            const auto screen = [grey](int c) { return 255 - (255 - grey) * (255 - c) / 255; };
            line[x] = qRgba(screen(colour.red()), screen(colour.green()), screen(colour.blue()), alpha);
        }
    }
    return canvas;
}

// Draws the logo from template `number` of the kind and saves it; false when a
// layer is missing or the file cannot be written.
bool MakeLogo(const QString& kind, int number, const QColor& tint, const QString& folderPath,
              const QString& fileName)
{
    QImage a;
    QImage b;
    if (!a.load(TemplatePath(kind, number, "_A.png")) || !b.load(TemplatePath(kind, number, "_B.png")))
    {
        LogLine(QStringLiteral("CreateLogo - template %1 %2 -> NULL ").arg(kind).arg(number));
        return false;
    }
    QImage logo = Colourised(a, Qt::white);
    {
        QPainter painter(&logo);
        const QImage over = Colourised(b, tint);
        painter.drawImage(logo.rect(), over, over.rect());
    }
    if (folderPath.isEmpty() || !QDir().mkpath(folderPath))
        return false;
    QSaveFile file(folderPath + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::WriteOnly) || !logo.save(&file, "PNG") || !file.commit())
    {
        LogLine(QStringLiteral("CreateLogo - %1 cannot be written ").arg(fileName));
        return false;
    }
    return true;
}
} // namespace DATABASELogosFileLocal

bool DATABASE::CreateTeamLogo(CTeam* team)
{
    return team && CreateTeamLogo(
                       *team, DATABASELogosFileLocal::DrawTemplate(DATABASELogosFileLocal::kTeamTemplates));
}

bool DATABASE::CreateTeamLogo(CTeam& team, int number)
{
    using namespace DATABASELogosFileLocal;
    // The templates are there only when the test layer of the first league
    // template is.
    QImage test;
    if (!test.load(TemplatePath(QStringLiteral("league_logo"), 1, "_A.png")))
        return false;
    const QColor secondary = team.GetSecondaryColor();
    const QColor tint = secondary.name() == QLatin1String("#ffffff") ? QColor(Qt::black) : secondary;
    const QString folder = GameFolderPath();
    return MakeLogo(QStringLiteral("team_logo"), std::clamp(number, 1, kTeamTemplates), tint,
                    folder.isEmpty() ? QString() : folder + QStringLiteral("/graphics/logo_teams"),
                    team.GetLogoFileName(true));
}

bool DATABASE::CreateLeagueLogo(CLeague* league)
{
    return league && MakeLeagueLogo(*league, DATABASELogosFileLocal::DrawTemplate(
                                                 DATABASELogosFileLocal::kLeagueTemplates));
}

bool DATABASE::MakeLeagueLogo(CLeague& league, int number)
{
    using namespace DATABASELogosFileLocal;
    const QString folder = GameFolderPath();
    return MakeLogo(QStringLiteral("league_logo"), std::clamp(number, 1, kLeagueTemplates), Qt::black,
                    folder.isEmpty() ? QString() : folder + QStringLiteral("/graphics/logo_leagues"),
                    league.GetLogoFileStem(true));
}

int DATABASE::CreateMissingLogos()
{
    int made = 0;
    for (CTeam* team : g_Teams)
        // The template follows from the club's id: no draw of the game's dice.
        if (team && team->m_bActive && !team->LoadLogo() &&
            CreateTeamLogo(*team, team->m_iId % DATABASELogosFileLocal::kTeamTemplates + 1))
            made += team->LoadLogo() ? 1 : 0;
    for (CLeague* league : g_Leagues)
        if (league && league->IsActive() && !league->LoadLogo() &&
            MakeLeagueLogo(*league, league->m_iId % 2 + 1))
            made += league->LoadLogo() ? 1 : 0;
    return made;
}

bool DATABASE::KeepTeamLogo(const QString& oldStem, CTeam& team)
{
    const QString stem = team.GetLogoFileName(false);
    const QString folder = GameFolderPath();
    if (oldStem.isEmpty() || oldStem == stem || folder.isEmpty())
        return false;
    // The crest and its season variants ("<stem>_<year>.png") take the new name.
    QDir logos(folder + QStringLiteral("/graphics/logo_teams"));
    bool moved = false;
    for (const QString& name : logos.entryList({oldStem + QStringLiteral("*.png")}, QDir::Files))
    {
        const QString rest = name.mid(oldStem.size());
        bool season = false;
        if (rest.startsWith(QLatin1Char('_')))
            rest.mid(1).chopped(4).toInt(&season);
        if (rest != QLatin1String(".png") && !season)
            continue;
        const QString target = stem + rest;
        if (logos.exists(target))
            continue;
        moved = logos.rename(name, target) || moved;
    }
    team.LoadLogo();
    return moved;
}
