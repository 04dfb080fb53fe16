# Runs one fuzzer for a bounded time over a copy of its seed corpus, so that
# the committed corpus never grows. libFuzzer exits non-zero on a crash, a
# leak or a sanitizer report, which fails the test; the input that did it is
# left in WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
file(GLOB seeds ${CORPUS}/*)
file(COPY ${seeds} DESTINATION ${WORK}/corpus)
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(
  COMMAND ${FUZZER} -max_total_time=20 -detect_leaks=1 -timeout=10 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${WORK}/ ${options} ${WORK}/corpus
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${WORK}")
endif()
