#include "export/FtpTransfer.h"

#include "core/database/FolderSwap.h"
#include "core/database/Log.h"

#include <QFileInfo>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

struct FtpTransfer::Curl
{
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* commands = nullptr;
    Curl()
    {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
    }
    void Drop()
    {
        if (easy)
        {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
        if (commands)
        {
            curl_slist_free_all(commands);
            commands = nullptr;
        }
    }
    ~Curl()
    {
        Drop();
        curl_multi_cleanup(multi);
    }
};

struct FtpCallbacks
{
    static size_t Write(char* data, size_t size, size_t count, void* self)
    {
        return static_cast<FtpTransfer*>(self)->OnWrite(data, size * count);
    }
    static size_t Read(char* data, size_t size, size_t count, void* self)
    {
        return static_cast<FtpTransfer*>(self)->OnRead(data, size * count);
    }
    static int Progress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                        curl_off_t upNow)
    {
        static_cast<FtpTransfer*>(self)->OnProgress(downTotal, downNow, upTotal, upNow);
        return 0;
    }
};

FtpTransfer::Endpoint FtpTransfer::ParseAddress(const QString& address)
{
    Endpoint endpoint;
    const QStringList parts = address.trimmed().split(QLatin1Char('/'));
    QString host = parts.value(0);
    const int colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon > 0)
    {
        bool ok = false;
        const int port = host.mid(colon + 1).toInt(&ok);
        if (ok && port > 0 && port < 65536)
        {
            endpoint.port = port;
            host.truncate(colon);
        }
    }
    endpoint.host = host;
    for (int i = 1; i < parts.size() && !parts[i].isEmpty(); ++i)
        endpoint.folders.append(parts[i]);
    return endpoint;
}

QByteArray FtpTransfer::Url(const Endpoint& endpoint, const QString& fileName)
{
    QByteArray url = "ftp://" + QUrl::toAce(endpoint.host);
    if (url.size() == 6) // not a host name the web knows: take it as it stands
        url += QUrl::toPercentEncoding(endpoint.host, ".-");
    url += ':' + QByteArray::number(endpoint.port) + '/';
    for (const QString& folder : endpoint.folders)
        url += QUrl::toPercentEncoding(folder) + '/';
    url += QUrl::toPercentEncoding(fileName);
    return url;
}

FtpTransfer::FtpTransfer(QObject* parent) : QObject(parent), m_pCurl(std::make_unique<Curl>())
{
    m_Timer.setInterval(10);
    connect(&m_Timer, &QTimer::timeout, this, &FtpTransfer::Poll);
}

FtpTransfer::~FtpTransfer()
{
    m_Timer.stop();
    m_pCurl.reset();
    if (m_pFile)
        m_pFile->remove();
}

void FtpTransfer::SetTimeouts(int connectSeconds, int responseSeconds, int lowSpeedSeconds)
{
    m_iConnectTimeout = connectSeconds;
    m_iResponseTimeout = responseSeconds;
    m_iLowSpeedTime = lowSpeedSeconds;
}

void FtpTransfer::Start(Kind kind, const QByteArray& url)
{
    m_Kind = kind;
    CURL* easy = curl_easy_init();
    m_pCurl->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
    const QByteArray user = m_Endpoint.user.toUtf8();
    const QByteArray password = m_Endpoint.password.toUtf8();
    curl_easy_setopt(easy, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long(m_iConnectTimeout));
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_iResponseTimeout));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(m_iLowSpeedTime));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &FtpCallbacks::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &FtpCallbacks::Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    switch (kind)
    {
    case Kind::Upload:
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &FtpCallbacks::Read);
        curl_easy_setopt(easy, CURLOPT_READDATA, this);
        curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(m_Outgoing.size()));
        break;
    case Kind::ListNames:
        curl_easy_setopt(easy, CURLOPT_DIRLISTONLY, 1L);
        break;
    case Kind::ListSizes:
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        break;
    case Kind::Download:
    case Kind::None:
        break;
    }
    curl_multi_add_handle(m_pCurl->multi, easy);
    m_Timer.start();
}

void FtpTransfer::Upload(const Endpoint& endpoint, const QString& localFile)
{
    if (IsBusy())
        return emit finished(true, QStringLiteral("busy"));
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly))
        return emit finished(true, QStringLiteral("the team file cannot be read"));
    m_Outgoing = file.readAll();
    m_iSent = 0;
    m_Endpoint = endpoint;
    Start(Kind::Upload, Url(endpoint, QFileInfo(localFile).fileName()));
}

void FtpTransfer::List(const Endpoint& endpoint)
{
    if (IsBusy())
        return emit finished(true, QStringLiteral("busy"));
    m_Endpoint = endpoint;
    m_Listing.clear();
    m_Names.clear();
    m_NonEmpty.clear();
    Start(Kind::ListNames, Url(endpoint, QString()));
}

void FtpTransfer::Download(const Endpoint& endpoint, const QString& remoteName, const QString& localPath)
{
    if (IsBusy())
        return emit finished(true, QStringLiteral("busy"));
    m_Endpoint = endpoint;
    m_sTarget = localPath;
    m_pFile = std::make_unique<QFile>(localPath + QStringLiteral(".part"));
    if (!m_pFile->open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        m_pFile.reset();
        return emit finished(true, QStringLiteral("the local file cannot be written"));
    }
    Start(Kind::Download, Url(endpoint, remoteName));
}

size_t FtpTransfer::OnWrite(const char* data, size_t bytes)
{
    if (m_Kind == Kind::ListNames)
    {
        m_Listing.append(data, qsizetype(bytes));
        return bytes;
    }
    if (m_Kind == Kind::Download && m_pFile)
        return m_pFile->write(data, qint64(bytes)) == qint64(bytes) ? bytes : 0;
    return bytes;
}

size_t FtpTransfer::OnRead(char* data, size_t bytes)
{
    const qint64 n = qMin<qint64>(qint64(bytes), m_Outgoing.size() - m_iSent);
    memcpy(data, m_Outgoing.constData() + m_iSent, size_t(n));
    m_iSent += n;
    return size_t(n);
}

void FtpTransfer::OnProgress(qint64 downTotal, qint64 downNow, qint64 upTotal, qint64 upNow)
{
    if (m_Kind == Kind::Upload && upTotal > 0)
        emit progress(upNow, upTotal);
    else if (m_Kind == Kind::Download && downTotal > 0)
        emit progress(downNow, downTotal);
}

void FtpTransfer::Poll()
{
    int running = 0;
    curl_multi_perform(m_pCurl->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_pCurl->multi, &left))
    {
        if (message->msg != CURLMSG_DONE)
            continue;
        const CURLcode code = message->data.result;
        curl_off_t size = -1;
        curl_easy_getinfo(m_pCurl->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        m_pCurl->Drop();
        m_Timer.stop();
        const QString reason = code == CURLE_OK ? QString() : QString::fromUtf8(curl_easy_strerror(code));
        switch (m_Kind)
        {
        case Kind::ListNames:
            if (code != CURLE_OK)
                return Finish(true, reason);
            for (const QByteArray& line : m_Listing.split('\n'))
            {
                const QString name = QString::fromUtf8(line.trimmed());
                // Some servers list with the folder in front of each name.
                const QString plain = name.section(QLatin1Char('/'), -1);
                if (!plain.isEmpty() && plain != QLatin1String(".") && plain != QLatin1String(".."))
                    m_Names.append(plain);
            }
            m_iSizeIndex = 0;
            return StartNextSize();
        case Kind::ListSizes:
            if (code == CURLE_OK && size > 0)
                m_NonEmpty.append(m_Names.value(m_iSizeIndex));
            ++m_iSizeIndex;
            return StartNextSize();
        case Kind::Download:
            if (code == CURLE_OK && m_pFile->flush())
            {
                m_pFile->close();
                // The old team file stays under its name until the new one replaces it.
                if (FolderSwap::ReplaceFile(m_pFile->fileName(), m_sTarget))
                {
                    m_pFile.reset();
                    return Finish(false, QString());
                }
            }
            m_pFile->close();
            m_pFile->remove();
            m_pFile.reset();
            return Finish(true,
                          reason.isEmpty() ? QStringLiteral("the file cannot be put in place") : reason);
        case Kind::Upload:
        case Kind::None:
            return Finish(code != CURLE_OK, reason);
        }
    }
}

void FtpTransfer::StartNextSize()
{
    if (m_iSizeIndex < m_Names.size())
    {
        m_Kind = Kind::None;
        return Start(Kind::ListSizes, Url(m_Endpoint, m_Names[m_iSizeIndex]));
    }
    emit listed(m_NonEmpty);
    Finish(false, QString());
}

void FtpTransfer::Finish(bool error, const QString& reason)
{
    m_Kind = Kind::None;
    m_Outgoing.clear();
    if (error)
        LogLine(QStringLiteral("FTP transfer failed: %1 ").arg(reason));
    emit finished(error, reason);
}
