#include "core/helper/CHelper.h"

#include <QCoreApplication>

#include <algorithm>

CHelper* g_pHelper = nullptr;

int CHelper::PickIndex(double u, int n)
{
    if (n <= 0)
        return -1;
    // trunc(u x n) gives every entry the same share of [0, 1]; u = 1 (the
    // generator's largest word) would step past the end, so it joins the last.
    const int index = static_cast<int>(u * n);
    return std::clamp(index, 0, n - 1);
}

const CHelper& HelperOrDefault()
{
    static const CHelper fallback;
    return g_pHelper ? *g_pHelper : fallback;
}
