#pragma once

#include <QImage>
#include <QString>

// The nation flags the game shows beside a nationality, drawn from one line of
// design each.
//
// Every flag is 24 x 16 pixels, the size the game shows it at: the profile,
// staff and office pages give the flag a label 25 pixels wide in a row 20
// high, and the lists' icon boxes are 15 or 16 pixels high, so a 3:2 flag of
// 16 rows fills them without scaling and shrinks to the 16 x 11 of a menu or
// combo box icon by Qt's smooth scaling. Stripes and crosses are laid on whole
// pixels so that they stay sharp at this size.
constexpr int kNationFlagWidth = 24;
constexpr int kNationFlagHeight = 16;

// The design line of the nation of that name; empty when there is none.
//
// A design is a list of layers painted in order, separated by ";". Positions
// are fractions of the flag's width (x, from the hoist) and height (y, from
// the top); sizes of round things and thicknesses are fractions of the height.
// A colour is six hex digits, "white", "black" or "none" (left clear).
//   h c[:w] c[:w] ...       horizontal stripes, top to bottom, with weights
//   v c[:w] c[:w] ...       vertical stripes, hoist to fly
//   rect c x y w h          a rectangle
//   nordic c t [x]          a cross whose upright stands at x (0.37)
//   cross c t               a centred cross
//   plus c span t [x y]     a cross that does not reach the edges
//   saltire c t             a diagonal cross from corner to corner
//   split / c1 c2           halves along the rising diagonal (c1 at the hoist);
//   split \ c1 c2           or along the falling one
//   diag / c t, diag \ c t  a band along a diagonal
//   tri c depth             a triangle at the hoist reaching depth into the fly
//   poly c x y x y ...      a polygon
//   bar c x0 y0 x1 y1 t     a straight bar between two points
//   disc c r [x y]          a disc (centred by default)
//   ring c r t [x y]        a circle's outline
//   star c r [x y [n]]      a star of n points (5)
//   crescent c r [x y [ox oy [k]]]  a disc less a disc of k·r (0.8) moved by
//                           (ox, oy)·r ((0.35, 0): the horns point to the fly)
//   shield c x y size       a shield, size high
//   leaf c [size [x y]]     the maple leaf
//   taegeuk r               the red and blue disc of the Korean flag
//   union x y w h           the union flag, simplified, in a rectangle
//   dots c x0 y0 x1 y1 cols rows   a grid of small stars, one pixel each
//   linedots c x0 y0 x1 y1 n   n small stars from one point to another
//   ringdots c r n [x y]    small stars on a circle
//   zigzag c x n depth      n teeth from the line x into the fly
QString NationFlagDesign(const QString& nationName);

// The flag of a design line; a null image, with the reason in error, when the
// line cannot be read.
QImage DrawFlagDesign(const QString& design, QString* error = nullptr);

// The nation's flag; a null image when it has no design.
QImage DrawNationFlag(const QString& nationName, QString* error = nullptr);
