#pragma once

#include <QString>
#include <array>
#include <cstdint>

class CPlayer;
class CTeam;
class QLabel;
class QWidget;

// One rating on a player page: its name on the left and, to its right, a bar
// picture of the value over an empty bar, with the number in a small field at
// the bar's left end. Rows stand in groups under a header; the profile and the
// ratings pages build them the same way and differ only in the label column's
// width and where the label starts.
class RatingBarRow
{
public:
    // The look of a page's rows: the empty bar, the 21 bars of the values 0 to
    // 20 and the digit field, made once per layout build from the skin folder.
    struct Style
    {
        static constexpr int kBars = 21;
        QString skin;
        QString emptyBar;
        QString digit;
        std::array<QString, kBars> bars;
        // From the skin folder (ending in "/").
        static Style ForSkin(const QString& skinPath);
    };

    // The four widgets "_<group>Label<n>", "_<group>BarBg<n>",
    // "_<group>Rating<n>" and "_<group>Digit<n>", children of the screen.
    RatingBarRow(QWidget* screen, const QString& group, int row, const Style& style);

    // Places the row: the label at labelX, the bar at x + labelWidth, across
    // a group of that width.
    void Place(int x, int y, int groupWidth, int labelWidth, int labelX, int digitHeight = 15);

    // Shows text, bar and digit of the shown value; the bar is the empty bar
    // when the true value is 0 (a seen 0 of a true 1 still shows bar 00). The
    // bar's picture is set only when it differs from the one it shows.
    void Fill(const QString& text, uint16_t trueValue, int shownValue);
    // A scouted row: the value as the club sees it (none: no club).
    void FillScouted(const QString& text, uint16_t trueValue, const CPlayer& player, const CTeam* club);
    void Hide();
    // Only the label, with the text; the bar and digit hidden.
    void ShowTextOnly(const QString& text);

    QLabel* Label() const { return m_pLabel; }
    QLabel* BarBackground() const { return m_pBarBg; }
    QLabel* Bar() const { return m_pBar; }
    QLabel* Digit() const { return m_pDigit; }

    // The bar's style sheet for a shown value.
    static QString BarStyle(const QString& skinPath, int shownValue);

private:
    static constexpr int kNoBar = -2;
    static constexpr int kEmptyBar = -1;
    const Style* m_pStyle;
    // The bar picture shown: a value 0 to 20, the empty bar, or none yet.
    int m_iBar = kNoBar;
    QLabel* m_pLabel;
    QLabel* m_pBarBg;
    QLabel* m_pBar;
    QLabel* m_pDigit;
};
