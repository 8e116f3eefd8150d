/*
 * Fills the process-wide record lists with small hand-made records. A typical builder allocates a
 * record, appends it to its list, takes the index that append returns as the id and hands the
 * record back for adjusting. Records refer to each other by these ids, so a league, state or
 * nation must be added before whatever names it. The lists are shared by the whole process, so two
 * worlds alive at once would empty each other's records.
 */
#include "support/TestWorld.h"

#include "core/database/ActingManager.h"
#include "core/database/CArena.h"
#include "core/database/CCity.h"
#include "core/database/CContinent.h"
#include "core/database/CInjuryType.h"
#include "core/database/CNamePoolEntry.h"
#include "core/database/CNation.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CTradeOffer.h"

// Clearing on entry as well drops records left by earlier code, which would otherwise shift the
// ids of this world.
TestWorld::TestWorld()
{
    Clear();
}

TestWorld::~TestWorld()
{
    // The lists are emptied before m_Names is destroyed, so no listed person is left pointing at a
    // freed name.
    Clear();
}

// Works through a temporary store's CloseGame and touches only shared state: names made by SetName
// stay in m_Names until the world itself goes.
void TestWorld::Clear()
{
    DATABASE store(QStringLiteral("test"));
    store.CloseGame();
}

void TestWorld::SetName(CPerson* person, const QString& first, const QString& last)
{
    // The entries are held by pointer, so f stays valid when the second emplace_back makes the
    // vector grow. Naming a person again adds two new entries and keeps the old ones.
    auto* f = m_Names.emplace_back(std::make_unique<CNamePoolEntry>()).get();
    auto* l = m_Names.emplace_back(std::make_unique<CNamePoolEntry>()).get();
    f->m_sName = first;
    l->m_sName = last;
    person->m_pFirstName = f;
    person->m_pLastName = l;
}

// The caller's id is taken as it is and not matched to the list index: AddNation(7) on an empty
// list gives id 7 at index 0. The state and region builders that take an id do the same.
CNation* TestWorld::AddNation(int id)
{
    auto* n = new CNation();
    n->m_iId = id;
    g_Nations.append(n);
    return n;
}

CState* TestWorld::AddState(int id)
{
    auto* s = new CState();
    s->m_iId = id;
    g_States.append(s);
    return s;
}

CRegion* TestWorld::AddRegion(int id)
{
    auto* r = new CRegion();
    r->m_iId = id;
    g_Regions.append(r);
    return r;
}

CTeam* TestWorld::AddTeam(const CLeague* league)
{
    auto* t = new CTeam();
    t->m_iId = g_Teams.append(t);
    // Without a league the team keeps the league id that CTeam starts with.
    if (league)
        t->m_iLeagueId = league->m_iId;
    return t;
}

CArena* TestWorld::AddArena(const QString& name)
{
    auto* a = new CArena();
    a->m_sName = name;
    a->m_iId = static_cast<uint16_t>(g_Arenas.append(a));
    return a;
}

CLeague* TestWorld::AddLeague(int games)
{
    auto* l = new CLeague();
    l->m_iId = g_Leagues.append(l);
    // The schedule gets this many default entries, which the test fills in; 0 leaves it empty.
    l->m_vSchedule.resize(games);
    return l;
}

CRules* TestWorld::AddRules(CLeague* league)
{
    auto* r = new CRules();
    r->SetId(g_Rules.append(r));
    // The link runs from the league to the rules, so a second call for the same league moves it to
    // the newer record.
    if (league)
        league->m_iRulesId = static_cast<uint16_t>(r->GetId());
    return r;
}

// The team must not be null and must already have its id. A later call takes over as acting
// manager, but the earlier manager keeps his m_bHumanManager flag.
CPersonnel* TestWorld::AddActiveManager(const CTeam* team)
{
    CPersonnel* m = AddPersonnel();
    m->m_bHumanManager = true;
    m->SetTeamId(team->m_iId);
    SetActingManager(static_cast<uint16_t>(m->m_iId));
    return m;
}

CTournament* TestWorld::AddTournament(int games)
{
    auto* t = new CTournament();
    t->m_iId = g_Tournaments.append(t);
    t->m_vGames.resize(games);
    return t;
}

CPlayer* TestWorld::AddPlayer()
{
    auto* p = new CPlayer();
    p->m_iId = g_Players.append(p);
    return p;
}

CPersonnel* TestWorld::AddPersonnel()
{
    auto* s = new CPersonnel();
    s->m_iId = g_Personnel.append(s);
    return s;
}

CTradeOffer* TestWorld::AddTradeOffer(unsigned short state)
{
    auto* o = new CTradeOffer();
    o->m_iId = g_TradeOffers.append(o);
    o->SetState(state);
    return o;
}

// --- Geography ---

CContinent* TestWorld::AddContinent(const QString& name)
{
    auto* c = new CContinent();
    c->m_sName = name;
    c->m_iId = static_cast<uint16_t>(g_Continents.append(c));
    return c;
}

CNation* TestWorld::AddNation(const QString& name, const QString& abbreviation, int continent, int population,
                              double top)
{
    auto* n = new CNation();
    n->m_sName = name;
    n->m_sAbbreviation = abbreviation;
    n->m_iContinentId = static_cast<uint16_t>(continent);
    n->m_iPopulation = population;
    // With top = 0.9 this gives 0.9 at t = 1, 0.5 at t = 5 and 0.1 at t = 9. Entry 0 is not
    // written.
    for (int t = 1; t <= 9; ++t)
        n->m_dStrength[t] = top * (10 - t) / 9.0;
    n->m_iId = g_Nations.append(n);
    return n;
}

CState* TestWorld::AddState(int nation, const QString& name, const QString& abbreviation)
{
    auto* s = new CState();
    s->m_iNationId = nation;
    s->m_sName = name;
    s->m_sAbbreviation = abbreviation;
    s->m_iId = g_States.append(s);
    return s;
}

CCity* TestWorld::AddCity(int state, const QString& name, int population)
{
    auto* c = new CCity();
    c->m_iStateId = state;
    c->m_sName = name;
    c->m_iPopulation = population;
    c->m_iId = g_Cities.append(c);
    // A city knows only its state, so the nation is found through it. If either lookup gives null,
    // the city is still listed but belongs to no nation's list.
    if (CState* s = g_States.at(state))
    {
        if (CNation* n = g_Nations.at(s->m_iNationId))
        {
            n->m_lCities.append(c);
            // Taken over the whole list after the append, so that the new city is counted.
            n->m_iCityWeightTotal = CNation::SumCityPopulations(n->m_lCities);
        }
    }
    return c;
}

CRegion* TestWorld::AddRegion(const QString& name, bool primary)
{
    auto* r = new CRegion();
    r->m_sName = name;
    r->m_bPrimary = primary;
    r->m_iId = g_Regions.append(r);
    return r;
}

void TestWorld::BuildStandardWorld()
{
    // The nations below name their continents by the literal indices 0, 1 and 2, so this order
    // matters and g_Continents must be empty at the start.
    AddContinent(QStringLiteral("Europe"));
    AddContinent(QStringLiteral("North America"));
    AddContinent(QStringLiteral("Asia"));

    CNation* can = AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 1, 38000000, 0.004);
    CNation* usa = AddNation(QStringLiteral("United States"), QStringLiteral("USA"), 1, 330000000, 0.0006);
    CNation* swe = AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 10400000, 0.003);
    CNation* fin = AddNation(QStringLiteral("Finland"), QStringLiteral("FIN"), 0, 5500000, 0.004);
    CNation* cze = AddNation(QStringLiteral("Czech Republic"), QStringLiteral("CZE"), 0, 10500000, 0.002);
    CNation* jpn = AddNation(QStringLiteral("Japan"), QStringLiteral("JPN"), 2, 125000000, 0.00001);

    const int on = AddState(can->m_iId, QStringLiteral("Ontario"), QStringLiteral("ON"))->m_iId;
    const int qc = AddState(can->m_iId, QStringLiteral("Quebec"), QStringLiteral("QC"))->m_iId;
    const int ab = AddState(can->m_iId, QStringLiteral("Alberta"), QStringLiteral("AB"))->m_iId;
    const int mn = AddState(usa->m_iId, QStringLiteral("Minnesota"), QStringLiteral("MN"))->m_iId;
    const int ma = AddState(usa->m_iId, QStringLiteral("Massachusetts"), QStringLiteral("MA"))->m_iId;
    const int mi = AddState(usa->m_iId, QStringLiteral("Michigan"), QStringLiteral("MI"))->m_iId;
    // A nation without separate states here still gets one of its own name, as its cities can
    // reach it only through a state.
    const int se = AddState(swe->m_iId, QStringLiteral("Sweden"), QStringLiteral("SE"))->m_iId;
    const int fi = AddState(fin->m_iId, QStringLiteral("Finland"), QStringLiteral("FI"))->m_iId;
    const int cz = AddState(cze->m_iId, QStringLiteral("Czech Republic"), QStringLiteral("CZ"))->m_iId;
    const int jp = AddState(jpn->m_iId, QStringLiteral("Japan"), QStringLiteral("JP"))->m_iId;

    // Canada's five cities add up to 7,860,000 people, while its m_iPopulation stays at
    // 38,000,000: the two figures are independent.
    AddCity(on, QStringLiteral("Toronto"), 2800000);
    AddCity(on, QStringLiteral("Ottawa"), 1000000);
    AddCity(qc, QStringLiteral("Montreal"), 1780000);
    AddCity(ab, QStringLiteral("Edmonton"), 980000);
    AddCity(ab, QStringLiteral("Calgary"), 1300000);
    AddCity(mn, QStringLiteral("Saint Paul"), 310000);
    AddCity(ma, QStringLiteral("Boston"), 690000);
    AddCity(mi, QStringLiteral("Detroit"), 640000);
    AddCity(se, QStringLiteral("Stockholm"), 980000);
    AddCity(se, QStringLiteral("Gothenburg"), 590000);
    AddCity(fi, QStringLiteral("Helsinki"), 660000);
    AddCity(fi, QStringLiteral("Tampere"), 240000);
    AddCity(cz, QStringLiteral("Prague"), 1300000);
    AddCity(jp, QStringLiteral("Sapporo"), 1970000);

    // Each nation is in this region and in exactly one of the four primary ones; a nation added
    // here needs both entries to keep that so.
    CRegion* iihf = AddRegion(QStringLiteral("IIHF Members"), false);
    for (CNation* n : {can, usa, swe, fin, cze, jpn})
        iihf->AddNation(n);
    AddRegion(QStringLiteral("Canada"), true)->AddNation(can);
    AddRegion(QStringLiteral("The United States"), true)->AddNation(usa);
    CRegion* europe = AddRegion(QStringLiteral("Europe"), true);
    for (CNation* n : {swe, fin, cze})
        europe->AddNation(n);
    AddRegion(QStringLiteral("Rest of World"), true)->AddNation(jpn);
}

// --- end of geography ---

CInjuryType* TestWorld::AddInjuryType(int minDays, int maxDays, int weight)
{
    auto* t = new CInjuryType();
    t->m_iId = g_InjuryTypes.append(t);
    // The casts keep 16 bits, so -1 would become 65535, and nothing checks that the least length
    // is below the greatest.
    t->m_iMinDays = static_cast<uint16_t>(minDays);
    t->m_iMaxDays = static_cast<uint16_t>(maxDays);
    t->m_iWeight = static_cast<uint16_t>(weight);
    return t;
}

CPlayerTemplate* TestWorld::AddPlayerTemplate(const char* name)
{
    auto* t = new CPlayerTemplate();
    t->m_iId = g_PlayerTemplates.append(t);
    t->m_sName = QString::fromUtf8(name);
    return t;
}
// --- Staff builders ---
CPersonnel* TestWorld::AddStaff(int role, int team)
{
    CPersonnel* s = AddPersonnel();
    s->m_iRole = role;
    // The club is set through SetTeamId and not as a plain field, since that call also enters the
    // person in the club's staff index.
    s->SetTeamId(team);
    return s;
}
// --- end of the staff builders ---
