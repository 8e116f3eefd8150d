#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class CPlayer;


class CTeam
{
public:
    int m_iId = -1;

    // --- Read by the display helper's world queries and player lists ---
    bool m_bActive = true;
    int m_iLeagueId = -1;
    int m_iOfferedSalaryTotal = 0;   // first-year salaries of the club's open offers
    QList<CPlayer*> m_lProtectedList; // not owned

    int GetId() const { return m_iId; }
    bool IsActive() const { return m_bActive; }
    int GetLeagueId() const { return m_iLeagueId; }
    bool IsPlayerProtected(const CPlayer* player) const { return player && m_lProtectedList.contains(player); }
    // --- end of the display helper's block ---

    // --- Read by the text engine's tokens ---
    QString m_sName;
    QString m_sNickname;
    bool m_bAlwaysNickname = false; // the club is known by its nickname
    int m_iDivisionId = -1;
    int m_iBudget = 0;
    int m_iArenaId = -1;
    // Regulation wins, regulation losses, two pairs of extra-time wins and losses, ties.
    uint16_t m_aiResults[7] = {};
    int m_iLocalTvMoney = 0;
    uint16_t m_iLocalTvYears = 0;

    const QString& GetNickname() const { return m_sNickname; }
    QString GetDisplayName(bool override = false) const
    {
        return m_bAlwaysNickname && !override && !m_sNickname.isEmpty() ? m_sNickname : m_sName;
    }
    // A link to the club's page for rich text; the shown name is escaped.
    QString GetLink(bool withNickname, bool nicknameOnly, bool unused = false) const
    {
        Q_UNUSED(unused);
        QString shown = nicknameOnly ? m_sNickname
                        : withNickname && !m_sNickname.isEmpty() ? m_sName + QLatin1Char(' ') + m_sNickname
                                                                 : m_sName;
        return QStringLiteral("<a href=team#%1 style=\"color: #0066cc;text-decoration:none\">%2</a>")
            .arg(QString::number(m_iId), shown.toHtmlEscaped());
    }
    // --- end of the text engine's block ---
};
