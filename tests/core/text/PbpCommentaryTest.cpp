// The commentary the game ships: every builder finds its category in "english.xml",
// every line names only objects its builder passes, and a live game does not repeat
// itself.
#include "core/database/CArena.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/PbpTestSupport.h"
#include "core/text/TEXT_CATEGORY.h"
#include "core/text/TEXT_OBJECT.h"
#include "core/text/TextTestSupport.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <map>
#include <set>

namespace
{
const char* const kShippedFile = RIMEHOLT_SOURCE_DIR "/default_data/text/english.xml";

// One sentence of the file as written, before the engine reads it.
struct RawLine
{
    int category = 0;
    int id = 0;
    QString text;
    QSet<int> conditions;
    QList<int> exclusions; // ids named by MUTEX1 and MUTEX2
};

struct RawFile
{
    QString error;
    std::vector<RawLine> lines;
    std::map<int, int> categoryCount; // how often each CAT id appears
};

RawFile ReadRawFile()
{
    RawFile raw;
    QFile file(QString::fromUtf8(kShippedFile));
    if (!file.open(QIODevice::ReadOnly))
    {
        raw.error = QStringLiteral("cannot open");
        return raw;
    }
    QXmlStreamReader xml(&file);
    int category = -1;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"CAT")
        {
            category = xml.attributes().value(QStringLiteral("id")).toInt();
            ++raw.categoryCount[category];
        }
        else if (name == u"OBJ")
        {
            RawLine line;
            line.category = category;
            line.id = xml.attributes().value(QStringLiteral("id")).toInt();
            line.text = xml.attributes().value(QStringLiteral("text")).toString();
            raw.lines.push_back(line);
        }
        else if (name == u"TXT" && !raw.lines.empty())
            raw.lines.back().text = xml.readElementText();
        else if ((name == u"MUTEX1" || name == u"MUTEX2") && !raw.lines.empty())
            raw.lines.back().exclusions << xml.attributes().value(QStringLiteral("dont_use_id")).toInt();
        else if (name == u"COND" && !raw.lines.empty())
            raw.lines.back().conditions.insert(xml.attributes().value(QStringLiteral("id")).toInt());
    }
    if (xml.hasError())
        raw.error = xml.errorString();
    return raw;
}

// The token names a play-by-play line may use, selector removed.
const QSet<QString> kKnownTokens = {
    QStringLiteral("personname l"),      QStringLiteral("personname f l"),
    QStringLiteral("personname f"),      QStringLiteral("personnickname"),
    QStringLiteral("teamname"),          QStringLiteral("teamname nick"),
    QStringLiteral("teamname nickname"), QStringLiteral("teamnickname"),
    QStringLiteral("game arena"),        QStringLiteral("game attendance"),
    QStringLiteral("game score"),        QStringLiteral("game faceoff won"),
    QStringLiteral("game goalie wins"),  QStringLiteral("game goalie losses"),
    QStringLiteral("game goalie ties"),  QStringLiteral("game goalie gaa"),
    QStringLiteral("playerposition"),
};

// The object a token names: "p1".."p5" a person, "t1".."t3" a team, empty for the game
// or no object; the token's name comes back without its selector.
QString ObjectOfToken(QString& name)
{
    int selector = 1;
    for (int n = 1; n <= 5; ++n)
    {
        const QString s = QStringLiteral("#%1").arg(n);
        if (name.contains(s))
        {
            selector = n;
            name.remove(s);
            break;
        }
    }
    if (name.contains(u"team"))
        return QStringLiteral("t%1").arg(selector);
    if (name.contains(u"person") || name.contains(u"player") || name.contains(u"game goalie"))
        return QStringLiteral("p%1").arg(selector);
    if (name.contains(u"league"))
        return QStringLiteral("t1");
    if (name.contains(u"game"))
        return QString();
    if (name.contains(u"skater") || name.contains(u"goalie"))
        return QStringLiteral("p1");
    return QString();
}

// What each pattern hands over: persons p1, p2 and teams t1, t2.
const std::map<std::string, QString> kPatternObjects = {
    {"G", ""},
    {"P", "p1"},
    {"PT", "p1 t1"},
    {"PTO", "p1 t1 t2"},
    {"PP", "p1 p2"},
    {"PPT", "p1 p2 t1 t2"},
    {"PPT1", "p1 p2 t1"},
    {"PPTO", "p1 p2 t1 t2"},
    {"PPT-swapped", "p1 p2 t1 t2"},
    {"TT", "t1 t2"},
    {"RT", "p1 t1"},
    {"PT*", "p1 t1"},
    {"PTT*", "p1 t1 t2"},
    {"nobody", ""},
};

// Categories whose lines may name fewer objects than the pattern carries, because in
// play a slot can be empty (an empty token reads as a gap) or stand for someone else.
// "?" marks an object that may name only lines that require a player (condition 1, 5
// or 6 on the first person).
const std::map<int, QString> kNamedObjects = {
    // The goalie is missing when the net is empty.
    {483, "p1 t1"},
    {490, "p1 t1"},
    {493, "p1 t1"},
    {494, "p1 t1"},
    {485, "p1 t1"},
    {486, "p1 t1"},
    {487, "p1 t1"},
    {488, "p1 t1"},
    {489, "p1 t1"},
    {238, "p1 t1"},
    // A missed shot names the goalie or, at an empty net, a defender.
    {242, "p1 t1 t2"},
    {507, "p1 t1 t2"},
    // A save made before the goalie covers the puck comes without the shooter.
    {422, "p1? t1? p2 t2"},
    {467, "p1? p2"},
    {469, "p1? p2"},
    {423, "p2 t2"},
    {424, "p2 t2"},
    {428, "p2 t2"},
    // The other player is the shooter or the one who took the rebound.
    {426, "p1 t2"},
    // Icing can come without a carrier, the puck over the glass without an opponent.
    {432, "p1? t1? t2?"},
    {503, "p1 t1 t2"},
    // No player at all for the penalty call.
    {504, ""},
    // After a miss the opponent on the puck may be missing; the zone lines name the shooter.
    {386, "p1 t1"},
    {390, "p1 t1"},
    {400, "p1 t1"},
    {399, "p1 t1"},
    {398, "p1 t1"},
    {397, "p1 t1"},
    {392, "p1 t1"},
    {415, "p1 t1"},
    {418, "p1 t1"},
    {419, "p1 t1"},
    {420, "p1 t1"},
    {421, "p1 t1"},
    {408, "p1 t1"},
    {411, "p1 t1"},
    {412, "p1 t1"},
    {413, "p1 t1"},
    {414, "p1 t1"},
    {401, "p1 t1"},
    {404, "p1 t1"},
    {405, "p1 t1"},
    {406, "p1 t1"},
    {407, "p1 t1"},
    // The side that wins the puck back may win it through the shooter's own checker or
    // the blocker himself: the lines name only the new carrier.
    {387, "p1 t1"},
    {393, "p1 t1"},
    {416, "p1 t1"},
    {409, "p1 t1"},
    {402, "p1 t1"},
    {353, "p1 t1"},
    {357, "p1 t1"},
    {380, "p1 t1"},
    {373, "p1 t1"},
    {366, "p1 t1"},
    // A loose puck has no carrier; after a block the last team slot is the home team.
    {389, "p2 t2"},
    {395, "p2 t2"},
    {355, "p2"},
    {359, "p2"},
    // Held up skating back can happen with no defender at hand.
    {333, "p1 t1 t2"},
    // A clear can be made with no opponent on the puck; a stopped clear names the
    // clearer or the opponent in the one player slot.
    {438, "p1 t1"},
    {439, "p1 t1"},
    {440, "p1 t1"},
    {442, "p1 t1"},
    {443, "p1 t1"},
    {444, "p1 t1"},
    {441, "t1 t2"},
};

// Which objects a builder gets in the plays that leave some out; every builder is
// also asked with all of them.
const std::map<int, std::vector<QString>> kMissingInPlay = {
    {483, {"p1 t1 t2"}}, {490, {"p1 t1 t2"}}, {493, {"p1 t1 t2"}}, {494, {"p1 t1 t2"}}, {485, {"p1 t1 t2"}},
    {486, {"p1 t1 t2"}}, {487, {"p1 t1 t2"}}, {488, {"p1 t1 t2"}}, {489, {"p1 t1 t2"}}, {238, {"p1 t1 t2"}},
    {422, {"p2 t1 t2"}}, {467, {"p2 t1 t2"}}, {469, {"p2 t1 t2"}}, {423, {"p2 t1 t2"}}, {424, {"p2 t1 t2"}},
    {428, {"p2 t1 t2"}}, {389, {"p2 t1 t2"}}, {395, {"p2 t1 t2"}}, {355, {"p2 t1 t2"}}, {359, {"p2 t1 t2"}},
    {432, {"t1 t2"}},    {503, {"p1 t1 t2"}}, {504, {"t1 t2"}},    {438, {"p1 p2 t1"}}, {439, {"p1 p2 t1"}},
    {440, {"p1 p2 t1"}}, {442, {"p1 p2 t1"}}, {443, {"p1 p2 t1"}}, {444, {"p1 p2 t1"}},
};

// The engine writes " " for a token whose object is missing: a gap the player would see.
const QRegularExpression kGap(QStringLiteral("  |^ | $| [.,!?;:']"));

class PbpCommentaryTest : public PbpGameTest
{
protected:
    void SetUp() override
    {
        PbpGameTest::SetUp();
        m_Game.m_iArenaId = m_World.AddArena(QStringLiteral("Harbour Hall"))->m_iId;
        m_Game.m_iAttendance = 11250;

        QFile file(QString::fromUtf8(kShippedFile));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        m_Engine.ReadTextData(file.readAll(), file.fileName());
        m_Engine.SetLiveGame(&m_LiveGame);
        m_LiveGame.goalieLine = LiveGameContext::GoalieLine{12, 7, 2, 55, 21 * 3600};
        m_Engine.ResetForGame();
    }
    // The away player first, as the carrier; teams given as the clear gives them.
    PbpArgs Args(const QString& present) const
    {
        const QStringList have = present.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return {&m_Game, have.contains(QStringLiteral("p1")) ? m_pAwayPlayer : nullptr,
                have.contains(QStringLiteral("p2")) ? m_pHomePlayer : nullptr,
                have.contains(QStringLiteral("t1")) ? m_pAway : nullptr,
                have.contains(QStringLiteral("t2")) ? m_pHome : nullptr};
    }
    int ObjectCount(int category) const
    {
        for (const TEXT_CATEGORY* c : m_Engine.Categories())
            if (c->m_iId == category)
                return c->m_lObjects.size();
        return 0;
    }
};

using PbpCommentary = PbpCommentaryTest;

TEST_F(PbpCommentary, ShippedFileHoldsEveryCategoryOnceWithUniqueIds)
{
    const RawFile raw = ReadRawFile();
    ASSERT_TRUE(raw.error.isEmpty()) << raw.error.toStdString();
    for (const PbpBuilderRow& row : PbpBuilders())
    {
        const auto it = raw.categoryCount.find(row.category);
        EXPECT_TRUE(it != raw.categoryCount.end() && it->second == 1)
            << row.name << " category " << row.category;
        EXPECT_GE(ObjectCount(row.category), 2) << row.name;
    }
    // Exclusions find a sentence by its id among those read before, so no id may
    // stand twice and an excluded sentence must come first.
    std::set<int> ids;
    for (const RawLine& line : raw.lines)
    {
        for (int excluded : line.exclusions)
            EXPECT_TRUE(ids.count(excluded)) << "line " << line.id << " excludes " << excluded;
        EXPECT_TRUE(ids.insert(line.id).second) << "id " << line.id;
    }
}

// Every token is one the game knows, closed, and names an object the builder hands
// over in every play that uses the category.
TEST_F(PbpCommentary, TokensNameOnlyObjectsTheBuilderPasses)
{
    const RawFile raw = ReadRawFile();
    ASSERT_TRUE(raw.error.isEmpty());
    std::map<int, const PbpBuilderRow*> builders;
    for (const PbpBuilderRow& row : PbpBuilders())
        builders[row.category] = &row;

    const QRegularExpression token(QStringLiteral("\\[%([^\\]]*)\\]"));
    for (const RawLine& line : raw.lines)
    {
        const auto builder = builders.find(line.category);
        if (builder == builders.end())
            continue;
        SCOPED_TRACE(QStringLiteral("category %1, line %2: %3")
                         .arg(line.category)
                         .arg(line.id)
                         .arg(line.text)
                         .toStdString());
        const auto override = kNamedObjects.find(line.category);
        const QString named =
            override != kNamedObjects.end() ? override->second : kPatternObjects.at(builder->second->pattern);
        const QStringList allowed = named.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool requiresPlayer =
            line.conditions.contains(1) || line.conditions.contains(5) || line.conditions.contains(6);

        // Each "[%" is closed before the next one opens.
        for (qsizetype open = line.text.indexOf(u"[%"); open >= 0; open = line.text.indexOf(u"[%", open + 2))
        {
            const qsizetype close = line.text.indexOf(u']', open);
            const qsizetype next = line.text.indexOf(u"[%", open + 2);
            EXPECT_TRUE(close > open && (next < 0 || close < next)) << "unclosed token";
        }
        for (const auto& match : token.globalMatch(line.text))
        {
            QString name = match.captured(1).toLower();
            const QString object = ObjectOfToken(name);
            EXPECT_TRUE(kKnownTokens.contains(name)) << "unknown token " << name.toStdString();
            if (object.isEmpty())
                continue;
            const bool plain = allowed.contains(object);
            const bool withPlayer = allowed.contains(object + QLatin1Char('?')) && requiresPlayer;
            EXPECT_TRUE(plain || withPlayer)
                << "names " << object.toStdString() << ", allowed: " << named.toStdString();
        }
    }
}

// The live view reads "#", "&&", "$$", "??", "**" and the section signs as its own
// markers, and the sentences are stored as 8-bit text.
TEST_F(PbpCommentary, LinesHoldNoLineMarkersAndStayPlainText)
{
    const RawFile raw = ReadRawFile();
    ASSERT_TRUE(raw.error.isEmpty());
    const QRegularExpression markers(QStringLiteral("&&|\\$\\$|\\?\\?|\\*\\*|\u00a7|<"));
    for (const RawLine& line : raw.lines)
    {
        QString text = line.text;
        text.remove(QRegularExpression(QStringLiteral("\\[%[^\\]]*\\]")));
        EXPECT_FALSE(text.contains(QLatin1Char('#')) || text.contains(markers)) << line.text.toStdString();
        for (QChar c : line.text)
            EXPECT_LT(c.unicode(), 128) << line.text.toStdString();
    }
}

// "a" or "an" depends on the word that follows, and a token's word is not known
// until the game fills it in: "a Iron Heights stick", "a 8-year deal".
TEST_F(PbpCommentary, NoArticleStandsBeforeAToken)
{
    const RawFile raw = ReadRawFile();
    ASSERT_TRUE(raw.error.isEmpty());
    const QRegularExpression article(QStringLiteral("\\b[Aa]n? \\[%"));
    for (const RawLine& line : raw.lines)
        EXPECT_FALSE(line.text.contains(article)) << line.text.toStdString();
}

// Asked as the plays ask them, every builder gives a finished sentence: no error text,
// no token left, and no gap where an object was missing.
TEST_F(PbpCommentary, EveryBuilderGivesAFinishedSentence)
{
    for (const PbpBuilderRow& row : PbpBuilders())
    {
        std::vector<QString> plays = {QStringLiteral("p1 p2 t1 t2")};
        if (const auto it = kMissingInPlay.find(row.category); it != kMissingInPlay.end())
            plays = it->second;
        for (const QString& play : plays)
        {
            // Two rounds of the category, so every sentence the play allows is seen.
            for (int i = 0; i < 2 * ObjectCount(row.category); ++i)
            {
                QString phrase = row.call(Args(play));
                SCOPED_TRACE(row.name + " (" + play.toStdString() + "): " + phrase.toStdString());
                EXPECT_FALSE(phrase.contains(u"#Error", Qt::CaseInsensitive));
                EXPECT_FALSE(phrase.contains(u"[%"));
                // The goalie's pressure line joins the line before it.
                if (row.category == 451 && phrase.startsWith(QLatin1Char(' ')))
                    phrase.remove(0, 1);
                EXPECT_FALSE(phrase.trimmed().isEmpty());
                EXPECT_FALSE(phrase.contains(kGap));
            }
        }
    }
}

// Within one game a pool is used up before any of its sentences comes back.
TEST_F(PbpCommentary, NoLineRepeatsBeforeItsPoolIsUsedUp)
{
    for (const PbpBuilderRow& row : PbpBuilders())
    {
        m_Engine.ResetForGame();
        const PbpArgs args = Args(QStringLiteral("p1 p2 t1 t2"));
        std::vector<QString> heard;
        for (int i = 0; i < 3 * ObjectCount(row.category); ++i)
            heard.push_back(row.call(args));
        const std::set<QString> pool(heard.begin(), heard.end());
        const std::set<QString> firstRound(heard.begin(), heard.begin() + pool.size());
        EXPECT_EQ(firstRound.size(), pool.size()) << row.name;
        EXPECT_GE(pool.size(), 2u) << row.name;
    }
}

// Pools sized to how often a situation comes up in a game.
TEST_F(PbpCommentary, FrequentSituationsHaveLargePools)
{
    struct Case
    {
        const char* name;
        std::vector<int> categories;
        int least;
    };
    const Case cases[] = {
        {"faceoffs, passes, carries, shots, saves, misses, giveaways",
         {244, 340, 344, 242, 422, 253, 238, 323, 334, 330, 250, 251},
         10},
        {"goals from a shot", {241}, 10},
        {"other goals", {506, 466, 468}, 5},
        {"hits, blocks, dump-ins, clears, rebounds, zone entries",
         {252, 480, 481, 482, 243, 434, 435, 436, 438, 439, 440,
          441, 443, 444, 426, 427, 428, 497, 505, 470, 471},
         5},
        {"stoppages, penalties, fights, goalie reactions",
         {254, 255, 503, 432, 504, 510, 511, 516, 451, 452, 453, 423, 424, 245},
         3},
    };
    for (const Case& c : cases)
        for (int category : c.categories)
            EXPECT_GE(ObjectCount(category), c.least) << c.name << ": category " << category;
}

// The game-opening lines hang on the availability drawn for each game, so the first
// words of a broadcast change from one game to the next.
TEST_F(PbpCommentary, OpeningLinesDifferBetweenGames)
{
    g_Random.InitGenrand(2014);
    std::set<QString> openings, matchups, settings;
    for (int game = 0; game < 30; ++game)
    {
        m_Engine.ResetForGame();
        openings.insert(PbpGameOpeningPhrase(&m_Game));
        matchups.insert(PbpMatchupPhrase(&m_Game, m_pHome, m_pAway));
        settings.insert(PbpGameSettingPhrase(&m_Game));
    }
    EXPECT_GE(openings.size(), 6u);
    EXPECT_GE(matchups.size(), 5u);
    EXPECT_GE(settings.size(), 5u);
}
} // namespace
