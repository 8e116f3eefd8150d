// Every text the program shows has a German and a French translation in the
// Qt Linguist sources of data/languages, with the same placeholders and tags
// as the English text, under the context the program asks for it; a text
// added to the code and not yet translated is named here with its context.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>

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

// --- Texts that must reach lupdate -------------------------------------------
//
// lupdate reads tr(), translate() and the QT_TRANSLATE_NOOP tables; a text that
// goes through a small function of our own, say Tr("Signing not Possible")
// whose body hands its argument on to translate(), is never offered to the
// translators and stays English in every language. These checks find such
// functions and every call that hands them a bare string.

// The folders and files whose texts are checked this way.
const char* const kCheckedSources[] = {
    "core",
    "export",
    "app/FolderSetup.cpp",
    "ui/screens/league/LeagueInfoScreen.cpp",
    "ui/screens/news/NewsInbox.cpp",
    "ui/screens/player/PlayerMoves.cpp",
};

struct SourceFile
{
    QString path; // from the repository root
    QString text;
};

QList<SourceFile> CheckedSources(const QString& root)
{
    QList<SourceFile> files;
    const auto add = [&](const QString& path)
    {
        QFile file(root + QLatin1Char('/') + path);
        if (file.open(QIODevice::ReadOnly))
            files.append({path, QString::fromUtf8(file.readAll())});
    };
    for (const char* entry : kCheckedSources)
    {
        const QString path = QLatin1String(entry);
        if (!QFileInfo(root + QLatin1Char('/') + path).isDir())
        {
            add(path);
            continue;
        }
        QDirIterator it(root + QLatin1Char('/') + path, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            add(QDir(root).relativeFilePath(it.next()));
    }
    return files;
}

// The index of the quote that closes the string opened at "at".
qsizetype StringEnd(QStringView text, qsizetype at)
{
    for (qsizetype i = at + 1; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('\\'))
            ++i;
        else if (text.at(i) == QLatin1Char('"'))
            return i;
    return text.size();
}

// The text between the bracket at "open" and its partner, or an empty view
// when the partner is missing.
QStringView Bracketed(const QString& text, qsizetype open, QChar left, QChar right)
{
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i)
    {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"'))
            i = StringEnd(text, i);
        else if (c == left)
            ++depth;
        else if (c == right && --depth == 0)
            return QStringView(text).mid(open + 1, i - open - 1);
    }
    return {};
}

// The arguments of a call or the parameters of a definition, split at the
// commas that stand outside brackets and strings.
QStringList TopLevelParts(QStringView list)
{
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < list.size(); ++i)
    {
        const QChar c = list.at(i);
        if (c == QLatin1Char('"'))
            i = StringEnd(list, i);
        else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0)
        {
            parts << list.mid(start, i - start).trimmed().toString();
            start = i + 1;
        }
    }
    parts << list.mid(start).trimmed().toString();
    return parts;
}

int LineOf(const QString& text, qsizetype at)
{
    return static_cast<int>(QStringView(text).left(at).count(QLatin1Char('\n'))) + 1;
}

// A function of ours that translates one of its parameters: its name, which
// parameter, and where it is defined.
struct TranslatingHelper
{
    QString name;
    int parameter = 0;
    QString file;
    int line = 0;
};

QList<TranslatingHelper> TranslatingHelpers(const SourceFile& source)
{
    static const QRegularExpression head(
        QStringLiteral("\\b([A-Za-z_]\\w*)\\s*\\(([^()]*)\\)\\s*(?:const\\s*)?\\{"));
    static const QRegularExpression textParameter(QStringLiteral("^const\\s+char\\s*\\*\\s*(\\w+)$"));
    static const QSet<QString> statements{QStringLiteral("if"), QStringLiteral("for"),
                                          QStringLiteral("while"), QStringLiteral("switch"),
                                          QStringLiteral("catch")};
    QList<TranslatingHelper> found;
    for (auto it = head.globalMatch(source.text); it.hasNext();)
    {
        const QRegularExpressionMatch m = it.next();
        if (statements.contains(m.captured(1)))
            continue;
        const QStringList parameters = TopLevelParts(m.capturedView(2));
        const QStringView body =
            Bracketed(source.text, m.capturedEnd() - 1, QLatin1Char('{'), QLatin1Char('}'));
        for (int p = 0; p < parameters.size(); ++p)
        {
            const QRegularExpressionMatch named = textParameter.match(parameters.at(p));
            if (!named.hasMatch())
                continue;
            const QRegularExpression handsOn(
                QStringLiteral("\\b(?:tr|translate)\\s*\\(\\s*(?:[^,;]*?,\\s*)?") + named.captured(1) +
                QStringLiteral("\\s*[,)]"));
            if (handsOn.match(body).hasMatch())
                found.append({m.captured(1), p, source.path, LineOf(source.text, m.capturedStart())});
        }
    }
    return found;
}

// The calls of the helper in a source that hand it a bare string.
QStringList BareTextCalls(const SourceFile& source, const TranslatingHelper& helper)
{
    QStringList calls;
    const QRegularExpression call(QStringLiteral("(?<![\\w.>])") + QRegularExpression::escape(helper.name) +
                                  QStringLiteral("\\s*\\("));
    for (auto it = call.globalMatch(source.text); it.hasNext();)
    {
        const QRegularExpressionMatch m = it.next();
        const QStringList arguments =
            TopLevelParts(Bracketed(source.text, m.capturedEnd() - 1, QLatin1Char('('), QLatin1Char(')')));
        if (helper.parameter < arguments.size() &&
            arguments.at(helper.parameter).startsWith(QLatin1Char('"')))
            calls << source.path + QLatin1Char(':') +
                         QString::number(LineOf(source.text, m.capturedStart())) + QStringLiteral(": ") +
                         helper.name + QLatin1Char('(') + arguments.at(helper.parameter) +
                         QStringLiteral(") (") + helper.name + QStringLiteral(" is defined at ") +
                         helper.file + QLatin1Char(':') + QString::number(helper.line) + QLatin1Char(')');
    }
    return calls;
}

// The bare strings the sources hand to their own translating helpers.
QStringList TextsLupdateCannotSee(const QList<SourceFile>& sources)
{
    QStringList faults;
    for (const SourceFile& source : sources)
        for (const TranslatingHelper& helper : TranslatingHelpers(source))
        {
            // A helper is called where it is defined and where its header is
            // included: the file's own, or its class's for CClass_Topic.cpp.
            const QString base = QFileInfo(source.path).completeBaseName();
            const QStringList headers{base + QStringLiteral(".h\""),
                                      base.section(QLatin1Char('_'), 0, 0) + QStringLiteral(".h\"")};
            for (const SourceFile& user : sources)
                if (&user == &source || std::any_of(headers.begin(), headers.end(),
                                                    [&](const QString& h) { return user.text.contains(h); }))
                    faults << BareTextCalls(user, helper);
        }
    faults.removeDuplicates();
    return faults;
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

// The engine's texts and the files named above reach lupdate: no bare string
// goes through a helper of ours that translates its argument.
TEST(TranslationCoverageSources, NoTextGoesThroughAHelperLupdateCannotRead)
{
    const QString root = SourceRoot();
    const QList<SourceFile> sources = CheckedSources(root);
    ASSERT_GT(sources.size(), 100) << root.toStdString();
    const QStringList faults = TextsLupdateCannotSee(sources);
    EXPECT_TRUE(faults.isEmpty())
        << "these texts go through a helper that lupdate cannot read; write Context::tr(\"...\") with a "
           "Q_DECLARE_TR_FUNCTIONS(Context) struct, or QT_TRANSLATE_NOOP in a table:\n"
        << faults.join(QLatin1Char('\n')).toStdString();
}

// The check itself finds a translating helper and its bare strings, in a source
// and through a header, and lets pass what lupdate reads.
TEST(TranslationCoverageSources, TheCheckFindsHelpersThatHideTexts)
{
    const QList<SourceFile> sources = {
        {QStringLiteral("core/a/Hidden.cpp"),
         QStringLiteral(
             "namespace {\nQString Tr(const char* text)\n{\n    return QCoreApplication::translate(\"A\", "
             "text);\n}\n}\nQString F() { return Tr(\"Hidden\") + Tr(kTable[0]) + "
             "Tr(QT_TRANSLATE_NOOP(\"A\", \"Seen\")); }\n")},
        {QStringLiteral("core/b/Helper.h"),
         QStringLiteral(
             "inline QString Count(int n, const char* format) { return Text::tr(format).arg(n); }\n")},
        {QStringLiteral("core/b/User.cpp"),
         QStringLiteral("#include \"core/b/Helper.h\"\nQString G() { return Count(3, \"%1 Players\") + "
                        "Text::tr(\"Seen\") + list.Count(4, \"x\"); }\n")},
        {QStringLiteral("core/d/Support.cpp"),
         QStringLiteral(
             "QString Say(const char* text)\n{\n    return QCoreApplication::translate(\"D\", text);\n}\n")},
        {QStringLiteral("core/d/Use.cpp"),
         QStringLiteral("#include \"core/d/Support.h\"\nQString J() { return Say(\"Hidden too\"); }\n")},
        {QStringLiteral("core/e/CWord.cpp"),
         QStringLiteral(
             "QString CWord::Tr(const char* text)\n{\n    return QCoreApplication::translate(\"CWord\", "
             "text);\n}\n")},
        {QStringLiteral("core/e/CWord_Texts.cpp"),
         QStringLiteral("#include \"core/e/CWord.h\"\nQString K() { return CWord::Tr(\"Qualified\"); }\n")},
        {QStringLiteral("core/f/Screen.cpp"),
         QStringLiteral("QString Translate(const QObject* screen, const char* text)\n{\n    return "
                        "QCoreApplication::translate(screen->metaObject()->className(), text);\n}\nQString "
                        "L(const QObject* o) { return Translate(o, \"Computed\"); }\n")},
        {QStringLiteral("core/c/Clean.cpp"),
         QStringLiteral(
             "struct CleanText\n{\n    Q_DECLARE_TR_FUNCTIONS(Clean)\n};\nQString H(const char* key) { "
             "return CleanText::tr(\"Seen\") + QString::fromLatin1(key); }\nQString I() { return "
             "H(\"key\"); }\n")},
    };
    const QStringList faults = TextsLupdateCannotSee(sources);
    ASSERT_EQ(faults.size(), 5) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(faults.at(0).startsWith(QLatin1String("core/a/Hidden.cpp:7: Tr(\"Hidden\")")))
        << faults.at(0).toStdString();
    EXPECT_TRUE(faults.at(1).startsWith(QLatin1String("core/b/User.cpp:2: Count(\"%1 Players\")")))
        << faults.at(1).toStdString();
    EXPECT_TRUE(faults.at(2).startsWith(QLatin1String("core/d/Use.cpp:2: Say(\"Hidden too\")")))
        << faults.at(2).toStdString();
    EXPECT_TRUE(faults.at(3).startsWith(QLatin1String("core/e/CWord_Texts.cpp:2: Tr(\"Qualified\")")))
        << faults.at(3).toStdString();
    EXPECT_TRUE(faults.at(4).startsWith(QLatin1String("core/f/Screen.cpp:5: Translate(\"Computed\")")))
        << faults.at(4).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationCoverage, ::testing::Values("de", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& info)
                         { return std::string(info.param); });
} // namespace
