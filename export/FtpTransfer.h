#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

// The FTP exchange of an online league's team files: one transfer at a time
// (an upload, a listing or a download), run by libcurl in the GUI thread and
// driven by a timer, so the dialog stays live. The user name and password go
// to the server only as login data: never into an address, a log or a file.
class FtpTransfer : public QObject
{
    Q_OBJECT
public:
    // Where the league's files lie: the host (with ":port" when not 21) and
    // the folders below the login folder.
    struct Endpoint
    {
        QString host;
        int port = 21;
        QStringList folders;
        QString user;
        QString password;
    };
    // "host[:port]" followed by "/"-separated folders; the folders run to the
    // first empty one, so "host/a/b/" and "host/a/b" reach the same folder.
    static Endpoint ParseAddress(const QString& address);
    // "ftp://host:port/<folder>/.../<file>" with each part percent-encoded; the
    // folder itself (ending in "/") for an empty file name.
    static QByteArray Url(const Endpoint& endpoint, const QString& fileName);

    explicit FtpTransfer(QObject* parent = nullptr);
    ~FtpTransfer() override;

    // Seconds to wait for the connection, for each answer of the server, and
    // while fewer than one byte a second moves. Tests shorten them.
    void SetTimeouts(int connectSeconds, int responseSeconds, int lowSpeedSeconds);
    bool IsBusy() const { return m_Kind != Kind::None; }

    // Each starts one operation and reports its end through finished(); a
    // second operation while one runs is refused at once with an error.
    void Upload(const Endpoint& endpoint, const QString& localFile);
    // The folder's names (NLST), each asked for its size (SIZE): listed()
    // carries the names of the entries that are not empty.
    void List(const Endpoint& endpoint);
    // Fetches the file into a temporary name beside `localPath` and puts it in
    // place only when the whole file arrived; a failed fetch leaves nothing.
    void Download(const Endpoint& endpoint, const QString& remoteName, const QString& localPath);

signals:
    void progress(qint64 done, qint64 total);
    void listed(const QStringList& names);
    // error: the operation failed; reason: libcurl's words for the failure.
    void finished(bool error, const QString& reason);

private slots:
    void Poll();

private:
    enum class Kind
    {
        None,
        Upload,
        ListNames,
        ListSizes,
        Download
    };
    struct Curl;
    void Start(Kind kind, const QByteArray& url);
    void StartNextSize();
    void Finish(bool error, const QString& reason);
    // libcurl's callbacks reach the transfer through these.
    friend struct FtpCallbacks;
    size_t OnWrite(const char* data, size_t bytes);
    size_t OnRead(char* data, size_t bytes);
    void OnProgress(qint64 downTotal, qint64 downNow, qint64 upTotal, qint64 upNow);

    std::unique_ptr<Curl> m_pCurl;
    QTimer m_Timer;
    Kind m_Kind = Kind::None;
    Endpoint m_Endpoint;
    int m_iConnectTimeout = 15;
    int m_iResponseTimeout = 30;
    int m_iLowSpeedTime = 30;
    QByteArray m_Outgoing;
    qint64 m_iSent = 0;
    QByteArray m_Listing;
    QStringList m_Names;
    QStringList m_NonEmpty;
    int m_iSizeIndex = 0;
    std::unique_ptr<QFile> m_pFile;
    QString m_sTarget;
};
