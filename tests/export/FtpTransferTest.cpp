// The FTP exchange against a real server on 127.0.0.1: addresses, uploads,
// listings and downloads, and how each failure ends within its time-out.
#include "export/FtpTransfer.h"
#include "support/FtpServer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// One row holds an address as a user types it and what has to come out of it: host, port, folders
// and the finished URL. All rows share one file name, so the URL differs by address alone.
struct AddressCase
{
    const char* name;
    const char* address;
    const char* host;
    int port;
    QStringList folders;
    const char* url; // for the file "Tromsø Ravens.dat"
};

// GoogleTest finds this by argument-dependent lookup and uses it when it prints a parameter.
// Without it a struct like this is printed as raw bytes.
void PrintTo(const AddressCase& c, std::ostream* os)
{
    *os << c.name;
}

// An address without a port gets 21. Folders end at the first empty part: "host/a//b" keeps "a"
// and drops "b", while the final slash in "a/b/" adds no folder.
const AddressCase kAddresses[] = {
    {"HostAlone",
     "ftp.example.org",
     "ftp.example.org",
     21,
     {},
     "ftp://ftp.example.org:21/Troms%C3%B8%20Ravens.dat"},
    {"TwoFolders",
     "ftp.example.org/a/b",
     "ftp.example.org",
     21,
     {"a", "b"},
     "ftp://ftp.example.org:21/a/b/Troms%C3%B8%20Ravens.dat"},
    {"FinalSlash",
     "ftp.example.org/a/b/",
     "ftp.example.org",
     21,
     {"a", "b"},
     "ftp://ftp.example.org:21/a/b/Troms%C3%B8%20Ravens.dat"},
    {"FoldersUpToTheFirstEmpty", "host/a//b", "host", 21, {"a"}, "ftp://host:21/a/Troms%C3%B8%20Ravens.dat"},
    {"PortAndOddFolder",
     "127.0.0.1:2121/my league#1",
     "127.0.0.1",
     2121,
     {"my league#1"},
     "ftp://127.0.0.1:2121/my%20league%231/Troms%C3%B8%20Ravens.dat"},
};

class FtpTransferAddress : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(FtpTransferAddress, SplitsTheAddressAndEncodesEveryPart)
{
    const AddressCase& c = GetParam();
    // Parsing covers host, port and folders; user and password are filled in afterwards, so the
    // URL is built from a complete endpoint and the check for the password below has something to
    // find.
    FtpTransfer::Endpoint e = FtpTransfer::ParseAddress(QString::fromUtf8(c.address));
    e.user = QStringLiteral("user");
    e.password = QStringLiteral("secret");
    EXPECT_EQ(e.host, QString::fromLatin1(c.host));
    EXPECT_EQ(e.port, c.port);
    EXPECT_EQ(e.folders, c.folders);
    // The ø is two bytes in UTF-8 and becomes %C3%B8, and the space becomes %20. A "#" in a folder
    // has to become %23, since a bare one would start the fragment and cut the path short.
    const QByteArray url = FtpTransfer::Url(e, QStringLiteral("Tromsø Ravens.dat"));
    EXPECT_EQ(url.toStdString(), std::string(c.url));
    EXPECT_FALSE(url.contains("secret"));
}

INSTANTIATE_TEST_SUITE_P(Addresses, FtpTransferAddress, ::testing::ValuesIn(kAddresses),
                         [](const ::testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

// Runs one operation to its end and says whether it failed.
struct Outcome
{
    bool finished = false;
    bool error = false;
    qint64 milliseconds = 0;
};

// The spy is connected before the operation starts, so a finished signal sent during the call
// itself is caught too. Each run has its own spy, which lets one FtpTransfer be used for several
// operations in a row.
template <class Start> Outcome RunToEnd(FtpTransfer& ftp, Start&& start, int timeoutMs = 20000)
{
    QSignalSpy spy(&ftp, &FtpTransfer::finished);
    QElapsedTimer clock;
    clock.start();
    start();
    Outcome o;
    // QSignalSpy::wait waits for a new signal, so one that has already arrived must be looked for
    // first; otherwise the wait would last the whole time-out and return false.
    o.finished = spy.count() > 0 || spy.wait(timeoutMs);
    o.milliseconds = clock.elapsed();
    // The first argument of finished is the error flag. After a time-out the spy is empty and has
    // no first entry, so o.error stays false and callers have to check o.finished before they read
    // it.
    if (o.finished)
        o.error = spy.first().at(0).toBool();
    return o;
}

class FtpTransferServer : public ::testing::Test
{
protected:
    // A skip or a fatal failure here keeps the test body from running, so the bodies can rely on a
    // started server.
    void SetUp() override
    {
        if (!FtpServer::Available())
            GTEST_SKIP()
                << "python3-pyftpdlib is not installed: the FTP tests need it for a local FTP server "
                   "(apt-get install python3-pyftpdlib)";
        ASSERT_TRUE(m_Server.Start());
        m_Ftp.SetTimeouts(3, 3, 3);
    }

    // The folders are appended to the server's address as they are, so a value that isn't empty
    // needs its own leading slash, as in "/a/b/".
    FtpTransfer::Endpoint At(const QString& folders, const char* password = FtpServer::kPassword) const
    {
        FtpTransfer::Endpoint e = FtpTransfer::ParseAddress(m_Server.Address() + folders);
        e.user = QString::fromLatin1(FtpServer::kUser);
        e.password = QString::fromLatin1(password);
        return e;
    }
    // The file is closed when f goes out of scope, so its bytes are on disk before the path
    // reaches a transfer. Opening with WriteOnly truncates, so a second call with the same name
    // replaces the content.
    QString Local(const QString& name, const QByteArray& bytes) const
    {
        const QString path = QDir(m_Local.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // Members are destroyed in reverse order, so the transfer object goes before the server it
    // talks to.
    FtpServer m_Server;
    FtpTransfer m_Ftp;
    QTemporaryDir m_Local;
};

TEST_F(FtpTransferServer, UploadsByteForByteIntoTheFolder)
{
    m_Server.Root().mkpath(QStringLiteral("a/b"));
    // Because 7 is odd, i * 7 cut to a byte runs through all 256 values, zero, CR and LF among
    // them. A transfer that translated line ends or stopped at a zero byte would fail the
    // comparison.
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.append(char(i * 7));
    const QString file = Local(QStringLiteral("Tromsø Ice Hawks.dat"), bytes);
    QSignalSpy progress(&m_Ftp, &FtpTransfer::progress);
    const Outcome o = RunToEnd(m_Ftp, [&] { m_Ftp.Upload(At(QStringLiteral("/a/b/")), file); });
    ASSERT_TRUE(o.finished);
    EXPECT_FALSE(o.error);
    QFile arrived(m_Server.Root().filePath(QStringLiteral("a/b/Tromsø Ice Hawks.dat")));
    ASSERT_TRUE(arrived.open(QIODevice::ReadOnly));
    EXPECT_EQ(arrived.readAll(), bytes);
    ASSERT_FALSE(progress.isEmpty());
    // The second argument of the last progress signal has to reach the full size, here 70000.
    EXPECT_EQ(progress.last().at(1).toLongLong(), bytes.size());
}

// WithParamInterface adds GetParam to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class FtpTransferFailure : public FtpTransferServer, public ::testing::WithParamInterface<FtpFailureCase>
{
};

TEST_P(FtpTransferFailure, EndsInAnErrorWithinTheTimeOutAndLeavesNoFile)
{
    const FtpFailureCase& c = GetParam();
    // Declared outside the branch so that it lives through both the upload and the download.
    FtpServer stalled;
    FtpTransfer::Endpoint e = At(QString::fromLatin1(c.folders), c.password);
    // With 1 the port has no listener, with 2 it belongs to a server started as stalled. Other
    // values keep the real server, and the failure has to come from the folders or the password.
    if (c.server == 1)
        e.port = FtpServer::ClosedPort();
    if (c.server == 2)
    {
        ASSERT_TRUE(stalled.StartStalled());
        e.port = stalled.Port();
    }
    const QString file = Local(QStringLiteral("Club.dat"), QByteArray(100, 'x'));
    const Outcome up = RunToEnd(m_Ftp, [&] { m_Ftp.Upload(e, file); });
    ASSERT_TRUE(up.finished);
    EXPECT_TRUE(up.error);
    EXPECT_LT(up.milliseconds, 10000);

    const QString target = QDir(m_Local.path()).filePath(QStringLiteral("Fetched.dat"));
    const Outcome down = RunToEnd(m_Ftp, [&] { m_Ftp.Download(e, QStringLiteral("Club.dat"), target); });
    ASSERT_TRUE(down.finished);
    EXPECT_TRUE(down.error);
    // A failed download may leave neither the target nor the ".part" file beside it.
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".part")));
}

INSTANTIATE_TEST_SUITE_P(Failures, FtpTransferFailure, ::testing::ValuesIn(kFtpFailures),
                         [](const ::testing::TestParamInfo<FtpFailureCase>& info)
                         { return info.param.name; });

TEST_F(FtpTransferServer, ListsOnlyTheFilesThatAreNotEmpty)
{
    m_Server.Root().mkpath(QStringLiteral("league/sub"));
    const auto put = [&](const QString& name, const QByteArray& bytes)
    {
        QFile f(m_Server.Root().filePath(QStringLiteral("league/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put(QStringLiteral("HarbourGulls.dat"), "abc");
    put(QStringLiteral("RidgeOwls.dat"), QByteArray());
    put(QStringLiteral("TromsøHawks.dat"), "de");
    QStringList listed;
    QObject::connect(&m_Ftp, &FtpTransfer::listed, [&](const QStringList& names) { listed = names; });
    const Outcome o = RunToEnd(m_Ftp, [&] { m_Ftp.List(At(QStringLiteral("/league"))); });
    ASSERT_TRUE(o.finished);
    EXPECT_FALSE(o.error);
    // The order of a listing is the server's affair, so the names are sorted before they are
    // compared. The empty RidgeOwls.dat and the folder "sub" must be missing.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("HarbourGulls.dat"), QStringLiteral("TromsøHawks.dat")}));

    const QString target = QDir(m_Local.path()).filePath(QStringLiteral("TromsøHawks.dat"));
    // The old file is longer than the new one, 11 bytes against 2, so a download that wrote over
    // it without truncating would leave a tail behind "de".
    Local(QStringLiteral("TromsøHawks.dat"), "old content");
    const Outcome d = RunToEnd(
        m_Ftp,
        [&] { m_Ftp.Download(At(QStringLiteral("/league")), QStringLiteral("TromsøHawks.dat"), target); });
    ASSERT_TRUE(d.finished);
    EXPECT_FALSE(d.error);
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("de"));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".part")));
}
} // namespace
