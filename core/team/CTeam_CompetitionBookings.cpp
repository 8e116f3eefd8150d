// A player's game numbers booked into the club's records: its season
// statistics and its competition records, which the team statistics of the
// league and competition screens add up.
#include "core/team/CTeam.h"

#include "core/league/CGame.h"
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/people/StatSums.h"
#include "core/team/TeamTotals.h"

namespace CTeamCompetitionBookingsLocal
{
// The lookup goes by competition and is not given the type, so a record already there keeps its
// kind; type only marks a record made new. The reference points into the club's own list: use it
// before another record is appended, which may move the elements.
CStandingRecord& RecordFor(CTeam& team, uint16_t type, int competition)
{
    if (CStandingRecord* found = team.FindCompetitionRecord(competition, 0))
        return *found;
    CStandingRecord record;
    record.m_iKind = type;
    record.m_iCompetition = competition;
    team.m_vCompetitionRecords.append(record);
    return team.m_vCompetitionRecords.last();
}
} // namespace CTeamCompetitionBookingsLocal

// Asking for a competition or relegation game's record creates it if the club has none yet, so
// this is no mere read. Any other type but the regular season gives null, which callers must check
// before booking.
CStandingRecord* TeamTotals::RecordOfGame(CTeam& club, const CGame& game)
{
    const int type = game.GetGameType();
    if (type == CGame::TypeRegularSeason)
        return &club.m_currentSeason;
    if (type == CGame::TypeCompetition || type == CGame::TypeRelegation)
        return &CTeamCompetitionBookingsLocal::RecordFor(club, static_cast<uint16_t>(type),
                                                        game.m_iCompetitionId);
    return nullptr;
}

// Adds one skater's line to the running counts; nothing here remembers what was booked, so a line
// passed twice counts twice. Goals against are left to the goalies' lines.
void TeamTotals::AddSkaterGame(CStandingRecord& record, const CSkaterGameEntry& line)
{
    using R = CStandingRecord;
    uint16_t* c = record.m_iCount;
    AddClamped(c[R::GoalsFor], line.m_iGoals);
    AddClamped(c[R::PenaltyMinutes], line.m_iPenaltyMinutes);
    AddClamped(c[R::PowerPlayGoalsFor], line.m_iPowerPlayGoals);
    AddClamped(c[R::ShorthandedGoalsFor], line.m_iShortHandedGoals);
    AddClamped(c[R::Shots], line.m_iShots);
    AddClamped(c[R::MissedShots], line.m_iMissedShots);
    AddClamped(c[R::Hits], line.m_iHits);
    AddClamped(c[R::FaceoffsTaken], line.m_iFaceoffsTaken);
    AddClamped(c[R::BlockedShots], line.m_iShotsBlocked);
    AddClamped(c[R::Takeaways], line.m_iTakeaways);
    AddClamped(c[R::Giveaways], line.m_iGiveaways);
    // Counts the penalties, not their minutes: two minors and a major add 3 here.
    AddClamped(c[R::Penalties], line.m_iMinorPenalties + line.m_iMajorPenalties + line.m_iMisconducts +
                                    line.m_iGameMisconducts);
    AddClamped(c[R::Assists], line.m_iAssists);
}

void TeamTotals::AddGoalieGame(CStandingRecord& record, const CGoalieGameEntry& line)
{
    using R = CStandingRecord;
    uint16_t* c = record.m_iCount;
    AddClamped(c[R::PenaltyMinutes], line.m_iPenaltyMinutes);
    // Empty-net goals are kept apart on the line, so 2 conceded and 1 into the empty net add 3 for
    // the club.
    AddClamped(c[R::GoalsAgainst], line.m_iGoalsAgainst + line.m_iEmptyNetGoalsAgainst);
    // A goal or an assist of the goalie counts for the club as any other.
    AddClamped(c[R::GoalsFor], line.m_iGoals);
    AddClamped(c[R::Assists], line.m_iAssists);
    // A goalie's penalties are minors as far as the count goes.
    AddClamped(c[R::Penalties], line.m_iPenaltyMinutes / 2);
}

// Books one side only, so each club's record needs its own call. After 2-2 the winner stands at 3
// for and 2 against, the loser at 2 for and 3 against.
void TeamTotals::AddShootoutDecider(CStandingRecord& record, bool won)
{
    using R = CStandingRecord;
    AddClamped(record.m_iCount[won ? R::GoalsFor : R::GoalsAgainst], 1);
}

// The record belongs to the club that conceded, the line to a skater of the other side. The
// overall goals against stay untouched, as the goalies' lines bring them.
void TeamTotals::AddSpecialTeamsGoalsAgainst(CStandingRecord& record, const CSkaterGameEntry& opponentLine)
{
    using R = CStandingRecord;
    AddClamped(record.m_iCount[R::PowerPlayGoalsAgainst], opponentLine.m_iPowerPlayGoals);
    AddClamped(record.m_iCount[R::ShorthandedGoalsAgainst], opponentLine.m_iShortHandedGoals);
}

void CTeam::AddSkaterGameToCompetitionRecord(const CSkaterGameEntry& line, uint16_t type, int competition)
{
    TeamTotals::AddSkaterGame(CTeamCompetitionBookingsLocal::RecordFor(*this, type, competition), line);
}

// Unlike RecordOfGame, the type is not checked here: whatever is passed lands in the competition
// records, never in the current season.
void CTeam::AddGoalieGameToCompetitionRecord(const CGoalieGameEntry& line, uint16_t type, int competition)
{
    TeamTotals::AddGoalieGame(CTeamCompetitionBookingsLocal::RecordFor(*this, type, competition), line);
}
