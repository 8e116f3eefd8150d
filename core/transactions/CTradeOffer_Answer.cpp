// What the asked club says when it turns an offer down.
#include "core/transactions/CTradeOffer.h"

#include <QCoreApplication>

// Turns the stored reason code of the partner's last appraisal into a translated sentence for the
// manager, without changing the offer.
QString CTradeOffer::GetAnswerText() const
{
    switch (m_iReason)
    {
    case 0:
        return QCoreApplication::translate(
            "CTradeOffer", "The offer is not interesting and it is no basis for negotiations!");
    case 1:
        return QCoreApplication::translate("CTradeOffer", "We can't add so much money to our payroll.");
    case 2:
        // The wording follows the number of players the proposer offers: two or more take the
        // plural, one or none the singular.
        return m_vecProposerPlayers.size() > 1
                   ? QCoreApplication::translate("CTradeOffer",
                                                 "We are not interested in the offered players.")
                   : QCoreApplication::translate("CTradeOffer",
                                                 "We are not interested in the offered player.");
    case 4:
        return QCoreApplication::translate("CTradeOffer", "We can't remove so much money from our payroll.");
    // Covers kReasonNone and codes without a sentence, such as 3, so callers must expect an empty
    // text.
    default:
        return QString();
    }
}
