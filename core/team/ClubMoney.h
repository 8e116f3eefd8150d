#pragma once

class CTeam;

// The club's money figures as every page shows them, read in one place so
// that the roster footer, the finances, the free agent centre, the contract
// offer page and the home page agree to the dollar.
struct ClubMoney
{
    // The league has a salary cap (above 0).
    bool capped = false;
    // The league rules' cap and floor (0: none).
    int leagueCap = 0;
    int floor = 0;
    // The cap the club works under today: the regular season's running
    // ceiling, outside it the league's cap with its tolerance; 0 without a cap.
    int cap = 0;
    // What the organisation's contracts count against the cap (without a
    // cap, the same count of their salaries), and this season's compensation
    // owed (which counts against it too).
    int capHit = 0;
    int compensation = 0;
    // cap - (capHit + compensation); the rules' cap room.
    int capSpare = 0;
    // The organisation's salaries of the season, and the salaries of the
    // players who play for the club.
    int payroll = 0;
    int rosterSalaries = 0;
    // The season's salary bill in its two parts: paid to the players so far,
    // and still to pay them by their contracts to the season's end.
    // salaryPaid + salaryToPay = payroll.
    int salaryPaid = 0;
    int salaryToPay = 0;
    // The roster footer's "Salary": the cap hit with the compensation owed,
    // with or without a cap.
    int footerSalary = 0;
    int budget = 0;
    // Salaries and cap hits held for open offers.
    int offeredSalaries = 0;
    int offeredCapHits = 0;
    // What is left for free agents (the finances' "Money for Free Agents").
    int moneyForFreeAgents = 0;

    // The cap hit in the parts the roster page explains: the players its
    // list shows, those on waivers, the organisation's players who play for
    // another club (buried in the minors or lent out) and the injured, who
    // count towards the floor only while the club is below it.
    // listed + waivers + elsewhere + injured = capHit.
    int listedCapHits = 0;
    int waiverCapHits = 0;
    int elsewhereCapHits = 0;
    int injuredCapHits = 0;

    // Why the cap the club works under today differs from the league's.
    enum class CapToday
    {
        // No cap, or the league's cap as it stands.
        LeagueCap,
        // The regular season's running ceiling: the league's cap with the
        // room the club left unused on the days played so far.
        SavedRoom,
        // Outside the regular season the rules allow a tenth above the cap.
        OffSeasonTolerance
    };
    CapToday capToday = CapToday::LeagueCap;
};

// The figures of the club today; a club without a league reads as one without a cap.
ClubMoney GetClubMoney(const CTeam& club);

class CPlayer;

// How much the club's cap hit changes when the player plays for the team
// `playsFor` on its active roster instead of where he plays now: the change
// the rules will book (a player of another organisation counts with the
// minimum salary, a buried one with what exceeds the allowance), which the
// roster-move question shows. Leaves the player where he is.
int ClubCapHitChange(CPlayer& player, const CTeam& club, int playsFor);
