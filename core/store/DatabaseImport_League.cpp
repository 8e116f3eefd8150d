/*
 * Turns the binary entries of four record files into league, rules, draft and competition records.
 * The stream carries no field names, so the order and width of the reads are the format itself,
 * and values without a use must still be consumed to reach the next field. A reader fills a fresh
 * record and appends it only once the whole entry has been read without error. Leagues have to
 * come before rules, because ReadRules copies engine figures into a staged league. Drafts go to
 * the world lists, the other three kinds to staging.
 */
#include "core/store/DatabaseImport.h"

#include "core/database/GameStream.h"
#include "core/database/StreamCounts.h"

#include <algorithm>

// The entries of a database's "leagues", "rules", "draft" and "tournament"
// files. They are a layout of their own, not the saved-game entries.

using namespace DatabaseEntries;

namespace
{
// Texts of a list into fixed slots from slot 0 upward; names beyond the table
// are read and dropped.
bool ReadIntoTable(QDataStream& in, QVector<QString>& table)
{
    // The whole list is read before the table is touched, so a failed read changes no slot. A list
    // shorter than the table leaves the remaining slots as they were: two names in a table of six
    // fill slots 0 and 1.
    QStringList names;
    if (!ReadTexts(in, names))
        return false;
    for (int i = 0; i < std::min<qsizetype>(names.size(), table.size()); ++i)
        table[i] = names.at(i);
    return true;
}

// A u16-counted list of tuples the import does not use.
bool SkipTuples(QDataStream& in, int width)
{
    uint16_t count = 0;
    in >> count;
    // The count is in tuples, the bytes are in single values of 2 bytes each. Five tuples of width
    // 3 are 15 values, so 30 bytes must remain in the file.
    if (!StreamOk(in) || !CountFits(in, qint64(count) * width, 2))
    {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    SkipStored<uint16_t>(in, count * width);
    return StreamOk(in);
}

} // namespace

bool DatabaseImport::ReadLeague(QDataStream& in, int fileLeagueCount)
{
    auto record = std::make_unique<CLeague>();
    CLeague& l = *record;
    in >> l.m_iId >> l.m_bFullyManaged >> l.m_bActive >> l.m_sName >> l.m_sAbbreviation;
    if (!StreamOk(in) || !ReadIntoTable(in, l.m_vConferenceNames) || !ReadIntoTable(in, l.m_vDivisionNames))
        return false;
    // Each of these three lists follows its own number in the file, so numbers and lists are read
    // in turn. They are collected in locals and added to the record only when all three have
    // arrived.
    QList<uint16_t> structure;
    QStringList pastConferences, pastDivisions;
    in >> l.m_iArchivedSeasons;
    if (!ReadCountedList(in, structure))
        return false;
    in >> l.m_iConferenceNameEntries;
    if (!ReadTexts(in, pastConferences))
        return false;
    in >> l.m_iDivisionNameEntries;
    if (!ReadTexts(in, pastDivisions))
        return false;
    l.m_viStructureHistory += QVector<uint16_t>(structure.begin(), structure.end());
    l.m_lConferenceNameTable += pastConferences;
    l.m_lDivisionNameTable += pastDivisions;

    // The local named kept is read to move past its value and is not used again, like ignored. The
    // percentage and the end month and day are held until the rest of the entry is read.
    int32_t kept = 0;
    uint16_t contractPercent = 0, endMonth = 0, endDay = 0, ignored = 0;
    in >> l.m_iRulesId >> l.m_dLeagueValue >> kept >> l.m_iAverageBudget >> l.m_iAffiliatedLeagueOne >>
        l.m_iAffiliatedLeagueTwo >> l.m_iNationId >> l.m_iRegionId >> contractPercent >> endMonth >> endDay >>
        ignored;
    QList<int32_t> pairs;
    if (!StreamOk(in) || !ReadCountedList(in, pairs))
        return false;
    in >> l.m_sCupName >> l.m_iDraftOneId >> l.m_iDraftTwoId;
    // Minimum and maximum of each area, then average and good.
    for (int area = 0; area < CLeague::AreaCount; ++area)
        in >> l.m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::Area(area), CLeague::LevelMinimum)] >>
            l.m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::Area(area), CLeague::LevelMaximum)];
    // The file holds the first pair of levels for all areas before the second pair starts, so this
    // loop cannot be merged with the one above.
    for (int area = 0; area < CLeague::AreaCount; ++area)
        in >> l.m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::Area(area), CLeague::LevelAverage)] >>
            l.m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::Area(area), CLeague::LevelGood)];
    // Read through a 32-bit local, so the number of bytes taken does not depend on the member's
    // type.
    int32_t juniorType = -1;
    double ignoredReal = 0;
    in >> l.m_iTradeFrequency >> juniorType >> ignoredReal;
    l.m_iJuniorType = juniorType;
    SkipStored<uint16_t>(in, 1);
    QStringList firstTexts, secondTexts;
    if (!StreamOk(in) || !ReadTexts(in, firstTexts) || !ReadTexts(in, secondTexts))
        return false;
    l.m_lImportedTexts += firstTexts;
    l.m_lImportedTexts += secondTexts;
    SkipStored<uint16_t>(in, 1);
    SkipStored<int32_t>(in, 1);
    SkipStored<uint16_t>(in, 1);
    int32_t basis[4] = {}; // minimum, average, good, maximum
    for (int32_t& b : basis)
        in >> b;
    // From here to the check, 80 bytes are passed over. The type given to SkipStored sets the
    // width: five 16-bit values take 10 bytes, six 32-bit values 24. A wrong type would shift the
    // rest of the file. A read error stays set in the stream, so one check at the end covers the
    // run.
    SkipStored<uint16_t>(in, 2);
    SkipStored<bool>(in, 1);
    SkipStored<int32_t>(in, 1);
    SkipStored<uint16_t>(in, 5);
    SkipStored<int32_t>(in, 6);
    SkipStored<uint16_t>(in, 18);
    SkipStored<bool>(in, 1);
    if (!StreamOk(in))
        return false;

    // The season ends in the calendar year after seasonYear: 2013 with month 6 and day 30 gives 30
    // June 2014.
    l.m_dSeasonEnd = QDate(m_Options.seasonYear + 1, endMonth, endDay);
    // One value per league of the file: the first pair that names it, else 0.
    l.m_viTransferRules = QVector<int>(std::max(0, fileLeagueCount), 0);
    // The list is flat: a league's position in the file, then its value. With four leagues, the
    // numbers 2, 5, 0, 1, 2, 9 give 1, 0, 5, 0; the second pair for league 2 is ignored. The bound
    // p + 1 leaves out a last number that has no partner.
    for (int j = 0; j < l.m_viTransferRules.size(); ++j)
        for (qsizetype p = 0; p + 1 < pairs.size(); p += 2)
            if (pairs.at(p) == j)
            {
                l.m_viTransferRules[j] = pairs.at(p + 1);
                break;
            }
    // A league that leaves a contract basis at 0 takes the first league's value,
    // scaled by its own percentage.
    const CLeague* first = m_Staging.leagues.at(0);
    const int slotOf[4] = {3, 2, 1, 0}; // the record keeps maximum, good, average, minimum
    // For the first league of the file the staging list is still empty, so first is null and its
    // zeros stay. Later, a first-league value of 500,000 at 40 percent gives 5,000 times 40, which
    // is 200,000. Dividing before multiplying keeps the intermediate product small.
    for (int k = 0; k < 4; ++k)
    {
        int value = basis[k];
        if (first && value == 0)
            value = first->m_aiContractBasis[slotOf[k]] / 100 * contractPercent;
        l.m_aiContractBasis[slotOf[k]] = value;
    }
    // Appended only now, so that the lookup of the first league above cannot find the record being
    // built.
    m_Staging.leagues.append(std::move(record));
    return true;
}

bool DatabaseImport::ReadRules(QDataStream& in)
{
    // The salary cap is read from the file even where it is then replaced, because the stream has
    // to move past it. Rules with id 0 get 69,000,000 unless the start is Opening Day; other rules
    // keep the file's figure.
    auto record = std::make_unique<CRules>();
    CRules& r = *record;
    in >> r.m_iId >> r.m_iSkaterOvertime >> r.m_iLengthOvertime >> r.m_iPenaltyShots >> r.m_bSuddenDeath >>
        r.m_iPeriodLength;
    in >> r.m_iPointsWin >> r.m_iPointsWinOvertime >> r.m_iPointsWinPenaltys >> r.m_iPointsLossOvertime >>
        r.m_iPointsLossPenaltys >> r.m_iPointsDraw;
    in >> r.m_iSkaterOvertimePlayoffs >> r.m_iLengthOvertimePlayoffs >> r.m_iPenaltyShotsPlayoffs >>
        r.m_bSuddenDeathPlayoffs >> r.m_iPeriodLengthPlayoffs;
    in >> r.m_iSalaryCap;
    // The current season's cap of the first league's rules.
    if (r.m_iId == 0 && !m_Options.openingDay)
        r.m_iSalaryCap = 69000000;
    in >> r.m_iSalaryFloor >> r.m_bEntryLevelContracts >> r.m_iEntryLevelMax;
    // Three lists of tuples lie between the fields of this entry, the first of pairs and the next
    // two of triples. The width passed must match, or the fields after the list are read from the
    // wrong place.
    if (!StreamOk(in) || !SkipTuples(in, 2))
        return false;
    in >> r.m_bFreeAgents >> r.m_bRestrictedFreeAgents >> r.m_bLeagueRights;
    in >> r.m_iEligibleSkaters >> r.m_iEligibleGoalies >> r.m_iPlayersDressed >> r.m_iActiveRoster >>
        r.m_iContractMaximum >> r.m_iRosterSetting1 >> r.m_iRosterSetting2 >> r.m_iPlayerProtectedList >>
        r.m_iMaxForeignPlayersRoster >> r.m_bAllstarGame >> r.m_iInjuryCounter >> r.m_bWaivers;
    if (!StreamOk(in) || !SkipTuples(in, 3))
        return false;
    in >> r.m_bWaiverYears;
    if (!StreamOk(in) || !SkipTuples(in, 3))
        return false;
    in >> r.m_bWaiverGames >> r.m_iWaiverCounter >> r.m_bTradingDeadline;
    r.m_dTradingDeadline = ReadStoredYmd(in);
    r.m_dOfferSheetsDate = ReadStoredYmd(in);
    in >> r.m_iRegularSeasonGames >> r.m_iMinimumAge >> r.m_iMaximumAge;
    in >> r.m_iContractAgeSetting >> r.m_iSetting0C >> r.m_bSetting0E;
    SkipStored<int32_t>(in, 1);
    SkipStored<uint16_t>(in, 1);
    in >> r.m_bPlaydowns >> r.m_iMinimumSalary >> r.m_bTrading >> r.m_bOvertimeDraw;
    SkipStored<bool>(in, 1);
    in >> r.m_bMinorOption >> r.m_iMinorOptionMaxAge >> r.m_iMinProspects >> r.m_iProspectsAge >>
        r.m_bBuyoutRegSeason >> r.m_bUnconditionalWaivers >> r.m_iMaxForeignPlayers;
    // These six calls pass over 50 bytes: 2, 1, 8, 32, 4 and 3.
    SkipStored<uint16_t>(in, 1);
    SkipStored<bool>(in, 1);
    SkipStored<int32_t>(in, 2);
    SkipStored<uint16_t>(in, 16);
    SkipStored<int32_t>(in, 1);
    SkipStored<bool>(in, 3);
    // Kept in locals because the figures are used twice, for the rules here and for the matching
    // league once the entry has passed its stream check.
    double goals = 0, penalties = 0, assists = 0;
    in >> goals >> penalties >> assists;
    r.m_dGoalsPerGame = goals;
    r.m_dPenaltiesPerGame = penalties;
    r.m_dAssistsPerGoal = assists;
    in >> r.m_iPlayoffs >> r.m_bSetting86;
    // The database keeps one byte for the buyout and the lock, as old game files did.
    r.m_bTerminationClauseLocked = r.m_bSetting86;
    // Read with ReadDate, while the two dates further up use ReadStoredYmd; the two readers are
    // not to be exchanged.
    r.m_dTransferDeadline = ReadDate(in);
    in >> r.m_bTransferDeadline;
    SkipStored<bool>(in, 2);
    SkipStored<uint16_t>(in, 5);
    SkipStored<int32_t>(in, 1);
    in >> r.m_bBuyPlayers;
    SkipStored<int32_t>(in, 1);
    in >> r.m_bTransferPlayers;
    SkipStored<int32_t>(in, 1);
    for (int k = 0; k < 7; ++k)
        in >> r.m_dEngineAverages[k];
    in >> r.m_dEngineFactor;
    if (!StreamOk(in))
        return false;
    // The first league that plays under these rules takes their engine figures,
    // the file's engine factor among them (the whole entry is read by now).
    for (CLeague* league : m_Staging.leagues)
        if (league->m_iRulesId == r.m_iId)
        {
            // Only the first match in file order is changed. If the first and fourth leagues both
            // name these rules, the fourth keeps its own figures. When no staged league names
            // them, nothing is copied.
            league->SetGoalsPerGame(goals);
            league->SetPenaltiesPerGame(penalties);
            league->SetAssistsPerGoal(assists);
            league->SetEngineFactor(r.m_dEngineFactor);
            break;
        }
    m_Staging.rules.append(std::move(record));
    return true;
}

bool DatabaseImport::ReadDraft(QDataStream& in)
{
    // The region fields are plain ids here; nothing is looked up, so a draft does not depend on
    // regions having been found.
    auto record = std::make_unique<CDraft>();
    CDraft& d = *record;
    in >> d.m_iId >> d.m_strName >> d.m_usRounds >> d.m_usOrderType >> d.m_usNationOne >> d.m_iRegionOne >>
        d.m_usNationTwo >> d.m_iRegionTwo >> d.m_iMinAgeOne >> d.m_iMaxAgeOne >> d.m_iMinAgeTwo >>
        d.m_iMaxAgeTwo >> d.m_bUseGroupTwo;
    d.m_dateDraft = ReadStoredYmd(in);
    in >> d.m_usCutOffMonth >> d.m_usCutOffDay >> d.m_bUndraftedEligible;
    in >> d.m_usReservedB >> d.m_iReservedA;
    // This flag sits between two reserved fields that are kept, so it must be skipped at exactly
    // this point.
    SkipStored<bool>(in, 1);
    in >> d.m_iReservedC;
    // The entry ends with 28 bytes that are passed over, and they must be consumed for the next
    // draft to start at its id.
    SkipStored<uint16_t>(in, 14);
    if (!StreamOk(in))
        return false;
    m_World.drafts.append(std::move(record));
    return true;
}

bool DatabaseImport::ReadCompetition(QDataStream& in)
{
    auto record = std::make_unique<CTournament>();
    CTournament& t = *record;
    // The stored current round is read but not used: an entry with 4 rounds that stands at round 2
    // passes 4 to both setters.
    uint16_t currentRound = 0, rounds = 0;
    in >> t.m_iId >> t.m_sName >> t.m_iLeagueId >> t.m_iSpareId >> currentRound >> rounds;
    // Every competition starts from its first round.
    t.SetRounds(rounds);
    t.SetCurrentRound(rounds);
    SkipStored<bool>(in, 1);
    in >> t.m_bActive;
    t.m_dStartDate = ReadDate(in);
    // The file holds as many names as the array has slots, with no count before them, so the
    // array's size is part of the format.
    for (QString& name : t.m_asRoundNames)
        in >> name;
    SkipStored<uint16_t>(in, 4);
    // Best-of, arena and rest days are stored from round 4 down to round 1.
    for (int r = 3; r >= 0; --r)
        in >> t.m_aiSeriesLength[r];
    SkipStored<bool>(in, 4);
    // Slot r belongs to round r + 1. Stored values 7, 7, 5, 3 would land in slots 3, 2, 1, 0. The
    // three tables lie one after another in the file, so their loops stay separate.
    for (int r = 3; r >= 0; --r)
        in >> t.m_aiFixedArena[r];
    for (int r = 3; r >= 0; --r)
        in >> t.m_aiRestBeforeRound[r];
    // The five calls from here pass over 28 bytes before the number of qualifiers.
    SkipStored<int32_t>(in, 5);
    SkipStored<bool>(in, 1);
    SkipStored<int32_t>(in, 1);
    SkipStored<bool>(in, 1);
    SkipStored<uint16_t>(in, 1);
    in >> t.m_iPrePlayoffQualifiers;
    SkipStored<bool>(in, 2);
    in >> t.m_iOtherLeagueId >> t.m_iRelegationLeagueTeams >> t.m_iPromotionLeagueTeams;
    SkipStored<uint16_t>(in, 2);
    in >> t.m_iParticipantsMode >> t.m_iFixturesMode;
    SkipStored<bool>(in, 2);
    SkipStored<uint16_t>(in, 1);
    SkipStored<bool>(in, 1);
    SkipStored<int32_t>(in, 1);
    SkipStored<bool>(in, 4);
    QList<int> leagues, competitions;
    // The stream is checked first, so that a list's count is not taken from a stream that has
    // already failed.
    if (!StreamOk(in) || !ReadCountedList(in, leagues) || !ReadCountedList(in, competitions))
        return false;
    t.m_lMemberLeagues += leagues;
    t.m_lMemberCompetitions += competitions;
    in >> t.m_iParticipantsDivisionSeeding >> t.m_iParticipantsConferenceSeeding >>
        t.m_iFixturesDivisionSeeding >> t.m_iFixturesConferenceSeeding;
    // One last flag closes the entry. Leaving it unread would start the next competition one byte
    // too early.
    SkipStored<bool>(in, 1);
    if (!StreamOk(in))
        return false;
    m_Staging.competitions.append(std::move(record));
    return true;
}
