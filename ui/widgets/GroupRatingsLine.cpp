#include "ui/widgets/GroupRatingsLine.h"

#include "core/helper/CHelper.h"
#include "ui/widgets/ReadableColour.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>

namespace GroupRatingsLineLocal
{
// The abbreviations that head the figures, in the order of the figures.
const char* const kCaptions[GroupRatings::kGroups] = {
    QT_TRANSLATE_NOOP("GroupRatingsLine", "OFF"), QT_TRANSLATE_NOOP("GroupRatingsLine", "DEF"),
    QT_TRANSLATE_NOOP("GroupRatingsLine", "PHY"), QT_TRANSLATE_NOOP("GroupRatingsLine", "MEN")};
// The least contrast a figure keeps on its ground, a little above the usual
// 4.5:1 so that a chip mixed towards black or white still reads once drawn.
constexpr double kFigureContrast = 4.7;
// Between one group's figure and the next group's abbreviation: the line must
// hold four groups of two-digit figures under a forward's name in a third of
// the card.
constexpr int kGroupSpacing = 6;
} // namespace GroupRatingsLineLocal

using namespace GroupRatingsLineLocal;

GroupRatingsLine::GroupRatingsLine(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    for (int group = 0; group < GroupRatings::kGroups; ++group)
    {
        if (group > 0)
            row->addSpacing(kGroupSpacing);
        auto* caption = new QLabel(tr(kCaptions[group]) + QLatin1Char(':'), this);
        caption->setObjectName(QStringLiteral("group_rating_caption"));
        caption->setTextFormat(Qt::PlainText);
        auto* figure = new QLabel(this);
        figure->setObjectName(QStringLiteral("group_rating_figure"));
        figure->setTextFormat(Qt::PlainText);
        figure->setAlignment(Qt::AlignCenter);
        // A chip as high as its figure, never over the name above the line.
        figure->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        row->addWidget(caption);
        row->addWidget(figure);
        m_aCaptions[static_cast<size_t>(group)] = caption;
        m_aFigures[static_cast<size_t>(group)] = figure;
    }
    row->addStretch(1);
    Clear();
}

QColor GroupRatingsLine::LineGround() const
{
    const QWidget* under = parentWidget() ? parentWidget() : this;
    under->ensurePolished();
    return under->palette().color(under->backgroundRole());
}

void GroupRatingsLine::Show(const std::array<int, GroupRatings::kGroups>& ratings)
{
    const QColor ground = LineGround();
    for (int group = 0; group < GroupRatings::kGroups; ++group)
    {
        const auto at = static_cast<size_t>(group);
        const int rating = ratings[at];
        QLabel* figure = m_aFigures[at];
        figure->setText(QString::number(rating));
        // A middling figure keeps the line's own colour.
        const QString band = g_pHelper ? g_pHelper->GetRatingColor(rating) : QString();
        const QColor pen(band);
        if (!pen.isValid())
            figure->setStyleSheet(QStringLiteral("QLabel { padding: 0px 2px; }"));
        else if (ReadableColour::Contrast(pen, ground) >= kFigureContrast)
            figure->setStyleSheet(QStringLiteral("QLabel { color: %1; padding: 0px 2px; }").arg(pen.name()));
        else
        {
            const QColor chip = ReadableColour::GroundFor(ground, pen, kFigureContrast);
            figure->setStyleSheet(
                QStringLiteral(
                    "QLabel { color: %1; background-color: %2; border-radius: 3px; padding: 0px 2px; }")
                    .arg(pen.name(), chip.name()));
        }
    }
    for (QLabel* label : m_aCaptions)
        label->show();
    for (QLabel* label : m_aFigures)
        label->show();
}

void GroupRatingsLine::Clear()
{
    for (QLabel* label : m_aCaptions)
        label->hide();
    for (QLabel* label : m_aFigures)
    {
        label->clear();
        label->setStyleSheet(QString());
        label->hide();
    }
}

QString GroupRatingsLine::Text() const
{
    QStringList parts;
    for (int group = 0; group < GroupRatings::kGroups; ++group)
        if (!Figure(group)->text().isEmpty())
            parts << Caption(group)->text() + QLatin1Char(' ') + Figure(group)->text();
    return parts.join(QLatin1Char(' '));
}
