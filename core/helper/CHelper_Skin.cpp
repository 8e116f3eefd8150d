#include "core/helper/CHelper.h"

#include "core/database/CSettings.h"
#include "core/database/FileNames.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"

namespace CHelperSkinFileLocal
{
const QString kDefaultSkin = QStringLiteral("default");

QString DataFolder()
{
    return g_FolderList.size() > DMPT_DATA ? g_FolderList.at(DMPT_DATA) : QString();
}

// The settings name the skin, and a settings file can be edited by hand: only a
// plain folder name inside "skins" is taken, anything else falls back to the
// default skin rather than reaching another folder.
QString SkinName()
{
    const QString name = g_pSettings ? g_pSettings->m_sSkinName : kDefaultSkin;
    if (name.isEmpty())
        return kDefaultSkin;
    if (SanitizeFileName(name) != name)
    {
        LogLine(QStringLiteral("GetSkinPath: skin name -> not a folder name, default skin used"));
        return kDefaultSkin;
    }
    return name;
}
} // namespace CHelperSkinFileLocal

QString CHelper::GetSkinPath() const
{
    using namespace CHelperSkinFileLocal;
    return DataFolder() + QStringLiteral("/skins/") + SkinName() + QLatin1Char('/');
}

QImage CHelper::GetStarPixmap(bool gold) const
{
    return QImage(GetSkinPath() +
                  (gold ? QStringLiteral("icons/star_gold.png") : QStringLiteral("icons/star_silver.png")));
}

QImage CHelper::GetDressedIconPixmap() const
{
    return QImage(GetSkinPath() + QStringLiteral("icons/icon_dressed.png"));
}

QString CHelper::GetScreenObjectNameForWidth(int width)
{
    if (width >= 1900)
        return QStringLiteral("HomeScreen1900");
    if (width < 1280)
        return QStringLiteral("HomeScreen");
    return QStringLiteral("HomeScreen1280");
}

QString CHelper::GetGameScreenObjectName() const
{
    return QStringLiteral("GameScreen");
}

void CHelper::RecolourActiveZone(QImage& image, const QColor& colour)
{
    // The painted zone keeps its shape and takes the club's colour; the black
    // around it lets the rink show through.
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb zone = colour.rgb();
    for (int y = 0; y < image.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = (line[x] & 0x00FFFFFF) == 0 ? qRgba(0, 0, 0, 0) : zone;
    }
}

QImage CHelper::GetActiveZoneImageInColour(const QColor& colour) const
{
    QImage image;
    if (!image.load(CHelperSkinFileLocal::DataFolder() +
                        QStringLiteral("/skins/default/game/active_zone.png"),
                    "PNG"))
        return QImage();
    RecolourActiveZone(image, colour);
    return image;
}
