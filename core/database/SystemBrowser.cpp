#include "core/database/SystemBrowser.h"

#include "core/database/Log.h"
#include "core/database/PlatformFolders.h"

#include <QDesktopServices>
#include <QSettings>

namespace SystemBrowserLocal
{
std::function<bool(const QUrl&)>& Opener()
{
    // Built on first use and kept for the whole run; an empty function stands for the desktop's
    // own browser.
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

bool IsSecureWebPage(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// A page of a stand-in service on this machine's loopback address, which
// serves plain http.
bool IsLoopbackPage(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("http") &&
           (url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost"));
}
} // namespace SystemBrowserLocal

using namespace SystemBrowserLocal;

bool SystemBrowser::Open(const QUrl& url)
{
    if (!IsSecureWebPage(url) && !IsLoopbackPage(url))
    {
        LogLine(QStringLiteral("SystemBrowser - an address that is not a secure web page was not opened"));
        return false;
    }
    if (Opener())
        return Opener()(url);
    return QDesktopServices::openUrl(url);
}

void SystemBrowser::SetOpener(std::function<bool(const QUrl&)> opener)
{
    Opener() = std::move(opener);
}

QUrl SystemBrowser::PageUrl(Page page)
{
    struct Row
    {
        const char* key;
        const char* address;
    };
    static const Row kPages[] = {
        {"Links/Website", "https://www.rimeholt-hockey.example/"},
        {"Links/Forum", "https://forum.rimeholt-hockey.example/"},
        {"Links/Manual", "https://www.rimeholt-hockey.example/manual/"},
    };
    // The enum value is the row index, so the rows must stay in the order of Page.
    const Row& row = kPages[static_cast<int>(page)];
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             PlatformFolders::OrganisationName(), PlatformFolders::ApplicationName());
    const QUrl fallback(QString::fromLatin1(row.address));
    const QUrl chosen(settings.value(QLatin1String(row.key), fallback.toString()).toString());
    return IsSecureWebPage(chosen) ? chosen : fallback;
}
