#pragma once

#include "core/database/DATABASE.h"

#include <QString>

// A game store of its own for one test, in use as the program's store while
// the test runs (news, the event calendar, logo folders reach it through
// g_pDatabase); the store in use before comes back when the test ends.
class StoreInUse
{
public:
    explicit StoreInUse(const QString& name) : m_Store(name), m_pOld(g_pDatabase) { g_pDatabase = &m_Store; }
    ~StoreInUse() { g_pDatabase = m_pOld; }
    StoreInUse(const StoreInUse&) = delete;
    StoreInUse& operator=(const StoreInUse&) = delete;

    DATABASE& Store() { return m_Store; }

private:
    DATABASE m_Store;
    DATABASE* m_pOld = nullptr;
};
