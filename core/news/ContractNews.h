#pragma once

#include <QString>

class CContract;
class CLeague;
class CPersonnel;
class CPlayer;
class CTeam;

// What happens to player contracts. The personal messages go to the manager of
// the club concerned and are not filed when it has none; the league news carry
// the category "Contracts".

// To the manager whose offer the player now prefers (the club's offer).
void PostContractDecisionNews(const CPlayer* player, const CTeam* club, const CLeague* league,
                              const CContract* contract);
// To the manager of the offer's club: the player prefers the club's contract,
// another club's offer, to this offer.
void PostContractTalksNews(const CPlayer* player, const CTeam* club, const CLeague* league,
                           const CContract* contract, const CContract* offer);
// To the manager of a human-run club the player has just signed with.
void PostContractSignedNews(const CPlayer* player, const CTeam* club, const CLeague* league,
                            const CContract* contract);
// To the manager of the club whose open offer lost: the player signed with the
// signing club.
void PostSignedWithNews(const CPlayer* player, const CTeam* club, const CTeam* signingClub);
// The player's own word to the manager of the club holding his rights in the
// offering club's league: he accepts the offering club's offer sheet. Awaits
// the manager's answer (match or not).
void PostOfferSheetDecisionNews(const CPlayer* player, const CTeam* offeringClub, const CLeague* league,
                                const CContract* contract);
// To the manager whose club's offer sheet was not matched: the picks his club
// owes the former club. Awaits his answer.
void PostOfferSheetCompensationNews(const CPersonnel* manager, const CPlayer* player,
                                    const CTeam* formerClub);
// To the signing club's manager: what it paid the former club for an offer
// sheet signing.
void PostCompensationPaidNews(const CPlayer* player, const CTeam* signingClub, const CTeam* formerClub,
                              const QString& compensation);
// To the former club's manager: what it receives for losing the player.
void PostSigningCompensationNews(const CPlayer* player, const CTeam* signingClub, const CTeam* formerClub,
                                 const QString& compensation);
// To the manager of the club the player left: he used his termination clause,
// or left a junior contract for a pro-contract, and signed with the signing club.
void PostTerminationClauseNews(const CPlayer* player, const CTeam* signingClub, const CTeam* formerClub);
void PostProContractNews(const CPlayer* player, const CTeam* signingClub, const CTeam* formerClub);

// League news.
// A signing; a re-signing (the contract's re-signing flag) reads differently.
void PostSigningNews(const CPlayer* player, const CTeam* club, const CLeague* league,
                     const CContract* contract);
// The club holding the rights did not match, or matched, the offer sheet (the
// contract, offered by its club).
void PostOfferSheetNotMatchedNews(const CPlayer* player, const CContract* contract);
void PostOfferSheetMatchedNews(const CPlayer* player, const CContract* contract);
// A restricted free agent has not signed his club's offer (the contract): it
// stands while other clubs may send him offer sheets, which the club may match.
void PostExtensionNews(const CPlayer* player, const CTeam* club, const CLeague* league,
                       const CContract* contract);
// The club renewed its offer to a player in the last year of his contract.
void PostOfferRenewedNews(const CTeam* club, const CPlayer* player);
// The player will not re-sign with the club.
void PostNotReSignedNews(const CTeam* club, const CPlayer* player);
