// The club's entry of "teams.dat", the readers of its older versions, and the
// import of a club from an online league's team file. The byte layout is fixed:
// saved games, quick-start sets and team files of every version must still load.
// Every read goes into a fresh club first, so a damaged entry never leaves a
// half-read club behind.
#include "core/team/CTeam.h"

#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/Log.h"
#include "core/database/PlayerIdStream.h"
#include "core/database/StreamCounts.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Reads the parts of one club's entry; every part checks the stream and the
// counts it is given, and logs what it had to leave out.
class EntryReader
{
public:
    // The reader holds a reference to the stream and must not outlive it. The club number serves
    // the log text only, so Load can build the reader as soon as the id is read.
    EntryReader(QDataStream& in, int club)
        : m_in(in), m_sOwner(QStringLiteral("CTeam::Load club %1").arg(club))
    {
    }

    // A plain >> reports no failure by itself, so Load asks here after a run of plain fields,
    // before it reads the next list.
    bool Ok() const { return StreamOk(m_in); }

    template <class T> bool Values(QList<T>& values) { return ReadCountedList(m_in, values); }

    bool Slots(QVector<int32_t>& fixed, const char* what)
    {
        return ReadIntoSlots(m_in, fixed, m_sOwner, what);
    }

    bool Texts(QStringList& texts) { return ReadTexts(m_in, texts); }

    template <class Record> bool Records(QList<Record>& records, qint64 minBytes, const Record& made)
    {
        return ReadRecords(m_in, records, minBytes, made);
    }

    bool Players(QList<CPlayer*>& players) { return ReadPlayerIds(m_in, players, m_sOwner); }

    // A stored entry count must not name more entries than its list holds.
    uint16_t Fit(uint16_t count, qsizetype available, const char* what)
    {
        // The callers pass the number of whole entries, not of values: the list's size divided by
        // the values one entry takes.
        return FitStoredCount(count, available, m_sOwner, what);
    }

private:
    QDataStream& m_in;
    QString m_sOwner;
};

// The sum is 76 bytes, the least that Load lets one competition record take. It has to follow the
// stored layout of CStandingRecord when that changes.
constexpr qint64 kStandingRecordBytes = 2 + 4 + 18 * 2 + 17 * 2;
constexpr qint64 kMinScoutReportBytes = 16;
} // namespace

// Writes the newest layout only, without a version number, so the caller of Load must know the
// version. Load reads the same fields in the same order and with the same widths; a change here
// needs its counterpart there, behind a version check. Stream errors are not looked at on the way:
// the result comes from the one check at the end.
bool CTeam::Save(QDataStream& out) const
{
    // The casts fix the width in the file, whatever types the members have: four bytes for the id,
    // a bool for the active mark.
    out << static_cast<int32_t>(m_iId) << m_iSourceDatabaseId << m_sAbbreviation << m_sAbbreviationKey
        << static_cast<bool>(m_bActive) << m_sName << m_sNickname << m_bNicknameFirst;
    // Only the first two affiliates stand here. The slots from 2 on follow far below, where the
    // later version added them, so that older entries still line up.
    out << static_cast<int32_t>(m_aiAffiliates[0]) << static_cast<int32_t>(m_aiAffiliates[1]);
    out << m_iLeagueId << m_iConferenceId << m_iDivisionId << m_iCityId << m_iMarketSize << m_iFanLoyalty;
    out << m_iBudget << m_iStaffBudget << m_iOtherStaffExpenses << m_iArenaId << m_iTransferFeesReceived
        << m_iTransferFeesPaid;
    WriteRecords(out, m_vHistory);
    m_currentSeason.Save(out);
    WriteRecords(out, m_vCompetitionRecords);
    WriteCountedList(out, m_viLastResults);
    WriteCountedList(out, m_viReservedVector1);
    out << m_iReserved11 << m_iFormerNameCount;
    WriteTexts(out, m_lFormerNames);
    WriteTexts(out, m_lFormerAbbreviations);
    // The units go out without a tag, so their order in m_aLines is part of the file layout:
    // reordering them would load one unit's players into another.
    for (const QVector<int32_t>& unit : m_aLines)
        WriteCountedList(out, unit);
    out << m_iCaptain << m_iAlternateCaptain1 << m_iAlternateCaptain2;
    WriteCountedList(out, m_viWaiverClaims);
    WriteCountedList(out, m_viFirstPicks);
    out << m_iFirstPickRows;
    WriteCountedList(out, m_viSecondPicks);
    out << m_iSecondPickRows;
    WriteCountedList(out, m_viReservedVector3);
    WriteCountedList(out, m_lResigningList);
    out << m_iStrategy << m_iNextStrategy << m_iBoardValue;
    out << m_bReservedFlag9;
    WritePlayerIds(out, m_lKiPlayersA);
    WritePlayerIds(out, m_lKiPlayersB);
    out << m_iInjuredPlayerToReport << m_iReserved2;
    out << m_bNewsArrived << m_bInboxMessageArrived << m_iScoutingBudget << m_aiReserved4to8[0]
        << m_aiReserved4to8[1] << m_bReservedFlag2 << m_bLineupRebuildPending;
    WriteCountedList(out, m_viCompensation);
    out << m_iSalarySpending << m_dSalaryRemainder << m_iStaffSalarySpending << m_dStaffSalariesPaid
        << m_iTicketPrice << m_iPayrollCapHit << m_iProspectsCount << m_iForeignersCount;
    // No count is stored for this array, nor for the nation slots further down. Their lengths are
    // therefore part of the layout, and a longer array would shift everything after it.
    for (uint16_t need : m_aiPositionNeeds)
        out << need;
    WritePlayerIds(out, m_lGoalieRoster);
    WritePlayerIds(out, m_lDefenceRoster);
    WritePlayerIds(out, m_lForwardRoster);
    out << m_iLocalRegionId << m_iNationRef << m_iRosterNeedCount;
    WriteCountedList(out, m_lRosterNeeds);
    out << m_iFreeContractSlots;
    WritePlayerIds(out, m_lKiRosterNeedPlayers);
    // The agreements are stored as their number, then as one flat list with its own length: two
    // agreements give 2, then 6, then six numbers. Load reads the part from the 6 on as an
    // ordinary counted list, so length and values must stay four bytes wide.
    out << static_cast<uint16_t>(m_lTransferAgreements.size());
    out << static_cast<int32_t>(3 * m_lTransferAgreements.size());
    for (const TransferAgreement& a : m_lTransferAgreements)
        out << static_cast<int32_t>(a.iPlayerId) << static_cast<int32_t>(a.iFee)
            << static_cast<int32_t>(a.iDaysLeft);
    out << m_bAlwaysNickname << m_aiReserved4to8[2] << m_aiReserved4to8[3] << m_aiReserved4to8[4];
    // The byte after the computer-hired manager's once went unused; it keeps the
    // expansion mark, so a club saved before its expansion draft still takes part.
    out << m_iBoardGoal << m_iAverageOverall << m_bPendingManager << m_bExpansionClub;
    out << m_cPrimary << m_cSecondary << m_cText;
    out << m_iBasisAttendance << m_iReserved9 << m_iRegionId << m_iSeasonInjuryDays << m_bLeagueSwitch;
    m_Tactics.WriteSettings(out);
    WritePlayerIds(out, m_lProtectedList);
    for (uint16_t nation : m_aiNationSlots)
        out << nation;
    out << m_bAffiliation << m_iLocalTvMoney << m_iLocalTvYears << m_dNationalTvShare
        << m_iOfferedSalaryTotal;
    WritePlayerIds(out, m_lPlayers);
    out << m_sSeasonAbbreviation << m_bHumanManaged;
    for (const DestinationTable& table : m_aDestinations)
    {
        out << table.slotCount;
        WriteCountedList(out, table.pairs);
    }
    out << m_iRunningSalaryCeiling;
    out << m_iAbilityScouting << m_iPotentialScouting;
    for (int slot = 2; slot < kAffiliateSlots; ++slot)
        out << static_cast<int32_t>(m_aiAffiliates[slot]);
    out << m_iTripleCount;
    WriteCountedList(out, m_lTriples);
    out << m_bHeadCoachWarned << m_bManagerWarned << m_bOfferSheetReady;
    WritePlayerIds(out, m_lDraftList);
    WritePlayerIds(out, m_lReservedPlayers1);
    out << static_cast<int32_t>(m_iHeadCoachId) << static_cast<int32_t>(m_iGeneralManagerId);
    // The zones stand apart from the other tactics settings because they joined the entry last,
    // and Load looks for them only from kTeamsV12ZoneTables on.
    m_Tactics.WriteZones(out);
    return StreamOk(out);
}

// Returns false as soon as a part cannot be read; this club is then unchanged and no player has
// received a scout report. The version decides which blocks the entry holds, while playersVersion
// is only handed on to the scout reports of the oldest entries.
bool CTeam::Load(QDataStream& in, int version, int playersVersion)
{
    const int v = version;
    CTeam t;
    // What the entry never holds stays as it was.
    t.KeepWorkingValuesOf(*this);
    // These three are not part of KeepWorkingValuesOf: a plain load keeps them, while
    // ResetForImport lets them fall back to a fresh club's values.
    t.m_iSalaryPaidToday = m_iSalaryPaidToday;
    t.m_iDailyMarker = m_iDailyMarker;
    t.m_iRosterChanged = m_iRosterChanged;

    // Locals of the file's width stand between the stream and members whose own type may differ,
    // here and for the affiliates and staff ids below.
    int32_t id = -1;
    in >> id;
    EntryReader r(in, id);
    t.m_iId = id;
    bool active = true;
    in >> t.m_iSourceDatabaseId >> t.m_sAbbreviation >> t.m_sAbbreviationKey >> active >> t.m_sName >>
        t.m_sNickname >> t.m_bNicknameFirst;
    t.m_bActive = active;
    int32_t affiliate1 = -1, affiliate2 = -1;
    in >> affiliate1 >> affiliate2;
    t.m_aiAffiliates[0] = affiliate1;
    t.m_aiAffiliates[1] = affiliate2;
    in >> t.m_iLeagueId >> t.m_iConferenceId >> t.m_iDivisionId >> t.m_iCityId >> t.m_iMarketSize >>
        t.m_iFanLoyalty;
    in >> t.m_iBudget >> t.m_iStaffBudget >> t.m_iOtherStaffExpenses >> t.m_iArenaId >>
        t.m_iTransferFeesReceived >> t.m_iTransferFeesPaid;
    // The order within the condition matters: each part starts where the one before it ended, and
    // the first failure stops the chain.
    if (!r.Ok() || !r.Records(t.m_vHistory, CTeamHistoryEntry::kMinStoredBytes, CTeamHistoryEntry(id)) ||
        !t.m_currentSeason.Load(in) ||
        !r.Records(t.m_vCompetitionRecords, kStandingRecordBytes, CStandingRecord()))
        return false;

    QVector<uint16_t> results;
    if (!r.Values(results))
        return false;
    // The results are added again one by one in stored order, through the club's own method,
    // instead of replacing its list directly.
    for (uint16_t result : results)
        t.AddLastResult(result);
    if (!r.Values(t.m_viReservedVector1))
        return false;
    in >> t.m_iReserved11 >> t.m_iFormerNameCount;
    if (!r.Texts(t.m_lFormerNames) || !r.Texts(t.m_lFormerAbbreviations))
        return false;
    // The list holds two texts for each former name counted, so five texts allow a count of two at
    // most.
    t.m_iFormerNameCount = r.Fit(t.m_iFormerNameCount, t.m_lFormerNames.size() / 2, "former name");
    // These names appear in log messages only, but must follow the order of the line units. A unit
    // added without a name here would leave a null pointer at the end.
    static const char* const kUnitNames[LineUnitCount] = {"forward lines",
                                                          "defence pairs",
                                                          "power play 5 on 4",
                                                          "power play 5 on 3",
                                                          "penalty kill 4 on 5",
                                                          "penalty kill 3 on 5",
                                                          "4 on 4",
                                                          "extra attackers",
                                                          "shootout order",
                                                          "goalies"};
    for (int unit = 0; unit < LineUnitCount; ++unit)
        if (!r.Slots(t.m_aLines[unit], kUnitNames[unit]))
            return false;
    in >> t.m_iCaptain >> t.m_iAlternateCaptain1 >> t.m_iAlternateCaptain2;
    if (!r.Ok() || !r.Slots(t.m_viWaiverClaims, "waiver claims") || !r.Values(t.m_viFirstPicks))
        return false;
    in >> t.m_iFirstPickRows;
    if (!r.Values(t.m_viSecondPicks))
        return false;
    in >> t.m_iSecondPickRows;
    if (!r.Values(t.m_viReservedVector3) || !r.Values(t.m_lResigningList))
        return false;
    in >> t.m_iStrategy >> t.m_iNextStrategy >> t.m_iBoardValue;

    // The oldest entries kept the club's scout reports here; they go to their players
    // once the whole entry has been read.
    std::vector<std::unique_ptr<CScoutReport>> reports;
    // The reports are owned locally until the end, so every early return below frees them.
    if (v < kTeamsV1ScoutReportsMoved)
    {
        int32_t count = 0;
        if (!ReadCount(in, kMinScoutReportBytes, count))
            return false;
        // The loop ends once the stream fails, so a damaged entry does not go on building empty
        // reports up to its count. The check after the next field then refuses the entry.
        for (int32_t i = 0; i < count && r.Ok(); ++i)
        {
            reports.push_back(std::make_unique<CScoutReport>());
            // A report is stored in the players' layout, hence the players' version here and not
            // the one of this entry.
            reports.back()->Load(in, playersVersion);
        }
    }
    in >> t.m_bReservedFlag9;
    if (!r.Ok() || !r.Players(t.m_lKiPlayersA) || !r.Players(t.m_lKiPlayersB))
        return false;
    in >> t.m_iInjuredPlayerToReport >> t.m_iReserved2;
    // Entries from before this version carry four more bytes here. They must be passed over, or
    // every later field would be read from the wrong place.
    if (v < kTeamsV8ReservedPlayers)
        in.skipRawData(4);
    in >> t.m_bNewsArrived >> t.m_bInboxMessageArrived >> t.m_iScoutingBudget >> t.m_aiReserved4to8[0] >>
        t.m_aiReserved4to8[1] >> t.m_bReservedFlag2 >> t.m_bLineupRebuildPending;
    if (!r.Ok() || !r.Slots(t.m_viCompensation, "compensation"))
        return false;
    in >> t.m_iSalarySpending >> t.m_dSalaryRemainder >> t.m_iStaffSalarySpending >> t.m_dStaffSalariesPaid >>
        t.m_iTicketPrice >> t.m_iPayrollCapHit >> t.m_iProspectsCount >> t.m_iForeignersCount;
    for (uint16_t& need : t.m_aiPositionNeeds)
        in >> need;
    if (!r.Ok() || !r.Players(t.m_lGoalieRoster) || !r.Players(t.m_lDefenceRoster) ||
        !r.Players(t.m_lForwardRoster))
        return false;
    in >> t.m_iLocalRegionId >> t.m_iNationRef >> t.m_iRosterNeedCount;
    if (!r.Ok() || !r.Values(t.m_lRosterNeeds))
        return false;
    t.m_iRosterNeedCount = r.Fit(t.m_iRosterNeedCount, t.m_lRosterNeeds.size(), "roster need");
    in >> t.m_iFreeContractSlots;
    if (!r.Ok() || !r.Players(t.m_lKiRosterNeedPlayers))
        return false;
    uint16_t agreements = 0;
    QVector<int32_t> fees;
    in >> agreements;
    if (!r.Ok() || !r.Values(fees))
        return false;
    // Each agreement takes three numbers. With seven numbers in the list and a stored count of 3,
    // 7 / 3 allows 2: the loop reads indexes 0 to 5, and the seventh number is ignored.
    agreements = r.Fit(agreements, fees.size() / 3, "transfer fee");
    for (int k = 0; k < agreements; ++k)
        t.m_lTransferAgreements.append({fees.at(3 * k), fees.at(3 * k + 1), fees.at(3 * k + 2)});
    in >> t.m_bAlwaysNickname >> t.m_aiReserved4to8[2] >> t.m_aiReserved4to8[3] >> t.m_aiReserved4to8[4];
    in >> t.m_iBoardGoal >> t.m_iAverageOverall >> t.m_bPendingManager >> t.m_bExpansionClub;
    in >> t.m_cPrimary >> t.m_cSecondary >> t.m_cText;
    in >> t.m_iBasisAttendance >> t.m_iReserved9 >> t.m_iRegionId >> t.m_iSeasonInjuryDays >>
        t.m_bLeagueSwitch;
    t.m_Tactics.ReadSettings(in);
    if (!r.Ok() || !r.Players(t.m_lProtectedList))
        return false;
    for (uint16_t& nation : t.m_aiNationSlots)
        in >> nation;
    in >> t.m_bAffiliation >> t.m_iLocalTvMoney >> t.m_iLocalTvYears >> t.m_dNationalTvShare >>
        t.m_iOfferedSalaryTotal;
    if (!r.Ok() || !r.Players(t.m_lPlayers))
        return false;
    in >> t.m_sSeasonAbbreviation >> t.m_bHumanManaged;
    static const char* const kDestinationNames[DestinationCount] = {"up table", "down table", "age-out table",
                                                                    "random table"};
    for (int d = 0; d < DestinationCount; ++d)
    {
        DestinationTable& table = t.m_aDestinations[d];
        in >> table.slotCount;
        if (!r.Ok() || !r.Slots(table.pairs, kDestinationNames[d]))
            return false;
        // A slot is a pair of numbers, so a table with eight numbers has room for a slot count of
        // up to 4.
        table.slotCount = r.Fit(table.slotCount, table.pairs.size() / 2, kDestinationNames[d]);
    }
    in >> t.m_iRunningSalaryCeiling;
    // From here on the blocks stand in the order in which versions added them. An older entry
    // simply ends earlier, and the members it lacks keep the values of a fresh club. A new block
    // belongs after the zones, with its own version check, and at the same place in Save.
    if (v >= kTeamsV2Scouting)
        in >> t.m_iAbilityScouting >> t.m_iPotentialScouting;
    if (v >= kTeamsV3EightAffiliates)
        for (int slot = 2; slot < kAffiliateSlots; ++slot)
        {
            int32_t affiliate = -1;
            in >> affiliate;
            t.m_aiAffiliates[slot] = affiliate;
        }
    if (v >= kTeamsV4TripleList)
    {
        in >> t.m_iTripleCount;
        if (!r.Ok() || !r.Values(t.m_lTriples))
            return false;
        // Three numbers make one entry: a list of ten allows a count of 3.
        t.m_iTripleCount = r.Fit(t.m_iTripleCount, t.m_lTriples.size() / 3, "triple");
    }
    if (v >= kTeamsV5BoardWarnings)
        in >> t.m_bHeadCoachWarned >> t.m_bManagerWarned;
    if (v >= kTeamsV6OfferSheets)
        in >> t.m_bOfferSheetReady;
    if (v >= kTeamsV7DraftList && !r.Players(t.m_lDraftList))
        return false;
    if (v >= kTeamsV8ReservedPlayers && !r.Players(t.m_lReservedPlayers1))
        return false;
    if (v >= kTeamsV10StaffSlots)
    {
        int32_t headCoach = -1, manager = -1;
        in >> headCoach >> manager;
        t.m_iHeadCoachId = headCoach;
        t.m_iGeneralManagerId = manager;
    }
    // Older files kept no zone tables: the club plays with the default ones.
    if (v >= kTeamsV12ZoneTables)
        t.m_Tactics.ReadZones(in, false);
    // Older files did not keep the total up to date; the load recounts it.
    if (v < kTeamsV11OfferTotal)
        t.m_iOfferedSalaryTotal = 0;
    // Catches a failure in any plain read since the last check. Nothing below reads the stream, so
    // from here on the load can no longer fail.
    if (!r.Ok())
        return false;
    // A zone beyond the rink would send a skater nowhere; the other settings are
    // read by the screens and the match engine, which take them as they come.
    if (const int changed = t.m_Tactics.ClampZones())
        LogLine(QStringLiteral("CTeam::Load - club %1: %2 zones beyond the rink were brought back ")
                    .arg(id)
                    .arg(changed));

    *this = std::move(t);
    // The reports are handed out only after the club has taken its new values, since m_iId must
    // already be the loaded one. The players must be in the database by now.
    for (std::unique_ptr<CScoutReport>& report : reports)
    {
        CPlayer* player = DATABASE::GetPlayer(report->m_iPlayerId);
        // A report on a player the database does not know is dropped, and freed with the local
        // list.
        if (!player)
            continue;
        report->m_iTeamId = m_iId;
        // The index is the list's size before the report is added: a player with two reports gets
        // index 2 for the new one. The append must therefore come after this line.
        report->m_iReportIndex = player->m_lScoutReports.size();
        // From here on the player's list holds the raw pointer, and the local owner no longer
        // deletes the report.
        player->m_lScoutReports.append(report.release());
    }
    return true;
}

// Copies members that Save does not write. A new member that is not stored has to be added here,
// or each load resets it to its default.
void CTeam::KeepWorkingValuesOf(const CTeam& other)
{
    m_vPlayingIds = other.m_vPlayingIds;
    m_vOrganisationIds = other.m_vOrganisationIds;
    m_vRightsIds = other.m_vRightsIds;
    m_vStaffIds = other.m_vStaffIds;
    m_CompetitionTotal = other.m_CompetitionTotal;
    m_iSortValue = other.m_iSortValue;
    m_iWorkValue = other.m_iWorkValue;
    m_dStatValue = other.m_dStatValue;
    m_Logo = other.m_Logo;
    m_dConferenceGames = other.m_dConferenceGames;
    m_iHomeCount = other.m_iHomeCount;
    m_iAwayCount = other.m_iAwayCount;
    m_iExtraCount = other.m_iExtraCount;
    m_bExpansionLoss = other.m_bExpansionLoss;
}

// Load keeps the working values of the club it is called on, so they have to survive this reset to
// reach an imported club.
void CTeam::ResetForImport()
{
    CTeam fresh;
    // The names and the source id stay (the entry brings them anew).
    fresh.KeepWorkingValuesOf(*this);
    fresh.m_iSourceDatabaseId = m_iSourceDatabaseId;
    fresh.m_sAbbreviation = m_sAbbreviation;
    fresh.m_sAbbreviationKey = m_sAbbreviationKey;
    fresh.m_sName = m_sName;
    fresh.m_sNickname = m_sNickname;
    // A club taken over from a team file starts from the shares an online
    // league plays with.
    fresh.m_Tactics = TacticBlock::TemplateDefaults();
    fresh.m_iReserved11 = 0;
    *this = std::move(fresh);
}

bool CTeam::ImportEntry(QDataStream& in)
{
    // The entry is read and checked in a copy, so this club changes only when the whole entry is
    // accepted.
    CTeam staged;
    if (!StageImportEntry(in, staged))
        return false;
    *this = std::move(staged);
    return true;
}

// The club itself is not touched, but staged is overwritten even when the entry is refused: use it
// only after a true result.
bool CTeam::StageImportEntry(QDataStream& in, CTeam& staged) const
{
    // The copy comes before the reset because the reset takes the names, the source id and the
    // working values from the club it is called on.
    staged = *this;
    staged.ResetForImport();
    if (!staged.Load(in, kFileVersion))
    {
        LogLine(QStringLiteral("CTeam::ImportEntry - damaged team entry for club %1 ").arg(m_iId));
        return false;
    }
    // A team file of another club or another world names records this game
    // does not have: it is refused whole.
    const auto known = [](int index, int size) { return index >= -1 && index < size; };
    // Holds the first mismatch found, for the log. An index of -1 stands for no record and passes:
    // with 30 leagues, -1 to 29 are accepted, while 30 and -2 are refused.
    const char* wrong = nullptr;
    if (staged.m_iId != m_iId)
        wrong = "club id";
    else if (!known(staged.m_iLeagueId, g_Leagues.size()))
        wrong = "league";
    else if (!known(staged.m_iCityId, g_Cities.size()) || !known(staged.m_iArenaId, g_Arenas.size()))
        wrong = "home";
    else if (!known(staged.m_iHeadCoachId, g_Personnel.size()) ||
             !known(staged.m_iGeneralManagerId, g_Personnel.size()))
        wrong = "staff";
    // This loop stands outside the chain above, so it tests wrong itself: otherwise a bad
    // affiliate would replace the reason already found.
    for (int affiliate : staged.m_aiAffiliates)
        if (!wrong && !known(affiliate, g_Teams.size()))
            wrong = "affiliate";
    if (wrong)
    {
        LogLine(QStringLiteral("CTeam::ImportEntry - the team file's %1 does not fit club %2 ")
                    .arg(QLatin1String(wrong))
                    .arg(m_iId));
        return false;
    }
    return true;
}
