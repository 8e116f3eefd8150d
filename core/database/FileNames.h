#pragma once

#include <QString>

// Turns a name taken from the world (a game, club or league name, a text id)
// into one safe file or folder name: no path separators, no "..", no control
// characters, no reserved device names, no leading or trailing dots or blanks.
// The writer and the reader of a file both call this, so they agree on the name.
// An empty result becomes "_".
QString SanitizeFileName(const QString& name);

// The stem of a club's or league's logo file: the name in lower case, "/" as
// "-" and without "'", then made safe as above. The logo writer and every
// logo reader use it, so a generated logo is always found again.
QString LogoFileStem(const QString& name);
// The stem the name gave before logo names were made safe (logos shipped or
// saved under it still load); empty when it equals LogoFileStem or would not
// be a plain name inside the logo folder.
QString OlderLogoFileStem(const QString& name);

// A file name as the target of a link in an exported page: the characters that
// mean something in a URL ("%", "#", "?") percent-encoded, then escaped for an
// HTML attribute, so the link reaches the file of exactly that name.
QString FileNameHref(const QString& fileName);

// The longest game name a new game or a save under another name takes: the
// folder name, its working copies and the files inside stay well within what
// every file system allows.
constexpr int kMaxGameNameLength = 60;

// Why a game name (as typed, already simplified) cannot become the game's
// folder as it stands: "Invalid Game Name!" followed by what is refused (the
// characters found that SanitizeFileName would change, a leading or trailing
// dot, a name the system keeps for a device, or the length). Empty when the
// name is fine. New Game and Save As refuse with this one message.
QString GameNameRefusal(const QString& name);
