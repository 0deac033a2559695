#!/usr/bin/env bash
# Runs every end-to-end case of one area through the real binary and compares its
# standard output (and, where given, standard error, exit status and written files)
# byte for byte. Usage: run_cases.sh [--classic CLASSIC_BINARY] BINARY AREA_DIR [CASE_NAME]
#
# A case folder holds the input files, `cmd` (argument words), `expected.out`, and
# optionally `expected.err`, `expected.rc` (default 0), `env` (VAR=value lines),
# `stdin`, `expected.files/` (files the run must write, compared by name),
# `expected.absent` (shell patterns, one a line, that no file may match after the
# run: files it must not leave behind), and
# `combined` (an empty marker: standard error goes into standard output, as in a log
# that takes both streams, so that expected.out shows their order), and `classic`
# (an empty marker: the case quotes the classic table capacities and runs against
# CLASSIC_BINARY, a checker built with them). In `cmd`, `@WORK@` stands for the
# absolute path of the folder the case runs in, and that path reads as `@WORK@` in
# the outputs compared.
set -u
classic_binary=
if [ "${1:-}" = --classic ]; then
  classic_binary=$(realpath "$2")
  shift 2
fi
binary=$(realpath "$1")
area=$(realpath "$2")
only=${3:-}
failed=0
count=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for case_dir in "$area"/*/; do
  case_dir=${case_dir%/}
  name=$(basename "$case_dir")
  [ -f "$case_dir/cmd" ] || continue
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  count=$((count + 1))
  work="$scratch/$name"
  mkdir -p "$work"
  (cd "$case_dir" && find . -mindepth 1 -maxdepth 1 ! -name 'expected.*' ! -name cmd ! -name env \
      ! -name stdin ! -name combined ! -name classic -exec cp -r {} "$work/" \;)
  set -f
  words=($(cat "$case_dir/cmd"))
  set +f
  words=("${words[@]//@WORK@/$work}")
  envs=()
  if [ -f "$case_dir/env" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
      [ -n "$line" ] && envs+=("$line")
    done < "$case_dir/env"
  fi
  checker=$binary
  if [ -f "$case_dir/classic" ]; then
    if [ -z "$classic_binary" ]; then
      echo "--- $name: needs the classic-capacity checker (--classic)"
      failed=$((failed + 1))
      continue
    fi
    checker=$classic_binary
  fi
  input=/dev/null
  [ -f "$case_dir/stdin" ] && input="$case_dir/stdin"
  # Settings from the caller's environment must not leak into a case.
  unset_args=()
  for v in $(env | sed -n 's/^\(KORVANE_[A-Z0-9_]*\)=.*/\1/p'); do unset_args+=(-u "$v"); done
  if [ -f "$case_dir/combined" ]; then
    : > "$scratch/$name.err"
    (cd "$work" && env "${unset_args[@]}" "${envs[@]}" "$checker" "${words[@]}" \
        < "$input" > "$scratch/$name.out" 2>&1)
    rc=$?
  else
    (cd "$work" && env "${unset_args[@]}" "${envs[@]}" "$checker" "${words[@]}" \
        < "$input" > "$scratch/$name.out" 2> "$scratch/$name.err")
    rc=$?
  fi
  work_pattern=$(printf '%s' "$work" | sed 's/[.[\*^$|]/\\&/g')
  sed -i "s|$work_pattern|@WORK@|g" "$scratch/$name.out" "$scratch/$name.err"
  ok=1
  if ! cmp -s "$case_dir/expected.out" "$scratch/$name.out"; then
    echo "--- $name: standard output differs (expected vs got)"
    diff "$case_dir/expected.out" "$scratch/$name.out" | head -60
    ok=0
  fi
  if [ -f "$case_dir/expected.err" ] && ! cmp -s "$case_dir/expected.err" "$scratch/$name.err"; then
    echo "--- $name: standard error differs (expected vs got)"
    diff "$case_dir/expected.err" "$scratch/$name.err" | head -40
    ok=0
  fi
  want_rc=0
  [ -f "$case_dir/expected.rc" ] && want_rc=$(tr -d ' \n' < "$case_dir/expected.rc")
  if [ "$rc" != "$want_rc" ]; then
    echo "--- $name: exit status $rc, expected $want_rc"
    head -20 "$scratch/$name.err"
    ok=0
  fi
  if [ -d "$case_dir/expected.files" ]; then
    for f in "$case_dir"/expected.files/*; do
      fname=$(basename "$f")
      if ! cmp -s "$f" "$work/$fname"; then
        echo "--- $name: written file $fname differs (expected vs got)"
        diff "$f" "$work/$fname" 2>&1 | head -40
        ok=0
      fi
    done
  fi
  if [ -f "$case_dir/expected.absent" ]; then
    while IFS= read -r pattern || [ -n "$pattern" ]; do
      [ -n "$pattern" ] || continue
      for f in "$work"/$pattern; do
        if [ -e "$f" ]; then
          echo "--- $name: the run left $(basename "$f") behind"
          ok=0
        fi
      done
    done < "$case_dir/expected.absent"
  fi
  [ $ok = 1 ] || failed=$((failed + 1))
done

echo "$(basename "$area"): $((count - failed)) of $count cases passed"
[ $failed = 0 ]
