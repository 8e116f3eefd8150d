/*
 * Turns names from the world into file names, link targets and refusal messages. SanitizeFileName
 * is the base: the logo stems and GameNameRefusal use its result directly or through LogoFileStem,
 * so a change to its rules also changes which logo files are looked for and which game names are
 * accepted. The functions keep no state of their own between calls.
 */
#include "core/database/FileNames.h"

#include <QCoreApplication>
#include <QStringList>

QString SanitizeFileName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
    {
        // Control characters are dropped before the dots are looked at: one standing between two
        // dots would otherwise hide a ".." that appears once it is gone.
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f)
            continue;
        switch (u)
        {
        case '/':
        case '\\':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            out += QLatin1Char('_');
            break;
        default:
            out += c;
        }
    }
    // One pass is not enough: "a...b" becomes "a..b" first, and only the second pass gives "a.b".
    while (out.contains(QLatin1String("..")))
        out.replace(QLatin1String(".."), QLatin1String("."));
    // Leading dots would hide the file; trailing dots and blanks are dropped by
    // some file systems, so two names could meet on disk.
    while (!out.isEmpty() && (out.front() == QLatin1Char('.') || out.front().isSpace()))
        out.remove(0, 1);
    while (!out.isEmpty() && (out.back() == QLatin1Char('.') || out.back().isSpace()))
        out.chop(1);

    static const QStringList reserved = {
        QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),  QStringLiteral("NUL"),
        QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4"),
        QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
        QStringLiteral("LPT4"), QStringLiteral("LPT5"), QStringLiteral("LPT6"), QStringLiteral("LPT7"),
        QStringLiteral("LPT8"), QStringLiteral("LPT9")};
    // A device name counts with an extension and in either case, so "con.txt" becomes "_con.txt";
    // "COM10" stays, because the whole stem is compared.
    const QString stem = out.section(QLatin1Char('.'), 0, 0).trimmed();
    if (reserved.contains(stem, Qt::CaseInsensitive))
        out.prepend(QLatin1Char('_'));
    // A name of nothing but dots and blanks ends here: "..." shrinks to "." and then to nothing.
    if (out.isEmpty())
        out = QStringLiteral("_");
    return out;
}

namespace FileNamesFileLocal
{
QString PlainLogoStem(const QString& name)
{
    // The slash has to be replaced here, before SanitizeFileName would make it "_": "A/B's" gives
    // "a-bs".
    QString stem = name.toLower();
    stem.replace(QLatin1Char('/'), QLatin1Char('-'));
    stem.remove(QLatin1Char('\''));
    return stem;
}
} // namespace FileNamesFileLocal

QString LogoFileStem(const QString& name)
{
    return SanitizeFileName(FileNamesFileLocal::PlainLogoStem(name));
}

QString OlderLogoFileStem(const QString& name)
{
    // The name "H.C." has the safe stem "h.c", so the older stem "h.c." is returned. An empty name
    // needs its own test, because its safe stem is "_" and the two would count as different.
    const QString older = FileNamesFileLocal::PlainLogoStem(name);
    if (older == LogoFileStem(name) || older.isEmpty() || older.contains(QLatin1String("..")))
        return QString();
    // Only a name that stays a plain file inside the logo folder on every system.
    for (const QChar c : older)
        if (c.unicode() < 0x20 || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return QString();
    return older;
}

QString FileNameHref(const QString& fileName)
{
    QString href = fileName;
    // The percent sign goes first; handled last, it would encode the signs the other two bring in,
    // and "#" would end as "%2523" instead of "%23".
    href.replace(QLatin1Char('%'), QStringLiteral("%25"));
    href.replace(QLatin1Char('#'), QStringLiteral("%23"));
    href.replace(QLatin1Char('?'), QStringLiteral("%3F"));
    return href.toHtmlEscaped();
}

namespace
{
// The refusals' translation context, under the name the translators see.
struct GameNameTexts
{
    Q_DECLARE_TR_FUNCTIONS(FileNames)
};
} // namespace

QString GameNameRefusal(const QString& name)
{
    const QString invalid = GameNameTexts::tr("Invalid Game Name!");
    if (name.isEmpty())
        return invalid + QLatin1Char(' ') +
               GameNameTexts::tr(
                   "A game needs a name: its folder and its place in the list of saved games take it.");
    if (name.size() > kMaxGameNameLength)
        return invalid + QLatin1Char(' ') +
               GameNameTexts::tr("A game name can have at most %1 characters; this one has %2.")
                   .arg(kMaxGameNameLength)
                   .arg(name.size());
    // SanitizeFileName leaves an acceptable name as it is, so a difference means refusal; the code
    // below only finds out which rule caused it.
    const QString safe = SanitizeFileName(name);
    if (safe == name)
        return QString();

    // The refused characters, each named once, in the order they were typed.
    QStringList found;
    bool control = false;
    for (const QChar c : name)
    {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f)
            control = true;
        else if (QStringLiteral("/\\:*?\"<>|").contains(c) &&
                 !found.contains(QStringLiteral("\"%1\"").arg(c)))
            found.append(QStringLiteral("\"%1\"").arg(c));
    }
    if (name.contains(QLatin1String("..")))
        found.append(QStringLiteral("\"..\""));
    if (control)
        found.append(GameNameTexts::tr("control characters"));
    if (!found.isEmpty())
        return invalid + QLatin1Char(' ') +
               GameNameTexts::tr("A game name cannot contain %1.").arg(found.join(QStringLiteral(", ")));
    // Reached only when no refused character and no ".." was found, which leaves the ends of the
    // name and the device names.
    if (name.front() == QLatin1Char('.') || name.back() == QLatin1Char('.'))
        return invalid + QLatin1Char(' ') + GameNameTexts::tr("A game name cannot begin or end with a dot.");
    // As the name comes in simplified, without blanks at its ends, a device name is the reason
    // left; "nul.txt" is reported as "nul".
    return invalid + QLatin1Char(' ') +
           GameNameTexts::tr("\"%1\" is a name the system keeps for a device.")
               .arg(name.section(QLatin1Char('.'), 0, 0));
}
