/*
 * Turns rows of club descriptions into clubs in the world's global lists and hands back their ids.
 * DefaultClubs fills the rows in beforehand; Expand then takes them in order, setting the club's
 * own fields and arena first because hiring staff reads its city. The row number matters: the
 * first two rows are modelled on existing clubs, and the first also sets up the one expansion
 * draft they all share. The draft order and the league's schedule wait until the last row is done,
 * since both must cover all the new clubs.
 */
#include "core/sim/LeagueExpansion.h"

#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/StaffJobs.h"

#include <QCoreApplication>

namespace LeagueExpansionLocal
{
struct ExpansionText
{
    // Gives tr() the context LeagueExpansion, the same one the arena names in DefaultClubs are
    // marked with; under another context their translations would not be found.
    Q_DECLARE_TR_FUNCTIONS(LeagueExpansion)
};

constexpr uint16_t kArenaQuality = 5;
constexpr uint16_t kLuxuryBoxes = 90;
constexpr uint16_t kTvYears = 3;
// Goalie and skater rounds together make up kExpansionRounds: 2 + 23 = 25. Change one and the
// others must follow.
constexpr uint16_t kGoalieRounds = 2;
constexpr uint16_t kSkaterRounds = 23;

// The staff of a new club, in the order they are hired.
constexpr int kStaffRoles[] = {
    CPersonnel::RoleGeneralManager, CPersonnel::RoleOwner,     CPersonnel::RoleScout,
    CPersonnel::RoleScout,          CPersonnel::RoleScout,     CPersonnel::RoleScout,
    CPersonnel::RoleScout,          CPersonnel::RoleHeadCoach, CPersonnel::RoleAssistantCoach};

// What the first two new clubs are modelled on: the club whose money and
// crowd they take over, their colours and TV share, and the farm club that
// becomes theirs.
struct Model
{
    const char* reference;
    const char* farm;
    double tvShare;
    const char* colours[3];
};
// Indexed by the row in Expand, which uses it for rows 0 and 1 only.
constexpr Model kModels[] = {
    {"CBS", "COE", 0.8, {"#00C957", "#000080", "#FFFFFF"}},
    {"WPG", "FOT", 1.8, {"#0000FF", "#DC143C", "#FFFFFF"}},
};

// The last club of the world with that abbreviation; null when none has it.
CTeam* FindByAbbreviation(const QString& abbreviation)
{
    CTeam* found = nullptr;
    for (CTeam* team : g_Teams)
        if (team && team->GetAbbreviation() == abbreviation)
            found = team;
    return found;
}

// The nation is matched first, so a city of the same name in another country is not taken. Both
// names must match exactly.
const CCity* FindCity(const QString& nationName, const QString& cityName)
{
    for (const CNation* nation : g_Nations)
    {
        if (!nation || nation->GetName() != nationName)
            continue;
        for (const CCity* city : nation->m_lCities)
            if (city && city->m_sName == cityName)
                return city;
    }
    return nullptr;
}

// Finds the index of the city whose full place name matches, the same text DefaultClubs puts in a
// row; -1 when there is none.
int FindCityByPlace(const QString& place)
{
    // Without this an empty text could match a city whose place name is empty too.
    if (place.isEmpty())
        return -1;
    for (int i = 0; i < g_Cities.size(); ++i)
        if (const CCity* city = DATABASE::GetCity(i); city && city->GetFullPlaceName() == place)
            return i;
    return -1;
}

void HireStaff(CTeam& club)
{
    const CCity* city = DATABASE::GetCity(club.m_iCityId);
    const CState* state = city ? DATABASE::GetState(city->GetStateId()) : nullptr;
    // The nation is reached through city and state; if either is missing, the staff keep what
    // Generate gave them.
    const int nation = state ? state->GetNationId() : CPerson::kNoNation;
    for (int role : kStaffRoles)
    {
        auto* staff = new CPersonnel();
        // The place in the list is the id, so the entry must be appended, never inserted or
        // reordered.
        staff->m_iId = g_Personnel.append(staff);
        staff->Generate(role, club.m_iId);
        // The staff of a club with a home are its own people.
        if (const CNation* home = nation != CPerson::kNoNation ? DATABASE::GetNation(nation) : nullptr)
        {
            // Set after Generate so that the club's home nation and a city from it have the last
            // word.
            staff->m_iNationId = static_cast<uint16_t>(nation);
            staff->SetBirthCityId(home->PickRandomCity());
        }
    }
}

void ModelOn(CTeam& club, const Model& model)
{
    // Without its model club the new club keeps the league's defaults.
    if (const CTeam* reference = FindByAbbreviation(QString::fromLatin1(model.reference)))
    {
        club.m_iBudget = reference->m_iBudget;
        club.m_iTicketPrice = reference->m_iTicketPrice;
        club.m_iBasisAttendance = reference->m_iBasisAttendance;
        club.m_iLocalTvMoney = reference->m_iLocalTvMoney;
    }
    club.m_iLocalTvYears = kTvYears;
    club.m_dNationalTvShare = model.tvShare;
    club.m_cPrimary = QColor(QString::fromLatin1(model.colours[0]));
    club.m_cSecondary = QColor(QString::fromLatin1(model.colours[1]));
    club.m_cText = QColor(QString::fromLatin1(model.colours[2]));
    // The tie is written on the farm club's side, in its first affiliate slot, replacing the club
    // that stood there. It does not depend on the reference club being found.
    if (CTeam* farm = FindByAbbreviation(QString::fromLatin1(model.farm)))
        farm->m_aiAffiliates[0] = club.m_iId;
}

// Creates and registers the draft, puts both dates in the calendar and empties the protection
// lists, so that none from an earlier time counts for this draft.
void ScheduleExpansionDraft(CLeague& league)
{
    const QDate today = CPerson::Today();
    auto* draft = new CDraft();
    draft->m_iId = g_Drafts.append(draft);
    draft->SetName(QStringLiteral("%1 Expansion Draft").arg(league.GetAbbreviation()));
    draft->m_bExpansionDraft = true;
    draft->m_iExpansionLeagueId = league.GetId();
    // A day later than the protection lists, which are due today.
    draft->m_dateDraft = today.addDays(1);
    draft->SetRounds(LeagueExpansion::kExpansionRounds);
    draft->m_usYear = static_cast<uint16_t>(CPerson::CurrentSeason());
    draft->m_usGoalieRounds = kGoalieRounds;
    draft->m_usSkaterRounds = kSkaterRounds;
    draft->m_bAlternateOrder = false;
    draft->m_usProtectSkaters = LeagueExpansion::kProtectedPlayers;
    if (g_pDatabase)
    {
        g_pDatabase->AddEvent(draft->GetDate(), CLeagueEvent::TypeExpansionDraft, league.GetId(),
                              draft->GetName());
        g_pDatabase->AddEvent(today, CLeagueEvent::TypeProtectionLists, league.GetId(),
                              ExpansionText::tr("Submit Protection Lists"));
    }
    // The first new club is already active in the league and is cleared along with the old ones.
    for (CTeam* team : g_Teams)
        if (team && team->IsActive() && team->GetLeagueId() == league.GetId())
            team->m_lProtectedList.clear();
}
} // namespace LeagueExpansionLocal

QVector<LeagueExpansion::Club> LeagueExpansion::DefaultClubs(int count)
{
    using namespace LeagueExpansionLocal;
    // The first two rows: where the club plays, the name it takes there and
    // what the rest of the row starts with.
    struct Default
    {
        const char* nation;
        const char* city;
        const char* name;
        const char* nickname;
        const char* abbreviation;
        const char* arena;
        int fanLoyalty;
        int marketSize;
    };
    static const Default kDefaults[] = {
        {"The United States", "Seattle", nullptr, "Metropolitans", "SEA",
         QT_TRANSLATE_NOOP("LeagueExpansion", "Seattle Arena"), 2, 2},
        {"Canada", "Quebec City", "Quebec", "Nordiques", "QUE",
         QT_TRANSLATE_NOOP("LeagueExpansion", "Quebec Arena"), 4, 3},
    };
    // Rows past the second keep only the placeholder name and the defaults of Club.
    QVector<Club> clubs(count);
    for (int r = 0; r < count; ++r)
    {
        Club& c = clubs[r];
        c.name = QStringLiteral("Teamname");
        if (r >= 2)
            continue;
        const Default& d = kDefaults[r];
        // Only name and city depend on the world having the city; nickname, abbreviation, arena
        // and the two ratings are filled in either way.
        if (const CCity* city = FindCity(QString::fromLatin1(d.nation), QString::fromLatin1(d.city)))
        {
            // Seattle has no name of its own in the table and takes the city's, while Quebec
            // City's club is called just Quebec.
            c.name = d.name ? QString::fromLatin1(d.name) : city->m_sName;
            c.city = city->GetFullPlaceName();
        }
        c.nickname = QString::fromLatin1(d.nickname);
        c.abbreviation = QString::fromLatin1(d.abbreviation);
        // The table only marks the arena names for translation; they are translated here, in the
        // language set at the time of the call.
        c.arena = ExpansionText::tr(d.arena);
        c.fanLoyalty = d.fanLoyalty;
        c.marketSize = d.marketSize;
    }
    return clubs;
}

QVector<int> LeagueExpansion::Expand(int leagueId, const QVector<Club>& clubs, CPersonnel* manager,
                                     const Progress& progress)
{
    using namespace LeagueExpansionLocal;
    QVector<int> created;
    CLeague* league = DATABASE::GetLeague(leagueId);
    if (!LogIfNull(league, "LeagueExpansion::Expand", "League"))
        return created;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    // Progress is empty by default, and calling an empty std::function throws.
    const auto report = [&](int row, int stage)
    {
        if (progress)
            progress(row, stage);
    };

    for (int row = 0; row < clubs.size(); ++row)
    {
        const Club& c = clubs.at(row);
        report(row, 0);
        auto* club = new CTeam();
        // The club joins the global list before it is filled in, as the steps below look it up
        // there or refer to it by its id.
        club->m_iId = g_Teams.append(club);
        created.append(club->m_iId);
        club->m_iLeagueId = league->GetId();
        // Later rows keep the conference a new CTeam starts with.
        if (row < 2)
            club->m_iConferenceId = 1;
        club->m_iDivisionId = row + 4;
        club->m_bActive = true;
        club->m_bExpansionClub = true;
        // Stays 0 unless ModelOn finds a reference club to copy the budget from.
        club->m_iBudget = 0;
        club->m_iRunningSalaryCeiling = rules ? rules->GetSalaryCap() : 0;
        club->m_iTicketPrice = league->m_iAverageTicketPrice;
        club->m_iBasisAttendance = league->m_iAverageAttendance;
        // Must be set before HireStaff, which takes the staff's nation from it. An unknown place
        // leaves -1.
        club->m_iCityId = FindCityByPlace(c.city);
        club->m_sName = c.name;
        club->m_sNickname = c.nickname;
        club->m_sAbbreviation = c.abbreviation;
        club->m_sSeasonAbbreviation = c.abbreviation;
        club->SetFanLoyalty(static_cast<uint16_t>(c.fanLoyalty));
        club->SetMarketSize(static_cast<uint16_t>(c.marketSize));

        auto* arena = new CArena();
        arena->SetId(static_cast<uint16_t>(g_Arenas.append(arena)));
        arena->SetQuality(kArenaQuality);
        arena->SetCapacity(kArenaCapacity);
        arena->SetLuxuryBoxes(kLuxuryBoxes);
        arena->SetName(c.arena);
        club->m_iArenaId = arena->GetId();
        if (DATABASE::GetDraft(league->GetDraftOneId()))
            club->ResetDraftPicks(false);

        report(row, 1);
        HireStaff(*club);
        // The manager takes the club over once its staff is hired, so that he,
        // not the new general manager and head coach, holds both posts.
        if (c.takeOver && manager)
        {
            // He gives up his old post first, so that he does not hold two clubs at once.
            StaffJobs::LeaveTeam(*manager);
            StaffJobs::TakeOverTeam(*manager, club);
        }
        if (row < 2)
            ModelOn(*club, kModels[row]);
        if (g_pDatabase)
            g_pDatabase->CreateTeamLogo(club);
        club->LoadLogo();
        // Once only, however many clubs join; by now this club is active in the league, so the
        // draft's setup includes it.
        if (row == 0)
            ScheduleExpansionDraft(*league);
        club->UpdateScoutingAbility();
        club->UpdateScoutingPotential();
        report(row, 2);
    }

    // The order is set only now, when all the new clubs are in the league.
    if (CDraft* draft = league->GetExpansionDraft())
        draft->SetDraftOrder(league->GetId(), -1, -1, false);
    // The old games go first; the new schedule is then built with the enlarged league.
    league->ClearSchedule();
    league->BuildSchedule(false, false);
    return created;
}
