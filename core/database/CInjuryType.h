#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// One kind of injury a player can suffer. The types are read from "injuries.txt"
// whenever a game is opened; players keep the index of their injury's type, so a
// line of the file keeps its index even when it is blank.
class CInjuryType
{
public:
    // Columns of a line of "injuries.txt".
    enum Column
    {
        ColMinDays = 0,
        ColMaxDays = 1,
        ColDayToDayBase = 2,
        ColCareerEnding = 3,
        ColForSkaters = 4,
        ColForGoalies = 5,
        ColKind2 = 6,
        ColKind3 = 7,
        ColKind1 = 8,
        ColOffIce = 9,
        ColBodyPart = 10,
        ColName = 11,
        ColDescription = 12,
        ColWeight = 13,
        ColDescriptionCapital = 14,
        ColumnCount = 15
    };

    // The kinds of injury the draw can ask for. Kind 2 is asked by the clubs'
    // daily draw (with the off-ice flag) and by one in-game injury in six; kind
    // 3 by the in-game injury of kind 1; kind 1 by no caller yet. An in-game
    // injury that asks no kind takes any type, whatever its kinds and off-ice flag.
    bool m_bKind2 = false;
    // A type fits a skater when it is for skaters or not for goalies, and a
    // goalie when it is for goalies or not for skaters.
    bool m_bForSkaters = true;
    bool m_bForGoalies = true;
    // Suffered away from games: the clubs' daily draw takes only such types.
    bool m_bOffIce = false;
    int32_t m_iId = -1;
    // The injury value a day-to-day player gets at least (a performance drop in
    // percent); 0: the injury never lets a player play day to day.
    uint16_t m_iDayToDayBase = 0;
    uint16_t m_iWeight = 0; // entries in the draw's candidate list
    QString m_sName;
    QString m_sDescription;        // inside a sentence
    QString m_sDescriptionCapital; // at the start of a sentence
    uint16_t m_iBodyPart = 1;      // 0 undisclosed, 1 arm, 2 leg, 3 torso, 4 head
    uint16_t m_iMinDays = 1;
    uint16_t m_iMaxDays = 1;
    // Ends the career: drawn only for the rare injuries the draw marks severe,
    // and always worth a news item.
    bool m_bCareerEnding = false;
    bool m_bKind3 = false;
    bool m_bKind1 = false;

    QString GetName() const { return m_sName; }
    // Such injuries are always reported, and at the top of the news.
    bool IsNewsworthy() const { return m_bCareerEnding; }
    QString GetBodyPartText() const;
    uint16_t GetMinDays() const { return m_iMinDays; }
    uint16_t GetMaxDays() const { return m_iMaxDays; }
    uint16_t GetWeight() const { return m_iWeight; }
    const QString& GetDescription() const { return m_sDescription; }
    const QString& GetDescriptionCapital() const { return m_sDescriptionCapital; }
    // The name and the descriptions in the player's language: the shipped
    // injuries are translated, one a league wrote itself stands as written.
    QString ShownName() const;
    bool HasShownName() const;
    QString ShownDescription() const;        // inside a sentence
    QString ShownDescriptionCapital() const; // at the start of a sentence

    // Fills the type from one line of the file; short lines leave the missing
    // columns at their defaults.
    void ReadLine(const QString& line);

    // Reads every type of the text (header line skipped) into the injury-type list.
    // Returns the number of types read.
    static int ReadInjuryTypes(const QString& text);
    // Reads "injuries.txt" from a database folder; a missing file leaves the list empty.
    static int LoadInjuryTypes(const QString& databaseFolder);
};
