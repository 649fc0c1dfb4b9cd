# Runs the player with an unknown flag and passes only when it exits with code 2.
execute_process(COMMAND ${PLAYER} --no-such-flag RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "expected exit code 2, got ${rc}")
endif()
if(NOT err MATCHES "unknown option '--no-such-flag'")
  message(FATAL_ERROR "missing message, got: ${err}")
endif()
