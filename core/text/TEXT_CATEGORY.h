#pragma once

#include "core/text/TextArg.h"

#include <QList>
#include <QString>

class CPerson;
class CPlayer;
class TEXT_OBJECT;
class TextEngine;

// One numbered text category: its alternative sentences and where the last
// choice stopped. The choice walks the sentences round-robin and relaxes its
// rules round by round until one fits the request.
class TEXT_CATEGORY
{
public:
    TEXT_CATEGORY() = default;
    ~TEXT_CATEGORY();
    TEXT_CATEGORY(const TEXT_CATEGORY&) = delete;
    TEXT_CATEGORY& operator=(const TEXT_CATEGORY&) = delete;

    int m_iId = -1;
    QList<TEXT_OBJECT*> m_lObjects; // owned
    int m_iCursor = -1;
    int m_iLastId = -1;
    bool m_bHasSpecialObjects = false;

    void SetId(int id) { m_iId = id; }
    void ResetForGame();

    // Fills the result with a chosen sentence, its tokens replaced from the
    // engine's request slots, or with the error text. The selector is not read.
    void get_text(const TextEngine& engine, QString& result, int selector);
    // The exclusions and the conditions of one object against the request.
    bool ConditionsMet(const TEXT_OBJECT& object) const;
    // The n-th object (from 1) of a kind among the request slots; kind 11 falls
    // back to the first team's league, kind 7 to the players.
    TextArg FindObject(int kind, int n) const;
    // Replaces every token of the text in one pass from the front; what a token
    // becomes is never searched for further tokens.
    void ReplaceTokens(QString& text) const;

    // One routine per token group; each takes the lower-cased name.
    QString get_replacement_team(QString name) const;
    QString get_replacement_person(QString name) const;
    QString get_replacement_league(QString name) const;
    QString get_replacement_player(QString name) const;
    QString get_replacement_game(const QString& name) const;
    QString get_replacement_skater(const QString& name) const;
    QString get_replacement_misc(const QString& name) const;

private:
    QString GetReplacement(const QString& name) const;
    // Another man of the sentence, or of the game on the ice, bears the surname.
    bool SurnameSharedInPlay(const CPerson& person, const CPlayer* player) const;
    // Finds the selector "#1".."#max" of the name, removes it and gives the
    // object it names, or the first object of the kind.
    TextArg TakeSelectedObject(QString& name, int kind, int maxSelector) const;
    void UseObject(TEXT_OBJECT& chosen, QString& result);

    const TextEngine* m_pEngine = nullptr; // set at the start of every choice
};
