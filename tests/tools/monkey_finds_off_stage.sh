#!/bin/sh
# monkey_finds_off_stage.sh PULLPOUR CONTENT WORKDIR: in a copy of the content whose bath plug
# starts far below the stage, the random-drag run fails at that option with a line naming level,
# option, frame, seed and the body.
set -u
game=$1 content=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cp -r "$content" "$work/content" || exit 1
level="$work/content/levels/level_00.json"
sed -i 's/{"name": "Plug", "id": "plug", "position": \[0, -3.28\]/{"name": "Plug", "id": "plug", "position": [0, -30]/' "$level"
grep -q '"position": \[0, -30\]' "$level" || { echo "the plug of $level was not moved"; exit 1; }
said=$("$game" --headless --monkey 60 --seed 5 --content "$work/content" --data-dir "$work/data" 2>&1)
got=$?
printf '%s\n' "$said" | grep -v '^\[info\]'
[ "$got" -eq 1 ] || { echo "exit code $got, not 1"; exit 1; }
printf '%s\n' "$said" | grep -Eq \
  '^monkey: level 1 \(levels/level_00\) option 1, frame [0-9]+, seed 5: body Play/GamePlay/Level 00/Play 1/Plug left the stage' ||
  { echo "no line named the plug off the stage"; exit 1; }
