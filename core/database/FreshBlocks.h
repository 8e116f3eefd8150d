#pragma once

#include <QList>
#include <QString>

#include <vector>

// A list or text a record keeps for good moves to a block made now, the same
// values in it, with no room beyond them. The old block is freed after the
// new one is made, so the move never lands where it was. A list another copy
// shares stays where it is: moving it would only part the two copies.
template <class T> void MoveToFreshBlock(QList<T>& list)
{
    if (!list.isEmpty() && list.isDetached())
        list = QList<T>(list.cbegin(), list.cend());
}

inline void MoveToFreshBlock(QString& text)
{
    if (!text.isEmpty() && text.isDetached())
        text = QString(text.constData(), text.size());
}

// The same for a plain vector; an empty one gives back its room.
template <class T> void MoveToFreshBlock(std::vector<T>& list)
{
    std::vector<T>(list.cbegin(), list.cend()).swap(list);
}

// A record owned through a pointer: a copy of it made now takes its place, and
// the old one is deleted. No other pointer to it may be kept.
template <class T> T* MoveToFreshBlock(T* record)
{
    if (!record)
        return record;
    T* fresh = new T(*record);
    delete record;
    return fresh;
}
