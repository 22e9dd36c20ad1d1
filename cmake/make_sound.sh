#!/bin/bash
# Usage: make_sound.sh SOX RECIPE OUTPUT.wav. docs/sounds.md describes a recipe.
set -euo pipefail
sox=$1 recipe=$2 output=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "$recipe:$1: $2" >&2
  exit 1
}

layers=() master=() line=0 master_line=1
while read -ra words || ((${#words[@]})); do
  line=$((line + 1))
  case ${words[0]:-#} in
    \#*) ;;
    master) master=("${words[@]:1}") master_line=$line ;;
    synth)
      # sox would fill the disk with a tone that has no length.
      [[ ${words[1]:-} =~ ^[0-9.]*[1-9][0-9.]*$ ]] || fail $line "synth needs a length in seconds"
      "$sox" -R -V1 -r 44100 -c 1 -n "$scratch/$line.wav" "${words[@]}" || fail $line "sox cannot make this layer"
      layers+=(-v 1 "$scratch/$line.wav")
      ;;
    *) fail $line "a line starts with synth or master" ;;
  esac
done <"$recipe"

((${#layers[@]} > 0)) || fail 1 "the recipe has no layer"
((${#layers[@]} == 3)) || layers=(-m "${layers[@]}")
"$sox" -R -D -V1 "${layers[@]}" -r 44100 -c 1 -b 16 "$output" "${master[@]}" || fail $master_line "sox cannot mix this"
