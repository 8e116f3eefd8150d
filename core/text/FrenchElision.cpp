#include "core/text/FrenchElision.h"

#include <QRegularExpression>

QString ElideFrenchBeforeVowels(const QString& text)
{
    // "de" and "que" before a name that starts with a vowel, the name bare or
    // the text of a link: "d'Aspen Falls", "qu'Ivan", "d'<a ...>Aaron Perkins</a>".
    static const QRegularExpression before(QStringLiteral(
        "\\b(d|D|qu|Qu)e ((?:<a [^>]*>)?)(?=[AEIOUÉÈÊÂÎÔaeiouéèêâîô])"));
    QString elided = text;
    elided.replace(before, QStringLiteral("\\1'\\2"));
    return elided;
}
