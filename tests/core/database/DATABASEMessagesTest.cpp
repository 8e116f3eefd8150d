#include "core/database/DATABASE.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
class DATABASEMessages : public ::testing::Test
{
protected:
    CMessage* File(int kind, int recipient, bool awaits = false, const QString& subject = QStringLiteral("S"),
                   const QString& body = QStringLiteral("B"))
    {
        auto* m = new CMessage();
        m->m_iKind = kind;
        m->m_iRecipientId = recipient;
        m->SetSubject(subject);
        m->SetBody(body);
        m->m_bChanged = false;
        m_Store.AddMessage(m, awaits);
        return m;
    }
    CPersonnel* Manager(bool human)
    {
        CPersonnel* p = m_World.AddPersonnel();
        p->m_bHumanManager = human;
        return p;
    }

    TestWorld m_World;
    DATABASE m_Store{QStringLiteral("test")};
};
} // namespace

TEST_F(DATABASEMessages, TextsAreCleanedOnTheWayIn)
{
    struct Case
    {
        const char* name;
        QString in;
        QString body;
        QString subject;
    };
    const Case cases[] = {
        {"line mark", QStringLiteral("One(nl)Two"), QStringLiteral("One\nTwo"), QStringLiteral("One Two")},
        {"line mark and blank", QStringLiteral("One(nl) Two"), QStringLiteral("One\nTwo"), QStringLiteral("One Two")},
        {"stray escape", QStringLiteral("One\\nTwo"), QStringLiteral("One Two"), QStringLiteral("One Two")},
        {"two line marks", QStringLiteral("One(nl)(nl)Two"), QStringLiteral("One\n\nTwo"), QStringLiteral("One Two")},
        {"nothing to clean", QStringLiteral("Plain <b>text</b>"), QStringLiteral("Plain <b>text</b>"),
         QStringLiteral("Plain <b>text</b>")},
    };
    for (const Case& c : cases)
    {
        CMessage* m = File(3, 0, false, c.in, c.in);
        EXPECT_EQ(m->GetBody(), c.body) << c.name;
        EXPECT_EQ(m->GetSubject(), c.subject) << c.name;
        EXPECT_TRUE(m->m_bChanged) << c.name;
    }
}

// A number always names the same message: a deleted message keeps its place
// and number, and the next message is appended.
TEST_F(DATABASEMessages, NumbersAreNeverReused)
{
    CMessage* first = File(3, 0);
    CMessage* second = File(3, 0, false, QStringLiteral("Second"));
    CMessage* third = File(3, 0);
    EXPECT_EQ(first->m_iNumber, 1);
    EXPECT_EQ(second->m_iNumber, 2);
    EXPECT_EQ(third->m_iNumber, 3);

    second->m_bDeleted = true;
    CMessage* fourth = File(3, 0);
    EXPECT_EQ(fourth->m_iNumber, 4);
    EXPECT_EQ(m_Store.GetMessage(2), second);
    EXPECT_EQ(m_Store.GetMessage(2)->GetSubject(), QStringLiteral("Second"));

    EXPECT_EQ(m_Store.GetMessage(0), nullptr);
    EXPECT_EQ(m_Store.GetMessage(-1), nullptr);
    EXPECT_EQ(m_Store.GetMessage(5), nullptr);
    EXPECT_EQ(m_Store.GetMessage(4), fourth);
}

TEST_F(DATABASEMessages, PersonalMessagesReachTheirHumanAddressee)
{
    CPersonnel* computer = Manager(false);
    CPersonnel* human = Manager(true);
    CPersonnel* otherHuman = Manager(true);
    // Subscriptions do not matter for a personal message.
    human->m_iNewsLevel = 0;
    human->m_bNewsGeneral = false;

    File(CMessage::KindPersonal, human->m_iId, true);
    File(CMessage::KindPersonal, computer->m_iId);
    File(CMessage::KindPersonal, otherHuman->m_iId);
    ASSERT_EQ(m_Store.Links().size(), 2);
    const CMessageLink* link = m_Store.Links().at(0);
    EXPECT_EQ(link->m_iMessageNumber, 1);
    EXPECT_EQ(link->m_iRecipientId, human->m_iId);
    EXPECT_TRUE(link->m_bAwaitsAnswer);
    EXPECT_FALSE(link->m_bRead);
    EXPECT_FALSE(link->m_bAnswered);
    EXPECT_EQ(link->m_iLinkNumber, 1);
    const CMessageLink* second = m_Store.Links().at(1);
    EXPECT_EQ(second->m_iMessageNumber, 3);
    EXPECT_EQ(second->m_iRecipientId, otherHuman->m_iId);
    EXPECT_FALSE(second->m_bAwaitsAnswer);
    EXPECT_EQ(second->m_iLinkNumber, 2);

    m_Store.ClearMessages();
    EXPECT_EQ(m_Store.Messages().size(), 0);
    EXPECT_EQ(m_Store.Links().size(), 0);
}
