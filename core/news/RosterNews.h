#pragma once

#include <QStringList>

class CLeague;
class CPlayer;
class CTeam;

// Roster moves, draft events, television deals and a club's monthly
// development. The league news take their words from the text templates; the
// personal messages go to the manager of a human-run club.

// The claiming club picked the player off waivers from his former club.
void PostWaiverClaimNews(const CPlayer* player, const CTeam* claimingClub, const CLeague* league,
                         const CTeam* formerClub);
// The club gave up the player's rights while drafting.
void PostRightsReleasedNews(const CPlayer* player, const CTeam* club);
// The league's new national television deal; the club's new local one.
void PostNationalTvDealNews(const CLeague* league);
void PostLocalTvDealNews(const CLeague* league, const CTeam* club);
// The player retired; he played for the club in the league.
void PostRetirementNews(const CPlayer* player, const CTeam* club, const CLeague* league);
// To the manager of the (human-run) club: the player's franchise club sent the
// player down to it, or called him up from it.
void PostSentDownNews(const CPlayer* player, const CTeam* club);
void PostCalledUpNews(const CPlayer* player, const CTeam* club);
// To the club's manager: the draft is over, the draftees can be signed.
void PostDraftConcludedNews(const CTeam* club, const QString& draftName);
// To the club's manager: this month's development lines and ageing lines
// (rich text, one line each). Awaits his answer.
void PostDevelopmentReportNews(const CTeam* club, const QStringList& development, const QStringList& ageing);
