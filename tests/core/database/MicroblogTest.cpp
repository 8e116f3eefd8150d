// Posting a status to the microblog service, against a fake service on the
// loopback address.
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/SecretStore.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "support/FakeMicroblog.h"
#include "support/FakeMicroblogService.h"
#include "support/LogCapture.h"
#include "support/TestFolders.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth1>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace
{
// Runs one store against a fake service on a local port. A test starts the service, passes its
// port to Configure and then posts; the outcome comes back through the microblogPosted signal,
// which Post turns into a return value.
class Microblog : public ::testing::Test
{
protected:
    void Configure(quint16 port) { ConfigureFakeMicroblog(port); }

    // Posts and waits for the outcome.
    std::pair<bool, QString> Post(const QString& text)
    {
        // Returned unchanged when no signal arrives before the timer ends the wait.
        std::pair<bool, QString> outcome{false, QStringLiteral("no answer")};
        QEventLoop loop;
        auto c = QObject::connect(&m_Store, &DATABASE::microblogPosted, &loop,
                                  [&](bool ok, const QString& said)
                                  {
                                      outcome = {ok, said};
                                      loop.quit();
                                  });
        // Ends the wait after ten seconds, so a service that stays silent fails the test instead
        // of hanging it.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        // Meant for a configured service, whose answer arrives while the loop runs. A signal sent
        // from inside this call would still set the outcome, but quitting a loop that has not
        // started has no effect, so the wait would last until the timer.
        m_Store.postTweet(text, QString());
        loop.exec();
        // The slot writes to locals of this function while the store lives on, so the connection
        // must not outlast the call.
        QObject::disconnect(c);
        return outcome;
    }

    TestFolders m_Folders;
    TestWorld m_World;
    // Declared last, so the store is built after the folders and the world and destroyed before
    // them.
    DATABASE m_Store{QStringLiteral("Blog")};
};
} // namespace

TEST_F(Microblog, StatusIsPostedSignedWithTheHashtag)
{
    FakeService service(200);
    // The port is known only once the service exists, so it has to be started first.
    Configure(service.Port());
    const auto [ok, said] = Post(QStringLiteral("Hello"));
    EXPECT_TRUE(ok) << said.toStdString();
    // Stops the test here if nothing came, since first() needs a list that is not empty.
    ASSERT_EQ(service.m_Requests.size(), 1);
    const QByteArray request = service.m_Requests.first();
    EXPECT_TRUE(request.startsWith("POST /1.1/statuses/update.json ")) << request.left(80).toStdString();
    // Header names are case-insensitive, so the request is lowered first; the text searched for
    // must itself be in lower case.
    EXPECT_TRUE(request.toLower().contains("content-type: application/x-www-form-urlencoded"));
    EXPECT_TRUE(request.contains("Authorization: OAuth "));
    EXPECT_TRUE(request.contains("oauth_token=\"account-token\""));
    // The body begins after the blank line that ends the headers; 4 is the length of "\r\n\r\n".
    const QByteArray body = request.mid(request.indexOf("\r\n\r\n") + 4);
    // The store adds a space and the hashtag to the text. QUrlQuery does not read "+" as a space,
    // so this passes only if the space was sent as %20 and the "#" as %23.
    EXPECT_EQ(QUrlQuery(QString::fromLatin1(body)).queryItemValue("status", QUrl::FullyDecoded),
              QStringLiteral("Hello #rimeholt2014"));
    // The secrets are nowhere in the clear: not in the settings, not in the log.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tallowmere Dodivozaziru",
                       "Rimeholt 2014");
    // Read as raw bytes, so the secret would be found under whatever key it had been written.
    QFile file(settings.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("account-secret"));

    // A second post goes through the same link.
    QOAuth1* link = m_Store.MicroblogLink();
    EXPECT_TRUE(Post(QStringLiteral("Again")).first);
    // The same pointer as before the second post: the link object is kept, not built anew for each
    // status.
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
    // Drops the whole group. This happens after the store was made and before it posts, so the
    // settings have to be looked up at the time of posting.
    settings.remove("Microblog");
    settings.sync();
    bool reported = false;
    QObject::connect(&unconfigured, &DATABASE::microblogPosted,
                     [&](bool good, const QString&) { reported = !good; });
    unconfigured.postTweet(QStringLiteral("Hello"), QString());
    // No event loop has run, so the refusal must have been signalled from within postTweet.
    EXPECT_TRUE(reported);
}

TEST_F(Microblog, DefaultTextNamesTheManagersClub)
{
    CTeam* team = m_World.AddTeam();
    team->m_sName = QStringLiteral("Harbour");
    team->m_sNickname = QStringLiteral("Gulls");
    CPersonnel* manager = m_World.AddActiveManager(team);
    // Club name and nickname are joined by a space: "Harbour" and "Gulls" give "Harbour Gulls".
    EXPECT_EQ(m_Store.GetDefaultTweetText(manager),
              QStringLiteral("has been appointed as manager of the Harbour Gulls!"));
    // A null manager is allowed and gets a text that names no club.
    EXPECT_EQ(m_Store.GetDefaultTweetText(nullptr),
              QStringLiteral("has started a career as a hockey manager!"));
}

// Linking without a service set up tells the player so, rather than nothing.
TEST_F(Microblog, LinkingWithoutAServiceSaysSo)
{
    // The temporary writes its change out when it is destroyed at the end of the statement, so the
    // group is gone before linking starts.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tallowmere Dodivozaziru", "Rimeholt 2014")
        .remove("Microblog");
    // Spies are enough here without an event loop, because both signals are sent before
    // StartMicroblogLinking returns.
    QSignalSpy posted(&m_Store, &DATABASE::microblogPosted);
    QSignalSpy told(&m_Store, &DATABASE::userMessage);
    m_Store.StartMicroblogLinking(nullptr);
    ASSERT_EQ(posted.count(), 1);
    EXPECT_FALSE(posted.at(0).at(0).toBool());
    ASSERT_EQ(told.count(), 1);
    // The text is the second argument of userMessage, hence at(1).
    EXPECT_TRUE(told.at(0).at(1).toString().startsWith(QStringLiteral("No microblog service is set up.")));
}

// Linking an account and posting through it, against a stand-in of the
// service that checks every OAuth 1.0 signature: the way the inbox's button
// takes, the refusals and the host that is not there, each told in words the
// player can act on, and no secret in the log.
namespace microblog_link_test
{
// QSettings cannot be copied; returning it by value works because the temporary is built directly
// in the caller's object, as C++17 guarantees.
QSettings GameSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tallowmere Dodivozaziru"),
                     QStringLiteral("Rimeholt 2014"));
}

const QString kConsumerKey = QStringLiteral("RimeholtKey0000000019");
// The service checks signatures with this value, so a test that expects success must write the
// same one to the settings. It must also be distinctive, since SecretWritten searches the log for
// it.
const QString kConsumerSecret = QStringLiteral("RimeholtConsumerSecret00000000000000039");

// Where the linking ends: the status dialog asked for, or a failure told.
struct LinkOutcome
{
    // If asked and failed are both still false, the time ran out without an outcome.
    bool asked = false;
    bool failed = false;
    QString said;
    QList<QUrl> opened;
};

// Plays the player's part in the linking as well as the posting. Link follows the store's signals
// and opens the page in place of a browser, and SecretWritten then checks what was left behind in
// the log and the settings.
class MicroblogLink : public ::testing::Test
{
protected:
    // Cleared before as well as after each test: tokens left over from an earlier one would make
    // the store take the account as linked and skip the steps under test.
    void SetUp() override { GameSettings().remove(QStringLiteral("Microblog")); }
    void TearDown() override { GameSettings().remove(QStringLiteral("Microblog")); }

    // The service as the installation names it; no account linked yet.
    static void Configure(const QString& host, const QString& secret)
    {
        // Writes no token, so the store has to go through the whole linking. The values are
        // written out at the latest when this object is destroyed on return.
        QSettings settings = GameSettings();
        settings.setValue(QStringLiteral("Microblog/Host"), host);
        settings.setValue(QStringLiteral("Microblog/ConsumerKey"), kConsumerKey);
        settings.setValue(QStringLiteral("Microblog/ConsumerSecret"), secret);
    }

    // Links as the inbox's button does; the player's browser opens the
    // service's page, where he allows the game.
    LinkOutcome Link()
    {
        LinkOutcome outcome;
        QNetworkAccessManager browser;
        QEventLoop loop;
        const auto c1 = QObject::connect(&m_Store, &DATABASE::startTwitter, &loop,
                                         [&](const QUrl& url)
                                         {
                                             outcome.opened << url;
                                             QNetworkRequest page(url);
                                             // In OAuth 1.0 the service sends the browser on to
                                             // the game's callback address after approval. The
                                             // redirect has to be followed, or the game would not
                                             // learn that it was allowed.
                                             page.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                                               QNetworkRequest::NoLessSafeRedirectPolicy);
                                             QNetworkReply* reply = browser.get(page);
                                             QObject::connect(reply, &QNetworkReply::finished, reply,
                                                              &QObject::deleteLater);
                                         });
        // Being asked for a status is the sign of success: the store sends this signal once an
        // account is linked.
        const auto c2 = QObject::connect(&m_Store, &DATABASE::askForTweet, &loop,
                                         [&]
                                         {
                                             outcome.asked = true;
                                             loop.quit();
                                         });
        // During linking this signal carries the failure and the words for the player.
        const auto c3 = QObject::connect(&m_Store, &DATABASE::microblogPosted, &loop,
                                         [&](bool ok, const QString& said)
                                         {
                                             outcome.failed = !ok;
                                             outcome.said = said;
                                             loop.quit();
                                         });
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        m_Store.StartMicroblogLinking(nullptr);
        // With an account already linked, or no service set up, the outcome can be there before
        // StartMicroblogLinking returns. The quit has then gone to a loop that was not running,
        // and starting it now would wait for the full 15 seconds.
        if (!outcome.asked && !outcome.failed)
            loop.exec();
        // The slots hold references to outcome, browser and loop, which end with this function,
        // while the store may signal again in a later call.
        QObject::disconnect(c1);
        QObject::disconnect(c2);
        QObject::disconnect(c3);
        return outcome;
    }

    std::pair<bool, QString> Post(const QString& text)
    {
        std::pair<bool, QString> outcome{false, QStringLiteral("no answer")};
        QEventLoop loop;
        const auto c = QObject::connect(&m_Store, &DATABASE::microblogPosted, &loop,
                                        [&](bool ok, const QString& said)
                                        {
                                            outcome = {ok, said};
                                            loop.quit();
                                        });
        QTimer::singleShot(15000, &loop, &QEventLoop::quit);
        m_Store.postTweet(text, QString());
        loop.exec();
        QObject::disconnect(c);
        return outcome;
    }

    // Whether any line of the log or of the settings file holds one of the secrets.
    bool SecretWritten() const
    {
        const QStringList secrets = {QLatin1String(FakeMicroblogService::kAccountSecret),
                                     QLatin1String(FakeMicroblogService::kRequestSecret)};
        QFile file(GameSettings().fileName());
        // A file that cannot be opened counts as empty, which leaves only the log to search.
        const QByteArray stored = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const QString log = m_Log.Lines().join(QLatin1Char('\n'));
        for (const QString& secret : secrets)
            if (stored.contains(secret.toLatin1()) || log.contains(secret))
                return true;
        // The consumer secret is looked for in the log only: Configure itself puts it into the
        // settings file in plain form, so a search there would find it each time.
        return log.contains(kConsumerSecret);
    }

    TestFolders m_Folders;
    TestWorld m_World;
    // Declared before the store, so it is there for whatever the store logs from its construction
    // to its destruction.
    LogCapture m_Log;
    DATABASE m_Store{QStringLiteral("Blog")};
};

TEST_F(MicroblogLink, TheAccountIsLinkedInTheBrowserAndTheStatusIsPostedSigned)
{
    FakeMicroblogService service(kConsumerKey, kConsumerSecret);
    Configure(service.Base(), kConsumerSecret);
    const LinkOutcome linked = Link();
    ASSERT_TRUE(linked.asked) << linked.said.toStdString();
    ASSERT_EQ(linked.opened.size(), 1);
    EXPECT_EQ(linked.opened.first().path(), QStringLiteral("/oauth/authorize"));
    EXPECT_EQ(linked.opened.first().host(), QStringLiteral("127.0.0.1"));

    const auto [ok, said] = Post(QStringLiteral("Opening night!"));
    EXPECT_TRUE(ok) << said.toStdString();
    EXPECT_EQ(service.m_lStatuses, QStringList{QStringLiteral("Opening night! #rimeholt2014")});
    EXPECT_EQ(service.m_iRefused, 0);
    // The exact list also proves the order and that no step was repeated. The GET comes from the
    // test's own browser, the three POST requests from the store.
    EXPECT_EQ(service.m_lPaths, (QStringList{"POST /oauth/request_token", "GET /oauth/authorize",
                                             "POST /oauth/access_token", "POST /1.1/statuses/update.json"}));
    // The account's tokens are kept in protected form, and nothing secret is logged.
    QSettings settings = GameSettings();
    EXPECT_TRUE(IsProtectedSecret(settings.value(QStringLiteral("Microblog/TokenSecret")).toString()));
    // Protection alone could hide a wrong value, so the stored text is also turned back and
    // compared with what the service handed out.
    EXPECT_EQ(RevealSecret(settings.value(QStringLiteral("Microblog/TokenSecret")).toString()),
              QLatin1String(FakeMicroblogService::kAccountSecret));
    EXPECT_FALSE(SecretWritten());

    // A second linking finds the account linked and asks for the status at once.
    const LinkOutcome again = Link();
    EXPECT_TRUE(again.asked);
    // No page was opened: the stored tokens were enough, and the service was not asked for new
    // ones.
    EXPECT_TRUE(again.opened.isEmpty());
}

// Each way the linking fails, and the words the player reads.
struct FailureCase
{
    // Also becomes part of the test's name, so only letters, digits and underscores will do.
    const char* name;
    bool wrongSecret; // else the host is not there
    const char* words;
};
// Found by googletest through the namespace of FailureCase, so it has to stay beside it; without
// it a failing case would be shown as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds GetParam to the linking fixture, whose SetUp, TearDown and helpers are used unchanged.
class MicroblogLinkFailures : public MicroblogLink, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(MicroblogLinkFailures, AreToldClearlyAndLogNoSecret)
{
    const FailureCase& c = GetParam();
    // Started in both cases, so that the unreachable one can also show that no request got through
    // to it.
    FakeMicroblogService service(kConsumerKey, kConsumerSecret);
    QString host = service.Base();
    if (!c.wrongSecret)
    {
        // A port nothing listens on.
        QTcpServer gone;
        ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
        // The system chose this free port. The number must be read while the server listens; the
        // end of the block destroys the server and closes the port again.
        host = QStringLiteral("http://127.0.0.1:%1").arg(gone.serverPort());
    }
    // Signing with another secret gives a signature that does not match the service's own, which
    // it answers with 401.
    Configure(host,
              c.wrongSecret ? QStringLiteral("NotTheSecretTheServiceGaveThisGame000000") : kConsumerSecret);
    const LinkOutcome linked = Link();
    EXPECT_FALSE(linked.asked);
    ASSERT_TRUE(linked.failed);
    EXPECT_TRUE(linked.said.contains(QLatin1String(c.words))) << linked.said.toStdString();
    // The service came from the player's own settings: the message names
    // that file, not the installation's.
    EXPECT_TRUE(linked.said.contains(GameSettings().fileName())) << linked.said.toStdString();
    EXPECT_FALSE(linked.said.contains(QLatin1String("microblog.ini"))) << linked.said.toStdString();
    EXPECT_TRUE(service.m_lStatuses.isEmpty());
    // Exactly one refusal shows that the store does not try again by itself after a 401; with the
    // host gone the service sees nothing to refuse.
    EXPECT_EQ(service.m_iRefused, c.wrongSecret ? 1 : 0);
    EXPECT_FALSE(SecretWritten());
    EXPECT_FALSE(linked.said.contains(kConsumerSecret));
}

// The last argument names each test after its case, so the first ends in "/RefusedSignature"
// rather than "/0".
INSTANTIATE_TEST_SUITE_P(Cases, MicroblogLinkFailures,
                         ::testing::Values(FailureCase{"RefusedSignature", true,
                                                       "refused the game's signature (401)"},
                                           FailureCase{"UnreachableHost", false, "cannot be reached"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MicroblogLink, APostWithTokensTheServiceNoLongerKnowsIsRefusedInWords)
{
    FakeMicroblogService service(kConsumerKey, kConsumerSecret);
    Configure(service.Base(), kConsumerSecret);
    QSettings settings = GameSettings();
    // Written directly instead of through Link, in the protected form the store keeps them in. Key
    // and consumer secret are right, so only the tokens can cause the refusal.
    settings.setValue(QStringLiteral("Microblog/Token"), ProtectSecret(QStringLiteral("old-token")));
    settings.setValue(QStringLiteral("Microblog/TokenSecret"), ProtectSecret(QStringLiteral("old-secret")));
    // This object stays alive during the post, so the values are written out now rather than on
    // its destruction.
    settings.sync();
    const auto [ok, said] = Post(QStringLiteral("Hello"));
    EXPECT_FALSE(ok);
    // The same words as for a refused linking, here reached through an ordinary post.
    EXPECT_TRUE(said.contains(QLatin1String("refused the game's signature (401)"))) << said.toStdString();
    EXPECT_EQ(service.m_iRefused, 1);
}

TEST_F(MicroblogLink, WithoutAServiceTheMessageSaysWhereTheInstallationNamesIt)
{
    // Host and secret are empty but the consumer key is still written: a key alone does not count
    // as a service set up.
    Configure(QString(), QString());
    const LinkOutcome linked = Link();
    ASSERT_TRUE(linked.failed);
    EXPECT_TRUE(linked.said.startsWith(QLatin1String("No microblog service is set up.")))
        << linked.said.toStdString();
    // With no service in the player's settings, the message points to the installation's file, the
    // one that the failures above must not name.
    EXPECT_TRUE(linked.said.contains(QLatin1String("/data/misc/microblog.ini")));
    EXPECT_TRUE(linked.said.contains(QLatin1String("ConsumerKey")));
}
} // namespace microblog_link_test
