#include "core/store/DatabaseImport.h"

#include "core/database/GameStream.h"
#include "core/database/StreamCounts.h"

#include <algorithm>

// The entries of a database's "teams" file: a club with its values of both
// starts, of which the start in use keeps one set.

using namespace DatabaseEntries;

namespace
{
// A pick table: N picks (three seasons of the draft's rounds), three values a
// pick (season, round, owner). When kept, the three seasons are taken and a
// fourth is added for the club itself.
bool ReadPickTable(QDataStream& in, bool keep, int teamId, QVector<int16_t>& table, uint16_t& rows)
{
    uint16_t picks = 0;
    QList<uint16_t> values;
    in >> picks;
    if (!StreamOk(in) || !ReadCountedList(in, values))
        return false;
    if (!keep)
        return true;
    const int rounds = picks / 3;
    table.clear();
    for (int i = 0; i < std::min<qsizetype>(values.size(), 9 * rounds); ++i)
        table.append(static_cast<int16_t>(values.at(i)));
    if (!table.isEmpty())
    {
        const int16_t nextSeason = static_cast<int16_t>(table.first() + 3);
        for (int k = 1; k <= rounds; ++k)
            table << nextSeason << static_cast<int16_t>(k) << static_cast<int16_t>(teamId);
    }
    rows = static_cast<uint16_t>(picks + rounds);
    return true;
}

// A value table: its used count, then its values into the table's slots.
bool ReadValueTable(QDataStream& in, CTeam::DestinationTable& table)
{
    int32_t used = 0;
    QList<int32_t> values;
    in >> used;
    if (!StreamOk(in) || !ReadCountedList(in, values))
        return false;
    table.slotCount = static_cast<uint16_t>(used);
    for (int i = 0; i < std::min<qsizetype>(values.size(), table.pairs.size()); ++i)
        table.pairs[i] = values.at(i);
    return true;
}

bool ReadFinanceTable(QDataStream& in, bool keep)
{
    // The club record keeps no finance table of a database; the values only
    // have to be passed over.
    QList<int32_t> values;
    Q_UNUSED(keep);
    return ReadCountedList(in, values);
}
} // namespace

bool DatabaseImport::ReadTeam(QDataStream& in)
{
    const bool current = !m_Options.openingDay;
    auto record = std::make_unique<CTeam>();
    CTeam& t = *record;
    QString shortText;
    in >> t.m_iId >> t.m_sAbbreviation >> shortText >> t.m_sName >> t.m_sNickname >> t.m_bNicknameFirst;
    t.m_iSourceDatabaseId = t.m_iId;
    for (AffiliateSlot& affiliate : t.m_aiAffiliates)
    {
        int32_t slot = -1;
        in >> slot;
        affiliate = slot;
    }
    int32_t budget = 0, kept = 0;
    in >> t.m_iLeagueId >> t.m_iConferenceId >> t.m_iDivisionId >> t.m_iCityId >> t.m_iMarketSize >>
        t.m_iFanLoyalty >> budget >> kept >> t.m_iArenaId;
    if (!StreamOk(in) || !ReadPickTable(in, current, t.m_iId, t.m_viFirstPicks, t.m_iFirstPickRows) ||
        !ReadPickTable(in, current, t.m_iId, t.m_viSecondPicks, t.m_iSecondPickRows))
        return false;

    // Former names as (name, nickname) pairs, then the texts the history refers to.
    int32_t formerCount = 0;
    in >> formerCount;
    if (!StreamOk(in) || !CountFits(in, formerCount, 8))
    {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    QStringList formerNames;
    for (int32_t i = 0; i < formerCount && StreamOk(in); ++i)
    {
        QString name, nickname;
        in >> name >> nickname;
        formerNames << name << nickname;
    }
    QStringList historyTexts;
    if (!StreamOk(in) || !ReadTexts(in, historyTexts))
        return false;
    t.m_lFormerNames += formerNames;
    t.m_iFormerNameCount = static_cast<uint16_t>(formerCount);

    uint16_t historyCount = 0;
    int32_t ignored = 0;
    in >> historyCount >> ignored;
    if (!StreamOk(in) || !CountFits(in, historyCount, 30 * 4))
    {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    for (uint16_t h = 0; h < historyCount; ++h)
    {
        CTeamHistoryEntry entry(t.m_iId);
        int32_t v[30] = {};
        for (int32_t& value : v)
            in >> value;
        if (!StreamOk(in))
            return false;
        entry.m_iSeason = v[0];
        entry.m_iLeagueId = v[1];
        entry.m_iConferenceId = v[2] == 9999 ? -1 : v[2];
        entry.m_iDivisionId = v[3] == 9999 ? -1 : v[3];
        entry.m_iReserved2 = static_cast<uint16_t>(v[4]);
        entry.m_iRegulationWins = static_cast<uint16_t>(v[6]);
        entry.m_iRegulationLosses = static_cast<uint16_t>(v[7]);
        entry.m_iTies = static_cast<uint16_t>(v[8]);
        entry.m_iOvertimeLosses = static_cast<uint16_t>(v[9]);
        entry.m_iPoints = static_cast<uint16_t>(v[10]);
        entry.m_iReserved3 = static_cast<uint16_t>(v[11]);
        entry.m_iReserved4 = static_cast<uint16_t>(v[12]);
        for (int k = 0; k < 9; ++k)
            entry.m_Record.m_iCount[kHistoryCounterSlot[k] - 1] = static_cast<uint16_t>(v[13 + k]);
        // The names it played under: an index outside the lists gives "-".
        const int former = v[22];
        const bool formerOk = former >= 0 && former < formerCount;
        entry.m_sName = formerOk ? formerNames.at(2 * former) : QStringLiteral("-");
        entry.m_sNickname = formerOk ? formerNames.at(2 * former + 1) : QStringLiteral("-");
        const int text = v[23];
        entry.m_sAbbreviation = text >= 0 && text <= 9998 && text < historyTexts.size()
                                    ? historyTexts.at(text)
                                    : QStringLiteral("-");
        entry.m_iOvertimeWins = static_cast<uint16_t>(v[24]);
        entry.m_bMadePlayoffs = v[25] != 0;
        entry.m_bChampion = v[26] != 0;
        entry.m_iReserved1 = v[27];
        // The city by its id in the cities file; the ids are renumbered only
        // after every file is read.
        if (v[29] < 0)
            entry.m_iCityId = v[29];
        else if (const int city = m_World.cities.indexOfId(v[29]); city >= 0)
            entry.m_iCityId = city;
        t.m_vHistory.append(entry);
    }

    QString keptText;
    int32_t attendance = 0;
    in >> keptText >> t.m_bAlwaysNickname >> attendance;
    t.m_iBasisAttendance = attendance;
    SkipStored<uint16_t>(in, 1);
    SkipStored<int32_t>(in, 1);
    in >> budget;
    t.SetBudget(budget);
    SkipStored<bool>(in, 1);
    if (!StreamOk(in) || !ReadFinanceTable(in, current))
        return false;
    SkipStored<int32_t>(in, 1);
    SkipStored<uint16_t>(in, 1);
    SkipStored<double>(in, 1);
    for (CTeam::DestinationTable& table : t.m_aDestinations)
        if (!ReadValueTable(in, table))
            return false;
    bool active = true;
    in >> t.m_cPrimary >> t.m_cSecondary >> t.m_cText >> active;
    t.m_bActive = active;
    if (t.m_iLeagueId == -1)
        t.m_bActive = false;
    if (!StreamOk(in) || !ReadPickTable(in, !current, t.m_iId, t.m_viFirstPicks, t.m_iFirstPickRows) ||
        !ReadPickTable(in, !current, t.m_iId, t.m_viSecondPicks, t.m_iSecondPickRows) ||
        !ReadFinanceTable(in, !current))
        return false;
    m_Staging.teams.append(std::move(record));
    return true;
}
