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

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth1>
#include <QOAuthHttpServerReplyHandler>
#include <QSettings>
#include <QTimer>

namespace DATABASEMicroblogFileLocal
{
constexpr int kReplyTimeoutMs = 15000;

QSettings MicroblogSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, PlatformFolders::OrganisationName(),
                     PlatformFolders::ApplicationName());
}

QString Setting(const char* key)
{
    QSettings settings = MicroblogSettings();
    return settings.value(QStringLiteral("Microblog/") + QLatin1String(key)).toString();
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
    const QString host = DATABASEMicroblogFileLocal::Setting("Host");
    if (host.isEmpty())
        return QUrl();
    QUrl url(host);
    url.setPath(QStringLiteral("/1.1/statuses/update.json"));
    return url;
}

QOAuth1* DATABASE::CreateMicroblogLink()
{
    using namespace DATABASEMicroblogFileLocal;
    if (m_pMicroblogLink)
        return m_pMicroblogLink;
    const QString key = Setting("ConsumerKey");
    if (key.isEmpty() || MicroblogStatusUrl().isEmpty())
        return nullptr;
    if (!m_pNetworkManager)
        m_pNetworkManager = new QNetworkAccessManager(this);
    m_pMicroblogLink = new QOAuth1(m_pNetworkManager, this);
    m_pMicroblogLink->setClientCredentials(key, Setting("ConsumerSecret"));
    m_pMicroblogLink->setTemporaryCredentialsUrl(QUrl(Setting("RequestTokenUrl")));
    m_pMicroblogLink->setAuthorizationUrl(QUrl(Setting("AuthorizeUrl")));
    m_pMicroblogLink->setTokenCredentialsUrl(QUrl(Setting("AccessTokenUrl")));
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
                onCloseBrowser();
                onLinkingSucceeded();
            });
    return m_pMicroblogLink;
}

void DATABASE::StartMicroblogLinking(const CPersonnel* manager)
{
    m_iMicroblogManager = manager ? manager->m_iId : -1;
    QOAuth1* link = CreateMicroblogLink();
    if (!link)
    {
        ReportMicroblog(false, tr("No microblog service is set up."));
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
    ReportMicroblog(false, tr("The microblog account could not be linked."));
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
        report(false, tr("No microblog service is set up."));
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
                const bool ok = reply->error() == QNetworkReply::NoError && code >= 200 && code < 300;
                if (ok)
                    report(true, tr("Your status was posted."));
                else
                {
                    // The reply's text may echo the request; only the error code is logged.
                    LogLine(QStringLiteral("postTweet - the service answered %1 ").arg(code));
                    report(false, tr("Your status could not be posted (%1).")
                                      .arg(code ? QString::number(code) : reply->errorString()));
                }
                reply->deleteLater();
            });
}
