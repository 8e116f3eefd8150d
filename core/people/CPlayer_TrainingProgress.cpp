// How a player's training is going this month, area by area.
#include "core/database/DATABASE.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

// Projects the points earned so far this month to a full 31-day month and returns that as a
// percentage of an age-dependent bar. The result is not capped, so a fast month gives more than
// 100. An unknown team or an area outside 0 to 9 gives 0, which a caller cannot tell from no
// progress.
double CPlayer::GetTrainingProgress(int area) const
{
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    if (!team || area < 0 || area >= 10)
        return 0;
    // A month counts as 31 days; shorter months start with the days they lack.
    const QDate today = Today();
    int days = today.day();
    switch (today.month())
    {
    case 4:
    case 6:
    case 9:
    case 11:
        // On 10 April this gives 11 days, and on 30 April the full 31.
        days += 1;
        break;
    case 2:
        days += QDate::isLeapYear(today.year()) ? 3 : 4;
        break;
    default:
        break;
    }
    // The same number selects the staff rating to search by and, below, the coach's field to read,
    // so the two must stay in step.
    const uint16_t kind = !IsSkater() ? 0 : IsDefenceman() ? 1 : 2;
    int coaching = 0;
    if (const CPersonnel* coach = team->GetBestStaffByRating(kind))
    {
        coaching = kind == 0   ? coach->m_iCoachGoalies
                   : kind == 1 ? coach->m_iCoachDefense
                               : coach->m_iCoachForwards;
        if (GetAge() < 23 && coach->m_iCoachProspects > coaching)
            coaching = coach->m_iCoachProspects;
    }
    // The cast keeps the fraction of the daily rate. With 2000 points after 10 days the month
    // projects to 6200 before the coaching term, about 89% of a 16-year-old's 7000.
    const double projected = static_cast<double>(m_aDevelopmentPoints[area]) / days * 31 + (20 - coaching);
    const int age = GetAge();
    const double bar = age <= 14   ? 6250
                       : age == 15 ? 6500
                       : age == 16 ? 7000
                       : age == 17 ? 7500
                       : age == 18 ? 8250
                       : age == 19 ? 9000
                                   : 10000;
    return projected / bar * 100;
}

// This getter and those below fix one index each into m_aDevelopmentPoints, so reordering that
// array means changing them too.
double CPlayer::GetOffMenProgress() const
{
    return GetTrainingProgress(0);
}

double CPlayer::GetOffSkiProgress() const
{
    return GetTrainingProgress(1);
}

double CPlayer::GetDefMenProgress() const
{
    return GetTrainingProgress(2);
}

double CPlayer::GetDefSkiProgress() const
{
    return GetTrainingProgress(3);
}

double CPlayer::GetPhyNSkaProgress() const
{
    return GetTrainingProgress(4);
}

double CPlayer::GetPhySkaProgress() const
{
    return GetTrainingProgress(5);
}

double CPlayer::GetMenOnProgress() const
{
    return GetTrainingProgress(6);
}

double CPlayer::GetMenOffProgress() const
{
    return GetTrainingProgress(7);
}

double CPlayer::GetGoaMenProgress() const
{
    return GetTrainingProgress(8);
}

double CPlayer::GetGoaSkiProgress() const
{
    return GetTrainingProgress(9);
}
