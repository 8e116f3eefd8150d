#pragma once

#include <QUrl>
#include <functional>

// The desktop's web browser: every page the game shows outside itself opens
// here. Tests put an opener of their own in its place.
class SystemBrowser
{
public:
    // Opens the address in the browser; false when it was not handed over
    // (an address that is not a secure web page, or a page on this machine's
    // loopback address, is never opened).
    static bool Open(const QUrl& url);
    // Replaces the desktop's browser (an empty opener restores it).
    static void SetOpener(std::function<bool(const QUrl&)> opener);

    // The game's own pages on the web. They are settings ("Links/Website",
    // "Links/Forum", "Links/Manual" in the desktop's settings store) with these
    // defaults; a setting that is not a secure web address reads as the default.
    enum class Page
    {
        Website,
        Forum,
        Manual,
    };
    static QUrl PageUrl(Page page);
};
