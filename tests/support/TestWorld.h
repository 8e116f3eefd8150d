#pragma once

#include <QString>
#include <memory>
#include <vector>

class CArena;
class CCity;
class CContinent;
class CInjuryType;
class CLeague;
class CNamePoolEntry;
class CPerson;
class CPlayerTemplate;
class CNation;
class CPersonnel;
class CPlayer;
class CRegion;
class CRules;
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
    // A club, playing in the league when one is given.
    CTeam* AddTeam(const CLeague* league = nullptr);
    // An arena with its index as id.
    CArena* AddArena(const QString& name);
    CLeague* AddLeague(int games = 0);
    // A rules record with the defaults; the given league plays by it.
    CRules* AddRules(CLeague* league = nullptr);
    // The human player's manager, at the club and selected as the active manager.
    CPersonnel* AddActiveManager(const CTeam* team);
    CTournament* AddTournament(int games = 0);
    CPlayer* AddPlayer();
    CPersonnel* AddPersonnel();
    CTradeOffer* AddTradeOffer(unsigned short state);
    // A type for lengths min..max days with its draw weight; no flag set but
    // the two property flags, as most lines of the injury list have them.
    CInjuryType* AddInjuryType(int minDays, int maxDays, int weight);
    CPlayerTemplate* AddPlayerTemplate(const char* name);

    // --- Geography ---
    CContinent* AddContinent(const QString& name);
    // A nation with its index as id, a population and a strength table that
    // falls evenly from strength[1] = top to strength[9] = top / 9.
    CNation* AddNation(const QString& name, const QString& abbreviation, int continent, int population,
                       double top = 0.0);
    CState* AddState(int nation, const QString& name, const QString& abbreviation);
    // A city with its index as id, linked into its nation's city list and weight.
    CCity* AddCity(int state, const QString& name, int population);
    CRegion* AddRegion(const QString& name, bool primary);
    // A small world: continents Europe, North America and Asia; Canada, the United
    // States, Sweden, Finland, Czech Republic and Japan with states and cities; and
    // the regions "IIHF Members", "Canada", "The United States", "Europe" and
    // "Rest of World" (the last four primary).
    void BuildStandardWorld();
    // --- end of geography ---

    // --- Staff builders ---
    // A staff member of the role on the team (-1 none), entered in the club's
    // staff index.
    CPersonnel* AddStaff(int role, int team);
    // --- end of the staff builders ---

    // Gives the person a first and a last name, held by this world.
    void SetName(CPerson* person, const QString& first, const QString& last);

    // Empties every list, as closing the game does.
    static void Clear();

private:
    std::vector<std::unique_ptr<CNamePoolEntry>> m_Names;
};
