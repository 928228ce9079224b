#!/usr/bin/env bash
# Fuzzes every target for a while: run.sh FUZZ_BUILD DATA_DIR [SECONDS_EACH]
# FUZZ_BUILD was configured with clang and -DVELDARO_FUZZ=ON; DATA_DIR holds the generated
# pictures and font of an ordinary build, the seeds of the picture and font targets. New inputs
# go to a scratch corpus; an input that fails is written to FUZZ_BUILD/artifacts/ and the run
# fails: copy it into tests/fuzz/regressions/<target>/ once the fault is mended.
set -euo pipefail
build=$1 data=$2 seconds=${3:-30}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/artifacts"
# A sanitizer's report ends the run (the build also makes UBSan's reports fatal).
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for t in picture font fen uci book save script; do
  extra=()
  case $t in
    picture) extra=("$data/spr" "$here/../fixtures") ;;
    font) extra=("$data") ;;
    book) extra=("$data") ;;
    script) extra=("$here/../replays") ;;
  esac
  corpus=$(mktemp -d)
  flags=()
  [ $t = script ] && flags=(-close_fd_mask=2)  # the reader's refusals, one a line
  [ $t = book ] && flags=(-max_len=1024)  # the target reads no more of an input
  echo "fuzz_$t: $seconds s"
  if ! "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$t-" "${flags[@]}" \
      "$corpus" "$here/seeds/$t" "$here/regressions/$t" "${extra[@]}" > "$build/fuzz_$t.log" 2>&1; then
    tail -40 "$build/fuzz_$t.log"
    status=1
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$build/fuzz_$t.log" | tr '\n' ' '; echo
  rm -rf "$corpus"
done
exit $status
