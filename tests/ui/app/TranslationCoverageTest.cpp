// Every text the program shows has a German and a French translation in the
// Qt Linguist sources of data/languages, with the same placeholders and tags
// as the English text, under the context the program asks for it; a text
// added to the code and not yet translated is named here with its context.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace
{
// Texts that may stay as they are in English in every language: names.
struct Untranslated
{
    const char* context;
    const char* source;
    const char* reason;
};
const Untranslated kUntranslatedNames[] = {
    {"GameMenuDialog", "Rimeholt", "the game's own name"},
};

struct Message
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    bool finished = false;
    QStringList forms; // one text, or each plural form
    QString Key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
    QString Name() const
    {
        return context + QStringLiteral(": \"") + source + QLatin1Char('"') +
               (comment.isEmpty() ? QString() : QStringLiteral(" (") + comment + QLatin1Char(')'));
    }
};

// The messages of a .ts file in file order; empty when it cannot be read.
QList<Message> ReadTs(const QString& path, QString* error)
{
    QList<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        *error = QStringLiteral("cannot open ") + path;
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
        {
            Message m;
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd())
            {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source"))
                    m.source = xml.readElementText();
                else if (xml.name() == QLatin1String("comment"))
                    m.comment = xml.readElementText();
                else if (xml.name() == QLatin1String("translation"))
                {
                    const QStringView type = xml.attributes().value(QLatin1String("type"));
                    m.finished = type.isEmpty();
                    if (!m.numerus)
                        m.forms << xml.readElementText();
                }
                else if (xml.name() == QLatin1String("numerusform"))
                    m.forms << xml.readElementText();
            }
            out.append(m);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return out;
}

// The placeholders and markup a translation must keep.
QStringList Marks(const QString& text)
{
    static const QRegularExpression marks(QStringLiteral("%(?:n|L?\\d+)|<[^>]*>"));
    QStringList found;
    for (auto it = marks.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

bool MayStayUntranslated(const Message& m)
{
    for (const Untranslated& u : kUntranslatedNames)
        if (m.context == QLatin1String(u.context) && m.source == QLatin1String(u.source))
            return true;
    return false;
}

// The repository root, reached through the "tests" link of the build folder.
QString SourceRoot()
{
    return QFileInfo(QStringLiteral(RIMEHOLT_SOURCE_DIR "/tests"))
        .canonicalFilePath()
        .section(QLatin1Char('/'), 0, -2);
}

QString ShippedTs(const char* language)
{
    return SourceRoot() + QStringLiteral("/data/languages/rimeholt_") + QLatin1String(language) +
           QStringLiteral(".ts");
}

class TranslationCoverage : public ::testing::TestWithParam<const char*>
{
};

TEST_P(TranslationCoverage, EveryShippedTextIsTranslatedWithItsPlaceholders)
{
    QString error;
    const QList<Message> messages = ReadTs(ShippedTs(GetParam()), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_GT(messages.size(), 1000);
    QStringList faults;
    for (const Message& m : messages)
    {
        if (MayStayUntranslated(m))
            continue;
        bool empty = m.forms.isEmpty();
        for (const QString& form : m.forms)
            empty = empty || form.isEmpty();
        if (!m.finished || empty)
        {
            faults << QStringLiteral("not translated: ") + m.Name();
            continue;
        }
        const QStringList wanted = Marks(m.source);
        for (const QString& form : m.forms)
            if (Marks(form) != wanted)
                faults << QStringLiteral("placeholders or tags differ: ") + m.Name() +
                              QStringLiteral(" -> \"") + form + QLatin1Char('"');
    }
    EXPECT_TRUE(faults.isEmpty()) << GetParam() << ", " << faults.size() << " faults:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

// lupdate reads the program's sources; every text it finds must be in the
// shipped file, no text may be left there that the program no longer has,
// and lupdate must meet no tr() whose context the program would not use.
TEST_P(TranslationCoverage, TheShippedFileHoldsEveryTextOfTheSources)
{
    const QString root = SourceRoot();
    ASSERT_TRUE(QFileInfo::exists(root + QStringLiteral("/app"))) << root.toStdString();
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString probe = temp.filePath(QStringLiteral("probe.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(root);
    lupdate.start(QStringLiteral(RIMEHOLT_LUPDATE),
                  {QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("app"), QStringLiteral("ui"),
                   QStringLiteral("core"), QStringLiteral("export"), QStringLiteral("-no-obsolete"),
                   QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-ts"), probe});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0);
    QStringList warnings;
    for (const QString& line : QString::fromUtf8(lupdate.readAllStandardError()).split(QLatin1Char('\n')))
        if (line.contains(QLatin1String(".cpp:")) || line.contains(QLatin1String(".h:")))
            warnings << line;
    EXPECT_TRUE(warnings.isEmpty()) << "lupdate cannot give these texts the context the program uses:\n"
                                    << warnings.join(QLatin1Char('\n')).toStdString();

    QString error;
    const QList<Message> sources = ReadTs(probe, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QList<Message> shipped = ReadTs(ShippedTs(GetParam()), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QSet<QString> inSources, inShipped;
    for (const Message& m : sources)
        inSources.insert(m.Key());
    for (const Message& m : shipped)
        inShipped.insert(m.Key());
    QStringList missing, stale;
    for (const Message& m : sources)
        if (!inShipped.contains(m.Key()))
            missing << m.Name();
    for (const Message& m : shipped)
        if (!inSources.contains(m.Key()))
            stale << m.Name();
    EXPECT_TRUE(missing.isEmpty())
        << "texts of the program missing from rimeholt_" << GetParam()
        << ".ts (run lupdate as cmake/Translations.cmake says, then translate them):\n"
        << missing.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "texts the program no longer has, left in rimeholt_" << GetParam()
                                 << ".ts:\n"
                                 << stale.join(QLatin1Char('\n')).toStdString();
    for (const Untranslated& u : kUntranslatedNames)
        EXPECT_TRUE(std::any_of(sources.begin(), sources.end(),
                                [&](const Message& m) {
                                    return m.context == QLatin1String(u.context) &&
                                           m.source == QLatin1String(u.source);
                                }))
            << "the allowed untranslated name \"" << u.source << "\" (" << u.reason
            << ") is no longer a text";
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationCoverage, ::testing::Values("de", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& info)
                         { return std::string(info.param); });
} // namespace
