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
#
# Variants: one folder of inputs may serve several command lines. Each `cmd.NAME`
# is a case of its own, NAME-d after the folder (`FOLDER.NAME`), with its own
# `expected.NAME.out` and, optionally, `expected.NAME.err`, `expected.NAME.rc`,
# `expected.NAME.files/` and `expected.NAME.absent`; `env`, `stdin` (which may be a
# link to one of the inputs), `combined` and
# `classic` hold for all the variants of the folder.
#
# Large inputs are generated: a `generate` script in the folder runs (under bash, in
# the folder the case runs in, after the other inputs are copied there) before the
# checker, and writes them.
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

# Runs one case: the folder, the name it reports under, and the suffix of its files
# ("" for cmd and expected.*, ".NAME" for cmd.NAME and expected.NAME.*).
run_case() {
  local case_dir=$1 name=$2 v=$3
  count=$((count + 1))
  local work="$scratch/$name"
  mkdir -p "$work"
  (cd "$case_dir" && find . -mindepth 1 -maxdepth 1 ! -name 'expected.*' ! -name cmd ! -name 'cmd.*' \
      ! -name env ! -name stdin ! -name combined ! -name classic ! -name generate \
      -exec cp -r {} "$work/" \;)
  if [ -f "$case_dir/generate" ] && ! (cd "$work" && bash "$case_dir/generate"); then
    echo "--- $name: its generate script failed"
    failed=$((failed + 1))
    return
  fi
  set -f
  local words=($(cat "$case_dir/cmd$v"))
  set +f
  words=("${words[@]//@WORK@/$work}")
  local envs=()
  if [ -f "$case_dir/env" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
      [ -n "$line" ] && envs+=("$line")
    done < "$case_dir/env"
  fi
  local checker=$binary
  if [ -f "$case_dir/classic" ]; then
    if [ -z "$classic_binary" ]; then
      echo "--- $name: needs the classic-capacity checker (--classic)"
      failed=$((failed + 1))
      return
    fi
    checker=$classic_binary
  fi
  local input=/dev/null
  [ -f "$case_dir/stdin" ] && input="$case_dir/stdin"
  # Settings from the caller's environment must not leak into a case.
  local unset_args=()
  for var in $(env | sed -n 's/^\(KORVANE_[A-Z0-9_]*\)=.*/\1/p'); do unset_args+=(-u "$var"); done
  local rc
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
  local work_pattern
  work_pattern=$(printf '%s' "$work" | sed 's/[.[\*^$|]/\\&/g')
  sed -i "s|$work_pattern|@WORK@|g" "$scratch/$name.out" "$scratch/$name.err"
  local ok=1
  if ! cmp -s "$case_dir/expected$v.out" "$scratch/$name.out"; then
    echo "--- $name: standard output differs (expected vs got)"
    diff "$case_dir/expected$v.out" "$scratch/$name.out" | head -60
    ok=0
  fi
  if [ -f "$case_dir/expected$v.err" ] && ! cmp -s "$case_dir/expected$v.err" "$scratch/$name.err"; then
    echo "--- $name: standard error differs (expected vs got)"
    diff "$case_dir/expected$v.err" "$scratch/$name.err" | head -40
    ok=0
  fi
  local want_rc=0
  [ -f "$case_dir/expected$v.rc" ] && want_rc=$(tr -d ' \n' < "$case_dir/expected$v.rc")
  if [ "$rc" != "$want_rc" ]; then
    echo "--- $name: exit status $rc, expected $want_rc"
    head -20 "$scratch/$name.err"
    ok=0
  fi
  if [ -d "$case_dir/expected$v.files" ]; then
    for f in "$case_dir"/expected$v.files/*; do
      local fname
      fname=$(basename "$f")
      if ! cmp -s "$f" "$work/$fname"; then
        echo "--- $name: written file $fname differs (expected vs got)"
        diff "$f" "$work/$fname" 2>&1 | head -40
        ok=0
      fi
    done
  fi
  if [ -f "$case_dir/expected$v.absent" ]; then
    while IFS= read -r pattern || [ -n "$pattern" ]; do
      [ -n "$pattern" ] || continue
      for f in "$work"/$pattern; do
        if [ -e "$f" ]; then
          echo "--- $name: the run left $(basename "$f") behind"
          ok=0
        fi
      done
    done < "$case_dir/expected$v.absent"
  fi
  [ $ok = 1 ] || failed=$((failed + 1))
}

for case_dir in "$area"/*/; do
  case_dir=${case_dir%/}
  folder=$(basename "$case_dir")
  if [ -f "$case_dir/cmd" ]; then
    [ -z "$only" ] || [ "$folder" = "$only" ] && run_case "$case_dir" "$folder" ""
  fi
  for variant in "$case_dir"/cmd.*; do
    [ -f "$variant" ] || continue
    v=${variant##*/cmd}
    [ -z "$only" ] || [ "$folder$v" = "$only" ] || [ "$folder" = "$only" ] || continue
    run_case "$case_dir" "$folder$v" "$v"
  done
done

echo "$(basename "$area"): $((count - failed)) of $count cases passed"
[ $failed = 0 ]
