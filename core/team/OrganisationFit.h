#pragma once

#include <QList>
#include <QtGlobal>
#include <functional>

class CContract;
class CLeague;
class CPlayer;
class CRules;
class CTeam;

// The fit of one club's organisation to its league's rules, step by step: the
// roster gathered, foreigners beyond the dressing limit and players outside
// the ages let go, the short groups and prospects filled from the first
// affiliate or with new players, the active-roster excess moved out; then the
// contracts fitted to the minimum salary and the entry-level maximum, the
// payroll cut to the cap and lifted to the floor, and the contracts beyond the
// maximum handed to the clubs the players play for. Every count and money value
// comes from the club's indexes of who plays for it and who belongs to it.
class OrganisationFit
{
public:
    // rosterOnly: only the active-roster excess moves out.
    OrganisationFit(CTeam& club, bool rosterOnly);
    OrganisationFit(const OrganisationFit&) = delete;
    OrganisationFit& operator=(const OrganisationFit&) = delete;

    void Run();

    // Sets every year of the contract still to be played to the amount, both columns.
    static void SetRemainingSalary(CContract& contract, int amount);

private:
    // The working state of one fit: the roster list, the affiliate pool and the
    // counts by position.
    struct Fit
    {
        QList<CPlayer*> roster;
        QList<CPlayer*> pool;
        int goalies = 0;
        int left = 0; // left defence
        int right = 0;
        int lw = 0;
        int c = 0;
        int rw = 0;
        int prospects = 0;
        qint64 salaries = 0;

        int Defence() const { return left + right; }
        int Forwards() const { return lw + c + rw; }
        void Count(const CTeam& team, const CPlayer* p, int step);
    };

    void LetGo(CPlayer* p);
    // Takes players of the affiliate pool that fit while more are wanted.
    void CallUp(const std::function<bool(const CPlayer*)>& fits, const std::function<bool()>& more);
    CPlayer* Generate(int position);
    // A prospect the league's prospect minimum needs stays.
    bool PassOver(const CPlayer* p) const;
    void MoveOut(CPlayer* p, bool trySecond);

    // The steps, in the order the fit takes them.
    void GatherRoster();
    void LetGoForeignersAndAges();
    void FillShortGroups();
    void MoveOutActiveExcess();
    void FitSalariesToRules();
    void CutPayrollToCap();
    void LiftPayrollToFloor();
    void HandOverBeyondMaximum();

    CTeam& m_club;
    const bool m_bRosterOnly;
    CLeague* m_pLeague = nullptr;
    const CRules* m_pRules = nullptr;
    CTeam* m_pFirst = nullptr;
    CTeam* m_pSecond = nullptr;
    Fit m_Fit;
};
