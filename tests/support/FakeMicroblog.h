/*
 * Runs a small HTTP server inside the test's own process and points the game's settings at it. The
 * test creates the service, passes its Port() to ConfigureFakeMicroblog and then needs a running
 * event loop, since connections and data arrive as Qt signals.
 */
#pragma once

#include "core/database/SecretStore.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// A stand-in for the microblog service on the loopback address: it answers
// every request with the given status and keeps the requests it saw.
class FakeService : public QObject
{
public:
    explicit FakeService(int status) : m_iStatus(status)
    {
        // No port is given, so the system picks a free one; Port() tells which.
        m_Server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_Server, &QTcpServer::newConnection, this, [this] { Accept(); });
    }
    quint16 Port() const { return m_Server.serverPort(); }
    QList<QByteArray> m_Requests;

private:
    void Accept()
    {
        QTcpSocket* socket = m_Server.nextPendingConnection();
        auto* buffer = new QByteArray;
        QObject::connect(
            socket, &QTcpSocket::readyRead, socket,
            [this, socket, buffer]
            {
                *buffer += socket->readAll();
                // A request may come in pieces. Until the blank line that ends the headers is
                // there, the bytes just gather.
                const int end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QByteArray head = buffer->left(end).toLower();
                const int at = head.indexOf("content-length:");
                // The 15 is the length of "content-length:". A request without that header counts
                // as having no body.
                const int length = at < 0 ? 0 : head.mid(at + 15).split('\r').first().trimmed().toInt();
                // With headers ending at 100 and a length of 20, the request is whole at 124
                // bytes.
                if (buffer->size() < end + 4 + length)
                    return;
                m_Requests << *buffer;
                delete buffer;
                const QByteArray body = "{}";
                socket->write("HTTP/1.1 " + QByteArray::number(m_iStatus) +
                              " X\r\nContent-Type: application/json\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
    }
    QTcpServer m_Server;
    int m_iStatus;
};

// Points the game's microblog settings at the stand-in, with an account
// already linked.
inline void ConfigureFakeMicroblog(quint16 port)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tallowmere Dodivozaziru",
                       "Rimeholt 2014");
    settings.setValue("Microblog/Host", QStringLiteral("http://127.0.0.1:%1").arg(port));
    settings.setValue("Microblog/ConsumerKey", "key");
    settings.setValue("Microblog/ConsumerSecret", "consumer-secret");
    // Only the two account values pass through ProtectSecret; the consumer's pair is stored
    // plainly.
    settings.setValue("Microblog/Token", ProtectSecret("account-token"));
    settings.setValue("Microblog/TokenSecret", ProtectSecret("account-secret"));
}
