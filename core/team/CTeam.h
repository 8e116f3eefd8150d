#pragma once

#include "core/database/RecordLists.h"
#include "core/team/CTeamSeason.h"

#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>

class CLeague;
class CPersonnel;
class CPlayer;
class CRegion;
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

    // --- Read by the display helper's player lists and salary upkeep ---
    int m_iOfferedSalaryTotal = 0;    // first-year salaries of the club's open offers
    QList<CPlayer*> m_lProtectedList; // not owned

    bool IsPlayerProtected(const CPlayer* player) const
    {
        return player && m_lProtectedList.contains(player);
    }
    // --- end of the display helper's block ---

    // --- Read by the text engine's tokens ---
    QString m_sName;
    QString m_sNickname;
    bool m_bAlwaysNickname = false; // the club is known by its nickname
    int m_iDivisionId = -1;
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
        QString shown = nicknameOnly                             ? m_sNickname
                        : withNickname && !m_sNickname.isEmpty() ? m_sName + QLatin1Char(' ') + m_sNickname
                                                                 : m_sName;
        return QStringLiteral("<a href=team#%1 style=\"color: #0066cc;text-decoration:none\">%2</a>")
            .arg(QString::number(m_iId), shown.toHtmlEscaped());
    }
    // --- end of the text engine's block ---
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

    // --- Staff, board and scouting (read and written by the staff rules) ---
    int m_iHeadCoachId = -1;      // personnel index, -1 empty
    int m_iGeneralManagerId = -1; // personnel index, -1 empty
    int m_iConferenceId = -1;
    int m_iRegionId = -1;
    uint16_t m_iNationRef = 9999;
    bool m_bPendingManager = false;
    bool m_bScoutFlag = false; // cleared when a human takes the team over
    uint16_t m_iBoardGoal = 2; // 0 the most demanding .. 4 the least
    int m_iOtherStaffExpenses = 0;
    int m_iScoutingBudget = 0;
    double m_dStaffSalariesPaid = 0;
    CTeamSeason m_currentSeason;
    // The club's staff index: staff ids in staff-list order, kept by
    // CPersonnel::SetTeamId; never saved (rebuilt after a load).
    QVector<int> m_vStaffIds;

    // CTeam_Staff.cpp
    int GetManagerIndex() const;
    int GetOwnerIndex() const;
    int GetStaffBudgetLeft() const;
    CLeague* GetLeague() const;
    bool IsInHomeArea(const CRegion* region, const CLeague* league, const CTeam* team) const;
    void RemoveScoutReports();
    // The staff member whose view the club uses for its coaching: its head coach,
    // else its assistant, else a scout (the manager when it has none of them).
    int GetCoachIndex() const;
    // The club's best scout by ability (or potential) evaluation who has not
    // retired, the first of equals; -1 without a scout.
    int GetBestScoutIndex(bool byAbility) const;
    // The staff member with the highest coaching of goalies (kind 0), defence (1)
    // or forwards (2), the first of equals; null when none rates above 0.
    CPersonnel* GetBestStaffByRating(int kind) const;
    CPersonnel* GetBestProspectCoach() const;
    // The club's manager is a human player.
    bool HasHumanManager() const;
    // Standings points of the last playoff place minus the team's own (positive:
    // behind the line); 0 without playoffs.
    int GetPlayoffGap() const;
    // --- end of the staff block ---

    // --- Read by the player's day-to-day rules (roster) ---
    // The players of the organisation; not owned.
    QList<CPlayer*> m_lPlayers;
    // The active roster by group; their sizes are the club's counts of the groups.
    QList<CPlayer*> m_lGoalieRoster;
    QList<CPlayer*> m_lDefenceRoster;
    QList<CPlayer*> m_lForwardRoster;
    // Index of the players whose current team is this club, in player-list order;
    // kept by CPlayer::SetTeamId, rebuilt by CPlayer::RebuildTeamIndexes; not saved.
    QVector<int> m_vPlayingIds;

    // The teams of the affiliate slots in slot order, empty slots left out.
    void GetAffiliateList(QList<CTeam*>& out) const
    {
        out.clear();
        for (int t : m_aiAffiliates)
            if (CTeam* team = g_Teams.at(t))
                out.append(team);
    }
    int GetGamesPlayed() const { return m_currentSeason.GetGamesPlayed(); }
    // --- end of the day-to-day rules' block ---


    // --- Names and captains, read by the player texts ---
    bool m_bNicknameFirst = false;
    int m_iCaptain = -1;            // player index, -1 none

    const QString& GetAbbreviation() const { return m_sAbbreviation; }
    // Name and nickname ("%1 %2", nickname first when so set); the name alone
    // without a nickname. Seasons without a history entry use today's names.
    QString GetFullName(int season = -1) const;
    // Younger, on the first game day of the league, than the prospect age of its rules.
    bool IsProspect(const CPlayer* player) const;
    // --- end of names and captains ---

    // --- Signing rules (CTeam_Signing.cpp) ---
    // A transfer agreed with the player's club; it stands while days are left.
    struct TransferAgreement
    {
        int iPlayerId = -1;
        int iFee = 0;
        int iDaysLeft = 0;
    };
    QList<TransferAgreement> m_lTransferAgreements;
    // A computer club ready to make offer sheets to other clubs' restricted free agents.
    bool m_bOfferSheetReady = false;

    bool HasTransferAgreement(const CPlayer* player) const;
    // The player's age this season fits the league's age range; the last year
    // below the maximum is open only to the over-age slots.
    bool KiCheckPlayerMinMaxAge(const CPlayer* player, bool allowOverAge) const;
    // May the club sign the player now; allowOfferSheet opens the offer-sheet
    // path to another club's restricted free agent.
    bool is_signing_possible(CPlayer* player, bool allowOfferSheet) const;
    // --- end of the signing rules' block ---

    // --- Board goal and payroll, read by the news ---
    // The words of the board goal ("Championship" .. "Stay In The League"),
    // chosen by what the league has (playoffs, relegation, conferences).
    QString GetBoardGoalText() const;
    // With both flags clear, the salaries of the players who play for the club;
    // with the organisation flag, the season's salary bill of every player the
    // club holds the contract of; with the cap-hit flag, cap hits instead.
    int GetPayroll(bool organisation, bool capHits) const;
    // --- end of the news' block ---
};
