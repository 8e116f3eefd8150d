/*
 * Builds the small worlds that tests of player generation start from: templates, rules, and a
 * league with one club. The template and rules helpers append to the global lists and store the
 * value append returns as the record's id, which is how records refer to each other. Those lists
 * outlive the call, so records pile up until something clears them, and TemplateIndex searches
 * whatever has been added so far.
 */
#pragma once

#include "core/database/CPlayerTemplate.h"
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/ScriptedDraws.h"
#include "support/TestWorld.h"
#include "tools/player_templates/PlayerTemplateData.h"

#include <gtest/gtest.h>

#include <vector>

// Sets the template's value of an attribute in whichever weight the game reads
// it from, so a test states what it means and not where it is stored.
inline void SetTemplateValue(CPlayerTemplate& t, int attribute, uint16_t value)
{
    // These point into t itself, so a write through one changes the template. A weight missing
    // from this table cannot be found by the search below, and setting an attribute read from it
    // ends in the failure at the bottom.
    uint16_t* const weights[] = {&t.m_iWeightX1,
                                 &t.m_iWeightX2,
                                 &t.m_iWeightX3,
                                 &t.m_iWeightX4,
                                 &t.m_iWeightX5,
                                 &t.m_iWeightX6,
                                 &t.m_iWeightAmbition,
                                 &t.m_iWeightX7,
                                 &t.m_iWeightX8,
                                 &t.m_iWeightX9,
                                 &t.m_iWeightAggression,
                                 &t.m_iWeightBravery,
                                 &t.m_iWeightDetermination,
                                 &t.m_iWeightTeamplayer,
                                 &t.m_iWeightLeadership,
                                 &t.m_iWeightTemperament,
                                 &t.m_iWeightX10,
                                 &t.m_iWeightAcceleration,
                                 &t.m_iWeightAgility,
                                 &t.m_iWeightBalance,
                                 &t.m_iWeightSpeed,
                                 &t.m_iWeightStamina,
                                 &t.m_iWeightStrength,
                                 &t.m_iWeightFighting,
                                 &t.m_iWeightReflexes,
                                 &t.m_iWeightGoalieStamina,
                                 &t.m_iWeightScreening,
                                 &t.m_iWeightGettingOpen,
                                 &t.m_iWeightPassing,
                                 &t.m_iWeightPuckhandling,
                                 &t.m_iWeightShootingAccuracy,
                                 &t.m_iWeightShootingRange,
                                 &t.m_iWeightOffensiveRead,
                                 &t.m_iWeightChecking,
                                 &t.m_iWeightFaceoffs,
                                 &t.m_iWeightHitting,
                                 &t.m_iWeightPositioning,
                                 &t.m_iWeightShotBlocking,
                                 &t.m_iWeightPokechecking,
                                 &t.m_iWeightDefensiveRead,
                                 &t.m_iWeightGPositioning,
                                 &t.m_iWeightGPassing,
                                 &t.m_iWeightGPokecheck,
                                 &t.m_iWeightBlocker,
                                 &t.m_iWeightGlove,
                                 &t.m_iWeightRebound,
                                 &t.m_iWeightRecovery,
                                 &t.m_iWeightGPuckhandling,
                                 &t.m_iWeightLowShots,
                                 &t.m_iWeightMentalToughness,
                                 &t.m_iWeightGSkating};
    // The search relies on no weight holding this value beforehand. If the attribute's own weight
    // already held it, the first probe would match whatever it pointed to, and the value would
    // land in the wrong field.
    constexpr uint16_t kMarker = 0xBEEF;
    for (uint16_t* w : weights)
    {
        // Each probe puts the old value back whether it matched or not, so only the weight that is
        // found ends up changed. The getter has to be asked between the two writes, while the
        // marker is still in place.
        const uint16_t old = *w;
        *w = kMarker;
        const bool read = t.GetAttributeWeight(attribute) == kMarker;
        *w = old;
        if (read)
        {
            *w = value;
            // The first weight that answers is the only one set. Attributes that share a weight
            // therefore overwrite each other, and the last call wins.
            return;
        }
    }
    // Marks the test as failed but does not stop it; the template is left as it was.
    ADD_FAILURE() << "no template weight holds attribute " << attribute;
}

// A template named name whose value is 10 for every attribute.
inline CPlayerTemplate* AddEvenTemplate(const char* name)
{
    auto* t = new CPlayerTemplate();
    t->m_sName = QString::fromUtf8(name);
    // Each attribute goes through the probing search, so this needs no knowledge of which weight
    // serves which attribute.
    for (int a = 0; a < CPlayer::AttrCount; ++a)
        SetTemplateValue(*t, a, 10);
    // Set after the loop, so that a 10 written there for an attribute cannot replace it.
    t->m_iWeightX1 = 50; // injury proneness
    t->m_iId = g_PlayerTemplates.append(t);
    return t;
}

// The templates the game ships, one per archetype, in the template list.
inline void InstallShippedTemplates()
{
    for (auto& t : MakeShippedPlayerTemplates())
    {
        // Released from its owner before it is appended; otherwise the record would be destroyed
        // with the temporary container when the loop ends, leaving a dangling pointer in the list.
        CPlayerTemplate* raw = t.release();
        raw->m_iId = g_PlayerTemplates.append(raw);
    }
}

inline CRules* AddRules(int minAge, int maxAge)
{
    auto* rules = new CRules();
    rules->m_iMinimumAge = minAge;
    rules->m_iMaximumAge = maxAge;
    rules->m_iId = g_Rules.append(rules);
    return rules;
}

// The index of the template of that name; -1 (and a failure) when there is none.
inline int TemplateIndex(const char* name)
{
    // An exact, case-sensitive comparison; of several templates with the same name, the one added
    // first is returned.
    for (int i = 0; i < g_PlayerTemplates.size(); ++i)
        if (g_PlayerTemplates.at(i)->GetName() == QLatin1String(name))
            return i;
    // The test runs on after this, so a caller must not use the -1 as an index.
    ADD_FAILURE() << "no template " << name;
    return -1;
}

// A league with rules of ages 0..99 and one club in it, at home in the city.
struct LeagueWithClub
{
    // All three stay null until AddLeagueWithClub fills them; they are plain pointers, and this
    // struct deletes nothing.
    CRules* rules = nullptr;
    CLeague* league = nullptr;
    CTeam* team = nullptr;
};
inline LeagueWithClub AddLeagueWithClub(TestWorld& world, int homeCity)
{
    LeagueWithClub made;
    // The rules come first because the league stores their id, and the league comes before the
    // club for the same reason.
    made.rules = AddRules(0, 99);
    made.league = world.AddLeague();
    made.league->m_iRulesId = static_cast<uint16_t>(made.rules->m_iId);
    made.team = world.AddTeam();
    made.team->m_iLeagueId = made.league->m_iId;
    // Stored as given, with no check that such a city exists.
    made.team->m_iCityId = homeCity;
    return made;
}
