// Posting a short status about the player's game to his microblog account. The
// account is linked once with OAuth 1.0 in the browser; its tokens are secrets
// and are kept only in protected form, never in a log.
#include "core/database/DATABASE.h"

#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/PlatformFolders.h"
#include "core/database/SecretStore.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth1>
#include <QOAuthHttpServerReplyHandler>
#include <QSettings>
#include <QTimer>
#include <initializer_list>

namespace DATABASEMicroblogFileLocal
{
constexpr int kReplyTimeoutMs = 15000;

QSettings MicroblogSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, PlatformFolders::OrganisationName(),
                     PlatformFolders::ApplicationName());
}

// The installation's file of the service: its host and the consumer key and
// secret the service gave this game. A player's own settings of the same
// names stand before it.
QString InstallationFile()
{
    return QFileInfo(QStringLiteral("./data/misc/microblog.ini")).absoluteFilePath();
}

QString Setting(const char* key)
{
    const QString name = QStringLiteral("Microblog/") + QLatin1String(key);
    const QString own = MicroblogSettings().value(name).toString();
    if (!own.isEmpty())
        return own;
    const QSettings installation(InstallationFile(), QSettings::IniFormat);
    return installation.value(name).toString().trimmed();
}

// The file a setting is read from: the player's own settings when they name
// it, else the installation's file. Several settings read from two places
// name both.
QString SourceOf(std::initializer_list<const char*> keys)
{
    QStringList files;
    for (const char* key : keys)
    {
        const QString name = QStringLiteral("Microblog/") + QLatin1String(key);
        const QSettings own = MicroblogSettings();
        const QString file = own.value(name).toString().isEmpty() ? InstallationFile() : own.fileName();
        if (!files.contains(file))
            files.append(file);
    }
    return files.join(DATABASE::tr(" and "));
}

// An endpoint of the service: its own setting, else the usual path on the host.
QUrl Endpoint(const char* key, const char* path)
{
    const QString own = Setting(key);
    if (!own.isEmpty())
        return QUrl(own);
    QUrl url(Setting("Host"));
    url.setPath(QLatin1String(path));
    return url;
}

// Why a reply of the service failed, in the player's words; empty for a good one.
QString ReplyFailure(QNetworkReply::NetworkError error, int status, const QString& errorText)
{
    using Error = QNetworkReply::NetworkError;
    switch (error)
    {
    case Error::NoError:
        if (status == 0 || (status >= 200 && status < 300))
            return QString();
        break;
    case Error::ConnectionRefusedError:
    case Error::HostNotFoundError:
    case Error::TimeoutError:
    case Error::OperationCanceledError:
    case Error::RemoteHostClosedError:
    case Error::TemporaryNetworkFailureError:
    case Error::NetworkSessionFailedError:
    case Error::UnknownNetworkError:
    case Error::ProxyConnectionRefusedError:
    case Error::ProxyNotFoundError:
    case Error::ProxyTimeoutError:
    case Error::SslHandshakeFailedError:
        return DATABASE::tr(
                   "The microblog service at %1 cannot be reached (%2). Check the connection, and the "
                   "Host in %3.")
            .arg(Setting("Host"), errorText, SourceOf({"Host"}));
    default:
        break;
    }
    if (status == 401 || status == 403)
        return DATABASE::tr(
                   "The microblog service refused the game's signature (%1): the ConsumerKey and "
                   "ConsumerSecret in %2 are not the ones the service gave this game, or the account "
                   "must be linked again.")
            .arg(status)
            .arg(SourceOf({"ConsumerKey", "ConsumerSecret"}));
    return DATABASE::tr("The microblog service answered %1.")
        .arg(status ? QString::number(status) : errorText);
}

// What a link is made from; a link made from other settings is made anew.
QString LinkSettings()
{
    return QStringList{Setting("Host"), Setting("ConsumerKey"), Setting("ConsumerSecret"), Setting("Token")}
        .join(QLatin1Char('\n'));
}

// The message of a game whose installation names no service.
QString NotSetUpText()
{
    return DATABASE::tr(
               "No microblog service is set up. The installation names it in %1: the service's Host, "
               "and the ConsumerKey and ConsumerSecret the service gave this game (the README says how).")
        .arg(InstallationFile());
}

// What the last reply of the linking said, kept on the link for its failure.
// The failure of the linking and the end of its reply reach the game in
// either order: a failure told before its reply's end waits for it.
void WatchLinkReplies(QNetworkAccessManager* manager, QOAuth1* link, QObject* store)
{
    QObject::connect(manager, &QNetworkAccessManager::finished, link,
                     [link, store](QNetworkReply* reply)
                     {
                         const int status =
                             reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                         const QString failure = ReplyFailure(reply->error(), status, reply->errorString());
                         link->setProperty("lastFailure", failure);
                         if (!failure.isEmpty() && link->property("failurePending").toBool())
                             QMetaObject::invokeMethod(store, "onLinkingFailed", Qt::QueuedConnection);
                     });
}

void StoreTokens(const QString& token, const QString& secret)
{
    QSettings settings = MicroblogSettings();
    settings.setValue(QStringLiteral("Microblog/Token"), ProtectSecret(token));
    settings.setValue(QStringLiteral("Microblog/TokenSecret"), ProtectSecret(secret));
}
} // namespace DATABASEMicroblogFileLocal

QUrl DATABASE::MicroblogStatusUrl()
{
    using namespace DATABASEMicroblogFileLocal;
    if (Setting("Host").isEmpty())
        return QUrl();
    return Endpoint("StatusUrl", "/1.1/statuses/update.json");
}

QOAuth1* DATABASE::CreateMicroblogLink()
{
    using namespace DATABASEMicroblogFileLocal;
    // The link follows the settings: a service, a consumer or an account
    // changed (or forgotten) since it was made makes a new one.
    const QString settings = LinkSettings();
    if (m_pMicroblogLink && m_pMicroblogLink->property("settings").toString() == settings)
        return m_pMicroblogLink;
    if (m_pMicroblogLink)
    {
        m_pMicroblogLink->deleteLater();
        m_pMicroblogLink = nullptr;
    }
    const QString key = Setting("ConsumerKey");
    if (key.isEmpty() || Setting("ConsumerSecret").isEmpty() || MicroblogStatusUrl().isEmpty())
        return nullptr;
    if (!m_pNetworkManager)
        m_pNetworkManager = new QNetworkAccessManager(this);
    m_pMicroblogLink = new QOAuth1(m_pNetworkManager, this);
    m_pMicroblogLink->setProperty("settings", settings);
    m_pMicroblogLink->setClientCredentials(key, Setting("ConsumerSecret"));
    m_pMicroblogLink->setTemporaryCredentialsUrl(Endpoint("RequestTokenUrl", "/oauth/request_token"));
    m_pMicroblogLink->setAuthorizationUrl(Endpoint("AuthorizeUrl", "/oauth/authorize"));
    m_pMicroblogLink->setTokenCredentialsUrl(Endpoint("AccessTokenUrl", "/oauth/access_token"));
    WatchLinkReplies(m_pNetworkManager, m_pMicroblogLink, this);
    const QString token = RevealSecret(Setting("Token"));
    const QString secret = RevealSecret(Setting("TokenSecret"));
    if (!token.isEmpty())
        m_pMicroblogLink->setTokenCredentials(token, secret);
    connect(m_pMicroblogLink, &QAbstractOAuth::authorizeWithBrowser, this, &DATABASE::onOpenBrowser);
    connect(m_pMicroblogLink, &QAbstractOAuth::statusChanged, this, &DATABASE::onLinkedChanged);
    connect(m_pMicroblogLink, &QAbstractOAuth::requestFailed, this, &DATABASE::onLinkingFailed);
    connect(m_pMicroblogLink, &QAbstractOAuth::granted, this,
            [this]
            {
                const auto tokens = m_pMicroblogLink->tokenCredentials();
                StoreTokens(tokens.first, tokens.second);
                m_pMicroblogLink->setProperty("settings", LinkSettings());
                onCloseBrowser();
                onLinkingSucceeded();
            });
    return m_pMicroblogLink;
}

void DATABASE::StartMicroblogLinking(const CPersonnel* manager)
{
    using namespace DATABASEMicroblogFileLocal;
    m_iMicroblogManager = manager ? manager->m_iId : -1;
    QOAuth1* link = CreateMicroblogLink();
    if (!link)
    {
        ReportMicroblog(false, NotSetUpText());
        return;
    }
    if (!link->token().isEmpty())
    {
        onLinkingSucceeded();
        return;
    }
    // The service sends the player back to a server of this program on the
    // loopback address only.
    if (!link->replyHandler() || !qobject_cast<QOAuthHttpServerReplyHandler*>(link->replyHandler()))
        link->setReplyHandler(new QOAuthHttpServerReplyHandler(0, link));
    link->grant();
}

QString DATABASE::GetDefaultTweetText(const CPersonnel* manager) const
{
    const CTeam* team = manager ? GetTeam(manager->m_iTeamId) : nullptr;
    if (!team)
        return tr("has started a career as a hockey manager!");
    return tr("has been appointed as manager of the %1!").arg(team->GetFullName());
}

void DATABASE::onLinkedChanged() {}

void DATABASE::onLinkingFailed()
{
    // Told once, for the link that failed; a later call finds no link.
    if (!m_pMicroblogLink)
        return;
    const QString why = m_pMicroblogLink->property("lastFailure").toString();
    if (why.isEmpty() && !m_pMicroblogLink->property("failurePending").toBool())
    {
        // The reply that failed has not told its end yet: it says why.
        m_pMicroblogLink->setProperty("failurePending", true);
        QTimer::singleShot(3000, m_pMicroblogLink, [this] { onLinkingFailed(); });
        return;
    }
    LogLine(QStringLiteral("Microblog - the account could not be linked "));
    onCloseBrowser();
    // The next try reads the settings afresh: the player may have mended
    // them in the meantime.
    m_pMicroblogLink->deleteLater();
    m_pMicroblogLink = nullptr;
    ReportMicroblog(false, why.isEmpty() ? tr("The microblog account could not be linked.")
                                         : tr("The microblog account could not be linked. %1").arg(why));
}

void DATABASE::ReportMicroblog(bool ok, const QString& text)
{
    emit microblogPosted(ok, text);
    emit userMessage(tr("Microblog"), text);
}

void DATABASE::onLinkingSucceeded()
{
    emit askForTweet(GetDefaultTweetText(GetPersonnel(m_iMicroblogManager)));
    m_iMicroblogId = -1;
}

void DATABASE::onOpenBrowser(const QUrl& url)
{
    emit startTwitter(url);
}

void DATABASE::onCloseBrowser()
{
    emit closeBrowser();
}

void DATABASE::postTweet(const QString& tweet, const QString& game)
{
    using namespace DATABASEMicroblogFileLocal;
    Q_UNUSED(game);
    const auto report = [this](bool ok, const QString& text) { ReportMicroblog(ok, text); };
    QOAuth1* link = CreateMicroblogLink();
    if (!link)
    {
        report(false, NotSetUpText());
        return;
    }
    const QString status = tweet + QStringLiteral(" #rimeholt2014");
    QNetworkReply* reply = link->post(MicroblogStatusUrl(), QVariantMap{{QStringLiteral("status"), status}});
    if (!reply)
    {
        report(false, tr("Your status could not be posted."));
        return;
    }
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    timer->start(kReplyTimeoutMs);
    connect(reply, &QNetworkReply::finished, this,
            [reply, report]
            {
                const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                const QString failure = ReplyFailure(reply->error(), code, reply->errorString());
                if (failure.isEmpty() && code != 0)
                    report(true, tr("Your status was posted."));
                else
                {
                    // The reply's text may echo the request; only the codes are logged.
                    LogLine(QStringLiteral("postTweet - the service answered %1 (network error %2) ")
                                .arg(code)
                                .arg(int(reply->error())));
                    report(false, tr("Your status could not be posted. %1").arg(failure));
                }
                reply->deleteLater();
            });
}
