// The world written as a database folder, entry by entry in the layouts the
// database import reads (the readers in DatabaseImport*.cpp are the mirror).
#include "core/store/DatabaseFolderWriter.h"

#include "core/database/FolderSwap.h"
#include "core/database/GameStream.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/StreamCounts.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/people/CStaffSeasonLine.h"
#include "core/store/DatabaseImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

using namespace DatabaseEntries;

namespace
{
// Writes n default-built values of T. The type argument fixes the bytes of each value (bool one,
// uint16_t two, int32_t four), so neighbouring runs can't be merged or reordered across types
// without shifting all that follows in the entry.
template <class T> void Zeros(QDataStream& out, int n)
{
    for (int i = 0; i < n; ++i)
        out << T{};
}

// Three int32_t values, twelve bytes: 5 March 2024 gives 2024, 3, 5. An invalid date gives three
// zeros, so the length stays the same.
void WriteStoredYmd(QDataStream& out, const QDate& date)
{
    out << int32_t(date.isValid() ? date.year() : 0) << int32_t(date.isValid() ? date.month() : 0)
        << int32_t(date.isValid() ? date.day() : 0);
}

// The texts of fixed slots, every slot in order: they come back into the same slots.
QStringList SlotTexts(const QVector<QString>& table)
{
    // Empty texts are kept on purpose: dropping one would move each later text down a slot.
    return QStringList(table.begin(), table.end());
}

// A pick table of three seasons (the club's own fourth season is added again
// when it is read): the pick count and three values a pick.
void WritePickTable(QDataStream& out, const QVector<int16_t>& table, uint16_t rows)
{
    // Four rows make one round, and a round gives three seasons of three values. With 28 rows that
    // is 7 rounds, a pick count of 21 and up to 63 values. The loop also stops at the table's own
    // end, so a short table is never read past it.
    const int rounds = rows / 4;
    QList<uint16_t> values;
    for (int i = 0; i < std::min<qsizetype>(table.size(), 9 * rounds); ++i)
        values.append(static_cast<uint16_t>(table.at(i)));
    out << static_cast<uint16_t>(3 * rounds);
    WriteCountedList(out, values);
}

// A world player's start: both starts of his entry are written from it, with
// the same club now and next season so that his contract stays whole.
PlayerStartValues StartOf(const CPlayer& player, bool active)
{
    // Fields not set before one of the early returns keep the defaults of PlayerStartValues.
    // Jersey and rights are filled first because a retired player's entry carries them too.
    PlayerStartValues s;
    s.active = active;
    s.secondTeam = 0;
    s.nextTeam = 0;
    s.jersey = player.m_iJerseyNumber;
    s.rights = QList<int32_t>(player.m_vLeagueRights.begin(), player.m_vLeagueRights.end());
    if (!active)
        return s;
    s.playTeam = player.m_iTeamId;
    const CContract* contract = player.GetContract();
    // Without a contract, or with a negative contract team, the player still has his playing team
    // from the line above; the contract fields stay at their defaults.
    if (!contract || contract->m_iContractTeamId < 0)
        return s;
    s.contractTeam = contract->m_iContractTeamId;
    // The years already served are behind the player: the entry starts with this one.
    const int first = std::min<int>(contract->m_iCurrentYear, CContract::kYearSlots);
    const int slotEnd = std::min<int>(contract->m_iSlotCount, CContract::kYearSlots);
    s.slotCount = static_cast<uint16_t>(std::max(0, slotEnd - first));
    // Two values a slot, running to kYearSlots and not just to the contract's last slot. Moving
    // the first year to the front leaves the list short, and the loop below fills it with -1, so a
    // contract has 2 * kYearSlots values whatever its current year.
    for (int slot = first; slot < CContract::kYearSlots; ++slot)
        s.salaries << contract->GetYearSalary(slot, 0) << contract->GetYearSalary(slot, 1);
    while (s.salaries.size() < 2 * CContract::kYearSlots)
        s.salaries << -1;
    s.termination = contract->m_iTerminationLeagueId;
    s.flags[0] = contract->m_bNoTradeClause;
    s.flags[1] = contract->m_bNoMovementClause;
    return s;
}

// The common start of a player and a staff entry. The id comes from the caller, who numbers people
// by their place in the written file; it is not read from the person. The birth date uses three
// uint16_t values, not the int32_t ones of WriteStoredYmd, and is zeros when invalid.
void WritePersonHead(QDataStream& out, const CPerson& person, int id)
{
    const QDate birth = person.m_dBirthDate;
    out << int32_t(id) << person.GetLastName() << person.GetFirstName() << person.GetNickName()
        << uint16_t(birth.isValid() ? birth.year() : 0) << uint16_t(birth.isValid() ? birth.month() : 0)
        << uint16_t(birth.isValid() ? birth.day() : 0) << person.m_iNationId << person.m_iSecondNationId
        << int32_t(person.m_iBirthCityId) << int32_t(0) << int32_t(person.m_iReserved);
}

// Season rows behind a u16 count and an unused int.
template <class Row> void WriteRows(QDataStream& out, const QList<Row>& rows)
{
    // The count is of rows, not of values. A row carries no length of its own, so the size of its
    // array is part of the layout: 29 values for a skater, 15 for a goalie, 9 for a staff member.
    // An empty list still writes these six bytes.
    out << static_cast<uint16_t>(rows.size()) << int32_t(0);
    for (const Row& row : rows)
        for (uint16_t v : row)
            out << v;
}

// Turns a place in g_Cities into the id stored in that city. When the list gives a null city, the
// index itself is written. The caller keeps negative values away from this lookup.
int CityIdOf(int index)
{
    const CCity* city = g_Cities.at(index);
    return city ? city->m_iId : index;
}
} // namespace

// Unlike a record file, this one has no count and no format number in front: the three texts are
// all it holds, and their order tells them apart.
QByteArray DatabaseFolderWriter::InfoFile(const Description& description)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    out << description.name << description.author << description.description;
    return bytes;
}

// The header is an int32_t count and the uint16_t format number 1. After it, `entry` is called
// once for each index from 0 to count - 1 and must write exactly one entry. Entries have no length
// or separator between them, so one field too many or of another width shifts every later entry.
QByteArray DatabaseFolderWriter::RecordFile(int count, const std::function<void(QDataStream&, int)>& entry)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    out << int32_t(count) << uint16_t(1);
    for (int i = 0; i < count; ++i)
        entry(out, i);
    return bytes;
}

void DatabaseFolderWriter::WriteNation(QDataStream& out, const CNation& n)
{
    // Here and in the other writers, a member without a cast is written at the width of its
    // declared type. Changing that type in the class therefore changes the file layout, even
    // though this line still compiles.
    out << n.m_iId << n.m_iContinentId << n.m_sName << n.m_sAbbreviation << n.m_sText3 << n.m_iPopulation;
    for (double t : n.m_dStrength)
        out << t;
    out << n.m_iValue;
    WriteCountedList(out, n.m_lValues);
}

void DatabaseFolderWriter::WriteRegion(QDataStream& out, const CRegion& region)
{
    out << region.m_iId << region.m_sName;
    out << static_cast<uint16_t>(region.m_lNations.size());
    // A null nation is written as -1 and not skipped, because the count before the loop already
    // includes it. The states below follow the same rule.
    for (const CNation* nation : region.m_lNations)
        out << int32_t(nation ? nation->m_iId : -1);
    out << static_cast<uint16_t>(region.m_lStates.size());
    for (const CState* state : region.m_lStates)
        out << int32_t(state ? state->m_iId : -1);
}

void DatabaseFolderWriter::WriteArena(QDataStream& out, const CArena& arena)
{
    out << int32_t(arena.m_iId) << arena.m_sName << arena.m_iQuality << arena.m_iCapacity << arena.m_iLuxuryBoxes;
}

void DatabaseFolderWriter::WriteLeague(QDataStream& out, const CLeague& l)
{
    out << l.m_iId << l.m_bFullyManaged << l.m_bActive << l.m_sName << l.m_sAbbreviation;
    WriteTexts(out, SlotTexts(l.m_vConferenceNames));
    WriteTexts(out, SlotTexts(l.m_vDivisionNames));
    out << l.m_iArchivedSeasons;
    // The copy into a uint16_t list sets the width of the written elements, whatever the member's
    // own element type is.
    WriteCountedList(out, QList<uint16_t>(l.m_viStructureHistory.begin(), l.m_viStructureHistory.end()));
    out << l.m_iConferenceNameEntries;
    WriteTexts(out, l.m_lConferenceNameTable);
    out << l.m_iDivisionNameEntries;
    WriteTexts(out, l.m_lDivisionNameTable);
    // Only the month and day of this date reach the file. A league without a valid season end
    // therefore gets 6 and 30, and the year 2013 is there just to build a valid QDate.
    const QDate end = l.m_dSeasonEnd.isValid() ? l.m_dSeasonEnd : QDate(2013, 6, 30);
    out << l.m_iRulesId << l.m_dLeagueValue << int32_t(0) << l.m_iAverageBudget << l.m_iAffiliatedLeagueOne
        << l.m_iAffiliatedLeagueTwo << l.m_iNationId << l.m_iRegionId << uint16_t(100) << uint16_t(end.month())
        << uint16_t(end.day()) << uint16_t(0);
    // The transfer rules as (league, rule) pairs; a league left out has rule 0.
    QList<int32_t> pairs;
    // Rules 0, 2, 0, 1 for leagues 0 to 3 become the flat list 1, 2, 3, 1. The league number is
    // the place in the table, so j has to be written with each rule once the zeros are left out.
    for (int j = 0; j < l.m_viTransferRules.size(); ++j)
        if (l.m_viTransferRules.at(j) != 0)
            pairs << j << l.m_viTransferRules.at(j);
    WriteCountedList(out, pairs);
    out << l.m_sCupName << l.m_iDraftOneId << l.m_iDraftTwoId;
    // The levels go out in two passes: minimum and maximum for each area, then average and good
    // for each area. Joining the loops would mix the two blocks and change the order of the
    // values.
    for (int area = 0; area < CLeague::AreaCount; ++area)
        out << l.m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::Area(area), CLeague::LevelMinimum)]
            << l.m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::Area(area), CLeague::LevelMaximum)];
    for (int area = 0; area < CLeague::AreaCount; ++area)
        out << l.m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::Area(area), CLeague::LevelAverage)]
            << l.m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::Area(area), CLeague::LevelGood)];
    // The last value has to stay a floating-point literal: a plain 0 would be written as a
    // four-byte integer.
    out << l.m_iTradeFrequency << int32_t(l.m_iJuniorType) << 0.0;
    Zeros<uint16_t>(out, 1);
    WriteTexts(out, l.m_lImportedTexts);
    WriteTexts(out, {});
    Zeros<uint16_t>(out, 1);
    Zeros<int32_t>(out, 1);
    Zeros<uint16_t>(out, 1);
    // The contract basis: minimum, average, good, maximum (the record keeps them the other way round).
    for (int slot : {3, 2, 1, 0})
        out << int32_t(l.m_aiContractBasis[slot]);
    // From here to the end of the entry there are 80 bytes of zeros, grouped by type: 4, 1, 4, 10,
    // 24, 36 and 1.
    Zeros<uint16_t>(out, 2);
    Zeros<bool>(out, 1);
    Zeros<int32_t>(out, 1);
    Zeros<uint16_t>(out, 5);
    Zeros<int32_t>(out, 6);
    Zeros<uint16_t>(out, 18);
    Zeros<bool>(out, 1);
}

void DatabaseFolderWriter::WriteRules(QDataStream& out, const CRules& r)
{
    out << r.m_iId << r.m_iSkaterOvertime << r.m_iLengthOvertime << r.m_iPenaltyShots << r.m_bSuddenDeath
        << r.m_iPeriodLength;
    out << r.m_iPointsWin << r.m_iPointsWinOvertime << r.m_iPointsWinPenaltys << r.m_iPointsLossOvertime
        << r.m_iPointsLossPenaltys << r.m_iPointsDraw;
    out << r.m_iSkaterOvertimePlayoffs << r.m_iLengthOvertimePlayoffs << r.m_iPenaltyShotsPlayoffs
        << r.m_bSuddenDeathPlayoffs << r.m_iPeriodLengthPlayoffs;
    out << r.m_iSalaryCap << r.m_iSalaryFloor << r.m_bEntryLevelContracts << r.m_iEntryLevelMax;
    out << uint16_t(0); // no (age, years) pairs
    out << r.m_bFreeAgents << r.m_bRestrictedFreeAgents << r.m_bLeagueRights;
    out << r.m_iEligibleSkaters << r.m_iEligibleGoalies << r.m_iPlayersDressed << r.m_iActiveRoster
        << r.m_iContractMaximum << r.m_iRosterSetting1 << r.m_iRosterSetting2 << r.m_iPlayerProtectedList
        << r.m_iMaxForeignPlayersRoster << r.m_bAllstarGame << r.m_iInjuryCounter << r.m_bWaivers;
    out << uint16_t(0);
    out << r.m_bWaiverYears;
    out << uint16_t(0);
    out << r.m_bWaiverGames << r.m_iWaiverCounter << r.m_bTradingDeadline;
    // The two dates take 24 bytes together, with zeros for one that is not set. The transfer
    // deadline further down goes through WriteDate, not through this helper.
    WriteStoredYmd(out, r.m_dTradingDeadline);
    WriteStoredYmd(out, r.m_dOfferSheetsDate);
    out << r.m_iRegularSeasonGames << r.m_iMinimumAge << r.m_iMaximumAge;
    out << r.m_iContractAgeSetting << r.m_iSetting0C << r.m_bSetting0E;
    Zeros<int32_t>(out, 1);
    Zeros<uint16_t>(out, 1);
    out << r.m_bPlaydowns << r.m_iMinimumSalary << r.m_bTrading << r.m_bOvertimeDraw;
    Zeros<bool>(out, 1);
    out << r.m_bMinorOption << r.m_iMinorOptionMaxAge << r.m_iMinProspects << r.m_iProspectsAge
        << r.m_bBuyoutRegSeason << r.m_bUnconditionalWaivers << r.m_iMaxForeignPlayers;
    // A run of 50 zero bytes (2, 1, 8, 32, 4 and 3) keeps the three averages after it in their
    // place.
    Zeros<uint16_t>(out, 1);
    Zeros<bool>(out, 1);
    Zeros<int32_t>(out, 2);
    Zeros<uint16_t>(out, 16);
    Zeros<int32_t>(out, 1);
    Zeros<bool>(out, 3);
    out << r.m_dGoalsPerGame << r.m_dPenaltiesPerGame << r.m_dAssistsPerGoal;
    out << r.m_iPlayoffs << r.m_bSetting86;
    WriteDate(out, r.m_dTransferDeadline);
    out << r.m_bTransferDeadline;
    Zeros<bool>(out, 2);
    Zeros<uint16_t>(out, 5);
    Zeros<int32_t>(out, 1);
    out << r.m_bBuyPlayers;
    Zeros<int32_t>(out, 1);
    out << r.m_bTransferPlayers;
    Zeros<int32_t>(out, 1);
    // No count is written before these values, so the number seven is part of the layout and
    // m_dEngineAverages must hold at least that many.
    for (int k = 0; k < 7; ++k)
        out << r.m_dEngineAverages[k];
    out << r.m_dEngineFactor;
}

void DatabaseFolderWriter::WriteDraft(QDataStream& out, const CDraft& d)
{
    out << d.m_iId << d.m_strName << d.m_usRounds << d.m_usOrderType << d.m_usNationOne << d.m_iRegionOne
        << d.m_usNationTwo << d.m_iRegionTwo << d.m_iMinAgeOne << d.m_iMaxAgeOne << d.m_iMinAgeTwo
        << d.m_iMaxAgeTwo << d.m_bUseGroupTwo;
    // The draft date carries its year, while the cut-off that follows is just a month and a day.
    WriteStoredYmd(out, d.m_dateDraft);
    out << d.m_usCutOffMonth << d.m_usCutOffDay << d.m_bUndraftedEligible;
    out << d.m_usReservedB << d.m_iReservedA;
    Zeros<bool>(out, 1);
    out << d.m_iReservedC;
    Zeros<uint16_t>(out, 14);
}

// GetRounds() is written twice in a row, so both fields hold the full number of rounds whatever
// has been played in the open world.
void DatabaseFolderWriter::WriteCompetition(QDataStream& out, const CTournament& t)
{
    // A database's competition starts from its first round.
    out << int32_t(t.m_iId) << t.m_sName << int32_t(t.m_iLeagueId) << int32_t(t.m_iSpareId) << t.GetRounds()
        << t.GetRounds();
    Zeros<bool>(out, 1);
    out << t.m_bActive;
    WriteDate(out, t.m_dStartDate);
    for (const QString& name : t.m_asRoundNames)
        out << name;
    Zeros<uint16_t>(out, 4);
    // The per-round tables go out from index 3 down to 0, unlike the round names above, which keep
    // their array order. Series lengths of 7, 7, 5, 3 are written as 3, 5, 7, 7. The fixed arenas
    // and rest days are turned round in the same way.
    for (int r = 3; r >= 0; --r)
        out << t.m_aiSeriesLength[r];
    Zeros<bool>(out, 4);
    for (int r = 3; r >= 0; --r)
        out << int32_t(t.m_aiFixedArena[r]);
    for (int r = 3; r >= 0; --r)
        out << int32_t(t.m_aiRestBeforeRound[r]);
    Zeros<int32_t>(out, 5);
    Zeros<bool>(out, 1);
    Zeros<int32_t>(out, 1);
    Zeros<bool>(out, 1);
    Zeros<uint16_t>(out, 1);
    out << t.m_iPrePlayoffQualifiers;
    Zeros<bool>(out, 2);
    out << t.m_iOtherLeagueId << t.m_iRelegationLeagueTeams << t.m_iPromotionLeagueTeams;
    Zeros<uint16_t>(out, 2);
    out << t.m_iParticipantsMode << t.m_iFixturesMode;
    Zeros<bool>(out, 2);
    Zeros<uint16_t>(out, 1);
    Zeros<bool>(out, 1);
    Zeros<int32_t>(out, 1);
    Zeros<bool>(out, 4);
    WriteCountedList(out, QList<int32_t>(t.m_lMemberLeagues.begin(), t.m_lMemberLeagues.end()));
    WriteCountedList(out, QList<int32_t>(t.m_lMemberCompetitions.begin(), t.m_lMemberCompetitions.end()));
    out << t.m_iParticipantsDivisionSeeding << t.m_iParticipantsConferenceSeeding << t.m_iFixturesDivisionSeeding
        << t.m_iFixturesConferenceSeeding;
    Zeros<bool>(out, 1);
}

void DatabaseFolderWriter::WriteTeam(QDataStream& out, const CTeam& t)
{
    out << t.m_iId << t.m_sAbbreviation << QString() << t.m_sName << t.m_sNickname << t.m_bNicknameFirst;
    // The affiliates have no count in front, so the number of elements in the array is part of the
    // layout.
    for (int affiliate : t.m_aiAffiliates)
        out << int32_t(affiliate);
    out << t.m_iLeagueId << t.m_iConferenceId << t.m_iDivisionId << t.m_iCityId << t.m_iMarketSize
        << t.m_iFanLoyalty << int32_t(t.m_iBudget) << int32_t(0) << t.m_iArenaId;
    // Both pick tables are written again near the end of the entry, and the budget appears twice
    // as well. These are the club's two starts, so a change to one place must be made in the
    // other.
    WritePickTable(out, t.m_viFirstPicks, t.m_iFirstPickRows);
    WritePickTable(out, t.m_viSecondPicks, t.m_iSecondPickRows);

    // The names the club played under, and the abbreviations of its past
    // seasons, each once; a history row names both by their place.
    QStringList formerNames = t.m_lFormerNames;
    // The list holds name and nickname in turn. An odd last text has no partner, and leaving it in
    // would put every pair added below out of step.
    if (formerNames.size() % 2)
        formerNames.removeLast();
    QStringList texts;
    // A first pass over the history, needed because both text tables stand before the rows in the
    // file. Once it is done, every row's name pair and abbreviation has a place the second pass
    // can look up.
    for (const CTeamHistoryEntry& entry : t.m_vHistory)
    {
        // Name and nickname must both match: the same name with another nickname counts as a new
        // pair.
        bool known = false;
        for (int k = 0; k + 1 < formerNames.size() && !known; k += 2)
            known = formerNames.at(k) == entry.m_sName && formerNames.at(k + 1) == entry.m_sNickname;
        if (!known)
            formerNames << entry.m_sName << entry.m_sNickname;
        if (!texts.contains(entry.m_sAbbreviation))
            texts << entry.m_sAbbreviation;
    }
    // The count is of pairs, not of texts: four texts are written behind a 2.
    out << int32_t(formerNames.size() / 2);
    for (const QString& name : formerNames)
        out << name;
    WriteTexts(out, texts);
    // The same head as WriteRows writes, but the values of these rows are int32_t and not
    // uint16_t.
    out << static_cast<uint16_t>(t.m_vHistory.size()) << int32_t(0);
    for (const CTeamHistoryEntry& entry : t.m_vHistory)
    {
        // The index into v is the place in the row. Places 5 and 28 are not set below and stay 0.
        int32_t v[30] = {};
        v[0] = entry.m_iSeason;
        v[1] = entry.m_iLeagueId;
        // A negative conference or division is written as 9999, whereas a negative city in v[29]
        // is passed on unchanged.
        v[2] = entry.m_iConferenceId < 0 ? 9999 : entry.m_iConferenceId;
        v[3] = entry.m_iDivisionId < 0 ? 9999 : entry.m_iDivisionId;
        v[4] = entry.m_iReserved2;
        v[6] = entry.m_iRegulationWins;
        v[7] = entry.m_iRegulationLosses;
        v[8] = entry.m_iTies;
        v[9] = entry.m_iOvertimeLosses;
        v[10] = entry.m_iPoints;
        v[11] = entry.m_iReserved3;
        v[12] = entry.m_iReserved4;
        // kHistoryCounterSlot numbers the counters from 1, hence the - 1: an entry of 3 reads
        // m_iCount[2]. The nine counters fill v[13] to v[21].
        for (int k = 0; k < 9; ++k)
            v[13 + k] = entry.m_Record.m_iCount[kHistoryCounterSlot[k] - 1];
        // The place of the pair in the table, not of its text: a match at k = 4 gives 2. The first
        // match wins. The pass above has added each row's pair, so the -1 is replaced.
        v[22] = -1;
        for (int k = 0; k + 1 < formerNames.size(); k += 2)
            if (formerNames.at(k) == entry.m_sName && formerNames.at(k + 1) == entry.m_sNickname)
            {
                v[22] = k / 2;
                break;
            }
        v[23] = static_cast<int32_t>(texts.indexOf(entry.m_sAbbreviation));
        v[24] = entry.m_iOvertimeWins;
        v[25] = entry.m_bMadePlayoffs ? 1 : 0;
        v[26] = entry.m_bChampion ? 1 : 0;
        v[27] = entry.m_iReserved1;
        // The history keeps the city as a place in g_Cities, while the row takes the city's own
        // id.
        v[29] = entry.m_iCityId < 0 ? entry.m_iCityId : CityIdOf(entry.m_iCityId);
        for (int32_t value : v)
            out << value;
    }

    out << QString() << t.m_bAlwaysNickname << t.m_iBasisAttendance;
    Zeros<uint16_t>(out, 1);
    Zeros<int32_t>(out, 1);
    out << int32_t(t.m_iBudget);
    Zeros<bool>(out, 1);
    WriteCountedList(out, QList<int32_t>());
    Zeros<int32_t>(out, 1);
    Zeros<uint16_t>(out, 1);
    Zeros<double>(out, 1);
    // The slot count is written by itself, ahead of the counted list of pairs, and is not worked
    // out from the number of pairs.
    for (const CTeam::DestinationTable& table : t.m_aDestinations)
    {
        out << int32_t(table.slotCount);
        WriteCountedList(out, QList<int32_t>(table.pairs.begin(), table.pairs.end()));
    }
    out << t.m_cPrimary << t.m_cSecondary << t.m_cText << static_cast<bool>(t.m_bActive);
    WritePickTable(out, t.m_viFirstPicks, t.m_iFirstPickRows);
    WritePickTable(out, t.m_viSecondPicks, t.m_iSecondPickRows);
    WriteCountedList(out, QList<int32_t>());
}

void DatabaseFolderWriter::WritePlayer(QDataStream& out, const CPlayer& p, int id, bool active)
{
    WritePersonHead(out, p, id);
    // Both starts in the entry are written from this one value. The first is spread over the
    // entry, among the team, salary, rights, jersey and clause fields; the second stands together
    // at the end.
    const PlayerStartValues now = StartOf(p, active);
    // A retired player is treated as having no contract even if the object still holds one, so his
    // contract kind is written as KindStandard.
    const CContract* contract = active ? p.GetContract() : nullptr;
    out << p.m_iWeight << p.m_iHeight << p.m_iShoots << now.playTeam << now.contractTeam << now.active
        << uint16_t(contract ? contract->m_iKind : uint16_t(CContract::KindStandard)) << p.m_iFavouriteTeamId
        << p.m_iDislikedTeamId << p.m_iReputation << uint16_t(0);
    // Proneness is brought to a scale of a tenth and never goes below 1: 57 becomes 5, and 4
    // becomes 1.
    out << p.m_aAttributes[CPlayer::AttrConsistency] << p.m_aAttributes[CPlayer::AttrBigGames]
        << uint16_t(std::max(1, p.m_iInjuryProneness / 10));
    for (CPlayer::Attribute a : kPlayerRatingOrder)
        out << p.m_aAttributes[a];
    out << int32_t(p.m_iOffensivePotential) << int32_t(p.m_iDefensivePotential) << int32_t(p.m_iGoaliePotential);

    // Draft record rows: three of the seven values are stored one higher.
    QList<int32_t> draftRows;
    for (qsizetype i = 0; i < p.m_lDraftRecords.size(); ++i)
    {
        // The records lie flat in one list, so the remainder gives the column. With seven values a
        // record, index 9 is column 2 of the second record, and a stored 0 there is written as 1.
        const int column = static_cast<int>(i % CPlayer::kDraftRecordSize);
        draftRows << (column == 2 || column == 3 || column == 5 ? p.m_lDraftRecords.at(i) + 1
                                                                : p.m_lDraftRecords.at(i));
    }
    // The number of records comes first, then the list of all their values: 14 values make 2
    // records.
    out << static_cast<uint16_t>(draftRows.size() / CPlayer::kDraftRecordSize);
    WriteCountedList(out, draftRows);
    QList<uint16_t> positions;
    // The cast keeps the bits of a negative position value: -1 is written as 65535.
    for (int16_t v : p.m_vPositionTable)
        positions << static_cast<uint16_t>(v);
    out << static_cast<uint16_t>(positions.size());
    WriteCountedList(out, positions);

    out << now.slotCount;
    WriteCountedList(out, now.salaries);
    out << uint16_t(0);
    WriteCountedList(out, QList<int32_t>());
    out << now.termination;
    WriteCountedList(out, now.rights);

    // Regular-season and playoff lines; other competitions stay out of a database.
    QList<std::array<uint16_t, 29>> skaterRows;
    for (const CSkaterSeasonLine& line : p.m_lSkaterSeasonLines)
    {
        // Kinds 1 and 5 are the two that are kept. The row tells them apart by a single flag,
        // v[27], which is 1 for kind 5.
        if (line.m_iKind != 1 && line.m_iKind != 5)
            continue;
        // The braces set every value to 0, which is what places 12, 13, 26 and 28 keep.
        std::array<uint16_t, 29> v{};
        v[0] = line.m_iSeason;
        v[1] = line.m_iTeamId;
        v[2] = line.m_iGamesPlayed;
        v[3] = line.m_iGoals;
        v[4] = line.m_iAssists;
        v[5] = line.m_iPenaltyMinutes;
        // The row is unsigned, so plus/minus is moved up by 1000: -12 is written as 988 and +12 as
        // 1012. The shift covers values from -1000 up.
        v[6] = static_cast<uint16_t>(line.m_iPlusMinus + 1000);
        v[7] = line.m_iPowerPlayGoals;
        v[8] = line.m_iPowerPlayAssists;
        v[9] = line.m_iShortHandedGoals;
        v[10] = line.m_iShortHandedAssists;
        v[11] = line.m_iGameWinningGoals;
        v[14] = line.m_iShootoutGoals;
        v[15] = line.m_iShootoutAttempts;
        v[16] = line.m_iFaceoffsTaken;
        v[17] = line.m_iFaceoffsWon;
        v[18] = line.m_iFirstGoals;
        v[19] = line.m_iHits;
        v[20] = line.m_iGiveaways;
        v[21] = line.m_iTimeEven;
        v[22] = line.m_iTimePowerPlay;
        v[23] = line.m_iTimeShortHanded;
        v[24] = line.m_iTakeaways;
        v[25] = line.m_iShotsBlocked;
        v[27] = line.m_iKind == 5 ? 1 : 0;
        skaterRows << v;
    }
    QList<std::array<uint16_t, 15>> goalieRows;
    for (const CGoalieSeasonLine& line : p.m_lGoalieSeasonLines)
    {
        if (line.m_iKind != 1 && line.m_iKind != 5)
            continue;
        // Places 12 and 14 stay 0. The flag for kind 5 is at v[13] here, not at v[27] as in a
        // skater's row.
        std::array<uint16_t, 15> v{};
        v[0] = line.m_iSeason;
        v[1] = line.m_iTeamId;
        v[2] = line.m_iGamesPlayed;
        // The division drops the remainder: 3599 becomes 59.
        v[3] = static_cast<uint16_t>(line.m_iTimeOnIce / 60);
        v[4] = line.m_iWins;
        v[5] = line.m_iLosses;
        v[6] = line.m_iOvertimeLosses;
        v[7] = line.m_iEmptyNetGoalsAgainst;
        v[8] = line.m_iShutouts;
        v[9] = line.m_iGoalsAgainst;
        v[10] = line.m_iShotsAgainst;
        v[11] = line.m_iPenaltyMinutes;
        v[13] = line.m_iKind == 5 ? 1 : 0;
        goalieRows << v;
    }
    // Both lists are written for every player, whatever his position. An empty one is just its
    // head, which keeps the goalie rows and the jersey where they belong.
    WriteRows(out, skaterRows);
    WriteRows(out, goalieRows);

    out << now.jersey;
    out << QString() << p.m_sTextId;
    for (int k = 0; k < CPlayerExtraTexts::kCount; ++k)
        out << p.GetExtraText(k);
    for (uint16_t level : p.m_aCareerYears)
        out << level;
    Zeros<uint16_t>(out, 3);
    out << int32_t(p.m_iTemplateId);
    Zeros<uint16_t>(out, 5);
    Zeros<int32_t>(out, 2);
    for (int list = 0; list < 14; ++list)
        out << int32_t(0);
    out << false << now.flags[0] << now.flags[1] << now.secondTeam << now.nextTeam << p.m_iJuniorPath;
    Zeros<bool>(out, 1);
    out << int32_t(p.m_iScoutingError);
    // The second start, from the same `now` as the first. The number and types of these fields are
    // fixed, so a retired player writes them all too, with the defaults StartOf left in place.
    out << now.playTeam << now.contractTeam << now.jersey << now.active;
    WriteCountedList(out, now.rights);
    out << now.slotCount;
    WriteCountedList(out, now.salaries);
    out << now.termination << now.secondTeam << now.nextTeam << now.flags[0] << now.flags[1];
    Zeros<bool>(out, 1);
}

void DatabaseFolderWriter::WriteStaff(QDataStream& out, const CPersonnel& s, int id)
{
    WritePersonHead(out, s, id);
    const int32_t team = s.m_iTeamId;
    // The fixed `true` stands for staff in both starts. Team and role are likewise written here
    // and again in the last line of the entry, and the two places must agree.
    out << team << true << s.m_iFavouriteTeamId << s.m_iDislikedTeamId << s.m_iReputation << uint16_t(0);
    out << s.m_iPatience << s.m_iNegotiating << s.m_iTacticAdjustment << s.m_iTrainingAdjustment
        << s.m_iPlayerManagement << s.m_iPlayerPreference << s.m_iScoutAbilities << s.m_iScoutPotential
        << s.m_iScoutThird << s.m_iScoutFourth << s.m_iCoachForwards << s.m_iCoachDefense << s.m_iCoachGoalies
        << s.m_iCoachProspects << s.m_iCoachFifth;
    out << int32_t(s.m_iRole);
    // League seasons go to the list the role reads: managers the first, the others the second.
    QList<std::array<uint16_t, 9>> rows;
    // Null lines and lines of a kind other than 1 are left out before the rows are counted, so the
    // count in WriteRows matches what follows.
    for (const CStaffSeasonLine* line : s.m_lSeasonLines)
        if (line && line->m_iKind == 1)
            rows << std::array<uint16_t, 9>{line->m_iSeason,
                                            line->m_iTeam,
                                            line->m_iGames,
                                            line->m_iWins,
                                            line->m_iLosses,
                                            line->m_iDraws,
                                            line->m_iOvertimeLosses,
                                            uint16_t(line->m_bFlag1 ? 1 : 0),
                                            uint16_t(line->m_bFlag2 ? 1 : 0)};
    const bool manager = s.m_iRole == CPersonnel::RoleManagerCoach || s.m_iRole == CPersonnel::RoleGeneralManager;
    // Exactly one of the two lists gets the rows. The other is still written with a count of 0,
    // because a missing list would be taken for the next fields.
    WriteRows(out, manager ? rows : QList<std::array<uint16_t, 9>>());
    WriteRows(out, manager ? QList<std::array<uint16_t, 9>>() : rows);
    Zeros<int32_t>(out, 2);
    out << s.m_iFinancialPatience << true << int32_t(s.m_iRole) << team;
}

QMap<QString, QByteArray> DatabaseFolderWriter::Files(const Description& description)
{
    // The bytes are all built in memory and nothing touches the disk here; Write takes the
    // finished map. A word used twice in `put` would replace the earlier file, and the words are
    // part of the file names: "teams" gives master_teams.dat.
    QMap<QString, QByteArray> files;
    const auto put = [&files](const char* word, const QByteArray& bytes)
    { files.insert(QStringLiteral("master_%1.dat").arg(QLatin1String(word)), bytes); };
    // Records of the world name each other by their place in the lists, as
    // the import does: the geography is written as the game saves it.
    const auto plain = [](const auto& list)
    { return RecordFile(list.size(), [&list](QDataStream& out, int i) { list.at(i)->Save(out); }); };
    // Every entry is dereferenced without a check, so the world's lists must hold no null pointers
    // when this runs.
    put("nations", RecordFile(g_Nations.size(), [](QDataStream& out, int i) { WriteNation(out, *g_Nations.at(i)); }));
    // States, continents and cities go through their own Save(), so a change to what Save() writes
    // changes the database files as well.
    put("states", plain(g_States));
    put("continents", plain(g_Continents));
    put("cities", plain(g_Cities));
    put("regions", RecordFile(g_Regions.size(), [](QDataStream& out, int i) { WriteRegion(out, *g_Regions.at(i)); }));
    put("leagues", RecordFile(g_Leagues.size(), [](QDataStream& out, int i) { WriteLeague(out, *g_Leagues.at(i)); }));
    put("teams", RecordFile(g_Teams.size(), [](QDataStream& out, int i) { WriteTeam(out, *g_Teams.at(i)); }));
    // Players in the world's list and retired ones share one file and one numbering. With 900
    // active players, index 900 is the first retired one: he is read from place 0 of his list but
    // gets id 900.
    const int active = g_Players.size();
    put("player", RecordFile(active + g_RetiredPlayers.size(),
                             [active](QDataStream& out, int i)
                             {
                                 if (i < active)
                                     WritePlayer(out, *g_Players.at(i), i, true);
                                 else
                                     WritePlayer(out, *g_RetiredPlayers.at(i - active), i, false);
                             }));
    // The id in front of each template is its place in the list, so the order of g_PlayerTemplates
    // decides the ids.
    put("template", RecordFile(g_PlayerTemplates.size(),
                               [](QDataStream& out, int i)
                               {
                                   out << int32_t(i);
                                   g_PlayerTemplates.at(i)->Save(out);
                               }));
    put("rules", RecordFile(g_Rules.size(), [](QDataStream& out, int i) { WriteRules(out, *g_Rules.at(i)); }));
    put("draft", RecordFile(g_Drafts.size(), [](QDataStream& out, int i) { WriteDraft(out, *g_Drafts.at(i)); }));
    put("arenas", RecordFile(g_Arenas.size(), [](QDataStream& out, int i) { WriteArena(out, *g_Arenas.at(i)); }));
    // Human managers belong to a game, not to a database.
    QList<const CPersonnel*> staff;
    // The filter runs before RecordFile because the count is written ahead of the entries. It also
    // gives the staff ids without gaps, since they are places in this shorter list and not in
    // g_Personnel.
    for (const CPersonnel* person : g_Personnel)
        if (!person->m_bHumanManager)
            staff << person;
    put("staff", RecordFile(staff.size(), [&staff](QDataStream& out, int i) { WriteStaff(out, *staff.at(i), i); }));
    put("tournament",
        RecordFile(g_Tournaments.size(), [](QDataStream& out, int i) { WriteCompetition(out, *g_Tournaments.at(i)); }));
    files.insert(QStringLiteral("master_info.dat"), InfoFile(description));
    return files;
}

bool DatabaseFolderWriter::Write(const QString& folder, const QMap<QString, QByteArray>& files)
{
    // The database is written whole beside the old one and takes its place
    // at once: a program that ends midway leaves the old database or the new.
    QString error;
    // The error text is filled in through the pointer and goes to the log together with the
    // folder; the caller learns just that the writing failed.
    if (FolderSwap::WriteFolder(folder, files, {}, &error))
        return true;
    LogLine(QStringLiteral("DatabaseFolderWriter::Write - %1: %2 could not be written ").arg(folder, error));
    return false;
}
