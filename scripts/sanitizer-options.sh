# Sourced by the scripts that run sanitized programs (test.sh, fuzz.sh).
# clang 14's LeakSanitizer takes a thread's dynamic TLS block (the thread-local data of a library
# loaded at run time) that starts 16 bytes past a page boundary for a block of glibc before 2.25,
# reads the two words before it as the block's place and size, and its tracer then dies scanning
# that range ("Tracer caught signal 11") as the program exits, after every check passed. Where
# such a block lands depends on all that was allocated before it, so a machine can hit it in the
# same test at every run while another never does. Without that interception the tracer leaves
# dynamic TLS blocks out of its scan; stacks, static TLS and globals are scanned as before.
[[ ":${ASAN_OPTIONS-}:" == *:intercept_tls_get_addr=0:* ]] ||
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_tls_get_addr=0"
