// The player's entry of "players.dat" and "retired.dat" and his part of an
// online-league team file. The byte layout is fixed: saved games and team files
// of every earlier version must still load, so each field an older version lacks
// is guarded by the players-file version being read.

#include "core/database/GameStream.h"
#include "core/database/KeptRecordBytes.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"
#include "core/database/StreamCounts.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/people/StatSums.h"

#include <QDataStream>
#include <algorithm>
#include <iterator>

namespace
{
using A = CPlayer::Attribute;

// Attribute order of the file: personality, the mental group in two parts, the
// physical group, then the skills. Ambition is stored among the personality
// values and Coachability after the first six mental ones; each slot holds the
// attribute it is labelled with.
constexpr A kFileAttributes[] = {
    A::AttrBigGames,          A::AttrConsistency,      A::AttrGreed,         A::AttrAdaptability,
    A::AttrLoyalty,           A::AttrAmbition,         A::AttrAging,         A::AttrSportmanship,
    A::AttrPassShootTendency, A::AttrAggression,       A::AttrBravery,       A::AttrDetermination,
    A::AttrTeamplayer,        A::AttrLeadership,       A::AttrTemperament,   A::AttrCoachability,
    A::AttrAcceleration,      A::AttrAgility,          A::AttrBalance,       A::AttrSpeed,
    A::AttrStamina,           A::AttrStrength,         A::AttrFighting,      A::AttrReflexes,
    A::AttrGoalieStamina,     A::AttrScreening,        A::AttrGettingOpen,   A::AttrPassing,
    A::AttrPuckhandling,      A::AttrShootingAccuracy, A::AttrShootingRange, A::AttrOffensiveRead,
    A::AttrChecking,          A::AttrFaceoffs,         A::AttrHitting,       A::AttrPositioning,
    A::AttrShotBlocking,      A::AttrPokechecking,     A::AttrDefensiveRead, A::AttrGPositioning,
    A::AttrGPassing,          A::AttrGPokecheck,       A::AttrBlocker,       A::AttrGlove,
    A::AttrRebound,           A::AttrRecovery,         A::AttrGPuckhandling, A::AttrLowShots,
    A::AttrMentalToughness,   A::AttrGSkating};
static_assert(std::size(kFileAttributes) == CPlayer::AttrCount);

void Skip(QDataStream& in, int bytes)
{
    in.skipRawData(bytes);
}

void WriteYmd(RecordWriter& out, const QDate& date)
{
    out.Ymd(date);
}

// A count followed by the values, as WriteCountedList streams them.
template <class List> void WriteCounted(RecordWriter& out, const List& list)
{
    out << static_cast<int32_t>(list.size());
    for (const auto& value : list)
        out << value;
}

QDate ReadYmd(RecordReader& in)
{
    qint32 y = 0, m = 0, d = 0;
    in >> y >> m >> d;
    return QDate(y, m, d);
}

// Season and game lines stay as they were once written: a save reuses their bytes.
template <class Record> void WriteRecords(QDataStream& out, const std::vector<Record>& records)
{
    out << qint32(records.size());
    WriteKeptRecords(out, &records, records.data(), static_cast<qsizetype>(records.size()));
}

// The packed lines of finished seasons keep their bytes apart from the open
// ones: a save streams a list's lines one after the other all the same.
template <class Line> void WriteRecords(QDataStream& out, const CSeasonLineList<Line>& lines)
{
    out << qint32(lines.size());
    // The lines keep their bytes by their marks; when a packed line must be
    // streamed again, the packed ones are unpacked together on the first call.
    const std::vector<uint64_t> marks = lines.Marks();
    std::vector<Line> packed;
    const qsizetype packedCount = lines.PackedCount();
    KeptRecordBytes::WriteRecords(out, &lines, &KeptRecordBytes::TypeTag<CSeasonLineList<Line>>::tag,
                                  reinterpret_cast<const char*>(marks.data()), lines.size(), sizeof(uint64_t),
                                  [&lines, &packed, packedCount](QDataStream& stream, qsizetype i)
                                  {
                                      if (i >= packedCount)
                                          return lines.Open()[static_cast<size_t>(i - packedCount)].Save(
                                              stream);
                                      if (packed.empty())
                                          packed = lines.PackedLines();
                                      packed[static_cast<size_t>(i)].Save(stream);
                                  });
}

// Records are read in one pass into a fresh vector; the count is checked against
// the bytes left before anything is allocated, and each record starts new.
template <class Record> bool ReadRecords(RecordReader& r, std::vector<Record>& records, int version)
{
    int32_t count = 0;
    if (!ReadCount(r, Record::kMinStoredSize, count))
        return false;
    // Most careers hold no line of some kinds: the reader keeps its place.
    if (count == 0)
    {
        std::vector<Record>().swap(records);
        return true;
    }
    QDataStream& in = r.Stream();
    std::vector<Record> read;
    read.reserve(static_cast<size_t>(ReserveFor(in, count)));
    for (int32_t i = 0; i < count && StreamOk(in); ++i)
        read.emplace_back().Load(in, version);
    if (!StreamOk(in))
        return false;
    records.swap(read);
    return true;
}

// A career read from a file packs the seasons before its newest one, as the
// turn of each season it went through did.
template <class Line> bool ReadRecords(RecordReader& in, CSeasonLineList<Line>& lines, int version)
{
    std::vector<Line> read;
    if (!ReadRecords(in, read, version))
        return false;
    int newest = 0;
    for (const Line& line : read)
        newest = std::max<int>(newest, line.m_iSeason);
    lines.Assign(std::move(read));
    lines.PackBefore(newest);
    return true;
}

void WriteContracts(QDataStream& out, const QVector<CContract>& contracts, int team)
{
    qint32 count = 0;
    for (const CContract& c : contracts)
        if (team < 0 || c.m_iContractTeamId == team)
            ++count;
    out << count;
    for (const CContract& c : contracts)
        if (team < 0 || c.m_iContractTeamId == team)
            c.Save(out);
}

QDataStream& StreamOf(QDataStream& in)
{
    return in;
}

QDataStream& StreamOf(RecordReader& in)
{
    return in.Stream();
}

// Replaces the list by the stored contracts when all of them were read.
template <class In> bool ReadContracts(In& from, QVector<CContract>& contracts, int version)
{
    int32_t count = 0;
    // A contract entry takes far more than 16 bytes.
    if (!ReadCount(from, 16, count))
        return false;
    if (count == 0)
    {
        contracts.clear();
        return true;
    }
    QDataStream& in = StreamOf(from);
    QVector<CContract> read;
    read.reserve(ReserveFor(in, count));
    for (int32_t i = 0; i < count && StreamOk(in); ++i)
    {
        read.append(CContract());
        read.last().Load(in, version);
    }
    if (!StreamOk(in))
        return false;
    contracts.swap(read);
    return true;
}

// Replaces the list by the stored scout reports when all of them were read; the
// reports held before are freed.
bool ReadScoutReports(RecordReader& r, QList<CScoutReport*>& reports, int version)
{
    int32_t count = 0;
    // A scout report entry takes far more than 16 bytes.
    if (!ReadCount(r, 16, count))
        return false;
    if (count == 0)
    {
        qDeleteAll(reports);
        reports.clear();
        return true;
    }
    QDataStream& in = r.Stream();
    QList<CScoutReport*> read;
    read.reserve(ReserveFor(in, count));
    for (int32_t i = 0; i < count && StreamOk(in); ++i)
    {
        read.append(new CScoutReport);
        read.last()->Load(in, version);
    }
    if (!StreamOk(in))
    {
        qDeleteAll(read);
        return false;
    }
    qDeleteAll(reports);
    reports.swap(read);
    return true;
}

// Draft rows of the one version that could write rows of eight: either already
// rows of seven, or rows of eight whose extra value and shifted counters are
// corrected here.
QList<int> ConvertEightValueDraftRows(const QList<int>& stored)
{
    QList<int> converted;
    if (stored.size() % CPlayer::kDraftRecordSize == 0)
        return converted;
    for (int i = 0; i < stored.size(); ++i)
    {
        const int r = i / 8;
        const int c = i % 8;
        if (c == 6 - r)
            continue;
        int value = stored[i];
        if (r == 1)
            value += (c == 1 || c == 4) ? 1 : (c == 6 ? -1 : 0);
        else if (r == 2)
            value += (c == 0 || c == 1 || c == 7) ? 1 : ((c == 2 || c == 5 || c == 6) ? -1 : 0);
        else if (r == 3)
            value += (c == 0 || c == 7) ? 1 : 0;
        converted.append(value);
    }
    return converted;
}
} // namespace

bool CPlayer::Save(QDataStream& out) const
{
    // The plain fields go out in blocks; texts, contracts and the stat lines
    // through the stream, in their place.
    RecordWriter w(out);
    w << qint32(m_iFirstNameId) << qint32(m_iLastNameId) << qint32(m_iNickNameId);
    WriteYmd(w, m_dBirthDate);
    w << m_iNationId << m_iSecondNationId;
    w << qint32(m_iBirthCityId) << qint32(m_iFavouriteTeamId) << qint32(m_iDislikedTeamId) << qint32(m_iTeamId)
      << qint32(m_iReserved);
    w << m_iContentment << m_iHappiness << m_iHappinessReason;
    w << qint32(m_iId);
    w << m_sTextId;
    for (int k = 0; k < CPlayerExtraTexts::kCount; ++k)
        w << GetExtraText(k);
    w << m_iWeight << m_iHeight << m_iShoots;
    w << qint32(m_vPositionTable.size());
    for (int16_t value : m_vPositionTable)
        w << quint16(value);
    w << m_iPositionCount << m_iJerseyNumber;
    w << m_bActiveInDatabase;
    w << qint32(m_iFranchiseTeamId) << qint32(m_iRosterStatus);
    w << m_bDressed;
    WriteCounted(w, m_lDraftRecords);
    w << m_iDraftRecordCount << m_iReputation << m_iFitness;
    w << qint32(m_iInjuryId) << m_iInjuryDays;
    w.Date(m_dInjuryDate);
    w << m_bDayToDay << m_iInjuryValue << m_bSevereInjury;
    w << m_iReservedB << m_iTeamRole;
    WriteContracts(w.Stream(), m_vContracts, -1);
    w << m_iTeamFileValueA << qint32(m_iTeamFileValueB) << qint32(m_iTerminationLeagueId);
    w << m_bPrefersStrongLeague << m_bWantsMinorSalary << m_iRoleState;
    for (A a : kFileAttributes)
        w << m_aAttributes[a];
    w << qint32(m_iDefensivePotential) << qint32(m_iOffensivePotential) << qint32(m_iGoaliePotential);
    for (uint16_t points : m_aDevelopmentPoints)
        w << points;
    w << m_iInjuryProneness << m_iLegProneness << m_iTorsoProneness << m_iArmProneness << m_iHeadProneness;
    w << static_cast<int32_t>(m_vInjuryHistory.size());
    for (int16_t value : m_vInjuryHistory)
        w << qint32(value);
    w << m_iInjuryHistoryCount << m_iReservedC << m_iIrlDaysLeft;
    WriteCounted(w, m_vLeagueRights);
    WriteYmd(w, m_dWaiverDate);
    w << qint32(m_iWaiverTeamId);
    WriteRecords(w.Stream(), m_lSkaterSeasonLines);
    WriteRecords(w.Stream(), m_lGoalieSeasonLines);
    WriteRecords(w.Stream(), m_lSkaterGameEntries);
    WriteRecords(w.Stream(), m_lGoalieGameEntries);
    w << qint32(m_iHomeTeamHold) << m_iJuniorPath << m_bInactive << bool(m_bRetired) << qint32(m_iPosition);
    for (uint16_t year : m_aCareerYears)
        w << year;
    w << m_iPeakOffensive << m_iPeakDefensive << m_iPeakGoalie;
    w << qint32(m_iPeakPhysical) << qint32(m_iPeakMental) << qint32(m_iTemplateId);
    for (uint16_t level : m_aTemplateLevels)
        w << level;
    WriteCounted(w, m_lWaiverClaims);
    w << m_bWaiverClaimed << m_bWaiverCleared << m_bQualifyingOfferMade;
    WriteCounted(w, m_lLeagueDemands);
    w << qint32(m_iTransferFeeAsked);
    w.Date(m_dTransferTalkDate);
    w << m_dOffensiveGrowth << m_dDefensiveGrowth << m_dGoalieGrowth;
    w << qint32(m_iTrainingFocus) << qint32(m_iTrainingValue);
    w.Date(m_dRetiredDate);
    w << m_bUnrestrictedFreeAgent << qint32(m_iEmergencyLink) << m_bInjuryListFlag;
    w << m_iOverall << m_iPotentialOverall << m_iPreferredNumber;
    w << qint32(m_iCapRelief) << m_dAbility << m_dPotential << qint32(m_iScoutingError) << m_bTraded;
    w << qint32(m_lScoutReports.size());
    for (const CScoutReport* report : m_lScoutReports)
        report->Save(w.Stream());
    w << m_iContinentMove << m_bSkillDecline << m_bPhysicalDecline << m_bPhysicalDeclineDue;
    w << m_iBestAbility << qint32(m_iRightsLeagueId) << m_iEnergy;
    w.Flush();
    return StreamOk(out);
}

bool CPlayer::Load(QDataStream& in, int version)
{
    const int v = version;
    qint32 i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0;
    // The lists an entry fills are emptied first, so a record read twice never
    // holds the first reading's contracts or reports twice.
    m_vContracts.clear();
    qDeleteAll(m_lScoutReports);
    m_lScoutReports.clear();

    // A load reads thousands of players of some hundred plain fields each:
    // those come straight from the file's bytes; texts, counted lists and the
    // nested records go through the stream at the place reached.
    RecordReader r(in);
    r >> i1 >> i2 >> i3;
    m_iFirstNameId = i1;
    m_iLastNameId = i2;
    m_iNickNameId = i3;
    m_dBirthDate = ReadYmd(r);
    r >> m_iNationId >> m_iSecondNationId;
    r >> i1 >> i2 >> i3 >> i4 >> i5;
    m_iBirthCityId = i1;
    m_iFavouriteTeamId = i2;
    m_iDislikedTeamId = i3;
    m_iTeamId = i4;
    m_iReserved = i5;
    r >> m_iContentment >> m_iHappiness >> m_iHappinessReason;
    r >> i1;
    m_iId = i1;
    r >> m_sTextId;
    ClearExtraTexts();
    for (int k = 0; k < CPlayerExtraTexts::kCount; ++k)
    {
        QString text;
        r >> text;
        SetExtraText(k, text);
    }
    r >> m_iWeight >> m_iHeight >> m_iShoots;

    int32_t count = 0;
    if (!ReadCount(r, 2, count))
        return false;
    for (int32_t i = 0; i < count && StreamOk(in); ++i)
    {
        quint16 value = 0;
        r >> value;
        SetPositionTableEntry(i, static_cast<int16_t>(value)); // beyond the table: dropped
    }
    r >> m_iPositionCount >> m_iJerseyNumber >> m_bActiveInDatabase;
    r >> i1 >> i2;
    m_iFranchiseTeamId = i1;
    m_iRosterStatus = i2;
    r >> m_bDressed;

    QList<int> storedDraft;
    if (!ReadCountedList(r, storedDraft))
        return false;
    const bool rowsOfEight = v >= kPlayersV2ScoutReports && v < kPlayersV3DraftRowsOfSeven;
    const QList<int> convertedDraft = rowsOfEight ? ConvertEightValueDraftRows(storedDraft) : QList<int>();
    r >> m_iDraftRecordCount >> m_iReputation >> m_iFitness;
    m_lDraftRecords = storedDraft;
    if (!convertedDraft.isEmpty())
    {
        const int rowValues = kDraftRecordSize * m_iDraftRecordCount;
        if (rowValues < storedDraft.size())
        {
            m_lDraftRecords = storedDraft.mid(0, rowValues);
            for (int& value : m_lDraftRecords)
                value = std::max(value, -1);
        }
        else
            m_lDraftRecords = convertedDraft;
    }

    r >> i1 >> m_iInjuryDays;
    m_iInjuryId = i1;
    m_dInjuryDate = r.Date();
    r >> m_bDayToDay >> m_iInjuryValue >> m_bSevereInjury >> m_iReservedB >> m_iTeamRole;
    if (!ReadContracts(r, m_vContracts, v))
        return false;
    r >> m_iTeamFileValueA >> i1 >> i2;
    m_iTeamFileValueB = i1;
    m_iTerminationLeagueId = i2;
    r >> m_bPrefersStrongLeague >> m_bWantsMinorSalary >> m_iRoleState;
    if (v < kPlayersV8DropsRoleValue)
        Skip(r.Stream(), 2);
    uint16_t stored[std::size(kFileAttributes)] = {};
    r.Values(stored);
    for (size_t k = 0; k < std::size(kFileAttributes); ++k)
        m_aAttributes[kFileAttributes[k]] = stored[k];
    if (v < kPlayersV1DropsOldRatings)
        Skip(r.Stream(), 33 * 2);
    r >> i1 >> i2 >> i3;
    m_iDefensivePotential = i1;
    m_iOffensivePotential = i2;
    m_iGoaliePotential = i3;
    if (v < kPlayersV5OffIceTime)
        Skip(r.Stream(), 4);
    if (v >= kPlayersV6DevelopmentAndReportDetail)
        r.Values(m_aDevelopmentPoints);
    else
        Skip(r.Stream(), 9 * 2);
    r >> m_iInjuryProneness >> m_iLegProneness >> m_iTorsoProneness >> m_iArmProneness >> m_iHeadProneness;
    QVector<int> injuries;
    if (!ReadCountedList(r, injuries))
        return false;
    m_vInjuryHistory.clear();
    m_vInjuryHistory.reserve(injuries.size());
    for (int value : injuries)
        m_vInjuryHistory.append(ClampedToField<int16_t>(value));
    r >> m_iInjuryHistoryCount >> m_iReservedC >> m_iIrlDaysLeft;
    if (!ReadCountedList(r, m_vLeagueRights))
        return false;
    m_dWaiverDate = ReadYmd(r);
    r >> i1;
    m_iWaiverTeamId = i1;
    if (!ReadRecords(r, m_lSkaterSeasonLines, v) || !ReadRecords(r, m_lGoalieSeasonLines, v) ||
        !ReadRecords(r, m_lSkaterGameEntries, v) || !ReadRecords(r, m_lGoalieGameEntries, v))
        return false;
    bool retired = false;
    r >> i1 >> m_iJuniorPath >> m_bInactive >> retired >> i2;
    m_bRetired = retired;
    m_iHomeTeamHold = i1;
    m_iPosition = i2;
    r.Values(m_aCareerYears);
    r >> m_iPeakOffensive >> m_iPeakDefensive >> m_iPeakGoalie >> i1 >> i2 >> i3;
    m_iPeakPhysical = i1;
    m_iPeakMental = i2;
    m_iTemplateId = i3;
    r.Values(m_aTemplateLevels);
    if (!ReadCountedList(r, m_lWaiverClaims))
        return false;
    r >> m_bWaiverClaimed >> m_bWaiverCleared >> m_bQualifyingOfferMade;
    if (!ReadCountedList(r, m_lLeagueDemands))
        return false;
    r >> i1;
    m_iTransferFeeAsked = i1;
    m_dTransferTalkDate = r.Date();
    r >> m_dOffensiveGrowth >> m_dDefensiveGrowth >> m_dGoalieGrowth >> i1 >> i2;
    m_iTrainingFocus = i1;
    m_iTrainingValue = i2;
    m_dRetiredDate = r.Date();
    r >> m_bUnrestrictedFreeAgent >> i1 >> m_bInjuryListFlag;
    m_iEmergencyLink = i1;
    r >> m_iOverall >> m_iPotentialOverall >> m_iPreferredNumber >> i1 >> m_dAbility >> m_dPotential >> i2 >>
        m_bTraded;
    m_iCapRelief = i1;
    m_iScoutingError = i2;
    if (v >= kPlayersV2ScoutReports && !ReadScoutReports(r, m_lScoutReports, v))
        return false;
    if (v >= kPlayersV4ContinentMove)
        r >> m_iContinentMove;
    if (v >= kPlayersV7DeclineFlags)
        r >> m_bSkillDecline >> m_bPhysicalDecline >> m_bPhysicalDeclineDue;
    if (v >= kPlayersV9BestAbility)
        r >> m_iBestAbility;
    if (v >= kPlayersV11RightsLeague)
    {
        r >> i1;
        m_iRightsLeagueId = i1;
    }
    if (v < kPlayersV13DropsClosedContracts)
    {
        // Ended, withdrawn and closed entries were once kept; they mean nothing now.
        m_vContracts.removeIf([](const CContract& c) { return c.IsFinished(); });
        RenumberContracts(m_vContracts);
    }
    r >> m_iEnergy;
    return StreamOk(in);
}

void CPlayer::WriteTeamFileEntry(int team, QDataStream& out) const
{
    out << m_bTeamFileChanged << m_bTeamFileContractsChanged;
    if (m_bTeamFileChanged)
    {
        out << m_iJerseyNumber;
        out << qint32(m_iFranchiseTeamId) << qint32(m_iTeamId) << qint32(m_iRosterStatus) << m_bDressed;
        out << m_iTeamRole << m_iTeamFileValueA << qint32(m_iTeamFileValueB)
            << qint32(m_iTerminationLeagueId);
        out << m_iRoleState;
        WriteCountedList(out, m_vLeagueRights);
        out << qint32(m_iWaiverTeamId) << qint32(m_iPosition) << m_bQualifyingOfferMade;
        out << qint32(m_iTrainingFocus) << qint32(m_iTrainingValue) << m_iContinentMove;
    }
    if (m_bTeamFileChanged || m_bTeamFileContractsChanged)
        WriteContracts(out, m_vContracts, team);
}

bool CPlayer::StageTeamFileEntry(int team, QDataStream& in, TeamFilePart& p) const
{
    p = TeamFilePart();
    in >> p.changed >> p.contractsChanged;
    if (!StreamOk(in))
        return false;
    if (p.changed)
    {
        in >> p.jersey >> p.franchise >> p.teamId >> p.rosterStatus >> p.dressed >> p.teamRole >> p.valueA >>
            p.valueB >> p.termination >> p.roleState;
        if (!ReadCountedList(in, p.rights))
            return false;
        in >> p.waiverTeam >> p.position >> p.qualifyingOffer >> p.trainingFocus >> p.trainingValue >>
            p.continentMove;
    }
    // Team files are exchanged between running games: their contract entries
    // have the current layout whatever saved game was loaded last.
    if ((p.changed || p.contractsChanged) && !ReadContracts(in, p.contracts, kFileVersion))
        return false;
    if (!StreamOk(in))
    {
        LogLine(QStringLiteral("ReadTeamFileEntry - damaged entry of player %1 ").arg(m_iId));
        return false;
    }
    // A team file comes from another copy of the game: every index it carries
    // must name a record of this one.
    const auto club = [](int id) { return id >= -1 && id < g_Teams.size(); };
    bool known = club(p.franchise) && club(p.teamId) && club(p.waiverTeam) && p.position >= -1 &&
                 p.position <= 5 && p.termination >= -1 && p.termination < g_Leagues.size();
    // A rights code is a club, -1 for nobody or -2 for open to every club.
    for (int holder : p.rights)
        known = known && (holder == -2 || club(holder));
    if (p.changed && !known)
    {
        LogLine(
            QStringLiteral("ReadTeamFileEntry - player %1 names a club, league or position this game lacks ")
                .arg(m_iId));
        return false;
    }
    for (const CContract& c : p.contracts)
    {
        if (c.m_iContractTeamId != team)
        {
            LogLine(QStringLiteral("ReadTeamFileEntry - player %1 carries a contract with another club ")
                        .arg(m_iId));
            return false;
        }
    }
    return true;
}

void CPlayer::ApplyTeamFileEntry(int team, const TeamFilePart& p)
{
    if (p.changed)
    {
        m_iJerseyNumber = p.jersey;
        SetFranchiseTeamId(p.franchise);
        SetTeamId(p.teamId); // keeps the clubs' indexes of who plays for them
        m_iRosterStatus = p.rosterStatus;
        m_bDressed = p.dressed;
        m_iTeamRole = p.teamRole;
        m_iTeamFileValueA = p.valueA;
        m_iTeamFileValueB = p.valueB;
        m_iTerminationLeagueId = p.termination;
        m_iRoleState = p.roleState;
        SetLeagueRights(p.rights);
        m_iWaiverTeamId = p.waiverTeam;
        m_iPosition = p.position;
        m_bQualifyingOfferMade = p.qualifyingOffer;
        m_iTrainingFocus = p.trainingFocus;
        m_iTrainingValue = p.trainingValue;
        m_iContinentMove = p.continentMove;
    }
    if (p.changed || p.contractsChanged)
    {
        // The file holds every contract of the player with its club: that list
        // replaces all of them, so a second contract with the club is kept too.
        m_vContracts.removeIf([team](const CContract& c) { return c.m_iContractTeamId == team; });
        // Through AppendContract, so that offers of the file reach the index of
        // offer holders.
        for (const CContract& c : p.contracts)
            *AppendContract() = c;
        RenumberContracts(m_vContracts);
    }
    m_bTeamFileChanged = false;
    m_bTeamFileContractsChanged = false;
}

bool CPlayer::ReadTeamFileEntry(int team, QDataStream& in)
{
    // Everything is read aside first: a damaged team file changes nothing.
    TeamFilePart part;
    if (!StageTeamFileEntry(team, in, part))
        return false;
    ApplyTeamFileEntry(team, part);
    return true;
}
