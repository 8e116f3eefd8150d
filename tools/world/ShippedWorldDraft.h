#pragma once

class CLeague;

// The major league's yearly entry draft: its record (name, date, rounds,
// lottery order, the ages that may be drafted) made the league's first draft,
// and the unattached juniors of the two classes the first seasons draft from;
// then every league's draft is closed to the players it may not draft.
// Called before the world's fictional set-up, which files the draft's event
// in the season's calendar and sizes every club's pick table to its rounds.
void AddShippedDraft(CLeague& major, int startYear);
