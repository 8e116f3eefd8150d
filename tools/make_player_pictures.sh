#!/bin/sh
# Draws the player status icons of the default skin and the default skater and
# goalie pictures of the shipped quick-start set. Run from the repository root;
# needs ImageMagick's convert.
set -e
icons=data/skins/default/icons
pics=default_data/quickstart_games/Majors.quick/graphics/player_pics
mkdir -p "$icons" "$pics"

# A red cross for an injury, an orange one for a day-to-day knock, a green
# jersey for a player dressed for the next game.
convert -size 16x16 xc:none -fill '#C00000' -draw 'rectangle 6,2 9,13' -draw 'rectangle 2,6 13,9' \
    "$icons/player_status_injured.png"
convert -size 16x16 xc:none -fill '#F08C00' -draw 'rectangle 6,2 9,13' -draw 'rectangle 2,6 13,9' \
    "$icons/player_status_lightly_injured.png"
convert -size 16x16 xc:none -fill '#1E8C32' \
    -draw 'polygon 4,2 11,2 15,5 13,8 11,7 11,14 4,14 4,7 2,8 0,5' "$icons/icon_dressed.png"

# Head-and-shoulders silhouettes: a skater, and a goalie with a mask cage.
convert -size 100x120 xc:'#D8DEE6' -fill '#7A8694' \
    -draw 'circle 50,40 50,18' -draw 'ellipse 50,112 40,34 180,360' \
    "$pics/default_player_skater.png"
convert -size 100x120 xc:'#D8DEE6' -fill '#7A8694' \
    -draw 'circle 50,40 50,18' -draw 'ellipse 50,112 40,34 180,360' \
    -stroke '#3C4650' -strokewidth 2 -draw 'line 38,38 62,38' -draw 'line 38,46 62,46' \
    -draw 'line 44,30 44,54' -draw 'line 56,30 56,54' \
    "$pics/default_player_goalie.png"
