// The shipped rating templates. Each archetype starts from the profile of its
// position and is shaped by its style (technical, physical, balanced, enforcer;
// for goaltenders stand-up, hybrid, butterfly) and its role (two-way, offensive
// with a playmaking, scoring or balanced touch, defensive, checker; for
// goaltenders whether he plays the puck). A template value is both the default a
// new player of that archetype starts from and the weight of that attribute in
// his overall rating, so only the shape matters: the fitting scales each group
// to the player's level.

#include "tools/player_templates/PlayerTemplateData.h"

#include "core/database/CPlayerTemplate.h"
#include "core/database/FileVersions.h"
#include "tools/ShippedFile.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace
{
// Every value a template holds, by what it means in the game.
enum Value
{
    // offensive
    Screening,
    GettingOpen,
    Passing,
    Puckhandling,
    ShootingAccuracy,
    ShootingRange,
    OffensiveRead,
    // defensive
    Checking,
    Faceoffs,
    Hitting,
    Positioning,
    ShotBlocking,
    Pokechecking,
    DefensiveRead,
    // physical
    Acceleration,
    Agility,
    Balance,
    Speed,
    Stamina,
    Strength,
    Fighting,
    // mental (the fitting counts Coachability among the seven of either kind)
    Aggression,
    Bravery,
    Determination,
    Teamplayer,
    Leadership,
    Temperament,
    Coachability,
    GoalieStamina,
    MentalToughness,
    // goalie
    Blocker,
    Glove,
    LowShots,
    GPassing,
    GPokecheck,
    GPositioning,
    GPuckhandling,
    Rebound,
    Recovery,
    Reflexes,
    GSkating,
    // personality and the injury proneness (1..200, ten times the shown value)
    InjuryProneness,
    BigGames,
    Consistency,
    Greed,
    Adaptability,
    Loyalty,
    Aging,
    Sportmanship,
    PassShootTendency, // high: a passer
    Ambition,
    ValueCount
};

struct Profile
{
    int v[ValueCount] = {};
    Profile& Set(std::initializer_list<std::pair<Value, int>> values)
    {
        for (const auto& [which, value] : values)
            v[which] = value;
        return *this;
    }
    Profile& Add(std::initializer_list<Value> which, int by)
    {
        for (Value w : which)
            v[w] += by;
        return *this;
    }
};

void SetRange(Profile& p, Value first, Value last, int value)
{
    for (int i = first; i <= last; ++i)
        p.v[i] = value;
}

// What every skater shares: an average personality and no goaltending at all.
Profile Skater()
{
    Profile p;
    SetRange(p, Blocker, GSkating, 1);
    p.Set({{InjuryProneness, 50},
           {BigGames, 10},
           {Consistency, 10},
           {Greed, 10},
           {Adaptability, 10},
           {Loyalty, 10},
           {Aging, 10},
           {Sportmanship, 10},
           {PassShootTendency, 10},
           {Ambition, 10}});
    p.Set({{Acceleration, 11},
           {Agility, 11},
           {Balance, 11},
           {Speed, 11},
           {Stamina, 11},
           {Strength, 11},
           {Fighting, 6}});
    p.Set({{Aggression, 9},
           {Bravery, 10},
           {Determination, 11},
           {Teamplayer, 11},
           {Leadership, 9},
           {Temperament, 11},
           {Coachability, 10},
           {GoalieStamina, 5},
           {MentalToughness, 8}});
    return p;
}

// A defenceman carries the puck up and gets himself open at the point for his
// shot; he is no playmaker. The game hands the assists it cannot trace to a
// pass (a loose puck won back, a goal's extra helper) to the team player and
// the passer of the men on the ice, two of whom are defencemen: with the
// passing and team play of a forward the defence took 55 % of those credits
// and 38 % of the even-strength assists, three in ten of the league's points
// but only a quarter of its shots, and its best man 74-107 points a season,
// two thirds of them assists at even strength. His mental values keep their
// sum; the leader and the learner stand where the team player stood.
Profile Defenceman()
{
    Profile p = Skater();
    p.Set({{Screening, 6},
           {GettingOpen, 9},
           {Passing, 8},
           {Puckhandling, 13},
           {ShootingAccuracy, 8},
           {ShootingRange, 12},
           {OffensiveRead, 10}});
    p.Set({{Checking, 12},
           {Faceoffs, 4},
           {Hitting, 12},
           {Positioning, 14},
           {ShotBlocking, 13},
           {Pokechecking, 12},
           {DefensiveRead, 14}});
    p.Set({{Teamplayer, 5}, {Leadership, 12}, {Coachability, 13}});
    p.Set({{PassShootTendency, 11}});
    return p;
}

Profile Forward(bool centre)
{
    Profile p = Skater();
    p.Set({{Screening, 10},
           {GettingOpen, 12},
           {Passing, 12},
           {Puckhandling, 12},
           {ShootingAccuracy, 12},
           {ShootingRange, 11},
           {OffensiveRead, 12}});
    if (centre)
        p.Set({{Checking, 10},
               {Faceoffs, 14},
               {Hitting, 9},
               {Positioning, 11},
               {ShotBlocking, 9},
               {Pokechecking, 10},
               {DefensiveRead, 11}});
    else
        p.Set({{Checking, 10},
               {Faceoffs, 5},
               {Hitting, 10},
               {Positioning, 10},
               {ShotBlocking, 8},
               {Pokechecking, 9},
               {DefensiveRead, 10}});
    return p;
}

// Skater styles: "Tec", "Phy", "Bal", "Enf".
void ApplyStyle(Profile& p, const QString& style, bool centre)
{
    if (style == QLatin1String("Tec"))
    {
        p.Add({Passing, Puckhandling, OffensiveRead, GettingOpen, ShootingAccuracy, Agility}, 2);
        p.Add({Balance}, 1).Add({Strength, Fighting, Hitting, Aggression}, -2).Add({Checking}, -1);
        p.Add({Temperament}, 1);
        if (centre)
            p.Add({Faceoffs}, 2);
        p.Set({{InjuryProneness, 45}, {Consistency, 11}, {Aging, 11}, {Sportmanship, 12}});
    }
    else if (style == QLatin1String("Phy"))
    {
        // His aggression is not matched by a short temper: a referee's call goes
        // to the man of the five whose aggression stands furthest above his
        // temper, and a hitter of twenty minutes with a short fuse as well took
        // forty-five minors a season. He is the one who drops the gloves when
        // the enforcer is on the bench: seven points of fighting above a
        // regular's fit him to 10 at a regular's build, well above what a
        // fight is weighed against (7.3 to 7.7 in a major league). At five
        // points, 8 or 9, the boys who took the places of the opening world's
        // hard men fought a third less than those men had by the tenth
        // season, as the league's physical level, the fights' measure, rose
        // with its new men and their fighting did not.
        p.Add({Strength, Hitting}, 4)
            .Add({Checking, Aggression}, 3)
            .Add({Fighting}, 7)
            .Add({Balance, Bravery}, 2);
        p.Add({Stamina}, 1).Add({Puckhandling}, -2).Add({Passing, Agility}, -1);
        // Nor is he the first man called once he fights: his temper stands a
        // point above his aggression, or the league's physical regulars take
        // the hooks and trips as well as the fights and thirty to forty men a
        // season end above 100 penalty minutes.
        p.Add({Temperament}, 2);
        if (centre)
            p.Add({Faceoffs}, 1);
        p.Set({{InjuryProneness, 55}, {Aging, 9}, {Sportmanship, 8}});
    }
    else if (style == QLatin1String("Bal"))
    {
        p.Add({Determination, Teamplayer, Coachability}, 1);
        p.Set({{Consistency, 12}});
    }
    else // an enforcer: there to fight and to protect his team-mates
    {
        // His fists stand at the top of the scale before the fitting: a boy of
        // this type fits to fifteen or more at a regular's build, the mark from
        // which his willingness earns him a roster spot, where nine points
        // above a regular's left him at thirteen.
        p.Add({Fighting}, 14).Add({Aggression}, 8).Add({Strength}, 5).Add({Hitting}, 4);
        // He drops the gloves when the game asks for it and keeps his temper
        // otherwise, so his fights fill his sheet, not the hooks and trips of
        // every shift he plays: his aggression stands two points above his
        // temper.
        p.Add({Bravery}, 3).Add({Checking}, 2).Add({Temperament}, 4);
        p.Add({Puckhandling, Passing, ShootingAccuracy, GettingOpen}, -3).Add({Speed}, -1).Add({Agility}, -2);
        p.Set({{InjuryProneness, 60},
               {Sportmanship, 4},
               {Loyalty, 12},
               {Greed, 8},
               {Consistency, 8},
               {Aging, 9},
               {PassShootTendency, 12}});
    }
}

// Defenceman roles: "Two", "Off", "Def" (an enforcer has none).
void ApplyDefenceRole(Profile& p, const QString& role)
{
    if (role == QLatin1String("Off"))
    {
        p.Add({Passing, ShootingRange, Puckhandling, OffensiveRead}, 3)
            .Add({GettingOpen, ShootingAccuracy}, 2);
        p.Add({Positioning, ShotBlocking}, -1);
        p.Set({{PassShootTendency, 8}});
    }
    else if (role == QLatin1String("Def"))
    {
        p.Add({Positioning, ShotBlocking, DefensiveRead, Pokechecking}, 2);
        p.Add({Puckhandling, ShootingAccuracy, GettingOpen, OffensiveRead}, -2);
        p.Set({{PassShootTendency, 13}, {Loyalty, 11}});
    }
}

// Forward roles: "Two", "OffPla", "OffGoa", "OffBal", "Che" (an enforcer has none).
void ApplyForwardRole(Profile& p, const QString& role)
{
    const auto lessDefence = [&p]() { p.Add({Positioning, DefensiveRead, ShotBlocking}, -2); };
    if (role == QLatin1String("Two"))
    {
        p.Add({Positioning, DefensiveRead, Pokechecking, Checking}, 2);
        p.Set({{PassShootTendency, 11}});
    }
    else if (role == QLatin1String("OffPla"))
    {
        p.Add({Passing}, 4).Add({OffensiveRead}, 3).Add({Puckhandling}, 2).Add({GettingOpen}, 1);
        p.Add({ShootingAccuracy, ShootingRange}, -1);
        lessDefence();
        p.Set({{PassShootTendency, 14}});
    }
    else if (role == QLatin1String("OffGoa"))
    {
        p.Add({ShootingAccuracy}, 4)
            .Add({ShootingRange, GettingOpen}, 3)
            .Add({Screening}, 1)
            .Add({Passing}, -2);
        lessDefence();
        p.Set({{PassShootTendency, 6}, {Greed, 12}, {BigGames, 11}, {Ambition, 12}});
    }
    else if (role == QLatin1String("OffBal"))
    {
        p.Add({Passing, ShootingAccuracy, GettingOpen}, 2).Add({Puckhandling, OffensiveRead}, 1);
        lessDefence();
    }
    else if (role == QLatin1String("Che"))
    {
        p.Add({Checking}, 4)
            .Add({Hitting, Positioning, ShotBlocking}, 3)
            .Add({Pokechecking, DefensiveRead}, 2);
        p.Add({Stamina}, 2).Add({Passing, Puckhandling, ShootingAccuracy, OffensiveRead}, -2);
        p.Add({Coachability}, 2);
        p.Set({{PassShootTendency, 12}, {Loyalty, 11}});
    }
}

// Goaltenders: "Sta" (stand-up), "Hyb" (hybrid), "But" (butterfly); "Puc" plays
// the puck, "Non" leaves it.
Profile Goaltender(const QString& style, bool playsPuck)
{
    Profile p;
    SetRange(p, Screening, OffensiveRead, 2);
    p.Set({{Checking, 3},
           {Faceoffs, 1},
           {Hitting, 2},
           {Positioning, 6},
           {ShotBlocking, 3},
           {Pokechecking, 4},
           {DefensiveRead, 3}});
    p.Set({{Acceleration, 10},
           {Agility, 14},
           {Balance, 12},
           {Speed, 8},
           {Stamina, 12},
           {Strength, 9},
           {Fighting, 3}});
    p.Set({{Aggression, 5},
           {Bravery, 11},
           {Determination, 12},
           {Teamplayer, 11},
           {Leadership, 9},
           {Temperament, 11},
           {Coachability, 10},
           {GoalieStamina, 13},
           {MentalToughness, 14}});
    p.Set({{Blocker, 12},
           {Glove, 12},
           {LowShots, 12},
           {GPassing, 8},
           {GPokecheck, 9},
           {GPositioning, 12},
           {GPuckhandling, 8},
           {Rebound, 11},
           {Recovery, 11},
           {Reflexes, 13},
           {GSkating, 11}});
    p.Set({{InjuryProneness, 40},
           {BigGames, 10},
           {Consistency, 11},
           {Greed, 10},
           {Adaptability, 10},
           {Loyalty, 10},
           {Aging, 11},
           {Sportmanship, 12},
           {PassShootTendency, 10},
           {Ambition, 10}});
    if (style == QLatin1String("Sta"))
    {
        p.Add({GPositioning}, 3).Add({Blocker, Glove}, 2).Add({Rebound}, 1);
        p.Add({LowShots}, -3).Add({Recovery}, -2).Add({Reflexes}, -1);
        p.Set({{Aging, 12}});
    }
    else if (style == QLatin1String("But"))
    {
        p.Add({LowShots}, 4).Add({Recovery}, 3).Add({Reflexes}, 2).Add({GSkating, Agility}, 1);
        p.Add({GPositioning, Glove, Blocker}, -1);
        p.Set({{InjuryProneness, 45}});
    }
    else
        p.Set({{Consistency, 12}});
    if (playsPuck)
        p.Add({GPuckhandling}, 7).Add({GPassing}, 6).Add({GPokecheck}, 3).Add({GSkating, Pokechecking}, 1);
    else
        p.Add({GPassing, GPuckhandling}, -3).Add({GPokecheck}, -1);
    return p;
}

std::unique_ptr<CPlayerTemplate> MakeTemplate(const QString& name, const Profile& profile)
{
    auto t = std::make_unique<CPlayerTemplate>();
    t->SetName(name);
    int v[ValueCount];
    for (int i = 0; i < ValueCount; ++i)
        v[i] = i == InjuryProneness ? std::clamp(profile.v[i], 1, 200) : std::clamp(profile.v[i], 1, 20);
    const auto u16 = [](int x) { return static_cast<uint16_t>(x); };
    t->m_iWeightScreening = u16(v[Screening]);
    t->m_iWeightGettingOpen = u16(v[GettingOpen]);
    t->m_iWeightPassing = u16(v[Passing]);
    t->m_iWeightPuckhandling = u16(v[Puckhandling]);
    t->m_iWeightShootingAccuracy = u16(v[ShootingAccuracy]);
    t->m_iWeightShootingRange = u16(v[ShootingRange]);
    t->m_iWeightOffensiveRead = u16(v[OffensiveRead]);
    t->m_iWeightChecking = u16(v[Checking]);
    t->m_iWeightFaceoffs = u16(v[Faceoffs]);
    t->m_iWeightHitting = u16(v[Hitting]);
    t->m_iWeightPositioning = u16(v[Positioning]);
    t->m_iWeightShotBlocking = u16(v[ShotBlocking]);
    t->m_iWeightPokechecking = u16(v[Pokechecking]);
    t->m_iWeightDefensiveRead = u16(v[DefensiveRead]);
    t->m_iWeightAcceleration = u16(v[Acceleration]);
    t->m_iWeightAgility = u16(v[Agility]);
    t->m_iWeightBalance = u16(v[Balance]);
    t->m_iWeightSpeed = u16(v[Speed]);
    t->m_iWeightStamina = u16(v[Stamina]);
    t->m_iWeightStrength = u16(v[Strength]);
    t->m_iWeightFighting = u16(v[Fighting]);
    t->m_iWeightAggression = u16(v[Aggression]);
    t->m_iWeightBravery = u16(v[Bravery]);
    t->m_iWeightDetermination = u16(v[Determination]);
    t->m_iWeightTeamplayer = u16(v[Teamplayer]);
    t->m_iWeightLeadership = u16(v[Leadership]);
    t->m_iWeightTemperament = u16(v[Temperament]);
    // The "Coachability" weight sits among the mental weights in the file.
    t->m_iWeightX10 = u16(v[Coachability]);
    t->m_iWeightGoalieStamina = u16(v[GoalieStamina]);
    t->m_iWeightMentalToughness = u16(v[MentalToughness]);
    t->m_iWeightBlocker = u16(v[Blocker]);
    t->m_iWeightGlove = u16(v[Glove]);
    t->m_iWeightLowShots = u16(v[LowShots]);
    t->m_iWeightGPassing = u16(v[GPassing]);
    t->m_iWeightGPokecheck = u16(v[GPokecheck]);
    t->m_iWeightGPositioning = u16(v[GPositioning]);
    t->m_iWeightGPuckhandling = u16(v[GPuckhandling]);
    t->m_iWeightRebound = u16(v[Rebound]);
    t->m_iWeightRecovery = u16(v[Recovery]);
    t->m_iWeightReflexes = u16(v[Reflexes]);
    t->m_iWeightGSkating = u16(v[GSkating]);
    // The first block holds the injury proneness and the personality values.
    t->m_iWeightX1 = u16(v[InjuryProneness]);
    t->m_iWeightX2 = u16(v[BigGames]);
    t->m_iWeightX3 = u16(v[Consistency]);
    t->m_iWeightX4 = u16(v[Greed]);
    t->m_iWeightX5 = u16(v[Adaptability]);
    t->m_iWeightX6 = u16(v[Loyalty]);
    t->m_iWeightAmbition = u16(v[Ambition]);
    t->m_iWeightX7 = u16(v[Aging]);
    t->m_iWeightX8 = u16(v[Sportmanship]);
    t->m_iWeightX9 = u16(v[PassShootTendency]);
    return t;
}
} // namespace

std::vector<std::unique_ptr<CPlayerTemplate>> MakeShippedPlayerTemplates()
{
    std::vector<std::unique_ptr<CPlayerTemplate>> list;
    for (const char* style : {"Sta", "Hyb", "But"})
        for (bool puck : {true, false})
        {
            const QString name =
                QStringLiteral("%1%2 Goaltender").arg(QLatin1String(style), puck ? "Puc" : "Non");
            list.push_back(MakeTemplate(name, Goaltender(QLatin1String(style), puck)));
        }

    const std::pair<const char*, const char*> defence[] = {
        {"Tec", "Two"}, {"Tec", "Off"}, {"Tec", "Def"}, {"Phy", "Two"}, {"Phy", "Off"},
        {"Phy", "Def"}, {"Enf", ""},    {"Bal", "Two"}, {"Bal", "Off"}, {"Bal", "Def"}};
    for (const auto& [style, role] : defence)
    {
        Profile p = Defenceman();
        ApplyStyle(p, QLatin1String(style), false);
        ApplyDefenceRole(p, QLatin1String(role));
        list.push_back(MakeTemplate(
            QStringLiteral("%1%2 Defenceman").arg(QLatin1String(style), QLatin1String(role)), p));
    }

    const std::pair<const char*, const char*> forwards[] = {
        {"Tec", "Two"},    {"Tec", "OffPla"}, {"Tec", "OffGoa"}, {"Tec", "OffBal"},
        {"Tec", "Che"},    {"Phy", "Two"},    {"Phy", "OffPla"}, {"Phy", "OffGoa"},
        {"Phy", "OffBal"}, {"Phy", "Che"},    {"Enf", "Cen"},    {"Bal", "Two"},
        {"Bal", "OffPla"}, {"Bal", "OffGoa"}, {"Bal", "OffBal"}, {"Bal", "Che"}};
    for (bool centre : {true, false})
        for (const auto& [style, role] : forwards)
        {
            Profile p = Forward(centre);
            ApplyStyle(p, QLatin1String(style), centre);
            ApplyForwardRole(p, QLatin1String(role));
            const QString name =
                QStringLiteral("%1%2 %3").arg(QLatin1String(style), QLatin1String(role),
                                              centre ? QStringLiteral("Centre") : QStringLiteral("Winger"));
            list.push_back(MakeTemplate(name, p));
        }
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->SetId(static_cast<int>(i));
    return list;
}

QByteArray ShippedPlayerTemplateFile()
{
    return ShippedListFile(kPlayerTemplatesFileVersion, MakeShippedPlayerTemplates());
}
