/*
 * Writes the entries of a league's transaction log, with a function per kind of event. Each
 * settles the kind, the two club ids and the text, then hands them to the league's AddTransaction.
 * A text marked with QT_TRANSLATE_NOOP is passed on as it stands in the code and translated by
 * ShownText for display, while one that goes through translate is already in the language in use
 * at the time of the move. An id of -1 stands where no club is named on that side.
 */
#include "core/league/TransactionLog.h"
#include "core/league/CLeague.h"
#include "core/league/CTransaction.h"

#include <QCoreApplication>
#include <QString>

void TransactionLog::SentDown(CLeague& league, int player, int from, int to)
{
    league.AddTransaction(player, from, CTransaction::KindSentDown, to, QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "Sent Down")));
}

void TransactionLog::Promoted(CLeague& league, int player, int from, int to, bool emergency)
{
    // An emergency call-up differs from an ordinary one only in its text; both are KindCalledUp.
    league.AddTransaction(player, from, CTransaction::KindCalledUp, to,
                          emergency ? QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "Player Promoted (Emer. Call up)"))
                                    : QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "Player Promoted")));
}

void TransactionLog::FromReserve(CLeague& league, int player, int club)
{
    // The same club stands on both sides, as the player changes list and not club.
    league.AddTransaction(player, club, CTransaction::KindCalledUp, club, QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "From Reserve")));
}

void TransactionLog::BackFromLoan(CLeague& league, int player, int from, int club, bool professional)
{
    league.AddTransaction(player, from, CTransaction::KindCalledUp, club,
                          professional ? QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "FROM LOAN")) : QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "FROM JUNIOR")));
}

void TransactionLog::ReturnedAtSeasonEnd(CLeague& league, int player, int from, int to, SeasonEndReturn how)
{
    QString text;
    // There is no default case, so a value outside the three enumerators would leave the text
    // empty. All three cases share KindCalledUp and are told apart by the text alone.
    switch (how)
    {
    case SeasonEndReturn::FirstAffiliate:
        text = QCoreApplication::translate("CTournament", "Player Promoted Rel1.");
        break;
    case SeasonEndReturn::SecondAffiliate:
        text = QCoreApplication::translate("CTournament", "Player Promoted Rel2.");
        break;
    case SeasonEndReturn::FarmClub:
        text = QCoreApplication::translate("CTournament", "Player Promoted Rel.");
        break;
    }
    league.AddTransaction(player, from, CTransaction::KindCalledUp, to, text);
}

void TransactionLog::ToReserveList(CLeague& league, int player, int from, int club, ReserveMove how)
{
    QString text;
    switch (how)
    {
    case ReserveMove::SentToReserve:
        text = QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "Sent To Reserve"));
        break;
    case ReserveMove::SetUp:
        text = QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "To Reserve List"));
        break;
    case ReserveMove::EmergencyReturn:
        text = QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "To Reserve List 3"));
        break;
    }
    // KindSentDown and KindMove are both 11, so entries from here, from SentDown and from Moved
    // can be told apart only by their text.
    league.AddTransaction(player, from, CTransaction::KindSentDown, club, text);
}

void TransactionLog::ToInjuryList(CLeague& league, int player, int club)
{
    league.AddTransaction(player, club, CTransaction::KindToInjuryList, club,
                          QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "To Injury List")));
}

void TransactionLog::FromInjuryList(CLeague& league, int player, int club)
{
    league.AddTransaction(player, club, CTransaction::KindFromInjuryList, club,
                          QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "From Injury List")));
}

void TransactionLog::Trade(CLeague& league, int player, int from, int to)
{
    league.AddTransaction(player, from, CTransaction::KindTrade, to,
                          QCoreApplication::translate("CTradeOffer", "Trade"));
}

void TransactionLog::Transfer(CLeague& league, int player, int from, int to, const QString& fee)
{
    // The pattern is looked up before the fee is put in, because the translation belongs to the
    // text with %1 and not to a finished one such as "Transfer (500)". The kind is the same as for
    // a trade.
    league.AddTransaction(player, from, CTransaction::KindTrade, to,
                          QCoreApplication::translate("CTradeOffer", "Transfer (%1)").arg(fee));
}

void TransactionLog::WaiverClaim(CLeague& league, int player, int from, int to)
{
    league.AddTransaction(player, from, CTransaction::KindWaiverClaim, to, QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "Picked From Waiver")));
}

void TransactionLog::Drafted(CLeague& league, int player, int from, int to)
{
    league.AddTransaction(player, from, CTransaction::KindDraft, to, QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "Drafted")));
}

void TransactionLog::Extension(CLeague& league, int player, int club)
{
    league.AddTransaction(player, club, CTransaction::KindExtension, club, QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "Extension Signed")));
}

void TransactionLog::ResignedOnDecisionDay(CLeague& league, int player, int club)
{
    // Extension names the club on both sides and gives a text; here the first side is -1 and the
    // text is empty, though the kind is the same.
    league.AddTransaction(player, -1, CTransaction::KindExtension, club, QString());
}

void TransactionLog::SignedFrom(CLeague& league, int player, int from, int club, const QString& fromName)
{
    // The club's name becomes part of the text itself, so the entry keeps the name given at the
    // signing.
    league.AddTransaction(player, from, CTransaction::KindSigning, club,
                          QCoreApplication::translate("CTeam", "Signed from %1").arg(fromName));
}

void TransactionLog::Signing(CLeague& league, int player, int from, int club)
{
    league.AddTransaction(player, from, CTransaction::KindSigning, club,
                          QCoreApplication::translate("CTeam", "Signing"));
}

void TransactionLog::SignedWithTerminationClause(CLeague& league, int player, int from, int club)
{
    league.AddTransaction(player, from, CTransaction::KindSigning, club,
                          QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "Signed with Termination Clause")));
}

void TransactionLog::FreeAgentSigning(CLeague& league, int player, int club)
{
    // KindSigning is 0, for which ShowsReceivingSide is false, and there is no club left to show
    // the move on either.
    league.AddTransaction(player, -1, CTransaction::KindSigning, club, QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "Free Agent Signing")));
}

void TransactionLog::NewFreeAgent(CLeague& league, int player, int from, int club)
{
    league.AddTransaction(player, from, CTransaction::KindSigning, club, QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "New FA")));
}

void TransactionLog::PlacedFreeAgent(CLeague& league, int player, int club, bool nearest)
{
    // The flag changes nothing but the number at the end of the text.
    league.AddTransaction(player, -1, CTransaction::KindSigning, club,
                          nearest ? QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "New Free Agent 1")) : QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "New Free Agent 2")));
}

void TransactionLog::Moved(CLeague& league, int player, int from, int to)
{
    league.AddTransaction(player, from, CTransaction::KindMove, to, QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "Move")));
}

void TransactionLog::TryoutSigning(CLeague& league, int player, int from, int club)
{
    league.AddTransaction(player, from, CTransaction::KindTryout, club, QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "Tryout Signing")));
}

void TransactionLog::MadeForTryout(CLeague& league, int player, int club)
{
    // The text is the one TryoutSigning uses, but the kind is 0 instead of 15, so
    // ShowsReceivingSide is false for this entry and true for that one.
    league.AddTransaction(player, -1, CTransaction::KindSigning, club, QStringLiteral(QT_TRANSLATE_NOOP("TransactionLog", "Tryout Signing")));
}

void TransactionLog::Released(CLeague& league, int player, int club, bool byTeam)
{
    // The club the player is released from goes where other moves put the club joined, with -1 as
    // the club left. Both release kinds, 7 and 8, differ from 0, so ShowsReceivingSide is true for
    // them. The flag picks kind and text together: a release not made by the team has no text.
    league.AddTransaction(player, -1, byTeam ? CTransaction::KindReleasedByTeam : CTransaction::KindReleased, club,
                          byTeam ? QCoreApplication::translate("CPlayer", "Released") : QString());
}

void TransactionLog::RetiredInSeason(CLeague& league, int player, int club)
{
    league.AddTransaction(player, -1, CTransaction::KindRetiredInSeason, club, QString());
}

void TransactionLog::RetiredRecord(CLeague& league, int player, int club)
{
    // Apart from the kind, 14 here and 6 in RetiredInSeason, the two retirement entries are built
    // alike, so a reader must go by the kind.
    league.AddTransaction(player, -1, CTransaction::KindRetiredRecord, club, QString());
}

QString TransactionLog::ShownText(const QString& stored)
{
    // The stored text is itself the key, so rewording a literal above leaves entries saved with
    // the old wording without their translation. A text with no match in this context, as a
    // filled-in "Transfer (500)" would be, comes back unchanged. The temporary UTF-8 array lives
    // until the call has returned, which keeps the pointer valid.
    return QCoreApplication::translate("TransactionLog", stored.toUtf8().constData());
}
