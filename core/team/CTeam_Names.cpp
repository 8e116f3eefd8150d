#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

QString CTeam::GetFullName(int /*season*/) const
{
    if (m_sNickname.isEmpty())
        return m_sName;
    return m_bNicknameFirst ? QStringLiteral("%1 %2").arg(m_sNickname, m_sName)
                            : QStringLiteral("%1 %2").arg(m_sName, m_sNickname);
}

bool CTeam::IsProspect(const CPlayer* player) const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    const CRules* rules = league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    if (!player || !rules)
        return false;
    QDate day = league->GetFirstGameDate();
    if (league->GetGameCount() == 0)
        day = CPerson::Today();
    return player->GetAgeAt(day) < rules->m_iProspectsAge;
}
