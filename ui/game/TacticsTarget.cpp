#include "ui/game/TacticsTarget.h"

#include <algorithm>
#include <array>

std::optional<TacticsTarget::IcetimeGroup> TacticsTarget::GetIcetimeGroup(int line, bool defence,
                                                                        uint16_t regulationTotal)
{
    if (line >= 0 && line <= 3)
        return IcetimeGroup{defence ? 9 : 5, 4, line, regulationTotal};
    if (line == 4 || line == 5)
        return IcetimeGroup{defence ? 15 : 13, 2, line - 4, 100};
    if (line == 6 || line == 7)
        return IcetimeGroup{defence ? 19 : 17, 2, line - 6, 100};
    if (line >= 8 && line <= 10)
        return IcetimeGroup{defence ? 24 : 21, 3, line - 8, 100};
    if (line == 11 || line == 12)
        return IcetimeGroup{defence ? 29 : 27, 2, line - 11, 100};
    if ((line == 13 || line == 14) && !defence)
        return IcetimeGroup{31, 2, line - 13, 100};
    return std::nullopt;
}

int TacticsTarget::IcetimeIndex(int line, bool defence)
{
    // A four-on-four unit has one share, shown in both boxes.
    const auto group = GetIcetimeGroup(line, line >= 13 ? false : defence, 0);
    return group ? group->first + group->unit : -1;
}

void TacticsTarget::SetIcetime(int line, bool defence, uint16_t value, uint16_t regulationTotal)
{
    const auto group = GetIcetimeGroup(line, defence, regulationTotal);
    if (!group)
        return;
    const int n = group->count;
    const int k = group->unit;
    // A value above the total would leave the others less than nothing.
    const int v = std::min<int>(value, group->total);
    std::array<int, 4> values{};
    for (int i = 0; i < n; ++i)
        values[i] = Setting(group->first + i);
    values[k] = v;
    if (n == 2)
        values[1 - k] = group->total - v;
    else
    {
        int sum = 0;
        for (int i = 0; i < n; ++i)
            sum += values[i];
        int d = sum - group->total;
        // The units after the changed one give (or take) the difference in
        // turn; the last of them takes what is left, the total less v.
        for (int step = 1; step < n && d != 0; ++step)
        {
            int& next = values[(k + step) % n];
            if (step == n - 1 || next - d >= 0)
            {
                next -= d;
                d = 0;
            }
            else
            {
                d -= next;
                next = 0;
            }
        }
    }
    for (int i = 0; i < n; ++i)
        SetSetting(group->first + i, static_cast<uint16_t>(std::max(0, values[i])));
}
