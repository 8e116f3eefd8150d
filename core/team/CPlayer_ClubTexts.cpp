// The texts that show a player with his club: the info line of the top bar
// and the short name with captaincy, trade-list, prospect and foreigner marks.

#include "core/database/DATABASE.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <QCoreApplication>

namespace
{
// The texts of this file share the player's translation context.
struct PlayerClubText
{
    Q_DECLARE_TR_FUNCTIONS(CPlayer)
};
} // namespace

QString CPlayer::GetInfoLine() const
{
    QString team;
    // The club he plays for comes first, then the organisation that owns him; only a player with
    // neither is shown as a free agent.
    if (const CTeam* t = DATABASE::GetTeam(m_iTeamId))
        team = t->GetFullName(-1);
    else if (const CTeam* organisation = DATABASE::GetTeam(m_iFranchiseTeamId))
        team = organisation->GetFullName(-1);
    else
        team = PlayerClubText::tr("Free Agent");
    // Without the helper the salary appears as a plain number, so the line can be built before
    // g_pHelper is set.
    const QString money = g_pHelper ? g_pHelper->GetMoneyText(GetSalary()) : QString::number(GetSalary());
    return PlayerClubText::tr("%1 | %2 | Shoots: %3 | Age: %4 | %5 - %6 | Salary: %7")
        .arg(GetPlayablePositionsText(), team,
             GetHandednessText(m_iShoots, QT_TRANSLATE_NOOP("CPlayer", "No Info")))
        .arg(GetAge())
        .arg(GetHeightText(), GetWeightText(), money);
}

QString CPlayer::GetShortNameWithMarks(bool withTeam) const
{
    QString text = GetFirstName().left(1) + QStringLiteral(". ") + GetLastName();
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    if (!team)
        return withTeam ? text + QStringLiteral("  (FA)") : text;
    // With the club shown, the text ends here and carries none of the marks below.
    if (withTeam)
        return text + QStringLiteral("  (%1)").arg(team->GetAbbreviation());
    // Captain and alternate exclude each other, while the later marks add up, as in "(A) (TL)
    // (F)".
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
    // The list searched is that of the organisation's league, which can differ from the league he
    // plays in.
    const CLeague* league = DATABASE::GetLeague(organisation->GetLeagueId());
    // The list holds non-const pointers, so the cast is needed to compare; the player is not
    // changed.
    return league && league->m_lTradingBlock.contains(const_cast<CPlayer*>(this));
}
