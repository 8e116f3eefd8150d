#pragma once

#include "core/helper/CHelper.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>

class QTreeWidget;

// The cells of the player pages' statistics tables: names and texts on the
// left, numbers on the right, and the display helper's texts for times,
// decimals and save percentages.
namespace StatCells
{
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// A counter as a number cell, so it shows as a plain integer.
inline void SetNumber(QTreeWidgetItem* item, int column, int value, Qt::Alignment alignment = kRight)
{
    item->setData(column, Qt::DisplayRole, value);
    item->setTextAlignment(column, alignment);
}

inline void SetText(QTreeWidgetItem* item, int column, const QString& text, Qt::Alignment alignment = kRight)
{
    item->setText(column, text);
    item->setTextAlignment(column, alignment);
}

inline QString Decimal(double value, int decimals)
{
    return g_pHelper ? g_pHelper->GetDecimalText(value, decimals) : QString::number(value, 'f', decimals);
}

inline QString Time(int seconds, bool minutesOnly)
{
    return g_pHelper ? g_pHelper->GetTimeText(seconds, minutesOnly) : QString::number(seconds / 60);
}

inline QString SavePercentage(double fraction)
{
    return g_pHelper ? g_pHelper->GetSavePercentageText(fraction) : QString::number(fraction, 'f', 3);
}

inline QString Season(int year)
{
    return g_pHelper ? g_pHelper->GetSeasonText(year) : QString::number(year);
}

// Sets the columns of a table (widths below 1 stretch) with their header
// texts; the first leftColumns headers are left-aligned, the others right.
void SetUpColumns(QTreeWidget* table, const QList<int>& widths, const QStringList& headers, int leftColumns);
} // namespace StatCells
