/*
 * Checks the messages that staff events leave in the message store, by posting an event and
 * reading the newest message back. Two tests load echo texts whose output begins with the category
 * number, so an assertion shows which category was asked for and whom it named. One goes through
 * StaffJobs, where a roster hook and scripted random numbers steer what is filed. The last posts
 * nothing and runs the text engine over the shipped phrases instead.
 */
#include "NewsTestSupport.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CMessageLink.h"
#include "core/news/StaffNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPersonnelHooks.h"
#include "core/team/CTeam.h"
#include "core/text/TEXT_CATEGORY.h"
#include "core/transactions/StaffJobs.h"

#include <QFile>
#include <functional>

namespace
{
// Every category the manager and staff news ask for: subject and body.
struct NewsPair
{
    int subject;
    int body;
    bool frequent; // computer-run clubs give this news all season long
};
// A body number does not follow from its subject: 153 goes with 156 because 154 and 155 are a pair
// of their own, and 3 goes with 2. No number appears twice, so LoadEchoTexts writes one category
// per number. A pair added here also has to meet the phrase counts of the last test.
const NewsPair kStaffPairs[] = {{3, 2, false},     {248, 249, false}, {301, 302, true}, {303, 304, true},
                                {309, 310, false}, {153, 156, true},  {299, 300, true}, {226, 227, true},
                                {224, 225, true},  {305, 306, false}, {161, 162, true}, {157, 158, true},
                                {307, 308, true},  {154, 155, false}};

class StaffNews : public NewsTest
{
protected:
    StaffNews()
    {
        // The league has to exist before its id can be given to the club, and StaffClub has to run
        // before m_pClub and m_pManager are read.
        BuildLeague();
        StaffClub(m_World.AddTeam());
        m_pClub->m_iLeagueId = m_pLeague->m_iId;
        // The head coach news is posted about this same person, so the expected categories depend
        // on the function and its flag, not on the job the person holds.
        m_pPerson = m_pManager;
        ResetPersonnelHooks();
    }
    // The hooks outlive a test, so they are reset at both ends: a roster count replaced in one
    // test must not reach the next.
    ~StaffNews() override { ResetPersonnelHooks(); }

    // Each category answers with its number and the club and person it names.
    void LoadEchoTexts()
    {
        QString xml;
        // Both %1 markers take the id, while [%teamname] is left for the text engine because no
        // digit follows its percent sign. Category 301 then answers with "C301: ", the club and
        // the person.
        for (const NewsPair& pair : kStaffPairs)
            for (int id : {pair.subject, pair.body})
                xml +=
                    QStringLiteral(
                        "<CAT id=\"%1\"><OBJ id=\"1\" text=\"C%1: [%teamname] / [%personname f l]\"/></CAT>")
                        .arg(id);
        LoadTexts(xml);
    }

    CPersonnel* m_pPerson = nullptr; // the staff member the news are about
};
} // namespace

TEST_F(StaffNews, HeadersCategoriesAndObjects)
{
    struct Case
    {
        const char* name;
        std::function<void(CTeam*, CPersonnel*)> post;
        int subject, body;
        bool personal;
        int answer;
    };
    const Case cases[] = {
        {"job in danger, manager", [](CTeam* t, CPersonnel* p) { PostJobSecurityNews(t, p, true); }, 301, 302,
         false, -1},
        {"job in danger, head coach", [](CTeam* t, CPersonnel* p) { PostJobSecurityNews(t, p, false); }, 303,
         304, false, -1},
        {"manager left", PostManagerLeftNews, 309, 310, false, -1},
        {"manager fired", [](CTeam* t, CPersonnel* p) { PostStaffFiredNews(t, p, true); }, 153, 156, false,
         -1},
        {"head coach fired", [](CTeam* t, CPersonnel* p) { PostStaffFiredNews(t, p, false); }, 299, 300,
         false, -1},
        {"manager retired", PostManagerRetiredNews, 226, 227, false, -1},
        {"head coach retired", PostHeadCoachRetiredNews, 224, 225, false, -1},
        {"job offer", PostJobOfferNews, 305, 306, true, CMessage::AnswerJobOffer},
        {"manager contract", PostManagerContractNews, 161, 162, false, -1},
        {"manager appointed", [](CTeam* t, CPersonnel* p) { PostStaffAppointedNews(t, p, true); }, 157, 158,
         false, -1},
        {"head coach appointed", [](CTeam* t, CPersonnel* p) { PostStaffAppointedNews(t, p, false); }, 307,
         308, false, -1},
        {"human manager fired", PostHumanManagerFiredNews, 154, 155, false, -1},
    };
    LoadEchoTexts();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int links = m_Store.Links().size();
        c.post(m_pClub, m_pPerson);
        CMessage* m = Last();
        EXPECT_EQ(m->GetSubject(), QStringLiteral("C%1: Tromsø / Kari Lund").arg(c.subject));
        EXPECT_EQ(m->GetBody(), QStringLiteral("C%1: Tromsø / Kari Lund").arg(c.body));
        EXPECT_EQ(m->m_iKind, c.personal ? CMessage::KindPersonal : CMessage::KindNews);
        EXPECT_EQ(m->m_iCategory, 0);
        EXPECT_EQ(m->m_byLevel, 3);
        EXPECT_EQ(m->m_iLeagueIds[0], m_pLeague->m_iId);
        EXPECT_EQ(m->m_iTeamIds[0], -1);
        EXPECT_EQ(m->m_iRefKind, CMessage::RefTeam);
        EXPECT_EQ(m->m_iRefId, m_pClub->m_iId);
        // News for everybody has recipient 0; the job offer goes to the person it is made to.
        EXPECT_EQ(m->m_iRecipientId, c.personal ? m_pPerson->m_iId : 0);
        EXPECT_EQ(m->m_iAnswerCode, c.answer);
        EXPECT_EQ(m->m_Date, QDate(2014, 9, 1));
        // Only the job offer waits for the manager's answer.
        if (c.personal)
        {
            ASSERT_EQ(m_Store.Links().size(), links + 1);
            EXPECT_TRUE(m_Store.Links().at(links)->m_bAwaitsAnswer);
        }
    }
    EXPECT_EQ(Filed(), static_cast<int>(std::size(cases)));
}

TEST_F(StaffNews, LeagueRulesSummary)
{
    struct Case
    {
        const char* name;
        // With both deadlines switched on only the trading deadline is mentioned. A cap of 0 or
        // -100 reads as no cap and a floor of 0 or -1 as no floor, whereas a floor of 1 is printed
        // as $1.
        bool trading, transfer;
        int cap, floor;
        const char* rules;
    };
    const Case cases[] = {
        {"trading deadline wins over transfer deadline", true, true, 64000000, 44000000,
         "The NOHL trading deadline is on February 27th, 2015, the salary cap is $64,000,000 and the salary "
         "floor is "
         "$44,000,000."},
        {"transfer deadline", false, true, 64000000, 0,
         "The NOHL transfer deadline is on January 31st, 2015, the salary cap is $64,000,000 and has no "
         "salary "
         "floor."},
        {"nothing", false, false, 0, -1,
         "The NOHL has no trading deadline, has no salary cap and has no salary floor."},
        {"a floor of one dollar counts", false, false, -100, 1,
         "The NOHL has no trading deadline, has no salary cap and the salary floor is $1."},
    };
    // The subject has a single person marker and the body two numbered ones, so the result shows
    // the order in which the people are handed over for each.
    LoadTexts(QStringLiteral(
        "<CAT id=\"248\"><OBJ id=\"1\" text=\"[%teamname] / [%personname f l] / [%leagueabbr]\"/></CAT>"
        "<CAT id=\"249\"><OBJ id=\"1\" text=\"[%personname f l#1] meets [%personname f l#2] in the "
        "[%leaguename].\"/></CAT>"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetRules(c.trading, c.transfer, c.cap, c.floor);
        PostLeagueRulesNews(m_pClub, m_pPerson, m_pLeague);
        CMessage* m = Last();
        // The owner in the subject; the new manager, then the owner in the body.
        EXPECT_EQ(m->GetSubject(), QStringLiteral("Tromsø / Olav Brekke / NOHL"));
        // The loaded phrase ends with the league's name, so the two breaks and the rules sentence
        // come from PostLeagueRulesNews itself.
        EXPECT_EQ(m->GetBody(),
                  QStringLiteral("Kari Lund meets Olav Brekke in the Nordic Hockey League.<br><br>") +
                      QString::fromUtf8(c.rules));
        EXPECT_EQ(m->m_iKind, CMessage::KindPersonal);
        EXPECT_EQ(m->m_iRecipientId, m_pPerson->m_iId);
        EXPECT_EQ(m->m_iLeagueIds[0], -1); // the manager's inbox only
        EXPECT_EQ(m->m_iRefId, m_pClub->m_iId);
        EXPECT_FALSE(m_Store.Links().at(m_Store.Links().size() - 1)->m_bAwaitsAnswer);
    }
}

// Taking over a club announces it, and with players on the roster the new
// manager gets the league's rules; leaving it is news too.
TEST_F(StaffNews, JobChangesFileTheirNews)
{
    LoadEchoTexts();
    CTeam* expansion = m_World.AddTeam();
    expansion->m_iLeagueId = m_pLeague->m_iId;
    expansion->m_sName = QStringLiteral("Narvik");
    // With an empty roster the take-over files the announcement alone, so the count stays at 1.
    PersonnelHooks().countRosterPlayers = [](CTeam*) { return 0; };
    g_Random.ScriptReals({0.5});
    StaffJobs::TakeOverTeam(*m_pPerson, expansion);
    ASSERT_EQ(Filed(), 1);
    EXPECT_EQ(Last()->GetSubject(), QStringLiteral("C3: Narvik / Kari Lund"));

    PersonnelHooks().countRosterPlayers = [](CTeam*) { return 22; };
    StaffJobs::LeaveTeam(*m_pPerson);
    ASSERT_EQ(Filed(), 2);
    EXPECT_EQ(Last()->GetSubject(), QStringLiteral("C309: Narvik / Kari Lund"));

    g_Random.ScriptReals({0.5});
    StaffJobs::TakeOverTeam(*m_pPerson, m_pClub);
    // Two more than before, as 22 players on the roster bring the rules news along with the
    // announcement. Message numbers start at 1, so message 3 is the announcement and the newest,
    // message 4, the rules.
    ASSERT_EQ(Filed(), 4);
    EXPECT_EQ(m_Store.GetMessage(3)->GetSubject(), QStringLiteral("C3: Tromsø / Kari Lund"));
    EXPECT_EQ(Last()->GetSubject(), QStringLiteral("C248: Tromsø / Olav Brekke"));
    g_Random.ClearScript();
}

// The shipped phrases answer every category of these news with finished
// sentences, and offer enough of them to stay fresh over a long career.
TEST_F(StaffNews, ShippedPhrasesCoverEveryCategory)
{
    QFile file(QStringLiteral(RIMEHOLT_SOURCE_DIR "/default_data/text/english.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    m_Engine.ReadTextData(file.readAll(), file.fileName());
    m_pOwner->SetTeamId(m_pClub->m_iId);
    m_pPerson->m_iContractYears = 3;
    m_pPerson->SetSalary(450000);

    // Counts the phrases in the first category with this id. An id that the file lacks gives 0,
    // which fails the lower limits below.
    auto count = [&](int id)
    {
        for (const TEXT_CATEGORY* category : m_Engine.Categories())
            if (category->m_iId == id)
                return static_cast<int>(category->m_lObjects.size());
        return 0;
    };
    for (const NewsPair& pair : kStaffPairs)
    {
        SCOPED_TRACE(testing::Message() << "categories " << pair.subject << "/" << pair.body);
        // Frequent news needs 3 to 5 subjects and 4 to 8 bodies, the rest 2 to 4 of each.
        EXPECT_GE(count(pair.subject), pair.frequent ? 3 : 2);
        EXPECT_GE(count(pair.body), pair.frequent ? 4 : 2);
        EXPECT_LE(count(pair.subject), pair.frequent ? 5 : 4);
        EXPECT_LE(count(pair.body), pair.frequent ? 8 : 4);
        for (int round = 0; round < 8; ++round)
        {
            for (int id : {pair.subject, pair.body})
            {
                using namespace TextKind;
                // The league rules news speaks of two people, so it gets the owner as a second
                // person; the other categories get one person.
                const QString text =
                    id == 248 || id == 249
                        ? QString(m_Engine.GetText(id, m_pClub, Team, m_pPerson, Person, m_pOwner, Person,
                                                   m_pLeague, League))
                        : QString(m_Engine.GetText(id, m_pClub, Team, m_pPerson, Person, m_pLeague, League));
                SCOPED_TRACE(text.toStdString());
                // An unresolved marker would show as an error text or a left-over "[%", and a
                // marker that resolved to nothing could leave two spaces side by side.
                EXPECT_FALSE(text.contains(QLatin1String("#Error"), Qt::CaseInsensitive));
                EXPECT_FALSE(text.contains(QLatin1String("[%")));
                EXPECT_FALSE(text.trimmed().isEmpty());
                EXPECT_FALSE(text.contains(QLatin1String("  ")));
            }
        }
    }
}
