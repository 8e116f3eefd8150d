#pragma once

#include <QDate>
#include <optional>

// The record comparators give each record's key as an optional: none for a
// missing record (or one without the key, such as a club without last season).
// A record without a key sorts after every record with one, in both
// directions; equal keys are equivalent.
namespace RecordKeyOrder
{
template <class Key> bool GreaterFirst(const std::optional<Key>& a, const std::optional<Key>& b)
{
    if (!b)
        return a.has_value();
    return a && *a > *b;
}

template <class Key> bool SmallerFirst(const std::optional<Key>& a, const std::optional<Key>& b)
{
    if (!b)
        return a.has_value();
    return a && *a < *b;
}

// A date as its day number; a date never set is day 0, as the saved games keep it.
inline std::optional<qint64> Day(const QDate* date)
{
    if (!date)
        return std::nullopt;
    return date->isValid() ? date->toJulianDay() : 0;
}

// A real key; a value that is no number counts as 0, so the order stays strict.
inline double Real(double value)
{
    return value == value ? value : 0.0;
}
} // namespace RecordKeyOrder
