#pragma once

#include <QDate>
#include <QImage>
#include <QString>

#include <optional>

class CPersonnel;

namespace NewGame
{
// What a new game's forms ask of a human manager before the world's first
// day: the start page of a game from a database and the dialog that adds the
// managers of a game from a quick-start set fill it in, and the world takes
// it through ApplyManagerForm.
struct ManagerForm
{
    // Empty first or last names are the default ones; an empty nick name none.
    QString firstName;
    QString lastName;
    QString nickName;
    // An invalid date keeps his.
    QDate birthday;
    // A nation the world does not hold keeps his.
    int nation = -1;
    bool canBeFired = true;
    // The club he starts with; -1 unemployed.
    int team = -1;
    // Asked by the quick-start form only; unset keeps his.
    std::optional<bool> commissioner;
    // His reputation: with a start club the prestige of its league, without
    // one the level chosen. Unset keeps his.
    std::optional<int> reputation;
    // The password he plays with (empty: none). Unset keeps what he has.
    std::optional<QString> password;
    // The face chosen; a null image keeps his.
    QImage picture;
};

// Writes the form into the manager's record: a human manager and coach.
void ApplyManagerForm(CPersonnel& manager, const ManagerForm& form);

// The game-wide choices of the quick-start form: the blind mode (other
// players' ratings unseen) and the expansion of 2015.
void ChooseWorldOptions(bool blindMode, bool expandIn2015);
} // namespace NewGame
