#pragma once

#include <memory>
#include <vector>

// A process-wide list of records that owns its elements. A record's index in its
// list is how the rest of the world refers to it, so elements are only appended
// (or recycled in place) while a game is open, and the list is emptied when the
// game closes.
template <class T> class RecordList
{
public:
    int size() const { return static_cast<int>(m_v.size()); }
    bool empty() const { return m_v.empty(); }

    // Null for an index out of range; lookups never log, their callers do.
    T* at(int i) const
    {
        if (i < 0 || i >= size())
            return nullptr;
        return m_v[static_cast<size_t>(i)].get();
    }

    // Takes ownership; returns the new record's index.
    int append(T* record)
    {
        m_v.emplace_back(record);
        return size() - 1;
    }
    int append(std::unique_ptr<T> record)
    {
        m_v.push_back(std::move(record));
        return size() - 1;
    }

    // Position of the first record whose id is the given one; -1 when none.
    int indexOfId(int id) const
    {
        for (int i = 0; i < size(); ++i)
        {
            const T* record = m_v[static_cast<size_t>(i)].get();
            if (record && record->m_iId == id)
                return i;
        }
        return -1;
    }

    // Frees the record at i and puts another in its place (a recycled slot).
    void replace(int i, std::unique_ptr<T> record)
    {
        if (i >= 0 && i < size())
        {
            m_v[static_cast<size_t>(i)] = std::move(record);
            ++m_iReplacements;
        }
    }

    // Puts the record in place of entry i and hands the old one back (null
    // outside the list, where the new record is dropped).
    std::unique_ptr<T> exchange(int i, std::unique_ptr<T> record)
    {
        if (i < 0 || i >= size())
            return nullptr;
        std::swap(m_v[static_cast<size_t>(i)], record);
        ++m_iReplacements;
        return record;
    }
    void clear()
    {
        m_v.clear();
        ++m_iReplacements;
        ++m_iWholeReplacements;
    }
    void reserve(int n) { m_v.reserve(static_cast<size_t>(n)); }

    // Replaces the whole list in one step (a loader builds the new list aside and
    // swaps it in only when the whole file was read).
    void swap(RecordList& other)
    {
        m_v.swap(other.m_v);
        ++m_iReplacements;
        ++other.m_iReplacements;
        ++m_iWholeReplacements;
        ++other.m_iWholeReplacements;
    }

    // How often a record was put in the place of another or the whole list
    // was replaced or emptied: an index of places kept beside the list holds
    // while this stands and the list only grew.
    unsigned long long Replacements() const { return m_iReplacements; }
    // How often the whole list was replaced or emptied: a game loaded or
    // closed.
    unsigned long long WholeReplacements() const { return m_iWholeReplacements; }

    class iterator
    {
    public:
        explicit iterator(typename std::vector<std::unique_ptr<T>>::const_iterator it) : m_it(it) {}
        T* operator*() const { return m_it->get(); }
        iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator!=(const iterator& o) const { return m_it != o.m_it; }
        bool operator==(const iterator& o) const { return m_it == o.m_it; }

    private:
        typename std::vector<std::unique_ptr<T>>::const_iterator m_it;
    };
    iterator begin() const { return iterator(m_v.begin()); }
    iterator end() const { return iterator(m_v.end()); }

private:
    std::vector<std::unique_ptr<T>> m_v;
    unsigned long long m_iReplacements = 0;
    unsigned long long m_iWholeReplacements = 0;
};
