#!/bin/sh
# exits_with.sh CODE TEXT PROGRAM ARGS...: passes when the program exits with CODE and says TEXT.
code=$1 text=$2
shift 2
said=$("$@" 2>&1)
got=$?
printf '%s\n' "$said"
[ "$got" -eq "$code" ] || { echo "exit code $got, not $code"; exit 1; }
printf '%s\n' "$said" | grep -qF -- "$text" || { echo "nothing said '$text'"; exit 1; }
