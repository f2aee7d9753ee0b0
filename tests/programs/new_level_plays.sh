#!/bin/sh
# new_level_plays.sh TOOL GAME CONTENT WORK: a new level made in a copy of the content checks
# cleanly and its bots complete it through the game, opened with --level.
set -e
tool=$1 game=$2 work=$4
rm -rf "$work"
mkdir -p "$work"
cp -r "$3" "$work/content"
count=$(grep -o '"template:levels/[^"]*"' "$work/content/scenes/1.json" | wc -l)
nn=$(printf '%02d' "$count")
"$tool" --content "$work/content" new-level "$nn" "Drop the ball in the basket"
"$tool" --content "$work/content" check "$work/content"
"$game" --headless --content "$work/content" --data-dir "$work/data" --level "level_$nn.json" --autoplay
