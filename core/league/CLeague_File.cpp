// The league's entry of "leagues.dat" and the readers of its older versions.
// Saved games and quick-start sets of every version must still load, so each
// row that an older version lacks or holds differently is guarded by the
// version being read. Every read goes into a fresh league first: a damaged entry
// never leaves a half-read league behind.
#include "core/league/CLeague.h"

#include "core/database/GameStream.h"
#include "core/database/KeptRecordBytes.h"
#include "core/database/Log.h"
#include "core/database/PlayerIdStream.h"
#include "core/database/StreamCounts.h"

#include <vector>
#include <algorithm>

namespace
{
// Moves past n stored doubles without decoding them, so that the reads after it start at the right
// byte.
void SkipDoubles(QDataStream& in, int n)
{
    // A double takes 8 bytes in a stream at double precision: n = 2 passes over 16 bytes.
    in.skipRawData(n * 8);
}

const QString kOwner = QStringLiteral("CLeague::Load");

// The per-game rates of play kept since the rates became the league's own.
constexpr int kSavedRates[] = {CLeague::EngineShotAttemptsPerGame, CLeague::EngineGiveawaysPerGame,
                               CLeague::EngineTakeawaysPerGame,    CLeague::EngineHitsPerGame,
                               CLeague::EngineStoppagesPerGame,    CLeague::EngineFightsPerGame};
} // namespace

// Rows carry no names, so Load finds a value only by its place. A row that is added, dropped or
// given another width here needs the same change in Load, with a version check that keeps older
// entries readable. Single writes are not checked; the result reports the stream's state at the
// end.
bool CLeague::Save(QDataStream& out) const
{
    out << static_cast<int32_t>(m_iId) << m_bFullyManaged << m_bActive << m_bOtherLeague;
    out << m_sName << m_sAbbreviation << m_sCupName;
    WriteTexts(out, m_vConferenceNames);
    WriteTexts(out, m_vDivisionNames);
    WriteCountedList(out, m_viStructureHistory);
    out << m_iArchivedSeasons;
    WriteTexts(out, m_lConferenceNameTable);
    out << m_iConferenceNameEntries;
    WriteTexts(out, m_lDivisionNameTable);
    out << m_iDivisionNameEntries;
    // The random-move chance shares its word with the youth-league flag (top bit).
    out << static_cast<uint16_t>((m_iRandomMoveChance & 0x7FFF) | (m_bYouthLeague ? 0x8000 : 0));
    out << m_iRulesId << m_dLeagueValue << m_iAverageAttendance << m_iAverageBudget;
    for (int i = 0; i < 13; ++i)
        out << m_adEngineAverages[i];
    out << m_adEngineAverages[EnginePenaltiesPerGame];
    out << m_adEngineAverages[EngineGoals4] << m_adEngineAverages[EngineShots4] << m_adEngineAverages[15];
    out << m_iAffiliatedLeagueOne << m_iAffiliatedLeagueTwo << m_iNationId << m_iRegionId << m_iSeasonPhase;
    out << static_cast<int32_t>(m_dSeasonEnd.year()) << static_cast<int32_t>(m_dSeasonEnd.month())
        << static_cast<int32_t>(m_dSeasonEnd.day());
    // The season's played games stand as they were played: a save reuses their bytes.
    WriteKeptEntryList(out, m_vSchedule);
    WriteCountedList(out, m_viWaivers);
    out << m_iWaiverEntryCount << m_iDraftOneId << m_iDraftTwoId;
    // Fixed arrays are written without a count. Changing the length of one shifts each row behind
    // it and so needs a new version in Load.
    for (uint16_t level : m_aiAbilityLevels)
        out << level;
    WritePlayerIds(out, m_lTradingBlock);
    out << static_cast<int32_t>(m_iJuniorType) << m_iTradeFrequency;
    WriteTexts(out, m_lNameHistory);
    WriteTexts(out, m_lImportedTexts);
    for (uint16_t minimum : m_aiMinRoster)
        out << minimum;
    WriteRecords(out, m_vTransactions);
    out << m_iAverageTicketPrice;
    WriteRecords(out, m_vPenaltyTypes);
    // The basis is held highest first and stored lowest first.
    for (int i = 3; i >= 0; --i)
        out << static_cast<int32_t>(m_aiContractBasis[i]);
    out << m_iValueTablePairs;
    WriteCountedList(out, m_viValueTable);
    for (int threshold : m_aiOfferSheetThresholds)
        out << static_cast<int32_t>(threshold);
    for (const auto& tier : m_aiOfferSheetPicks)
        for (uint16_t picks : tier)
            out << picks;
    WriteRecords(out, m_vAwards);
    out << m_iGamesVsDivision << m_iGamesVsConference << m_dMaxGamesPerWeek;
    WriteDate(out, m_dScheduleStart);
    out << m_iDefencePairs << m_bRegionForeigners;
    for (uint16_t level : m_aiValueLevels)
        out << level;
    out << m_iSigningSeasons << static_cast<int32_t>(m_iNationalTvMoney) << m_iNationalTvYears;
    out << m_iLowerValueThreshold << m_iUpperValueThreshold << static_cast<int32_t>(m_iStaffSalaryRef);
    for (uint16_t gap : m_aiLevelGaps)
        out << gap;
    out << m_dBackgroundMatchdays << m_iBackgroundMatchdaysPlayed << m_iCurrentDraftId;
    WriteCountedList(out, m_viTransferRules);
    out << m_iForwardShootingRange << m_iDefenceShootingRange;
    // The order of kSavedRates is part of the stored layout: reordering it would put the rates of
    // existing entries into the wrong slots.
    for (int rate : kSavedRates)
        out << m_adEngineAverages[rate];
    out << m_iFightingLevel;
    return StreamOk(out);
}

// The version picks the row layout. worldLeagues matters only below kLeaguesV1RelationsList, as
// the least size of the transfer rules. On false this league is unchanged, but the stream is not
// wound back.
bool CLeague::Load(QDataStream& in, int version, int worldLeagues)
{
    const int v = version;
    // This object replaces the whole league at the end, so a member that is neither read nor
    // copied below falls back to its value in a fresh league. A new unsaved member that must
    // survive a load needs its own copy here.
    CLeague l;
    // Unsaved values live on through a load.
    l.m_iStaffSalaryBase = m_iStaffSalaryBase;
    l.m_bNationRestriction = m_bNationRestriction;
    l.m_bLevelCap = m_bLevelCap;
    l.m_iLevelCap = m_iLevelCap;
    l.m_iDetailLevel = m_iDetailLevel;
    l.m_dFreeAgentsFileDate = m_dFreeAgentsFileDate;
    l.m_adEngineAverages[EngineFactor] = m_adEngineAverages[EngineFactor];

    // The type of the variable decides how many bytes >> takes, so what Save casts to int32_t is
    // read through an int32_t and then assigned.
    int32_t id = -1;
    in >> id >> l.m_bFullyManaged >> l.m_bActive >> l.m_bOtherLeague;
    l.m_iId = id;
    in >> l.m_sName >> l.m_sAbbreviation >> l.m_sCupName;
    // The place of a name has a meaning: GetConferenceDivisionCount looks for the divisions of
    // conference 1 in slots 4 to 7, so an unused name must keep its slot as an empty text.
    if (!ReadIntoSlots(in, l.m_vConferenceNames, kOwner, "conference names") ||
        !ReadIntoSlots(in, l.m_vDivisionNames, kOwner, "division names") ||
        !ReadCountedList(in, l.m_viStructureHistory))
        return false;
    in >> l.m_iArchivedSeasons;
    if (!ReadTexts(in, l.m_lConferenceNameTable))
        return false;
    in >> l.m_iConferenceNameEntries;
    if (!ReadTexts(in, l.m_lDivisionNameTable))
        return false;
    in >> l.m_iDivisionNameEntries;
    // One word gives two values: 0x8019 comes apart into a chance of 25 and a set youth flag.
    uint16_t movement = 0;
    in >> movement >> l.m_iRulesId >> l.m_dLeagueValue >> l.m_iAverageAttendance >> l.m_iAverageBudget;
    l.m_iRandomMoveChance = movement & 0x7FFF;
    l.m_bYouthLeague = (movement & 0x8000) != 0;
    for (int i = 0; i < 10; ++i)
        in >> l.m_adEngineAverages[i];
    // Older entries hold two more doubles after slot 9 and another two after slot 12. Counted from
    // 0, their doubles 12 to 14 belong in slots 10 to 12, and double 17 is the penalties.
    if (v < kLeaguesV4ExtraGoalKinds)
        SkipDoubles(in, 2);
    for (int i = 10; i < 13; ++i)
        in >> l.m_adEngineAverages[i];
    if (v < kLeaguesV4ExtraGoalKinds)
        SkipDoubles(in, 2);
    in >> l.m_adEngineAverages[EnginePenaltiesPerGame];
    // Both branches must end at the affiliated leagues. An older entry has 94 doubles here, 752
    // bytes, that are passed over, and the three slots keep the fresh league's values.
    if (v >= kLeaguesV4ExtraGoalKinds)
        in >> l.m_adEngineAverages[EngineGoals4] >> l.m_adEngineAverages[EngineShots4] >>
            l.m_adEngineAverages[15];
    else
        SkipDoubles(in, 94);
    in >> l.m_iAffiliatedLeagueOne >> l.m_iAffiliatedLeagueTwo >> l.m_iNationId >> l.m_iRegionId >>
        l.m_iSeasonPhase;
    int32_t year = 0, month = 0, day = 0;
    in >> year >> month >> day;
    // A season end that was never set is stored as 0, 0, 0, which makes an invalid date again.
    l.m_dSeasonEnd = QDate(year, month, day);
    // Older entries hold the relations here as pairs, newer ones near the end as a list indexed by
    // league id. Just one of the two reads runs for a given version.
    if (v < kLeaguesV1RelationsList)
    {
        // (league id, value) pairs, then the number of leagues they speak of.
        QVector<int32_t> pairs;
        if (!ReadCountedList(in, pairs))
            return false;
        uint16_t leagues = 0;
        in >> leagues;
        l.m_viTransferRules.fill(0, leagues);
        // One walk over the pairs: the first pair that names a league gives its
        // value, and a pair naming no league of the count is passed over.
        std::vector<bool> given(leagues, false);
        // With 3 leagues, the pairs (1, 5), (7, 2), (1, 9) give the table 0, 5, 0. The bound k + 1
        // also leaves out a lone last value.
        for (qsizetype k = 0; k + 1 < pairs.size(); k += 2)
        {
            const int32_t id = pairs.at(k);
            if (id >= 0 && id < leagues && !given[id])
            {
                given[id] = true;
                l.m_viTransferRules[id] = pairs.at(k + 1);
            }
        }
        // Leagues beyond the stored count get the value 0; a longer table is not cut.
        if (l.m_viTransferRules.size() < worldLeagues)
            l.m_viTransferRules.resize(worldLeagues, 0);
    }
    // QDataStream keeps its first error, so one check here covers the unchecked reads above before
    // the schedule is read.
    if (!StreamOk(in) || !ReadRecords(in, l.m_vSchedule, CGame::kMinStoredBytes) ||
        !ReadCountedList(in, l.m_viWaivers))
        return false;
    // The list holds pairs of player and days left. An odd length would make AddWaiverEntry append
    // a player in a days-left place, so five values are cut to four.
    if (l.m_viWaivers.size() % 2)
        l.m_viWaivers.removeLast();
    in >> l.m_iWaiverEntryCount >> l.m_iDraftOneId >> l.m_iDraftTwoId;
    // The count is stored apart from the list and is therefore measured against it: six values are
    // three entries. Pairs that RemoveFromWaivers has set to -1 still count.
    l.m_iWaiverEntryCount = FitStoredCount(l.m_iWaiverEntryCount, l.m_viWaivers.size() / 2, kOwner, "waiver");
    for (uint16_t& level : l.m_aiAbilityLevels)
        in >> level;
    if (!StreamOk(in) || !ReadPlayerIds(in, l.m_lTradingBlock, QStringLiteral("CLeague::Load trading block")))
        return false;
    int32_t junior = -1;
    in >> junior >> l.m_iTradeFrequency;
    l.m_iJuniorType = junior;
    if (!ReadTexts(in, l.m_lNameHistory) || !ReadTexts(in, l.m_lImportedTexts))
        return false;
    for (uint16_t& minimum : l.m_aiMinRoster)
        in >> minimum;
    if (!StreamOk(in) || !ReadRecords(in, l.m_vTransactions, CTransaction::kMinStoredBytes))
        return false;
    in >> l.m_iAverageTicketPrice;
    if (!StreamOk(in) || !ReadRecords(in, l.m_vPenaltyTypes, CPenaltyType::kMinStoredBytes))
        return false;
    // The first value read is the lowest and goes to slot 3, the last is the highest and goes to
    // slot 0, where GetMoneyRating expects the maximum.
    for (int i = 3; i >= 0; --i)
    {
        int32_t basis = 0;
        in >> basis;
        l.m_aiContractBasis[i] = basis;
    }
    in >> l.m_iValueTablePairs;
    if (!ReadCountedList(in, l.m_viValueTable))
        return false;
    // This list holds pairs as well, so its count is compared with half its size.
    l.m_iValueTablePairs =
        FitStoredCount(l.m_iValueTablePairs, l.m_viValueTable.size() / 2, kOwner, "value table");
    for (int& threshold : l.m_aiOfferSheetThresholds)
    {
        int32_t t = 0;
        in >> t;
        threshold = t;
    }
    for (auto& tier : l.m_aiOfferSheetPicks)
        for (uint16_t& picks : tier)
            in >> picks;
    if (!StreamOk(in) || !ReadRecords(in, l.m_vAwards, CAward::kMinStoredBytes))
        return false;
    in >> l.m_iGamesVsDivision >> l.m_iGamesVsConference;
    // Older entries have two bytes here that are not used. They must still be passed over, or the
    // schedule's start date would be read from the wrong place.
    if (v >= kLeaguesV2GamesPerWeek)
        in >> l.m_dMaxGamesPerWeek;
    else
        in.skipRawData(2);
    l.m_dScheduleStart = ReadDate(in);
    in >> l.m_iDefencePairs >> l.m_bRegionForeigners;
    for (uint16_t& level : l.m_aiValueLevels)
        in >> level;
    int32_t tvMoney = 0, staffRef = 0;
    in >> l.m_iSigningSeasons >> tvMoney >> l.m_iNationalTvYears;
    in >> l.m_iLowerValueThreshold >> l.m_iUpperValueThreshold >> staffRef;
    l.m_iNationalTvMoney = tvMoney;
    l.m_iStaffSalaryRef = staffRef;
    for (uint16_t& gap : l.m_aiLevelGaps)
        in >> gap;
    in >> l.m_dBackgroundMatchdays >> l.m_iBackgroundMatchdaysPlayed >> l.m_iCurrentDraftId;
    if (v >= kLeaguesV1RelationsList && !ReadCountedList(in, l.m_viTransferRules))
        return false;
    if (v >= kLeaguesV5ShootingRange)
        in >> l.m_iForwardShootingRange >> l.m_iDefenceShootingRange;
    // Older files kept none of these: the league plays with the defaults, as it did.
    if (v >= kLeaguesV6EngineRates)
    {
        for (int rate : kSavedRates)
            in >> l.m_adEngineAverages[rate];
        in >> l.m_iFightingLevel;
    }
    // The tail of the entry has few checks of its own; an entry cut short there is caught here,
    // before this league is replaced.
    if (!StreamOk(in))
        return false;
    *this = std::move(l);
    return true;
}
