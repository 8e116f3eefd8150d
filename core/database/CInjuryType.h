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
        ColValue2 = 2,
        ColCondition3 = 3,
        ColCondition4 = 4,
        ColCondition5 = 5,
        ColCondition6 = 6,
        ColCondition7 = 7,
        ColCondition8 = 8,
        ColCondition9 = 9,
        ColBodyPart = 10,
        ColName = 11,
        ColDescription = 12,
        ColWeight = 13,
        ColDescriptionCapital = 14,
        ColumnCount = 15
    };

    // The situations the injury draw matches are named by the draw; these flags
    // keep the column numbers of the file.
    bool m_bCondition6 = false;
    bool m_bCondition4 = true;
    bool m_bCondition5 = true;
    bool m_bCondition9 = false;
    int32_t m_iId = -1;
    uint16_t m_iValue2 = 0;
    uint16_t m_iWeight = 0; // entries in the draw's candidate list
    QString m_sName;
    QString m_sDescription;        // inside a sentence
    QString m_sDescriptionCapital; // at the start of a sentence
    uint16_t m_iBodyPart = 1;      // 0 undisclosed, 1 arm, 2 leg, 3 torso, 4 head
    uint16_t m_iMinDays = 1;
    uint16_t m_iMaxDays = 1;
    bool m_bCondition3 = false;
    bool m_bCondition7 = false;
    bool m_bCondition8 = false;

    QString GetName() const { return m_sName; }
    QString GetBodyPartText() const;
    uint16_t GetMinDays() const { return m_iMinDays; }
    uint16_t GetMaxDays() const { return m_iMaxDays; }
    uint16_t GetWeight() const { return m_iWeight; }
    const QString& GetDescription() const { return m_sDescription; }
    const QString& GetDescriptionCapital() const { return m_sDescriptionCapital; }

    // Fills the type from one line of the file; short lines leave the missing
    // columns at their defaults.
    void ReadLine(const QString& line);

    // Reads every type of the text (header line skipped) into the injury-type list.
    // Returns the number of types read.
    static int ReadInjuryTypes(const QString& text);
    // Reads "injuries.txt" from a database folder; a missing file leaves the list empty.
    static int LoadInjuryTypes(const QString& databaseFolder);
};
