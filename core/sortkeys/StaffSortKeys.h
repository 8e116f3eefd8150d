#pragma once

#include "core/people/CStaffSeasonLine.h"
#include "core/sortkeys/SortLists.h"

class CLeague;
class CPersonnel;

// A general manager's or head coach's record in one league: his season lines
// of league play there added up, with the seasons they span and the count of
// each flag. The career list shows it and its keys order by it.
struct StaffCareer
{
    int m_iFirstSeason = 0; // 0 without lines
    int m_iLastSeason = 0;
    CStaffSeasonLine m_Total;
    int m_iFirings = 0;
    int m_iChampionships = 0;
    int m_iManagerAwards = 0;
};
// Collects his lines of every season in the league (kind 1, any club or
// competition); no league gives an empty record.
StaffCareer GetStaffCareer(const CPersonnel* staff, const CLeague* league);

// The staff comparators. Each is true when the first staff member sorts before
// the second: Desc for the greater key first, Asc for the smaller. Equal keys
// go by last name in text order in both twins unless a comment says otherwise;
// a missing staff member sorts after everybody. The last-name and age keys are
// the person keys (PersonSortKeys.h).

// Job rank: Team Owner, GM / Head Coach, General Manager, Head Coach, Assistant
// Coach, Scout, then every other role (the Commissioner).
bool CompareStaffJobAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffJobDesc(const CPersonnel* a, const CPersonnel* b);
// The nation's name; one without a nation first under Asc, last under Desc;
// equal names are equivalent (no name step).
bool CompareStaffNationAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffNationDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffSalaryAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffSalaryDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffEarningsAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffEarningsDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffReputationAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffReputationDesc(const CPersonnel* a, const CPersonnel* b);
// The score the staff hiring gives each candidate before it sorts, greatest first.
bool CompareStaffHiringScore(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffTacticAdjustmentAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffTacticAdjustmentDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffTrainingAdjustmentAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffTrainingAdjustmentDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffPlayerManagementAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffPlayerManagementDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffCoachingGoaliesAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffCoachingGoaliesDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffCoachingDefenseAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffCoachingDefenseDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffCoachingForwardsAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffCoachingForwardsDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffCoachingProspectsAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffCoachingProspectsDesc(const CPersonnel* a, const CPersonnel* b);
// By the rating word of scouting abilities, then of scouting potential (the
// potential pair the other way round): two ratings under one word are equal
// (core/helper/StaffSortKeys_Scouting.cpp).
bool CompareStaffScoutingAbilityAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffScoutingAbilityDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffScoutingPotentialAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffScoutingPotentialDesc(const CPersonnel* a, const CPersonnel* b);
// The scout's current assignment as a text, and its days left (0 without one).
bool CompareStaffCurrentJobAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffCurrentJobDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffJobDurationAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffJobDurationDesc(const CPersonnel* a, const CPersonnel* b);
// The home scouting region's name, like the nation keys.
bool CompareStaffRegionAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffRegionDesc(const CPersonnel* a, const CPersonnel* b);
// The career in the selected league (league seasons only): first and last
// season, the game counters summed and the seasons with each flag.
bool CompareStaffSeasonSpanAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffSeasonSpanDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffGamesAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffGamesDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffWinsAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffWinsDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffLossesAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffLossesDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffTiesAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffTiesDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffOvertimeLossesAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffOvertimeLossesDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffPointsAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffPointsDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffChampionshipsAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffChampionshipsDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffManagerAwardsAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffManagerAwardsDesc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffFiringsAsc(const CPersonnel* a, const CPersonnel* b);
bool CompareStaffFiringsDesc(const CPersonnel* a, const CPersonnel* b);
