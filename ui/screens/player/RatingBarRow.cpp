/*
 * Draws one rating with four labels that are children of the page: name, empty bar, bar picture
 * and number. A page first makes a Style, then builds rows with it, places them and calls Fill as
 * often as the values change. Each row remembers which bar picture it shows, so a refresh with the
 * same value leaves the style sheet alone.
 */
#include "ui/screens/player/RatingBarRow.h"

#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "ui/widgets/FitCaption.h"
#include "ui/widgets/StandartLabelHead.h"

#include <QLabel>
#include <algorithm>

namespace RatingBarRowLocal
{
// For the group "Skill", the part "Label" and row 3 the object name is "_SkillLabel3".
QLabel* MakePart(QLabel* label, const QString& group, const char* part, int row)
{
    label->setObjectName(QStringLiteral("_%1%2%3").arg(group, QLatin1String(part)).arg(row));
    return label;
}
} // namespace RatingBarRowLocal

RatingBarRow::Style RatingBarRow::Style::ForSkin(const QString& skinPath)
{
    Style style;
    style.skin = skinPath;
    style.emptyBar =
        QStringLiteral("QLabel { border-image: url(\"%1images/rating_bar_bg.png\"); }").arg(skinPath);
    style.digit = QStringLiteral("QLabel { \tborder-image: url(\"%1images/rating_bar_digit_bg_small.png\"); "
                                 "color: #ffffff; font-family: Ubuntu; font-size: 10px; font-weight: bold; }")
                      .arg(skinPath);
    // The sheets are built once here, so Fill only picks one by its index.
    for (int value = 0; value < kBars; ++value)
        style.bars[value] = BarStyle(skinPath, value);
    return style;
}

QString RatingBarRow::BarStyle(const QString& skinPath, int shownValue)
{
    // Without the helper the name is made here with two digits: 7 gives "rating_bar_07", 25 gives
    // "rating_bar_20". With the helper only negative values are raised, to 0.
    const QString name =
        g_pHelper
            ? g_pHelper->GetRatingBarImageName(static_cast<uint16_t>(std::max(0, shownValue)))
            : QStringLiteral("rating_bar_%1").arg(std::clamp(shownValue, 0, 20), 2, 10, QLatin1Char('0'));
    return QStringLiteral("QLabel { \tborder-image: url(\"%1images/%2.png\") stretch; }").arg(skinPath, name);
}

// The row keeps the address of the style, not a copy, so the style has to outlive the row.
RatingBarRow::RatingBarRow(QWidget* screen, const QString& group, int row, const Style& style)
    : m_pStyle(&style)
{
    using namespace RatingBarRowLocal;
    // Made in this order, the bar lies over its background and the digit over both.
    m_pLabel = MakePart(new StandartLabelHead(screen), group, "Label", row);
    m_pBarBg = MakePart(new QLabel(screen), group, "BarBg", row);
    m_pBarBg->setStyleSheet(style.emptyBar);
    m_pBar = MakePart(new QLabel(screen), group, "Rating", row);
    m_pDigit = MakePart(new QLabel(screen), group, "Digit", row);
    m_pDigit->setAlignment(Qt::AlignCenter);
    m_pDigit->setStyleSheet(style.digit);
}

void RatingBarRow::Place(int x, int y, int groupWidth, int labelWidth, int labelX, int digitHeight)
{
    m_pLabel->setGeometry(labelX, y, labelWidth, 20);
    // The bar ends 5 short of the group's right edge: a group of 200 with a label of 90 leaves
    // 105.
    const int barWidth = groupWidth - labelWidth - 5;
    m_pBarBg->setGeometry(x + labelWidth, y + 1, barWidth, 16);
    m_pBar->setGeometry(x + labelWidth, y + 1, barWidth, 16);
    m_pDigit->setGeometry(x + labelWidth, y + 2, 18, digitHeight);
}

void RatingBarRow::Fill(const QString& text, uint16_t trueValue, int shownValue)
{
    m_pLabel->setText(text);
    FitCaption(m_pLabel);
    m_pLabel->show();
    m_pBarBg->show();
    // The true value decides between a bar and the empty bar, so a true 1
    // seen as 0 still shows the bar picture of 0; the pictures stop at 20.
    const int bar = trueValue > 0 ? std::clamp(shownValue, 0, Style::kBars - 1) : kEmptyBar;
    // A new row holds kNoBar, which no computed bar equals, so the first Fill sets a picture.
    if (bar != m_iBar)
    {
        // A new style sheet re-polishes the label: only when the picture changes.
        m_pBar->setStyleSheet(bar == kEmptyBar ? m_pStyle->emptyBar : m_pStyle->bars[bar]);
        m_iBar = bar;
    }
    m_pBar->show();
    // The number is not clamped: a shown 23 has the bar of 20 and reads 23.
    m_pDigit->setNum(shownValue);
    m_pDigit->show();
}

void RatingBarRow::FillScouted(const QString& text, uint16_t trueValue, const CPlayer& player,
                               const CTeam* club)
{
    // The unchanged true value still decides about the empty bar.
    Fill(text, trueValue, player.GetScoutedRating(club, static_cast<double>(trueValue)));
}

// The remembered picture stays valid, so a later Fill with the same bar needs no new sheet.
void RatingBarRow::Hide()
{
    m_pLabel->hide();
    m_pBarBg->hide();
    m_pBar->hide();
    m_pDigit->hide();
}

void RatingBarRow::ShowTextOnly(const QString& text)
{
    m_pLabel->setText(text);
    m_pLabel->show();
    m_pBarBg->hide();
    m_pBar->hide();
    m_pDigit->hide();
}
