#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

QString CTeam::GetFullName(int season) const
{
    const CTeamHistoryEntry* past = season == -1 ? nullptr : FindHistoryEntry(season);
    const QString& name = past ? past->m_sName : m_sName;
    const QString& nickname = past ? past->m_sNickname : m_sNickname;
    if (nickname.isEmpty())
        return name;
    return m_bNicknameFirst ? QStringLiteral("%1 %2").arg(nickname, name)
                            : QStringLiteral("%1 %2").arg(name, nickname);
}

QString CTeam::GetNameWithLeague() const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
        return GetDisplayName();
    return QStringLiteral("%1 (%2)").arg(GetDisplayName(), league->GetAbbreviation());
}

QString CTeam::GetLink(bool withNickname, bool nicknameOnly, bool unused) const
{
    Q_UNUSED(unused);
    const QString shown = nicknameOnly                             ? m_sNickname
                          : withNickname && !m_sNickname.isEmpty() ? m_sName + QLatin1Char(' ') + m_sNickname
                                                                   : m_sName;
    return QStringLiteral("<a href=team#%1 style=\"color: #0066cc;text-decoration:none\">%2</a>")
        .arg(QString::number(m_iId), shown.toHtmlEscaped());
}

bool CTeam::IsProspect(const CPlayer* player) const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!player || !rules)
        return false;
    QDate day = league->GetFirstGameDate();
    if (league->GetGameCount() == 0)
        day = CPerson::Today();
    return player->GetAgeAt(day) < rules->m_iProspectsAge;
}
