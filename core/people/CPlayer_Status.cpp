// The small texts and pictures that show a player in lists, the top bar and
// generated pages: health, fitness, handedness, status icons and numbered name
// (the info line and the marked short name, which name his club, are written
// beside the clubs).

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"

#include <QCoreApplication>

namespace
{
// The texts of this file share the player's translation context.
struct PlayerStatusText
{
    Q_DECLARE_TR_FUNCTIONS(CPlayer)
};
} // namespace

QString CPlayer::GetHandednessText(uint16_t shoots, const char* unknown)
{
    if (shoots == 1)
        return PlayerStatusText::tr("Right");
    if (shoots == 2)
        return PlayerStatusText::tr("Left");
    return PlayerStatusText::tr(unknown);
}

QString CPlayer::GetInjuryIconName(bool injured, bool dayToDay, int injuryValue)
{
    if (!injured)
        return QString();
    return (dayToDay && injuryValue < 21) ? QStringLiteral("player_status_lightly_injured")
                                          : QStringLiteral("player_status_injured");
}

QImage CPlayer::GetInjuryIcon() const
{
    const QString name = GetInjuryIconName(m_iInjuryId != -1, m_bDayToDay, m_iInjuryValue);
    return name.isEmpty() ? QImage() : LoadSkinIcon(name);
}

QImage CPlayer::GetDressedIcon() const
{
    return m_bDressed ? LoadSkinIcon(QStringLiteral("icon_dressed")) : QImage();
}

QString CPlayer::GetHealthText() const
{
    if (m_iInjuryId == -1)
        return PlayerStatusText::tr("OK");
    return m_bDayToDay ? PlayerStatusText::tr("DAY-TO-DAY") : PlayerStatusText::tr("OUT");
}

QString CPlayer::GetFitnessText() const
{
    return PlayerStatusText::tr("%1%").arg(m_iFitness);
}

QString CPlayer::GetInjuredFitnessText() const
{
    if (m_iInjuryId == -1)
        return GetFitnessText();
    if (m_bDayToDay)
        return PlayerStatusText::tr("%1%").arg(100 - m_iInjuryValue);
    return PlayerStatusText::tr("%1%").arg(0);
}

QString CPlayer::GetShootsText() const
{
    return GetHandednessText(m_iShoots, QT_TRANSLATE_NOOP("CPlayer", "Not Set"));
}

QString CPlayer::GetNumberedName() const
{
    return QStringLiteral("%1 %2 #%3").arg(GetFirstName(), GetLastName()).arg(m_iJerseyNumber);
}

QString CPlayer::GetNumberedNameLink() const
{
    return QStringLiteral("<a href=player#") + QString::number(m_iId) +
           QStringLiteral(" style=\"color: %1;font-family: Rimeholt Headline; font-size: 38px;"
                          "text-decoration:none\">")
               .arg(QStringLiteral("#FFFFFF")) +
           GetNumberedName().toHtmlEscaped() + QStringLiteral("</a>");
}
