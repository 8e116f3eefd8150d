#include "NewsTestSupport.h"

#include "core/database/CInjuryType.h"
#include "core/league/CGame.h"
#include "core/people/CContract.h"
#include "core/text/TEXT_CATEGORY.h"
#include "core/text/TEXT_OBJECT.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <functional>

namespace
{
// A language the game ships its news in: the sentences' file over the
// English ones, the interface's words (positions, lengths of time, injuries)
// and the settings' language number.
struct NewsLanguage
{
    const char* name;
    int settingsLanguage;
    const char* textFile;    // laid over "english.xml"; none for English
    const char* translation; // the built interface words; none for English
};
void PrintTo(const NewsLanguage& language, std::ostream* os)
{
    *os << language.name;
}

// The shipped phrases of the players' and the league's news, asked about
// worlds that let every phrase of a category have its turn: young and old
// players, short and long deals of new and own players, short and long
// injuries in and out of season; in each language the game writes news in.
class NewsPhrases : public NewsTest, public ::testing::WithParamInterface<NewsLanguage>
{
public:
    NewsPhrases()
    {
        const auto read = [](const QString& name, QByteArray& data)
        {
            QFile file(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/text/") + name);
            const bool opened = file.open(QIODevice::ReadOnly);
            data = file.readAll();
            return opened;
        };
        QByteArray english;
        EXPECT_TRUE(read(QStringLiteral("english.xml"), english));
        m_Engine.ReadTextData(english, QStringLiteral("english.xml"));
        const NewsLanguage& language = GetParam();
        m_Settings.m_iLanguage = static_cast<uint16_t>(language.settingsLanguage);
        if (language.textFile)
        {
            QByteArray own;
            EXPECT_TRUE(read(QLatin1String(language.textFile), own));
            EXPECT_TRUE(m_Engine.OverlayTextData(own, QLatin1String(language.textFile)));
        }
        if (language.translation)
        {
            EXPECT_TRUE(m_Translator.load(QStringLiteral("./data/languages/") +
                                          QLatin1String(language.translation)));
            QCoreApplication::installTranslator(&m_Translator);
        }

        BuildLeague();
        m_pLeague->SetCupName(QStringLiteral("Nordic Cup"));
        m_pLeague->m_iNationalTvMoney = 45000000;
        m_pLeague->m_iNationalTvYears = 5;
        // The season's last game lies 44 days ahead.
        m_pLeague->m_vSchedule.resize(1);
        m_pLeague->m_vSchedule[0].m_dDate = QDate(2014, 10, 15);
        StaffClub(AddClub(QStringLiteral("Tromsø"), QStringLiteral("Ravens")));
        m_pClub->m_iLocalTvMoney = 2500000;
        m_pClub->m_iLocalTvYears = 3;
        m_pBears = AddClub(QStringLiteral("Bergen"), QStringLiteral("Bears"));
        m_pPlayer =
            AddNamedPlayer(QStringLiteral("Ola"), QStringLiteral("Nordmann"), CPlayer::PosLeftWing, m_pClub);
        m_pGoalie =
            AddNamedPlayer(QStringLiteral("Jon"), QStringLiteral("Berg"), CPlayer::PosGoalie, m_pBears);
        CInjuryType* sprain = m_World.AddInjuryType(5, 20, 30);
        sprain->m_sName = QStringLiteral("Sprained Knee");
        sprain->m_sDescription = QStringLiteral("a sprained knee");
        sprain->m_sDescriptionCapital = QStringLiteral("A sprained knee");
        m_pPlayer->m_iInjuryId = sprain->m_iId;
        m_Game.m_iHomeTeam = m_pBears->m_iId;
        m_Game.m_iAwayTeam = m_pClub->m_iId;
    }

    // The three players the phrases are asked about, in turn.
    struct Scenario
    {
        int birthYear;
        bool ownClub;
        int years;
        int salary;
        int injuryDays;
    };
    void Apply(const Scenario& s)
    {
        m_pPlayer->m_dBirthDate = QDate(s.birthYear, 3, 1);
        m_Contract = CContract();
        m_Contract.m_bOwnTeamOffer = s.ownClub;
        for (int year = 0; year < s.years; ++year)
            m_Contract.SetYearSalary(year, 0, s.salary);
        m_pPlayer->m_iInjuryDays = static_cast<uint16_t>(s.injuryDays);
    }

    const TEXT_CATEGORY* Category(int id) const
    {
        for (const TEXT_CATEGORY* category : m_Engine.Categories())
            if (category->m_iId == id)
                return category;
        return nullptr;
    }

    ~NewsPhrases() override { QCoreApplication::removeTranslator(&m_Translator); }

    QTranslator m_Translator;
    CTeam* m_pBears = nullptr;
    CPlayer* m_pPlayer = nullptr;
    CPlayer* m_pGoalie = nullptr;
    CGame m_Game;
    CContract m_Contract;
};

const NewsPhrases::Scenario kScenarios[] = {
    {1995, true, 1, 500000, 10},    // a teenager re-signing for a season; a short injury
    {1978, false, 6, 6000000, 90},  // a veteran's big, long deal; out for months
    {1988, false, 3, 1200000, 200}, // in his prime; out for the season
};

// What the generators hand the phrases, by the shape of their request.
enum class Shape
{
    Contract,     // player, club, league, contract
    OfferSheet,   // player, club, other club, league, contract
    PlayerClub,   // player, club, league
    Waiver,       // player, club, other club, league
    League,       // league
    LocalTv,      // league, club
    Transfer,     // club, other club, league, player (as a player), fee
    TradeSubject, // club, other club, league, two players
    TradeBody,    // club, other club, league, two lists
    GameInjury,   // player, club, opponent, game, league
    Winner,       // club, other club, league, series, competition
    Award,        // winner, club, league, award
    StaffAward,   // a staff member, club, league, award
    Inductee,     // a player; the goalie for a goalie's category
    GoalieInductee
};

struct PhrasePair
{
    int subject;
    int body;
    Shape shape;
    bool frequent; // news of every week of the season
};
const PhrasePair kPairs[] = {
    {22, 21, Shape::Contract, false},
    {16, 15, Shape::Contract, false},
    {12, 11, Shape::Contract, true},
    {7, 6, Shape::Contract, true},
    {5, 4, Shape::Contract, true},
    {54, 53, Shape::OfferSheet, false},
    {56, 55, Shape::OfferSheet, false},
    {50, 49, Shape::Contract, false},
    {246, 247, Shape::PlayerClub, false},
    {228, 229, Shape::PlayerClub, false},
    {311, 312, Shape::Waiver, true},
    {222, 223, Shape::PlayerClub, false},
    {230, 231, Shape::League, false},
    {232, 233, Shape::LocalTv, false},
    {58, 59, Shape::PlayerClub, true},
    {239, 240, Shape::Transfer, true},
    {24, 23, Shape::TradeSubject, true},
    {25, 26, Shape::TradeSubject, true},
    {27, 28, Shape::GameInjury, true},
    {35, 36, Shape::GameInjury, true},
    {33, 34, Shape::GameInjury, true},
    {213, 212, Shape::PlayerClub, true},
    {214, 215, Shape::PlayerClub, true},
    {216, 217, Shape::PlayerClub, true},
    {211, 210, Shape::Winner, false},
    {234, 235, Shape::League, false},
    {236, 237, Shape::League, false},
    {219, 220, Shape::Inductee, false},
    {219, 221, Shape::GoalieInductee, false},
};
// The bodies of the awards by their kind, under subject 209.
const int kAwardBodies[] = {197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207};
} // namespace

// Words that give away an English sentence in a German or French news item
// (the names of the test's world are none of them).
const QRegularExpression kEnglishWords(
    QStringLiteral("\\b(the|has|have|his|with|and|of|for|year|years|days|weeks|months|sprained|knee|"
                   "wing|goalie|contract|signed|injured|trade)\\b"),
    QRegularExpression::CaseInsensitiveOption);

TEST_P(NewsPhrases, EveryPhraseReadsWellAndHasItsTurn)
{
    const bool english = GetParam().textFile == nullptr;
    using namespace TextKind;
    const QString fee = QStringLiteral("$1,500,000");
    const QString sends =
        QStringLiteral("Ola Nordmann, LW, 24<br>1st Round Draft Pick (Tromsø), 2015 Entry Draft");
    const QString gets = QStringLiteral("Jon Berg, G, 24");
    const QString series = QStringLiteral("4 - 2");
    const QString award = QStringLiteral("Aurora Trophy");
    const std::map<Shape, std::function<QString(int)>> ask = {
        {Shape::Contract,
         [&](int id) {
             return m_Engine.GetText(id, m_pPlayer, Person, m_pClub, Team, m_pLeague, League, &m_Contract,
                                     Contract);
         }},
        {Shape::OfferSheet,
         [&](int id)
         {
             return m_Engine.GetText(id, m_pPlayer, Person, m_pBears, Team, m_pClub, Team, m_pLeague, League,
                                     &m_Contract, Contract);
         }},
        {Shape::PlayerClub,
         [&](int id) { return m_Engine.GetText(id, m_pPlayer, Person, m_pClub, Team, m_pLeague, League); }},
        {Shape::Waiver,
         [&](int id) {
             return m_Engine.GetText(id, m_pPlayer, Person, m_pBears, Team, m_pClub, Team, m_pLeague, League);
         }},
        {Shape::League, [&](int id) { return m_Engine.GetText(id, m_pLeague, League); }},
        {Shape::LocalTv, [&](int id) { return m_Engine.GetText(id, m_pLeague, League, m_pClub, Team); }},
        {Shape::Transfer,
         [&](int id)
         {
             return m_Engine.GetText(id, m_pBears, Team, m_pClub, Team, m_pLeague, League, m_pPlayer, Player,
                                     &fee, String);
         }},
        {Shape::TradeSubject,
         [&](int id)
         {
             return m_Engine.GetText(id, m_pClub, Team, m_pBears, Team, m_pLeague, League, m_pPlayer, Person,
                                     m_pGoalie, Person);
         }},
        {Shape::TradeBody,
         [&](int id)
         {
             return m_Engine.GetText(id, m_pClub, Team, m_pBears, Team, m_pLeague, League, &sends, String,
                                     &gets, String);
         }},
        {Shape::GameInjury,
         [&](int id)
         {
             return m_Engine.GetText(id, m_pPlayer, Person, m_pClub, Team, m_pBears, Team, &m_Game, Game,
                                     m_pLeague, League);
         }},
        {Shape::Winner,
         [&](int id)
         {
             return m_Engine.GetText(id, m_pClub, Team, m_pBears, Team, m_pLeague, League, &series, String,
                                     &m_pLeague->GetCupName(), String);
         }},
        {Shape::Award,
         [&](int id) {
             return m_Engine.GetText(id, m_pPlayer, Person, m_pClub, Team, m_pLeague, League, &award, String);
         }},
        {Shape::StaffAward,
         [&](int id) {
             return m_Engine.GetText(id, m_pManager, Person, m_pClub, Team, m_pLeague, League, &award,
                                     String);
         }},
        {Shape::Inductee, [&](int id) { return m_Engine.GetText(id, m_pPlayer, Person); }},
        {Shape::GoalieInductee, [&](int id) { return m_Engine.GetText(id, m_pGoalie, Person); }},
    };

    // Asks the category about each scenario until every phrase had its turn
    // (or a phrase is plainly never chosen), checking each text as it comes.
    const auto exercise = [&](int id, Shape shape, int fewest, int most)
    {
        SCOPED_TRACE(testing::Message() << "category " << id);
        const TEXT_CATEGORY* category = Category(id);
        ASSERT_NE(category, nullptr);
        const int count = category->m_lObjects.size();
        EXPECT_GE(count, fewest);
        EXPECT_LE(count, most);
        for (int round = 0; round < 3 * count; ++round)
            for (const Scenario& scenario : kScenarios)
            {
                Apply(scenario);
                const QString text = ask.at(shape)(id);
                SCOPED_TRACE(text.toStdString());
                EXPECT_FALSE(text.contains(QLatin1String("#error"), Qt::CaseInsensitive));
                EXPECT_FALSE(text.contains(QLatin1String("[%")));
                EXPECT_FALSE(text.contains(QLatin1String("  ")));
                EXPECT_FALSE(text.trimmed().isEmpty());
                EXPECT_EQ(text, text.trimmed());
                // German keeps the English name of the Hall of Fame.
                if (!english)
                {
                    EXPECT_FALSE(Readable(text).remove(QStringLiteral("Hall of Fame")).contains(kEnglishWords))
                        << "English words: " << Readable(text).toStdString();
                }
            }
        for (const TEXT_OBJECT* object : category->m_lObjects)
            EXPECT_GT(object->m_iUsesThisGame, 0) << "phrase " << object->m_iId << " never had its turn";
    };
    for (const PhrasePair& pair : kPairs)
    {
        exercise(pair.subject, pair.shape, 3, pair.frequent ? 5 : 4);
        const Shape body = pair.shape == Shape::TradeSubject ? Shape::TradeBody : pair.shape;
        exercise(pair.body, body, pair.frequent ? 4 : 3, pair.frequent ? 8 : 4);
    }
    exercise(209, Shape::Award, 3, 4);
    for (int body : kAwardBodies)
        exercise(body, Shape::Award, 3, 4);
    exercise(208, Shape::StaffAward, 3, 4);
}

const NewsLanguage kLanguages[] = {
    {"English", 0, nullptr, nullptr},
    {"German", 1, "german.xml", "rimeholt_de"},
    {"French", 2, "french.xml", "rimeholt_fr"},
};
INSTANTIATE_TEST_SUITE_P(Languages, NewsPhrases, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });
