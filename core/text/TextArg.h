#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

class CContract;
class CGame;
class CLeague;
class CPerson;
class CPersonnel;
class CPlayer;
class CTeam;

// One object of a text request, remembered together with its real record type.
// The caller's kind number says what the object should be; the stored type says
// what it is, so a token that needs a player never reads a staff member's record
// (or a team's) as one.
class TextArg
{
public:
    enum class Type : uint8_t
    {
        None,
        Game,
        Player,
        Personnel,
        Team,
        String,
        League,
        Contract
    };

    TextArg() = default;
    TextArg(std::nullptr_t) {}
    TextArg(const CGame* p) : m_pObject(p), m_Type(p ? Type::Game : Type::None) {}
    TextArg(const CPlayer* p) : m_pObject(p), m_Type(p ? Type::Player : Type::None) {}
    TextArg(const CPersonnel* p) : m_pObject(p), m_Type(p ? Type::Personnel : Type::None) {}
    TextArg(const CTeam* p) : m_pObject(p), m_Type(p ? Type::Team : Type::None) {}
    TextArg(const QString* p) : m_pObject(p), m_Type(p ? Type::String : Type::None) {}
    TextArg(const CLeague* p) : m_pObject(p), m_Type(p ? Type::League : Type::None) {}
    TextArg(const CContract* p) : m_pObject(p), m_Type(p ? Type::Contract : Type::None) {}

    Type GetType() const { return m_Type; }
    bool IsNone() const { return m_Type == Type::None; }

    // Each gives the object when it is of that type, else null.
    const CGame* Game() const { return As<CGame>(Type::Game); }
    const CPlayer* Player() const { return As<CPlayer>(Type::Player); }
    const CPersonnel* Personnel() const { return As<CPersonnel>(Type::Personnel); }
    const CTeam* Team() const { return As<CTeam>(Type::Team); }
    const QString* String() const { return As<QString>(Type::String); }
    const CLeague* League() const { return As<CLeague>(Type::League); }
    const CContract* Contract() const { return As<CContract>(Type::Contract); }
    // A player or a staff member.
    const CPerson* Person() const;

private:
    template <class T> const T* As(Type type) const
    {
        return m_Type == type ? static_cast<const T*>(m_pObject) : nullptr;
    }

    const void* m_pObject = nullptr;
    Type m_Type = Type::None;
};

// The object kinds that callers pass with each object.
namespace TextKind
{
constexpr int Game = 1;
constexpr int Player = 2;
constexpr int Person = 7;
constexpr int Team = 8;
constexpr int String = 9;
constexpr int League = 11;
constexpr int Contract = 12;
constexpr int None = 16;
} // namespace TextKind

// One (object, kind) pair of a request.
struct TextSlot
{
    TextArg object;
    int kind = TextKind::None;
};
