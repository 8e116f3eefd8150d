// The record files of the clubs, the leagues and the tactic templates, and the
// step that ends a load.
#include "core/database/DATABASE.h"

#include "core/database/GameStream.h"
#include "core/database/Log.h"
#include "core/database/RecordListFiles.h"
#include "core/database/RecordLists.h"
#include "core/database/StreamCounts.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/tactics/CTacticTemplate.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "core/world/CWorld.h"

namespace
{
// The smallest club and league entries the writers can produce; a count that
// the rest of a file cannot hold is refused before anything is made.
constexpr qint64 kMinTeamBytes = 600;
constexpr qint64 kMinLeagueBytes = 400;
constexpr qint64 kMinTournamentBytes = CTournament::kMinStoredBytes;
constexpr qint64 kMinDraftBytes = 100;
constexpr qint64 kMinTradeOfferBytes = 80;

template <class Record> bool SaveList(QDataStream& out, const RecordList<Record>& list)
{
    return SaveRecordList(out, Record::kFileVersion, list);
}

template <class Record, class LoadEntry>
bool LoadList(QDataStream& in, int& version, RecordList<Record>& list, qint64 minEntryBytes, const char* file,
              LoadEntry&& load)
{
    return LoadRecordList(in, Record::kFileVersion, minEntryBytes, file, list, version,
                          [&load](Record& record, int fileVersion, int, int count)
                          { return load(record, fileVersion, count); });
}

// Drafts and trade offers are named by their place in the list: an entry whose
// stored id says otherwise takes its place as id.
template <class Record> void IdsFromPlaces(RecordList<Record>& list, const char* file)
{
    for (int i = 0; i < list.size(); ++i)
    {
        Record* record = list.at(i);
        if (record->m_iId == i)
            continue;
        LogLine(QStringLiteral("DATABASE - %1: entry %2 had id %3 ")
                    .arg(QLatin1String(file))
                    .arg(i)
                    .arg(record->m_iId));
        record->m_iId = i;
    }
}
} // namespace

bool DATABASE::SaveTeams(QDataStream& out)
{
    return SaveList(out, g_Teams);
}

bool DATABASE::SaveLeagues(QDataStream& out)
{
    return SaveList(out, g_Leagues);
}

bool DATABASE::LoadTeams(QDataStream& in, int& version, int playersVersion,
                         const std::function<void(int, int)>& beforeEntry)
{
    return LoadList(in, version, g_Teams, kMinTeamBytes, "teams.dat",
                    [&in, playersVersion, &beforeEntry, next = 0](CTeam& team, int fileVersion, int count) mutable
                    {
                        if (beforeEntry)
                            beforeEntry(next++, count);
                        return team.Load(in, fileVersion, playersVersion);
                    });
}

bool DATABASE::LoadLeagues(QDataStream& in, int& version)
{
    return LoadList(in, version, g_Leagues, kMinLeagueBytes, "leagues.dat",
                    [&in](CLeague& league, int fileVersion, int count)
                    { return league.Load(in, fileVersion, count); });
}

bool DATABASE::SaveTacticTemplates(QDataStream& out)
{
    return SaveList(out, g_TacticTemplates);
}

bool DATABASE::LoadTacticTemplates(QDataStream& in, int& version)
{
    // Callers of the list take a template's id for its index.
    return LoadList(in, version, g_TacticTemplates, CTacticTemplate::kMinEntryBytes, "tactic_templates.dat",
                    [&in, next = 0](CTacticTemplate& t, int fileVersion, int) mutable
                    {
                        if (!t.Load(in, fileVersion))
                            return false;
                        t.m_iId = next++;
                        return true;
                    });
}

bool DATABASE::SaveTournaments(QDataStream& out)
{
    return SaveList(out, g_Tournaments);
}

bool DATABASE::LoadTournaments(QDataStream& in)
{
    int version = 0;
    return LoadList(in, version, g_Tournaments, kMinTournamentBytes, "tournaments.dat",
                    [&in](CTournament& competition, int, int) { return competition.Load(in); });
}

bool DATABASE::SaveDrafts(QDataStream& out)
{
    return SaveList(out, g_Drafts);
}

bool DATABASE::SaveTradeOffers(QDataStream& out)
{
    return SaveList(out, g_TradeOffers);
}

bool DATABASE::LoadDrafts(QDataStream& in)
{
    int version = 0;
    if (!LoadList(in, version, g_Drafts, kMinDraftBytes, "draft.dat",
                  [&in](CDraft& draft, int, int) { return draft.Load(in); }))
        return false;
    IdsFromPlaces(g_Drafts, "draft.dat");
    return true;
}

bool DATABASE::LoadTradeOffers(QDataStream& in)
{
    int version = 0;
    if (!LoadList(in, version, g_TradeOffers, kMinTradeOfferBytes, "trade.dat",
                  [&in](CTradeOffer& offer, int, int) { return offer.Load(in); }))
        return false;
    IdsFromPlaces(g_TradeOffers, "trade.dat");
    return true;
}

void DATABASE::AfterLoad(int teamsVersion)
{
    // A career read from the file packs only the seasons before its own
    // newest line: a player with no line of the season in play yet (every
    // player in the summer) would keep his last season's lines open until
    // the next turn of the season, which packed them in the game that was
    // saved. A loaded game holds its lines as that game held them.
    if (const CWorld* world = CurrentWorld())
        for (RecordList<CPlayer>* list : {&g_Players, &g_RetiredPlayers})
            for (CPlayer* p : *list)
                if (p)
                    p->PackSeasonLinesBefore(world->m_iSeasonYear);
    CPlayer::RebuildTeamIndexes();
    CPersonnel::RebuildStaffIndex();
    if (teamsVersion < kTeamsV11OfferTotal)
        HelperOrDefault().RebuildOfferedSalaryTotals();
    if (teamsVersion < kTeamsV10StaffSlots)
    {
        // Old files kept no staff slots: the staff's roles give them (the last
        // of a role in staff order wins).
        for (const CPersonnel* staff : g_Personnel)
        {
            CTeam* team = staff ? DATABASE::GetTeam(staff->m_iTeamId) : nullptr;
            if (!team)
                continue;
            const int role = staff->GetRole();
            if (role == CPersonnel::RoleHeadCoach || role == CPersonnel::RoleManagerCoach)
                team->m_iHeadCoachId = staff->m_iId;
            if (role == CPersonnel::RoleGeneralManager || role == CPersonnel::RoleManagerCoach)
                team->m_iGeneralManagerId = staff->m_iId;
        }
    }
}
