#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QString>

// The crests of the shipped world's clubs and leagues, drawn from their
// colours: a crest shape and an emblem picked by the record's id, so the same
// world always wears the same crests. Shapes only, no lettering, so a crest
// looks the same on every machine that builds it.

// A club's crest, `size` pixels square on a clear background. The design
// (0..23) picks one of four shapes and one of six emblems.
QImage DrawClubLogo(int design, const QColor& primary, const QColor& secondary, int size = 200);

// A league's crest: a banner shield in the league's two colours.
QImage DrawLeagueLogo(int id, int size = 200);

// The two layers of a crest template, for the crests the game draws itself
// for clubs made during a game (from its "logo_templates"): `shape` holds the
// crest's outline filled, which the game paints white; `emblem` the emblem
// and the rim in black, which take the club's second colour, and the accents
// in grey, which take a lighter shade of it. Both are
// `size` pixels square on a clear background. A league's template (league
// true) has the banner shield with stripes and a star.
void DrawLogoTemplateLayers(int design, bool league, int size, QImage& shape, QImage& emblem);

// Every club's and league's crest as set files, keyed by their path in the
// set ("graphics/logo_teams/<logo file>", "graphics/logo_leagues/<logo file>").
// Clubs of the same colours get different designs, so no two of the first
// twenty-four of a colour pair look alike.
QMap<QString, QByteArray> ShippedLogoFiles();
