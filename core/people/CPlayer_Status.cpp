// The small texts and pictures that show a player in lists, the top bar and
// generated pages: health, fitness, handedness, status icons, numbered name,
// info line and the short name with captaincy, trade-list, prospect and
// foreigner marks.

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"

#include <QCoreApplication>
#include <array>

namespace
{
// The texts of this file share the player's translation context.
struct PlayerStatusText
{
    Q_DECLARE_TR_FUNCTIONS(CPlayer)
};

// The link getters hand out one of three texts in turn: a caller copies the
// text before he asks a fourth time.
QString& NextOfThree(std::array<QString, 3>& ring, int& next)
{
    QString& slot = ring[static_cast<size_t>(next)];
    next = (next + 1) % 3;
    return slot;
}

QString HandednessText(uint16_t shoots, const char* unknown)
{
    if (shoots == 1)
        return PlayerStatusText::tr("Right");
    if (shoots == 2)
        return PlayerStatusText::tr("Left");
    return PlayerStatusText::tr(unknown);
}
} // namespace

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
    return HandednessText(m_iShoots, QT_TRANSLATE_NOOP("CPlayer", "Not Set"));
}

QString CPlayer::GetNumberedName() const
{
    return QStringLiteral("%1 %2 #%3").arg(GetFirstName(), GetLastName()).arg(m_iJerseyNumber);
}

const QString& CPlayer::GetNumberedNameLink() const
{
    static std::array<QString, 3> ring;
    static int next = 0;
    QString& text = NextOfThree(ring, next);
    text = QStringLiteral("<a href=player#") + QString::number(m_iId) +
           QStringLiteral(" style=\"color: %1;font-family: Rimeholt Headline; font-size: 38px;"
                          "text-decoration:none\">")
               .arg(QStringLiteral("#FFFFFF")) +
           GetNumberedName().toHtmlEscaped() + QStringLiteral("</a>");
    return text;
}

QString CPlayer::GetInfoLine() const
{
    QString team;
    if (const CTeam* t = DATABASE::GetTeam(m_iTeamId))
        team = t->GetFullName(-1);
    else if (const CTeam* organisation = DATABASE::GetTeam(m_iFranchiseTeamId))
        team = organisation->GetFullName(-1);
    else
        team = PlayerStatusText::tr("Free Agent");
    const QString money = g_pHelper ? g_pHelper->GetMoneyText(GetSalary()) : QString::number(GetSalary());
    return PlayerStatusText::tr("%1 | %2 | Shoots: %3 | Age: %4 | %5 - %6 | Salary: %7")
        .arg(GetPlayablePositionsText(), team,
             HandednessText(m_iShoots, QT_TRANSLATE_NOOP("CPlayer", "No Info")))
        .arg(GetAge())
        .arg(GetHeightText(), GetWeightText(), money);
}

const QString& CPlayer::GetInfoLineLink() const
{
    static std::array<QString, 3> ring;
    static int next = 0;
    QString& text = NextOfThree(ring, next);
    text = QStringLiteral("<a href=team#") + QString::number(m_iTeamId) +
           QStringLiteral(" style=\"color: #FFFFFF;font-family: Rimeholt Headline; font-size: 16px;"
                          "text-decoration:none\">") +
           GetInfoLine().toHtmlEscaped() + QStringLiteral("</a>");
    return text;
}

QString CPlayer::GetShortNameWithMarks(bool withTeam) const
{
    QString text = GetFirstName().left(1) + QStringLiteral(". ") + GetLastName();
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    if (!team)
        return withTeam ? text + QStringLiteral("  (FA)") : text;
    if (withTeam)
        return text + QStringLiteral("  (%1)").arg(team->GetAbbreviation());
    if (team->m_iCaptain == m_iId)
        text += QStringLiteral(" (C)");
    else if (team->m_iAlternateCaptain1 == m_iId || team->m_iAlternateCaptain2 == m_iId)
        text += QStringLiteral(" (A)");
    if (IsOnTradingBlock())
        text += QStringLiteral(" (TL)");
    if (team->IsProspect(this))
        text += QStringLiteral(" (P)");
    const CLeague* league = DATABASE::GetLeague(team->GetLeagueId());
    if (league && league->IsPlayerForeigner(this, team))
        text += QStringLiteral(" (F)");
    return text;
}

bool CPlayer::IsOnTradingBlock() const
{
    const CTeam* organisation = DATABASE::GetTeam(m_iFranchiseTeamId);
    if (!organisation)
        return false;
    const CLeague* league = DATABASE::GetLeague(organisation->GetLeagueId());
    return league && league->m_lTradingBlock.contains(const_cast<CPlayer*>(this));
}

bool CPlayer::IsInOpenTradeOffer() const
{
    for (const CTradeOffer* offer : g_TradeOffers)
    {
        if (offer && offer->GetState() != CTradeOffer::StateFree &&
            offer->GetState() != CTradeOffer::StateRejected && offer->InvolvesPlayerId(m_iId))
            return true;
    }
    return false;
}
