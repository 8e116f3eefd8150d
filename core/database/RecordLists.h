#pragma once

#include "core/database/RecordList.h"

#include <QDate>
#include <QList>
#include <QVector>

#include <vector>

class CTacticTemplate;
class CTeam;
class CLeague;
class CPlayer;
class CPersonnel;
class CArena;
class CCity;
class CRules;
class CNation;
class CContinent;
class CState;
class CTradeOffer;
class CInjuryType;
class CTournament;
class CDraft;
class CRegion;
class CPlayerTemplate;

// The open game's record lists, one per record kind. They outlive the store
// (DATABASE) and are empty while no game is open.
extern RecordList<CTacticTemplate> g_TacticTemplates;
extern RecordList<CTeam> g_Teams;
extern RecordList<CLeague> g_Leagues;
extern RecordList<CPlayer> g_Players;
extern RecordList<CPlayer> g_RetiredPlayers;
extern RecordList<CPersonnel> g_Personnel;
extern RecordList<CArena> g_Arenas;
extern RecordList<CCity> g_Cities;
extern RecordList<CRules> g_Rules;
extern RecordList<CNation> g_Nations;
extern RecordList<CContinent> g_Continents;
extern RecordList<CState> g_States;
extern RecordList<CTradeOffer> g_TradeOffers;
extern RecordList<CInjuryType> g_InjuryTypes;
extern RecordList<CTournament> g_Tournaments;
extern RecordList<CDraft> g_Drafts;
extern RecordList<CRegion> g_Regions;
extern RecordList<CPlayerTemplate> g_PlayerTemplates;

// The staff members who are human managers, in staff-list order; not owned.
extern QList<CPersonnel*> g_HumanManagers;

// The open game's index of the players who talk contracts with clubs (see
// CPlayer::OfferHolders) and what the clubs' offer questions last found: it
// belongs to the world like the lists above, so a game loaded or started after
// another begins with its own, rebuilt from its players
// (CPlayer::RebuildTeamIndexes).
struct OfferHolderIndex
{
    // Ascending player ids: those who may hold an open offer.
    QVector<int> open;
    // Ascending player ids: those without an open offer whose talks with a
    // club were closed; such talks may open again.
    QVector<int> closedTalks;
    // The day the lists were last pruned of players who no longer belong.
    QDate prunedOn;
    // By club id, the player the club was last found to have an open offer
    // out to (-1 none), looked at first when the club asks again.
    std::vector<int> witnesses;

    void Clear()
    {
        open.clear();
        closedTalks.clear();
        prunedOn = QDate();
        witnesses.clear();
    }
};
extern OfferHolderIndex g_OfferHolders;
