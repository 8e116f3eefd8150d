/*
 * Defines the shared helper pointer and a fallback for when it is null.
 */
#include "core/helper/CHelper.h"

#include <QCoreApplication>

CHelper* g_pHelper = nullptr;

const CHelper& HelperOrDefault()
{
    static const CHelper fallback;
    return g_pHelper ? *g_pHelper : fallback;
}
