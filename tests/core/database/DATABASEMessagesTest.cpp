#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/FileVersions.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"
#include "support/GameDate.h"

#include "support/TestWorld.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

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
        {"line mark and blank", QStringLiteral("One(nl) Two"), QStringLiteral("One\nTwo"),
         QStringLiteral("One Two")},
        {"stray escape", QStringLiteral("One\\nTwo"), QStringLiteral("One Two"), QStringLiteral("One Two")},
        {"two line marks", QStringLiteral("One(nl)(nl)Two"), QStringLiteral("One\n\nTwo"),
         QStringLiteral("One Two")},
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

// Who is a human manager is asked for every message filed: a man who takes
// over or hands his club to the computer, one who joins, and a staff record
// put in the place of another are all seen at the next message.
TEST_F(DATABASEMessages, PersonalMessagesFollowWhoManagesNow)
{
    CPersonnel* first = Manager(true);
    CPersonnel* second = Manager(false);
    const auto reaches = [this](const CPersonnel& p)
    {
        const int before = m_Store.Links().size();
        File(CMessage::KindPersonal, p.m_iId);
        return m_Store.Links().size() == before + 1 && m_Store.Links().at(before)->m_iRecipientId == p.m_iId;
    };
    EXPECT_TRUE(reaches(*first));
    EXPECT_FALSE(reaches(*second));

    second->m_bHumanManager = true;
    EXPECT_TRUE(reaches(*second)) << "took over";
    first->m_bHumanManager = false;
    EXPECT_FALSE(reaches(*first)) << "handed his club to the computer";

    const CPersonnel* joined = Manager(true);
    EXPECT_TRUE(reaches(*joined)) << "joined the game";

    // A human manager's record made aside and put in a computer man's place:
    // his flag was set before the look, the place changed after it.
    CPersonnel* computer = Manager(false);
    const int place = computer->m_iId;
    auto incoming = std::make_unique<CPersonnel>();
    incoming->m_iId = place;
    incoming->m_bHumanManager = true;
    EXPECT_FALSE(reaches(*computer));
    g_Personnel.replace(place, std::move(incoming));
    EXPECT_TRUE(reaches(*g_Personnel.at(place))) << "a record in another's place";
}

TEST_F(DATABASEMessages, DeletedPlacesAreReusedOnceNoInboxPointsAtThem)
{
    CPersonnel* human = Manager(true);
    File(3, 0);
    CMessage* personal = File(CMessage::KindPersonal, human->m_iId, false, QStringLiteral("Old"));
    File(3, 0);
    ASSERT_EQ(personal->m_iNumber, 2);
    ASSERT_EQ(m_Store.Links().size(), 1);

    // Gone from the news, but still in the manager's inbox: the place waits.
    m_Store.DeleteMessage(2);
    CMessage* fourth = File(3, 0);
    EXPECT_EQ(fourth->m_iNumber, 4);
    EXPECT_EQ(m_Store.GetMessage(2)->GetSubject(), QStringLiteral("Old"));

    // Deleted from the inbox as well: the next message takes place 2.
    CMessageLink* link = m_Store.FindMessageLink(2, human->m_iId);
    ASSERT_NE(link, nullptr);
    m_Store.DeleteMessageLink(link);
    EXPECT_EQ(m_Store.FindMessageLink(2, human->m_iId), nullptr);
    CMessage* fifth = File(3, 0, false, QStringLiteral("New"));
    EXPECT_EQ(fifth->m_iNumber, 2);
    EXPECT_EQ(m_Store.GetMessage(2), fifth);
    EXPECT_EQ(m_Store.Messages().size(), 4);

    // A message no inbox holds is reused at once; the lowest place first.
    m_Store.DeleteMessage(3);
    m_Store.DeleteMessage(1);
    EXPECT_EQ(File(3, 0)->m_iNumber, 1);
    EXPECT_EQ(File(3, 0)->m_iNumber, 3);
    EXPECT_EQ(File(3, 0)->m_iNumber, 5);

    // The deleted link's place takes the next link.
    File(CMessage::KindPersonal, human->m_iId);
    EXPECT_EQ(m_Store.Links().size(), 1);
    EXPECT_EQ(m_Store.Links().at(0)->m_iLinkNumber, 1);
    EXPECT_EQ(m_Store.Links().at(0)->m_iMessageNumber, 6);
}

TEST_F(DATABASEMessages, ListsOfTheNewsScreens)
{
    CPersonnel* human = Manager(true);
    SetActingManager(static_cast<uint16_t>(human->m_iId));
    CMessage* trade = File(CMessage::KindPersonal, human->m_iId);
    trade->m_iCategory = 1;
    trade->m_iTeamIds[0] = 4;
    trade->m_iLeagueIds[1] = 2;
    CMessage* general = File(CMessage::KindPersonal, human->m_iId);
    general->m_iTeamIds[3] = 4;
    general->m_iLeagueIds[0] = 2;
    CMessage* injury = File(CMessage::KindPersonal, human->m_iId);
    injury->m_iCategory = 8;
    injury->m_iLeagueIds[0] = 2;
    m_Store.FindMessageLink(general->m_iNumber, human->m_iId)->m_bRead = true;

    QList<CMessage*> out;
    m_Store.GetInboxMessages(out, 2010, false, ActingManager());
    EXPECT_EQ(out, (QList<CMessage*>{injury, general, trade}));
    m_Store.GetInboxMessages(out, 2011, false, ActingManager());
    EXPECT_EQ(out, (QList<CMessage*>{injury, trade}));
    m_Store.GetInboxMessages(out, 2013, false, ActingManager());
    EXPECT_EQ(out, (QList<CMessage*>{general}));
    m_Store.GetInboxMessages(out, 2020, false, ActingManager());
    EXPECT_EQ(out, (QList<CMessage*>{injury}));
    m_Store.GetTeamMessages(out, 4, 2011);
    EXPECT_EQ(out, (QList<CMessage*>{general, trade}));
    m_Store.GetLeagueMessages(out, 2, 2021);
    EXPECT_EQ(out, (QList<CMessage*>{trade}));
    m_Store.DeleteMessage(general->m_iNumber);
    m_Store.GetLeagueMessages(out, 2, 2010);
    EXPECT_EQ(out, (QList<CMessage*>{injury, trade}));

    // Without a current manager the inbox is left as it was.
    SetActingManager(500);
    m_Store.GetInboxMessages(out, 2010, false, ActingManager());
    EXPECT_EQ(out, (QList<CMessage*>{injury, trade}));
    // The inbox is the one of the manager handed in, whoever sits at the keys.
    out.clear();
    m_Store.GetInboxMessages(out, 2011, false, human);
    EXPECT_EQ(out, (QList<CMessage*>{injury, trade})) << "his unread messages";
    SetActingManager(0);
}

TEST_F(DATABASEMessages, MessageFileAndTextsComeBack)
{
    QTemporaryDir dir;
    const QStringList oldFolders = g_FolderList;
    g_FolderList = QStringList{dir.path(), dir.path(), dir.path(), dir.path(), dir.path(), dir.path()};
    QDir(dir.path()).mkpath(QStringLiteral("Msg.lg"));
    CPersonnel* human = Manager(true);
    {
        DATABASE game(QStringLiteral("Msg"));
        game.SetupGameFolder();
        auto* first = new CMessage();
        first->m_iRecipientId = human->m_iId;
        first->SetSubject(QStringLiteral("Contract talks"));
        first->SetBody(QStringLiteral("Line one(nl)Line two"));
        game.AddMessage(first, true);
        auto* second = new CMessage();
        second->m_iKind = 3;
        second->SetSubject(QStringLiteral("Trade"));
        game.AddMessage(second, false);
        game.DeleteMessage(2);
        ASSERT_TRUE(game.SaveMessages());
        EXPECT_FALSE(first->m_bChanged);
    }
    {
        DATABASE game(QStringLiteral("Msg"));
        game.SetupGameFolder();
        ASSERT_TRUE(game.LoadMessages());
        ASSERT_EQ(game.Messages().size(), 2);
        EXPECT_EQ(game.GetMessage(1)->GetSubject(), QStringLiteral("Contract talks"));
        EXPECT_EQ(game.GetMessage(1)->GetBody(), QStringLiteral("Line one\nLine two"));
        EXPECT_TRUE(game.GetMessage(2)->m_bDeleted);
        ASSERT_EQ(game.Links().size(), 1);
        EXPECT_TRUE(game.Links().at(0)->m_bAwaitsAnswer);
        // The deleted message no inbox holds is the next one's place.
        auto* third = new CMessage();
        third->m_iKind = 3;
        game.AddMessage(third, false);
        EXPECT_EQ(third->m_iNumber, 2);

        // An empty file is refused and the store keeps what it holds.
        QFile empty(dir.path() + QStringLiteral("/Msg.lg/messages.dat"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
        empty.close();
        EXPECT_FALSE(game.LoadMessages());
        EXPECT_EQ(game.Messages().size(), 2);
        // No file: a game without messages.
        ASSERT_TRUE(QFile::remove(dir.path() + QStringLiteral("/Msg.lg/messages.dat")));
        EXPECT_TRUE(game.LoadMessages());
        EXPECT_EQ(game.Messages().size(), 0);
    }
    g_FolderList = oldFolders;
}

// A year of pruned news waits for new messages to take its places. Each
// pruned message is then held as the bytes of its header alone: the file
// keeps every header as it stood, a new message takes the lowest place, and
// an offer a pruned header answers is still named by it.
TEST_F(DATABASEMessages, PrunedMessagesKeepTheirPlacesAsTheirHeadersBytes)
{
    QTemporaryDir dir;
    const QStringList oldFolders = g_FolderList;
    g_FolderList = QStringList{dir.path(), dir.path(), dir.path(), dir.path(), dir.path(), dir.path()};
    QDir(dir.path()).mkpath(QStringLiteral("Msg.lg"));
    const QString file = dir.path() + QStringLiteral("/Msg.lg/messages.dat");
    const auto bytes = [&file]
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        DATABASE game(QStringLiteral("Msg"));
        game.SetupGameFolder();
        for (int i = 0; i < 6; ++i)
        {
            auto* m = new CMessage();
            m->m_iKind = CMessage::KindNews;
            m->m_iCategory = i % 3;
            m->AddPlayer(100 + i);
            m->AddTeam(7);
            m->AddLeague(i);
            m->m_iAnswerCode = i == 1 ? 4 : CMessage::AnswerNone;
            m->m_byLevel = static_cast<uint8_t>(1 + i % 3);
            m->m_Date = QDate(2013, 9, 1 + i);
            m->SetSubject(QStringLiteral("News %1").arg(i));
            m->SetBody(QStringLiteral("Body %1").arg(i));
            game.AddMessage(m, false);
        }
        // The news of the two places between the first and the last is read no
        // more: a user deleted it, or the turn of the season pruned it.
        game.DeleteMessage(2);
        game.DeleteMessage(5);
        EXPECT_EQ(game.PruneMessagesBefore(QDate(2013, 9, 4)), 2); // messages 1 and 3
        ASSERT_TRUE(game.SaveMessages());
        const QByteArray before = bytes();

        game.PackPrunedMessages();
        EXPECT_EQ(game.PrunedMessageHeaders().size(), 4);
        for (int number : {1, 2, 3, 5})
            EXPECT_EQ(game.GetMessage(number), nullptr) << number;
        for (int number : {4, 6})
            ASSERT_NE(game.GetMessage(number), nullptr) << number;
        ASSERT_TRUE(game.SaveMessages());
        EXPECT_EQ(bytes(), before);
        // Packing again keeps what it kept.
        game.PackPrunedMessages();
        EXPECT_EQ(game.PrunedMessageHeaders().size(), 4);
        ASSERT_TRUE(game.SaveMessages());
        EXPECT_EQ(bytes(), before);

        // Message 2 carried offer 4: it stays named while its header is kept.
        QList<int> offers;
        game.PrunedMessageHeaders().ForEachOffer([&offers](int offer) { offers << offer; });
        EXPECT_EQ(offers, QList<int>{4});

        auto* next = new CMessage();
        next->m_iKind = CMessage::KindNews;
        next->SetSubject(QStringLiteral("Next"));
        game.AddMessage(next, false);
        EXPECT_EQ(next->m_iNumber, 1);
        ASSERT_TRUE(game.SaveMessages());
    }
    {
        DATABASE game(QStringLiteral("Msg"));
        game.SetupGameFolder();
        const QByteArray saved = bytes();
        ASSERT_TRUE(game.LoadMessages());
        ASSERT_EQ(game.Messages().size(), 6);
        EXPECT_EQ(game.GetMessage(1)->GetSubject(), QStringLiteral("Next"));
        // The headers came back as they were written.
        const CMessage* pruned = game.GetMessage(3);
        ASSERT_NE(pruned, nullptr);
        EXPECT_TRUE(pruned->m_bDeleted);
        EXPECT_EQ(pruned->m_iPlayerIds[0], 102);
        EXPECT_EQ(pruned->m_iLeagueIds[0], 2);
        EXPECT_EQ(pruned->m_Date, QDate(2013, 9, 3));
        EXPECT_EQ(pruned->m_byLevel, 3);
        EXPECT_EQ(game.GetMessage(2)->m_iAnswerCode, 4);
        ASSERT_TRUE(game.SaveMessages());
        EXPECT_EQ(bytes(), saved);
    }
    g_FolderList = oldFolders;
}

// The texts travel in "messages.dat" itself: a ten-season save holds a
// handful of files, not one for every message. A game saved before, with a
// text file per message, reads its texts as it always did; its next save puts
// them into the file and clears the old text files away.
TEST_F(DATABASEMessages, TheTextsTravelInTheMessageFileAndOlderSavesComeAlong)
{
    QTemporaryDir dir;
    const QStringList oldFolders = g_FolderList;
    g_FolderList = QStringList{dir.path(), dir.path(), dir.path(), dir.path(), dir.path(), dir.path()};
    const QString game = dir.path() + QStringLiteral("/Old.lg");
    QDir(game).mkpath(QStringLiteral("messages"));
    {
        // The layout of the older saves: the headers and links of version 0,
        // each text in "messages/message<number>.txt".
        CMessage news;
        news.m_iNumber = 1;
        news.m_iKind = CMessage::KindNews;
        news.m_Date = QDate(2014, 1, 2);
        news.m_bChanged = false;
        ASSERT_TRUE(SaveGameFile(game + QStringLiteral("/messages.dat"),
                                 [&](QDataStream& out)
                                 {
                                     out << int32_t(kMessagesV0Initial) << int32_t(1);
                                     news.Save(out);
                                     out << int32_t(0);
                                     return true;
                                 }));
        QFile text(game + QStringLiteral("/messages/message1.txt"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Text));
        text.write("Gold for the captain\nHe scored twice.\n");
    }
    {
        DATABASE store(QStringLiteral("Old"));
        store.SetupGameFolder();
        ASSERT_TRUE(store.LoadMessages());
        ASSERT_EQ(store.Messages().size(), 1);
        EXPECT_EQ(store.GetMessage(1)->GetSubject(), QStringLiteral("Gold for the captain"));
        EXPECT_EQ(store.GetMessage(1)->GetBody(), QStringLiteral("He scored twice.\n"));
        auto* later = new CMessage();
        later->m_iKind = CMessage::KindNews;
        later->SetSubject(QStringLiteral("A new coach"));
        later->SetBody(QStringLiteral("He signs for three years."));
        store.AddMessage(later, false);
        ASSERT_TRUE(store.SaveMessages());
    }
    EXPECT_TRUE(QDir(game + QStringLiteral("/messages")).entryList(QDir::Files).isEmpty());
    {
        int32_t version = -1;
        ASSERT_TRUE(ReadGameFile(game + QStringLiteral("/messages.dat"),
                                 [&](QDataStream& in)
                                 {
                                     in >> version;
                                     return true;
                                 }));
        EXPECT_EQ(version, kMessagesV1TextsInFile);
        DATABASE store(QStringLiteral("Old"));
        store.SetupGameFolder();
        ASSERT_TRUE(store.LoadMessages());
        ASSERT_EQ(store.Messages().size(), 2);
        EXPECT_TRUE(store.GetMessage(1)->HasTextsInMemory());
        EXPECT_EQ(store.GetMessage(1)->GetSubject(), QStringLiteral("Gold for the captain"));
        EXPECT_EQ(store.GetMessage(1)->GetBody(), QStringLiteral("He scored twice.\n"));
        EXPECT_EQ(store.GetMessage(2)->GetSubject(), QStringLiteral("A new coach"));
        EXPECT_EQ(store.GetMessage(2)->GetBody(), QStringLiteral("He signs for three years."));

        // A file cut short inside the texts is refused, and the store keeps what it holds.
        QFile file(game + QStringLiteral("/messages.dat"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() - 4));
        file.close();
        EXPECT_FALSE(store.LoadMessages());
        EXPECT_EQ(store.Messages().size(), 2);
    }
    g_FolderList = oldFolders;
}

// The store keeps about a year: the turn of the season prunes what is older,
// news and read messages alike, their links with them, but never a message a
// manager still has to answer. The next messages take the pruned places, so the
// store does not grow from season to season.
TEST_F(DATABASEMessages, OldMessagesArePrunedAndTheirPlacesTaken)
{
    CPersonnel* human = Manager(true);
    human->m_iNewsLevel = 5;
    const auto file = [&](int kind, const QDate& date, bool awaits)
    {
        CMessage* m = File(kind, kind == CMessage::KindPersonal ? human->m_iId : -1, awaits,
                           QStringLiteral("Subject"), QStringLiteral("Body"));
        m->m_Date = date;
        return m;
    };
    CMessage* oldNews = file(CMessage::KindNews, QDate(2013, 11, 1), false);
    CMessage* oldRead = file(CMessage::KindPersonal, QDate(2013, 12, 1), false);
    CMessage* oldOffer = file(CMessage::KindPersonal, QDate(2013, 12, 2), true);
    CMessage* recent = file(CMessage::KindNews, QDate(2014, 7, 1), false);
    const int links = m_Store.Links().size();
    ASSERT_EQ(links, 4);

    EXPECT_EQ(m_Store.PruneMessagesBefore(QDate(2014, 6, 30)), 2);
    EXPECT_TRUE(oldNews->m_bDeleted);
    EXPECT_TRUE(oldRead->m_bDeleted);
    EXPECT_FALSE(oldOffer->m_bDeleted);
    EXPECT_FALSE(recent->m_bDeleted);
    EXPECT_EQ(oldNews->GetSubject(), QString());
    EXPECT_EQ(oldOffer->GetSubject(), QStringLiteral("Subject"));
    QList<CMessage*> inbox;
    SetActingManager(static_cast<uint16_t>(human->m_iId));
    m_Store.GetInboxMessages(inbox, 2010, false, ActingManager());
    EXPECT_EQ(inbox, (QList<CMessage*>{recent, oldOffer}));
    SetActingManager(0);

    // Once answered, the offer goes at the next turn of the season.
    m_Store.FindMessageLink(oldOffer->m_iNumber, human->m_iId)->m_bAnswered = true;
    EXPECT_EQ(m_Store.PruneMessagesBefore(QDate(2014, 6, 30)), 1);

    const int size = m_Store.Messages().size();
    for (int i = 0; i < 3; ++i)
        file(CMessage::KindNews, QDate(2014, 7, 2), false);
    EXPECT_EQ(m_Store.Messages().size(), size);
    EXPECT_EQ(m_Store.Links().size(), links);
}

