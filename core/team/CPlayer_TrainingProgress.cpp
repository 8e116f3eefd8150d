// How each training area is going this month: the area's points projected to
// the month end against a bar that rises with age, shown as a coloured icon.

#include "core/database/DATABASE.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace CPlayerTrainingProgressFileLocal
{
// The points a month of training must reach at each age: the young learn faster.
double AgeBar(int age)
{
    if (age <= 14)
        return 6250;
    switch (age)
    {
    case 15:
        return 6500;
    case 16:
        return 7000;
    case 17:
        return 7500;
    case 18:
        return 8250;
    case 19:
        return 9000;
    default:
        return 10000;
    }
}

// Days counted into the month so far, a month counted as 31 days: the short
// months start with the head start their counters carried in.
int DaysIntoMonth(const QDate& today)
{
    int days = today.day();
    switch (today.month())
    {
    case 4:
    case 6:
    case 9:
    case 11:
        return days + 1;
    case 2:
        return days + (QDate::isLeapYear(today.year()) ? 3 : 4);
    default:
        return days;
    }
}
} // namespace CPlayerTrainingProgressFileLocal

double CPlayer::GetTrainingProgress(int area) const
{
    namespace L = CPlayerTrainingProgressFileLocal;
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    if (!team || area < 0 || area >= AreaCount)
        return 0;
    const int days = L::DaysIntoMonth(Today());
    const CPersonnel* coach = team->GetBestStaffByRating(GetCoachKind());
    const int rating = GetCoachUnitRating(coach);
    // A weak coach's players are expected to work harder for the same gain.
    const double projected = double(m_aDevelopmentPoints[area]) / days * 31 + (20 - rating);
    return projected / L::AgeBar(GetAge()) * 100;
}

QString CPlayer::GetTrainingIconName(double progress)
{
    if (progress < 92)
        return QStringLiteral("icon_training_red");
    if (progress < 98)
        return QStringLiteral("icon_training_orange");
    if (progress < 102)
        return QStringLiteral("icon_training_yellow");
    return QStringLiteral("icon_training_green");
}

QImage CPlayer::GetTrainingIcon(double progress)
{
    return LoadSkinIcon(GetTrainingIconName(progress));
}
