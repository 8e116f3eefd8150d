/*
 * Turns an offer sheet's average salary into the picks owed per round, then into a sentence. The
 * first function reads the league's tables; the second needs only the resulting array and a year.
 * They share one convention: index 0, 1 and 2 stand for first, second and third round.
 */
#include "core/transactions/OfferSheetCompensation.h"

#include "core/league/CLeague.h"

#include <QStringList>

std::array<int, 3> OfferSheetCompensationPicks(const CLeague* league, int averageSalary)
{
    std::array<int, 3> picks = {0, 0, 0};
    if (!league)
        return picks;
    // Runs from band 5 down and stops at the first threshold exceeded, so with thresholds rising
    // by band the highest one passed decides. If none is passed, the zeros stay.
    for (int band = 5; band >= 0; --band)
    {
        if (averageSalary > league->m_aiOfferSheetThresholds[band])
        {
            for (int round = 0; round < 3; ++round)
                picks[round] = league->m_aiOfferSheetPicks[band][round];
            break;
        }
    }
    return picks;
}

QString OfferSheetCompensationWords(const std::array<int, 3>& picks, int year)
{
    static const char* const kRounds[3] = {"1st", "2nd", "3rd"};
    QStringList phrases;
    for (int round = 0; round < 3; ++round)
    {
        const int count = picks[round];
        if (count <= 0)
            continue;
        QStringList seasons;
        for (int season = 1; season <= count; ++season)
            seasons << QString::number(year + season);
        QString list = seasons.first();
        // A count of 3 with year 2014 reads "2015, 2016 and 2017".
        if (seasons.size() > 1)
            list = QStringList(seasons.mid(0, seasons.size() - 1)).join(QStringLiteral(", ")) +
                   QStringLiteral(" and ") + seasons.last();
        phrases << QStringLiteral("the %1 %2 round %3")
                       .arg(list, QLatin1String(kRounds[round]),
                            count > 1 ? QStringLiteral("picks") : QStringLiteral("pick"));
    }
    if (phrases.isEmpty())
        return {};
    QString text = phrases.first();
    if (phrases.size() == 2)
        text += QStringLiteral(", and ") + phrases.last();
    else if (phrases.size() == 3)
        text += QStringLiteral(", ") + phrases.at(1) + QStringLiteral(" and ") + phrases.last();
    // Every phrase begins with a lower-case "the", so replacing the first character starts the
    // sentence.
    text[0] = QLatin1Char('T');
    return text + QLatin1Char('.');
}
