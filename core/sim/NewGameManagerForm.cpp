/*
 * Writes a filled-in manager form into the manager's record, replacing empty or unknown entries
 * with defaults or leaving the old value, and sets two game-wide options on the current world.
 */
#include "core/sim/NewGameManagerForm.h"

#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sim/NewGameFinish.h"
#include "core/team/CTeam.h"
#include "core/world/CWorld.h"

namespace NewGame
{
void ApplyManagerForm(CPersonnel& manager, const ManagerForm& form)
{
    SetPoolName(manager, NamePart::First,
                form.firstName.isEmpty() ? QString::fromLatin1(kDefaultFirstName) : form.firstName);
    SetPoolName(manager, NamePart::Last,
                form.lastName.isEmpty() ? QString::fromLatin1(kDefaultLastName) : form.lastName);
    SetPoolName(manager, NamePart::Nick, form.nickName);
    if (form.birthday.isValid())
        manager.SetBirthDate(form.birthday.year(), form.birthday.month(), form.birthday.day());
    // The lookup keeps a nation number the world does not know out of the record.
    if (form.nation >= 0 && DATABASE::GetNation(form.nation))
        manager.SetNationality(static_cast<uint16_t>(form.nation));
    manager.m_bHumanManager = true;
    manager.m_iRole = CPersonnel::RoleManagerCoach;
    if (form.commissioner)
        manager.m_bCommissionerMode = *form.commissioner;
    // A club number that finds no club gives null, and from here on he is treated as unemployed,
    // down to the start club of -1.
    const CTeam* team = form.team >= 0 ? DATABASE::GetTeam(form.team) : nullptr;
    if (form.reputation)
    {
        const CLeague* league = team ? team->GetLeague() : nullptr;
        // The club's league outranks the chosen level: with level 5 chosen and a league prestige
        // of 8 he gets 8, without a club 5. A club without a league gives 0.
        manager.m_iReputation = static_cast<uint16_t>(team ? (league ? league->GetPrestigeLevel() : 0)
                                                           : *form.reputation);
    }
    manager.SetCanBeFired(form.canBeFired);
    if (form.password)
    {
        // An empty password switches the password off and overwrites the stored one; an unset one
        // touches neither.
        manager.m_bUsePassword = !form.password->isEmpty();
        manager.SetPassword(*form.password);
    }
    // The face chosen on the form is his from now on: the game keeps it with his name.
    if (!form.picture.isNull())
        manager.KeepPicture(form.picture);
    SetStartTeam(manager, team ? form.team : -1);
}

void ChooseWorldOptions(bool blindMode, bool expandIn2015)
{
    if (CWorld* world = CurrentWorld())
    {
        world->m_bBlindMode = blindMode;
        world->m_bExpandIn2015 = expandIn2015;
    }
}
} // namespace NewGame
