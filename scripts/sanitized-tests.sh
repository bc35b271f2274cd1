#!/usr/bin/env bash
# Runs the tests of a sanitized build: sanitized-tests.sh BUILD_DIR JOBS.
# LeakSanitizer stops every thread with a tracer of its own when a test program exits, and that
# tracer now and then crashes ("Tracer caught signal 11") after every check of the test has
# passed: a fault of the sanitizer's runtime, seen on busy machines, not of the program. A test
# that failed in that way and no other is run once more; any other failure fails at once.
set -uo pipefail
build=$1
jobs=$2
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

ctest --test-dir "$build" -j "$jobs" --output-on-failure && exit 0

failed_list=$build/Testing/Temporary/LastTestsFailed.log
log=$build/Testing/Temporary/LastTest.log
[[ -s $failed_list && -s $log ]] || exit 1

# Prints the output ctest logged for the test of the given name.
test_output() {
  awk -v name="$1" '
    / Testing: / { inside = (substr($0, index($0, " Testing: ") + 10) == name) }
    inside' "$log"
}

only_tracer_crashes=1
while IFS= read -r entry; do
  name=${entry#*:}
  output=$(test_output "$name")
  if grep -q 'Tracer caught signal' <<<"$output" && grep -qF '[  PASSED  ]' <<<"$output" &&
    ! grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error|\[  FAILED  \]' <<<"$output"; then
    echo "$name passed, then LeakSanitizer's tracer crashed at its exit: it runs once more."
  else
    only_tracer_crashes=0
  fi
done <"$failed_list"
((only_tracer_crashes)) || exit 1

ctest --test-dir "$build" --rerun-failed --output-on-failure
