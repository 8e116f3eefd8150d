#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>

#include <ostream>

// A real FTP server on 127.0.0.1 for one test: Debian's python3-pyftpdlib on a
// free port, serving a temporary folder to one user. Tests that need it skip
// with a clear message where the package is missing.
class FtpServer
{
public:
    static constexpr const char* kUser = "league";
    static constexpr const char* kPassword = "Puck-s3cret!";

    // Debian's own interpreter, which sees the Debian package, before any other
    // python3 on the path.
    static QString Python()
    {
        return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
    }

    static bool Available()
    {
        static const bool available = []
        {
            QProcess probe;
            probe.start(Python(), {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
            return probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit &&
                   probe.exitCode() == 0;
        }();
        return available;
    }

    // Starts the server; false when it did not come up.
    bool Start()
    {
        static const char* script = R"(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.disable(logging.CRITICAL)
user, password = sys.stdin.readline().rstrip('\n').split('\t')
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, sys.argv[1], perm='elradfmwMT')
FTPHandler.authorizer = authorizer
server = FTPServer(('127.0.0.1', 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
)";
        return Launch(script, {m_Root.path()}, QStringLiteral("%1\t%2\n").arg(kUser, kPassword));
    }

    // A server that accepts connections and never greets.
    bool StartStalled()
    {
        static const char* script = R"(
import socket
s = socket.socket()
s.bind(('127.0.0.1', 0))
s.listen(8)
print(s.getsockname()[1], flush=True)
kept = []
while True:
    kept.append(s.accept()[0])
)";
        return Launch(script, {}, QString());
    }

    // A port on which nothing listens.
    static int ClosedPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const int port = probe.serverPort();
        probe.close();
        return port;
    }

    ~FtpServer()
    {
        if (m_Process.state() != QProcess::NotRunning)
        {
            m_Process.kill();
            m_Process.waitForFinished(5000);
        }
    }

    int Port() const { return m_iPort; }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_iPort); }
    QDir Root() const { return QDir(m_Root.path()); }

private:
    bool Launch(const char* script, QStringList arguments, const QString& input)
    {
        arguments.prepend(QString::fromLatin1(script));
        arguments.prepend(QStringLiteral("-c"));
        m_Process.start(Python(), arguments);
        if (!m_Process.waitForStarted(10000))
            return false;
        if (!input.isEmpty())
            m_Process.write(input.toUtf8());
        if (!m_Process.waitForReadyRead(15000))
            return false;
        m_iPort = m_Process.readLine().trimmed().toInt();
        return m_iPort > 0;
    }

    QTemporaryDir m_Root;
    QProcess m_Process;
    int m_iPort = 0;
};

// The ways a transfer can fail, for the transfer's and the dialog's tests.
struct FtpFailureCase
{
    const char* name;
    int server; // 0 the test's server, 1 a closed port, 2 a server that never greets
    const char* folders;
    const char* password;
};

inline void PrintTo(const FtpFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

inline const FtpFailureCase kFtpFailures[] = {
    {"WrongPassword", 0, "", "wrong"},
    {"MissingFolder", 0, "/nowhere", FtpServer::kPassword},
    {"RefusedConnection", 1, "", FtpServer::kPassword},
    {"StalledServer", 2, "", FtpServer::kPassword},
};
