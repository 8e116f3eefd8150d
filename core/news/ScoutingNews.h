#pragma once

class CPersonnel;
class CPlayer;

// The scout's report to his club's manager: his assignment (target, focus,
// filters), then the one player he was sent to see (target), the players
// whose reports he wrote or refreshed since his last message, or that he
// found nobody. The manager answers it with a new assignment.
//
// A list report hands the reported players over: the scout's reported count
// goes back to 0 and, when his assignment says so, they leave his found list.
void PostScoutingReportNews(CPersonnel* scout, CPlayer* target);
