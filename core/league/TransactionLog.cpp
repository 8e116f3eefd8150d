#include "core/league/TransactionLog.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"

#include <QCoreApplication>
#include <QString>

void TransactionLog::SentDown(CLeague& league, int player, int from, int to)
{
    league.AddTransaction(player, from, CTransaction::KindSentDown, to, QStringLiteral("Sent Down"));
}

void TransactionLog::Promoted(CLeague& league, int player, int from, int to, bool emergency)
{
    league.AddTransaction(player, from, CTransaction::KindCalledUp, to,
                          emergency ? QStringLiteral("Player Promoted (Emer. Call up)")
                                    : QStringLiteral("Player Promoted"));
}

void TransactionLog::ToInjuryList(CLeague& league, int player, int club)
{
    league.AddTransaction(player, club, CTransaction::KindToInjuryList, club,
                          QStringLiteral("To Injury List"));
}

void TransactionLog::FromInjuryList(CLeague& league, int player, int club)
{
    league.AddTransaction(player, club, CTransaction::KindFromInjuryList, club,
                          QStringLiteral("From Injury List"));
}

void TransactionLog::Trade(CLeague& league, int player, int from, int to)
{
    league.AddTransaction(player, from, CTransaction::KindTrade, to,
                          QCoreApplication::translate("CTradeOffer", "Trade"));
}

void TransactionLog::Transfer(CLeague& league, int player, int from, int to, const QString& fee)
{
    league.AddTransaction(player, from, CTransaction::KindTrade, to,
                          QCoreApplication::translate("CTradeOffer", "Transfer (%1)").arg(fee));
}

void TransactionLog::WaiverClaim(CLeague& league, int player, int from, int to)
{
    league.AddTransaction(player, from, CTransaction::KindWaiverClaim, to, QStringLiteral("Picked From Waiver"));
}

void TransactionLog::Drafted(CLeague& league, int player, int from, int to)
{
    league.AddTransaction(player, from, CTransaction::KindDraft, to, QStringLiteral("Drafted"));
}

void TransactionLog::Extension(CLeague& league, int player, int club)
{
    league.AddTransaction(player, club, CTransaction::KindExtension, club, QStringLiteral("Extension Signed"));
}

void TransactionLog::ResignedOnDecisionDay(CLeague& league, int player, int club)
{
    league.AddTransaction(player, -1, CTransaction::KindExtension, club, QString());
}

void TransactionLog::TryoutSigning(CLeague& league, int player, int from, int club)
{
    league.AddTransaction(player, from, CTransaction::KindTryout, club, QStringLiteral("Tryout Signing"));
}

void TransactionLog::MadeForTryout(CLeague& league, int player, int club)
{
    league.AddTransaction(player, -1, CTransaction::KindSigning, club, QStringLiteral("Tryout Signing"));
}

void TransactionLog::Released(CLeague& league, int player, int club, bool byTeam)
{
    league.AddTransaction(player, -1, byTeam ? CTransaction::KindReleasedByTeam : CTransaction::KindReleased, club,
                          byTeam ? QCoreApplication::translate("CPlayer", "Released") : QString());
}

void TransactionLog::RetiredInSeason(CLeague& league, int player, int club)
{
    league.AddTransaction(player, -1, CTransaction::KindRetiredInSeason, club, QString());
}

void TransactionLog::RetiredRecord(CLeague& league, int player, int club)
{
    league.AddTransaction(player, -1, CTransaction::KindRetiredRecord, club, QString());
}
