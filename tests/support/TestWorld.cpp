#include "support/TestWorld.h"

#include "core/database/CCity.h"
#include "core/database/CInjuryType.h"
#include "core/database/CNation.h"
#include "core/database/CPlayerTemplate.h"
#include "core/database/CRegion.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CTradeOffer.h"

TestWorld::TestWorld()
{
    Clear();
}

TestWorld::~TestWorld()
{
    Clear();
}

void TestWorld::Clear()
{
    DATABASE store(QStringLiteral("test"));
    store.CloseGame();
}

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

CTeam* TestWorld::AddTeam()
{
    auto* t = new CTeam();
    t->m_iId = g_Teams.append(t);
    return t;
}

CLeague* TestWorld::AddLeague(int games)
{
    auto* l = new CLeague();
    l->m_iId = g_Leagues.append(l);
    l->m_vSchedule.resize(games);
    return l;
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
    o->m_iIndex = g_TradeOffers.append(o);
    o->SetState(state);
    return o;
}

CCity* TestWorld::AddCity(int state, int population)
{
    auto* c = new CCity();
    c->m_iId = g_Cities.append(c);
    c->m_iStateId = state;
    c->m_iPopulation = population;
    return c;
}

CInjuryType* TestWorld::AddInjuryType(int minDays, int maxDays, int weight)
{
    auto* t = new CInjuryType();
    t->m_iId = g_InjuryTypes.append(t);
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
