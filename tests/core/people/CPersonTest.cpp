/*
 * Checks what players and staff share as persons: age, birth date, mood, body measures, names,
 * links, birth place and picture. Ages are compared with a plain count of years written out in the
 * tests, and random results are pinned by scripting the draws in the order in which the code takes
 * them. Several texts depend on global objects, the settings, the name pool and the installed
 * translators, so the tests set these up first and put them back or clear them at the end. The
 * picture test works on real files in a temporary folder.
 */
#include "core/database/CCity.h"
#include "core/database/CNamePool.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CSettings.h"
#include "core/database/CState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "support/TestWorld.h"
#include "tests/core/people/PlayerTestSupport.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

// An age is read from a table of the day's birthdays: for every birth date
// of a long span, on days about the leap day and the turn of the year, it
// equals the count of whole years by year, month and day.
TEST(CPerson, AgeFromTheDaysBirthdaysEqualsTheCountOfWholeYears)
{
    // The days surround 29 February in a leap year and in common years. 2100 is among them because
    // it is divisible by four and still has no leap day.
    const QDate days[] = {QDate(2012, 2, 28), QDate(2012, 2, 29), QDate(2012, 3, 1), QDate(2013, 2, 28),
                          QDate(2013, 3, 1),  QDate(2014, 12, 31), QDate(2015, 1, 1), QDate(2100, 2, 28)};
    CPlayer p;
    for (const QDate& day : days)
    {
        int mismatches = 0;
        // The span runs 400 days past the day asked, so it also takes in people not yet born,
        // whose count of years is negative.
        for (QDate birth(1880, 1, 1); birth <= day.addDays(400); birth = birth.addDays(1))
        {
            p.SetBirthDate(birth.year(), birth.month(), birth.day());
            int age = day.year() - birth.year();
            // The year difference is one too high until the birthday has come. Someone born on 29
            // February is therefore a year older on 1 March in a common year.
            if (day.month() < birth.month() || (day.month() == birth.month() && day.day() < birth.day()))
                --age;
            // The cast makes the expected value wrap as an unsigned age does, -1 becoming 65535.
            // All mismatches are counted, but only the first five of a day are reported, to keep a
            // broken table from flooding the output.
            if (p.GetAgeAt(day) != static_cast<uint16_t>(age) && ++mismatches <= 5)
                ADD_FAILURE() << "born " << birth.toString(Qt::ISODate).toStdString() << " on "
                              << day.toString(Qt::ISODate).toStdString() << ": " << p.GetAgeAt(day)
                              << " for " << age;
        }
        EXPECT_EQ(mismatches, 0) << day.toString(Qt::ISODate).toStdString();
    }
}

// The day's work asks for ages today and on the leagues' opening days in
// turn: every answer is the count of whole years on the day asked, however
// many days come in turn and in whatever order.
TEST(CPerson, AgesAskedOnSeveralDaysInTurnCountTheYearsOfTheDayAsked)
{
    // The order jumps back and forth and returns to days already asked, so an answer kept from
    // another day would show. Between 1 and 2 October 2013 the player born on 2 October 1993 goes
    // from 19 to 20.
    const QDate days[] = {QDate(2013, 10, 1), QDate(2013, 10, 4), QDate(2014, 3, 1),  QDate(2013, 10, 2),
                          QDate(2012, 2, 29), QDate(2013, 10, 1), QDate(2015, 6, 30), QDate(2013, 10, 4)};
    CPlayer early, late;
    early.SetBirthDate(1993, 10, 2);
    late.SetBirthDate(1996, 2, 29);
    const auto count = [](const QDate& birth, const QDate& day)
    {
        int age = day.year() - birth.year();
        if (day.month() < birth.month() || (day.month() == birth.month() && day.day() < birth.day()))
            --age;
        return age;
    };
    // From the second round on, each day has been asked before, which tests the return to a known
    // day as well as the first visit.
    for (int round = 0; round < 3; ++round)
        for (const QDate& day : days)
            for (const CPlayer* p : {&early, &late})
                EXPECT_EQ(p->GetAgeAt(day), count(p->m_dBirthDate, day))
                    << "round " << round << " on " << day.toString(Qt::ISODate).toStdString();
}

TEST(CPerson, AgeCountsTheMonthBeforeTheDay)
{
    CPlayer p;
    // A leap day birth shows the order of comparison: on 1 March 2013 the day 1 is below 29, yet
    // the month is later, so the birthday has passed and the age is 21.
    p.SetBirthDate(1992, 2, 29);
    const struct
    {
        QDate on;
        int age;
    } cases[] = {
        {QDate(2013, 2, 28), 20}, {QDate(2013, 3, 1), 21},  {QDate(2012, 2, 28), 19},
        {QDate(2012, 2, 29), 20}, {QDate(2016, 2, 29), 24}, {QDate(1992, 2, 29), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.GetAgeAt(c.on), c.age) << c.on.toString().toStdString();
    {
        // The calls without a date read the game's current day, which this block sets.
        GameDate today(QDate(2013, 3, 1));
        EXPECT_EQ(p.GetAge(), 21);
        EXPECT_EQ(p.GetAgeThisYear(), 21);
        EXPECT_EQ(p.GetAgeText(), QStringLiteral("Age 21"));
    }
    // The second argument picks the cutoff rule. By whole years this player turns 22 on 1 March
    // 2014, so the answer of 22 needs a cutoff in the year after the season's start.
    EXPECT_EQ(p.GetAgeAtSeasonCutoff(2013, 1), 21);
    EXPECT_EQ(p.GetAgeAtSeasonCutoff(2013, 3), 22);
    EXPECT_EQ(p.GetAgeAtSeasonCutoff(2013, 2), 21);
}

TEST(CPerson, RandomBirthDateFitsTheMonth)
{
    // The birth year is the game's year less the age asked, 2013 - 18 = 1995. A birthday late in
    // the year thus leaves the person 17 on this day.
    GameDate today(QDate(2013, 8, 15));
    CPlayer p;
    // The third case adds a tiny amount to 1/12 so that rounding cannot drop the draw back into
    // January; its high day draw then has to end at 28, the length of February 1995.
    const struct
    {
        double month, day;
        QDate expected;
    } cases[] = {
        {0.0, 0.0, QDate(1995, 1, 1)},
        {1.0, 1.0, QDate(1995, 12, 31)}, // top draws stay inside the year and month
        {1.0 / 12 + 1e-9, 0.999, QDate(1995, 2, 28)},
    };
    for (const auto& c : cases)
    {
        // The month is drawn before the day, since the number of days depends on the month.
        g_Random.ScriptReals({c.month, c.day});
        p.SetRandomBirthDate(18);
        EXPECT_EQ(p.m_dBirthDate, c.expected);
    }
    g_Random.ClearScript();
}

TEST(CPerson, MoodTextsAndPictures)
{
    // Words and pictures have their own limits: 100 and 90 share a word but not a picture, and so
    // do 10 and 4.
    const struct
    {
        int happiness;
        const char* word;
        const char* picture;
    } cases[] = {
        {100, "Very Happy", "player_mood_great"}, {90, "Very Happy", "player_mood_very_good"},
        {70, "Happy", "player_mood_good"},        {40, "Okay", "player_mood_undecided"},
        {15, "Unhappy", "player_mood_unhappy"},   {10, "Angry", "player_mood_very_unhappy"},
        {4, "Angry", "player_mood_angry"},
    };
    CPlayer p;
    for (const auto& c : cases)
    {
        p.m_iHappiness = static_cast<uint16_t>(c.happiness);
        EXPECT_EQ(p.GetHappinessText(), QString::fromLatin1(c.word)) << c.happiness;
        EXPECT_EQ(CPlayer::GetHappinessIconName(c.happiness), QString::fromLatin1(c.picture)) << c.happiness;
    }
    // This lookup takes values on a much smaller scale than happiness, with the same set of
    // pictures, so the two functions cannot stand in for each other.
    const struct
    {
        int value;
        const char* picture;
    } scale[] = {{17, "player_mood_great"},    {13, "player_mood_very_good"}, {10, "player_mood_good"},
                 {7, "player_mood_undecided"}, {5, "player_mood_unhappy"},    {3, "player_mood_very_unhappy"},
                 {2, "player_mood_angry"}};
    for (const auto& c : scale)
        EXPECT_EQ(CPerson::GetMoodIconName(c.value), QString::fromLatin1(c.picture)) << c.value;

    p.m_iContentment = 95;
    // Changes are held within 0 to 100: 95 + 15 stops at 100, and 10 - 15 below stops at 0.
    p.ChangeContentment(15);
    EXPECT_EQ(p.m_iContentment, 100);
    p.m_iContentment = 10;
    p.ChangeContentment(-15);
    EXPECT_EQ(p.m_iContentment, 0);
    EXPECT_EQ(p.GetContentmentText(), QStringLiteral("Angry"));
}

TEST(CPerson, BodyTextsInBothUnits)
{
    CSettings settings;
    CSettings* old = g_pSettings;
    // The global pointer refers to a local object from here on, so the old one has to be put back
    // before the test returns.
    g_pSettings = &settings;
    CPlayer p;
    // Height and weight are stored in inches and pounds whatever the display: 72 is six feet, and
    // in metric 72 x 2.54 gives 183 cm and 200 lbs gives 91 kg.
    p.m_iHeight = 72;
    p.m_iWeight = 200;
    EXPECT_EQ(p.GetHeightText(), QStringLiteral("6'0''"));
    EXPECT_EQ(p.GetWeightText(), QStringLiteral("200 lbs"));
    p.m_iHeight = 73;
    EXPECT_EQ(p.GetHeightText(), QStringLiteral("6'1''"));
    settings.m_bMetricSystem = true;
    p.m_iHeight = 72;
    EXPECT_EQ(p.GetHeightText(), QStringLiteral("183 cm"));
    EXPECT_EQ(p.GetWeightText(), QStringLiteral("91 kg"));
    settings.m_iDateFormat = 0;
    p.SetBirthDate(1990, 3, 3);
    EXPECT_EQ(HelperOrDefault().GetBirthDateText(p), QStringLiteral("March 3rd, 1990"));
    // 11, 12 and 13 are the trap: they take "th" although they end in 1, 2 and 3, whereas 21, 22
    // and 23 follow their last digit.
    for (int day : {1, 2, 11, 12, 13, 21, 22, 23, 24, 31})
    {
        p.SetBirthDate(1990, 1, day);
        const QString text = HelperOrDefault().GetBirthDateText(p);
        const char* ending = (day == 1 || day == 21 || day == 31) ? "st"
                             : (day == 2 || day == 22)            ? "nd"
                             : (day == 23)                        ? "rd"
                                                                  : "th";
        EXPECT_TRUE(text.contains(QString::number(day) + QLatin1String(ending))) << text.toStdString();
    }
    // A format number without a pattern gives an empty text instead of falling back to another
    // format.
    settings.m_iDateFormat = 7;
    EXPECT_EQ(HelperOrDefault().GetBirthDateText(p), QString());
    g_pSettings = old;
}

namespace
{
// A translation of one month name, as a translation file of the interface gives.
class MonthTranslator : public QTranslator
{
public:
    // Answers for a single word in the helper's context. The null string for anything else tells
    // Qt to go on to the source text, so the rest of the date stays English.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "CHelper") == 0 && qstrcmp(source, "March") == 0)
            return QStringLiteral("Mars");
        return QString();
    }
    // The base class has no translation file loaded and would call itself empty, although this one
    // has a word to give.
    bool isEmpty() const override { return false; }
};
} // namespace

// The birth date speaks in the display helper's words, so a translated game
// shows its own month names.
TEST(CPerson, BirthDateTakesTheHelpersMonthNames)
{
    CSettings settings;
    CSettings* old = g_pSettings;
    g_pSettings = &settings;
    CPlayer p;
    p.SetBirthDate(1990, 3, 13);
    MonthTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(HelperOrDefault().GetBirthDateText(p), QStringLiteral("Mars 13th, 1990"));
    // Taking the translator out before asking again shows that the month name is looked up on each
    // call and not kept from the first.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(HelperOrDefault().GetBirthDateText(p), QStringLiteral("March 13th, 1990"));
    g_pSettings = old;
}

TEST(CPerson, NamesAndLinks)
{
    g_NamePool.Clear();
    CPlayer p;
    // A person without name entries has an empty name; the missing pointer must not be followed.
    EXPECT_EQ(p.GetFirstName(), QString());
    p.m_pFirstName = g_NamePool.AddFirstName(QStringLiteral("Åsa"));
    // The angle brackets stay as they are in plain names but have to be escaped in links, where
    // they would otherwise be read as a tag.
    p.m_pLastName = g_NamePool.AddLastName(QStringLiteral("<Berg>"));
    p.m_iId = 12;
    EXPECT_EQ(p.GetFullName(), QStringLiteral("Åsa <Berg>"));
    EXPECT_EQ(p.GetShortName(), QStringLiteral("Å. <Berg>"));
    // The link comes back as a reference to a text that later calls reuse, so its content is good
    // for a limited number of calls.
    const QString& first = p.GetLink(true, false);
    EXPECT_EQ(first, QStringLiteral("<a href=player#12 style=\"color: #8fd3ff;text-decoration:none\">Åsa "
                                    "&lt;Berg&gt;</a>"));
    // A copy, needed because the text behind the reference is going to change.
    const QString kept = first;
    CPersonnel staff;
    staff.m_iRole = 4;
    staff.m_iId = 3;
    EXPECT_TRUE(staff.GetLastNameLink(true).startsWith(QStringLiteral("<a href=personal_retired#3 ")));
    EXPECT_TRUE(p.GetLink(false, true).startsWith(QStringLiteral("<a href=player_retired#12 ")));
    EXPECT_EQ(first, kept); // still valid after two more calls
    // With the three links made before, these calls bring the total to six. Five texts are kept in
    // turn, shared by players and staff and by all three link methods, so a caller may hold at
    // most five links at once.
    for (int i = 0; i < 3; ++i)
        p.GetFirstNameLink(false);
    EXPECT_NE(first, kept); // the sixth call reuses the first text
    EXPECT_EQ(staff.GetRoleText(), QStringLiteral("Scout"));
    EXPECT_EQ(p.GetRoleText(), QStringLiteral("Player"));
    // A role number without a name gives an empty text.
    EXPECT_EQ(CPerson::GetRoleText(9), QString());
    g_NamePool.Clear();
}

TEST(CPerson, NameFitsTheBirthPlace)
{
    TestWorld world;
    g_NamePool.Clear();
    // List 3 holds "Ivo/Novak", list 4 "Lasse/Berg".
    for (auto [first, last, list] : {std::tuple{"Ivo", "Novak", 3}, std::tuple{"Lasse", "Berg", 4}})
    {
        CNamePoolEntry* f = g_NamePool.AddFirstName(QString::fromLatin1(first));
        CNamePoolEntry* l = g_NamePool.AddLastName(QString::fromLatin1(last));
        f->m_iNameList = l->m_iNameList = list;
        // The tables hold indices into the pool, not the entries, and each list's count is kept
        // apart, so both have to be filled for a draw to find the name.
        g_NamePool.m_alTables[CNamePool::kFirstNames][list].append(f->m_iIndex);
        g_NamePool.m_alTables[CNamePool::kLastNames][list].append(l->m_iIndex);
        g_NamePool.m_aiNumbers[CNamePool::kFirstNames][list] = 1;
        g_NamePool.m_aiNumbers[CNamePool::kLastNames][list] = 1;
    }
    CNation* czech = world.AddNation(0);
    // The values are pairs of a name list and its weight, and m_iValue is the number of pairs:
    // here list 3 with weight 10.
    czech->m_lValues = {3, 10};
    czech->m_iValue = 1;
    CNation* swede = world.AddNation(1);
    swede->m_lValues = {4, 10};
    swede->m_iValue = 1;
    CState* state = world.AddState(7);
    // Two pairs, list 4 with weight 5 and list 3 with weight 5, counted in m_iValue2 for a state.
    state->m_lValues = {4, 5, 3, 5};
    state->m_iValue2 = 2;
    auto* city = new CCity();
    city->m_iStateId = 7;
    city->m_sName = QStringLiteral("Mora");
    g_Cities.append(city);
    state->m_sAbbreviation = QStringLiteral("DA");

    CPlayer p;
    p.m_iNationId = 0;
    // State pairs first: weights 5 and 5, a target of 5 falls on the second pair.
    p.m_iBirthCityId = 0;
    // The draws choose the list, the first name and the last name, in this order.
    g_Random.ScriptReals({0.5, 0.0, 0.0});
    p.GenerateName();
    EXPECT_EQ(p.GetFullName(), QStringLiteral("Ivo Novak"));
    EXPECT_EQ(p.GetBirthPlaceText(true), QStringLiteral("Mora, DA"));
    EXPECT_EQ(p.GetBirthPlaceText(false), QStringLiteral("Mora"));
    // Without a birth city: the second nationality half of the time.
    p.m_iBirthCityId = -1;
    p.m_iSecondNationId = 1;
    // Without a city and with two nations, one more draw comes first and chooses the nation: 0.49
    // takes the second, while 0.5 below already keeps the first.
    g_Random.ScriptReals({0.49, 0.0, 0.0, 0.0});
    p.GenerateName();
    EXPECT_EQ(p.GetFullName(), QStringLiteral("Lasse Berg"));
    g_Random.ScriptReals({0.5, 0.0, 0.0, 0.0});
    p.GenerateName();
    EXPECT_EQ(p.GetFullName(), QStringLiteral("Ivo Novak"));
    EXPECT_EQ(p.GetBirthPlaceText(true), QStringLiteral("Unknown"));
    g_Random.ClearScript();
    g_NamePool.Clear();
}

// Players and staff name their pictures the one way, and whatever their names
// hold, the picture is looked for inside the pictures folder only.
TEST(CPerson, PictureNamesStayInsideTheirFolder)
{
    CNamePoolEntry first, last;
    // Path separators become underscores and no two dots in a row survive, while accented letters
    // are kept. The birth date follows as day, month and year, so 4 July 1990 ends in 4_7_1990.
    const struct
    {
        const char* first;
        const char* last;
        const char* file;
    } cases[] = {
        {"Jan", "Novak", "Jan_Novak_4_7_1990.png"},
        {"..", "..", "_._4_7_1990.png"},
        {"../../x", "y", "_._x_y_4_7_1990.png"},
        {"a/b", "c\\d", "a_b_c_d_4_7_1990.png"},
        {"Åke", "Öberg", "Åke_Öberg_4_7_1990.png"},
    };
    for (const auto& c : cases)
    {
        first.m_sName = QString::fromUtf8(c.first);
        last.m_sName = QString::fromUtf8(c.last);
        CPlayer player;
        CPersonnel staff;
        for (CPerson* person : {static_cast<CPerson*>(&player), static_cast<CPerson*>(&staff)})
        {
            person->m_pFirstName = &first;
            person->m_pLastName = &last;
            person->SetBirthDate(1990, 7, 4);
            const QString name = person->GetPictureFileName(QStringLiteral(".png"));
            EXPECT_EQ(name, QString::fromUtf8(c.file)) << c.first << " " << c.last;
            // Checks the rule itself apart from the table, so an expected name typed wrongly could
            // not let a path through.
            EXPECT_FALSE(name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
                         name.contains(QLatin1String("..")))
                << c.first << " " << c.last;
        }
    }

    // A picture planted beside the folder is not reached through the names; the
    // person's own picture inside it is, the ".jpg" before the ".png".
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("pics")));
    const QDir pics(root.filePath(QStringLiteral("pics")));
    // This is the file that "../x" and "y" would reach from the pictures folder if the names were
    // used unchanged. The images differ in width, so the width tells which one was found.
    ASSERT_TRUE(QImage(3, 3, QImage::Format_RGB32).save(root.filePath(QStringLiteral("x_y_4_7_1990.png"))));
    CPersonnel staff;
    first.m_sName = QStringLiteral("../x");
    last.m_sName = QStringLiteral("y");
    staff.m_pFirstName = &first;
    staff.m_pLastName = &last;
    staff.SetBirthDate(1990, 7, 4);
    // Has to come before the person's own pictures are saved, as only now does a hit mean that the
    // search left the folder.
    EXPECT_TRUE(staff.FindPicture(pics).isNull());
    ASSERT_TRUE(QImage(5, 5, QImage::Format_RGB32).save(pics.filePath(staff.GetPictureFileName(".png"))));
    ASSERT_TRUE(QImage(7, 7, QImage::Format_RGB32).save(pics.filePath(staff.GetPictureFileName(".jpg"))));
    // Both pictures exist by now, and the width of 7 belongs to the ".jpg", so the result does not
    // follow the order of saving.
    EXPECT_EQ(staff.FindPicture(pics).width(), 7);
}
