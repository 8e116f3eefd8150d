/*
 * Turns a nation's name into a flag picture by way of a small text language. DrawNationFlag looks
 * up the design text, DrawFlagDesign splits it at ";" into layers, and PaintLayer reads each layer
 * word by word through a Layer object and paints it over the earlier ones. One QPainter serves all
 * the layers, so each painting helper sets the pen and brush it needs and does not count on what
 * the last one left. Positions are fractions of the flag's width and height, while radii and
 * thicknesses are fractions of the height. The first fault in a design ends the drawing and gives
 * a null image and a message.
 */
#include "tools/nation_flags/NationFlags.h"

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace NationFlagsLocal
{
// Kept as doubles so that fractions multiply without integer division; code that needs whole
// pixels rounds, or converts with int().
constexpr double W = kNationFlagWidth;
constexpr double H = kNationFlagHeight;

// One nation and its design text. The layers are separated by ";" and painted from left to right;
// in each, the first word names the kind and the rest are its values, separated by blanks.
// PaintLayer fixes which values a kind takes and in which order.
struct Design
{
    const char* nation;
    const char* layers;
};

// The ice hockey nations first, then the rest of the world by name.
const Design kDesigns[] = {
    {"Canada", "v D52B1E:1 white:2 D52B1E:1; leaf D52B1E"},
    {"The United States", "h B22234 white B22234 white B22234 white B22234 white B22234 white B22234 white "
                          "B22234; rect 3C3B6E 0 0 0.42 0.5625; dots white 0 0 0.42 0.5625 4 3"},
    {"Sweden", "h 006AA7; nordic FECC00 0.2"},
    {"Finland", "h white; nordic 003580 0.27 0.36"},
    {"Norway", "h BA0C2F; nordic white 0.25; nordic 00205B 0.125"},
    {"Denmark", "h C8102E; nordic white 0.2"},
    {"Iceland", "h 02529C; nordic white 0.25; nordic DC1E35 0.125"},
    {"Russia", "h white 0039A6 D52B1E"},
    {"Czech Republic", "h white D7141A; tri 11457E 0.5"},
    {"Slovakia", "h white 0B4EA2 EE1C25; shield white 0.33 0.5 0.66; shield EE1C25 0.33 0.49 0.54; "
                 "plus white 0.36 0.09 0.33 0.43; rect 0B4EA2 0.26 0.62 0.14 0.12"},
    {"Switzerland", "h DA291C; plus white 0.62 0.25"},
    {"Germany", "h black DD0000 FFCE00"},
    {"Austria", "h C8102E white C8102E"},
    {"Latvia", "h 9E3039:2 white:1 9E3039:2"},
    {"Belarus", "h C8313E:2 4AA657:1; rect white 0 0 0.13 1; bar C8313E 0.065 0.1 0.065 0.9 0.1"},
    {"Kazakhstan", "h 00AFCA; disc FEC50C 0.2 0.52 0.42; rect FEC50C 0.05 0.06 0.05 0.88"},
    {"Slovenia", "h white 005DA4 ED1C24; shield ED1C24 0.3 0.4 0.5; shield 005DA4 0.3 0.39 0.4; "
                 "poly white 0.24 0.5 0.3 0.3 0.36 0.5"},
    {"France", "v 002395 white ED2939"},
    {"Italy", "v 009246 white CE2B37"},
    {"Great Britain", "union 0 0 1 1"},
    {"Japan", "h white; disc BC002D 0.3"},
    {"South Korea", "h white; taegeuk 0.25; bar black 0.226 0.116 0.134 0.324 0.2; "
                    "bar black 0.866 0.676 0.774 0.884 0.2; bar black 0.774 0.116 0.866 0.324 0.2; "
                    "bar black 0.134 0.676 0.226 0.884 0.2"},
    {"Ukraine", "h 0057B7 FFD700"},
    {"Poland", "h white DC143C"},
    {"Hungary", "h CE2939 white 477050"},
    {"Estonia", "h 0072CE black white"},
    {"Lithuania", "h FDB913 006A44 C1272D"},
    {"Netherlands", "h AE1C28 white 21468B"},
    {"Belgium", "v black FDDA24 EF3340"},

    {"Afghanistan", "v black D32011 007A36; disc white 0.14"},
    {"Albania", "h E41E20; disc black 0.24"},
    {"Algeria", "v 006233 white; crescent D21034 0.25 0.5 0.5 0.3 0 0.8; star D21034 0.11 0.55 0.5"},
    {"Andorra", "v 0018A8 FEDF00 D0103A; shield C7A02E 0.5 0.5 0.36"},
    {"Angola", "h CC092F black; star FFCB00 0.2"},
    {"Argentina", "h 74ACDF white 74ACDF; disc F6B40E 0.1"},
    {"Armenia", "h D90012 0033A0 F2A800"},
    {"Australia", "h 012169; union 0 0 0.5 0.5; star white 0.14 0.25 0.75 7; star white 0.08 0.75 0.2 7; "
                  "star white 0.08 0.62 0.45 7; star white 0.08 0.87 0.4 7; star white 0.08 0.75 0.82 7"},
    {"Azerbaijan",
     "h 00B5E2 EF3340 509E2F; crescent white 0.13 0.47 0.5 0.3 0 0.8; star white 0.06 0.55 0.5 8"},
    {"Bahamas", "h 00778B FFC72C 00778B; tri black 0.42"},
    {"Bahrain", "v white:1 CE1126:3; zigzag white 0.25 5 0.1"},
    {"Bangladesh", "h 006A4E; disc F42A41 0.3 0.45 0.5"},
    {"Barbados",
     "v 00267F FFC726 00267F; bar black 0.5 0.28 0.5 0.76 0.08; bar black 0.42 0.4 0.58 0.4 0.07; "
     "bar black 0.42 0.4 0.42 0.24 0.07; bar black 0.58 0.4 0.58 0.24 0.07"},
    {"Belize", "h CE1126:1 003F87:8 CE1126:1; disc white 0.33; disc 3A7728 0.2"},
    {"Benin", "h FCD116 E8112D; rect 008751 0 0 0.4 1"},
    {"Bhutan", "split / FFD520 FF4E12; disc white 0.15"},
    {"Bolivia", "h D52B1E F9E300 007934"},
    {"Bosnia and Herzegovina", "h 002395; poly FECB00 0.27 0 0.77 0 0.77 1; "
                               "linedots white 0.2 0.06 0.66 0.94 6"},
    {"Botswana", "h 75AADB:9 white:1 black:4 white:1 75AADB:9"},
    {"Brazil", "h 009C3B; poly FFDF00 0.08 0.5 0.5 0.1 0.92 0.5 0.5 0.9; disc 002776 0.25"},
    {"Brunei", "h F7E017; poly white 0 0.12 1 0.55 1 0.8 0 0.37; poly black 0 0.37 1 0.8 1 1 0 0.58; "
               "disc CF1126 0.18"},
    {"Bulgaria", "h white 00966E D62612"},
    {"Burkina Faso", "h EF2B2D 009E49; star FCD116 0.22"},
    {"Burundi", "h CE1126; poly 1EB53A 0 0 0.5 0.5 0 1; poly 1EB53A 1 0 0.5 0.5 1 1; saltire white 0.15; "
                "disc white 0.3; star CE1126 0.08 0.5 0.36 6"},
    {"Cambodia",
     "h 032EA1:1 E00025:2 032EA1:1; rect white 0.38 0.38 0.24 0.24; rect white 0.46 0.3 0.08 0.1"},
    {"Cameroon", "v 007A5E CE1126 FCD116; star FCD116 0.16"},
    {"Cape Verde", "h 003893:6 white:1 CF2027:1 white:1 003893:3; ringdots FFD100 0.25 10 0.375 0.6"},
    {"Central African Republic", "h 003082 white 289728 FFCE00; rect D21034 0.4375 0 0.125 1; "
                                 "star FFCE00 0.1 0.17 0.12"},
    {"Chad", "v 002664 FECB00 C60C30"},
    {"Chile", "h white D52B1E; rect 0039A6 0 0 0.3333 0.5; star white 0.13 0.1667 0.25"},
    {"China", "h EE1C25; star FFDE00 0.16 0.17 0.25; linedots FFDE00 0.33 0.1 0.4 0.2 2; "
              "linedots FFDE00 0.4 0.35 0.33 0.45 2"},
    {"Colombia", "h FCD116:2 003893:1 CE1126:1"},
    {"Comoros", "h FFC61E white CE1126 3A75C4; tri 3D8E33 0.42; crescent white 0.22 0.15 0.5 0.35 0 0.8"},
    {"Congo", "split / 009543 DC241F; diag / FBDE4A 0.36"},
    {"Costa Rica", "h 002B7F:1 white:1 CE1126:2 white:1 002B7F:1; disc white 0.13 0.3 0.5"},
    {"Croatia", "h FF0000 white 171796; shield white 0.5 0.48 0.46; dots FF0000 0.42 0.3 0.58 0.62 2 3"},
    {"Cuba", "h 002A8F white 002A8F white 002A8F; tri CB1515 0.48; star white 0.16 0.15 0.5"},
    {"Cyprus", "h white; poly D57800 0.28 0.45 0.55 0.3 0.76 0.26 0.62 0.4 0.42 0.52; "
               "bar 4E5B31 0.38 0.7 0.62 0.7 0.07"},
    {"Djibouti", "h 6AB2E7 12AD2B; tri white 0.5; star D7141A 0.12 0.16 0.5"},
    {"Dominica", "h 006B3F; cross FCD116 0.2; cross black 0.13; cross white 0.06; disc D41C30 0.24; "
                 "ringdots 006B3F 0.2 10"},
    {"Dominican Republic",
     "h 002D62; rect CE1126 0.5 0 0.5 0.5; rect CE1126 0 0.5 0.5 0.5; cross white 0.18; "
     "disc 4E7D2B 0.08"},
    {"East Timor", "h DC241F; tri FFC726 0.5; tri black 0.33; star white 0.13 0.11 0.5"},
    {"Ecuador", "h FFD100:2 0072CE:1 EF3340:1; shield 8C5A2B 0.5 0.5 0.34"},
    {"Egypt", "h CE1126 white black; disc C09300 0.1"},
    {"El Salvador", "h 0047AB white 0047AB; disc FFCC00 0.1"},
    {"Equatorial Guinea", "h 3E9A00 white E32118; tri 0073CE 0.2; shield 8E8E8E 0.5 0.5 0.26"},
    {"Eritrea", "h 12AD2B 4189DD; tri EA0437 1; ring FFC726 0.18 0.06 0.24 0.5"},
    {"Ethiopia", "h 078930 FCDD09 DA121A; disc 0F47AF 0.25; star FCDD09 0.19"},
    {"Fiji", "h 68BFE5; union 0 0 0.5 0.5; shield white 0.75 0.55 0.4; rect CE1126 0.735 0.38 0.03 0.4; "
             "rect CE1126 0.67 0.5 0.16 0.06"},
    {"Gabon", "h 009E60 FCD116 3A75C4"},
    {"Gambia", "h CE1126:6 white:1 0C1C8C:4 white:1 3A7728:6"},
    {"Georgia", "h white; cross FF0000 0.2; plus FF0000 0.18 0.06 0.2 0.2; plus FF0000 0.18 0.06 0.8 0.2; "
                "plus FF0000 0.18 0.06 0.2 0.8; plus FF0000 0.18 0.06 0.8 0.8"},
    {"Ghana", "h CE1126 FCD116 006B3F; star black 0.17"},
    {"Greece", "h 0D5EAF white 0D5EAF white 0D5EAF white 0D5EAF white 0D5EAF; rect 0D5EAF 0 0 0.37 0.5556; "
               "rect white 0 0.2222 0.37 0.1111; rect white 0.1481 0 0.0741 0.5556"},
    {"Grenada", "h CE1126; poly FCD116 0.08 0.12 0.92 0.12 0.5 0.5; poly FCD116 0.08 0.88 0.92 0.88 0.5 0.5; "
                "poly 007A5E 0.08 0.12 0.5 0.5 0.08 0.88; poly 007A5E 0.92 0.12 0.5 0.5 0.92 0.88; "
                "disc CE1126 0.13; star FCD116 0.09"},
    {"Guatemala", "v 4997D0 white 4997D0; disc 6C8E3C 0.12"},
    {"Guinea", "v CE1126 FCD116 009460"},
    {"Guinea-Bissau", "h FCD116 009E49; rect CE1126 0 0 0.3333 1; star black 0.15 0.1667 0.5"},
    {"Guyana", "h 009E49; poly white 0 0 1 0.5 0 1; poly FCD116 0 0.06 0.94 0.5 0 0.94; "
               "poly black 0 0 0.5 0.5 0 1; poly CE1126 0 0.07 0.44 0.5 0 0.93"},
    {"Haiti", "h 00209F D21034; rect white 0.38 0.34 0.24 0.32; disc 016A16 0.1"},
    {"Honduras", "h 0073CF white 0073CF; dots 0073CF 0.38 0.4 0.62 0.6 3 2"},
    {"India", "h FF9933 white 138808; ring 000080 0.12 0.05"},
    {"Indonesia", "h FF0000 white"},
    {"Iran", "h 239F40 white DA0000; disc DA0000 0.1"},
    {"Iraq", "h CE1126 white black; rect 007A3D 0.3 0.45 0.4 0.1"},
    {"Ireland", "v 169B62 white FF883E"},
    {"Israel", "h white:15 0038B8:25 white:80 0038B8:25 white:15; star 0038B8 0.2 0.5 0.5 6"},
    {"Ivory Coast", "v F77F00 white 009E60"},
    {"Jamaica", "h 009B3A; poly black 0 0 0.5 0.5 0 1; poly black 1 0 0.5 0.5 1 1; saltire FED100 0.15"},
    {"Jordan", "h black white 007A3D; tri CE1126 0.5; star white 0.1 0.2 0.5 7"},
    {"Kenya", "h black:6 white:1 BB0000:6 white:1 006600:6; disc BB0000 0.26; rect black 0.44 0.2 0.12 0.6"},
    {"Kiribati", "h CE1126:10 white:1 003F87:2 white:1 003F87:2 white:1 003F87:2; disc FCD116 0.2 0.5 0.55; "
                 "rect FCD116 0.36 0.18 0.28 0.06"},
    {"Kuwait", "h 007A3D white CE1126; poly black 0 0 0.25 0.3333 0.25 0.6667 0 1"},
    {"Kyrgyzstan", "h E8112D; disc FFEF00 0.3; ring E8112D 0.15 0.06"},
    {"Laos", "h CE1126:1 002868:2 CE1126:1; disc white 0.2"},
    {"Lebanon", "h EE161F:1 white:2 EE161F:1; poly 00A651 0.5 0.28 0.64 0.7 0.36 0.7"},
    {"Lesotho", "h 00209F:3 white:4 009543:3; poly black 0.5 0.33 0.56 0.58 0.44 0.58"},
    {"Liberia", "h BF0A30 white BF0A30 white BF0A30 white BF0A30 white BF0A30 white BF0A30; "
                "rect 002868 0 0 0.3 0.4545; star white 0.15 0.15 0.227"},
    {"Libya",
     "h E70013:1 black:2 239E46:1; crescent white 0.15 0.48 0.5 0.3 0 0.8; star white 0.07 0.55 0.5"},
    {"Liechtenstein", "h 002B7F CE1126; poly FFD83D 0.18 0.3 0.18 0.15 0.24 0.22 0.29 0.1 0.34 0.22 0.4 0.15 "
                      "0.4 0.3"},
    {"Luxembourg", "h EF3340 white 00A2E1"},
    {"Madagascar", "h FC3D32 007E3A; rect white 0 0 0.3333 1"},
    {"Malawi", "h black CE1126 339E35; disc CE1126 0.2 0.5 0.3333"},
    {"Malaysia",
     "h CC0001 white CC0001 white CC0001 white CC0001 white CC0001 white CC0001 white CC0001 white; "
     "rect 010066 0 0 0.5 0.5714; crescent FFCC00 0.2 0.16 0.2857 0.3 0 0.8; "
     "star FFCC00 0.12 0.3 0.2857 14"},
    {"Maldives", "h D21034; rect 007E3A 0.25 0.25 0.5 0.5; crescent white 0.16 0.5 0.5 0.35 0 0.8"},
    {"Mali", "v 14B53A FCD116 CE1126"},
    {"Malta", "v white CF142B; plus A0A0A0 0.2 0.07 0.12 0.16"},
    {"Marshall Islands", "h 003893; poly FFA300 0 1 1 0.05 1 0.17; poly white 0 1 1 0.17 1 0.3; "
                         "star white 0.16 0.2 0.28 12"},
    {"Mauritania", "h D01C1F:3 00A95C:14 D01C1F:3; crescent FFD700 0.27 0.5 0.45 0 -0.3 0.8; "
                   "star FFD700 0.09 0.5 0.4"},
    {"Mauritius", "h EA2839 1A206D FFD500 00A551"},
    {"Mexico", "v 006847 white CE1126; disc 8C5A2B 0.13"},
    {"Micronesia", "h 75B2DD; star white 0.12 0.5 0.22; star white 0.12 0.5 0.78; star white 0.12 0.32 0.5; "
                   "star white 0.12 0.68 0.5"},
    {"Moldova", "v 0046AE FFD200 CC092F; shield 8A6E3B 0.5 0.5 0.4"},
    {"Monaco", "h CE1126 white"},
    {"Mongolia", "v C4272F 015197 C4272F; rect FFD900 0.13 0.35 0.07 0.4; disc FFD900 0.07 0.165 0.22"},
    {"Montenegro", "h D4AF37; rect C40308 0.04 0.06 0.92 0.88; disc D4AF37 0.22"},
    {"Morocco", "h C1272D; star 006233 0.3"},
    {"Mozambique", "h 007168:6 white:1 black:6 white:1 FCE100:6; tri D21034 0.4; star FCE100 0.14 0.14 0.5"},
    {"Myanmar", "h FECB00 34B233 EA2839; star white 0.42 0.5 0.54"},
    {"Namibia", "split / 003580 009543; diag / white 0.45; diag / D21034 0.33; disc FFCE00 0.12 0.17 0.26"},
    {"Nauru", "h 002B7F:5 FFC61E:1 002B7F:5; star white 0.14 0.25 0.75 12"},
    {"Nepal", "h none; poly 003893 0.04 0 0.64 0.52 0.3 0.52 0.64 1 0.04 1; "
              "poly DC143C 0.08 0.08 0.53 0.46 0.21 0.46 0.55 0.95 0.08 0.95; "
              "crescent white 0.11 0.2 0.32 0 -0.3 0.8; disc white 0.1 0.2 0.74"},
    {"New Zealand", "h 012169; union 0 0 0.5 0.5; star white 0.11 0.75 0.2; star CC142B 0.07 0.75 0.2; "
                    "star white 0.11 0.66 0.42; star CC142B 0.07 0.66 0.42; star white 0.11 0.85 0.38; "
                    "star CC142B 0.07 0.85 0.38; star white 0.11 0.75 0.78; star CC142B 0.07 0.75 0.78"},
    {"Nicaragua", "h 0067C6 white 0067C6; poly 0067C6 0.5 0.38 0.57 0.6 0.43 0.6"},
    {"Niger", "h E05206 white 0DB02B; disc E05206 0.12"},
    {"Nigeria", "v 008751 white 008751"},
    {"North Korea", "h 024FA2:6 white:1 ED1C27:22 white:1 024FA2:6; disc white 0.19 0.34 0.5; "
                    "star ED1C27 0.18 0.34 0.5"},
    {"North Macedonia",
     "h D20000; saltire FFE600 0.14; cross FFE600 0.14; disc D20000 0.24; disc FFE600 0.18"},
    {"Oman", "h white DB161B 008000; rect DB161B 0 0 0.25 1; plus white 0.16 0.05 0.12 0.17"},
    {"Pakistan", "v white:1 01411C:3; crescent white 0.27 0.62 0.5 0.35 -0.25 0.8; star white 0.09 0.7 0.4"},
    {"Palau", "h 4AADD6; disc FFDE00 0.3 0.45 0.5"},
    {"Panama", "h white; rect D21034 0.5 0 0.5 0.5; rect 005293 0 0.5 0.5 0.5; star 005293 0.12 0.25 0.25; "
               "star D21034 0.12 0.75 0.75"},
    {"Papua New Guinea",
     "split \\ black CE1126; disc FCD116 0.1 0.72 0.3; dots white 0.12 0.45 0.42 0.9 2 2"},
    {"Paraguay", "h D52B1E white 0038A8; ring 0038A8 0.11 0.05"},
    {"Peru", "v D91023 white D91023"},
    {"Philippines", "h 0038A8 CE1126; tri white 0.58; disc FCD116 0.12 0.2 0.5"},
    {"Portugal", "v 006600:2 FF0000:3; ring FFE900 0.22 0.08 0.4 0.5; shield white 0.4 0.5 0.3; "
                 "shield FF0000 0.4 0.5 0.22"},
    {"Qatar", "v white:1 8A1538:2.2; zigzag white 0.31 9 0.08"},
    {"Romania", "v 002B7F FCD116 CE1126"},
    {"Rwanda", "h 00A1DE:2 FAD201:1 20603D:1; disc E5BE01 0.12 0.83 0.25"},
    {"Saint Lucia", "h 66CCFF; poly white 0.5 0.1 0.69 0.9 0.31 0.9; poly black 0.5 0.22 0.64 0.9 0.36 0.9; "
                    "poly FCD116 0.5 0.5 0.69 0.9 0.31 0.9"},
    {"Samoa", "h CE1126; rect 002B7F 0 0 0.5 0.5; dots white 0.08 0.06 0.42 0.44 2 2"},
    {"San Marino", "h white 5EB6E4; shield D4AF37 0.5 0.5 0.38"},
    {"Saudi Arabia", "h 006C35; bar white 0.25 0.34 0.75 0.34 0.08; bar white 0.3 0.48 0.7 0.48 0.08; "
                     "bar white 0.25 0.68 0.75 0.68 0.06"},
    {"Senegal", "v 00853F FDEF42 E31B23; star 00853F 0.17"},
    {"Serbia", "h C6363C 0C4076 white; shield C6363C 0.33 0.45 0.5; plus white 0.22 0.07 0.33 0.43"},
    {"Seychelles", "h 007A3D; poly 003F87 0 1 0 0 0.3333 0; poly FCD856 0 1 0.3333 0 0.6667 0; "
                   "poly D62828 0 1 0.6667 0 1 0 1 0.3333; poly white 0 1 1 0.3333 1 0.6667"},
    {"Sierra Leone", "h 1EB53A white 0072C6"},
    {"Singapore", "h EF3340 white; crescent white 0.17 0.17 0.25 0.35 0 0.8; ringdots white 0.1 5 0.28 0.25"},
    {"Solomon Islands", "split / 0051BA 215B33; diag / FCD116 0.1; dots white 0.06 0.08 0.4 0.4 2 2"},
    {"Somalia", "h 4189DD; star white 0.3"},
    {"South Africa",
     "h E03C31 001489; poly white 0 0 0.15 0 0.5 0.3333 1 0.3333 1 0.6667 0.5 0.6667 0.15 1 0 1; "
     "poly 007749 0 0 0.07 0 0.46 0.4 1 0.4 1 0.6 0.46 0.6 0.07 1 0 1; "
     "poly FFB612 0 0.14 0.38 0.5 0 0.86; poly black 0 0.22 0.3 0.5 0 0.78"},
    {"Spain", "h AA151B:1 F1BF00:2 AA151B:1; shield AA151B 0.3 0.5 0.34"},
    {"Sri Lanka", "h FFBE29; rect 00534E 0.04 0.06 0.12 0.88; rect FF7300 0.17 0.06 0.12 0.88; "
                  "rect 8D153A 0.33 0.06 0.63 0.88; disc FFBE29 0.15 0.645 0.5"},
    {"Sudan", "h D21034 white black; tri 007229 0.33"},
    {"Suriname", "h 377E3F:2 white:1 B40A2D:4 white:1 377E3F:2; star ECC81D 0.18"},
    {"Syria", "h CE1126 white black; star 007A3D 0.1 0.35 0.5; star 007A3D 0.1 0.65 0.5"},
    {"Taiwan", "h FE0000; rect 000095 0 0 0.5 0.5; star white 0.17 0.25 0.25 12; disc 000095 0.09 0.25 0.25; "
               "disc white 0.07 0.25 0.25"},
    {"Tajikistan",
     "h CC0000:2 white:3 006600:2; poly F8C300 0.42 0.52 0.46 0.42 0.5 0.48 0.54 0.42 0.58 0.52"},
    {"Tanzania", "split / 1EB53A 00A3DD; diag / FCD116 0.38; diag / black 0.26"},
    {"Thailand", "h A51931:1 white:1 2D2A4A:2 white:1 A51931:1"},
    {"Togo", "h 006A4E FFCE00 006A4E FFCE00 006A4E; rect D21034 0 0 0.4 0.6; star white 0.17 0.2 0.3"},
    {"Tonga", "h C10000; rect white 0 0 0.4 0.5; plus C10000 0.36 0.12 0.2 0.25"},
    {"Trinidad and Tobago", "h CE1126; diag \\ white 0.42; diag \\ black 0.3"},
    {"Tunisia",
     "h E70013; disc white 0.25; crescent E70013 0.19 0.5 0.5 0.35 0 0.8; star E70013 0.09 0.54 0.5"},
    {"Turkey", "h E30A17; crescent white 0.25 0.4 0.5 0.3 0 0.8; star white 0.1 0.55 0.5"},
    {"Turkmenistan", "h 00843D; rect B22234 0.13 0 0.15 1; rect D4AF37 0.17 0.1 0.07 0.8; "
                     "crescent white 0.16 0.45 0.25 0.35 0 0.8; dots white 0.48 0.12 0.62 0.42 2 3"},
    {"Tuvalu", "h 009CDE; union 0 0 0.5 0.5; dots FFCE00 0.55 0.1 0.95 0.9 3 3"},
    {"Uganda", "h black FCDC04 D90000 black FCDC04 D90000; disc white 0.22; rect black 0.48 0.38 0.05 0.26"},
    {"United Arab Emirates", "h 00732F white black; rect FF0000 0 0 0.25 1"},
    {"Uruguay", "h white 0038A8 white 0038A8 white 0038A8 white 0038A8 white; rect white 0 0 0.37 0.5556; "
                "disc FCD116 0.15 0.185 0.2778"},
    {"Uzbekistan",
     "h 0099B5:10 CE1126:1 white:8 CE1126:1 1EB53A:10; crescent white 0.11 0.14 0.17 0.35 0 0.8; "
     "dots white 0.24 0.06 0.42 0.3 3 2"},
    {"Vanuatu", "h D21034 009543; rect black 0 0.38 1 0.24; rect FDCE12 0 0.45 1 0.1; tri black 0.42; "
                "ring FDCE12 0.11 0.05 0.14 0.5"},
    {"Venezuela", "h FFCC00 00247D CF142B; dots white 0.3 0.36 0.7 0.6 4 1"},
    {"Vietnam", "h DA251D; star FFFF00 0.3"},
    {"Yemen", "h CE1126 white black"},
    {"Zambia", "h 198A00; rect DE2010 0.7 0.375 0.1 0.625; rect black 0.8 0.375 0.1 0.625; "
               "rect EF7D00 0.9 0.375 0.1 0.625; poly EF7D00 0.76 0.2 0.86 0.12 0.96 0.2 0.86 0.3"},
    {"Zimbabwe", "h 006400 FFD200 D40000 black D40000 FFD200 006400; tri black 0.5; tri white 0.44; "
                 "star D40000 0.16 0.15 0.5"},
};

// The maple leaf, 2 units high, its tip up and its stem down; the right
// half, from the tip round to the stem, mirrored for the left.
const QPointF kLeafRight[] = {{0.0, -1.0},  {0.17, -0.66}, {0.38, -0.78}, {0.3, -0.22}, {0.62, -0.52},
                              {0.7, -0.36}, {0.98, -0.42}, {0.86, -0.06}, {0.98, 0.02}, {0.55, 0.38},
                              {0.62, 0.56}, {0.08, 0.48},  {0.08, 1.0}};

// Reads the words of one layer in order and remembers the first fault.
class Layer
{
public:
    // Skipping empty parts drops the blank that follows each ";" in the designs, which would
    // otherwise be read as an empty first word.
    explicit Layer(const QString& text) : m_Words(text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {}

    // The kind is simply the next word, so this has to be the first read made on a layer.
    QString Kind() { return Word(); }
    bool More() const { return m_iNext < m_Words.size(); }
    bool Ok() const { return m_sError.isEmpty(); }
    const QString& Error() const { return m_sError; }
    // Keeps the first message and ignores later ones, because one bad or missing word often makes
    // the reads after it fail too and the first names the cause.
    void Fail(const QString& why)
    {
        if (m_sError.isEmpty())
            m_sError = why;
    }

    // Hands out the next word and moves on. At the end of the layer it notes a fault and returns
    // an empty string, so a caller can go on reading and check Ok() once at the end.
    QString Word()
    {
        if (!More())
        {
            Fail(QStringLiteral("a value is missing"));
            return QString();
        }
        return m_Words.at(m_iNext++);
    }

    // Returns 0.0 for a word that is no number and notes the fault. If the word was missing
    // altogether, Word has already recorded that, and its message is the one that stays.
    double Number()
    {
        const QString word = Word();
        bool ok = false;
        const double value = word.toDouble(&ok);
        if (!ok && Ok())
            Fail(QStringLiteral("\"%1\" is no number").arg(word));
        return ok ? value : 0.0;
    }

    // The next number, or the fallback when the layer ends here.
    double Number(double fallback) { return More() ? Number() : fallback; }

    // Understands three names and six hex digits, RRGGBB; anything else gives an invalid QColor.
    // It is static because Stripes has to cut the weight off a word before the colour can be read.
    // "none" is a valid colour that paints nothing, as the ground of Nepal's flag shows.
    static QColor ColourOf(const QString& word)
    {
        if (word == QLatin1String("white"))
            return Qt::white;
        if (word == QLatin1String("black"))
            return Qt::black;
        if (word == QLatin1String("none"))
            return Qt::transparent;
        bool ok = word.size() == 6;
        const uint rgb = word.toUInt(&ok, 16);
        // toUInt has overwritten ok by now, so the length is tested again here. Without that test
        // "FFF" would pass and be read as 000FFF.
        return ok && word.size() == 6 ? QColor::fromRgb(QRgb(0xff000000u | rgb)) : QColor();
    }

    // Reads the next word as a colour. A bad word gives an invalid colour along with the noted
    // fault, so a caller may still pass it on to the painter: the picture is thrown away later.
    QColor Colour()
    {
        const QString word = Word();
        const QColor colour = ColourOf(word);
        if (!colour.isValid() && Ok())
            Fail(QStringLiteral("\"%1\" is no colour").arg(word));
        return colour;
    }

private:
    QStringList m_Words;
    int m_iNext = 0;
    QString m_sError;
};

// Turns fractions of the flag into a pixel position without rounding, for shapes whose edges are
// smoothed. Rectangles go through PixelRect to get sharp edges.
QPointF At(double x, double y)
{
    return QPointF(x * W, y * H);
}

// A rectangle given in fractions, laid on whole pixels.
QRect PixelRect(double x, double y, double w, double h)
{
    // Rounds the two edges and not the width, so rectangles that meet at the same fraction meet on
    // the same pixel. The two-point form of QRect includes its last pixel, hence the - 1. Were W
    // 30, 0 to 0.5 would cover pixels 0 to 14 and 0.5 to 1 pixels 15 to 29.
    const int left = qRound(x * W), top = qRound(y * H);
    return QRect(QPoint(left, top), QPoint(qRound((x + w) * W) - 1, qRound((y + h) * H) - 1));
}

// A band t high (a fraction of the height) centred on the pixel position c:
// its first pixel and its pixel count.
QPair<int, int> Band(double c, double t)
{
    // At least one pixel, so that a thin band does not vanish on a small flag. For c = 10 and four
    // pixels the first is 10 - 2 = 8, so the band covers 8 to 11.
    const int pixels = std::max(1, qRound(t * H));
    return {qRound(c - pixels / 2.0), pixels};
}

// Paints stripes side by side over the whole flag, from words such as "white" or "white:2", where
// the number is the stripe's share. It reads all the words first, because a stripe's size depends
// on the sum of all the weights. It takes every word to the end of the layer, so stripes cannot be
// followed by other values.
void Stripes(QPainter& p, Layer& layer, bool vertical)
{
    QList<QPair<QColor, double>> stripes;
    double total = 0;
    while (layer.More() && layer.Ok())
    {
        const QStringList parts = layer.Word().split(QLatin1Char(':'));
        const QColor colour = Layer::ColourOf(parts.at(0));
        bool ok = colour.isValid() && parts.size() <= 2;
        // A stripe without a weight counts as 1, so "h black DD0000 FFCE00" gives three equal
        // parts.
        const double weight = parts.size() == 2 ? parts.at(1).toDouble(&ok) : 1.0;
        // Refusing zero and negative weights also keeps the total, which is divided by below, from
        // being zero.
        if (!ok || weight <= 0)
        {
            layer.Fail(QStringLiteral("\"%1\" is no stripe").arg(parts.join(QLatin1Char(':'))));
            return;
        }
        stripes.append({colour, weight});
        total += weight;
    }
    // A layer that is just "h" or "v" never enters the loop above and has to be caught here.
    if (stripes.isEmpty())
    {
        layer.Fail(QStringLiteral("the stripes are missing"));
        return;
    }
    const double length = vertical ? W : H;
    double sum = 0;
    for (const auto& stripe : stripes)
    {
        // Both edges are rounded from the running sum, so each stripe starts exactly where the
        // last one ended and the final one ends at the flag's edge. Weights 1, 2 and 1 on 10
        // pixels have edges at 0, 2.5, 7.5 and 10, which round to stripes of 3, 5 and 2 pixels.
        // Rounding each size by itself could leave a gap.
        const int from = qRound(sum / total * length);
        sum += stripe.second;
        const int to = qRound(sum / total * length);
        const QRect area = vertical ? QRect(from, 0, to - from, int(H)) : QRect(0, from, int(W), to - from);
        p.fillRect(area, stripe.first);
    }
}

// A cross of bands t high whose upright is centred at x (a fraction of the width).
void Cross(QPainter& p, const QColor& colour, double t, double x)
{
    // Both bands take t as a fraction of the height, so the arms are equally thick although the
    // flag's width and height differ. Whole-pixel rectangles keep their edges sharp.
    const auto across = Band(H / 2, t);
    const auto upright = Band(x * W, t);
    p.fillRect(QRect(0, across.first, int(W), across.second), colour);
    p.fillRect(QRect(upright.first, 0, upright.second, int(H)), colour);
}

// Fills the shape without an outline, since a pen would widen it. drawPolygon joins the last
// corner to the first, so callers do not repeat the first one.
void Polygon(QPainter& p, const QColor& colour, const QPolygonF& shape)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(shape);
}

// The thickness is measured across the line, in fractions of the height, whatever its slope. A
// flat cap stops exactly at the end points; a square cap runs on by half the thickness, which a
// diagonal needs to fill the flag's corners.
void Line(QPainter& p, const QColor& colour, const QPointF& from, const QPointF& to, double t,
          Qt::PenCapStyle cap = Qt::FlatCap)
{
    p.setPen(QPen(colour, t * H, Qt::SolidLine, cap));
    p.drawLine(from, to);
}

// Both radii come from the height, so the disc stays round on a flag that is not square.
void Disc(QPainter& p, const QColor& colour, double r, const QPointF& centre)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, r * H, r * H);
}

// Builds the outline of a star from 2 * points corners that lie in turn on the outer and the inner
// radius. With five points that is a corner every 36 degrees.
QPolygonF Star(double r, const QPointF& centre, int points)
{
    // At 0.382 of the outer radius the edges of a five-pointed star line up with each other across
    // the star; other stars use half the radius.
    const double inner = points == 5 ? 0.382 : 0.5;
    QPolygonF star;
    for (int i = 0; i < 2 * points; ++i)
    {
        // Subtracting a quarter turn puts the first tip at the top, because y grows downwards.
        // Even values of i are the tips, odd ones the notches between them.
        const double angle = M_PI * i / points - M_PI / 2;
        const double radius = (i % 2 == 0 ? r : r * inner) * H;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return star;
}

// A small star: a pixel, or a few at larger sizes.
void Dot(QPainter& p, const QColor& colour, const QPointF& centre)
{
    // One pixel up to a height of 23, two from 24 on. For a centre at 10, one pixel lands on 10
    // and a pair covers 9 and 10.
    const int size = std::max(1, qRound(H / 16));
    p.fillRect(QRect(int(std::floor(centre.x() - size / 2.0 + 0.5)),
                     int(std::floor(centre.y() - size / 2.0 + 0.5)), size, size),
               colour);
}

// The union flag inside the rectangle: blue, the white and red saltires, the
// white-edged red cross.
void Union(QPainter& p, const QRectF& area)
{
    // The clip set below would also cut all later layers, so the painter's state is saved here and
    // restored at the end.
    p.save();
    p.setClipRect(area);
    p.fillRect(area, QColor(0x01, 0x21, 0x69));
    const double h = area.height();
    const QColor red(0xC8, 0x10, 0x2E);
    // The square caps carry the diagonals past the corners so that these are filled; the clip cuts
    // off what sticks out of the area.
    p.setPen(QPen(Qt::white, h * 0.2, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(area.topLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topRight());
    p.setPen(QPen(red, h * 0.07, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(area.topLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topRight());
    const QPointF centre = area.center();
    // White goes first and the narrower red over it, which leaves the white edging. In an area 30
    // high the white band is 10 pixels and the red 6, so 2 pixels of white show on either side.
    for (const auto& [colour, t] : {std::pair<QColor, double>{Qt::white, 1 / 3.0}, {red, 0.2}})
    {
        const int pixels = std::max(1, qRound(t * h));
        const int top = qRound(centre.y() - pixels / 2.0), left = qRound(centre.x() - pixels / 2.0);
        p.fillRect(QRect(qRound(area.left()), top, qRound(area.width()), pixels), colour);
        p.fillRect(QRect(left, qRound(area.top()), pixels, qRound(area.height())), colour);
    }
    p.restore();
}

// Size is the shield's height as a fraction of the flag's, and its width is 0.8 of that. The sides
// run straight down for 55 percent of the height, then two curves meet in a point at the bottom
// centre.
void Shield(QPainter& p, const QColor& colour, const QPointF& centre, double size)
{
    const double h = size * H, w = h * 0.8;
    const double left = centre.x() - w / 2, top = centre.y() - h / 2;
    QPainterPath shield;
    shield.moveTo(left, top);
    shield.lineTo(left + w, top);
    shield.lineTo(left + w, top + h * 0.55);
    shield.quadTo(left + w, top + h * 0.9, centre.x(), top + h);
    shield.quadTo(left, top + h * 0.9, left, top + h * 0.55);
    shield.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(shield);
}

void Leaf(QPainter& p, const QColor& colour, double size, const QPointF& centre)
{
    // The outline is 2 units high, from -1 to 1, so half the wanted height is the scale for one
    // unit.
    const double scale = size * H / 2;
    QPolygonF leaf;
    for (const QPointF& point : kLeafRight)
        leaf << centre + point * scale;
    // Goes back up the left side with x negated, from the stem to the tip. It stops before index
    // 0, since the tip lies on the middle line and is already there; 13 points thus give 25
    // corners.
    for (int i = int(std::size(kLeafRight)) - 1; i > 0; --i)
        leaf << centre + QPointF(-kLeafRight[i].x(), kLeafRight[i].y()) * scale;
    Polygon(p, colour, leaf);
}

// The taegeuk, level: red above, blue below, each half swelling into the other.
void Taegeuk(QPainter& p, double r)
{
    // Works by covering: a blue disc, its upper half in red, then a red disc of half the radius on
    // the left and a blue one on the right. Each small disc reaches from the centre to the rim, so
    // the red swells down on the left and the blue up on the right. The small discs must come
    // after the chord, or it would cut through the blue one.
    const QColor red(0xCD, 0x2E, 0x3A), blue(0x00, 0x47, 0xA0);
    const QPointF centre = At(0.5, 0.5);
    const double radius = r * H;
    Disc(p, blue, r, centre);
    p.setBrush(red);
    p.drawChord(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 0, 180 * 16);
    Disc(p, red, r / 2, centre - QPointF(radius / 2, 0));
    Disc(p, blue, r / 2, centre + QPointF(radius / 2, 0));
}

// Reads the kind, then the values that kind needs, and paints at once. A fault does not stop the
// painting half way: the reads give 0 or an invalid colour, the shape is drawn regardless, and the
// false returned at the end makes DrawFlagDesign drop the picture. A new kind needs a branch here
// that reads its values in the order they are written.
bool PaintLayer(QPainter& p, Layer& layer)
{
    const QString kind = layer.Kind();
    if (kind == QLatin1String("h") || kind == QLatin1String("v"))
        Stripes(p, layer, kind == QLatin1String("v"));
    else if (kind == QLatin1String("rect"))
    {
        const QColor colour = layer.Colour();
        // Declarations in one statement are initialised from left to right, so several reads may
        // share a line like this. Two reads among the arguments of one call have no fixed order
        // and could swap x and y.
        const double x = layer.Number(), y = layer.Number(), w = layer.Number(), h = layer.Number();
        p.fillRect(PixelRect(x, y, w, h), colour);
    }
    else if (kind == QLatin1String("nordic"))
    {
        const QColor colour = layer.Colour();
        const double t = layer.Number();
        // The upright's place may be left out and is then 0.37 of the width, nearer the hoist;
        // Finland's "nordic 003580 0.27 0.36" gives its own.
        Cross(p, colour, t, layer.Number(0.37));
    }
    else if (kind == QLatin1String("cross"))
    {
        const QColor colour = layer.Colour();
        Cross(p, colour, layer.Number(), 0.5);
    }
    else if (kind == QLatin1String("plus"))
    {
        const QColor colour = layer.Colour();
        // The length of the arms comes before their thickness, both as fractions of the height;
        // the centre may be left out and is then the middle of the flag.
        const double span = layer.Number(), t = layer.Number();
        const double x = layer.Number(0.5), y = layer.Number(0.5);
        // The arms and the span share their evenness, so the cross sits square.
        const int arm = std::max(1, qRound(t * H));
        // Never shorter than the arm is thick, so on a tiny flag the sign shrinks to a square at
        // worst.
        int length = std::max(arm, qRound(span * H));
        // With an arm of 3 and a length of 8 there would be 2 pixels on one side and 3 on the
        // other; a length of 9 leaves 3 on both.
        if ((length - arm) % 2 != 0)
            ++length;
        const double cx = x * W, cy = y * H;
        p.fillRect(QRect(qRound(cx - length / 2.0), qRound(cy - arm / 2.0), length, arm), colour);
        p.fillRect(QRect(qRound(cx - arm / 2.0), qRound(cy - length / 2.0), arm, length), colour);
    }
    else if (kind == QLatin1String("saltire"))
    {
        const QColor colour = layer.Colour();
        const double t = layer.Number();
        Line(p, colour, At(0, 0), At(1, 1), t, Qt::SquareCap);
        Line(p, colour, At(0, 1), At(1, 0), t, Qt::SquareCap);
    }
    else if (kind == QLatin1String("split"))
    {
        const QString direction = layer.Word();
        const QColor hoist = layer.Colour(), fly = layer.Colour();
        // The fault is noted and the painting goes on as for a backslash; the result is then
        // thrown away.
        if (direction != QLatin1String("/") && direction != QLatin1String("\\"))
            layer.Fail(QStringLiteral("a split runs / or \\"));
        // The fly colour fills the whole flag and the hoist triangle covers its half, so no seam
        // of the ground shows between the two. With "/" the triangle takes the upper left corner,
        // with a backslash the lower left.
        p.fillRect(QRect(0, 0, int(W), int(H)), fly);
        if (direction == QLatin1String("/"))
            Polygon(p, hoist, QPolygonF({At(0, 0), At(1, 0), At(0, 1)}));
        else
            Polygon(p, hoist, QPolygonF({At(0, 0), At(1, 1), At(0, 1)}));
    }
    else if (kind == QLatin1String("diag"))
    {
        const QString direction = layer.Word();
        const QColor colour = layer.Colour();
        const double t = layer.Number();
        // The band runs from corner to corner, the same line that split divides along, so a diag
        // after a split covers its border. Two bands, the wider first, give an edged band, as in
        // Tanzania's flag.
        if (direction == QLatin1String("/"))
            Line(p, colour, At(0, 1), At(1, 0), t, Qt::SquareCap);
        else if (direction == QLatin1String("\\"))
            Line(p, colour, At(0, 0), At(1, 1), t, Qt::SquareCap);
        else
            layer.Fail(QStringLiteral("a band runs / or \\"));
    }
    else if (kind == QLatin1String("tri"))
    {
        const QColor colour = layer.Colour();
        // The base is the whole hoist edge and the one number says how far the tip reaches at half
        // height; 1 takes it to the fly edge, as for Eritrea.
        Polygon(p, colour, QPolygonF({At(0, 0), At(layer.Number(), 0.5), At(0, 1)}));
    }
    else if (kind == QLatin1String("poly"))
    {
        const QColor colour = layer.Colour();
        QPolygonF shape;
        // Corners come as pairs up to the end of the layer. With an odd count the last x is read,
        // its y is not there, and the layer fails with "a value is missing".
        while (layer.More() && layer.Ok())
        {
            const double x = layer.Number();
            shape << At(x, layer.Number());
        }
        // When a bad number ended the loop early this may fail as well, but the first message is
        // kept.
        if (shape.size() < 3)
            layer.Fail(QStringLiteral("a polygon needs three corners"));
        Polygon(p, colour, shape);
    }
    else if (kind == QLatin1String("bar"))
    {
        const QColor colour = layer.Colour();
        const double x0 = layer.Number(), y0 = layer.Number(), x1 = layer.Number(), y1 = layer.Number();
        // The thickness is the last value, after both end points, and the ends are flat, so the
        // bar is exactly as long as its points are apart.
        Line(p, colour, At(x0, y0), At(x1, y1), layer.Number());
    }
    else if (kind == QLatin1String("disc"))
    {
        const QColor colour = layer.Colour();
        // Optional values are filled from the left: a layer that gives y has to give x before it.
        // This holds for all the kinds with optional values.
        const double r = layer.Number(), x = layer.Number(0.5);
        Disc(p, colour, r, At(x, layer.Number(0.5)));
    }
    else if (kind == QLatin1String("ring"))
    {
        const QColor colour = layer.Colour();
        const double r = layer.Number(), t = layer.Number(), x = layer.Number(0.5), y = layer.Number(0.5);
        // The pen runs along the circle with half its width on either side. India's "ring 000080
        // 0.12 0.05" thus covers 0.095 to 0.145 of the height, measured from the centre.
        p.setPen(QPen(colour, t * H));
        // Without this the brush left by an earlier layer would fill the inside of the ring.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(At(x, y), r * H, r * H);
    }
    else if (kind == QLatin1String("star"))
    {
        const QColor colour = layer.Colour();
        const double r = layer.Number(), x = layer.Number(0.5), y = layer.Number(0.5);
        // The number of points comes after the centre, so a star with other than five points has
        // to state its centre too, even in the middle: "star 0038B8 0.2 0.5 0.5 6".
        const int points = qRound(layer.Number(5));
        if (points < 4)
            layer.Fail(QStringLiteral("a star has four points or more"));
        else
            Polygon(p, colour, Star(r, At(x, y), points));
    }
    else if (kind == QLatin1String("crescent"))
    {
        const QColor colour = layer.Colour();
        const double r = layer.Number(), x = layer.Number(0.5), y = layer.Number(0.5);
        // The cut-out circle is given relative to the outer one: its shift and its radius both
        // count in outer radii. With 0.3, 0 and 0.8 it reaches from -0.5 to 1.1, which leaves a
        // crescent half a radius thick on the left and open on the right. It opens only while
        // shift and radius together exceed 1; otherwise a closed ring remains.
        const double ox = layer.Number(0.35), oy = layer.Number(0), k = layer.Number(0.8);
        const double radius = r * H;
        const QPointF centre = At(x, y);
        QPainterPath outer, inner;
        outer.addEllipse(centre, radius, radius);
        inner.addEllipse(centre + QPointF(ox, oy) * radius, k * radius, k * radius);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // Subtracting the paths leaves the earlier layers visible in the cut-out, which painting a
        // second disc in the ground's colour would not do over a ground of several colours.
        p.drawPath(outer.subtracted(inner));
    }
    else if (kind == QLatin1String("shield"))
    {
        const QColor colour = layer.Colour();
        const double x = layer.Number(), y = layer.Number();
        Shield(p, colour, At(x, y), layer.Number());
    }
    else if (kind == QLatin1String("leaf"))
    {
        const QColor colour = layer.Colour();
        // A plain "leaf D52B1E" is three quarters of the flag's height and stands in the middle.
        const double size = layer.Number(0.75), x = layer.Number(0.5);
        Leaf(p, colour, size, At(x, layer.Number(0.5)));
    }
    else if (kind == QLatin1String("taegeuk"))
        Taegeuk(p, layer.Number());
    else if (kind == QLatin1String("union"))
    {
        const double x = layer.Number(), y = layer.Number(), w = layer.Number(), h = layer.Number();
        // The area is laid on whole pixels first, so the clip and the blue ground end on a clean
        // edge when the flag is a canton, as in "union 0 0 0.5 0.5".
        Union(p, QRectF(PixelRect(x, y, w, h)));
    }
    else if (kind == QLatin1String("dots"))
    {
        const QColor colour = layer.Colour();
        const double x0 = layer.Number(), y0 = layer.Number(), x1 = layer.Number(), y1 = layer.Number();
        // Columns come before rows. Each dot sits in the middle of its cell and not on the border:
        // four columns from 0 to 0.42 put the first at 0.5 * 0.42 / 4 = 0.0525. With a count of
        // zero the loops do not run, so nothing is divided by it.
        const int columns = qRound(layer.Number()), rows = qRound(layer.Number());
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                Dot(p, colour,
                    At(x0 + (column + 0.5) * (x1 - x0) / columns, y0 + (row + 0.5) * (y1 - y0) / rows));
    }
    else if (kind == QLatin1String("linedots"))
    {
        const QColor colour = layer.Colour();
        const double x0 = layer.Number(), y0 = layer.Number(), x1 = layer.Number(), y1 = layer.Number();
        const int count = qRound(layer.Number());
        for (int i = 0; i < count; ++i)
        {
            // Here the first and last dot lie on the end points: with six dots f goes 0, 0.2 and
            // so on to 1. A single dot goes in the middle, which also avoids dividing by count - 1
            // = 0.
            const double f = count > 1 ? double(i) / (count - 1) : 0.5;
            Dot(p, colour, At(x0 + f * (x1 - x0), y0 + f * (y1 - y0)));
        }
    }
    else if (kind == QLatin1String("ringdots"))
    {
        const QColor colour = layer.Colour();
        const double r = layer.Number();
        const int count = qRound(layer.Number());
        // Read one after the other: the two reads as arguments of one call
        // would come in the order the compiler likes.
        const double x = layer.Number(0.5);
        const double y = layer.Number(0.5);
        const QPointF centre = At(x, y);
        for (int i = 0; i < count; ++i)
        {
            // Starts at the top and goes clockwise, since y grows downwards: of four dots, the
            // second has the angle 0 and lies to the right.
            const double angle = 2 * M_PI * i / std::max(1, count) - M_PI / 2;
            Dot(p, colour, centre + QPointF(std::cos(angle), std::sin(angle)) * r * H);
        }
    }
    else if (kind == QLatin1String("zigzag"))
    {
        const QColor colour = layer.Colour();
        const double x = layer.Number();
        const int teeth = qRound(layer.Number());
        const double depth = layer.Number();
        // Each tooth is a triangle with its base on the line at x and its tip further right by
        // depth. Five teeth each take a fifth of the height, so together they fill it. In the
        // colour of the stripe left of x they make its edge jagged, as for Bahrain and Qatar.
        for (int i = 0; i < teeth; ++i)
            Polygon(p, colour,
                    QPolygonF({At(x, double(i) / teeth), At(x + depth, (i + 0.5) / teeth),
                               At(x, double(i + 1) / teeth)}));
    }
    else
        layer.Fail(QStringLiteral("\"%1\" is no layer").arg(kind));
    // Words left over mean the layer does not say what its writer meant, so they count as a fault.
    // The test for Ok comes first, because a layer that failed early normally has unread words.
    if (layer.Ok() && layer.More())
        layer.Fail(QStringLiteral("\"%1\" is one value too many").arg(layer.Word()));
    return layer.Ok();
}
} // namespace NationFlagsLocal

// Returns the design text for an exact, case-sensitive name, or an empty string for a nation that
// has none; DrawNationFlag relies on that to tell the two apart.
QString NationFlagDesign(const QString& nationName)
{
    // Built from the table on the first call and kept for the rest of the run, so later calls cost
    // one lookup.
    static const QHash<QString, QString> designs = []
    {
        // A name listed twice in the table would keep its later design, since insert replaces the
        // value of a key that is there.
        QHash<QString, QString> byName;
        for (const NationFlagsLocal::Design& design : NationFlagsLocal::kDesigns)
            byName.insert(QString::fromUtf8(design.nation), QString::fromLatin1(design.layers));
        return byName;
    }();
    return designs.value(nationName);
}

// Draws a design text directly, without the table. The result is either the finished flag or a
// null image, never a half-painted one. Error may be null, and it is written on failure only, so
// its text after a success is whatever it held before.
QImage DrawFlagDesign(const QString& design, QString* error)
{
    QImage flag(kNationFlagWidth, kNationFlagHeight, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. Whatever no layer covers stays transparent, as around
    // Nepal's two pennants.
    flag.fill(Qt::transparent);
    QPainter p(&flag);
    p.setRenderHint(QPainter::Antialiasing);
    // A ";" at the end of the design does no harm, since empty parts are skipped. A part made of
    // blanks is not empty: it becomes a layer without words and fails with "a value is missing".
    const QStringList layers = design.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& text : layers)
    {
        NationFlagsLocal::Layer layer(text);
        // Later layers are not looked at after a fault, so the message names the first bad layer
        // of the design.
        if (!NationFlagsLocal::PaintLayer(p, layer))
        {
            if (error)
                *error = QStringLiteral("in \"%1\": %2").arg(text.trimmed(), layer.Error());
            return QImage();
        }
    }
    // The painter lets go of the image before it is handed to the caller.
    p.end();
    // The loop reports nothing for an empty design, which would otherwise come back as a fully
    // transparent flag that looks like a success.
    if (layers.isEmpty())
    {
        if (error)
            *error = QStringLiteral("the design has no layer");
        return QImage();
    }
    return flag;
}

// Joins the lookup and the drawing. A null image can mean a nation without a design or a faulty
// design, and only the error text tells which.
QImage DrawNationFlag(const QString& nationName, QString* error)
{
    const QString design = NationFlagDesign(nationName);
    if (design.isEmpty())
    {
        if (error)
            *error = QStringLiteral("%1 has no flag design").arg(nationName);
        return QImage();
    }
    return DrawFlagDesign(design, error);
}
