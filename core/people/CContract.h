#pragma once

#include "core/database/FileVersions.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>
#include <algorithm>
#include <cstdint>

class CPlayer;
class QDataStream;

// One contract entry of a player: the current contract, the next one, an ended
// one or an offer, held by value in the player's contract list. Year slot y of
// the salary table holds the main-roster salary at 2y and the minor-league
// salary at 2y + 1; -1 marks a slot that is not part of the contract.
class CContract
{
public:
    static constexpr int kYearSlots = 14;

    // The salary table, held inside the entry: the daily salary pass and the
    // payroll walks read a slot of every contracted player, and a table of its
    // own on the heap cost each of them a second trip to memory. It holds at
    // most the 28 values of the year slots; a shorter table reads -1 past its end.
    class SalaryTable
    {
    public:
        static constexpr int kCapacity = 2 * kYearSlots;
        SalaryTable(int count = kCapacity, int value = -1) { fill(value, count); }
        qsizetype size() const { return m_iCount; }
        const int* constData() const { return m_aValues; }
        const int* begin() const { return m_aValues; }
        const int* end() const { return m_aValues + m_iCount; }
        int& operator[](qsizetype at) { return m_aValues[at]; }
        int operator[](qsizetype at) const { return m_aValues[at]; }
        // Sets the table to count values (at most its capacity), each one value.
        void fill(int value, int count)
        {
            m_iCount = static_cast<uint8_t>(std::clamp(count, 0, kCapacity));
            std::fill(m_aValues, m_aValues + m_iCount, value);
        }
        friend bool operator==(const SalaryTable& a, const SalaryTable& b)
        {
            return std::equal(a.begin(), a.end(), b.begin(), b.end());
        }

    private:
        int m_aValues[kCapacity] = {};
        uint8_t m_iCount = 0;
    };

    enum Status : uint16_t
    {
        StatusCurrent = 0,
        StatusNext = 1,
        StatusEnded = 2,
        StatusOffer = 3,
        StatusWithdrawn = 4,
        StatusClosed = 5
    };
    enum Kind : uint16_t
    {
        KindStandard = 0,
        KindEntryLevel = 1,
        KindJunior = 2,
        KindTryout = 4,
        // A tryout entry no club holds yet; the tryout signing makes it kind 4.
        KindUnassignedTryout = 5
    };

    // What the daily passes over every contracted player read (the status, the
    // kind, the year and its salary slot) comes first, together.
    uint16_t m_iStatus = StatusCurrent;
    uint16_t m_iKind = KindStandard;
    uint16_t m_iSlotCount = kYearSlots;
    uint16_t m_iCurrentYear = 0;
    SalaryTable m_vSalaries;
    QDate m_dEndDate;
    // The team may assign the player to its minor-league affiliates (a contract
    // made under the league's minor-option rule); a player who refuses two-way
    // terms refuses an offer that carries it.
    bool m_bMinorOption = false;
    // Team role the player asks for in this offer; -1 none.
    int m_iAskedRole = -1;
    // The player asks for a no-trade or a no-movement clause.
    bool m_bAskNoTrade = false;
    bool m_bAskNoMovement = false;
    bool m_bNoTradeClause = false;
    bool m_bNoMovementClause = false;
    // Above 0: counted against the cap instead of the average of the years.
    int m_iFixedCapHit = 0;
    // Team indexes covered by the no-trade clause.
    QList<int> m_lNoTradeTeams;
    // Should the player retire under this contract, every remaining year charges
    // the fixed cap hit to the compensation list of the team he plays for.
    bool m_bRetirementCharge = false;
    // Average main salary of the offer when the last negotiation answer was made.
    int m_iOfferAmount = 0;
    // A league's claim value and the team it goes with, written when the computer
    // signs the player; on an entry-level offer the junior age limit and the
    // junior club the player may stay with up to that age.
    uint16_t m_usClaimValue = 0;
    int m_iClaimTeamId = -1;
    // The result of the negotiation answer of the contract offer screen; cleared
    // when the player turns the offer down.
    bool m_bAnswerReady = false;
    // The offering manager ended the talks himself (with status 5); such an entry
    // is removed rather than reopened. Stored from kPlayersV12ContractEndedByTeam on.
    bool m_bEndedByTeam = false;
    // The entry's index in the player's contract list.
    int m_iNumber = -1;
    int m_iContractTeamId = -1;
    // The offer comes from the player's own organisation.
    bool m_bOwnTeamOffer = false;
    int m_iTerminationLeagueId = -1;
    QDate m_dDate;
    // Team role offered with the contract (2 Normal Player).
    uint16_t m_iTeamRole = 2;
    // Days until the player decides among his offers; -1 none.
    int m_iDecisionDays = -1;
    // Rounds the player still negotiates on this offer.
    uint16_t m_iRoundsLeft = 0;
    // The offer the player prefers among his open offers.
    bool m_bFinalOffer = false;
    // The most the offering club will pay per year for this offer.
    int m_iSalaryLimit = 0;
    // The yearly salary and the years the player asks for in this offer.
    int m_iAskedSalary = 0;
    uint16_t m_usAskedYears = 0;
    // The offering side has asked for an answer and waits for it.
    bool m_bAskedForResponse = false;
    // The player agrees to the offer as it stands.
    bool m_bAgreed = true;
    int m_iLastAnswer = -1;
    int m_iPreviousAnswer = -1;
    // How the offered length (-3..3) and salary (-3..1) stand against his asks.
    int m_iLengthVerdict = 0;
    int m_iSalaryVerdict = 0;
    // The offer's minor-league salary is acceptable to the player.
    bool m_bMinorsSalaryOk = true;
    // The offer stands as an offer sheet for a restricted free agent.
    bool m_bOfferSheet = false;

    CContract();

    // The entry inside the player's record; the players-file version it is read
    // with decides which fields an old file holds.
    bool Save(QDataStream& out) const;
    bool Load(QDataStream& in, int version = kPlayersFileVersion);

    uint16_t GetStatus() const { return m_iStatus; }
    uint16_t GetKind() const { return m_iKind; }
    // A new contract with the player's own club: a re-signing or an extension.
    bool IsReSigning() const { return m_bOwnTeamOffer; }
    // Ended, withdrawn or closed: the pruning of the list takes it out.
    bool IsFinished() const
    {
        return m_iStatus == StatusEnded || m_iStatus == StatusWithdrawn || m_iStatus == StatusClosed;
    }
    const QDate& GetSignDate() const { return m_dDate; }
    void SetSignDate(const QDate& date) { m_dDate = date; }
    int GetYearSalary(int slot, int column) const
    {
        const qsizetype at = 2 * qsizetype(slot) + column;
        return at >= 0 && at < m_vSalaries.size() ? m_vSalaries.constData()[at] : -1;
    }
    void SetYearSalary(int slot, int column, int value);
    void SetSalaryValue(int index, int value);
    uint16_t GetYearSlotCount() const { return m_iSlotCount; }
    // The main salary of the first year slot: what an offer holds of its club's
    // reserved offer money; an unset slot holds nothing.
    int GetFirstYearSalary() const { return std::max(0, GetYearSalary(0, 0)); }

    uint16_t GetRemainingYears() const;
    // Whether a year is still to run (GetRemainingYears() > 0), told at the first.
    bool HasRemainingYears() const;
    QString GetLengthText() const;
    uint16_t GetTotalYears() const;
    qint64 GetTotalSalary() const;
    int GetAverageSalary(bool minors) const;
    // What the contract counts against the cap of the player's team.
    double GetCapHit(const CPlayer* player, bool useSalaries = true, bool prorate = false,
                     bool perDay = false, bool countFull = false) const;
    bool IsTwoWay() const;
    bool IsFrontLoaded() const;
    QString GetTypeText() const;
    static QString GetKindWord(int kind);
    QString GetTerminationClauseText() const;
    void PickNoTradeTeams(const CPlayer* player);
    bool IsNoTradeTeam(int team) const { return m_lNoTradeTeams.contains(team); }
    void SetJuniorContract(int team, int years);
    void PushAnswer(int answer);
    void LowerPatience(int severity);
};

// Contract entries know their place in the list: after entries left it, every
// number is its entry's place again.
void RenumberContracts(QVector<CContract>& contracts);
