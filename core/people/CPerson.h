#pragma once

#include "core/people/RetiredFlag.h"
#include "core/world/CalendarYear.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

class CNamePoolEntry;
class QDir;

// The head shared by players and staff members: name references into the name
// pool, index, birth date and place, nationalities, team references and mood.
// It owns nothing; the player and staff constructors fill in the rest.
class CPerson
{
public:
    static constexpr uint16_t kNoNation = 9999;

    CNamePoolEntry* m_pFirstName = nullptr;
    CNamePoolEntry* m_pLastName = nullptr;
    CNamePoolEntry* m_pNickName = nullptr;
    // The record files store these pool numbers, not the pointers.
    int m_iFirstNameId = -1;
    int m_iLastNameId = -1;
    int m_iNickNameId = -1;
    // No longer in play (the retired-list copy and the placeholder left behind).
    bool m_bInactive = false;
    // Retired, or has announced his retirement while m_bInactive is clear.
    RetiredFlag m_bRetired = false;
    uint16_t m_iWeight = 0; // pounds (players)
    uint16_t m_iHeight = 0; // inches (players)
    uint16_t m_iHappiness = 0;
    uint16_t m_iHappinessReason = 0;
    // Index in the player or staff list.
    int m_iId = -1;
    QDate m_dBirthDate;
    uint16_t m_iNationId = kNoNation;
    uint16_t m_iSecondNationId = kNoNation;
    int m_iBirthCityId = -1;
    int m_iFavouriteTeamId = -1;
    int m_iDislikedTeamId = -1;
    // The team the person belongs to now.
    int m_iTeamId = -1;
    int m_iReserved = 0;
    uint16_t m_iContentment = 0;
    // -1 a player; staff: 0 GM and head coach, 1 GM, 2 head coach, 3 owner, 4 scout,
    // 5 assistant coach, 6 commissioner.
    int m_iRole = -1;

    // Names: references to the pooled text, the shared empty text for none.
    const QString& GetFirstName() const;
    const QString& GetLastName() const;
    const QString& GetNickName() const;
    QString GetFullName() const;
    QString GetShortName() const;

    // Links for rich text; each returns one of five rotating texts of its own.
    const QString& GetLink(bool fullName, bool retired) const;
    const QString& GetLastNameLink(bool retired) const;
    const QString& GetFirstNameLink(bool retired) const;

    // Role word by m_iRole ("Player", "Head Coach" ...); empty for an unknown role.
    QString GetRoleText() const;
    static QString GetRoleText(int role);

    const QString& GetBirthPlaceText(bool withState) const;
    QString GetAgeText() const;

    uint16_t GetAge() const;
    uint16_t GetAgeAt(const QDate& date) const;
    uint16_t GetAgeThisYear() const;
    uint16_t GetAgeAtSeasonCutoff(int year, int month) const;
    int GetBirthYear() const { return CalendarYear(m_dBirthDate); }
    void SetBirthDate(int year, int month, int day) { m_dBirthDate = QDate(year, month, day); }
    void SetRandomBirthDate(int age);

    // Mood words of contentment ("Very Happy" .. "Angry").
    QString GetContentmentText() const;
    static QString GetMoodText(int value);
    void ChangeContentment(int amount);
    // Mood picture for a value on the 0..20 scale; empty when the file is missing.
    static QImage GetMoodIcon(int value);
    static QString GetMoodIconName(int value);
    static QString PickMoodIconName(int value, const std::array<int, 6>& bounds);
    // Picture of the skin's icon folder by name (without ".png").
    static QImage LoadSkinIcon(const QString& name);
    // The person's own picture file, "first_last_day_month_year" with the ending
    // (".jpg", ".png"), made safe as a file name: names never lead out of the
    // pictures folder. Players and staff share it (CPerson_Picture.cpp).
    QString GetPictureFileName(const QString& ending) const;
    // The person's picture from the folder, ".jpg" before ".png"; a null image
    // when there is none.
    QImage FindPicture(const QDir& folder) const;

    int GetId() const { return m_iId; }
    void SetId(int id) { m_iId = id; }
    int GetTeamId() const { return m_iTeamId; }
    uint16_t GetNationId() const { return m_iNationId; }
    void SetNationality(uint16_t nation) { m_iNationId = nation; }
    int GetBirthCityId() const { return m_iBirthCityId; }
    void SetBirthCityId(int city) { m_iBirthCityId = city; }
    const QDate& GetBirthDate() const { return m_dBirthDate; }
    int GetFavouriteTeamId() const { return m_iFavouriteTeamId; }
    int GetDislikedTeamId() const { return m_iDislikedTeamId; }

    // A first and last name fitting the birth place (state, then nation).
    void GenerateName();

    // Today's date and year of the game world (the calendar date when no world runs).
    static QDate Today();
    static int CurrentYear();
    // The year of the running season (the calendar year while no world runs).
    static int CurrentSeason();

private:
    const QString& MakeLink(const QString& text, bool retired) const;

public:
    // --- Read by the player's roster queries (CPerson_Season.cpp) ---
    // The season year (-1 the current one) minus the birth year.
    int GetAgeInSeason(int year) const;
    // --- end of the roster queries' block ---
};
