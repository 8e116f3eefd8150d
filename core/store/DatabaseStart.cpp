// A new world from a read database: which records enter the world and how
// their references are renumbered.
#include "core/store/DatabaseStart.h"

#include "core/database/CArena.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/store/DatabaseImport.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"

#include <QCoreApplication>
#include <algorithm>

namespace DatabaseStartLocal
{
// Gives the progress texts a static tr() in the StartGameDialog translation context, without
// needing an object of that class.
struct StartSelectionText
{
    Q_DECLARE_TR_FUNCTIONS(StartGameDialog)
};

// A value that names a taken record becomes that record's world index; any
// other value stays as it is (a reference to a record that was not taken
// keeps its import value, as do -1 and 9999).
template <class T> void SelectTranslate(T& value, const QVector<int>& map)
{
    // With the map {0, -1, 1} a 2 becomes 1, while 9999 lies past its end and stays. A value may
    // go through only once: a second pass would take the world index for an import index.
    const int v = static_cast<int>(value);
    if (v >= 0 && v < map.size() && map.at(v) >= 0)
        value = static_cast<T>(map.at(v));
}

// True when the import index names a staged league that will not be played.
bool SelectIsInactiveLeague(const DatabaseStaging& staging, int index)
{
    const CLeague* league = staging.leagues.at(index);
    return league && !league->IsActive();
}

// Moves every staged record the test accepts into the world list, in import
// order; the map receives import index -> world index.
template <class T, class Accept>
void SelectTake(RecordList<T>& staged, RecordList<T>& world, QVector<int>& map, const Accept& accept)
{
    // Sized to the staged list, with -1 for a record that is not taken. With an empty world list,
    // three records of which the second is refused give {0, -1, 1}.
    map = QVector<int>(staged.size(), -1);
    for (int i = 0; i < staged.size(); ++i)
    {
        T* record = staged.at(i);
        if (!record || !accept(*record, i))
            continue;
        // The exchange leaves a null in the slot, so the import indexes behind it do not shift.
        // Only ownership moves, which is why the pointer taken above can still set the id.
        const int index = world.append(staged.exchange(i, nullptr));
        record->m_iId = index;
        map[i] = index;
    }
}
} // namespace DatabaseStartLocal

using namespace DatabaseStartLocal;

void ProgressThrottle::Start(int max)
{
    m_iMax = max;
    m_iNext = 0;
}

// Lets through the first step, the last, one that has reached the next mark, and any once the
// interval has passed. With a maximum of 500, a report at step 10 puts the next mark at 15.
bool ProgressThrottle::Due(int step, qint64 msSinceReport)
{
    // A walk that starts over (a second pass on the same bar) reports its start.
    if (step > 0 && step < m_iNext && step < m_iMax - 1 && msSinceReport < kIntervalMs)
        return false;
    m_iNext = step + std::max(1, m_iMax / 100);
    return true;
}

DatabaseStart::DatabaseStart(DatabaseStaging& staging, Kind kind, const NewGameProgress& progress)
    : m_Staging(staging), m_Kind(kind), m_Progress(progress)
{
}

// Has to come before Step, which relies on the limit and the running timer set here.
void DatabaseStart::OpenSteps(int max)
{
    m_Progress.Open(max);
    m_Throttle.Start(max);
    m_StepTimer.start();
}

void DatabaseStart::Step(int step, const QString& text)
{
    if (!m_Throttle.Due(step, m_StepTimer.elapsed()))
        return;
    m_Progress.Update(step, text);
    m_StepTimer.restart();
}

// Builds the world in a fixed order. Clearing needs the unplayed leagues still staged; TakeRecords
// then moves the records and fills the index maps; TranslateReferences uses those maps;
// AttachPlayoffs reads the translated rules. The historical start leaves out the cup, the
// schedules and the dating.
void DatabaseStart::SelectWorld()
{
    if (!Historical())
        AddCup();
    ClearInactiveLeagueReferences();
    TakeRecords();
    // Opened after TakeRecords, when the number of players is known. For 4000 players the bar has
    // 45 steps: translation reports at every 200th player, and AttachPlayoffs ends with step 44.
    m_Progress.Open(g_Players.size() / 100 + 5);
    m_Progress.Update(1, StartSelectionText::tr("Create World"));
    TranslateReferences();
    AttachPlayoffs();
    if (!Historical())
        for (CLeague* league : g_Leagues)
            if (league->IsFullyManaged())
                league->BuildSchedule(false, true);
    if (!Historical())
        DateTheWorld();
    m_Progress.Close();
}

// Adds the cup to the staged competitions, not to the world, so that TakeRecords moves it and its
// member ids are translated later.
void DatabaseStart::AddCup()
{
    auto cup = std::make_unique<CTournament>();
    CTournament& c = *cup;
    c.SetName(QString::fromLatin1(kCupName));
    c.SetLeagueId(-1);
    c.SetStartDateYmd(2014, 5, 17);
    c.SetRounds(1);
    c.SetActive(false);
    c.m_iKind = CTournament::KindInterleague;
    c.m_bPrePlayoffs = false;
    // Its members are the database's third to fifth competitions; a database
    // with fewer leaves the missing places out.
    for (int position = 2; position <= 4; ++position)
        if (const CTournament* member = m_Staging.competitions.at(position))
            c.m_lMemberCompetitions.append(member->GetId());
    const int id = m_Staging.competitions.append(std::move(cup));
    m_Staging.competitions.at(id)->SetId(id);
}

// Removes references to leagues that will not be played, while their records can still be looked
// up by import index.
void DatabaseStart::ClearInactiveLeagueReferences()
{
    const int leagues = m_Staging.leagues.size();
    const auto inactive = [&](int index)
    { return index >= 0 && index < leagues && SelectIsInactiveLeague(m_Staging, index); };

    for (CTeam* team : m_Staging.teams)
        if (team->GetLeagueId() == -1)
            team->m_bActive = false;

    // Releases staff whose club is missing, inactive or without a league. Clubs of unplayed
    // leagues are marked inactive only in the last loop, so moving this one behind it would
    // release their staff too.
    for (CPersonnel* staff : m_Staging.staff)
    {
        const CTeam* team = m_Staging.teams.at(staff->GetTeamId());
        if (staff->GetTeamId() >= 0 && (!team || !team->m_bActive || team->GetLeagueId() == -1))
            staff->m_iTeamId = -1;
    }

    for (CPlayer* player : m_Staging.players)
    {
        for (auto& line : player->m_lSkaterSeasonLines.Edit())
            if (inactive(line.m_iLeagueId))
                line.m_iLeagueId = 9999;
        for (auto& line : player->m_lGoalieSeasonLines.Edit())
            if (inactive(line.m_iLeagueId))
                line.m_iLeagueId = 9999;
    }

    for (CTeam* team : m_Staging.teams)
    {
        // The historical start keeps these ids because TakeRecords picks its clubs by league 0 or
        // 72 in their history; clearing one of them here would lose those clubs.
        if (!Historical())
            for (CTeamHistoryEntry& entry : team->m_vHistory)
                if (inactive(entry.m_iLeagueId))
                    entry.m_iLeagueId = -1;
        // A league and its value lie side by side, so row moves by two and row / 2 is the slot:
        // with slotCount 2 only rows 0 and 2 are looked at.
        for (CTeam::DestinationTable& table : team->m_aDestinations)
            for (int row = 0; row + 1 < table.pairs.size() && row / 2 < table.slotCount; row += 2)
                if (inactive(table.pairs.at(row)))
                {
                    table.pairs[row] = -1;
                    table.pairs[row + 1] = 0;
                }
        // The club stays in the staged list with league -1, and TakeRecords uses that mark to free
        // its players.
        if (team->m_bActive && inactive(team->GetLeagueId()))
        {
            team->m_iLeagueId = -1;
            team->m_bActive = false;
        }
    }
}

// Moves the chosen records into the global lists and fills the index maps. References inside them
// are still import indexes when it returns.
void DatabaseStart::TakeRecords()
{
    // Tells a club without a league (-1) from an index without a club (-2); only the first frees a
    // player below.
    const auto teamLeague = [this](int team)
    {
        const CTeam* t = m_Staging.teams.at(team);
        return t ? t->GetLeagueId() : -2;
    };
    if (!Historical())
    {
        QVector<int> playerMap;
        m_vTeams.clear();
        // Players first: their franchise team is still an import index here.
        for (int i = 0; i < m_Staging.players.size(); ++i)
        {
            // The players also have to go before the teams because teamLeague reads the staged
            // clubs, and those slots are null once SelectTake has emptied them.
            CPlayer* player = m_Staging.players.at(i);
            if (!player || player->m_bInactive || m_Staging.playerRemoved.value(i, false) ||
                player->GetFullName().contains(QLatin1Char('_')))
                continue;
            if (player->GetFranchiseTeamId() >= 0 && teamLeague(player->GetFranchiseTeamId()) == -1)
            {
                player->m_iTeamId = -1;
                player->m_iFranchiseTeamId = -1;
                if (CContract* contract = player->GetContract())
                    contract->m_iStatus = CContract::StatusEnded;
            }
            auto record = m_Staging.players.exchange(i, nullptr);
            // The id is the index within the list that takes the player, so an active and a
            // retired player can have the same id.
            if (player->m_bActiveInDatabase)
                player->m_iId = g_Players.append(std::move(record));
            else
            {
                player->m_bRetired = true;
                player->m_iId = g_RetiredPlayers.append(std::move(record));
            }
        }
        SelectTake(m_Staging.teams, g_Teams, m_vTeams, [](const CTeam&, int) { return true; });
        SelectTake(m_Staging.arenas, g_Arenas, m_vArenas, [](const CArena&, int) { return true; });
        SelectTake(m_Staging.competitions, g_Tournaments, m_vCompetitions,
                   [](const CTournament&, int) { return true; });
        QVector<int> staffMap;
        SelectTake(m_Staging.staff, g_Personnel, staffMap,
                   [this](const CPersonnel& staff, int i)
                   { return m_Staging.staffActive.value(i, false) && !staff.m_bInactive; });
        SelectTake(m_Staging.leagues, g_Leagues, m_vLeagues,
                   [](const CLeague& league, int) { return league.IsActive(); });
        SelectTake(m_Staging.rules, g_Rules, m_vRules, [](const CRules&, int) { return true; });
        return;
    }

    // The historical start: the two old major leagues and the clubs that played in them.
    SelectTake(m_Staging.leagues, g_Leagues, m_vLeagues,
               [](const CLeague& league, int)
               {
                   return league.GetAbbreviation() == QLatin1String("NHL") ||
                          league.GetAbbreviation() == QLatin1String("WHA");
               });
    SelectTake(m_Staging.rules, g_Rules, m_vRules, [](const CRules&, int) { return true; });
    m_vTeams = QVector<int>(m_Staging.teams.size(), -1);
    for (int i = 0; i < m_Staging.teams.size(); ++i)
    {
        CTeam* team = m_Staging.teams.at(i);
        // A club counts when some history entry with a nonzero season lies in league 0 or 72;
        // these are import ids, as the history is translated later.
        bool played = false;
        for (const CTeamHistoryEntry& entry : team->m_vHistory)
            played = played || ((entry.m_iLeagueId == 0 || entry.m_iLeagueId == 72) && entry.m_iSeason != 0);
        if (!played)
            continue;
        const int index = g_Teams.append(m_Staging.teams.exchange(i, nullptr));
        team->m_iId = index;
        m_vTeams[i] = index;
    }
    // The rules are already in the world but still name competitions by import index, so they can
    // mark the staged ones to keep: the playoffs they name and the pre-playoffs attached to those.
    QVector<bool> playoffs(m_Staging.competitions.size(), false);
    for (const CRules* rules : g_Rules)
        if (const CTournament* named = m_Staging.competitions.at(rules->m_iPlayoffs))
        {
            playoffs[rules->m_iPlayoffs] = true;
            if (named->m_iPrePlayoffsId >= 0 && named->m_iPrePlayoffsId < playoffs.size())
                playoffs[named->m_iPrePlayoffsId] = true;
        }
    SelectTake(m_Staging.competitions, g_Tournaments, m_vCompetitions,
               [&playoffs](const CTournament&, int i) { return playoffs.value(i, false); });
    for (int i = 0; i < m_Staging.players.size(); ++i)
    {
        CPlayer* player = m_Staging.players.at(i);
        if (!player || player->m_bInactive)
            continue;
        // A player is taken when a skater season line names a club taken above; value() gives -1
        // for an index outside the map.
        bool played = false;
        for (const auto& line : player->m_lSkaterSeasonLines)
            played = played || m_vTeams.value(line.m_iTeamId, -1) >= 0;
        if (!played)
            continue;
        player->m_iTeamId = -1;
        player->m_iFranchiseTeamId = -1;
        player->m_iId = g_Players.append(m_Staging.players.exchange(i, nullptr));
    }
    SelectTake(m_Staging.arenas, g_Arenas, m_vArenas, [](const CArena&, int) { return true; });
    QVector<int> staffMap;
    SelectTake(m_Staging.staff, g_Personnel, staffMap,
               [this](const CPersonnel&, int i) { return m_Staging.staffActive.value(i, false); });
}

// Goes through the world lists and turns import indexes into world indexes, so it needs the maps
// complete and must not run twice.
void DatabaseStart::TranslateReferences()
{
    const QVector<int>& teams = m_vTeams;
    const QVector<int>& leagues = m_vLeagues;
    const QVector<int>& competitions = m_vCompetitions;

    for (CLeague* league : g_Leagues)
    {
        SelectTranslate(league->m_iRulesId, m_vRules);
        SelectTranslate(league->m_iAffiliatedLeagueOne, leagues);
        SelectTranslate(league->m_iAffiliatedLeagueTwo, leagues);
    }
    for (CTeam* team : g_Teams)
    {
        for (AffiliateSlot& affiliate : team->m_aiAffiliates)
            SelectTranslate(affiliate, teams);
        SelectTranslate(team->m_iArenaId, m_vArenas);
        SelectTranslate(team->m_iLeagueId, leagues);
        for (CTeamHistoryEntry& entry : team->m_vHistory)
            SelectTranslate(entry.m_iLeagueId, leagues);
        // Only the even elements are league ids; the odd ones are values and must stay.
        for (CTeam::DestinationTable& table : team->m_aDestinations)
            for (int row = 0; row < table.pairs.size(); row += 2)
                SelectTranslate(table.pairs[row], leagues);
    }
    for (CTournament* competition : g_Tournaments)
    {
        SelectTranslate(competition->m_iLeagueId, leagues);
        SelectTranslate(competition->m_iOtherLeagueId, leagues);
        for (int& league : competition->m_lMemberLeagues)
            SelectTranslate(league, leagues);
        SelectTranslate(competition->m_iPrePlayoffsId, competitions);
        SelectTranslate(competition->m_iFeederId, competitions);
        for (int& member : competition->m_lMemberCompetitions)
            SelectTranslate(member, competitions);
    }
    for (CRules* rules : g_Rules)
    {
        SelectTranslate(rules->m_iPlayoffs, competitions);
        SelectTranslate(rules->m_iRelegationLeague, leagues);
    }
    for (CDraft* draft : g_Drafts)
        SelectTranslate(draft->m_iExpansionLeagueId, leagues);
    m_Progress.Update(3, StartSelectionText::tr("Create World"));

    for (CPersonnel* staff : g_Personnel)
    {
        SelectTranslate(staff->m_iTeamId, teams);
        SelectTranslate(staff->m_iFavouriteTeamId, teams);
        SelectTranslate(staff->m_iDislikedTeamId, teams);
        for (int row = 0; row < staff->m_iHistoryCount; ++row)
        {
            int team = staff->GetHistoryCell(row, 0);
            SelectTranslate(team, teams);
            staff->SetHistoryCell(row, 0, team);
        }
    }

    int counter = 3;
    const auto translatePlayer = [&](CPlayer& player, int i, bool active)
    {
        if (i % 200 == 0)
            m_Progress.Update(++counter, StartSelectionText::tr("Create World"));
        SelectTranslate(player.m_iFavouriteTeamId, teams);
        SelectTranslate(player.m_iDislikedTeamId, teams);
        // Columns 4 and 6 of a draft row name teams. The test on row + 6 leaves out an incomplete
        // last row.
        for (int row = 0; row + 6 < player.m_lDraftRecords.size(); row += CPlayer::kDraftRecordSize)
        {
            SelectTranslate(player.m_lDraftRecords[row + 4], teams);
            SelectTranslate(player.m_lDraftRecords[row + 6], teams);
        }
        for (auto& line : player.m_lSkaterSeasonLines.Edit())
        {
            SelectTranslate(line.m_iTeamId, teams);
            SelectTranslate(line.m_iLeagueId, leagues);
        }
        for (auto& line : player.m_lGoalieSeasonLines.Edit())
        {
            SelectTranslate(line.m_iTeamId, teams);
            SelectTranslate(line.m_iLeagueId, leagues);
        }
        // For a retired player only the favourite and disliked teams, draft rows and season lines
        // are translated; his own teams, contracts and rights stay as imported.
        if (!active)
            return;
        SelectTranslate(player.m_iTeamId, teams);
        SelectTranslate(player.m_iFranchiseTeamId, teams);
        for (CContract& contract : player.m_vContracts)
        {
            SelectTranslate(contract.m_iContractTeamId, teams);
            SelectTranslate(contract.m_iTerminationLeagueId, leagues);
        }
        SelectTranslate(player.m_iTerminationLeagueId, leagues);
        for (int& holder : player.m_vLeagueRights)
            SelectTranslate(holder, teams);
        // The rights table is indexed by league: rebuilt in world numbering,
        // a league without an entry holds nobody's rights.
        QVector<int> rights(player.m_vLeagueRights.size(), -1);
        // With the league map {0, -1, 1} entry 2 moves to 1 and entry 1 is dropped. The values
        // were translated in the loop above, so only their places change here.
        for (int k = 0; k < leagues.size() && k < player.m_vLeagueRights.size(); ++k)
            if (leagues.at(k) >= 0 && leagues.at(k) < rights.size())
                rights[leagues.at(k)] = player.m_vLeagueRights.at(k);
        rights.resize(g_Leagues.size(), -1);
        player.m_vLeagueRights = rights;
    };
    for (int i = 0; i < g_Players.size(); ++i)
        translatePlayer(*g_Players.at(i), i, true);
    for (int i = 0; i < g_RetiredPlayers.size(); ++i)
        translatePlayer(*g_RetiredPlayers.at(i), i, false);

    // Set after the loops above, so the map is not applied to this world index: the clubs of a
    // historical start share league 0.
    if (Historical())
        for (CTeam* team : g_Teams)
            team->m_iLeagueId = 0;
}

// Ties playoffs to the leagues whose rules name them. Active playoffs are first cut loose, so a
// league id from the database does not remain on one that no rules name.
void DatabaseStart::AttachPlayoffs()
{
    for (CTournament* competition : g_Tournaments)
        if (competition->m_iKind == CTournament::KindPlayoffs && competition->GetLeagueId() >= 0 &&
            competition->IsActive() && !competition->m_bPrePlayoffs && !competition->m_bRemoved)
            competition->SetLeagueId(-1);
    for (CLeague* league : g_Leagues)
    {
        const CRules* rules = DATABASE::GetLeagueRules(league);
        if (!league->IsActive() || !rules)
            continue;
        // The rules hold a world index by now. If two leagues name the same competition, the later
        // one in g_Leagues keeps it.
        if (CTournament* playoffs = DATABASE::GetTournament(rules->m_iPlayoffs))
            playoffs->SetLeagueId(league->m_iId);
    }
    m_Progress.Update(g_Players.size() / 100 + 4, StartSelectionText::tr("Create World"));
}
