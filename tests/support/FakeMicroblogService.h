/*
 * Plays the server's side of an OAuth 1.0 login and of posting a status. Accept gathers the bytes
 * of a connection into a whole Request, Answer picks the step by its path, and Signed computes the
 * signature anew with the secret that belongs to that step. The steps build on each other: the
 * request-token call stores the callback that the authorisation page redirects to, and the tokens
 * handed out by one step are expected by the next. A test needs a running event loop and
 * afterwards reads the public lists and the refusal count.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMultiMap>
#include <QOAuth1Signature>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

// A microblog service on the loopback address that checks every OAuth 1.0
// signature, as the real service would: the temporary credentials, an
// authorisation page that sends the player straight back to the game's
// callback (as a click on "Allow" would), the account's tokens and the status
// update. A request whose signature does not hold is answered 401.
class FakeMicroblogService : public QObject
{
public:
    FakeMicroblogService(QString consumerKey, QString consumerSecret)
        : m_sKey(std::move(consumerKey)), m_sSecret(std::move(consumerSecret))
    {
        // The system picks the port, so Port() and Base() are of use only once this has run.
        m_Server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_Server, &QTcpServer::newConnection, this, [this] { Accept(); });
    }
    quint16 Port() const { return m_Server.serverPort(); }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(Port()); }

    // The tokens the service hands out.
    static constexpr const char* kRequestToken = "request-token";
    static constexpr const char* kRequestSecret = "request-token-secret";
    static constexpr const char* kVerifier = "verifier-7";
    static constexpr const char* kAccountToken = "account-token";
    static constexpr const char* kAccountSecret = "account-token-secret";

    // Holds the decoded text as the player wrote it, not the encoded form sent.
    QStringList m_lStatuses; // the statuses posted with a good signature
    QStringList m_lPaths;    // every request's method and path, in order
    int m_iRefused = 0;      // requests answered 401

private:
    // One parsed request. Header names are stored in lower case, so look them up that way.
    struct Request
    {
        QByteArray method;
        QString path;
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    void Accept()
    {
        QTcpSocket* socket = m_Server.nextPendingConnection();
        auto* buffer = new QByteArray;
        // The buffer lives as long as the connection and is freed here. The socket is inside its
        // own signal at this point, so it is deleted later and not at once.
        QObject::connect(socket, &QTcpSocket::disconnected, socket,
                         [socket, buffer]
                         {
                             delete buffer;
                             socket->deleteLater();
                         });
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [this, socket, buffer]
                         {
                             *buffer += socket->readAll();
                             // Each arrival of data parses the buffer from its start again, so an
                             // unfinished request leaves no state behind but its bytes.
                             const int end = buffer->indexOf("\r\n\r\n");
                             if (end < 0)
                                 return;
                             Request r;
                             // Splitting at the line feed leaves a carriage return on each line,
                             // which the trimming below removes.
                             const QList<QByteArray> lines = buffer->left(end).split('\n');
                             // value() gives an empty array where a part is missing, so a
                             // malformed first line ends as an empty path and a 404 answer, not as
                             // a failed index.
                             const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                             r.method = first.value(0);
                             const QUrl target(QString::fromLatin1(first.value(1)));
                             r.path = target.path();
                             r.query = QUrlQuery(target);
                             for (int i = 1; i < lines.size(); ++i)
                             {
                                 const int colon = lines.at(i).indexOf(':');
                                 if (colon > 0)
                                     r.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                                      lines.at(i).mid(colon + 1).trimmed());
                             }
                             const int length = r.headers.value("content-length").toInt();
                             // The 4 is the blank line's "\r\n\r\n". Without a content-length the
                             // length is 0 and the headers alone are enough.
                             if (buffer->size() < end + 4 + length)
                                 return;
                             r.body = buffer->mid(end + 4, length);
                             // Emptied before answering, so that later data on this socket cannot
                             // have the same request answered twice.
                             buffer->clear();
                             Answer(socket, r);
                         });
    }

    // `extra` is put in as it is between two headers, so each line in it must end with "\r\n", as
    // the redirect's Location does.
    static void Reply(QTcpSocket* socket, int status, const QByteArray& type, const QByteArray& body,
                      const QByteArray& extra = QByteArray())
    {
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + type +
                      "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extra +
                      "Connection: close\r\n\r\n" + body);
        // Qt sends what is still waiting to be written before it closes the connection.
        socket->disconnectFromHost();
    }

    // The OAuth parameters of the Authorization header, decoded.
    static QMultiMap<QString, QVariant> OAuthParameters(const Request& r)
    {
        QMultiMap<QString, QVariant> params;
        QByteArray header = r.headers.value("authorization");
        // No such header gives an empty map, which Signed then turns down for its missing
        // signature.
        if (!header.startsWith("OAuth "))
            return params;
        for (const QByteArray& part : header.mid(6).split(','))
        {
            const int eq = part.indexOf('=');
            if (eq < 0)
                continue;
            QByteArray value = part.mid(eq + 1).trimmed();
            if (value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            params.insert(QString::fromLatin1(QByteArray::fromPercentEncoding(part.left(eq).trimmed())),
                          QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
        }
        return params;
    }

    // Whether the request is signed with the consumer secret and the token secret.
    bool Signed(const Request& r, const QString& tokenSecret, QMultiMap<QString, QVariant>& oauth) const
    {
        oauth = OAuthParameters(r);
        const QString signature = oauth.value(QStringLiteral("oauth_signature")).toString();
        if (signature.isEmpty() || oauth.value(QStringLiteral("oauth_consumer_key")).toString() != m_sKey ||
            oauth.value(QStringLiteral("oauth_signature_method")).toString() != QLatin1String("HMAC-SHA1"))
            return false;
        // The signature cannot be part of what it signs, so it is taken out of this copy; `oauth`
        // keeps it.
        QMultiMap<QString, QVariant> params = oauth;
        params.remove(QStringLiteral("oauth_signature"));
        // What the checks below read: the header's, the address's and the body's fields.
        const auto keep = [&oauth](const QString& key, const QString& value)
        {
            // The header is read first and wins: a field of the same name in the address or body
            // is signed with the rest but does not replace what the caller checks.
            if (!oauth.contains(key))
                oauth.insert(key, value);
        };
        // Taken fully decoded, since QOAuth1Signature does the encoding for the signature itself.
        for (const auto& [key, value] : r.query.queryItems(QUrl::FullyDecoded))
        {
            params.insert(key, value);
            keep(key, value);
        }
        // Form bodies count towards the signature. QUrlQuery leaves a plus as it is, so it is
        // turned into %20 first: "a+b" reads as "a b", while a real plus arrives as %2B and
        // survives.
        if (r.headers.value("content-type").startsWith("application/x-www-form-urlencoded"))
            for (const auto& [key, value] :
                 QUrlQuery(QString::fromLatin1(QByteArray(r.body).replace('+', "%20")))
                     .queryItems(QUrl::FullyDecoded))
            {
                params.insert(key, value);
                keep(key, value);
            }
        // Without the query, whose fields are already among the parameters.
        const QUrl url(Base() + r.path);
        QOAuth1Signature expected(url, m_sSecret, tokenSecret,
                                  r.method == "GET" ? QOAuth1Signature::HttpRequestMethod::Get
                                                    : QOAuth1Signature::HttpRequestMethod::Post,
                                  params);
        return expected.hmacSha1().toBase64() == signature.toLatin1();
    }

    void Refuse(QTcpSocket* socket)
    {
        ++m_iRefused;
        Reply(socket, 401, "application/json",
              R"({"errors":[{"code":32,"message":"Could not authenticate you."}]})");
    }

    void Answer(QTcpSocket* socket, const Request& r)
    {
        // Noted before any check, so refused requests and unknown paths are in the list too.
        m_lPaths << QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path;
        QMultiMap<QString, QVariant> oauth;
        if (r.path == QLatin1String("/oauth/request_token"))
        {
            // There is no token yet at this step, so the token secret is empty and the consumer
            // secret signs alone.
            if (!Signed(r, QString(), oauth))
                return Refuse(socket);
            m_sCallback = oauth.value(QStringLiteral("oauth_callback")).toString();
            return Reply(socket, 200, "application/x-www-form-urlencoded",
                         QByteArray("oauth_token=") + kRequestToken +
                             "&oauth_token_secret=" + kRequestSecret + "&oauth_callback_confirmed=true");
        }
        // The browser opens this page, so no signature is asked for. It relies on the callback
        // stored by the step above and answers 400 without one.
        if (r.path == QLatin1String("/oauth/authorize"))
        {
            // The player allows the game at once: back to its callback.
            if (r.query.queryItemValue(QStringLiteral("oauth_token")) != QLatin1String(kRequestToken) ||
                m_sCallback.isEmpty())
                return Reply(socket, 400, "text/html", "<html><body>Unknown request token.</body></html>");
            QUrl back(m_sCallback);
            // Starts from the callback's own query so that its fields are kept: "?a=1" becomes
            // "?a=1&oauth_token=request-token&oauth_verifier=verifier-7".
            QUrlQuery query(back);
            query.addQueryItem(QStringLiteral("oauth_token"), QLatin1String(kRequestToken));
            query.addQueryItem(QStringLiteral("oauth_verifier"), QLatin1String(kVerifier));
            back.setQuery(query);
            return Reply(socket, 302, "text/html",
                         "<html><body>Rimeholt 2014 may post for you.</body></html>",
                         "Location: " + back.toEncoded() + "\r\n");
        }
        if (r.path == QLatin1String("/oauth/access_token"))
        {
            // Signed has to come first, as it fills `oauth` for the two comparisons after it. The
            // secret here is the request token's, not yet the account's.
            if (!Signed(r, QLatin1String(kRequestSecret), oauth) ||
                oauth.value(QStringLiteral("oauth_token")).toString() != QLatin1String(kRequestToken) ||
                oauth.value(QStringLiteral("oauth_verifier")).toString() != QLatin1String(kVerifier))
                return Refuse(socket);
            return Reply(socket, 200, "application/x-www-form-urlencoded",
                         QByteArray("oauth_token=") + kAccountToken +
                             "&oauth_token_secret=" + kAccountSecret + "&screen_name=harbour_gm");
        }
        if (r.path == QLatin1String("/1.1/statuses/update.json"))
        {
            // From here on the account's secret signs; a status signed with the request token's
            // secret is refused and not kept.
            if (!Signed(r, QLatin1String(kAccountSecret), oauth) ||
                oauth.value(QStringLiteral("oauth_token")).toString() != QLatin1String(kAccountToken))
                return Refuse(socket);
            m_lStatuses << QUrlQuery(QString::fromLatin1(QByteArray(r.body).replace('+', "%20")))
                               .queryItemValue(QStringLiteral("status"), QUrl::FullyDecoded);
            return Reply(socket, 200, "application/json", R"({"id":1})");
        }
        Reply(socket, 404, "text/html", "<html><body>Not here.</body></html>");
    }

    QTcpServer m_Server;
    QString m_sKey;
    QString m_sSecret;
    // Empty until a request-token call with a good signature; each further one replaces it.
    QString m_sCallback;
};
