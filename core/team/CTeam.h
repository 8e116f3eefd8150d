#pragma once

#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>

class CPlayer;
class CScoutReport;

class CTeam
{
public:
    int m_iId = -1;

    // --- World-record links (league and home city) ---
    bool m_bActive = true;
    int32_t m_iLeagueId = -1;
    int32_t m_iCityId = -1; // home city, -1 none

    int GetId() const { return m_iId; }
    bool IsActive() const { return m_bActive; }
    int GetLeagueId() const { return m_iLeagueId; }

    // Plain fields the world set-ups fill.
    QString m_sAbbreviation;
    uint16_t m_iMarketSize = 0;
    uint16_t m_iFanLoyalty = 0;
    int32_t m_iBudget = 0;
    int32_t m_iStaffBudget = 0;
    uint16_t m_iStrategy = 0;
    int32_t m_iAlternateCaptain1 = -1;
    int32_t m_iAlternateCaptain2 = -1;
    QVector<int32_t> m_vOffenceLines = QVector<int32_t>(12, -1); // three a line, four lines
    QVector<int32_t> m_vDefenceLines = QVector<int32_t>(8, -1);  // two a pair, four pairs

    void SetAbbreviation(const QString& abbreviation) { m_sAbbreviation = abbreviation; }
    void SetMarketSize(uint16_t size) { m_iMarketSize = size; }
    void SetFanLoyalty(uint16_t loyalty) { m_iFanLoyalty = loyalty; }
    void SetBudget(int budget) { m_iBudget = budget; }
    void SetStaffBudgetValue(int value) { m_iStaffBudget = value; }
    void SetStrategy(uint16_t strategy) { m_iStrategy = strategy; }
    int GetFirstAlternateCaptain() const { return m_iAlternateCaptain1; }
    int GetSecondAlternateCaptain() const { return m_iAlternateCaptain2; }
    // -1 for an empty slot or one past the lines.
    int GetOffenceLineSlot(uint16_t i) const
    {
        return i < m_vOffenceLines.size() ? m_vOffenceLines.at(i) : -1;
    }
    int GetOffenceLineSlotCount() const { return m_vOffenceLines.size(); }
    int GetDefenceLineSlot(uint16_t i) const
    {
        return i < m_vDefenceLines.size() ? m_vDefenceLines.at(i) : -1;
    }
    int GetDefenceLineSlotCount() const { return m_vDefenceLines.size(); }
    // --- end of world-record links ---

    // --- Read by the person records (contracts, scouting views) ---
    static constexpr int kAffiliateSlots = 8;
    // Team indexes, -1 empty; the first names the parent or main affiliate.
    int m_aiAffiliates[kAffiliateSlots] = {-1, -1, -1, -1, -1, -1, -1, -1};
    bool m_bAffiliation = false;
    bool m_bHumanManaged = false;
    // The manager's plus the best scout's evaluation rating, 0..40.
    uint16_t m_iAbilityScouting = 0;
    uint16_t m_iPotentialScouting = 0;

    bool IsAffiliate(int team) const;
    bool HasAffiliates() const;
    // The n-th team (from 1, team-list order) that lists this team among its affiliates; -1 none.
    int GetAffiliate(int n) const;
    // The first report of this team in the player's report list, or null.
    CScoutReport* GetScoutReport(const CPlayer* player) const;
    // --- end of the person records' block ---

    // --- Read by the display helper's world queries and player lists ---
    int m_iOfferedSalaryTotal = 0;   // first-year salaries of the club's open offers
    QList<CPlayer*> m_lProtectedList; // not owned
    bool IsPlayerProtected(const CPlayer* player) const { return player && m_lProtectedList.contains(player); }
    // --- end of the display helper's block ---

    // --- Names and captains, read by the player texts ---
    QString m_sName;
    QString m_sNickname;
    bool m_bNicknameFirst = false;
    bool m_bAlwaysNickname = false; // "Use Nickname instead of Name"
    int m_iCaptain = -1;            // player index, -1 none

    QString GetNickname() const { return m_sNickname; }
    const QString& GetAbbreviation() const { return m_sAbbreviation; }
    // Name and nickname ("%1 %2", nickname first when so set); the name alone
    // without a nickname. Seasons without a history entry use today's names.
    QString GetFullName(int season = -1) const;
    // The name; the nickname only when the override is off and the team always
    // goes by its nickname.
    QString GetDisplayName(bool override) const;
    // Younger, on the first game day of the league, than the prospect age of its rules.
    bool IsProspect(const CPlayer* player) const;
    // --- end of names and captains ---
};
