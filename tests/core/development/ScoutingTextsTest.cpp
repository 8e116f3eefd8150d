// The scouting words the game ships: every category a report asks for is there
// with several sentences, at least one for every player, and each sentence
// names only the objects its category is asked with.
#include "core/database/CSettings.h"
#include "core/helper/CHelper.h"
#include "core/text/TEXT_CATEGORY.h"
#include "core/text/TEXT_OBJECT.h"
#include "core/text/TextEngine.h"
#include "tests/core/development/DevelopmentTestSupport.h"

#include <QFile>
#include <algorithm>
#include <QRegularExpression>
#include <QSet>

namespace
{
// Categories asked about the player, his club and its league.
const QList<int> kAboutThePlayer = {
    40,  41,  42,  43,  44,  45,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  75,  76,
    77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,
    116, 117, 130, 131, 132, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178,
    179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 258};
// Categories that also name one of the club's players; the level lines may get none.
const QList<int> kWithTeammate = {98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108,
                                  109, 110, 111, 112, 113, 114, 115, 118, 119, 120, 121,
                                  122, 123, 124, 125, 126, 127, 128, 129, 256, 257};
// These are asked with the teammate's slot present but null, so their sentences must do without a
// second person. That keeps them apart from kWithTeammate, whose sentences must name one.
const QList<int> kLevelLines = {140, 141, 142, 143, 144, 145, 146, 147};

// Reads the shipped English texts into an engine of its own and sets up the two people the
// sentences are asked about: a player of 19 without a club and a teammate on m_pTeam. The tests
// hand club and league to GetText themselves, so the player needs no team.
class ScoutingTexts : public DevelopmentTest
{
protected:
    void SetUp() override
    {
        QFile file(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/text/english.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The bytes are kept because the German and French test reads them again as the base under
        // each language.
        m_Raw = file.readAll();
        ASSERT_TRUE(m_Engine.ReadTextData(m_Raw, file.fileName()));
        m_Engine.ResetForGame();
        // The global pointer leads to a member of this fixture while the test runs. TearDown must
        // put the old one back, or it would point to a destroyed object; the language a test sets
        // also stays out of the other tests.
        m_pSavedSettings = g_pSettings;
        g_pSettings = &m_Settings;
        m_pLeague->SetAbbreviation(QStringLiteral("RHL"));
        m_pPlayer = AddPlayer(CPlayer::PosCentre, 19, -1);
        m_World.SetName(m_pPlayer, QStringLiteral("Eli"), QStringLiteral("Strand"));
        m_pMate = AddPlayer(CPlayer::PosCentre, 27);
        m_World.SetName(m_pMate, QStringLiteral("Nils"), QStringLiteral("Berg"));
    }
    void TearDown() override { g_pSettings = m_pSavedSettings; }

    // Returns the first category with the id, or null when the texts have none. Callers check for
    // null before they use the result, or rely on an earlier check of the same id.
    const TEXT_CATEGORY* Find(int id) const
    {
        for (const TEXT_CATEGORY* category : m_Engine.Categories())
            if (category->m_iId == id)
                return category;
        return nullptr;
    }

    QByteArray m_Raw;
    TextEngine m_Engine;
    CSettings m_Settings;
    CSettings* m_pSavedSettings = nullptr;
    CPlayer* m_pPlayer = nullptr;
    CPlayer* m_pMate = nullptr;
};
} // namespace

TEST_F(ScoutingTexts, EveryCategoryOffersSeveralSentencesForEveryPlayer)
{
    for (const QList<int>* list : {&kAboutThePlayer, &kWithTeammate, &kLevelLines})
        for (int id : *list)
        {
            SCOPED_TRACE(id);
            const TEXT_CATEGORY* category = Find(id);
            ASSERT_NE(category, nullptr);
            EXPECT_GE(category->m_lObjects.size(), 2);
            // Counts the sentences without conditions, which fit every player. With five
            // sentences, three of them conditional, open ends at 2 and the category passes; a
            // fourth condition would leave 1 and fail.
            int open = 0;
            // The set starts empty for each category, so a sentence may not repeat within one but
            // may appear in another.
            QSet<QString> seen;
            for (const TEXT_OBJECT* object : category->m_lObjects)
            {
                // A sentence without text counts as an empty string, so two of them in one
                // category fail as duplicates.
                const QString text = object->m_sText.value_or(QString());
                open += object->m_lConditions.isEmpty() ? 1 : 0;
                EXPECT_FALSE(seen.contains(text)) << text.toStdString();
                seen.insert(text);
                // The report keeps its texts in the local 8-bit encoding.
                for (QChar ch : text)
                    EXPECT_LT(ch.unicode(), 128) << text.toStdString();
            }
            EXPECT_GE(open, 2);
        }
}

TEST_F(ScoutingTexts, SentencesNameOnlyTheirObjects)
{
    using namespace TextKind;
    // Matches the end of any token that asks for the second object, whatever the token's name, so
    // no form of the teammate can slip into these categories.
    const QRegularExpression teammate(QStringLiteral("#2\\]"));
    for (int id : kAboutThePlayer + kLevelLines)
    {
        const TEXT_CATEGORY* category = Find(id);
        ASSERT_NE(category, nullptr) << id;
        for (const TEXT_OBJECT* object : category->m_lObjects)
            EXPECT_FALSE(object->m_sText.value_or(QString()).contains(teammate)) << id;
    }
    for (int id : kWithTeammate)
    {
        const TEXT_CATEGORY* category = Find(id);
        ASSERT_NE(category, nullptr) << id;
        // Stricter than the check above: each sentence needs the link token itself, and another
        // token with #2 does not count.
        for (const TEXT_OBJECT* object : category->m_lObjects)
            EXPECT_TRUE(object->m_sText.value_or(QString()).contains(QStringLiteral("[%personlink#2]")))
                << id;
    }
    // Every sentence, asked as the report asks, fills all its tokens.
    for (int id : kAboutThePlayer + kWithTeammate + kLevelLines)
    {
        // Chooses the form of the call, not whether a teammate is given: the level lines use the
        // teammate form with null. The empty slot still counts, so club and league stay third and
        // fourth.
        const bool withMate = kWithTeammate.contains(id) || kLevelLines.contains(id);
        // Null is ruled out here: the two loops above looked up these same ids, and a failed
        // ASSERT would have ended the test.
        const TEXT_CATEGORY* category = Find(id);
        // The engine picks the sentence, so a category is asked as many times as it has sentences.
        for (int round = 0; round < category->m_lObjects.size(); ++round)
        {
            const QString text =
                withMate
                    ? m_Engine.GetText(id, m_pPlayer, Player, kLevelLines.contains(id) ? nullptr : m_pMate,
                                       Player, m_pTeam, Team, m_pLeague, League, {}, None, -1)
                    : m_Engine.GetText(id, m_pPlayer, Player, m_pTeam, Team, m_pLeague, League, {}, None, {},
                                       None, -1);
            SCOPED_TRACE(testing::Message() << id << ": " << text.toStdString());
            EXPECT_FALSE(text.contains(QLatin1String("[%")));
            EXPECT_FALSE(text.contains(QLatin1String("#ERROR")));
            // A token filled with nothing between two words leaves two spaces in a row, which this
            // finds.
            EXPECT_FALSE(text.contains(QLatin1String("  ")));
            EXPECT_TRUE(text.endsWith(QLatin1Char('.')));
            if (kWithTeammate.contains(id))
            {
                // Only the teammate is called Berg; the player is Strand. A sentence that fell
                // back on the player's own name would fail here.
                EXPECT_TRUE(text.contains(QLatin1String("Berg")));
            }
        }
    }
}

// The German and French games write their reports in their language: every
// category a report asks for is held by the language's file, and its
// sentences, asked as the report asks, fill their tokens and hold no English.
TEST_F(ScoutingTexts, TheGermanAndFrenchReportsAreWrittenInTheirLanguage)
{
    using namespace TextKind;
    // Whole words only, in any case. With Unicode properties an accented letter belongs to its
    // word; without them the French "Isère" would match "is", because the word would seem to end
    // before the "è".
    const QRegularExpression english(
        QStringLiteral("\\b(the|he|his|is|and|of|our|not|with|player|good|level)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const struct
    {
        int language;
        const char* file;
    } languages[] = {{1, "german.xml"}, {2, "french.xml"}};
    for (const auto& language : languages)
    {
        SCOPED_TRACE(language.file);
        QFile file(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/text/") + QLatin1String(language.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // This engine holds the language's file alone. The other one starts from English, so a
        // category the language lacks would still be found there, and only this one can show the
        // gap.
        TextEngine own;
        ASSERT_TRUE(own.ReadTextData(file.readAll(), QLatin1String(language.file)));
        // The first readAll left its file at the end, so the bytes are read again through a second
        // file object.
        QFile again(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/text/") + QLatin1String(language.file));
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        TextEngine engine;
        ASSERT_TRUE(engine.ReadTextData(m_Raw, QStringLiteral("english.xml")));
        // The overlay needs the English texts in place first, and the engine is reset only after
        // both are loaded.
        ASSERT_TRUE(engine.OverlayTextData(again.readAll(), QLatin1String(language.file)));
        engine.ResetForGame();
        // g_pSettings points to m_Settings, so code that reads the global settings sees this
        // language from here on.
        m_Settings.m_iLanguage = static_cast<uint16_t>(language.language);
        for (int id : kAboutThePlayer + kWithTeammate + kLevelLines)
        {
            const bool held = std::any_of(own.Categories().begin(), own.Categories().end(),
                                          [id](const TEXT_CATEGORY* c) { return c->m_iId == id; });
            EXPECT_TRUE(held) << "category " << id;
            const bool withMate = kWithTeammate.contains(id) || kLevelLines.contains(id);
            // Four requests show at most four different sentences, whatever the size of the
            // category.
            for (int round = 0; round < 4; ++round)
            {
                const QString text =
                    withMate ? engine.GetText(id, m_pPlayer, Player, kLevelLines.contains(id) ? nullptr : m_pMate,
                                              Player, m_pTeam, Team, m_pLeague, League, {}, None, -1)
                             : engine.GetText(id, m_pPlayer, Player, m_pTeam, Team, m_pLeague, League, {}, None,
                                              {}, None, -1);
                SCOPED_TRACE(testing::Message() << id << ": " << text.toStdString());
                EXPECT_FALSE(text.contains(QLatin1String("[%")));
                EXPECT_FALSE(text.contains(QLatin1String("  ")));
                EXPECT_TRUE(text.endsWith(QLatin1Char('.')));
                // Tags are cut out first, since words inside markup are not part of the sentence.
                // The removal works on a copy because it changes the string it is called on. The
                // names of the people, the club and the league contain none of the listed English
                // words, so they can stay.
                static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
                EXPECT_FALSE(QString(text).remove(tag).contains(english)) << "English words";
            }
        }
    }
    m_Settings.m_iLanguage = 0;
}
