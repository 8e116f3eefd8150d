#include "core/league/TransactionLog.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"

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
