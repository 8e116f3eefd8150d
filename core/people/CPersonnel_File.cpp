// The staff member's entry of "personal.dat" and the readers of its older versions.
#include "core/people/CPersonnel.h"

#include "core/database/CNamePool.h"
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/Log.h"
#include "core/database/PlayerIdStream.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"
#include "core/database/StreamCounts.h"
#include "core/people/CPlayer.h"

#include <QDataStream>

namespace
{
uint16_t* AttributeBlock(CPersonnel& s, int i)
{
    uint16_t* block[CPersonnel::kAttributeCount] = {
        &s.m_iPatience,         &s.m_iNegotiating,      &s.m_iTacticAdjustment, &s.m_iTrainingAdjustment,
        &s.m_iPlayerManagement, &s.m_iPlayerPreference, &s.m_iCoachDefense,     &s.m_iCoachForwards,
        &s.m_iCoachGoalies,     &s.m_iCoachProspects,   &s.m_iCoachFifth,       &s.m_iScoutAbilities,
        &s.m_iScoutPotential,   &s.m_iScoutThird,       &s.m_iScoutFourth,      &s.m_iReservedC};
    return block[i];
}

bool* NewsBlock(CPersonnel& s, int i)
{
    bool* block[CPersonnel::kNewsFlagCount] = {
        &s.m_bNewsShortlisted,     &s.m_bNewsGeneral,     &s.m_bNewsTrades,
        &s.m_bNewsContracts,       &s.m_bNewsStories,     &s.m_bNewsGamePerformances,
        &s.m_bNewsAccomplishments, &s.m_bNewsMajorAwards, &s.m_bNewsMinorAwards,
        &s.m_bNewsInjuries,        &s.m_bMuteNews,        &s.m_bReservedFlag};
    return block[i];
}

bool* DelegationBlock(CPersonnel& s, int i)
{
    bool* block[CPersonnel::kDelegationCount] = {
        &s.m_bOwnLineups, &s.m_bOwnRosterMoves, &s.m_bOwnTransactions, &s.m_bOwnTrades,
        &s.m_bOwnTactics, &s.m_bOwnDraft,       &s.m_bOwnScouting,     &s.m_bOwnTraining};
    return block[i];
}

// The six stop flags in file order: the disabled-list flag comes before the
// draft-day flag there.
bool* BreakBlock(CPersonnel& s, int i)
{
    bool* block[6] = {&s.m_bBreakDtdInjury,     &s.m_bBreakInjury,       &s.m_bBreakMessage,
                      &s.m_bBreakTradeProposal, &s.m_bBreakDisabledList, &s.m_bBreakDraftDay};
    return block[i];
}

// A count read from the file must fit into what is left of it.
bool CountFits(const QDataStream& in, int32_t count, int bytesEach, const char* what)
{
    if (StreamOk(in) && CountFits(in, count, bytesEach))
        return true;
    LogLine(QStringLiteral("CPersonnel::Load - %1 count %2 does not fit the file")
                .arg(QLatin1String(what))
                .arg(count));
    return false;
}

CNamePoolEntry* PoolName(int id)
{
    return id >= 0 && id < g_NamePool.size() ? g_NamePool.GetNameEntry(id) : nullptr;
}

} // namespace

bool CPersonnel::Save(QDataStream& out) const
{
    auto& self = const_cast<CPersonnel&>(*this);
    // The plain fields go out in blocks; texts and nested records through the stream, in their place.
    RecordWriter w(out);
    w << static_cast<int32_t>(m_iFirstNameId) << static_cast<int32_t>(m_iLastNameId)
        << static_cast<int32_t>(m_iNickNameId);
    w.Ymd(m_dBirthDate);
    w << m_iNationId << m_iSecondNationId;
    w << static_cast<int32_t>(m_iBirthCityId) << static_cast<int32_t>(m_iFavouriteTeamId)
        << static_cast<int32_t>(m_iDislikedTeamId) << static_cast<int32_t>(m_iTeamId)
        << static_cast<int32_t>(m_iReserved);
    w << m_iContentment << static_cast<int32_t>(m_iId) << m_sReservedText << m_iReservedA << m_bInStaffPool
      << m_iReservedB << static_cast<int32_t>(m_iRole) << static_cast<bool>(m_bHumanManager)
      << m_bCommissionerMode;
    WritePlayerIds(w.Stream(), m_lShortlist);
    w << m_iNewsLevel;
    for (int i = 0; i < kNewsFlagCount; ++i)
        w << *NewsBlock(self, i);
    for (int i = 0; i < kAttributeCount; ++i)
        w << *AttributeBlock(self, i);
    w << m_iScoutCursor;
    w.Date(m_dScoutJobStart);
    w << m_iReputation << m_iReservedD << m_iSalary << m_iHistorySalary;
    w << static_cast<int32_t>(m_vTrainingSchedules.size());
    for (const auto& schedule : m_vTrainingSchedules)
        schedule->Save(w.Stream());
    w << m_bCanBeFired;
    for (int i = 0; i < 6; ++i)
        w << *BreakBlock(self, i);
    w << static_cast<int32_t>(m_iInjuryBreakLimit) << static_cast<int32_t>(m_iDtdBreakLimit);
    for (int i = 0; i < kDelegationCount; ++i)
        w << *DelegationBlock(self, i);
    w << m_iConfidence << m_iContractYears << m_iOfferSalary << m_iOfferYears << m_iNegotiationRounds
        << m_iLastDemandYears << m_iLastDemandSalary << m_bDealAgreed << m_iHistoryCount;
    w << static_cast<int32_t>(m_lHistory.size());
    for (int32_t v : m_lHistory)
        w << v;
    w << m_iScoutRegionId << m_iScoutStateId << m_iScoutJobActive;
    w << static_cast<int32_t>(m_lScoutJob.size());
    for (double v : m_lScoutJob)
        w << v;
    WritePlayerIds(w.Stream(), m_lScoutTargets);
    w << m_bStaffRetired << m_iFinancialPatience << m_iEarnings;
    w << static_cast<int32_t>(m_lSeasonLines.size());
    for (const CStaffSeasonLine* line : m_lSeasonLines)
        line->Save(w.Stream());
    // A value read from an old file in its typed form is hashed on load, so only
    // the hash form ever reaches the disk again.
    w << m_bUsePassword
        << (m_sPasswordHash.isEmpty() || IsPasswordHash(m_sPasswordHash) ? m_sPasswordHash
                                                                         : HashPassword(m_sPasswordHash));
    w << m_bKeepTradingBlock << m_bKeepProtectedList;
    w.Flush();
    return out.status() == QDataStream::Ok;
}

bool CPersonnel::Load(QDataStream& in, int version)
{
    // Every staff member of the world: the plain fields and texts come
    // straight from the file's bytes, the nested records through the stream.
    RecordReader r(in);
    int32_t first = -1, last = -1, nick = -1, year = 1970, month = 1, day = 1;
    r >> first >> last >> nick >> year >> month >> day;
    m_iFirstNameId = first;
    m_iLastNameId = last;
    m_iNickNameId = nick;
    m_pFirstName = PoolName(first);
    m_pLastName = PoolName(last);
    m_pNickName = PoolName(nick);
    m_dBirthDate = QDate(year, month, day);
    r >> m_iNationId >> m_iSecondNationId;
    int32_t city = -1, favourite = -1, disliked = -1, team = -1, reserved = 0, id = -1, role = -1;
    r >> city >> favourite >> disliked >> team >> reserved;
    m_iBirthCityId = city;
    m_iFavouriteTeamId = favourite;
    m_iDislikedTeamId = disliked;
    m_iTeamId = team; // the caller rebuilds the clubs' staff index after the whole file
    m_iReserved = reserved;
    bool human = false;
    r >> m_iContentment >> id >> m_sReservedText >> m_iReservedA >> m_bInStaffPool >> m_iReservedB >> role >>
        human >> m_bCommissionerMode;
    m_bHumanManager = human;
    m_iId = id;
    m_iRole = role;
    if (!ReadPlayerIds(r.Stream(), m_lShortlist, QStringLiteral("CPersonnel::Load shortlist")))
        return false;
    r >> m_iNewsLevel;
    for (int i = 0; i < kNewsFlagCount; ++i)
        r >> *NewsBlock(*this, i);
    for (int i = 0; i < kAttributeCount; ++i)
        r >> *AttributeBlock(*this, i);
    r >> m_iScoutCursor;
    if (version >= kStaffV2ScoutTargets)
        m_dScoutJobStart = r.Date();
    r >> m_iReputation >> m_iReservedD;
    if (version < kStaffV1SeasonLines)
    {
        int32_t count = 0;
        r >> count;
        if (!CountFits(r.Stream(), count, 4, "Old block"))
            return false;
        r.Stream().skipRawData(count * 4 + 2);
    }
    r >> m_iSalary >> m_iHistorySalary;
    int32_t schedules = 0;
    r >> schedules;
    // index, second, name length, 8 + 6 values and the closing int at the least
    if (!CountFits(r.Stream(), schedules, 44, "Training schedule"))
        return false;
    m_vTrainingSchedules.clear();
    for (int32_t i = 0; i < schedules && StreamOk(in); ++i)
    {
        auto schedule = std::make_unique<CTrainingSchedule>();
        schedule->Load(r.Stream());
        m_vTrainingSchedules.push_back(std::move(schedule));
    }
    r >> m_bCanBeFired;
    for (int i = 0; i < 6; ++i)
        r >> *BreakBlock(*this, i);
    int32_t injuryLimit = 0, dtdLimit = 0;
    r >> injuryLimit >> dtdLimit;
    m_iInjuryBreakLimit = injuryLimit;
    m_iDtdBreakLimit = dtdLimit;
    for (int i = 0; i < kDelegationCount; ++i)
        r >> *DelegationBlock(*this, i);
    r >> m_iConfidence >> m_iContractYears >> m_iOfferSalary >> m_iOfferYears >> m_iNegotiationRounds >>
        m_iLastDemandYears >> m_iLastDemandSalary >> m_bDealAgreed >> m_iHistoryCount;
    int32_t history = 0;
    r >> history;
    if (!CountFits(r.Stream(), history, 4, "History"))
        return false;
    m_lHistory.clear();
    NoteHistoryChanged();
    for (int32_t i = 0; i < history && StreamOk(in); ++i)
    {
        int32_t v = 0;
        r >> v;
        m_lHistory.append(v);
    }
    r >> m_iScoutRegionId >> m_iScoutStateId >> m_iScoutJobActive;
    int32_t jobValues = 0;
    r >> jobValues;
    // Older files held the assignment in a form the weekly step no longer reads.
    const int valueBytes = version >= kStaffV3AssignmentReals ? 8 : 4;
    if (!CountFits(r.Stream(), jobValues, valueBytes, "Assignment"))
        return false;
    m_lScoutJob.clear();
    if (version >= kStaffV5ScoutAssignment)
    {
        for (int32_t i = 0; i < jobValues && StreamOk(in); ++i)
        {
            double v = 0;
            r >> v;
            m_lScoutJob.append(v);
        }
    }
    else
    {
        r.Stream().skipRawData(jobValues * valueBytes);
        m_iScoutJobActive = 0;
    }
    if (version >= kStaffV2ScoutTargets &&
        !ReadPlayerIds(r.Stream(), m_lScoutTargets, QStringLiteral("CPersonnel::Load scout targets")))
        return false;
    r >> m_bStaffRetired >> m_iFinancialPatience;
    if (version >= kStaffV1SeasonLines)
    {
        r >> m_iEarnings;
        int32_t lines = 0;
        r >> lines;
        if (!CountFits(r.Stream(), lines, 29, "Season line"))
            return false;
        qDeleteAll(m_lSeasonLines);
        m_lSeasonLines.clear();
        for (int32_t i = 0; i < lines && StreamOk(in); ++i)
        {
            auto* line = new CStaffSeasonLine();
            line->Load(r.Stream(), version);
            m_lSeasonLines.append(line);
        }
    }
    if (version >= kStaffV6Passwords)
    {
        r >> m_bUsePassword >> m_sPasswordHash;
        // A value marked as a hash that is no sound hash (an iteration count the
        // game never writes, say) is damage: the entry is refused.
        if (HasPasswordHashTag(m_sPasswordHash) && !IsPasswordHash(m_sPasswordHash))
        {
            LogLine(QStringLiteral("CPersonnel::Load - Entry %1 holds a damaged password hash").arg(m_iId));
            return false;
        }
        // Older saves kept the typed password itself; it is hashed at once so the
        // next save keeps only the hash, and it still logs in as before.
        if (!m_sPasswordHash.isEmpty() && !IsPasswordHash(m_sPasswordHash))
            m_sPasswordHash = HashPassword(m_sPasswordHash);
    }
    if (version >= kStaffV8KeepLists)
        r >> m_bKeepTradingBlock >> m_bKeepProtectedList;
    if (!StreamOk(in))
    {
        LogLine(QStringLiteral("CPersonnel::Load - Entry %1 is cut short").arg(m_iId));
        return false;
    }
    return true;
}
