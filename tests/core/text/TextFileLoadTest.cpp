/*
 * Checks how TextEngine turns XML sentence files into categories and objects, and what it still
 * holds after a file it refuses. The first tests hand XML text straight to the engine through Load
 * and look at the objects it built. The folder tests write files to disk, point g_FolderList at
 * them and go through LoadTextFile or LoadGameTextFiles, where a language file is laid over the
 * English one. The last two read the sentence files of the source tree. Random draws are scripted
 * in the shared g_Random and have to be queued before the ResetForGame that uses them.
 */
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/text/TEXT_CATEGORY.h"
#include "core/text/TEXT_OBJECT.h"
#include "core/text/TextTestSupport.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cctype>

namespace
{
struct SentenceCase
{
    // Doubles as the name of the test instance, so it must be unique in the suite and hold nothing
    // but letters, digits and underscores.
    const char* label;
    const char* obj; // the OBJ element
    // No value means that the object has no text at all, which is not the same as an empty text.
    std::optional<QString> sentence;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SentenceCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const SentenceCase& c, std::ostream* os)
{
    *os << c.label;
}

// The base fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SentenceTest : public TextEngineTest, public ::testing::WithParamInterface<SentenceCase>
{
};

using TextFileLoadSentence = SentenceTest;

TEST_P(TextFileLoadSentence, StoresTheSentence)
{
    Load(File(QStringLiteral("<CAT id=\"3\">%1</CAT>").arg(QLatin1String(GetParam().obj))));
    // The sizes are asserted because the next lines index the lists; with EXPECT a failed load
    // would go on to read past their end.
    ASSERT_EQ(m_Engine.Categories().size(), 1);
    ASSERT_EQ(m_Engine.Categories()[0]->m_lObjects.size(), 1);
    EXPECT_EQ(m_Engine.Categories()[0]->m_lObjects[0]->m_sText, GetParam().sentence);
}

// An empty TXT element does not wipe the attribute; one with content wins over it. In CleanUp the
// XML parser first turns the quot entities into quotes, so the loader sees a backslash before each
// quote and before the apostrophe. It drops those backslashes and turns each (nl) into its own br
// tag, so two in a row give two.
INSTANTIATE_TEST_SUITE_P(
    Loader, TextFileLoadSentence,
    ::testing::Values(
        SentenceCase{"TxtReplacesAttribute",
                     R"(<OBJ id="1" text="from attribute"><TXT>from element</TXT></OBJ>)",
                     QStringLiteral("from element")},
        SentenceCase{"EmptyTxtKeepsAttribute", R"(<OBJ id="1" text="from attribute"><TXT></TXT></OBJ>)",
                     QStringLiteral("from attribute")},
        SentenceCase{"NoTextAtAll", R"(<OBJ id="1"/>)", std::nullopt},
        SentenceCase{"TxtKeepsWhitespaceAndEntities", R"(<OBJ id="1"><TXT>  a &amp; b </TXT></OBJ>)",
                     QStringLiteral("  a & b ")},
        SentenceCase{"CleanUp", R"(<OBJ id="1" text="He said \&quot;go\&quot;, it\'s on(nl)(nl)next"/>)",
                     QStringLiteral("He said \"go\", it's on<br><br>next")}),
    [](const auto& info) { return std::string(info.param.label); });

// An attribute value and the m_dUsageChance it must give. A result of -1 marks a value that yields
// no chance: zero, negative, not a number or infinite. Finite values above 100 are held at 100.
struct ChanceCase
{
    const char* value;
    double chance;
};

void PrintTo(const ChanceCase& c, std::ostream* os)
{
    *os << "usage_chance_for_game=\"" << c.value << '"';
}

class UsageChanceTest : public TextEngineTest, public ::testing::WithParamInterface<ChanceCase>
{
};

using TextFileLoadUsageChance = UsageChanceTest;

TEST_P(TextFileLoadUsageChance, ReadsTheChance)
{
    // No game is started, so the value is looked at just as the loader stored it.
    Load(File(QStringLiteral("<CAT id=\"1\"><OBJ id=\"1\" text=\"x\" usage_chance_for_game=\"%1\"/></CAT>")
                  .arg(QLatin1String(GetParam().value))),
         false);
    EXPECT_DOUBLE_EQ(m_Engine.Categories()[0]->m_lObjects[0]->m_dUsageChance, GetParam().chance);
}

// Infinity is refused with -1 while the huge but finite 1e308 is capped at 100, so the check for
// finite values has to come before the cap.
INSTANTIATE_TEST_SUITE_P(Loader, TextFileLoadUsageChance,
                         ::testing::Values(ChanceCase{"0", -1}, ChanceCase{"-5", -1}, ChanceCase{"abc", -1},
                                           ChanceCase{"25", 25}, ChanceCase{"12.5", 12.5},
                                           ChanceCase{"150", 100}, ChanceCase{"1e308", 100},
                                           ChanceCase{"inf", -1}, ChanceCase{"-inf", -1},
                                           ChanceCase{"nan", -1}),
                         [](const auto& info)
                         {
                             // The values hold signs and dots, which a test name may not: "-5"
                             // becomes "_5" and "12.5" becomes "12_5". Two values that differ just
                             // in such signs would end up with the same name and clash.
                             std::string name;
                             // The cast matters because std::isalnum is undefined for negative
                             // char values.
                             for (const char ch : std::string(info.param.value))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

using TextFileLoad = TextEngineTest;

TEST_F(TextFileLoad, ChanceAboveHundredEnablesInEveryGameAndLimitsToOnce)
{
    Load(File(QStringLiteral(R"(<CAT id="1"><OBJ id="1" text="x" usage_chance_for_game="150"/></CAT>)")),
         false);
    // The highest 32-bit word is the least favourable draw, as a chance wins when the draw lies
    // below it. The stored chance of 100 must win even then.
    g_Random.ScriptWords({4294967295u});
    m_Engine.ResetForGame();
    const TEXT_OBJECT& object = *m_Engine.Categories()[0]->m_lObjects[0];
    EXPECT_TRUE(object.m_bEnabledThisGame);
    // The element sets neither once-per flag; a chance above 100 alone turns both on.
    EXPECT_TRUE(object.m_bOncePerX1);
    EXPECT_TRUE(object.m_bOncePerX2);
    // Nothing left in the script shows that the draw was really made, even though its outcome is
    // certain.
    EXPECT_EQ(g_Random.ScriptedLeft(), 0);
}

TEST_F(TextFileLoad, ChanceDrawComparesPercentWithTheDraw)
{
    Load(File(QStringLiteral(R"(<CAT id="1"><OBJ id="1" text="x" usage_chance_for_game="25"/></CAT>)")),
         false);
    const TEXT_OBJECT& object = *m_Engine.Categories()[0]->m_lObjects[0];
    // A quarter of 2^32 is 1073741824, so this word is one step under 25 percent and the object is
    // enabled.
    g_Random.ScriptWords({1073741823u}); // just below a quarter of the range
    m_Engine.ResetForGame();
    EXPECT_TRUE(object.m_bEnabledThisGame);
    // 5000 steps more come to about 25.0001 percent, just over the chance. The second reset must
    // also take back the flag that the first one set.
    g_Random.ScriptWords({1073741823u + 5000u});
    m_Engine.ResetForGame();
    EXPECT_FALSE(object.m_bEnabledThisGame);
}

// A freshly read object can be used at once, but m_bHasSpecialObjects is worked out in
// ResetForGame. Until the first reset it stays false, even for a category whose object carries a
// condition.
TEST_F(TextFileLoad, ObjectsReadFreshAreEnabledButCategoriesWaitForTheFirstGame)
{
    Load(File(QStringLiteral(R"(<CAT id="1"><OBJ id="1" text="x"><COND id="5" value="30"/></OBJ></CAT>)")),
         false);
    EXPECT_TRUE(m_Engine.Categories()[0]->m_lObjects[0]->m_bEnabledThisGame);
    EXPECT_FALSE(m_Engine.Categories()[0]->m_bHasSpecialObjects);
    m_Engine.ResetForGame();
    EXPECT_TRUE(m_Engine.Categories()[0]->m_bHasSpecialObjects);
}

// Ids are looked up among the objects read so far. Object 20 names 10, which stands before it and
// is found, and 30, which comes after it in the same category and is dropped without an entry.
TEST_F(TextFileLoad, MutexFindsEarlierObjectsOnly)
{
    Load(File(QStringLiteral(R"(<CAT id="1"><OBJ id="10" text="a"/></CAT>
        <CAT id="2"><OBJ id="20" text="b"><MUTEX1 dont_use_id="10" value="3"/><MUTEX2 dont_use_id="30"/></OBJ>
        <OBJ id="30" text="c"/></CAT>)")));
    const TEXT_OBJECT& b = *m_Engine.Categories()[1]->m_lObjects[0];
    ASSERT_EQ(b.m_lExclusions1.size(), 1);
    // The entry is the very object held by category 1, compared by address, not a copy with the
    // same id.
    EXPECT_EQ(b.m_lExclusions1[0], m_Engine.Categories()[0]->m_lObjects[0]);
    EXPECT_TRUE(b.m_lExclusions2.isEmpty());
}

TEST_F(TextFileLoad, ConditionsAndAttributesAreRead)
{
    // The version is taken from the root element even when the document has no categories.
    Load(File(QStringLiteral(R"(<TEXT_FILE fileversion="2.1"/>)")), false);
    EXPECT_EQ(m_Engine.GetVersion(), QStringLiteral("2.1"));
    // This text brings its own root element, so it goes to Load without File, which would wrap it
    // in a second one.
    Load(QStringLiteral(
        R"(<TEXT_FILE><CAT id="7"><OBJ id="4" only_once_per_x1="1" only_once_per_x2="0" text="x">
        <COND id="13" value="2.5"/><COND/></OBJ></CAT></TEXT_FILE>)"));
    const TEXT_OBJECT& o = *m_Engine.Categories()[0]->m_lObjects[0];
    // The object gets the id of the category around it, not one of its own attributes.
    EXPECT_EQ(o.m_iCategoryId, 7);
    EXPECT_TRUE(o.m_bOncePerX1);
    EXPECT_FALSE(o.m_bOncePerX2);
    ASSERT_EQ(o.GetConditionCount(), 2);
    EXPECT_EQ(o.m_lConditions[0].m_iId, 13);
    EXPECT_DOUBLE_EQ(o.m_lConditions[0].m_dValue, 2.5);
    // A COND without attributes is kept as a condition with id 0 and still counts.
    EXPECT_EQ(o.m_lConditions[1].m_iId, 0);
}

TEST_F(TextFileLoad, ObjectsOutsideACategoryAreSkipped)
{
    // The stray object carries a COND, so the loader also meets a child element while there is no
    // object to attach it to.
    Load(QStringLiteral(R"(<TEXT_FILE><OBJ id="1" text="lost"><COND id="5" value="1"/></OBJ>
        <CAT id="1"><OBJ id="2" text="kept"/></CAT></TEXT_FILE>)"));
    ASSERT_EQ(m_Engine.Categories().size(), 1);
    EXPECT_EQ(m_Engine.Categories()[0]->m_lObjects.size(), 1);
}

// Everything the loader keeps of the categories, as one text: equal texts
// before and after a refused file mean that nothing in memory changed.
QString DumpTextEngine(const TextEngine& engine)
{
    // The version is part of the dump, so a refused file that changed nothing else would still be
    // noticed.
    QString dump = engine.GetVersion() + QLatin1Char('\n');
    for (const TEXT_CATEGORY* category : engine.Categories())
    {
        dump += QStringLiteral("CAT %1\n").arg(category->m_iId);
        for (const TEXT_OBJECT* o : category->m_lObjects)
        {
            // The sentence is filled in last, since a marker such as %1 inside it would be
            // replaced by a later arg call. The bars make spaces at its ends visible, and "(none)"
            // tells a missing text from an empty one.
            dump += QStringLiteral(" OBJ %1 %2 %3 %4%5 |%6|")
                        .arg(o->m_iId)
                        .arg(o->m_iCategoryId)
                        .arg(o->m_dUsageChance)
                        .arg(o->m_bOncePerX1)
                        .arg(o->m_bOncePerX2)
                        .arg(o->m_sText.value_or(QStringLiteral("(none)")));
            for (const TEXT_CONDITION& c : o->m_lConditions)
                dump += QStringLiteral(" c%1=%2").arg(c.m_iId).arg(c.m_dValue);
            // Exclusions are printed through their pointers, so after a refused load these must
            // still lead to objects that the engine holds.
            for (const TEXT_OBJECT* x : o->m_lExclusions1)
                dump += QStringLiteral(" x1=%1").arg(x->m_iId);
            for (const TEXT_OBJECT* x : o->m_lExclusions2)
                dump += QStringLiteral(" x2=%1").arg(x->m_iId);
            dump += QLatin1Char('\n');
        }
    }
    return dump;
}

TEST_F(TextFileLoad, DamagedDocumentKeepsTheTextsHeldAndLogs)
{
    // Version, condition, exclusion and both ways of giving a text are present, so the dump would
    // show the loss of one of them.
    const QString good = QStringLiteral(R"(<TEXT_FILE fileversion="3"><CAT id="1"><OBJ id="1" text="kept">)"
                                        R"(<COND id="5" value="2"/></OBJ><OBJ id="2"><TXT>also kept</TXT>)"
                                        R"(<MUTEX1 dont_use_id="1"/></OBJ></CAT></TEXT_FILE>)");
    // A complete category 1 comes before the break. A loader that stored things while parsing
    // would have replaced the old category by the time it met the error.
    const QString replacement = QStringLiteral(R"(<TEXT_FILE><CAT id="1"><OBJ id="9" text="new"/></CAT>)"
                                               R"(<CAT id="2"><OBJ id="2" text="half">)");
    // The data is raw bytes because the last case is not valid UTF-8. The cut after 40 bytes falls
    // right behind "text=" in the first object, before its opening quote.
    const struct
    {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"unclosed elements", replacement.toUtf8()},
        {"cut inside a tag", replacement.toUtf8().left(40)},
        {"mismatched end tag", QByteArray("<TEXT_FILE><CAT id=\"1\"></OBJ></TEXT_FILE>")},
        {"two roots", QByteArray("<TEXT_FILE/><TEXT_FILE/>")},
        {"no XML at all", QByteArray("\x01\x02 random bytes \xff\xfe")},
    };
    for (const auto& c : cases)
    {
        TestFolders folders;
        const QString logPath = folders.Root() + QStringLiteral("/log.txt");
        ASSERT_TRUE(OpenLogFile(logPath));
        // The good document is read again in each round, so a case does not depend on what the one
        // before it left behind.
        ASSERT_TRUE(m_Engine.ReadTextData(good.toUtf8(), QStringLiteral("good")));
        const QString before = DumpTextEngine(m_Engine);
        EXPECT_FALSE(m_Engine.ReadTextData(c.data, QStringLiteral("damaged"))) << c.name;
        // The log is closed before it is opened for reading, so that what was written to it is in
        // the file.
        CloseLogFiles();
        EXPECT_EQ(DumpTextEngine(m_Engine), before) << c.name;
        QFile log(logPath);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        // The log line carries the name passed to ReadTextData, which tells the reader of the log
        // which file was refused.
        EXPECT_TRUE(log.readAll().contains("TextEngine LoadTextFile - damaged")) << c.name;
    }
}

// Exclusions name objects by id: the first object read with that id, in any
// category read so far, however many objects the file holds.
TEST_F(TextFileLoad, ExclusionsFindTheFirstObjectWithTheIdAmongMany)
{
    // Two objects share id 7, and the exclusions below must lead to the first of them.
    QString body =
        QStringLiteral(R"(<CAT id="1"><OBJ id="7" text="first seven"/><OBJ id="7" text="second"/>)");
    // With this many objects, finding each predecessor by walking the list from the front would
    // take about 200 million steps.
    constexpr int kObjects = 20000;
    // Object 100 names 7 and 101 names 100, so an object must be findable as soon as the next one
    // is read. The second exclusion goes back to the start of the list each time.
    for (int i = 100; i < 100 + kObjects; ++i)
        body += QStringLiteral(
                    R"(<OBJ id="%1" text="s"><MUTEX1 dont_use_id="%2"/><MUTEX2 dont_use_id="7"/></OBJ>)")
                    .arg(i)
                    .arg(i == 100 ? 7 : i - 1);
    body += QStringLiteral("</CAT>");
    Load(File(body), false);
    const QList<TEXT_OBJECT*>& objects = m_Engine.Categories()[0]->m_lObjects;
    ASSERT_EQ(objects.size(), kObjects + 2);
    // The loop begins behind the two sevens. Index 2 is object 100 and must point to index 0, not
    // to its neighbour at 1; from index 3 on it is the neighbour, so 3 points to 2.
    for (int k = 2; k < objects.size(); ++k)
    {
        ASSERT_EQ(objects[k]->m_lExclusions1.size(), 1);
        ASSERT_EQ(objects[k]->m_lExclusions1[0], objects[k == 2 ? 0 : k - 1]) << k;
        // value(0) gives a null pointer for an empty list, so a missing exclusion fails the
        // comparison instead of reading out of range.
        ASSERT_EQ(objects[k]->m_lExclusions2.value(0), objects[0]) << k;
    }
}

TEST_F(TextFileLoad, FileWithoutCategoriesLoadsEmpty)
{
    // A well-formed document with another root is no error: it loads with no categories, and
    // GetText then answers with an error text instead of an empty string.
    Load(File(QStringLiteral("<OTHER><TXT>x</TXT></OTHER>")));
    EXPECT_TRUE(m_Engine.Categories().isEmpty());
    EXPECT_EQ(m_Engine.GetText(1), QStringLiteral("#Error: category not found"));
}

// Redirects the engine's folders to a data folder of the test's own. Entry 4 of g_FolderList is
// the player's folder; entry 0, the installation, stays empty unless a test sets it.
class TextFileFolderTest : public TextEngineTest
{
protected:
    void SetUp() override
    {
        TextEngineTest::SetUp();
        m_SavedFolders = g_FolderList;
        g_FolderList = QStringList{QString(), QString(), QString(), QString(), m_Folders.AppData()};
    }
    void TearDown() override
    {
        // The whole list is put back, because some tests change entry 0 as well.
        g_FolderList = m_SavedFolders;
        TextEngineTest::TearDown();
    }
    // May be called several times in a test: mkpath accepts a folder that exists, and opening for
    // writing empties an old file. The QFile closes as it goes out of scope, so the data is on
    // disk before the engine reads it. A failed ASSERT in here leaves this helper, not the test.
    void WriteFile(const QByteArray& data, const QString& name = QStringLiteral("english.xml"))
    {
        QDir(m_Folders.AppData()).mkpath(QStringLiteral("text"));
        QFile file(m_Folders.AppData() + QStringLiteral("/text/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    TestFolders m_Folders;
    QStringList m_SavedFolders;
};

using TextFileLoadFolder = TextFileFolderTest;

TEST_F(TextFileLoadFolder, MissingFolderKeepsTheCategoriesHeld)
{
    // No text folder has been made yet, so the load fails before there is a file to look for; an
    // empty name fails as well.
    Load(File(Category(1, {QStringLiteral("old")})));
    EXPECT_FALSE(m_Engine.LoadTextFile(QStringLiteral("english.xml")));
    EXPECT_FALSE(m_Engine.LoadTextFile(QString()));
    EXPECT_EQ(m_Engine.Categories().size(), 1);
}

TEST_F(TextFileLoadFolder, ReadsUtf8FromTheTextFolder)
{
    // Some of these letters do not exist in Latin-1, so reading the bytes in that encoding could
    // not give the same text.
    WriteFile(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TEXT_FILE><CAT id=\"1\">"
                             "<OBJ id=\"1\"><TXT>Jääskeläinen stops Šťastný</TXT></OBJ></CAT></TEXT_FILE>")
                  .toUtf8());
    EXPECT_TRUE(m_Engine.LoadTextFile(QStringLiteral("english.xml")));
    // The sentence is available without a reset, since objects start out enabled when read.
    EXPECT_EQ(m_Engine.GetText(1), QStringLiteral("Jääskeläinen stops Šťastný"));
}

TEST_F(TextFileLoadFolder, MissingOrDamagedFileKeepsTheCategoriesHeld)
{
    Load(File(Category(1, {QStringLiteral("old")})));
    // The folder now exists, so this time it is the missing file that makes the load fail.
    QDir(m_Folders.AppData()).mkpath(QStringLiteral("text"));
    EXPECT_FALSE(m_Engine.LoadTextFile(QStringLiteral("english.xml")));
    EXPECT_EQ(m_Engine.GetText(1), QStringLiteral("old"));
    // The object is complete but the closing tags are missing, so the new text must be thrown away
    // although it was already parsed.
    WriteFile("<TEXT_FILE><CAT id=\"1\"><OBJ id=\"1\" text=\"new\"/>");
    EXPECT_FALSE(m_Engine.LoadTextFile(QStringLiteral("english.xml")));
    EXPECT_EQ(m_Engine.GetText(1), QStringLiteral("old"));
}
// The player's language lays its own file over the English one, category by
// category; what it lacks, or a language without a file, stays English.
struct LanguageCase
{
    const char* name;
    // The number passed to LoadGameTextFiles; in the cases below 0 is English, 1 German and 2
    // French.
    int language;
    // Whether german.xml is written. french.xml is there in all cases.
    bool germanFile;
    // The texts expected from category 1 and, below, from category 2.
    const char* first;
    const char* second;
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextFileLoadLanguage : public TextFileFolderTest, public ::testing::WithParamInterface<LanguageCase>
{
};

TEST_P(TextFileLoadLanguage, TheLanguagesCategoriesTakeThePlaceOfTheEnglishOnes)
{
    const LanguageCase& c = GetParam();
    WriteFile(
        File(Category(1, {QStringLiteral("Goal!")}) + Category(2, {QStringLiteral("Saved!")})).toUtf8());
    if (c.germanFile)
        WriteFile(File(Category(1, {QStringLiteral("Tor!")})).toUtf8(), QStringLiteral("german.xml"));
    // German replaces category 1 and French category 2, so each case also shows the category that
    // must stay. As this file is present in the other cases too, they prove that a foreign
    // language's file is left alone.
    WriteFile(File(Category(2, {QStringLiteral("Arrêt !")})).toUtf8(), QStringLiteral("french.xml"));
    // True is expected even for German without its file: a missing translation is not a failure.
    EXPECT_TRUE(m_Engine.LoadGameTextFiles(c.language));
    m_Engine.ResetForGame();
    // Still two, so a translated category replaces the English one instead of standing beside it.
    EXPECT_EQ(m_Engine.Categories().size(), 2);
    EXPECT_EQ(m_Engine.GetText(1), QString::fromUtf8(c.first));
    EXPECT_EQ(m_Engine.GetText(2), QString::fromUtf8(c.second));
}

INSTANTIATE_TEST_SUITE_P(Loader, TextFileLoadLanguage,
                         ::testing::Values(LanguageCase{"English", 0, true, "Goal!", "Saved!"},
                                           LanguageCase{"German", 1, true, "Tor!", "Saved!"},
                                           LanguageCase{"GermanWithoutItsFile", 1, false, "Goal!", "Saved!"},
                                           LanguageCase{"French", 2, true, "Goal!", "Arrêt !"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFileLoadFolder, ALanguageFileMissingFromThePlayersFolderComesFromTheInstallation)
{
    WriteFile(File(Category(1, {QStringLiteral("Goal!")})).toUtf8());
    const QString installation = m_Folders.AppData() + QStringLiteral("/program");
    // The installation keeps its sentences under default_data/text, while the player's folder has
    // them directly under text.
    QDir(installation).mkpath(QStringLiteral("default_data/text"));
    QFile file(installation + QStringLiteral("/default_data/text/french.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(File(Category(1, {QStringLiteral("But !")})).toUtf8());
    // This QFile lives until the end of the test, so it is closed by hand; otherwise the engine
    // might find the file still incomplete.
    file.close();
    g_FolderList[0] = installation;
    EXPECT_TRUE(m_Engine.LoadGameTextFiles(2));
    m_Engine.ResetForGame();
    EXPECT_EQ(m_Engine.GetText(1), QStringLiteral("But !"));
}

// A data folder without the English sentences (set up by hand, or emptied)
// takes the installation's, under the player's language as over English.
TEST_F(TextFileLoadFolder, TheEnglishFileMissingFromThePlayersFolderComesFromTheInstallation)
{
    const QString installation = m_Folders.AppData() + QStringLiteral("/program");
    QDir(installation).mkpath(QStringLiteral("default_data/text"));
    QFile file(installation + QStringLiteral("/default_data/text/english.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(File(Category(1, {QStringLiteral("Goal!")}) + Category(2, {QStringLiteral("Saved!")})).toUtf8());
    file.close();
    // The German file lies in the player's folder and the English one in the installation, so the
    // search has to be made for each file on its own.
    WriteFile(File(Category(1, {QStringLiteral("Tor!")})).toUtf8(), QStringLiteral("german.xml"));
    g_FolderList[0] = installation;
    for (const int language : {0, 1})
    {
        // A new engine per language, so the second round cannot lean on categories left by the
        // first.
        TextEngine engine;
        EXPECT_TRUE(engine.LoadGameTextFiles(language)) << language;
        engine.ResetForGame();
        EXPECT_EQ(engine.GetText(1), QString::fromUtf8(language == 1 ? "Tor!" : "Goal!"));
        EXPECT_EQ(engine.GetText(2), QStringLiteral("Saved!")) << language;
    }
}

TEST_F(TextFileLoadFolder, ADamagedLanguageFileLeavesTheEnglishSentences)
{
    WriteFile(File(Category(1, {QStringLiteral("Goal!")})).toUtf8());
    WriteFile("<TEXT_FILE><CAT id=\"1\"><OBJ id=\"1\" text=\"Tor\"/>", QStringLiteral("german.xml"));
    // False reports the damaged file, not an empty engine: the English sentences are loaded and
    // can be used.
    EXPECT_FALSE(m_Engine.LoadGameTextFiles(1));
    m_Engine.ResetForGame();
    EXPECT_EQ(m_Engine.GetText(1), QStringLiteral("Goal!"));
}

// The shipped German and French sentences stand in for English ones of the
// same category and sentence numbers, with the same tokens, so that a
// translated sentence is drawn where its English one would be.
class TextFileLoadShippedLanguages : public TextEngineTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(TextFileLoadShippedLanguages, MatchTheEnglishCategoriesSentenceBySentence)
{
    const auto read = [](TextEngine& engine, const QString& name)
    {
        QFile file(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/text/") + name);
        return file.open(QIODevice::ReadOnly) && engine.ReadTextData(file.readAll(), name);
    };
    TextEngine english, own;
    ASSERT_TRUE(read(english, QStringLiteral("english.xml")));
    ASSERT_TRUE(read(own, QLatin1String(GetParam())));
    // Without this an empty translation would pass, as the loop below would have nothing to
    // compare.
    ASSERT_FALSE(own.Categories().isEmpty());
    // Matches from "[%" up to the next closing bracket, so a selector such as #2 is part of the
    // token.
    static const QRegularExpression token(QStringLiteral("\\[%[^\\]]*\\]"));
    // Collects a set, so a translation may reorder tokens or repeat one, but may not lose or add
    // one. Upper and lower case count as different here.
    const auto tokens = [](const std::optional<QString>& text)
    {
        QSet<QString> found;
        for (auto it = token.globalMatch(text.value_or(QString())); it.hasNext();)
            found.insert(it.next().captured());
        return found;
    };
    // The loop goes over the translated categories, so an English one without a translation is
    // accepted, but a translated one that English lacks is not.
    for (const TEXT_CATEGORY* category : own.Categories())
    {
        const auto match = std::find_if(english.Categories().begin(), english.Categories().end(),
                                        [&](const TEXT_CATEGORY* c) { return c->m_iId == category->m_iId; });
        ASSERT_NE(match, english.Categories().end()) << "category " << category->m_iId;
        ASSERT_EQ(category->m_lObjects.size(), (*match)->m_lObjects.size()) << "category " << category->m_iId;
        for (int i = 0; i < category->m_lObjects.size(); ++i)
        {
            const TEXT_OBJECT* translated = category->m_lObjects[i];
            // Sentences are paired by position, so the translation has to keep them in the English
            // order; the size check above makes the index valid for both lists.
            const TEXT_OBJECT* original = (*match)->m_lObjects[i];
            EXPECT_EQ(translated->m_iId, original->m_iId) << "category " << category->m_iId;
            EXPECT_EQ(tokens(translated->m_sText), tokens(original->m_sText))
                << "sentence " << translated->m_iId << ": "
                << translated->m_sText.value_or(QString()).toStdString();
        }
    }
}

// A new manager's first news items read in his language: the new job's
// subject and body, and the league's welcome with its rules.
TEST_P(TextFileLoadShippedLanguages, HoldTheNewsANewManagerReadsFirst)
{
    TextEngine own;
    QFile file(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/text/") + QLatin1String(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(own.ReadTextData(file.readAll(), QLatin1String(GetParam())));
    // Just the presence of these categories is checked here; their sentences are compared in the
    // test above.
    for (const int id : {3, 2, 248, 249})
    {
        const bool held = std::any_of(own.Categories().begin(), own.Categories().end(),
                                      [&](const TEXT_CATEGORY* c) { return c->m_iId == id; });
        EXPECT_TRUE(held) << "category " << id;
    }
}

// Both tests run for each file. The name is cut at the dot, which a test name may not contain, so
// "german.xml" gives "german".
INSTANTIATE_TEST_SUITE_P(Languages, TextFileLoadShippedLanguages,
                         ::testing::Values("german.xml", "french.xml"),
                         [](const auto& info)
                         { return std::string(info.param).substr(0, std::string(info.param).find('.')); });
} // namespace
