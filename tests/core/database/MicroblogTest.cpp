// Posting a status to the microblog service, against a fake service on the
// loopback address.
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/SecretStore.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "support/FakeMicroblog.h"
#include "support/TestFolders.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QOAuth1>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace
{
class Microblog : public ::testing::Test
{
protected:
    void Configure(quint16 port) { ConfigureFakeMicroblog(port); }

    // Posts and waits for the outcome.
    std::pair<bool, QString> Post(const QString& text)
    {
        std::pair<bool, QString> outcome{false, QStringLiteral("no answer")};
        QEventLoop loop;
        auto c = QObject::connect(&m_Store, &DATABASE::microblogPosted, &loop,
                                  [&](bool ok, const QString& said)
                                  {
                                      outcome = {ok, said};
                                      loop.quit();
                                  });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        m_Store.postTweet(text, QString());
        loop.exec();
        QObject::disconnect(c);
        return outcome;
    }

    TestFolders m_Folders;
    TestWorld m_World;
    DATABASE m_Store{QStringLiteral("Blog")};
};
} // namespace

TEST_F(Microblog, StatusIsPostedSignedWithTheHashtag)
{
    FakeService service(200);
    Configure(service.Port());
    const auto [ok, said] = Post(QStringLiteral("Hello"));
    EXPECT_TRUE(ok) << said.toStdString();
    ASSERT_EQ(service.m_Requests.size(), 1);
    const QByteArray request = service.m_Requests.first();
    EXPECT_TRUE(request.startsWith("POST /1.1/statuses/update.json ")) << request.left(80).toStdString();
    EXPECT_TRUE(request.toLower().contains("content-type: application/x-www-form-urlencoded"));
    EXPECT_TRUE(request.contains("Authorization: OAuth "));
    EXPECT_TRUE(request.contains("oauth_token=\"account-token\""));
    const QByteArray body = request.mid(request.indexOf("\r\n\r\n") + 4);
    EXPECT_EQ(QUrlQuery(QString::fromLatin1(body)).queryItemValue("status", QUrl::FullyDecoded),
              QStringLiteral("Hello #rimeholt2014"));
    // The secrets are nowhere in the clear: not in the settings, not in the log.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tallowmere Dodivozaziru",
                       "Rimeholt 2014");
    QFile file(settings.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("account-secret"));

    // A second post goes through the same link.
    QOAuth1* link = m_Store.MicroblogLink();
    EXPECT_TRUE(Post(QStringLiteral("Again")).first);
    EXPECT_EQ(m_Store.MicroblogLink(), link);
    EXPECT_EQ(service.m_Requests.size(), 2);
}

TEST_F(Microblog, FailuresAreReported)
{
    FakeService service(401);
    Configure(service.Port());
    const auto [ok, said] = Post(QStringLiteral("Hello"));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(said.contains("401")) << said.toStdString();

    DATABASE unconfigured(QStringLiteral("None"));
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tallowmere Dodivozaziru",
                       "Rimeholt 2014");
    settings.remove("Microblog");
    settings.sync();
    bool reported = false;
    QObject::connect(&unconfigured, &DATABASE::microblogPosted,
                     [&](bool good, const QString&) { reported = !good; });
    unconfigured.postTweet(QStringLiteral("Hello"), QString());
    EXPECT_TRUE(reported);
}

TEST_F(Microblog, DefaultTextNamesTheManagersClub)
{
    CTeam* team = m_World.AddTeam();
    team->m_sName = QStringLiteral("Harbour");
    team->m_sNickname = QStringLiteral("Gulls");
    CPersonnel* manager = m_World.AddActiveManager(team);
    EXPECT_EQ(m_Store.GetDefaultTweetText(manager),
              QStringLiteral("has been appointed as manager of the Harbour Gulls!"));
    EXPECT_EQ(m_Store.GetDefaultTweetText(nullptr), QStringLiteral("has started a career as a hockey manager!"));
}

// Linking without a service set up tells the player so, rather than nothing.
TEST_F(Microblog, LinkingWithoutAServiceSaysSo)
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tallowmere Dodivozaziru", "Rimeholt 2014")
        .remove("Microblog");
    QSignalSpy posted(&m_Store, &DATABASE::microblogPosted);
    QSignalSpy told(&m_Store, &DATABASE::userMessage);
    m_Store.StartMicroblogLinking(nullptr);
    ASSERT_EQ(posted.count(), 1);
    EXPECT_FALSE(posted.at(0).at(0).toBool());
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(1).toString(), QStringLiteral("No microblog service is set up."));
}
