#!/usr/bin/env bash
# Runs the program as a user would and checks the exit code and the key words of what it says.
# usage: command_line_test.sh PROGRAM RESOURCES
set -uo pipefail
bin=$1
res=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# expect CODE WORDS -- ARGS...: the run exits with CODE and its output holds WORDS (a fixed string).
expect() {
  local code=$1 words=$2
  shift 3
  local out status
  out=$("$@" 2>&1)
  status=$?
  if [ "$status" -ne "$code" ] || ! grep -qF -- "$words" <<<"$out"; then
    echo "FAIL: $* -> exit $status (wanted $code, with '$words'):"
    sed 's/^/    /' <<<"$out" | head -n 8
    failures=$((failures + 1))
  fi
}

run=("$bin" --data-dir "$tmp/data" --resources "$res")

# Options out of range or not numbers say so plainly.
expect 2 "-5 is outside 0 to 10000000" -- "${run[@]}" --headless --frames -5
expect 2 "99999999999 is outside 0 to 10000000" -- "${run[@]}" --headless --frames 99999999999
expect 2 "0 is outside 1 to 10000000" -- "${run[@]}" --headless --screenshot-frame 0
expect 2 "'abc' is not a whole number" -- "${run[@]}" --headless --stage abc
expect 2 "702 is outside 1 to 701" -- "${run[@]}" --headless --stage 702
expect 2 "'maybe' is not one of ask, success, fail, cancel" -- "${run[@]}" --headless --purchase-answer maybe
expect 2 "'later' is not one of ask" -- env PQ_PURCHASE_ANSWER=later "${run[@]}" --headless --frames 1
expect 0 "" -- env PQ_PURCHASE_ANSWER=success "${run[@]}" --headless --frames 1
expect 2 "excludes" -- "${run[@]}" --headless --screenshot "$tmp/x.png"
expect 2 "702 is outside 1 to 701" -- "${run[@]}" --headless --editor --stage 702
expect 2 "excludes" -- "${run[@]}" --headless --editor --stage 3 --auto

# A resources folder that is missing or lacks what every run needs.
expect 2 "no resources folder" -- "$bin" --data-dir "$tmp/data" --resources "$tmp/none" --headless --frames 1
mkdir -p "$tmp/partial/MapData"
ln -s "$res/MapData/0001.json" "$tmp/partial/MapData/0001.json"
ln -s "$res/Sprites" "$tmp/partial/Sprites"
expect 2 "the block table" -- "$bin" --data-dir "$tmp/data" --resources "$tmp/partial" --headless --frames 1
ln -s "$res/BlockData.json" "$tmp/partial/BlockData.json"
expect 2 "stage 2 has no file" -- "$bin" --data-dir "$tmp/data" --resources "$tmp/partial" --headless --stage 2

# A data folder that cannot be written is reported once; the run goes on.
touch "$tmp/a-file"
expect 0 "cannot be written" -- "$bin" --data-dir "$tmp/a-file" --resources "$res" --headless --frames 3

# A window with no display to show it on: a run without an end is refused with a hint.
expect 1 "--headless, or under xvfb-run" -- env -u DISPLAY -u WAYLAND_DISPLAY "${run[@]}"

# A windowed run that ends by itself writes its picture and ends well, with leak checks on. It draws without
# OpenGL: Mesa's software GL driver leaves a block behind in a module it unloads before exit, where no
# suppression can name it. The default (OpenGL) path is run too, with leak checks off for that reason only.
if command -v xvfb-run >/dev/null; then
  expect 0 "screenshot written" -- env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
    xvfb-run -a "${run[@]}" --stage 1 --screenshot "$tmp/shot.png" --screenshot-frame 3
  [ -s "$tmp/shot.png" ] || { echo "FAIL: no screenshot written"; failures=$((failures + 1)); }
  expect 0 "screenshot written" -- env ASAN_OPTIONS=detect_leaks=0 xvfb-run -a "${run[@]}" --stage 1 \
    --screenshot "$tmp/shot-gl.png" --screenshot-frame 3
  [ -s "$tmp/shot-gl.png" ] || { echo "FAIL: no screenshot written (OpenGL)"; failures=$((failures + 1)); }
  expect 0 "screenshot written" -- env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
    xvfb-run -a "${run[@]}" --editor --stage 1 --screenshot "$tmp/editor.png" --screenshot-frame 3
fi

# A good run; the editor opens on the stage asked for, or on the first.
expect 0 "" -- "${run[@]}" --headless --frames 3
expect 0 "Editor: stage 46" -- "${run[@]}" --headless --editor --stage 46 --frames 3
expect 0 "Editor: stage 1," -- "${run[@]}" --headless --editor --frames 3

if [ "$failures" -ne 0 ]; then
  echo "$failures command-line checks failed"
  exit 1
fi
echo "command-line checks passed"
