// "world.dat": the world state, the hall of fame, the current manager and the
// team-file exchange, in one fixed order; older versions lack the later fields.
#include "core/database/DATABASE.h"

#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/SecretStore.h"
#include "core/database/StreamCounts.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/world/CWorld.h"

namespace DATABASEWorldFileLocal
{
int g_iWorldVersion = 0;

void WriteShorts(QDataStream& out, const QList<uint16_t>& list)
{
    out << static_cast<uint16_t>(list.size());
    for (uint16_t v : list)
        out << v;
}

bool ReadShorts(QDataStream& in, QList<uint16_t>& list)
{
    uint16_t count = 0;
    in >> count;
    if (!StreamOk(in) || !CountFits(in, count, 2))
        return false;
    QList<uint16_t> read;
    for (int i = 0; i < count; ++i)
    {
        uint16_t v = 0;
        in >> v;
        read.append(v);
    }
    list.swap(read);
    return StreamOk(in);
}

bool ReadInts(QDataStream& in, QList<int32_t>& list)
{
    return ReadCountedList(in, list);
}

// Smallest league block: int, two bools, two shorts, a date.
constexpr qint64 kLeagueExtrasBytes = 4 + 1 + 1 + 2 + 2 + 4;
} // namespace DATABASEWorldFileLocal

int DATABASE::LoadedWorldVersion()
{
    return DATABASEWorldFileLocal::g_iWorldVersion;
}

bool DATABASE::SaveWorld(QDataStream& out)
{
    using namespace DATABASEWorldFileLocal;
    static const CWorld defaults;
    const CWorld& w = CurrentWorld() ? *CurrentWorld() : defaults;
    static const CHallOfFame defaultHall;
    const CHallOfFame& hall = g_pHallOfFame ? *g_pHallOfFame : defaultHall;

    out << static_cast<int32_t>(kWorldFileVersion);
    WriteDate(out, w.m_dToday);
    out << w.m_bNewGame << w.m_dInjuryFrequency << w.m_dTrainingInjuryFrequency << w.m_bInjuriesEnabled
        << w.m_iPlayerPeakAge << w.m_iAgingSpeed << w.m_iPhysicalPeakAge << w.m_iAutosave
        << w.m_bDevelopmentEnabled << static_cast<int32_t>(w.m_iSeasonYear) << w.m_iWorldKind
        << w.m_bDraftRookies << w.m_bRookiesAt17 << w.m_bRetireInActualYear << w.m_iHistoricalDevelopmentMode
        << w.m_bHoldExpansionDraft << w.m_bExpandAutomatically;
    WriteShorts(out, w.m_lGoalieNumbers);
    WriteShorts(out, w.m_lDefenceNumbers);
    WriteShorts(out, w.m_lForwardNumbers);
    out << w.m_iQueueBatch;
    out << static_cast<int32_t>(w.m_lQueue.size());
    for (int id : w.m_lQueue)
        out << static_cast<int32_t>(id);
    out << w.m_bExpandIn2015;
    // Fields 26 to 52: the hall of fame, in its own block.
    hall.Save(out);
    out << w.m_usKeysManager << w.m_bBlindMode << w.m_bSeveralHumanManagers;
    // The password leaves memory only in its protected form.
    out << w.m_sFtpAddress << w.m_sFtpUserName << ProtectSecret(w.m_sFtpPassword);
    out << w.m_bOnlineLeague;
    out << static_cast<int32_t>(g_Leagues.size());
    for (const CLeague* league : g_Leagues)
    {
        out << static_cast<int32_t>(league->m_iStaffSalaryBase) << league->m_bNationRestriction
            << league->m_bLevelCap << league->m_iLevelCap << league->m_iDetailLevel;
        WriteDate(out, league->m_dFreeAgentsFileDate);
    }
    out << w.m_bCommissionerOption;
    out << static_cast<int32_t>(w.m_iRetirementDaySeason);
    return StreamOk(out);
}

bool DATABASE::LoadWorld(QDataStream& in)
{
    using namespace DATABASEWorldFileLocal;
    int32_t version = -1;
    in >> version;
    if (!StreamOk(in) || version < 0 || version > kWorldFileVersion)
    {
        LogLine(QStringLiteral("LoadWorld - world.dat has version %1, which this game cannot read ")
                    .arg(version));
        return false;
    }
    // Everything is read aside and put in place only when the whole file was read.
    CWorld w = CurrentWorld() ? *CurrentWorld() : CWorld();
    CHallOfFame hall = g_pHallOfFame ? *g_pHallOfFame : CHallOfFame();
    QList<LeagueExtras> extras;

    w.m_dToday = ReadDate(in);
    in >> w.m_bNewGame >> w.m_dInjuryFrequency;
    if (version > kWorldV0Initial)
        in >> w.m_dTrainingInjuryFrequency;
    int32_t season = 0;
    in >> w.m_bInjuriesEnabled >> w.m_iPlayerPeakAge >> w.m_iAgingSpeed >> w.m_iPhysicalPeakAge >>
        w.m_iAutosave >> w.m_bDevelopmentEnabled >> season >> w.m_iWorldKind >> w.m_bDraftRookies >>
        w.m_bRookiesAt17 >> w.m_bRetireInActualYear >> w.m_iHistoricalDevelopmentMode >>
        w.m_bHoldExpansionDraft >> w.m_bExpandAutomatically;
    w.m_iSeasonYear = season;
    if (!ReadShorts(in, w.m_lGoalieNumbers) || !ReadShorts(in, w.m_lDefenceNumbers) ||
        !ReadShorts(in, w.m_lForwardNumbers))
        return false;
    if (version > kWorldV1TrainingInjuries)
    {
        in >> w.m_iQueueBatch;
        QList<int32_t> queue;
        if (!ReadInts(in, queue))
            return false;
        w.m_lQueue = QList<int>(queue.begin(), queue.end());
    }
    if (version > kWorldV5TeamFileExchange)
        in >> w.m_bExpandIn2015;
    if (!hall.Load(in))
        return false;
    in >> w.m_usKeysManager;
    if (version > kWorldV2DailyQueue)
        in >> w.m_bBlindMode;
    if (version > kWorldV3BlindMode)
        in >> w.m_bSeveralHumanManagers;
    if (version > kWorldV4SeveralManagers)
    {
        QString password;
        in >> w.m_sFtpAddress >> w.m_sFtpUserName >> password;
        // A plain password of an older file is still taken; the next save
        // protects it.
        if (!password.isEmpty())
            w.m_sFtpPassword = RevealSecret(password);
    }
    if (version >= kWorldV7OnlineLeague)
        in >> w.m_bOnlineLeague;
    else
        w.m_bOnlineLeague = false;
    if (version >= kWorldV8LeagueExtras)
    {
        int32_t count = 0;
        if (!ReadCount(in, kLeagueExtrasBytes, count))
            return false;
        for (int32_t i = 0; i < count && StreamOk(in); ++i)
        {
            LeagueExtras e;
            int32_t base = 0;
            in >> base >> e.m_bNationRestriction >> e.m_bLevelCap >> e.m_iLevelCap >> e.m_iDetailLevel;
            e.m_iStaffSalaryBase = base;
            e.m_dFreeAgentsFileDate = ReadDate(in);
            extras.append(e);
        }
    }
    // Older games were made without the option: their commissioners act for
    // their own clubs, as they always did.
    if (version >= kWorldV9CommissionerOption)
        in >> w.m_bCommissionerOption;
    else
        w.m_bCommissionerOption = false;
    // An older file does not say. Every world of those versions that brings up
    // junior classes opened after 1 August and has stayed a summer's
    // retirements short since its first turn: reading "none played" lets its
    // next turn bring that class once.
    int32_t retirementDaySeason = 0;
    if (version >= kWorldV10RetirementDay)
        in >> retirementDaySeason;
    w.m_iRetirementDaySeason = retirementDaySeason;
    if (!StreamOk(in))
    {
        LogLine(QStringLiteral("LoadWorld - world.dat is damaged or ends early "));
        return false;
    }
    g_iWorldVersion = version;
    if (CurrentWorld())
        *CurrentWorld() = w;
    if (g_pHallOfFame)
        *g_pHallOfFame = hall;
    m_lPendingLeagueExtras = extras;
    ApplyLeagueExtras();
    return true;
}

void DATABASE::ApplyLeagueExtras()
{
    // The leagues are read after the world: each takes its block by its place
    // in the list once it is there; a league without a block keeps its values.
    const int n = std::min<int>(g_Leagues.size(), m_lPendingLeagueExtras.size());
    for (int i = 0; i < n; ++i)
    {
        CLeague* league = g_Leagues.at(i);
        const LeagueExtras& e = m_lPendingLeagueExtras.at(i);
        league->m_iStaffSalaryBase = e.m_iStaffSalaryBase;
        league->m_bNationRestriction = e.m_bNationRestriction;
        league->m_bLevelCap = e.m_bLevelCap;
        league->m_iLevelCap = e.m_iLevelCap;
        league->m_iDetailLevel = e.m_iDetailLevel;
        league->m_dFreeAgentsFileDate = e.m_dFreeAgentsFileDate;
    }
}
