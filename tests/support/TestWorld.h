#pragma once

class CCity;
class CInjuryType;
class CLeague;
class CPlayerTemplate;
class CNation;
class CPersonnel;
class CPlayer;
class CRegion;
class CState;
class CTeam;
class CTournament;
class CTradeOffer;

// Builds a small world in the process-wide record lists for one test and empties
// them again when the test ends. Later areas add builders here as their records
// grow; keep each builder small and return the record so a test can adjust it.
class TestWorld
{
public:
    TestWorld();
    ~TestWorld();

    CNation* AddNation(int id);
    CState* AddState(int id);
    CRegion* AddRegion(int id);
    CTeam* AddTeam();
    CLeague* AddLeague(int games = 0);
    CTournament* AddTournament(int games = 0);
    CPlayer* AddPlayer();
    CPersonnel* AddPersonnel();
    CTradeOffer* AddTradeOffer(unsigned short state);
    CCity* AddCity(int state, int population);
    // A type for lengths min..max days with its draw weight; no flag set but
    // the two property flags, as most lines of the injury list have them.
    CInjuryType* AddInjuryType(int minDays, int maxDays, int weight);
    CPlayerTemplate* AddPlayerTemplate(const char* name);

    // Empties every list, as closing the game does.
    static void Clear();
};
