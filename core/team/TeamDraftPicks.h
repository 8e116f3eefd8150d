#pragma once

class CTeam;

// How a club's pick tables move with the drafts and the trades: three values a
// row (year, round, owner), four seasons of the draft's rounds. A row describes
// the club whose pick it is, whoever owns it now. The cells, the picks' texts
// and a fresh table stay with CTeam, where the league's expansion and the news
// reach them. Only the drafts, trades and pages that work with picks include
// this header, so a change here does not rebuild every user of the club.
namespace TeamDraftPicks
{
// After the draft: the oldest season's rows leave, the season four years
// after the draft's joins, owned by the club; traded rows keep their owners.
void AdvanceDraftPicks(CTeam& team);
void AdvanceDraftTwoPicks(CTeam& team);
// Trims or widens every season of the table to the draft's rounds; new
// rounds follow the season's last one and belong to the club.
void FitDraftPicksToRounds(CTeam& team);
void FitDraftTwoPicksToRounds(CTeam& team);
// The day's check of the first table against its draft's rounds.
void AdjustDraftPicksToRounds(CTeam& team);
// The owner of the first row of that season and round; -1 when there is none.
int GetPickOwner(const CTeam& team, int year, int round);
int GetDraftTwoPickOwner(const CTeam& team, int year, int round);
// Hands the first row of that season and round to the owner; nothing without one.
void SetPickOwner(CTeam& team, int year, int round, int owner);
void SetDraftTwoPickOwner(CTeam& team, int year, int round, int owner);
} // namespace TeamDraftPicks
